// What the worksheet asks of the engine of the current tab, and the filling of the processing grid
// from the rows of the data worksheet.
#include <algorithm>

#include "datamodel/GridColumns.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/cOrvaneFunctions.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingTabDriver.h"
#include "processing/ShearRunParametersOf.h"

#include <stdexcept>

#include "engines/cProcessingRowsView.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"

namespace pg = ProcessingGridColumns;

bool cProcessingTabDriver::TransferData(bool bUpdateInitialDataNumber, bool bOnlyChangedData) {
  // The engine of the shown tab reads the selected rows again and processes them: True takes the
  // count of this run as the new initial data number, False keeps it and hands the declination
  // first.
  const ProcessingTab tab = worksheet_.ActiveTab();
  const bool b = bUpdateInitialDataNumber;
  auto declination = [this](auto& engine) {
    EngineSettings s = engine.Settings();
    s.Net.Declination = display_.Net.Declination;
    engine.Settings(s);
  };
  if (tab == ProcessingTab::PbtAxes && engines_.oProcessingPBTInterface) {
    cProcessingPBTInterface& e = *engines_.oProcessingPBTInterface;
    if (b) e.ResetInitialDataNumber(0);
    else declination(e);
    e.TransferData(b, true);
    e.ProcessPBT();
    e.PBTDrawPlot();
    e.PBTDrawPBT(-1);
    e.SaveTensor();
  } else if (tab == ProcessingTab::RightDihedron && engines_.oProcessingDiederInterface) {
    cProcessingDiederInterface& e = *engines_.oProcessingDiederInterface;
    if (b) e.ResetInitialDataNumber(0);
    else declination(e);
    e.TransferData(b, true);
    e.DiederDrawPlot();
  } else if (IsOptimisationTab(tab) && engines_.oProcessingShearInterface) {
    cProcessingShearInterface& e = *engines_.oProcessingShearInterface;
    if (bOnlyChangedData && !b && e.IntakeCurrent()) {
      // Nothing the intake reads changed: the data held are processed as a re-read would.
      e.ProcessByUpdateMode();
      worksheet_.RepositionLoadedFormsInFront();
      ResultChanged();
      return true;
    }
    // The run context takes the worksheet's refresh limit, or the settings its declination.
    const ShearRunParameters held = e.Parameters();
    EngineSettings settings = held.Settings;
    EngineRunContext context = held.Context;
    if (b) {
      e.InitialDataReset(0);
      context.AutoRefreshLimit = switches_.intAutoRefreshLimit;
    } else {
      settings.Net.Declination = display_.Net.Declination;
    }
    e.Parameters(ShearRunParametersOf(options_, switches_, settings, context));
    e.TransferData(b, true);
  } else if (tab == ProcessingTab::Stereonet && engines_.oProcessingStereoInterface) {
    if (!b) declination(*engines_.oProcessingStereoInterface);
    engines_.oProcessingStereoInterface->TransferData();
  } else if (tab == ProcessingTab::RoseDiagram && engines_.oProcessingRosesInterface) {
    if (!b) declination(*engines_.oProcessingRosesInterface);
    engines_.oProcessingRosesInterface->TransferData(true);
  } else if (tab == ProcessingTab::Statistics && engines_.oProcessingStatInterface) {
    // Its transfer ends by processing both panes.
    if (!b) declination(*engines_.oProcessingStatInterface);
    engines_.oProcessingStatInterface->TransferData();
  } else if (tab == ProcessingTab::Rotations && engines_.oProcessingRotationInterface) {
    if (!b) declination(*engines_.oProcessingRotationInterface);
    engines_.oProcessingRotationInterface->TransferData(true);
  }
  worksheet_.RepositionLoadedFormsInFront();
  ResultChanged();
  return true;
}

void cProcessingTabDriver::RefreshDataRowIndexOfEngines() {
  // Each engine that holds data finds its rows again by their keys.
  engines_.oProcessingStereoInterface->RefreshDataRowIndex();
  engines_.oProcessingRosesInterface->RefreshDataRowIndex();
  engines_.oProcessingStatInterface->RefreshDataRowIndex();
  engines_.oProcessingPBTInterface->RefreshDataRowIndex();
  engines_.oProcessingDiederInterface->RefreshDataRowIndex();
  engines_.oProcessingShearInterface->RefreshDataRowIndex();
  engines_.oProcessingMohrInterface->RefreshDataRowIndex();
  engines_.oProcessingRotationInterface->RefreshDataRowIndex();
}

void cProcessingTabDriver::WriteDataRows(int firstRow, int lastRow, const std::function<std::string(int r, int c)>& cell) {
  auto& grid = views_.sheet.DataNew();
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  if (grid.Cols() != pg::kCols || grid.FixedRows() != pg::kFixedRows) pg::ApplyLayout(grid);
  cProcessingRows* model = cProcessingRowsView::RowsOf(grid);
  if (!model) throw std::logic_error("the processing grid shows no rows");
  grid.Clear();
  model->ClearTitles();  // the titles went with the grid's texts
  // The worksheet's rows are filled; the grid shows them (every fill ends with its one footer
  // row right below the data, so no datum is ever taken for the footer).
  std::vector<ProcessingRow> rows;
  rows.reserve(static_cast<std::size_t>(std::max(0, lastRow - firstRow + 1)));
  for (int r = firstRow; r <= lastRow; ++r) {
    if (cell(r, DataGridColumns::colNumber) == DataGridColumns::IsDeleted) continue;
    pg::AppendDatum(rows, [&](int c) { return cell(r, c); }, r);
  }
  model->Assign(std::move(rows));
  const int footer = model->LastRow() + 1;
  const int fillStyle = grid.FillStyle();
  grid.FillStyle(forms::flexFillRepeat);
  if (footer > pg::kFirstDataRow) {
    grid.Row(pg::kFirstDataRow);
    grid.Col(pg::colWorkingIndex);
    grid.RowSel(footer - 1);
    grid.ColSel(pg::colWorkingIndex);
    grid.CellBackColor(pg::kEditableBackColor);
  }
  grid.Row(footer);
  grid.Col(pg::colSelected);
  grid.RowSel(footer);
  grid.ColSel(pg::colRegimeCode);
  grid.CellBackColor(pg::kGreyBackColor);
  grid.FillStyle(fillStyle);
  grid.Row(std::min(pg::kFirstDataRow, footer));
  grid.Col(pg::colWorkingIndex);
  grid.RowSel(grid.Row());
  grid.ColSel(grid.Col());
  grid.Redraw(redraw);
}
