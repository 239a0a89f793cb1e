#include "forms/Form.h"

#include <windowsx.h>

#include <ranges>

#include "forms/Controls.h"
#include "forms/Error.h"
#include "forms/Screen.h"

namespace forms {
namespace {

constexpr wchar_t kClassName[] = L"Form";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW;

Pixels AddFrame(Pixels clientSize) {
  RECT outer{0, 0, clientSize.x, clientSize.y};
  AdjustWindowRect(&outer, kStyle, FALSE);
  return {outer.right - outer.left, outer.bottom - outer.top};
}

}  // namespace

Form::Form(const FormDefinition& definition) : backColor_(definition.backColor) {
  const HINSTANCE program = GetModuleHandleW(nullptr);
  // With no background brush, nothing is erased before it is painted.
  const WNDCLASSW windowClass{.lpfnWndProc = WindowProcedure,
                              .hInstance = program,
                              .hIcon = LoadIconW(program, MAKEINTRESOURCEW(definition.icon)),
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .lpszClassName = kClassName};
  RegisterClassW(&windowClass);

  const auto [width, height] = AddFrame(ToScreenPixels(definition.clientSize));
  const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
  const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  if (!CreateWindowW(kClassName, definition.caption, kStyle, left, top, width, height, nullptr,
                     nullptr, program, this)) {
    ThrowLastError(L"create", L"the window");
  }
}

Form::~Form() {
  // The window is left only after an error. Its end must not post a quit message, which would
  // close the box that reports the error.
  if (const HWND window = window_) {
    Unbind();
    DestroyWindow(window);
  }
}

void Form::Run() {
  Raise(onLoad);
  ShowWindow(window_, SW_SHOWNORMAL);
  UpdateWindow(window_);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  if (failure_) std::rethrow_exception(failure_);
}

void Form::Unload() {
  DestroyWindow(window_);
}

LRESULT CALLBACK Form::WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* form = reinterpret_cast<Form*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    form = static_cast<Form*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    form->window_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  if (!form) return DefWindowProcW(window, message, wParam, lParam);

  try {
    return form->Dispatch(message, wParam, lParam);
  } catch (...) {
    form->failure_ = std::current_exception();
    form->Unload();
    return 0;
  }
}

LRESULT Form::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = window_;
  const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
      PressButton(point, message == WM_LBUTTONDOWN);
      return 0;
    case WM_LBUTTONUP:
      ReleaseLeftButton(point);
      return 0;
    case WM_MOUSEMOVE:
      MovePointer(point);
      return 0;
    case WM_CAPTURECHANGED:
      pressed_ = nullptr;
      return 0;
    case WM_NCDESTROY:
      Unbind();
      PostQuitMessage(0);
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

// Composes the invalid rectangle off screen, and shows it in one go.
void Form::Paint() const {
  const Painting painting(window_);
  const RECT& area = painting.rcPaint;
  const int width = area.right - area.left;
  const int height = area.bottom - area.top;

  const UniqueMemoryDc buffer(CreateCompatibleDC(painting.hdc));
  const UniqueBitmap pixels(CreateCompatibleBitmap(painting.hdc, width, height));
  const Selection selection(buffer.get(), pixels.get());
  SetWindowOrgEx(buffer.get(), area.left, area.top, nullptr);

  SetDCBrushColor(buffer.get(), backColor_);
  FillRect(buffer.get(), &area, GetStockBrush(DC_BRUSH));
  for (const Control* control : controls_) {
    if (RectVisible(buffer.get(), &control->GetBounds())) control->Paint(buffer.get());
  }
  BitBlt(painting.hdc, area.left, area.top, width, height, buffer.get(), area.left, area.top,
         SRCCOPY);
}

void Form::PressButton(POINT point, bool isLeft) {
  if (isHandlerRunning_) return;
  Control* const control = FindControl(point);
  if (isLeft) {
    SetCapture(window_);  // So that a release outside the window is seen too.
    pressed_ = control;
  }
  Raise(control ? control->onMouseDown : onMouseDown);
}

void Form::ReleaseLeftButton(POINT point) {
  const Control* const clicked = FindControl(point) == pressed_ ? pressed_ : nullptr;
  if (GetCapture() == window_) ReleaseCapture();
  if (clicked) Raise(clicked->onClick);
}

void Form::MovePointer(POINT point) {
  if (const Control* control = FindControl(point)) Raise(control->onMouseMove);
}

void Form::Unbind() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  window_ = nullptr;
}

Control* Form::FindControl(POINT point) const {
  // A captured pointer may be over a part of a control that the window's outline cuts away.
  POINT onScreen = point;
  ClientToScreen(window_, &onScreen);
  if (GetCapture() == window_ && WindowFromPoint(onScreen) != window_) return nullptr;

  for (Control* control : std::views::reverse(controls_)) {
    if (PtInRect(&control->GetBounds(), point)) return control;
  }
  return nullptr;
}

// One event at a time: a handler that opens a box or calls the shell keeps messages flowing, and
// the second half of a double click would otherwise start it again.
void Form::Raise(const Handler& handler) {
  if (!handler || isHandlerRunning_) return;
  isHandlerRunning_ = true;
  handler();
  isHandlerRunning_ = false;
}

}  // namespace forms
