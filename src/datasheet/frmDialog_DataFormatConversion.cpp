/*
 * Lets the user pick a two-digit data format and hands it to the opener through the Apply event.
 * The opener's DataFormat is shown in the label and preselected in the combo boxes at load. Apply
 * reads the choice back into DataFormat and raises the event, and OK does the same before
 * unloading. Cancel unloads without raising anything, so formats applied earlier stay in force.
 */
#include "datasheet/frmDialog_DataFormatConversion.h"

#include "datamodel/cDefaults.h"
#include "datasheet/DataFormatFrame.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"

using namespace forms;

frmDialog_DataFormatConversion::frmDialog_DataFormatConversion()
    : Form("frmDialog_DataFormatConversion") {
  CreateControls();
  Load = [this] { Form_Load(); };
  Ctl<CommandButton>("ApplyButton").Click = [this] { ApplyButton_Click(); };
  Ctl<CommandButton>("OKButton").Click = [this] { OKButton_Click(); };
  Ctl<CommandButton>("CancelButton").Click = [this] { CancelButton_Click(); };
}

void frmDialog_DataFormatConversion::CreateControls() {
  Caption("Converting data format");
  BorderStyle(3);
  ShowInTaskbar(false);
  // 4812 x 1620 at design, widened for the longest line convention; the size leaves the frame
  // its margins inside any caption.
  Move(0, 0, 5340, 2300);
  auto& lbl1 = Add<Label>("lbl1");
  lbl1.Caption("Default data format: ");
  lbl1.Move(240, 60, 1410, 480);
  auto& def = Add<Label>("lblDefaultDataFormat");
  def.Caption("11");
  def.BorderStyle(1);
  def.Alignment(vbCenter);
  def.Move(1680, 120, 375, 300);
  auto& ok = Add<CommandButton>("OKButton");
  ok.Caption("OK");
  ok.Move(2160, 120, 735, 375);
  auto& apply = Add<CommandButton>("ApplyButton");
  apply.Caption("Apply");
  apply.Move(3000, 120, 735, 375);
  auto& cancel = Add<CommandButton>("CancelButton");
  cancel.Caption("Cancel");
  cancel.Cancel(true);
  cancel.Move(3840, 120, 855, 375);
  // The two combo boxes that cboPlanes() and cboLines() look up by name come from this call, so it
  // must run before Form_Load.
  DataFormatFrame::Add(*this, "Select new format for", {120, 600, 4815, 925, 240, 1215, 2175, 2640, 960, 2400, 2295});
}

ComboBox& frmDialog_DataFormatConversion::cboPlanes() const { return Ctl<ComboBox>("cboPlanes"); }
ComboBox& frmDialog_DataFormatConversion::cboLines() const { return Ctl<ComboBox>("cboLines"); }

void frmDialog_DataFormatConversion::Form_Load() {
  Ctl<Label>("lblDefaultDataFormat").Caption(DataFormat);
  cDefaults().RefreshFormatCombos(DataFormat, cboPlanes(), cboLines());
}

void frmDialog_DataFormatConversion::ApplyButton_Click() {
  // DataFormat is stored first because the event passes it by reference: handlers get the member
  // itself, not a copy.
  DataFormat = DataFormatFrame::Chosen(*this);
  Apply(DataFormat);
  // A handler may have hidden or unloaded the dialog, and Show would then bring it back.
  if (IsLoaded() && Visible()) Show();  // back to the front
}

void frmDialog_DataFormatConversion::OKButton_Click() {
  // Applying must come before unloading, because the choice is read from the form's controls.
  ApplyButton_Click();
  UnloadForm();
}

void frmDialog_DataFormatConversion::CancelButton_Click() { UnloadForm(); }
