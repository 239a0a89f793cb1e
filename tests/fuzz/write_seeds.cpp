// Writes the sound bitmaps into the current directory, for the fuzzer to start from.
#include <fstream>

#include "tests/logic/BitmapSamples.h"

int main() {
  for (const auto& [name, bitmap] : MakeSoundBitmaps()) std::ofstream(name) << bitmap.ToFile();
}
