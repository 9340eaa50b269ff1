/*
 * Asks what to do with rows whose format differs from that of the file being saved: convert them,
 * save anyway or cancel. Loading resets the answer to cancel, builds the message from the opener's
 * DataFormat and preselects its two digits in the combo boxes. OK turns the chosen option button
 * into a Response code, and only the convert choice rewrites DataFormat. DataFormat must therefore
 * be set before the form loads.
 */
#include "datasheet/frmDialog_NonComptaibleDataFormat.h"

#include "datasheet/DataFormatFrame.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {
// The order matters in both lists: EntryOf turns a digit into a list position by subtracting one,
// so the entry for digit 1 must come first.
const char* const kPlanes[4] = {"1: Dip angle/Dip direction", "2: Dip direction/Dip angle",
                                "3: Strike (0-180°)", "4: Strike (0-360°)"};
const char* const kLines[4] = {"1: Plunge angle/Plunge azimuth", "2: Plunge azimuth/Plunge angle",
                               "3: Pitch/Trend angle", "4: Rake angle"};

// The entry whose digit is ch ('1' to '4'), -1 for any other character.
int EntryOf(const std::string& ch) {
  // The digit '3' gives position 2. An empty string fails the size test, so ch[0] is not read as a
  // digit.
  if (ch.size() == 1 && ch[0] >= '1' && ch[0] <= '4') return ch[0] - '1';
  return -1;
}
}  // namespace

frmDialog_NonComptaibleDataFormat::frmDialog_NonComptaibleDataFormat()
    : Form("frmDialog_NonComptaibleDataFormat") {
  CreateControls();
  Load = [this] { Form_Load(); };
  // Closing from the title bar answers cancel, whatever an earlier use left.
  QueryUnload = [this](int&, int mode) {
    // The mode test keeps the answers apart: when OK unloads the form by code, the mode is a
    // different one and the 6 or 5 it has just stored survives.
    if (mode == vbFormControlMenu) Response = 2;
  };
  Ctl<CommandButton>("OKButton").Click = [this] { OKButton_Click(); };
  Ctl<CommandButton>("CancelButton").Click = [this] { CancelButton_Click(); };
}

void frmDialog_NonComptaibleDataFormat::CreateControls() {
  Caption("Saving data to .Dat file - Non compatible data format");
  BorderStyle(3);
  ShowInTaskbar(false);
  // 7920 x 2676 at design, widened for the longest line convention; the size keeps the buttons
  // inside any caption and border.
  Move(0, 0, 8340, 3180);
  auto& msg = Add<Label>("lblMessage");
  msg.Move(360, 120, 7320, 615);
  msg.WordWrap(true);
  auto& convert = Add<OptionButton>("optConvert", 0);
  convert.Caption("Convert into format");
  convert.Move(240, 1200, 1815, 255);
  // Converting is the choice offered at first, so pressing OK straight away converts into the
  // format shown.
  convert.Value(true);
  DataFormatFrame::Add(*this, "Format for", {2160, 840, 5775, 915, 225, 975, 2535, 3120, 1095, 2880, 2775});
  auto& anyway = Add<OptionButton>("optConvert", 1);
  anyway.Caption("Save anyway  (non-compatible data will be lost)");
  anyway.Move(240, 1800, 6615, 255);
  auto& cancelOpt = Add<OptionButton>("optConvert", 2);
  cancelOpt.Caption("Cancel (do not save data)");
  cancelOpt.Move(240, 2160, 3855, 255);
  auto& ok = Add<CommandButton>("OKButton");
  ok.Caption("Apply");
  ok.Move(4200, 2160, 1215, 375);
  auto& cancel = Add<CommandButton>("CancelButton");
  cancel.Caption("Cancel");
  cancel.Cancel(true);
  cancel.Move(6480, 2160, 1215, 375);
}

ComboBox& frmDialog_NonComptaibleDataFormat::cboPlanes() const { return Ctl<ComboBox>("cboPlanes"); }
ComboBox& frmDialog_NonComptaibleDataFormat::cboLines() const { return Ctl<ComboBox>("cboLines"); }

void frmDialog_NonComptaibleDataFormat::Form_Load() {
  // Cancel is the answer until OK says otherwise, so a reused dialog does not carry over an
  // earlier 6 or 5.
  Response = 2;
  Ctl<Label>("lblMessage")
      .Caption("Some data have a different format as the default format for that file\n"
               "Those data will be excluded from the file\n"
               "Do you want to convert data into format " + DataFormat + " ?");
  const int n = TextBox::CharCount(DataFormat);
  const std::string first = TextBox::CharSubstr(DataFormat, 0, 1);
  // The guard avoids asking for position -1 of an empty format. With one character, first and last
  // are the same one.
  const std::string last = n > 0 ? TextBox::CharSubstr(DataFormat, n - 1, 1) : "";
  cboPlanes().Clear();
  for (const char* p : kPlanes) cboPlanes().AddItem(p);
  // For "24" this selects "2: Dip direction/Dip angle", and the line list below selects "4: Rake
  // angle". A character outside 1 to 4 gives -1, which leaves the list with no selection.
  cboPlanes().ListIndex(EntryOf(first));
  cboLines().Clear();
  for (const char* l : kLines) cboLines().AddItem(l);
  cboLines().ListIndex(EntryOf(last));
}

void frmDialog_NonComptaibleDataFormat::OKButton_Click() {
  if (Ctl<OptionButton>("optConvert", 0).Value()) {
    Response = 6;
    // The combo boxes have to be read before UnloadForm. The other two answers leave DataFormat as
    // the opener set it.
    DataFormat = DataFormatFrame::Chosen(*this);
  } else if (Ctl<OptionButton>("optConvert", 1).Value()) {
    Response = 5;
  } else {
    Response = 2;
  }
  UnloadForm();
}

void frmDialog_NonComptaibleDataFormat::CancelButton_Click() {
  Response = 2;
  UnloadForm();
}
