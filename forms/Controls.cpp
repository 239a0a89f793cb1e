#include "forms/Controls.h"

#include <algorithm>

#include "forms/Screen.h"

namespace forms {
namespace {

UniqueFont MakeFont(const FontDefinition& font) {
  const int height = ToScreenPixels({0, font.points * kTwipsPerPoint}).y;
  return UniqueFont(CreateFontW(-height, 0, 0, 0, font.weight, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                DEFAULT_PITCH, font.face));
}

}  // namespace

Control::Control(Form& form, Twips place) : form_(form) {
  const auto [left, top] = ToScreenPixels(place);
  bounds_ = {left, top, left, top};
  form.controls_.push_back(this);
}

void Control::Resize(Pixels size) {
  Invalidate();
  bounds_.right = bounds_.left + size.x;
  bounds_.bottom = bounds_.top + size.y;
  Invalidate();
}

void Control::Invalidate() const {
  // Given no window, InvalidateRect would repaint the whole screen.
  if (form_.window_) InvalidateRect(form_.window_, &bounds_, FALSE);
}

Image::Image(Form& form, const ImageDefinition& definition)
    : Control(form, definition.place), picture_(Picture::FromResource(definition.picture)) {
  Resize(picture_.GetSize());
}

void Image::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  Resize(picture_.GetSize());
}

void Image::Paint(HDC dc) const {
  picture_.Draw(dc, {GetBounds().left, GetBounds().top});
}

Label::Label(Form& form, const LabelDefinition& definition)
    : Control(form, definition.place),
      caption_(definition.caption),
      textColor_(definition.textColor),
      font_(MakeFont(definition.font)) {
  Resize(ToScreenPixels(definition.size));
}

void Label::SetCaption(std::wstring caption) {
  if (caption == caption_) return;
  caption_ = std::move(caption);
  Invalidate();
}

void Label::SetTextColor(COLORREF color) {
  textColor_ = color;
  Invalidate();
}

void Label::Paint(HDC dc) const {
  const Selection selection(dc, font_.get());
  ::SetTextColor(dc, textColor_);
  SetBkMode(dc, TRANSPARENT);
  // DT_EDITCONTROL breaks a word that is wider than the label, which would else lose both ends.
  // It also drops a line that only partly fits, so it is offered more room than will show.
  RECT bounds = GetBounds();
  const Clipping clipping(dc, bounds);
  bounds.bottom += bounds.bottom - bounds.top;
  DrawTextW(dc, caption_.data(), std::ssize(caption_), &bounds,
            DT_CENTER | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);
}

COLORREF MakeColor(int red, int green, int blue) {
  return RGB(std::clamp(red, 0, 255), std::clamp(green, 0, 255), std::clamp(blue, 0, 255));
}

}  // namespace forms
