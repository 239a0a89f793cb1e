// A modal box that asks for one line of text.
#pragma once

#include <windows.h>

#include <string>

#include "forms/Twips.h"

namespace forms {

// Gives what the user confirmed, or an empty text when the box was cancelled or closed.
std::wstring ShowInputBox(HWND owner, const wchar_t* prompt, const wchar_t* title, Twips place);

}  // namespace forms
