// GDI believes whatever a bitmap's headers say, and reads past the end of one that lies. Nothing
// from a BMP file reaches it but what has been checked here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace forms {

inline constexpr std::uint32_t kMaxBitmapPixels = 4096 * 4096;

// The largest bitmap at four bytes a pixel, and room for whatever precedes its pixels.
inline constexpr std::size_t kMaxBitmapBytes = 4 * kMaxBitmapPixels + (1 << 20);

enum class Compression : std::uint32_t { kNone, kRle8, kRle4, kBitFields };

struct CheckedBitmap {
  std::int32_t width;
  std::int32_t height;  // Negative when the top row comes first.
  std::uint16_t bitsPerPixel;
  Compression compression;
  // The red, green and blue masks of kBitFields, or else the palette, filled up with black.
  std::array<std::uint32_t, 256> colors;
  std::string_view pixels;  // Within the file, and exactly as long as the picture needs.
};

std::optional<CheckedBitmap> CheckBitmap(std::string_view file);

}  // namespace forms
