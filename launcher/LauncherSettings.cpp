#include "launcher/LauncherSettings.h"

#include "forms/FieldReader.h"

LauncherSettings ReadSettings(const std::wstring& path) {
  const auto readInOrder = [&](auto&... fields) {
    forms::FieldReader file(path, sizeof...(fields));
    return (file.Read(fields) && ...);
  };
  LauncherSettings settings;
  readInOrder(settings.LaunchTarget, settings.DisplayName, settings.ExpectedChecksum,
              settings.TextRed, settings.TextGreen, settings.TextBlue, settings.SkinSwitch);
  return settings;
}
