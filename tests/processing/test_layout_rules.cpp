// The worksheet's layout rules on a copy of the geometry of a worksheet built by its creation
// function: worked positions of the panes, the tab interiors, the dividers and the graphic sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetLayout.h"

namespace {

namespace L = ProcessingSheetLayout;
using Box = std::array<int, 4>;

struct Design {
  forms::Form form{"frmOrvaneProcessingSheet"};
  L::Geometry g{form};
  L::State s;
  L::Options o;
  Design() { CreateProcessingSheetControls(form); }
  // The tab area of H x W twips.
  void Tab(int H, int W = 11775) {
    g("sstProcessing").H(H);
    g("sstProcessing").W(W);
  }
  Box At(const char* name, int index = -1) {
    auto& b = g(name, index);
    return {b.L(), b.T(), b.W(), b.H()};
  }
};

// Options with none of the side panels.
L::Options Plain() {
  L::Options o;
  o.bDrawAxisLegend = o.bPlotHistogram = o.bDrawStressSymbol = false;
  return o;
}

TEST(ProcessingPaneLayout, MinimisedAndInitialisingWindowsMoveNothing) {
  Design d;
  d.s.intFormHeight = 7000;
  d.s.intFormWidth = 9000;
  const Box data = d.At("fraData");
  EXPECT_EQ(L::Panes(d.g, d.s, {12000, 8000, forms::vbMinimized}), L::PaneOutcome::Minimised);
  EXPECT_EQ(d.s.intFormHeight, 7000);
  EXPECT_EQ(d.s.intFormWidth, 9000);
  d.s.FormInitialize = true;
  EXPECT_EQ(L::Panes(d.g, d.s, {12000, 8000, forms::vbNormal}), L::PaneOutcome::SizeStored);
  EXPECT_EQ(d.s.intFormHeight, 8000);
  EXPECT_EQ(d.s.intFormWidth, 12000);
  EXPECT_FALSE(d.s.bFormResized);
  EXPECT_EQ(d.At("fraData"), data);
}

TEST(ProcessingPaneLayout, PanesFollowTheWindowAndTheDataTop) {
  Design d;
  d.g("fraSubsetManager").W(3200);
  ASSERT_EQ(L::Panes(d.g, d.s, {15480, 9360, forms::vbNormal}), L::PaneOutcome::TabInterior);
  EXPECT_TRUE(d.s.bFormResized);
  EXPECT_EQ(d.At("fraData"), (Box{120, 6960, 15180, 2000}));
  EXPECT_EQ(d.At("fraProcessing", 0), (Box{3440, 0, 11860, 6960}));
  EXPECT_EQ(d.At("sstProcessing"), (Box{120, 120, 11620, 6720}));
  EXPECT_EQ(d.g("fraSubsetManager").H(), 6960 - 1440 - 255);
  EXPECT_EQ(d.g("tvwSubsetManager").W(), 2960);
  EXPECT_EQ(d.At("cmdUpdate"), (Box{240, 5265 - 675, 2720, 300}));
  EXPECT_EQ(d.g("fraDiederResults").H(), 6720 - 360 - 120);
  EXPECT_EQ(d.g("LnLine", 0).X2(), 15180);
  L::PanesAfterTabs(d.g);
  EXPECT_EQ(d.At("DataNew"), (Box{120, 180, 14940, 1760}));
  EXPECT_EQ(d.g("fraSolutionManager").W(), 3200);
  EXPECT_EQ(d.g("cboSolutions").W(), 3200 - 60 - 60);

  // A change of the height alone changes the data pane, not the processing pane.
  ASSERT_EQ(L::Panes(d.g, d.s, {15480, 9000, forms::vbNormal}), L::PaneOutcome::TabInterior);
  EXPECT_EQ(d.g("fraData").H(), 9000 - 6960 - 400);
  EXPECT_EQ(d.At("sstProcessing"), (Box{120, 120, 11620, 6720}));
  // A data pane too short for the grid leaves the grid's height; no negative height is stored.
  ASSERT_EQ(L::Panes(d.g, d.s, {15480, 7000, forms::vbNormal}), L::PaneOutcome::TabInterior);
  EXPECT_EQ(d.g("fraData").H(), 0);
  L::PanesAfterTabs(d.g);
  EXPECT_EQ(d.g("DataNew").H(), 1760);
}

// Above the design height the upper panes take their share of the extra height: the divider
// chosen for the design height keeps its proportion, moves back as the window shrinks, and a
// graphic size chosen later counts from the design height again.
TEST(ProcessingPaneLayout, ATallerWindowGivesTheTabPagesTheirShare) {
  Design d;
  d.g("fraSubsetManager").W(3200);
  EXPECT_EQ(L::DataTopGrowth(6960, L::kDesignWindowHeight), 0);
  EXPECT_EQ(L::DataTopGrowth(6960, 8000), 0);
  const int extra = 4480;  // the design's inner height again
  EXPECT_EQ(L::DataTopGrowth(6960, L::kDesignWindowHeight + extra), 6960 / 2);
  L::Panes(d.g, d.s, {15480, L::kDesignWindowHeight + extra, forms::vbNormal});
  EXPECT_EQ(d.g("fraData").T(), 6960 + 3480);
  EXPECT_EQ(d.g("sstProcessing").H(), 6720 + 3480);
  EXPECT_EQ(d.g("fraData").H(), L::kDesignWindowHeight + extra - 6960 - 3480 - 400);
  EXPECT_TRUE(d.s.bTabAreaGrew);
  // The same size again changes nothing; back to the design height, the chosen divider.
  L::Panes(d.g, d.s, {15480, L::kDesignWindowHeight + extra, forms::vbNormal});
  EXPECT_EQ(d.g("fraData").T(), 6960 + 3480);
  EXPECT_FALSE(d.s.bTabAreaGrew);
  L::Panes(d.g, d.s, {15480, L::kDesignWindowHeight, forms::vbNormal});
  EXPECT_EQ(d.g("fraData").T(), 6960);
  EXPECT_EQ(d.g("sstProcessing").H(), 6720);
}

TEST(ProcessingPaneLayout, MinorSubsetButtonsByUpdateMode) {
  for (bool automatic : {false, true}) {
    Design d;
    d.s.bAutoUpdate = automatic;
    L::Panes(d.g, d.s, {15480, 9360, forms::vbNormal});
    const int S = d.g("fraSubsetManager").H();
    EXPECT_EQ(d.g("cmdSigmaOptimize", 15).T(), automatic ? S - 620 : S - 930);
    EXPECT_EQ(d.g("cmdUpdate").T(), S - 675);
    EXPECT_EQ(d.g("cmdAutoUpdate").T(), S - 365);
    // The tab interior sets the tree's height by the mode.
    L::TabInterior(d.g, d.s, d.o, 1, RoseView::PlanesLinesStereonets, false, {15480, 9360, 0}, {});
    EXPECT_EQ(d.g("tvwSubsetManager").H(), automatic ? S - 930 : S - 1215);
  }
}

TEST(ProcessingPaneLayout, ShortPanesCollapse) {
  // A subset manager under 300 high: empty tree, buttons in place.
  Design d;
  d.g("fraData").T(1440 + 255 + 100);
  const int buttonTop = d.g("cmdUpdate").T();
  EXPECT_EQ(L::Panes(d.g, d.s, {15480, 9360, forms::vbNormal}), L::PaneOutcome::TabInterior);
  EXPECT_EQ(d.g("fraSubsetManager").H(), 100);
  EXPECT_EQ(d.g("tvwSubsetManager").H(), 0);
  EXPECT_EQ(d.g("cmdUpdate").T(), buttonTop);
  // Between -255 and 0 the subset manager keeps its height.
  Design k;
  k.g("fraData").T(1600);
  L::Panes(k.g, k.s, {15480, 9360, forms::vbNormal});
  EXPECT_EQ(k.g("fraSubsetManager").H(), 5415);
  // A tab area too short for the right-dihedron net collapses the three main pictures.
  Design c;
  c.g("fraData").T(800);
  EXPECT_EQ(L::Panes(c.g, c.s, {15480, 9360, forms::vbNormal}), L::PaneOutcome::NoTabInterior);
  for (auto [name, index] : {std::pair{"pctPBT", 0}, {"pctDiederStereonet", 0}, {"pctShearStereonet", 0}})
    EXPECT_EQ(c.g(name, index).H(), 0) << name;
  // A processing pane under 240 collapses to 0 and the tab control keeps its height.
  c.g("fraData").T(200);
  const int tabHeight = c.g("sstProcessing").H();
  L::Panes(c.g, c.s, {15480, 9360, forms::vbNormal});
  EXPECT_EQ(c.g("fraProcessing", 0).H(), 0);
  EXPECT_EQ(c.g("sstProcessing").H(), tabHeight);
}

TEST(ProcessingPaneLayout, SolutionButtonCaptionsFollowTheirWidth) {
  struct Case {
    int managerWidth;
    const char* before0;
    const char* before1;
    const char* after0;
    const char* after1;
  };
  const Case cases[] = {{2600, "Record", "Update", "Rec.", "Updt."},   // 786.67 wide
                        {2640, "Rec.", "Updt.", "Record", "Update"},   // 800 wide
                        {2000, "Record", "Stop", "Rec.", "Stop"},      // "Stop" never shortened
                        {3200, "Rec.", "Stop", "Record", "Stop"}};
  for (const Case& c : cases) {
    Design d;
    d.g("fraSolutionManager").W(c.managerWidth);
    d.g("cmdSolution", 0).Caption(c.before0);
    d.g("cmdSolution", 1).Caption(c.before1);
    L::SolutionButtons(d.g);
    EXPECT_EQ(d.g("cmdSolution", 0).Caption(), c.after0) << c.managerWidth;
    EXPECT_EQ(d.g("cmdSolution", 1).Caption(), c.after1) << c.managerWidth;
    EXPECT_EQ(d.g("cmdSolution", 1).L(), 90 + d.g("cmdSolution", 0).W() + 25);
  }
}

TEST(ProcessingTabLayout, StereonetRoseAndStatistics) {
  Design d;
  d.Tab(6735);
  L::StereonetTab(d.g, d.s);
  EXPECT_EQ(d.g("fraProcessing", 1).L(), 9156);
  EXPECT_EQ(d.At("pctStereonet", 0), (Box{4200, 980, 4776, 5135}));
  EXPECT_EQ(d.g("pctStereonet", 1).L(), 9276);
  EXPECT_EQ(d.g("pctStereonet", 2).T(), 3188);  // H / 2 - 180
  EXPECT_EQ(d.g("pctStereonet", 1).W(), d.g("pctStereonet", 2).W());
  // The subset legend takes the height its rows need, at most the page's room (all of it before
  // its rows are known).
  const int room = d.g("pctStereonet", 1).H();
  EXPECT_EQ(room, 6735 - 360 - 720);
  for (const auto& [need, height] : {std::pair{0, room}, {600, 600}, {room - 1, room - 1}, {room + 2000, room}}) {
    Design n;
    n.Tab(6735);
    n.s.intSubsetLegendHeight = need;
    L::StereonetTab(n.g, n.s);
    EXPECT_EQ(n.g("pctStereonet", 1).H(), height) << need;
    EXPECT_EQ(n.g("pctStereonet", 2).T(), 3188) << need;
  }

  // Roses: with the title square, without it 0.9 as high; view 6 and back.
  for (bool title : {true, false}) {
    Design r;
    r.Tab(6735);
    r.o.bDisplayTitle = title;
    L::RoseTab(r.g, r.s, r.o, RoseView::ApparentDip);
    EXPECT_FALSE(r.g("pctRose", 4).Visible());
    EXPECT_TRUE(r.g("FraRose", 1).Visible());
    L::RoseTab(r.g, r.s, r.o, RoseView::PlanesLinesStereonets);
    const int w = r.g("pctRose", 0).W();
    EXPECT_EQ(w, (5135 * 3 / 2 + 4380 - 4320 - 300) / 3);
    EXPECT_EQ(r.g("pctRose", 0).H(), title ? w : L::Geometry::Round(w * 0.9));
    EXPECT_NEAR(r.g("pctRose", 3).W(), w, 1);
    EXPECT_EQ(r.g("pctRose", 3).L(), 4320);
    EXPECT_TRUE(r.g("pctRose", 4).Visible());
    EXPECT_FALSE(r.g("FraRose", 1).Visible());
    EXPECT_EQ(r.g("pctRose", 3).T(), 980 + r.g("pctRose", 0).H() + 120);
  }
  // A margin driven below 0 is stored as 0 and the roses start at 480.
  Design z;
  z.Tab(6735);
  z.s.intGraphicMargin[2] = -40;
  L::RoseTab(z.g, z.s, z.o, RoseView::PlanesLinesStereonets);
  EXPECT_EQ(z.s.intGraphicMargin[2], 0);
  EXPECT_EQ(z.g("pctRose", 0).T(), 480);

  // Statistics: squares up to 5520; H of 3180 or less keeps them.
  struct Stat {
    int H, side;
  };
  for (Stat c : {Stat{6735, 3555}, Stat{9000, 5520}, Stat{5000, 5000 - 3180}, Stat{3180, 3975}}) {
    Design t;
    t.Tab(c.H);
    L::StatisticsTab(t.g);
    EXPECT_EQ(t.g("pctStat", 0).H(), c.side) << c.H;
    EXPECT_EQ(t.g("pctStat", 1).H(), c.side) << c.H;
  }
}

// On a page wide enough, the statistics pictures stand at the top beside the statistics frame made
// a column, larger than under it; narrowed again, the frame and its controls go back to their
// design places above the pictures.
TEST(ProcessingTabLayout, StatisticsPicturesBesideTheFrameWhereThatMakesThemLarger) {
  Design d;
  d.Tab(9000, 11775);
  L::StatisticsTab(d.g);
  const int under = d.g("pctStat", 0).H();
  std::vector<std::pair<const char*, int>> inFrame;
  for (const char* name : {"cmbStatSubsets", "lblStatNucleus", "cmdStatSubsets", "txtStatResults"})
    for (int i : {0, 1}) inFrame.emplace_back(name, i);
  for (int i : {0, 1, 2}) inFrame.emplace_back("lblStatSelectedDataValue", i);
  for (auto c : std::vector<std::pair<const char*, int>>{{"chkStat", 0}, {"chkStat", 1}, {"chkWeighting", 3},
                                                         {"lblStat", 2}, {"txtStatLimitingConeAngle", 0},
                                                         {"VscLimitConeAngle", 0}, {"chkAutoLimitConeAngle", 0},
                                                         {"pgbProgress", 3}})
    inFrame.push_back(c);
  std::vector<Box> design;
  for (auto [name, i] : inFrame) design.push_back(d.At(name, i));
  const Box designFrame = d.At("fraStatistics");

  d.Tab(9000, 24000);
  L::StatisticsTab(d.g);
  const Box planes = d.At("pctStat", 0), lines = d.At("pctStat", 1), frame = d.At("fraStatistics");
  EXPECT_GT(planes[3], under);
  EXPECT_EQ(planes[1], 480);
  EXPECT_EQ(planes[2], planes[3]) << "square";
  EXPECT_EQ(lines[3], planes[3]);
  EXPECT_LE(planes[1] + planes[3], 9000 - 360) << "within the page's height";
  EXPECT_GT(lines[0], planes[0] + planes[2]);
  EXPECT_GT(frame[0], lines[0] + lines[2]);
  EXPECT_EQ(frame[0] + frame[2], 24000 - 120) << "the frame takes the width to the page's right";
  // Every control lies inside the frame and none overlaps another.
  std::vector<Box> now;
  for (auto [name, i] : inFrame) {
    const Box b = d.At(name, i);
    now.push_back(b);
    EXPECT_GE(b[0], 0) << name << i;
    EXPECT_LE(b[0] + b[2], frame[2]) << name << i;
    EXPECT_LE(b[1] + b[3], frame[3]) << name << i;
  }
  for (std::size_t a = 0; a < now.size(); ++a)
    for (std::size_t b = a + 1; b < now.size(); ++b) {
      const bool apart = now[a][0] + now[a][2] <= now[b][0] || now[b][0] + now[b][2] <= now[a][0] ||
                         now[a][1] + now[a][3] <= now[b][1] || now[b][1] + now[b][3] <= now[a][1];
      EXPECT_TRUE(apart) << inFrame[a].first << inFrame[a].second << " and " << inFrame[b].first
                         << inFrame[b].second;
    }

  d.Tab(9000, 11775);
  L::StatisticsTab(d.g);
  EXPECT_EQ(d.At("fraStatistics"), designFrame);
  for (std::size_t k = 0; k < inFrame.size(); ++k)
    EXPECT_EQ(d.At(inFrame[k].first, inFrame[k].second), design[k]) << inFrame[k].first << inFrame[k].second;
  EXPECT_EQ(d.g("pctStat", 0).H(), under);
  EXPECT_EQ(d.g("pctStat", 0).T(), 2820);
}

TEST(ProcessingTabLayout, PBTNormalArrangement) {
  struct Case {
    bool symbol;
    int tab;
    double left;
    Box net;
    std::array<int, 2> progress;
    int coneTop;
  };
  const Case cases[] = {
      {false, 4, 9515, {4320, 980, 5135, 5135}, {4320, 720}, 6105},
      {true, 4, 5135 * 1.33 + 4380, {4320, 980, 6830, 5135}, {9720, 360}, 6105},
  };
  for (const Case& c : cases) {
    Design d;
    d.Tab(6735);
    d.o = Plain();
    d.o.bDrawStressSymbol = c.symbol;
    L::PBTTab(d.g, d.s, d.o, c.tab);
    EXPECT_EQ(d.s.bGraphicSidePanel, c.symbol);
    EXPECT_EQ(d.g("fraProcessing", 4).L(), L::Geometry::Round(c.left));
    EXPECT_EQ(d.g("fraProcessing", 4).T(), 360);
    EXPECT_EQ(d.g("fraProcessing", 4).H(), 6015);
    EXPECT_EQ(d.At("pctPBT", 0), c.net);
    EXPECT_EQ(d.g("pgbProgress", 4).L(), c.progress[0]);
    EXPECT_EQ(d.g("pgbProgress", 4).T(), c.progress[1]);
    EXPECT_EQ(d.g("txtStatLimitingConeAngle", 1).T(), c.coneTop);
    EXPECT_EQ(d.g("chkAutoLimitConeAngle", 1).T(), c.coneTop + 50);
    EXPECT_EQ(d.g("pctPBT", 4).H(), L::Geometry::Round(5135 / 3.2));
    // Three equal axis nets stacked with a gap.
    const int side = d.g("pctPBT", 1).W();
    EXPECT_EQ(d.g("pctPBT", 3).W(), side);
    EXPECT_EQ(d.g("fraProcessing", 4).W(), side + 170);
    EXPECT_GT(d.g("pctPBT", 2).T(), d.g("pctPBT", 1).T() + side);
  }
}

TEST(ProcessingTabLayout, PBTColumnsByDividerAndTab) {
  // The divider's left edge picks the column of the limiting-cone row: the margin that places it.
  struct Case {
    int H, m, tab;
    int coneLeft, checkLeft, progressLeft, progressTop;
  };
  const Case cases[] = {
      {6735, 1318, 4, 5800, 4320, 4320, 360 + 360},   // L = 7880: A
      {6735, 817, 4, 5880, 6720, 4320, 720},          // L = 8881: B
      {6735, 500, 4, 5880, 6720, 4320, 720},          // L = 9515: C
      {6735, 500, 2, 5970, 6720, 6100, 360},          // another tab: D
  };
  for (const Case& c : cases) {
    Design d;
    d.Tab(c.H);
    d.o = Plain();
    d.s.intGraphicMargin[4] = c.m;
    L::PBTTab(d.g, d.s, d.o, c.tab);
    EXPECT_EQ(d.g("txtStatLimitingConeAngle", 1).L(), c.coneLeft) << c.m;
    EXPECT_EQ(d.g("chkAutoLimitConeAngle", 1).L(), c.checkLeft) << c.m;
    EXPECT_EQ(d.g("pgbProgress", 4).L(), c.progressLeft) << c.m;
    EXPECT_EQ(d.g("pgbProgress", 4).T(), c.progressTop) << c.m;
    EXPECT_EQ(d.g("pctPBT", 0).Visible(), c.tab == 4);
    EXPECT_EQ(d.g("cmdPBTMode").Visible(), c.tab == 4);
  }
  // Exactly 8500 is column B, 9500 column C, 11075 sends the progress bar to 9720, 360.
  struct Edge {
    int H, left;
    char column;
  };
  for (Edge e : {Edge{6736, 8500, 'B'}, {6736, 9500, 'C'}, {6735, 11075, 'X'}}) {
    Design d;
    d.Tab(e.H);
    d.o = Plain();
    d.s.intGraphicMargin[4] = (e.H - 600 - (e.left - 4380)) / 2;
    L::PBTTab(d.g, d.s, d.o, 4);
    ASSERT_EQ(d.g("fraProcessing", 4).L(), e.left);
    const int bottom = d.g("pctPBT", 0).T() + d.g("pctPBT", 0).H();
    if (e.column == 'B') {
      EXPECT_EQ(d.g("chkAutoLimitConeAngle", 1).L(), 6720);
      EXPECT_EQ(d.g("chkAutoLimitConeAngle", 1).T(), bottom + 50);
    } else if (e.column == 'C') {
      EXPECT_EQ(d.g("txtStatLimitingConeAngle", 1).T(), e.H - 630);
      EXPECT_EQ(d.g("pgbProgress", 4).L(), 4320);
    } else {
      EXPECT_EQ(d.g("pgbProgress", 4).L(), 9720);
      EXPECT_EQ(d.g("pgbProgress", 4).T(), 360);
    }
  }
}

TEST(ProcessingTabLayout, PBTSeparationArrangement) {
  Design d;
  d.Tab(6735);
  d.o = Plain();
  d.s.bPBTModeSeparate = true;
  L::PBTTab(d.g, d.s, d.o, 4);
  EXPECT_FALSE(d.g("pctPBT", 4).Visible());
  EXPECT_FALSE(d.g("fraPBT", 0).Visible());
  EXPECT_EQ(d.At("fraProcessing", 4), (Box{120, 2760, 11015, 3615}));
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(d.At("pctPBT", i), (Box{(i - 1) * 3675, 0, 3615, 3615})) << i;
  EXPECT_EQ(d.At("pctPBT", 0), (Box{120, 360, 2340, 2340}));
  EXPECT_TRUE(d.g("txtStatResults", 2).Visible());
  EXPECT_EQ(d.g("cmdStatSubsets", 2).L(), 8680);

  // A tab no higher than the first axis net's top + 360 leaves the nets and frames alone.
  Design low;
  low.Tab(500);
  low.s.bPBTModeSeparate = true;
  const Box frame = low.At("fraProcessing", 4);
  const int modeTop = low.g("cmdPBTMode").T();
  L::PBTTab(low.g, low.s, low.o, 4);
  EXPECT_EQ(low.At("fraProcessing", 4), frame);
  EXPECT_EQ(low.g("cmdPBTMode").T(), modeTop);
  EXPECT_EQ(low.g("cmbStatSubsets", 2).T(), 480);
}

TEST(ProcessingTabLayout, RightDihedron) {
  struct Case {
    int H, m;
    bool panel;
    int frameLeft, frameWidth, side;
    std::array<int, 2> tops;
  };
  const Case cases[] = {
      {6735, 500, false, 9515, 2140, 1900, {659, 3576}},
      {4000, 240, false, 7300, 1730, 1490, {180, 1730}},
  };
  for (const Case& c : cases) {
    Design d;
    d.Tab(c.H);
    d.o = Plain();
    d.s.intGraphicMargin[5] = c.m;
    L::DiederTab(d.g, d.s, d.o, 5);
    EXPECT_EQ(d.g("fraProcessing", 5).L(), c.frameLeft);
    EXPECT_EQ(d.g("fraProcessing", 5).W(), c.frameWidth);
    EXPECT_EQ(d.g("pctDiederSelNet", 0).W(), c.side);
    EXPECT_EQ(d.g("pctDiederSelNet", 1).H(), c.side);
    EXPECT_EQ(d.g("pctDiederSelNet", 0).T(), c.tops[0]);
    EXPECT_EQ(d.g("pctDiederSelNet", 1).T(), c.tops[1]);
    EXPECT_TRUE(d.g("fraProcessing", 5).Visible());
  }
  // A side panel leaves the count frame under 450 wide; another tab hides it and the nets while
  // the inset follows its option.
  Design p;
  p.Tab(6735);
  p.o = Plain();
  p.o.bPlotHistogram = true;
  p.o.bDrawStressInsert = true;
  L::DiederTab(p.g, p.s, p.o, 2);
  const int left = L::Geometry::Round(5135 * 1.33 + 4380);
  EXPECT_EQ(p.g("fraProcessing", 5).L(), left);
  EXPECT_EQ(p.g("fraProcessing", 5).W(), 11775 - left - 120);
  EXPECT_EQ(p.g("pctDiederSelNet", 0).W(), 11775 - left - 120 - 240);
  EXPECT_EQ(p.At("pctDiederStereonet", 0), (Box{4320, 980, left - 4380, 5135}));
  EXPECT_FALSE(p.g("fraProcessing", 5).Visible());
  EXPECT_FALSE(p.g("pctDiederSelNet", 1).Visible());
  EXPECT_TRUE(p.g("pctDiederStereonet", 1).Visible());
}

TEST(ProcessingTabLayout, OptimisationCaptionsAndColumns) {
  struct Caption {
    int width;
    const char* text;
  };
  for (Caption c : {Caption{799, "Unc."}, {800, "Uncert."}, {1199, "Uncert."}, {1200, "Uncertainties"}})
    EXPECT_STREQ(L::UncertaintiesCaption(c.width), c.text) << c.width;
  EXPECT_STREQ(L::StabilityCaption(1499), "Stability");
  EXPECT_STREQ(L::StabilityCaption(1500), "Stability Curves");

  // Two columns only when the room right of the divider exceeds 2w + 240.
  for (int W : {11775, 16000}) {
    Design d;
    d.Tab(6735, W);
    d.o = Plain();
    L::OptimTab(d.g, d.s, d.o, 6, true);
    const int w = d.g("pctRegression", 0).W();
    // The room right of the divider's place for the net.
    const auto& net = d.g("pctShearStereonet", 0);
    const auto& fr = d.g("fraProcessing", 6);
    const int room = W - (net.W() + 4380) - 120;
    const bool two = d.g("pctRegression", 3).L() > d.g("pctRegression", 0).L();
    EXPECT_EQ(two, room > 2 * w + 240) << W;
    const int frame = two ? 2 * w + 240 : L::Geometry::Round(6015 / 3.645);
    EXPECT_EQ(fr.W(), frame);
    // The width left over goes to both sides of the net: the frame ends the page, the net stands in
    // the middle between the left frame and the divider.
    if (W > 11775) {
      EXPECT_NEAR(fr.L() + fr.W(), W - 120, 1) << W;
    }
    EXPECT_NEAR(net.L() - 4320, fr.L() - 60 - (net.L() + net.W()), 1) << W;
    EXPECT_EQ(d.g("cmdShearRegressionCurvesUpdate", 0).W(), d.g("fraProcessing", 6).W() - 160);
  }
}

TEST(ProcessingTabLayout, TheUncertaintyTableKeepsItsRowsInsideTheOptimisationFrame) {
  struct Case {
    int optimHeight;
    bool lifted;  // the caption row's button pressed
    int top;
    bool button;  // shown
  };
  // Frame 1785 high: under the separation frame from a 7605-twip frame on; lifted over the
  // separation frame below that, never into the stress frame.
  const Case cases[] = {{9000, false, 5760, false}, {9000, true, 5760, false}, {7605, true, 5760, false},
                        {7604, false, 5760, true},  {7604, true, 3960, true},  {6270, true, 3960, true},
                        {5000, true, 3155, true},   {3000, true, 1935, true}};
  for (const Case& c : cases) {
    Design d;
    d.g("fraRotationalOptimisation").H(c.optimHeight);
    d.g("cmdSigmaOptimize", 5).Caption(c.lifted ? "Bottom" : "Top");
    L::UncertaintiesTable(d.g);
    const auto& frame = d.g("fraUncertainties");
    EXPECT_EQ(frame.T(), c.top) << c.optimHeight << " " << c.lifted;
    EXPECT_EQ(d.g("cmdSigmaOptimize", 5).Visible(), c.button) << c.optimHeight;
    if (c.lifted && c.optimHeight >= 1935 + 1785 + 60) {
      EXPECT_LE(frame.T() + frame.H() + 60, c.optimHeight) << "every row shown";
    }
  }
  // Where the rows fit, a lifted table comes back down and its button reads "Top" again.
  Design d;
  d.g("fraRotationalOptimisation").H(9000);
  d.g("cmdSigmaOptimize", 5).Caption("Bottom");
  L::UncertaintiesTable(d.g);
  EXPECT_EQ(d.g("cmdSigmaOptimize", 5).Caption(), "Top");
}

TEST(ProcessingTabLayout, OptimisationRedrawsOnAResizeOnlyWhenTheArrangementChanges) {
  Design d;
  d.Tab(6735, 16000);
  d.o = Plain();
  // First resize after opening: two columns chosen, so a redraw.
  d.s.bFormResized = true;
  EXPECT_TRUE(L::OptimTab(d.g, d.s, d.o, 6, true));
  EXPECT_TRUE(d.s.bStabilityTwoColumns);
  EXPECT_FALSE(d.s.bFormResized);
  // Same arrangement: the resize's request is dropped.
  d.s.bFormResized = true;
  EXPECT_FALSE(L::OptimTab(d.g, d.s, d.o, 6, true));
  // Narrower: one column, a redraw.
  d.Tab(6735, 11775);
  d.s.bFormResized = true;
  EXPECT_TRUE(L::OptimTab(d.g, d.s, d.o, 6, false));
  EXPECT_FALSE(d.s.bStabilityTwoColumns);
  // Another tab: the request stands, the arrangement is not recorded, bFormResized cleared.
  d.Tab(6735, 16000);
  d.s.bFormResized = true;
  EXPECT_TRUE(L::OptimTab(d.g, d.s, d.o, 2, true));
  EXPECT_FALSE(d.s.bStabilityTwoColumns);
  EXPECT_FALSE(d.s.bFormResized);
}

TEST(ProcessingTabLayout, TendencySwitchesByDivider) {
  struct Case {
    int margin;  // sets L = 6135 - 2m + 4380 (square net)
    std::array<int, 2> tsn, tdn;
    bool extraShown;
  };
  // L = 10255 (8900..12000): both rows at 6000; L = 7855 (below 7600? no: 7600..8900).
  const Case cases[] = {{130, {6000, 360}, {6000, 600}, true},
                        {1330, {6000, 360}, {6000, 600}, false},
                        {1600, {4320, 600}, {4320, 840}, false}};
  for (const Case& c : cases) {
    Design d;
    d.Tab(6735);
    d.o = Plain();
    d.s.intGraphicMargin[6] = c.margin;
    L::OptimTab(d.g, d.s, d.o, 6, false);
    EXPECT_EQ((std::array<int, 2>{d.g("chkSmoothing", 0).L(), d.g("chkSmoothing", 0).T()}), c.tsn) << c.margin;
    EXPECT_EQ((std::array<int, 2>{d.g("chkSmoothing", 2).L(), d.g("chkSmoothing", 2).T()}), c.tdn) << c.margin;
    EXPECT_EQ(d.g("chkRose", 10).L(), d.g("chkSmoothing", 0).L() + 720);
    EXPECT_EQ(d.g("cmdShearRegressionCurvesUpdate", 1).Visible(), c.extraShown) << c.margin;
    EXPECT_FALSE(d.g("cmdShearRegressionCurvesUpdate", 2).Visible());
  }
  // L of 12000 or more: one row.
  Design w;
  w.Tab(6735, 20000);
  w.o = Plain();
  w.s.intGraphicMargin[6] = -800;
  L::OptimTab(w.g, w.s, w.o, 6, false);
  ASSERT_GE(w.g("fraProcessing", 6).L(), 12000);
  EXPECT_EQ(w.g("chkRose", 13).L(), 6000 + 3 * 780);
  EXPECT_EQ(w.g("cmdShearRegressionCurvesUpdate", 1).L(), 9180);
}

// A resize on another tab places the optimisation tab's switches and its second Uncertainties
// button for that tab's divider, as a pass on the tab itself does: reached afterwards, the tab
// shows them at their places, not at their design places over the read-out row.
TEST(ProcessingTabLayout, SwitchesOfTheMethodTabsArePlacedOnAPassOnAnotherTab) {
  struct Case {
    int margin;
    int tab;  // the tab the pass runs on
  };
  const Case cases[] = {{130, 1}, {130, 4}, {-800, 1}, {1330, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE("margin " + std::to_string(c.margin) + " tab " + std::to_string(c.tab));
    Design on, off;
    for (Design* d : {&on, &off}) {
      d->Tab(6735, c.margin < 0 ? 20000 : 11775);
      d->o = Plain();
      d->s.intGraphicMargin[6] = c.margin;
    }
    L::OptimTab(on.g, on.s, on.o, 6, false);
    L::OptimTab(off.g, off.s, off.o, c.tab, false);
    for (auto [name, index] : {std::pair<const char*, int>{"chkSmoothing", 0}, {"chkSmoothing", 2}, {"chkRose", 10},
                               {"chkRose", 13}, {"cmdShearRegressionCurvesUpdate", 1}})
      EXPECT_EQ(off.At(name, index), on.At(name, index)) << name << "(" << index << ")";
    if (off.g("fraProcessing", 6).L() < 8900) continue;  // no room for the button: it stays hidden
    // Nothing of the row lies over another, nor over the read-out row at the tab's bottom.
    const Box button = off.At("cmdShearRegressionCurvesUpdate", 1);
    for (auto [name, index] : {std::pair<const char*, int>{"chkSmoothing", 0}, {"chkSmoothing", 2}, {"chkRose", 10},
                               {"chkRose", 13}}) {
      const Box b = off.At(name, index);  // left, top, width, height
      EXPECT_TRUE(b[0] + b[2] <= button[0] || button[0] + button[2] <= b[0] || b[1] + b[3] <= button[1] ||
                  button[1] + button[3] <= b[1])
          << name << "(" << index << ")";
    }
    EXPECT_LT(button[1] + button[3], 6735 - 330);
  }
}

// The optimisation frame holds its uncertainty table under the separation frame whatever the
// tab's height: on a low tab the frame reaches past the tab's bottom (the page scrolls to it),
// on a tall one it ends where the tab does. The floating boxes still follow the tab's height.
TEST(ProcessingTabLayout, TheOptimisationFrameHoldsItsUncertaintyTableWhole) {
  const int top = 360, need = L::kUncertaintiesBottom + 1785 + 60;
  for (int H : {4000, 6735, need + top + 120 - 1, need + top + 120, 12000}) {
    SCOPED_TRACE(H);
    Design d;
    d.g("fraSubsetManager").W(3200);
    // A window whose tab area is H high.
    ASSERT_EQ(L::Panes(d.g, d.s, {15480, 10360, forms::vbNormal}), L::PaneOutcome::TabInterior);
    d.Tab(H);
    EXPECT_EQ(L::OptimisationFrameHeight(d.g, H), std::max(H - top - 120, need));
    d.g("fraRotationalOptimisation").H(L::OptimisationFrameHeight(d.g, H));
    L::UncertaintiesTable(d.g);
    const auto& table = d.g("fraUncertainties");
    const auto& separation = d.g("fraShearDataOptimSep", 0);
    EXPECT_LE(table.T() + table.H(), d.g("fraRotationalOptimisation").H());
    EXPECT_GE(table.T(), separation.T() + separation.H() - 15) << "the separation frame stays uncovered";
    EXPECT_FALSE(d.g("cmdSigmaOptimize", 5).Visible());
  }
  // The uncertainties' floating box opens on a low tab as before.
  Design d;
  d.Tab(6735);
  L::Floating f;
  f.allow = true;
  const L::TabPass pass = L::TabInterior(d.g, d.s, d.o, 6, RoseView::PlanesLinesStereonets, false, {15480, 10360, 0}, f);
  bool opens = false;
  for (const L::BoxAction& a : pass.boxes) opens |= a.box == L::Box::Uncertainties;
  EXPECT_TRUE(opens);
}

TEST(ProcessingTabLayout, StabilityMohrAndRotations) {
  Design d;
  d.Tab(6735);
  d.s.intGraphicMargin[7] = 240;
  d.s.intGraphicMargin[8] = 240;
  L::StabilityTab(d.g, d.s);
  const int L7 = L::Geometry::Round(5655 * 1.356 + 4380);
  EXPECT_EQ(d.g("fraProcessing", 7).L(), L7);
  const int w = L::Geometry::Round((L7 - 4500) / 2.0);
  const int h = L::Geometry::Round(w * 0.732);
  EXPECT_EQ(d.At("pctRegressionCurve", 0), (Box{4320, 720, w, h}));
  EXPECT_EQ(d.At("pctRegressionCurve", 3), (Box{4320 + w + 120, 720 + h + 120, w, h}));

  L::MohrTab(d.g, d.s);
  const int L8 = L::Geometry::Round(5655 * 1.33 + 4380);
  EXPECT_EQ(d.g("fraProcessing", 8).L(), L8);
  EXPECT_EQ(d.At("pctMohr"), (Box{4320, 720, L8 - 4380, 5655}));
  // Too narrow a tab for the stereogram frame: the frame and the net keep rules 6 to 8.
  EXPECT_EQ(d.At("pctShearStereonet", 2), (Box{120, 210, 5259, 5655}));
  EXPECT_EQ(d.g("fraProcessing", 8).W(), 5259 + 240);
  // Narrowed to fit: the net's height follows its width; wide: the frame is 240 wider than it.
  struct Case {
    int W, frame, net, netHeight;
  };
  for (Case c : {Case{L8 + 120 + 3000, 3000, 2760, 2968}, {20000, 5499, 5259, 5655}}) {
    Design n;
    n.Tab(6735, c.W);
    n.s.intGraphicMargin[8] = 240;
    L::MohrTab(n.g, n.s);
    EXPECT_EQ(n.g("fraProcessing", 8).W(), c.frame) << c.W;
    EXPECT_EQ(n.g("pctShearStereonet", 2).W(), c.net) << c.W;
    EXPECT_EQ(n.g("pctShearStereonet", 2).H(), c.netHeight) << c.W;
  }

  // Rotations: the frame never right of W - 240, square nets.
  Design r;
  r.Tab(6735, 9000);
  L::RotationTab(r.g, r.s, r.o);
  EXPECT_EQ(r.g("fraProcessing", 9).L(), 8760);
  const int s = L::Geometry::Round((8760 - 2055 - 240) / 2.0);
  EXPECT_EQ(r.At("PctRotation", 0), (Box{120, 720, s, s}));
  EXPECT_EQ(r.g("PctRotation", 1).L(), 120 + s + 60 + 2055 + 60);
  // Under the nets and the column between them (the colour boxes end at 5040 + 195) the read-out
  // rows, a caption and its value kept together, what does not fit before the side frame (less
  // 60) on the next line: the rotated datum stretched to the frame, the regime under the tensor.
  L::ReadoutLabels(r.g);
  const int row = std::max(720 + s, 5040 + 195) + 60;
  struct Cell {
    const char* name;
    int index;
    Box box;
  };
  for (Cell c : {Cell{"lblCoord", 24, {120, row, 600, 195}}, {"lblCoord", 29, {3820, row, 3300, 195}},
                 {"lblCoord", 30, {120, row + 255, 700, 195}}, {"lblCoord", 31, {880, row + 255, 8700 - 880, 195}},
                 {"lblRotation", 15, {120, row + 510, 1200, 195}}, {"lblRotation", 27, {7540, row + 510, 500, 195}},
                 {"lblRotation", 28, {120, row + 765, 450, 195}}, {"lblRotation", 29, {630, row + 765, 600, 195}}})
    EXPECT_EQ(r.At(c.name, c.index), c.box) << c.name << c.index;
  EXPECT_EQ(r.g("lblDataDetail", 8).T(), 6735 - 330);
  EXPECT_EQ(r.g("PctRotation", 3).W(), L::Geometry::Round(s / 4.0));
  // At every size: the rows end short of the side frame, overlap nothing of the tab nor one
  // another, and stay above the data-detail line, which keeps its place wherever the tab is tall
  // enough for the column of rotation frames and the rows it wraps into; the nets stay square.
  for (auto [H, W] : {std::pair{3000, 16000}, {4500, 16000}, {5900, 9000}, {6735, 7000}, {6735, 11775},
                      {6735, 24000}, {10000, 12000}, {10000, 30000}}) {
    Design t;
    t.Tab(H, W);
    L::RotationTab(t.g, t.s, t.o);
    L::ReadoutLabels(t.g);
    const std::string at = std::to_string(H) + "x" + std::to_string(W);
    std::vector<std::pair<std::string, Box>> cells, others;
    for (int i = 24; i <= 31; ++i) cells.push_back({"lblCoord" + std::to_string(i), t.At("lblCoord", i)});
    for (int i = 15; i <= 29; ++i) cells.push_back({"lblRotation" + std::to_string(i), t.At("lblRotation", i)});
    for (auto [name, index] : {std::pair<const char*, int>{"PctRotation", 0}, {"PctRotation", 1}, {"fraRotation", 0},
                               {"fraRotation", 1}, {"chkRose", 16}, {"chkRose", 17}, {"lblDataDetail", 8}})
      others.push_back({std::string(name) + std::to_string(index), t.At(name, index)});
    const auto overlap = [](const Box& a, const Box& b) {
      return a[0] < b[0] + b[2] && b[0] < a[0] + a[2] && a[1] < b[1] + b[3] && b[1] < a[1] + a[3];
    };
    const int frameLeft = t.g("fraProcessing", 9).L();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_LE(cells[i].second[0] + cells[i].second[2], frameLeft - 60) << at << " " << cells[i].first;
      for (std::size_t j = i + 1; j < cells.size(); ++j)
        EXPECT_FALSE(overlap(cells[i].second, cells[j].second)) << at << " " << cells[i].first << " " << cells[j].first;
      for (const auto& o : others)
        EXPECT_FALSE(overlap(cells[i].second, o.second)) << at << " " << cells[i].first << " " << o.first;
    }
    if (H >= 6735 && W >= 9000) {
      EXPECT_EQ(t.g("lblDataDetail", 8).T(), H - 330) << at;
    }
    EXPECT_EQ(t.g("PctRotation", 0).W(), t.g("PctRotation", 0).H()) << at;
  }
  r.o.bDrawStressInsert = false;
  L::RotationTab(r.g, r.s, r.o);
  EXPECT_FALSE(r.g("PctRotation", 2).Visible());
}

TEST(ProcessingTabLayout, ReadoutLabelsAndSideFrames) {
  Design d;
  d.Tab(6735);
  L::ReadoutLabels(d.g);
  struct Case {
    const char* name;
    int index, left, top;
  };
  for (Case c : {Case{"lblCoord", 19, 3640, 6405}, {"lblCoord", 11, 8320, 6405}, {"lblCoord", 3, 7840, 6405},
                 {"lblDataDetail", 3, 120, 6405}, {"lblDataDetail", 8, 120, 6405},
                 {"lblDataDetail", 5, 4320, 6405}}) {
    EXPECT_EQ(d.g(c.name, c.index).L(), c.left) << c.name << c.index;
    EXPECT_EQ(d.g(c.name, c.index).T(), c.top) << c.name << c.index;
    EXPECT_EQ(d.g(c.name, c.index).W(), 11775 - c.left - 120) << c.name << c.index;
  }
  for (int tab : {3, 7}) {
    L::SideFrameVisibility(d.g, tab);
    for (int i : {1, 2, 4, 5, 6, 7, 8, 9}) {
      EXPECT_EQ(d.g("fraProcessing", i).Visible(), i == tab);
      EXPECT_EQ(d.g("ProcessingVLine", i).Y2(), d.g("fraProcessing", i).H());
    }
  }
}

TEST(ProcessingTabLayout, OpeningMarginFollowsThePictureUntilTheDividerPassesTheMinimum) {
  // Tab 1's divider at 9156 > 6380: the margin stays and the net grows with the tab.
  Design d;
  d.Tab(6735);
  L::TabInterior(d.g, d.s, d.o, 1, RoseView::PlanesLinesStereonets, true, {}, {});
  EXPECT_EQ(d.s.intGraphicMargin[1], 500);
  d.Tab(7735);
  L::TabInterior(d.g, d.s, d.o, 1, RoseView::PlanesLinesStereonets, true, {}, {});
  EXPECT_EQ(d.s.intGraphicMargin[1], 500);
  EXPECT_EQ(d.g("pctStereonet", 0).H(), 6135);
  // Divider at the minimum: the net keeps its height, the margin takes the change.
  Design m;
  m.Tab(6735);
  m.s.intGraphicMargin[1] = 1500;  // L = 3135 x 0.93 + 4380 = 7296 > 6380
  m.g("fraProcessing", 1).L(6380);
  m.g("pctStereonet", 0).H(3000);
  L::TabInterior(m.g, m.s, m.o, 1, RoseView::PlanesLinesStereonets, true, {}, {});
  EXPECT_EQ(m.s.intGraphicMargin[1], (6735 - 3000 - 600) / 2 + 1);  // 1567.5 to even
  EXPECT_NEAR(m.g("pctStereonet", 0).H(), 3000, 1);
  // The statistics and rotation tabs change no margin.
  for (int tab : {3, 9, 0}) {
    Design t;
    t.Tab(6735);
    t.g("fraProcessing", 1).L(6000);
    t.g("fraProcessing", 9).L(6000);
    L::TabInterior(t.g, t.s, t.o, tab, RoseView::PlanesLinesStereonets, true, {}, {});
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(t.s.intGraphicMargin[static_cast<std::size_t>(k)], 500) << tab;
  }
}

TEST(ProcessingTabLayout, PassEndsEarlyWhenOnlyTheHeightChanged) {
  struct Case {
    L::Window w;
    bool initialising, bRedraw;
    int tab;
    bool endedEarly, redraw;
  };
  const Case cases[] = {{{15480, 9000, 0}, false, true, 1, true, false},   // height alone
                        {{15000, 10360, 0}, false, true, 1, false, true},  // width
                        {{15000, 10360, 0}, true, true, 1, false, false},  // initialising
                        {{15000, 10360, 0}, false, false, 1, false, false},
                        {{15000, 10360, 0}, false, true, 0, false, false}};  // data sheet tab
  for (const Case& c : cases) {
    Design d;
    d.s.intFormHeight = 10360;
    d.s.intFormWidth = 15480;
    d.s.FormInitialize = c.initialising;
    const L::TabPass p = L::TabInterior(d.g, d.s, d.o, c.tab, RoseView::PlanesLinesStereonets, c.bRedraw, c.w, {});
    EXPECT_EQ(p.endedEarly, c.endedEarly);
    EXPECT_EQ(p.redraw, c.redraw);
  }
}

TEST(ProcessingFloatingBoxes, DecisionByTabAndFrameHeight) {
  using A = L::BoxAction;
  using B = L::Box;
  struct Case {
    bool allow;
    int tab, pbt, dieder, optim;
    std::array<bool, 3> loaded;
    std::vector<A> actions;
  };
  const Case cases[] = {
      {false, 5, 0, 100, 100, {}, {}},
      {true, 5, 0, 5159, 0, {}, {{A::Open, B::Dieder}}},
      {true, 5, 0, 5159, 0, {true, true, false}, {{A::Close, B::ShearOptim}, {A::Raise, B::Dieder}}},
      {true, 5, 0, 5160, 0, {true, false, false}, {{A::Close, B::Dieder}}},
      {true, 6, 0, 0, 5800, {}, {{A::Open, B::Uncertainties}}},
      {true, 6, 0, 0, 7559, {false, false, true}, {{A::Raise, B::Uncertainties}}},
      {true, 6, 0, 0, 5799, {true, false, false},
       {{A::Close, B::Dieder}, {A::Open, B::ShearOptim}, {A::Open, B::Uncertainties}}},
      {true, 6, 0, 0, 7560, {false, true, true}, {{A::Close, B::ShearOptim}, {A::Close, B::Uncertainties}}},
      {true, 4, 5100, 0, 0, {true, true, true}, {{A::Close, B::ShearOptim}, {A::Close, B::Dieder}}},
      {true, 4, 5500, 0, 0, {true, true, true}, {{A::Close, B::ShearOptim}}},
      {true, 2, 0, 0, 0, {true, true, true}, {}},
  };
  for (const Case& c : cases) {
    L::Floating f;
    f.allow = c.allow;
    f.loaded = c.loaded;
    EXPECT_EQ(L::FloatingStep(f, c.tab, c.pbt, c.dieder, c.optim), c.actions)
        << c.tab << " " << c.dieder << " " << c.optim;
  }
  // In normal state a box's bottom is at main frame top + 5550 (+ 8050 for the uncertainties).
  const L::Point p = L::BoxPlace(L::Box::Dieder, 300, 200, 1000, 1740);
  EXPECT_EQ(p.x, 1300);
  EXPECT_EQ(p.y + 1740, 200 + 5550);
  EXPECT_EQ(L::BoxPlace(L::Box::Uncertainties, 0, 0, 0, 1884).y + 1884, 8050);
}

TEST(ProcessingGraphicSize, PresetsAndDefault) {
  const std::array<int, 5> tops{4000, 5000, 6000, 6800, 9000}, margins{120, 160, 200, 240, 300};
  for (int i = 0; i < 5; ++i) {
    L::GraphicSize s{};
    ASSERT_TRUE(L::GraphicSizePreset(i, s));
    EXPECT_EQ(s.dataTop, tops[static_cast<std::size_t>(i)]);
    EXPECT_EQ(s.margin, margins[static_cast<std::size_t>(i)]);
  }
  L::GraphicSize s{1, 2};
  EXPECT_FALSE(L::GraphicSizePreset(5, s));
  EXPECT_FALSE(L::GraphicSizePreset(-1, s));
  EXPECT_EQ(s.dataTop, 1);
  L::GraphicSizePreset(L::kDefaultGraphicSize, s);
  EXPECT_EQ(s.dataTop, 6800);
}

TEST(ProcessingGridColumns, UnhiddenWidthsByTab) {
  const auto t4 = L::UnhiddenColumnWidths(4), t5 = L::UnhiddenColumnWidths(5), t7 = L::UnhiddenColumnWidths(7);
  EXPECT_EQ(t4[3], 2000);
  EXPECT_EQ(t4[24], 1100);
  for (int c = 15; c <= 23; ++c) EXPECT_EQ(t4[static_cast<std::size_t>(c)], 0);
  EXPECT_EQ(t5[15], 1000);
  EXPECT_EQ(t5[16], 3000);
  EXPECT_EQ(t5[17], 0);
  EXPECT_EQ(t7[15], 1000);
  EXPECT_EQ(t7[23], 600);
  EXPECT_EQ(t7[24], 4000);
  EXPECT_EQ(t7[35], 0);
}

TEST(ProcessingDialogsInFront, OptionPagesByTab) {
  const int graphic[] = {-2, 0, 1, 2, 3, 4, 5, 5, 6, 7};
  const int processing[] = {-1, -1, 0, 1, 2, 3, 4, 4, 4, -1};
  for (int t = 1; t <= 9; ++t) {
    EXPECT_EQ(L::GraphicOptionsPage(t), graphic[t]) << t;
    EXPECT_EQ(L::ProcessingOptionsPage(t), processing[t]) << t;
  }
}

TEST(ProcessingDividers, HoverBands) {
  struct Case {
    L::Frame frame;
    int width;
    double X, Y;
    int border;
  };
  const Case cases[] = {
      {{"fraData"}, 12000, 500, 60, L::DataDivider},   {{"fraData"}, 12000, 500, 130, L::DataDivider},
      {{"fraData"}, 12000, 500, 59.5, L::None},        {{"fraData"}, 12000, 500, 130.5, L::None},
      {{"fraSubsetManager"}, 3200, 3120, 0, L::SubsetManagerDivider},
      {{"fraSubsetManager"}, 3200, 3179, 0, L::SubsetManagerDivider},
      {{"fraSubsetManager"}, 3200, 3180, 0, L::None},  {{"fraSubsetManager"}, 3200, 3119, 0, L::None},
      {{"fraProcessing", 4}, 2000, 20, 0, L::SideFrame}, {{"fraProcessing", 4}, 2000, 60, 0, L::None},
      {{"fraProcessing", 4}, 2000, 19, 0, L::None},    {{"fraProcessing", 0}, 2000, 30, 0, L::None},
      {{"fraSubsetManager"}, 3200, 500, 100, L::None},  // a frame only hits its own divider
  };
  for (const Case& c : cases) {
    const L::Hover h = L::DetectFrameBorder(c.frame, c.width, c.X, c.Y);
    EXPECT_EQ(h.border, c.border) << c.frame.name << " " << c.X << " " << c.Y;
    EXPECT_EQ(h.pointer, c.border == L::None             ? forms::vbDefault
                         : c.border == L::DataDivider ? forms::vbSizeNS
                                                      : forms::vbSizeWE);
  }
}

TEST(ProcessingDividers, SideFrameDragStep) {
  struct Case {
    int tab;
    double to;  // the pointer's target left edge
    int margin;
    const char* graphic;
    int index;
    Box box;
  };
  const Case cases[] = {
      {1, 9000, 758, "pctStereonet", 0, {4200, 1238, 4620, 4620}},
      {4, 9515, 500, "pctPBT", 0, {4320, 980, 5135, 5135}},
      {8, 9000, 1331, "pctMohr", -1, {4320, 1811, 4620, 3474}},
      {2, 10000, 1194, "pctRose", 1, {4320 + 1793 + 120, 1674, 1793, 1793}},
      {7, 10000, 997, "pctRegressionCurve", 3, {4320 + 2750 + 120, 1477 + 2013 + 120, 2750, 2013}},
  };
  for (const Case& c : cases) {
    Design d;
    d.Tab(6735);
    auto& fr = d.g("fraProcessing", c.tab);
    const double X = c.to - fr.L();
    EXPECT_TRUE(L::DragFrameBorder(d.g, d.s, {"fraProcessing", c.tab}, X, 0, L::SideFrame, c.tab)) << c.tab;
    EXPECT_EQ(fr.L(), c.to);
    EXPECT_EQ(d.s.intGraphicMargin[static_cast<std::size_t>(c.tab)], c.margin) << c.tab;
    EXPECT_EQ(d.At(c.graphic, c.index), c.box) << c.tab;
  }
  Design d;
  d.Tab(6735);
  L::DragFrameBorder(d.g, d.s, {"fraProcessing", 1}, 9000 - d.g("fraProcessing", 1).L(), 0, L::SideFrame, 1);
  EXPECT_EQ(d.g("pctStereonet", 1).L(), 9120);
  // Never left of the minimum: 6380, 10380 on tab 9; no move reports false.
  for (auto [tab, minimum] : {std::pair{5, 6380}, {9, 10380}}) {
    Design m;
    m.Tab(6735);
    L::DragFrameBorder(m.g, m.s, {"fraProcessing", tab}, -20000, 0, L::SideFrame, tab);
    EXPECT_EQ(m.g("fraProcessing", tab).L(), minimum);
    EXPECT_FALSE(L::DragFrameBorder(m.g, m.s, {"fraProcessing", tab}, -20000, 0, L::SideFrame, tab));
  }
  EXPECT_FALSE(L::DragFrameBorder(d.g, d.s, {"fraProcessing", 1}, 500, 0, L::None, 1));
  EXPECT_FALSE(L::DragFrameBorder(d.g, d.s, {"fraData"}, 500, 0, L::SideFrame, 1));
}

// A page wider than its design spreads its pictures; a drag of the divider then lays them from the
// left again, so that they end left of the divider.
TEST(ProcessingDividers, ADragAfterAWideLayoutKeepsThePicturesLeftOfTheDivider) {
  struct Case {
    int tab;
    const char* graphic;
    int index;
  };
  for (const Case& c : {Case{1, "pctStereonet", 0}, {2, "pctRose", 2}, {4, "pctPBT", 0}, {6, "pctShearStereonet", 0}}) {
    Design d;
    d.Tab(6735, 24000);
    d.o = Plain();
    L::StereonetTab(d.g, d.s);
    L::RoseTab(d.g, d.s, d.o, RoseView::PlanesLinesStereonets);
    L::PBTTab(d.g, d.s, d.o, 4);
    L::OptimTab(d.g, d.s, d.o, 6, false);
    auto& fr = d.g("fraProcessing", c.tab);
    auto& p = d.g(c.graphic, c.index);
    ASSERT_GT(p.L(), 4320) << c.tab << ": spread by the wide layout";
    ASSERT_LE(p.L() + p.W(), fr.L()) << c.tab;
    EXPECT_TRUE(L::DragFrameBorder(d.g, d.s, {"fraProcessing", c.tab}, -1500, 0, L::SideFrame, c.tab)) << c.tab;
    EXPECT_LE(p.L() + p.W(), fr.L()) << c.tab;
  }
}

TEST(ProcessingDividers, PBTGroupFollowsTheDividerAStepLate) {
  struct Case {
    int pbtLeft;  // of fraProcessing(4) before the step
    bool separate;
    std::array<int, 2> assess, check;
  };
  const Case cases[] = {{8000, false, {4320, 1200}, {4320, 0}},
                        {8500, false, {4320, 840}, {6720, 0}},
                        {9500, false, {7680, 360}, {6720, 6155}},
                        {9500, true, {7680, 480}, {6480, 6480}}};
  for (const Case& c : cases) {
    Design d;
    d.Tab(6735);
    d.s.bPBTModeSeparate = c.separate;
    d.g("fraProcessing", 4).L(c.pbtLeft);
    const int before = d.g("fraProcessing", 4).L();
    EXPECT_TRUE(L::DragFrameBorder(d.g, d.s, {"fraProcessing", 4}, 1000, 0, L::SideFrame, 4));
    EXPECT_EQ(d.g("fraProcessing", 4).L(), c.separate ? before : before + 1000);
    EXPECT_EQ(d.g("cmdStatSubsets", 2).L(), c.assess[0]) << c.pbtLeft;
    EXPECT_EQ(d.g("cmdStatSubsets", 2).T(), c.assess[1]) << c.pbtLeft;
    EXPECT_EQ(d.g("chkAutoLimitConeAngle", 1).L(), c.check[0]) << c.pbtLeft;
    if (c.check[1]) {
      EXPECT_EQ(d.g("chkAutoLimitConeAngle", 1).T(), c.check[1]) << c.pbtLeft;
    }
  }
}

TEST(ProcessingDividers, DataDividerAndSubsetManagerSteps) {
  Design d;
  // Data divider: top 6960, height 3975; pointer at Y = 50.
  EXPECT_TRUE(L::DragFrameBorder(d.g, d.s, {"fraData"}, 0, 50, L::DataDivider, 1));
  EXPECT_EQ(d.g("fraData").T(), 6920);
  EXPECT_EQ(d.g("fraData").H(), 4015);
  EXPECT_FALSE(L::DragFrameBorder(d.g, d.s, {"fraData"}, 0, 90, L::DataDivider, 1));
  // The current tab's side frame is never left of the minimum after a data-divider step.
  d.g("fraProcessing", 5).L(5000);
  L::DragFrameBorder(d.g, d.s, {"fraData"}, 0, 90, L::DataDivider, 5);
  EXPECT_EQ(d.g("fraProcessing", 5).L(), 6380);
  // A step to or below the bottom edge moves the top and reports no move.
  EXPECT_FALSE(L::DragFrameBorder(d.g, d.s, {"fraData"}, 0, 4015 + 200, L::DataDivider, 1));
  EXPECT_EQ(d.g("fraData").H(), 4015);
  L::DataDividerPanes(d.g);

  Design s;
  s.g("fraSubsetManager").W(3200);
  EXPECT_TRUE(L::DragFrameBorder(s.g, s.s, {"fraSubsetManager"}, 3000, 0, L::SubsetManagerDivider, 1));
  EXPECT_EQ(s.g("fraSubsetManager").W(), 3060);
  EXPECT_EQ(s.g("tvwSubsetManager").W(), 2820);
  EXPECT_EQ(s.g("LnLine", 1).X1(), 3025);
  EXPECT_EQ(s.g("LnLine", 1).X2(), 3025);
  EXPECT_FALSE(L::DragFrameBorder(s.g, s.s, {"fraSubsetManager"}, -60, 0, L::SubsetManagerDivider, 1));
  EXPECT_EQ(s.g("fraSubsetManager").W(), 3060);
  // The panes follow; a far too narrow manager never stores a negative width.
  L::SubsetManagerPanes(s.g, 15480);
  EXPECT_EQ(s.g("fraProcessing", 0).L(), 3060 + 120 + 120);
  EXPECT_EQ(s.g("fraSolutionManager").W(), 3060);
  s.g("fraSubsetManager").W(40);
  L::SubsetManagerPanes(s.g, 15480);
  EXPECT_GE(s.g("cboSolutions").W(), 0);
  EXPECT_GE(s.g("cmdSolution", 0).W(), 0);
}

TEST(ProcessingLayoutGeometry, RefusedValuesKeepTheBox) {
  Design d;
  auto& b = d.g("pctMohr");
  b.W(-5);
  b.H(1e12);
  b.L(std::nan(""));
  EXPECT_EQ(d.At("pctMohr"), (Box{4320, 960, 5055, 5655}));
  b.W(2.5);
  EXPECT_EQ(b.W(), 2);
  b.W(3.5);
  EXPECT_EQ(b.W(), 4);
  EXPECT_THROW(d.g("noSuchControl"), std::out_of_range);
  // Nothing reaches the control before Apply.
  EXPECT_EQ(d.form.Find("pctMohr")->Width(), 5055);
  d.g.Apply();
  EXPECT_EQ(d.form.Find("pctMohr")->Width(), 4);
}

}  // namespace
