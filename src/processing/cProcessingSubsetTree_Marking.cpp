// The marking of the selected data from the subset tree: the grid rows' marks and colours, the
// counts by subset, the node texts, the initial-data count and the subset legend.
#include <cstdlib>
#include <vector>

#include "engines/cProcessingRows.h"
#include "engines/mSubsetLegend.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeView.h"
#include "platform/services/Services.h"
#include "processing/ProcessingTab.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingSubsetTree.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"

namespace pg = ProcessingGridColumns;

namespace {

constexpr forms::Color kButtonFace = 0x8000000Fu;

}  // namespace

cProcessingRows& cProcessingSubsetTree::Rows() const { return pg::RowsOf(views_.sheet.DataNew()); }

// The message gives row + 1, one more than the index the loops use. The row is then unmarked, so a
// datum that belongs to no node is not left selected from an earlier marking.
void cProcessingSubsetTree::WrongWorkingIndex(cProcessingRows& rows, int row) const {
  Services::MsgBox("Wrong Working Index at row " + std::to_string(row + 1) + ", Value: " + rows.Row(row).WorkingIndex,
                   vb::vbExclamation, "Marking selected data");
  rows.Mark(row, false);
}

cProcessingSubsetTree::cProcessingSubsetTree(const ProcessingSheetViews& views, cProcessingWorksheetLink& worksheet,
                                             cProcessingSheetLink& sheetLink, const EngineSettings& display,
                                             const ProcessingOptionValues& options, cProcessingSheetFlags& flags,
                                             ObserverList<>& stepEnded,
                                             cProcessingGridEditorLink& gridEditor, cProcessingSelection& selection)
    : views_(views), worksheet_(worksheet), sheetLink_(sheetLink), display_(display), options_(options),
      flags_(flags), stepEnded_(stepEnded), gridEditor_(gridEditor), selection_(selection) {
  // The node texts follow the counts whenever the selection changes.
  selectionObserver_ = selection_.Observe([this](const cProcessingSelection&) { ShowCounts(false); });
}

// selection_ is held by reference and can outlive the tree; without this call its next change
// would run the callback on a destroyed object.
cProcessingSubsetTree::~cProcessingSubsetTree() { selection_.Forget(selectionObserver_); }

void cProcessingSubsetTree::UntickSetsWithoutTickedSubsets() {
  auto& tree = views_.sheet.tvwSubsetManager();
  for (forms::TreeNode* set : tree.Nodes()) {
    // "Subset" keys do not begin with "Set", so this test lets only set nodes through. A set with
    // no children also ends up unticked.
    if (set->Key().rfind("Set", 0) != 0 || !set->Checked()) continue;
    bool any = false;
    for (const forms::TreeNode* sub : set->ChildList()) any = any || sub->Checked();
    if (!any) set->Checked(false);
  }
}

// Works out the value without publishing it or touching the grid. The ticks are gathered from all
// nodes first, then sets and subsets are settled, and only then are the rows counted, because the
// row loop reads the settled arrays.
cProcessingSelection::State cProcessingSubsetTree::SelectionOfTicks() const {
  cProcessingSelection::State s;
  s.Rejected = options_.IndexRejectedData;
  auto& tree = views_.sheet.tvwSubsetManager();
  const cProcessingRows& rows = Rows();
  const bool rootChecked = tree.Count() > 0 && tree.Node(1)->Checked();
  std::array<bool, 1000> subChecked{};
  for (forms::TreeNode* n : tree.Nodes()) {
    const std::string& key = n->Key();
    if (key.rfind("Subset", 0) == 0) {
      const int k = SubsetNodeNumber(key);
      if (k >= 0 && k <= 999) subChecked[static_cast<std::size_t>(k)] = n->Checked();
    } else if (key.rfind("Set", 0) == 0) {
      // Skips the three letters of "Set", so "Set12" gives 12. A ticked set under an unticked root
      // is stored as not selecting.
      const int i = std::atoi(key.c_str() + 3);
      if (i >= 0 && i <= 99) s.Sets[static_cast<std::size_t>(i)] = rootChecked && n->Checked();
    }
  }
  // A set selects, and its data count in nT, only while one of its subsets is ticked.
  for (int i = 0; i <= 99; ++i) {
    bool any = false;
    for (int j = 0; j <= 9; ++j) any = any || subChecked[static_cast<std::size_t>(10 * i + j)];
    s.Sets[static_cast<std::size_t>(i)] = s.Sets[static_cast<std::size_t>(i)] && any;
  }
  // Needs the final set values from the loop above. Subset 32 belongs to set 32 / 10 = 3 and
  // selects only if set 3 does, whatever its own tick.
  for (int k = 0; k <= 999; ++k)
    s.Subsets[static_cast<std::size_t>(k)] = s.Sets[static_cast<std::size_t>(k / 10)] && subChecked[static_cast<std::size_t>(k)];
  for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
    const ProcessingRow& row = rows.Row(r);
    if (!row.HoldsDatum()) continue;
    const int k = NodeNumber(row.WorkingIndex);
    // The sign needs its own test: -5 / 10 truncates to 0 and would pass as set 0.
    if (k < 0 || k / 10 > 99) continue;
    const std::size_t set = static_cast<std::size_t>(k / 10);
    // These two count every valid datum, ticked or not; SetSelected counts only selected ones.
    // With 5 rows in 3.1 and 4 in 3.2, and only 3.2 ticked, set 3 gets SetRows 9 and SetSelected
    // 4.
    ++s.SubsetRows[static_cast<std::size_t>(k)];
    ++s.SetRows[set];
    if (s.Subsets[static_cast<std::size_t>(k)]) {
      s.Rows.push_back(r);
      ++s.SetSelected[set];
    }
    // From here the set's tick decides, not the subset's: a row in an unticked subset of a
    // selecting set still enters the initial counts. One row can raise several countings.
    if (!s.Sets[set]) continue;
    const std::string& code = row.Sense;
    for (int c = 0; c < cProcessingSelection::kCountings; ++c)
      if (cProcessingSelection::Counted(static_cast<cProcessingSelection::Counting>(c), code))
        ++s.Initial[static_cast<std::size_t>(c)];
  }
  return s;
}

void cProcessingSubsetTree::Publish() {
  // Ticks left under an unticked set or root by a command show no selection.
  HideChecksOfUnselected();
  // Must follow the hiding, since SelectionOfTicks reads the checks as the nodes now show them.
  selection_.Publish(SelectionOfTicks());
}

// Publishes the ticks, stores the marked counts, then writes marks and colours to the rows and the
// grid. The revision taken before publishing tells at the end whether the observer has already
// refreshed the nodes.
void cProcessingSubsetTree::Mark(bool bUpdate) {
  const int told = selection_.Revision();
  Publish();
  const cProcessingSelection::State& s = selection_.Value();
  cProcessingSelection::MarkedCounts counts;
  counts.Sets = s.SetSelected;
  cProcessingRows& rows = Rows();
  for (int r : s.Rows) {
    const int k = NodeNumber(rows.Row(r).WorkingIndex);
    // No range test is needed: s.Rows holds only rows whose node number SelectionOfTicks found to
    // be 0 to 999.
    ++counts.Subsets[static_cast<std::size_t>(k)];
  }
  // DrawLegend reads these stored counts, so the legend follows the last marking, while node texts
  // follow the published value.
  selection_.Marked(counts);
  auto& tree = views_.sheet.tvwSubsetManager();
  auto& grid = views_.sheet.DataNew();

  // The colours by set and node number.
  std::array<forms::Color, 100> setColor{};
  std::vector<forms::Color> subColor(1000, 0);
  for (forms::TreeNode* n : tree.Nodes()) {
    const std::string& key = n->Key();
    if (key.rfind("Subset", 0) == 0) {
      const int k = SubsetNodeNumber(key);
      if (k >= 0 && k <= 999) subColor[static_cast<std::size_t>(k)] = n->ForeColor();
    } else if (key.rfind("Set", 0) == 0) {
      const int i = std::atoi(key.c_str() + 3);
      if (i >= 0 && i <= 99) setColor[static_cast<std::size_t>(i)] = n->ForeColor();
    }
  }

  grid.Redraw(false);
  // The painting loop below moves the grid's current cell, so the user's position is kept here and
  // put back before redrawing resumes.
  const int row = grid.Row(), col = grid.Col();
  const forms::Color marker = display_.Graphics.Longs[2];
  // The marks and the numbers' colours are written as one change of the rows; a selected row's
  // number takes its set's colour when the set has one of its own, else its subset's.
  std::vector<int> marked;
  {
  // Lives until the inner brace closes, so the change of the rows is complete before the cell
  // backs are painted.
  cProcessingRows::Update marking(rows);
  for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
    if (!rows.Row(r).HoldsDatum()) continue;
    const int k = NodeNumber(rows.Row(r).WorkingIndex);
    const int set = k / 10;
    // Tested before k indexes any array. A node number of 1000 gives set 100 and is reported; the
    // row is also left out of the painting below.
    if (set > 99 || k < 0) {
      WrongWorkingIndex(rows, r);
      continue;
    }
    const bool selected = s.Subsets[static_cast<std::size_t>(k)];
    rows.Mark(r, selected);
    // Zero, the default, and values with the top bit set, such as kButtonFace, do not count as a
    // colour of the set's own. A set colour of 0xFF is used as it is; with 0 the number takes its
    // subset's colour.
    const forms::Color sc = setColor[static_cast<std::size_t>(set)];
    rows.NumberLook(r, selected ? CellLook{sc > 0 && sc < 0x80000000u ? sc : subColor[static_cast<std::size_t>(k)], true}
                               : CellLook{});
    marked.push_back(r);
  }
  }
  // The numbers' backs show the mark too.
  for (const int r : marked) {
    // CellBackColor acts on the current cell, so row and column have to be set first.
    grid.Row(r);
    grid.Col(pg::colNumber);
    grid.CellBackColor(rows.Row(r).Selected() ? marker : kButtonFace);
  }
  grid.Col(col);
  grid.Row(row);
  grid.Redraw(true);

  // The observer wrote the counts when the value changed; an update writes the texts anyway.
  if (selection_.Revision() == told || (bUpdate && !bNodeLabelDisplayDataSelected)) ShowCounts(bUpdate);
}

// Works from the published value, not from the checks, so Publish has to come first for new ticks
// to show.
void cProcessingSubsetTree::ShowCounts(bool bUpdate) {
  auto& tree = views_.sheet.tvwSubsetManager();
  const cProcessingSelection::State& s = selection_.Value();
  const bool write = bUpdate || bNodeLabelDisplayDataSelected;
  int totalN = 0, totalS = 0;
  if (tree.Count() > 1) {
    for (forms::TreeNode* n : tree.Nodes()) {
      const std::string& key = n->Key();
      if (key.rfind("Subset", 0) == 0) {
        const int k = SubsetNodeNumber(key);
        if (k < 0 || k > 999) continue;
        // Counts data whether ticked or not, so an unticked subset that holds data is still bold.
        const int cnt = s.SubsetRows[static_cast<std::size_t>(k)];
        n->Bold(cnt >= 1);
        if (write) {
          const std::string ij = key.substr(6);
          // The text is built afresh from key and tag, so counts never pile up. Key "Subset3.2"
          // with tag T and 4 rows gives "3.2 T (4)", or "Sec.Sset 3.2 (4)" in short form.
          std::string text = bLongNodeLabel ? ij + " " + n->Tag() : "Sec.Sset " + ij;
          if (bNodeLabelDisplayDataSelected && cnt >= 1) text += " (" + std::to_string(cnt) + ")";
          n->Text(text);
        }
      } else if (key.rfind("Set", 0) == 0) {
        const int i = std::atoi(key.c_str() + 3);
        if (i < 0 || i > 99) continue;
        // Ticked with some, not all, of its subsets ticked: partly ticked.
        bool all = true;
        for (const forms::TreeNode* sub : n->ChildList()) {
          const int k = SubsetNodeNumber(sub->Key());
          all = all && k >= 0 && k <= 999 && s.Subsets[static_cast<std::size_t>(k)];
        }
        // A set selects only with at least one subset ticked, so "not all" here means some: nine
        // of ten ticked shows as partly ticked.
        n->PartlyChecked(s.Sets[static_cast<std::size_t>(i)] && !all);
        const int cnt = s.SetRows[static_cast<std::size_t>(i)], sel = s.SetSelected[static_cast<std::size_t>(i)];
        totalN += cnt;
        totalS += sel;
        n->Bold(cnt >= 1);
        if (write) {
          std::string text = bLongNodeLabel ? std::to_string(i) + " " + n->Tag() : "Prim.Sset " + std::to_string(i);
          if (bNodeLabelDisplayDataSelected && cnt >= 1)
            text += " (" + std::to_string(sel) + "/" + std::to_string(cnt) + ")";
          n->Text(text);
        }
      }
    }
  }
  // Also runs for a tree with only its root, whose totals are then 0. Sets showing 4/9 and 0/6
  // give "Total Data (4/15)".
  if (tree.Count() > 0) {
    forms::TreeNode* root = tree.Node(1);
    root->Bold(totalN >= 1);
    if (write) {
      std::string text = "Total Data";
      if (bNodeLabelDisplayDataSelected && totalN >= 1)
        text += " (" + std::to_string(totalS) + "/" + std::to_string(totalN) + ")";
      root->Text(text);
    }
  }
}

std::array<bool, 10> cProcessingSubsetTree::MinorSubsetsSelected() const {
  std::array<bool, 10> minors{};
  const auto& subsets = selection_.Value().Subsets;
  // Folds all sets onto the minor number: subsets 32 and 72 both switch on minor 2.
  for (std::size_t k = 0; k < subsets.size(); ++k) minors[k % 10] = minors[k % 10] || subsets[k];
  return minors;
}

int cProcessingSubsetTree::CountInitialData() {
  // A row whose working index names no node is told of again, as the marking tells of it.
  cProcessingRows& rows = Rows();
  // Reports each wrong row and unmarks it before publishing, because SelectionOfTicks passes over
  // such rows silently.
  for (int r = rows.FirstRow(); r <= rows.LastRow(); ++r) {
    if (!rows.Row(r).HoldsDatum()) continue;
    const int k = NodeNumber(rows.Row(r).WorkingIndex);
    if (k < 0 || k / 10 > 99) WrongWorkingIndex(rows, r);
  }
  Publish();
  return selection_.InitialData(views_.sheet.sstProcessing().Tab());
}

void cProcessingSubsetTree::DrawLegend(forms::PictureBox& pctLegend, int intMaxHeightPercent) const {
  ::Picture& p = pctLegend.Surface();
  auto& tree = views_.sheet.tvwSubsetManager();
  const float u = p.ScaleHeight() / 100.0f;
  // Sizes scale with u, a hundredth of the surface's scale height. A control height of 6000 over a
  // scale height of 400 gives u = 4 and factor 15, so the title's font size is 4 / 7 * 15, about
  // 8.6.
  const float factor = (static_cast<float>(pctLegend.Height()) - p.ScaleHeight() > 100.0f) ? 15.0f : 1.0f;
  // On other tabs the legend is drawn over what the surface already shows.
  if (ProcessingTabOf(views_.sheet.sstProcessing().Tab()) == ProcessingTab::Stereonet) p.Cls();
  p.FillStyle(vb::vbFSSolid);
  p.FontName("arial");
  p.FontBold(true);
  p.FontSize(u / 7 * factor);
  p.CurrentX(u);
  p.CurrentY(0.3f * u);
  p.Print("Data Subset Legend");
  p.CurrentY(p.CurrentY() + 0.2f * u);
  // Entries stop 5 percent short of the allowed height and the closing line goes at 3 percent
  // short. For 90 percent and u = 4 that is 340 and 348.
  const float limit = u * static_cast<float>(intMaxHeightPercent - 5);
  int leftOut = 0;
  if (tree.Count() >= 2) {
    // Walk asks the first callback whether there is room and hands entries to the second; its
    // result is the number that did not fit.
    leftOut = mSubsetLegend::Walk(
        mSubsetLegend::Rows(tree.Nodes()), selection_.Marked().Sets, selection_.Marked().Subsets,
        [&] { return p.CurrentY() < limit; },
        [&](const SubsetLegendEntry& e) {
          const SubsetLegendRow& n = *e.Row;
          if (e.IsSet) {
            p.CurrentY(p.CurrentY() + 0.3f * u);
            if (e.OwnColour) {
              const int c = n.Colour;
              const float y = p.CurrentY();
              p.FillColor(c);
              p.Circle(2 * u, y + 1.5f * u, 1.2f * u, c);
              // Drawing the circle can move the current position, so the saved y is restored
              // before the text is printed beside it.
              p.CurrentY(y);
              p.CurrentX(5 * u);
            } else {
              p.CurrentX(u);
            }
            p.FontSize(u / 8 * factor);
            p.FontBold(false);
            p.FontUnderline(true);
            p.CurrentY(p.CurrentY() + 0.1f * u);
            p.Print(n.Text);
            p.CurrentY(p.CurrentY() + 5);
            p.FontUnderline(false);
          } else {
            const float y = p.CurrentY();
            // With the palette off, subset discs are drawn in colour 0; set discs keep their own
            // colour either way.
            const int c = display_.Net.DataColorPalette ? n.Colour : 0;
            p.FillColor(c);
            p.Circle(2 * u, y + 1.5f * u, u, c);
            p.CurrentY(y);
            p.CurrentX(5 * u);
            p.FontSize(u / 9 * factor);
            p.Print(n.Text);
            p.CurrentY(p.CurrentY() + 0.4f * u);
          }
        });
  }
  if (leftOut > 0) {
    p.CurrentX(u);
    p.CurrentY(u * static_cast<float>(intMaxHeightPercent - 3));
    p.FontSize(factor > 1 ? u / 9 * factor : u / 8);
    p.FontBold(true);
    p.Print(mSubsetLegend::MoreLine(leftOut));
  }
  // Undoes the solid fill set at the start, so shapes drawn later on this surface are not filled.
  p.FillStyle(vb::vbFSTransparent);
}
