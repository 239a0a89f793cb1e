#include <doctest/doctest.h>

#include "launcher/Module1.h"
#include "launcher/Verification.h"
#include "tests/windows/ScratchFile.h"

TEST_CASE("the probe tells missing, empty and filled files apart") {
  CHECK(ProbeFile(ScratchFile("").path) == 0);
  CHECK(ProbeFile(ScratchFile("x").path) == 1);
  CHECK(ProbeFile(ScratchFile("", L"C:\\large", 1LL << 31).path) == 1);
  CHECK(ProbeFile(ScratchFile("", L"C:\\large", 1LL << 32).path) == 1);
  for (const auto* path : {L"", L"C:\\absent", L"C:\\absent\\file", L"C:\\windows", L"C:\\*"}) {
    CHECK(ProbeFile(path) == -1);
  }
}

TEST_CASE("with no system directory, a tool at the root of the drive is not taken") {
  const ScratchFile planted("", L"C:\\md5sum.exe");
  REQUIRE(SetCurrentDirectoryW(L"C:\\windows"));
  REQUIRE(ProbeFile(L"\\md5sum.exe") == 0);
  CHECK(!FindChecksumTool(L""));
  CHECK(FindChecksumTool(L"C:") == planted.path);
}
