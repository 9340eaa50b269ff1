// The worksheet's handlers of the limiting cone angle and the focus of the results texts, and
// their wiring: each forwards to the method settings part (cProcessingMethodSettings).
#include "platform/forms/CheckBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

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

void frmOrvaneProcessingSheet::txtStatLimitingConeAngle_KeyPress(int Index, int& KeyAscii) {
  methodSettings_.txtStatLimitingConeAngle_KeyPress(Index, KeyAscii);
}
void frmOrvaneProcessingSheet::VscLimitConeAngle_Change(int Index) { methodSettings_.VscLimitConeAngle_Change(Index); }
void frmOrvaneProcessingSheet::chkAutoLimitConeAngle_Click(int Index) { methodSettings_.chkAutoLimitConeAngle_Click(Index); }
void frmOrvaneProcessingSheet::txtStatResults_GotFocus(int Index) { methodSettings_.txtStatResults_GotFocus(Index); }
void frmOrvaneProcessingSheet::txtStatResults_LostFocus(int Index) { methodSettings_.txtStatResults_LostFocus(Index); }
