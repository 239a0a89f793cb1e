#include "forms/InputBox.h"

#include "forms/Error.h"
#include "forms/InputBoxIds.h"
#include "forms/Screen.h"

namespace forms {
namespace {

// The room for the reply is set aside beforehand, so nothing can throw inside Windows' frames.
constexpr int kMaxReplyLength = 65'535;

struct InputBox {
  const wchar_t* prompt;
  const wchar_t* title;
  Pixels place;
  std::wstring reply;

  void Open(HWND dialog) {
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    SetWindowTextW(dialog, title);
    SetDlgItemTextW(dialog, IDC_INPUT_PROMPT, prompt);
    SendDlgItemMessageW(dialog, IDC_INPUT_FIELD, EM_LIMITTEXT, kMaxReplyLength, 0);
    SetWindowPos(dialog, nullptr, place.x, place.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }

  void Close(HWND dialog, int button) {
    if (button == IDOK) GetDlgItemTextW(dialog, IDC_INPUT_FIELD, reply.data(), reply.size());
    EndDialog(dialog, button);
  }
};

INT_PTR CALLBACK DialogProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    reinterpret_cast<InputBox*>(lParam)->Open(dialog);
    return TRUE;  // Windows gives the focus to the first tab stop, the field.
  }
  if (const int id = LOWORD(wParam); message == WM_COMMAND && (id == IDOK || id == IDCANCEL)) {
    reinterpret_cast<InputBox*>(GetWindowLongPtrW(dialog, DWLP_USER))->Close(dialog, id);
    return TRUE;
  }
  return FALSE;
}

}  // namespace

std::wstring ShowInputBox(HWND owner, const wchar_t* prompt, const wchar_t* title, Twips place) {
  InputBox box{prompt, title, ToScreenPixels(place), std::wstring(kMaxReplyLength + 1, L'\0')};
  if (DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_INPUT_BOX), owner,
                      DialogProcedure, reinterpret_cast<LPARAM>(&box)) == -1) {
    ThrowLastError(L"show", title);
  }
  return box.reply.c_str();
}

}  // namespace forms
