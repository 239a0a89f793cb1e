// What dakul.ini says.
#pragma once

#include <cstdint>
#include <string>

// In the order of the file.
struct LauncherSettings {
  std::wstring LaunchTarget;
  std::wstring DisplayName;
  std::wstring ExpectedChecksum;
  std::int16_t TextRed = 0;
  std::int16_t TextGreen = 0;
  std::int16_t TextBlue = 0;
  std::wstring SkinSwitch = L"False";
};

// Stops at the first field that cannot be read; that one and the rest keep their initial values.
// Throws a forms::Error when the file cannot be opened.
LauncherSettings ReadSettings(const std::wstring& path);
