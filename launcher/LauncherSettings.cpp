/*
 * Fills the settings from up to seven fields; the && chain ends at the first failed Read, so later
 * members keep their defaults.
 */
#include "launcher/LauncherSettings.h"

#include "forms/FieldReader.h"

LauncherSettings ReadSettings(const std::wstring& path) {
  forms::FieldReader file(path, 7);
  LauncherSettings settings;
  file.Read(settings.LaunchTarget) && file.Read(settings.DisplayName) &&
      file.Read(settings.ExpectedChecksum) && file.Read(settings.TextRed) &&
      file.Read(settings.TextGreen) && file.Read(settings.TextBlue) &&
      file.Read(settings.SkinSwitch);
  return settings;
}
