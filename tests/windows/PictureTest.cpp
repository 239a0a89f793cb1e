#include "forms/Picture.h"

#include <doctest/doctest.h>

#include "tests/logic/BitmapSamples.h"
#include "tests/windows/ScratchFile.h"

namespace {

// Loads and draws the bitmap, and gives a letter for each pixel from the top left on.
std::string Draw(const Bmp& source) {
  const auto picture = forms::Picture::FromFile(ScratchFile(source.ToFile()).path);
  REQUIRE(picture);
  const auto [width, height] = picture->GetSize();
  const forms::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const forms::UniqueBitmap surface(CreateBitmap(width, height, 1, 32, nullptr));
  const forms::Selection selection(dc.get(), surface.get());
  picture->Draw(dc.get(), {0, 0});

  std::map<COLORREF, std::string> letters = {
      {RGB(255, 0, 0), "r"}, {RGB(0, 255, 255), "c"}, {RGB(0, 0, 0), "."}};
  std::string drawn;
  for (int i = 0; i < width * height; ++i)
    drawn += letters[GetPixel(dc.get(), i % width, i / width)];
  return drawn;
}

}  // namespace

TEST_CASE("every form of BMP gives the same picture") {
  for (const auto& sample : MakeSoundBitmaps()) {
    CAPTURE(sample.first);
    CHECK(Draw(sample.second) == "rcccrc");
  }
}

TEST_CASE("a colour that the palette lacks is black") {
  CHECK(Draw({.bits = 8, .palette = Pack(4, {kRed}), .pixels = kRows8}) == "r...r.");
}

TEST_CASE("runs go on where a jump leads") {
  CHECK(Draw(Rle8({1, 1, 0, 2, 1, 1, 1, 1, 0, 1})) == "..cc..");
}
