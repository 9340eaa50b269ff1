// The optimisation tab as a new user drives it: the sample file opened, the processing worksheet
// opened from the data worksheet, the subsets ticked, then on the optimisation tab Optimize,
// the step bar, Reject, Previous, the menu bar's commands and a drag of sigma 1 on the result net;
// the grid's working indexes, the subset tree, the labels and the stress-solution file followed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "datasheet/DataSheetFixture.h"
#include "processing/SampleProcessingWindow.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/FakeClipboard.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingSelection.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cProcessingSubsetWindowsLink.h"
#include "processing/cProcessingTabDriver.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

class ShearWindow : public SampleProcessingWindow {
 protected:
  void OpenSample() { OpenSampleInProcessing(); }
  // The sample on the optimisation tab, through the real widgets; each run of a tab goes to trace.
  QtFormView& OnScreenOnTheOptimisationTab(std::vector<std::string>& trace) {
    QtBackend::InstallForms();
    OpenSample();
    QtFormView& view = QtBackend::Attach(*ps);
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
    ps->TabDriverPart().TabRunTrace([&trace](const std::string& call) { trace.push_back(call); });
    return view;
  }
  forms::CommandButton& Button(const char* name, int index = -1) { return ps->Ctl<forms::CommandButton>(name, index); }
  int SolutionLines() {
    std::vector<std::string> lines;
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(Path("sample.ovx")), lines)) return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
  std::vector<std::string> Indexes() {
    std::vector<std::string> v;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) v.push_back(Grid().TextMatrix(r, pg::colWorkingIndex));
    return v;
  }
  int Rejected() {
    int n = 0;
    for (const std::string& index : Indexes()) n += !index.empty() && index.back() == '9';
    return n;
  }
  int Selected() {
    int n = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) n += Grid().TextMatrix(r, pg::colSelected) == "True";
    return n;
  }
};

TEST_F(ShearWindow, OptimiseRejectPreviousAndDragOnTheOptimisationTab) {
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  cProcessingShearInterface& e = ps->ShearEngine();
  const int used = e.Data().ne;
  ASSERT_GT(used, 10);

  // Optimize: the steps are listed and the optimised tensor stored once.
  int lines = SolutionLines();
  Button("cmdSigmaOptimize", 0).UserClick();
  auto& list = ps->Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_GT(list.ListCount(), 1);
  EXPECT_EQ(list.List(0).rfind("Rotation    <Sigma1 Sigma2 Sigma3 R> Fct F", 0), 0u);
  EXPECT_EQ(SolutionLines(), lines + 1);
  EXPECT_TRUE(ps->Ctl<forms::Menu>("mnuEditCopyResults").Visible());
  for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(ps->CurrentTensor().AxisText(k), e.Tensor().AxisText(k));

  // The step bar down to the mean, then Reject: the data shown as non-compatible go to minor
  // index 9, whose subset node is unticked, and leave the selection.
  auto& bar = ps->Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  bar.UserScrollTo(bar.Max());
  const int shown = std::stoi(Label("lblShearNonCompatibleData").Caption());
  ASSERT_GT(shown, 0);
  const int selected = Selected();
  const std::vector<std::string> before = Indexes();
  lines = SolutionLines();
  Button("cmdShearSeparate").UserClick();
  EXPECT_EQ(box.Count(), 0);
  EXPECT_EQ(Rejected(), shown);
  EXPECT_EQ(Selected(), selected - shown);
  EXPECT_EQ(e.Data().ne, used - shown);
  EXPECT_EQ(Label("lblShearDataAfterSeparationValue").Caption(), std::to_string(used - shown));
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(Grid()); ++r) {
    const std::string& index = Grid().TextMatrix(r, pg::colWorkingIndex);
    if (index.empty() || index.back() != '9') continue;
    auto* node = ps->Ctl<forms::TreeView>("tvwSubsetManager").Node("Subset" + index.substr(0, index.size() - 2) + ",9");
    ASSERT_NE(node, nullptr) << index;
    EXPECT_FALSE(node->Checked());
  }
  EXPECT_EQ(SolutionLines(), lines + 1);
  EXPECT_EQ(ps->Ctl<forms::Menu>("mnuEditUndo").Caption(), "Undo Reject data");
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_TRUE(ps->Ctl<forms::Menu>("mnuPrevious").Enabled());

  // Previous through the menu bar: the data come back, two lines are stored.
  lines = SolutionLines();
  ps->Ctl<forms::Menu>("mnuPrevious").UserClick();
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(Selected(), selected);
  EXPECT_EQ(SolutionLines(), lines + 2);
  EXPECT_FALSE(Button("cmdShearPreviousSeparation", 0).Enabled());

  // Optimize through the menu bar.
  lines = SolutionLines();
  ps->Ctl<forms::Menu>("mnuOptimize").UserClick();
  EXPECT_EQ(SolutionLines(), lines + 1);

  // A tensor pasted from a spreadsheet: three axes and R, applied with sigma 1 kept.
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  clip.SetText("30\t120\r\n60\t300\r\n00\t030\r\n0,4");
  ps->Ctl<forms::TextBox>("txtShearSigmaOrient", 1).UserClick();
  auto& paste = ps->Ctl<forms::Menu>("mnuEditPasteStressParameters");
  ASSERT_TRUE(paste.Visible());
  lines = SolutionLines();
  paste.UserClick();
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtShearSigmaOrient", 1).Text(), "30/120");
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtShearSigmaOrient", 2).Text(), "60/300");
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtShearSigmaOrient", 3).Text(), "00/030");
  EXPECT_FLOAT_EQ(mOrvaneMain::SingleFromString(ps->Ctl<forms::TextBox>("txtShearRvalue").Text()), 0.4f);
  EXPECT_EQ(e.Tensor().AxisText(0).substr(0, 2), "30");
  EXPECT_EQ(ps->CurrentTensor().AxisText(0), e.Tensor().AxisText(0));
  EXPECT_GE(SolutionLines(), lines);

  // Sigma 1 grabbed on the result net and dragged 10 degrees.
  auto& net = ps->Ctl<forms::PictureBox>("pctShearStereonet", 0);
  auto at = [&](float pl, float az) {
    const double r = e.NetFigures().sngNetRadius * std::sqrt(2.0) * std::sin((90.0 - pl) * M_PI / 360.0);
    return std::pair<float, float>{e.NetFigures().sngNetCx + static_cast<float>(r * std::sin(az * M_PI / 180.0)),
                                   e.NetFigures().sngNetCy - static_cast<float>(r * std::cos(az * M_PI / 180.0))};
  };
  const float p1 = e.Tensor().SigmaPlunge[1], a1 = e.Tensor().SigmaAzimuth[1];
  const auto [x0, y0] = at(p1 > 2 ? p1 - 1 : p1 + 1, a1);
  net.UserMouseDown(forms::vbLeftButton, 0, x0, y0);
  net.UserMouseMove(forms::vbLeftButton, 0, x0, y0);
  ASSERT_EQ(ps->PointerPart().AxisToRotate(), 1);
  const auto [x1, y1] = at(p1 > 30 ? p1 - 10 : p1 + 10, a1);
  net.UserMouseMove(forms::vbLeftButton, 0, x1, y1);
  const int axis = ps->PointerPart().RotationAxis();
  ASSERT_TRUE(axis == 2 || axis == 3);
  EXPECT_EQ(Label("lblCoord", 3).Caption().rfind("S1 rotated around S" + std::to_string(axis) + " by ", 0), 0u);
  const std::string dragged = e.Tensor().AxisText(0);
  net.UserMouseUp(forms::vbLeftButton, 0, x1, y1);
  EXPECT_EQ(ps->Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", axis).Value(), 0);
  EXPECT_TRUE(Button("cmdUpdate").Enabled());
  EXPECT_EQ(e.Tensor().AxisText(0), dragged);
  EXPECT_EQ(ps->CurrentTensor().AxisText(0), dragged);
  ps->UnloadForm();
}

// Optimize, Reject, then Previous: each of the two lines Previous appends carries the results of
// the run it names. The first names the restored data with the tensor they come back to: its
// mean function is that tensor's on those data, not the one of the run made before Previous.
// After a run the misfit function list takes another function: the net's title and its
// histogram name the function whose values the tab now shows, with no new Optimize.
TEST_F(ShearWindow, TheNetNamesTheFunctionChosenAfterARun) {
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  cProcessingShearInterface& e = ps->ShearEngine();
  ASSERT_GT(e.Data().ne, 10);
  ps->Ctl<forms::ComboBox>("cboFct", 0).ListIndex(4);
  Button("cmdSigmaOptimize", 0).UserClick();
  e.SetExports(ExportSwitches{.SVG = true});
  e.ShearDrawPlot();
  e.ShearPlotUncertainties();  // closes the net's vector text
  ASSERT_NE(e.SVGgraphic(0).find("R. Optim. F5<"), std::string::npos);

  ps->Ctl<forms::ComboBox>("cboFct", 1).ListIndex(0);
  e.ShearPlotUncertainties();
  e.SetExports(ExportSwitches{});
  const std::string svg = e.SVGgraphic(0);
  EXPECT_NE(svg.find("R. Optim. F1<"), std::string::npos);
  EXPECT_EQ(svg.find("F5<"), std::string::npos) << "nothing on the net names the earlier function";
}

// With every datum unticked there is no result: the uncertainty table keeps no value of the
// run before, and ticking the data again brings no old value back either.
TEST_F(ShearWindow, UntickingEveryDatumEmptiesTheUncertaintyTable) {
  OpenSample();
  ps->UncertaintiesAfterOptim(true);
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  cProcessingShearInterface& e = ps->ShearEngine();
  Button("cmdSigmaOptimize", 0).UserClick();
  ASSERT_TRUE(e.UncertaintiesCurrent());
  const int cells[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 20};
  auto cell = [&](int i) -> forms::Label& { return ps->Ctl<forms::Label>("lblShearUncValue", i); };
  for (int i : cells) ASSERT_FALSE(cell(i).Caption().empty()) << i;

  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  for (forms::TreeNode* n : tree.Nodes())
    if (n->Key().rfind("Subset", 0) == 0 && n->Checked()) tree.UserToggleCheck(*n);
  ASSERT_EQ(Selected(), 0);
  ASSERT_EQ(e.Data().ne, 0);
  EXPECT_FALSE(e.UncertaintiesCurrent());
  for (int i : cells) {
    EXPECT_EQ(cell(i).Caption(), "") << i;
    EXPECT_EQ(cell(i).BackColor(), cell(1).BackColor()) << i << ": no quality class without a value";
  }
}

// After a run the mode list moves on to a finer search; a change of the ticks sends the next
// press back to the full search, and the list says so at once, whether the update waits or not.
TEST_F(ShearWindow, TheModeListShowsTheFullSearchOnceTheTicksChange) {
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  auto& modes = ps->Ctl<forms::ComboBox>("cmbAutoOptimMode");
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  ASSERT_EQ(modes.ListIndex(), 2);
  forms::TreeNode* counted = nullptr;
  for (forms::TreeNode* n : tree.Nodes())
    if (!counted && n->Key().rfind("Subset", 0) == 0 && n->Checked()) counted = n;
  ASSERT_NE(counted, nullptr);
  for (bool automatic : {true, false}) {
    SCOPED_TRACE(automatic ? "automatic update" : "manual update");
    if (!counted->Checked()) tree.UserToggleCheck(*counted);
    if (ps->Flags().bAutoUpdate != automatic) Button("cmdAutoUpdate").UserClick();
    if (Button("cmdUpdate").Visible() && Button("cmdUpdate").Enabled()) Button("cmdUpdate").UserClick();
    Button("cmdSigmaOptimize", 0).UserClick();
    ASSERT_EQ(modes.ListIndex(), 6) << "a finished run moves on to a finer search";
    const int selected = ps->Selection().Selected();
    tree.UserToggleCheck(*counted);
    ASSERT_NE(ps->Selection().Selected(), selected) << "the tick changes the data";
    EXPECT_EQ(modes.ListIndex(), 2);
    EXPECT_EQ(modes.Text(), "1 - 3 ");
  }
}

// On screen: the mode list a run moves on shows the finer search without taking it for the
// user's, so a change of the ticks sends it back to the full search; a mode the user chooses in
// the list is the user's and stays through a change of the ticks.
TEST_F(ShearWindow, OnScreenTheModeListTakesTheUsersChoiceAndNotARunsMove) {
  QtBackend::InstallForms();
  OpenSample();
  QtFormView& view = QtBackend::Attach(*ps);
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  auto& modes = ps->Ctl<forms::ComboBox>("cmbAutoOptimMode");
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  forms::TreeNode* counted = nullptr;
  for (forms::TreeNode* n : tree.Nodes())
    if (!counted && n->Key().rfind("Subset", 0) == 0 && n->Checked()) counted = n;
  ASSERT_NE(counted, nullptr);
  if (!ps->Flags().bAutoUpdate) Button("cmdAutoUpdate").UserClick();
  auto widget = [&](const forms::Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  };
  auto* list = qobject_cast<QComboBox*>(widget(modes));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(modes.ListIndex(), 2);

  QTest::mouseClick(widget(Button("cmdSigmaOptimize", 0)), Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(modes.ListIndex(), 6) << "a finished run moves on to a finer search";
  widget(modes);
  EXPECT_EQ(list->currentIndex(), 6);
  tree.UserToggleCheck(*counted);
  EXPECT_EQ(modes.ListIndex(), 2) << "the run's move was not taken for the user's";
  widget(modes);
  EXPECT_EQ(list->currentIndex(), 2);

  // The user's choice, one entry down from the full search.
  QTest::keyClick(list, Qt::Key_Down);
  QApplication::processEvents();
  ASSERT_EQ(modes.ListIndex(), 3);
  tree.UserToggleCheck(*counted);
  EXPECT_EQ(modes.ListIndex(), 3) << "the user's choice stays";
  ps->UnloadForm();
}

// On screen: a step of a rotation bar turns the tensor about its axis and runs the tab; the bar
// set back to 0 from code (the editor's rotation reset) finds the angle in force and turns nothing.
TEST_F(ShearWindow, OnScreenARotationBarTurnsOnceAndItsResetTurnsNothing) {
  std::vector<std::string> trace;
  QtFormView& view = OnScreenOnTheOptimisationTab(trace);
  auto& bar = ps->Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", 1);
  view.Sync();
  QApplication::processEvents();
  QWidget* w = view.ViewOf(bar)->Widget();
  const std::string sigma2 = ps->CurrentTensor().AxisText(1);
  trace.clear();
  QTest::keyClick(w, Qt::Key_Right);
  QApplication::processEvents();
  ASSERT_NE(bar.Value(), 0);
  EXPECT_FALSE(trace.empty()) << "the user's step runs the tab";
  const std::string turned = ps->CurrentTensor().AxisText(1);
  EXPECT_NE(turned, sigma2);

  trace.clear();
  ps->StressControls().ResetRotation(1);
  view.Sync();
  QApplication::processEvents();
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(static_cast<QScrollBar*>(w)->value(), 0);
  EXPECT_TRUE(trace.empty()) << "the reset runs nothing";
  EXPECT_EQ(ps->CurrentTensor().AxisText(1), turned) << "the reset turns nothing back";
  ps->UnloadForm();
}

// On screen: a step of a ratio bar (R, R', Phi) edits the current tensor and runs the tab; a
// tensor made current from code is written into those bars and the R box, which find it in force
// and run nothing.
TEST_F(ShearWindow, OnScreenARatioBarStepRunsTheTabAndATensorShownFromCodeRunsNothing) {
  std::vector<std::string> trace;
  QtFormView& view = OnScreenOnTheOptimisationTab(trace);
  const struct {
    const char* bar;
    int index;
    std::string (*field)(const GivenStressTensor&);
  } bars[] = {
      {"hscShearR", -1, [](const GivenStressTensor& t) { return t.RText(); }},
      {"hscShearRPrime", -1, [](const GivenStressTensor& t) { return t.RPrimeText(); }},
      {"hscShearPhi", 0, [](const GivenStressTensor& t) { return t.PhiText(); }},
  };
  for (const auto& b : bars) {
    SCOPED_TRACE(b.bar);
    auto& bar = ps->Ctl<forms::ScrollBar>(b.bar, b.index);
    view.Sync();
    QApplication::processEvents();
    const std::string before = b.field(ps->CurrentTensor());
    const int at = bar.Value();
    trace.clear();
    QTest::keyClick(view.ViewOf(bar)->Widget(), at < bar.Max() ? Qt::Key_Right : Qt::Key_Left);
    QApplication::processEvents();
    ASSERT_NE(bar.Value(), at);
    EXPECT_NE(b.field(ps->CurrentTensor()), before) << "the user's step edits the tensor";
    EXPECT_FALSE(trace.empty()) << "the user's step runs the tab";
  }

  std::optional<StressTensor> given = ps->CurrentTensor().Value();
  ASSERT_TRUE(given.has_value());
  given->R = StressRatio::Fixed(0.3f, 2);
  given->Phi = StressRatio::Fixed(0.7f, 2);
  trace.clear();
  ps->SubsetWindows().ApplyCurrentTensor(given);
  view.Sync();
  QApplication::processEvents();
  EXPECT_EQ(ps->Ctl<forms::ScrollBar>("hscShearR").Value(), 30);
  EXPECT_EQ(ps->Ctl<forms::ScrollBar>("hscShearPhi", 0).Value(), 70);
  EXPECT_EQ(ps->CurrentTensor().RText(), "0.30");
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtShearRvalue").Text(), "0.30");
  EXPECT_EQ(ps->CurrentTensor().PhiText(), "0.70");
  EXPECT_TRUE(trace.empty()) << "showing the tensor made current runs nothing";
  ps->UnloadForm();
}

TEST_F(ShearWindow, EveryLineAppendedByPreviousCarriesTheValuesOfItsRun) {
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  cProcessingShearInterface& e = ps->ShearEngine();
  const int used = e.Data().ne;
  Button("cmdSigmaOptimize", 0).UserClick();
  auto& bar = ps->Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  bar.UserScrollTo(bar.Max());
  Button("cmdShearSeparate").UserClick();
  ASSERT_LT(e.Data().ne, used);
  const ShearTensorState kept = e.Tensor();
  const float rejectedRun = e.LastRun().FunctionStats[0];

  std::vector<std::string> before;
  mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(Path("sample.ovx")), before);
  Button("cmdShearPreviousSeparation", 0).UserClick();
  ASSERT_EQ(e.Data().ne, used);
  const float reoptimised = e.LastRun().FunctionStats[0];
  std::vector<std::string> after;
  ASSERT_TRUE(mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(Path("sample.ovx")), after));
  std::vector<std::string> added;
  for (std::size_t i = before.size(); i < after.size(); ++i)
    if (!mOrvaneSolutionFile::LineKind(after[i]).empty()) added.push_back(after[i]);
  ASSERT_EQ(added.size(), 2u);
  auto meanFunction = [](const std::string& line) {
    const std::size_t at = line.find("> ");
    return at == std::string::npos ? -1.0f : mOrvaneMain::SingleFromString(line.substr(at + 2, 6));
  };

  // The tensor kept by Previous, evaluated on the restored data.
  const ShearTensorState finalTensor = e.Tensor();
  e.TakeTensor(kept);
  e.ProcessShear();
  const float restored = e.LastRun().FunctionStats[0];
  ASSERT_GT(std::fabs(restored - rejectedRun), 0.1f) << "the sample tells the two runs apart";
  for (const std::string& line : added) EXPECT_NE(line.find("n=" + std::to_string(used)), std::string::npos) << line;
  EXPECT_NEAR(meanFunction(added[0]), restored, 0.051f) << added[0];
  EXPECT_NEAR(meanFunction(added[1]), reoptimised, 0.051f) << added[1];
  e.TakeTensor(finalTensor);
  ps->UnloadForm();
}

// The four stability curves as drawn: every pixel of each curve picture.
std::vector<std::vector<unsigned>> Curves(frmOrvaneProcessingSheet& ps) {
  std::vector<std::vector<unsigned>> out;
  for (int i = 0; i <= 3; ++i) {
    auto& p = ps.Ctl<forms::PictureBox>("pctRegressionCurve", i);
    ::Picture& s = p.Surface();
    std::vector<unsigned> pixels;
    const int w = static_cast<int>(p.Width() / 15), h = static_cast<int>(p.Height() / 15);
    for (int x = 0; x < w; ++x)
      for (int y = 0; y < h; ++y) pixels.push_back(static_cast<unsigned>(s.Point(s.FromPixelX(x), s.FromPixelY(y))));
    out.push_back(std::move(pixels));
  }
  return out;
}

bool Blank(const std::vector<unsigned>& pixels) {
  return std::all_of(pixels.begin(), pixels.end(), [&](unsigned c) { return c == pixels.front(); });
}

// Sigma 1 dragged on the result net: with the uncertainties processed after every rotation, the
// four curves are those of the new tensor; without, none of the old ones is left.
TEST_F(ShearWindow, StabilityCurvesFollowASigmaOneDrag) {
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  for (bool immediately : {true, false}) {
    SCOPED_TRACE(immediately ? "uncertainties after rotation" : "uncertainties on request");
    ps->UncertaintiesAfterOptim(immediately);
    cProcessingShearInterface& e = ps->ShearEngine();
    Button("cmdSigmaOptimize", 0).UserClick();
    Button("cmdShearRegressionCurvesUpdate", 0).Enabled(true);
    Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
    const auto before = Curves(*ps);
    for (const auto& c : before) ASSERT_FALSE(Blank(c)) << "the optimised tensor's curves are drawn";

    auto& net = ps->Ctl<forms::PictureBox>("pctShearStereonet", 0);
    auto at = [&](float pl, float az) {
      const double r = e.NetFigures().sngNetRadius * std::sqrt(2.0) * std::sin((90.0 - pl) * M_PI / 360.0);
      return std::pair<float, float>{e.NetFigures().sngNetCx + static_cast<float>(r * std::sin(az * M_PI / 180.0)),
                                     e.NetFigures().sngNetCy - static_cast<float>(r * std::cos(az * M_PI / 180.0))};
    };
    const float p1 = e.Tensor().SigmaPlunge[1], a1 = e.Tensor().SigmaAzimuth[1];
    const auto [x0, y0] = at(p1 > 2 ? p1 - 1 : p1 + 1, a1);
    net.UserMouseDown(forms::vbLeftButton, 0, x0, y0);
    net.UserMouseMove(forms::vbLeftButton, 0, x0, y0);
    ASSERT_EQ(ps->PointerPart().AxisToRotate(), 1);
    const auto [x1, y1] = at(p1 > 30 ? p1 - 20 : p1 + 20, a1);
    net.UserMouseMove(forms::vbLeftButton, 0, x1, y1);
    net.UserMouseUp(forms::vbLeftButton, 0, x1, y1);
    const auto after = Curves(*ps);
    if (immediately) {
      Button("cmdShearRegressionCurvesUpdate", 0).Enabled(true);
      Button("cmdShearRegressionCurvesUpdate", 0).UserClick();
      const auto recomputed = Curves(*ps);
      for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(Blank(after[static_cast<std::size_t>(i)])) << "curve " << i;
        EXPECT_TRUE(after[static_cast<std::size_t>(i)] == recomputed[static_cast<std::size_t>(i)]) << "curve " << i;
      }
    } else {
      for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Blank(after[static_cast<std::size_t>(i)])) << "curve " << i;
    }
  }
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
