// The file probe.
#pragma once

#include <cstdint>
#include <string>

// Gives 1 for a file that holds data, 0 for an empty one, and -1 for all that cannot be measured.
std::int16_t ProbeFile(const std::wstring& path);
