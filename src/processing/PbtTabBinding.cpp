/*
 * Gathers the worksheet's grid, pictures and progress bar for the P-B-T engine and hands them over
 * with a presenter and the link. The surfaces hold plain pointers, so the sheet's controls must
 * outlive their use.
 */
#include "processing/PbtTabBinding.h"

#include <memory>

#include "engines/cProcessingRowsView.h"
#include "engines/cProcessingPBTInterface.h"
#include "processing/cPbtTabPresenter.h"
#include "processing/cPbtTabView.h"
#include "processing/cProcessingSheetView.h"

PbtSurfaces PbtTabSurfaces(forms::Form& sheet)
{
    const cProcessingSheetView view(sheet);
    const cPbtTabView pbt(sheet);
    PbtSurfaces s;
    s.Rows = cProcessingRowsView::RowsOf(view.DataNew());
    for (int i = 0; i <= 4; ++i) s.Pictures[static_cast<std::size_t>(i)] = &pbt.pctPBT(i);
    s.Progress = &view.pgbProgress(4);
    return s;
}

void BindPbtEngine(cProcessingPBTInterface& engine, forms::Form& sheet, cProcessingSheetLink& link)
{
    // The presenter is passed as a unique_ptr, so its ownership leaves this function.
    engine.TransferForm(PbtTabSurfaces(sheet), std::make_unique<cPbtTabPresenter>(sheet), link);
}
