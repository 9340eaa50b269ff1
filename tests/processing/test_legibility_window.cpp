// What a user reads on the processing worksheet, opened on the sample: every control of the Mohr
// tab's frame says what it sets, the commands say what they do, the regime codes read on the
// grid's grey, and the stability and right dihedron tabs say what to do when they show nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engines/cProcessingShearInterface.h"
#include "graphics/ColourContrast.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtBackend.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

class Legibility : public SampleProcessingWindow {
 protected:
  void SetUp() override {
    SampleProcessingWindow::SetUp();
    OpenSampleInProcessing();
  }
  void Tab(int t) { ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(t); }
};

bool Overlap(const forms::Control& a, const forms::Control& b) {
  return a.Left() < b.Left() + b.Width() && b.Left() < a.Left() + a.Width() && a.Top() < b.Top() + b.Height() &&
         b.Top() < a.Top() + a.Height();
}

TEST_F(Legibility, EveryControlOfTheMohrFrameHasItsCaptionAndToolTip) {
  ASSERT_FALSE(HasFatalFailure());
  Tab(8);
  const forms::Control* frame = ps->Find("fraMohr");
  ASSERT_NE(frame, nullptr);
  std::vector<const forms::Control*> shown;
  for (const forms::Control* c : ps->Controls())
    if (c->Container() == frame && c->Visible()) shown.push_back(c);
  ASSERT_GT(shown.size(), 20u);
  std::vector<const forms::Control*> captions;
  for (const forms::Control* c : shown)
    if (c->Name() == "lblMohr") captions.push_back(c);
  for (const forms::Control* c : shown) {
    const std::string name = c->Name() + "(" + std::to_string(c->Index()) + ")";
    SCOPED_TRACE(name);
    if (auto* b = dynamic_cast<const forms::CommandButton*>(c)) {
      EXPECT_FALSE(b->Caption().empty());
      EXPECT_FALSE(b->ToolTipText().empty());
    } else if (auto* k = dynamic_cast<const forms::CheckBox*>(c)) {
      EXPECT_FALSE(k->Caption().empty());
      EXPECT_FALSE(k->ToolTipText().empty());
    } else if (dynamic_cast<const forms::HScrollBar*>(c) || dynamic_cast<const forms::TextBox*>(c) ||
               c->Name() == "lblMohrSelectedDataValue" || c->Name() == "lblMohrInitialDataValue") {
      // A bar, a box and a count have a caption on their row, to their left, and a tool tip.
      EXPECT_FALSE(c->ToolTipText().empty());
      bool captioned = false;
      for (const forms::Control* l : captions)
        captioned |= l->Top() <= c->Top() + c->Height() / 2 && c->Top() + c->Height() / 2 <= l->Top() + l->Height() &&
                     l->Left() + l->Width() <= c->Left() &&
                     !dynamic_cast<const forms::Label*>(l)->Caption().empty();
      EXPECT_TRUE(captioned) << "no caption beside it";
    }
  }
  // The three weighting boxes say which method each weighs.
  std::vector<std::string> weighting;
  for (int i = 4; i <= 6; ++i) weighting.push_back(ps->Ctl<forms::CheckBox>("chkWeighting", i).Caption());
  EXPECT_NE(weighting[0], weighting[1]);
  EXPECT_NE(weighting[1], weighting[2]);
  EXPECT_NE(weighting[0], weighting[2]);
  // Nothing covers anything else, and everything lies inside the frame.
  for (std::size_t i = 0; i < shown.size(); ++i) {
    EXPECT_LE(shown[i]->Left() + shown[i]->Width(), frame->Width()) << shown[i]->Name();
    EXPECT_LE(shown[i]->Top() + shown[i]->Height(), frame->Height()) << shown[i]->Name();
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(Overlap(*shown[i], *shown[j])) << shown[i]->Name() << "(" << shown[i]->Index() << ") and "
                                                  << shown[j]->Name() << "(" << shown[j]->Index() << ")";
  }
}

TEST_F(Legibility, CommandsSayWhatTheyDo) {
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    int index;
    const char* tip;
  };
  const Case cases[] = {
      {"cmdUpdate", -1, "Update processing after change in data selection"},
      {"cmdAutoUpdate", -1, "Enable / disable immediate processing after change in data selection"},
      {"cboSolutions", -1, "Define solutions"},
      {"cmdSolution", 0, "Start recording current solution"},
      {"cmdSolution", 2, "Apply current solution"},
  };
  for (const Case& c : cases) EXPECT_EQ(ps->Find(c.name, c.index)->ToolTipText(), c.tip) << c.name;
  // The optimisation tab's axis buttons show which axis they turn about, not only in a tool tip.
  for (int i = 1; i <= 3; ++i) {
    const auto& b = ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", i);
    EXPECT_EQ(b.Caption(), "\xcf\x83" + std::to_string(i));
    EXPECT_EQ(b.ToolTipText(), "Rotational optimisation  around sigma " + std::to_string(i));
  }
}

TEST_F(Legibility, RegimeCodesReadOnTheGridsGrey) {
  ASSERT_FALSE(HasFatalFailure());
  Tab(4);
  forms::Grid& g = Grid();
  int coloured = 0;
  for (int r = pg::kFirstDataRow; r < g.Rows() - 1; ++r) {
    if (g.TextMatrix(r, pg::colRegimeCode).empty()) continue;
    const int fore = static_cast<int>(g.EffectiveForeColor(r, pg::colRegimeCode)) & 0xFFFFFF;
    if (fore != 0) ++coloured;
    EXPECT_GE(ColourContrast::Ratio(fore, static_cast<int>(pg::kGreyBackColor)), 4.5)
        << "row " << r << " " << g.TextMatrix(r, pg::colRegimeCode) << " in " << std::hex << fore;
  }
  EXPECT_GT(coloured, 0) << "the codes keep their class colours";
}

TEST_F(Legibility, TheStabilityTabSaysWhereItsCurvesComeFrom) {
  ASSERT_FALSE(HasFatalFailure());
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  auto untickAll = [&] {
    for (forms::TreeNode* n : tree.Nodes())
      if (n->Checked()) tree.UserToggleCheck(*n);
  };
  auto& hint = ps->Ctl<forms::Label>("lblStabilityHint");
  auto& command = ps->Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0);
  // No datum ticked: nothing to compute, the hint says what to do.
  untickAll();
  Tab(7);
  EXPECT_TRUE(hint.Visible());
  EXPECT_TRUE(command.Enabled());
  EXPECT_NE(hint.Caption().find("tick data"), std::string::npos);
  EXPECT_NE(hint.Caption().find("Uncertainties"), std::string::npos);
}

TEST_F(Legibility, TheStabilityTabComputesItsCurvesOnArrivalWhenTheOptimisationIsCurrent) {
  ASSERT_FALSE(HasFatalFailure());
  auto& hint = ps->Ctl<forms::Label>("lblStabilityHint");
  auto& command = ps->Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0);
  ps->UncertaintiesAfterOptim(true);  // the general options' default, as the program opens it
  Tab(6);
  ASSERT_GT(ps->ShearEngine().Data().ne, 0);
  ASSERT_TRUE(command.Enabled()) << "the optimisation tab alone draws no stability curves";
  Tab(7);
  EXPECT_FALSE(command.Enabled()) << "the curves were computed on arrival";
  EXPECT_FALSE(hint.Visible());
  // The disabled command says the uncertainties are current: back on the optimisation tab its
  // table shows them.
  EXPECT_TRUE(ps->ShearEngine().UncertaintiesCurrent());
  Tab(6);
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13})
    EXPECT_FALSE(ps->Ctl<forms::Label>("lblShearUncValue", i).Caption().empty()) << i;
}

TEST_F(Legibility, TheUncertaintyTableShowsItsRowsOnAShortTab) {
  ASSERT_FALSE(HasFatalFailure());
  Tab(6);
  auto& optim = ps->Ctl<forms::Frame>("fraRotationalOptimisation");
  auto& table = ps->Ctl<forms::Frame>("fraUncertainties");
  auto& lift = ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 5);
  auto rowsShown = [&] { return table.Top() + table.Height() <= optim.Height(); };
  // Every row of the table lies inside the frame once the uncertainties are computed.
  ps->Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).UserClick();
  EXPECT_TRUE(rowsShown()) << table.Top() << "+" << table.Height() << " in " << optim.Height();
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
    const auto& cell = ps->Ctl<forms::Label>("lblShearUncValue", i);
    EXPECT_LE(cell.Top() + cell.Height(), table.Height()) << i;
    EXPECT_FALSE(cell.Caption().empty()) << i;
  }
  // The stress frame and its axis buttons are never covered.
  EXPECT_GE(table.Top(), ps->Ctl<forms::Frame>("fraStressTensorParameters").Top() +
                             ps->Ctl<forms::Frame>("fraStressTensorParameters").Height());
  EXPECT_TRUE(ps->Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Visible());
  if (lift.Visible()) {
    // On a short tab the caption row's button lowers it and lifts it again.
    EXPECT_LE(lift.Top() + lift.Height(), 240) << "the button sits in the caption row";
    EXPECT_FALSE(lift.Caption().empty());
    lift.UserClick();
    EXPECT_FALSE(rowsShown());
    lift.UserClick();
    EXPECT_TRUE(rowsShown());
  }
}

TEST_F(Legibility, TheSmallStabilityCurvesSayWhatTheyTurn) {
  ASSERT_FALSE(HasFatalFailure());
  const char* axes[] = {"Sigma 1", "Sigma 2", "Sigma 3", "R values"};
  for (int i = 0; i < 4; ++i)
    EXPECT_NE(ps->Ctl<forms::PictureBox>("pctRegression", i).ToolTipText().find(axes[i]), std::string::npos) << i;
}

// The group titles over the processing grid's columns: each over its own columns as the grid
// shows them (scrolled or not), none over another, and a title too long for its columns shows a
// shorter form with the whole in its tool tip.
TEST_F(Legibility, TheGridsGroupTitlesStandOverTheirColumnsAndFit) {
  ASSERT_FALSE(HasFatalFailure());
  auto& grid = ps->Ctl<forms::Grid>("DataNew");
  const auto shown = [&] {
    std::vector<forms::TextBox*> out;
    for (int g = 0; g < 7; ++g)
      if (auto& b = ps->Ctl<forms::TextBox>("txtFGHeader", g); b.Visible()) out.push_back(&b);
    return out;
  };
  const auto apart = [&](const char* how) {
    const std::vector<forms::TextBox*> boxes = shown();
    ASSERT_FALSE(boxes.empty()) << how;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const forms::TextBox& a = *boxes[i];
      EXPECT_GE(a.Left(), grid.Left()) << how << " " << a.Text();
      EXPECT_LE(a.Left() + a.Width(), grid.Left() + grid.Width()) << how << " " << a.Text();
      for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(Overlap(a, *boxes[j])) << how << " " << a.Text() << " / " << boxes[j]->Text();
    }
  };
  for (int t : {1, 4, 6}) {
    Tab(t);
    ps->ColumnHeaders();
    apart("unscrolled");
    // Scrolled sideways: the titles follow their columns.
    grid.LeftCol(10);
    ps->ColumnHeaders();
    apart("scrolled");
    auto& subset = ps->Ctl<forms::TextBox>("txtFGHeader", 2);
    if (grid.ColIsVisible(12)) {
      EXPECT_EQ(subset.Left(), grid.Left() + grid.ColPos(12) + 25);
    }
    grid.LeftCol(1);
  }
  // Narrow columns: the shorter form, the whole title in the tool tip.
  Tab(1);
  for (int c = 12; c <= 14; ++c) grid.ColWidth(c, 250);
  ps->ColumnHeaders();
  auto& subset = ps->Ctl<forms::TextBox>("txtFGHeader", 2);
  EXPECT_EQ(subset.Text(), "Index");
  EXPECT_EQ(subset.ToolTipText(), "Subset Index");
  for (int c = 12; c <= 14; ++c) grid.ColWidth(c, 900);
  ps->ColumnHeaders();
  EXPECT_EQ(subset.Text(), "Subset Index");
  EXPECT_EQ(subset.ToolTipText(), "");
}

// The small curves drawn on the Qt backend's pictures, as the screen shows them.
class RenderedCurves : public SampleProcessingWindow {
 protected:
  void SetUp() override {
    SampleProcessingWindow::SetUp();
    QtBackend::InstallForms();
    OpenSampleInProcessing();
  }
};

// The optimisation tab's R' thumbnail, too small for text of the read-outs' height, shows its
// curve without labels (no cut "3.0" reading "3.(", no labels 5 px high).
TEST_F(RenderedCurves, TheSmallRPrimeCurveShowsItsCurveWithoutLabels) {
  ASSERT_FALSE(HasFatalFailure());
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  ps->Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).UserClick();
  // The rightmost ink of the axis labels' band, under the ticks and over the axis title; -1: none.
  const auto labelInk = [](const ::Picture& pic, double from, double to) {
    const int w = pic.Width(), h = pic.Height();
    const auto at = [&](int x, int y) {
      return pic.Point(static_cast<float>(x) * pic.ScaleWidth() / static_cast<float>(w),
                       static_cast<float>(y) * pic.ScaleHeight() / static_cast<float>(h));
    };
    const int paper = at(1, h - 1);
    int inkRight = -1;
    for (int y = static_cast<int>(from * h); y < static_cast<int>(to * h); ++y)
      for (int x = 0; x < w; ++x)
        if (at(x, y) != paper) inkRight = std::max(inkRight, x);
    return inkRight;
  };
  const ::Picture& thumb = ps->Ctl<forms::PictureBox>("pctRegression", 3).Surface();
  ASSERT_GT(thumb.Width(), 40);
  ASSERT_LT(thumb.Height(), 150) << "a thumbnail too small for the read-outs' text";
  EXPECT_EQ(labelInk(thumb, 0.81, 0.885), -1) << "the thumbnail draws no labels";
  EXPECT_GT(labelInk(thumb, 0.1, 0.75), thumb.Width() / 2) << "the thumbnail draws its curve";
}

TEST_F(Legibility, TheRightDihedronPanelAsksForADatumNotForData) {
  ASSERT_FALSE(HasFatalFailure());
  Tab(5);
  EXPECT_EQ(ps->Ctl<forms::Frame>("fraProcessing", 5).Caption(), "Click a datum");
}

}  // namespace
}  // namespace datasheet_test
