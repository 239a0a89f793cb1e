// One picture in every form that a BMP file may take. It is three pixels wide: red, cyan, cyan in
// its top row, and cyan, red, cyan in its bottom row.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>

// Little-endian numbers of `size` bytes each.
inline std::string Pack(int size, std::initializer_list<std::int64_t> numbers) {
  std::string bytes;
  for (const std::int64_t number : numbers) {
    // The lowest byte goes first, so 0x7C00 in two bytes is 00 7C. A negative number keeps its
    // two's complement: -2 in four bytes is FE FF FF FF.
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(number >> (8 * i));
  }
  return bytes;
}

// Blue is the lowest byte, so kRed packs to 00 00 FF 00, the order in which a BMP stores blue,
// green and red.
inline constexpr std::int64_t kRed = 0xFF0000, kCyan = 0x00FFFF;
inline const std::string kPalette = Pack(4, {kRed, kCyan});
// Indices into kPalette, 0 for red and 1 for cyan, with the bottom row first. The fourth byte pads
// a row to a multiple of four.
inline const std::string kRows8 = Pack(1, {1, 0, 1, 0, 0, 1, 1, 0});
inline const std::string kRows32 = Pack(4, {kCyan, kRed, kCyan, kRed, kCyan, kCyan});

// The defaults alone make a sound 32-bit picture, so a sample names only what differs. Nothing is
// checked here, which lets the tests build broken files.
struct Bmp {
  std::uint32_t headerSize = 40;
  std::int64_t width = 3, height = 2;
  int bits = 32, compression = 0;
  std::int64_t colorsUsed = 0;
  std::string masks, palette, pixels = kRows32;

  std::string ToFile() const {
    // A 12-byte header has 16-bit sizes and ends after the bit depth: 4 + 2 * 2 + 2 * 2 = 12. The
    // resize below cuts off the remaining fields, and fills longer headers up with zeros.
    std::string header = Pack(4, {headerSize}) + Pack(headerSize == 12 ? 2 : 4, {width, height}) +
                         Pack(2, {1, bits}) + Pack(4, {compression, 0, 0, 0, colorsUsed, 0});
    // Longer headers hold the masks within themselves, from byte 40 on; after a 40-byte header
    // they follow it, ahead of the palette.
    if (headerSize > 40) header += masks;
    header.resize(headerSize);
    header += (headerSize > 40 ? "" : masks) + palette;
    // Counted from the start of the file, whose own header takes 14 bytes: BM and three numbers of
    // four.
    const std::int64_t offset = 14 + header.size();
    return "BM" + Pack(4, {offset + std::ssize(pixels), 0, offset}) + header + pixels;
  }
};

// Runs are pairs of a count and an index. After a count of 0 comes a code: 0 ends the row, 1 the
// picture, 2 jumps, and 3 or more announces that many literal indices.
inline Bmp Rle8(std::initializer_list<std::int64_t> runs) {
  return {.bits = 8, .compression = 1, .palette = kPalette, .pixels = Pack(1, runs)};
}

inline std::map<std::string, Bmp> MakeSoundBitmaps() {
  // The 0 after three pixels is itself three bytes long and pads the row from 9 to 12.
  const std::string rows24 = Pack(3, {kCyan, kRed, kCyan, 0, kRed, kCyan, kCyan, 0});
  const std::string masks = Pack(4, {0xFF0000, 0xFF00, 0xFF});
  // In RLE8, 0 3 1 0 1 0 gives the literals 1, 0, 1 and a byte of padding, 0 0 ends the row, 1 0
  // and 2 1 give one red and two cyan pixels, and 0 1 ends the picture. In the 1-bit rows 0xA0
  // starts with the bits 101 and 0x60 with 011.
  return {
      {"1 bit", {.bits = 1, .palette = kPalette, .pixels = Pack(4, {0xA0, 0x60})}},
      {"4 bits", {.bits = 4, .palette = kPalette, .pixels = Pack(4, {0x1010, 0x1001})}},
      {"8 bits", {.bits = 8, .colorsUsed = 2, .palette = kPalette + "gap", .pixels = kRows8}},
      {"16 bits",
       {.bits = 16, .pixels = Pack(2, {0x3FF, 0x7C00, 0x3FF, 0, 0x7C00, 0x3FF, 0x3FF, 0})}},
      {"24 bits", {.bits = 24, .pixels = rows24}},
      {"24 bits with a palette",
       {.bits = 24, .colorsUsed = 2, .palette = kPalette, .pixels = rows24}},
      {"32 bits", {}},
      {"top-down", {.height = -2, .pixels = kRows32.substr(12) + kRows32.substr(0, 12)}},
      {"5-6-5 bit fields",
       {.bits = 16,
        .compression = 3,
        .masks = Pack(4, {0xF800, 0x7E0, 0x1F}),
        .pixels = Pack(2, {0x7FF, 0xF800, 0x7FF, 0, 0xF800, 0x7FF, 0x7FF, 0})}},
      {"shifted bit fields",
       {.compression = 3,
        .masks = Pack(4, {0xFF000000, 0xFF0000, 0xFF00}),
        .pixels = '\0' + kRows32.substr(0, 23)}},
      {"RLE8", Rle8({0, 3, 1, 0, 1, 0, 0, 0, 1, 0, 2, 1, 0, 1})},
      {"RLE8 with padded rows", Rle8({0, 4, 1, 0, 1, 0, 0, 0, 1, 0, 3, 1, 0, 0, 0, 1})},
      {"RLE4",
       {.bits = 4,
        .compression = 2,
        .palette = kPalette,
        .pixels = Pack(1, {3, 0x10, 0, 0, 0, 3, 0x01, 0x10, 0, 1})}},
      {"OS-2", {.headerSize = 12, .bits = 8, .palette = Pack(3, {kRed, kCyan}), .pixels = kRows8}},
      {"OS-2 version 2", {.headerSize = 64, .bits = 8, .palette = kPalette, .pixels = kRows8}},
      {"V4", {.headerSize = 108, .bits = 8, .palette = kPalette, .pixels = kRows8}},
      {"V5", {.headerSize = 124, .compression = 3, .masks = masks}},
  };
}
