// The controls of the declared options (the weighting boxes, the misfit-function lists, the mean
// cone angle switches) and the rose factor boxes wired to the method settings part
// (cProcessingMethodSettings), which handles them.
#include "platform/forms/CheckBox.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

void frmOrvaneProcessingSheet::WireWeighting() {
  methodSettings_.BindSheetOptions();
  for (int i : {1, 3})
    if (auto* box = dynamic_cast<forms::TextBox*>(Find("txtRose", i)))
      box->Change = [&methodSettings = methodSettings_, i] { methodSettings.txtRose_Change(i); };
}
