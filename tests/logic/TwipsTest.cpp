#include "forms/Twips.h"

#include <doctest/doctest.h>

TEST_CASE("twips round to the nearest pixel, halves to the even one, each axis by its own factor") {
  const struct {
    forms::Twips twips, perPixel;
    forms::Pixels pixels;
  } rows[] = {
      {{75, 750}, {15, 15}, {5, 50}},       {{75, 750}, {12, 12}, {6, 62}},
      {{7800, 7830}, {12, 12}, {650, 652}}, {{75, 750}, {10, 10}, {8, 75}},
      {{7800, 7830}, {15, 12}, {520, 652}},
  };
  for (const auto& row : rows) {
    const forms::Pixels pixels = forms::ToPixels(row.twips, row.perPixel);
    CHECK(pixels.x == row.pixels.x);
    CHECK(pixels.y == row.pixels.y);
  }
}
