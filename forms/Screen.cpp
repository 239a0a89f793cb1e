#include "forms/Screen.h"

#include <windows.h>

namespace forms {

Pixels ToScreenPixels(Twips twips) {
  const HDC screen = GetDC(nullptr);
  const Twips perPixel{float{kTwipsPerInch} / GetDeviceCaps(screen, LOGPIXELSX),
                       float{kTwipsPerInch} / GetDeviceCaps(screen, LOGPIXELSY)};
  ReleaseDC(nullptr, screen);
  return ToPixels(twips, perPixel);
}

}  // namespace forms
