// The launcher's window, which holds all of its state.
#pragma once

#include <string>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/Handles.h"
#include "launcher/LauncherSettings.h"
#include "launcher/resources/WindowDefinition.h"

class frmDAKUL : public forms::Form {
 public:
  frmDAKUL();

  // The Windows system directory, or an empty text when it cannot be obtained.
  static std::wstring GetSystemPath();

 private:
  void Load();
  void DragWindow();
  void ShowLaunchCaption();
  void ShowChecksumCaption();
  void ShowCreditsCaption();
  void LaunchAndExit();
  void VerifyChecksum();

  static forms::UniqueRegion BuildWindowRegion();
  void LoadSkin();

  LauncherSettings settings_;

  // From back to front.
  forms::Image imgSkin{*this, kWindowDefinition.imgSkin};
  forms::Image imgCenter{*this, kWindowDefinition.imgCenter};
  forms::Image imgTop{*this, kWindowDefinition.imgTop};
  forms::Label lblSubj{*this, kWindowDefinition.lblSubj};
  forms::Image imgLeft{*this, kWindowDefinition.imgLeft};
  forms::Image imgRight{*this, kWindowDefinition.imgRight};
};
