// What the worksheet's parts ask of it, answered from its controls and state.
#include "datasheet/frmOrvaneDataSheet.h"

#include <algorithm>
#include <cstddef>

#include "datasheet/cDataSheetClipboard.h"
#include "datasheet/cDataSheetFileIO.h"
#include "datasheet/cDataSheetProcessingLink.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/DataSheetLayout.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/cFlexGridInterface.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/Clipboard.h"
#include "platform/services/Services.h"

using namespace forms;

// Gives the worksheet's parts one way to its controls: they ask by row, column, index or text, and
// the methods pass this on to the grid, boxes, menus and frames, or to helper objects such as
// oFlexGridInterface and undo_. Cell texts stay in the grid, so a read gives what it holds at that
// moment. Moves made by code that must not count as the user's run under a QuietGuard on
// bfgDataSelChangeDisabled, the flag the mouse handlers and the header sort use too. Some calls
// build on earlier ones: DescribeCell fills what ShowCellDescription shows, and ShowRowProgress
// sets the range RowProgress moves in.
int frmOrvaneDataSheet::GridRows() const { return fgData().Rows(); }
// Rows count from 0, so the number of header rows is also the index of the first row below them:
// with 2 fixed rows, rows 0 and 1 are headers and the data starts at row 2.
int frmOrvaneDataSheet::FirstDataRow() const { return fgData().FixedRows(); }

// The returned function keeps a reference to the grid and reads the cell when it is called, not
// now. It sees later edits and must not be used once the form is gone.
std::function<std::string(int, int)> frmOrvaneDataSheet::DataCells() const {
  const Grid& grid = fgData();
  return [&grid](int row, int col) { return grid.TextMatrix(row, col); };
}

void frmOrvaneDataSheet::CellText(int row, int col, const std::string& text) { fgData().TextMatrix(row, col, text); }

// Fills the row from column 0, which holds the row number. Surplus texts are dropped, and a short
// list leaves the rest of the row as it was: 3 texts write columns 0 to 2 only.
void frmOrvaneDataSheet::RowCells(int row, const std::vector<std::string>& cells) {
  Grid& grid = fgData();
  const int n = std::min(grid.Cols(), static_cast<int>(cells.size()));
  for (int c = 0; c < n; ++c) grid.TextMatrix(row, c, cells[static_cast<std::size_t>(c)]);
}

void frmOrvaneDataSheet::RowHeight(int row, int height) { fgData().RowHeight(row, height); }
int frmOrvaneDataSheet::CursorRow() const { return fgData().Row(); }
void frmOrvaneDataSheet::CursorRow(int row) { fgData().Row(row); }
int frmOrvaneDataSheet::CursorCol() const { return fgData().Col(); }
std::string frmOrvaneDataSheet::CursorText() const { return fgData().Text(); }

// Sets both corners of the selection to the same cell, so no earlier block stays selected. No
// guard is taken here, unlike in ExtendSelectionTo.
void frmOrvaneDataSheet::PlaceCursor(int row, int col) {
  Grid& grid = fgData();
  grid.Row(row);
  grid.Col(col);
  grid.RowSel(row);
  grid.ColSel(col);
}

// Puts the old setting back rather than plain true, so calls can nest: the inner one restores
// false and the outer one restores what was there at the start.
void frmOrvaneDataSheet::WithCellEventsHeld(const std::function<void()>& what) {
  Grid& grid = fgData();
  const bool codeEvents = grid.RaiseCellEventsFromCode();
  grid.RaiseCellEventsFromCode(false);
  what();
  grid.RaiseCellEventsFromCode(codeEvents);
}

void frmOrvaneDataSheet::GridRedraw(bool on) { fgData().Redraw(on); }
// box.property counts only for the Property kind, which leaves the switch for the return below it.
// The other two kinds ignore it.
TextBox& frmOrvaneDataSheet::Box(DataSheetBox box) const {
  switch (box.kind) {
    case DataSheetBox::Kind::Formula: return txtFormula();
    case DataSheetBox::Kind::Editor: return txtEdit();
    case DataSheetBox::Kind::Property: break;
  }
  return txtProperties(box.property);
}
std::string frmOrvaneDataSheet::BoxText(DataSheetBox box) const { return Box(box).Text(); }
void frmOrvaneDataSheet::BoxText(DataSheetBox box, const std::string& text) { Box(box).Text(text); }
std::string frmOrvaneDataSheet::SelectedText(DataSheetBox box) const { return Box(box).SelText(); }
void frmOrvaneDataSheet::ReplaceSelectedText(DataSheetBox box, const std::string& text) { Box(box).SelText(text); }
std::string frmOrvaneDataSheet::FormulaText() const { return txtFormula().Text(); }
void frmOrvaneDataSheet::FormulaText(const std::string& text) { txtFormula().Text(text); }
void frmOrvaneDataSheet::UndoFormulaEdit() { txtFormula().Undo(); }
void frmOrvaneDataSheet::EditorText(const std::string& text) { txtEdit().Text(text); }
void frmOrvaneDataSheet::SiteProperty(int i, const std::string& text) { txtProperties(i).Text(text); }
void frmOrvaneDataSheet::UndoSitePropertyEdit(int i) { txtProperties(i).Undo(); }

// at() checks the index and throws std::out_of_range for a box number outside the array.
bool frmOrvaneDataSheet::PropertyHasFocus(int i) const {
  return bTxtPropertiesHasFocus.at(static_cast<std::size_t>(i));
}

// Answers 1 or 2 for the net that has the focus and 0 when neither has it, so the result can be
// tested like a flag.
int frmOrvaneDataSheet::NetWithFocus() const {
  if (nets_.HasFocus(1)) return 1;
  return nets_.HasFocus(2) ? 2 : 0;
}

void frmOrvaneDataSheet::NetToClipboard(int net) {
  Services::clipboard().SetImage((net == 1 ? pctNet1() : pctNet2()).Surface());
}

// The corners are handed over as the grid holds them, not sorted: a block dragged upwards can have
// RowSel below Row in number. A caller that loops over the block has to order them first.
DataSheetGridSelection frmOrvaneDataSheet::GridSelection() const {
  const Grid& grid = fgData();
  return {grid.Row(), grid.Col(), grid.RowSel(), grid.ColSel()};
}

std::string frmOrvaneDataSheet::GridBlockText(int r1, int c1, int r2, int c2) const {
  return cDataSheetClipboard::BlockText(fgData(), r1, c1, r2, c2);
}

// The last data row is read at the moment of the call, so rows added or removed since the last
// paste are taken into account.
std::optional<DataSheetPastedRows> frmOrvaneDataSheet::PasteIntoGrid(const std::string& text) {
  return cDataSheetClipboard::PasteIntoGrid(fgData(), text, LastDataRow());
}

// The separator goes with the item, so hiding the command leaves no stray line in the Edit menu.
void frmOrvaneDataSheet::ShowUndoCommand(bool visible) {
  Mnu("mnuEditUndo").Visible(visible);
  Mnu("mnuEditSep1").Visible(visible);
}

// The caption itself is the state. The whole text is compared, so anything other than exactly
// "Undo" turns into "Undo".
void frmOrvaneDataSheet::ToggleUndoCaption() {
  Menu& undo = Mnu("mnuEditUndo");
  undo.Caption(undo.Caption() == "Undo" ? "Redo" : "Undo");
}

void frmOrvaneDataSheet::RowRestored(int r) { oFlexGridInterface->SetBGColor(fgData(), r); }

// A change in the rows leaves both the saved file and the transferred data behind, so the two
// flags are raised together.
void frmOrvaneDataSheet::MarkDataModified() {
  oFlexGridInterface->DataModifiedSinceLastSave(true);
  oFlexGridInterface->DataModifiedSinceLastTransfer(true);
}

// For rows written by code: besides the modified flags, the earlier validation no longer covers
// the new contents, so bDataValid falls as well.
void frmOrvaneDataSheet::RowsRewritten() {
  MarkDataModified();
  bDataValid = false;
}

// Moves only the far row of the selection; the cursor cell keeps its place. The guard has to live
// until RowSel is set, or the selection handler would take this for a move of the user's.
void frmOrvaneDataSheet::ExtendSelectionTo(int row) {
  // A command extends the selection: not the user's move, so the Active Cell and the message stay.
  QuietGuard quiet(bfgDataSelChangeDisabled);
  fgData().RowSel(row);
}

// Leaves the colour as the last message set it; the overload with a colour sets both.
void frmOrvaneDataSheet::ShowMessage(const std::string& text) { txtMsg().Text(text); }

void frmOrvaneDataSheet::ShowMessage(const std::string& text, int colour) {
  txtMsg().Text(text);
  txtMsg().ForeColor(colour);
}

// The net's handler takes the row by reference. It gets this method's own copy, so a change made
// there does not reach the caller.
void frmOrvaneDataSheet::RefreshActiveRow(int row) {
  RefreshFormula();
  oFlexGridInterface_RefreshNet1(row);
}

// The two values belong together: the flag asks the validation to stop and the row tells where it
// was cancelled.
void frmOrvaneDataSheet::CancelValidationAt(int row) {
  lngCancelledRow = row;
  bStopValidation = true;
}

// With the editor hidden its text may be left over from another cell, so nothing is written. The
// text goes to the grid's current cell, which means the cursor must still be on the edited cell
// when this runs.
void frmOrvaneDataSheet::CommitCellEdit() {
  if (!txtEdit().Visible()) return;
  fgData().Text(txtEdit().Text());
  fgData().SetFocus();
}

// The same format is passed twice, as the one to convert from and to, so the row keeps its format
// and only its cells are written anew. What the call leaves in changed is not read.
void frmOrvaneDataSheet::RewriteRowInFormat(int row, const std::string& format) {
  bool changed = true;
  oFlexGridInterface->DataFormatConversion(fgData(), row, DataGridColumns::colFormat, format, format, txtEdit(),
                                           changed);
}

// Starts at the given column with force set. Messages go to txtMsg and the verdict is dropped, so
// a caller that needs it has to ask elsewhere.
void frmOrvaneDataSheet::CompileRowFrom(int row, int column) {
  bool force = true;
  oFlexGridInterface->RowIsValid(fgData(), row, column, txtMsg(), force);
}

int frmOrvaneDataSheet::GridCols() const { return fgData().Cols(); }

// Both ends are included. An empty range must leave before reserve: first 5 and last 3 would give
// a count of -1, which becomes a huge size_t. The rows are not clamped to the grid, unlike in
// ColumnCells.
std::vector<std::vector<std::string>> frmOrvaneDataSheet::RowsCells(int first, int last) const {
  std::vector<std::vector<std::string>> rows;
  if (first > last) return rows;
  rows.reserve(static_cast<std::size_t>(last - first + 1));
  for (int r = first; r <= last; ++r) rows.push_back(DataGridColumns::RowCells(fgData(), r));
  return rows;
}

// The range is cut to the grid: in a grid of 10 rows, -2 to 20 becomes 0 to 9. The first text then
// belongs to row 0, not to the row asked for.
std::vector<std::string> frmOrvaneDataSheet::ColumnCells(int col, int first, int last) const {
  const Grid& grid = fgData();
  std::vector<std::string> cells;
  first = std::max(first, 0);
  last = std::min(last, grid.Rows() - 1);
  // Tested after the clamping, so a range wholly outside is caught too: rows 12 to 15 of a grid of
  // 10 become 12 to 9 and give an empty list.
  if (first > last || col < 0 || col >= grid.Cols()) return cells;
  cells.reserve(static_cast<std::size_t>(last - first + 1));
  for (int r = first; r <= last; ++r) cells.push_back(grid.TextMatrix(r, col));
  return cells;
}

// The new row is numbered by its place below the headers: with 2 fixed rows, row 4 gets "3". The
// rows pushed down keep their old numbers here, and the cursor ends on the new row.
void frmOrvaneDataSheet::InsertDataRow(int row) {
  Grid& grid = fgData();
  grid.AddItem(std::to_string(row - grid.FixedRows() + 1), row);
  // The fill style belongs to the whole grid. Left on repeat, a later write to one cell would
  // spread over the selection, so the old style is kept and put back at the end.
  const int fill = grid.FillStyle();
  grid.Row(row);
  grid.Col(DataGridColumns::kFirstCompiledCol);
  grid.ColSel(grid.Cols() - 1);
  grid.FillStyle(flexFillRepeat);
  grid.CellBackColor(DataGridColumns::kCompiledBackColor);
  grid.CellFontItalic(true);
  grid.FillStyle(fill);
}

void frmOrvaneDataSheet::RowNumberColumnWidth(int twips) { fgData().ColWidth(0, twips); }

void frmOrvaneDataSheet::ApplyRead(cDataSheetFileIO& io, cOrvaneDataSheetInterface::FileRead& read,
                                   SiteProperties& site, bool append, int rowStart) {
  io.ApplyRead(read, site, fgData(), append, rowStart);
}

// Cells are written in list order, so when a cell occurs twice the later text stays.
void frmOrvaneDataSheet::WriteCells(const std::vector<DataSheetCellText>& cells) {
  Grid& grid = fgData();
  for (const DataSheetCellText& cell : cells) grid.TextMatrix(cell.row, cell.col, cell.text);
}

void frmOrvaneDataSheet::RecolourRows(const std::vector<int>& rows) {
  for (int r : rows) oFlexGridInterface->SetBGColor(fgData(), r);
}

void frmOrvaneDataSheet::CursorCol(int col) { fgData().Col(col); }

void frmOrvaneDataSheet::PaintCells(int row, int c1, int c2, unsigned colour) {
  // The cursor is borrowed to colour the cells: not the user's move, the message it came with stays.
  QuietGuard quiet(bfgDataSelChangeDisabled);
  Grid& grid = fgData();
  // Repeat makes the one colour write reach every cell from c1 to c2; the former style returns
  // afterwards so that later writes touch single cells again.
  const int fill = grid.FillStyle();
  grid.Row(row);
  grid.Col(c1);
  grid.ColSel(c2);
  grid.FillStyle(flexFillRepeat);
  grid.CellBackColor(colour);
  grid.FillStyle(fill);
}

// Uses the same field order as PlaceStereonetFrame, so a place read here can be kept and given
// back to restore the frame.
StereonetFrameLayout::Rect frmOrvaneDataSheet::StereonetFramePlace() const {
  const Frame& frame = fraStereonets();
  return {frame.Left(), frame.Top(), frame.Width(), frame.Height()};
}

void frmOrvaneDataSheet::PlaceStereonetFrame(const StereonetFrameLayout::Rect& place) {
  fraStereonets().Move(place.left, place.top, place.width, place.height);
}

void frmOrvaneDataSheet::ShowStereonetFrame(bool shown) { fraStereonets().Visible(shown); }

void frmOrvaneDataSheet::FocusGrid() {
  if (fgData().CanSetFocus()) fgData().SetFocus();
}

void frmOrvaneDataSheet::RecordUndoOfIds(int first, int last) { undo_.RecordIds(fgData(), first, last); }

// Only loads the validator. ShowCellDescription reads its three descriptions from there, so this
// has to be called first or the boxes show the previous cell.
void frmOrvaneDataSheet::DescribeCell(const std::string& format, const std::string& type, int col) {
  oValidation->DataFormat(format);
  oValidation->DataType(type);
  oValidation->DataCol(col);
}

void frmOrvaneDataSheet::ShowCellDescription() {
  Ctl<TextBox>("txtDataType").Text(oValidation->DataTypeDescription());
  Ctl<TextBox>("txtDataFormat").Text(oValidation->DataFormatDescription());
  Ctl<TextBox>("txtDataObject").Text(oValidation->DataObjectDescription());
}

void frmOrvaneDataSheet::ShowDataFormat(int planeIndex, int lineIndex) {
  Ctl<ComboBox>("cboPlanes").ListIndex(planeIndex);
  Ctl<ComboBox>("cboLines").ListIndex(lineIndex);
}

void frmOrvaneDataSheet::RefreshGridDataLabel() { oFlexGridInitialize->GridDataLabel(fgData()); }

// Asks whether the form is visible, not the grid, so work done before the form is shown does not
// try to move the focus.
void frmOrvaneDataSheet::FocusGridIfShown() {
  if (Visible()) fgData().SetFocus();
}

// The caller owns the link, but it is built on this form and must not be used after the form is
// gone.
std::unique_ptr<cDataSheetProcessingLink> frmOrvaneDataSheet::MakeProcessingLink() {
  return std::make_unique<cDataSheetProcessingLink>(*this);
}

// The new sheet gets the same MDI parent as this form. The caller owns it and has to show it and
// connect its events.
std::unique_ptr<frmOrvaneProcessingSheet> frmOrvaneDataSheet::MakeProcessingSheet() const {
  return std::make_unique<frmOrvaneProcessingSheet>(MDIParent());
}

void frmOrvaneDataSheet::PlaceOver(forms::Form& other) const { other.Move(Left(), Top(), Width(), Height()); }


std::string frmOrvaneDataSheet::SiteProperty(int i) const { return txtProperties(i).Text(); }

void frmOrvaneDataSheet::ShowProcessingTabCommands() {
  for (const char* item : {"mnuToolsSep0", "mnuToolsStereonet", "mnuToolsRoses", "mnuToolsStat", "mnuToolsPBT",
                           "mnuToolsRightDieder", "mnuToolsRotationalOptimisation", "mnuToolsRotations"})
    Mnu(item).Visible(true);
}

// The array's fixed size matches the 16 boxes, numbered 0 to 15, so all of them are rewritten and
// no old text survives from another site.
void frmOrvaneDataSheet::SetSiteProperties(const std::array<std::string, 16>& properties) {
  for (int i = 0; i < 16; ++i) ShowSiteProperty(i, properties[static_cast<std::size_t>(i)]);
}

// The flag is stored along with the menu change, so code that reads bSaveCommandShown agrees with
// the menu only if the item is switched through here.
void frmOrvaneDataSheet::ShowSaveCommand(bool shown) {
  bSaveCommandShown = shown;
  Mnu("mnuFileSave").Visible(shown);
}

// The scroll bar and box 6 are switched together, so the value cannot be changed through one while
// the other is locked.
void frmOrvaneDataSheet::DeclinationEditable(bool editable) {
  Ctl<VScrollBar>("VScroll1").Enabled(editable);
  txtProperties(6).Enabled(editable);
}

void frmOrvaneDataSheet::DeclinationSpinner(int value) { Ctl<VScrollBar>("VScroll1").Value(value); }

void frmOrvaneDataSheet::StatusText(int panel, const std::string& text) { sbrDataSheet().PanelText(panel, text); }

void frmOrvaneDataSheet::ShowValidDataCount() { Ctl<TextBox>("txtValidData", 1).Text(std::to_string(DataCount())); }

// The menu check, status panel, toolbar button and interface flag change together. PaintNewRowSlot
// comes last, so it runs with the file already marked as locked.
void frmOrvaneDataSheet::LockFile() {
  Mnu("mnuEditUnLockFile").Checked(false);
  sbrDataSheet().PanelText(1, "Locked");
  tbrDataSheet().ButtonValue(1, tbrUnpressed);
  oFlexGridInterface->FileUnlocked(false);
  PaintNewRowSlot();
}

void frmOrvaneDataSheet::CaptionFrames(const std::string& stereonets, const std::string& formula) {
  fraStereonets().Caption(stereonets);
  fraFormula().Caption(formula);
}

void frmOrvaneDataSheet::RefreshColumnHeaders() { oFlexGridInitialize->ColumnHeaders(*this); }

// Without a drawer the call does nothing, and the wish is not remembered for a drawer made later.
void frmOrvaneDataSheet::TangentLineationsOnGlobalNet() {
  if (nets_.Drawer()) nets_.Drawer()->GNetTangentLineation(true);
}

// Leaves the separator alone, unlike ShowUndoCommand.
void frmOrvaneDataSheet::ShowUndoItem() { Mnu("mnuEditUndo").Visible(true); }

// A box that already has the focus is left as it is, and one that cannot take it is not asked.
void frmOrvaneDataSheet::FocusNetBox(int net) {
  PictureBox& p = net == 1 ? pctNet1() : pctNet2();
  if (p.CanSetFocus() && ActiveControl() != &p) p.SetFocus();
}

void frmOrvaneDataSheet::ShowGraphicsPopup() { PopupMenu(Mnu("mnuGraphicS"), vbPopupMenuLeftAlign); }

void frmOrvaneDataSheet::StereonetsCommandChecked(bool checked) {
  // The toolbar button is the sixth one ("ShowStereonets"): up while the frame shows.
  int button = 0;
  // The button is looked up by its key, so the toolbar may be rearranged. Buttons count from 1,
  // which leaves 0 to mean not found; then only the menu item is marked.
  for (int i = 1; i <= tbrDataSheet().ButtonCount(); ++i)
    if (tbrDataSheet().Button(i).Key == "ShowStereonets") button = i;
  if (button) tbrDataSheet().ButtonValue(button, checked ? tbrUnpressed : tbrPressed);
  Mnu("mnuViewStereonets").Checked(checked);
}

void frmOrvaneDataSheet::PlaceDockedFrames() {
  DataSheetLayout::PlaceDockedFrames(*this);
  // The grid may have changed its width (the nets beside it or not): the header boxes follow.
  if (oFlexGridInitialize) oFlexGridInitialize->ColumnHeaders(*this);
}

// Widths are set from fixed bases, not added to the present ones, so repeated calls do not pile up
// and 0 restores the normal size. An extra of 500 gives a frame of 6515, boxes of 5075 and the
// button at 6240.
void frmOrvaneDataSheet::WidenSiteProperties(int extra) {
  fraProperties().Width(6015 + extra);
  for (int i : {2, 3, 9, 10, 11, 12, 13}) txtProperties(i).Width(4575 + extra);
  Ctl<CommandButton>("cmdPropertiesClose").Left(5740 + extra);
}

int frmOrvaneDataSheet::GridTop() const { return fgData().Top(); }

// A form 9000 high with a status bar of 300 and a toolbar of 400 leaves 7700. A very low form
// gives a negative result, so callers must be ready for one.
int frmOrvaneDataSheet::FreeHeight() const {
  return Height() - sbrDataSheet().Height() - tbrDataSheet().Height() - 600;
}

void frmOrvaneDataSheet::ShowZoomIn(bool shown) { Ctl<CommandButton>("cmdStereonetZoomIn").Visible(shown); }
void frmOrvaneDataSheet::ShowZoomOut(bool shown) { Ctl<CommandButton>("cmdStereonetZoomOut").Visible(shown); }

void frmOrvaneDataSheet::PlaceFrameButtons(int left) {
  for (const char* b : {"cmdStereonetClose", "cmdStereonetZoomIn", "cmdStereonetZoomOut"})
    Ctl<CommandButton>(b).Left(left);
}

// The name sorts out other forms and the cast confirms the type before nets_ is touched. The
// pointers are not owned and hold only while their worksheets stay open.
std::vector<cDataSheetNets*> frmOrvaneDataSheet::OpenWorksheetNets() {
  std::vector<cDataSheetNets*> out;
  for (Form* f : Application::Forms())
    if (f->Name() == "frmOrvaneDataSheet")
      if (auto* ds = dynamic_cast<frmOrvaneDataSheet*>(f)) out.push_back(&ds->nets_);
  return out;
}

// Min must stay below Max at each step. If the last run left 500 to 900 and the new one is 2 to
// 40, setting Max to 40 first would put it under the old Min, so Min drops to 0 before Max changes
// and takes its real value last.
void frmOrvaneDataSheet::ShowRowProgress(int first, int last) {
  ProgressBar& bar = pgbDataProgress();
  bar.Min(0);
  bar.Max(static_cast<float>(last));
  bar.Min(static_cast<float>(first));
  bar.Visible(true);
}

// The row must lie within the range given to ShowRowProgress.
void frmOrvaneDataSheet::RowProgress(int row) { pgbDataProgress().Value(static_cast<float>(row)); }

void frmOrvaneDataSheet::HideRowProgress() { pgbDataProgress().Visible(false); }
