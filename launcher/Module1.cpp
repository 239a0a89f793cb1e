/*
 * Reduces a file's length to a sign: unknown, zero or positive.
 */
#include "launcher/Module1.h"

#include "forms/Files.h"

std::int16_t ProbeFile(const std::wstring& path) {
  const auto length = forms::GetFileLength(path);
  if (!length) return -1;
  return *length == 0 ? 0 : 1;
}
