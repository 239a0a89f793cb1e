// An error that nothing handles travels to one box, which reports it, and ends the program.
#pragma once

#include <string>
#include <string_view>

namespace forms {

struct Error {
  std::wstring message;
};

// Throws an Error that says "Cannot <verb> <object>" and gives the reason for which the last
// call to Windows failed.
[[noreturn]] void ThrowLastError(std::wstring_view verb, std::wstring_view object);

// Runs the program and gives its exit status.
int RunAndReport(const wchar_t* title, void (*program)());

}  // namespace forms
