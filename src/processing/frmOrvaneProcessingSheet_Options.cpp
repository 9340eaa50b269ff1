// The worksheet's handlers of the processing options, the settings loaders and their wiring: each
// forwards to the method settings part (cProcessingMethodSettings).
#include "platform/forms/Menu.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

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

// ---- Settings loaders ----------------------------------------------------------------------------

void frmOrvaneProcessingSheet::LoadProcessingSettings() { methodSettings_.LoadProcessingSettings(); }
void frmOrvaneProcessingSheet::SetBarQuietly(const char* name, int index, int value) {
  methodSettings_.SetBarQuietly(name, index, value);
}
void frmOrvaneProcessingSheet::ReadBoolean(const std::string& text, bool& field, bool def) {
  cProcessingMethodSettings::ReadBoolean(text, field, def);
}
void frmOrvaneProcessingSheet::ReadInteger(const std::string& text, int& field, int def, int lo, int hi) {
  cProcessingMethodSettings::ReadInteger(text, field, def, lo, hi);
}

void frmOrvaneProcessingSheet::WireProcessingOptions() {
  frmDialog_ProcessingOptions& d = methodSettings_.CreateProcessingOptionsDialog();
  d.Apply = [this](bool bMohr) { fDialog_ProcessingOptions_Apply(bMohr); };
  d.ChangeTab = [this](int page) { fDialog_ProcessingOptions_ChangeTab(page); };
  d.FormUnloaded = [this] { fDialog_ProcessingOptions_FormUnloaded(); };
  fDialogs[dlgProcessingOptions] = &d;
  Ctl<forms::Menu>("mnuDataProcessingOptions").Click = [this] { mnuDataProcessingOptions_Click(); };
  WirePBTPictures();
  WireWeighting();
}
