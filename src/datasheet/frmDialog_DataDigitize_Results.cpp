// The digitiser's results grid: layout and captions, row marking, the comment editor, deletion
// and slip-sense inversion of rows, and the emphasis of the current datum.
#include "datasheet/frmDialog_DataDigitize.h"
#include "graphics/cStereonet.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {
constexpr Color kGrey = 0xE0E0E0, kWhite = 0xFFFFFF, kMarked = 0xFFC0C0;

// Gives cells (r, c1..c2) one back colour at once; the current cell stays where it was.
void FillRow(Grid& g, int r, int c1, int c2, Color colour) {
  // Selection and fill style are saved because the fill works through the grid's own selection.
  // Row and Col are set before RowSel and ColSel, here and on the way back, since setting the
  // current cell collapses the selection.
  const int row = g.Row(), col = g.Col(), rowSel = g.RowSel(), colSel = g.ColSel(), fill = g.FillStyle();
  g.Row(r);
  g.Col(c1);
  g.RowSel(r);
  g.ColSel(c2);
  // Makes the one colour assignment reach the whole selection. It has to be put back afterwards,
  // or a later text assignment could spread over several cells as well.
  g.FillStyle(flexFillRepeat);
  g.CellBackColor(colour);
  g.FillStyle(fill);
  g.Row(row);
  g.Col(col);
  g.RowSel(rowSel);
  g.ColSel(colSel);
}
}  // namespace

void frmDialog_DataDigitize::WireResults() {
  Grid& g = Results();
  // Moves made by the window's own code run none of the cell rules below.
  g.RaiseCellEventsFromCode(false);
  g.MergeCells(flexMergeFree);
  g.MergeRow(0, true);
  auto& edit = Ctl<TextBox>("txtEdit");
  g.GotFocus = [this, &g, &edit] {
    MarkCurrentRow();
    if (g.Col() == 7 && edit.Visible()) edit.Visible(false);
  };
  // Runs while Row and Col still name the cell being left, so the typed text goes into the right
  // cell. The row is remembered for EnterCell.
  g.LeaveCell = [this, &g, &edit] {
    intLeftRow = g.Row();
    if (edit.Visible() && edit.Text() != g.Text()) {
      g.Text(edit.Text());
      edit.Visible(false);
    }
  };
  g.EnterCell = [this, &g] {
    // Moving within one row needs no recolouring. The range test below is needed because the
    // remembered row may have been a caption row or may no longer exist.
    if (g.Row() != intLeftRow) {
      if (intLeftRow >= g.FixedRows() && intLeftRow < g.Rows()) UnmarkRow(intLeftRow);
      MarkCurrentRow();
    }
  };
  g.RowColChange = [this, &edit] {
    // MouseDown reads this flag: the click that moves to a comment cell just selects it, and the
    // next click on the same cell opens the editor.
    bCellChanged = true;
    if (edit.Visible()) edit.Visible(false);
  };
  g.KeyDown = [this, &g, &edit](int& key, int) {
    edit.Text(g.Text());
    if (key == vbKeyDelete) DeleteResultsRow();
  };
  g.KeyPress = [this, &g, &edit](int& key) {
    if (g.Col() != 7 || g.Row() < g.FixedRows()) return;
    // A printing key such as a (97) starts a new comment with that character. Space (32) or Return
    // opens the old comment with all its text selected.
    if (key > 32 || key < 0) {
      edit.Text(std::string(1, static_cast<char>(key)));
      edit.SelStart(1);
    } else {
      edit.Text(g.Text());
      edit.SelStart(0);
      edit.SelLength(TextBox::CharCount(edit.Text()));
    }
    PlaceEditor();
    edit.Visible(true);
    edit.SetFocus();
    // The key has been dealt with, so it is cleared to stop further handling.
    key = 0;
  };
  g.MouseDown = [this, &g, &edit](int, int, float, float) {
    if (!bCellChanged && g.Row() >= g.FixedRows() && g.Col() == 7) {
      PlaceEditor();
      edit.Text(g.Text());
      edit.Visible(true);
    }
    bCellChanged = false;
  };
  g.DblClick = [this, &g] {
    if (g.Row() < g.FixedRows()) return;
    const std::string text =
        Services::InputBox("Edit Comments for this dataline\nPress Cancel to delete Comments",
                           "Comments for data N\u00b0 " + g.TextMatrix(g.Row(), 0), g.TextMatrix(g.Row(), 7));
    // The result is written even when empty, which is how Cancel deletes the comment, as the
    // prompt says.
    g.TextMatrix(g.Row(), 7, text);
  };
  edit.KeyDown = [this](int& key, int shift) { txtEdit_KeyDown(key, shift); };
  edit.KeyPress = [this](int& key) { txtEdit_KeyPress(key); };
}

void frmDialog_DataDigitize::txtEdit_KeyDown(int& KeyCode, int) {
  auto& edit = Ctl<TextBox>("txtEdit");
  if (KeyCode == vbKeyReturn || KeyCode == vbKeyUp || KeyCode == vbKeyDown) {
    // The typed comment is kept.
    WriteEditor();
    Results().SetFocus();
    KeyCode = 0;
  } else if (KeyCode == vbKeyEscape) {
    // Hidden without writing, so the cell keeps its former comment.
    edit.Visible(false);
    Results().SetFocus();
    KeyCode = 0;
  }
}

void frmDialog_DataDigitize::txtEdit_KeyPress(int& KeyAscii) {
  if (Ctl<TextBox>("txtEdit").Visible()) PlaceEditor();
  if (KeyAscii == vbKeyReturn) KeyAscii = 0;
}

void frmDialog_DataDigitize::PlaceEditor() {
  Grid& g = Results();
  auto& edit = Ctl<TextBox>("txtEdit");
  // Cell positions are relative to the grid, so the grid's own position is added. A cell narrower
  // than 8 gives width 0 instead of a negative one.
  edit.Move(g.Left() + g.CellLeft(), g.Top() + g.CellTop(), std::max(g.CellWidth() - 8, 0),
            std::max(g.CellHeight() - 8, 0));
  edit.ZOrder(0);
}

void frmDialog_DataDigitize::WriteEditor() {
  Grid& g = Results();
  auto& edit = Ctl<TextBox>("txtEdit");
  // Three conditions guard the cell: a hidden editor may hold text of another cell, and neither
  // the captions nor the columns other than 7 are edited this way.
  if (edit.Visible() && g.Row() >= g.FixedRows() && g.Col() == 7) g.Text(edit.Text());
  edit.Visible(false);
}

void frmDialog_DataDigitize::HideEditor() { Ctl<TextBox>("txtEdit").Visible(false); }

void frmDialog_DataDigitize::ClearResults() {
  Grid& g = Results();
  HideEditor();
  // Starts at row 0, so the captions are erased too and have to be set again afterwards.
  for (int r = 0; r < g.Rows(); ++r)
    for (int c = 0; c < g.Cols(); ++c) g.TextMatrix(r, c, "");
  FillRow(g, g.FixedRows(), 0, g.Cols() - 1, 0);
  for (int r = g.FixedRows(); r < g.Rows(); ++r) FillRow(g, r, 0, g.Cols() - 1, 0);
}

void frmDialog_DataDigitize::InitialiseResultsGrid() {
  Grid& g = Results();
  g.Col(1);
  const std::pair<int, const char*> top[] = {{0, "N\u00b0"}, {1, "Data"}, {6, "Slip"}};
  const std::pair<int, const char*> second[] = {{1, "Type"}, {6, "Sense"}, {7, "Comments (editable)"}};
  for (const auto& [c, t] : top) g.TextMatrix(0, c, t);
  for (const auto& [c, t] : second) g.TextMatrix(1, c, t);
  const int widths[] = {-1, 500, 800, 1100, 800, 800, 700, CommentsWidth()};
  // Starts at column 1, so the -1 at index 0 is a filler that keeps index and column equal.
  for (int c = 1; c < 8; ++c) g.ColWidth(c, widths[c]);
  // Columns 8 to 18 get no width: they carry values of the row that the user does not see, among
  // them the slip codes in 12 and 17.
  for (int c = 8; c < 19; ++c) g.ColWidth(c, 0);
  for (int c = 0; c < 19; ++c) g.ColAlignment(c, c == 7 ? flexAlignLeftCenter : flexAlignCenterCenter);
  SetResultsColumnCaptions(strDataType);
  if (g.Rows() > 2) g.Row(2);
  // The grid keeps one data row even without data, so emptiness is judged by a single row whose
  // type is blank.
  bResultsEmpty = g.Rows() == g.FixedRows() + 1 && g.TextMatrix(g.FixedRows(), 1).empty();
}

void frmDialog_DataDigitize::SetResultsColumnCaptions(const std::string& typeCode) {
  Grid& g = Results();
  const mDigitizer::CaptionRows rows = mDigitizer::ResultsColumnCaptions(typeCode, strDataFormat);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      if (rows[static_cast<size_t>(r)][static_cast<size_t>(c)])
        g.TextMatrix(r, c + 2, *rows[static_cast<size_t>(r)][static_cast<size_t>(c)]);
}

void frmDialog_DataDigitize::MarkCurrentRow() {
  Grid& g = Results();
  if (g.Row() < g.FixedRows()) return;
  FillRow(g, g.Row(), 1, 7, kMarked);
}

void frmDialog_DataDigitize::UnmarkRow(int row) {
  Grid& g = Results();
  if (row < g.FixedRows() || row >= g.Rows()) return;
  // Columns 1 to 6 return to grey and the editable comment to white. Column 0 is not coloured by
  // MarkCurrentRow, so it is left out here too.
  FillRow(g, row, 1, 6, kGrey);
  FillRow(g, row, 7, 7, kWhite);
}

void frmDialog_DataDigitize::DeleteResultsRow() {
  Grid& g = Results();
  HideEditor();
  // With two caption rows, fewer than 4 rows means one data row at most. It is blanked rather than
  // removed, which keeps a row for the next datum.
  if (g.Rows() < 4) {
    const int r = g.FixedRows();
    for (int c = 1; c < 19; ++c) g.TextMatrix(r, c, "");
    bResultsEmpty = true;
  } else {
    // With the cursor on a caption row, the first data row is deleted.
    const int r = std::clamp(g.Row(), g.FixedRows(), g.Rows() - 1);
    g.RemoveItem(r);
    g.Row(std::min(r, g.Rows() - 1));
    // Set by hand because moves made by code raise no cell events; the next EnterCell then unmarks
    // the right row.
    intLeftRow = g.Row();
    MarkCurrentRow();
  }
  // A transfer deletes the rows one after another, so the redraw is left out there.
  if (!bTransferring) RedrawDigitizedData();
}

void frmDialog_DataDigitize::cmdInvertSlipSense_Click() {
  Grid& g = Results();
  const int r = g.Row();
  if (r < g.FixedRows()) return;
  // The slip code stands in one visible and two hidden columns, and all three have to change
  // together.
  for (int c : {6, 12, 17}) g.TextMatrix(r, c, mDigitizer::InvertedSlipCode(g.TextMatrix(r, c)));
  RedrawDigitizedData();
  HighlightCurrentDatum();
}

void frmDialog_DataDigitize::HighlightCurrentDatum() {
  if (!oStereonet) return;
  ::Picture& s = PicCtl().Surface();
  s.Cls();
  // The current datum is drawn one size larger, 5 instead of 4 for example, and the size is put
  // back afterwards so that later symbols are not enlarged.
  oStereonet->SymbolSize(float(SymbolSizeText() + 1));
  DrawDigitizedRow(Results().Row(), Colour(1), 2);
  oStereonet->SymbolSize(float(SymbolSizeText()));
  s.Refresh();
}
