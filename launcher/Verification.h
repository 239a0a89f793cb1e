// The two decisions of a verification: which tool may be started, and which reply is a match.
#pragma once

#include <optional>
#include <string>

// Gives the path of md5sum.exe, or nothing when it is missing.
std::optional<std::wstring> FindChecksumTool(const std::wstring& systemPath);

bool ChecksumsMatch(const std::wstring& reply, const std::wstring& expected);
