#include <doctest/doctest.h>

#include <string>

#include "launcher/LauncherSettings.h"
#include "tests/windows/ScratchFile.h"

namespace {

std::wstring Read(const std::string& content) {
  const auto [target, name, checksum, red, green, blue, skin] =
      ReadSettings(ScratchFile(content).path);
  return target + L'|' + name + L'|' + checksum + L'|' + std::to_wstring(red) + L'|' +
         std::to_wstring(green) + L'|' + std::to_wstring(blue) + L'|' + skin;
}

}  // namespace

TEST_CASE("the settings are read in order, up to the first field that fails") {
  const std::pair<std::string, std::wstring> rows[] = {
      {"", L"|||0|0|0|False"},
      {"a,b,c", L"a|b|c|0|0|0|False"},
      {"a,b,c,1,2,3\r\n", L"a|b|c|1|2|3|False"},
      {"a,b,c,1,-2,300,t,more", L"a|b|c|1|-2|300|t"},
      {"a,b,c,1,green,3,t", L"a|b|c|1|0|0|False"},
      {"a,b, the sequel,c,1,2,3,t", L"a|b|the sequel|0|0|0|False"},
  };
  for (const auto& row : rows) CHECK_MESSAGE(Read(row.first) == row.second, row.first);
}

TEST_CASE("the settings are UTF-8 when all of their fields are, and otherwise ANSI") {
  REQUIRE(GetACP() == 1252);
  CHECK(Read("\xEF\xBB\xBF\xC3\xA9,\xE6\x97\xA5") == L"é|日||0|0|0|False");
  CHECK(Read("\xC3\xA9,\xE9") == L"Ã©|é||0|0|0|False");
  CHECK(Read("\xC3\xA9,,,1,2,3,t,\xE9") == L"é|||1|2|3|t");
}

TEST_CASE("a field holds up to 32,767 characters, however many bytes they take") {
  std::string longest;
  for (int i = 0; i < 32'767; ++i) longest += "\xE6\x97\xA5";
  CHECK(Read(longest + ",b") == std::wstring(32'767, L'日') + L"|b||0|0|0|False");
  CHECK(Read("a," + std::string(32'768, 'x') + ",c") == L"a|||0|0|0|False");
  CHECK(Read("a,b,c," + std::string(32'767, '0') + "1") == L"a|b|c|0|0|0|False");
}

TEST_CASE("a field at the end of what is read of a huge file is not taken in part") {
  CHECK(Read("a," + std::string((4 << 20) - 5, ' ') + "severed") == L"a|||0|0|0|False");
}
