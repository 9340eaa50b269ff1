// The limiting cone angle's boxes (a press selects the text) and the focus of the results texts wired to the method settings
// part (cProcessingMethodSettings), which handles them.
#include "platform/forms/CheckBox.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

void frmOrvaneProcessingSheet::WireLimitAngleControls() {
  for (int i = 0; i <= 1; ++i) {
    // The angle's boxes and bars are bound from the option's declaration (WireWeighting).
    auto& box = Ctl<forms::TextBox>("txtStatLimitingConeAngle", i);
    box.MouseDown = [&box](int, int, float, float) {
      box.SelStart(0);
      box.SelLength(static_cast<int>(box.Text().size()));
    };
  }
  for (int i = 0; i <= 2; ++i) {
    auto& results = Ctl<forms::TextBox>("txtStatResults", i);
    results.GotFocus = [&methodSettings = methodSettings_, i] { methodSettings.txtStatResults_GotFocus(i); };
    results.LostFocus = [&methodSettings = methodSettings_, i] { methodSettings.txtStatResults_LostFocus(i); };
  }
}
