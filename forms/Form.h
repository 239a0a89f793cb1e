// A program's one window: it paints its controls, and turns messages into their events.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <vector>

#include "forms/Handles.h"
#include "forms/Twips.h"

namespace forms {

class Control;

// An event that has no handler is dropped.
using Handler = std::function<void()>;

struct FormDefinition {
  const wchar_t* caption;
  int icon;  // An icon resource.
  COLORREF backColor;
  Twips clientSize;
};

class Form : Pinned {
 public:
  Handler onLoad;
  Handler onMouseDown;  // Where no control lies.

  // Builds the window, hidden and centred on the screen.
  explicit Form(const FormDefinition& definition);
  ~Form();

  // Raises onLoad, shows the window, and delivers events until the window is gone. What a
  // handler throws comes out here.
  void Run();

  void Unload();
  HWND GetHandle() const { return window_; }

 private:
  friend Control;

  static LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  void Paint() const;
  void PressButton(POINT point, bool isLeft);
  void ReleaseLeftButton(POINT point);
  void MovePointer(POINT point);
  void Unbind();

  Control* FindControl(POINT point) const;
  void Raise(const Handler& handler);

  HWND window_ = nullptr;
  COLORREF backColor_;
  std::vector<Control*> controls_;  // From back to front.
  Control* pressed_ = nullptr;      // Where the left button went down, while it stays down.
  bool isHandlerRunning_ = false;
  std::exception_ptr failure_;
};

}  // namespace forms
