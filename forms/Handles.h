// Windows handles as values that free themselves, and guards for the calls that come in pairs.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace forms {

struct HandleDeleter {
  void operator()(HANDLE file) const { CloseHandle(file); }
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
  void operator()(HFONT font) const { DeleteObject(font); }
  void operator()(HRGN region) const { DeleteObject(region); }
  void operator()(HDC memory) const { DeleteDC(memory); }
};

template <typename Handle>
using Unique = std::unique_ptr<std::remove_pointer_t<Handle>, HandleDeleter>;

using UniqueFile = Unique<HANDLE>;
using UniqueBitmap = Unique<HBITMAP>;
using UniqueFont = Unique<HFONT>;
using UniqueRegion = Unique<HRGN>;
using UniqueMemoryDc = Unique<HDC>;

// The base of an object that is known by its address, or that must end exactly once.
class Pinned {
 public:
  Pinned() = default;
  Pinned(const Pinned&) = delete;
  Pinned& operator=(const Pinned&) = delete;
};

struct ScreenDc : Pinned {
  const HDC handle = GetDC(nullptr);
  ~ScreenDc() { ReleaseDC(nullptr, handle); }
};

class Selection : Pinned {
 public:
  Selection(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
  ~Selection() { SelectObject(dc_, previous_); }

 private:
  HDC dc_;
  HGDIOBJ previous_;
};

class Clipping : Pinned {
 public:
  Clipping(HDC dc, const RECT& area) : dc_(dc) {
    SaveDC(dc);
    IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  }
  ~Clipping() { RestoreDC(dc_, -1); }

 private:
  HDC dc_;
};

class Painting : public PAINTSTRUCT, Pinned {
 public:
  explicit Painting(HWND window) : PAINTSTRUCT{}, window_(window) { BeginPaint(window, this); }
  ~Painting() { EndPaint(window_, this); }

 private:
  HWND window_;
};

}  // namespace forms
