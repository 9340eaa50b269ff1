#pragma once
// The data worksheet's clipboard texts: a block of the grid as text (Tab between cells, CR LF
// between rows), a block emptied by Cut, a clipboard text pasted into the grid. The worksheet
// decides which control a command is for and what follows it (validation, undo record, nets);
// this part does the texts and the cells.
#include <optional>
#include <string>

#include "datasheet/cDataSheetClipboardLink.h"

namespace forms {
class Grid;
}  // namespace forms

class cDataSheetClipboard {
 public:
  explicit cDataSheetClipboard(cDataSheetClipboardLink& ws) : ws_(ws) {}
  cDataSheetClipboard(const cDataSheetClipboard&) = delete;
  cDataSheetClipboard& operator=(const cDataSheetClipboard&) = delete;

  // The control Cut, Copy and Paste act on while the grid or a box has the focus: "FlexGrid",
  // "Edit" (the cell editor), "Formula" (the value box), "Properties n" (site property box n);
  // empty when none.
  const std::string& ActiveControl() const { return activeControl_; }
  void ActiveControl(const std::string& name) { activeControl_ = name; }
  bool GridActive() const { return activeControl_ == "FlexGrid"; }

  // The rows a paste into the grid wrote (first..last).
  using PastedRows = DataSheetPastedRows;

  // The text of the grid block from (r1, c1) to (r2, c2) (either corner first): deleted rows and
  // the two pitch columns are left out.
  static std::string BlockText(const forms::Grid& grid, int r1, int c1, int r2, int c2);
  // Empties the input cells of the grid's selection below the header; a row whose format to
  // subset inputs were emptied is to be validated again and loses its compiled values.
  static void ClearSelection(forms::Grid& grid, int lastDataRow);
  // The clipboard text as a paste takes it: "/" read as Tab, one final line break dropped.
  static std::string PasteText(std::string text);
  // Pastes text at the grid's current cell: with several rows selected, its first value down the
  // current column of the selected data rows; else cell by cell from the current cell (Tab: next
  // column, CR, LF or CR LF: next row), no further than the last data row or the comments
  // column. Nothing when the current row is not a data row.
  static std::optional<PastedRows> PasteIntoGrid(forms::Grid& grid, const std::string& text, int lastDataRow);

  // The Edit commands for the control with the focus: a net's picture, the grid block, the
  // selected text of the value box, the cell editor or a site-property box. Paste records the
  // undo step first; a grid paste validates the rows written when validation is on.
  void Copy();
  void Cut();
  void CopyAllProperties();
  void Paste();
  // The same for the active control (ActiveControl): the grid block or a box's selected text.
  void CopySelection();
  void CutSelection();
  void PasteClipboard();

 private:
  cDataSheetClipboardLink& ws_;
  std::string activeControl_;
};
