// The engines' events that keep the two Mohr diagrams, the Mohr tab's net and the optimisation
// result net in step with the optimisation and with the grid's current datum.
#include <string>
#include <utility>

#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/MohrValues.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/cProcessingWorksheetLink.h"

namespace pg = ProcessingGridColumns;

namespace {

// Removes the highlight marks of a picture and leaves its drawing; later marks are temporary.
void ClearMarks(forms::PictureBox& picture) {
  picture.AutoRedraw(false);
  picture.Surface().Cls();
}

}  // namespace

void cProcessingShearCommands::oProcessingShearInterface_DrawMohr() {
  cProcessingShearInterface& shear = *engines_.oProcessingShearInterface;
  cProcessingMohrInterface& mohr = *engines_.oProcessingMohrInterface;
  // The optimised axes become the worksheet's current tensor, with the magnitudes it holds.
  {
    const cProcessingCurrentTensor::Batch batch(run_.CurrentTensor);
    const GivenStressTensor optimised = shear.Tensor().AsShown();
    run_.CurrentTensor.Edit([&optimised](GivenStressTensor& t) {
      for (std::size_t k = 0; k < 3; ++k) t.TakeAxis(k, optimised);
    });
  }
  const cProcessingCurrentTensor& t = run_.CurrentTensor;
  mohr.Tensor(CurrentMohrTensor(t, t.Magnitude(0), t.Magnitude(1), t.Magnitude(2)));
  mohr.Options(options_);
  mohr.TransferData(shear.LastRun());
  mohr.InitialiseMohrPicture("OptimTab", views_.shear.pctRegression(4));
  mohr.MohrDrawDiagram();
  // The Mohr tab's diagram and net, hidden on the other tabs, are drawn as that tab comes up.
  bMohrTabBehind_ = worksheet_.ActiveTab() != ProcessingTab::MohrCircle;
  if (bMohrTabBehind_) return;
  mohr.InitialiseMohrPicture("MohrTab", views_.shear.pctMohr());
  mohr.MohrDrawDiagram();
  mohr.InitialiseStereoPicture(views_.shear.pctShearStereonet(2));
  mohr.MohrDrawStereonet();
}

void cProcessingShearCommands::DrawMohrTabIfBehind() {
  if (bMohrTabBehind_ && worksheet_.ActiveTab() == ProcessingTab::MohrCircle) oProcessingShearInterface_DrawMohr();
}

void cProcessingShearCommands::oProcessingShearInterface_RefreshMohr(int) {
  cProcessingMohrInterface& mohr = *engines_.oProcessingMohrInterface;
  mohr.InitialiseMohrPicture("MohrTab", views_.shear.pctMohr());
  mohr.MohrDrawDiagram();
}

void cProcessingShearCommands::oProcessingShearInterface_HighlightDataOnMohrCircle() {
  // The grid's current datum, whichever datum the net marked.
  const auto& grid = views_.sheet.DataNew();
  const int r = grid.Row();
  const MohrPointValues v = MohrValuesOfRow(pg::RowsOf(grid), *engines_.oProcessingShearInterface, r);
  const bool selected = pg::RowSelected(grid, r);
  cProcessingMohrInterface& mohr = *engines_.oProcessingMohrInterface;
  for (auto [layout, picture] :
       {std::pair<const char*, forms::PictureBox*>{"OptimTab", &views_.shear.pctRegression(4)},
        std::pair<const char*, forms::PictureBox*>{"MohrTab", &views_.shear.pctMohr()}}) {
    ClearMarks(*picture);
    mohr.InitialiseMohrPicture(layout, *picture);
    if (selected) mohr.PlotMohrPoint(v.Nmag, v.Tmag, v.Wt, v.Fsense, v.Fact, 2.0f, 0xFF, true, v.Nfailure, v.Tfailure);
  }
}

void cProcessingShearCommands::oProcessingMohrInterface_HighlightDataOnShearNet() {
  auto& net = views_.shear.pctShearStereonet(0);
  ClearMarks(net);
  const auto& grid = views_.sheet.DataNew();
  if (pg::RowSelected(grid, grid.Row())) engines_.oProcessingShearInterface->NetHighlightData(net, grid.Row());
}
