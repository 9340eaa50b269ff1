#pragma once
// The processing grid in use: the highlight of the current row, the sorts by column and by the
// results of the tab, the Frohlich colouring of the regime codes and the column group headers; the
// grid's keys, focus, current cell and mouse; the in-place editor of working indexes (TxtEdit);
// and the datum of the current row highlighted on the graphs of the current tab.
//
// It holds the row and column being edited, the sort directions, the row-to-datum table and the
// grid's focus flags; the results-sort switches it acts on are the worksheet's, which stores them.
// The worksheet owns one and wires the grid's, the editor's and the menus' handlers to it; the
// worksheet's other parts reach it through cProcessingGridEditorLink. The part reaches the grid,
// the editor, the menus and the pictures through the worksheet's views, the engines through the
// engines it is handed, and the worksheet's refresh steps and the data worksheet through their
// links; indexes it writes under the automatic update are told on the run state, which the subset
// tree follows.
#include "processing/ProcessingSheetViews.h"
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "processing/MohrPointValues.h"
#include "processing/cProcessingGridEditorLink.h"

struct ProcessingEngines;
struct EngineSettings;
struct cProcessingSheetFlags;
struct ProcessingSheetSwitches;
struct ProcessingRunState;
class cIndexColumnUndo;
struct ProcessingDocument;
class cProcessingSheetLink;
class cProcessingWorksheetLink;

class cProcessingGridEditor : public cProcessingGridEditorLink {
 public:
  cProcessingGridEditor(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                        cProcessingSheetLink& sheetLink, ProcessingEngines& engines, EngineSettings& display,
                        cProcessingSheetFlags& flags, ProcessingSheetSwitches& switches,
                        ProcessingRunState& run, cIndexColumnUndo& indexUndo,
                        const ProcessingDocument& document)
      : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), engines_(engines), display_(display), flags_(flags),
        switches_(switches), run_(run), indexUndo_(indexUndo),
        document_(document) {}
  cProcessingGridEditor(const cProcessingGridEditor&) = delete;
  cProcessingGridEditor& operator=(const cProcessingGridEditor&) = delete;

  // ---- State ------------------------------------------------------------------------------------
  // The grid holds the focus (the Edit menu's Copy copies indexes then).
  bool GridHasFocus() const override { return bGridHasFocus; }
  // The row whose index the editor writes, and the index column it writes (14 when loaded).
  int EditRow() const override { return lngEditRow; }
  void EditRow(int row) { lngEditRow = row; }
  int EditCol() const override { return lngEditCol; }
  void EditCol(int col) { lngEditCol = col; }
  // The pointer is over the column titles: a double click sorts, the row highlight waits.
  bool ColHeaderZone() const override { return bColHeaderZone; }
  void ColHeaderZone(bool v) override { bColHeaderZone = v; }
  // The direction the next sort of sort key k takes (true ascending); out of range throws.
  bool ColSortAscending(int k) const { return bColSortAscending.at(static_cast<std::size_t>(k)); }
  void ColSortAscending(int k, bool v) { bColSortAscending.at(static_cast<std::size_t>(k)) = v; }
  // The datum number (column 1) of each grid row, as the last sort left it.
  const std::vector<int>& RowDataNumbers() const { return lngRowDataNumber; }
  void RowDataNumbers(std::vector<int> numbers) { lngRowDataNumber = std::move(numbers); }
  // View > Sort Results and its Ascending switch (the worksheet's switches).
  bool SortResults() const;
  void SortResults(bool v);
  bool SortResultsAscending() const;
  void SortResultsAscending(bool v);

  // ---- The grid (cProcessingGridEditor.cpp) ---------------------------------------------------
  void FgHighlightRowNew() override;
  void FgUnhighlightRow(int row) override;
  // Sorts the rows by a column (the identifier by its sort key); the footer stays last, the rows
  // are renumbered and the current datum stays current. Returns the direction of the next sort.
  bool DataColSort(int dataCol);
  // The results column of the tab in front, in the direction the View menu asks, when sorting by
  // results is on.
  void SortResultsColumn() override;
  void FrohlichColor() override;
  // The group titles over the columns, placed over the visible columns of each group.
  void ColumnHeaders();

  // ---- Keys, focus, current cell, mouse (cProcessingGridEditor_Input.cpp) ----------------------
  void DataNew_KeyDown(int& KeyCode, int Shift);
  void DataNew_KeyPress(int& KeyAscii);
  void DataNew_GotFocus();
  void DataNew_LostFocus();
  void DataNew_LeaveCell() override;
  void DataNew_EnterCell();
  void DataNew_RowColChange();
  void DataNew_MouseMove(int Button, int Shift, float X, float Y);
  void DataNew_MouseDown(int Button, int Shift, float X, float Y);
  void DataNew_DblClick();
  void munViewSortResults_Click();
  void mnuViewSortResultsAscending_Click();
  void mnuFileExportDataSelected_Click();
  void mnuFileExportResults_Click();

  // ---- The index editor (cProcessingGridEditor_IndexEditor.cpp) --------------------------------
  void TxtEdit_KeyDown(int& KeyCode, int Shift);
  void TxtEdit_KeyPress(int& KeyAscii);
  void TxtEdit_Change();
  // The commit of the editor: the edited index into every visible row of the selection.
  void ApplyEditedIndex();
  // The index editor is open over the grid.
  bool EditorOpen() const override { return bEditorOpen; }
  // Sets the editor's text as the grid does on a move, without marking the indexes changed.
  void SetEditorTextQuietly(const std::string& text) override;
  // An index text the grid takes: empty, or major 0-99, the separator, minor 0-9.
  bool IndexTextAcceptable(const std::string& text) const override;

  // ---- The highlight on the graphs (cProcessingGridEditor_Highlight.cpp) -----------------------
  // The values of a grid row that the Mohr point of the highlight is drawn from.
  using MohrPointValues = ::MohrPointValues;
  MohrPointValues MohrValuesOfRow(int row) const override;
  // The datum of the current row highlighted on the graphs of the current tab.
  void HighlightDataOnGraphs();

 private:
  void ShowDataDetail();
  void SetEditMenuForGrid();
  void AfterIndexChange(bool changed);
  void SetEditorLook();
  // Opens or closes the index editor: the state and the editor shown.
  void ShowEditor(bool open);
  void SaveIndexUndo();
  void WriteEditorTextToEditRow();

  const ProcessingSheetViews& views_;

  cProcessingWorksheetLink& worksheet_;

  cProcessingSheetLink& sheetLink_;

  ProcessingEngines& engines_;

  EngineSettings& display_;

  cProcessingSheetFlags& flags_;

  ProcessingSheetSwitches& switches_;

  ProcessingRunState& run_;

  cIndexColumnUndo& indexUndo_;

  const ProcessingDocument& document_;

  bool bGridHasFocus = false;
  int intPreviousRow = 0;
  bool bColHeaderZone = false;
  int lngEditRow = 0;
  int lngEditCol = 14;
  std::array<bool, 38> bColSortAscending{};
  std::vector<int> lngRowDataNumber;
  bool bTxtEditSetByCode = false;
  bool bEditorOpen = false;
};
