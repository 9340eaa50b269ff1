#include "datasheet/DataSheetLayout.h"

#include "datasheet/StereonetFrameLayout.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/TextMeasure.h"

namespace DataSheetLayout {
namespace {

using forms::Control;
using forms::Form;

Control& C(const Form& f, const char* name, int index = -1) {
  Control* c = f.Find(name, index);
  if (!c) throw std::out_of_range(std::string("no control ") + name);
  return *c;
}

// The outer size the worksheet's rules speak of.
int OuterWidth(const Form& f) { return f.ScaleWidth() + kNominalFrameWidth; }
int OuterHeight(const Form& f) { return f.ScaleHeight() + kNominalFrameHeight; }

// Site property boxes: left, top, width (slots 14 and 15 are hidden).
struct BoxPlace {
  int left, top, width;
};
constexpr BoxPlace kBoxes[16] = {
    {1320, 480, 1575}, {4320, 480, 1575}, {1320, 840, 4575}, {1320, 1200, 4575},
    {1320, 1560, 1935}, {4800, 1560, 1095}, {1320, 1920, 495}, {3000, 1920, 975},
    {4920, 1920, 975}, {1320, 2400, 4575}, {1320, 2760, 4575}, {1320, 3120, 4575},
    {1320, 3480, 4575}, {1320, 3840, 4575}, {3000, 4200, 975}, {4320, 4200, 975}};
// Labels of the boxes: left, width (top follows the box).
constexpr BoxPlace kLabels[16] = {
    {120, 0, 1155}, {3000, 0, 1215}, {120, 0, 1155}, {120, 0, 1155}, {120, 0, 1155},
    {3360, 0, 1395}, {120, 0, 1155}, {2100, 0, 855}, {4020, 0, 855}, {120, 0, 1155},
    {120, 0, 1155}, {120, 0, 1155}, {120, 0, 1155}, {120, 0, 1155}, {0, 0, 0},
    {3120, 0, 1155}};

// Active Cell frame: rows of a label and its box. The value is one line; the descriptions wrap
// in boxes of two lines (type, object) and four (format), each scrolling to the rest.
constexpr int kFormulaBoxLeft = 1080;
struct FormulaRow {
  int top, height;
};
constexpr FormulaRow kFormulaRows[4] = {{480, 285}, {840, 600}, {1500, 600}, {2160, 1080}};
constexpr int kMsgTop = 3360, kMsgHeight = 720, kProgressTop = 4140, kProgressHeight = 255;
// The close button's width and its margin from the frame's right edge; the title's left margin.
constexpr int kCloseRoom = 285, kTitleLeft = 120, kTitleGap = 75;

void PlaceFormulaInside(const Form& f, int frameWidth) {
  const char* boxes[] = {"txtFormula", "txtDataType", "txtDataObject", "txtDataFormat"};
  for (const char* b : boxes) C(f, b).Width(std::max(0, frameWidth - C(f, "txtFormula").Left() - 120));
  Control& msg = C(f, "txtMsg");
  msg.Width(std::max(0, frameWidth - msg.Left() - 120));
  Control& bar = C(f, "pgbDataProgress");
  bar.Width(std::max(0, frameWidth - bar.Left() - 120));
  C(f, "cmdFormulaClose").Left(frameWidth - kCloseRoom);
  FitFormulaTitle(C(f, "fraFormula"));
}

// "Data Row 3 (F3) / Dip direction" without its first word: "Row 3 (F3) / Dip direction".
std::string WithoutFirstWord(const std::string& t) {
  const auto space = t.find(' ');
  return space == std::string::npos ? t : t.substr(space + 1);
}

// "Row 3 (F3) / Dip direction" without the bracket before the slash: "Row 3 / Dip direction".
std::string WithoutId(const std::string& t) {
  const auto slash = t.find(" / ");
  const auto open = t.find(" (");
  if (open == std::string::npos || slash == std::string::npos || open > slash) return t;
  const auto close = t.rfind(')', slash);
  if (close == std::string::npos || close < open) return t;
  return t.substr(0, open) + t.substr(close + 1);
}

}  // namespace

// The focus traps lie where the grid covers them, behind it, wherever the grid stands.
void PlaceFocusTraps(Form& f) {
  const int top = C(f, "fgData").Top() + 300;
  const char* traps[] = {"txtBeforeFgData", "txtAfterFgData", "txtBeforeEdt", "txtAfterEdt"};
  for (int i = 0; i < 4; ++i) {
    Control& trap = C(f, traps[i]);
    trap.Move(kGridLeft + 150 + i * 150, top, 150, 285);
    trap.ZOrder(1);
  }
}

void PlaceDesign(Form& f) {
  C(f, "tbrDataSheet").Move(0, 0, f.ScaleWidth(), kToolbarHeight);
  C(f, "txtValidData", 1).Move(9000, 45, 1095, 300);
  C(f, "fraProperties").Move(kPropertiesLeft, kFramesTop, kPropertiesWidth, kFramesHeight);
  for (int i = 0; i < 16; ++i) {
    C(f, "txtProperties", i).Move(kBoxes[i].left, kBoxes[i].top, kBoxes[i].width, 285);
    if (Control* l = f.Find("lblProperties", i))
      l->Move(kLabels[i].left, kBoxes[i].top + 30, kLabels[i].width, 255);
  }
  // "Longitude (°E)" and "Latitude (°N)" wrap over two lines between their boxes: they take the
  // room the next row leaves free below theirs.
  for (int i : {7, 8})
    if (Control* l = f.Find("lblProperties", i)) l->Move(kLabels[i].left, kBoxes[i].top - 45, kLabels[i].width, 465);
  C(f, "VScroll1").Move(1815, 1920, 255, 255);
  C(f, "cmdPropertiesClose").Move(5720, 120, 255, 255);
  C(f, "cboPlanes").Move(120, 4200, 2175, 315);
  C(f, "cboLines").Move(2400, 4200, 2055, 315);

  C(f, "fraStereonets").Move(kStereonetsLeft, kFramesTop, kStereonetsWidth, kFramesHeight);
  C(f, "pctNet1").Move(360, 240, 1860, 1860);
  C(f, "pctNet2").Move(115, 2155, 2305, 2305);
  C(f, "cmdStereonetClose").Move(2240, 120, 255, 255);
  C(f, "cmdStereonetZoomIn").Move(2240, 380, 255, 300);
  C(f, "cmdStereonetZoomOut").Move(2240, 690, 255, 300);

  C(f, "fraFormula").Move(kFormulaLeft, kFramesTop, kFormulaMinWidth, kFramesHeight);
  const char* labels[] = {"lblValue", "lblFSDType", "lblObject", "lblFormat"};
  const char* boxes[] = {"txtFormula", "txtDataType", "txtDataObject", "txtDataFormat"};
  const int boxWidth = kFormulaMinWidth - kFormulaBoxLeft - 120;
  for (int i = 0; i < 4; ++i) {
    C(f, labels[i]).Move(120, kFormulaRows[i].top + 30, 855, 255);
    C(f, boxes[i]).Move(kFormulaBoxLeft, kFormulaRows[i].top, boxWidth, kFormulaRows[i].height);
  }
  C(f, "txtMsg").Move(120, kMsgTop, kFormulaMinWidth - 240, kMsgHeight);
  C(f, "pgbDataProgress").Move(120, kProgressTop, kFormulaMinWidth - 240, kProgressHeight);
  C(f, "cmdFormulaClose").Move(kFormulaMinWidth - kCloseRoom, 120, 255, 255);

  C(f, "fgData").Move(kGridLeft, kGridTopDocked, 6000, 2400);
  C(f, "txtEdit").Move(kGridLeft, kGridTopDocked, 1000, 285);
  PlaceFocusTraps(f);
  C(f, "sbrDataSheet").Move(0, f.ScaleHeight() - kStatusBarHeight, f.ScaleWidth(), kStatusBarHeight);
}

namespace {

void PlaceNets(Form& f, const StereonetFrameLayout::Geometry& g) {
  Control& stereo = C(f, "fraStereonets");
  stereo.Width(g.frameWidth);
  stereo.Height(g.frameHeight);
  C(f, "pctNet1").Move(g.net1.left, g.net1.top, g.net1.width, g.net1.height);
  C(f, "pctNet2").Move(g.net2.left, g.net2.top, g.net2.width, g.net2.height);
  for (const char* b : {"cmdStereonetClose", "cmdStereonetZoomIn", "cmdStereonetZoomOut"}) C(f, b).Left(g.buttonLeft);
}

}  // namespace

void PlaceNetsAtDesign(Form& f) { PlaceNets(f, StereonetFrameLayout::Docked(kStereonetsWidth)); }

namespace {

// The grid's height in the window: down to the row buttons, a whole number of rows of row 0.
int GridHeight(const Form& f) {
  const auto& grid = static_cast<const forms::Grid&>(C(f, "fgData"));
  int h = std::max(0, OuterHeight(f) - grid.Top() - 750);
  const int row0 = grid.RowHeight(0);
  if (row0 > 0) h = (h / row0) * row0;
  return h;
}

// The gap between the Stereonets and the Active Cell frames, and the windows's right margin.
constexpr int kFramesGap = kFormulaLeft - kStereonetsLeft - kStereonetsWidth, kRightMargin = 240;

}  // namespace

void PlaceDockedFrames(Form& f) {
  Control& stereo = C(f, "fraStereonets");
  Control& grid = C(f, "fgData");
  Control& formula = C(f, "fraFormula");
  const int W = OuterWidth(f);
  // Shown, the nets take the width the window has beyond its design width; hidden, the frame
  // keeps its designed place, which the site properties then fill.
  const int room = stereo.Visible() ? kStereonetsWidth + std::max(0, W - kDesignWidth) : kStereonetsWidth;
  auto g = StereonetFrameLayout::Docked(room);
  // In a window wider than designed, the nets stand stacked beside the grid, down to its bottom,
  // when that makes them larger than side by side in the band of the frames: the Active Cell
  // frame keeps its least width in the band, the grid gives up the column's width.
  if (stereo.Visible() && W > kDesignWidth) {
    const int height = grid.Top() + GridHeight(f) - kFramesTop;
    const int byWidth = W - kRightMargin - kFramesGap - kStereonetsLeft - kFormulaMinWidth -
                        StereonetFrameLayout::ColumnWidth(0);
    const int side = std::min(StereonetFrameLayout::ColumnSide(height), byWidth);
    if (side > std::max(g.net1.width, g.net2.width)) {
      g = StereonetFrameLayout::Column(side, height);
      stereo.Move(W - kRightMargin - g.frameWidth, kFramesTop);
      PlaceNets(f, g);
      formula.Move(kStereonetsLeft, kFramesTop);
      const int fw = std::max(0, stereo.Left() - kFramesGap - kStereonetsLeft);
      formula.Width(fw);
      PlaceFormulaInside(f, fw);
      grid.Width(std::max(0, stereo.Left() - 120 - kGridLeft));
      return;
    }
  }
  stereo.Move(kStereonetsLeft, kFramesTop);
  PlaceNets(f, g);
  formula.Move(kStereonetsLeft + g.frameWidth + kFramesGap, kFramesTop);
  const int fw = std::max(0, W - formula.Left() - kRightMargin);
  formula.Width(fw);
  PlaceFormulaInside(f, fw);
  grid.Width(std::max(0, W - 360));
}

void Resize(Form& f, bool framesFloating) {
  if (f.WindowState() == forms::vbMinimized) return;
  const int W = OuterWidth(f);
  auto& grid = static_cast<forms::Grid&>(C(f, "fgData"));
  grid.Left(kGridLeft);
  grid.Width(std::max(0, W - 360));
  Control& formula = C(f, "fraFormula");
  Control& stereo = C(f, "fraStereonets");
  if (!framesFloating) {
    PlaceDockedFrames(f);
  } else {
    if (formula.Left() > W - formula.Width() - 240) formula.Left(W - formula.Width() - 240);
    if (stereo.Left() > W - stereo.Width() - 480) stereo.Left(W - stereo.Width() - 480);
  }
  grid.Height(GridHeight(f));

  C(f, "tbrDataSheet").Move(0, 0, f.ScaleWidth(), kToolbarHeight);
  auto& bar = static_cast<forms::StatusBar&>(C(f, "sbrDataSheet"));
  bar.Move(0, f.ScaleHeight() - kStatusBarHeight, f.ScaleWidth(), kStatusBarHeight);
  // The row buttons stand on the status bar's free end, right of its panels.
  const int top = f.ScaleHeight() - 350;
  Control& down = C(f, "cmdDown");
  Control& up = C(f, "cmdUp");
  down.Move(f.ScaleWidth() - 120 - kRowButtonSize, top, kRowButtonSize, kRowButtonSize);
  up.Move(down.Left() - 60 - kRowButtonSize, top, kRowButtonSize, kRowButtonSize);
  // On the bar, in front of it: the pointer meets the buttons, not the bar under them.
  const auto& order = f.Controls();
  if (!order.empty() && order.back() != &down) {
    up.ZOrder(0);
    down.ZOrder(0);
  }
}

void FloatFrames(Form& f) {
  const int W = OuterWidth(f);
  Control& grid = C(f, "fgData");
  grid.Top(kGridTopFloating);
  grid.Height(grid.Height() + kGridLift);
  grid.Width(std::max(0, W - 360));  // the frames float over it: no column beside it
  Control& formula = C(f, "fraFormula");
  formula.Width(kFormulaFloatingWidth);
  formula.Left(W - kFormulaFloatingWidth - 240);
  formula.Top(grid.Top() + 1080);
  PlaceFormulaInside(f, kFormulaFloatingWidth);
  Control& stereo = C(f, "fraStereonets");
  stereo.Top(grid.Top() + 1080);
  const int left = formula.Left() - stereo.Width() - 120;
  if (left >= 0) stereo.Left(left);
  PlaceFocusTraps(f);
}

void DockFrames(Form& f) {
  Control& grid = C(f, "fgData");
  const bool lowered = grid.Top() == kGridTopFloating;
  grid.Top(kGridTopDocked);
  if (lowered) grid.Height(std::max(0, grid.Height() - kGridLift));
  PlaceDockedFrames(f);
  PlaceFocusTraps(f);
}

std::string FittingText(const std::vector<std::string>& forms, int room,
                        const std::function<float(const std::string&)>& widthOf) {
  for (const std::string& t : forms)
    if (widthOf(t) <= static_cast<float>(room)) return t;
  std::string cut = forms.empty() ? std::string() : forms.back();
  while (!cut.empty()) {
    cut.pop_back();
    // Whole characters only, and no space before the ellipsis.
    while (!cut.empty() && (cut.back() == ' ' || (static_cast<unsigned char>(cut.back()) & 0xC0) == 0x80))
      cut.pop_back();
    if (!cut.empty() && widthOf(cut + "\xe2\x80\xa6") <= static_cast<float>(room)) return cut + "\xe2\x80\xa6";
  }
  return {};
}

std::string FittingFormulaTitle(const std::string& whole, int room,
                                const std::function<float(const std::string&)>& widthOf) {
  const std::string shorter = WithoutFirstWord(whole);
  return FittingText({whole, shorter, WithoutId(shorter)}, room, widthOf);
}

void SetFormulaTitle(Control& frame, const std::string& whole) {
  frame.Tag(whole);
  FitFormulaTitle(frame);
}

void FitFormulaTitle(Control& frame) {
  auto* fr = dynamic_cast<forms::Frame*>(&frame);
  if (!fr || frame.Tag().empty()) return;
  const std::string& whole = frame.Tag();
  forms::TextMeasure measure;
  const int room = frame.Width() - kCloseRoom - kTitleLeft - kTitleGap;
  const std::string shown =
      FittingFormulaTitle(whole, room, [&](const std::string& t) { return measure.Width(frame, t); });
  fr->Caption(shown);
  frame.ToolTipText(shown == whole ? std::string() : whole);
}

bool DropPoint(const Form& f, const Control* target, int x, int y, Point& out) {
  if (!target) {  // the window background
    out = {x, y};
    return true;
  }
  const std::string& n = target->Name();
  auto is = [&](const char* name) { return n == name; };
  if (is("fgData")) {
    out = {target->Left() + x, target->Top() + y};
    return true;
  }
  if (is("tbrDataSheet")) {
    out = {x, y};
    return true;
  }
  if (is("sbrDataSheet")) {
    out = {x, f.ScaleHeight()};
    return true;
  }
  if (is("fraFormula") || is("fraStereonets")) {
    out = {target->Left() + x, target->Top() + y};
    return true;
  }
  const char* inFormula[] = {"lblValue",   "lblFSDType",  "lblObject",     "lblFormat",
                             "txtFormula", "txtDataType", "txtDataObject", "txtDataFormat",
                             "txtMsg",     "cmdFormulaClose"};
  const char* inStereo[] = {"pctNet1", "pctNet2", "cmdStereonetClose"};
  for (const char* c : inFormula)
    if (is(c)) {
      const Control& fr = C(f, "fraFormula");
      out = {fr.Left() + x + target->Left(), fr.Top() + y + target->Top()};
      return true;
    }
  for (const char* c : inStereo)
    if (is(c)) {
      const Control& fr = C(f, "fraStereonets");
      out = {fr.Left() + x + target->Left(), fr.Top() + y + target->Top()};
      return true;
    }
  return false;
}

Point FloatingFramePlace(int innerWidth, int innerHeight, int frameWidth, int frameHeight, int x,
                         int y) {
  Point p{x, y + 400};
  if (p.x + frameWidth > innerWidth) p.x = innerWidth - frameWidth;
  if (p.y + frameHeight > innerHeight) p.y = innerHeight - frameHeight;
  return p;
}

}  // namespace DataSheetLayout
