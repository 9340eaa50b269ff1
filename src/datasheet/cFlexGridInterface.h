#pragma once
// The editing controller of the data worksheet's grid fgData (layout DataGridColumns). The
// worksheet owns one, hands it itself once (TransferForm), pushes its settings into the
// properties below and forwards the notifications of the grid, the cell editor and the Active
// Cell frame to it, passing the controls on every call. The controller keeps no copy of the
// data: every row lives in the grid's cells. It answers through its 13 events (arguments by
// reference, so that a handler can answer through them) and its modification flags.
//
// Here: the state, the events, cell validation (CellValueIsValid, IdIsUnique), row compilation
// (RowIsValid, with the relay of the compiler's questions), row colouring (SetBGColor), new rows
// (AddDataRow, IncrementId) and format conversion (DataFormatConversion).
#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/forms/Event.h"

namespace forms {
class Form;
class Frame;
class Grid;
class TextBox;
}  // namespace forms
class cDataCompilation;
class cDataConversion;
class cFaultSlipDataValidation;
class cOrvaneFunctions;
class cOrvaneSub;

class cFlexGridInterface {
public:
  cFlexGridInterface();
  ~cFlexGridInterface();
  cFlexGridInterface(const cFlexGridInterface&) = delete;
  cFlexGridInterface& operator=(const cFlexGridInterface&) = delete;

  // --- Events, in declaration order ----------------------------------------------------------
  forms::Event<int&> RefreshNet1;                     // ActiveRow: redraw the single-datum net
  forms::Event<> RefreshNet2;                         // redraw the net of all data
  forms::Event<int&> DataCompilationRefreshNet1;      // ActiveRow, during a compilation
  forms::Event<> CopyTxtEditToFlexGrid;               // never raised
  forms::Event<std::string&, float&, float&> LineNotInPlane;  // action, NewPlunge, NewAzimuth
  // action, NewDip1, NewDir1, NewDip2, NewDir2
  forms::Event<std::string&, float&, float&, float&, float&> DataNotOrthogonal;
  forms::Event<std::string&, std::string&> SlipSenseUndefined;  // action, NewSlipSense
  forms::Event<int&> ClearDataBackground;             // Row; never raised
  forms::Event<> UpdateGridDataLabel;                 // rewrite the header captions
  forms::Event<int&> ActiveCol;                       // NewCol; never raised
  forms::Event<std::string&> UpdateTxtEdit;           // Text; never raised
  forms::Event<> UnlockFile;                          // never raised
  forms::Event<std::string&, std::string&> DefinePitch;  // PitchAngle, NewPitchDirection

  // --- Properties --------------------------------------------------------------------------------
  // Default text of input column index (0 to 14); another index throws std::out_of_range.
  void DefaultValues(int index, const std::string& value);
  const std::string& DefaultValues(int index) const;
  void DataRowValidation(bool v) { m_dataRowValidation = v; }
  bool DataRowValidation() const { return m_dataRowValidation; }
  void RowNeedsValidation(bool v) { m_rowNeedsValidation = v; }
  bool RowNeedsValidation() const { return m_rowNeedsValidation; }
  void ShowValidationMessages(bool v) { m_showValidationMessages = v; }
  bool ShowValidationMessages() const { return m_showValidationMessages; }
  void DataModifiedSinceLastSave(bool v) { m_dataModifiedSinceLastSave = v; }
  bool DataModifiedSinceLastSave() const { return m_dataModifiedSinceLastSave; }
  void DataModifiedSinceLastTransfer(bool v) { m_dataModifiedSinceLastTransfer = v; }
  bool DataModifiedSinceLastTransfer() const { return m_dataModifiedSinceLastTransfer; }
  void DataLineAddedSinceLastTransfer(bool v) { m_dataLineAddedSinceLastTransfer = v; }
  bool DataLineAddedSinceLastTransfer() const { return m_dataLineAddedSinceLastTransfer; }
  void DataValidated(bool v) { m_dataValidated = v; }
  bool DataValidated() const { return m_dataValidated; }
  // Declination text of the site ("12W", "7E", "-3"): whole degrees, east positive, west
  // negative; an empty or unreadable text gives 0.
  void Declination(const std::string& text);
  int Declination() const { return m_declination; }
  void FileUnlocked(bool v) { m_fileUnlocked = v; }
  bool FileUnlocked() const { return m_fileUnlocked; }
  void FooterRows(int v) { m_footerRows = v; }
  int FooterRows() const { return m_footerRows; }
  void PreviousRow(int v) { m_previousRow = v; }
  int PreviousRow() const { return m_previousRow; }
  // Held within 10 to 45.
  void HalfDiederAngleNeof(int v);
  int HalfDiederAngleNeof() const { return m_halfDiederAngleNeof; }
  void TransferForm(forms::Form& fForm) { m_dataSheetForm = &fForm; }
  // The grid row being compiled by RowIsValid (-1 outside a compilation): the compiler's
  // questions carry no row, their answers belong to this one.
  int CompilingRow() const { return m_compilingRow; }
  void DataAppend(bool v) { m_dataAppend = v; }
  bool DataAppend() const { return m_dataAppend; }

  // State shared with the navigation and editor handling.
  void NewRowPending(bool v) { m_newRowPending = v; }
  bool NewRowPending() const { return m_newRowPending; }
  void RetypeRequested(bool v) { m_retypeRequested = v; }
  bool RetypeRequested() const { return m_retypeRequested; }
  void CellValueChanged(bool v) { m_cellValueChanged = v; }
  bool CellValueChanged() const { return m_cellValueChanged; }
  bool& CellValueChangedRef() { return m_cellValueChanged; }
  void AtLastDataRow(bool v) { m_atLastDataRow = v; }
  bool AtLastDataRow() const { return m_atLastDataRow; }
  void ValidRowEdited(bool v) { m_validRowEdited = v; }
  bool ValidRowEdited() const { return m_validRowEdited; }
  unsigned InactiveCellColor() const { return m_inactiveCellColor; }
  cFaultSlipDataValidation& FaultSlipDataValidation() { return *m_faultSlipDataValidation; }
  // Why the last cell refused by CellValueIsValid or RowIsValid was refused, with where:
  // "Row 002, Dip: 95 is above 90" (the row named by its Id). Empty while nothing was refused.
  const std::string& LastRefusal() const { return m_lastRefusal; }

  // --- Rows ----------------------------------------------------------------------------------
  // Adds a data row below the last one (only while the file is unlocked): the next identifier,
  // format, type and columns 8 to 13 of the row above, RowState "3", pending validation; the
  // cursor on its Type cell, whose text goes into the worksheet's txtEdit. txtMsg is not used.
  void AddDataRow(forms::Grid& fgData, forms::TextBox& txtMsg);
  // The identifier that follows PreviousID in its series (the largest number with its prefix
  // among the data rows above the last, plus one); writes the sort key of the current row.
  std::string IncrementId(forms::Grid& fgData, const std::string& PreviousID);
  // Checks input columns 1 to 13 of one row and, with row validation on, compiles it into
  // columns 15 to 46 (see the source for the order). InvalidPos receives the first invalid
  // column (1 when none). Returns False for an invalid cell or a refused row index.
  bool RowIsValid(forms::Grid& fgData, int Row, int& InvalidPos, forms::TextBox& txtMsg,
                  bool& bCellValueHasChanged);
  // Paints input cells 1 to 14 of a row white where its data type uses them and grey where it
  // does not (emptying some), and sets the widths of columns 4 to 7.
  void SetBGColor(forms::Grid& grid, int row);
  // Rewrites the input columns 4 to 8 of the current row in strNewDataFormat from its compiled
  // columns. False (with a warning) only for the format "00".
  bool DataFormatConversion(forms::Grid& fgData, int lngRow, int lngCol,
                            const std::string& strOldDataFormat,
                            const std::string& strNewDataFormat,
                            forms::TextBox& strRevisedDataFormat, bool& bDataFormatChanged);

  // --- Cell checks (used by the grid's own handlers) -----------------------------------------
  // Applies the rule of column (1 to 14) to value (corrected or replaced in place); False writes
  // the column into RowState. txtMsg always ends empty and black, or red with the refusal.
  bool CellValueIsValid(forms::Grid& fgData, std::string& value, int row, int column,
                        forms::TextBox& txtMsg);
  // Whether the column's rule accepts the text, asked on the side: the row's state, its sort key
  // and the message box stay as they were. Columns outside 1 to 14 have no rule.
  bool CellTextAccepted(forms::Grid& fgData, int row, int column, std::string value);
  // True when no other live data row holds the row's identifier (always with validation off).
  bool IdIsUnique(forms::Grid& fgData, int row);
  // Leaving a cell past the identifier of a row whose identifier another row holds: the cursor goes
  // back one column and the message asks for another identifier. True when it did.
  bool RefusedDuplicateId(forms::Grid& fgData, int row, forms::TextBox& txtMsg);

  // The text a projected slip line is written back with: whole degrees, halves to even.
  static std::string WholeDegreeText(float degrees);

  // --- Navigation (the worksheet forwards the grid's notifications) ---------------------------
  // The grid has applied a key's own move before its KeyDown arrives, and raises LeaveCell,
  // RowColChange, EnterCell and SelChange in that order; these operations rely on it.
  // The Active Cell frame for the current cell: captions, value box, descriptions.
  void UpdateFormula(forms::Grid& fgData, const std::string& CellValue, forms::Frame& fraFormula,
                     forms::Frame& fraStereogram, forms::TextBox& TextFormula,
                     forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                     forms::TextBox& txtDataFormat);
  // UpdateFormula, then the check of an orientation value (corrected into CellValue) or the
  // row's comment in txtMsg.
  void MSHFlexGrid_SelChange(forms::Grid& fgData, std::string& CellValue, forms::Frame& fraFormula,
                             forms::Frame& fraStereonets, forms::TextBox& TextFormula,
                             forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                             forms::TextBox& txtDataFormat, forms::TextBox& txtMsg);
  // Moves the cursor over the input cells that the row's data type does not use.
  void SkipCellsWhenMovingRight(forms::Grid& fgData);
  // The column the cursor is sent to from col of row (col itself when the row uses that cell).
  static int ColumnPastUnusedCells(const forms::Grid& fgData, int row, int col);
  // The first input cell of row, from column `from` on and left of `before`, that is still to be
  // typed: empty or refused by its column (cells the row's type does not use are passed over);
  // `before` when every cell in between holds an accepted value.
  int FirstCellToType(forms::Grid& fgData, int row, int from, int before);
  // The row the last compilation question sent back (Retype, Cancel), -1 when none is left:
  // the row is compiled again, valid, or another row was sent back since.
  int SentBackRow() const { return m_sentBackRow; }
  // While the file is unlocked, the row below the last data row is where a new row is typed: a
  // click below the last row lands there, Down from the last row goes there, and a character
  // typed there appends a row (AddDataRow) before it reaches the cell. -1 while locked.
  int NewRowSlot(const forms::Grid& fgData) const { return m_fileUnlocked ? LastDataRow(fgData) + 1 : -1; }
  void MSHFlexGrid_KeyDown(forms::Grid& fgData, int KeyCode, forms::TextBox& txtMsg);
  void MSHFlexGrid_EnterCell(forms::Grid& fgData, int PreviousRow, int PreviousCol,
                             forms::TextBox& txtMsg);
  void MSHFlexGrid_LeaveCell(forms::Grid& fgData, forms::TextBox& Edt, int& PreviousRow,
                             int& PreviousCol);
  void MSHFlexGrid_GotFocus(forms::Grid& fgData, forms::TextBox& Edt, forms::TextBox& txtMsg,
                            const std::string& strOldValue);
  void ChangeCellWithMouseDuringInput(forms::Grid& fgData, forms::TextBox& txtMsg);

  // --- Cell editor ----------------------------------------------------------------------------
  // Opens the editor over the current cell: KeyAscii > 32 (or < 0) starts it with that
  // character, any other code with the cell's text selected.
  void MSHFlexGrid_Edit(forms::Grid& fgData, forms::TextBox& Edt, forms::TextBox& Formula,
                        int KeyAscii);
  // A key in the value box (before it changes the box): copies the box, commits on Enter.
  void EditFormula(forms::Grid& fgData, forms::TextBox& Edt, forms::TextBox& txtFormula,
                   int KeyCode, forms::Frame& fraFormula, forms::Frame& fraStereonets,
                   forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                   forms::TextBox& txtDataFormat, forms::TextBox& txtMsg);
  // A key in the cell editor: Enter, Esc and the arrows commit the entry and move; other keys
  // only mark the data modified. bMultiSelect: the entry repeated on a further selected row.
  void EditKeyCode(forms::Grid& fgData, forms::TextBox& Edt, forms::TextBox& txtFormula,
                   int& KeyCode, forms::Frame& fraFormula, forms::Frame& fraStereonets,
                   forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                   forms::TextBox& txtDataFormat, forms::TextBox& txtMsg, bool bMultiSelect);
  // A focus-trap box beside the grid got the focus: Tab (+1) or Shift+Tab (-1) in the grid.
  void txtControl_GotFocus(forms::Grid& fgData, const std::string& strCellValue,
                           forms::TextBox& Edt, forms::Frame& fraFormula,
                           forms::TextBox& TextFormula, forms::TextBox& txtDataType,
                           forms::TextBox& txtDataObject, forms::TextBox& txtDataFormat,
                           forms::TextBox& txtMsg, int intIncrement);
  // Moves to the nearest row below / above that is not marked IsDeleted.
  void MoveToNextDataRow(forms::Grid& fgData);
  void MoveToPreviousDataRow(forms::Grid& fgData);
  // Checks the current cell, compiles the row when due and moves on (right on the last data
  // row, down elsewhere).
  void ValidateCellAndMoveOn(forms::Grid& fgData, forms::Frame& fraFormula,
                             forms::Frame& fraStereonets, forms::TextBox& TextFormula,
                             forms::TextBox& txtDataType, forms::TextBox& txtDataObject,
                             forms::TextBox& txtDataFormat, forms::TextBox& txtMsg);
  // Last input column of a row: 5 for planes, 6 for faults given by pitch or rake, else 7.
  static int LastInputColumn(const forms::Grid& fgData, int row);

private:
  // Relay of the compiler's questions while a row compiles.
  void oDataCompilation_DataNotOrthogonal(std::string& action, float& NewDip1, float& NewDir1,
                                          float& NewDip2, float& NewDir2);
  void oDataCompilation_LineNotInPlane(std::string& action, float& NewPlunge, float& NewAzimuth);
  void oDataCompilation_SlipSenseUndefined(std::string& action, std::string& NewSlipSense);
  void oDataCompilation_RefreshNet1(int& ActiveRow);
  void oDataCompilation_DefinePitch(std::string& PitchAngle, std::string& NewPitchDirection);

  void ConvertAndWrite(forms::Grid& fgData, int row, cDataConversion& conversion,
                       forms::TextBox& strRevisedDataFormat);
  bool IdTakenElsewhere(const forms::Grid& fgData, const std::string& id, int row, int lastRow);
  void CompileRow(forms::Grid& fgData, int Row);

  // Navigation and editor helpers.
  int LastDataRow(const forms::Grid& fgData) const;
  bool RowValidationOn() const;
  bool CompileWith(forms::Grid& fgData, int row, int& inv, forms::TextBox& txtMsg, bool force);
  bool CellIsValid(forms::Grid& fgData, int row, int col, forms::TextBox& txtMsg);
  void SelectAllOfEditor();
  void DescribeCell(forms::Grid& fgData, int col, forms::TextBox& txtDataType,
                    forms::TextBox& txtDataObject, forms::TextBox& txtDataFormat);
  void KeyRight(forms::Grid& fgData, forms::TextBox& txtMsg);
  void KeyUp(forms::Grid& fgData, forms::TextBox& txtMsg);
  void KeyDown(forms::Grid& fgData, forms::TextBox& txtMsg);
  void BottomReached(forms::Grid& fgData, forms::TextBox& txtMsg);
  void NewRowSlotReached(forms::Grid& fgData, forms::TextBox& txtMsg);
  void RewriteForNewType(forms::Grid& fgData, int row, const std::string& type, bool& move);

  bool m_dataRowValidation = false;
  bool m_newRowPending = false;
  std::string m_lastRefusal;
  bool m_dataModifiedSinceLastSave = false;
  bool m_dataModifiedSinceLastTransfer = false;
  bool m_dataLineAddedSinceLastTransfer = false;
  bool m_dataAppend = false;
  bool m_dataValidated = false;
  bool m_rowNeedsValidation = false;
  bool m_showValidationMessages = false;
  bool m_retypeRequested = false;
  int m_halfDiederAngleNeof = 0;
  bool m_fileUnlocked = false;
  bool m_cellValueChanged = false;
  int m_declination = 0;
  std::array<std::string, 15> m_defaultValues;
  bool m_atLastDataRow = false;
  int m_footerRows = 0;
  int m_previousRow = 0;
  int m_compilingRow = -1;
  // The row a compilation question last sent back (Retype, Cancel, or a question left open), with
  // its input cells as they stood then: a click on it compiles it again only once they changed.
  bool m_questionSentBack = false;
  int m_sentBackRow = -1;
  std::array<std::string, 14> m_sentBackCells;
  bool UnchangedSinceSentBack(const forms::Grid& fgData, int row) const;
  bool m_validRowEdited = false;
  unsigned m_inactiveCellColor = 0xC8C8C8;
  forms::Form* m_dataSheetForm = nullptr;

  std::unique_ptr<cFaultSlipDataValidation> m_faultSlipDataValidation;
  std::unique_ptr<cOrvaneFunctions> m_orvaneFunctions;
  std::unique_ptr<cOrvaneSub> m_orvaneSub;
  cDataCompilation* m_dataCompilation = nullptr;  // live only while a row compiles

  // Identifier index of the data rows, rebuilt when the grid's identifier or marker columns
  // changed, so that checking every row of a grid stays linear. It holds each live row under the
  // hash of its identifier, sorted (16 bytes a row; the identifiers stay in the grid, which is
  // unchanged while the index is current): rows whose hashes match are compared by their texts.
  struct IdIndex {
    const forms::Grid* grid = nullptr;
    unsigned long long revision = ~0ull;
    int rows = -1, fixedRows = -1;
    std::vector<std::pair<std::size_t, int>> rowsByHash;
  } m_idIndex;
};
