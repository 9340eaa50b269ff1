/*
 * Builds a fixed table of labels and fills it by copying the labels of another window. The
 * constructor lays value and caption labels on one grid of column and row offsets and keeps
 * pointers to them by index. TransferForm then walks the shared list of cells and writes each
 * source caption into the label of the same index. Nothing is computed here, so the values shown
 * are those of the last transfer.
 */
#include "processing/frmDialog_Uncertainties.h"

#include "processing/TabLabels.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// Columns of the table (left, width) and the rows' tops.
// The axis column holds "Stress Axis" and the average column "Av. Unc." whole on one line.
constexpr int kColLeft[] = {120, 480, 1440, 2220, 2760};
constexpr int kColWidth[] = {300, 900, 720, 480, 480};
// Rows are 270 apart and 240 high, which leaves 30 between them; the last one ends at 1590 + 240 =
// 1830, inside the frame's height of 1995.
constexpr int kRowTop[] = {240, 510, 780, 1050, 1320, 1590};
constexpr int kRowHeight = 240;

}  // namespace

frmDialog_Uncertainties::frmDialog_Uncertainties()
    : forms::Form("frmDialog_Uncertainties"), fraUncertainties(Add<forms::Frame>("fraUncertainties")) {
  Caption("Uncertainties");
  BorderStyle(3);
  ShowInTaskbar(false);
  Move(0, 0, 3765, 2640);
  fraUncertainties.Caption("Stand. dev. && Uncertainties");
  fraUncertainties.Move(60, 0, 3405, 1995);

  auto place = [this](forms::Label& l, int row, int col) {
    l.Container(&fraUncertainties);
    l.Move(kColLeft[col], kRowTop[row], kColWidth[col], kRowHeight);
  };
  // The table: label i sits in row (1 + (i - 1) / 3) and column 1 + (i - 1) % 3 for the axes; R'
  // and SH have their own places.
  struct Cell { int index, row, col; };
  // Label 8, for example, gives row 1 + 7 / 3 = 3 and column 1 + 7 % 3 = 2. Labels 16, 17, 18 and
  // 20 fill column 4 beside rows 1, 2, 3 and 5.
  static const Cell kCells[] = {{0, 0, 1},  {1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {16, 1, 4}, {4, 2, 1},
                                {5, 2, 2},  {6, 2, 3},  {17, 2, 4}, {7, 3, 1},  {8, 3, 2},  {9, 3, 3},
                                {18, 3, 4}, {10, 4, 1}, {12, 4, 3}, {13, 5, 1}, {14, 5, 2}, {15, 5, 3},
                                {20, 5, 4}};
  for (const Cell& c : kCells) {
    auto& l = Add<forms::Label>("lblUncValue", c.index);
    place(l, c.row, c.col);
    l.Alignment(forms::vbCenter);
    if (c.index > 0) l.BorderStyle(1);
    lblUncValue[static_cast<std::size_t>(c.index)] = &l;
  }
  lblUncValue[0]->Caption("Stress Axis");
  lblUncValue[0]->ToolTipText("Stress parameters determined  by optimisation");
  lblUncValue[1]->ToolTipText("Sigma 1 stress axis orientation");
  lblUncValue[4]->ToolTipText("Sigma 2 stress axis orientation");
  lblUncValue[7]->ToolTipText("Sigma 3 stress axis orientation");

  // This local type hides the form's Caption method for the rest of the constructor, so the window
  // title is set before it.
  struct Caption { const char* text; int row, col; const char* tip; };
  static const Caption kCaptions[] = {
      {"σ1", 1, 0, "Sigma 1 stress axis orientation"},
      {"σ2", 2, 0, "Sigma 2 stress axis orientation"},
      {"σ3", 3, 0, "Sigma 3 stress axis orientation"},
      {"R'", 4, 0, "Stress Regime Index R' (R'= R for NF, R' = 2-R for SS, R' = 2+R for TF)"},
      {"SH", 5, 0, "SHmax"},
      {"Av. Unc.", 0, 2, "Average uncertainties"},
      {"1σ", 0, 3, "1 sigma standard deviation"},
      {"Ang.", 0, 4, "Angular difference between determined stress parameters & uncertainties"},
      {"Diff.", 4, 4, "Azimuth difference between determined SHmax & uncertainties"}};
  for (int i = 0; i < 9; ++i) {
    auto& l = Add<forms::Label>("lblUncCaption", i);
    place(l, kCaptions[i].row, kCaptions[i].col);
    l.Caption(kCaptions[i].text);
    l.ToolTipText(kCaptions[i].tip);
    l.Alignment(forms::vbCenter);
    lblUncCaption[static_cast<std::size_t>(i)] = &l;
  }
  // The cancel argument is left as it came, so this handler does not hold the window open.
  QueryUnload = [this](int&, int) { FormUnloaded(); };
  LoadForm();
}

void frmDialog_Uncertainties::TransferForm(frmOrvaneProcessingSheet& fForm) {
  for (ShearUncertaintyLabel cell : kShearUncertaintyValues) {
    auto* source = FindGroupLabel(&fForm, cell);
    forms::Label* target = lblUncValue[static_cast<std::size_t>(LabelIndex(cell))];
    // A cell without a label on either side is skipped and keeps what it showed before.
    if (!source || !target) continue;
    target->Caption(source->Caption());
    if (ShowsQualityColour(cell)) target->BackColor(source->BackColor());
  }
}
