#include "forms/BitmapCheck.h"

#include <algorithm>
#include <bit>
#include <cstdlib>

namespace forms {
namespace {

// Every size that a file can influence is computed in 64 bits: size_t may have only 32.
using Size = std::uint64_t;

constexpr Size kFileHeaderSize = 14;
constexpr Size kOs2HeaderSize = 12;
constexpr Size kInfoHeaderSize = 40;

// The little-endian number of `size` bytes at `offset`. What lies beyond the bytes reads as zero,
// which is also the default of each member that a short header leaves out.
std::uint32_t NumberAt(std::string_view bytes, Size offset, Size size) {
  std::uint32_t number = 0;
  for (Size i = 0; i < size && offset + i < bytes.size(); ++i) {
    number |= std::uint32_t{static_cast<unsigned char>(bytes[offset + i])} << (8 * i);
  }
  return number;
}

// OS/2's three, the usual one, its two extensions by colour masks, V4 and V5.
bool IsKnownHeader(Size size) {
  return std::ranges::count(std::array<Size, 8>{12, 16, 64, 40, 52, 56, 108, 124}, size) > 0;
}

CheckedBitmap ReadHeader(std::string_view header) {
  CheckedBitmap bitmap{};
  const Size dimension = header.size() == kOs2HeaderSize ? 2 : 4;
  bitmap.width = NumberAt(header, 4, dimension);
  bitmap.height = NumberAt(header, 4 + dimension, dimension);
  bitmap.bitsPerPixel = NumberAt(header, 6 + 2 * dimension, 2);
  bitmap.compression = Compression{NumberAt(header, 16, 4)};
  return bitmap;
}

Size CountRows(const CheckedBitmap& bitmap) {
  return std::abs(std::int64_t{bitmap.height});
}

// Rows are padded to a multiple of four bytes.
Size CountRowBytes(const CheckedBitmap& bitmap) {
  return (Size(bitmap.width) * bitmap.bitsPerPixel + 31) / 32 * 4;
}

bool HasSaneSize(const CheckedBitmap& bitmap) {
  return bitmap.width > 0 && bitmap.height != 0 &&
         bitmap.width * CountRows(bitmap) <= kMaxBitmapPixels;
}

bool HasKnownFormat(const CheckedBitmap& bitmap) {
  const int bits = bitmap.bitsPerPixel;
  switch (bitmap.compression) {
    case Compression::kNone:
      return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case Compression::kRle8:
      return bits == 8 && bitmap.height > 0;
    case Compression::kRle4:
      return bits == 4 && bitmap.height > 0;
    case Compression::kBitFields:
      return bits == 16 || bits == 32;
  }
  return false;
}

// Each mask must be one run of bits, inside the pixel and clear of the others.
bool ReadMasks(std::string_view masks, CheckedBitmap& bitmap) {
  std::uint64_t taken = ~std::uint64_t{0} << bitmap.bitsPerPixel;
  for (int i = 0; i < 3; ++i) {
    const std::uint64_t mask = bitmap.colors[i] = NumberAt(masks, 4 * i, 4);
    if (mask == 0 || (mask & taken) || !std::has_single_bit((mask >> std::countr_zero(mask)) + 1)) {
      return false;
    }
    taken |= mask;
  }
  return true;
}

// A palette that declares no length ends where the pixels begin, if it is not full by then.
bool ReadPalette(std::string_view header, std::string_view palette, CheckedBitmap& bitmap) {
  const Size entrySize = header.size() == kOs2HeaderSize ? 3 : 4;
  const Size present = palette.size() / entrySize;
  const Size declared = NumberAt(header, 32, 4);
  const Size count = std::min(declared ? declared : present, Size{1} << bitmap.bitsPerPixel);
  for (Size i = 0; i < count; ++i) bitmap.colors[i] = NumberAt(palette, i * entrySize, 3);
  return count > 0 && declared <= present;
}

// Follows the runs to their end mark. Gives nothing when it is missing or a run leaves the
// picture; a run may reach into the padding of its row, as those of some encoders do.
std::optional<Size> MeasureRuns(std::string_view runs, const CheckedBitmap& bitmap) {
  enum Escape { kEndOfRow, kEndOfBitmap, kJump };
  const Size columns = CountRowBytes(bitmap) * 8 / bitmap.bitsPerPixel;
  const Size rows = CountRows(bitmap);

  for (Size at = 0, x = 0, y = 0; at + 2 <= runs.size() && x <= columns && y <= rows;) {
    const Size repeats = NumberAt(runs, at++, 1);
    const Size escape = NumberAt(runs, at++, 1);
    if (repeats == 0 && escape == kEndOfBitmap) return at;
    if (y == rows) break;

    if (repeats > 0) {
      x += repeats;
    } else if (escape == kEndOfRow) {
      x = 0;
      ++y;
    } else if (escape == kJump) {
      x += NumberAt(runs, at++, 1);
      y += NumberAt(runs, at++, 1);
    } else {  // That many pixels as they stand, padded to a multiple of two bytes.
      x += escape;
      at += (escape * bitmap.bitsPerPixel + 15) / 16 * 2;
    }
  }
  return std::nullopt;
}

std::optional<Size> MeasurePixels(std::string_view pixels, const CheckedBitmap& bitmap) {
  if (bitmap.compression == Compression::kRle8 || bitmap.compression == Compression::kRle4) {
    return MeasureRuns(pixels, bitmap);
  }
  const Size size = CountRowBytes(bitmap) * CountRows(bitmap);
  if (size > pixels.size()) return std::nullopt;
  return size;
}

}  // namespace

// The lengths that the headers state for the file and for the pixels are ignored: many encoders
// get them wrong.
std::optional<CheckedBitmap> CheckBitmap(std::string_view file) {
  const Size pixelsOffset = NumberAt(file, 10, 4);
  const Size headerSize = NumberAt(file, kFileHeaderSize, 4);
  if (!file.starts_with("BM") || !IsKnownHeader(headerSize) ||
      pixelsOffset < kFileHeaderSize + headerSize || pixelsOffset > file.size()) {
    return std::nullopt;
  }
  const std::string_view info = file.substr(kFileHeaderSize, pixelsOffset - kFileHeaderSize);
  const std::string_view header = info.substr(0, headerSize);

  CheckedBitmap bitmap = ReadHeader(header);
  if (!HasSaneSize(bitmap) || !HasKnownFormat(bitmap)) return std::nullopt;

  if (bitmap.compression == Compression::kBitFields) {
    // The masks follow the usual header, and stand at the same place inside the longer ones.
    if (info.size() < kInfoHeaderSize + 12) return std::nullopt;
    if (!ReadMasks(info.substr(kInfoHeaderSize), bitmap)) return std::nullopt;
  } else if (bitmap.bitsPerPixel <= 8) {
    if (!ReadPalette(header, info.substr(headerSize), bitmap)) return std::nullopt;
  }

  const auto size = MeasurePixels(file.substr(pixelsOffset), bitmap);
  if (!size) return std::nullopt;
  bitmap.pixels = file.substr(pixelsOffset, *size);
  return bitmap;
}

}  // namespace forms
