// The limiting cone angle shared by the statistics and P-B-T tabs: two boxes, two bars and two
// switches that always show one angle and one switch, handed to both engines and to the open
// options dialog; and the focus of the three results texts.
#include <string>

#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

int WholeOf(const std::string& text) {
  return static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(text)));
}

}  // namespace

void frmOrvaneProcessingSheet::WireLimitAngleControls() {
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("txtStatLimitingConeAngle", i);
    box.KeyPress = [this, i](int& key) { txtStatLimitingConeAngle_KeyPress(i, key); };
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Change = [this, i] { VscLimitConeAngle_Change(i); };
    Ctl<forms::CheckBox>("chkAutoLimitConeAngle", i).Click = [this, i] { chkAutoLimitConeAngle_Click(i); };
  }
  for (int i = 0; i <= 2; ++i) {
    auto& results = Ctl<forms::TextBox>("txtStatResults", i);
    results.GotFocus = [this, i] { txtStatResults_GotFocus(i); };
    results.LostFocus = [this, i] { txtStatResults_LostFocus(i); };
  }
}

void frmOrvaneProcessingSheet::RewritePbtSeparationHeader(float angle) {
  static const char* const kHeaders[] = {"", "Separation of p axes, limiting angle : ",
                                         "Separation of b axes, limiting angle : ",
                                         "Separation of t axes, limiting angle : "};
  const int s = intCurrentPBTPicture;
  if (s < 1 || s > 3) return;
  strStatSeparationText[0] = kHeaders[s] + mOrvaneMain::SingleToLocaleString(angle) + "\xc2\xb0";
}

void frmOrvaneProcessingSheet::LimitAngleToEngines() {
  SetProcessingOptionsStrings();
  oProcessingStatInterface->Settings(Display);
  oProcessingStatInterface->LimitAngle(sngLimitConeAngle);
  oProcessingPBTInterface->Settings(Display);
  if (bDialogProcessingOptionsLoaded()) ProcessingOptionsDialog().LimitAngle(sngLimitConeAngle);
}

void frmOrvaneProcessingSheet::RerunLimitAngleTab(int Index, float headerAngle) {
  if (Index == 0) {
    cmbStatSubsets_PaneClick(0);
    cmbStatSubsets_PaneClick(1);
    return;
  }
  cProcessingPBTInterface& e = *oProcessingPBTInterface;
  e.ProcessPBT();
  e.PBTDrawPlot();
  e.PBTDrawPBT(-1);
  e.SaveTensor();
  RewritePbtSeparationHeader(headerAngle < 0 ? sngLimitConeAngle : headerAngle);
}

void frmOrvaneProcessingSheet::txtStatLimitingConeAngle_KeyPress(int Index, int& KeyAscii) {
  cOrvaneSub sub;
  KeyAscii = sub.ManageKeyAsciiForSingles(KeyAscii);
  if (KeyAscii > '9') KeyAscii = 0;
  if (KeyAscii != 13) return;
  KeyAscii = 0;
  auto& box = Ctl<forms::TextBox>("txtStatLimitingConeAngle", Index);
  if (mOrvaneMain::IsNumericText(box.Text())) {
    const int typed = WholeOf(box.Text());
    if (typed > 89) box.Text("89");
    else if (typed < 0) box.Text("0");
    sngLimitConeAngle = static_cast<float>(WholeOf(box.Text()));
    {
      forms::QuietGuard quiet(bLimitAngleQuiet);
      for (int i = 0; i <= 1; ++i) Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Value(static_cast<int>(sngLimitConeAngle));
    }
    Ctl<forms::TextBox>("txtStatLimitingConeAngle", 1 - Index).Text(mOrvaneMain::SingleToLocaleString(sngLimitConeAngle));
    LimitAngleToEngines();
    RerunLimitAngleTab(Index, -1);
  }
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::VscLimitConeAngle_Change(int Index) {
  if (flags.bControlInitializing || bLimitAngleQuiet) return;
  const std::string value = std::to_string(Ctl<forms::VScrollBar>("VscLimitConeAngle", Index).Value());
  for (int i = 0; i <= 1; ++i) Ctl<forms::TextBox>("txtStatLimitingConeAngle", i).Text(value);
  sngLimitConeAngle = static_cast<float>(WholeOf(Ctl<forms::TextBox>("txtStatLimitingConeAngle", Index).Text()));
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    Ctl<forms::VScrollBar>("VscLimitConeAngle", 1 - Index).Value(static_cast<int>(sngLimitConeAngle));
  }
  flags.bControlInitializing = false;
  LimitAngleToEngines();
  RerunLimitAngleTab(Index, -1);
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::chkAutoLimitConeAngle_Click(int Index) {
  if (bAutoLimitAngleMirror) return;
  const int state = Ctl<forms::CheckBox>("chkAutoLimitConeAngle", Index).Value();
  bAutoLimitConeAngle = state == forms::vbChecked;
  oProcessingStatInterface->Settings(Display);
  oProcessingStatInterface->LimitAngle(sngLimitConeAngle);
  oProcessingPBTInterface->Settings(Display);
  if (bDialogProcessingOptionsLoaded()) ProcessingOptionsDialog().AutoLimitConeAngle(bAutoLimitConeAngle);
  {
    forms::QuietGuard quiet(flags.bControlInitializing);
    for (int i = 0; i <= 1; ++i) {
      auto& list = Ctl<forms::ComboBox>("cmbStatSubsets", i);
      if (list.ListCount() > 0) list.ListIndex(0);
    }
    oProcessingStatInterface->ProcessStatInitial(true);
  }
  flags.bControlInitializing = false;
  for (int i = 0; i <= 1; ++i) {
    Ctl<forms::TextBox>("txtStatLimitingConeAngle", i).Enabled(!bAutoLimitConeAngle);
    Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Enabled(!bAutoLimitConeAngle);
  }
  SetProcessingOptionsStrings();
  {
    forms::QuietGuard mirror(bAutoLimitAngleMirror);
    Ctl<forms::CheckBox>("chkAutoLimitConeAngle", 1 - Index).Value(state);
  }
  const int set = intCurrentPBTPicture;
  RerunLimitAngleTab(Index, set >= 1 && set <= 3 ? oProcessingPBTInterface->ActiveLimitAngle(set) : sngLimitConeAngle);
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::txtStatResults_GotFocus(int Index) {
  bStatResultsHasFocus.at(static_cast<std::size_t>(Index)) = true;
  Ctl<forms::Menu>("mnuEditCopy").Caption("Copy Text");
}

void frmOrvaneProcessingSheet::txtStatResults_LostFocus(int Index) {
  bStatResultsHasFocus.at(static_cast<std::size_t>(Index)) = false;
}
