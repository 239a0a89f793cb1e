// Stands in for md5sum.exe and for a launch target. It appends one line to C:\calls.txt: how it was
// to be shown, its current directory, its own path, and its arguments as the C library splits them.
#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int count, wchar_t** arguments) {
  STARTUPINFOW startup{};
  GetStartupInfoW(&startup);
  wchar_t directory[MAX_PATH] = {}, program[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, program, MAX_PATH);
  GetCurrentDirectoryW(MAX_PATH, directory);

  std::wstring line = std::to_wstring(startup.wShowWindow) + L'\t' + directory + L'\t' + program;
  for (int i = 1; i < count; ++i) line.append(L"\t").append(arguments[i]);
  line += L'\n';

  std::FILE* const calls = std::fopen("C:\\calls.txt", "ab");
  std::fwrite(line.data(), sizeof(wchar_t), line.size(), calls);
  return std::fclose(calls);
}
