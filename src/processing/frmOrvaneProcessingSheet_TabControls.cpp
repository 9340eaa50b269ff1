// The P-B-T, statistics, rose and rotation tabs' own controls wired to the tab controls part
// (cProcessingTabControls), which handles them.
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/StatSubsetLists.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingTabControls.h"

cProcessingTabControlsLink& frmOrvaneProcessingSheet::TabControls() { return tabControls_; }

void frmOrvaneProcessingSheet::WirePbtControls() {
  auto frontMouse = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  Ctl<forms::VScrollBar>("VScPBT").Change = [&tabControls = tabControls_] { tabControls.VScPBT_Change(); };
  for (int i = 0; i <= 2; ++i) {
    auto& button = Ctl<forms::CommandButton>("CmdPbt", i);
    button.Click = [&tabControls = tabControls_, i] { tabControls.CmdPbt_Click(i); };
    button.MouseUp = frontMouse;
  }
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("TxtPBT", i);
    box.GotFocus = [&box] {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    box.KeyPress = [&tabControls = tabControls_, i](int& key) { tabControls.TxtPBT_KeyPress(i, key); };
  }
  Ctl<forms::TextBox>("TxtPBT", 0).Locked(true);
  // The engine computes with the initial-data count as the box holds it.
  auto& initial = Ctl<forms::TextBox>("TxtPBT", 1);
  initial.Change = [this, &initial] {
    if (engines_.oProcessingPBTInterface) engines_.oProcessingPBTInterface->InitialCountBox(initial.Text());
  };
  for (forms::Label* label : Array<forms::Label>("lblPBTValue")) {
    const int i = label->Index();
    label->Change = [&tabControls = tabControls_, i] { tabControls.lblPBTValue_Change(i); };
    label->Click = [&tabControls = tabControls_, i] { tabControls.lblPBTValue_Click(i); };
  }
  // The P-B-T engine separates its axis nets into as many subsets as the list shows: a change of
  // the list reaches it and the tab follows; an entry shown as the engine's choice
  // (StatSubsetLists::Show) runs nothing.
  auto& axisSubsets = Ctl<forms::ComboBox>("cmbStatSubsets", 2);
  axisSubsets.Click = [this, &axisSubsets] {
    if (StatSubsetLists::Taken(engines_, axisSubsets, 2)) tabControls_.cmbStatSubsets_Click(2);
  };
}

void frmOrvaneProcessingSheet::WireStatControls() {
  // The statistics engine computes with the panes' subset lists and the "Plane from lines" and
  // "Lineaments" switches as they show: a list that changes is taken and its pane follows, an entry
  // shown as the engine's choice (StatSubsetLists::Show) runs nothing; a switch is told of every
  // change before the handler.
  auto hand = [this](auto change) {
    if (!engines_.oProcessingStatInterface) return;
    StatTabChoices choices = engines_.oProcessingStatInterface->TabChoices();
    change(choices);
    engines_.oProcessingStatInterface->TabChoices(choices);
  };
  for (int p = 0; p <= 1; ++p) {
    auto& list = Ctl<forms::ComboBox>("cmbStatSubsets", p);
    list.Click = [this, p, &list] {
      if (StatSubsetLists::Taken(engines_, list, p)) tabControls_.cmbStatSubsets_Click(p);
    };
    auto& check = Ctl<forms::CheckBox>("chkStat", p);
    check.Click = [this, hand, p, &check] {
      const bool ticked = check.Value() == forms::vbChecked;
      hand([&](StatTabChoices& c) { (p == 0 ? c.PlaneFromLines : c.Lineaments) = ticked; });
      tabControls_.chkStat_Click(p);
    };
  }
}

void frmOrvaneProcessingSheet::WireRoseControls() {
  Ctl<forms::ComboBox>("cmbRosesView").Click = [&tabControls = tabControls_] { tabControls.cmbRosesView_Click(); };
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("txtRosesPlaneSection", i);
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    box.KeyPress = [&tabControls = tabControls_, i](int& key) { tabControls.txtRosesPlaneSection_KeyPress(i, key); };
    // The engine draws the section as the box holds it.
    box.Change = [this, i, &box] {
      if (engines_.oProcessingRosesInterface) engines_.oProcessingRosesInterface->SectionBox(i, box.Text());
    };
    Ctl<forms::HScrollBar>("hscPlaneSection", i).Change = [&tabControls = tabControls_, i] {
      tabControls.hscPlaneSection_Change(i);
    };
  }
  for (int i = 0; i <= 2; ++i)
    Ctl<forms::CommandButton>("cmdRoses_Section", i).Click = [&tabControls = tabControls_, i] {
      tabControls.cmdRoses_Section_Click(i);
    };
  for (int i = 0; i <= 5; ++i) {
    Ctl<forms::PictureBox>("pctRose", i).MouseUp = [this](int b, int, float, float) {
      if (b == forms::vbLeftButton) RepositionLoadedFormsInFront();
    };
  }
}

void frmOrvaneProcessingSheet::WireRotationControls() {
  for (int i = 0; i <= 2; ++i) {
    auto& axis = Ctl<forms::TextBox>("txtRotationAxis", i);
    axis.GotFocus = [&axis] { cProcessingTabControls::SelectAll(axis); };
    axis.KeyPress = [&tabControls = tabControls_, i](int& key) { tabControls.txtRotationAxis_KeyPress(i, key); };
    // The engine rotates about the axis as the box holds it.
    axis.Change = [this, i, &axis] {
      if (engines_.oProcessingRotationInterface) engines_.oProcessingRotationInterface->AxisBox(i, axis.Text());
    };
  }
  for (int i = 0; i <= 1; ++i) {
    auto& angle = Ctl<forms::TextBox>("txtRotationAngle", i);
    angle.GotFocus = [&tabControls = tabControls_, i] { tabControls.txtRotationAngle_GotFocus(i); };
    angle.KeyPress = [&tabControls = tabControls_, i](int& key) { tabControls.txtRotationAngle_KeyPress(i, key); };
    angle.Change = [this, i, &angle] {
      if (engines_.oProcessingRotationInterface) engines_.oProcessingRotationInterface->AngleBox(i, angle.Text());
    };
    auto& bar = Ctl<forms::HScrollBar>("hscRotationAngle", i);
    bar.SmallChange(5);
    bar.LargeChange(10);
    // The engine turns by the bar's angle, told of every move before the handler, which the
    // worksheet may hold back.
    auto moved = [this, i, &bar] {
      if (engines_.oProcessingRotationInterface) engines_.oProcessingRotationInterface->AngleBar(i, bar.Value());
      tabControls_.hscRotationAngle_Change(i);
    };
    bar.Change = moved;
    bar.Scroll = moved;
  }
}
