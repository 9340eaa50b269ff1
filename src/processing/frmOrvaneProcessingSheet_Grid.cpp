// The processing grid, the index editor and the View menu's results sort wired to the grid editor
// part (cProcessingGridEditor), which handles them and the highlight of the current row on the
// graphs.
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingGridEditor.h"

void frmOrvaneProcessingSheet::WireGrid() {
  auto& grid = Ctl<forms::Grid>("DataNew");
  // Moves of the current cell made by the worksheet's own code raise no cell events.
  grid.RaiseCellEventsFromCode(false);
  grid.KeyDown = [&gridEditor = gridEditor_](int& k, int s) { gridEditor.DataNew_KeyDown(k, s); };
  grid.KeyPress = [&gridEditor = gridEditor_](int& k) { gridEditor.DataNew_KeyPress(k); };
  grid.GotFocus = [&gridEditor = gridEditor_] { gridEditor.DataNew_GotFocus(); };
  grid.LostFocus = [&gridEditor = gridEditor_] { gridEditor.DataNew_LostFocus(); };
  grid.LeaveCell = [&gridEditor = gridEditor_] { gridEditor.DataNew_LeaveCell(); };
  grid.EnterCell = [&gridEditor = gridEditor_] { gridEditor.DataNew_EnterCell(); };
  grid.RowColChange = [&gridEditor = gridEditor_] { gridEditor.DataNew_RowColChange(); };
  grid.MouseMove = [&gridEditor = gridEditor_](int b, int s, float x, float y) {
    gridEditor.DataNew_MouseMove(b, s, x, y);
  };
  grid.MouseDown = [&gridEditor = gridEditor_](int b, int s, float x, float y) {
    gridEditor.DataNew_MouseDown(b, s, x, y);
  };
  grid.DblClick = [&gridEditor = gridEditor_] { gridEditor.DataNew_DblClick(); };

  auto& editor = Ctl<forms::TextBox>("TxtEdit");
  editor.BorderStyle(0);
  editor.Alignment(forms::vbCenter);
  editor.FontName("Arial");
  editor.FontSize(9.6f);
  editor.FontBold(true);
  editor.ForeColor(0);
  editor.BackColor(0xFFFFFF);
  editor.MaxLength(4);
  editor.KeyDown = [&gridEditor = gridEditor_](int& k, int s) { gridEditor.TxtEdit_KeyDown(k, s); };
  editor.KeyPress = [&gridEditor = gridEditor_](int& k) { gridEditor.TxtEdit_KeyPress(k); };
  editor.Change = [&gridEditor = gridEditor_] { gridEditor.TxtEdit_Change(); };

  // An editor that is open when one of these menus drops down writes its text first.
  for (const char* menu : {"mnuFile", "mnuData", "mnuGraphics", "mnuTools"})
    Ctl<forms::Menu>(menu).Click = [&gridEditor = gridEditor_] { gridEditor.DataNew_LeaveCell(); };
  Ctl<forms::Menu>("munViewSortResults").Click = [&gridEditor = gridEditor_] { gridEditor.munViewSortResults_Click(); };
  Ctl<forms::Menu>("mnuViewSortResultsAscending").Click = [&gridEditor = gridEditor_] {
    gridEditor.mnuViewSortResultsAscending_Click();
  };
  Ctl<forms::Menu>("mnuFileExportDataSelected").Click = [&gridEditor = gridEditor_] {
    gridEditor.mnuFileExportDataSelected_Click();
  };
  Ctl<forms::Menu>("mnuFileExportResults").Click = [&gridEditor = gridEditor_] {
    gridEditor.mnuFileExportResults_Click();
  };
  WireGraphicDialogs();
}

void frmOrvaneProcessingSheet::ConnectSortResultsEvents() {
  // The P-B-T, right dihedron and optimisation engines ask for the results sort when they have
  // written their result columns.
  engines_.oProcessingPBTInterface->SortResults = [&gridEditor = gridEditor_] { gridEditor.SortResultsColumn(); };
  engines_.oProcessingDiederInterface->SortResults = [&gridEditor = gridEditor_] { gridEditor.SortResultsColumn(); };
  engines_.oProcessingShearInterface->SortResults = [&gridEditor = gridEditor_] { gridEditor.SortResultsColumn(); };
}

// ---- The grid ----------------------------------------------------------------------------------
bool frmOrvaneProcessingSheet::DataColSort(int dataCol) { return gridEditor_.DataColSort(dataCol); }
void frmOrvaneProcessingSheet::ColumnHeaders() { gridEditor_.ColumnHeaders(); }

// ---- Keys, focus, current cell, mouse ------------------------------------------------------------

// ---- The index editor ----------------------------------------------------------------------------

// ---- The highlight on the graphs -----------------------------------------------------------------
