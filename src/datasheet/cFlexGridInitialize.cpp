/*
 * Sets up the worksheet grid and writes the captions that depend on the current row's data type
 * and format. Fixed captions and widths come from the column table, while type-dependent ones are
 * chosen by comparing the text of the Type cell. For the floating header boxes, HeaderBoxes
 * computes captions and rectangles from the grid without changing it, and ColumnHeaders applies
 * them to the form's text boxes. Since these results depend on the current row, scrolling and
 * column widths, ColumnHeaders has to run again when one of them changes, and GridDataLabel when
 * the row, its type or its format does.
 */
#include "datasheet/cFlexGridInitialize.h"

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>

#include "datasheet/DataGridColumns.h"
#include "datasheet/DataSheetLayout.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TextMeasure.h"
#include "platform/services/Services.h"

namespace {

using namespace DataGridColumns;

// Runs one step of a layout routine; a failure is handed to onError and the routine goes on.
template <class F, class E>
void Step(F&& f, E&& onError) {
  // Exceptions derived from std::exception end just this step: the rest of f is skipped, and the
  // caller goes on with its next statement.
  try {
    f();
  } catch (const std::exception& e) {
    onError(e);
  }
}


// Error number of a failed grid operation: 381 for a row or column out of range, as the grid
// control reported it, 5 for anything else.
int ErrorNumber(const std::exception& e) {
  return dynamic_cast<const std::out_of_range*>(&e) ? 381 : 5;
}

// Columns and header rows of each header box.
struct BoxSpan {
  int first, last;
  int headerRow;  // 0: row 0 (box 0 covers rows 0 to 2), 1: row 1
  const char* fixedCaption;  // nullptr: the caption follows the data type
};
// The position in this table is the index of the text box txtFGHeader and also the box number that
// HeaderBoxes tests, so entries cannot be reordered alone. Box 0 covers the number column, 1 to 7
// lie over row 0 and 8 to 21 over row 1. Columns 19 and 26 have no box over row 1, so the grid's
// own captions show there.
const BoxSpan kBoxes[cFlexGridInitialize::kHeaderBoxes] = {
    {0, 0, 0, "\r\nN\xC2\xB0"},
    {1, 3, 0, "Fault-slip data"},
    {4, 14, 0, "Input row data (User format)"},
    {15, 21, 0, "Compiled data Set 1 (Standard format)"},
    {22, 28, 0, "Compiled data Set 2 (Standard format)"},
    {29, 36, 0, "Planes in strike-dip-rake/pitch format"},
    {37, 42, 0, "Kinematic axes"},
    {43, 46, 0, "Map parameters"},
    {1, 3, 1, "Definition"},
    {4, 5, 1, nullptr},
    {6, 7, 1, nullptr},
    {15, 16, 1, nullptr},
    {17, 18, 1, nullptr},
    {20, 21, 1, "Subsets"},
    {22, 23, 1, nullptr},
    {24, 25, 1, nullptr},
    {27, 28, 1, "Subsets"},
    {29, 32, 1, "Plane 1"},
    {33, 36, 1, "Plane 2"},
    {37, 38, 1, "P"},
    {39, 40, 1, "B"},
    {41, 42, 1, "T"},
};

using Caption = std::optional<std::string>;
const Caption kKeep = std::nullopt;

// Captions of boxes 9 and 10 (input orientations) by data type text.
void InputCaptions(const std::string& type, Caption& box9, Caption& box10) {
  static const char* const table[12][2] = {
      {"Fracture plane", "Slip Line"},     {"Shear Plane 1", "Shear Plane 2"},
      {"Shear Plane", "Tension fracture"}, {"Fracture plane", "Unused"},
      {"Focal Plane 1", "Focal Plane 2"},  {"Focal Plane 1", "Slip Line 1"},
      {"P Axis", "T Axis"},                {"Unused", "Line / Axis"},
      {"Bedding plane", "Current plane"},  {"Sigma 1 Axis", "Sigma 3 Axis"},
      {"Lineament", "Unused"},             {"Lineament Start", "Lineament End"},
  };
  // A type text that is not exactly "1" to "12", such as an empty cell, leaves both boxes with the
  // captions they had.
  box9 = box10 = kKeep;
  for (int t = 1; t <= 12; ++t)
    if (type == std::to_string(t)) {
      box9 = table[t - 1][0];
      box10 = table[t - 1][1];
    }
}

struct CompiledCaptions {
  Caption box11, box12, box14, box15;
  const char* col19Row1;
  const char* col19Row2;
};

// An empty string blanks a box, while kKeep leaves in place whatever an earlier call wrote. An
// unknown type falls through to the last line, which still gives box 12 and column 19 their
// captions and blanks boxes 14 and 15.
CompiledCaptions CompiledSetCaptions(const std::string& t) {
  if (t == "1") return {"Fault plane", "Slip Line", "", "", "Slip", "Sense"};
  if (t == "2") return {"Conj. plane 1", "Slip Line 1", "Conj. plane 2", "Slip Line 2", "Slip", "Sense"};
  if (t == "3") return {kKeep, "Slip Line", "", "", "Slip", "Sense"};
  if (t == "4") return {"Fracture plane", "", "", "", "Fract.", "Type"};
  if (t == "5" || t == "6" || t == "7" || t == "10")
    return {"Focal plane 1", "Slip Line 1", "Focal plane 2", "Slip Line 2", "Slip", "Sense"};
  if (t == "8") return {kKeep, "Line / Axis", "", "", "Axis", "Type"};
  if (t == "9") return {"Bedding plane", "Current direction", "Current plane", "", "Data", "Type"};
  if (t == "11" || t == "12") return {"Lineament", "", "", "", "", ""};
  return {kKeep, "Slip Line", "", "", "Slip", "Sense"};
}

bool IsLineament(const std::string& t) { return t == "11" || t == "12"; }
bool HasSecondSet(const std::string& t) {
  return t == "2" || t == "5" || t == "6" || t == "7" || t == "10";
}

// Digit of one character of a format text, 0 when it is not a digit.
int DigitOf(char c) { return c >= '0' && c <= '9' ? c - '0' : 0; }

}  // namespace

// --- initialisation ---------------------------------------------------------------------------

void cFlexGridInitialize::MSHFlexGrid_Initialize(forms::Grid& fgData, bool Multiselect,
                                                 bool ShowComments, bool& bInitializing) {
  auto report = [](const std::exception& e) {
    Services::MsgBox("Error " + std::to_string(ErrorNumber(e)) + " : " + e.what(),
                     vb::vbExclamation, "Module FlexGridInitialise_MSHFlexGrid_Initialize");
  };
  // With two footer rows this makes six rows: 0 to 2 for the header, 3 for data, 4 and 5 for the
  // footer.
  Step([&] { fgData.Rows(m_footerRows + 4); }, report);
  Step(
      [&] {
        // Column -1 stands for all columns, so this must come before the two left-aligned
        // exceptions or it would overwrite them.
        fgData.ColAlignment(-1, forms::flexAlignCenterCenter);
        fgData.ColAlignment(colComments, forms::flexAlignLeftCenter);
        fgData.ColAlignment(colId, forms::flexAlignLeftCenter);
      },
      report);
  Step(
      [&] {
        fgData.AllowBigSelection(true);
        fgData.AllowUserResizing(forms::flexResizeColumns);
      },
      report);
  Step([&] { GridHeader(fgData, Multiselect, ShowComments); }, report);
  Step([&] { fgData.TextMatrix(fgData.FixedRows(), colNumber, "1"); }, report);
  Step([&] { fgData.RowHeight(0, 300); }, report);
  // The flag covers the cursor moves below, so the caller can tell them from moves by the user.
  // Because Step catches a failing step's std::exception, the reset at the end is still reached.
  bInitializing = true;
  if (m_footerRows > 0)
    Step(
        [&] {
          // With flexFillRepeat a cell format applies to the whole selection. Row and Col set the
          // starting corner and collapse the old selection, so RowSel and ColSel have to follow
          // them. The last two columns stay out of the fill.
          fgData.FillStyle(forms::flexFillRepeat);
          fgData.Row(fgData.Rows() - m_footerRows);
          fgData.Col(1);
          fgData.RowSel(fgData.Rows() - 1);
          fgData.ColSel(fgData.Cols() - 3);
          fgData.CellBackColor(kCompiledBackColor);
        },
        report);
  Step(
      [&] {
        // Setting Row again drops the footer selection, so the colour and italics reach just the
        // data row: with six rows and two footers, 6 - 2 - 1 gives row 3.
        fgData.Row(fgData.Rows() - m_footerRows - 1);
        fgData.Col(kFirstCompiledCol);
        fgData.ColSel(kLastCompiledCol);
        fgData.FillStyle(forms::flexFillRepeat);
        fgData.CellBackColor(kCompiledBackColor);
        fgData.CellFontItalic(true);
      },
      report);
  Step([&] { fgData.Col(colId); }, report);
  Step(
      [&] {
        for (int r = fgData.Rows() - m_footerRows; r < fgData.Rows(); ++r)
          fgData.TextMatrix(r, colNumber, FooterMark);
      },
      report);
  bInitializing = false;
}

void cFlexGridInitialize::GridHeader(forms::Grid& fgData, bool /*Multiselect*/,
                                     bool ShowComments) {
  for (int c = 0; c <= kLastCompiledCol; ++c) {
    const ColumnSpec& entry = Column(c);
    fgData.TextMatrix(0, c, entry.caption0);
    fgData.TextMatrix(1, c, entry.caption1);
    fgData.TextMatrix(2, c, entry.caption2);
  }
  for (int c = 0; c < kCols; ++c) fgData.ColWidth(c, Column(c).width);
  [&] {
    if (!ShowComments) {
      fgData.ColWidth(colComments, 1000);
      return;
    }
    // Just the columns left of the comments count, so the compiled columns to the right may lie
    // out of view. In a grid 12000 wide with 9000 taken, the comments get 2500; with 11800 taken
    // the result is -300 and the minimum of 100 applies.
    long sum = 0;
    for (int c = 0; c < colComments; ++c) sum += fgData.ColWidth(c);
    const long width = fgData.Width() - sum - 500;
    // A grid too narrow for the formula keeps the comments column 100 twips wide (a width below
    // 0 would give the grid's default width).
    fgData.ColWidth(colComments, static_cast<int>(std::max(width, 100L)));
  }();
}

// --- unit captions of the input columns -----------------------------------------------------

void cFlexGridInitialize::GridDataLabel(forms::Grid& fgData) {
  [&] {
    const int row = fgData.Row();
    if (row < fgData.FixedRows()) return;
    const std::string& format = fgData.TextMatrix(row, colFormat);
    int plane = 0, line = 0;
    if (mOrvaneMain::IsNumericText(format) && !format.empty()) {
      plane = DigitOf(format.front());
      line = DigitOf(format.back());
    }
    const std::string type = fgData.TextMatrix(row, colType);
    auto put = [&](int c, const char* text) { fgData.TextMatrix(2, c, text); };
    auto col8 = [&](const char* r1, const char* r2) {
      fgData.TextMatrix(1, colSlipSense, r1);
      fgData.TextMatrix(2, colSlipSense, r2);
    };
    auto col10 = [&](const char* r1, const char* r2) {
      fgData.TextMatrix(1, colWeight, r1);
      fgData.TextMatrix(2, colWeight, r2);
    };
    // One plane in the notation of the plane digit; dipDir3 is the caption of digit 3's second
    // column ("Dip+Dir." or "Dip+Dir").
    auto plane1 = [&](int c, const char* dipDir3) {
      // Writes column c and the one after it. With digit 4 they read "Strike" and "Dip"; a digit
      // outside 1 to 4 leaves both untouched.
      switch (plane) {
        case 1: put(c, "Dip"); put(c + 1, "Dip-Dir"); break;
        case 2: put(c, "Dip-Dir"); put(c + 1, "Dip"); break;
        case 3: put(c, "Strike"); put(c + 1, dipDir3); break;
        case 4: put(c, "Strike"); put(c + 1, "Dip"); break;
        default: break;
      }
    };
    auto slipLine = [&] {
      // Digits 3 and 4 describe the line by one angle, so column 7 is blanked. Digit 4 also blanks
      // the captions of column 8.
      switch (line) {
        case 1: put(6, "Plunge"); put(7, "Azim."); col8("Slip", "Sense"); break;
        case 2: put(6, "Azim."); put(7, "Plunge"); col8("Slip", "Sense"); break;
        case 3: put(6, "Pitch/Trend"); put(7, ""); col8("Slip", "Sense"); break;
        case 4: put(6, "Rake"); put(7, ""); col8("", ""); break;
        default: break;
      }
    };
    auto axis = [&](int c) {
      if (line == 1) {
        put(c, "Plunge");
        put(c + 1, "Azim.");
      } else if (line >= 2 && line <= 4) {
        put(c, "Azim.");
        put(c + 1, "Plunge");
      }
    };
    // Types 2, 3, 5 and 9 read both column pairs with the plane digit, types 7 and 10 read both
    // with the line digit, and types 1 and 6 use one digit for each pair. For type "1" with format
    // "42", columns 4 to 7 become Strike, Dip, Azim. and Plunge. An unknown type changes nothing.
    if (type == "1") {
      plane1(4, "Dip+Dir.");
      slipLine();
      col10("Weight", "Factor");
    } else if (type == "2" || type == "3") {
      const char* d3 = type == "2" ? "Dip+Dir." : "Dip+Dir";
      plane1(4, d3);
      plane1(6, d3);
      col8("Slip", "Calc.");
      col10("Weight", "Factor");
    } else if (type == "4") {
      plane1(4, "Dip+Dir");
      put(6, "");
      put(7, "");
      col8("Fract.", "Type");
      col10("Weight", "Factor");
    } else if (type == "5") {
      plane1(4, "Dip+Dir.");
      plane1(6, "Dip+Dir");
      col8("Meca.", "Type");
      col10("Eq.", "Mag.");
    } else if (type == "6") {
      plane1(4, "Dip+Dir");
      slipLine();
      col10("Eq.", "Mag.");
    } else if (type == "7") {
      axis(4);
      axis(6);
      col8("Slip", "Calc.");
      col10("Eq.", "Mag.");
    } else if (type == "8") {
      axis(6);
      put(4, "");
      put(5, "");
      col8("Axis", "Type");
      col10("Weight", "Factor");
    } else if (type == "9") {
      plane1(4, "Dip+Dir.");
      plane1(6, "Dip+Dir.");
      col8("", "");
      col10("Weight", "Factor");
    } else if (type == "10") {
      axis(4);
      axis(6);
      col8("R", "Ratio");
      col10("Weight", "Factor");
    } else if (type == "11") {
      put(4, "Azim.");
      put(5, "Length");
      put(6, "");
      put(7, "");
      col10("Weight", "Factor");
    } else if (type == "12") {
      put(4, "X1");
      put(5, "Y1");
      put(6, "X2");
      put(7, "Y2");
      col10("Weight", "Factor");
    }
  }();
}

// --- header boxes -----------------------------------------------------------------------------

void cFlexGridInitialize::WriteCompiledCaptions(forms::Grid& fgData, const std::string& t) {
  const CompiledCaptions cc = CompiledSetCaptions(t);
  const bool lineament = IsLineament(t);
  const bool set2 = HasSecondSet(t);
  // Type 9 has a second plane but no second slip line, so columns 22 and 23 get captions while 24
  // to 26 are blanked. Types without a second set have all five blanked, which clears what a
  // previous row's type left there.
  const bool set2Plane = set2 || t == "9";
  auto put = [&](int r, int c, const char* text) { fgData.TextMatrix(r, c, text); };
  put(2, 15, lineament ? "Azim." : "Dip");
  put(2, 16, lineament ? "Length" : "Dip-Dir");
  put(2, 17, lineament ? "" : "Plunge");
  put(2, 18, lineament ? "" : "Azim.");
  put(1, 19, cc.col19Row1);
  put(2, 19, cc.col19Row2);
  put(2, 22, set2Plane ? "Dip" : "");
  put(2, 23, set2Plane ? "Dip-Dir." : "");
  put(2, 24, set2 ? "Plunge" : "");
  put(2, 25, set2 ? "Azim." : "");
  put(1, 26, set2 ? "Slip" : "");
  put(2, 26, set2 ? "Sense" : "");
}

std::array<cFlexGridInitialize::HeaderBox, cFlexGridInitialize::kHeaderBoxes>
cFlexGridInitialize::HeaderBoxes(const forms::Grid& fgData) {
  std::array<HeaderBox, kHeaderBoxes> boxes{};
  // Left edge of each on-screen column, from the grid's left edge.
  std::array<int, kCols> leftOf{};
  std::array<bool, kCols> onScreen{};
  // The arrays hold kCols entries, so a grid with more columns is cut to that number and one with
  // fewer is not read past its end.
  const int cols = std::min(fgData.Cols(), kCols);
  // A column is on screen when it lies in the scrolled part of the grid that is shown, also when
  // the user hid it (width 0): a hidden column then adds no width, and the columns after it keep
  // their places.
  for (int c = 0; c < cols; ++c)
    onScreen[c] = (c < fgData.FixedCols() || c >= fgData.LeftCol()) &&
                  fgData.ColPos(c) < fgData.Width();
  // The row numbers' column widens for files of a thousand rows and more: the boxes start 50
  // twips into the first column after it.
  leftOf[0] = fgData.ColWidth(0) + 50;
  // leftOf[0] serves as the running position, and each on-screen column adds the width of its
  // on-screen predecessor. Columns scrolled away add nothing: with column 0 at 400 and the grid
  // scrolled to column 5, leftOf[5] is 450, and if column 5 is 700 wide, leftOf[6] is 1150.
  for (int c = 1; c <= 47 && c < cols; ++c) {
    if (!onScreen[c]) continue;
    if (c > 1 && onScreen[c - 1]) leftOf[0] += fgData.ColWidth(c - 1);
    leftOf[c] = leftOf[0];
  }

  std::string type;
  type = fgData.TextMatrix(fgData.Row(), colType);
  Caption input[2];
  InputCaptions(type, input[0], input[1]);
  const CompiledCaptions cc = CompiledSetCaptions(type);

  // Heights of missing header rows stay 0, so a grid with fewer than three rows is not read out of
  // range.
  int h[3] = {0, 0, 0};
  for (int r = 0; r < 3 && r < fgData.Rows(); ++r) h[r] = fgData.RowHeight(r);
  // Estimates whether the rows fit, taking the first data row's height for every row: 30 rows of
  // 240 need 7200, which overflows a grid 6000 high.
  const bool overflow =
      fgData.FixedRows() < fgData.Rows() &&
      static_cast<long>(fgData.Height()) <
          static_cast<long>(fgData.Rows()) * fgData.RowHeight(fgData.FixedRows());

  for (int b = 0; b < kHeaderBoxes; ++b) {
    const BoxSpan& span = kBoxes[b];
    HeaderBox& box = boxes[static_cast<size_t>(b)];
    switch (b) {
      case 9: box.caption = input[0]; break;
      case 10: box.caption = input[1]; break;
      case 11: box.caption = cc.box11; break;
      case 12: box.caption = cc.box12; break;
      case 14: box.caption = cc.box14; break;
      case 15: box.caption = cc.box15; break;
      default: box.caption = span.fixedCaption; break;
    }
    // With row 0 at 300, boxes 1 to 7 are 280 high and the boxes over row 1 start at 345, before
    // the common shift of 10 applied below.
    int top = 45, height = 0;
    if (b == 0) height = h[0] + h[1] + h[2] - 20;
    else if (b <= 7) height = h[0] - 20;
    else {
      top = h[0] + 45;
      height = h[1] - 20;
    }
    int left = 0, width = 0;
    bool shown = false;
    // The box starts at its first on-screen column and is as wide as its on-screen columns
    // together. Scrolled to column 6, the box for columns 4 to 14 starts at leftOf[6] and counts 6
    // to 14. A left of 0 means that no start has been found yet.
    for (int c = span.first; c <= span.last && c < cols; ++c) {
      if (!onScreen[c]) continue;
      shown = true;
      if (c == 0) left = 45;
      else if (left == 0) left = leftOf[c];
      width += fgData.ColWidth(c);
    }
    left += 15;
    width -= 15;
    if (!shown) {
      box.visible = false;
      continue;
    }
    // Cuts the box at the grid's right edge, 260 earlier when the rows overflow. In a grid 10000
    // wide with left at 9000, an overflowing grid leaves 740, so a box of 2000 shrinks to 740.
    const int room = overflow ? fgData.Width() - left - 260 : fgData.Width() - left;
    if (room < width) width = room;
    if (width < 0) width = 0;
    // A box whose columns are all hidden (or clipped away) has nothing to cover.
    if (width == 0) {
      box.visible = false;
      continue;
    }
    {
      box.move = true;
      box.left = fgData.Left() + left - 10;
      box.top = fgData.Top() + top - 10;
      box.width = width - 10;
      box.height = height;
    }
    box.visible = true;
  }
  return boxes;
}

void cFlexGridInitialize::ColumnHeaders(forms::Form& MyForm) {
  forms::Grid* grid = nullptr;
  grid = &MyForm.Ctl<forms::Grid>("fgData");
  // The captions go into the grid cells themselves, while the boxes above them are handled
  // separately below.
  WriteCompiledCaptions(*grid, grid->TextMatrix(grid->Row(), colType));
  std::array<HeaderBox, kHeaderBoxes> boxes;
  boxes = HeaderBoxes(*grid);
  forms::TextMeasure measure;
  for (int b = 0; b < kHeaderBoxes; ++b)
    [&] {
      // The lambda lets a hidden box return early without ending the loop over the remaining
      // boxes.
      const HeaderBox& hb = boxes[static_cast<size_t>(b)];
      forms::TextBox& box = MyForm.Ctl<forms::TextBox>("txtFGHeader", b);
      box.Locked(true);
      if (hb.caption) box.Text(*hb.caption);
      if (!hb.visible) {
        box.Visible(false);
        return;
      }
      // The move has to come before the caption is fitted, because the fitting reads the box's new
      // width.
      if (hb.move) box.Move(hb.left, hb.top, hb.width, hb.height);
      // A group cut at the grid's right edge shows a shorter caption, the whole in the tool tip;
      // one with no room for a letter shows none (the grid's own title lies under it).
      const std::string whole = hb.caption               ? *hb.caption
                                : box.ToolTipText().empty() ? box.Text()
                                                            : box.ToolTipText();
      const std::string shown = DataSheetLayout::FittingText(
          {whole}, box.Width() - 8 * forms::TwipsPerPixel, [&](const std::string& t) { return measure.Width(box, t); });
      // The tool tip also stores the full caption for the next call. When a caption is kept, the
      // text box may hold just a shortened form, so the full text is read from the tool tip first;
      // it is empty when nothing was cut.
      box.ToolTipText(shown == whole ? std::string() : whole);
      if (shown.empty() && !whole.empty()) {
        box.Visible(false);
        return;
      }
      box.Text(shown);
      box.Visible(true);
    }();
}
