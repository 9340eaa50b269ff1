// The stress tensor controls of the optimisation tab and their Mohr-tab twins, the paste of stress
// parameters and the tensor label dialog of Mark: each forwards to the stress controls part
// (cProcessingStressControls), which also sets the controls' handlers.
#include "platform/forms/Menu.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingStressControls.h"

void frmOrvaneProcessingSheet::WireStressControls() {
  stressControls_.Wire();
  Ctl<forms::Menu>("mnuEditPasteStressParameters").Click = [&stressControls = stressControls_] {
    stressControls.PasteStressParameters();
  };
}
