// Reads the leading fields of a text file, one after another, as texts or as integers.
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/Handles.h"

namespace forms {

class FieldReader : Pinned {
 public:
  // Takes in the first `count` fields and closes the file again. They are UTF-8 when all of them
  // are valid as such, and otherwise ANSI. Throws an Error when the file cannot be opened.
  FieldReader(const std::wstring& path, std::size_t count);

  // A read that fails gives false and assigns nothing.
  bool Read(std::wstring& text);
  bool Read(std::int16_t& integer);

 private:
  std::optional<std::string_view> TakeNext();

  std::string bytes_;
  std::vector<std::string_view> fields_;
  std::size_t next_ = 0;
  UINT codePage_;
};

}  // namespace forms
