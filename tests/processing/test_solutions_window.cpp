// Solutions as a new user works with them on the bundled sample: two solutions defined on the
// P-B-T and optimisation tabs, Update, one applied and undone, the management window used to
// rename, move and delete, the file saved and opened again; then the list of stored tensors:
// a filter, a tensor applied and marked, two entries suppressed and the file saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "datasheet/DataSheetFixture.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingMethodSettings.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "support/EditSolution.h"

namespace datasheet_test {
namespace {

namespace sf = mOrvaneSolutionFile;

class SolutionsWindow : public SampleProcessingWindow {
 protected:
  forms::ComboBox& List() { return ps->Ctl<forms::ComboBox>("cboSolutions"); }
  forms::CommandButton& Button(int i) { return ps->Ctl<forms::CommandButton>("cmdSolution", i); }
  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  void Define(const std::string& name) {
    input.Answer(name);
    List().UserSelect(1);
  }
  std::vector<std::string> Entries(frmOrvaneProcessingSheet& p) {
    std::vector<std::string> out;
    auto& list = p.Ctl<forms::ComboBox>("cboSolutions");
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
  }
};

// The options window left open while a solution is applied shows the solution's options, as it
// would on opening, and offers nothing to apply.
TEST_F(SolutionsWindow, AnAppliedSolutionsOptionsShowInTheOpenOptionsWindow) {
  OpenSampleInProcessing();
  const auto friction = [&](float angle, float cohesion) {
    ProcessingOptionValues v = ps->Options();
    v.ShearIFA = angle;
    v.ShearCOH = cohesion;
    ps->Options(v);
  };
  friction(20, 2);
  Tabs().UserSelectTab(6);
  Define("Optimised");
  Button(1).UserClick();  // Stop
  friction(35, 7);
  ps->Ctl<forms::Menu>("mnuDataProcessingOptions").UserClick();
  frmDialog_ProcessingOptions& d = ps->MethodSettingsPart().ProcessingOptionsDialog();
  ASSERT_TRUE(d.Visible());
  EXPECT_FLOAT_EQ(d.ShearIFA(), 35);

  List().UserSelect(2);
  Button(2).UserClick();
  EXPECT_FLOAT_EQ(ps->Options().ShearIFA, 20);
  EXPECT_FLOAT_EQ(ps->Options().ShearCOH, 2);
  EXPECT_FLOAT_EQ(d.ShearIFA(), 20);
  EXPECT_FLOAT_EQ(d.ShearCOH(), 2);
  EXPECT_EQ(d.Values().OptimFct, ps->Options().OptimFct);
  EXPECT_EQ(d.Values().Weighting, ps->Options().Weighting);
  EXPECT_FALSE(d.Ctl<forms::CommandButton>("cmdApply").Enabled());
}

TEST_F(SolutionsWindow, DefineApplyUndoManageSaveAndReopen) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(4);
  Define("Kinematic");
  EXPECT_EQ(List().List(2), "1 - Kinematic (PBT)   ");
  EXPECT_EQ(ps->Solutions().Solution(1).parameters.substr(0, 8), "PBT   : ");
  EXPECT_FALSE(ps->Solutions().Solution(1).processParam.empty());
  Button(1).UserClick();  // Stop
  Tabs().UserSelectTab(6);
  Define("Optimised");
  Button(1).UserClick();  // Stop
  Button(1).UserClick();  // Update: written once more
  EXPECT_EQ(List().List(3), "2 - Optimised (ROptim)");
  const std::string optimised = ps->Solutions().Solution(2).parameters;
  EXPECT_EQ(optimised.substr(0, 8), "ROptim: ");
  EXPECT_NE(ps->Solutions().Solution(2).processParam, ps->Solutions().Solution(1).processParam);
  Tabs().UserSelectTab(1);
  Define("Extra");
  ASSERT_EQ(ps->Solutions().Count(), 3);

  // The first applied: its tab, record 0 a copy of it, Undo offered.
  List().UserSelect(2);
  Button(2).UserClick();
  EXPECT_EQ(Tabs().Tab(), 4);
  EXPECT_EQ(ps->Solutions().Solution(0).parameters, ps->Solutions().Solution(1).parameters);
  EXPECT_EQ(ps->Solutions().Solution(0).subsets, ps->Solutions().Solution(1).subsets);
  EXPECT_EQ(List().List(0), "Current solution (PBT   )");
  auto& undo = ps->Ctl<forms::Menu>("mnuEditUndo");
  EXPECT_TRUE(undo.Visible());
  EXPECT_EQ(undo.Caption(), "Undo Solution");
  // Edit > Undo goes back to the solution selected before (the third) and shows its entry.
  undo.UserClick();
  EXPECT_EQ(ps->Solutions().Selected(), 3);
  EXPECT_EQ(List().ListIndex(), 4);
  EXPECT_EQ(Tabs().Tab(), 1);
  EXPECT_EQ(List().List(0), "Current solution (Stereo)");
  EXPECT_FALSE(undo.Visible());

  // Manage Solutions: rename the first, move the second above it, delete the third.
  ps->Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  frmDialog_SolutionManagement& d = ps->Solutions().ManagementWindow();
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), "Manage Solutions - [sample.ovx]");
  forms::Grid& g = d.fgrSolutions;
  ASSERT_EQ(g.Rows(), 5);
  g.UserClickCell(2, 1);
  g.UserKeyPress('R');
  d.txtEdit.UserType("enamed");
  d.txtEdit.UserKey(forms::vbKeyReturn);
  EXPECT_EQ(g.TextMatrix(2, 1), "Renamed");
  g.UserClickCell(3, 1);
  d.cmdUp.UserClick();
  g.UserClickCell(4, 1);
  d.cmdDelete.UserClick();
  d.cmdUpdateClose.UserClick();
  EXPECT_FALSE(d.Visible());
  EXPECT_EQ(ps->Solutions().Count(), 2);
  EXPECT_EQ(ps->Solutions().Solution(1).parameters, optimised);
  const std::vector<std::string> expected = {"Current solution (Stereo)", "Define a new solution",
                                             "1 - Optimised (ROptim)", "2 - Renamed (PBT   )"};
  EXPECT_EQ(Entries(*ps), expected);
  EXPECT_TRUE(ps->Solutions().Modified());

  // Saved and opened again: the list follows.
  ps->Ctl<forms::Menu>("mnuFileSave").UserClick();
  EXPECT_FALSE(ps->Solutions().Modified());
  auto again = Open(Path("sample.ovx"));
  again->Show();
  again->Mnu("mnuToolsProcessingWorksheet").UserClick();
  frmOrvaneProcessingSheet* reopened = again->ProcessingSheet();
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->Solutions().Count(), 2);
  EXPECT_EQ(reopened->Solutions().Solution(2).name, "Renamed");
  EXPECT_EQ(reopened->Solutions().Solution(2).processParam, ps->Solutions().Solution(2).processParam);
  std::vector<std::string> shown = Entries(*reopened);
  EXPECT_EQ(std::vector<std::string>(shown.begin() + 1, shown.end()),
            std::vector<std::string>(expected.begin() + 1, expected.end()));
  again.reset();
}

TEST_F(SolutionsWindow, ApplyingFromTheWindowAndTheButton) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(6);
  Define("Opt");
  Button(1).UserClick();  // Stop
  ps->Solutions().Count(2);
  ps->Solutions().Solution(2, {"Roses", "Rose  : 10/020  30/040  50/060  0.30  0.70", "", "", "", ""});
  List().AddItem("2 - Roses");
  ps->Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  frmDialog_SolutionManagement& d = ps->Solutions().ManagementWindow();
  d.cmdRefresh.UserClick();
  ASSERT_EQ(d.fgrSolutions.Rows(), 4);

  // The window's Apply on a rose record: no tab turned, the record copied into record 0.
  Tabs().UserSelectTab(4);
  d.fgrSolutions.UserClickCell(3, 1);
  d.cmdApplySolution.UserClick();
  EXPECT_EQ(Tabs().Tab(), 4);
  EXPECT_EQ(ps->Solutions().Solution(0).parameters.substr(0, 6), "Rose  ");
  EXPECT_EQ(List().List(0), "Current solution (Rose  )");

  // An optimisation record applied while the P-B-T tab is shown: tab 6 runs with its tensor.
  const std::string record = ps->Solutions().Solution(1).parameters;
  EditSolution(ps->Solutions(), 1,
               [](SolutionRecord& r) { r.processParam = "9\t-1\t\t\t\t\t\t\t3\t\t\t\t\t\t\t\t\t1"; });
  List().UserSelect(2);
  Tabs().UserSelectTab(4);
  Button(2).UserClick();
  EXPECT_EQ(Tabs().Tab(), 6);
  EXPECT_EQ(ps->ShearEngine().Tensor().AxisText(0).substr(0, 2), record.substr(8, 2));
  EXPECT_EQ(ps->Ctl<forms::ComboBox>("cboFct", 0).ListIndex(), 2);
  EXPECT_EQ(ps->Ctl<forms::CheckBox>("chkSymmetry").Value(), 1);

  // "Apply && record changes": recording stays on for the applied solution.
  d.fgrSolutions.UserClickCell(2, 1);
  d.cmdApplyUpdateSolution.UserClick();
  EXPECT_TRUE(static_cast<cProcessingSolutions&>(ps->Solutions()).Recording());
  EXPECT_EQ(ps->Solutions().Selected(), 1);
  EXPECT_EQ(Button(1).Caption(), "Stop");
}

// An optimisation record applied shows its symmetry on the box and hands it to the engine first:
// the box, finding the symmetry in force, runs nothing, so applying a record runs the optimisation
// as often whether its symmetry changes the box or not.
TEST_F(SolutionsWindow, AnAppliedSymmetryIsShownWithoutRunningTheOptimisationAgain) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(6);
  Define("Opt");
  Button(1).UserClick();  // Stop
  cProcessingShearInterface& e = ps->ShearEngine();
  int runs = 0;
  const auto sorted = e.SortResults;
  e.SortResults = [&runs, sorted] {
    ++runs;
    sorted();
  };
  auto& box = ps->Ctl<forms::CheckBox>("chkSymmetry");
  ASSERT_EQ(box.Value(), 0);
  int unchanged = -1;  // the runs of an apply that leaves the box as it is
  for (int symmetry : {0, 1, 1, 0, 0}) {
    SCOPED_TRACE(symmetry);
    const bool changes = box.Value() != symmetry;
    EditSolution(ps->Solutions(), 1, [symmetry](SolutionRecord& r) {
      r.processParam = "9\t-1\t\t\t\t\t\t\t3\t\t\t\t\t\t\t\t\t" + std::to_string(symmetry);
    });
    if (List().ListIndex() != 2) List().UserSelect(2);
    runs = 0;
    Button(2).UserClick();
    ASSERT_EQ(Tabs().Tab(), 6);
    EXPECT_EQ(box.Value(), symmetry);
    EXPECT_EQ(e.Parameters().Symmetry, symmetry == 1);
    if (unchanged < 0) {
      ASSERT_FALSE(changes);
      unchanged = runs;
      EXPECT_GT(unchanged, 0);
    } else {
      EXPECT_EQ(runs, unchanged) << (changes ? "the box changed" : "the box stayed");
    }
  }
  // The user's tick runs the optimisation and the engine takes it.
  runs = 0;
  box.UserClick();
  EXPECT_TRUE(e.Parameters().Symmetry);
  EXPECT_GT(runs, 0);
}

// An optimisation record applied: R' follows its R and the steepest axis, as the stress controls
// derive it, in the box, the engine's tensor (what results, reports and copies carry) and the
// worksheet's current tensor; never the regime's fixed index.
TEST_F(SolutionsWindow, AppliedRecordCarriesTheRPrimeOfItsR) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(6);
  Define("Opt");
  Button(1).UserClick();  // Stop
  struct Case {
    const char* parameters;
    float rPrime;
  };
  const Case cases[] = {
      {"ROptim: 80/120  05/010  09/280  0.42  0.20", 0.42f},  // normal faulting: R
      {"ROptim: 10/120  80/010  05/280  0.42  0.20", 1.58f},  // strike-slip: 2 - R
      {"ROptim: 05/120  09/010  80/280  0.42  0.20", 2.42f},  // thrust faulting: 2 + R
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parameters);
    EditSolution(ps->Solutions(), 1, [&c](SolutionRecord& r) { r.parameters = c.parameters; });
    Tabs().UserSelectTab(1);
    List().UserSelect(2);
    Button(2).UserClick();
    ASSERT_EQ(Tabs().Tab(), 6);
    EXPECT_NEAR(mOrvaneMain::SingleFromString(ps->Ctl<forms::TextBox>("txtShearRPrimeValue").Text()), c.rPrime, 1e-4);
    EXPECT_NEAR(mOrvaneMain::SingleFromString(ps->ShearEngine().Tensor().RPrimeText()), c.rPrime, 1e-4);
    EXPECT_NEAR(mOrvaneMain::SingleFromString(ps->CurrentTensor().RPrimeText()), c.rPrime, 1e-4);
  }
}

// A stored current solution whose sigma 3 lies 2 degrees off orthogonal: the optimisation tab
// entered from the data worksheet shows the orthogonal tensor its engine holds, in its boxes and
// in the worksheet's current tensor, not the axis as stored.
TEST_F(SolutionsWindow, AStoredTensorOffOrthogonalShowsAsTheEngineHoldsIt) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(1);
  EditSolution(ps->Solutions(), 0,
               [](SolutionRecord& r) { r.parameters = "ROptim: 05/120  85/300  02/030  0.42  0.20"; });
  ps->sstProcessing_Click(0);  // the stereonet tab entered from the data worksheet
  Tabs().UserSelectTab(6);
  cOrvaneFunctions functions;
  const char* const expected[] = {"05/120", "85/300", "00/030"};
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const auto k = static_cast<std::size_t>(i - 1);
    EXPECT_EQ(functions.StringFormatORD(ps->ShearEngine().Tensor().AxisText(k), 0), expected[i - 1]) << "the engine";
    EXPECT_EQ(functions.StringFormatORD(ps->Ctl<forms::TextBox>("txtShearSigmaOrient", i).Text(), 0), expected[i - 1])
        << "the box";
    EXPECT_EQ(functions.StringFormatORD(ps->CurrentTensor().AxisText(k), 0), expected[i - 1]) << "the current tensor";
  }
}

TEST_F(SolutionsWindow, StoredTensorsFilteredAppliedMarkedSuppressedAndSaved) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(6);
  ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick();
  ps->Ctl<forms::CommandButton>("cmdRotOptim_LoadTensor").UserClick();
  frmLoadTensor* list = static_cast<cProcessingSolutions&>(ps->Solutions()).StoredTensors();
  ASSERT_NE(list, nullptr);
  list->optTensorList[4]->UserClick();
  ASSERT_GE(list->lstTensorSolutions.ListCount(), 2);
  for (int i = 1; i < list->lstTensorSolutions.ListCount(); ++i)
    EXPECT_EQ(list->lstTensorSolutions.List(i).substr(7, 3), "Opt");
  list->lstTensorSolutions.UserSelect(1);
  list->cmdApply.UserClick();
  const std::string applied = stress_text::Axis(list->Tensor(), 0);
  cOrvaneFunctions functions;
  EXPECT_EQ(functions.StringFormatORD(ps->CurrentTensor().AxisText(0), 0), functions.StringFormatORD(applied, 0));
  // Mark it: the label dialog's OK stores a labelled line, which the labelled filter lists.
  ps->Ctl<forms::CommandButton>("cmdRotOptim_MarkTensor").UserClick();
  ASSERT_NE(ps->StressControls().InputTensorLabelDialog(), nullptr);
  ps->StressControls().InputTensorLabelDialog()->txtTensorLabel.UserType("mine");
  ps->StressControls().InputTensorLabelDialog()->OKButton.UserClick();
  list->optTensorList[5]->UserClick();
  ASSERT_EQ(list->lstTensorSolutions.ListCount(), 2);
  EXPECT_EQ(list->lstTensorSolutions.List(1).substr(7, 11), "LABEL: mine");
  // Two entries suppressed from all results and saved: every other line is still in the file.
  std::vector<std::string> before;
  ASSERT_TRUE(sf::ReadLines(sf::SolutionFilePath(Path("sample.ovx")), before));
  list->optTensorList[1]->UserClick();
  auto& entries = list->lstTensorSolutions;
  ASSERT_GE(entries.ListCount(), 4);
  entries.UserSelect(2);
  entries.Selected(3, true);
  list->CmdSuppress.UserClick();
  box.Answer(vb::vbOK);
  list->CmdSave.UserClick();
  std::vector<std::string> after;
  ASSERT_TRUE(sf::ReadLines(sf::SolutionFilePath(Path("sample.ovx")), after));
  before.erase(before.begin() + 2, before.begin() + 4);  // date line, then positions 1 and 2
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
            std::vector<std::string>(before.begin() + 1, before.end()));
  list->cmdClose.UserClick();
  EXPECT_EQ(static_cast<cProcessingSolutions&>(ps->Solutions()).StoredTensors(), nullptr);
}

// Undoing an applied solution gives the Edit menu's Undo back to the index change held before it,
// whose copy the solution did not take.
TEST_F(SolutionsWindow, UndoingASolutionOffersTheIndexChangeHeldBeforeIt) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(1);
  Define("First");
  ps->IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(0, false);
  auto& undo = ps->Ctl<forms::Menu>("mnuEditUndo");
  List().UserSelect(2);
  Button(2).UserClick();
  ASSERT_EQ(undo.Caption(), "Undo Solution");
  undo.UserClick();
  EXPECT_TRUE(undo.Visible());
  EXPECT_EQ(undo.Caption(), "Undo last separation");
}

}  // namespace
}  // namespace datasheet_test
