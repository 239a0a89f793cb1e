#include "launcher/Verification.h"

#include "launcher/Module1.h"

std::optional<std::wstring> FindChecksumTool(const std::wstring& systemPath) {
  // The path would lead to the root of the current drive, where anyone may have put a program.
  if (systemPath.empty()) return std::nullopt;

  std::wstring tool = systemPath + L"\\md5sum.exe";
  if (ProbeFile(tool) < 0) return std::nullopt;
  return tool;
}

bool ChecksumsMatch(const std::wstring& reply, const std::wstring& expected) {
  // An empty reply verifies nothing, even when no checksum is expected.
  return !reply.empty() && reply == expected;
}
