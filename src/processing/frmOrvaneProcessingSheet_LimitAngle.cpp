// The limiting cone angle controls and the focus of the results texts wired to the method settings
// part (cProcessingMethodSettings), which handles them.
#include "platform/forms/CheckBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

void frmOrvaneProcessingSheet::WireLimitAngleControls() {
  for (int i = 0; i <= 1; ++i) {
    auto& box = Ctl<forms::TextBox>("txtStatLimitingConeAngle", i);
    box.KeyPress = [&methodSettings = methodSettings_, i](int& key) {
      methodSettings.txtStatLimitingConeAngle_KeyPress(i, key);
    };
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
    Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Change = [&methodSettings = methodSettings_, i] {
      methodSettings.VscLimitConeAngle_Change(i);
    };
  }
  for (int i = 0; i <= 2; ++i) {
    auto& results = Ctl<forms::TextBox>("txtStatResults", i);
    results.GotFocus = [&methodSettings = methodSettings_, i] { methodSettings.txtStatResults_GotFocus(i); };
    results.LostFocus = [&methodSettings = methodSettings_, i] { methodSettings.txtStatResults_LostFocus(i); };
  }
}
