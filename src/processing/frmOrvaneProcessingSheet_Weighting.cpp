// The worksheet's handlers of the weighting boxes and the rose factor boxes, and their wiring:
// each forwards to the method settings part (cProcessingMethodSettings).
#include "platform/forms/CheckBox.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

void frmOrvaneProcessingSheet::WireWeighting() {
  for (int i = 1; i <= 6; ++i)
    if (auto* box = dynamic_cast<forms::CheckBox*>(Find("chkWeighting", i))) box->Click = [this, i] { chkWeighting_Click(i); };
  for (int i : {1, 3})
    if (auto* box = dynamic_cast<forms::TextBox*>(Find("txtRose", i))) box->Change = [this, i] { txtRose_Change(i); };
}

void frmOrvaneProcessingSheet::chkWeighting_Click(int Index) { methodSettings_.chkWeighting_Click(Index); }
void frmOrvaneProcessingSheet::txtRose_Change(int Index) { methodSettings_.txtRose_Change(Index); }
