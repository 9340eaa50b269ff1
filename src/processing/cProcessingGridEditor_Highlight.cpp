// The datum of the current grid row highlighted on the graphs of the current tab: the previous
// highlight is cleared (the engines' drawings stay), and the engine of the tab draws the datum
// when it belongs to a selected subset.
#include "processing/cProcessingGridEditor.h"

#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "engines/cProcessingRows.h"
#include "processing/MohrValues.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingEngines.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"

namespace pg = ProcessingGridColumns;

// The leading :: on the call picks the free function of the same name; without it the name would
// resolve to this method. The row's values come from the grid's rows together with the shear
// engine.
cProcessingGridEditor::MohrPointValues cProcessingGridEditor::MohrValuesOfRow(int row) const {
  return ::MohrValuesOfRow(pg::RowsOf(views_.sheet.DataNew()), *engines_.oProcessingShearInterface, row);
}

// Works on the grid's current row, so a caller that moves the row does so first, as the editor's
// Up, Down and Return keys do. Each case clears its pictures before it draws, so an unselected row
// leaves them without a highlight.
void cProcessingGridEditor::HighlightDataOnGraphs() {
  auto& grid = views_.sheet.DataNew();
  const int row = grid.Row();
  const bool selected = pg::RowSelected(grid, row);
  // Clearing with persistence off removes only what was drawn over the engine's graph.
  auto clear = [](forms::PictureBox& p) {
    // Persistence is still off when the lambda returns; a caller that needs it on again has to set
    // it.
    p.AutoRedraw(false);
    p.Surface().Cls();
  };
  const ProcessingTab tab = worksheet_.ActiveTab();
  // Only the pictures of the tab in front are touched; those of the other tabs stay as they are.
  switch (tab) {
    case ProcessingTab::Stereonet:
      clear(views_.stereonet.pctStereonet(0));
      clear(views_.stereonet.pctStereonet(2));
      if (selected)
        engines_.oProcessingStereoInterface->NetHighlightData(views_.stereonet.pctStereonet(0), row);
      break;
    case ProcessingTab::Statistics:
      for (int i = 0; i <= 1; ++i) {
        clear(views_.stat.pctStat(i));
        if (selected)
          engines_.oProcessingStatInterface->NetHighlightData(i, views_.stat.pctStat(i), row);
      }
      break;
    case ProcessingTab::PbtAxes:
      for (int i = 0; i <= 3; ++i) {
        clear(views_.pbt.pctPBT(i));
        if (selected) engines_.oProcessingPBTInterface->NetHighlightData(i, row);
      }
      break;
    case ProcessingTab::RightDihedron: {
      auto& net = views_.dieder.pctDiederStereonet(0);
      clear(net);
      if (selected) {
        engines_.oProcessingDiederInterface->NetHighlightData(net, row);
        engines_.oProcessingDiederInterface->pctDiederCurrentCountingNet(row);
      } else {
        // Without a selected datum the two side nets have nothing to show. They are wiped with
        // persistence on, unlike in clear, so that their stored drawing goes too.
        views_.sheet.fraProcessing(5).Caption("Click a datum");
        for (int i = 0; i <= 1; ++i) {
          auto& p = views_.dieder.pctDiederSelNet(i);
          p.AutoRedraw(true);
          p.Surface().Cls();
        }
      }
      break;
    }
    case ProcessingTab::Optimisation:
    case ProcessingTab::MohrCircle: {
      clear(views_.shear.pctShearStereonet(0));
      if (selected)
        engines_.oProcessingShearInterface->NetHighlightData(views_.shear.pctShearStereonet(0), row);
      const bool mohrTab = tab == ProcessingTab::MohrCircle;
      // The two tabs share this case but not the diagram: the Mohr tab uses pctMohr, the
      // optimisation tab pctRegression(4).
      forms::PictureBox& diagram = mohrTab ? views_.shear.pctMohr() : views_.shear.pctRegression(4);
      clear(diagram);
      // The diagram is taken over by the Mohr engine also for a row that is not drawn.
      const MohrPointValues v = MohrValuesOfRow(row);
      // PlotMohrPoint is given no picture, so this call has to come first to point the engine at
      // the diagram of the tab in front.
      engines_.oProcessingMohrInterface->InitialiseMohrPicture(mohrTab ? "MohrTab" : "OptimTab", diagram);
      if (selected)
        engines_.oProcessingMohrInterface->PlotMohrPoint(v.Nmag, v.Tmag, v.Wt, v.Fsense, v.Fact, 2.0f, 0xFF, true,
                                                       v.Nfailure, v.Tfailure);
      // The Mohr tab has a further stereonet, highlighted by the Mohr engine and not by the shear
      // engine.
      if (mohrTab) {
        clear(views_.shear.pctShearStereonet(2));
        if (selected)
          engines_.oProcessingMohrInterface->NetHighlightData(&views_.shear.pctShearStereonet(2), row);
      }
      break;
    }
    case ProcessingTab::Rotations:
      // Both pictures are cleared, though the engine is asked to highlight for index 0 only.
      clear(views_.rotation.PctRotation(0));
      clear(views_.rotation.PctRotation(1));
      if (selected) engines_.oProcessingRotationInterface->NetHighlightData(0, row);
      break;
    default:  // 0, the rose diagrams and the stability curves
      break;
  }
}
