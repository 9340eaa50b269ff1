// The engine and its processing worksheet: keeping the worksheet, the result columns of the
// grid, the redraw after a size change and the redraw for a graphic export.
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingRows.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

namespace pg = ProcessingGridColumns;

// Connects the engine's parts and redraws what the processing sheet shows. The constructor routes
// stability scans from mSearch to mStability, and rows marked on the net to the Mohr circle.
// TransferForm stores the sheet, the link and the controls in mState and passes the controls on to
// the parts. The redraw methods work from that stored state, so FormResize and DrawGraphic return
// at once while mState.Sheet is null.
cProcessingShearInterface::cProcessingShearInterface() {
  // A search's stability scans go to the stability checks; a datum the net marks, to the Mohr
  // circle.
  mSearch.StabilityReceiver([this](const std::vector<float>& X, const std::vector<float>& Y, int nn,
                                   float& X4optimY, float& optimY, int intRotObject, bool bAll) {
    // ScanInputs() is called afresh for each scan, so a scan sees the options and R' as they stand
    // at that moment.
    mStability.StabilityCheck(ScanInputs(), X, Y, nn, X4optimY, optimY, intRotObject, bAll);
  });
  mDrawing.HighlightReceiver([this](int row) { HighlightDataOnMohrCircle(row); });
}

void cProcessingShearInterface::TransferForm(forms::Form& sheet, const ShearSheetControls& controls,
                                             cProcessingSheetLink& link) {
  // Only the addresses are kept, so the sheet and the link must outlive their use by the engine.
  mState.Sheet = &sheet;
  mState.Link = &link;
  mControls = controls;
  mState.Rows(mControls.Rows);
  mSearch.Progress(mControls.Bars);
  mDrawing.Controls(mControls);
  mStability.Controls(mControls);
  mDrawing.AttachCurveDrawing();
}


void cProcessingShearInterface::FormatGrid() {
  cProcessingRows* rows = mState.Rows();
  if (!rows) return;
  std::string tendencyTitle = "Phi";
  // Slip tendency wins when both flags are set; with neither, the column is titled "Phi".
  if (mState.SlipTendency)
    tendencyTitle = "TsN";
  else if (mState.DilationTendency)
    tendencyTitle = "TdN";
  const struct {
    int col;
    std::string title;
    int width;
  } columns[] = {{pg::colResolvedShear, "Shear", 700},
                 {pg::colModelledSense, "Sense", 650},
                 {pg::colMisfit, "Alpha", 600},
                 {pg::colTendency, tendencyTitle, 500},
                 {pg::colMohrDistance, "M-Dist", 620},
                 {pg::colNmag, "Nmag", 600},
                 {pg::colTmag, "Tmag", 600},
                 {pg::colFunctionValue, " " + MisfitFunctionName(mState.OptimFct), 550},
                 {pg::colFractureType, "Type", 450},
                 {pg::colNfailure, "Nfailure", 0},
                 {pg::colTfailure, "Tfailure", 0}};
  ColumnLayout layout;
  for (const auto& c : columns) {
    rows->Title(c.col, c.title);
    layout.Width(c.col, c.width);
  }
  rows->ClearResults(pg::colFirstResult, pg::colLastResult);
  rows->Lay(layout.Width(pg::colComments, 2000));
  if (mState.Link) {
    mState.Link->ActiveTitle("Optimisation Results (Resolved stress)");
    mState.Link->ColumnHeaders();
  }
}

void cProcessingShearInterface::FormResize(int currentRow) {
  if (!mState.bDataTransferred || !mState.Sheet) return;
  ShearDrawPlot();
  DrawFrohlich();
  if (forms::PictureBox* net = mControls.Net)
    NetHighlightData(*net, currentRow);
  Busy(true);
  OptimCheck(-1, true);
  DrawMohr();
  Busy(false);
  // Comes after OptimCheck, which may itself set the mark to true on the optimisation or Mohr tab;
  // placed earlier, this call would be overridden.
  UncertaintiesOutOfDate(false);
}

// The tab in front decides what is redrawn. On the optimisation tab bAll adds the stability curves
// and the Mohr diagram to the net.
void cProcessingShearInterface::DrawGraphic(int Gr, bool bAll) {
  if (!mState.Sheet) return;
  switch (TabInFront()) {
    case ShearTabInFront::Optimisation:
      ShearDrawPlot();
      ShearPlotUncertainties();
      if (bAll) {
        OptimCheck(-1, bAll);
        RefreshMohr(8);
      }
      break;
    case ShearTabInFront::Stability: OptimCheck(Gr, bAll); break;
    case ShearTabInFront::MohrCircle: RefreshMohr(8); break;
    case ShearTabInFront::Other: break;
  }
}
