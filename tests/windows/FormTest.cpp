// What cannot be seen or provoked from outside the program.
#include "forms/Form.h"

#include <doctest/doctest.h>

#include "forms/Controls.h"
#include "forms/Error.h"

namespace {

struct LabelledForm : forms::Form {
  LabelledForm() : Form({.caption = L"Test", .clientSize = {3000, 3000}}) {}

  void PostClick() {
    PostMessageW(GetHandle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 30));
    PostMessageW(GetHandle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 30));
  }

  forms::Label label{*this, {{150, 300}, {1500, 450}, L"Old", 0, {L"Arial", 12, FW_NORMAL}}};
};

}  // namespace

TEST_CASE_FIXTURE(LabelledForm, "a new caption repaints just the label, and the same one nothing") {
  ShowWindow(GetHandle(), SW_SHOW);
  UpdateWindow(GetHandle());
  label.SetCaption(L"Old");
  CHECK(!GetUpdateRect(GetHandle(), nullptr, FALSE));

  label.SetCaption(L"New");
  RECT invalid{};
  GetUpdateRect(GetHandle(), &invalid, FALSE);
  const RECT expected{10, 20, 110, 50};
  CHECK(EqualRect(&invalid, &expected));
}

// The shell of Windows does this to its caller; that of Wine does not.
TEST_CASE_FIXTURE(LabelledForm, "a handler that pumps messages is not entered again") {
  int clicks = 0;
  label.onClick = [&] {
    if (++clicks > 1) return;
    PostClick();
    for (MSG message; PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessageW(&message);
    Unload();
  };
  PostClick();
  Run();
  CHECK(clicks == 1);
}

TEST_CASE_FIXTURE(LabelledForm, "a form whose loading fails is never shown") {
  onLoad = [] { throw forms::Error{L"Broken"}; };
  CHECK_THROWS_AS(Run(), forms::Error);
  CHECK(IsWindow(GetHandle()));
  CHECK(!IsWindowVisible(GetHandle()));
}

TEST_CASE_FIXTURE(LabelledForm, "an error in a handler closes the window and comes out of Run") {
  label.onClick = [] { throw forms::Error{L"Broken"}; };
  PostClick();
  CHECK_THROWS_AS(Run(), forms::Error);
  CHECK(!GetHandle());

  MSG message;  // A quit message left over would close the box that reports the error.
  CHECK(!PeekMessageW(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}
