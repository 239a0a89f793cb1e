// Texts are wide inside the program; files and the "A" functions of Windows deal in bytes.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace forms {

bool IsUtf8(std::string_view bytes);

std::wstring ToWide(std::string_view bytes, UINT codePage);

// A character that the ANSI code page lacks becomes '?', never a look-alike: the best fit for a
// harmless character may be a quote or a backslash.
std::string ToAnsi(std::wstring_view text);

std::wstring ToUpper(std::wstring text);

}  // namespace forms
