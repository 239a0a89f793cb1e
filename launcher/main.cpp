// The program lives as long as its one window.
#include <windows.h>

#include "forms/Error.h"
#include "launcher/frmDAKUL.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, char*, int) {
  return forms::RunAndReport(kWindowDefinition.form.caption, [] { frmDAKUL().Run(); });
}
