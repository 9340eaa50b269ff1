/*
 * Gathers the sheet's grid rows, four pictures and progress bar into one struct and hands it to
 * the rotation engine with a new presenter and the link.
 */
#include "processing/RotationTabBinding.h"

#include <memory>

#include "engines/cProcessingRowsView.h"
#include "platform/forms/Grid.h"
#include "datamodel/GridColumns.h"
#include "engines/cProcessingRotationInterface.h"
#include "processing/cProcessingSheetView.h"
#include "processing/cRotationTabPresenter.h"
#include "processing/cRotationTabView.h"

RotationSurfaces RotationTabSurfaces(forms::Form& sheet) {
  const cProcessingSheetView view(sheet);
  const cRotationTabView rotation(sheet);
  RotationSurfaces s;
  const forms::Grid& grid = view.DataNew();
  s.Rows = cProcessingRowsView::RowsOf(grid);
  // Takes the fixed cells' colour when the number column is itself fixed: columns count from 0, so
  // column c is fixed when FixedCols is above c.
  s.PlainNumberColour = grid.FixedCols() > ProcessingGridColumns::colNumber ? grid.ForeColorFixed() : grid.ForeColor();
  for (int i = 0; i <= 3; ++i) s.Pictures[static_cast<std::size_t>(i)] = &rotation.PctRotation(i);
  s.Progress = &view.pgbProgress(9);
  return s;
}

void BindRotationEngine(cProcessingRotationInterface& engine, forms::Form& sheet, cProcessingSheetLink& link) {
  // The presenter is passed as a unique_ptr, so the caller keeps no hold on it.
  engine.TransferForm(RotationTabSurfaces(sheet), std::make_unique<cRotationTabPresenter>(sheet), link);
}
