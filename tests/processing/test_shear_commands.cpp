// The optimisation tab's commands as a user drives them: Optimize and its Mohr-tab twins, the
// uncertainties frame's button, the minor-subset buttons, Reject, Next and Previous with the step
// bar, the menu-bar commands, the floating separation and uncertainties boxes, the Uncertainties
// command, ApplyTensor, and the mouse on the result net (picking and the axis drag).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/ShearSearchSupport.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/RuntimeError.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/FakeLongTask.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmDialog_ShearOptimisationSeparation.h"
#include "processing/frmDialog_Uncertainties.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingResultsOutputLink.h"
#include "platform/forms/OptionButton.h"

// Qt last: its macros must not reach the headers above.
#include <QRect>
#include <QWidget>

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "support/TempFolder.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingShearCommands.h"
#include "processing/cProcessingTabDriver.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

using processing_test::DataRow;
namespace pg = ProcessingGridColumns;

constexpr int kSense = 7;  // processing-grid column of the slip sense

float AngleBetween(const std::string& a, const std::string& b) {
  cOrvaneSub sub;
  float pa = 0, aa = 0, pb = 0, ab = 0, angle = 0;
  DirectionCosines va{}, vb{};
  sub.StdOrientVec(a, va, pa, aa);
  sub.StdOrientVec(b, vb, pb, ab);
  sub.AngleVector(va, vb, angle);
  return angle > 90.0f ? 180.0f - angle : angle;
}

// A worksheet on the optimisation tab with faults made from a known tensor, three of which slip
// the wrong way (the data a separation must reject).
struct Tab6 : processing_test::ProcessingSheetFixture {
  ScopedDecimalSeparator dot{"."};
  FakeMessageBox box;
  ScopedService<MessageBox> boxes{box};
  std::vector<std::string> trace;
  std::filesystem::path folder;
  shear_test::KnownTensor truth = shear_test::MakeTensor(80, 10, 5, 100, 0.4);
  static constexpr int kWrong[] = {3, 7, 11};

  // alike: n copies of one fault (under their own names), whose misfits are all the same.
  explicit Tab6(int n = 16, bool alike = false) {
    sheet.TabDriverPart().TabRunTrace([this](const std::string& call) { trace.push_back(call); });
    folder = testsupport::MakeTempFolder("orvane_shear_");
    std::filesystem::create_directories(folder);
    sheet.Lifecycle().FilePathName((folder / "site.ovx").string());
    std::vector<DataRow> rows = shear_test::FaultsFrom(truth, n);
    if (alike) {
      for (std::size_t k = 1; k < rows.size(); ++k) {
        const std::string id = rows[k][DataGridColumns::colId];
        rows[k] = rows[0];
        rows[k][DataGridColumns::colId] = id;
      }
    } else {
      for (int k : kWrong) {
        std::string& sense = rows[static_cast<std::size_t>(k)][DataGridColumns::colSet1Slip];
        sense[0] = sense[0] == 'N' ? 'I' : 'N';
      }
    }
    Fill(rows);
    sheet.FormInitialize(false);
    sheet.SubsetTree().Fill();
    sheet.MarkSelectedData(false);
    sheet.sstProcessingTabDesactivate(true);
    Tabs().Tab(6);
    sheet.sstProcessingTabDesactivate(false);
    sheet.sstProcessing_Click(1);  // the first transfer
    sheet.sstProcessing_Click(0);
    trace.clear();
    box.Reset();
  }
  ~Tab6() { std::filesystem::remove_all(folder); }

  forms::TabStrip& Tabs() { return sheet.Ctl<forms::TabStrip>("sstProcessing"); }
  forms::CommandButton& Button(const char* name, int index = -1) { return sheet.Ctl<forms::CommandButton>(name, index); }
  forms::Label& Label(const char* name, int index = -1) { return sheet.Ctl<forms::Label>(name, index); }
  forms::ScrollBar& Step() { return sheet.Ctl<forms::ScrollBar>("vscFunctionStep", 0); }
  std::string StepText() { return sheet.Ctl<forms::TextBox>("txtFunctionStep", 0).Text(); }
  cProcessingShearInterface& Engine() { return sheet.ShearEngine(); }
  int Calls(const std::string& call) { return static_cast<int>(std::count(trace.begin(), trace.end(), call)); }
  int SolutionLines() {
    std::vector<std::string> lines;
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(sheet.Lifecycle().FilePathName()), lines)) return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
  // Rows whose working index ends in the rejected-data minor index.
  int Rejected() {
    int n = 0;
    for (int r = FirstDataRow(); r <= LastDataRow(); ++r) {
      const std::string& index = grid.TextMatrix(r, pg::colWorkingIndex);
      n += !index.empty() && index.back() == '9';
    }
    return n;
  }
  bool UncertaintiesEnabled() {
    return Button("cmdShearRegressionCurvesUpdate", 0).Enabled() && Button("cmdShearRegressionCurvesUpdate", 1).Enabled() &&
           Button("cmdShearRegressionCurvesUpdate", 2).Enabled();
  }
  bool UncertaintiesDisabled() {
    return !Button("cmdShearRegressionCurvesUpdate", 0).Enabled() &&
           !Button("cmdShearRegressionCurvesUpdate", 1).Enabled() &&
           !Button("cmdShearRegressionCurvesUpdate", 2).Enabled();
  }
  void Rotate(int axis, int degrees) {
    sheet.Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", axis).UserScrollTo(degrees);
  }
};

// ---- Optimise ------------------------------------------------------------------------------------

TEST(ShearOptimise, ButtonsOfBothTabsOptimiseTheirObject) {
  // Axis 2 rotated by hand before each optimisation: only an optimisation about sigma 2 keeps its
  // rotation controls. Objects 0 are followed by the uncertainties (option on), the others leave
  // the three "Uncertainties" buttons enabled.
  struct Case {
    int index;
    bool keepsRotation;
    bool uncertaintiesRun;
  };
  const Case cases[] = {{0, false, true},  {1, false, false}, {2, true, false},  {3, false, false},
                        {4, false, false}, {6, false, true},  {7, false, false}, {8, true, false},
                        {9, false, false}, {10, false, false}, {11, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    Tab6 t;
    t.sheet.UncertaintiesAfterOptim(true);
    ChangeOptions(t.sheet, [&](ProcessingOptionValues& v) { v.OptimFct = MisfitFunction::AlphaMin; });
    t.Rotate(2, 10);
    ASSERT_EQ(t.sheet.Ctl<forms::TextBox>("txtShearSigmaRotAngle", 2).Text(), "10");
    t.Label("lblShear", 26).Caption("0.2");
    t.trace.clear();
    t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", c.index).Click();
    EXPECT_EQ(t.Calls("Shear.AutoOptim"), 1);
    EXPECT_EQ(t.sheet.Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", 2).Value(), c.keepsRotation ? 10 : 0);
    // (Optimising about sigma 2 writes the angle it found into that axis's box.)
    if (!c.keepsRotation) {
      EXPECT_EQ(t.sheet.Ctl<forms::TextBox>("txtShearSigmaRotAngle", 2).Text(), "0");
    }
    EXPECT_EQ(t.Calls("Shear.OptimCheck"), c.uncertaintiesRun ? 1 : 0);
    EXPECT_EQ(c.uncertaintiesRun ? t.UncertaintiesDisabled() : t.UncertaintiesEnabled(), true);
    // The uncertainties fill the standard deviations again; otherwise they stay empty.
    if (!c.uncertaintiesRun) {
      EXPECT_EQ(t.Label("lblShear", 26).Caption(), "");
    }
    EXPECT_TRUE(t.sheet.Ctl<forms::Menu>("mnuEditCopyResults").Visible());
  }
}

TEST(ShearOptimise, OptimiseAllFindsTheTensorTheDataWereMadeFrom) {
  Tab6 t(16);
  // Only the faults that slip as the tensor says.
  auto& tree = t.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  (void)tree;
  for (int k : Tab6::kWrong) t.grid.TextMatrix(t.FirstDataRow() + k, pg::colWorkingIndex, "0.9");
  t.sheet.SubsetTree().Update();
  t.sheet.MarkSelectedData(false);
  t.sheet.TransferData(true);
  t.sheet.UncertaintiesAfterOptim(false);
  t.sheet.Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex(3);  // levels 1 to 4
  t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", 0).Click();
  double p = 0, a = 0;
  shear_test::PlungeAzimuth(t.truth.axis[0], p, a);
  const std::string truth1 = std::to_string(static_cast<int>(std::lround(p))) + "/" +
                             std::to_string(static_cast<int>(std::lround(a)));
  EXPECT_LT(AngleBetween(t.Engine().Tensor().AxisText(0), truth1), 8.0f) << t.Engine().Tensor().AxisText(0);
}

// After each automatic optimisation that runs to its end the worksheet moves its mode list on to
// a finer search: the third entry to the seventh, the seventh to the last; the other entries
// stay. Optimising one axis and Reject, which optimises again, move it on too.
TEST(ShearOptimise, ModeListMovesOnAfterEachAutomaticOptimisation) {
  struct Case {
    const char* button;
    int index, before, after;
  } const cases[] = {{"cmdSigmaOptimize", 0, 2, 6}, {"cmdSigmaOptimize", 0, 6, 9}, {"cmdSigmaOptimize", 0, 9, 9},
                     {"cmdSigmaOptimize", 0, 0, 0}, {"cmdSigmaOptimize", 1, 2, 6}, {"cmdShearSeparate", -1, 6, 9},
                     {"cmdShearSeparate", -1, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + "(" + std::to_string(c.index) + ") from " + std::to_string(c.before));
    Tab6 t;
    auto& modes = t.sheet.Ctl<forms::ComboBox>("cmbAutoOptimMode");
    modes.ListIndex(c.before);
    t.Button(c.button, c.index).UserClick();
    EXPECT_EQ(t.Calls("Shear.AutoOptim"), 1);
    EXPECT_EQ(modes.ListIndex(), c.after);
  }
}

TEST(ShearOptimise, TopButtonLiftsTheUncertaintiesOverTheSeparationFrameAndBack) {
  Tab6 t;
  auto& top = t.Button("cmdSigmaOptimize", 5);
  auto& frame = t.sheet.Ctl<forms::Frame>("fraUncertainties");
  auto& optim = t.sheet.Ctl<forms::Frame>("fraRotationalOptimisation");
  struct Case { int height, liftedTop; };
  // A tab too short for the rows under the separation frame, then one tall enough.
  for (Case c : {Case{6270, 3960}, Case{9000, 5760}}) {
    optim.Height(c.height);
    top.Click();
    EXPECT_EQ(top.Caption(), c.liftedTop == 5760 ? "Top" : "Bottom") << c.height;
    EXPECT_EQ(frame.Top(), c.liftedTop) << c.height;
    EXPECT_LE(frame.Top() + frame.Height(), c.height) << "every row shown";
    EXPECT_TRUE(t.Button("cmdSigmaOptimize", 4).Visible()) << "the stress frame stays uncovered";
    top.Click();
    EXPECT_EQ(top.Caption(), "Top");
    EXPECT_EQ(frame.Top(), 5760);
  }
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 0);
}

TEST(ShearOptimise, MinorSubsetButtonTogglesItsSubsetAndBack) {
  Tab6 t;  // the data's working index "1" is set 0, minor subset 1
  t.sheet.SubsetTree().SubsetSelect(1, true);
  t.sheet.SubsetColor(1, 0x00FF00);
  auto& button = t.Button("cmdSigmaOptimize", 13);
  auto& tree = t.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  ASSERT_TRUE(tree.Node("Subset0,1"));
  button.UserClick();
  EXPECT_FALSE(t.sheet.SubsetTree().SubsetSelect(1));
  EXPECT_EQ(button.BackColor(), static_cast<forms::Color>(0x80000000u));
  EXPECT_FALSE(tree.Node("Subset0,1")->Checked());
  EXPECT_EQ(t.grid.TextMatrix(t.FirstDataRow(), pg::colSelected), "False");
  EXPECT_EQ(t.Engine().Data().ne, 0);
  button.UserClick();
  EXPECT_TRUE(t.sheet.SubsetTree().SubsetSelect(1));
  EXPECT_EQ(button.BackColor(), static_cast<forms::Color>(0x00FF00));
  EXPECT_TRUE(tree.Node("Subset0,1")->Checked());
  EXPECT_EQ(t.grid.TextMatrix(t.FirstDataRow(), pg::colSelected), "True");
  EXPECT_GT(t.Engine().Data().ne, 0);
}

// ---- Reject, Next, Previous ----------------------------------------------------------------------------

TEST(ShearSeparation, StepBarShowsTheStepAndTheThreshold) {
  Tab6 t;
  auto& bar = t.Step();
  ASSERT_GT(bar.Max(), 0);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(mOrvaneMain::SingleFromString(t.StepText()), static_cast<float>(bar.Max()) / 10.0f);
  bar.UserScrollTo(bar.Max());
  EXPECT_EQ(t.StepText(), "0");
  // At step 0 the threshold is the weighted mean of the compared value (the function F or the
  // misfit angle).
  const std::string mean = t.Engine().Parameters().Settings.Method.ShearHistoFunction ? t.Label("lblShear", 58).Caption()
                                                          : t.Label("lblShearAlpha", 1).Caption();
  EXPECT_EQ(mOrvaneMain::SingleFromString(t.Label("lblFunctionTreshold").Caption()),
            static_cast<float>(mOrvaneMain::RoundHalfEven(mOrvaneMain::SingleFromString(mean), 2)));
  const int above = std::stoi(t.Label("lblShearNonCompatibleData").Caption());
  EXPECT_GT(above, 0);
  EXPECT_EQ(above + std::stoi(t.Label("lblShearCompatibleData").Caption()), t.Engine().Data().ne);
}

TEST(ShearSeparation, RejectSeparatesAtTheStepTheUserSetThenResetsIt) {
  Tab6 t;
  auto& bar = t.Step();
  bar.UserScrollTo(bar.Max());  // the lowest threshold: the mean
  const int shown = std::stoi(t.Label("lblShearNonCompatibleData").Caption());
  ASSERT_GE(shown, 3);
  std::vector<std::string> before;
  for (int r = t.FirstDataRow(); r <= t.LastDataRow(); ++r) before.push_back(t.grid.TextMatrix(r, pg::colWorkingIndex));
  const int lines = t.SolutionLines();
  t.Button("cmdShearSeparate").UserClick();
  EXPECT_EQ(t.box.Count(), 0);
  EXPECT_EQ(t.Rejected(), shown);
  // The undo copy holds the indexes before the rejection.
  for (int r = t.FirstDataRow(); r <= t.LastDataRow(); ++r)
    EXPECT_EQ(t.grid.TextMatrix(r, pg::colUndo), before[static_cast<std::size_t>(r - t.FirstDataRow())]);
  auto& undo = t.sheet.Ctl<forms::Menu>("mnuEditUndo");
  EXPECT_TRUE(undo.Visible());
  EXPECT_EQ(undo.Caption(), "Undo Reject data");
  EXPECT_TRUE(t.sheet.IndexCommandsPart().IndexUndoAvailable());
  EXPECT_TRUE(t.sheet.IndexChanged());
  EXPECT_EQ(t.SolutionLines(), lines + 1);  // the optimised tensor, once
  // The step is back at its largest value for the next separation.
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(mOrvaneMain::SingleFromString(t.StepText()), static_cast<float>(bar.Max()) / 10.0f);
  EXPECT_TRUE(t.Button("cmdShearPreviousSeparation", 0).Enabled());
  EXPECT_EQ(t.sheet.MousePointer(), 0);
  EXPECT_EQ(t.grid.MousePointer(), 0);
  // Edit Undo puts the indexes back.
  undo.Click();
  EXPECT_EQ(t.Rejected(), 0);
}

TEST(ShearSeparation, NextWithNothingAboveTheThresholdStillOptimisesAndStores) {
  // Data that all lie at the same misfit: none lies above the mean.
  Tab6 t(16, true);
  ASSERT_EQ(t.Step().Value(), 0);
  ASSERT_EQ(t.Engine().Separation().NonCompatible, 0);
  ASSERT_EQ(t.Label("lblShearNonCompatibleData").Caption(), "0");
  t.sheet.Ctl<forms::Menu>("mnuEditUndo").Visible(false);
  const int lines = t.SolutionLines();
  t.Button("cmdShearNextSeparation", 0).UserClick();
  EXPECT_EQ(t.Rejected(), 0);
  EXPECT_EQ(t.Calls("Shear.ShearCountSeparateData(True)"), 0);
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 1);
  EXPECT_EQ(t.Calls("Shear.OptimCheck"), 1);
  EXPECT_EQ(t.SolutionLines(), lines + 1);
  EXPECT_TRUE(t.UncertaintiesDisabled());
  EXPECT_FALSE(t.sheet.Ctl<forms::Menu>("mnuEditUndo").Visible());
  EXPECT_TRUE(t.sheet.Ctl<forms::Menu>("mnuEditCopyResults").Visible());
}

TEST(ShearSeparation, NextAtTheShownStepThenPreviousBringsTheDataBack) {
  Tab6 t;
  auto& bar = t.Step();
  bar.UserScrollTo(bar.Max());
  const int shown = std::stoi(t.Label("lblShearNonCompatibleData").Caption());
  ASSERT_GT(shown, 0);
  t.sheet.Ctl<forms::Menu>("mnuEditUndo").Visible(false);
  t.Button("cmdShearNextSeparation", 0).UserClick();
  EXPECT_EQ(t.Rejected(), shown);
  EXPECT_FALSE(t.sheet.Ctl<forms::Menu>("mnuEditUndo").Visible());  // no undo copy
  EXPECT_EQ(bar.Value(), 0);
  const int lines = t.SolutionLines();
  t.Button("cmdShearPreviousSeparation", 0).UserClick();
  EXPECT_EQ(t.Rejected(), 0);
  EXPECT_EQ(t.SolutionLines(), lines + 2);  // before and after re-optimising
  EXPECT_FALSE(t.Button("cmdShearPreviousSeparation", 0).Enabled());
  EXPECT_FALSE(t.sheet.Ctl<forms::Menu>("mnuPrevious").Enabled());
  EXPECT_TRUE(t.UncertaintiesDisabled());
}

// A separation rejects data and then optimises the tensor of those left: it reports to one
// progress window without Cancel, so a cancel asked for while it runs neither stops its
// optimisation half-way nor leaves data rejected for a tensor that was never computed. It ends as
// the same separation without a cancel does.
TEST(ShearSeparation, ACancelDuringASeparationIsNotTaken) {
  struct Case {
    const char* button;
    int index;
  };
  for (const Case& c : {Case{"cmdShearSeparate", -1}, Case{"cmdShearNextSeparation", 0}}) {
    SCOPED_TRACE(c.button);
    auto run = [&](bool cancel, std::vector<std::string>& tasks, std::vector<bool>& cancellable) {
      FakeLongTask task;
      ScopedService<LongTask> taskGuard(task);
      Tab6 t;
      auto& bar = t.Step();
      bar.UserScrollTo(bar.Max());
      const int lines = t.SolutionLines();
      if (cancel) task.CancelAt(1);
      // The tasks of the separation (not those of the tab's reading before it).
      const std::size_t earlier = task.Tasks().size();
      t.Button(c.button, c.index).UserClick();
      for (std::size_t k = earlier; k < task.Tasks().size(); ++k) {
        tasks.push_back(task.Tasks()[k].name);
        cancellable.push_back(task.Tasks()[k].cancellable);
      }
      EXPECT_EQ(t.Calls("Shear.OptimCheck"), 1);
      return std::make_tuple(t.Rejected(), t.SolutionLines() - lines, t.Engine().RecordedTensor());
    };
    std::vector<std::string> tasks, plainTasks;
    std::vector<bool> cancellable, plainCancellable;
    const auto cancelled = run(true, tasks, cancellable);
    const auto plain = run(false, plainTasks, plainCancellable);
    EXPECT_GT(std::get<0>(plain), 0) << "the separation rejected nothing";
    EXPECT_EQ(std::get<0>(cancelled), std::get<0>(plain));
    EXPECT_EQ(std::get<1>(cancelled), std::get<1>(plain));
    EXPECT_EQ(std::get<1>(cancelled), 1) << "the optimised tensor is stored once";
    EXPECT_TRUE(std::get<2>(cancelled) == std::get<2>(plain)) << "the tensor differs";
    ASSERT_FALSE(tasks.empty());
    EXPECT_EQ(cancellable, std::vector<bool>(tasks.size(), false));
  }
}

TEST(ShearSeparation, AFailureIsReportedUnderTheCommandsTitle) {
  struct Case {
    const char* button;
    int index;
    const char* title;
    const char* failingCall;
  };
  const Case cases[] = {{"cmdShearSeparate", -1, "Shear Data Separation ", "Shear.AutoOptim"},
                        {"cmdShearNextSeparation", 0, "Shear Next Separation ", "Shear.AutoOptim"},
                        {"cmdShearPreviousSeparation", 0, "Shear Previous Separation ", "Shear.ShearPreviousSeparation"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Tab6 t;
    t.Button("cmdShearPreviousSeparation", 0).Enabled(true);
    const std::string failing = c.failingCall;
    t.sheet.TabDriverPart().TabRunTrace([failing](const std::string& call) {
      if (call == failing) throw forms::RuntimeError(91, "Object variable not set");
    });
    const int lines = t.SolutionLines();
    t.Button(c.button, c.index).UserClick();
    ASSERT_EQ(t.box.Count(), 1);
    EXPECT_EQ(t.box.Last().title, c.title);
    EXPECT_EQ(t.box.Last().prompt, "Error when processing separation\r\nError N° 91:  Object variable not set");
    EXPECT_EQ(t.SolutionLines(), lines);
    EXPECT_EQ(t.sheet.MousePointer(), 0);
    EXPECT_EQ(t.sheet.Ctl<forms::TreeView>("tvwSubsetManager").MousePointer(), 0);
    EXPECT_FALSE(t.sheet.Flags().bShearvscTreshold_ChangeDesactivate);
  }
}

TEST(ShearSeparation, StepTextTakesNoKeyOfItsOwn) {
  Tab6 t;
  auto& step = t.sheet.Ctl<forms::TextBox>("txtFunctionStep", 0);
  const std::string before = step.Text();
  struct Case {
    int key, passed;
  };
  for (Case c : {Case{'5', '5'}, {'.', '.'}, {'/', '/'}, {8, 8}, {'a', 0}, {13, 0}, {'-', 0}}) {
    SCOPED_TRACE(c.key);
    int key = c.key;
    t.sheet.Ctl<forms::Control>("txtFunctionStep", 0).KeyPress(key);
    EXPECT_EQ(key, c.passed);
    step.UserKeyPress(c.key);
    EXPECT_EQ(step.Text(), before);
  }
}

// ---- Menu bar ------------------------------------------------------------------------------------------------

TEST(ShearMenus, OptimizeActsOnTheOptimisationTabsOnly) {
  Tab6 t;
  for (int tab = 1; tab <= 9; ++tab) {
    SCOPED_TRACE(tab);
    t.sheet.sstProcessingTabDesactivate(true);
    t.Tabs().Tab(tab);
    t.sheet.sstProcessingTabDesactivate(false);
    t.trace.clear();
    t.sheet.Ctl<forms::Menu>("mnuOptimize").Click();
    EXPECT_EQ(t.Calls("Shear.AutoOptim"), tab >= 6 && tab <= 8 ? 1 : 0);
  }
}

TEST(ShearMenus, RejectNextAndPreviousOnTheOptimisationTabs) {
  Tab6 t;
  t.sheet.Ctl<forms::Menu>("mnuReject").Click();
  EXPECT_EQ(t.sheet.Ctl<forms::Menu>("mnuEditUndo").Caption(), "Undo Reject data");
  EXPECT_EQ(t.Calls("Shear.ShearCountSeparateData(True)"), 1);
  t.trace.clear();
  t.sheet.Ctl<forms::Menu>("mnuPrevious").Click();
  EXPECT_EQ(t.Calls("Shear.ShearPreviousSeparation"), 1);
  t.trace.clear();
  t.sheet.Ctl<forms::Menu>("mnuNext").Click();
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 1);
  // Not on the stereonet tab.
  t.sheet.sstProcessingTabDesactivate(true);
  t.Tabs().Tab(1);
  t.sheet.sstProcessingTabDesactivate(false);
  t.trace.clear();
  t.sheet.Ctl<forms::Menu>("mnuReject").Click();
  t.sheet.Ctl<forms::Menu>("mnuNext").Click();
  t.sheet.Ctl<forms::Menu>("mnuPrevious").Click();
  EXPECT_TRUE(t.trace.empty());
}

TEST(ShearMenus, OnTheRightDihedronTabTheyRunItsSeparations) {
  Tab6 t;
  t.Tabs().Tab(5);  // the tab driver runs the right dihedron
  ASSERT_GT(t.sheet.DiederEngine().DataCount(), 0);
  // Auto Reject asks first (one by one, more valid data than the limit); No changes nothing.
  t.sheet.Ctl<forms::CheckBox>("chkSmoothing", 5).Value(1);
  t.sheet.AutoRefreshLimit(1);
  const std::vector<std::string> indexes = [&] {
    std::vector<std::string> v;
    for (int r = t.FirstDataRow(); r <= t.LastDataRow(); ++r) v.push_back(t.grid.TextMatrix(r, pg::colWorkingIndex));
    return v;
  }();
  t.box.Script({vb::vbNo});
  t.sheet.Ctl<forms::Menu>("mnuReject").Click();
  ASSERT_EQ(t.box.Count(), 1);
  EXPECT_EQ(t.box.Last().title, "Automatic separation using Dieder method");
  for (int r = t.FirstDataRow(); r <= t.LastDataRow(); ++r)
    EXPECT_EQ(t.grid.TextMatrix(r, pg::colWorkingIndex), indexes[static_cast<std::size_t>(r - t.FirstDataRow())]);
  // Next and Previous store the right dihedron's tensor; the optimisation runs nothing.
  t.trace.clear();
  int lines = t.SolutionLines();
  t.sheet.Ctl<forms::Menu>("mnuNext").Click();
  EXPECT_EQ(t.SolutionLines(), lines + 1);
  lines = t.SolutionLines();
  t.sheet.Ctl<forms::Menu>("mnuPrevious").Click();
  EXPECT_EQ(t.SolutionLines(), lines + 1);
  t.sheet.Ctl<forms::Menu>("mnuOptimize").Click();
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 0);
}

// ---- Stability ----------------------------------------------------------------------------------------------

TEST(ShearStability, UncertaintiesCommandDisablesItsButtons) {
  Tab6 t;
  for (int i = 0; i <= 2; ++i) t.Button("cmdShearRegressionCurvesUpdate", i).Enabled(true);
  t.Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
  EXPECT_EQ(t.Calls("Shear.OptimCheck"), 1);
  EXPECT_TRUE(t.UncertaintiesDisabled());
  EXPECT_EQ(t.sheet.MousePointer(), 0);
}

// A tensor edited in the stress controls (R typed and entered, the symmetry ticked) has its
// stability curves computed again, once per edit, and the Uncertainties buttons wait for the next.
TEST(ShearStability, ATensorEditedInTheStressControlsComputesItsCurvesOnce) {
  Tab6 t;
  for (int i = 0; i <= 2; ++i) t.Button("cmdShearRegressionCurvesUpdate", i).Enabled(true);
  auto& r = t.sheet.Ctl<forms::TextBox>("txtShearRvalue");
  r.Text("0.3");
  r.UserKeyPress(13);
  EXPECT_EQ(t.Calls("Shear.OptimCheck"), 1);
  EXPECT_TRUE(t.UncertaintiesDisabled());
  t.trace.clear();
  t.sheet.Ctl<forms::CheckBox>("chkSymmetry").UserClick();
  EXPECT_EQ(t.Calls("Shear.ProcessShear"), 1);
  EXPECT_EQ(t.Calls("Shear.OptimCheck"), 1);
}

// Whether the curves and uncertainties are those of the tensor is kept as the worksheet's flag;
// the three Uncertainties buttons show it after every command that changes it, and the commands
// that ask (copying the results, the stability tab, a change of misfit function) read the flag.
TEST(ShearStability, OutOfDateUncertaintiesAreAFlagTheButtonsShow) {
  Tab6 t;
  cProcessingSheetFlags& flags = t.sheet.Flags();
  auto shows = [&](bool outOfDate, const char* after) {
    EXPECT_EQ(flags.bUncertaintiesOutOfDate, outOfDate) << after;
    EXPECT_EQ(outOfDate ? t.UncertaintiesEnabled() : t.UncertaintiesDisabled(), true) << after;
  };
  t.sheet.UncertaintiesAfterOptim(false);
  t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", 0).Click();
  shows(true, "Optimize without the uncertainties");
  t.Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
  shows(false, "Uncertainties");
  t.sheet.UncertaintiesAfterOptim(true);
  t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", 0).Click();
  shows(false, "Optimize with the uncertainties");

  // A button greyed or enabled behind the program's back decides nothing: copying the results
  // checks the stability only when the flag says the curves are out of date.
  struct Case {
    bool flag, button;
    int checks;
  } const cases[] = {{false, true, 0}, {true, false, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "flag " << c.flag << ", button " << c.button);
    flags.bUncertaintiesOutOfDate = c.flag;
    for (int i = 0; i <= 2; ++i) t.Button("cmdShearRegressionCurvesUpdate", i).Enabled(c.button);
    t.trace.clear();
    (void)t.sheet.ResultsOutput().ResultsClipData(false);
    EXPECT_EQ(t.Calls("Shear.OptimCheck"), c.checks);
  }
}

TEST(ShearStability, UncertaintiesTakeTheDeviationsAndSHmaxFromTheRunNotTheCaptions) {
  // The table's deviation of R', the optimum's SHmax, the deviation of SHmax and the SHmax
  // difference, after the Uncertainties command.
  auto table = [](Tab6& t) {
    t.Button("cmdShearRegressionCurvesUpdate", 0).Enabled(true);
    t.Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
    std::vector<std::string> v;
    for (int i : {12, 13, 15, 20}) v.push_back(t.Label("lblShearUncValue", i).Caption());
    return v;
  };
  Tab6 plain;
  const std::vector<std::string> expected = table(plain);
  const ShearResult& run = plain.Engine().LastRun();
  EXPECT_EQ(expected[0], mOrvaneMain::SingleToLocaleString(run.RPrimeDeviation));
  EXPECT_EQ(expected[1], RegimeAzimuthText(run.SHmax));
  EXPECT_TRUE(run.SHmax.has_value());
  EXPECT_EQ(expected[1], plain.Label("lblShearSHmaxValue", 0).Caption());
  EXPECT_EQ(expected[2], mOrvaneMain::SingleToLocaleString(run.SHmaxDeviation));
  EXPECT_EQ(plain.Label("lblShear", 26).Caption(), expected[0]);
  EXPECT_EQ(plain.Label("lblShearSHmaxValue", 1).Caption(), expected[2]);

  // The same data with junk in the tab's captions: the SHmax before the command, the two
  // deviations as soon as the command writes them. The table is the same.
  Tab6 junk;
  junk.Label("lblShearSHmaxValue", 0).Caption("123");
  for (auto [name, index] : {std::pair<const char*, int>{"lblShear", 26}, {"lblShearSHmaxValue", 1}}) {
    // (Writing the same caption again raises no Change.)
    forms::Label& label = junk.Label(name, index);
    label.Change = [&label] { label.Caption("junk"); };
  }
  EXPECT_EQ(table(junk), expected);
  EXPECT_EQ(junk.Label("lblShear", 26).Caption(), "junk");
}

// Where the worksheet empties the deviation labels (a new optimisation, a separation step, a
// changed ratio), the engine's uncertainties are no longer current: the result net draws none.
TEST(ShearStability, UncertaintiesAreClearedWhereTheDeviationLabelsAre) {
  const struct {
    const char* what;
    std::function<void(Tab6&)> act;
  } cases[] = {
      {"optimisation", [](Tab6& t) { t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", 0).Click(); }},
      {"separation",
       [](Tab6& t) {
         t.Step().UserScrollTo(t.Step().Max());
         t.Button("cmdShearSeparate").UserClick();
       }},
      {"R' bar", [](Tab6& t) { t.sheet.Ctl<forms::ScrollBar>("hscShearRPrime").UserScrollTo(120); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Tab6 t;
    t.sheet.UncertaintiesAfterOptim(false);
    t.Button("cmdShearRegressionCurvesUpdate", 0).Enabled(true);
    t.Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
    ASSERT_TRUE(t.Engine().UncertaintiesCurrent());
    ASSERT_NE(t.Label("lblShearSHmaxValue", 1).Caption(), "");
    c.act(t);
    EXPECT_EQ(t.Label("lblShearSHmaxValue", 1).Caption(), "");
    EXPECT_FALSE(t.Engine().UncertaintiesCurrent());
    // The results line takes the deviations as the tab shows them: none.
    EXPECT_EQ(t.Engine().ShownTexts().SHmaxDeviation, "");
    EXPECT_EQ(t.Engine().ShownTexts().RPrimeDeviation, "");
  }
}

TEST(ShearStability, ApplyTensorTakesTheStepLineAndStoresOnce) {
  Tab6 t;
  t.sheet.UncertaintiesAfterOptim(false);
  t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", 0).Click();
  auto& list = t.sheet.Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_GT(list.ListCount(), 1);
  const GivenStressTensor before = t.sheet.CurrentTensor();
  const int lines = t.SolutionLines();
  // The heading or no line: nothing.
  for (int index : {-1, 0}) {
    list.ListIndex(index);
    t.sheet.Ctl<forms::CommandButton>("cmdRegressionApplyTensor").Click();
    EXPECT_EQ(t.SolutionLines(), lines);
    EXPECT_EQ(t.sheet.CurrentTensor(), before);
  }
  // A step line (the first rotation step): its axes and R.
  int step = 1;
  while (step < list.ListCount() && list.List(step).rfind("Rot. S", 0) != 0) ++step;
  ASSERT_LT(step, list.ListCount());
  const std::string line = list.List(step);
  std::vector<std::string> fields;
  {
    std::istringstream in(line.substr(15));
    for (std::string f; in >> f;) fields.push_back(f);
  }
  ASSERT_GE(fields.size(), 5u) << line;
  list.UserSelect(step);
  t.sheet.Ctl<forms::CommandButton>("cmdRegressionApplyTensor").UserClick();
  EXPECT_EQ(t.SolutionLines(), lines + 1);
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_LT(AngleBetween(t.Engine().Tensor().AxisText(k), fields[k]), 0.6f) << line;
    EXPECT_EQ(t.sheet.CurrentTensor().AxisText(k), t.Engine().Tensor().AxisText(k));
  }
  EXPECT_EQ(t.Engine().Tensor().RText(), fields[3]);
}

// A step's line carries the axes and R; R' follows R within the regime of the axes (a vertical
// Sigma 2: R' = 2 - R), not the fixed index of the regime, in the tensor, the engine and the box.
TEST(ShearStability, AStepLineTakesTheRPrimeOfItsR) {
  struct Case {
    const char* line;
    const char* rPrime;
  };
  for (Case c : {Case{"05/120  85/300  02/030  0.55  0.20", "1.45"}, Case{"85/300  05/120  02/030  0.30  0.20", "0.30"},
                 Case{"05/120  02/030  85/300  0.70  0.20", "2.70"}}) {
    SCOPED_TRACE(c.line);
    Tab6 t;
    t.sheet.UncertaintiesAfterOptim(false);
    t.sheet.Ctl<forms::Control>("cmdSigmaOptimize", 0).Click();
    auto& list = t.sheet.Ctl<forms::ListBox>("lstOptimResults");
    ASSERT_GT(list.ListCount(), 1);
    list.AddItem(std::string("Rot. S2 +5     ") + c.line);
    list.UserSelect(list.ListCount() - 1);
    t.sheet.Ctl<forms::CommandButton>("cmdRegressionApplyTensor").UserClick();
    EXPECT_EQ(t.sheet.CurrentTensor().RPrimeText(), c.rPrime);
    EXPECT_EQ(t.Engine().Tensor().RPrimeText(), c.rPrime);
    EXPECT_EQ(t.sheet.Ctl<forms::TextBox>("txtShearRPrimeValue").Text(), c.rPrime);
  }
}

TEST(ShearStability, CurvePicturesAreSelectedForCopying) {
  Tab6 t;
  t.sheet.sstProcessingTabDesactivate(true);
  t.Tabs().Tab(7);
  t.sheet.sstProcessingTabDesactivate(false);
  auto& curve = t.sheet.Ctl<forms::PictureBox>("pctRegressionCurve", 1);
  curve.Appearance(0);
  // (The left button: the right one also opens the Graphics pop-up, which would wait for a
  // choice once a test of this program has installed the Qt backend.)
  curve.UserMouseDown(forms::vbLeftButton, 0, 10, 10);
  EXPECT_TRUE(t.sheet.RegressionCurveHasFocus(1));
  EXPECT_EQ(curve.Appearance(), 1);
  EXPECT_TRUE(t.sheet.Ctl<forms::Menu>("mnuEditCopy").Enabled());
  EXPECT_EQ(t.sheet.Ctl<forms::Menu>("mnuEditCopy").Caption(), "Copy Graphic");
  t.sheet.Ctl<forms::Control>("pctRegressionCurve", 1).LostFocus();
  EXPECT_FALSE(t.sheet.RegressionCurveHasFocus(1));
  EXPECT_EQ(curve.Appearance(), 0);
}

// ---- Floating boxes -------------------------------------------------------------------------------------------

// The worksheet laid out so low that both boxes float.
struct Floating : Tab6 {
  Floating() {
    sheet.RedrawTab([](int) {});
    sheet.Show();
    sheet.FormInitialize(false);
    sheet.AllowFloatingFrames(true);
    sheet.Ctl<forms::Menu>("mnuGraphicAsCustomSize").Click();
    sheet.LayoutStepsPart().GraphicSizeDialog().OptGraphicSize[0]->UserClick();
    sheet.LayoutStepsPart().GraphicSizeDialog().CancelButton.UserClick();
  }
  frmDialog_ShearOptimisationSeparation& Box() { return *sheet.ShearCommandsPart().ShearOptimisationBox(); }
};

TEST(ShearBoxes, SeparationBoxMirrorsAndForwards) {
  Floating t;
  ASSERT_NE(t.sheet.ShearCommandsPart().ShearOptimisationBox(), nullptr);
  frmDialog_ShearOptimisationSeparation& b = t.Box();
  EXPECT_FALSE(t.sheet.Ctl<forms::Frame>("fraShearDataOptimSep", 0).Visible());
  // Filled from the worksheet without running anything.
  EXPECT_EQ(b.lblShearNonCompatibleData.Caption(), t.Label("lblShearNonCompatibleData").Caption());
  EXPECT_EQ(b.txtFunctionStep.Text(), t.StepText());
  EXPECT_EQ(b.vscFunctionStep.Max(), t.Step().Max());
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 0);
  // The worksheet's bar copied into the box, through a range that moves the box's bar on the way,
  // moves nothing on the worksheet.
  ASSERT_GT(t.Step().Max(), 3);
  b.CopyStepBar(0, 3, 3);
  EXPECT_EQ(b.vscFunctionStep.Value(), 3);
  EXPECT_EQ(t.Step().Value(), 0);
  b.CopyStepBar(t.Step().Min(), t.Step().Max(), t.Step().Value());
  EXPECT_EQ(b.vscFunctionStep.Value(), 0);
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 0);
  EXPECT_EQ(t.Step().Value(), 0);
  // The bar moved in the box moves the worksheet's; the counts come back.
  b.vscFunctionStep.UserScrollTo(b.vscFunctionStep.Max());
  EXPECT_EQ(t.Step().Value(), t.Step().Max());
  EXPECT_EQ(b.txtFunctionStep.Text(), "0");
  EXPECT_EQ(b.lblShearNonCompatibleData.Caption(), t.Label("lblShearNonCompatibleData").Caption());
  EXPECT_EQ(b.lblFunctionTreshold.Caption(), t.Label("lblFunctionTreshold").Caption());
  // The initial count typed on the tab shows in the box.
  t.sheet.Ctl<forms::TextBox>("txtShear", 0).Text("12");
  EXPECT_EQ(b.txtShearDataInitialSubsetValue.Text(), "12");
  // A mode chosen in the box is the mode the worksheet reads.
  b.cmbAutoOptimMode.UserSelect(5);
  EXPECT_EQ(t.sheet.Ctl<forms::ComboBox>("cmbAutoOptimMode").ListIndex(), 5);
  // "Reject 1 by 1" ticks the worksheet's box, whose new scale (k over one standard deviation,
  // not two) comes back into the box.
  const int twoDeviations = t.Step().Max();
  b.chkRemove1by1.UserClick();
  EXPECT_EQ(t.sheet.Ctl<forms::CheckBox>("chkSmoothing", 6).Value(), 1);
  EXPECT_GT(t.Step().Max(), twoDeviations);
  EXPECT_EQ(b.vscFunctionStep.Max(), t.Step().Max());
  EXPECT_EQ(b.txtFunctionStep.Text(), t.StepText());
  EXPECT_EQ(b.chkRemove1by1.Value(), 1);
  // Unticked on the tab (from code: its frame is in the box), the box follows the recount too:
  // its box and scale as the tab's.
  t.sheet.Ctl<forms::CheckBox>("chkSmoothing", 6).Value(0);
  EXPECT_EQ(b.chkRemove1by1.Value(), 0);
  EXPECT_EQ(b.vscFunctionStep.Max(), t.Step().Max());
  b.chkRemove1by1.UserClick();
  EXPECT_EQ(t.sheet.Ctl<forms::CheckBox>("chkSmoothing", 6).Value(), 1);
  // Next in the box separates on the tab; the box shows the result.
  const int shown = std::stoi(t.Label("lblShearNonCompatibleData").Caption());
  b.cmdShearNextSeparation.UserClick();
  EXPECT_EQ(t.Rejected(), shown);
  EXPECT_EQ(b.lblShearDataAfterSeparationValue.Caption(), t.Label("lblShearDataAfterSeparationValue").Caption());
  EXPECT_EQ(b.vscFunctionStep.Value(), 0);
  EXPECT_EQ(b.vscFunctionStep.Max(), t.Step().Max());
  // Optimise in the box.
  t.trace.clear();
  b.cmdSigmaOptimize.UserClick();
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 1);
  // Closing it docks the frame again.
  b.UserClose();
  EXPECT_EQ(t.sheet.ShearCommandsPart().ShearOptimisationBox(), nullptr);
  EXPECT_TRUE(t.sheet.Ctl<forms::Frame>("fraShearDataOptimSep", 0).Visible());
}

// The box on screen: the user's one-by-one tick, step and mode reach the worksheet once; what the
// worksheet then writes back into the box (the new scale, the bar, the mode) hands nothing on.
TEST(ShearBoxes, OnScreenTheUsersChangesReachTheWorksheetAndItsMirrorRunsNothing) {
  QtBackend::InstallForms();
  Floating t;
  frmDialog_ShearOptimisationSeparation& b = t.Box();
  QtFormView& view = QtBackend::Attach(b);
  auto widget = [&](const forms::Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  };
  auto& modes = t.sheet.Ctl<forms::ComboBox>("cmbAutoOptimMode");
  auto& oneByOne = t.sheet.Ctl<forms::CheckBox>("chkSmoothing", 6);
  t.trace.clear();

  // One by one ticked in the box: the worksheet's box, whose new scale comes back whole.
  const int twoDeviations = t.Step().Max();
  QWidget* tick = widget(b.chkRemove1by1);
  QTest::mouseClick(tick, Qt::LeftButton, Qt::NoModifier, QPoint(6, tick->height() / 2));
  EXPECT_EQ(oneByOne.Value(), 1);
  EXPECT_GT(t.Step().Max(), twoDeviations);
  EXPECT_EQ(b.vscFunctionStep.Max(), t.Step().Max());
  EXPECT_EQ(b.vscFunctionStep.Value(), t.Step().Value());
  EXPECT_TRUE(static_cast<QAbstractButton*>(widget(b.chkRemove1by1))->isChecked());

  // The worksheet's bar moved (its frame is in the box, so from code) shows in the box and stays
  // where it was put.
  t.Step().Value(2);
  EXPECT_EQ(b.vscFunctionStep.Value(), 2);
  EXPECT_EQ(t.Step().Value(), 2);
  EXPECT_EQ(b.txtFunctionStep.Text(), t.StepText());

  // A step of the box's bar moves the worksheet's by one.
  QTest::keyClick(widget(b.vscFunctionStep), Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(std::abs(t.Step().Value() - 2), 1);
  EXPECT_EQ(b.vscFunctionStep.Value(), t.Step().Value());
  EXPECT_EQ(b.lblShearNonCompatibleData.Caption(), t.Label("lblShearNonCompatibleData").Caption());

  // A mode chosen in the box's list is the worksheet's; the worksheet's list set on the tab (its
  // frame is in the box, so from code) shows in the box.
  auto* list = qobject_cast<QComboBox*>(widget(b.cmbAutoOptimMode));
  ASSERT_NE(list, nullptr);
  const int before = modes.ListIndex();
  QTest::keyClick(list, Qt::Key_Down);
  QApplication::processEvents();
  EXPECT_EQ(modes.ListIndex(), before + 1);
  EXPECT_EQ(b.cmbAutoOptimMode.ListIndex(), before + 1);
  modes.ListIndex(0);
  EXPECT_EQ(b.cmbAutoOptimMode.ListIndex(), 0);
  widget(b.cmbAutoOptimMode);
  EXPECT_EQ(list->currentIndex(), 0);
  EXPECT_EQ(t.Calls("Shear.AutoOptim"), 0);
  b.UnloadForm();
}

TEST(ShearBoxes, EachWorksheetHasItsOwnBoxes) {
  Floating a, b;
  ASSERT_NE(a.sheet.ShearCommandsPart().ShearOptimisationBox(), nullptr);
  ASSERT_NE(b.sheet.ShearCommandsPart().ShearOptimisationBox(), nullptr);
  EXPECT_NE(a.sheet.ShearCommandsPart().ShearOptimisationBox(), b.sheet.ShearCommandsPart().ShearOptimisationBox());
  EXPECT_EQ(a.Box().Sheet(), &a.sheet);
  EXPECT_EQ(b.Box().Sheet(), &b.sheet);
  ASSERT_NE(a.sheet.ShearCommandsPart().UncertaintiesBox(), nullptr);
  EXPECT_NE(a.sheet.ShearCommandsPart().UncertaintiesBox(), b.sheet.ShearCommandsPart().UncertaintiesBox());
}

TEST(ShearBoxes, UncertaintiesBoxShowsTheTableWithItsColours) {
  Floating t;
  frmDialog_Uncertainties* u = t.sheet.ShearCommandsPart().UncertaintiesBox();
  ASSERT_NE(u, nullptr);
  EXPECT_FALSE(t.sheet.Ctl<forms::Frame>("fraUncertainties").Visible());
  EXPECT_EQ(u->lblUncValue[11], nullptr);
  EXPECT_EQ(u->lblUncValue[19], nullptr);
  t.Button("cmdShearRegressionCurvesUpdate", 0).Enabled(true);
  t.Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
  bool some = false;
  for (int i = 1; i <= 20; ++i) {
    if (i == 11 || i == 19) continue;
    SCOPED_TRACE(i);
    const forms::Label& source = t.Label("lblShearUncValue", i);
    EXPECT_EQ(u->lblUncValue[static_cast<std::size_t>(i)]->Caption(), source.Caption());
    some = some || !source.Caption().empty();
    if (i > 15) {
      EXPECT_EQ(u->lblUncValue[static_cast<std::size_t>(i)]->BackColor(), source.BackColor());
    }
  }
  EXPECT_TRUE(some);
}

// ---- Mouse on the result net -------------------------------------------------------------------------------

// A point of the result net for a line (equal-area, lower hemisphere).
std::pair<float, float> At(const cProcessingShearInterface& e, float pl, float az) {
  const double r = e.NetFigures().sngNetRadius * std::sqrt(2.0) * std::sin((90.0 - pl) * M_PI / 360.0);
  return {e.NetFigures().sngNetCx + static_cast<float>(r * std::sin(az * M_PI / 180.0)),
          e.NetFigures().sngNetCy - static_cast<float>(r * std::cos(az * M_PI / 180.0))};
}

struct NetMouse : Tab6 {
  forms::PictureBox& net = sheet.Ctl<forms::PictureBox>("pctShearStereonet", 0);
  NetMouse() {
    ChangeSettings(sheet.ShearEngine(), [&](EngineSettings& v) {
      v.Net.PlotData = true;
      v.Net.DisplayGreatCircles = true;
    });
    sheet.ShearEngine().ShearDrawPlot();
  }
  void Press(float x, float y) { net.UserMouseDown(forms::vbLeftButton, 0, x, y); }
  void Move(float x, float y) { net.UserMouseMove(forms::vbLeftButton, 0, x, y); }
  void Release(float x, float y) { net.UserMouseUp(forms::vbLeftButton, 0, x, y); }
};

TEST(ShearNetMouse, PickingSelectsTheDatumsRowOnRelease) {
  NetMouse t;
  cProcessingShearInterface& e = t.Engine();
  const auto [x, y] = At(e, e.Data().PlaneDip[1], e.Data().PlaneDipDirection[1]);
  t.Press(x, y);
  EXPECT_TRUE(t.Label("lblCoord", 1).Visible());
  t.Move(x, y);
  const int row = t.sheet.PointerPart().ClosestDataRow();
  ASSERT_GT(row, 0);
  auto at = [&](int c) { return t.grid.TextMatrix(row, c); };
  EXPECT_EQ(t.Label("lblCoord", 3).Caption(), at(pg::colId) + "  Plane: " + at(5) + "  Line: " + at(6) + "  " + at(7) +
                                                  "  F" + std::to_string(MisfitFunctionCode(t.sheet.Options().OptimFct)) + ": " + at(22) +
                                                  "  Type: " + at(23));
  EXPECT_EQ(t.sheet.PointerPart().AxisToRotate(), 0);
  t.Release(x, y);
  EXPECT_EQ(t.grid.Row(), row);
  EXPECT_TRUE(t.Label("lblDataDetail", 6).Visible());
  EXPECT_EQ(t.Label("lblDataDetail", 6).Caption(),
            t.grid.TextMatrix(row, 1) + "/ " + t.grid.TextMatrix(row, pg::colId) + ": " + t.grid.TextMatrix(row, 24));
  EXPECT_FALSE(t.Label("lblCoord", 1).Visible());
  // Outside the net: nothing is picked.
  t.Press(e.NetFigures().sngNetCx, e.NetFigures().sngNetCy - e.NetFigures().sngNetRadius - 5);
  t.Move(e.NetFigures().sngNetCx, e.NetFigures().sngNetCy - e.NetFigures().sngNetRadius - 5);
  EXPECT_EQ(t.sheet.PointerPart().ClosestDataRow(), 0);
  EXPECT_EQ(t.sheet.PointerPart().AxisToRotate(), 0);
  t.Release(e.NetFigures().sngNetCx, e.NetFigures().sngNetCy - e.NetFigures().sngNetRadius - 5);
  // Without the button held nothing is read.
  t.Move(x, y);
  EXPECT_EQ(t.sheet.PointerPart().ClosestDataRow(), 0);
}

TEST(ShearNetMouse, DraggingSigma1TurnsTheTensorAndTheReleaseCommitsIt) {
  NetMouse t;
  cProcessingShearInterface& e = t.Engine();
  const std::string s1 = e.Tensor().AxisText(0);
  const GivenStressTensor before = t.sheet.CurrentTensor();
  t.Button("cmdUpdate").Enabled(false);
  for (int i = 0; i <= 2; ++i) t.Button("cmdShearRegressionCurvesUpdate", i).Enabled(false);
  const auto [x0, y0] = At(e, e.Tensor().SigmaPlunge[1] > 2 ? e.Tensor().SigmaPlunge[1] - 1.5f : e.Tensor().SigmaPlunge[1] + 1.5f, e.Tensor().SigmaAzimuth[1]);
  t.Press(x0, y0);
  t.Move(x0, y0);
  ASSERT_EQ(t.sheet.PointerPart().AxisToRotate(), 1);
  EXPECT_EQ(t.sheet.PointerPart().ClosestDataRow(), 0);
  // 12 degrees further down towards sigma 3's azimuth: sigma 1 turns about sigma 2.
  const float target = e.Tensor().SigmaPlunge[1] > 20 ? e.Tensor().SigmaPlunge[1] - 12 : e.Tensor().SigmaPlunge[1] + 12;
  const auto [x1, y1] = At(e, target, e.Tensor().SigmaPlunge[1] > 20 ? e.Tensor().SigmaAzimuth[3] : e.Tensor().SigmaAzimuth[1]);
  t.Move(x1, y1);
  const int axis = t.sheet.PointerPart().RotationAxis();
  ASSERT_TRUE(axis == 2 || axis == 3);
  const int angle = static_cast<int>(std::lround(t.sheet.PointerPart().RotationAngle()));
  EXPECT_NEAR(std::abs(angle), 12, 2);
  EXPECT_EQ(t.Label("lblCoord", 3).Caption(),
            "S1 rotated around S" + std::to_string(axis) + " by " + std::to_string(angle) + "°");
  EXPECT_EQ(t.sheet.Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", axis).Value(), angle);
  EXPECT_GT(AngleBetween(e.Tensor().AxisText(0), s1), 8.0f);
  const std::string dragged = e.Tensor().AxisText(0);
  t.Release(x1, y1);
  EXPECT_EQ(t.sheet.PointerPart().AxisToRotate(), 0);
  EXPECT_EQ(t.sheet.Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", axis).Value(), 0);
  EXPECT_EQ(t.sheet.Ctl<forms::TextBox>("txtShearSigmaRotAngle", axis).Text(), "0");
  EXPECT_TRUE(t.Button("cmdUpdate").Enabled());
  EXPECT_TRUE(t.UncertaintiesEnabled());
  // The rotated tensor stays: in the engine, in the axis boxes and in the worksheet's tensor.
  EXPECT_LT(AngleBetween(e.Tensor().AxisText(0), dragged), 1.0f);
  EXPECT_LT(AngleBetween(t.sheet.CurrentTensor().AxisText(0), dragged), 1.0f);
  EXPECT_NE(t.sheet.CurrentTensor().AxisText(0), before.AxisText(0));
}

TEST(ShearNetMouse, WithLateralProjectionMovesOnlyPick) {
  NetMouse t;
  ChangeSettings(t.sheet, [&](EngineSettings& v) { v.Net.LateralProjection = true; });
  cProcessingShearInterface& e = t.Engine();
  const std::string s1 = e.Tensor().AxisText(0);
  const auto [x0, y0] = At(e, e.Tensor().SigmaPlunge[1] > 2 ? e.Tensor().SigmaPlunge[1] - 1.5f : e.Tensor().SigmaPlunge[1] + 1.5f, e.Tensor().SigmaAzimuth[1]);
  t.Press(x0, y0);
  t.Move(x0, y0);
  t.Move(e.NetFigures().sngNetCx, e.NetFigures().sngNetCy);
  EXPECT_EQ(t.sheet.PointerPart().AxisToRotate(), 0);
  t.Release(e.NetFigures().sngNetCx, e.NetFigures().sngNetCy);
  EXPECT_EQ(e.Tensor().AxisText(0), s1);
}

TEST(ShearNetMouse, PickingOnTheMohrDiagramSelectsTheRow) {
  Tab6 t;
  t.Tabs().Tab(8);  // the Mohr tab: its diagram drawn from the optimisation
  cProcessingMohrInterface& m = t.sheet.MohrEngine();
  ASSERT_GT(m.DataCount(), 0);
  ASSERT_EQ(m.MohrPicture(), &t.sheet.Ctl<forms::PictureBox>("pctMohr"));
  int i = 1;
  while (i < m.DataCount() && m.Input().Weight[static_cast<std::size_t>(i)] == 0) ++i;
  const auto d = static_cast<std::size_t>(i);
  const float x = m.Xplot(m.Input().Nmag[d]), y = m.Yplot(m.Input().Tmag[d]);
  auto& mohr = t.sheet.Ctl<forms::PictureBox>("pctMohr");
  mohr.UserMouseDown(forms::vbLeftButton, 0, x, y);
  EXPECT_TRUE(t.Label("lblCoord", 9).Visible());
  mohr.UserMouseMove(forms::vbLeftButton, 0, x, y);
  const int row = t.sheet.PointerPart().ClosestDataRow();
  ASSERT_GT(row, 0);
  EXPECT_EQ(row, m.DataRow(static_cast<int>(d)));
  EXPECT_FALSE(t.Label("lblCoord", 9).Caption().empty());
  mohr.UserMouseUp(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(t.grid.Row(), row);
  EXPECT_FALSE(t.Label("lblCoord", 9).Visible());
  EXPECT_TRUE(t.Label("lblDataDetail", 7).Visible());
  // Beyond sigma 1 on the normal-stress axis nothing is picked.
  mohr.UserMouseDown(forms::vbLeftButton, 0, m.Xplot(m.Tensor().Sigma1Mag * 1.2f), m.Yplot(0.1f));
  mohr.UserMouseMove(forms::vbLeftButton, 0, m.Xplot(m.Tensor().Sigma1Mag * 1.2f), m.Yplot(0.1f));
  EXPECT_EQ(t.sheet.PointerPart().ClosestDataRow(), 0);
  mohr.UserMouseUp(forms::vbLeftButton, 0, m.Xplot(m.Tensor().Sigma1Mag * 1.2f), m.Yplot(0.1f));
}

// ---- Under the Qt backend -------------------------------------------------------------------------------------

void ExpectNoOverlaps(forms::Form& f) {
  QtFormView& view = QtBackend::Attach(f);
  view.Sync();
  std::vector<forms::Control*> controls = f.Controls();
  ASSERT_FALSE(controls.empty());
  for (std::size_t i = 0; i < controls.size(); ++i) {
    QtControlView* vi = view.ViewOf(*controls[i]);
    ASSERT_NE(vi, nullptr) << controls[i]->Name();
    const QRect a = vi->Widget()->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), vi->Widget()->parentWidget()->size()).contains(a))
        << controls[i]->Name() << "(" << controls[i]->Index() << ") " << a.x() << "," << a.y() << " " << a.width()
        << "x" << a.height() << " in " << vi->Widget()->parentWidget()->width() << "x"
        << vi->Widget()->parentWidget()->height();
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[i]->Container() != controls[j]->Container()) continue;
      EXPECT_FALSE(a.intersects(view.ViewOf(*controls[j])->Widget()->geometry()))
          << controls[i]->Name() << "(" << controls[i]->Index() << ") and " << controls[j]->Name() << "("
          << controls[j]->Index() << ")";
    }
  }
}

TEST(ShearBoxes, BothBoxesOpenUnderQtWithoutOverlaps) {
  QtBackend::InstallForms();
  frmDialog_ShearOptimisationSeparation separation;
  separation.Show();
  ExpectNoOverlaps(separation);
  frmDialog_Uncertainties uncertainties;
  uncertainties.Show();
  ExpectNoOverlaps(uncertainties);
  separation.UnloadForm();
  uncertainties.UnloadForm();
}

}  // namespace
