/*
 * Converts twips at the screen's own resolution, for each axis apart: 96 dots per inch give 1440 /
 * 96 = 15 twips to a pixel.
 */
#include "forms/Screen.h"

#include <windows.h>

#include "forms/Handles.h"

namespace forms {

Pixels ToScreenPixels(Twips twips) {
  const ScreenDc screen;
  const Twips perPixel{float{kTwipsPerInch} / GetDeviceCaps(screen.handle, LOGPIXELSX),
                       float{kTwipsPerInch} / GetDeviceCaps(screen.handle, LOGPIXELSY)};
  return ToPixels(twips, perPixel);
}

}  // namespace forms
