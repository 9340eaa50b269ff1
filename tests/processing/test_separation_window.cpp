// The separations by stress on the sample's optimisation tab as a new user tries them: the focal
// mechanisms split into fault and auxiliary planes (Ctrl+F) and undone, their rows rejected so
// that the fault-slip separation (Ctrl+E) is offered, then applied tensors, their assessment, a
// row's tensor made current, a limit on Alpha, and the undo.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_FocalPlanes.h"
#include "processing/frmDialog_SeparateFSD.h"
#include "processing/cSubsetIndexRules.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingStressSeparation.h"
#include "processing/cProcessingSubsetWindows.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/cProcessingTabDriver.h"
#include "support/EditSolution.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

class SeparationWindow : public SampleProcessingWindow {
 protected:
  void SetUp() override {
    SampleProcessingWindow::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    OpenSampleInProcessing();
    ASSERT_FALSE(HasFatalFailure());
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  }
  forms::Menu& Menu(const char* name) { return ps->Ctl<forms::Menu>(name); }
  std::vector<std::string> Indexes() {
    std::vector<std::string> v;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) v.push_back(Grid().TextMatrix(r, pg::colWorkingIndex));
    return v;
  }
  std::map<std::string, bool> Checks() {
    std::map<std::string, bool> m;
    for (forms::TreeNode* n : ps->Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) m[n->Key()] = n->Checked();
    return m;
  }
  bool Focal(int r) {
    const std::string t = Grid().TextMatrix(r, pg::colType);
    return t == "5" || t == "6" || t == "7";
  }
  // Ctrl+F, the dialog answered by `answer` (OK unless it says otherwise).
  void SeparateFocalPlanes(const std::function<void(frmDialog_FocalPlanes&)>& answer) {
    forms::Application::ScopedModalLoop loop([&](forms::Form& f) { answer(dynamic_cast<frmDialog_FocalPlanes&>(f)); });
    Menu("mnuDataSeparateFocalPlanes").UserClick();
  }
  // The optimisation's function value and friction angle of a grid row.
  float F(int r) {
    cProcessingShearInterface& e = ps->ShearEngine();
    const int d = e.Data().GridRowDatum.at(static_cast<std::size_t>(r));
    return d > 0 ? e.Data().DatumFunctionValue.at(static_cast<std::size_t>(d)) : 0.0f;
  }
  int RowOf(const std::string& id) {
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r)
      if (Grid().TextMatrix(r, pg::colId) == id) return r;
    return -1;
  }
};

TEST_F(SeparationWindow, FocalMechanismsSplitIntoFaultAndAuxiliaryPlanesAndUndo) {
  EXPECT_EQ(Menu("mnuDataSeparateFocalPlanes").Shortcut(), "Ctrl+F");
  ASSERT_TRUE(Menu("mnuDataSeparateFocalPlanes").Visible());
  const std::vector<std::string> before = Indexes();
  const std::map<std::string, bool> checks = Checks();
  // The function values before the command (its refresh re-reads the new selection).
  std::map<int, float> f;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) f[r] = F(r);

  // Cancel changes nothing and leaves the automatic update as it was.
  SeparateFocalPlanes([](frmDialog_FocalPlanes& d) { d.CancelButton.UserClick(); });
  EXPECT_EQ(Indexes(), before);
  EXPECT_TRUE(ps->Flags().bAutoUpdate);
  EXPECT_FALSE(Menu("mnuEditUndo").Visible());

  // A limit no plane reaches: of each selected mechanism the plane of the smaller function
  // value becomes the fault plane (1), the other the auxiliary plane (2).
  SeparateFocalPlanes([](frmDialog_FocalPlanes& d) {
    d.txtFunctionLimit.UserSelect(0, 2);
    d.txtFunctionLimit.UserType("999");
    d.OKButton.UserClick();
  });
  EXPECT_TRUE(ps->Flags().bAutoUpdate);
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Separate focal mechanisms");
  EXPECT_TRUE(ps->IndexChanged());
  int mechanisms = 0;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
    const std::string id = Grid().TextMatrix(r, pg::colId);
    const std::string& old = before[static_cast<std::size_t>(r - pg::kFirstDataRow)];
    const std::string now = Grid().TextMatrix(r, pg::colWorkingIndex);
    if (!Focal(r) || id.size() < 2 || id.substr(id.size() - 2) != "-a") {
      if (!Focal(r)) {
        EXPECT_EQ(now, old) << id;
      }
      continue;
    }
    const int b = RowOf(id.substr(0, id.size() - 2) + "-b");
    ASSERT_GT(b, 0) << id;
    ++mechanisms;
    const bool aFault = f[r] <= f[b];
    EXPECT_EQ(now, old.substr(0, old.size() - 1) + (aFault ? "1" : "2")) << id;
    EXPECT_EQ(Grid().TextMatrix(b, pg::colWorkingIndex).back(), aFault ? '2' : '1') << id;
    // The set shows its fault planes: minor 0 and the auxiliary planes unchecked.
    const std::string major = std::to_string(cSubsetIndexRules::NumberOf(old));
    EXPECT_FALSE(ps->Ctl<forms::TreeView>("tvwSubsetManager").Node("Subset" + major + ",0")->Checked());
    EXPECT_TRUE(ps->Ctl<forms::TreeView>("tvwSubsetManager").Node("Subset" + major + ",1")->Checked());
    EXPECT_FALSE(ps->Ctl<forms::TreeView>("tvwSubsetManager").Node("Subset" + major + ",2")->Checked());
  }
  EXPECT_GE(mechanisms, 3);

  // Undo: the indexes and the checks the command moved come back.
  Menu("mnuEditUndo").UserClick();
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(Checks(), checks);
}

// The stability curves evaluate trial tensors after the run; the separations still classify the
// data by the run the grid shows (they took the trials' last values before).
TEST_F(SeparationWindow, SeparationsAfterTheStabilityCurvesTakeTheRunTheGridShows) {
  const std::vector<std::string> before = Indexes();
  const float limit = 0.5f * ps->ShearEngine().LastRun().FunctionStats[0];
  struct Case {
    const char* name;
    std::function<void()> separate;
  };
  const std::vector<Case> cases = {
      {"fracture type",
       [&] {
         ps->StressSeparation().fDialog_SeparateFSD_AssessFractureType(false, false, {0, 1, 2, 3, 4, 5, 6});
       }},
      {"limit on F",
       [&] {
         ps->StressSeparation().fDialog_SeparateFSD_AssessMisfitResolvedStress(false, false, 0, limit, {0, 1, 2});
       }},
      {"focal planes",
       [&] {
         SeparateFocalPlanes([](frmDialog_FocalPlanes& d) {
           d.txtFunctionLimit.UserSelect(0, 2);
           d.txtFunctionLimit.UserType("999");
           d.OKButton.UserClick();
         });
       }},
  };
  std::vector<std::vector<std::string>> straight;
  for (const Case& c : cases) {
    c.separate();
    straight.push_back(Indexes());
    EXPECT_NE(straight.back(), before) << c.name;
    Menu("mnuEditUndo").UserClick();
    ASSERT_EQ(Indexes(), before) << c.name;
  }
  auto shown = [&] {
    std::vector<std::string> v;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r)
      v.push_back(Grid().TextMatrix(r, pg::colFunctionValue) + "|" + Grid().TextMatrix(r, pg::colFractureType));
    return v;
  };
  const std::vector<std::string> results = shown();
  ps->Ctl<forms::Control>("cmdShearRegressionCurvesUpdate", 0).Click();
  ASSERT_EQ(shown(), results);
  for (std::size_t k = 0; k < cases.size(); ++k) {
    cases[k].separate();
    EXPECT_EQ(Indexes(), straight[k]) << cases[k].name;
    Menu("mnuEditUndo").UserClick();
  }
}

// The selection decides by the "-a" plane: a mechanism whose "-a" plane is out of the selection
// keeps both planes, one whose "-b" plane alone is out of it has both planes rewritten.
TEST_F(SeparationWindow, FocalSeparationGoesByTheSelectionOfThePlaneA) {
  std::vector<std::string> mechanisms;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
    const std::string id = Grid().TextMatrix(r, pg::colId);
    if (Focal(r) && id.size() > 2 && id.substr(id.size() - 2) == "-a") mechanisms.push_back(id.substr(0, id.size() - 2));
  }
  ASSERT_GE(mechanisms.size(), 2u);
  const std::string skipped = mechanisms[0], rewritten = mechanisms[1];
  // Plane a of the first and plane b of the second rejected (Shift+Del), the rejected subset
  // unticked: those two planes leave the selection.
  for (const std::string& id : {skipped + "-a", rewritten + "-b"}) {
    const int r = RowOf(id);
    ASSERT_GT(r, 0) << id;
    Grid().Row(r);
    Grid().RowSel(r);
    Menu("mnuDataSetMinorIndexTo9").UserClick();
  }
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  const std::string rejected = Grid().TextMatrix(RowOf(skipped + "-a"), pg::colWorkingIndex);
  forms::TreeNode* node = tree.Node("Subset" + std::to_string(cSubsetIndexRules::NumberOf(rejected)) + "," +
                                    std::to_string(ps->Options().IndexRejectedData));
  ASSERT_NE(node, nullptr) << rejected;
  if (node->Checked()) tree.UserToggleCheck(*node);
  ASSERT_EQ(Grid().TextMatrix(RowOf(skipped + "-a"), pg::colSelected), "False");
  ASSERT_EQ(Grid().TextMatrix(RowOf(skipped + "-b"), pg::colSelected), "True");
  ASSERT_EQ(Grid().TextMatrix(RowOf(rewritten + "-a"), pg::colSelected), "True");
  ASSERT_EQ(Grid().TextMatrix(RowOf(rewritten + "-b"), pg::colSelected), "False");
  ASSERT_EQ(ps->ActiveTitle(), "Optimisation Results (Resolved stress)");
  const std::vector<std::string> before = Indexes();

  SeparateFocalPlanes([](frmDialog_FocalPlanes& d) {
    d.txtFunctionLimit.UserSelect(0, 2);
    d.txtFunctionLimit.UserType("999");
    d.OKButton.UserClick();
  });
  auto index = [&](const std::string& id) { return Grid().TextMatrix(RowOf(id), pg::colWorkingIndex); };
  auto old = [&](const std::string& id) { return before[static_cast<std::size_t>(RowOf(id) - pg::kFirstDataRow)]; };
  EXPECT_EQ(index(skipped + "-a"), old(skipped + "-a"));
  EXPECT_EQ(index(skipped + "-b"), old(skipped + "-b"));
  // One plane of the other mechanism is the fault plane (1), the other the auxiliary plane (2).
  const char a = index(rewritten + "-a").back(), b = index(rewritten + "-b").back();
  EXPECT_TRUE((a == '1' && b == '2') || (a == '2' && b == '1')) << a << " " << b;
  EXPECT_EQ(index(rewritten + "-b").substr(0, old(rewritten + "-b").size() - 1),
            old(rewritten + "-b").substr(0, old(rewritten + "-b").size() - 1));
}

TEST_F(SeparationWindow, OnAnotherResultTheSeparationsSayWhyAndChangeNothing) {
  const std::vector<std::string> before = Indexes();
  // The optimisation's result is shown: an assessment by applied tensors has nothing to read.
  ps->StressSeparation().fDialog_SeparateFSD_AssessIndexes(1, {0, 1, 2, 3, 4, 5, 9});
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Calls()[0].title, "Process fault-slip data and separate into Subsets");
  // The applied tensors' function values are shown: the fracture type, the limit and the focal
  // planes have nothing to read.
  std::vector<std::optional<StressTensor>> tensors(2);
  tensors[1] = ps->CurrentTensor().Value();
  ps->StressSeparation().fDialog_SeparateFSD_ApplyTensors(1, tensors);
  ASSERT_EQ(ps->ActiveTitle(), "Function values");
  ps->StressSeparation().fDialog_SeparateFSD_AssessFractureType(false, false, {0, 1, 2, 3, 4, 5, 0});
  ps->StressSeparation().fDialog_SeparateFSD_AssessMisfitResolvedStress(false, false, 0, 30, {1, 2});
  SeparateFocalPlanes([](frmDialog_FocalPlanes& d) { d.OKButton.UserClick(); });
  EXPECT_EQ(box.Count(), 4);
  EXPECT_EQ(box.Calls()[3].title, "Process & separate Focal Mechanisms");
  // Another tab in front: none either.
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(1);
  ps->Ctl<forms::Menu>("mnuDataSeparateFocalPlanes").Click();
  EXPECT_EQ(box.Count(), 5);
  EXPECT_EQ(Indexes(), before);
  EXPECT_FALSE(Menu("mnuEditUndo").Visible());
  EXPECT_TRUE(ps->Flags().bAutoUpdate);
}

class StressSeparationWindow : public SeparationWindow {
 protected:
  void SetUp() override {
    SeparationWindow::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    // The focal mechanisms rejected row by row (Shift+Del): the fault-slip separation is offered.
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
      if (!Focal(r)) continue;
      Grid().Row(r);
      Grid().RowSel(r);
      Menu("mnuDataSetMinorIndexTo9").UserClick();
    }
    ASSERT_TRUE(Menu("mnuDataSeparateFSD").Visible());
    EXPECT_EQ(Menu("mnuDataSeparateFSD").Shortcut(), "Ctrl+E");
    // The current solution holds the optimisation's tensor, as recorded (the sample's own current
    // solution is empty: its row offers no tensor to apply).
    EditSolution(ps->Solutions(), 0,
                 [](SolutionRecord& r) { r.parameters = "ROptim: 89/074  00/178  01/268  0.43  0.43"; });
    Grid().Row(pg::kFirstDataRow);
    Grid().RowSel(pg::kFirstDataRow);
    Menu("mnuDataSeparateFSD").UserClick();
    ASSERT_TRUE(ps->bDialogSeparateSFDLoaded());
  }
  frmDialog_SeparateFSD& D() { return ps->StressSeparation().Dialog(); }
  std::vector<std::string> Marks() {
    std::vector<std::string> v;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) v.push_back(Grid().TextMatrix(r, pg::colSelected));
    return v;
  }
};

TEST_F(StressSeparationWindow, ApplyStressAssessApplyARowAndALimitOnAlpha) {
  EXPECT_EQ(D().shearFctMax(), ps->Options().ShearFctMax);
  EXPECT_TRUE(D().Visible());
  cProcessingShearInterface& e = ps->ShearEngine();
  const std::vector<std::string> before = Indexes();
  const std::vector<std::string> marks = Marks();

  // Two rows: the current solution and, when the sample has one, a recorded solution.
  D().cboSubsets.UserSelect(1);
  if (D().Subsets == 2) D().Ctl<forms::ComboBox>("cboLoadSolutions", 2).UserSelect(1);
  D().cmdApplyStress.UserClick();
  EXPECT_EQ(ps->ActiveTitle(), "Function values");
  ASSERT_EQ(e.BestAppliedTensors().size(), static_cast<std::size_t>(e.Data().ne) + 1);

  // Assess with automatic update off: the indexes change and the tree and its selection marks
  // show them at once (a marking made afresh finds nothing to change); Update is left to process.
  ps->Flags().bAutoUpdate = false;
  D().cmdAssessIndexes.UserClick();
  const std::vector<std::string> assessed = Marks();
  EXPECT_NE(assessed, marks) << "the rows the assessment moved out of the ticked subsets keep their marks";
  ps->MarkSelectedData(false);
  EXPECT_EQ(Marks(), assessed);
  ps->Flags().bAutoUpdate = true;
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo separate into subsets");
  EXPECT_TRUE(ps->IndexChanged());
  std::vector<bool> evaluated(before.size());
  for (int d = 1; d <= e.Data().ne; ++d) {
    const int r = e.Data().DatumGridRow[static_cast<std::size_t>(d)];
    const std::size_t i = static_cast<std::size_t>(r - pg::kFirstDataRow);
    const int best = e.BestAppliedTensors()[static_cast<std::size_t>(d)];
    if (best == 0) continue;
    evaluated[i] = true;
    const char minor = best == 6 ? '0' + static_cast<char>(ps->Options().IndexRejectedData) : '0' + static_cast<char>(best);
    EXPECT_EQ(Indexes()[i], before[i].substr(0, before[i].size() - 1) + minor) << "row " << r;
  }
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!evaluated[i]) {
      EXPECT_EQ(Indexes()[i], before[i]) << i;
    }

  // "Apply" on row 2: its minor subset alone is checked in every set.
  if (D().Subsets == 2) {
    D().Ctl<forms::CommandButton>("cmdLoadTensor", 2).UserClick();
    for (const auto& [key, checked] : Checks())
      if (key.rfind("Subset", 0) == 0) {
        EXPECT_EQ(checked, key.back() == '2') << key;
      }
  }

  // Undo of the assessment.
  Menu("mnuEditUndo").UserClick();
  EXPECT_EQ(Indexes(), before);
}

// The window's subset button opens the subset selection window, as Data > Select Subsets does.
TEST_F(StressSeparationWindow, TheSubsetButtonOpensTheSubsetSelectionWindow) {
  ASSERT_FALSE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
  D().cmdSelectSubset.UserClick();
  EXPECT_TRUE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
  EXPECT_TRUE(ps->SubsetWindowsPart().SelectionWindow().Visible());
}

TEST_F(StressSeparationWindow, ALimitOnAlphaOverTheSelectedBlock) {
  cProcessingShearInterface& e = ps->ShearEngine();
  ASSERT_EQ(ps->ActiveTitle(), "Optimisation Results (Resolved stress)");
  const std::vector<std::string> before = Indexes();
  const int first = pg::kFirstDataRow + 2, last = pg::kFirstDataRow + 12;
  Grid().Row(last);
  Grid().RowSel(first);  // a block selected upward takes the same rows
  D().SSTab1.UserSelectTab(0);
  D().Ctl<forms::OptionButton>("optApplyToDataSelection", 0).UserClick();
  D().cboSeparation.UserSelect(1);
  D().txtLimitValue.UserSelect(0, 5);
  D().txtLimitValue.UserType("20");
  D().Ctl<forms::CommandButton>("cmdSetIndex", 0).UserClick();
  int changed = 0;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
    const std::size_t i = static_cast<std::size_t>(r - pg::kFirstDataRow);
    const int d = r < static_cast<int>(e.Data().GridRowDatum.size()) ? e.Data().GridRowDatum[static_cast<std::size_t>(r)] : 0;
    const bool inScope = r >= first && r <= last && d > 0 && Grid().TextMatrix(r, pg::colSelected) == "True" &&
                         e.Data().DatumWeight[static_cast<std::size_t>(d)] != 0.0f;
    if (!inScope) {
      EXPECT_EQ(Indexes()[i], before[i]) << r;
      continue;
    }
    const float alpha = static_cast<float>(mOrvaneMain::RoundHalfEven(e.Data().DatumMisfit[static_cast<std::size_t>(d)], 1));
    EXPECT_EQ(Indexes()[i].back(), alpha > 20.0f ? '2' : '1') << r << " alpha " << alpha;
    ++changed;
  }
  EXPECT_GT(changed, 3);
  Menu("mnuEditUndo").UserClick();
  EXPECT_EQ(Indexes(), before);
}

TEST_F(StressSeparationWindow, ApplyTakesTheParametersAndWritesTheEightKeysInOrder) {
  std::vector<std::string> calls;
  ps->TabDriverPart().TabRunTrace([&](const std::string& c) { calls.push_back(c); });
  D().txtShearCOH.UserSelect(0, 5);
  D().txtShearCOH.UserType("5\r");
  EXPECT_EQ(ps->Options().ShearCOH, 5.0f);
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtShear", 2).Text(), "5");
  const auto keys = store.GetAllSettings("Orvane", "ShearOptions");
  std::vector<std::string> names;
  for (const auto& [k, v] : keys) names.push_back(k);
  EXPECT_EQ(names, (std::vector<std::string>{"UseSlipSense", "UseSlipSenseForC", "UseSlipSenseForP", "UseSlipSenseForS",
                                             "ShearCOH", "ShearIFA", "ShearFctMax", "FctVariabilityPercent"}));
  // Enter in the cohesion box re-runs the engine without re-reading the grid; Enter in the
  // maximum function value runs the tab again from the grid.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Shear.ProcessShear"), calls.end());
  EXPECT_EQ(std::find(calls.begin(), calls.end(), "Shear.TransferData"), calls.end());
  calls.clear();
  D().txtShearFctMax.UserType("\r");
  EXPECT_NE(std::find(calls.begin(), calls.end(), "Shear.TransferData"), calls.end());
  // Closing the dialog clears the worksheet's flag.
  D().cmdOK.UserClick();
  EXPECT_FALSE(ps->bDialogSeparateSFDLoaded());
}

}  // namespace
}  // namespace datasheet_test
