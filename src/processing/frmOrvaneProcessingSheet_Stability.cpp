// The worksheet's handlers of the stability curves and uncertainties of the optimisation: the
// "Uncertainties" command, the application of a tensor picked from the list of optimisation steps
// and the curve pictures. Each forwards to the shear commands part (cProcessingShearCommands);
// the wiring stays here.
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingShearCommands.h"

void frmOrvaneProcessingSheet::cmdShearRegressionCurvesUpdate_Click(int Index) {
  shearCommands_.cmdShearRegressionCurvesUpdate_Click(Index);
}
void frmOrvaneProcessingSheet::cmdRegressionApplyTensor_Click() { shearCommands_.cmdRegressionApplyTensor_Click(); }
void frmOrvaneProcessingSheet::pctRegressionCurve_MouseDown(int Index, int Button) {
  shearCommands_.pctRegressionCurve_MouseDown(Index, Button);
}
void frmOrvaneProcessingSheet::pctRegressionCurve_LostFocus(int Index) { shearCommands_.pctRegressionCurve_LostFocus(Index); }

void frmOrvaneProcessingSheet::WireStabilityControls() {
  for (int i = 0; i <= 2; ++i) {
    auto& b = Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i);
    b.Click = [this, i] { cmdShearRegressionCurvesUpdate_Click(i); };
    b.MouseUp = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
    b.ToolTipText("Process stability curves and uncertainties for standard deviations");
  }
  static const char* const kTips[] = {"Rotation around Sigma 1 axis", "Rotation around Sigma 2 axis",
                                      "Rotation around Sigma 3 axis", "Range of R values", "Mohr circle"};
  for (int i = 0; i <= 4; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctRegression", i);
    p.ToolTipText(kTips[i]);
    p.GotFocus = [&p] { p.Appearance(1); };
    p.LostFocus = [&p] { p.Appearance(0); };
    p.MouseUp = [this](int, int, float, float) { RepositionLoadedFormsInFront(); };
  }
  for (int i = 0; i <= 3; ++i) {
    auto& p = Ctl<forms::PictureBox>("pctRegressionCurve", i);
    p.MouseDown = [this, i](int button, int, float, float) { pctRegressionCurve_MouseDown(i, button); };
    p.LostFocus = [this, i] { pctRegressionCurve_LostFocus(i); };
  }
  Ctl<forms::CommandButton>("cmdRegressionApplyTensor").Click = [this] { cmdRegressionApplyTensor_Click(); };
}
