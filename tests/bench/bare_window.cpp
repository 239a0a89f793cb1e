// The yardstick: the least that a program can do to show a window of the launcher's shape.
#include <windows.h>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Posting the quit message is what ends the loop in WinMain; without it the process would
  // outlive its window.
  if (message == WM_DESTROY) PostQuitMessage(0);
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE program, HINSTANCE, char*, int) {
  const WNDCLASSW windowClass{.lpfnWndProc = WindowProcedure,
                              .hInstance = program,
                              .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                              .hbrBackground = CreateSolidBrush(RGB(192, 0, 0)),
                              .lpszClassName = L"Bare"};
  RegisterClassW(&windowClass);
  // Centered on the primary screen: at a width of 1920 the left edge is (1920 - 524) / 2 = 698.
  const HWND window = CreateWindowW(
      L"Bare", L"Bare", WS_OVERLAPPEDWINDOW, (GetSystemMetrics(SM_CXSCREEN) - 524) / 2,
      (GetSystemMetrics(SM_CYSCREEN) - 556) / 2, 524, 556, nullptr, nullptr, program, nullptr);
  // The launcher's ellipse at 15 twips to a pixel: 75, 750, 7800 and 7830 become 5, 50, 520 and
  // 522. Windows owns the region once it is set, so it is not deleted here.
  SetWindowRgn(window, CreateEllipticRgn(5, 50, 520, 522), TRUE);
  ShowWindow(window, SW_SHOWNORMAL);
  UpdateWindow(window);
  for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) DispatchMessageW(&message);
  return 0;
}
