// The cell editor of the data grid: opening it over a cell, the value box of the Active Cell
// frame, the commit of an entry (with what a new data type or format means for the row), the
// moves after a commit, and the focus-trap boxes that make Tab step through the cells.
#include <cmath>
#include <exception>
#include <string>

#include "datasheet/DataGridColumns.h"
#include "datasheet/cFlexGridInterface.h"

#include "datasheet/DataSheetLayout.h"
#include "geometry/DirectionCosines.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"


using namespace DataGridColumns;

namespace {

// Colour values hold red in the lowest byte, so 0x0000FF is pure red and kInvalidBack, 0x0000C0,
// is a darker red.
constexpr forms::Color kRed = 0x0000FF, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr forms::Color kCommittedBack = 0x80000014, kInvalidBack = 0x0000C0;


// The selection length is counted in characters, not bytes: std::string::size would count a
// character of several UTF-8 bytes more than once.
void SelectAll(forms::TextBox& box) {
  box.SelStart(0);
  box.SelLength(forms::TextBox::CharCount(box.Text()));
}

// Whole number of a cell text (as a single-precision value rounded half to even); throws when
// the text is not a number.
int WholeNumber(const std::string& text) {
  double v = 0;
  // The limit of 1e9 keeps the value within the range of int, so the cast below is defined.
  if (!mOrvaneMain::NumericDouble(text, v) || std::fabs(v) > 1e9) throw std::invalid_argument(text);
  return static_cast<int>(mOrvaneMain::RoundHalfEven(v));
}

// Throws rather than falling back to 0, so that the geometry calls never work with an angle nobody
// entered.
float Single(const std::string& text) {
  float v = 0;
  if (!mOrvaneMain::NumericSingle(text, v)) throw std::invalid_argument(text);
  return v;
}

}  // namespace

// --- opening the editor -----------------------------------------------------------------------

void cFlexGridInterface::MSHFlexGrid_Edit(forms::Grid& fgData, forms::TextBox& Edt,
                                          forms::TextBox& Formula, int KeyAscii) {
  {
    // Codes 0 to 32, the space included, open the editor on the cell's present text, all selected.
    // Any other code is taken as a typed character that replaces the text: 65 starts the entry
    // with "A" and the caret behind it. Negative codes count as characters too.
    if (KeyAscii < 0 || KeyAscii > 32) {
      const std::string ch = forms::TextBox::Utf8ForKeyAscii(KeyAscii);
      Edt.Text(ch);
      Edt.SelStart(1);
      Edt.SelLength(0);
      Formula.Text(ch);
      Formula.SelStart(1);
    } else {
      Edt.Text(fgData.Text());
      SelectAll(Edt);
      Formula.Text(fgData.Text());
    }
    // The cell position is relative to the grid, so the grid's own position is added. The editor
    // must therefore sit in the same container as the grid.
    Edt.Left(fgData.Left() + fgData.CellLeft());
    Edt.Top(fgData.Top() + fgData.CellTop());
    Edt.Width(fgData.CellWidth() - 8);
    Edt.Height(fgData.CellHeight() - 8);
  }
  // Visibility is also the sign of an open entry: MSHFlexGrid_LeaveCell commits the editor's text
  // only while the box is visible, and hides it afterwards.
  Edt.Visible(true);
  Edt.SetFocus();
}

// --- the value box ----------------------------------------------------------------------------

void cFlexGridInterface::EditFormula(forms::Grid& fgData, forms::TextBox& Edt,
                                     forms::TextBox& txtFormula, int KeyCode,
                                     forms::Frame& fraFormula, forms::Frame& fraStereonets,
                                     forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                                     forms::TextBox& txtDataFormat, forms::TextBox& txtMsg) {
  // Runs for whichever key arrives, before any check: editor and cell follow the value box letter
  // by letter, so the cell can hold an unfinished entry until Return validates it. Escape
  // therefore leaves the typed text in the cell and just hands the focus back.
  Edt.Text(txtFormula.Text());
  fgData.Text(txtFormula.Text());
  if (KeyCode == forms::vbKeyEscape) {
    fgData.SetFocus();
  } else if (KeyCode == forms::vbKeyReturn) {
    fgData.SetFocus();
    std::string value = txtFormula.Text();
    const int row = fgData.Row();
    // The check may correct value, which is why it is written back to the value box on both
    // outcomes.
    if (CellValueIsValid(fgData, value, row, fgData.Col(), txtMsg)) {
      txtFormula.Text(value);
      // Must be set before the simulated Right key below: KeyRight clears its doubts about a
      // filled row and skips the compilation unless this flag or m_newRowPending is set.
      m_rowNeedsValidation = true;
      // The blank state takes away any earlier verdict, so the row no longer counts as compiled
      // and unchanged.
      fgData.TextMatrix(row, colRowState, "");
      // The Right key's checks run first (duplicate id, neighbouring cell or whole row), then
      // ValidateCellAndMoveOn moves from wherever they left the cursor.
      MSHFlexGrid_KeyDown(fgData, forms::vbKeyRight, txtMsg);
      ValidateCellAndMoveOn(fgData, fraFormula, fraStereonets, txtFormula, txtDataType,
                            txtDataObject, txtDataFormat, txtMsg);
    } else {
      txtFormula.Text(value);
      SelectAll(txtFormula);
    }
    Edt.Text("");
  } else {
    m_dataModifiedSinceLastSave = m_dataModifiedSinceLastTransfer = true;
  }
  // Taken from the current cell after the moves above, so after an accepted Return the editor
  // holds the text of the cell arrived at, not of the one just entered.
  Edt.Text(fgData.Text());
}

// --- commit of the cell editor ----------------------------------------------------------------

void cFlexGridInterface::RewriteForNewType(forms::Grid& fgData, int row, const std::string& type,
                                           bool& move) {
  // These helpers read and write cells of the one row passed in. They bypass the cursor, so the
  // current cell stays where it is during the rewrite.
  auto cell = [&](int c) { return fgData.TextMatrix(row, c); };
  auto put = [&](int c, const std::string& v) { { fgData.TextMatrix(row, c, v); } };
  // Takes the declination off a compiled direction and brings the result back to the circle. With
  // a declination of 15, a direction of 10 gives -5 and is written as 355. A result of exactly 360
  // stays 360. An empty source leaves the target as it was, whereas put copies the blank.
  auto minusD = [&](int to, int from) {
    [&] {
      if (cell(from).empty()) return;
      int v = WholeNumber(cell(from)) - m_declination;
      if (v < 0) v += 360;
      else if (v > 360) v -= 360;
      fgData.TextMatrix(row, to, std::to_string(v));
    }();
  };
  // The compiled slip text begins with the sense letter; the input column takes that letter alone.
  auto firstOf19 = [&] { return cell(colSet1Slip).substr(0, 1); };

  if (!cell(colSet1Slip).empty()) {  // compiled before: from compiled set 1 (table A)
    // The cells are filled in whole degrees as format "11" holds them. EditKeyCode relies on this:
    // it converts from "11" to the row's own format right after this method returns.
    if (type == "1") {
      put(colOr1A, cell(colSet1Dip));
      minusD(colOr1B, colSet1DipDir);
      put(colOr2A, cell(colSet1Plunge));
      minusD(colOr2B, colSet1Azimuth);
      put(colSlipSense, firstOf19());
    } else if (type == "2" || type == "3" || type == "4") {
      put(colOr1A, cell(colSet1Dip));
      minusD(colOr1B, colSet1DipDir);
      // These types keep the plane alone, so a line left over from the earlier type has to go.
      put(colOr2A, "");
      put(colOr2B, "");
      put(colSlipSense, firstOf19());
    } else if (type == "5") {
      // For type 5 the plane is copied with its compiled direction, without taking off the
      // declination.
      put(colOr1A, cell(colSet1Dip));
      put(colOr1B, cell(colSet1DipDir));
      // Without a compiled line there is no second plane to derive, and the second pair and the
      // slip sense stay as they are.
      if (!cell(colSet1Plunge).empty() || !cell(colSet1Azimuth).empty()) {
        {
          float dipa = 0, dira = 0, plungea = 0, azimutha = 0;
          std::string fslipm, fslipa;
          m_orvaneSub->AuxilliaryPlaneFromMovementPlane(Single(cell(colSet1Dip)), Single(cell(colSet1DipDir)),
                                                        Single(cell(colSet1Plunge)), Single(cell(colSet1Azimuth)),
                                                        cell(colSet1Slip), fslipm, dipa, dira, plungea,
                                                        azimutha, fslipa);
          // Of the results, just the dip and direction of the auxiliary plane are used; the other
          // outputs are dropped.
          fgData.TextMatrix(row, colOr2A, WholeDegreeText(dipa));
          fgData.TextMatrix(row, colOr2B, WholeDegreeText(dira));
        }
        const std::string s = firstOf19();
        if (s == "N") put(colSlipSense, "E");
        else if (s == "I" || s == "R") put(colSlipSense, "C");
        else if (s == "X" || s.empty()) put(colSlipSense, "X");
      }
    } else if (type == "6") {
      // Copies four neighbouring cells by offset: colOr1A takes colSet1Dip, and the next three
      // follow in step. This holds only while both groups of columns stay contiguous and in the
      // same order.
      for (int c = colOr1A; c <= colOr2B; ++c) put(c, cell(c - colOr1A + colSet1Dip));
      put(colSlipSense, firstOf19());
    } else if (type == "7") {
      {
        // Type 7 is given by two axes instead of a plane and a line. The pole of the plane and the
        // slip vector yield the P and T axes for an angle of 45 degrees; P goes into the first
        // pair, T into the second, as plunge and azimuth. The slip sense is emptied.
        DirectionCosines dipLine{}, pole{}, slip{}, b{}, p{}, t{};
        m_orvaneSub->cart(Single(cell(colSet1Dip)), Single(cell(colSet1DipDir)), dipLine);
        m_orvaneSub->polevec(dipLine, pole);
        std::string dslip, sslip;
        m_orvaneSub->FaultSlipVector(Single(cell(colSet1Dip)), Single(cell(colSet1DipDir)), Single(cell(colSet1Plunge)),
                                     Single(cell(colSet1Azimuth)), cell(colSet1Slip), dslip, sslip, slip);
        m_orvaneSub->AxesPBTfps(pole, slip, 45.0f, b, p, t);
        float pPl = 0, pAz = 0, tPl = 0, tAz = 0;
        m_orvaneSub->circ(p, pPl, pAz);
        m_orvaneSub->circ(t, tPl, tAz);
        fgData.TextMatrix(row, colOr1A, WholeDegreeText(pPl));
        fgData.TextMatrix(row, colOr1B, WholeDegreeText(pAz));
        fgData.TextMatrix(row, colOr2A, WholeDegreeText(tPl));
        fgData.TextMatrix(row, colOr2B, WholeDegreeText(tAz));
        fgData.TextMatrix(row, colSlipSense, "");
      }
    } else if (type == "8") {
      // Type 8 has no first pair; the second pair and the slip sense are kept.
      put(colOr1A, "");
      put(colOr1B, "");
    } else if (type != "9" && type != "10") {
      // Types 9 and 10 leave the cells alone and still let the cursor move on. A type outside 1 to
      // 10 holds it in place.
      move = false;
    }
    // The return keeps the rules for rows never compiled, below, from overwriting the sense just
    // derived.
    return;
  }
  // Never compiled: only the slip-sense column follows the new type (table B).
  const std::string s8 = cell(colSlipSense);
  // Tells whether the present sense letter is allowed for the new type. An allowed letter survives
  // the change of type; otherwise X replaces it.
  auto oneOf = [&](std::initializer_list<const char*> list) {
    for (const char* x : list)
      if (s8 == x) return true;
    return false;
  };
  if (type == "1" || type == "6") {
    if (!oneOf({"N", "I", "R", "D", "S"})) put(colSlipSense, "X");
  } else if (type == "4") {
    if (!oneOf({"X", "T", "C", "M", "N", "I", "D", "S", "B", "F"})) put(colSlipSense, "X");
  } else if (type == "2" || type == "3" || type == "7") {
    // One space, not an empty text: a test with empty() sees this cell as filled.
    put(colSlipSense, " ");
  } else if (type == "5" || type == "8" || type == "9") {
    put(colSlipSense, "X");
  } else if (type == "10") {
    // Type 10 holds a number in this column, so its start value is written with the decimal
    // separator in use, for example "0.0" or "0,0".
    put(colSlipSense, "0" + mOrvaneMain::DecimalSeparator + "0");
  }
}

// Return, Escape and the four arrows commit the editor's text: the cell is checked, stored, the
// row is rechecked if its type or format changed, and then the key decides the move. Other keys
// just mark the data as changed. KeyCode is also an output: it becomes 0 when a refused entry must
// swallow the key, and Return when the selection spans several rows.
void cFlexGridInterface::EditKeyCode(forms::Grid& fgData, forms::TextBox& Edt,
                                     forms::TextBox& txtFormula, int& KeyCode,
                                     forms::Frame& fraFormula, forms::Frame& fraStereonets,
                                     forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                                     forms::TextBox& txtDataFormat, forms::TextBox& txtMsg,
                                     bool bMultiSelect) {
  // Each way out switches the redraw on again, except with bMultiSelect: then it stays off and the
  // caller has to switch it on after its last cell.
  fgData.Redraw(false);
  const bool entryKey = KeyCode == forms::vbKeyReturn || KeyCode == forms::vbKeyEscape ||
                        KeyCode == forms::vbKeyLeft || KeyCode == forms::vbKeyUp ||
                        KeyCode == forms::vbKeyRight || KeyCode == forms::vbKeyDown;
  if (!entryKey) {
    txtMsg.Text("");
    m_dataModifiedSinceLastSave = m_dataModifiedSinceLastTransfer = m_rowNeedsValidation = true;
    if (!bMultiSelect) fgData.Redraw(true);
    return;
  }
  // With several rows selected an arrow must not walk off, so the entry key is handled as Return,
  // which stays on the cell.
  if (fgData.Row() != fgData.RowSel()) KeyCode = forms::vbKeyReturn;

  const int row = fgData.Row(), col = fgData.Col();
  std::string value = Edt.Text();
  // Handed to the row checks below as their force argument, so they treat the row as changed.
  m_cellValueChanged = true;
  bool move = false;
  // Kept because the check may alter value, and a refused entry has to show exactly what was
  // typed.
  const std::string typed = value;
  if (!CellValueIsValid(fgData, value, row, col, txtMsg)) {
    // A refused entry stays what was typed, in the editor for retyping and in its cell, marked
    // invalid, so that nothing the user typed is lost.
    Edt.Text(typed);
    if (!bMultiSelect && !typed.empty()) {
      fgData.TextMatrix(row, col, typed);
      fgData.CellBackColor(kInvalidBack);
      fgData.CellForeColor(kRed);
      fgData.CellFontBold(true);
    }
    SelectAll(Edt);
    // The key ends nothing: an arrow does not move the caret off the selected entry either.
    if (!bMultiSelect) KeyCode = 0;
  } else {
    Edt.Text(value);
    if (col == colType) {
      // The new type is stored before the rewrite and the format conversion, which both work on
      // this row.
      fgData.TextMatrix(row, colType, Edt.Text());
      move = true;
      RewriteForNewType(fgData, row, Edt.Text(), move);
      const std::string format = fgData.TextMatrix(row, colFormat);
      // The rewritten cells are in format "11", so a row with that format needs no conversion.
      if (format != "11") {
        bool changed = false;
        DataFormatConversion(fgData, row, col, "11", format, Edt, changed);
      }
      if (!bMultiSelect) UpdateGridDataLabel();
    } else if (col == colFormat) {
      // The old format has to be read before the new one overwrites it; the conversion needs both.
      const std::string oldFormat = fgData.TextMatrix(row, colFormat);
      bool changed = true;
      DataFormatConversion(fgData, row, col, oldFormat, Edt.Text(), Edt, changed);
      fgData.TextMatrix(row, colFormat, Edt.Text());
      // Read back from the editor, which was handed to the conversion, so that value matches what
      // the cell now holds.
      value = Edt.Text();
      if (!bMultiSelect) {
        SetBGColor(fgData, row);
        UpdateGridDataLabel();
      }
      move = true;
      if (!bMultiSelect) fgData.CellBackColor(kCommittedBack);
      // A column number as row state, in the way MSHFlexGrid_KeyDown stores the edited column: the
      // row has to be checked again.
      fgData.TextMatrix(row, colRowState, "3");
    } else {
      fgData.TextMatrix(row, col, Edt.Text());
      move = true;
      if (!bMultiSelect) fgData.CellBackColor(kCommittedBack);
    }

    if (!bMultiSelect && (col == colFormat || col == colType)) {
      // A new type or format changes the meaning of the other cells, so the whole row is checked
      // at once, provided at least one orientation cell up to the last one in use is filled.
      const int last = LastInputColumn(fgData, row);
      bool any = false;
      for (int c = colOr1A; c <= last; ++c)
        if (!fgData.TextMatrix(row, c).empty()) any = true;
      if (any) {
        int inv = 1;
        bool force = true;
        if (RowIsValid(fgData, row, inv, txtMsg, force)) {
          m_newRowPending = false;
        } else {
          // The cursor goes to the first column at fault, and move is cleared so that the pressed
          // key does not carry it away again.
          fgData.Col(inv);
          UpdateFormula(fgData, value, fraFormula, fraStereonets, txtFormula, txtDataType,
                        txtDataObject, txtDataFormat);
          fgData.CellBackColor(kInvalidBack);
          move = false;
          txtFormula.Text(fgData.Text());
          fgData.SetFocus();
          Edt.Text(txtFormula.Text());
          Edt.Text("??");
          // Keeps the row open, so that a later arrow key compiles it again.
          m_newRowPending = true;
        }
      } else {
        fgData.SetFocus();
        // Without orientation values there is nothing to compile yet; the row counts as new until
        // they are typed.
        m_newRowPending = true;
        txtFormula.Text(fgData.Text());
        Edt.Text(txtFormula.Text());
      }
      UpdateGridDataLabel();
    }
  }

  // Reached with the cursor unmoved: the entry was refused, the type is unknown, the row failed
  // its check, or the caller is filling several cells and does the moving itself.
  if (!move || bMultiSelect) {
    SelectAll(Edt);
    if (!bMultiSelect) fgData.Redraw(true);
    return;
  }
  const int lastData = LastDataRow(fgData);
  int inv = 1;
  switch (KeyCode) {
    case forms::vbKeyDown:
      ValidateCellAndMoveOn(fgData, fraFormula, fraStereonets, txtFormula, txtDataType,
                            txtDataObject, txtDataFormat, txtMsg);
      value = fgData.Text();
      break;
    case forms::vbKeyReturn:
      RowIsValid(fgData, fgData.Row(), inv, txtMsg, m_cellValueChanged);
      fgData.SetFocus();
      break;
    case forms::vbKeyEscape:
    // Escape goes the same way as Left and does not undo anything: the entry is already in its
    // cell. Left then steps back, but not beyond column 1.
    case forms::vbKeyLeft:
      RowIsValid(fgData, fgData.Row(), inv, txtMsg, m_cellValueChanged);
      Edt.Visible(false);
      fgData.SetFocus();
      if (KeyCode == forms::vbKeyLeft && fgData.Col() > 1) fgData.Col(fgData.Col() - 1);
      break;
    case forms::vbKeyUp: {
      // Cleared before the check so that a request to retype seen afterwards stems from this
      // check. The cursor leaves the row only if the row is valid and no retyping was asked for.
      m_retypeRequested = false;
      bool force = m_cellValueChanged;
      if (RowIsValid(fgData, fgData.Row(), inv, txtMsg, force)) {
        if (!m_retypeRequested) {
          MoveToPreviousDataRow(fgData);
          txtFormula.Text(fgData.Text());
          Edt.Text(fgData.Text());
          value = fgData.Text();
        }
      } else {
        fgData.Col(inv);
      }
      fgData.SetFocus();
      int r = fgData.Row();
      RefreshNet1(r);
      break;
    }
    case forms::vbKeyRight: {
      fgData.SetFocus();
      const int r = fgData.Row();
      const int last = LastInputColumn(fgData, r);
      if (fgData.Col() <= 12) {
        // RefusedDuplicateId steps one column back and the common move below steps forward again:
        // an id refused in column 1 goes to 0, then to 1, and the cursor ends on the id to retype.
        if (RefusedDuplicateId(fgData, r, txtMsg)) {
          SelectAll(Edt);
          Edt.Visible(true);
        } else {
          txtMsg.Text("");
          txtMsg.ForeColor(kBlack);
          // The row is compiled once its last needed column is reached, or at once if it was valid
          // before the edit. Earlier in the row it is just marked for a later check.
          if (RowValidationOn() && (fgData.Col() >= last || m_validRowEdited)) {
            RowIsValid(fgData, r, inv, txtMsg, m_cellValueChanged);
            int rr = r;
            RefreshNet1(rr);
          } else if (m_cellValueChanged) {
            m_rowNeedsValidation = true;
          }
        }
      }
      m_validRowEdited = false;
      if (fgData.Col() < colComments) {
        fgData.Col(fgData.Col() + 1);
        SetBGColor(fgData, fgData.Row());
        SkipCellsWhenMovingRight(fgData);
      } else if (fgData.Row() == lastData) {
        // At the comments of the last data row a new row follows whatever this check returns. At
        // the comments of an earlier row the cursor stays.
        RowIsValid(fgData, fgData.Row(), inv, txtMsg, m_cellValueChanged);
        AddDataRow(fgData, txtMsg);
      }
      txtFormula.Text(fgData.Text());
      value = fgData.Text();
      break;
    }
    default: break;
  }
  UpdateFormula(fgData, value, fraFormula, fraStereonets, txtFormula, txtDataType, txtDataObject,
                txtDataFormat);
  fgData.Redraw(true);
}

// --- moves after an entry ---------------------------------------------------------------------

void cFlexGridInterface::ValidateCellAndMoveOn(forms::Grid& fgData, forms::Frame& fraFormula,
                                               forms::Frame& fraStereonets,
                                               forms::TextBox& TextFormula,
                                               forms::TextBox& txtDataType,
                                               forms::TextBox& txtDataObject,
                                               forms::TextBox& txtDataFormat,
                                               forms::TextBox& txtMsg) {
  {
    // The marking of an earlier refusal is removed only from an input cell that now passes its
    // check.
    std::string value = fgData.Text();
    if (fgData.Col() >= 1 && fgData.Col() <= kLastInputCol &&
        CellValueIsValid(fgData, value, fgData.Row(), fgData.Col(), txtMsg))
      fgData.CellBackColor(kWhite);
  }
  fgData.SetFocus();
  const int row = fgData.Row();
  int inv = 1;
  // On the last data row the cursor works its way right through the cells and finally adds a row;
  // on earlier rows it goes down to the next live row once the row is valid.
  if (row == LastDataRow(fgData)) {
    m_atLastDataRow = true;
    const std::string type = fgData.TextMatrix(row, colType);
    const std::string& format = fgData.TextMatrix(row, colFormat);
    const int col = fgData.Col();
    if (col <= 11) {
      const bool plane = type == "4";
      const char last = format.empty() ? '\0' : format.back();
      // True once the last needed cell has been reached: column 5 for type 4, column 7 for others,
      // or column 6 when the format ends in 3 or 4. With type 1 and format "13", the row is
      // compiled from column 6 on.
      if ((plane && col >= 5) || (!plane && col >= 7) ||
          (!plane && col == 6 && (last == '3' || last == '4'))) {
        RowIsValid(fgData, row, inv, txtMsg, m_cellValueChanged);
      } else if (m_cellValueChanged) {
        m_rowNeedsValidation = true;
      }
    }
    if (fgData.Col() < colComments) {
      fgData.Col(fgData.Col() + 1);
      SkipCellsWhenMovingRight(fgData);
      if (type == "8" && fgData.Col() == 4) fgData.Col(6);
      if (type == "4" && fgData.Col() == 6) fgData.Col(8);
    } else {
      const bool valid = RowIsValid(fgData, row, inv, txtMsg, m_cellValueChanged);
      // A row in state "0" lets the next row be added even when its check fails.
      if (valid || fgData.TextMatrix(row, colRowState) == "0") AddDataRow(fgData, txtMsg);
    }
  } else {
    m_atLastDataRow = false;
    if (fgData.Col() >= colComments) {
      if (RowIsValid(fgData, row, inv, txtMsg, m_cellValueChanged)) MoveToNextDataRow(fgData);
      else fgData.Col(inv);
    } else {
      m_retypeRequested = false;
      if (RowIsValid(fgData, row, inv, txtMsg, m_cellValueChanged)) {
        if (!m_retypeRequested) {
          MoveToNextDataRow(fgData);
          // Runs after the move, so the frame describes the row arrived at.
          UpdateFormula(fgData, fgData.Text(), fraFormula, fraStereonets, TextFormula,
                        txtDataType, txtDataObject, txtDataFormat);
        }
      } else if (inv < fgData.Col()) {
        fgData.Col(inv);
      } else {
        // The fault lies at or right of the cursor, in a cell perhaps not typed yet, so the cursor
        // simply goes on: with inv at 7 and the cursor in 5, it steps to 6. A fault further left
        // sends it back instead.
        fgData.Col(fgData.Col() + 1);
        SkipCellsWhenMovingRight(fgData);
      }
      int r = fgData.Row();
      RefreshNet1(r);
    }
  }
  fgData.SetFocus();
}

// --- focus-trap boxes -------------------------------------------------------------------------

void cFlexGridInterface::txtControl_GotFocus(forms::Grid& fgData, const std::string& strCellValue,
                                             forms::TextBox& Edt, forms::Frame& fraFormula,
                                             forms::TextBox& TextFormula,
                                             forms::TextBox& txtDataType,
                                             forms::TextBox& txtDataObject,
                                             forms::TextBox& txtDataFormat,
                                             forms::TextBox& txtMsg, int intIncrement) {
  const int row = fgData.Row(), col = fgData.Col();
  // Headings and the columns after the input ones are left alone, which also keeps the index into
  // m_defaultValues below within the input columns.
  if (col > kLastInputCol || row < fgData.FixedRows()) return;
  std::string value = strCellValue;
  if (col >= 1 && !CellValueIsValid(fgData, value, row, col, txtMsg)) {
    // What was typed stays, in the editor for retyping and in its cell, marked invalid; a blank
    // cell shows its column's default.
    Edt.Text(strCellValue);
    SelectAll(Edt);
    fgData.TextMatrix(row, col, strCellValue.empty() ? m_defaultValues[static_cast<size_t>(col)] : strCellValue);
    if (!strCellValue.empty()) {
      fgData.CellBackColor(kInvalidBack);
      fgData.CellForeColor(kRed);
      fgData.CellFontBold(true);
    }
    return;
  }
  fgData.TextMatrix(row, col, value);
  int inv = 1;
  // Unlike the commits of the cell editor, passing through with Tab does not force the check of
  // the row.
  bool force = false;
  if (RowIsValid(fgData, row, inv, txtMsg, force)) {
    if (intIncrement > 0 && col >= colComments) {
      if (row == LastDataRow(fgData)) {
        // With the file locked, Tab at the end of the last row leaves the cursor where it is.
        if (m_fileUnlocked) AddDataRow(fgData, txtMsg);
      } else {
        MoveToNextDataRow(fgData);
      }
    } else if (intIncrement < 0 && col <= 1) {
      // Going backwards from the first column leads to the row above in the same column, but never
      // into the headings.
      if (row > fgData.FixedRows()) fgData.Row(row - 1);
    } else {
      fgData.Col(col + intIncrement);
    }
    fgData.SetFocus();
  } else {
    // While the row is incomplete the cursor goes one cell right whatever intIncrement says, so
    // the missing values can be typed in turn. In the last column it stays.
    Edt.Text("");
    if (col < fgData.Cols() - 1) fgData.Col(col + 1);
    fgData.SetFocus();
    const int c = fgData.Col();
    // Data rows are counted from 1: with three heading rows, grid row 3 is "Data Row 1". The
    // column's name is put together from heading rows 1 and 2.
    DataSheetLayout::SetFormulaTitle(fraFormula, "Data Row " + std::to_string(fgData.Row() - fgData.FixedRows() + 1) +
                       " / " + fgData.TextMatrix(1, c) + " " + fgData.TextMatrix(2, c));
    TextFormula.Text(value);
    DescribeCell(fgData, c, txtDataType, txtDataObject, txtDataFormat);
  }
}
