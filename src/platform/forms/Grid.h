#pragma once
// The flexible grid: a table of texts with fixed (header) rows and columns, per-cell colours,
// font flags and alignment, column widths and row heights in twips (height 0 hides a row), a
// current cell (Row, Col) with a selection reaching to (RowSel, ColSel), scrolling (TopRow,
// LeftCol), Redraw, AddItem, RemoveItem, Clear, sorting and moving of rows.
//
// Cells are kept by column (compact texts, and format indexes by chunks of rows), a column
// holding storage only for what was written to it, so that the columns a row leaves empty cost
// (nearly) nothing. Rows reach their cells through a table of row slots, so that adding,
// removing, sorting and moving rows move slot numbers rather than texts: filling, sorting and
// scrolling a grid of many thousand rows stays quick.
//
// Events and their order
//   When the current cell changes (from code, keys or the mouse):
//       LeaveCell (Row/Col still the old cell), the cell changes, RowColChange, EnterCell,
//       SelChange; and Scroll when the move scrolled the grid.
//   When only the selection's far corner changes: SelChange.
//   Setting Row or Col from code collapses RowSel or ColSel onto it (set RowSel/ColSel after
//   Row/Col to select a block). Setting them to the cell that is already current raises nothing.
//   With RaiseCellEventsFromCode(false) the grid raises none of these for moves made from code
//   (user moves still raise them).
//   TopRow or LeftCol changed (code or user): Scroll.
//
//   Navigation keys (arrows, Page Up/Down, Home, End; Shift extends the selection, Ctrl+Home and
//   Ctrl+End go to the first and last cell) are applied by the grid BEFORE the key is reported:
//   UserKeyDown(key) moves the cell (the events above), then raises KeyDown(KeyCode, Shift), so
//   that a KeyDown handler sees the cell the key led to (Col - 1 is the cell just left by a
//   Right arrow). Moves skip hidden rows and columns (height or width 0) and stop at the edges.
//   Other keys: KeyDown, then KeyPress for a character (UserKey), then KeyUp. Tab is not taken by
//   the grid: the form moves the focus (Form::UserTab).
//
//   Mouse: UserMouseDown on a cell first moves the current cell (events above), a press on a
//   fixed column header selects the whole column (Row = FixedRows, RowSel = Rows - 1) and on a
//   fixed row header the whole row (AllowBigSelection); Shift+press extends the selection; a
//   right-button press does not move the cell. Then MouseDown. UserMouseMove with the left
//   button held extends the selection (SelChange), then MouseMove. UserMouseUp: MouseUp, then
//   Click. UserDblClick: DblClick (the press, release and click of the first click came
//   before), then MouseUp. UserClickCell/UserDblClickCell run the whole sequence on a visible cell.
//
// Cell formats: CellBackColor, CellForeColor, CellFontBold, CellFontItalic and CellAlignment
// read the current cell; setting them (and setting Text) writes the current cell, or every cell
// of the selection when FillStyle is flexFillRepeat. A colour of 0 means "the grid's default
// colour" (BackColor / ForeColor, or the fixed colours on fixed cells), as on the platform.
//
// Invalid row or column numbers throw std::out_of_range (the platform raised a run-time error).
#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/forms/CellTexts.h"
#include "platform/forms/Control.h"
#include "platform/forms/GridFormats.h"

namespace forms {

inline constexpr int flexFillSingle = 0, flexFillRepeat = 1;
inline constexpr int flexMergeNever = 0, flexMergeFree = 1;
inline constexpr int flexSortNone = 0, flexSortGenericAscending = 1,
                     flexSortGenericDescending = 2, flexSortNumericAscending = 3,
                     flexSortNumericDescending = 4, flexSortStringNoCaseAscending = 5,
                     flexSortStringNoCaseDescending = 6, flexSortStringAscending = 7,
                     flexSortStringDescending = 8, flexSortCustom = 9;
inline constexpr int flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
                     flexAlignCenterTop = 3, flexAlignCenterCenter = 4,
                     flexAlignCenterBottom = 5, flexAlignRightTop = 6,
                     flexAlignRightCenter = 7, flexAlignRightBottom = 8, flexAlignGeneral = 9;
inline constexpr int flexSelectionFree = 0, flexSelectionByRow = 1, flexSelectionByColumn = 2;
inline constexpr int flexResizeNone = 0, flexResizeColumns = 1, flexResizeRows = 2,
                     flexResizeBoth = 3;

// Format of one cell. Colours 0 and alignment -1 mean "the grid's default".
struct CellFormat {
  Color back = 0;
  Color fore = 0;
  signed char align = -1;
  bool bold = false;
  bool italic = false;
  bool operator==(const CellFormat&) const = default;
};

class Grid : public Control {
public:
  Grid();
  const char* TypeName() const override { return "Grid"; }

  // --- structure -----------------------------------------------------------------------------
  int Rows() const { return rows_; }
  void Rows(int n);  // at least FixedRows; the current cell and TopRow follow when cut off
  int Cols() const { return cols_; }
  void Cols(int n);
  int FixedRows() const { return fixedRows_; }
  void FixedRows(int n);  // 0..Rows-1 (a grid keeps one non-fixed row when it has rows)
  int FixedCols() const { return fixedCols_; }
  void FixedCols(int n);

  int ColWidth(int c) const;
  void ColWidth(int c, int twips);  // c = -1: every column; twips < 0: the default width
  int RowHeight(int r) const;
  void RowHeight(int r, int twips);  // r = -1: every row; 0 hides the row; < 0: the default
  int ColAlignment(int c) const;
  void ColAlignment(int c, int align);  // c = -1: every column
  long RowData(int r) const;
  void RowData(int r, long v);
  long ColData(int c) const;
  void ColData(int c, long v);

  // --- texts ---------------------------------------------------------------------------------
  // A cell's text, by value: cells are stored compactly (CellTexts), not as strings.
  std::string TextMatrix(int r, int c) const;
  // The same text without a copy, for readers of many cells; valid until any cell changes.
  std::string_view TextView(int r, int c) const;
  void TextMatrix(int r, int c, const std::string& v);
  std::string Text() const { return TextMatrix(row_, col_); }
  void Text(const std::string& v);  // current cell, or the selection with flexFillRepeat
  // A number that grows whenever a text of column c may have changed (a cell written, rows or
  // columns added, removed, moved or sorted, the grid cleared): a cache of a column's texts is
  // current while it is unchanged.
  unsigned long long TextRevision(int c) const;
  // The same for the formats (colours, bold, italic, alignment) of column c's cells.
  unsigned long long FormatRevision(int c) const;
  // A number that grows whenever any of the above does: while it is unchanged, so is every
  // column's text and format revision.
  unsigned long long Revision() const { return revision_; }
  // Texts of a whole row joined by tabs (the AddItem form).
  std::string RowText(int r) const;

  // Inserts a row at index (default: at the end) holding the tab-separated texts from column 0.
  // index must lie in FixedRows..Rows.
  void AddItem(const std::string& tabbedText, int index = -1);
  // Removes a row. The last non-fixed row cannot be removed (std::logic_error), nor a fixed row.
  void RemoveItem(int index);
  // Empties every cell's text and format; rows, columns, widths and heights stay.
  void Clear();
  // Sorts whole rows by the key columns Col..ColSel (left to right). The rows sorted are
  // Row..RowSel, or all non-fixed rows when Row equals RowSel. Equal keys keep their order.
  // Generic sorts compare two numbers by value and anything else as text (case-insensitive),
  // so an empty key comes first in ascending order; numeric sorts read texts as numbers (not a
  // number: 0); string sorts compare texts. flexSortCustom asks Compare(row1, row2, result).
  // Formats, heights and RowData travel with their rows. The current cell stays where it was.
  void Sort(int how);
  // Moves row r to position newPos (rows between shift by one). Both non-fixed.
  void RowPosition(int r, int newPos);
  void ColPosition(int c, int newPos);

  // --- current cell and selection ------------------------------------------------------------
  int Row() const { return row_; }
  void Row(int r);
  int Col() const { return col_; }
  void Col(int c);
  int RowSel() const { return rowSel_; }
  void RowSel(int r);
  int ColSel() const { return colSel_; }
  void ColSel(int c);
  bool RaiseCellEventsFromCode() const { return codeEvents_; }
  void RaiseCellEventsFromCode(bool v) { codeEvents_ = v; }
  int SelectionMode() const { return selectionMode_; }
  void SelectionMode(int v) { selectionMode_ = v; }
  bool AllowBigSelection() const { return allowBigSelection_; }
  void AllowBigSelection(bool v) { allowBigSelection_ = v; }
  int AllowUserResizing() const { return allowUserResizing_; }
  void AllowUserResizing(int v) { allowUserResizing_ = v; }

  // --- cell formats (current cell / selection, see above) --------------------------------------
  int FillStyle() const { return fillStyle_; }
  void FillStyle(int v) { fillStyle_ = v; }
  Color CellBackColor() const { return Format(row_, col_).back; }
  void CellBackColor(Color c);
  Color CellForeColor() const { return Format(row_, col_).fore; }
  void CellForeColor(Color c);
  bool CellFontBold() const { return Format(row_, col_).bold; }
  void CellFontBold(bool v);
  bool CellFontItalic() const { return Format(row_, col_).italic; }
  void CellFontItalic(bool v);
  int CellAlignment() const;
  void CellAlignment(int align);
  const CellFormat& Format(int r, int c) const;
  // Gives cell (r, c) a text colour and weight; the current cell and the selection stay where
  // they are. A cell outside the grid is left alone.
  void CellLook(int r, int c, Color fore, bool bold);
  // Colours a cell is drawn with, defaults resolved (fixed cells use the fixed colours).
  Color EffectiveBackColor(int r, int c) const;
  Color EffectiveForeColor(int r, int c) const;
  int EffectiveAlignment(int r, int c) const;

  Color BackColorFixed() const { return backColorFixed_; }
  void BackColorFixed(Color c);
  Color ForeColorFixed() const { return foreColorFixed_; }
  void ForeColorFixed(Color c);
  Color BackColorSel() const { return backColorSel_; }
  void BackColorSel(Color c);
  Color ForeColorSel() const { return foreColorSel_; }
  void ForeColorSel(Color c);
  Color BackColorBkg() const { return backColorBkg_; }
  void BackColorBkg(Color c);
  Color GridColor() const { return gridColor_; }
  void GridColor(Color c);

  // --- drawing and scrolling -----------------------------------------------------------------
  // While Redraw is off the peer hears nothing; switching it on reports what changed meanwhile,
  // once each: the structure (rows, columns, fixed counts) when that changed, else the sizes,
  // the cells written (the range holding them), the selection and the scrolling.
  // Merging: with MergeCells flexMergeFree, neighbouring cells of equal, non-empty text in a row
  // whose MergeRow is set show as one cell (fixed columns take no part).
  int MergeCells() const { return mergeCells_; }
  void MergeCells(int v);
  bool MergeRow(int r) const;
  void MergeRow(int r, bool v);
  // The first and last columns of the merged cell holding (r, c); both c when it is not merged.
  void MergedColumns(int r, int c, int& first, int& last) const;

  bool Redraw() const { return redraw_; }
  void Redraw(bool v);
  int TopRow() const { return topRow_; }
  void TopRow(int r);  // first non-fixed row shown; kept within FixedRows..Rows-1
  int LeftCol() const { return leftCol_; }
  void LeftCol(int c);

  // Geometry in twips from the grid's top-left corner, with the current scrolling.
  int RowPos(int r) const;
  int ColPos(int c) const;
  bool RowIsVisible(int r) const;  // shown, wholly or in part, in the grid's area
  bool ColIsVisible(int c) const;
  int CellLeft() const { return ColPos(col_); }
  int CellTop() const { return RowPos(row_); }
  int CellWidth() const { return ColWidth(col_); }
  int CellHeight() const { return RowHeight(row_); }
  // The cell under a point (twips from the grid's corner); false when none.
  bool HitTest(float x, float y, int& row, int& col) const;
  int MouseRow() const { return mouseRow_; }
  int MouseCol() const { return mouseCol_; }

  // --- events --------------------------------------------------------------------------------
  Event<> EnterCell;
  Event<> LeaveCell;
  Event<> RowColChange;
  Event<> SelChange;
  Event<> Scroll;
  Event<int, int, int&> Compare;  // row1, row2, result (-1, 0, 1) for flexSortCustom

  // --- user input (see the header comment) ---------------------------------------------------
  void UserKeyDown(int keyCode, int shift = 0) override;
  void UserMouseDown(int button, int shift, float x, float y) override;
  void UserMouseMove(int button, int shift, float x, float y) override;
  void UserMouseUp(int button, int shift, float x, float y) override;
  void UserClick() override;
  void UserDblClick() override;
  void UserClickCell(int r, int c, int button = vbLeftButton, int shift = 0);
  void UserDblClickCell(int r, int c);
  // The user scrolls with the scroll bars (Scroll when it moved).
  void UserScroll(int topRow, int leftCol);
  // The user drags a column border.
  void UserSetColWidth(int c, int twips) { ColWidth(c, twips); }

  static constexpr int kDefaultColWidth = 960;
  static constexpr int kDefaultRowHeight = 240;

  // Bytes the cells' texts and formats hold.
  std::size_t CellBytes() const { return text_.BytesHeld() + fmt_.BytesHeld(); }

private:
  size_t Slot(int r) const { return rowSlot_[static_cast<size_t>(r)]; }
  size_t SlotCount() const { return rowSlot_.size() + freeSlots_.size(); }
  // A slot for a new row (one given back earlier, lowest first, or a new one), its cells empty.
  std::uint32_t TakeSlot();
  // Gives a row's slot back, its cells emptied.
  void ReleaseSlot(std::uint32_t slot);
  void CheckRow(int r) const;
  void CheckCol(int c) const;
  // Changes the format of every target cell (current cell or selection) through modify.
  template <class F>
  void ModifyTargetFormats(F&& modify);
  // The palette entry of a format, added when new.
  std::uint32_t PaletteIndex(const CellFormat& f);
  template <class F>
  void ApplyToTarget(F&& f);  // current cell or selection per FillStyle
  // The cells a change applies to: the current cell, or the selection when FillStyle repeats.
  struct CellRange {
    int r1, c1, r2, c2;
  };
  CellRange TargetCells() const;
  void MoveCurrent(int r, int c, int rSel, int cSel, bool fromCode, bool scroll = true);
  void EnsureVisible(int r, int c);
  void SetTop(int topRow, int leftCol, bool raise);
  int NextVisibleRow(int r, int step) const;
  int NextVisibleCol(int c, int step) const;
  int VisibleRowsFrom(int top) const;
  int FixedHeight() const;
  int FixedWidth() const;
  int MaxTopRow() const;
  int MaxLeftCol() const;
  void UserTarget(int& r, int& c, int& rs, int& cs) const;
  void ClampCurrent();
  void Changed(Prop p);
  void CellsChanged(int r1, int c1, int r2, int c2);
  // Rows or columns moved (a sort, a new position): their cells and sizes changed, not their count.
  void RowsMoved(int r1, int r2);
  void ResizeStorage(int rows, int cols);

  int rows_ = 2, cols_ = 2, fixedRows_ = 1, fixedCols_ = 1;
  // Texts by column, eight bytes a cell written (short texts in place, long ones in a shared
  // pool). Cell formats are indexes into a palette of the distinct formats (entry 0 the
  // default), by column and chunks of slots. The palette only grows, and its entries never
  // move: a format returned by Format stays valid.
  // rowSlot_[r] is the slot of row r; the other slots are free (freeSlots_, a heap giving the
  // lowest first), their cells empty.
  CellTexts text_;
  std::vector<std::uint32_t> rowSlot_, freeSlots_;
  std::vector<unsigned long long> colRevision_, colFormatRevision_;
  unsigned long long structureRevision_ = 0;
  unsigned long long revision_ = 0;
  void Bump(unsigned long long& r) {
    ++r;
    ++revision_;
  }
  GridFormats fmt_;
  std::deque<CellFormat> palette_{CellFormat{}};
  std::map<std::pair<std::uint64_t, std::uint32_t>, std::uint32_t> paletteIndex_;
  std::vector<int> rowHeight_, colWidth_, colAlign_;
  int defaultRowHeight_ = kDefaultRowHeight, defaultColWidth_ = kDefaultColWidth;
  std::vector<long> rowData_, colData_;
  int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
  int topRow_ = 1, leftCol_ = 1;
  int fillStyle_ = flexFillSingle;
  int selectionMode_ = flexSelectionFree;
  bool allowBigSelection_ = true;
  int allowUserResizing_ = flexResizeNone;
  bool codeEvents_ = true;
  bool redraw_ = true;
  int mergeCells_ = flexMergeNever;
  std::vector<int> mergeRows_;
  // Changes held back while Redraw is off: the kinds (bits by Prop) and the cells written.
  unsigned pendingProps_ = 0;
  bool pendingCells_ = false;
  int pendingR1_ = 0, pendingC1_ = 0, pendingR2_ = 0, pendingC2_ = 0;
  bool mouseSelecting_ = false;
  int mouseRow_ = 0, mouseCol_ = 0;
  Color backColorFixed_ = vbButtonFace, foreColorFixed_ = vbButtonText;
  Color backColorSel_ = vbHighlight, foreColorSel_ = vbHighlightText;
  Color backColorBkg_ = vbApplicationWorkspace, gridColor_ = 0xC0C0C0;
};

}  // namespace forms
