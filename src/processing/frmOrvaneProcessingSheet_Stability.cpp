// The stability curves and uncertainties of the optimisation wired to the shear commands part
// (cProcessingShearCommands), which handles them: the "Uncertainties" command, the application of
// a tensor picked from the list of optimisation steps and the curve pictures.
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingShearCommands.h"

void frmOrvaneProcessingSheet::WireStabilityControls() {
  for (int i = 0; i <= 2; ++i) {
    auto& b = Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i);
    b.Click = [&shearCommands = shearCommands_, i] { shearCommands.cmdShearRegressionCurvesUpdate_Click(i); };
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
    p.MouseDown = [&shearCommands = shearCommands_, i](int button, int, float, float) {
      shearCommands.pctRegressionCurve_MouseDown(i, button);
    };
    p.LostFocus = [&shearCommands = shearCommands_, i] { shearCommands.pctRegressionCurve_LostFocus(i); };
  }
  Ctl<forms::CommandButton>("cmdRegressionApplyTensor").Click = [&shearCommands = shearCommands_] {
    shearCommands.cmdRegressionApplyTensor_Click();
  };
}
