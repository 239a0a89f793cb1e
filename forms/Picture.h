// A picture, from the program's resources or from a BMP file.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "forms/Handles.h"
#include "forms/Twips.h"

namespace forms {

class Picture {
 public:
  // Throws an Error when the bitmap cannot be loaded.
  static Picture FromResource(int id);

  // Gives nothing when the file is missing, is no sound BMP, or needs more memory than there is.
  static std::optional<Picture> FromFile(const std::wstring& path);

  Pixels GetSize() const;
  void Draw(HDC dc, Pixels place) const;

 private:
  explicit Picture(UniqueBitmap bitmap) : bitmap_(std::move(bitmap)) {}

  UniqueBitmap bitmap_;
};

}  // namespace forms
