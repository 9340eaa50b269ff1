// The processing options menu and dialog wired to the method settings part
// (cProcessingMethodSettings), which handles them.
#include "platform/forms/Menu.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingMethodSettings.h"

// The dialog is created first because the handlers, the dialogs_ entry and the later lookups need
// it. The handlers hold methodSettings_ by reference, so they must not be called once the
// worksheet is gone.
void frmOrvaneProcessingSheet::WireProcessingOptions() {
  frmDialog_ProcessingOptions& d = methodSettings_.CreateProcessingOptionsDialog();
  d.Apply = [&methodSettings = methodSettings_](bool bMohr) { methodSettings.fDialog_ProcessingOptions_Apply(bMohr); };
  d.ChangeTab = [&methodSettings = methodSettings_](int page) {
    methodSettings.fDialog_ProcessingOptions_ChangeTab(page);
  };
  d.FormUnloaded = [&methodSettings = methodSettings_] { methodSettings.fDialog_ProcessingOptions_FormUnloaded(); };
  dialogs_.fDialogs[dlgProcessingOptions] = &d;
  Ctl<forms::Menu>("mnuDataProcessingOptions").Click = [&methodSettings = methodSettings_] {
    methodSettings.mnuDataProcessingOptions_Click();
  };
  // WirePBTPictures goes on to wire the statistics, limit angle, stereonet, rotation and rose
  // controls, so this call reaches well beyond the options dialog.
  WirePBTPictures();
  WireWeighting();
}
