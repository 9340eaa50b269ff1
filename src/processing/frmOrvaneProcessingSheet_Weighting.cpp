// The weighting boxes and the rose factor boxes wired to the method settings part
// (cProcessingMethodSettings), which handles them.
#include "platform/forms/CheckBox.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

void frmOrvaneProcessingSheet::WireWeighting() {
  for (int i = 1; i <= 6; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkWeighting", i)))
      box->Click = [&methodSettings = methodSettings_, i] { methodSettings.chkWeighting_Click(i); };
  for (int i : {1, 3})
    if (auto* box = dynamic_cast<forms::TextBox*>(Find("txtRose", i)))
      box->Change = [&methodSettings = methodSettings_, i] { methodSettings.txtRose_Change(i); };
}
