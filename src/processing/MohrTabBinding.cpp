/*
 * Connects the Mohr engine to the worksheet's controls by collecting the surfaces, then handing
 * them over with the link. The callbacks keep pointers to the controls, not to the local views, so
 * the sheet must outlive their use.
 */
#include "processing/MohrTabBinding.h"

#include <string>

#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingMohrInterface.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cShearTabView.h"

MohrSurfaces MohrTabSurfaces(forms::Form& sheet) {
  const cProcessingSheetView view(sheet);
  const cShearTabView shear(sheet);
  MohrSurfaces s;
  s.Rows = cProcessingRowsView::RowsOf(view.DataNew());
  s.Diagram = &shear.pctMohr();
  s.Net = &shear.pctShearStereonet(2);
  forms::ProgressBar* bar = &view.pgbProgress(8);
  s.Progress.OnStart = [bar](int count) {
    bar->Visible(true);
    bar->Min(0);
    // A count of zero or less keeps the bar's previous maximum.
    if (count > 0) bar->Max(static_cast<float>(count));
  };
  s.Progress.OnStep = [bar](int done) { bar->Value(static_cast<float>(done)); };
  s.Progress.OnFinish = [bar] { bar->Visible(false); };
  return s;
}

void BindMohrEngine(cProcessingMohrInterface& engine, forms::Form& sheet, cProcessingSheetLink& link) {
  engine.TransferForm(MohrTabSurfaces(sheet), link);
  forms::Label* count = &cShearTabView(sheet).lblMohrSelectedDataValue();
  engine.DataTaken = [count](int n) { count->Caption(std::to_string(n)); };
}
