#include "processing/ProcessingSheetLayout.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "platform/forms/Constants.h"

namespace ProcessingSheetLayout {
namespace {

constexpr int kGraphicLeft = 4320;  // left edge of every tab's main graphic
constexpr int kDividerGap = 60;     // between a main graphic and its side frame
constexpr int kDetailRise = 330;    // the data-detail and read-out lines stand this far above the tab's bottom
constexpr int kReadoutRowPitch = 255;  // one row of read-out labels with its gap

// 2 x m as a 16-bit product; false on overflow (the assignment that uses it is skipped).
bool TwiceMargin(int m, double& out) {
  const long t = 2L * m;
  if (t > 32767 || t < -32768) return false;
  out = static_cast<double>(t);
  return true;
}

// m + 480 as a 16-bit sum.
bool MarginTop(int m, double& out) {
  const long t = static_cast<long>(m) + 480;
  if (t > 32767 || t < -32768) return false;
  out = static_cast<double>(t);
  return true;
}

double TabHeight(Geometry& g) { return g("sstProcessing").H(); }
double TabWidth(Geometry& g) { return g("sstProcessing").W(); }

// The shared side-frame rules: height, then the divider from the margin and ratio. Given
// `side`, the room the side frame's content takes right of the divider, the divider stays far
// enough left for it to show within the page, but never left of where the page's design height
// (the page without the room a taller window gave it, `growth`) puts it: below that the page
// scrolls.
Geometry::Box& SideFrameRules(Geometry& g, int k, double r, int m, bool fullHeight, double side = 0,
                              int growth = 0) {
  auto& fr = g("fraProcessing", k);
  const double H = TabHeight(g);
  fr.H(H - fr.T() - 120 - (fullHeight ? 0 : 240));
  double m2;
  if (TwiceMargin(m, m2)) {
    fr.L((H - 600 - m2) * r + kGraphicLeft + kDividerGap);
    if (side > 0) {
      const double least = (H - growth - 600 - m2) * r + kGraphicLeft + kDividerGap;
      const double fits = TabWidth(g) - 120 - side;
      if (fr.L() > fits) fr.L(std::max(least, fits));
    }
  }
  return fr;
}

// The main graphic of a single-picture tab: as wide as the room left of the divider, r times as
// wide as high, its top at margin + 480.
void MainGraphic(Geometry::Box& p, const Geometry::Box& frame, double r, int m) {
  p.W(frame.L() - kGraphicLeft - kDividerGap);
  p.H(p.W() / r);
  double top;
  if (MarginTop(m, top)) p.T(top);
}

void Show(Geometry& g, const char* name, int index, bool v) { g(name, index).Visible(v); }

// The width the tab pages are designed for.
constexpr int kDesignTabWidth = 11775;

// How far a side frame that ends its page at `fits` moves right from where the pictures' size
// puts it: a page wider than its design spreads its extra width, the pictures keeping the size
// the page's height gives them. At the design width the frame stays by its pictures.
double Spread(Geometry& g, double frameLeft, double fits) {
  return std::clamp(fits - frameLeft, 0.0, std::max(0.0, TabWidth(g) - kDesignTabWidth));
}

}  // namespace

int OptimisationFrameHeight(Geometry& g, int tabHeight) {
  const int given = tabHeight - g("fraRotationalOptimisation").T() - 120;
  return std::max(given, kUncertaintiesBottom + g("fraUncertainties").H() + 60);
}

int DataTopGrowth(int chosenTop, int windowHeight) {
  const int extra = windowHeight - kDesignWindowHeight;
  if (extra <= 0 || chosenTop <= 0) return 0;
  return static_cast<int>(std::lround(static_cast<double>(extra) * chosenTop / (kDesignWindowHeight - 400)));
}

bool SidePanel(const Options& o) { return o.bDrawStressSymbol || o.bDrawAxisLegend || o.bPlotHistogram; }

// ---- Panes ---------------------------------------------------------------------------------------

PaneOutcome Panes(Geometry& g, State& s, const Window& w) {
  if (w.state == forms::vbMinimized) return PaneOutcome::Minimised;
  if (s.FormInitialize) {
    StoreSize(s, w);
    return PaneOutcome::SizeStored;
  }
  s.bFormResized = true;
  auto& data = g("fraData");
  const int chosenTop = data.T() - s.intDataTopGrowth;
  const int growth = DataTopGrowth(chosenTop, w.height);
  s.bTabAreaGrew = growth != s.intDataTopGrowth;
  s.intDataTopGrowth = growth;
  data.T(chosenTop + s.intDataTopGrowth);
  data.L(120);
  data.W(w.width - 300);
  data.H(std::max(0.0, static_cast<double>(w.height) - data.T() - 400));

  auto& subsets = g("fraSubsetManager");
  auto& tree = g("tvwSubsetManager");
  auto& update = g("cmdUpdate");
  auto& autoUpdate = g("cmdAutoUpdate");
  tree.W(subsets.W() - 2.0 * tree.L());
  update.L(tree.L() + 120);
  autoUpdate.L(tree.L() + 120);
  update.W(tree.W() - 240);
  autoUpdate.W(tree.W() - 240);

  auto& pane = g("fraProcessing", 0);
  pane.L(subsets.L() + subsets.W() + 120);
  pane.H(std::max(0, data.T() - pane.T()));
  if (data.T() - subsets.T() >= 0) subsets.H(data.T() - subsets.T() - 255);
  else subsets.H(0);
  g("LnLine", 0).X2(data.W());
  pane.W(std::max(0, w.width - 180 - pane.L()));

  const int S = subsets.H();
  if (S >= 300) {
    tree.H(S - 960 - 255);
    for (int i = 12; i <= 21; ++i) g("cmdSigmaOptimize", i).T(s.bAutoUpdate ? S - 365 - 255 : S - 675 - 255);
    update.T(S - 675);
    autoUpdate.T(S - 365);
  } else {
    tree.H(0);
  }

  auto& sst = g("sstProcessing");
  if (pane.H() >= 240) sst.H(pane.H() - 240);
  else pane.H(0);
  if (pane.W() >= 240) sst.W(pane.W() - 240);
  else sst.W(0);

  const int H = sst.H();
  auto& dieder = g("fraDiederResults");
  auto& optim = g("fraRotationalOptimisation");
  if (H - dieder.T() - 120 >= 10) {
    dieder.H(H - dieder.T() - 120);
    optim.H(OptimisationFrameHeight(g, H));
    // The other tabs' option frames end with the page too, as a drag of the divider leaves them.
    // Never shorter than their design height, which their options fill: a lower page scrolls.
    constexpr int kOptionFrameHeight = 6615;
    for (auto [name, index] : {std::pair<const char*, int>{"fraStereonet", -1}, {"FraRose", 0}, {"fraPBT", 0},
                               {"fraOptimisation", -1}, {"fraMohr", -1}})
      g(name, index).H(std::max(kOptionFrameHeight, H - g(name, index).T() - 120));
  } else {
    dieder.H(0);
    optim.H(0);
  }
  if (H - g("pctDiederStereonet", 0).T() - 120 >= 0) return PaneOutcome::TabInterior;
  g("pctPBT", 0).H(0);
  g("pctDiederStereonet", 0).H(0);
  g("pctShearStereonet", 0).H(0);
  return PaneOutcome::NoTabInterior;
}

void SolutionButtons(Geometry& g) {
  auto& manager = g("fraSolutionManager");
  auto& b0 = g("cmdSolution", 0);
  auto& b1 = g("cmdSolution", 1);
  auto& b2 = g("cmdSolution", 2);
  const double w = manager.W() / 3.0 - 80;
  b0.W(w);
  b1.W(b0.W());
  b2.W(b0.W());
  b0.L(90);
  b1.L(b0.L() + b0.W() + 25);
  b2.L(b1.L() + b1.W() + 20);
  if (b1.W() >= 800) {
    if (b0.Caption() == "Rec.") b0.Caption("Record");
    if (b1.Caption() == "Updt.") b1.Caption("Update");
  } else {
    if (b0.Caption() == "Record") b0.Caption("Rec.");
    if (b1.Caption() == "Update") b1.Caption("Updt.");
  }
}

void PanesAfterTabs(Geometry& g) {
  auto& data = g("fraData");
  auto& grid = g("DataNew");
  grid.L(120);
  grid.T(180);
  if (data.H() >= 300) grid.H(data.H() - 240);
  if (data.W() >= 240) grid.W(data.W() - 240);

  auto& manager = g("fraSolutionManager");
  auto& list = g("cboSolutions");
  manager.W(g("fraSubsetManager").W());
  list.W(manager.W() - list.L() - 60);
  for (const char* name : {"PgbSolutionProcessing", "txtSolutionProcessing"}) {
    g(name).L(60);
    g(name).W(list.W());
  }
  SolutionButtons(g);
}

void StoreSize(State& s, const Window& w) {
  s.intFormHeight = w.height;
  s.intFormWidth = w.width;
}

// ---- Tab sections ------------------------------------------------------------------------------

void StereonetTab(Geometry& g, State& s) {
  const int m = s.intGraphicMargin[1];
  const double column = 1.12 * (TabHeight(g) / 2 - 180) + 180;  // the legend and triangle
  auto& fr = SideFrameRules(g, 1, 0.93, m, false, column, s.intDataTopGrowth);
  auto& net = g("pctStereonet", 0);
  MainGraphic(net, fr, 0.93, m);
  // The net's size is bounded by the page's height: on a page wider than that leaves it, the width
  // over goes in thirds to both sides of the net and to the legend, whose column ends the page; the
  // triangle keeps its shape in the middle of the wider column.
  constexpr int kNetLeft = 4200;
  const double third = Spread(g, fr.L(), TabWidth(g) - 120 - column) / 3.0;
  fr.L(fr.L() + 2 * third);
  net.L(kNetLeft + third);
  // The net is drawn in a picture narrower than high, its disc bounded by the width: the picture
  // widens into the thirds beside it, towards the option column, until the page's height bounds
  // the disc (a picture 1.06 times as wide as high).
  const double wider = std::clamp(1.06 * net.H() - net.W(), 0.0, 2 * third);
  net.L(net.L() - wider / 2);
  net.W(net.W() + wider);
  const double H = TabHeight(g);
  auto& legend = g("pctStereonet", 1);
  auto& triangle = g("pctStereonet", 2);
  legend.L(fr.L() + 120);
  legend.T(360);
  // The legend takes the height its rows need, at most the room the page leaves it.
  const double room = H - legend.T() - 360 - 360;
  legend.H(s.intSubsetLegendHeight > 0 ? std::min<double>(room, s.intSubsetLegendHeight) : room);
  triangle.T(H / 2 - 180);
  triangle.L(legend.L() + third / 2);
  triangle.H(H / 2 - legend.T() - 180 + 360);
  triangle.W(triangle.H() * 1.12);
  legend.W(triangle.W() + third);
}

void RoseTab(Geometry& g, State& s, const Options& o, RoseView roseView) {
  auto& fr = SideFrameRules(g, 2, 1.5, s.intGraphicMargin[2], true, 160, s.intDataTopGrowth);
  Geometry::Box* rose[6];
  for (int i = 0; i < 6; ++i) rose[i] = &g("pctRose", i);
  rose[0]->W((fr.L() - kGraphicLeft - 300) / 3.0);
  rose[0]->H(o.bDisplayTitle ? rose[0]->W() : rose[0]->W() * 0.9);
  for (int i = 1; i <= 5; ++i) {
    rose[i]->H(rose[0]->H());
    rose[i]->W(rose[0]->W());
  }
  // The roses' size is bounded by the page's height: on a page wider than that leaves them, the
  // divider goes to the page's right and the three columns of roses spread evenly across the room.
  const double shift = Spread(g, fr.L(), TabWidth(g) - 120 - 160);
  const double spread = shift / 4.0;
  fr.L(fr.L() + shift);
  rose[0]->L(kGraphicLeft + spread);
  rose[1]->L(rose[0]->L() + rose[0]->W() + 120 + spread);
  rose[2]->L(rose[1]->L() + rose[1]->W() + 120 + spread);
  // The view on a section plane shows its frame and a wider picture of apparent dips.
  if (ReadsSectionPlane(roseView)) {
    rose[4]->Visible(false);
    rose[3]->Visible(false);
    rose[3]->W(rose[3]->H() * 1.7);
    rose[3]->L((rose[1]->L() + rose[1]->W() - rose[0]->L() - rose[3]->W()) / 2.0 + rose[0]->L());
    rose[3]->Visible(true);
    Show(g, "FraRose", 1, true);
  } else {
    rose[3]->W(o.bDisplayTitle ? rose[3]->H() : rose[3]->H() / 0.9);
    rose[3]->L(rose[0]->L());
    rose[4]->L(rose[1]->L());
    rose[4]->Visible(true);
    Show(g, "FraRose", 1, false);
  }
  rose[5]->L(rose[2]->L());
  if (s.intGraphicMargin[2] <= 0) s.intGraphicMargin[2] = 0;
  double top;
  if (MarginTop(s.intGraphicMargin[2], top)) rose[0]->T(top);
  rose[1]->T(rose[0]->T());
  rose[2]->T(rose[0]->T());
  rose[3]->T(rose[0]->T() + rose[0]->H() + 120);
  if (!ReadsSectionPlane(roseView)) rose[4]->T(rose[3]->T());
  rose[5]->T(rose[3]->T());
  Show(g, "ProcessingVLine", 2, false);
}

namespace {

// A control of the statistics frame at its design place: the two subsets' columns side by side
// above the pictures.
struct StatPlace {
  const char* name;
  int index;
  int left, top;
};
constexpr StatPlace kStatDesign[] = {
    {"cmbStatSubsets", 0, 120, 300},           {"lblStatNucleus", 0, 960, 330},
    {"cmdStatSubsets", 0, 2400, 300},          {"lblStatSelectedDataValue", 0, 4080, 330},
    {"txtStatResults", 0, 120, 720},           {"cmbStatSubsets", 1, 5640, 300},
    {"lblStatNucleus", 1, 6480, 330},          {"cmdStatSubsets", 1, 7920, 300},
    {"lblStatSelectedDataValue", 1, 9600, 330}, {"lblStatSelectedDataValue", 2, 10380, 330},
    {"txtStatResults", 1, 5640, 720},          {"chkStat", 0, 120, 1980},
    {"chkStat", 1, 1740, 1980},                {"chkWeighting", 3, 3060, 1980},
    {"lblStat", 2, 5280, 2010},                {"txtStatLimitingConeAngle", 0, 7260, 1965},
    {"VscLimitConeAngle", 0, 7710, 1965},      {"chkAutoLimitConeAngle", 0, 8070, 1980},
    {"pgbProgress", 3, 9780, 1995}};
constexpr int kStatFrameTop = 480;
constexpr int kStatFrameDesignWidth = 11175, kStatFrameDesignHeight = 2295;
constexpr int kStatResultsDesignWidth = 5415, kStatResultsDesignHeight = 1215;
constexpr int kStatProgressDesignWidth = 1275;
// The frame as one column beside the pictures: one subset's column wide.
constexpr int kStatColumnWidth = 5775;
constexpr int kStatSecondColumn = 5640;  // where the second subset's controls start at the design
constexpr int kStatSwitchRowTop = 1965;
// Its rows: each subset's row of commands with its results under it, then the switches and the
// limiting angle in two rows; the results share what is left of the frame's height.
constexpr int kStatColumnRows = 300 + 420 + 90 + 420 + 60 + 300 + 345;
constexpr int kStatColumnLeast = kStatColumnRows + 2 * kStatResultsDesignHeight;

// The statistics frame at its design place and size, above the two pictures.
void StatFrameAbove(Geometry& g) {
  for (const StatPlace& c : kStatDesign) {
    g(c.name, c.index).L(c.left);
    g(c.name, c.index).T(c.top);
  }
  for (int i : {0, 1}) {
    g("txtStatResults", i).W(kStatResultsDesignWidth);
    g("txtStatResults", i).H(kStatResultsDesignHeight);
  }
  g("pgbProgress", 3).W(kStatProgressDesignWidth);
  auto& frame = g("fraStatistics");
  frame.L(120);
  frame.T(kStatFrameTop);
  frame.W(kStatFrameDesignWidth);
  frame.H(kStatFrameDesignHeight);
}

// The statistics frame as a column `left` to `right`, `height` high, beside the pictures: the
// second subset's controls under the first's, the results as wide as the column and sharing its
// height, the switches and the limiting angle at its bottom.
void StatFrameBeside(Geometry& g, double left, double right, double height) {
  auto& frame = g("fraStatistics");
  frame.L(left);
  frame.T(kStatFrameTop);
  frame.W(right - left);
  frame.H(height);
  const double results = (height - kStatColumnRows) / 2.0;
  const double row1 = 720 + results + 90;  // the second subset's row of commands
  for (const StatPlace& c : kStatDesign) {
    if (c.top >= kStatSwitchRowTop) continue;  // the switches' row: placed below
    const bool second = c.left >= kStatSecondColumn;
    auto& b = g(c.name, c.index);
    b.L(second ? c.left - kStatSecondColumn + 120 : c.left);
    b.T(second ? c.top - 300 + row1 : c.top);
  }
  for (int i : {0, 1}) {
    auto& text = g("txtStatResults", i);
    text.W(frame.W() - 240);
    text.H(results);
  }
  const double rowA = row1 + 420 + results + 60, rowB = rowA + 300;
  const auto place = [&g](const char* name, int index, double l, double t) {
    g(name, index).L(l);
    g(name, index).T(t);
  };
  place("chkStat", 0, 120, rowA);
  place("chkStat", 1, 1740, rowA);
  place("chkWeighting", 3, 3060, rowA);
  place("lblStat", 2, 120, rowB + 30);
  place("txtStatLimitingConeAngle", 0, 2100, rowB - 15);
  place("VscLimitConeAngle", 0, 2550, rowB - 15);
  place("chkAutoLimitConeAngle", 0, 2910, rowB);
  place("pgbProgress", 3, 4620, rowB + 15);
  g("pgbProgress", 3).W(frame.W() - 120 - 4620);
}

}  // namespace

void StatisticsTab(Geometry& g) {
  auto& planes = g("pctStat", 0);
  auto& lines = g("pctStat", 1);
  const double H = TabHeight(g), W = TabWidth(g);
  // Beside the statistics frame made a column, the two pictures may take the page's height: where
  // that makes them larger than under the frame, they stand at the top, side by side, and the
  // frame takes the width right of them.
  constexpr int kLinesLeft = 5760;
  constexpr int kDesignWidth = 11775;
  constexpr int kUnderTop = 2820;
  const double under = std::min(H - kUnderTop - 120 - 240, kLinesLeft - 240 + std::max(0.0, (W - kDesignWidth) / 2.0));
  const double columnHeight = H - kStatFrameTop - 120 - 240;
  const double beside = std::min(columnHeight, (W - 120 - 120 - 120 - kStatColumnWidth - 120) / 2.0);
  if (columnHeight >= kStatColumnLeast && beside > under) {
    planes.L(120);
    planes.T(kStatFrameTop);
    planes.W(beside);
    planes.H(beside);
    lines.L(planes.L() + planes.W() + 120);
    lines.T(kStatFrameTop);
    lines.W(beside);
    lines.H(beside);
    StatFrameBeside(g, lines.L() + lines.W() + 120, W - 120, columnHeight);
    return;
  }
  StatFrameAbove(g);
  planes.L(120);
  planes.T(kUnderTop);
  lines.T(kUnderTop);
  if (under <= 0) {
    for (auto* p : {&planes, &lines}) {
      p->W(5535);
      p->H(3975);
    }
    lines.L(kLinesLeft);
  } else {
    // The two pictures side by side, square: as high as the page allows and, on a page wider than
    // its design, sharing the extra width; the pane of lines stands at its design place or right
    // of a grown pane of planes.
    planes.H(under);
    lines.L(std::max<double>(kLinesLeft, planes.L() + planes.H() + 120));
    lines.H(planes.H());
    planes.W(planes.H());
    lines.W(lines.H());
  }
}

void PBTTab(Geometry& g, State& s, const Options& o, int tab) {
  s.bGraphicSidePanel = SidePanel(o);
  const double r = s.bGraphicSidePanel ? 1.33 : 1.0;
  const int m = s.intGraphicMargin[4];
  const double H = TabHeight(g);
  auto& results = g("fraPBT", 0);
  auto& net = g("pctPBT", 0);
  auto& inset = g("pctPBT", 4);
  auto& fr = g("fraProcessing", 4);
  Geometry::Box* axes[3] = {&g("pctPBT", 1), &g("pctPBT", 2), &g("pctPBT", 3)};
  auto& mode = g("cmdPBTMode");
  auto& progress = g("pgbProgress", 4);
  auto& caption = g("txtPBTLimAngle");
  auto& angle = g("txtStatLimitingConeAngle", 1);
  auto& spin = g("VscLimitConeAngle", 1);
  auto& automatic = g("chkAutoLimitConeAngle", 1);
  auto& assess = g("cmdStatSubsets", 2);

  if (!s.bPBTModeSeparate) {
    results.Visible(true);
    net.L(kGraphicLeft);
    fr.T(360);
    fr.H(H - fr.T() - 120 - 240);
    double m2;
    if (TwiceMargin(m, m2)) {
      fr.L((H - 600 - m2) * r + kGraphicLeft + kDividerGap);
      // The column of axis nets keeps its room within the page, as the shared rules keep a side
      // frame's (never left of the design height's place).
      const double least = (H - s.intDataTopGrowth - 600 - m2) * r + kGraphicLeft + kDividerGap;
      const double fits = TabWidth(g) - 120 - ((fr.H() - 200) / 3.0 * 0.97 + 170 + 60);
      if (fr.L() > fits) fr.L(std::max(least, fits));
    }
    MainGraphic(net, fr, r, m);
    inset.T(net.T());
    inset.H(net.H() / 3.2);
    inset.W(inset.H());
    inset.Visible(o.bDrawStressInsert);
    axes[0]->L(90);
    axes[0]->T(180);
    axes[0]->H((fr.H() - 200) / 3.0);
    const double gap = 0.03 * axes[0]->H();
    axes[0]->H(axes[0]->H() - gap);
    axes[0]->W(axes[0]->H());
    fr.W(axes[0]->W() + 120 + 50);
    for (int i = 1; i <= 2; ++i) {
      axes[i]->L(axes[i - 1]->L());
      axes[i]->H(axes[i - 1]->H());
      axes[i]->W(axes[i - 1]->W());
    }
    for (int i = 1; i <= 2; ++i) axes[i]->T(axes[i - 1]->T() + axes[i - 1]->H() + gap);
    Show(g, "txtStatResults", 2, false);

    // The mode button, progress bar and limiting-cone row: columns A, B, C on tab 4, D else (by
    // the divider's place for the net's size).
    const int L = fr.L();
    // The net's size is bounded by the page's height: on a page wider than the net and the axes'
    // column need, the column goes to the page's right and the net stands in the middle of the
    // room between.
    const double shift = Spread(g, fr.L(), TabWidth(g) - 120 - fr.W());
    fr.L(fr.L() + shift);
    net.L(kGraphicLeft + shift / 2);
    inset.L(net.L());
    const char column = tab != 4 ? 'D' : L < 8500 ? 'A' : L < 9500 ? 'B' : 'C';
    const double bottom = net.T() + net.H();
    const double low = H - 630;
    if (column != 'A') mode.T(360);
    if (column == 'A' || column == 'B') {
      progress.L(4320);
      progress.T(assess.T() + 360);
    } else if (column == 'C') {
      progress.L(L < 11075 ? 4320 : 9720);
      progress.T(L < 11075 ? 720 : 360);
    } else {
      progress.T(360);
    }
    const bool under = column == 'A' || column == 'B';
    caption.T(under ? bottom + 50 : low + 50);
    caption.L(4320);
    angle.T(under ? bottom : low);
    angle.L(column == 'A' ? 5800 : column == 'D' ? 5970 : 5880);
    spin.T(under ? bottom : low);
    spin.L(column == 'D' ? 6360 : 6240);
    automatic.T(column == 'A' ? caption.T() + caption.H() + 50.0 : column == 'B' ? bottom + 50 : low + 50);
    automatic.L(column == 'A' ? 4320 : 6720);
  } else {
    inset.Visible(false);
    inset.L(kGraphicLeft);
    if (H - axes[0]->T() - 120 - 240 > 0) {
      mode.T(480);
      results.Visible(false);
      fr.L(120);
      fr.T(2760);
      fr.H(H - fr.T() - 120 - 240);
      fr.W(fr.H() * 3.0 + 120 + 50);
      for (auto* a : axes) a->T(0);
      for (auto* a : axes) a->H(fr.H() - axes[0]->T());
      for (auto* a : axes) a->W(a->H());
      axes[0]->L(0);
      axes[1]->L(axes[0]->L() + axes[0]->W() + 60);
      axes[2]->L(axes[1]->L() + axes[1]->W() + 60);
      net.Visible(true);
      net.L(120);
      net.T(results.T());
      net.H(fr.T() - net.T() - 60);
      net.W(net.H() * r);
    }
    Show(g, "txtStatResults", 2, true);
    g("lblPBTan", 32).L(6000);
    g("lblPBTan", 32).T(480);
    g("cmbStatSubsets", 2).L(7840);
    g("cmbStatSubsets", 2).T(480);
    assess.L(8680);
    assess.T(480);
    caption.T(860);
    caption.L(4320);
    angle.T(840);
    angle.L(5970);
    spin.T(840);
    spin.L(6360);
    automatic.T(840);
    automatic.L(6720);
  }

  if (tab != 4) {
    for (auto* b : {&caption, &spin, &angle, &automatic, &mode}) b->Visible(false);
    Show(g, "lblPBTan", 32, false);
    Show(g, "cmbStatSubsets", 2, false);
    assess.Visible(false);
    net.Visible(false);
    for (auto* a : axes) a->Visible(false);
  } else {
    for (auto* b : {&caption, &spin, &angle, &automatic, &mode, &net}) b->Visible(true);
    for (auto* a : axes) a->Visible(true);
  }
}

void DiederTab(Geometry& g, State& s, const Options& o, int tab) {
  s.bGraphicSidePanel = SidePanel(o);
  auto& fr = g("fraProcessing", 5);
  auto& sel = g("pctDiederSelNet", 0);
  auto& diff = g("pctDiederSelNet", 1);
  fr.Visible(false);
  sel.Visible(false);
  diff.Visible(false);
  const double r = s.bGraphicSidePanel ? 1.33 : 1.0;
  const int m = s.intGraphicMargin[5];
  SideFrameRules(g, 5, r, m, false);
  auto& net = g("pctDiederStereonet", 0);
  MainGraphic(net, fr, r, m);
  fr.W(TabWidth(g) - fr.L() - 120);

  sel.W(fr.W() - 240);
  sel.H((fr.H() - 300) / 2.0);
  if (sel.H() > sel.W()) sel.H(sel.W());
  if (sel.W() > sel.H()) sel.W(sel.H());
  if (sel.W() + 240 < fr.W()) fr.W(sel.W() + 240);
  diff.W(sel.W());
  diff.H(sel.H());
  sel.T((fr.H() - 300) / 4.0 + 180 - sel.H() / 2.0);
  diff.T((fr.H() - 300) / 4.0 * 3 + 240 - diff.H() / 2.0);

  auto& inset = g("pctDiederStereonet", 1);
  inset.T(net.T());
  inset.H(net.H() / 3.2);
  inset.W(inset.H());
  inset.Visible(o.bDrawStressInsert);

  if (tab == 5) {
    fr.Visible(true);
    sel.Visible(true);
    diff.Visible(true);
  }
}

const char* UncertaintiesCaption(int width) {
  return width < 800 ? "Unc." : width < 1200 ? "Uncert." : "Uncertainties";
}

const char* StabilityCaption(int width) { return width < 1500 ? "Stability" : "Stability Curves"; }

bool UncertaintiesFit(int optimHeight, int frameHeight) {
  return optimHeight >= kUncertaintiesBottom + frameHeight + 60;
}

int UncertaintiesTop(int optimHeight, int frameHeight, bool lifted) {
  if (!lifted || UncertaintiesFit(optimHeight, frameHeight)) return kUncertaintiesBottom;
  return std::max(kResultsBandTop, std::min(kUncertaintiesLifted, optimHeight - frameHeight - 60));
}

void UncertaintiesTable(Geometry& g) {
  auto& frame = g("fraUncertainties");
  auto& lift = g("cmdSigmaOptimize", 5);
  const int H = g("fraRotationalOptimisation").H();
  const bool fit = UncertaintiesFit(H, frame.H());
  if (fit) lift.Caption("Top");
  lift.Visible(!fit);
  frame.T(UncertaintiesTop(H, frame.H(), lift.Caption() == "Bottom"));
}

void MethodTabSwitches(Geometry& g, int tab) {
  const bool six = tab == 6;
  const int L = g("fraProcessing", tab).L();
  const auto& P = six ? g("pctShearStereonet", 0) : g("pctMohr");
  // TsN, TdN, subset colour, Frohlich colour.
  Geometry::Box* sw[4] = {&g("chkSmoothing", six ? 0 : 1), &g("chkSmoothing", six ? 2 : 3),
                          &g("chkRose", six ? 10 : 14), &g("chkRose", six ? 13 : 15)};
  auto& extra = g("cmdShearRegressionCurvesUpdate", six ? 1 : 2);
  const auto place = [](Geometry::Box& b, double l, double t) {
    b.L(l);
    b.T(t);
  };
  if (L < 7600) {
    // Under the picture's top, left of it: two rows.
    const bool high = P.T() < 1200;
    place(*sw[0], 4320, 600);
    place(*sw[1], 4320, high ? P.T() + 60.0 + P.H() : 840);
    place(*sw[2], sw[0]->L() + 720, sw[0]->T());
    place(*sw[3], sw[1]->L() + 720, sw[1]->T());
    if (!six) place(extra, 4320, high ? 840 : 1080);
    return;
  }
  if (L < 12000) {
    place(*sw[0], 6000, 360);
    place(*sw[1], 6000, 600);
    place(*sw[2], 6720, 360);
    place(*sw[3], 6720, 600);
  } else {
    // In one row each switch takes the width its caption needs in the program's font.
    for (int i = 0; i < 4; ++i) place(*sw[i], 6000 + 780 * i, 360);
  }
  if (L < 8900) {
    if (!six) place(extra, 6000, 840);
  } else {
    place(extra, L < 12000 ? 7560 : 9180, 360);
  }
}

bool OptimTab(Geometry& g, State& s, const Options& o, int tab, bool bRedraw) {
  UncertaintiesTable(g);
  s.bGraphicSidePanel = SidePanel(o);
  const double r = s.bGraphicSidePanel ? 1.33 : 1.0;
  const int m = s.intGraphicMargin[6];
  // The stability thumbnails' column, one thumbnail wide.
  auto& fr = SideFrameRules(g, 6, r, m, false, (TabHeight(g) - 720) / 3.645 + 60, s.intDataTopGrowth);
  auto& net = g("pctShearStereonet", 0);
  const int netWas = net.W(), thumbWas = g("pctRegression", 0).W();
  MainGraphic(net, fr, r, m);

  const double Hf = fr.H();
  Geometry::Box* pic[5];
  for (int i = 0; i < 5; ++i) pic[i] = &g("pctRegression", i);
  pic[0]->H((Hf - 520 - 90 - 20) / 3);
  pic[0]->W(pic[0]->H() * 1.43);
  pic[0]->L(80);
  pic[0]->T(520);
  const int w = pic[0]->W(), h = pic[0]->H();
  bool arranged = true, two = false;
  if (TabWidth(g) - fr.L() - 120 > 2.0 * w + 240) {
    two = true;
    fr.W(2.0 * w + 240);
    for (int i = 1; i <= 2; ++i) {
      pic[i]->L(pic[0]->L());
      pic[i]->T(pic[i - 1]->T() + pic[i - 1]->H() + 30);
      pic[i]->W(w);
      pic[i]->H(h);
    }
    pic[3]->L(pic[0]->L() + pic[0]->W() + 60);
    pic[3]->T(520);
    pic[3]->W(w);
    pic[3]->H(h);
    pic[4]->L(pic[3]->L());
    pic[4]->T(pic[2]->T());
    pic[4]->W(w);
    pic[4]->H(h);
  } else if (fr.W() > 120) {
    pic[0]->H((Hf - 520 - 150 - 20) / 5);
    pic[0]->W(pic[0]->H() * 1.43);
    fr.W(Hf / 3.645);
    for (int i = 1; i <= 4; ++i) {
      pic[i]->L(pic[0]->L());
      pic[i]->T(pic[i - 1]->T() + pic[i - 1]->H() + 30);
      pic[i]->W(pic[0]->W());
      pic[i]->H(pic[0]->H());
    }
  } else {
    arranged = false;
  }
  // The net's size is bounded by the page's height: on a page wider than the net and the
  // thumbnails' frame need, the frame goes to the page's right and the net stands in the middle of
  // the room between.
  // The switches and buttons above the net take their places by the divider's place for the net's
  // size: the frame moves once they are placed.
  const double shift = arranged ? Spread(g, fr.L(), TabWidth(g) - 120 - fr.W()) : 0.0;
  net.L(kGraphicLeft + shift / 2);
  if (arranged) {
    if (tab == 6 && s.bFormResized) {
      // The pictures are drawn again when their arrangement or their size changed.
      bRedraw = two != s.bStabilityTwoColumns || (bRedraw && (net.W() != netWas || pic[0]->W() != thumbWas));
      s.bStabilityTwoColumns = two;
    }
    s.bFormResized = false;
  }

  auto& inset = g("pctShearStereonet", 1);
  inset.L(net.L());
  inset.T(net.T());
  inset.H(net.H() / 3.2);
  inset.W(inset.H());
  inset.Visible(o.bDrawStressInsert);

  auto& button = g("cmdShearRegressionCurvesUpdate", 0);
  button.L(pic[0]->L());
  button.W(fr.W() - 2.0 * pic[0]->L());
  button.Caption(UncertaintiesCaption(button.W()));
  fr.Caption(StabilityCaption(fr.W()));

  // The switches and the second Uncertainties button of both tabs take their places for their
  // own tab's divider on every pass: a tab reached after a resize on another shows them where the
  // pass put them. Which of them show is the shown tab's business.
  MethodTabSwitches(g, 6);
  MethodTabSwitches(g, 8);
  if (tab == 6 || tab == 8) {
    const bool six = tab == 6;
    const int L = g("fraProcessing", tab).L();
    auto& extra6 = g("cmdShearRegressionCurvesUpdate", 1);
    auto& extra8 = g("cmdShearRegressionCurvesUpdate", 2);
    if (L < 7600) {
      // The switches of the shown tab, their twins of the other tab hidden.
      for (int i : {0, 1, 2, 3}) {
        g("chkSmoothing", i).Visible(six == (i == 0 || i == 2));
      }
      g("chkRose", 10).Visible(six);
      g("chkRose", 13).Visible(six);
      g("chkRose", 14).Visible(!six);
      g("chkRose", 15).Visible(!six);
      if (six) extra6.Visible(false);
    } else if (L < 8900) {
      extra6.Visible(false);
    } else {
      extra6.Visible(true);
      extra8.Visible(true);
    }
    if (six) {
      extra8.Visible(false);
      g("chkSmoothing", 0).Visible(true);
      g("chkSmoothing", 2).Visible(true);
    } else {
      button.Visible(false);
      extra6.Visible(false);
    }
  }
  fr.L(fr.L() + shift);
  return bRedraw;
}

// The least height of a stability curve: its texts are a 22nd of its height, at least the least
// screen text size (8.25 points, 11 pixels) -- 182 pixels.
constexpr double kLeastCurveHeight = 2730;

void StabilityTab(Geometry& g, State& s) {
  auto& fr = SideFrameRules(g, 7, 1.356, s.intGraphicMargin[7], true, 160, s.intDataTopGrowth);
  auto& first = g("pctRegressionCurve", 0);
  first.W((fr.L() - kGraphicLeft - 180) / 2.0);
  first.H(first.W() * 0.732);
  // Never lower than their texts need (titles, axis values and read-outs at the least screen
  // size): on a lower page the curves keep that height, their divider beside them, and the page
  // scrolls.
  if (first.H() < kLeastCurveHeight) {
    first.H(kLeastCurveHeight);
    fr.L(kGraphicLeft + 180 + 2 * (kLeastCurveHeight / 0.732));
  }
  // The curves' height is bounded by the page's; on a page wider than that leaves them, they take
  // the width up to twice their height, their divider following them.
  const double widest = kGraphicLeft + 180 + 2 * (2.0 * first.H());
  fr.L(fr.L() + Spread(g, fr.L(), std::min(TabWidth(g) - 120 - 160, widest)));
  first.W((fr.L() - kGraphicLeft - 180) / 2.0);
  if (s.intGraphicMargin[7] <= 0) s.intGraphicMargin[7] = 0;
  double top;
  if (MarginTop(s.intGraphicMargin[7], top)) first.T(top);
  CurveGrid(g);
}

void CurveGrid(Geometry& g) {
  Geometry::Box* c[4];
  for (int i = 0; i < 4; ++i) c[i] = &g("pctRegressionCurve", i);
  for (int i = 1; i <= 3; ++i) {
    c[i]->H(c[0]->H());
    c[i]->W(c[0]->W());
  }
  c[1]->L(c[0]->L() + c[0]->W() + 120);
  c[2]->L(c[0]->L());
  c[3]->L(c[1]->L());
  c[1]->T(c[0]->T());
  c[2]->T(c[0]->T() + c[0]->H() + 120);
  c[3]->T(c[2]->T());
}

void MohrTab(Geometry& g, State& s) {
  const double W = TabWidth(g);
  auto& fr = SideFrameRules(g, 8, 1.33, s.intGraphicMargin[8], false);
  MainGraphic(g("pctMohr"), fr, 1.33, s.intGraphicMargin[8]);
  auto& net = g("pctShearStereonet", 2);
  net.H(fr.H() - 240 - 120);
  net.W(net.H() * 0.93);
  fr.W(net.W() + 240);
  const double room = W - fr.L() - 120;
  if (room < fr.W() && room >= 0) {
    fr.W(room);
    net.W(fr.W() - 240);
    net.H(net.W() / 0.93);
  }
  net.T((fr.H() - net.H()) / 2.0 + 30);
}

void SideFrameVisibility(Geometry& g, int tab) {
  for (int i : {1, 2, 4, 5, 6, 7, 8, 9}) {
    auto& fr = g("fraProcessing", i);
    fr.Visible(tab == i);
    g("ProcessingVLine", i).Y2(fr.H());
  }
}

namespace {

// A read-out cell: a label of the rotation tab and its width; 0 stretches it to the end of its
// line, never narrower than kStretchMin. The cells of a group stay on one line: a caption with its
// value.
struct ReadoutCell {
  const char* name;
  int index;
  double width;
};
constexpr double kStretchMin = 3300;  // "Plane: 120/45  Line: 30/20  Slip: N"
constexpr double kRowLeft = 120;

// The datum under the cursor: its coordinates, Id, the datum as measured and as rotated.
constexpr ReadoutCell kCoordRow[] = {{"lblCoord", 24, 600}, {"lblCoord", 25, 1100}, {"lblCoord", 26, 300},
                                     {"lblCoord", 27, 900}, {"lblCoord", 28, 500},  {"lblCoord", 29, kStretchMin},
                                     {"lblCoord", 30, 700}, {"lblCoord", 31, 0}};
constexpr int kCoordGroups[] = {2, 2, 2, 2};
// The rotated tensor: its title, then each axis, R', SHmax, Shmin and the regime with its value.
constexpr ReadoutCell kTensorRow[] = {
    {"lblRotation", 15, 1200}, {"lblRotation", 16, 300}, {"lblRotation", 17, 700}, {"lblRotation", 18, 300},
    {"lblRotation", 19, 700},  {"lblRotation", 20, 300}, {"lblRotation", 21, 700}, {"lblRotation", 22, 300},
    {"lblRotation", 23, 500},  {"lblRotation", 24, 600}, {"lblRotation", 25, 500}, {"lblRotation", 26, 600},
    {"lblRotation", 27, 500},  {"lblRotation", 28, 450}, {"lblRotation", 29, 600}};
constexpr int kTensorGroups[] = {1, 2, 2, 2, 2, 2, 2, 2};

// Lays the groups of cells left to right from kRowLeft, a group that would pass `right` going to
// the next line; with g null it only counts. Returns the number of lines.
int FlowCells(Geometry* g, std::span<const ReadoutCell> cells, std::span<const int> groups, double top,
              double right) {
  int lines = 1;
  double x = kRowLeft;
  std::size_t first = 0;
  for (int count : groups) {
    const auto group = cells.subspan(first, static_cast<std::size_t>(count));
    first += static_cast<std::size_t>(count);
    double width = -kDividerGap;
    for (const ReadoutCell& c : group) width += (c.width > 0 ? c.width : kStretchMin) + kDividerGap;
    if (x > kRowLeft && x + width > right) {
      ++lines;
      x = kRowLeft;
    }
    for (const ReadoutCell& c : group) {
      const double w = c.width > 0 ? c.width : std::max(kStretchMin, right - x);
      if (g) {
        auto& label = (*g)(c.name, c.index);
        label.T(top + (lines - 1) * kReadoutRowPitch);
        label.L(x);
        label.W(w);
      }
      x += w + kDividerGap;
    }
  }
  return lines;
}

// Where the rotation tab's read-out rows end on the right: short of its side frame.
double ReadoutRight(Geometry& g, double frameLeft) { return std::min(TabWidth(g), frameLeft) - kDividerGap; }

int ReadoutLines(double right) {
  return FlowCells(nullptr, kCoordRow, kCoordGroups, 0, right) +
         FlowCells(nullptr, kTensorRow, kTensorGroups, 0, right);
}

// The rotation tab's detail line stays under its read-out rows: on a tab too low for the column of
// rotation frames it goes below the tab's bottom with them rather than over them.
void RotationDetailLine(Geometry& g) {
  double bottom = 0;
  for (const ReadoutCell& c : kTensorRow) bottom = std::max<double>(bottom, g(c.name, c.index).T() + g(c.name, c.index).H());
  auto& detail = g("lblDataDetail", 8);
  detail.T(std::max<double>(TabHeight(g) - kDetailRise, bottom + kDividerGap));
}

}  // namespace

void RotationPictures(Geometry& g, double frameLeft) {
  const double H = TabHeight(g);
  auto& before = g("PctRotation", 0);
  auto& after = g("PctRotation", 1);
  auto& rot0 = g("fraRotation", 0);
  const double right = ReadoutRight(g, frameLeft);
  before.W((frameLeft - rot0.W() - 240) / 2.0);
  // The read-out rows stay above the data-detail line: the nets shrink to leave them room.
  const double tallest = H - kDetailRise - before.T() - kDividerGap - ReadoutLines(right) * kReadoutRowPitch;
  // Nets that the height bounds leave width over: the nets and the column of rotation frames
  // spread evenly across it.
  double spread = 0;
  if (tallest > 0 && before.W() > tallest) {
    spread = (before.W() - tallest) * 2 / 4.0;
    before.W(tallest);
  }
  after.W(before.W());
  before.H(before.W());
  after.H(before.H());
  before.L(kRowLeft + spread);
  rot0.L(before.L() + before.W() + 60 + spread);
  g("fraRotation", 1).L(rot0.L());
  g("chkRose", 16).L(rot0.L());
  g("chkRose", 17).L(rot0.L());
  after.L(rot0.L() + rot0.W() + 60 + spread);
  // Under the nets and under the column of rotation frames and colour boxes between them, which
  // the rows cross.
  double columnBottom = 0;
  for (auto [name, index] : {std::pair<const char*, int>{"fraRotation", 0}, {"fraRotation", 1}, {"chkRose", 16},
                             {"chkRose", 17}})
    columnBottom = std::max<double>(columnBottom, g(name, index).T() + g(name, index).H());
  RotationReadoutRows(g, std::max<double>(before.T() + before.H(), columnBottom) + kDividerGap, right);
  RotationDetailLine(g);
}

void RotationReadoutRows(Geometry& g, double top, double right) {
  const int lines = FlowCells(&g, kCoordRow, kCoordGroups, top, right);
  FlowCells(&g, kTensorRow, kTensorGroups, top + lines * kReadoutRowPitch, right);
}

void RotationTab(Geometry& g, State& s, const Options& o) {
  const double H = TabHeight(g), W = TabWidth(g);
  auto& fr = g("fraProcessing", 9);
  fr.H(H - fr.T() - 120 - 240);
  double m2;
  if (TwiceMargin(s.intGraphicMargin[9], m2)) fr.L((H - 600 - m2) * 1.65 + kGraphicLeft + kDividerGap);
  // The nets are bounded by the page's height too (RotationPictures): the divider goes to the
  // page's right and the pictures spread across the room before it.
  fr.L(fr.L() + Spread(g, fr.L(), W - 240));
  if (W - 240 < fr.L()) fr.L(W - 240);
  RotationPictures(g, fr.L());
  auto& before = g("PctRotation", 0);
  auto& after = g("PctRotation", 1);
  auto& inset0 = g("PctRotation", 2);
  inset0.L(before.L());
  inset0.T(before.T());
  inset0.H(before.H() / 4.0);
  inset0.W(inset0.H());
  inset0.Visible(o.bDrawStressInsert);
  auto& inset1 = g("PctRotation", 3);
  inset1.L(after.L());
  inset1.T(after.T());
  inset1.H(after.H() / 4.0);
  inset1.W(inset1.H());
  inset1.Visible(o.bDrawStressInsert);
}

void ReadoutLabels(Geometry& g) {
  const double H = TabHeight(g), W = TabWidth(g);
  for (int i = 0; i <= 23; ++i) {
    auto& label = g("lblCoord", i);
    label.T(H - kDetailRise);
    if (i % 4 == 3) {
      label.L(i == 19 ? 3640 : i == 11 ? 8320 : 7840);
      label.W(W - label.L() - 120);
    }
  }
  for (int i = 1; i <= 9; ++i) {
    auto& detail = g("lblDataDetail", i);
    detail.T(H - kDetailRise);
    detail.L(i == 3 || i == 8 ? 120 : 4320);
    detail.W(W - detail.L() - 120);
  }
  RotationDetailLine(g);
}

std::vector<BoxAction> FloatingStep(const Floating& f, int tab, int pbtHeight, int diederHeight,
                                    int optimHeight) {
  std::vector<BoxAction> out;
  if (!f.allow) return out;
  auto loaded = [&](Box b) { return f.loaded[static_cast<std::size_t>(b)]; };
  auto closeIfLoaded = [&](Box b) {
    if (loaded(b)) out.push_back({BoxAction::Close, b});
  };
  auto raiseOrOpen = [&](Box b) { out.push_back({loaded(b) ? BoxAction::Raise : BoxAction::Open, b}); };
  switch (tab) {
    case 4:
      if (pbtHeight < 5800) closeIfLoaded(Box::ShearOptim);
      if (pbtHeight < 5160) closeIfLoaded(Box::Dieder);
      break;
    case 5:
      if (diederHeight >= 5160) {
        closeIfLoaded(Box::Dieder);
      } else {
        closeIfLoaded(Box::ShearOptim);
        raiseOrOpen(Box::Dieder);
      }
      break;
    case 6:
      if (optimHeight >= 5800) {
        closeIfLoaded(Box::ShearOptim);
      } else {
        closeIfLoaded(Box::Dieder);
        raiseOrOpen(Box::ShearOptim);
      }
      if (optimHeight >= 7560) closeIfLoaded(Box::Uncertainties);
      else raiseOrOpen(Box::Uncertainties);
      break;
    default: break;
  }
  return out;
}

Point BoxPlace(Box box, int mainLeft, int mainTop, int sheetLeft, int boxHeight) {
  const int K = box == Box::Uncertainties ? 9000 : 6500;
  return {mainLeft + sheetLeft, mainTop + K - boxHeight - 950};
}

TabPass TabInterior(Geometry& g, State& s, const Options& o, int tab, RoseView roseView, bool bRedraw,
                    const Window& w, const Floating& f) {
  TabPass pass;
  auto& subsets = g("fraSubsetManager");
  const int S = subsets.H();
  g("tvwSubsetManager").H(S - 960 - 255);
  g("cmdUpdate").T(S - 675);
  g("cmdAutoUpdate").T(S - 365);
  for (int i : {1, 2, 3, 4, 5, 6, 9}) Show(g, "pgbProgress", i, false);

  // The shown tab's margin follows its picture while its divider is at or left of the minimum.
  const double H = TabHeight(g);
  if (tab >= 1 && tab <= 8 && tab != 3 && g("fraProcessing", tab).L() <= s.intMinOptionFrameLeft) {
    double pictureHeight = 0;
    switch (tab) {
      case 1: pictureHeight = g("pctStereonet", 0).H(); break;
      case 2: pictureHeight = g("pctRose", 2).H(); break;
      case 4: pictureHeight = g("pctPBT", 0).H(); break;
      case 5: pictureHeight = g("pctDiederStereonet", 0).H(); break;
      case 6: pictureHeight = g("pctShearStereonet", 0).H(); break;
      case 7: pictureHeight = 2.0 * g("pctRegressionCurve", 0).H() + 120; break;  // the 2 x 2 grid
      case 8: pictureHeight = g("pctMohr").H(); break;
      default: break;
    }
    const double m = std::nearbyint((H - pictureHeight - 600) / 2);
    if (m >= -32768 && m <= 32767) s.intGraphicMargin[static_cast<std::size_t>(tab)] = static_cast<int>(m);
  }
  g("tvwSubsetManager").H(s.bAutoUpdate ? S - 675 - 255 : S - 960 - 255);

  StereonetTab(g, s);
  RoseTab(g, s, o, roseView);
  StatisticsTab(g);
  PBTTab(g, s, o, tab);
  DiederTab(g, s, o, tab);
  bRedraw = OptimTab(g, s, o, tab, bRedraw);
  StabilityTab(g, s);
  MohrTab(g, s);
  SideFrameVisibility(g, tab);
  RotationTab(g, s, o);
  ReadoutLabels(g);
  pass.boxes = FloatingStep(f, tab, g("fraPBT", 0).H(), g("fraDiederResults").H(),
                            static_cast<int>(H) - g("fraRotationalOptimisation").T() - 120);

  const bool grew = s.bTabAreaGrew;
  s.bTabAreaGrew = false;
  if (w.height != s.intFormHeight && w.width == s.intFormWidth && !grew) {
    pass.endedEarly = true;
    return pass;
  }
  pass.redraw = !s.FormInitialize && bRedraw && tab >= 1 && tab <= 9;
  return pass;
}

// ---- Graphic size, columns, dialogs ----------------------------------------------------------------

bool GraphicSizePreset(int index, GraphicSize& out) {
  static const GraphicSize kSizes[] = {{4000, 120}, {5000, 160}, {6000, 200}, {6800, 240}, {9000, 300}};
  if (index < 0 || index > 4) return false;
  out = kSizes[index];
  return true;
}

std::array<int, 36> UnhiddenColumnWidths(int tab) {
  std::array<int, 36> w{500, 0,   0,   2000, 500, 700, 700, 500, 350, 450, 350, 350,
                        450, 450, 450, 0,    0,   0,   0,   0,   0,   0,   0,   0,
                        1100, 600, 700, 600, 700, 600, 700, 700, 700, 900, 900, 0};
  if (tab == 5) {
    w[15] = 1000;
    w[16] = 3000;
  } else if (tab >= 6 && tab <= 9) {
    const int results[] = {1000, 500, 600, 500, 600, 600, 600, 600, 600};
    for (int i = 0; i < 9; ++i) w[static_cast<std::size_t>(15 + i)] = results[i];
    w[24] = 4000;
  }
  return w;
}

int GraphicOptionsPage(int tab) {
  if (tab >= 1 && tab <= 6) return tab - 1;
  if (tab == 7) return 5;
  return tab - 2;
}

int ProcessingOptionsPage(int tab) {
  if (tab >= 2 && tab <= 5) return tab - 2;
  if (tab >= 6 && tab <= 8) return 4;
  return -1;
}

}  // namespace ProcessingSheetLayout
