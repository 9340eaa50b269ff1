/*
 * Builds the graphic options window in code and keeps a table of option values, values_, in step
 * with its controls. The constructor creates the controls and then wires them; InitialiseControls
 * fills them from the table. A change by the user arrives in Taken, which stores it, shows it in
 * the option's other controls, lets Took adjust what depends on it, and then applies it or lights
 * the Apply button. GraphicOptionKeys declares which controls bind to which option, and BindOption
 * and ShowOption work from that declaration. The shown_ array separates events raised by the
 * code's own updates from choices made by the user.
 */
#include "processing/frmDialog_ProcessingGraphicOptions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/Screen.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/ColorDialog.h"
#include "platform/services/ColourChoice.h"
#include "platform/services/Services.h"
#include "platform/services/SettingsStore.h"
#include "processing/ProcessingTab.h"

using namespace forms;

namespace {
// The least outer size: every page and the row of all eight tabs whole. The window may be made
// larger; the tab strip then takes the width.
constexpr int kOuterWidth = 7920, kOuterHeight = 7980;
constexpr int kH = 255;  // one control row
constexpr int kTabsTop = 3600, kTabsHeight = 1815;  // the tab strip (its row of tabs included)
// 3600 + 1815 + 45 = 5460. CreateControls also uses it as a threshold: a control placed directly
// on the form at or below it is moved with the bottom edge on a resize.
constexpr int kBelowTabs = kTabsTop + kTabsHeight + 45;  // the first row under the tab strip
// The page ends at 480 + 1230 = 1710, which leaves 105 of the strip's 1815 below it. Form_Resize
// adds the same extra height to both, so that margin stays.
constexpr int kPageTop = 480, kPageHeight = 1230;  // a page's frame, under the row of tabs
// The order is relied on elsewhere: SSTab_Click treats index 3 and up alike, and
// InitialiseControls opens page 1 for the rose diagram and page 2 for the statistics.
const char* const kPages[] = {"Net", "Roses", "Stat.", "p-b-t", "Dieder", "Optim", "Mohr", "Rot."};

// The option each colour button edits, as the options declare it.
const char* ColourOption(int index) {
  // The first declared match wins. An index that no option declares ends in the throw, so the
  // button list below and the option table have to agree.
  for (const GraphicOptionKeys::Option& o : GraphicOptionKeys::Options())
    for (const GraphicOptionKeys::Control& c : o.controls)
      if (c.bind == GraphicOptionKeys::Bind::Colour && c.index == index) return o.name;
  throw std::out_of_range("no colour button " + std::to_string(index));
}
// 2 and 3 are missing because CreateControls makes no such buttons. WireEvents and
// ShowColorButtons walk this list, so a new colour button needs a control, a declared option and
// an entry here.
constexpr int kColourButtons[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};
}  // namespace

// The order matters twice: WireEvents looks the controls up by name, so they must exist, and the
// boxes ticked during creation run no handler because none is attached yet.
frmDialog_ProcessingGraphicOptions::frmDialog_ProcessingGraphicOptions() : Form("frmDialog_ProcessingGraphicOptions") {
  CreateControls();
  WireEvents();
}

// Hands out a reference into values_, so callers read and assign through the same call. An
// undeclared name throws instead of touching a wrong slot.
long& frmDialog_ProcessingGraphicOptions::V(const char* name) {
  const int i = GraphicOptionKeys::IndexOf(name);
  if (i < 0) throw std::out_of_range(std::string("no graphic option ") + name);
  return values_[static_cast<std::size_t>(i)];
}

// The const_cast lets this const reader share V's lookup; nothing is written. Any non-zero value
// counts as true.
bool frmDialog_ProcessingGraphicOptions::B(const char* name) const {
  return const_cast<frmDialog_ProcessingGraphicOptions*>(this)->V(name) != 0;
}

// Stores kTrue or 0, the same two values that the handlers of the check boxes and option buttons
// pass to Taken.
void frmDialog_ProcessingGraphicOptions::SetB(const char* name, bool v) { V(name) = v ? GraphicOptionKeys::kTrue : 0; }

bool frmDialog_ProcessingGraphicOptions::Checked(const char* name, int index) const {
  return mOrvaneMain::CheckValueToBoolean(Ctl<CheckBox>(name, index).Value());
}

void frmDialog_ProcessingGraphicOptions::SetBox(const char* name, int index, bool checked) {
  Ctl<CheckBox>(name, index).Value(mOrvaneMain::BooleanToCheckValue(checked));
}

// Names and indexes given here are the keys by which Ctl and the option table find the controls,
// so renaming one means changing those places too. Positions inside a container count from the
// container's own corner.
void frmDialog_ProcessingGraphicOptions::CreateControls() {
  Caption("Graphic Options (Orvane)");
  BorderStyle(2);
  ShowInTaskbar(false);
  Move(0, 0, kOuterWidth, kOuterHeight);

  // A null container places the frame on the form itself; page matters when the container is the
  // tab strip. Index -1 stands for a control that is not part of an array.
  auto frame = [this](const char* name, const char* caption, int l, int t, int w, int h, Control* in = nullptr,
                      int page = -1, int index = -1) -> Frame& {
    auto& f = Add<Frame>(name, index);
    if (in) f.Container(in, page);
    f.Caption(caption);
    f.Move(l, t, w, h);
    return f;
  };
  auto check = [this](Control* in, const char* name, int index, const char* caption, int l, int t, int w,
                      const char* tip = "") -> CheckBox& {
    auto& c = Add<CheckBox>(name, index);
    if (in) c.Container(in);
    c.Caption(caption);
    c.ToolTipText(tip);
    c.Move(l, t, w, kH);
    return c;
  };
  auto option = [this](Control* in, const char* name, int index, const char* caption, int l, int t, int w,
                       const char* tip = "") -> OptionButton& {
    auto& o = Add<OptionButton>(name, index);
    if (in) o.Container(in);
    o.Caption(caption);
    o.ToolTipText(tip);
    o.Move(l, t, w, kH);
    return o;
  };
  // Style 1 is the graphical style, in which a command button shows its BackColor. The colour
  // itself comes later, from ShowOption or cmdColor_Click.
  auto colour = [this](Control* in, int index, int l, int t, const char* tip = "") {
    auto& b = Add<CommandButton>("cmdColor", index);
    if (in) b.Container(in);
    b.Style(1);
    b.ToolTipText(tip);
    b.Move(l, t, 300, 220);
  };
  // Captured by reference and raised with each label, so labels are numbered in order of creation;
  // inserting one shifts the index of those after it.
  int labels = 0;
  auto label = [&](Control* in, const char* caption, int l, int t, int w) -> Label& {
    auto& x = Add<Label>("lblOption", labels++);
    if (in) x.Container(in);
    x.Caption(caption);
    // 20 lower than the row and 225 high, the text ends at 245 and stays within a control row of
    // 255 while lining up with the captions beside it.
    x.Move(l, t + 20, w, 225);
    return x;
  };
  auto button = [this](const char* name, const char* caption, int l, int t, int w, int h, Control* in = nullptr,
                       const char* tip = "") -> CommandButton& {
    auto& b = Add<CommandButton>(name);
    if (in) b.Container(in);
    b.Caption(caption);
    b.ToolTipText(tip);
    b.Move(l, t, w, h);
    return b;
  };

  Frame& projection = frame("frmProjection", "Projection", 60, 0, 1335, 800);
  option(&projection, "optProjection", 0, "Schmidt", 120, 240, 1100);
  option(&projection, "optProjection", 1, "Wulf", 120, 500, 1100);
  Frame& hemisphere = frame("frmHemisphere", "Hemisphere", 1500, 0, 1335, 800);
  option(&hemisphere, "optHemi", 0, "Lower", 120, 240, 1100);
  option(&hemisphere, "optHemi", 1, "Upper", 120, 500, 1100);
  button("cmdGraphicProperties", "Graphic Properties", 2880, 60, 2775, 300);

  Frame& labelsFrame = frame("FraGraphicLabels", "Graphic labels", 60, 800, 2775, 780);
  check(&labelsFrame, "chkDisplayTitle", -1, "Title", 120, 230, 1000);
  check(&labelsFrame, "chkDisplayDetails", -1, "Details", 1320, 230, 1300);
  check(&labelsFrame, "chkDisplayMagNorth", -1, "Magnetic North", 120, 480, 2500);

  Frame& colours = frame("frmColors", "Stress axis color", 2880, 360, 2830, 1215);
  // The button indexes do not follow the order of the axes: 6, 4 and 7 are the numbers under which
  // the option table knows these colours.
  const std::pair<const char*, int> sigmas[] = {{"σ1", 6}, {"σ2", 4}, {"σ3", 7}};
  for (int k = 0; k < 3; ++k) {
    label(&colours, sigmas[k].first, 120 + 660 * k, 220, 260);
    static const char* const tips[] = {"Color of sigma 1", "Color of sigma 2", "Color of sigma 3"};
    // The pairs stand 660 apart. The third button starts at 400 + 2 * 660 = 1720 and ends at 2020,
    // just left of the Reset button at 2100.
    colour(&colours, sigmas[k].second, 400 + 660 * k, 240, tips[k]);
  }
  button("cmdColorReset", "Reset", 2100, 210, 640, 285, &colours, "Reset colors to defaults");
  label(&colours, "Data Col.", 120, 540, 840);
  option(&colours, "optDataColor", 0, "Palette", 990, 540, 960);
  option(&colours, "optDataColor", 1, "Black", 1980, 540, 780);
  button("cmdDefaultBW", " B.W.", 120, 850, 1260, 285, &colours, "Turn data colors to black-white");
  button("cmdDefaultColor", " Color", 1470, 850, 1260, 285, &colours,
         "Turn data colors in function of that of subsets defined in the subset manager");

  // The frame places, moved apart where they overlapped (Insert 20 twips lower than the labels'
  // end, the background 15 lower than the colours' end, Display 5 lower than Insert's end).
  Frame& insert = frame("fraInsert", "Insert with stress symbol", 60, 1580, 2775, 945);
  // Boxes 4 and 5 of chkStressArrow sit here and 0 to 3 in the Display frame below; one control
  // array spans both frames.
  check(&insert, "chkStressArrow", 4, "Display  insert", 120, 250, 1410);
  auto& list = Add<ComboBox>("cboInsert");
  list.Container(&insert);
  list.Style(2);
  list.ToolTipText("Select type of map stress symbol");
  list.Move(1545, 220, 1155, 315);  // "Rose+SH" whole in its field
  check(&insert, "chkStressArrow", 5, "Stand. dev.", 120, 590, 1560);

  Frame& background = frame("fraStereonetBackground", "Stereonet background", 2880, 1575, 2830, 945);
  for (int i = 0; i < 3; ++i) {
    static const char* const captions[] = {"10° grid", "Rose", "Rose of lineaments"};
    check(&background, "chkStereoBG", i, captions[i], 120, 200 + 240 * i, 2160, i ? "Rose of plane strike" : "")
        .Height(240);
    static const char* const tips[] = {"Color of the 10° grid", "Color of the rose", "Color of the rose of lineaments"};
    colour(&background, 9 + i, 2400, 210 + 240 * i, tips[i]);
  }

  Frame& display = frame("fraStressSymbols", "Display", 60, 2525, 3735, 1000);
  check(&display, "chkStressArrow", 0, "Stress arrows", 120, 220, 1740);
  check(&display, "chkStressArrow", 1, "Stress axes", 1980, 220, 1680);
  check(&display, "chkStressArrow", 3, "Stress axis legend", 120, 460, 1860);
  // No caption of its own: the option pair in fraStressLegend, which starts at 420, stands right
  // beside the box, which ends at 375.
  check(&display, "chkStressArrow", 2, "", 120, 700, 255, "Display the stress symbol or the subset legend");
  // Each pair of choices in a borderless frame of its own, so that they are two groups.
  Frame& legend = frame("fraLegend", "", 1980, 460, 1700, kH, &display);
  legend.BorderStyle(0);
  option(&legend, "optLegend", 0, "Simple", 0, 0, 840);
  option(&legend, "optLegend", 1, "Full", 900, 0, 780);
  Frame& symbol = frame("fraStressLegend", "", 420, 700, 3240, kH, &display);
  symbol.BorderStyle(0);
  option(&symbol, "optStressLegend", 0, "Stress Symbol", 0, 0, 1500);
  option(&symbol, "optStressLegend", 1, "Subset Legend", 1560, 0, 1680);

  Frame& uncertainties = frame("fraUncertainties", "", 3840, 2540, 1860, 975);
  // The frame has no caption, so this box at its top edge serves as its title and as the switch
  // for the four below (see Follow). Rows are 235 apart and 230 high, so the last ends at 935
  // inside the frame's 975.
  check(&uncertainties, "chkUncertainties", 0, "Uncertainties", 60, 0, 1740).Height(230);
  check(&uncertainties, "chkUncertainties", 1, "1 sig. error arc", 120, 235, 1700, "Standard deviation").Height(230);
  check(&uncertainties, "chkUncertainties", 2, "Frequency bars", 120, 470, 1700).Height(230);
  check(&uncertainties, "chkUncertainties", 3, "Axis", 120, 705, 720).Height(230);
  check(&uncertainties, "chkUncertainties", 4, "M.C.A.", 870, 705, 960, "Mean Cone Angle (1 sigma)").Height(230);

  auto& tabs = Add<TabStrip>("SSTabStereogramOptions");
  tabs.Tabs(8);
  tabs.TabsPerRow(8);
  for (int p = 0; p < 8; ++p) tabs.TabCaption(p, kPages[p]);
  tabs.Move(60, kTabsTop, 7560, kTabsHeight);
  Frame* pages[8];
  // The page number doubles as the frame's array index, so Form_Resize can reach all eight pages
  // through Array.
  for (int p = 0; p < 8; ++p)
    pages[p] = &frame("fraDisplayControl", "Display Control", 120, kPageTop, 7320, kPageHeight, &tabs, p, p);
  // Three rows 240 apart; the last ends at 690 + 255 = 945, inside the page height of 1230.
  constexpr int r0 = 210, r1 = 450, r2 = 690;
  // Net
  check(pages[0], "chkRose", 0, "Frequency circles for rose diagrams", 120, r0, 3600);
  // Roses
  check(pages[1], "chkRose", 1, "Frequency circles", 120, r0, 2280);
  check(pages[1], "chkRose", 2, "Rose by subsets", 120, r1, 2280);
  check(pages[1], "chkRose", 3, "Rose order inverse", 120, r2, 2280);
  label(pages[1], "Planes as", 2700, r0, 1200);
  option(pages[1], "optRosePlanes", 0, "Great Circle", 2700, r1, 1800, "Display planes as greas circle");
  option(pages[1], "optRosePlanes", 1, " Pole", 2700, r2, 1800, "Display graat circles as pole");
  // Stat.
  check(pages[2], "chkStatDisplayControl", 0, "Data as poles", 120, r0, 2280);
  check(pages[2], "chkStatDisplayControl", 3, "Data as great circles", 120, r1, 2280);
  check(pages[2], "chkStatDisplayControl", 2, "Intersections", 120, r2, 2280);
  check(pages[2], "chkStatDisplayControl", 10, "Distribution", 2520, r0, 1500);
  option(pages[2], "optStatDistribution", 0, "Preferred", 2760, r1, 1200);
  option(pages[2], "optStatDistribution", 1, "All", 4080, r1, 900);
  check(pages[2], "chkStatDisplayControl", 1, "Distribution great circles", 2520, r2, 2760);
  // p-b-t
  check(pages[3], "chkPBTDisplayControl", 10, "Lateral projection", 120, r0, 2280);
  check(pages[3], "chkPBTDisplayControl", 6, "Misfit histogram", 120, r1, 2280, "Misfit histogram (angular deviations)");
  check(pages[3], "chkDisplayFrohlichTriangle", 0, "Frohlich Triangle", 2700, r0, 2040);
  // Dieder
  check(pages[4], "chkDiederDisplayControl", 1, "Counting grid", 120, r0, 1740);
  colour(pages[4], 8, 1890, r0 + 15, "Color of the counting grid");
  check(pages[4], "chkDiederDisplayControl", 10, "Lateral projection", 120, r1, 2040);
  check(pages[4], "chkDiederDisplayControl", 0, "Color scale", 120, r2, 2040);
  check(pages[4], "chkDiederDisplayControl", 7, "Histogram", 2280, r0, 1380, "Histograms");
  option(pages[4], "optDiederGraph", 0, "Misfit histogram", 2460, r1, 1980);
  option(pages[4], "optDiederGraph", 1, "Counting scale", 2460, r2, 1980);
  check(pages[4], "chkDisplayFrohlichTriangle", 1, "Frohlich Triangle", 3750, r0, 1650);
  // Optim
  check(pages[5], "chkShearDisplayControl", 1, "Resolved shear", 120, r0, 1740);
  colour(pages[5], 5, 1890, r0 + 15, "Color of the resolved shear");
  check(pages[5], "chkShearDisplayControl", 10, "Lateral projection", 120, r1, 2040);
  check(pages[5], "chkShearDisplayControl", 6, "Misfit Histogram", 2220, r0, 1500);
  option(pages[5], "optShearHistogram", 0, "Function", 2460, r1, 1740);
  option(pages[5], "optShearHistogram", 1, "Slip deviation", 2460, r2, 1740);
  check(pages[5], "chkDisplayFrohlichTriangle", 2, "Frohlich Triangle", 3750, r0, 1650);
  // Mohr
  check(pages[6], "chkShearDisplayControl", 0, "Data symbol in function of type", 120, r0, 3240);
  // Indented under the box above because it depends on it: Took enables it when DisplayDataType is
  // on and disables it when off.
  check(pages[6], "chkShearDisplayControl", 3, "Display data symbol legend", 360, r1, 3000);
  check(pages[6], "chkShearDisplayControl", 2, "Display domains", 120, r2, 2280);
  check(pages[6], "chkShearDisplayControl", 4, "Slip Tendency", 3420, r0, 1860).Value(vbChecked);
  label(pages[6], "Mohr back color", 3420, r1, 1500);
  colour(pages[6], 1, 4980, r1 + 15, "Background color of the Mohr diagram");
  // Rot.
  check(pages[7], "chkRotationDisplayControl", 4, "Rotation axis", 120, r0, 2280);
  check(pages[7], "chkRotationDisplayControl", 5, "Reference plane", 120, r1, 2280);
  check(pages[7], "chkDisplayFrohlichTriangle", 3, "Frohlich Triangle", 2700, r0, 2040);

  Frame& faultSlip = frame("fraFaultSlipData", "", 60, kBelowTabs, 2200, 1580);
  // As with the uncertainties, the box at the top edge takes the place of the frame's title; Took
  // enables or disables the choices inside when PlotData changes.
  check(&faultSlip, "chkFaultSlipData", -1, "Fault-slip data", 60, 0, 2100);
  option(&faultSlip, "optTangentLineation", 0, "Fault-Slip plot", 120, 290, 2040, "Angelier Fault-Slip plot");
  check(&faultSlip, "chkGnetDisplay", 0, "Slip directions", 360, 540, 1800);
  check(&faultSlip, "chkGnetDisplay", 1, "GreatCircles", 360, 790, 1800);
  check(&faultSlip, "chkGnetDisplay", 2, "Poles of planes", 360, 1040, 1800);
  option(&faultSlip, "optTangentLineation", 1, "Tangent-lineation", 120, 1290, 2040,
         "Hoeppener Tangent-Lineation plot");

  Frame& axes = frame("frapbtAxes", "", 2310, kBelowTabs, 2250, 1580);
  check(&axes, "chkKinematicAxes", -1, "Kinematic axes", 60, 0, 2130);
  option(&axes, "opt_pbt", 0, "All structures", 120, 290, 2070);
  option(&axes, "opt_pbt", 1, "Only neoformed", 120, 540, 2070);
  Frame& plotAxes = frame("fraPlotAxes", "Plot axes", 120, 820, 2040, 740, &axes);
  check(&plotAxes, "chkStressAxesOnGlobalNet", 0, "p", 120, 220, 540);
  check(&plotAxes, "chkStressAxesOnGlobalNet", 1, "b", 780, 220, 540);
  check(&plotAxes, "chkStressAxesOnGlobalNet", 2, "t", 1440, 220, 540);
  check(&plotAxes, "chkStressAxesOnGlobalNet", 3, "SHmax", 120, 460, 900);
  check(&plotAxes, "chkStressAxesOnGlobalNet", 4, "Shmin", 1080, 460, 900);

  // The right column and the foot row.
  auto& realTime = check(nullptr, "chkApplyImmediate", -1, "Real time", 4620, kBelowTabs, 1140, "Apply changes immediately");
  // Ticked while no Click handler is attached, so this start value applies nothing.
  // InitialiseControls ticks the box again later, and from a clear state that does apply.
  realTime.Value(vbChecked);
  // Starts dark; ApplyRule lights it when a change is waiting because "Real time" is off.
  button("cmdApply", "Apply", 4680, kBelowTabs + 280, 1020, 300).Enabled(false);
  button("cmdLoad", "Load", 4680, kBelowTabs + 600, 1020, 300);
  button("cmdReset", "Reset", 4680, kBelowTabs + 920, 1020, 300);
  button("cmdOK", "OK+Save", 4680, kBelowTabs + 1240, 1020, 300);
  // Escape presses it as well: the window closes as from its title bar.
  button("cmdClose", "Close", 5820, kBelowTabs + 1240, 1020, 300, nullptr, "Close the graphic options").Cancel(true);

  check(nullptr, "chkDataColor", 0, "Color by subset group", 60, kBelowTabs + 1600, 2280);
  check(nullptr, "chkDataColor", 1, "Color by Frohlich type", 2400, kBelowTabs + 1600, 2340);
  colour(nullptr, 0, 4800, kBelowTabs + 1615, "Background color for Frohlich triangles");

  // Must come after the last control is added. Controls inside a container are left out because
  // they move with it, and their Top counts from the container rather than from the form.
  for (Control* c : Controls())
    if (c->Container() == nullptr && c->Top() >= kBelowTabs) {
      const std::string& n = c->Name();
      // Membership of the right column goes by name, so a new button there has to be added to this
      // list or it will stay put when the window gets wider.
      const bool right = n == "chkApplyImmediate" || n == "cmdApply" || n == "cmdLoad" || n == "cmdReset" ||
                         n == "cmdOK" || n == "cmdClose";
      // The starting position is kept so that Form_Resize can add the extra size to it afresh;
      // adding to the current position would let the controls drift with repeated resizing.
      anchored_.push_back({c, c->Left(), c->Top(), right});
    }
}

void frmDialog_ProcessingGraphicOptions::WireEvents() {
  Load = [this] { Form_Load(); };
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](int&, int) { FormUnloaded(); };

  // Every option's controls take its value back when the user changes them.
  for (std::size_t i = 0; i < GraphicOptionKeys::Options().size(); ++i) BindOption(static_cast<int>(i));
  // BindOption leaves colour bindings alone, since a click there has to ask for a value first.
  // These handlers fill that gap.
  for (int i : kColourButtons) Ctl<CommandButton>("cmdColor", i).Click = [this, i] { cmdColor_Click(i); };

  // The six arrays whose changes apply on a mouse release (and, here, on a keyboard toggle): the
  // left button's release is followed by the box's Click, which applies; a release of another
  // button changes no box and applies here.
  const std::pair<const char*, std::vector<int>> release[] = {
      {"chkRose", {0, 1, 2, 3}},
      {"chkStatDisplayControl", {0, 1, 2, 3, 10}},
      {"chkPBTDisplayControl", {6, 10}},
      {"chkDiederDisplayControl", {0, 1, 7, 10}},
      {"chkShearDisplayControl", {0, 1, 2, 3, 4, 6, 10}},
      {"chkRotationDisplayControl", {4, 5}}};
  // Pairs each array name with the indexes that CreateControls really made; the gaps, such as 4 to
  // 9 of chkStatDisplayControl, have no control behind them.
  for (const auto& [name, indexes] : release)
    for (int i : indexes)
      Ctl<CheckBox>(name, i).MouseUp = [this](int button, int, float, float) {
        if (button != vbLeftButton) ApplyRule();
      };

  Ctl<TabStrip>("SSTabStereogramOptions").Click = [this](int) { SSTab_Click(); };
  Ctl<CheckBox>("chkApplyImmediate").Click = [this] { chkApplyImmediate_Click(); };
  Ctl<CommandButton>("cmdGraphicProperties").Click = [this] { GraphicProperties(); };
  Ctl<CommandButton>("cmdOK").Click = [this] { cmdOK_Click(); };
  Ctl<CommandButton>("cmdClose").Click = [this] { UnloadForm(); };
  Ctl<CommandButton>("cmdApply").Click = [this] { cmdApply_Click(); };
  Ctl<CommandButton>("cmdLoad").Click = [this] { LoadOrReset(true); };
  Ctl<CommandButton>("cmdReset").Click = [this] { LoadOrReset(false); };
  Ctl<CommandButton>("cmdColorReset").Click = [this] { ColourPreset(2); };
  Ctl<CommandButton>("cmdDefaultBW").Click = [this] { ColourPreset(1); };
  Ctl<CommandButton>("cmdDefaultColor").Click = [this] { ColourPreset(0); };
}

void frmDialog_ProcessingGraphicOptions::Form_Load() {
  // A minimised or maximised window is left where it is.
  if (WindowState() != vbNormal) return;
  Left(static_cast<int>(std::lround(0.03 * Screen::Width())));
  // MainInnerWidth is an optional callback. When it is not set, or gives 0 or less, the window
  // keeps the position taken from the screen width and its current Top.
  const int inner = MainInnerWidth ? MainInnerWidth() : 0;
  if (inner > 0) {
    // The lower bound of 0 keeps the title bar from going above the top edge when the difference
    // is negative.
    Top(std::max(0, static_cast<int>(std::lround(0.2 * (inner - Height())))));
    Left(static_cast<int>(std::lround(0.03 * inner)));
  }
  Form_Resize();
}

// The window may be made larger than its least size, never smaller; the tab strip and its pages
// take the width and the height, the rows under them follow the bottom edge and the column of
// buttons the right edge.
void frmDialog_ProcessingGraphicOptions::Form_Resize() {
  // Maximising is turned back into the normal state, and the method returns before any layout is
  // computed from the maximised size.
  if (WindowState() == vbMaximized) {
    WindowState(vbNormal);
    return;
  }
  if (WindowState() != vbNormal) return;
  // A size below the least is raised in the dimension that falls short, and nothing is laid out in
  // this pass. The extra sizes computed further down are therefore never negative.
  if (Width() < kOuterWidth || Height() < kOuterHeight) {
    Move(Left(), Top(), std::max(Width(), kOuterWidth), std::max(Height(), kOuterHeight));
    return;
  }
  // 360 is the allowance between outer and inner width. With a narrow inner area the strip gets
  // 7920 - 360 - 120 = 7440 and the pages 240 less, 7200.
  const int width = std::max(ScaleWidth(), kOuterWidth - 360) - 120;
  // At an outer size of 8920 by 8480 these are 1000 and 500: the strip becomes 2315 high, the
  // pages 1730, the rows below move down by 500 and cmdOK goes from left 4680 to 5680.
  const int extraWidth = Width() - kOuterWidth, extraHeight = Height() - kOuterHeight;
  auto& tabs = Ctl<TabStrip>("SSTabStereogramOptions");
  // Moves are skipped when the size already fits, which spares needless repainting while the
  // window is dragged.
  if (tabs.Width() != width || tabs.Height() != kTabsHeight + extraHeight)
    tabs.Move(tabs.Left(), tabs.Top(), width, kTabsHeight + extraHeight);
  for (auto* page : Array<Frame>("fraDisplayControl"))
    if (page->Width() != width - 240 || page->Height() != kPageHeight + extraHeight)
      page->Move(page->Left(), page->Top(), width - 240, kPageHeight + extraHeight);
  for (const Anchored& a : anchored_) a.control->Move(a.left + (a.right ? extraWidth : 0), a.top + extraHeight);
}

// ---- The option set -------------------------------------------------------------------------------

void frmDialog_ProcessingGraphicOptions::Option(const std::string& name, long value) {
  // These two exclude each other, so switching one on clears the other, and both are shown again.
  // The Click events raised by that end in Taken, which finds the table already holding the value.
  if (name == "ColorBySubset" || name == "ColorByFrohlich") {
    const bool subset = name == "ColorBySubset";
    V(name.c_str()) = value != 0 ? GraphicOptionKeys::kTrue : 0;
    if (value != 0) SetB(subset ? "ColorByFrohlich" : "ColorBySubset", false);
    ShowOption(GraphicOptionKeys::IndexOf("ColorBySubset"));
    ShowOption(GraphicOptionKeys::IndexOf("ColorByFrohlich"));
    return;
  }
  // Stores the value without showing it or applying it; the controls catch up at the next
  // ShowOption. An undeclared name throws in V.
  V(name.c_str()) = value;
  if (name == "RoseBySubset") Ctl<CheckBox>("chkRose", 3).Visible(value != 0);
}

long frmDialog_ProcessingGraphicOptions::Option(const std::string& name) const {
  return const_cast<frmDialog_ProcessingGraphicOptions*>(this)->V(name.c_str());
}

void frmDialog_ProcessingGraphicOptions::OptionTab(int page) {
  if (page < 0 || page > 7) return;  // a tab without a page keeps the page shown
  Ctl<TabStrip>("SSTabStereogramOptions").Tab(page);
}

// Applies first and saves afterwards, so the stored settings also hold whatever Apply may have
// changed in the table.
void frmDialog_ProcessingGraphicOptions::ApplyStep() {
  Apply();
  SaveGraphicOptionsSettings();
}

// The common end of a change: it takes effect now when "Real time" is on, otherwise it waits
// behind a lit Apply button.
void frmDialog_ProcessingGraphicOptions::ApplyRule() {
  if (bApplyImmediate) ApplyStep();
  else Ctl<CommandButton>("cmdApply").Enabled(true);
}

void frmDialog_ProcessingGraphicOptions::SaveGraphicOptionsSettings() {
  GraphicOptionKeys::Save(values_, Services::settings());
}

// Changes the table alone. The controls still show the former values until InitialiseControls
// runs, which is why LoadOrReset calls it next.
void frmDialog_ProcessingGraphicOptions::LoadGraphicOptionsSettings() {
  GraphicOptionKeys::Load(values_, Services::settings());
}

void frmDialog_ProcessingGraphicOptions::ResetGraphicOptions() { GraphicOptionKeys::Reset(values_); }

// Goes from button to option name to option index, because ShowOption works on options; it brings
// a colour changed directly in the table onto its button.
void frmDialog_ProcessingGraphicOptions::ShowColorButtons() {
  for (int i : kColourButtons) ShowOption(GraphicOptionKeys::IndexOf(ColourOption(i)));
}

void frmDialog_ProcessingGraphicOptions::EnableFaultSlipOptions(bool enabled) {
  for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optTangentLineation", i).Enabled(enabled);
  // The three boxes belong to the fault-slip plot, so they stay disabled while the
  // tangent-lineation plot is chosen, even when the group as a whole is enabled.
  for (int i = 0; i < 3; ++i) Ctl<CheckBox>("chkGnetDisplay", i).Enabled(enabled && !B("TangentLineation"));
}

// Switches the boxes as well as their frame, so that they look disabled too and do not merely stop
// responding.
void frmDialog_ProcessingGraphicOptions::EnableKinematicAxesOptions(bool enabled) {
  for (int i = 0; i < 2; ++i) Ctl<OptionButton>("opt_pbt", i).Enabled(enabled);
  Ctl<Frame>("fraPlotAxes").Enabled(enabled);
  for (int i = 0; i < 5; ++i) Ctl<CheckBox>("chkStressAxesOnGlobalNet", i).Enabled(enabled);
}

// A background colour can be edited only while the item it colours is switched on.
void frmDialog_ProcessingGraphicOptions::EnableBackgroundColours() {
  Ctl<CommandButton>("cmdColor", 9).Enabled(B("NetGrid"));
  Ctl<CommandButton>("cmdColor", 10).Enabled(B("NetRoseBG"));
  Ctl<CommandButton>("cmdColor", 11).Enabled(B("NetRoseLineament"));
}

// ---- Controls ----------------------------------------------------------------------------------------

// A failing colour dialog is said and leaves the option, its button and the worksheets as they were.
void frmDialog_ProcessingGraphicOptions::cmdColor_Click(int index) {
  // A reference into the table, so the assignment below is already the stored change. Colours
  // bypass Taken, and this method therefore calls the apply rule itself.
  long& colour = V(ColourOption(index));
  std::optional<int> chosen;
  if (!Services::ChooseColour(static_cast<int>(colour), chosen, Caption())) return;
  if (chosen) colour = *chosen;  // Cancel keeps the colour and still runs the apply rule
  Ctl<CommandButton>("cmdColor", index).BackColor(static_cast<Color>(colour));
  ApplyRule();
}

// An option shown in every control that binds to it but except; a control that then raises its
// event finds the value it shows and changes nothing.
void frmDialog_ProcessingGraphicOptions::ShowOption(int i, const Control* except) {
  using GraphicOptionKeys::Bind;
  const GraphicOptionKeys::Option& o = GraphicOptionKeys::Options()[static_cast<std::size_t>(i)];
  const long v = values_[static_cast<std::size_t>(i)];
  for (const GraphicOptionKeys::Control& c : o.controls) {
    switch (c.bind) {
      case Bind::Check: {
        auto& box = Ctl<CheckBox>(c.name, c.index);
        // The box the user just clicked already has the value and is left out; the other boxes
        // bound to the same option are brought into line.
        if (&box != except) SetBox(c.name, c.index, v != 0);
        break;
      }
      // c.index is the button that means true. With c.index 1, a non-zero value selects button 1
      // and zero selects button 0; with c.index 0 it is the other way round.
      case Bind::Option: Ctl<OptionButton>(c.name, v != 0 ? c.index : 1 - c.index).Value(true); break;
      case Bind::List: {
        auto& list = Ctl<ComboBox>(c.name);
        // The option counts from 1 and the list from 0, so value 3 selects entry 2. A value
        // outside the list leaves the selection as it is.
        if (v >= 1 && v <= list.ListCount()) list.ListIndex(static_cast<int>(v) - 1);
        break;
      }
      case Bind::Colour: Ctl<CommandButton>(c.name, c.index).BackColor(static_cast<Color>(v)); break;
      case Bind::None: break;
    }
  }
  // Has to come after the controls are set. While they raise their events, shown_ still holds the
  // former value, and Taken drops those events; recorded earlier, they would pass for the user
  // repeating a choice and would apply once more.
  shown_[static_cast<std::size_t>(i)] = v;
  Follow(o.name);
}

// What follows an option wherever it is shown from.
void frmDialog_ProcessingGraphicOptions::Follow(const std::string& name) {
  if (name == "Uncertainties")
    for (int i = 1; i <= 4; ++i) Ctl<CheckBox>("chkUncertainties", i).Enabled(B("Uncertainties"));
  else if (name == "TangentLineation")
    for (int k = 0; k < 3; ++k) Ctl<CheckBox>("chkGnetDisplay", k).Enabled(!B("TangentLineation"));
}

// What follows a change by the user in the control source, before it applies.
void frmDialog_ProcessingGraphicOptions::Took(const std::string& name, const Control& source) {
  const bool on = B(name.c_str());
  const std::string& from = source.Name();
  auto enable = [this](const char* control, int count, bool v) {
    for (int i = 0; i < count; ++i) Ctl<OptionButton>(control, i).Enabled(v);
  };
  if (name == "PlotData") EnableFaultSlipOptions(on);
  else if (name == "DisplayPBTaxes") EnableKinematicAxesOptions(on);
  else if (name == "DrawStressSymbol") {
    enable("optStressLegend", 2, on);
    // The legend choice may have been left in its buttons while the group was off, so switching
    // the symbol on takes the choice from what the buttons show.
    if (on) SetB("DrawSubsetlegend", Ctl<OptionButton>("optStressLegend", 1).Value());
  } else if (name == "DrawAxisLegend") {
    enable("optLegend", 2, on);
    if (on) SetB("LegendFull", Ctl<OptionButton>("optLegend", 1).Value());
  } else if (name == "ColorBySubset" || name == "ColorByFrohlich") {
    const char* other = name == "ColorBySubset" ? "ColorByFrohlich" : "ColorBySubset";
    // Clearing the other option in the table before showing it makes its Click find nothing new,
    // so the pair of changes applies once.
    if (on) {
      SetB(other, false);
      ShowOption(GraphicOptionKeys::IndexOf(other));
    }
  } else if (name == "NetGrid" || name == "NetRoseBG" || name == "NetRoseLineament") {
    // Records which of the two roses was changed last, 1 for NetRoseBG and 2 for NetRoseLineament,
    // whether it was ticked or cleared. The grid does not affect it.
    if (name != "NetGrid") V("NetRoseOrder") = name == "NetRoseBG" ? 1 : 2;
    EnableBackgroundColours();
  } else if (name == "RoseBySubset") {
    Ctl<CheckBox>("chkRose", 3).Visible(on);
  } else if (name == "PlotMeanAxis") {
    enable("optStatDistribution", 2, on);
  } else if (name == "LateralProjection") {
    // Chosen on the p-b-t page, the projection shows the fault-slip plot.
    if (from == "chkPBTDisplayControl" && on && B("TangentLineation")) {
      SetB("TangentLineation", false);
      ShowOption(GraphicOptionKeys::IndexOf("TangentLineation"));
    }
  } else if (name == "DiederColorScale") {
    Ctl<CommandButton>("cmdColor", 8).Visible(on);
  } else if (name == "PlotHistogram") {
    // The graph kind of the page whose box was changed follows it; the copies leave theirs.
    if (from == "chkDiederDisplayControl") enable("optDiederGraph", 2, on);
    if (from == "chkShearDisplayControl") enable("optShearHistogram", 2, on);
  } else if (name == "DisplayDataType") {
    Ctl<CheckBox>("chkShearDisplayControl", 3).Enabled(on);
  }
}

// The entry point for check boxes, option buttons and the list. A new value goes through store,
// show, dependants and apply in that order; an equal value is either an echo of the code's own
// update or a repeated choice.
void frmDialog_ProcessingGraphicOptions::Taken(int i, long v, const Control& source) {
  using GraphicOptionKeys::Applies;
  const GraphicOptionKeys::Option& o = GraphicOptionKeys::Options()[static_cast<std::size_t>(i)];
  const std::size_t k = static_cast<std::size_t>(i);
  // Booleans compare by truth, so a stored 1 and kTrue count as equal and a different non-zero
  // spelling is not taken for a change. Other kinds compare exactly.
  auto same = [&o](long a, long b) { return o.kind == GraphicOptionKeys::Kind::Boolean ? (a != 0) == (b != 0) : a == b; };
  if (same(values_[k], v)) {
    // The controls being brought to the value; or, once they show it, the user choosing again
    // the choice already made, which applies as a change does.
    if (!shown_[k] || !same(*shown_[k], v)) return;
  } else {
    // The table is written before the controls are shown: the events these raise then meet an
    // equal value and return, instead of starting the same change again.
    values_[k] = v;
    ShowOption(i, &source);
    Took(o.name, source);
  }
  switch (o.applies) {
    case Applies::ByRule: ApplyRule(); break;
    // The button is lit and the step runs even when "Real time" is off; the fall-through shares
    // the apply with AtOnce.
    case Applies::AtOnceLit: Ctl<CommandButton>("cmdApply").Enabled(true); [[fallthrough]];
    case Applies::AtOnce: ApplyStep(); break;
  }
  // The FormResize called here is separate from Form_Resize, which lays out this window.
  if (o.resizes) FormResize();
  // Both values go straight into the SubsetSelection section, whatever the apply rule decided, and
  // are written together because switching one on may just have cleared the other.
  if (std::string_view(o.name) == "ColorBySubset" || std::string_view(o.name) == "ColorByFrohlich")
    Services::settings().SaveSettings(
        "Orvane", {{"SubsetSelection", "ColorBySubset", GraphicOptionKeys::Text(GraphicOptionKeys::Kind::Boolean, V("ColorBySubset"))},
                   {"SubsetSelection", "ColorByFrohlich", GraphicOptionKeys::Text(GraphicOptionKeys::Kind::Boolean, V("ColorByFrohlich"))}});
}

// Attaches handlers that turn a control's state into an option value and pass it to Taken. It is
// the counterpart of ShowOption, so a new kind of binding has to be handled in both.
void frmDialog_ProcessingGraphicOptions::BindOption(int i) {
  using GraphicOptionKeys::Bind;
  for (const GraphicOptionKeys::Control& c : GraphicOptionKeys::Options()[static_cast<std::size_t>(i)].controls) {
    switch (c.bind) {
      case Bind::Check: {
        auto& box = Ctl<CheckBox>(c.name, c.index);
        box.Click = [this, i, &box] { Taken(i, box.Value() == vbChecked ? GraphicOptionKeys::kTrue : 0, box); };
        break;
      }
      case Bind::Option:
        for (int b : {0, 1}) {
          auto& button = Ctl<OptionButton>(c.name, b);
          // The mirror of ShowOption: the button numbered c.index stands for true and the other of
          // the pair for 0. Each handler carries its fixed value, so it need not read the button.
          const long v = b == c.index ? GraphicOptionKeys::kTrue : 0;
          button.Click = [this, i, v, &button] { Taken(i, v, button); };
        }
        break;
      case Bind::List: {
        auto& list = Ctl<ComboBox>(c.name);
        list.Click = [this, i, &list] {
          // An empty selection, index -1, is no choice and is ignored. Otherwise entry 0 becomes
          // value 1, matching the offset in ShowOption.
          if (list.ListIndex() >= 0) Taken(i, list.ListIndex() + 1, list);
        };
        break;
      }
      case Bind::Colour:
      case Bind::None: break;
    }
  }
}

void frmDialog_ProcessingGraphicOptions::SSTab_Click() {
  const int p = Ctl<TabStrip>("SSTabStereogramOptions").Tab();
  // Pages from "p-b-t" onwards can use the insert and the uncertainties; on "Net", "Roses" and
  // "Stat." those groups are disabled.
  const bool method = p >= 3;
  Ctl<Frame>("fraInsert").Enabled(method);
  Ctl<ComboBox>("cboInsert").Enabled(method);
  Ctl<CheckBox>("chkStressArrow", 4).Enabled(method);
  // Entries 0 to 4, "Arrows" to "SH-Sh", allow the standard deviation; 5 and 6, the two roses, do
  // not.
  Ctl<CheckBox>("chkStressArrow", 5).Enabled(method && Ctl<ComboBox>("cboInsert").ListIndex() < 5);
  Ctl<Frame>("fraUncertainties").Enabled(method);
  for (int i = 0; i <= 4; ++i) Ctl<CheckBox>("chkUncertainties", i).Enabled(method);
  int active = p;
  // With bDesactivate set, the controls follow the page but the change of tab is not passed on.
  if (!bDesactivate) ChangeTab(active);
}

void frmDialog_ProcessingGraphicOptions::chkApplyImmediate_Click() {
  if (Checked("chkApplyImmediate")) {
    // Ticking the box brings in whatever was left waiting while it was clear, after which there is
    // nothing pending and the Apply button goes dark.
    ApplyStep();
    Ctl<CommandButton>("cmdApply").Enabled(false);
    bApplyImmediate = true;
  } else {
    // Clearing the box lights Apply right away, even before a first change.
    Ctl<CommandButton>("cmdApply").Enabled(true);
    bApplyImmediate = false;
  }
}

// ---- Commands ---------------------------------------------------------------------------------------

void frmDialog_ProcessingGraphicOptions::cmdOK_Click() {
  SaveGraphicOptionsSettings();
  // A lit Apply button marks changes that may not have been applied yet; they are applied before
  // the window closes, and the settings are saved again afterwards.
  if (Ctl<CommandButton>("cmdApply").Enabled()) {
    Apply();
    SaveGraphicOptionsSettings();
  }
  OK();
  UnloadForm();
}

void frmDialog_ProcessingGraphicOptions::cmdApply_Click() {
  Ctl<CommandButton>("cmdApply").Enabled(false);
  ApplyStep();
}

// Load and Reset apply exactly once: through "Real time" ticked again when it was clear, else
// here.
void frmDialog_ProcessingGraphicOptions::LoadOrReset(bool load) {
  // Read before InitialiseControls, which sets bApplyImmediate to true. Read later, it would
  // always be true and a load with "Real time" clear would apply twice.
  const bool wasImmediate = bApplyImmediate;
  if (load) LoadGraphicOptionsSettings();
  else ResetGraphicOptions();
  InitialiseControls();
  if (wasImmediate) ApplyStep();
}

// 0 " Color", 1 " B.W.", 2 the colour "Reset" (which applies whatever "Real time" says).
void frmDialog_ProcessingGraphicOptions::ColourPreset(int preset) {
  const bool bw = preset == 1;
  // Reset restores the colours but leaves DefaultColor and the rose order alone; the two data
  // colour presets set both.
  if (preset != 2) {
    SetB("DefaultColor", !bw);
    V("NetRoseOrder") = 1;
  }
  // The values go directly into the table rather than through Taken, so the whole preset leads to
  // a single apply at the end instead of one per colour.
  V("S1ArrowColor") = bw ? 0x000000 : 0xFF0000;
  V("S2ArrowColor") = bw ? 0xC0C0C0 : 0x00FF00;
  V("S3ArrowColor") = bw ? 0xFFFFFF : 0x0000FF;
  V("ModelledShearColor") = bw ? 0x808080 : 0xFF00FF;
  V("CountingGridColor") = bw ? 0xC0C0C0 : 0xC08000;
  // These three background colours are the same for all presets.
  V("NetRoseColor") = 0x808080;
  V("NetGridColor") = 0xC0C0C0;
  V("NetRoseLineamentColor") = 0x0040C0;
  ShowColorButtons();
  // Black-and-white switches the palette off; Reset switches it on, just as the colour preset
  // does.
  SetB("DataColorPalette", !bw);
  ShowOption(GraphicOptionKeys::IndexOf("DataColorPalette"));
  if (preset == 2) ApplyStep();
  else ApplyRule();
}

// ---- InitialiseControls -----------------------------------------------------------------------------

void frmDialog_ProcessingGraphicOptions::InitialiseControls() {
  if (!IsLoaded()) LoadForm();
  bApplyImmediate = true;
  auto& list = Ctl<ComboBox>("cboInsert");
  // The list is filled again: what the controls show is known once they have been shown.
  shown_.fill(std::nullopt);
  // Clearing drops the selection, so choosing the same entry again can raise Click. With shown_
  // emptied, Taken ignores it; with the old entry in place it would count as a repeated choice and
  // apply.
  list.Clear();
  for (const char* item : {"Arrows", "F.Mec.", "SHmax", "Shmin", "SH-Sh", "Rose", "Rose+SH"}) list.AddItem(item);
  for (std::size_t i = 0; i < GraphicOptionKeys::Options().size(); ++i) ShowOption(static_cast<int>(i));
  // Needs the list filled and its option shown first. An option value outside 1 to 7 leaves
  // nothing selected, index -1, and the box is disabled then.
  Ctl<CheckBox>("chkStressArrow", 5).Enabled(list.ListIndex() >= 0 && list.ListIndex() < 5);
  EnableBackgroundColours();
  for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optStatDistribution", i).Enabled(B("PlotMeanAxis"));
  // What the statistics tab disables is offered again on every other tab.
  if (ProcessingTabOf(intProcessingTab) == ProcessingTab::Statistics) {
    OptionTab(2);
    // Comes after the options have been shown, because Follow enables the chkGnetDisplay boxes by
    // TangentLineation alone; done earlier, this disabling would be undone.
    EnableFaultSlipOptions(false);
    EnableKinematicAxesOptions(false);
  } else {
    EnableKinematicAxesOptions(true);
    for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optTangentLineation", i).Enabled(true);
    const bool rose = ProcessingTabOf(intProcessingTab) == ProcessingTab::RoseDiagram;
    if (rose) OptionTab(1);
    // The rose diagram offers the plot choice but not the three boxes; on other tabs they depend
    // on TangentLineation as usual.
    for (int i = 0; i < 3; ++i) Ctl<CheckBox>("chkGnetDisplay", i).Enabled(!rose && !B("TangentLineation"));
  }
  // Freshly filled controls have nothing pending. This precedes the tick below, whose handler also
  // leaves the button dark.
  Ctl<CommandButton>("cmdApply").Enabled(false);
  Ctl<CheckBox>("chkApplyImmediate").Value(vbChecked);  // when it was clear, this applies
}
