#include "forms/Error.h"

#include <windows.h>

#include <cstdlib>
#include <exception>
#include <new>

// The C++ library's own handler explains an abort on a console, which a windowed program lacks, and
// links 75 KB of demangler and printf to do so.
void __gnu_cxx::__verbose_terminate_handler() {
  std::abort();
}

namespace forms {

void ThrowLastError(std::wstring_view verb, std::wstring_view object) {
  wchar_t reason[512] = {};
  FormatMessageW(
      FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS | FORMAT_MESSAGE_MAX_WIDTH_MASK,
      nullptr, GetLastError(), 0, reason, std::size(reason), nullptr);
  throw Error{std::wstring(L"Cannot ").append(verb).append(L" ").append(object) + L"\r\n\r\n" +
              reason};
}

int RunAndReport(const wchar_t* title, void (*program)()) {
  try {
    program();
    return EXIT_SUCCESS;
  } catch (const Error& error) {
    MessageBoxW(nullptr, error.message.c_str(), title, MB_ICONERROR);
  } catch (const std::bad_alloc&) {
    MessageBoxW(nullptr, L"Out of memory.", title, MB_ICONERROR);
  }
  return EXIT_FAILURE;
}

}  // namespace forms
