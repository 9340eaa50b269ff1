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
void frmOrvaneProcessingSheet::ConnectStressEngineEvents() { stressControls_.ConnectEngineEvents(); }
void frmOrvaneProcessingSheet::CaptureStressControls() { stressControls_.Capture(); }
void frmOrvaneProcessingSheet::MirrorStressControls() { stressControls_.Mirror(); }
void frmOrvaneProcessingSheet::RunStressStep(int step, int arg) { stressControls_.RunStep(step, arg); }
