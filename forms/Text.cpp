/*
 * Checks and converts text through the Windows API. Both conversions call it twice: without a
 * buffer it returns the length needed, and the second call fills a string of that length. Lengths
 * are passed explicitly, so no terminator is counted and a null inside the text does not end it.
 */
#include "forms/Text.h"

namespace forms {

bool IsUtf8(std::string_view bytes) {
  // MultiByteToWideChar fails on a length of zero, so empty input is accepted beforehand.
  return bytes.empty() || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes.data(),
                                              std::ssize(bytes), nullptr, 0) > 0;
}

std::wstring ToWide(std::string_view bytes, UINT codePage) {
  const auto convert = [&](wchar_t* out, int size) {
    return MultiByteToWideChar(codePage, 0, bytes.data(), std::ssize(bytes), out, size);
  };
  std::wstring text(convert(nullptr, 0), L'\0');
  convert(text.data(), std::ssize(text));
  return text;
}

std::string ToAnsi(std::wstring_view text) {
  // UTF-8, which can be made the ANSI code page, has no look-alikes and refuses the flag.
  const DWORD flags = GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const auto convert = [&](char* out, int size) {
    return WideCharToMultiByte(CP_ACP, flags, text.data(), std::ssize(text), out, size, nullptr,
                               nullptr);
  };
  std::string bytes(convert(nullptr, 0), '\0');
  convert(bytes.data(), std::ssize(bytes));
  return bytes;
}

std::wstring ToUpper(std::wstring text) {
  CharUpperBuffW(text.data(), text.size());
  return text;
}

}  // namespace forms
