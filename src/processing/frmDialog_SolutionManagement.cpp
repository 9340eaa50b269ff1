/*
 * Shows the solution list of a processing sheet in an editable grid, where entries can be renamed,
 * commented, reordered, deleted, applied or reported. LoadSolutions fills the grid from the copy
 * in SolutionList through WriteRow, edits then live in the grid alone, and HandBack rebuilds the
 * copy from the grid before calling GetUpdatedSolutions. Grid row 0 holds titles and row 1 the
 * current solution, which is entry 0, so entry i stands in row i + 1. Between an edit and the
 * hand-back MarkChanged disables the commands that name a solution by position. One floating text
 * box serves as editor for the cells.
 */
#include "processing/frmDialog_SolutionManagement.h"

#include <algorithm>
#include <cctype>

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

namespace {

constexpr forms::Color kGrey = 0xE0E0E0;       // RGB (224, 224, 224)
constexpr forms::Color kWhite = 0xFFFFFF;
// Colours keep red in the lowest byte and blue in the highest, the reverse of the usual web order:
// 0xFFC0C0 is blue 255, green 192, red 192.
constexpr forms::Color kLightBlue = 0xFFC0C0;  // RGB (192, 192, 255)

struct Column {
  const char* title;
  int width;
};
// The order is fixed by column numbers used throughout: 1 is the name, 2 to 7 the pieces of the
// parameter text, 8 the subsets, 9 the initial data, 10 the comment. Moving a column means
// changing WriteRow, HandBack, the painting and the editor's tests together.
const Column kColumns[] = {{"N°", 300},      {"Solution", 1500}, {"Method", 700}, {"Sigma 1", 700},
                           {"Sigma 2", 700}, {"Sigma 3", 700},   {"R", 500},      {"Psi", 500},
                           {"Subsets", 2200}, {"Init.Data", 850}, {"Comments", 3000}};

// Characters first..last (1-based) of a text; empty beyond its end.
std::string Mid(const std::string& s, std::size_t first, std::size_t last) {
  // Without this test substr would throw for a start beyond the end. A text that ends inside the
  // range is simply cut short: first 3, last 5 gives "CD" from "ABCD". Positions count bytes.
  if (s.size() < first) return "";
  return s.substr(first - 1, last - first + 1);
}

// A stored "True"/"False" (any case); a number counts as a flag; anything else reads True.
bool ReadStereogramOnly(const std::string& text) {
  std::string t;
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (char c : text) t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (t == "false" || t == "0") return false;
  return true;
}

}  // namespace

frmDialog_SolutionManagement::frmDialog_SolutionManagement()
    : forms::Form("frmDialog_SolutionManagement"),
      fraSolutions(Add<forms::Frame>("fraSolutions")),
      fgrSolutions(Add<forms::Grid>("fgrSolutions")),
      txtEdit(Add<forms::TextBox>("txtEdit")),
      lblActionsSelected(Add<forms::Label>("Label1", 0)),
      cmdDelete(Add<forms::CommandButton>("cmdDelete")),
      cmdDown(Add<forms::CommandButton>("cmdDown")),
      cmdUp(Add<forms::CommandButton>("cmdUp")),
      cmdApplySolution(Add<forms::CommandButton>("cmdApplySolution")),
      cmdApplyUpdateSolution(Add<forms::CommandButton>("cmdApplyUpdateSolution")),
      cmdReportToWord(Add<forms::CommandButton>("cmdReportToWord")),
      FraReportAllSolutions(Add<forms::Frame>("FraReportAllSolutions")),
      cmdApplyAll(Add<forms::CommandButton>("cmdApplyAll")),
      chkStereogramOnly(Add<forms::CheckBox>("chkStereogramOnly")),
      lblActionsList(Add<forms::Label>("Label1", 1)),
      cmdUpdate(Add<forms::CommandButton>("cmdUpdate")),
      cmdUpdateClose(Add<forms::CommandButton>("cmdUpdateClose")),
      cmdRefresh(Add<forms::CommandButton>("cmdRefresh")),
      cmdCancel(Add<forms::CommandButton>("cmdCancel")) {
  Caption(" Solution management");
  BorderStyle(2);
  ShowInTaskbar(false);
  Move(0, 0, 12240, 6324);
  // These controls join the frame before they are placed, so the coordinates given below are
  // relative to the frame. The casts give the list one common pointer type.
  for (forms::Control* c : {static_cast<forms::Control*>(&fgrSolutions), static_cast<forms::Control*>(&txtEdit),
                            static_cast<forms::Control*>(&lblActionsSelected), static_cast<forms::Control*>(&cmdDelete),
                            static_cast<forms::Control*>(&cmdDown), static_cast<forms::Control*>(&cmdUp),
                            static_cast<forms::Control*>(&cmdApplySolution),
                            static_cast<forms::Control*>(&cmdApplyUpdateSolution),
                            static_cast<forms::Control*>(&cmdReportToWord)})
    c->Container(&fraSolutions);
  cmdApplyAll.Container(&FraReportAllSolutions);
  chkStereogramOnly.Container(&FraReportAllSolutions);

  fraSolutions.Caption("Solution table");
  fraSolutions.ToolTipText(
      "Apply the selected solution and activate the corresponding processing tab in the Processing sheet");
  fraSolutions.Move(120, 0, 12000, 3760);
  fgrSolutions.Move(120, 240, 11775, 3015);
  txtEdit.BorderStyle(0);
  txtEdit.Move(120, 240, 1500, 240);
  lblActionsSelected.Caption("Actions on selected solution: ");
  lblActionsSelected.Move(60, 3420, 2200, 195);
  struct ButtonSpec {
    forms::CommandButton* button;
    const char* caption;
    int left, top, width;
    const char* tip;
  };
  // Left, width and height hold as given for most buttons, but the tops are provisional:
  // ResizeSolutionTable sets them again from the table's height, except for cmdApplyAll, which
  // moves with its own frame.
  const ButtonSpec buttons[] = {
      {&cmdDelete, "Delete", 2280, 3360, 1095, "Delete solution"},
      {&cmdDown, "Move down", 3480, 3360, 1215, "Move the selected row down one position"},
      {&cmdUp, "Move up", 4800, 3360, 1095, "Move selected row up one position"},
      {&cmdApplySolution, "Apply", 6000, 3360, 1095, "Apply selected solution in appropriate processing tab"},
      {&cmdApplyUpdateSolution, "Apply && record changes", 7200, 3360, 2175,
       "Apply selected solution and start recording solution changes in Processing Sheet"},
      {&cmdReportToWord, "Report selected solution", 9480, 3360, 2295, ""},
      {&cmdApplyAll, "Report all solutions", 60, 135, 2000, ""},
      {&cmdUpdate, "Update in Process. sheet", 1920, 3840, 2535, "Update solutions in the Processing sheet"},
      {&cmdUpdateClose, "Update and close", 4500, 3840, 1575,
       "Update solutions in the processing sheet and close the Solution management windows"},
      {&cmdRefresh, "Refresh solution table", 6120, 3840, 1815,
       "Refresh solution table according to solution list in the  Processing sheet"},
      {&cmdCancel, "Close", 11490, 3840, 615,
       "Close Solution management windows without updating the solutions in the Processing sheet"},
  };
  for (const ButtonSpec& b : buttons) {
    b.button->Caption(b.caption);
    b.button->Move(b.left, b.top, b.width, 300);
    b.button->ToolTipText(b.tip);
  }
  FraReportAllSolutions.Caption("");
  FraReportAllSolutions.BorderStyle(0);
  FraReportAllSolutions.Move(7950, 3720, 3525, 480);
  chkStereogramOnly.Caption("Stereonets only");
  chkStereogramOnly.Move(2070, 180, 1440, 195);
  lblActionsList.Caption("Actions on solution list:");
  // The label ends where the button row begins.
  lblActionsList.Move(120, 3900, 1740, 255);

  Load = [this] { Form_Load(); };
  Resize = [this] {
    // ResizeSolutionTable changes the window's size itself; bResizing keeps that from calling it
    // again from within. A minimised window has no useful size to lay out.
    if (bResizing || WindowState() == forms::vbMinimized) return;
    // A size other than the one the layout last set is taken as the user's doing. Before the first
    // layout intSetWidth is not yet positive, and a difference then does not count.
    if (Width() != intSetWidth || Height() != intSetHeight) bUserSized = intSetWidth > 0;
    ResizeSolutionTable();
  };
  QueryUnload = [this](int&, int) { FormUnloaded(); };

  // ---- The table's cell moves, mouse and keys ----
  fgrSolutions.LeaveCell = [this] { LeaveStep(); };
  fgrSolutions.EnterCell = [this] { EnterStep(); };
  fgrSolutions.RowColChange = [this] { AfterCellChange(); };
  fgrSolutions.GotFocus = [this] {
    HighlightCurrentRow();
    const int col = fgrSolutions.Col();
    // Only the name and initial data editors are closed here; one opened on a comment stays.
    if ((col == 1 || col == 9) && txtEdit.Visible()) txtEdit.Visible(false);
  };
  fgrSolutions.MouseDown = [this](int, int, float, float) {
    const int row = fgrSolutions.Row(), col = fgrSolutions.Col();
    // A comment is written, not picked: the press that makes a Comments cell current opens its
    // editor at once, with the caret after its text, and what is typed next goes into it.
    const bool comment = col == 10 && row >= 2;
    // Name and initial data cells need two presses: the first makes the cell current, which sets
    // bCellChanged, and the second finds it false and opens the editor. Rows below 2 never open
    // it.
    if ((comment || !bCellChanged) && !txtEdit.Visible() && row >= 2 && (col == 1 || col == 9 || col == 10)) {
      PlaceEditor();
      const std::string cell = fgrSolutions.TextMatrix(row, col);
      txtEdit.Text(cell);
      txtEdit.Visible(true);
      if (comment) {
        // The caret position counts characters and not bytes, hence CharCount and not the string's
        // size.
        txtEdit.SelStart(forms::TextBox::CharCount(cell));
        txtEdit.SelLength(0);
        if (txtEdit.CanSetFocus()) txtEdit.SetFocus();
      }
    }
    // Cleared after every press, so the next press on the same cell counts as the second one.
    bCellChanged = false;
  };
  // The caption follows the same test that cmdApplyAll.Click uses to choose between the whole list
  // and the selected rows.
  fgrSolutions.KeyDown = [this](int&, int) {
    cmdApplyAll.Caption(fgrSolutions.RowSel() == fgrSolutions.Row() ? "Report all solutions"
                                                                     : "Report selected solutions");
  };
  fgrSolutions.KeyPress = [this](int& KeyAscii) {
    const int row = fgrSolutions.Row(), col = fgrSolutions.Col();
    if (row < 2 || (col != 1 && col != 9 && col != 10)) return;
    const std::string cell = fgrSolutions.TextMatrix(row, col);
    // Control keys and the space open the editor with the old text selected; any other key
    // replaces the text with its character. On a cell "Fault", Return shows "Fault" selected,
    // while B shows "B" with the caret after it. Negative codes take the character branch.
    if (KeyAscii >= 0 && KeyAscii <= 32) {
      txtEdit.Text(cell);
      txtEdit.SelStart(0);
      txtEdit.SelLength(forms::TextBox::CharCount(cell));
    } else {
      txtEdit.Text(forms::TextBox::Utf8ForKeyAscii(KeyAscii));
      txtEdit.SelStart(1);
    }
    PlaceEditor();
    txtEdit.Visible(true);
    if (txtEdit.CanSetFocus()) txtEdit.SetFocus();
    // Zero marks the key as used, since its character is already in the editor.
    KeyAscii = 0;
  };
  fgrSolutions.DblClick = [this] {
    // A double click does not pass through the button, so its enabled state is checked here;
    // otherwise a position could be applied that the sheet's list no longer shares.
    if (cmdApplySolution.Enabled()) ApplySolution(fgrSolutions.Row() - 1, true);
  };

  // ---- The editor ----
  txtEdit.KeyDown = [this](int& KeyCode, int) {
    if (KeyCode == forms::vbKeyReturn || KeyCode == forms::vbKeyEscape || KeyCode == forms::vbKeyUp ||
        KeyCode == forms::vbKeyDown) {
      txtEdit.Visible(false);
      if (fgrSolutions.CanSetFocus()) fgrSolutions.SetFocus();
    }
    // KeyDown comes before the key changes the text, so the cell gets what was typed up to then:
    // in typing AB, the B stores "A" and the following Return stores "AB". A last character with
    // no key after it is stored by LeaveStep. Escape keeps the text too.
    MarkChanged();
    fgrSolutions.TextMatrix(fgrSolutions.Row(), fgrSolutions.Col(), txtEdit.Text());
  };
  txtEdit.KeyPress = [this](int& KeyAscii) {
    if (KeyAscii == forms::vbKeyReturn) KeyAscii = 0;
    PlaceEditor();
  };
  // A click on a button takes the focus without a cell move, so the text is saved here as well.
  txtEdit.LostFocus = [this] { LeaveStep(); };

  // ---- Buttons ----
  cmdDelete.Click = [this] {
    HideEditor();
    // Row 1, the current solution, cannot be removed. Rows that move up keep their RowData, by
    // which HandBack finds their process parameters.
    if (fgrSolutions.Row() >= 2 && fgrSolutions.Rows() > 2) {
      fgrSolutions.RemoveItem(fgrSolutions.Row());
      HighlightCurrentRow();
    }
    MarkChanged();
  };
  cmdDown.Click = [this] {
    const int R = fgrSolutions.Row(), S = fgrSolutions.RowSel();
    HideEditor();
    // The selected block is moved by lifting the one row below it to its top. With rows 3 to 4
    // selected, row 5 goes to 3, the block becomes 4 to 5, and the selection follows. A block
    // touching the last row, or selected upwards, stays put.
    if (S >= R && S < fgrSolutions.Rows() - 1 && S >= 2) {
      fgrSolutions.RowPosition(S + 1, R);
      // Row is set before RowSel because setting Row collapses the selection to one cell.
      fgrSolutions.Row(R + 1);
      fgrSolutions.RowSel(S + 1);
    }
    MarkChanged();
  };
  cmdUp.Click = [this] {
    const int R = fgrSolutions.Row(), S = fgrSolutions.RowSel();
    HideEditor();
    // R must be at least 3 so that no solution rises above row 2 into the current solution's
    // place. With rows 3 to 4 selected, row 2 goes to 4 and the block becomes 2 to 3.
    if (S >= R && R >= 3) {
      fgrSolutions.RowPosition(R - 1, S);
      fgrSolutions.Row(R - 1);
      fgrSolutions.RowSel(S - 1);
    }
    MarkChanged();
  };
  cmdApplySolution.Click = [this] {
    HideEditor();
    ApplySolution(fgrSolutions.Row() - 1, false);
  };
  cmdApplyUpdateSolution.Click = [this] {
    HideEditor();
    ApplySolution(fgrSolutions.Row() - 1, true);
  };
  cmdReportToWord.Click = [this] {
    HideEditor();
    const int selected = fgrSolutions.Row() - 1;
    // The solution is applied first, without recording, so that the report follows on the sheet
    // having received it.
    ApplySolution(selected, false);
    ReportToWord(selected);
  };
  cmdApplyAll.Click = [this] {
    // By default the report covers entries 1 to intSolutions, leaving out the current solution. A
    // selection from row 5 back to row 3 gives entries 2 to 4.
    int start = 1, end = intSolutions;
    const int R = fgrSolutions.Row(), S = fgrSolutions.RowSel();
    if (S != R) {
      // Rows in ascending order, whichever way the selection was made.
      start = std::min(R, S) - 1;
      end = std::max(R, S) - 1;
    }
    HideEditor();
    ApplyAllSolutions(start, end, bStereogramOnly);
    // The choice is stored only when a report is made; ticking the box alone changes just this
    // window.
    Services::settings().SaveSetting("Orvane", "SolutionManagement", "StereogramOnly",
                                     bStereogramOnly ? "True" : "False");
  };
  chkStereogramOnly.Click = [this] { bStereogramOnly = chkStereogramOnly.Value() == 1; };
  cmdUpdate.Click = [this] { HandBack(); };
  cmdUpdateClose.Click = [this] {
    HandBack();
    UnloadForm();
  };
  cmdRefresh.Click = [this] {
    HideEditor();
    // Must come before the rewriting, as WriteRow reads whatever SolutionList holds at that
    // moment. Edits not handed back are overwritten.
    RefreshSolutions();
    for (int i = 0; i <= intSolutions; ++i) WriteRow(i);
    ResizeSolutionTable();
  };
  // Close is not the window's Cancel: Esc belongs to the names' editor while it shows, which it
  // closes keeping what was typed; otherwise Esc closes the window as its close box does.
  cmdCancel.Click = [this] { UnloadForm(); };
  KeyPreview(true);
  KeyDown = [this](int& KeyCode, int) {
    if (KeyCode != forms::vbKeyEscape || txtEdit.Visible()) return;
    KeyCode = 0;
    UserClose();
  };
  // One press of Esc can raise both KeyDown and KeyPress; IsLoaded() stops a second close when the
  // first has already unloaded the window.
  KeyPress = [this](int& KeyAscii) {
    if (KeyAscii != forms::vbKeyEscape || txtEdit.Visible() || !IsLoaded()) return;
    KeyAscii = 0;
    UserClose();
  };
}

// An index outside the list gives an empty record, so WriteRow blanks a row instead of reading
// past the end.
SolutionRecord frmDialog_SolutionManagement::Solution(int i) const {
  return i >= 0 && static_cast<std::size_t>(i) < SolutionList.size() ? SolutionList[static_cast<std::size_t>(i)]
                                                                      : SolutionRecord{};
}

std::string frmDialog_SolutionManagement::Get(const std::vector<std::string>& a, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < a.size() ? a[static_cast<std::size_t>(i)] : std::string();
}

void frmDialog_SolutionManagement::Form_Load() {
  // A (re)loaded window starts from the initial states of its controls, over the kept copy.
  bStereogramOnly = ReadStereogramOnly(
      Services::settings().GetSetting("Orvane", "SolutionManagement", "StereogramOnly", "True"));
  chkStereogramOnly.Value(bStereogramOnly ? 1 : 0);
  // Nothing is pending yet, and the current cell will be in row 1, which can be neither moved nor
  // deleted.
  for (forms::CommandButton* b : {&cmdDelete, &cmdDown, &cmdUp, &cmdUpdate, &cmdUpdateClose}) b->Enabled(false);
  for (forms::CommandButton* b : {&cmdApplySolution, &cmdApplyUpdateSolution, &cmdReportToWord, &cmdApplyAll})
    b->Enabled(true);
  cmdApplyAll.Caption("Report all solutions");
  txtEdit.Visible(false);
  bPendingChanges = bCellChanged = false;
  intRowLeft = 0;
  auto& g = fgrSolutions;
  g.Redraw(false);
  // Cell events stay off while the grid is rebuilt, or the leave and enter handlers would paint
  // and switch buttons on a half-made table.
  g.RaiseCellEventsFromCode(false);
  // Two rows, titles and current solution, are the least the table has. They are set before
  // FixedRows, which must stay below the row count.
  g.Rows(2);
  g.Cols(11);
  g.FixedRows(1);
  g.FixedCols(1);
  g.Clear();
  for (int c = 0; c < 11; ++c) {
    g.TextMatrix(0, c, kColumns[c].title);
    g.ColWidth(c, kColumns[c].width);
  }
  g.Row(1);
  g.Col(1);
  g.RaiseCellEventsFromCode(true);
  g.Redraw(true);
}

void frmDialog_SolutionManagement::WriteRow(int i) {
  auto& g = fgrSolutions;
  const int r = i + 1;
  // Rows are only added here; LoadSolutions cuts the surplus.
  if (g.Rows() <= r) g.Rows(r + 1);
  const SolutionRecord s = Solution(i);
  const std::string& p = s.parameters;
  // The parameter text has fixed columns: the method in bytes 1 to 6, a two-byte separator, three
  // values of six bytes from 9, 17 and 25, then two of four bytes from 33 and 39. HandBack writes
  // the same layout, so the two must change together.
  const std::string cells[] = {std::to_string(i), s.name,         Mid(p, 1, 6),   Mid(p, 9, 14),
                               Mid(p, 17, 22),    Mid(p, 25, 30), Mid(p, 33, 36), Mid(p, 39, 42),
                               s.subsets,         s.initData,     s.comment};
  for (int c = 0; c < 11; ++c) g.TextMatrix(r, c, cells[c]);
  // Remembers which entry the row was filled from, whatever place the user later moves it to.
  g.RowData(r, i);
}

// Replaces entry 0 only. FilledProcessParams follows if it has been filled, and the grid row is
// rewritten only while the window is loaded.
void frmDialog_SolutionManagement::CurrentSolution(const SolutionRecord& current) {
  if (SolutionList.empty()) SolutionList.resize(1);
  SolutionList[0] = current;
  if (!FilledProcessParams.empty()) FilledProcessParams[0] = current.processParam;
  if (IsLoaded()) WriteRow(0);
}

void frmDialog_SolutionManagement::LoadSolutions() {
  // Form_Load sets up rows, columns and titles, so the window must be loaded before anything is
  // written.
  if (!IsLoaded()) LoadForm();
  auto& g = fgrSolutions;
  g.Redraw(false);
  // Column -1 addresses all columns, so this line must precede the exceptions.
  g.ColAlignment(-1, forms::flexAlignCenterCenter);
  g.ColAlignment(10, forms::flexAlignGeneral);
  for (int c : {1, 8, 9}) g.ColAlignment(c, forms::flexAlignLeftCenter);
  g.MergeCells(forms::flexMergeNever);
  g.AllowUserResizing(forms::flexResizeColumns);
  {
    // Rows beyond the copy's count are surplus: the hand-back must not read entries never set.
    const bool events = g.RaiseCellEventsFromCode();
    g.RaiseCellEventsFromCode(false);
    // The current cell goes to row 1 first so that it is not in a row about to be cut. With 3
    // solutions the table keeps 5 rows: titles, current solution and entries 1 to 3.
    g.Row(1);
    g.Col(1);
    g.RaiseCellEventsFromCode(events);
    if (g.Rows() > intSolutions + 2) g.Rows(std::max(2, intSolutions + 2));
  }
  // Taken in the same order in which WriteRow numbers RowData, so that each row's number finds its
  // own parameters later.
  FilledProcessParams.clear();
  for (const SolutionRecord& r : SolutionList) FilledProcessParams.push_back(r.processParam);
  for (int i = 0; i <= intSolutions; ++i) WriteRow(i);
  g.Row(1);
  g.Col(2);
  Paint(1, 2, g.Rows() - 1, 8, kGrey);
  for (int r = 1; r < g.Rows(); ++r)
    if (r != g.Row()) UnhighlightRow(r);
  g.Redraw(true);
  HighlightCurrentRow();
}

void frmDialog_SolutionManagement::Paint(int r1, int c1, int r2, int c2, forms::Color color) {
  auto& g = fgrSolutions;
  const int row = g.Row(), col = g.Col(), rowSel = g.RowSel(), colSel = g.ColSel();
  const bool events = g.RaiseCellEventsFromCode();
  const int fill = g.FillStyle();
  // Moving Row and Col would otherwise raise the cell events, whose handlers paint in turn and
  // would come back here.
  g.RaiseCellEventsFromCode(false);
  g.Row(r1);
  g.Col(c1);
  g.RowSel(r2);
  g.ColSel(c2);
  // With the repeat style one colour assignment fills the whole selection, not just the current
  // cell.
  g.FillStyle(forms::flexFillRepeat);
  g.CellBackColor(color);
  g.FillStyle(fill);
  // Cell first, then selection end: the other order would lose the user's selection.
  g.Row(row);
  g.Col(col);
  g.RowSel(rowSel);
  g.ColSel(colSel);
  g.RaiseCellEventsFromCode(events);
}

void frmDialog_SolutionManagement::HighlightCurrentRow() {
  const int r = fgrSolutions.Row();
  if (r >= 1 && r < fgrSolutions.Rows()) Paint(r, 1, r, 10, kLightBlue);
}

void frmDialog_SolutionManagement::UnhighlightRow(int r) {
  // The row may be gone after a deletion, or be 0 when no cell has been left yet; both are
  // ignored.
  if (r < 1 || r >= fgrSolutions.Rows()) return;
  // Row 1 is grey throughout because the current solution is not edited here; elsewhere white
  // marks the columns that can be.
  const forms::Color editable = r == 1 ? kGrey : kWhite;
  Paint(r, 1, r, 1, editable);
  Paint(r, 9, r, 10, editable);
  Paint(r, 2, r, 8, kGrey);
}

// The mouse, key and leave handlers spell out the same three columns themselves, so a new editable
// column has to be added there too.
bool frmDialog_SolutionManagement::Editable(int row, int col) const {
  return row >= 2 && (col == 1 || col == 9 || col == 10);
}

void frmDialog_SolutionManagement::LeaveStep() {
  intRowLeft = fgrSolutions.Row();
  const int col = fgrSolutions.Col();
  // Text equal to the cell's needs no saving, and the editor then stays for AfterCellChange or
  // HideEditor to close. No MarkChanged is needed, since the editor's KeyDown has already called
  // it.
  if ((col == 1 || col == 9 || col == 10) && txtEdit.Visible() &&
      txtEdit.Text() != fgrSolutions.TextMatrix(fgrSolutions.Row(), col)) {
    fgrSolutions.TextMatrix(fgrSolutions.Row(), col, txtEdit.Text());
    txtEdit.Visible(false);
  }
}

void frmDialog_SolutionManagement::EnterStep() {
  // A move along the same row leaves the highlight as it is.
  if (fgrSolutions.Row() == intRowLeft) return;
  UnhighlightRow(intRowLeft);
  HighlightCurrentRow();
}

void frmDialog_SolutionManagement::AfterCellChange() {
  bCellChanged = true;
  const bool movable = fgrSolutions.Row() != 1;
  for (forms::CommandButton* b : {&cmdDelete, &cmdUp, &cmdDown}) b->Enabled(movable);
  if (txtEdit.Visible()) txtEdit.Visible(false);
}

void frmDialog_SolutionManagement::PlaceEditor() {
  auto& g = fgrSolutions;
  // Grid and editor share one frame, so the grid's own offset is added to the cell's offset within
  // it. The 8 units taken off keep the editor inside the cell, and max keeps a very narrow column
  // from giving a negative size.
  txtEdit.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), std::max(0, g.CellWidth() - 8),
               std::max(0, g.CellHeight() - 8));
}

void frmDialog_SolutionManagement::HideEditor() {
  if (txtEdit.Visible()) txtEdit.Visible(false);
}

void frmDialog_SolutionManagement::MarkChanged() {
  bPendingChanges = true;
  // The report of the selected solution goes by row position too, so it waits for the hand-back
  // with its sisters.
  for (forms::CommandButton* b : {&cmdApplySolution, &cmdApplyAll, &cmdApplyUpdateSolution, &cmdReportToWord})
    b->Enabled(false);
  cmdUpdate.Enabled(true);
  cmdUpdateClose.Enabled(true);
}

void frmDialog_SolutionManagement::HandBack() {
  HideEditor();
  auto& g = fgrSolutions;
  // Titles and current solution are not counted: 5 rows give n = 3 and a copy of 4 entries.
  const int n = g.Rows() - 2;
  const auto size = static_cast<std::size_t>(std::max(0, n)) + 1;
  // The copy holds exactly entries 0 to n afterwards; entry 0 keeps the current solution.
  SolutionList.resize(size);
  SolutionRecord& current = SolutionList[0];
  // Only these three texts of entry 0 are emptied; its initial data, comment and process
  // parameters stay.
  current.name.clear();
  current.parameters.clear();
  current.subsets.clear();
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    SolutionRecord& s = SolutionList[static_cast<std::size_t>(i)];
    s.name = g.TextMatrix(r, 1);
    // Puts the pieces back with the separators WriteRow skips: a colon and a space after the
    // method, two spaces between values.
    s.parameters = g.TextMatrix(r, 2) + ": " + g.TextMatrix(r, 3) + "  " + g.TextMatrix(r, 4) + "  " +
                   g.TextMatrix(r, 5) + "  " + g.TextMatrix(r, 6) + "  " + g.TextMatrix(r, 7);
    s.subsets = g.TextMatrix(r, 8);
    s.initData = g.TextMatrix(r, 9);
    s.comment = g.TextMatrix(r, 10);
    // Looked up by the number the row was filled with, not by its present place: entry 3 moved up
    // to row 2 still takes element 3. Neither list nor RowData is rewritten in this loop, so a
    // later hand-back finds the same match.
    s.processParam = Get(FilledProcessParams, static_cast<int>(g.RowData(r)));
  }
  // The new count is set before GetUpdatedSolutions, so that the list and its count agree when
  // that runs.
  intSolutions = std::max(0, n);
  GetUpdatedSolutions();
  bPendingChanges = false;
  for (forms::CommandButton* b : {&cmdApplySolution, &cmdApplyAll, &cmdApplyUpdateSolution, &cmdReportToWord})
    b->Enabled(true);
}

void frmDialog_SolutionManagement::ResizeSolutionTable() {
  // The design's width and the height its rows need are the least; a window the user made larger
  // (or maximised) gives its room to the table, the buttons keeping their places along its edges.
  constexpr int kDesignWidth = 12360, kFrameWidth = 12000, kBelowTable = 855;
  auto& g = fgrSolutions;
  // Both branches meet at 11 rows: 10 × 240 + 550 = 2950. Beyond that the table stops growing and
  // scrolls; 5 rows need 1510.
  const int rowsNeed = g.Rows() > 11 ? 2950 : (g.Rows() - 1) * 240 + 550;
  const int chrome = std::max(500, Height() - ScaleHeight());
  const bool fixed = WindowState() != forms::vbNormal;
  // Zero leaves the choice to rowsNeed when the window has its automatic size.
  const int roomHeight = bUserSized || fixed ? ScaleHeight() - g.Top() - kBelowTable : 0;
  g.Height(std::max(rowsNeed, roomHeight));
  const int frameWidth = bUserSized || fixed ? std::max(kFrameWidth, ScaleWidth() - 240) : kFrameWidth;
  // The width gained beyond the design moves the controls at the right edge by the same amount: a
  // frame of 13000 gives 1000, and Close goes from 11490 to 12490.
  const int dx = frameWidth - kFrameWidth;
  fraSolutions.Width(frameWidth);
  g.Width(frameWidth - 225);
  cmdCancel.Left(11490 + dx);
  FraReportAllSolutions.Left(7950 + dx);
  {
    // The layout runs downwards, each step using the one before. A table 1510 high at top 240 puts
    // the buttons at 1795, makes the frame 2140 high and puts the lower row at 2185.
    const int top = g.Top() + g.Height() + 45;
    for (forms::CommandButton* b : {&cmdDelete, &cmdDown, &cmdUp, &cmdReportToWord, &cmdApplySolution,
                                    &cmdApplyUpdateSolution})
      b->Top(top);
  }
  fraSolutions.Height(cmdDown.Top() + cmdDown.Height() + 45);
  {
    const int top = fraSolutions.Top() + fraSolutions.Height() + 45;
    for (forms::CommandButton* b : {&cmdUpdate, &cmdUpdateClose, &cmdRefresh, &cmdCancel}) b->Top(top);
  }
  // The report button sits 135 down inside this borderless frame; raising the frame by 120 brings
  // it almost level with the lower row.
  FraReportAllSolutions.Top(cmdUpdate.Top() - 120);
  // A maximised window keeps its size; only its contents are laid out.
  if (!fixed) {
    bResizing = true;
    // 500: the caption and borders of the design; the backend's own when they are larger. The
    // button row keeps a margin from the window's bottom edge.
    const int needWidth = std::max(kDesignWidth, Width()), needHeight = cmdUpdate.Top() + cmdUpdate.Height() + 120 + chrome;
    // A window the user sized is only ever enlarged to what is needed, while an untouched one is
    // set to exactly the design width and needed height.
    Width(bUserSized ? needWidth : kDesignWidth);
    Height(bUserSized ? std::max(needHeight, Height()) : needHeight);
    // Read back and not copied from the request, so that a size adjusted by the system is not
    // mistaken for the user's in the Resize handler.
    intSetWidth = Width();
    intSetHeight = Height();
    bResizing = false;
  }
  // The labels stand 60 below the tops of their button rows, which centres their text roughly on
  // the buttons.
  lblActionsSelected.Top(cmdDelete.Top() + 60);
  lblActionsList.Top(cmdUpdate.Top() + 60);
}
