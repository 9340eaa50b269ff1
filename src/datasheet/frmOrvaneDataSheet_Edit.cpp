// The data worksheet's cell editor txtEdit and value box txtFormula: what they record when they
// get the focus, the characters they rewrite or refuse, the commit of one value over a range of
// rows, and how a value typed in the value box reaches its cell. Also the wiring of every
// editing handler of the worksheet to its control or menu item.
#include <algorithm>
#include <string>

#include "geometry/AzertyDigit.h"
#include "datamodel/mDataModelText.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Frame.h"
#include "platform/forms/CodeMovesQuiet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Services.h"

using namespace forms;
using namespace DataGridColumns;

namespace {

// The integer a text begins with; 0 for a text that begins with none.
int WholeNumber(const std::string& s) { return mDataModelText::LeadingInteger(s).value_or(0); }

}  // namespace

void frmOrvaneDataSheet::WireEditEvents() {
  Grid& grid = fgData();
  grid.MouseDown = [this](int b, int s, float x, float y) { fgData_MouseDown(b, s, x, y); };
  grid.MouseUp = [this](int b, int s, float x, float y) { FgData_MouseUp(b, s, x, y); };
  grid.Scroll = [this] { fgData_Scroll(); };
  Ctl<CommandButton>("cmdUp").Click = [this] { cmdUp_Click(); };
  Ctl<CommandButton>("cmdDown").Click = [this] { cmdDown_Click(); };

  TextBox& edit = txtEdit();
  edit.GotFocus = [this] { txtEdit_GotFocus(); };
  edit.KeyPress = [this](int& k) { txtEdit_KeyPress(k); };
  edit.LostFocus = [this] { txtEdit_LostFocus(); };
  TextBox& formula = txtFormula();
  formula.GotFocus = [this] { txtFormula_GotFocus(); };
  formula.LostFocus = [this] { txtFormula_LostFocus(); };
  formula.KeyPress = [this](int& k) { txtFormula_KeyPress(k); };
  formula.Change = [this] { txtFormula_Change(); };

  WireArray<TextBox>("txtProperties", [this](TextBox& box) {
    const int i = box.Index();
    box.GotFocus = [this, i] { txtProperties_GotFocus(i); };
    box.LostFocus = [this, i] {
      txtProperties_Validate(i);
      txtProperties_LostFocus(i);
    };
    box.MouseDown = [this, i](int, int, float, float) { txtProperties_MouseDown(i); };
    box.KeyPress = [this, i](int& k) { txtProperties_KeyPress(i, k); };
    box.Change = [this, i] { txtProperties_Change(i); };
  });
  Ctl<VScrollBar>("VScroll1").Change = [this] { VScroll1_Change(); };

  const std::pair<const char*, void (frmOrvaneDataSheet::*)()> items[] = {
      {"mnuEdit", &frmOrvaneDataSheet::mnuEdit_Click},
      {"mnuEditUndo", &frmOrvaneDataSheet::mnuEditUndo_Click},
      {"mnuEditCut", &frmOrvaneDataSheet::mnuEditCut_Click},
      {"mnuEditCopy", &frmOrvaneDataSheet::mnuEditCopy_Click},
      {"mnuEditCopyAllProperties", &frmOrvaneDataSheet::mnuEditCopyAllProperties_Click},
      {"mnuEditPaste", &frmOrvaneDataSheet::mnuEditPaste_Click},
      {"mnuEditInsertRow", &frmOrvaneDataSheet::mnuEditInsertRow_Click},
      {"mnuEditInsertRows", &frmOrvaneDataSheet::mnuEditInsertRows_Click},
      {"mnuEditInsertRowsAtBottom", &frmOrvaneDataSheet::mnuEditInsertRowsAtBottom_Click},
      {"mnuEditDeleteRow", &frmOrvaneDataSheet::mnuEditDeleteRow_Click},
      {"mnuEditHideCol", &frmOrvaneDataSheet::mnuEditHideCol_Click},
      {"mnuEditUnhideCols", &frmOrvaneDataSheet::mnuEditUnhideCols_Click},
      {"mnuEditUnLockFile", &frmOrvaneDataSheet::mnuEditUnLockFile_Click},
      {"mnuEditRefreshNet2", &frmOrvaneDataSheet::mnuEditRefreshNet2_Click},
      {"mnuViewHideColumns", &frmOrvaneDataSheet::mnuViewHideColumns_Click},
      {"mnuViewUnhideColumns", &frmOrvaneDataSheet::mnuViewUnhideColumns_Click},
      // The grid's pop-up menu runs the Edit commands.
      {"mnuFlexGridCut", &frmOrvaneDataSheet::mnuEditCut_Click},
      {"mnuFlexGridCopy", &frmOrvaneDataSheet::mnuEditCopy_Click},
      {"mnuFlexGridPaste", &frmOrvaneDataSheet::mnuEditPaste_Click},
      {"mnuFlexGridInsertRow", &frmOrvaneDataSheet::mnuEditInsertRow_Click},
      {"mnuFlexGridInsertRows", &frmOrvaneDataSheet::mnuEditInsertRows_Click},
      {"mnuFlexGridInsertRowsAtBottom", &frmOrvaneDataSheet::mnuEditInsertRowsAtBottom_Click},
      {"mnuFlexGridDeleteRows", &frmOrvaneDataSheet::mnuEditDeleteRow_Click},
  };
  for (const auto& [name, handler] : items) Mnu(name).Click = [this, h = handler] { (this->*h)(); };
  // The pop-up menu's Refresh Stereonets is the Graphics menu's command.
  Mnu("mnuFlexGridRefreshNet2").Click = [this] { Mnu("mnuGraphicsRefreshNet2").Click(); };
}

// --- the cell editor --------------------------------------------------------------------------

void frmOrvaneDataSheet::txtEdit_GotFocus() {
  Grid& grid = fgData();
  lngEditTopRow = grid.TopRow();
  clipboard_.ActiveControl("Edit");
  bTxtEditHasFocus = true;
  Mnu("mnuEditUndo").Caption("Undo");
  Mnu("mnuEditUndo").Visible(true);
  Mnu("mnuEditSep1").Visible(true);
  if (grid.RowSel() == grid.Row()) return;
  int r1 = grid.Row(), r2 = grid.RowSel();
  if (r1 > r2) std::swap(r1, r2);
  const int last = LastDataRow();
  if (r2 > last) {
    r2 = last;
    // The editor cuts the selection back to the data rows: not the user's move.
    QuietGuard quiet(bfgDataSelChangeDisabled);
    grid.RowSel(r2);
  }
  intSelTypes.clear();
  intSelFormats.clear();
  for (int r = r1; r <= r2; ++r) {
    if (r == grid.Row()) continue;
    intSelTypes.push_back(WholeNumber(grid.TextMatrix(r, colType)));
    intSelFormats.push_back(WholeNumber(grid.TextMatrix(r, colFormat)));
  }
}

void frmOrvaneDataSheet::txtEdit_KeyDown(int& KeyCode, int /*Shift*/) {
  if (!gridController_) return;
  Grid& grid = fgData();
  // Keypad ".", keypad "/" and a space close the first element of an orientation pair.
  if ((grid.Col() == colOr1A || grid.Col() == colOr2A) &&
      (KeyCode == 110 || KeyCode == 111 || KeyCode == vbKeySpace))
    KeyCode = vbKeyRight;
  const bool commit = KeyCode == vbKeyReturn || KeyCode == vbKeyEscape || KeyCode == vbKeyUp ||
                      KeyCode == vbKeyDown || KeyCode == vbKeyLeft || KeyCode == vbKeyRight ||
                      KeyCode == vbKeyDelete;
  bool range = false;
  int r1 = 0, r2 = 0, c = 0;
  if (commit) {
    bTxtEditNotLeavingWithKeyDown = false;
    // In a row just appended by typing, the step stays the append: Undo takes the row back.
    const bool appending = appendedRow_ == grid.Row() && undo_.Action() == "InsertRow" &&
                           undo_.InsertedRow() == grid.Row() && undo_.InsertedCount() == 1;
    if (!appending) UndoRecordAllRows("FgData");
    if (grid.RowSel() != grid.Row()) {
      r1 = grid.Row();
      r2 = grid.RowSel();
      if (r1 > r2) std::swap(r1, r2);
      r2 = std::min(r2, LastDataRow());
      // The commit cuts the selection back to the data rows: not the user's move.
      QuietGuard quiet(bfgDataSelChangeDisabled);
      grid.RowSel(grid.Row() == r1 ? r2 : r1);
      c = grid.Col();
      range = r2 > r1;
    }
  }
  const int current = grid.Row();
  oValidation->DataFormat(grid.TextMatrix(grid.Row(), colFormat));
  gridController_->DataRowValidation(bDataValidation);
  gridController_->EditKeyCode(grid, txtEdit(), txtFormula(), KeyCode, fraFormula(),
                               fraStereonets(), Ctl<TextBox>("txtDataType"),
                               Ctl<TextBox>("txtDataObject"), Ctl<TextBox>("txtDataFormat"),
                               txtMsg(), false);
  if (!range) return;

  // The same value goes into the column of every other live row of the range. Delete commits
  // nothing: the rows stay as they are, and the editor stays over its own cell (a move would
  // leave its text to the next focus of the grid, over another row).
  const std::string v = txtEdit().Text();
  if (KeyCode != vbKeyDelete) {
    // Moves made by code in a range commit are not the user's: they raise no cell events.
    CodeMovesQuiet quiet(grid);
    // and the selection's handler stays silent as well: the commit's moves are not the user's.
    QuietGuard selection(bfgDataSelChangeDisabled);
    size_t k = 0;
    for (int r = r1; r <= r2; ++r) {
      if (r == current) continue;
      const size_t slot = k++;
      if (IsDeletedRow(grid, r)) continue;
      grid.Row(r);
      grid.Col(c);
      if (c == colFormat && slot < intSelFormats.size())
        grid.TextMatrix(r, colFormat, std::to_string(intSelFormats[slot]));
      if (c == colType && slot < intSelTypes.size())
        grid.TextMatrix(r, colType, std::to_string(intSelTypes[slot]));
      txtEdit().Text(v);
      int key = KeyCode;
      oValidation->DataFormat(grid.TextMatrix(r, colFormat));
      gridController_->EditKeyCode(grid, txtEdit(), txtFormula(), key, fraFormula(),
                                   fraStereonets(), Ctl<TextBox>("txtDataType"),
                                   Ctl<TextBox>("txtDataObject"), Ctl<TextBox>("txtDataFormat"),
                                   txtMsg(), true);
    }
  }
  grid.Redraw(true);
  oFlexGridInitialize->GridDataLabel(grid);
  oFlexGridInitialize->ColumnHeaders(*this);
  bDataValid = false;
  if (ValidateDataRows(r1, r2)) {
    oFlexGridInterface_RefreshNet2();
    txtMsg().Text("Affected data validated and recompiled");
  } else {
    txtMsg().Text("Invalid data remaining in the database !");
    Services::MsgBox("Affected data Invalid !\r\nPlease check invalid data (marked in bold red)",
                     vb::vbInformation, "Data Validation");
  }
}

void frmOrvaneDataSheet::txtEdit_KeyPress(int& KeyAscii) {
  Grid& grid = fgData();
  TextBox& edit = txtEdit();
  if (grid.TopRow() < lngEditTopRow && edit.Visible())
    edit.Move(grid.Left() + grid.CellLeft(), grid.Top() + grid.CellTop(), grid.CellWidth() - 8,
              grid.CellHeight() - 8);
  if (KeyAscii == vbKeyReturn) KeyAscii = 0;
  if (grid.Col() == colComments) return;
  KeyAscii = AzertyDigit(KeyAscii);
  const std::string& sep = mOrvaneMain::DecimalSeparator;
  if (KeyAscii == ';' || KeyAscii == ',' || KeyAscii == '.') {
    KeyAscii = edit.Text().find(sep) != std::string::npos ? 0 : static_cast<unsigned char>(sep[0]);
  } else if (KeyAscii == '/') {
    KeyAscii = 0;
  }
  if (grid.Col() == colConfidence && KeyAscii != 0 && KeyAscii != 'C' && KeyAscii != 'P' &&
      KeyAscii != 'S' && KeyAscii != 'X' && KeyAscii != vbKeyBack)
    KeyAscii = 0;
}

void frmOrvaneDataSheet::txtEdit_LostFocus() {
  clipboard_.ActiveControl("");
  bTxtEditHasFocus = false;
  // A value left by the mouse loses the separator typed to close it.
  TextBox& edit = txtEdit();
  std::string t = edit.Text();
  const int col = fgData().Col();
  if ((col == colOr1A || col == colOr2A) && !t.empty() && (t.back() == '/' || t.back() == '.'))
    t.pop_back();
  if (!t.empty() && t.back() == ' ') t.pop_back();
  if (t != edit.Text()) edit.Text(t);
}

// --- the value box ------------------------------------------------------------------------------

void frmOrvaneDataSheet::txtFormula_GotFocus() {
  bTxtFormulaHasFocus = true;
  clipboard_.ActiveControl("Formula");
  Mnu("mnuEditUndo").Caption("Undo");
  Mnu("mnuEditUndo").Visible(true);
  Mnu("mnuEditSep1").Visible(true);
}

void frmOrvaneDataSheet::txtFormula_LostFocus() {
  bTxtFormulaHasFocus = false;
  clipboard_.ActiveControl("");
  Mnu("mnuEditUndo").Visible(false);
  Mnu("mnuEditSep1").Visible(false);
}

void frmOrvaneDataSheet::txtFormula_KeyPress(int& KeyAscii) {
  if (KeyAscii == vbKeyReturn) KeyAscii = 0;
  const int col = fgData().Col();
  if (col != colComments) KeyAscii = AzertyDigit(KeyAscii);
  if ((col == colWeight || col == colSubsetInput) && KeyAscii == '.') KeyAscii = ',';
}

void frmOrvaneDataSheet::txtFormula_Change() {
  Grid& grid = fgData();
  if (bTxtFormulaKeyDown && grid.Col() < kFirstCompiledCol && grid.Row() >= grid.FixedRows()) {
    const std::string text = txtFormula().Text();
    grid.TextMatrix(grid.Row(), grid.Col(), text);
    txtEdit().Text(text);
    grid.TextMatrix(grid.Row(), colIdSortKey, IdSortKey(grid.TextMatrix(grid.Row(), colId)));
  }
  bTxtFormulaKeyDown = false;
}
