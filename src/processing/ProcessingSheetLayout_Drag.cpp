// The dividers of the processing worksheet: the hover test, one drag step and the panes that
// follow the data divider and the subset manager's edge.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/forms/Constants.h"
#include "processing/ProcessingSheetLayout.h"

namespace ProcessingSheetLayout {
namespace {

bool Is(const Frame& f, const char* name) { return f.name && std::strcmp(f.name, name) == 0; }

// Stores the margin that places a graphic of width L - 4380 and ratio r in the tab area.
void DragMargin(Geometry& g, State& s, int k, int L, double r) {
  // The margin is half the height left once 600 and the picture's own height are taken off: with H
  // 6000, L 8380 and r 1 the picture is 4000 high and the margin (5400 - 4000) / 2 = 700. A
  // picture too tall gives a negative margin, which is stored as it is; a value outside the 16-bit
  // range leaves the old margin.
  const double H = g("sstProcessing").H();
  const double m = std::nearbyint((H - 600 - (L - 4380) / r) / 2);
  if (m >= -32768 && m <= 32767) s.intGraphicMargin[static_cast<std::size_t>(k)] = static_cast<int>(m);
}

// The P-B-T controls re-placed by a drag on the side frame of tab 1, 4, 5, 6 or 8. Returns true
// for the separation column, in which the frame does not move.
bool PBTGroup(Geometry& g, const State& s, int k) {
  const double H = g("sstProcessing").H();
  // The column is chosen from the side frame of tab 4 whichever tab k is dragged, and from its
  // place before this step, since the caller moves its frame only afterwards.
  const int P = g("fraProcessing", 4).L();
  auto& net = g("pctPBT", 0);
  const double bottom = net.T() + net.H();
  auto& mode = g("cmdPBTMode");
  auto& label = g("lblPBTan", 32);
  auto& count = g("cmbStatSubsets", 2);
  auto& assess = g("cmdStatSubsets", 2);
  auto& progress = g("pgbProgress", 4);
  auto& caption = g("txtPBTLimAngle");
  auto& spin = g("VscLimitConeAngle", 1);
  auto& angle = g("txtStatLimitingConeAngle", 1);
  auto& automatic = g("chkAutoLimitConeAngle", 1);
  auto place = [](Geometry::Box& b, double l, double t) {
    b.L(l);
    b.T(t);
  };
  if (s.bPBTModeSeparate && k == 4) {
    place(label, 6000, 480);
    place(count, 6840, 480);
    place(assess, 7680, 480);
    place(caption, 4320, 6480);
    place(spin, 5640, 6460);
    place(angle, 6000, 6460);
    place(automatic, 6480, 6480);
    return true;
  }
  // A narrow room (A) stacks the controls over three rows, a middle one (B) over two, and a wide
  // one (C) puts them on one row, except the progress bar, which joins that row only from 11075.
  const char column = P < 8500 ? 'A' : P < 9500 ? 'B' : 'C';
  const double low = H - 630;
  if (column != 'A') mode.T(360);
  if (column == 'C') label.ZOrder();
  if (column == 'A') {
    place(label, 4320, 840);
    // Reads the label's new place and width, so the label has to be placed first.
    place(count, label.L() + label.W() + 60, label.T());
    place(assess, 4320, 1200);
  } else {
    place(label, 6000, 360);
    place(count, 6840, 360);
    place(assess, column == 'B' ? 4320 : 7680, column == 'B' ? 840 : 360);
  }
  if (column == 'C') place(progress, P < 11075 ? 4320 : 9720, P < 11075 ? 720 : 360);
  else place(progress, 4320, assess.T() + 360);
  // Columns A and B hang the cone angle's row on the net's lower edge; column C ties it to the
  // tab's bottom instead, so there it does not depend on the net.
  const bool under = column != 'C';
  place(caption, 4320, under ? bottom + 50 : low + 50);
  place(spin, 6240, under ? bottom : low);
  place(angle, 5880, under ? bottom : low);
  if (column == 'A') place(automatic, 4320, caption.T() + caption.H() + 50.0);
  else place(automatic, 6720, column == 'B' ? bottom + 50 : low + 50);
  return false;
}

}  // namespace

Hover DetectFrameBorder(const Frame& frame, int frameWidth, double X, double Y) {
  if (Is(frame, "fraData") && Y >= 60 && Y <= 130) return {DataDivider, forms::vbSizeNS};
  // The band surrounds the point 60 inside the right edge, the offset the drag step adds back: at
  // width 3000 a pointer at X 2940 keeps the width at 3000.
  if (Is(frame, "fraSubsetManager") && X >= frameWidth - 80 && X < frameWidth - 20)
    return {SubsetManagerDivider, forms::vbSizeWE};
  if (Is(frame, "fraProcessing") && frame.index != 0 && X >= 20 && X < 60) return {SideFrame, forms::vbSizeWE};
  return {None, forms::vbDefault};
}

bool DragFrameBorder(Geometry& g, State& s, const Frame& frame, double X, double Y, int border, int tab) {
  bool moved = false;
  if (border == SideFrame) {
    // Frame 0 is the whole processing pane, and frame 3 has no ratio or picture rule below, so
    // neither can be dragged sideways.
    if (!Is(frame, "fraProcessing") || frame.index <= 0 || frame.index == 3 || frame.index > 9) return false;
    const int k = frame.index;
    auto& fr = g("fraProcessing", k);
    const int L0 = fr.L();
    const double side = s.bGraphicSidePanel ? 1.33 : 1.0;
    // Width over height of the tab's picture area; for the roses 1.5 is three squares across by
    // two down. Tabs 4 to 6 share the ratio that depends on the side panel.
    const double r = k == 1 ? 1.0 : k == 2 ? 1.5 : k == 7 ? 1.357 : k == 8 ? 1.33 : k == 9 ? 1.65 : side;
    const int Lmin = k == 9 ? 10380 : s.intMinOptionFrameLeft;
    auto move = [&] {
      // Shortens the step so that the frame stops at its minimum: from 7000 with X -900 and a
      // minimum of 6380, X becomes -620. The margin is then worked out from the frame's new left
      // edge, so the pictures must be placed after this call.
      if (L0 + X < Lmin) X = Lmin - L0;
      fr.L(L0 + X);
      DragMargin(g, s, k, fr.L(), r);
    };
    if (k == 2) {
      move();
      Geometry::Box* rose[6];
      for (int i = 0; i < 6; ++i) rose[i] = &g("pctRose", i);
      // The roses of a dragged divider stand side by side from the left (a resize spreads them).
      rose[0]->L(4320);
      // The 300 covers two gaps of 120 and 60 before the side frame. With the frame at 8220 each
      // rose is 1200 wide, and the third ends at 8160.
      rose[0]->W((fr.L() - 4320 - 300) / 3.0);
      rose[0]->H(rose[0]->W());
      for (int i = 1; i <= 5; ++i) {
        rose[i]->H(rose[0]->H());
        rose[i]->W(rose[0]->W());
      }
      rose[1]->L(rose[0]->L() + rose[0]->W() + 120);
      rose[2]->L(rose[1]->L() + rose[1]->W() + 120);
      for (int i = 3; i <= 5; ++i) rose[i]->L(rose[i - 3]->L());
      rose[0]->T(s.intGraphicMargin[2] + 480.0);
      rose[1]->T(rose[0]->T());
      rose[2]->T(rose[0]->T());
      rose[3]->T(rose[0]->T() + rose[0]->H() + 120);
      rose[4]->T(rose[3]->T());
      rose[5]->T(rose[3]->T());
    } else if (k == 1 || k == 4 || k == 5 || k == 6 || k == 8) {
      // In the separation column the step ends here, before the frame, its margin or the picture
      // is touched.
      if (PBTGroup(g, s, k)) return true;
      move();
      if (k == 1) g("pctStereonet", 1).L(fr.L() + 120);
      auto& G = k == 1   ? g("pctStereonet", 0)
                : k == 4 ? g("pctPBT", 0)
                : k == 5 ? g("pctDiederStereonet", 0)
                : k == 6 ? g("pctShearStereonet", 0)
                         : g("pctMohr");
      // The picture of a dragged divider fills the room left of it (a resize may centre it).
      G.L(k == 1 ? 4200 : 4320);
      // The same width, L - 4380, from which the margin was computed; the height and then the top
      // depend on it.
      G.W(fr.L() - 4320 - 60);
      G.H(G.W() / r);
      if (k == 4) g("pctPBT", 4).L(G.L());
      if (k == 6) g("pctShearStereonet", 1).L(G.L());
      G.T(s.intGraphicMargin[static_cast<std::size_t>(k)] + 480.0);
    } else if (k == 7) {
      move();
      auto& first = g("pctRegressionCurve", 0);
      // Two curves across, with 120 between them and 60 before the side frame: at 10500 each is
      // 3000 wide and 2196 high. CurveGrid copies this size to the other three, so the first curve
      // must be complete before it runs.
      first.W((fr.L() - 4320 - 180) / 2.0);
      first.H(first.W() * 0.732);
      // Unlike the single pictures, the curves never start above 480, so a negative margin is
      // raised to 0 before it is used.
      if (s.intGraphicMargin[7] <= 0) s.intGraphicMargin[7] = 0;
      first.T(s.intGraphicMargin[7] + 480.0);
      CurveGrid(g);
    } else {  // k == 9
      move();
      RotationPictures(g, fr.L());
      if (s.intGraphicMargin[9] <= 0) s.intGraphicMargin[9] = 0;
    }
    moved = fr.L() != L0;
  } else if (border == DataDivider) {
    if (!Is(frame, "fraData")) return false;
    auto& data = g("fraData");
    const int T0 = data.T();
    // The bottom edge is held while the top moves: from top 5000 and height 3000, Y 190 gives top
    // 5100 and height 2900. The 90 is the grip's offset inside the hover band, and a step that
    // would bring the top to 0 or less is ignored.
    const int B = data.H() + T0;
    if (data.T() + Y - 90 > 0) {
      data.T(data.T() + Y - 90);
      if (data.T() != T0 && B - data.T() > 0) {
        data.H(B - data.T());
        moved = true;
      }
    }
    // Applies on each data-divider step, even one that did not move the divider; tab 3 is left
    // out, as in the side-frame drag.
    if (tab >= 1 && tab <= 9 && tab != 3) {
      auto& fr = g("fraProcessing", tab);
      if (fr.L() <= s.intMinOptionFrameLeft) fr.L(s.intMinOptionFrameLeft);
    }
  } else if (border == SubsetManagerDivider) {
    if (!Is(frame, "fraSubsetManager")) return false;
    auto& subsets = g("fraSubsetManager");
    const int W0 = subsets.W();
    if (X + 60 > 0) {
      subsets.W(X + 60);
      if (subsets.W() != W0) {
        SubsetManagerEdge(g);
        moved = subsets.W() > 0;
      }
    }
  }
  return moved;
}

void SubsetManagerEdge(Geometry& g) {
  auto& subsets = g("fraSubsetManager");
  auto& tree = g("tvwSubsetManager");
  // The right margin is a fixed 120, while SubsetManagerPanes mirrors the tree's left margin, so
  // the call that runs last decides the tree's width.
  tree.W(subsets.W() - tree.L() - 120.0);
  auto& line = g("LnLine", 1);
  line.X1(subsets.W() - 35);
  line.X2(line.X1());
}

void DataDividerPanes(Geometry& g) {
  auto& data = g("fraData");
  const int T = data.T();
  auto& pane = g("fraProcessing", 0);
  auto& subsets = g("fraSubsetManager");
  // Heights pass downwards from the data pane's top: first the processing pane, then the tab
  // control, then the frames inside it. Changing this order would size the frames from an old
  // height.
  pane.H(T - pane.T());
  subsets.H(T - subsets.T());
  auto& sst = g("sstProcessing");
  // In a pane of 240 or less the tab control keeps its former height, and the frames below are
  // sized from that.
  if (pane.H() > 240) sst.H(pane.H() - 240);
  const double H = sst.H();
  for (auto [name, index] : {std::pair<const char*, int>{"fraStereonet", -1}, {"FraRose", 0}, {"fraPBT", 0},
                             {"fraDiederResults", -1}}) {
    auto& f = g(name, index);
    if (H - f.T() - 120 > 0) f.H(H - f.T() - 120);
  }
  auto& optim = g("fraRotationalOptimisation");
  if (H - optim.T() - 120 > 0) optim.H(OptimisationFrameHeight(g, static_cast<int>(H)));
  if (data.H() > 240) g("DataNew").H(data.H() - 240);
  for (int k : {4, 5, 6, 8, 9}) {
    auto& fr = g("fraProcessing", k);
    fr.H(H - fr.T() - 120);
    // Uses the height just set: a frame 3645 high becomes 1000 wide.
    if (k == 4 || k == 6) fr.W(fr.H() / 3.645);
  }
  g("LnLine", 1).Y2(subsets.H() - 15);
}

void SubsetManagerPanes(Geometry& g, int windowWidth) {
  auto& subsets = g("fraSubsetManager");
  const int W = subsets.W();
  auto& pane = g("fraProcessing", 0);
  pane.L(W + subsets.L() + 120);
  // With a subset manager 3000 wide at left 60, the pane starts at 3180 and is 11640 wide in a
  // window of 15000; in a window too narrow the width stops at 0.
  pane.W(std::max(0, windowWidth - 180 - pane.L()));
  g("sstProcessing").W(std::max(0, pane.W() - 240));
  auto& tree = g("tvwSubsetManager");
  if (W - 2 * tree.L() > 0) tree.W(W - 2 * tree.L());
  for (const char* name : {"cmdUpdate", "cmdAutoUpdate"}) g(name).L(tree.L() + 120);
  if (tree.W() > 360)
    for (const char* name : {"cmdUpdate", "cmdAutoUpdate"}) g(name).W(tree.W() - 240);
  auto& manager = g("fraSolutionManager");
  auto& list = g("cboSolutions");
  manager.W(W);
  list.W(manager.W() - list.L() - 60);
  for (const char* name : {"PgbSolutionProcessing", "txtSolutionProcessing"}) {
    g(name).L(60);
    g(name).W(list.W());
  }
  // Last, because the buttons are sized from the solution manager's new width.
  SolutionButtons(g);
}

}  // namespace ProcessingSheetLayout
