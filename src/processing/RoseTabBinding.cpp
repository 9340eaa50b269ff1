/*
 * Connects the rose engine to the sheet: surfaces and link go in first, then two callbacks carry
 * the count and the adjusted section back to the controls.
 */
#include "processing/RoseTabBinding.h"

#include <string>

#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "geometry/mOrvaneMain.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cRoseTabView.h"

RoseSurfaces RoseTabSurfaces(forms::Form& sheet) {
  const cRoseTabView rose(sheet);
  RoseSurfaces s;
  s.Rows = cProcessingRowsView::RowsOf(cProcessingSheetView(sheet).DataNew());
  for (int k = 0; k <= 5; ++k) s.Pictures[static_cast<std::size_t>(k)] = &rose.pctRose(k);
  return s;
}

void BindRosesEngine(cProcessingRosesInterface& engine, forms::Form& sheet, cProcessingSheetLink& link) {
  engine.TransferForm(RoseTabSurfaces(sheet), link);
  const cRoseTabView rose(sheet);
  // The callbacks outlive the local view, so they capture pointers to the controls themselves,
  // which must last as long as the engine may call.
  forms::Label* count = &rose.lblRosesSelectedDataValue();
  engine.DataTaken = [count](int n) { count->Caption(std::to_string(n)); };
  forms::HScrollBar* bar = &rose.hscPlaneSection(1);
  forms::TextBox* box = &rose.txtRosesPlaneSection(1);
  // The engine holds the adjusted section already: the bar, finding it, draws nothing.
  engine.SectionAdjusted = [bar, box](float strike, const std::string& text) {
    // The bar takes whole numbers, 44.5 becoming 44, while the box shows the engine's text
    // unchanged.
    bar->Value(static_cast<int>(mOrvaneMain::RoundHalfEven(strike)));
    box->Text(text);
  };
}
