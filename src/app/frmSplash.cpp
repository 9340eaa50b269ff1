/*
 * Builds a fixed welcome window from a table of labels and fills it in stages. The constructor
 * creates the controls first and then attaches the handlers, so loading finds the labels in place.
 * Loading centres the window and writes the user and computer names, while the session line is
 * left to the caller through lblSessionID().
 */
#include "app/frmSplash.h"

#include "app/FormLabels.h"

#include "platform/forms/App.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Label.h"
#include "platform/forms/Screen.h"

using forms::Label;

namespace {
// The three information lines are stacked without a gap: each is 240 high, so 1080 + 240 gives the
// next top, 1320, and then 1560. Their captions here are only starting texts, replaced once the
// values are known.
constexpr LabelSpec kLabels[] = {
    {"lblCorvel", 1350, 240, 4755, 480, "Welcome to Orvane"},
    {"lblDescription", 2040, 2040, 4815, 1335, "Palaeostress from fault-slip data"},
    // The three lines end at the window's inner right edge and do not run into each other.
    {"lblUserName", 4320, 1080, 2595, 240, "User name : "},
    {"lblComputerName", 4320, 1320, 2595, 240, "Computer Name : "},
    {"lblSessionID", 4320, 1560, 2595, 240, "Session Id : "},
};
}  // namespace

frmSplash::frmSplash() : Form("frmSplash") {
  CreateControls();
  Load = [this] { Form_Load(); };
  // It closes as soon as another window of the program becomes active.
  Deactivate = [this] { UnloadForm(); };
  // Return or Esc closes it too.
  KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == 13 || KeyAscii == 27) UnloadForm();
  };
}

void frmSplash::CreateControls() {
  Caption("Welcome");
  BorderStyle(3);
  ShowInTaskbar(false);
  Width(7152);
  Height(5604);
  AddLabels(*this, kLabels);
  // The labels are looked up by the names in the same table, so this has to follow AddLabels.
  for (const LabelSpec& s : kLabels) Ctl<Label>(s.name).BackStyle(false);
  Label& title = Ctl<Label>("lblCorvel");
  title.Alignment(forms::vbCenter);
  title.Font(forms::Font{"Arial", 20.4f, true});
  Label& description = Ctl<Label>("lblDescription");
  description.Alignment(forms::vbRightJustify);
  description.Font(forms::Font{"Arial", 14.4f, true});
  description.ForeColor(0xE0E0E0);
}

Label& frmSplash::lblSessionID() const { return Ctl<Label>("lblSessionID"); }

std::string frmSplash::GetUser() { return forms::App::UserName(); }
std::string frmSplash::GetComputer() { return forms::App::ComputerName(); }

void frmSplash::Form_Load() {
  ZOrder(0);
  // Half the screen minus half the window centres it. This relies on the size already set by
  // CreateControls.
  Left(forms::Screen::Width() / 2 - Width() / 2);
  Top(forms::Screen::Height() / 2 - Height() / 2);
  Ctl<Label>("lblUserName").Caption("User Name        : " + GetUser());
  Ctl<Label>("lblComputerName").Caption("Computer Name : " + GetComputer());
}
