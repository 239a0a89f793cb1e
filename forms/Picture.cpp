/*
 * Loads a picture from a resource or a BMP file and paints it. The bytes of a file pass
 * ReadFileHead and CheckBitmap before ConvertPixels has GDI copy them into a new 24-bit section,
 * which the Picture then owns. A resource that fails to load throws, while a file that is turned
 * down at one of these steps gives nothing.
 */
#include "forms/Picture.h"

#include <cstdlib>
#include <new>

#include "forms/BitmapCheck.h"
#include "forms/Error.h"
#include "forms/Files.h"

namespace forms {
namespace {

BITMAPINFOHEADER MakeHeader(LONG width, LONG height, WORD bitsPerPixel) {
  return {.biSize = sizeof(BITMAPINFOHEADER),
          .biWidth = width,
          .biHeight = height,
          .biPlanes = 1,
          .biBitCount = bitsPerPixel};
}

// GDI is shown one kind of header, whichever kind the file had.
UniqueBitmap ConvertPixels(const CheckedBitmap& source) {
  // SetDIBits looks for the colors right behind the header, as in a BITMAPINFO, whose own array
  // has room for only one.
  struct {
    BITMAPINFOHEADER header;
    decltype(source.colors) colors;
  } from{MakeHeader(source.width, source.height, source.bitsPerPixel), source.colors};
  from.header.biCompression = static_cast<DWORD>(source.compression);
  // The length of run-length encoded pixels does not follow from width and height, so GDI must be
  // told it.
  from.header.biSizeImage = source.pixels.size();

  // A new section is black, and stays so where a run-length encoded picture skips pixels.
  const int rows = std::abs(source.height);
  // The section is always bottom-up. A top-down source keeps its negative height in its own
  // header, so with -2 there and 2 here GDI turns the rows over.
  const BITMAPINFO to{MakeHeader(source.width, rows, 24)};
  void* pixels = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &to, DIB_RGB_COLORS, &pixels, nullptr, 0));
  if (!bitmap || !SetDIBits(nullptr, bitmap.get(), 0, rows, source.pixels.data(),
                            reinterpret_cast<const BITMAPINFO*>(&from), DIB_RGB_COLORS)) {
    return nullptr;
  }
  return bitmap;
}

}  // namespace

Picture Picture::FromResource(int id) {
  UniqueBitmap bitmap(LoadBitmapW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id)));
  if (!bitmap) ThrowLastError(L"load", L"a built-in picture");
  return Picture(std::move(bitmap));
}

std::optional<Picture> Picture::FromFile(const std::wstring& path) try {
  const auto file = ReadFileHead(path, kMaxBitmapBytes);
  const auto checked = file ? CheckBitmap(file->bytes) : std::nullopt;
  UniqueBitmap bitmap = checked ? ConvertPixels(*checked) : nullptr;
  if (!bitmap) return std::nullopt;
  return Picture(std::move(bitmap));
} catch (const std::bad_alloc&) {
  return std::nullopt;
}

Pixels Picture::GetSize() const {
  BITMAP bitmap{};
  GetObjectW(bitmap_.get(), sizeof bitmap, &bitmap);
  return {bitmap.bmWidth, bitmap.bmHeight};
}

void Picture::Draw(HDC dc, Pixels place) const {
  const UniqueMemoryDc source(CreateCompatibleDC(dc));
  // Destroyed before the memory DC, as locals go in reverse order, so the selection ends while its
  // DC still exists.
  const Selection selection(source.get(), bitmap_.get());
  const Pixels size = GetSize();
  BitBlt(dc, place.x, place.y, size.x, size.y, source.get(), 0, 0, SRCCOPY);
}

}  // namespace forms
