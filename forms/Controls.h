// The two kinds of control. Neither has a window: their form paints them and routes the mouse.
#pragma once

#include <windows.h>

#include <string>

#include "forms/Form.h"
#include "forms/Handles.h"
#include "forms/Picture.h"
#include "forms/Twips.h"

namespace forms {

class Control : Pinned {
 public:
  Handler onMouseDown;
  Handler onMouseMove;
  Handler onClick;

  const RECT& GetBounds() const { return bounds_; }
  virtual void Paint(HDC dc) const = 0;

 protected:
  // Joins the form, in front of the controls that it already has.
  Control(Form& form, Twips place);
  ~Control() = default;

  void Resize(Pixels size);
  void Invalidate() const;

 private:
  Form& form_;
  RECT bounds_;
};

struct ImageDefinition {
  Twips place;
  int picture;  // A bitmap resource.
};

// Shows a picture unscaled, and always has that picture's size.
class Image final : public Control {
 public:
  Image(Form& form, const ImageDefinition& definition);

  void SetPicture(Picture picture);
  void Paint(HDC dc) const override;

 private:
  Picture picture_;
};

struct FontDefinition {
  const wchar_t* face;
  float points;
  int weight;
};

struct LabelDefinition {
  Twips place;
  Twips size;
  const wchar_t* caption;
  COLORREF textColor;
  FontDefinition font;
};

// Shows a text in centred lines, with no background of its own.
class Label final : public Control {
 public:
  Label(Form& form, const LabelDefinition& definition);

  void SetCaption(std::wstring caption);
  void SetTextColor(COLORREF color);
  void Paint(HDC dc) const override;

 private:
  std::wstring caption_;
  COLORREF textColor_;
  UniqueFont font_;
};

// Each component is clamped to 0..255.
COLORREF MakeColor(int red, int green, int blue);

}  // namespace forms
