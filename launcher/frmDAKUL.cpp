// Everything the launcher does: one handler for each event that it answers.
#include "launcher/frmDAKUL.h"

#include <windows.h>

#include <shellapi.h>

#include <utility>

#include "DownloadAddress.h"
#include "forms/Files.h"
#include "forms/InputBox.h"
#include "forms/Screen.h"
#include "forms/Text.h"
#include "launcher/QuoteArgument.h"
#include "launcher/Verification.h"

namespace {

// Does not wait for the program that it starts, nor tell whether it started one.
void OpenThroughShell(const std::wstring& file, const std::wstring& parameters = {}) {
  // Wine's shell overruns its stack on a name of many hundred characters, which a few %variables%
  // can grow into. The limit is twice the longest path, and so leaves room for an address.
  constexpr DWORD kLimit = 2 * MAX_PATH;
  if (file.size() >= kLimit || ExpandEnvironmentStringsW(file.c_str(), nullptr, 0) > kLimit) return;
  ShellExecuteA(nullptr, nullptr, forms::ToAnsi(file).c_str(),
                parameters.empty() ? nullptr : forms::ToAnsi(parameters).c_str(), nullptr,
                SW_SHOWNORMAL);
}

}  // namespace

frmDAKUL::frmDAKUL() : Form(kWindowDefinition.form) {
  onLoad = [this] { Load(); };
  onMouseDown = [this] { DragWindow(); };
  imgSkin.onMouseDown = [this] { DragWindow(); };
  imgTop.onMouseMove = [this] { ShowLaunchCaption(); };
  imgTop.onClick = [this] { LaunchAndExit(); };
  imgCenter.onMouseMove = [this] { ShowChecksumCaption(); };
  imgCenter.onClick = [this] { VerifyChecksum(); };
  lblSubj.onMouseMove = [this] { ShowCreditsCaption(); };
  lblSubj.onClick = [this] { Unload(); };
}

void frmDAKUL::Load() {
  SetWindowRgn(GetHandle(), BuildWindowRegion().release(), -1);

  settings_ = ReadSettings(forms::GetProgramFolder() + L"\\dakul.ini");
  settings_.SkinSwitch = forms::ToUpper(settings_.SkinSwitch);
  lblSubj.SetTextColor(
      forms::MakeColor(settings_.TextRed, settings_.TextGreen, settings_.TextBlue));
  if (settings_.SkinSwitch == L"TRUE" || settings_.SkinSwitch == L"T") LoadSkin();
}

// The title bar is cut away, so a press on the background poses as a press on it.
void frmDAKUL::DragWindow() {
  ReleaseCapture();
  SendMessageA(GetHandle(), WM_NCLBUTTONDOWN, HTCAPTION, 0);
}

void frmDAKUL::ShowLaunchCaption() {
  lblSubj.SetCaption(L"Launch: " + settings_.DisplayName);
}

void frmDAKUL::ShowChecksumCaption() {
  lblSubj.SetCaption(L"Generate and compare MD5 Checksum for: " + settings_.DisplayName);
}

void frmDAKUL::ShowCreditsCaption() {
  lblSubj.SetCaption(
      L"D.A.K.U.L. by: its contributors\r\n"
      L"Please feel Free to Distribute\r\n"
      L"Click to Exit");
}

void frmDAKUL::LaunchAndExit() {
  OpenThroughShell(settings_.LaunchTarget);
  Unload();
}

void frmDAKUL::VerifyChecksum() {
  const auto tool = FindChecksumTool(GetSystemPath());
  if (!tool) {
    MessageBoxW(GetHandle(), L"Error: Please install md5sum available at " DOWNLOAD_ADDRESS,
                L"Missing File(s)", MB_OK);
    return;
  }
  OpenThroughShell(*tool,
                   QuoteArgument(forms::GetProgramFolder() + L'\\' + settings_.LaunchTarget));

  const std::wstring reply = forms::ShowInputBox(
      GetHandle(), L"When the cheksum is generated, paste it here to see if it matches.",
      L"MD5 Checksum Compare", {50, 50});
  const wchar_t* const verdict = ChecksumsMatch(reply, settings_.ExpectedChecksum)
                                     ? L"Checksums Match!"
                                     : L"Checksums do NOT Match. Please do not share this file.";
  MessageBoxW(GetHandle(), verdict, L"Result:", MB_OK);
}

std::wstring frmDAKUL::GetSystemPath() {
  // A directory that does not fit leaves the buffer as it is, and so gives an empty text too.
  char buffer[206] = {};
  if (GetSystemDirectoryA(buffer, sizeof buffer) == 0) return {};
  return forms::ToWide(buffer, CP_ACP);
}

forms::UniqueRegion frmDAKUL::BuildWindowRegion() {
  forms::UniqueRegion region(CreateRectRgn(0, 0, 0, 0));
  const auto [left, top] = forms::ToScreenPixels(kWindowDefinition.ellipse.topLeft);
  const auto [right, bottom] = forms::ToScreenPixels(kWindowDefinition.ellipse.bottomRight);
  const forms::UniqueRegion ellipse(CreateEllipticRgn(left, top, right, bottom));
  CombineRgn(region.get(), ellipse.get(), ellipse.get(), RGN_COPY);
  return region;
}

// From the first file that fails on, the controls keep their built-in pictures.
void frmDAKUL::LoadSkin() {
  const std::pair<forms::Image&, const wchar_t*> files[] = {
      {imgSkin, L"\\skin\\background.bmp"}, {imgCenter, L"\\skin\\center.bmp"},
      {imgTop, L"\\skin\\top.bmp"},         {imgLeft, L"\\skin\\left.bmp"},
      {imgRight, L"\\skin\\right.bmp"},
  };
  for (const auto& [image, name] : files) {
    auto picture = forms::Picture::FromFile(forms::GetProgramFolder() + name);
    if (!picture) return;
    image.SetPicture(std::move(*picture));
  }
}
