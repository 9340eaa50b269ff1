// The stress tensor controls of the optimisation tab and their Mohr-tab twins, the paste of stress
// parameters and the tensor label dialog of Mark: each forwards to the stress controls part
// (cProcessingStressControls), which also sets the controls' handlers.
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingStressControls.h"

void frmOrvaneProcessingSheet::WireStressControls() { stressControls_.Wire(); }
void frmOrvaneProcessingSheet::ConnectStressEngineEvents() { stressControls_.ConnectEngineEvents(); }

float frmOrvaneProcessingSheet::sngCurrentRPrime() const { return stressControls_.CurrentRPrime(); }
void frmOrvaneProcessingSheet::CaptureStressControls() { stressControls_.Capture(); }
void frmOrvaneProcessingSheet::MirrorStressControls() { stressControls_.Mirror(); }
void frmOrvaneProcessingSheet::RunStressStep(int step, int arg) { stressControls_.RunStep(step, arg); }

void frmOrvaneProcessingSheet::mnuEditPasteStressParameters_Click() { stressControls_.PasteStressParameters(); }
bool frmOrvaneProcessingSheet::fDialog_InputTensorLabel_cmdOK(const std::string& TensorLabel,
                                                             const std::string& Comment) {
  return stressControls_.InputTensorLabelOK(TensorLabel, Comment);
}
void frmOrvaneProcessingSheet::cmdRotOptim_MarkTensor_Click() { stressControls_.MarkTensor(); }
