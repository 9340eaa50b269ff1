// The worksheet's handlers of the P-B-T, statistics, rose and rotation tabs' own controls: the
// wiring, and each handler forwarding to the tab controls part (cProcessingTabControls).
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingTabControls.h"

void frmOrvaneProcessingSheet::WirePbtControls() {
  auto frontMouse = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  Ctl<forms::VScrollBar>("VScPBT").Change = [this] { VScPBT_Change(); };
  for (int i = 0; i <= 2; ++i) {
    auto& button = Ctl<forms::CommandButton>("CmdPbt", i);
    button.Click = [this, i] { CmdPbt_Click(i); };
    button.MouseUp = frontMouse;
  }
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("TxtPBT", i);
    box.GotFocus = [&box] {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    box.KeyPress = [this, i](int& key) { TxtPBT_KeyPress(i, key); };
  }
  Ctl<forms::TextBox>("TxtPBT", 0).Locked(true);
  // The engine computes with the initial-data count as the box holds it.
  auto& initial = Ctl<forms::TextBox>("TxtPBT", 1);
  initial.Change = [this, &initial] {
    if (engines_.oProcessingPBTInterface) engines_.oProcessingPBTInterface->InitialCountBox(initial.Text());
  };
  for (forms::Label* label : Array<forms::Label>("lblPBTValue")) {
    const int i = label->Index();
    label->Change = [this, i] { lblPBTValue_Change(i); };
    label->Click = [this, i] { lblPBTValue_Click(i); };
  }
  Ctl<forms::ComboBox>("cmbStatSubsets", 2).Click = [this] { cmbStatSubsets_Click(2); };
}

void frmOrvaneProcessingSheet::WireStatControls() {
  for (int p = 0; p <= 1; ++p) {
    Ctl<forms::ComboBox>("cmbStatSubsets", p).Click = [this, p] { cmbStatSubsets_Click(p); };
    auto& net = Ctl<forms::PictureBox>("pctStat", p);
    net.LostFocus = [this, p] { pctStat_LostFocus(p); };
    net.MouseDown = [this, p](int b, int s, float x, float y) { pctStat_MouseDown(p, b, s, x, y); };
    net.MouseMove = [this, p](int b, int s, float x, float y) { pctStat_MouseMove(p, b, s, x, y); };
    net.MouseUp = [this, p](int b, int s, float x, float y) { pctStat_MouseUp(p, b, s, x, y); };
    Ctl<forms::CheckBox>("chkStat", p).Click = [this, p] { chkStat_Click(p); };
  }
}

void frmOrvaneProcessingSheet::WireRoseControls() {
  Ctl<forms::ComboBox>("cmbRosesView").Click = [this] { cmbRosesView_Click(); };
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("txtRosesPlaneSection", i);
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    box.KeyPress = [this, i](int& key) { txtRosesPlaneSection_KeyPress(i, key); };
    Ctl<forms::HScrollBar>("hscPlaneSection", i).Change = [this, i] { hscPlaneSection_Change(i); };
  }
  for (int i = 0; i <= 2; ++i)
    Ctl<forms::CommandButton>("cmdRoses_Section", i).Click = [this, i] { cmdRoses_Section_Click(i); };
  for (int i = 0; i <= 5; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctRose", i);
    p.MouseDown = [this, i](int b, int, float, float) { pctRose_MouseDown(i, b); };
    p.MouseUp = [this](int b, int, float, float) {
      if (b == forms::vbLeftButton) RepositionLoadedFormsInFront();
    };
    p.LostFocus = [this, i] { pctRose_LostFocus(i); };
  }
}

void frmOrvaneProcessingSheet::WireRotationControls() {
  for (int i = 0; i <= 2; ++i) {
    auto& axis = Ctl<forms::TextBox>("txtRotationAxis", i);
    axis.GotFocus = [&axis] { cProcessingTabControls::SelectAll(axis); };
    axis.KeyPress = [this, i](int& key) { txtRotationAxis_KeyPress(i, key); };
    // The engine rotates about the axis as the box holds it.
    axis.Change = [this, i, &axis] {
      if (engines_.oProcessingRotationInterface) engines_.oProcessingRotationInterface->AxisBox(i, axis.Text());
    };
  }
  for (int i = 0; i <= 1; ++i) {
    auto& angle = Ctl<forms::TextBox>("txtRotationAngle", i);
    angle.GotFocus = [this, i] { txtRotationAngle_GotFocus(i); };
    angle.KeyPress = [this, i](int& key) { txtRotationAngle_KeyPress(i, key); };
    angle.Change = [this, i, &angle] {
      if (engines_.oProcessingRotationInterface) engines_.oProcessingRotationInterface->AngleBox(i, angle.Text());
    };
    auto& bar = Ctl<forms::HScrollBar>("hscRotationAngle", i);
    bar.SmallChange(5);
    bar.LargeChange(10);
    bar.Change = [this, i] { hscRotationAngle_Change(i); };
    bar.Scroll = [this, i] { hscRotationAngle_Change(i); };
  }
}

void frmOrvaneProcessingSheet::VScPBT_Change() { tabControls_.VScPBT_Change(); }
void frmOrvaneProcessingSheet::lblPBTValue_Change(int Index) { tabControls_.lblPBTValue_Change(Index); }
void frmOrvaneProcessingSheet::lblPBTValue_Click(int Index) { tabControls_.lblPBTValue_Click(Index); }
void frmOrvaneProcessingSheet::CmdPbt_Click(int Index) { tabControls_.CmdPbt_Click(Index); }
void frmOrvaneProcessingSheet::TxtPBT_KeyPress(int Index, int& KeyAscii) {
  tabControls_.TxtPBT_KeyPress(Index, KeyAscii);
}
void frmOrvaneProcessingSheet::cmbStatSubsets_Click(int Index) { tabControls_.cmbStatSubsets_Click(Index); }
void frmOrvaneProcessingSheet::cmbStatSubsets_PaneClick(int Index) { tabControls_.cmbStatSubsets_PaneClick(Index); }
void frmOrvaneProcessingSheet::chkStat_Click(int Index) { tabControls_.chkStat_Click(Index); }
void frmOrvaneProcessingSheet::cmbRosesView_Click() { tabControls_.cmbRosesView_Click(); }
void frmOrvaneProcessingSheet::txtRosesPlaneSection_KeyPress(int Index, int& KeyAscii) {
  tabControls_.txtRosesPlaneSection_KeyPress(Index, KeyAscii);
}
void frmOrvaneProcessingSheet::hscPlaneSection_Change(int Index) { tabControls_.hscPlaneSection_Change(Index); }
void frmOrvaneProcessingSheet::cmdRoses_Section_Click(int Index) { tabControls_.cmdRoses_Section_Click(Index); }
void frmOrvaneProcessingSheet::txtRotationAxis_KeyPress(int Index, int& KeyAscii) {
  tabControls_.txtRotationAxis_KeyPress(Index, KeyAscii);
}
void frmOrvaneProcessingSheet::txtRotationAngle_KeyPress(int Index, int& KeyAscii) {
  tabControls_.txtRotationAngle_KeyPress(Index, KeyAscii);
}
void frmOrvaneProcessingSheet::txtRotationAngle_GotFocus(int Index) { tabControls_.txtRotationAngle_GotFocus(Index); }
void frmOrvaneProcessingSheet::hscRotationAngle_Change(int Index) { tabControls_.hscRotationAngle_Change(Index); }
