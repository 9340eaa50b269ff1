/*
 * Builds the About window and fills in the texts that are known only at run time. The constructor
 * creates the controls from the label table and fixed positions, then attaches the handlers; when
 * the window loads, placeholder captions are replaced by the program's title, version number and
 * file date. OK closes the window, and System Info just shows a message.
 */
#include "app/frmDialog_About.h"

#include "app/FormLabels.h"

#include "platform/forms/App.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/Services.h"
#include "platform/services/SystemFolders.h"

using forms::CommandButton;
using forms::Label;

namespace {
constexpr LabelSpec kLabels[] = {
    {"lblTitle", 1200, 0, 3885, 240, "Program name : "},
    {"lblVersion", 1200, 240, 3885, 225, "Version"},
    {"lblLastUpdated", 1200, 480, 3975, 240, "Last Updated on : "},
    {"lblComment", 1200, 720, 3855, 375, ""},
    {"lblDescription", 120, 1200, 5280, 3840,
     "Orvane computes palaeostress tensors from fault-slip data (P-B-T axes, right dihedron and "
     "rotational optimisation) and draws the data and the results on stereonets and Mohr "
     "diagrams."},
};
}  // namespace

frmDialog_About::frmDialog_About() : Form("frmDialog_About") {
  // The controls must exist before the handlers are attached, because the buttons are looked up by
  // name.
  CreateControls();
  Load = [this] { Form_Load(); };
  Ctl<CommandButton>("cmdOK").Click = [this] { UnloadForm(); };
  Ctl<CommandButton>("cmdSysInfo").Click = [this] { StartSysInfo(); };
}

void frmDialog_About::CreateControls() {
  BorderStyle(3);
  ShowInTaskbar(false);
  // Large enough for the inner area to hold the buttons inside the window's borders.
  Width(5760);
  Height(6720);
  Add<forms::PictureBox>("picCorvel2003").Move(120, 120, 648, 648);
  AddLabels(*this, kLabels);
  CommandButton& ok = Add<CommandButton>("cmdOK");
  ok.Move(4245, 5280, 1260, 345);
  ok.Caption("OK");
  // OK is both the default and the cancel button, so Enter and Escape alike close the window.
  ok.Default(true);
  ok.Cancel(true);
  CommandButton& info = Add<CommandButton>("cmdSysInfo");
  info.Move(4260, 5760, 1245, 345);
  info.Caption("&System Info...");
}

void frmDialog_About::Form_Load() {
  const std::string title = forms::App::Title();
  Caption("About " + title);
  Ctl<Label>("lblTitle").Caption("Program name : " + title);
  // The three parts are joined with dots: major 2, minor 1 and revision 5 read "Version : 2.1.5".
  Ctl<Label>("lblVersion").Caption("Version : " + std::to_string(forms::App::Major()) + "." +
                                   std::to_string(forms::App::Minor()) + "." +
                                   std::to_string(forms::App::Revision()));
  Ctl<Label>("lblComment").Caption("Version in distribution, regularly upgraded");
  const std::string date = Services::systemFolders().ExecutableDate();
  // An empty date shows as "?" so that the caption does not end in a blank.
  Ctl<Label>("lblLastUpdated").Caption("Last Updated on : " + (date.empty() ? std::string("?") : date));
}

// Nothing is ever started from a path read from the settings or the system: the tool is
// unavailable here.
void frmDialog_About::StartSysInfo() {
  Services::MsgBox("System Information Is Unavailable At This Time", vb::vbOKOnly, forms::App::Title());
}
