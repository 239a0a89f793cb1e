/*
 * Tests CheckBitmap from both sides, with files that Bmp builds. Sound samples must pass with
 * bytes added behind them and fail when cut at any shorter length. The refused ones depart from a
 * sound picture in a named way, which works because Bmp writes contradictory values as they are
 * given.
 */
#include "forms/BitmapCheck.h"

#include <doctest/doctest.h>

#include <vector>

#include "tests/logic/BitmapSamples.h"

using forms::CheckBitmap;

TEST_CASE("a sound bitmap passes whole, and at no shorter length") {
  for (const auto& sample : MakeSoundBitmaps()) {
    CAPTURE(sample.first);
    const std::string file = sample.second.ToFile();
    const std::string padded = file + "trailing bytes";
    const auto checked = CheckBitmap(padded);
    REQUIRE(checked);
    // The extra parentheses make this one plain bool, so doctest does not print the binary texts
    // on failure.
    CHECK((checked->pixels == sample.second.pixels));

    for (std::size_t length = 0; length < file.size(); ++length) {
      const std::vector<char> cut(file.begin(), file.begin() + length);  // Tight, for ASan.
      CHECK_MESSAGE(!CheckBitmap({cut.data(), length}), length);
    }
  }
}

TEST_CASE("a bitmap that lies is refused") {
  const auto withMasks = [](std::initializer_list<std::int64_t> masks) {
    return Bmp{.bits = 16, .compression = 3, .masks = Pack(4, masks)};
  };
  // The pixels are just the end marker, so a picture of any claimed size fits in a tiny file.
  const auto emptyRle = [](std::int64_t width, std::int64_t height) {
    Bmp bitmap = Rle8({0, 1});
    bitmap.width = width;
    bitmap.height = height;
    return bitmap;
  };
  // Proves that 4096 rows still pass, so that the row "too large", with 4097, fails for its size
  // alone.
  REQUIRE(CheckBitmap(emptyRle(4096, 4096).ToFile()));

  // The wrapping rows reach just past 32 bits: (1 << 27) * 32 bits and (1 << 16) * (1 << 16)
  // pixels both make 1 << 32, which wraps to 0, and 0x40000001 colors of 4 bytes wrap to 4.
  const std::map<std::string, Bmp> rows = {
      {"unknown header", {.headerSize = 41}},
      {"no width", {.width = 0}},
      {"negative width", {.width = -3}},
      {"no height", {.height = 0}},
      {"height that cannot be negated", {.height = INT32_MIN}},
      {"row length that wraps in 32 bits", {.width = 1 << 27, .height = 1}},
      {"area that wraps in 32 bits", emptyRle(1 << 16, 1 << 16)},
      {"too large", emptyRle(4096, 4097)},
      {"no bits", {.bits = 0, .palette = kPalette}},
      {"odd bits", {.bits = 7, .palette = kPalette}},
      {"JPEG inside", {.compression = 4}},
      {"no palette", {.bits = 8}},
      {"palette longer than its room", {.bits = 8, .colorsUsed = 3, .palette = kPalette}},
      {"palette that wraps in 32 bits", {.bits = 8, .colorsUsed = 0x40000001, .palette = kPalette}},
      {"mask missing", withMasks({0xF800, 0x7E0})},
      {"mask empty", withMasks({0xF800, 0, 0x1F})},
      {"mask with a gap", withMasks({0xF800, 0x7E0, 0x1B})},
      {"masks overlapping", withMasks({0xFC00, 0x7E0, 0x1F})},
      {"mask outside the pixel", withMasks({0x1F800, 0x7E0, 0x1F})},
      {"RLE of the wrong depth", {.compression = 1, .pixels = Pack(1, {0, 1})}},
      {"RLE top-down", emptyRle(3, -2)},
      {"run past the row", Rle8({5, 0, 0, 1})},
      {"literal past the row", Rle8({0, 6, 0, 0, 0, 0, 0, 0, 0, 1})},
      {"run past the last row", Rle8({0, 0, 0, 0, 1, 0, 0, 1})},
      {"jump out of the picture", Rle8({0, 2, 0, 3, 0, 1})},
  };
  for (const auto& row : rows) CHECK_MESSAGE(!CheckBitmap(row.second.ToFile()), row.first);

  CHECK(!CheckBitmap(Bmp{}.ToFile().replace(0, 2, "MZ")));
  // The pixels of a plain Bmp start at 14 + 40 = 54. An offset of 53 points into the header, 55
  // leaves the pixels a byte short, and -1 is packed as 0xFFFFFFFF.
  for (const std::int64_t offset : {0, 53, 55, -1}) {
    CHECK_MESSAGE(!CheckBitmap(Bmp{}.ToFile().replace(10, 4, Pack(4, {offset}))), offset);
  }
}
