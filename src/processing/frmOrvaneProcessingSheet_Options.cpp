// The worksheet's handlers of the processing options and their wiring: each forwards to the method
// settings part (cProcessingMethodSettings).
#include "platform/forms/Menu.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

void frmOrvaneProcessingSheet::ApplyIndexRejectedData() { methodSettings_.ApplyIndexRejectedData(); }
void frmOrvaneProcessingSheet::FrictionCohesionChanged() { methodSettings_.FrictionCohesionChanged(); }
void frmOrvaneProcessingSheet::mnuDataProcessingOptions_Click() { methodSettings_.mnuDataProcessingOptions_Click(); }
void frmOrvaneProcessingSheet::fDialog_ProcessingOptions_ChangeTab(int ActiveTab) {
  methodSettings_.fDialog_ProcessingOptions_ChangeTab(ActiveTab);
}
void frmOrvaneProcessingSheet::fDialog_ProcessingOptions_FormUnloaded() {
  methodSettings_.fDialog_ProcessingOptions_FormUnloaded();
}
void frmOrvaneProcessingSheet::fDialog_ProcessingOptions_Apply(bool bMohr) {
  methodSettings_.fDialog_ProcessingOptions_Apply(bMohr);
}
void frmOrvaneProcessingSheet::SetProcessingOptionsStrings() { methodSettings_.SetProcessingOptionsStrings(); }
frmDialog_ProcessingOptions& frmOrvaneProcessingSheet::ProcessingOptionsDialog() {
  return methodSettings_.ProcessingOptionsDialog();
}

void frmOrvaneProcessingSheet::WireProcessingOptions() {
  frmDialog_ProcessingOptions& d = methodSettings_.CreateProcessingOptionsDialog();
  d.Apply = [this](bool bMohr) { fDialog_ProcessingOptions_Apply(bMohr); };
  d.ChangeTab = [this](int page) { fDialog_ProcessingOptions_ChangeTab(page); };
  d.FormUnloaded = [this] { fDialog_ProcessingOptions_FormUnloaded(); };
  dialogs_.fDialogs[dlgProcessingOptions] = &d;
  Ctl<forms::Menu>("mnuDataProcessingOptions").Click = [this] { mnuDataProcessingOptions_Click(); };
  WirePBTPictures();
  WireWeighting();
}
