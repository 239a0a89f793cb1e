// The program's own folder, and files whose size cannot be trusted.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace forms {

// Ends in a backslash only at the root of a drive.
std::wstring GetProgramFolder();

// Nothing for a folder, or for a file that cannot be measured.
std::optional<std::uint64_t> GetFileLength(const std::wstring& path);

struct FileHead {
  std::string bytes;
  bool isWholeFile;
};

// Reads as much as it can of the first `limit` bytes. Gives nothing when the file cannot be
// opened, and GetLastError then tells why.
std::optional<FileHead> ReadFileHead(const std::wstring& path, std::size_t limit);

}  // namespace forms
