// The stability curves and uncertainties of the optimisation: the "Uncertainties" command, the
// application of a tensor picked from the list of optimisation steps, and the selection look of
// the curve pictures.
#include <algorithm>
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/Step.h"
#include "processing/frmDialog_Uncertainties.h"
#include "processing/frmOrvaneProcessingSheet.h"

void frmOrvaneProcessingSheet::cmdShearRegressionCurvesUpdate_Click(int) {
  {
    // The hourglass on the worksheet and its tab control while the curves are computed.
    struct Pointers {
      frmOrvaneProcessingSheet& s;
      explicit Pointers(frmOrvaneProcessingSheet& sheet) : s(sheet) { Set(11); }
      ~Pointers() { Set(0); }
      void Set(int p) {
        s.MousePointer(p);
        if (forms::Control* c = s.Find("sstProcessing")) c->MousePointer(p);
      }
    } busy(*this);
    Trace("Shear.OptimCheck");
    oProcessingShearInterface->OptimCheck(-1, false);
  }
  for (int i = 0; i <= 2; ++i) Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(false);
  if (frmDialog_Uncertainties* box = fDialog_Uncertainties()) box->TransferForm(*this);
  RepositionLoadedFormsInFront();
}

void frmOrvaneProcessingSheet::cmdRegressionApplyTensor_Click() {
  auto& list = Ctl<forms::ListBox>("lstOptimResults");
  const int index = list.ListIndex();
  if (index <= 0) return;
  cProcessingShearInterface& e = *oProcessingShearInterface;
  CurrentStressParameters[8] = e.StressParameter(8);
  const std::string line = list.List(index);
  // The step label takes the first 15 characters; the axes follow after blanks.
  std::string text = line.size() > 15 ? line.substr(15) : std::string();
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  if (text.size() > 50) text.resize(50);
  text += " " + CurrentStressParameters[8];
  cOrvaneSub sub;
  if (text.size() > 2 && text[2] == '/') sub.ExtractTensorParameters(text, CurrentStressParameters);
  else sub.ExtractTensorDecParameters(text, CurrentStressParameters);
  {
    // The engine shows each slot in the stress controls; their own handling stays quiet.
    forms::QuietGuard quiet(bStressMirroring);
    for (int i = 1; i <= 11; ++i) {
      std::string value = CurrentStressParameters[static_cast<std::size_t>(i)];
      e.StressParameter(i, value);
    }
  }
  Trace("Shear.ProcessShear");
  e.ProcessShear();
  Trace("Shear.SaveTensor");
  e.SaveTensor("", "");
  Trace("Shear.ShearDrawPlot");
  e.ShearDrawPlot();
}

void frmOrvaneProcessingSheet::pctRegressionCurve_MouseDown(int Index, int Button) {
  if (Index < 0 || Index > 3) return;
  bRegressionCurveHasFocus[static_cast<std::size_t>(Index)] = true;
  Ctl<forms::PictureBox>("pctRegressionCurve", Index).Appearance(1);
  auto& copy = Ctl<forms::Menu>("mnuEditCopy");
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button != forms::vbRightButton) return;
  auto& results = Ctl<forms::Menu>("mnuGraphicsCopyResultsNoHeader");
  results.Visible(true);
  try {
    PopupMenu(Ctl<forms::Menu>("mnuGraphics"));
  } catch (const std::exception& e) {
    forms::SkipStepFailure(e);
  }
  results.Visible(false);
}

void frmOrvaneProcessingSheet::pctRegressionCurve_LostFocus(int Index) {
  if (Index < 0 || Index > 3) return;
  bRegressionCurveHasFocus[static_cast<std::size_t>(Index)] = false;
  Ctl<forms::PictureBox>("pctRegressionCurve", Index).Appearance(0);
}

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
