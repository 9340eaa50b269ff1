// The statistical subset assessment window and the subset selection window: the classification of
// statistical subsets, each window on its own (events, layout, properties), both driven on the
// sample through the worksheet as a new user drives them, and both opened under the Qt backend.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "datasheet/DataSheetTestSupport.h"
#include "engines/cNoValidDataWarnings.h"
#include "engines/cProcessingStatInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/cStressTensorEditor.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/frmDialog_StatAssessIndexes.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmLoadTensor.h"
#include "processing/cProcessingSubsetWindows.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "support/CaptionFit.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;
using Rules = cSubsetIndexRules;

// ---- Classification -----------------------------------------------------------------------------

TEST(StatSubsetRules, EachDatumTakesTheChoiceOfItsSubset) {
  const Rules::StatSubsetIndexes indexes{9, 1, -1, 3, 4, 5, 0};
  struct Case {
    int subset, minor;
  } cases[] = {{0, 9}, {1, 1}, {2, -1}, {3, 3}, {5, 5}, {6, 0}, {7, -1}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(Rules::StatSubsetMinor(indexes, c.subset), c.minor) << c.subset;

  // Rows without a datum, and data outside the grid, keep their index.
  const std::vector<Rules::StatAssignment> data{{2, 1}, {3, 0}, {5, 2}, {9, 3}, {-1, 1}};
  EXPECT_EQ(Rules::StatSubsetMinors(data, indexes, 7), (std::vector<int>{-1, -1, 1, 9, -1, -1, -1}));
  EXPECT_EQ(Rules::StatSubsetMinors(data, {-1, 1, 2, 3, 4, 5, 0}, 4), (std::vector<int>{-1, -1, 1, -1}));
}

// ---- The assessment window on its own ---------------------------------------------------------------

struct AssessCalls {
  std::vector<std::string> trace;
  std::array<int, 7> indexes{};
  bool data = false, subsets = false;
  int useIndex = -9, useMinor = -9;
};

void Record(frmDialog_StatAssessIndexes& d, AssessCalls& c) {
  d.FormUnloaded = [&c] { c.trace.push_back("FormUnloaded"); };
  d.ApplySeparation = [&c](bool data, bool subsets, std::array<int, 7> indexes) {
    c.trace.push_back("ApplySeparation");
    c.data = data;
    c.subsets = subsets;
    c.indexes = indexes;
  };
  d.UseSelectedSubset = [&c](int index, int minor) {
    c.trace.push_back("UseSelectedSubset");
    c.useIndex = index;
    c.useMinor = minor;
  };
}

void Open(frmDialog_StatAssessIndexes& d, const std::string& rejected, int index, int subsets, bool selection) {
  d.IndexRejectedData(rejected);
  if (!d.IsLoaded()) d.LoadForm();
  d.Index(index);
  d.Subsets(subsets);
  d.ApplyToSelection(selection);
  d.Show();
}

TEST(StatAssessWindow, LoadsTheDefaultsAndPreselectsTheRejectedIndex) {
  struct Case {
    const char* rejected;
    const char* shown;
    int element0;
  } cases[] = {{"9", "9", 9}, {"0", "0", 0}, {"", "X", -1}, {"a", "X", -1}, {"12", "X", -1}};
  for (const Case& c : cases) {
    frmDialog_StatAssessIndexes d;
    Open(d, c.rejected, 0, 5, false);
    EXPECT_EQ(d.Caption(), "Assess to Subset");
    EXPECT_EQ(d.cmbSubsetIndex(0).Text(), c.shown) << c.rejected;
    EXPECT_EQ(d.SubsetIndexes(), (std::array<int, 7>{c.element0, 1, 2, 3, 4, 5, 0})) << c.rejected;
    EXPECT_EQ(d.cmbSubsetIndex(0).ListCount(), 11);
    EXPECT_EQ(d.cmbSubsetIndex(0).List(0), "X");
    EXPECT_TRUE(d.optApplyToSubsetSelection(0).Value());
    EXPECT_TRUE(d.optApplyToDataSelection(1).Value());
    for (int k = 1; k <= 5; ++k) EXPECT_FALSE(d.cmdUseSubset(k).Visible());
  }
}

TEST(StatAssessWindow, ThreeSubsetsLayTheWindowOutAndAssessOnce) {
  frmDialog_StatAssessIndexes d;
  AssessCalls calls;
  Record(d, calls);
  Open(d, "9", 1, 3, true);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(d.lblSubset(k).Visible(), k <= 3) << k;
    EXPECT_EQ(d.cmbSubsetIndex(k).Visible(), k <= 3) << k;
  }
  const int rowBottom = frmDialog_StatAssessIndexes::RowTop(3) + frmDialog_StatAssessIndexes::kRowHeight;
  EXPECT_EQ(d.lblSubset(0).Top(), rowBottom + 100);
  EXPECT_EQ(d.cmbSubsetIndex(0).Top(), d.lblSubset(0).Top());
  EXPECT_EQ(d.cmdApplySeparation.Top(), d.lblSubset(0).Top() + d.lblSubset(0).Height() + 100);
  EXPECT_EQ(d.Frame5.Height(), d.cmdApplySeparation.Top() + d.cmdApplySeparation.Height() + 100);
  EXPECT_EQ(d.CancelButton.Top(), d.Frame5.Top() + d.Frame5.Height() + 60);
  // The client area ends a gap under "Close", whatever the title bar and borders take.
  EXPECT_EQ(d.ScaleHeight(), d.CancelButton.Top() + d.CancelButton.Height() + 100);
  EXPECT_TRUE(d.optApplyToDataSelection(0).Value());

  // Row 2 set to "X", the subsets option to "All", then Assess.
  d.cmbSubsetIndex(2).ListIndex(0);
  d.optApplyToSubsetSelection(1).UserClick();
  d.cmdApplySeparation.UserClick();
  EXPECT_EQ(calls.trace, std::vector<std::string>{"ApplySeparation"});
  EXPECT_TRUE(calls.data);
  EXPECT_FALSE(calls.subsets);
  EXPECT_EQ(calls.indexes, (std::array<int, 7>{9, 1, -1, 3, 4, 5, 0}));
  EXPECT_FALSE(d.cmdApplySeparation.Enabled());
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(d.cmdUseSubset(k).Visible(), k <= 3) << k;
  d.cmdApplySeparation.UserClick();  // disabled: nothing more
  EXPECT_EQ(calls.trace.size(), 1u);

  d.cmdUseSubset(3).UserClick();
  EXPECT_EQ(calls.useIndex, 1);
  EXPECT_EQ(calls.useMinor, 3);
  d.cmdUseSubset(2).UserClick();
  EXPECT_EQ(calls.useMinor, -1);

  // Reopened while open in mode 2: the Use buttons go, the choices and the spent Assess stay.
  Open(d, "9", 2, 3, false);
  for (int k = 1; k <= 5; ++k) EXPECT_FALSE(d.cmdUseSubset(k).Visible()) << k;
  EXPECT_FALSE(d.cmdApplySeparation.Enabled());
  EXPECT_EQ(d.cmbSubsetIndex(2).Text(), "X");
  EXPECT_TRUE(d.optApplyToDataSelection(1).Value());

  d.CancelButton.UserClick();
  EXPECT_EQ(std::count(calls.trace.begin(), calls.trace.end(), "FormUnloaded"), 1);
  // Loaded anew: one more assessment is possible.
  Open(d, "9", 0, 5, false);
  EXPECT_TRUE(d.cmdApplySeparation.Enabled());
  EXPECT_EQ(d.cmbSubsetIndex(2).Text(), "2");
}

// ---- The selection window on its own ----------------------------------------------------------------

class SelectionWindow : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeColorDialog colours;
  ScopedService<ColorDialog> colourGuard{colours};
  frmDialog_SubsetSelection d;
  std::vector<std::string> trace;
  frmDialog_SubsetSelection::Selects applied{};
  frmDialog_SubsetSelection::Colors appliedColours{};
  int tensorRow = -1;

  SelectionWindow() {
    d.FormUnloaded = [this] { trace.push_back("FormUnloaded"); };
    d.TransferSubsetParameters = [this] { trace.push_back("TransferSubsetParameters"); };
    d.ApplySubsetSelection = [this](bool, const frmDialog_SubsetSelection::Labels&,
                                    const frmDialog_SubsetSelection::Selects& s,
                                    const frmDialog_SubsetSelection::Colors& c, bool) {
      trace.push_back("ApplySubsetSelection");
      applied = s;
      appliedColours = c;
    };
    d.ApplyCurrentTensor = [this](int row, const frmDialog_SubsetSelection::TensorTable&) {
      trace.push_back("ApplyCurrentTensor");
      tensorRow = row;
    };
    d.TransferData = [this] { trace.push_back("TransferData"); };
    d.LoadForm();
    for (int i = 0; i <= 9; ++i) {
      d.SubsetLabel(i, "L" + std::to_string(i));
      d.SubsetSelect(i, i % 2 == 0);
      d.SubsetColor(i, 1000 + i);
    }
    d.Show();
  }
  int Count(const char* event) const { return static_cast<int>(std::count(trace.begin(), trace.end(), event)); }
};

TEST_F(SelectionWindow, ARowCheckAppliesOnlyWithImmediate) {
  EXPECT_TRUE(trace.empty());  // the setters stay quiet
  EXPECT_FALSE(d.cmdApplySubsetSelection.Enabled());
  d.chkSelect(1).UserClick();
  EXPECT_EQ(trace, (std::vector<std::string>{"TransferSubsetParameters", "ApplySubsetSelection", "TransferData"}));
  EXPECT_TRUE(applied[1]);
  EXPECT_EQ(appliedColours[7], 1007u);
  EXPECT_EQ(store.GetSetting("Orvane", "SubsetSelection", "ApplyToSubsetSelection", ""), "True");
  EXPECT_EQ(store.GetSetting("Orvane", "SubsetSelection", "CheckMajorSubsetsAfterApply", ""), "True");

  trace.clear();
  d.chkApplyImmediate.UserClick();
  EXPECT_TRUE(d.cmdApplySubsetSelection.Enabled());
  d.chkSelect(2).UserClick();
  EXPECT_TRUE(trace.empty());
  d.cmdApplySubsetSelection.UserClick();
  EXPECT_EQ(Count("ApplySubsetSelection"), 1);
  EXPECT_FALSE(applied[2]);

  // "All" applies anyway: the first click selects every row, the second deselects them.
  for (bool expected : {true, false}) {
    trace.clear();
    d.CmdSelect.UserClick();
    EXPECT_EQ(Count("ApplySubsetSelection"), 1);
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(applied[static_cast<std::size_t>(i)], expected) << i;
  }
}

// On screen: a check, an option or a box the user clicks is taken, and a check runs the selection
// once; the worksheet showing its tree's ticks and its colouring from code changes what the
// window shows and holds, and neither applies, stores nor transfers anything.
TEST_F(SelectionWindow, OnScreenTheUsersClicksActAndTheWorksheetsShowingRunsNothing) {
  QtBackend::InstallForms();
  QtFormView& view = QtBackend::Attach(d);
  auto widget = [&](const forms::Control& c) {
    view.Sync();
    QApplication::processEvents();
    return static_cast<QAbstractButton*>(view.ViewOf(c)->Widget());
  };
  // On the box of a check or an option, as a user clicks it.
  auto click = [&](const forms::Control& c) {
    QAbstractButton* w = widget(c);
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    QApplication::processEvents();
  };
  store.SaveSetting("Orvane", "SubsetSelection", "ColorBySubset", "untouched");
  struct Case {
    const char* what;
    std::function<void()> act;
    int applies, transfers;
    bool row1, colourBySubset, toSelectedSets;
    const char* stored;
  };
  const Case cases[] = {
      {"the user ticks row 1", [&] { click(d.chkSelect(1)); }, 1, 1, true, false, true, "untouched"},
      {"the worksheet shows row 1 unticked", [&] { d.SubsetSelect(1, false); }, 0, 0, false, false, true, "untouched"},
      {"the worksheet shows row 1 ticked", [&] { d.SubsetSelect(1, true); }, 0, 0, true, false, true, "untouched"},
      {"the worksheet shows colouring by subset", [&] { d.ColorBySubset(true); }, 0, 0, true, true, true, "untouched"},
      {"the user clears colouring by subset", [&] { click(d.chkColorBySubset); }, 0, 1, true, false, true, "False"},
      {"the user applies to all major sets", [&] { click(d.optApplyToSubsetSelection(1)); }, 0, 0, true, false, false, "False"},
      {"the user unticks row 1", [&] { click(d.chkSelect(1)); }, 1, 1, false, false, false, "False"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    trace.clear();
    c.act();
    EXPECT_EQ(Count("ApplySubsetSelection"), c.applies);
    EXPECT_EQ(Count("TransferData"), c.transfers);
    EXPECT_EQ(d.SubsetSelect(1), c.row1);
    EXPECT_EQ(widget(d.chkSelect(1))->isChecked(), c.row1);
    EXPECT_EQ(d.ColorBySubset(), c.colourBySubset);
    EXPECT_EQ(widget(d.chkColorBySubset)->isChecked(), c.colourBySubset);
    EXPECT_EQ(d.ApplyToSubsetSelection(), c.toSelectedSets);
    EXPECT_EQ(d.chkCheckMajorSubsetsAfterApply.Enabled(), !c.toSelectedSets);
    EXPECT_EQ(store.GetSetting("Orvane", "SubsetSelection", "ColorBySubset", ""), c.stored);
    if (c.applies > 0) {
      EXPECT_EQ(applied[1], c.row1);
    }
  }
  // "All" shows every row selected and applies them once.
  trace.clear();
  click(d.CmdSelect);
  EXPECT_EQ(Count("ApplySubsetSelection"), 1);
  for (int i = 0; i <= 9; ++i) {
    EXPECT_TRUE(applied[static_cast<std::size_t>(i)]) << i;
    EXPECT_TRUE(widget(d.chkSelect(i))->isChecked()) << i;
  }
  d.UnloadForm();
}

TEST_F(SelectionWindow, PropertiesColoursAndThePalette) {
  d.SubsetColor(4, -5);
  EXPECT_EQ(d.SubsetColor(4), 0u);
  EXPECT_EQ(d.cmdColorSubset(4).BackColor(), 0u);
  EXPECT_EQ(d.SubsetLabel(3), "L3");
  EXPECT_FALSE(d.ColorByFrohlich());

  // A colour chosen for row 2 applies with "Immediate"; a cancelled dialog keeps the colour.
  colours.Choose(255);
  d.cmdColorSubset(2).UserClick();
  EXPECT_EQ(colours.Calls().back(), 1002);
  EXPECT_EQ(d.SubsetColor(2), 255u);
  EXPECT_EQ(appliedColours[2], 255u);
  colours.Cancel();
  d.cmdColorSubset(2).UserClick();
  EXPECT_EQ(d.SubsetColor(2), 255u);

  // "Color by subset" ticked and cleared: ColorByFrohlich is always written "False".
  d.chkColorBySubset.UserClick();
  EXPECT_TRUE(d.ColorBySubset());
  d.chkColorBySubset.UserClick();
  EXPECT_EQ(store.GetSetting("Orvane", "SubsetSelection", "ColorBySubset", ""), "False");
  EXPECT_EQ(store.GetSetting("Orvane", "SubsetSelection", "ColorByFrohlich", ""), "False");

  // Without a stored palette: "Subset 0" to "Subset 9", black; the checks stay, nothing applies.
  trace.clear();
  d.cmdLoadSubsetDefinition.UserClick();
  for (int i = 0; i <= 9; ++i) {
    EXPECT_EQ(d.SubsetLabel(i), "Subset " + std::to_string(i));
    EXPECT_EQ(d.SubsetColor(i), 0u);
  }
  EXPECT_TRUE(d.SubsetSelect(0));
  EXPECT_TRUE(trace.empty());
  store.SaveSetting("Orvane", "NodeProperties", "SubSetLabel_5", "Faults");
  store.SaveSetting("Orvane", "NodeProperties", "SubSetColor_5", "65280");
  d.cmdLoadSubsetDefinition.UserClick();
  EXPECT_EQ(d.SubsetLabel(5), "Faults");
  EXPECT_EQ(d.SubsetColor(5), 65280u);
}

TEST_F(SelectionWindow, ExpandersWidenTheFrameToTheTensorPart) {
  EXPECT_TRUE(d.cmdExpand(0).Visible());
  EXPECT_EQ(d.fraSelectDeselect.Width(), frmDialog_SubsetSelection::kCollapsed);
  EXPECT_EQ(d.Width(), frmDialog_SubsetSelection::kCollapsed + 360);
  EXPECT_EQ(d.Height(), 5355);  // the rows start below the frame's caption
  d.cmdExpand(0).UserClick();
  EXPECT_EQ(d.fraSelectDeselect.Width(), frmDialog_SubsetSelection::kExpanded);
  EXPECT_EQ(d.cmdExpand(0).Caption(), "<");
  EXPECT_EQ(d.cmdExpand(1).Caption(), "<");
  d.cmdExpand(1).UserClick();
  EXPECT_EQ(d.fraSelectDeselect.Width(), frmDialog_SubsetSelection::kButtons);
  EXPECT_EQ(d.cmdExpand(1).Caption(), ">");
  EXPECT_EQ(d.Width(), frmDialog_SubsetSelection::kButtons + 360);
  d.cmdExpand(0).UserClick();
  EXPECT_EQ(d.fraSelectDeselect.Width(), frmDialog_SubsetSelection::kCollapsed);
  EXPECT_EQ(d.cmdExpand(0).Caption(), ">");
}

TEST_F(SelectionWindow, ApplyOfARowTensorSelectsThatRowAlone) {
  // "Update" without a stress-solution file: the default tensor in row 3.
  d.cmdUpdateTensor(3).UserClick();
  EXPECT_EQ(stress_text::Axis(d.RowTensors()[3], 0), "90/000");
  EXPECT_EQ(d.Ctl<forms::Label>("lblSigma1", 3).Caption(), "90/000");
  EXPECT_EQ(d.Ctl<forms::Label>("lblRpsd", 3).Caption(), TextsOf(d.RowTensors()[3]).R);
  EXPECT_EQ(d.HeldList(), nullptr);  // read without a list window

  trace.clear();
  d.cmdApplyTensor(3).UserClick();
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(d.SubsetSelect(i), i == 3) << i;
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.back(), "ApplyCurrentTensor");
  EXPECT_EQ(trace[trace.size() - 2], "ApplySubsetSelection");
  EXPECT_EQ(tensorRow, 3);
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(applied[static_cast<std::size_t>(i)], i == 3) << i;
}

TEST_F(SelectionWindow, TheListOfStoredTensorsFillsRowsAndClosesWithTheWindow) {
  d.cmdLoadTensor(8).UserClick();
  frmLoadTensor* list = d.HeldList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->Visible());
  EXPECT_EQ(list->CurrentIndex(), 8);
  EXPECT_TRUE(list->optTensorList[5]->Value());  // "Labelled Solutions"
  int index = 8;
  list->ApplyNewTensor(index);
  EXPECT_EQ(d.CurrentTensorRow(), 9);
  EXPECT_EQ(list->CurrentIndex(), 9);
  index = 9;
  list->ApplyNewTensor(index);  // row 9 closes the list
  EXPECT_EQ(d.HeldList(), nullptr);
  EXPECT_EQ(d.CurrentTensorRow(), 0);
  d.cmdLoadTensor(0).UserClick();
  ASSERT_NE(d.HeldList(), nullptr);
  EXPECT_NE(d.HeldList(), list);

  // Closing: the list closes too; Close raises TransferSubsetParameters twice, FormUnloaded once.
  frmLoadTensor* second = d.HeldList();
  trace.clear();
  d.CloseButton.UserClick();
  EXPECT_EQ(trace, (std::vector<std::string>{"TransferSubsetParameters", "TransferSubsetParameters", "FormUnloaded"}));
  EXPECT_EQ(d.HeldList(), nullptr);
  EXPECT_FALSE(second->IsLoaded());
  trace.clear();
  d.LoadForm();
  d.Show();
  d.UserClose();
  EXPECT_EQ(Count("FormUnloaded"), 1);
}

TEST_F(SelectionWindow, TheSolutionListNamesEachRecordedSolution) {
  d.LoadSolutionCombo();
  EXPECT_EQ(d.cboLoadSolutions.ListCount(), 0);
  d.nSolutions(2);
  d.Solutions({{}, {"First", "Optim;1;2", "", "", "", ""}, {"Second", "PBT", "", "", "", ""}});
  d.LoadSolutionCombo();
  ASSERT_EQ(d.cboLoadSolutions.ListCount(), 3);
  EXPECT_EQ(d.cboLoadSolutions.List(0), "Current solution");
  EXPECT_EQ(d.cboLoadSolutions.List(1), "1 - First (Optim;)");
  EXPECT_EQ(d.cboLoadSolutions.List(2), "2 - Second (PBT)");
  EXPECT_EQ(d.cboLoadSolutions.ListIndex(), 0);
}

// ---- Both windows on the sample, through the worksheet ----------------------------------------------

class SubsetWindowsOnSample : public SampleProcessingWindow {
 protected:
  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  forms::Menu& Menu(const char* name) { return ps->Ctl<forms::Menu>(name); }
  std::vector<std::string> Working() {
    std::vector<std::string> out;
    for (int r = 0; r <= pg::LastDataRow(Grid()); ++r) out.push_back(Grid().TextMatrix(r, pg::colWorkingIndex));
    return out;
  }
  // The minor subsets checked in the tree, as their keys.
  std::vector<std::string> CheckedSubsets() {
    std::vector<std::string> out;
    for (forms::TreeNode* n : ps->Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
      if (n->Key().rfind("Subset", 0) == 0 && n->Checked()) out.push_back(n->Key());
    return out;
  }
  // The lines pane separated around two of its data, far apart.
  void SeparateLines() {
    cProcessingStatInterface& e = ps->StatEngine();
    ps->Ctl<forms::ComboBox>("cmbStatSubsets", 1).ListIndex(1);
    e.Subsets(1, 0);
    e.ProcessStat(1, true);
    const StatList& lines = e.PaneData(1);
    ASSERT_GT(lines.Count(), 3);
    int far = 2;
    auto gap = [&](int d) {
      const float a = std::fabs(lines[d].Az - lines[1].Az);
      return std::min(a, 360 - a);
    };
    for (int d = 2; d <= lines.Count(); ++d)
      if (gap(d) > gap(far)) far = d;
    e.StatPlotNucleus(1, 1, lines[1].Pl, lines[1].Az);
    e.StatPlotNucleus(1, 2, lines[far].Pl, lines[far].Az);
    e.ProcessSeparation(1);
    ASSERT_TRUE(e.SeparationDone(1));
  }
};

TEST_F(SubsetWindowsOnSample, StatisticalSubsetsBecomeMinorIndexesAndOneIsUsed) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(3);
  const std::vector<std::string> before = Working();
  frmDialog_StatAssessIndexes& d = ps->SubsetWindowsPart().AssessmentWindow();

  // Before any separation the assessment says why and changes nothing.
  ps->Ctl<forms::Control>("cmdStatSubsets", 0).Click();
  d.cmdApplySeparation.UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(Working(), before);
  d.CancelButton.UserClick();
  EXPECT_FALSE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgStatAssessIndexes));

  SeparateLines();
  ps->IndexChanged(false);
  ps->Ctl<forms::CommandButton>("cmdStatSubsets", 1).UserClick();
  ASSERT_TRUE(d.Visible());
  EXPECT_TRUE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgStatAssessIndexes));
  EXPECT_EQ(d.Subsets(), 2);
  EXPECT_FALSE(d.cmbSubsetIndex(3).Visible());
  EXPECT_EQ(d.cmbSubsetIndex(0).Text(), "9");
  // The separation as the engine made it: each datum's row and subset.
  const StatList& lines = ps->StatEngine().PaneData(1);
  std::vector<std::string> expected = before;
  std::array<int, 3> counts{};
  for (int k = 1; k <= lines.Count(); ++k) {
    const int row = lines.Rows.RowOfDatum(k);
    const int subset = lines[k].Subset;
    ++counts[static_cast<std::size_t>(subset)];
    if (Grid().TextMatrix(row, pg::colSelected) != "True") continue;
    expected[static_cast<std::size_t>(row)] = Rules::WithMinor(before[static_cast<std::size_t>(row)], subset == 0 ? 9 : subset);
  }
  d.cmdApplySeparation.UserClick();
  EXPECT_EQ(box.Count(), 1);

  // Each separated datum of a selected row takes its subset's index, the others keep theirs.
  EXPECT_GT(counts[1], 0);
  EXPECT_GT(counts[2], 0);
  EXPECT_EQ(Working(), expected);
  EXPECT_NE(Working(), before);
  EXPECT_TRUE(ps->IndexChanged());
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Separation");

  // "Use" of a row set to "X" leaves the checks as they are.
  const std::vector<std::string> checkedBefore = CheckedSubsets();
  d.cmbSubsetIndex(1).ListIndex(0);
  d.cmdUseSubset(1).UserClick();
  EXPECT_EQ(CheckedSubsets(), checkedBefore);

  // "Use" of subset 2: only the minor subsets 2 stay checked, the panes return to one subset.
  d.cmdUseSubset(2).UserClick();
  const std::vector<std::string> checked = CheckedSubsets();
  ASSERT_FALSE(checked.empty());
  for (const std::string& key : checked) EXPECT_EQ(key.back(), '2') << key;
  EXPECT_EQ(ps->Ctl<forms::ComboBox>("cmbStatSubsets", 1).ListIndex(), 0);
  EXPECT_EQ(ps->Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(), 0);

  // Undo puts the indexes back.
  Menu("mnuEditUndo").UserClick();
  EXPECT_EQ(Working(), before);
}

TEST_F(SubsetWindowsOnSample, RightClickOnMinorButtonThreeAndApplyOfRowThree) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(6);
  EXPECT_EQ(Menu("mnuToolsSelectMinorSubsets").Caption(), "&Select Subsets");
  ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 15).UserMouseDown(forms::vbRightButton, 0, 10, 10);
  frmDialog_SubsetSelection& w = ps->SubsetWindowsPart().SelectionWindow();
  ASSERT_TRUE(w.Visible());
  EXPECT_TRUE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
  // The window opens on the minor subsets the tree's selection uses.
  std::array<bool, 10> used{};
  for (const forms::TreeNode* n : ps->Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    if (n->Key().rfind("Subset", 0) == 0 && n->Checked() && n->Parent()->Checked())
      used[static_cast<std::size_t>(n->Key().back() - '0')] = true;
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(w.SubsetSelect(i), used[static_cast<std::size_t>(i)]) << i;

  // Rows 0 and 1 unticked: the tree follows at once.
  for (int i : {0, 1}) {
    if (!w.SubsetSelect(i)) w.chkSelect(i).UserClick();
    w.chkSelect(i).UserClick();
  }
  for (const std::string& key : CheckedSubsets()) {
    EXPECT_NE(key.back(), '0') << key;
    EXPECT_NE(key.back(), '1') << key;
  }
  EXPECT_FALSE(ps->SubsetTree().SubsetSelect(0));

  // Expanded, row 3 updated with the last stored tensor, then applied.
  w.cmdExpand(0).UserClick();
  EXPECT_EQ(w.fraSelectDeselect.Width(), frmDialog_SubsetSelection::kExpanded);
  w.cmdUpdateTensor(3).UserClick();
  const std::optional<StressTensor> tensor = w.RowTensors()[3];
  ASSERT_TRUE(tensor.has_value());
  w.cmdApplyTensor(3).UserClick();
  const std::vector<std::string> checked = CheckedSubsets();
  ASSERT_FALSE(checked.empty());
  for (const std::string& key : checked) EXPECT_EQ(key.back(), '3') << key;
  const TensorTexts row = TextsOf(tensor);
  TensorTexts expected = row;
  expected.RPrime = ps->CurrentTensor().RPrimeText();
  EXPECT_EQ(TextsOf(ps->CurrentTensor()), expected);
  // R' follows from the row's R and its regime, whatever the stored text held.
  EXPECT_EQ(ps->CurrentTensor().RPrimeText(), cStressTensorEditor::RPrimeOf(row.Axes[0], row.Axes[1], row.Axes[2], row.R));
  EXPECT_FALSE(ps->CurrentTensor().RPrimeText().empty());
  for (int i = 0; i <= 9; ++i) EXPECT_EQ(ps->SubsetTree().SubsetSelect(i), i == 3) << i;

  // The rose tab's colour-by-subset box shows in the open window.
  const bool colourBySubset = ps->Settings().Subsets.ColorBySubset;
  ps->Ctl<forms::CheckBox>("chkRose", 6).UserClick();
  ASSERT_NE(ps->Settings().Subsets.ColorBySubset, colourBySubset);
  EXPECT_EQ(w.ColorBySubset(), ps->Settings().Subsets.ColorBySubset);
  EXPECT_EQ(w.chkColorBySubset.Value() == vb::vbChecked, ps->Settings().Subsets.ColorBySubset);
  // A minor button clicked on the tab shows in the open window.
  ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 17).UserClick();
  EXPECT_TRUE(w.SubsetSelect(5));
  w.CloseButton.UserClick();
  EXPECT_FALSE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
  // Ctrl+F7 opens it again.
  Menu("mnuToolsSelectMinorSubsets").UserClick();
  EXPECT_TRUE(w.Visible());
}

// Graphics > Graphic Options with the selection window open: the data colouring it applies shows
// in the window, in real time and through Apply.
TEST_F(SubsetWindowsOnSample, GraphicOptionsApplyTakesTheColouringIntoTheOpenSelectionWindow) {
  OpenSampleInProcessing();
  Menu("mnuToolsSelectMinorSubsets").UserClick();
  frmDialog_SubsetSelection& w = ps->SubsetWindowsPart().SelectionWindow();
  ASSERT_TRUE(w.Visible());
  Menu("mnuGraphicOptions").UserClick();
  auto& options = dynamic_cast<frmDialog_ProcessingGraphicOptions&>(*ps->GraphicOptions().OptionsDialog());
  ASSERT_TRUE(options.Visible());
  auto shows = [&](bool on) {
    EXPECT_EQ(ps->Settings().Subsets.ColorBySubset, on);
    EXPECT_EQ(w.ColorBySubset(), on);
    EXPECT_EQ(w.chkColorBySubset.Value() == vb::vbChecked, on);
  };
  const bool initial = ps->Settings().Subsets.ColorBySubset;
  shows(initial);

  // Real time: the box applies at once.
  options.Ctl<forms::CheckBox>("chkDataColor", 0).UserClick();
  shows(!initial);

  // Real time off: the window waits for Apply.
  options.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  options.Ctl<forms::CheckBox>("chkDataColor", 0).UserClick();
  EXPECT_EQ(w.ColorBySubset(), !initial);
  options.Ctl<forms::CommandButton>("cmdApply").UserClick();
  shows(initial);
  w.CloseButton.UserClick();
}

// The colouring by subset the user changes in the selection window shows in the open Graphic
// Options dialog, both ways.
TEST_F(SubsetWindowsOnSample, TheSelectionWindowsColouringShowsInTheOpenGraphicOptions) {
  OpenSampleInProcessing();
  Menu("mnuToolsSelectMinorSubsets").UserClick();
  frmDialog_SubsetSelection& w = ps->SubsetWindowsPart().SelectionWindow();
  Menu("mnuGraphicOptions").UserClick();
  auto& options = dynamic_cast<frmDialog_ProcessingGraphicOptions&>(*ps->GraphicOptions().OptionsDialog());
  ASSERT_TRUE(options.Visible());
  const bool initial = ps->Settings().Subsets.ColorBySubset;
  for (const bool on : {!initial, initial}) {
    SCOPED_TRACE(on);
    w.chkColorBySubset.UserClick();
    EXPECT_EQ(ps->Settings().Subsets.ColorBySubset, on);
    EXPECT_EQ(options.Option("ColorBySubset"), on ? -1 : 0);
    EXPECT_EQ(options.Ctl<forms::CheckBox>("chkDataColor", 0).Value() == vb::vbChecked, on);
  }
  w.CloseButton.UserClick();
}

// ---- Under the Qt backend -----------------------------------------------------------------------------

// The warning that none of the selected data can be used comes once for a selection: the tabs
// and refreshes that meet it again stay quiet, a marking that changes it lets it come again.
TEST_F(SubsetWindowsOnSample, TheNoValidDataWarningComesOncePerSelection) {
  OpenSampleInProcessing([](const forms::TreeNode& n) { return n.Key() == "Subset1,0"; });
  forms::Grid& grid = Grid();
  const int row = pg::kFirstDataRow;
  ASSERT_EQ(grid.TextMatrix(row, pg::colSelected), "True");
  const std::string index = grid.TextMatrix(row, pg::colWorkingIndex);
  const auto first = [&grid] { return cNoValidDataWarnings::First(pg::RowsOf(grid)); };
  EXPECT_TRUE(first());
  EXPECT_FALSE(first()) << "the same selection met again";
  ps->MarkSelectedData(false);
  EXPECT_FALSE(first()) << "a marking that changes nothing";
  // The row moved out of the ticked subset: a new selection, warned about once.
  grid.TextMatrix(row, pg::colWorkingIndex, Rules::WithMinor(index, 1));
  ps->MarkSelectedData(false);
  ASSERT_EQ(grid.TextMatrix(row, pg::colSelected), "False");
  EXPECT_TRUE(first());
  EXPECT_FALSE(first());
  // Back in the first selection after that change: a command that makes it may warn again.
  grid.TextMatrix(row, pg::colWorkingIndex, index);
  ps->MarkSelectedData(false);
  EXPECT_TRUE(first());
}

TEST_F(SubsetWindowsOnSample, BothWindowsOpenWithoutOverlapAndWithTheirCaptionsWhole) {
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  ps->Ctl<forms::Control>("cmdStatSubsets", 0).Click();
  frmDialog_StatAssessIndexes& a = ps->SubsetWindowsPart().AssessmentWindow();
  QtFormView& av = QtBackend::Attach(a);
  av.Sync();
  QApplication::processEvents();
  auto none = [](const forms::Control&, const forms::Control&) { return false; };
  EXPECT_EQ(Overlaps(a, none), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Misfits(a), std::vector<std::string>{});
  a.CancelButton.UserClick();

  ps->Ctl<forms::Control>("mnuToolsSelectMinorSubsets").Click();
  frmDialog_SubsetSelection& w = ps->SubsetWindowsPart().SelectionWindow();
  QtFormView& wv = QtBackend::Attach(w);
  for (int expand : {0, 1}) {
    SCOPED_TRACE(expand);
    if (expand) w.cmdExpand(0).UserClick();
    wv.Sync();
    QApplication::processEvents();
    EXPECT_EQ(Overlaps(w, none), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Misfits(w), std::vector<std::string>{});
  }
  w.CloseButton.UserClick();
}

}  // namespace
}  // namespace datasheet_test
