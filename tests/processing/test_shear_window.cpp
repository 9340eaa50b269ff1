// The optimisation tab as a new user drives it: the sample file opened, the processing worksheet
// opened from the data worksheet, the subsets ticked, then on the optimisation tab Optimize,
// the step bar, Reject, Previous, the menu bar's commands and a drag of sigma 1 on the result net;
// the grid's working indexes, the subset tree, the labels and the stress-solution file followed.
#include <gtest/gtest.h>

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
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

class ShearWindow : public SampleProcessingWindow {
 protected:
  void OpenSample() { OpenSampleInProcessing(); }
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
  const int used = e.ne;
  ASSERT_GT(used, 10);

  // Optimize: the steps are listed and the optimised tensor stored once.
  int lines = SolutionLines();
  Button("cmdSigmaOptimize", 0).UserClick();
  auto& list = ps->Ctl<forms::ListBox>("lstOptimResults");
  ASSERT_GT(list.ListCount(), 1);
  EXPECT_EQ(list.List(0).rfind("Rotation    <Sigma1 Sigma2 Sigma3 R> Fct F", 0), 0u);
  EXPECT_EQ(SolutionLines(), lines + 1);
  EXPECT_TRUE(ps->Ctl<forms::Menu>("mnuEditCopyResults").Visible());
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(ps->CurrentTensor()[static_cast<std::size_t>(k)], e.StressParameter(k));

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
  EXPECT_EQ(e.ne, used - shown);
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
  EXPECT_EQ(e.StressParameter(1).substr(0, 2), "30");
  EXPECT_EQ(ps->CurrentTensor()[1], e.StressParameter(1));
  EXPECT_GE(SolutionLines(), lines);

  // Sigma 1 grabbed on the result net and dragged 10 degrees.
  auto& net = ps->Ctl<forms::PictureBox>("pctShearStereonet", 0);
  auto at = [&](float pl, float az) {
    const double r = e.sngNetRadius * std::sqrt(2.0) * std::sin((90.0 - pl) * M_PI / 360.0);
    return std::pair<float, float>{e.sngNetCx + static_cast<float>(r * std::sin(az * M_PI / 180.0)),
                                   e.sngNetCy - static_cast<float>(r * std::cos(az * M_PI / 180.0))};
  };
  const float p1 = e.SigmaPlunge[1], a1 = e.SigmaAzimuth[1];
  const auto [x0, y0] = at(p1 > 2 ? p1 - 1 : p1 + 1, a1);
  net.UserMouseDown(forms::vbLeftButton, 0, x0, y0);
  net.UserMouseMove(forms::vbLeftButton, 0, x0, y0);
  ASSERT_EQ(ps->Pointer().AxisToRotate(), 1);
  const auto [x1, y1] = at(p1 > 30 ? p1 - 10 : p1 + 10, a1);
  net.UserMouseMove(forms::vbLeftButton, 0, x1, y1);
  const int axis = ps->Pointer().RotationAxis();
  ASSERT_TRUE(axis == 2 || axis == 3);
  EXPECT_EQ(Label("lblCoord", 3).Caption().rfind("S1 rotated around S" + std::to_string(axis) + " by ", 0), 0u);
  const std::string dragged = e.StressParameter(1);
  net.UserMouseUp(forms::vbLeftButton, 0, x1, y1);
  EXPECT_EQ(ps->Ctl<forms::ScrollBar>("hscShearAxisRotationAngle", axis).Value(), 0);
  EXPECT_TRUE(Button("cmdUpdate").Enabled());
  EXPECT_EQ(e.StressParameter(1), dragged);
  EXPECT_EQ(ps->CurrentTensor()[1], dragged);
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
