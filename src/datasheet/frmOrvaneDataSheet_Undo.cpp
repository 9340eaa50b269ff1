// The data worksheet's one-level Undo: the last recorded grid step when the grid has the focus,
// else the value box, the cell editor or the site-property boxes.
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

using namespace forms;
using namespace DataGridColumns;

namespace {
void ToggleUndoCaption(forms::Menu& undo) { undo.Caption(undo.Caption() == "Undo" ? "Redo" : "Undo"); }
}  // namespace

void frmOrvaneDataSheet::mnuEditUndo_Click() {
  Grid& grid = fgData();
  Menu& undo = Mnu("mnuEditUndo");
  grid.Redraw(false);
  if (bfgDataHasFocus) {
    const int first = grid.FixedRows(), last = LastDataRow();
    // A copy is restored only onto the rows it was taken from.
    if (undo_.CopyFits(grid)) {
      // The recolouring moves the cursor: those moves are not the user's and validate nothing.
      const bool codeEvents = grid.RaiseCellEventsFromCode();
      grid.RaiseCellEventsFromCode(false);
      const bool ids = undo_.IsIdCopy();
      for (int r = first; r <= last; ++r) {
        const std::vector<std::string>* copied = undo_.CopiedRow(static_cast<size_t>(r - first));
        if (!copied) break;
        const std::vector<std::string>& saved = *copied;
        if (ids) {
          if (saved.size() >= 2) {
            grid.TextMatrix(r, colId, saved[0]);
            grid.TextMatrix(r, colIdSortKey, saved[1]);
          }
          continue;
        }
        for (int c = 0; c < grid.Cols() && c < static_cast<int>(saved.size()); ++c)
          grid.TextMatrix(r, c, saved[static_cast<size_t>(c)]);
        oFlexGridInterface->SetBGColor(grid, r);
      }
      grid.RaiseCellEventsFromCode(codeEvents);
      oFlexGridInterface->DataModifiedSinceLastSave(true);
      oFlexGridInterface->DataModifiedSinceLastTransfer(true);
      bDataValid = false;
    } else if (undo_.Action() == "InsertRow") {
      const int row = undo_.InsertedRow(), count = undo_.InsertedCount();
      if (row >= first && row <= last) {
        grid.Row(row);
        for (int k = 0; k < count; ++k) mnuEditDeleteRow_Click();
      }
      undo_.ClearInsertedRow();
      bDataValid = false;
    }
    undo.Visible(false);
    Mnu("mnuEditSep1").Visible(false);
    undo_.ClearGridStep();
  } else if (bTxtFormulaHasFocus) {
    TextBox& box = txtFormula();
    if (!undo_.Formula().empty()) {
      box.Text(undo_.Formula());
      undo.Visible(false);
      Mnu("mnuEditSep1").Visible(false);
      undo_.ClearFormula();
    } else {
      box.Undo();
    }
    if (grid.Col() <= colComments && grid.Row() >= grid.FixedRows())
      grid.TextMatrix(grid.Row(), grid.Col(), box.Text());
    ToggleUndoCaption(undo);
  } else if (bTxtEditHasFocus) {
    txtEdit().Text(grid.Text());
    undo_.ClearPropertiesPaste();
    undo.Visible(false);
    Mnu("mnuEditSep1").Visible(false);
  } else if (undo_.PropertiesPasted()) {
    for (int i = 0; i <= 15; ++i) txtProperties(i).Text(undo_.Property(i));
    undo_.ClearPropertiesPaste();
    undo.Visible(false);
    Mnu("mnuEditSep1").Visible(false);
  } else {
    for (int i = 1; i <= 15; ++i)
      if (bTxtPropertiesHasFocus[static_cast<size_t>(i)]) {
        txtProperties(i).Undo();
        ToggleUndoCaption(undo);
        break;
      }
  }
  grid.Redraw(true);
}
