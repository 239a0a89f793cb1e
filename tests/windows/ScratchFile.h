// A file that exists for as long as one test needs it.
#pragma once

#include <doctest/doctest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "forms/Handles.h"

struct ScratchFile : forms::Pinned {
  // A hole of `extraLength` zeros, which takes no room, follows the content.
  explicit ScratchFile(std::string_view content, const wchar_t* name = L"C:\\scratch",
                       LONGLONG extraLength = 0)
      : path(name) {
    const forms::UniqueFile file(
        CreateFileW(name, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    DWORD written = 0;
    REQUIRE(WriteFile(file.get(), content.data(), content.size(), &written, nullptr));
    SetFilePointerEx(file.get(), {.QuadPart = extraLength}, nullptr, FILE_CURRENT);
    REQUIRE(SetEndOfFile(file.get()));
  }

  // Windows refuses this while the code under test still has the file open.
  ~ScratchFile() { CHECK(DeleteFileW(path.c_str())); }

  const std::wstring path;
};
