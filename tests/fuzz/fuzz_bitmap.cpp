// Besides surviving, the check must pass only what GDI can read with its 32-bit arithmetic.
// With SAVE_PASSED set to a folder, every hundredth bitmap that passes is saved there.
#include <cassert>
#include <cstdlib>
#include <fstream>
#include <string>

#include "forms/BitmapCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const auto bitmap = forms::CheckBitmap({data, size});
  if (!bitmap) return 0;

  const std::int64_t width = bitmap->width, rows = std::abs(bitmap->height);
  assert(width > 0 && rows > 0 && width * 32 <= INT32_MAX && width * rows * 4 <= INT32_MAX);
  const std::string pixels(bitmap->pixels);
  if (bitmap->compression == forms::Compression::kRle8 ||
      bitmap->compression == forms::Compression::kRle4) {
    assert(pixels.ends_with(std::string{0, 1}));
  } else {
    assert(std::ssize(pixels) >= (width * bitmap->bitsPerPixel + 31) / 32 * 4 * rows);
  }

  static const char* const folder = std::getenv("SAVE_PASSED");
  static int passed = 0;
  if (folder && ++passed % 100 == 0) {
    std::ofstream(folder + ('/' + std::to_string(passed))).write(data, size);
  }
  return 0;
}
