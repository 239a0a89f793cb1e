// A form is laid out in twips, twentieths of a printer's point, and shown in pixels.
#pragma once

#include <cmath>

namespace forms {

inline constexpr int kTwipsPerPoint = 20;
inline constexpr int kTwipsPerInch = 72 * kTwipsPerPoint;

// A place or a size, in twips.
struct Twips {
  float x, y;
};

// A place or a size, in pixels.
struct Pixels {
  int x, y;
};

// Rounds to the nearest pixel, and an exact half to the even one.
inline Pixels ToPixels(Twips twips, Twips perPixel) {
  const auto round = [](double quotient) { return static_cast<int>(std::lrint(quotient)); };
  return {round(double{twips.x} / perPixel.x), round(double{twips.y} / perPixel.y)};
}

}  // namespace forms
