// The processing grid: current-row highlight, sorting, Frohlich colouring of the regime codes and
// the column group headers.
#include "processing/cProcessingGridEditor.h"

#include <cctype>
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/ColourContrast.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TextMeasure.h"
#include "platform/services/LongRun.h"
#include "engines/cProcessingRows.h"
#include "processing/ProcessingGridColumns.h"
#include "engines/EngineSettings.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingRunState.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/cProcessingWorksheetLink.h"
#include "processing/ProcessingTab.h"

namespace pg = ProcessingGridColumns;

void cProcessingGridEditor::FgHighlightRowNew() {
  if (bColHeaderZone) return;
  auto& grid = views_.sheet.DataNew();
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
  auto& grid = views_.sheet.DataNew();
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
  const cProcessingRows& rows = pg::RowsOf(grid);
  const bool highlighted = pg::RowSelected(grid, row) && views_.sheet.mnuViewHighlightSelectedSubsets().Checked();
  grid.CellBackColor(highlighted ? pg::kSelectedBackColor : pg::kGreyBackColor);
  grid.FillStyle(fill);
  // Every row but the footer under the data shows its editable index.
  if (row != rows.LastRow() + 1 && lngEditCol >= 0 && lngEditCol < grid.Cols()) {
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
  auto& grid = views_.sheet.DataNew();
  const int k = dataCol == pg::colId ? pg::colIdSortKey : dataCol;
  if (k < 0 || k >= static_cast<int>(bColSortAscending.size())) return false;
  cProcessingRows& rows = pg::RowsOf(grid);
  const int col = grid.Col();
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  const int first = grid.FixedRows();
  grid.Row(first);
  grid.RowSel(first);
  grid.Col(k);
  grid.ColSel(k);
  // The rows go in the grid's generic order (numbers by value, other texts without regard to
  // case), with the empty keys after all others in both directions (the footer stays under
  // them); equal keys keep their order. The keys are read once, so the sort costs no more than
  // the comparisons.
  {
    const bool ascending = bColSortAscending[static_cast<std::size_t>(k)];
    struct Key {
      bool empty = false;
      bool number = false;
      double value = 0;
      std::string text;  // a number's own text; any other text in lower case
    };
    std::vector<Key> keys(static_cast<std::size_t>(rows.Count()));
    for (int i = 0; i < rows.Count(); ++i) {
      Key& key = keys[static_cast<std::size_t>(i)];
      key.text = cProcessingRows::TextOf(rows.Rows()[static_cast<std::size_t>(i)], k);
      if (key.text.empty()) key.empty = true;
      else if (mOrvaneMain::IsNumericText(key.text)) {
        key.number = true;
        key.value = mOrvaneMain::SingleFromString(key.text);
      } else {
        for (char& ch : key.text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
      }
    }
    std::vector<int> order(keys.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::stable_sort(order.begin(), order.end(), [&](int i1, int i2) {
      const Key& a = keys[static_cast<std::size_t>(i1)];
      const Key& b = keys[static_cast<std::size_t>(i2)];
      if (a.empty || b.empty) return !a.empty && b.empty;
      int c = 0;
      if (a.number && b.number) c = a.value < b.value ? -1 : (a.value > b.value ? 1 : 0);
      else c = a.text < b.text ? -1 : (a.text > b.text ? 1 : 0);
      return (ascending ? c : -c) < 0;
    });
    rows.Reorder(order);
  }
  bColSortAscending[static_cast<std::size_t>(k)] = !bColSortAscending[static_cast<std::size_t>(k)];
  rows.Title(pg::colNumber, "N°");
  // The current datum stays current.
  const bool known = lngEditRow >= 0 && lngEditRow < static_cast<int>(lngRowDataNumber.size());
  const int datum = known ? lngRowDataNumber[static_cast<std::size_t>(lngEditRow)] : -1;
  if (static_cast<int>(lngRowDataNumber.size()) < grid.Rows() + 1) lngRowDataNumber.resize(static_cast<std::size_t>(grid.Rows()) + 1);
  for (int t = rows.FirstRow(); t <= rows.LastRow(); ++t) {
    const int number = rows.Row(t).Key;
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
  bColHeaderZone = false;
  return bColSortAscending[static_cast<std::size_t>(k)];
}

bool cProcessingGridEditor::SortResults() const { return switches_.bSortResults; }
void cProcessingGridEditor::SortResults(bool v) { switches_.bSortResults = v; }
bool cProcessingGridEditor::SortResultsAscending() const { return switches_.bSortResultsAscending; }
void cProcessingGridEditor::SortResultsAscending(bool v) { switches_.bSortResultsAscending = v; }

void cProcessingGridEditor::SortResultsColumn() {
  if (!switches_.bSortResults) return;
  // The results column of the tab: the P-B-T deviation, the counting deviation, the optimised
  // function or the angle Alpha. The other tabs have no results to order the rows by.
  const ProcessingTab tab = worksheet_.ActiveTab();
  if (tab != ProcessingTab::PbtAxes && tab != ProcessingTab::RightDihedron && tab != ProcessingTab::Optimisation)
    return;
  const int k = tab == ProcessingTab::Optimisation ? (display_.Method.ShearHistoFunction ? 22 : 17) : 15;
  DataColSort(k);
  if (bColSortAscending[static_cast<std::size_t>(k)] == switches_.bSortResultsAscending) DataColSort(k);
}

void cProcessingGridEditor::FrohlichColor() {
  auto& grid = views_.sheet.DataNew();
  const cProcessingRows& rows = pg::RowsOf(grid);
  cOrvaneFunctions functions;
  const int first = rows.FirstRow(), last = rows.LastRow();
  const int row = grid.Row(), col = grid.Col();
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  // A large file's colouring takes its time: it keeps the progress window of the run under way
  // (or one of its own) alive without moving its bar, and goes to its end, a half-coloured column
  // being no state to give back.
  LongRun run("Regime colours", false);
  for (int r = first; r <= last; ++r) {
    if (((r - first) & 1023) == 0) run.CancelAsked();
    grid.Row(r);
    grid.Col(pg::colRegimeCode);
    grid.RowSel(r);
    grid.ColSel(pg::colRegimeCode);
    int plunge[3] = {-1, -1, -1};
    const int cols[3] = {pg::colPPlunge, pg::colBPlunge, pg::colTPlunge};
    for (int a = 0; a < 3; ++a) {
      const std::string& t = rows.Row(r).CompiledAt(cols[a]);
      if (mOrvaneMain::IsNumericText(t))
        plunge[a] = mOrvaneMain::IntegerFromString(t);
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
    if (rows.Row(r).CompiledAt(pg::colRegimeCode) != "XF")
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

namespace {

// The caption a group title shows in `room` twips: the whole one, else its shorter forms in turn
// (a results title without its bracket, then its first word), else the shortest form cut short
// with an ellipsis. `widthOf` gives a text's width in twips.
std::string FittingCaption(const std::string& whole, const std::vector<std::string>& shorter, int room,
                           const std::function<float(const std::string&)>& widthOf) {
  std::vector<std::string> forms{whole};
  for (const std::string& s : shorter)
    if (!s.empty() && s != forms.back()) forms.push_back(s);
  for (const std::string& f : forms)
    if (widthOf(f) <= static_cast<float>(room)) return f;
  std::string cut = forms.back();
  while (!cut.empty()) {
    cut.pop_back();
    while (!cut.empty() && (cut.back() == ' ' || (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80)) cut.pop_back();
    if (widthOf(cut + "\xe2\x80\xa6") <= static_cast<float>(room)) return cut.empty() ? std::string() : cut + "\xe2\x80\xa6";
  }
  return {};
}

// A results title's shorter forms: without its bracket ("PBT Results (Angular deviations)" reads
// "PBT Results"), then its first word.
std::vector<std::string> ShorterTitles(const std::string& title) {
  std::vector<std::string> out;
  std::string t = title;
  if (const auto open = t.find(" ("); open != std::string::npos) {
    t = t.substr(0, open);
    out.push_back(t);
  }
  if (const auto space = t.find(' '); space != std::string::npos) out.push_back(t.substr(0, space));
  return out;
}

}  // namespace

void cProcessingGridEditor::ColumnHeaders() {
  if (run_.strActiveTitle.empty()) run_.strActiveTitle = "Results";
  auto& grid = views_.sheet.DataNew();
  const bool redraw = grid.Redraw();
  grid.Redraw(false);
  struct Group {
    const char* caption;
    std::vector<std::string> shorter;
    int first, last;
  };
  const Group groups[] = {{"Data Id", {"Id"}, 0, 4},
                          {"Compiled fault-slip data", {"Fault-slip data", "Data"}, 5, 11},
                          {"Subset Index", {"Index"}, 12, 14},
                          {nullptr, ShorterTitles(run_.strActiveTitle), 15, 23},
                          {"Comments", {}, 24, 24},
                          {"Kinematic axes", {"Kin. axes", "Axes"}, 25, 30},
                          {"Map parameters", {"Map param.", "Map"}, 31, 34}};
  // The grid's room right of the fixed column, less the vertical scroll bar when the rows overflow.
  const bool allRows = grid.Height() >= grid.RowHeight(grid.FixedRows()) * grid.Rows();
  const int right = grid.Width() - (allRows ? 0 : 260);
  forms::TextMeasure measure;
  for (int g = 0; g < 7; ++g) {
    auto& box = views_.sheet.txtFGHeader(g);
    box.Locked(true);
    const std::string whole = groups[g].caption ? groups[g].caption : run_.strActiveTitle;
    // The group's columns as the grid shows them now (scrolled, and cut at its right edge).
    // The row numbers' group starts 25 twips in, the others at their first column.
    int left = -1, start = 0, end = 0;
    for (int c = groups[g].first; c <= groups[g].last && c < grid.Cols(); ++c) {
      if (!grid.ColIsVisible(c)) continue;
      if (left < 0) {
        left = grid.ColPos(c);
        start = c == 0 ? 25 : left;
      }
      end = grid.ColPos(c) + grid.ColWidth(c);
    }
    end = std::min(end, right);
    box.Visible(false);
    if (left < 0 || end - left <= 40) continue;
    const int L = start + 25, W = end - left - 25;
    // The box keeps a few pixels clear on each side of its text.
    const std::string shown = FittingCaption(whole, groups[g].shorter, W - 12 * forms::TwipsPerPixel,
                                             [&](const std::string& t) { return measure.Width(box, t); });
    box.Text(shown);
    box.ToolTipText(shown == whole ? std::string() : whole);
    box.Move(grid.Left() + L, grid.Top() + 35, W, grid.RowHeight(0) - 20);
    box.Visible(true);
  }
  grid.Redraw(redraw);
}
