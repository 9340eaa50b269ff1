// The worksheet's handlers of the processing grid, the index editor and the View menu's results
// sort, and the highlight of the current row on the graphs: each forwards to the grid editor part
// (cProcessingGridEditor); the wiring of the grid, the editor and their menus.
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
  grid.KeyDown = [this](int& k, int s) { DataNew_KeyDown(k, s); };
  grid.KeyPress = [this](int& k) { DataNew_KeyPress(k); };
  grid.GotFocus = [this] { DataNew_GotFocus(); };
  grid.LostFocus = [this] { DataNew_LostFocus(); };
  grid.LeaveCell = [this] { DataNew_LeaveCell(); };
  grid.EnterCell = [this] { DataNew_EnterCell(); };
  grid.RowColChange = [this] { DataNew_RowColChange(); };
  grid.MouseMove = [this](int b, int s, float x, float y) { DataNew_MouseMove(b, s, x, y); };
  grid.MouseDown = [this](int b, int s, float x, float y) { DataNew_MouseDown(b, s, x, y); };
  grid.DblClick = [this] { DataNew_DblClick(); };

  auto& editor = Ctl<forms::TextBox>("TxtEdit");
  editor.BorderStyle(0);
  editor.Alignment(forms::vbCenter);
  editor.FontName("Arial");
  editor.FontSize(9.6f);
  editor.FontBold(true);
  editor.ForeColor(0);
  editor.BackColor(0xFFFFFF);
  editor.MaxLength(4);
  editor.KeyDown = [this](int& k, int s) { TxtEdit_KeyDown(k, s); };
  editor.KeyPress = [this](int& k) { TxtEdit_KeyPress(k); };
  editor.Change = [this] { TxtEdit_Change(); };

  // An editor that is open when one of these menus drops down writes its text first.
  for (const char* menu : {"mnuFile", "mnuData", "mnuGraphics", "mnuTools"})
    Ctl<forms::Menu>(menu).Click = [this] { DataNew_LeaveCell(); };
  Ctl<forms::Menu>("munViewSortResults").Click = [this] { munViewSortResults_Click(); };
  Ctl<forms::Menu>("mnuViewSortResultsAscending").Click = [this] { mnuViewSortResultsAscending_Click(); };
  Ctl<forms::Menu>("mnuFileExportDataSelected").Click = [this] { mnuFileExportDataSelected_Click(); };
  Ctl<forms::Menu>("mnuFileExportResults").Click = [this] { mnuFileExportResults_Click(); };
  WireGraphicDialogs();
}

void frmOrvaneProcessingSheet::ConnectSortResultsEvents() {
  // The P-B-T, right dihedron and optimisation engines ask for the results sort when they have
  // written their result columns.
  engines_.oProcessingPBTInterface->SortResults = [this] { SortResultsColumn(); };
  engines_.oProcessingDiederInterface->SortResults = [this] { SortResultsColumn(); };
  engines_.oProcessingShearInterface->SortResults = [this] { SortResultsColumn(); };
}

// ---- The grid ----------------------------------------------------------------------------------

void frmOrvaneProcessingSheet::FgHighlightRowNew() { gridEditor_.FgHighlightRowNew(); }
void frmOrvaneProcessingSheet::FgUnhighlightRow(int row) { gridEditor_.FgUnhighlightRow(row); }
bool frmOrvaneProcessingSheet::DataColSort(int dataCol) { return gridEditor_.DataColSort(dataCol); }
void frmOrvaneProcessingSheet::SortResultsColumn() { gridEditor_.SortResultsColumn(); }
void frmOrvaneProcessingSheet::FrohlichColor() { gridEditor_.FrohlichColor(); }
void frmOrvaneProcessingSheet::ColumnHeaders() { gridEditor_.ColumnHeaders(); }

// ---- Keys, focus, current cell, mouse ------------------------------------------------------------

void frmOrvaneProcessingSheet::DataNew_KeyDown(int& KeyCode, int Shift) { gridEditor_.DataNew_KeyDown(KeyCode, Shift); }
void frmOrvaneProcessingSheet::DataNew_KeyPress(int& KeyAscii) { gridEditor_.DataNew_KeyPress(KeyAscii); }
void frmOrvaneProcessingSheet::DataNew_GotFocus() { gridEditor_.DataNew_GotFocus(); }
void frmOrvaneProcessingSheet::DataNew_LostFocus() { gridEditor_.DataNew_LostFocus(); }
void frmOrvaneProcessingSheet::DataNew_LeaveCell() { gridEditor_.DataNew_LeaveCell(); }
void frmOrvaneProcessingSheet::DataNew_EnterCell() { gridEditor_.DataNew_EnterCell(); }
void frmOrvaneProcessingSheet::DataNew_RowColChange() { gridEditor_.DataNew_RowColChange(); }
void frmOrvaneProcessingSheet::DataNew_MouseMove(int Button, int Shift, float X, float Y) {
  gridEditor_.DataNew_MouseMove(Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::DataNew_MouseDown(int Button, int Shift, float X, float Y) {
  gridEditor_.DataNew_MouseDown(Button, Shift, X, Y);
}
void frmOrvaneProcessingSheet::DataNew_DblClick() { gridEditor_.DataNew_DblClick(); }
void frmOrvaneProcessingSheet::munViewSortResults_Click() { gridEditor_.munViewSortResults_Click(); }
void frmOrvaneProcessingSheet::mnuViewSortResultsAscending_Click() { gridEditor_.mnuViewSortResultsAscending_Click(); }
void frmOrvaneProcessingSheet::mnuFileExportDataSelected_Click() { gridEditor_.mnuFileExportDataSelected_Click(); }
void frmOrvaneProcessingSheet::mnuFileExportResults_Click() { gridEditor_.mnuFileExportResults_Click(); }

// ---- The index editor ----------------------------------------------------------------------------

void frmOrvaneProcessingSheet::TxtEdit_KeyDown(int& KeyCode, int Shift) { gridEditor_.TxtEdit_KeyDown(KeyCode, Shift); }
void frmOrvaneProcessingSheet::TxtEdit_KeyPress(int& KeyAscii) { gridEditor_.TxtEdit_KeyPress(KeyAscii); }
void frmOrvaneProcessingSheet::TxtEdit_Change() { gridEditor_.TxtEdit_Change(); }
void frmOrvaneProcessingSheet::ApplyEditedIndex() { gridEditor_.ApplyEditedIndex(); }
void frmOrvaneProcessingSheet::SetEditorTextQuietly(const std::string& text) { gridEditor_.SetEditorTextQuietly(text); }

// ---- The highlight on the graphs -----------------------------------------------------------------

void frmOrvaneProcessingSheet::HighlightDataOnGraphs() { gridEditor_.HighlightDataOnGraphs(); }
MohrPointValues frmOrvaneProcessingSheet::MohrValuesOfRow(int row) const {
  return gridEditor_.MohrValuesOfRow(row);
}
