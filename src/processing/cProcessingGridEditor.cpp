// The processing grid: current-row highlight, sorting, Frohlich colouring of the regime codes and
// the column group headers.
#include "processing/cProcessingGridEditor.h"

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/ColourContrast.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingTabDriver.h"

namespace pg = ProcessingGridColumns;

void cProcessingGridEditor::FgHighlightRowNew() {
  if (bColHeaderZone) return;
  auto& grid = sheet_.Ctl<forms::Grid>("DataNew");
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  const int r = grid.Row(), c = grid.Col();
  if (r >= grid.FixedRows() && r != grid.Rows() - 1) {
    const int fill = grid.FillStyle();
    grid.FillStyle(forms::flexFillRepeat);
    grid.Col(1);
    grid.RowSel(r);
    grid.ColSel(pg::colUndo);
    grid.CellBackColor(pg::kCurrentRowBackColor);
    grid.FillStyle(fill);
    grid.Col(c);
    grid.ColSel(c);
  }
  grid.Redraw(redraw);
}

void cProcessingGridEditor::FgUnhighlightRow(int row) {
  if (bColHeaderZone) return;
  auto& grid = sheet_.Ctl<forms::Grid>("DataNew");
  if (row < grid.FixedRows() || row >= grid.Rows()) return;
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  const int r = grid.Row(), c = grid.Col();
  const int fill = grid.FillStyle();
  grid.FillStyle(forms::flexFillRepeat);
  grid.Row(row);
  grid.Col(1);
  grid.RowSel(row);
  grid.ColSel(pg::colUndo);
  const bool highlighted =
      grid.TextMatrix(row, pg::colSelected) == "True" &&
      sheet_.Ctl<forms::Menu>("mnuViewHighlightSelectedSubsets").Checked();
  grid.CellBackColor(highlighted ? pg::kSelectedBackColor : pg::kGreyBackColor);
  grid.FillStyle(fill);
  if (grid.TextMatrix(row, pg::colSelected) != pg::Footer && lngEditCol >= 0 && lngEditCol < grid.Cols()) {
    grid.Col(lngEditCol);
    grid.ColSel(lngEditCol);
    grid.CellBackColor(pg::kEditableBackColor);
    grid.CellForeColor(0);
    grid.CellFontBold(false);
  }
  grid.Col(pg::colWorkingIndex);
  grid.ColSel(pg::colWorkingIndex);
  grid.CellBackColor(pg::kEditableBackColor);
  grid.Row(r);
  grid.Col(c);
  grid.RowSel(r);
  grid.ColSel(c);
  grid.Redraw(redraw);
}

bool cProcessingGridEditor::DataColSort(int dataCol) {
  auto& grid = sheet_.Ctl<forms::Grid>("DataNew");
  const int k = dataCol == pg::colId ? pg::colIdSortKey : dataCol;
  if (k < 0 || k >= static_cast<int>(bColSortAscending.size())) return false;
  const int col = grid.Col();
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  const int first = grid.FixedRows();
  grid.Row(first);
  grid.RowSel(first);
  grid.Col(k);
  grid.ColSel(k);
  // The grid's generic order (numbers by value, other texts without regard to case), with the
  // empty keys and then the footer after all others in both directions; equal keys keep their
  // order. The keys are read once, so the sort costs no more than the comparisons.
  {
    const bool ascending = bColSortAscending[static_cast<std::size_t>(k)];
    struct Key {
      int rank = 0;  // 0 a key, 1 empty, 2 the footer
      bool number = false;
      double value = 0;
      std::string text;
    };
    std::vector<Key> keys(static_cast<std::size_t>(grid.Rows()));
    for (int r = first; r < grid.Rows(); ++r) {
      Key& key = keys[static_cast<std::size_t>(r)];
      const std::string& t = grid.TextMatrix(r, k);
      if (grid.TextMatrix(r, pg::colSelected) == pg::Footer) key.rank = 2;
      else if (t.empty()) key.rank = 1;
      else if (mOrvaneMain::IsNumericText(t)) {
        key.number = true;
        key.value = mOrvaneMain::SingleFromString(t);
      } else {
        key.text = t;
        for (char& ch : key.text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      }
    }
    grid.Compare = [&](int r1, int r2, int& result) {
      const Key& a = keys[static_cast<std::size_t>(r1)];
      const Key& b = keys[static_cast<std::size_t>(r2)];
      if (a.rank != b.rank || a.rank != 0) {
        result = a.rank < b.rank ? -1 : (a.rank > b.rank ? 1 : 0);
        return;
      }
      int c = 0;
      if (a.number && b.number) c = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
      else {
        const std::string& ta = a.number ? grid.TextMatrix(r1, k) : a.text;
        const std::string& tb = b.number ? grid.TextMatrix(r2, k) : b.text;
        c = ta < tb ? -1 : (ta > tb ? 1 : 0);
      }
      result = ascending ? c : -c;
    };
    grid.Sort(forms::flexSortCustom);
    grid.Compare.Disconnect();
  }
  bColSortAscending[static_cast<std::size_t>(k)] = !bColSortAscending[static_cast<std::size_t>(k)];
  for (int r = first; r <= grid.Rows() - 2; ++r)
    if (grid.TextMatrix(r, pg::colSelected) == pg::Footer) {
      grid.RowPosition(r, grid.Rows() - 1);
      break;
    }
  grid.TextMatrix(1, pg::colNumber, "N°");
  for (int r = first; r <= grid.Rows() - 2; ++r) grid.TextMatrix(r, pg::colNumber, std::to_string(r - first + 1));
  // The current datum stays current.
  const bool known = lngEditRow >= 0 && lngEditRow < static_cast<int>(lngRowDataNumber.size());
  const int datum = known ? lngRowDataNumber[static_cast<std::size_t>(lngEditRow)] : -1;
  if (static_cast<int>(lngRowDataNumber.size()) < grid.Rows() + 1) lngRowDataNumber.resize(static_cast<std::size_t>(grid.Rows()) + 1);
  for (int t = first; t <= grid.Rows() - 2; ++t) {
    const int number = std::atoi(grid.TextMatrix(t, pg::colRowKey).c_str());
    lngRowDataNumber[static_cast<std::size_t>(t)] = number;
    if (known && number == datum) {
      grid.Row(t);
      grid.RowSel(t);
    }
  }
  lngEditRow = grid.Row();
  grid.Col(col);
  grid.ColSel(col);
  grid.Redraw(redraw);
  tabDriver_.RefreshDataRowIndexOfEngines();
  bColHeaderZone = false;
  return bColSortAscending[static_cast<std::size_t>(k)];
}

void cProcessingGridEditor::SortResultsColumn() {
  if (!bSortResults) return;
  // The results column of the tab: the P-B-T deviation, the counting deviation, the optimised
  // function or the angle Alpha. The other tabs have no results to order the rows by.
  const ProcessingTab tab = sheet_.ActiveTab();
  if (tab != ProcessingTab::PbtAxes && tab != ProcessingTab::RightDihedron && tab != ProcessingTab::Optimisation)
    return;
  const int k = tab == ProcessingTab::Optimisation ? (display_.Method.ShearHistoFunction ? 22 : 17) : 15;
  sheet_.DataColSort(k);
  if (bColSortAscending[static_cast<std::size_t>(k)] == bSortResultsAscending) sheet_.DataColSort(k);
}

void cProcessingGridEditor::FrohlichColor() {
  auto& grid = sheet_.Ctl<forms::Grid>("DataNew");
  cOrvaneFunctions functions;
  const int first = grid.FixedRows(), last = grid.Rows() - 2;
  const int row = grid.Row(), col = grid.Col();
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  for (int r = first; r <= last; ++r) {
    grid.Row(r);
    grid.Col(pg::colRegimeCode);
    grid.RowSel(r);
    grid.ColSel(pg::colRegimeCode);
    int plunge[3] = {-1, -1, -1};
    const int cols[3] = {pg::colPPlunge, pg::colBPlunge, pg::colTPlunge};
    for (int a = 0; a < 3; ++a) {
      const std::string& t = grid.TextMatrix(r, cols[a]);
      if (mOrvaneMain::IsNumericText(t))
        plunge[a] = static_cast<int>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(t)));
    }
    if (plunge[0] == -1 || plunge[1] == -1 || plunge[2] == -1) {
      grid.CellForeColor(0);
      grid.CellFontBold(false);
      continue;
    }
    float s[3];
    for (int a = 0; a < 3; ++a) {
      const double v = std::sin(functions.RAD(static_cast<float>(plunge[a])));
      s[a] = static_cast<float>(v * v);
    }
    int colour = 0;
    if (grid.TextMatrix(r, pg::colRegimeCode) != "XF")
      engines_.oProcessingStereoInterface->FrohlichColor(1 - s[0], 1 - s[1], 1 - s[2], colour);
    // The class's own hue, dark enough to read on the row's grey (and on the lighter
    // highlight of a selected row).
    colour = ColourContrast::ReadableOn(colour, static_cast<int>(pg::kGreyBackColor));
    grid.CellForeColor(static_cast<forms::Color>(colour));
    grid.CellFontBold(true);
  }
  grid.Row(row);
  grid.Col(col);
  grid.RowSel(row);
  grid.ColSel(col);
  grid.Redraw(redraw);
}

void cProcessingGridEditor::ColumnHeaders() {
  if (run_.strActiveTitle.empty()) run_.strActiveTitle = "Results";
  auto& grid = sheet_.Ctl<forms::Grid>("DataNew");
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  std::array<int, 35> X{};
  int P = 500;
  for (int i = 1; i <= 34 && i < grid.Cols(); ++i) {
    if (!grid.ColIsVisible(i)) continue;
    if (i == 1) P = 500;
    else if (grid.ColIsVisible(i - 1)) P += grid.ColWidth(i - 1);
    X[static_cast<std::size_t>(i)] = P;
  }
  struct Group {
    const char* caption;
    int first, last;
  };
  const Group groups[] = {{"Data Id", 0, 4},           {"Compiled fault-slip data", 5, 11}, {"Subset Index", 12, 14},
                          {nullptr, 15, 23},            {"Comments", 24, 24},                {"Kinematic axes", 25, 30},
                          {"Map parameters", 31, 34}};
  for (int g = 0; g < 7; ++g) {
    auto& box = sheet_.Ctl<forms::TextBox>("txtFGHeader", g);
    box.Locked(true);
    box.Text(groups[g].caption ? groups[g].caption : run_.strActiveTitle);
    const int h = grid.RowHeight(0) - 20;
    int E = 0, S = 0;
    bool any = false;
    for (int c = groups[g].first; c <= groups[g].last && c < grid.Cols(); ++c) {
      if (!grid.ColIsVisible(c)) continue;
      if (c == 0) E = 25;
      else if (!any) E = X[static_cast<std::size_t>(c)];
      any = true;
      S += grid.ColWidth(c);
    }
    if (!any) {
      box.Visible(false);
      continue;
    }
    const int L = E + 15;
    int N = S - 15;
    const int R = grid.Height() >= grid.RowHeight(grid.FixedRows()) * grid.Rows() ? grid.Width() - L
                                                                                  : grid.Width() - L - 260;
    if (R < N) N = R;
    box.Visible(false);
    if (N > 0) {
      box.Move(grid.Left() + L + 10, grid.Top() + 35, N - 10, h);
      box.Visible(true);
    }
  }
  grid.Redraw(redraw);
}
