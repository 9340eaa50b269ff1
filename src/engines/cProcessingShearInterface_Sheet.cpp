// The engine and its processing worksheet: keeping the worksheet, the result columns of the
// grid, the redraw after a size change and the redraw for a graphic export.
#include "engines/cProcessingShearInterface.h"
#include "engines/mEngineControls.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingSheetLink.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"

namespace pg = ProcessingGridColumns;

void cProcessingShearInterface::TransferForm(forms::Form& sheet, cProcessingSheetLink& link) {
  Sheet = &sheet;
  Link = &link;
  AttachCurveDrawing();
}


void cProcessingShearInterface::FormatGrid() {
  forms::Grid* grid = Grid();
  if (!grid) return;
  grid->Redraw(false);
  const int titleRow = grid->FixedRows() - 1;
  std::string tendencyTitle = "Phi";
  if (SlipTendency)
    tendencyTitle = "TsN";
  else if (DilationTendency)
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
                 {pg::colFunctionValue, " " + MisfitFunctionName(OptimFct), 550},
                 {pg::colFractureType, "Type", 450},
                 {pg::colNfailure, "Nfailure", 0},
                 {pg::colTfailure, "Tfailure", 0}};
  for (const auto& c : columns) {
    if (titleRow >= 0) grid->TextMatrix(titleRow, c.col, c.title);
    grid->ColWidth(c.col, c.width);
  }
  grid->ColWidth(pg::colComments, 2000);
  for (int r = grid->FixedRows(); r < grid->Rows(); ++r)
    for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c) grid->TextMatrix(r, c, "");
  grid->Redraw(true);
  if (Link) {
    Link->ActiveTitle("Optimisation Results (Resolved stress)");
    Link->ColumnHeaders();
  }
}

void cProcessingShearInterface::FormResize(int currentRow) {
  if (!bDataTransferred || !Sheet) return;
  auto pointer = [this](int p) {
    Sheet->MousePointer(p);
    if (auto* tabs = mEngineControls::Reach<forms::TabStrip>(Sheet, "sstProcessing"))
      tabs->MousePointer(p);
  };
  ShearDrawPlot();
  DrawFrohlich();
  {
    if (auto* net = mEngineControls::Reach<forms::PictureBox>(Sheet, "pctShearStereonet", 0))
      NetHighlightData(*net, currentRow);
  }
  pointer(forms::vbHourglass);
  OptimCheck(-1, true);
  DrawMohr();
  pointer(forms::vbDefault);
  for (int i = 0; i <= 1; ++i)
    if (auto* b = mEngineControls::Reach<forms::CommandButton>(Sheet, "cmdShearRegressionCurvesUpdate", i))
      b->Enabled(false);
}

void cProcessingShearInterface::DrawGraphic(int Gr, bool bAll) {
  if (!Sheet) return;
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
