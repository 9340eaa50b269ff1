/*
 * Gathers the sheet's grid rows, two pairs of pictures and a progress bar into one record and
 * hands it to the engine, together with a new presenter and the caller's link.
 */
#include "processing/DiederTabBinding.h"

#include <memory>

#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingDiederInterface.h"
#include "processing/cDiederTabPresenter.h"
#include "processing/cDiederTabView.h"
#include "processing/cProcessingSheetView.h"

DiederSurfaces DiederTabSurfaces(forms::Form& sheet)
{
    // Both views end with this call, while the record keeps plain pointers, so these must refer to
    // controls that outlive the views.
    const cProcessingSheetView view(sheet);
    const cDiederTabView dieder(sheet);
    DiederSurfaces s;
    s.Rows = cProcessingRowsView::RowsOf(view.DataNew());
    for (int i = 0; i <= 1; ++i) {
        s.Stereonet[static_cast<std::size_t>(i)] = &dieder.pctDiederStereonet(i);
        s.CountingNet[static_cast<std::size_t>(i)] = &dieder.pctDiederSelNet(i);
    }
    s.Progress = &view.pgbProgress(5);
    return s;
}

void BindDiederEngine(cProcessingDiederInterface& engine, forms::Form& sheet, cProcessingSheetLink& link)
{
    // Ownership of the presenter passes to the engine; the sheet and the link go by reference.
    engine.TransferForm(DiederTabSurfaces(sheet), std::make_unique<cDiederTabPresenter>(sheet), link);
}
