#include "launcher/QuoteArgument.h"

std::wstring QuoteArgument(std::wstring_view argument) {
  // Backslashes are literal except before a quote, and the closing quote counts.
  std::wstring quoted = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t character : argument) {
    if (character == L'"') quoted.append(backslashes + 1, L'\\');
    backslashes = character == L'\\' ? backslashes + 1 : 0;
    quoted += character;
  }
  return quoted.append(backslashes, L'\\') + L'"';
}
