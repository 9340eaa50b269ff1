#include "datasheet/frmDialog_DataFormatConversion.h"

#include "datamodel/cDefaults.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

using namespace forms;

namespace {
// The first character of the selected entry ("" without a selection).
std::string FirstOfSelection(const ComboBox& c) {
  if (c.ListIndex() < 0) return "";
  return TextBox::CharSubstr(c.List(c.ListIndex()), 0, 1);
}
}  // namespace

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
  auto& frame = Add<forms::Frame>("Frame1");
  frame.Caption("Select new format for");
  frame.Move(120, 600, 4815, 925);
  auto& l1 = Add<Label>("Label1");
  l1.Container(&frame);
  l1.Caption("Planes");
  l1.Move(360, 240, 1215, 240);
  auto& planes = Add<ComboBox>("cboPlanes");
  planes.Container(&frame);
  planes.Style(2);
  planes.Move(120, 480, 2175, 315);
  auto& l2 = Add<Label>("Label2");
  l2.Container(&frame);
  l2.Caption("Lines");
  l2.Move(2640, 240, 960, 240);
  auto& lines = Add<ComboBox>("cboLines");
  lines.Container(&frame);
  lines.Style(2);
  lines.Move(2400, 480, 2295, 315);
}

ComboBox& frmDialog_DataFormatConversion::cboPlanes() const { return Ctl<ComboBox>("cboPlanes"); }
ComboBox& frmDialog_DataFormatConversion::cboLines() const { return Ctl<ComboBox>("cboLines"); }

void frmDialog_DataFormatConversion::Form_Load() {
  Ctl<Label>("lblDefaultDataFormat").Caption(DataFormat);
  cDefaults().RefreshFormatCombos(DataFormat, cboPlanes(), cboLines());
}

void frmDialog_DataFormatConversion::ApplyButton_Click() {
  DataFormat = FirstOfSelection(cboPlanes()) + FirstOfSelection(cboLines());
  Apply(DataFormat);
  if (IsLoaded() && Visible()) Show();  // back to the front
}

void frmDialog_DataFormatConversion::OKButton_Click() {
  ApplyButton_Click();
  UnloadForm();
}

void frmDialog_DataFormatConversion::CancelButton_Click() { UnloadForm(); }
