#include "forms/Files.h"

#include <windows.h>

#include <algorithm>

#include "forms/Handles.h"

namespace forms {

std::wstring GetProgramFolder() {
  std::wstring path(UNICODE_STRING_MAX_CHARS + 1, L'\0');
  path.resize(GetModuleFileNameW(nullptr, path.data(), path.size()));
  const std::wstring folder = path.substr(0, path.rfind(L'\\'));
  return folder.ends_with(L':') ? folder + L'\\' : folder;
}

std::optional<std::uint64_t> GetFileLength(const std::wstring& path) {
  WIN32_FILE_ATTRIBUTE_DATA file;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &file) ||
      (file.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return std::nullopt;
  }
  return std::uint64_t{file.nFileSizeHigh} << 32 | file.nFileSizeLow;
}

std::optional<FileHead> ReadFileHead(const std::wstring& path, std::size_t limit) {
  const HANDLE opened = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (opened == INVALID_HANDLE_VALUE) return std::nullopt;
  const UniqueFile file(opened);

  LARGE_INTEGER length{};
  GetFileSizeEx(file.get(), &length);
  std::string bytes(std::min<std::uint64_t>(length.QuadPart, limit), '\0');
  DWORD read = 0;
  ReadFile(file.get(), bytes.data(), bytes.size(), &read, nullptr);
  bytes.resize(read);
  return FileHead{std::move(bytes), read == length.QuadPart};
}

}  // namespace forms
