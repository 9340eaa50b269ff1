// The stability curves and uncertainties of the optimisation: the "Uncertainties" command, the
// application of a tensor picked from the list of optimisation steps, and the selection look of
// the curve pictures.
#include <algorithm>
#include "engines/PendingWork.h"
#include <string>

#include "engines/cProcessingShearInterface.h"
#include "geometry/cOrvaneSub.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/frmDialog_Uncertainties.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingTab.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingShearCommandsSheetLink.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/cStressTensorEditor.h"
#include "geometry/mOrvaneMain.h"

void cProcessingShearCommands::cmdShearRegressionCurvesUpdate_Click(int) {
  {
    // The hourglass on the worksheet and its tab control while the curves are computed.
    struct Pointers {
      const cProcessingSheetView& s;
      explicit Pointers(const cProcessingSheetView& sheet) : s(sheet) { Set(11); }
      ~Pointers() { Set(0); }
      void Set(int p) {
        s.MousePointer(p);
        s.sstProcessing().MousePointer(p);
      }
    } busy(views_.sheet);
    run_.EngineCall.Tell("Shear.OptimCheck");
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    e.OptimCheck(-1, false);
    // The check derives the uncertainties only where the optimisation or Mohr tab is shown; from
    // the stability tab (its curves computed on arrival) the buttons below would otherwise say
    // that an empty table is current.
    if (switches_.bUncertaintiesAfterOptim && !e.UncertaintiesCurrent() && e.Data().ne > 0) {
      run_.EngineCall.Tell("Shear.ProcessUncertainties");
      e.ProcessUncertainties();
    }
  }
  ShowUncertaintiesOutOfDate(flags_, {&views_.shear.cmdShearRegressionCurvesUpdate(0), &views_.shear.cmdShearRegressionCurvesUpdate(1), &views_.shear.cmdShearRegressionCurvesUpdate(2)}, false);
  views_.shear.lblStabilityHint().Visible(false);
  // The table of the new uncertainties shows its rows, lifted where the tab is short.
  LiftUncertainties(true);
  if (frmDialog_Uncertainties* box = UncertaintiesBox()) sheet_.RefillUncertaintiesBox(*box);
  worksheet_.RepositionLoadedFormsInFront();
}

void cProcessingShearCommands::cmdRegressionApplyTensor_Click() {
  auto& list = views_.shear.lstOptimResults();
  const int index = list.ListIndex();
  if (index <= 0) return;
  cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
  cProcessingCurrentTensor& current = run_.CurrentTensor;
  const cProcessingCurrentTensor::Batch batch(current);
  e.FillRatios();
  current.Edit([&e](GivenStressTensor& t) { t.Given.Phi = e.Tensor().AsShown().Given.Phi; });
  const std::string line = list.List(index);
  // The step label takes the first 15 characters; the axes follow after blanks.
  std::string text = line.size() > 15 ? line.substr(15) : std::string();
  text.erase(0, std::min(text.find_first_not_of(' '), text.size()));
  if (text.size() > 50) text.resize(50);
  text += " " + current.Given().PhiText();
  current.GiveTensor(text.size() > 2 && text[2] == '/' ? stress_text::ParseSolutionPart(text, current.Value())
                                                        : stress_text::ParseDecimalSolutionPart(text));
  // The step's line carries its regime's fixed R', which holds for one R alone: R' follows from
  // the axes and R, as for every tensor made current.
  if (current.Given().RGiven())
    current.Edit([](GivenStressTensor& t) { t.Given.RPrime = cStressTensorEditor::RPrimeOf(t); });
  // The engine takes the tensor made current; the tensor boxes already show it.
  e.GiveTensor(current.Given().AsShown());
  run_.EngineCall.Tell("Shear.ProcessShear");
  e.ProcessShear();
  run_.EngineCall.Tell("Shear.SaveTensor");
  e.SaveTensor("", "");
  run_.EngineCall.Tell("Shear.ShearDrawPlot");
  e.ShearDrawPlot();
}

void cProcessingShearCommands::pctRegressionCurve_MouseDown(int Index, int Button) {
  if (Index < 0 || Index > 3) return;
  focus_.bRegressionCurveHasFocus[static_cast<std::size_t>(Index)] = true;
  views_.shear.pctRegressionCurve(Index).Appearance(1);
  auto& copy = views_.sheet.mnuEditCopy();
  copy.Enabled(true);
  copy.Caption("Copy Graphic");
  if (Button != forms::vbRightButton) return;
  views_.sheet.PopupGraphicsMenuWithResults();
}

void cProcessingShearCommands::pctRegressionCurve_LostFocus(int Index) {
  if (Index < 0 || Index > 3) return;
  focus_.bRegressionCurveHasFocus[static_cast<std::size_t>(Index)] = false;
  views_.shear.pctRegressionCurve(Index).Appearance(0);
}

void cProcessingShearCommands::FollowShearRun(ProcessingRunState::ShearRunPoint point) {
  using Point = ProcessingRunState::ShearRunPoint;
  switch (point) {
    case Point::TensorProcessed:
      // The new axes and magnitudes into both Mohr diagrams and the companion net.
      oProcessingShearInterface_DrawMohr();
      break;
    case Point::MovedBetweenTabs:
      DrawMohrTabIfBehind();
      break;
    case Point::Shown: {
      // The stability tab computes its curves on arrival when the optimisation's result of the
      // data taken in is current and they are not drawn yet (the "Uncertainties" command still
      // enabled).
      const cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
      if (worksheet_.ActiveTab() == ProcessingTab::Stability && flags_.bUncertaintiesOutOfDate && e.Data().ne > 0 &&
          e.LastRun().Kind == ShearResultKind::Optimisation)
        cmdShearRegressionCurvesUpdate_Click(0);
      break;
    }
  }
}
