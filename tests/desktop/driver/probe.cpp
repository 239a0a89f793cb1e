// The tests' eyes inside Wine. It answers each line of its input with one line of JSON, and stays
// up between questions because starting a Windows program takes a second.
#include <windows.h>

#include <tlhelp32.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <utility>

#include "forms/Handles.h"

namespace {

void PrintText(std::wstring_view text) {
  std::printf("\"");
  for (const wchar_t character : text) std::printf("\\u%04x", character);
  std::printf("\"");
}

void PrintTextOf(HWND window) {
  wchar_t text[4096] = {};
  // Unlike GetWindowTextW, the message also fetches the text of controls in other processes. A
  // window that hangs costs at most 30 seconds.
  SendMessageTimeoutW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text),
                      SMTO_NORMAL, 30'000, nullptr);
  PrintText(text);
}

void PrintRect(const char* name, const RECT& rect) {
  // Begins with a comma, so it must follow an earlier member of the same JSON object.
  std::printf(R"(, "%s": [%ld, %ld, %ld, %ld])", name, rect.left, rect.top, rect.right,
              rect.bottom);
}

void DescribeWindow(HWND window) {
  WINDOWINFO info{sizeof info};
  GetWindowInfo(window, &info);
  RECT region{};
  GetWindowRgnBox(window, &region);

  std::printf(R"({"style": %lu, "active": %d, "title": )", info.dwStyle,
              window == GetForegroundWindow());
  PrintTextOf(window);
  PrintRect("frame", info.rcWindow);
  PrintRect("client", info.rcClient);
  PrintRect("region", region);
  std::printf(R"(, "children": [)");
  const char* separator = "";
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    // Reuses info, so the parent's rectangles must be printed before this loop.
    GetWindowInfo(child, &info);
    // The exchange gives an empty text for the first child and a comma for those after it.
    std::printf(R"(%s{"text": )", std::exchange(separator, ", "));
    PrintTextOf(child);
    PrintRect("frame", info.rcWindow);
    std::printf("}");
  }
  std::printf("]}");
}

void PrintVisibleWindows() {
  std::printf("[");
  const char* separator = "";
  for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (!IsWindowVisible(window)) continue;
    std::printf("%s", std::exchange(separator, ", "));
    DescribeWindow(window);
  }
  std::printf("]");
}

void PrintRunningPrograms() {
  const forms::Unique<HANDLE> snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  std::wstring names;
  for (PROCESSENTRY32W entry{sizeof entry}; Process32NextW(snapshot.get(), &entry);) {
    // The names form one text, with a space after each.
    names.append(entry.szExeFile) += L' ';
  }
  PrintText(names);
}

void PrintClipboard() {
  const HANDLE data = OpenClipboard(nullptr) ? GetClipboardData(CF_UNICODETEXT) : nullptr;
  // The clipboard owns the data, so the text is printed before the clipboard is closed. Without
  // Unicode text the answer is an empty string.
  PrintText(data ? static_cast<const wchar_t*>(GlobalLock(data)) : L"");
  GlobalUnlock(data);
  CloseClipboard();
}

// Fonts differ between machines, so a caption is compared with its text as this machine draws it.
// Takes a width, a height, the font's height and character codes; prints each pixel's green level.
void PrintLettering(std::istream& words) {
  int width = 0, height = 0, fontHeight = 0;
  words >> width >> height >> fontHeight;
  std::wstring text;
  // Ends at the end of the line or at the first word that is no decimal number.
  for (int code = 0; words >> code;) text += static_cast<wchar_t>(code);

  // The negative height puts the top row first, and 32-bit pixels need no padding, so pixel i lies
  // in row i / width, column i % width.
  const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, -height, 1, 32}};
  void* pixels = nullptr;
  const forms::UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, 0, &pixels, nullptr, 0));
  // A negative height asks for the height of the characters, without the internal leading of their
  // cell.
  const LOGFONTW face{.lfHeight = -fontHeight, .lfWeight = 700, .lfFaceName = L"MS Sans Serif"};
  const forms::UniqueFont font(CreateFontIndirectW(&face));
  const forms::UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  const forms::Selection selectedBitmap(dc.get(), bitmap.get()), selectedFont(dc.get(), font.get());

  RECT area{0, 0, width, height};
  // Green text on a section that starts out black: the green level tells how much of a pixel the
  // lettering covers, smoothed edges included.
  SetTextColor(dc.get(), RGB(0, 255, 0));
  SetBkMode(dc.get(), TRANSPARENT);
  DrawTextW(dc.get(), text.c_str(), -1, &area, DT_CENTER | DT_WORDBREAK | DT_NOPREFIX);
  // GDI may batch its drawing, so the pixels are complete only after the flush.
  GdiFlush();

  std::string levels;
  for (int i = 0; i < width * height; ++i) {
    const BYTE green = static_cast<RGBQUAD*>(pixels)[i].rgbGreen;
    // Two hexadecimal digits a pixel: 200 is 12 * 16 + 8 and gives c8.
    levels += {"0123456789abcdef"[green / 16], "0123456789abcdef"[green % 16]};
  }
  std::printf("\"%s\"", levels.c_str());
}

HWND FindLauncher() {
  return FindWindowW(nullptr, L"D.A.K.U.L.");
}

// Wine's GetGuiResources always gives 0, so this has the launcher itself call GetObjectType on the
// first slots of its handle table. It uses a fraction of them; a leak would take the rest.
int CountGdiObjects() {
  DWORD id = 0;
  GetWindowThreadProcessId(FindLauncher(), &id);
  const forms::Unique<HANDLE> process(OpenProcess(PROCESS_ALL_ACCESS, FALSE, id));
  // GetObjectType can serve as a thread's start: it takes one handle and its result becomes the
  // exit code. The address is this process's own, so it relies on the launcher having the function
  // at the same place.
  const auto getObjectType = reinterpret_cast<LPTHREAD_START_ROUTINE>(GetObjectType);
  int count = 0;
  for (UINT_PTR slot = 1; slot <= 256; ++slot) {
    const forms::Unique<HANDLE> thread(CreateRemoteThread(
        process.get(), nullptr, 0, getObjectType, reinterpret_cast<void*>(slot), 0, nullptr));
    DWORD type = 0;
    // Before the thread ends, its exit code reads as STILL_ACTIVE, which is not zero and would
    // count as an object.
    WaitForSingleObject(thread.get(), INFINITE);
    GetExitCodeThread(thread.get(), &type);
    count += type != 0;
  }
  return count;
}

}  // namespace

int main() {
  // Lets an answer gather in a buffer of 65536 bytes until the flush at the end of its turn.
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  for (std::string line; std::getline(std::cin, line);) {
    std::istringstream words(line);
    std::string question;
    words >> question;
    if (question == "windows") PrintVisibleWindows();
    if (question == "programs") PrintRunningPrograms();
    if (question == "clipboard") PrintClipboard();
    if (question == "lettering") PrintLettering(words);
    if (question == "gdi") std::printf("%d", CountGdiObjects());
    // Tells whether the message was posted, and does not wait for the window to close.
    if (question == "close") std::printf("%d", PostMessageW(FindLauncher(), WM_CLOSE, 0, 0));
    // Printed for an unknown question too, so that questions and answers stay in step.
    std::printf("\n");
    std::fflush(stdout);
  }
}
