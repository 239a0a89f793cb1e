// The screen's resolution, which ties twips to pixels.
#pragma once

#include "forms/Twips.h"

namespace forms {

Pixels ToScreenPixels(Twips twips);

}  // namespace forms
