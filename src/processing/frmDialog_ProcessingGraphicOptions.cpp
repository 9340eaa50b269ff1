#include "processing/frmDialog_ProcessingGraphicOptions.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/QuietGuard.h"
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
constexpr int kBelowTabs = kTabsTop + kTabsHeight + 45;  // the first row under the tab strip
constexpr int kPageTop = 480;  // a page's frame, under the row of tabs
const char* const kPages[] = {"Net", "Roses", "Stat.", "p-b-t", "Dieder", "Optim", "Mohr", "Rot."};

// The option each colour button edits.
const char* ColourOption(int index) {
  switch (index) {
    case 0: return "FrohlichBackColor";
    case 1: return "MohrBackColor";
    case 4: return "S2ArrowColor";
    case 5: return "ModelledShearColor";
    case 6: return "S1ArrowColor";
    case 7: return "S3ArrowColor";
    case 8: return "CountingGridColor";
    case 9: return "NetGridColor";
    case 10: return "NetRoseColor";
    default: return "NetRoseLineamentColor";  // 11
  }
}
constexpr int kColourButtons[] = {0, 1, 4, 5, 6, 7, 8, 9, 10, 11};
}  // namespace

frmDialog_ProcessingGraphicOptions::frmDialog_ProcessingGraphicOptions() : Form("frmDialog_ProcessingGraphicOptions") {
  CreateControls();
  WireEvents();
}

long& frmDialog_ProcessingGraphicOptions::V(const char* name) {
  const int i = GraphicOptionKeys::IndexOf(name);
  if (i < 0) throw std::out_of_range(std::string("no graphic option ") + name);
  return values_[static_cast<std::size_t>(i)];
}

bool frmDialog_ProcessingGraphicOptions::B(const char* name) const {
  return const_cast<frmDialog_ProcessingGraphicOptions*>(this)->V(name) != 0;
}

void frmDialog_ProcessingGraphicOptions::SetB(const char* name, bool v) { V(name) = v ? GraphicOptionKeys::kTrue : 0; }

bool frmDialog_ProcessingGraphicOptions::Checked(const char* name, int index) const {
  return mOrvaneMain::CheckValueToBoolean(Ctl<CheckBox>(name, index).Value());
}

void frmDialog_ProcessingGraphicOptions::SetBox(const char* name, int index, bool checked) {
  Ctl<CheckBox>(name, index).Value(mOrvaneMain::BooleanToCheckValue(checked));
}

void frmDialog_ProcessingGraphicOptions::CreateControls() {
  Caption("Graphic Options (Orvane)");
  BorderStyle(2);
  ShowInTaskbar(false);
  Move(0, 0, kOuterWidth, kOuterHeight);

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
  auto colour = [this](Control* in, int index, int l, int t, const char* tip = "") {
    auto& b = Add<CommandButton>("cmdColor", index);
    if (in) b.Container(in);
    b.Style(1);
    b.ToolTipText(tip);
    b.Move(l, t, 300, 220);
  };
  int labels = 0;
  auto label = [&](Control* in, const char* caption, int l, int t, int w) -> Label& {
    auto& x = Add<Label>("lblOption", labels++);
    if (in) x.Container(in);
    x.Caption(caption);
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
  const std::pair<const char*, int> sigmas[] = {{"σ1", 6}, {"σ2", 4}, {"σ3", 7}};
  for (int k = 0; k < 3; ++k) {
    label(&colours, sigmas[k].first, 120 + 660 * k, 220, 260);
    static const char* const tips[] = {"Color of sigma 1", "Color of sigma 2", "Color of sigma 3"};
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
  for (int p = 0; p < 8; ++p)
    pages[p] = &frame("fraDisplayControl", "Display Control", 120, kPageTop, 7320, 1230, &tabs, p, p);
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
  realTime.Value(vbChecked);
  button("cmdApply", "Apply", 4680, kBelowTabs + 280, 1020, 300).Enabled(false);
  button("cmdLoad", "Load", 4680, kBelowTabs + 600, 1020, 300);
  button("cmdReset", "Reset", 4680, kBelowTabs + 920, 1020, 300);
  button("cmdOK", "OK+Save", 4680, kBelowTabs + 1240, 1020, 300);
  // Escape presses it as well: the window closes as from its title bar.
  button("cmdClose", "Close", 5820, kBelowTabs + 1240, 1020, 300, nullptr, "Close the graphic options").Cancel(true);

  check(nullptr, "chkDataColor", 0, "Color by subset group", 60, kBelowTabs + 1600, 2280);
  check(nullptr, "chkDataColor", 1, "Color by Frohlich type", 2400, kBelowTabs + 1600, 2340);
  colour(nullptr, 0, 4800, kBelowTabs + 1615, "Background color for Frohlich triangles");
}

void frmDialog_ProcessingGraphicOptions::WireEvents() {
  Load = [this] { Form_Load(); };
  Resize = [this] { Form_Resize(); };
  QueryUnload = [this](int&, int) { FormUnloaded(); };

  // A handler that does nothing while the dialog sets its own controls, then applies by rule.
  auto onCheck = [this](const char* name, int index, const char* opt, std::function<void()> more = {}) {
    Ctl<CheckBox>(name, index).Click = [this, name, index, opt, more] {
      if (bSettingControls) return;
      SetB(opt, Checked(name, index));
      if (more) more();
      ApplyRule();
    };
  };
  auto onOption = [this](const char* name, int index, const char* opt, bool value) {
    Ctl<OptionButton>(name, index).Click = [this, opt, value] {
      if (bSettingControls) return;
      SetB(opt, value);
      ApplyRule();
    };
  };
  onOption("optProjection", 0, "PROJECTION", false);
  onOption("optProjection", 1, "PROJECTION", true);
  onOption("optHemi", 0, "Hemisphere", false);
  onOption("optHemi", 1, "Hemisphere", true);
  onOption("optRosePlanes", 0, "RosesDisplayPoles", false);
  onOption("optRosePlanes", 1, "RosesDisplayPoles", true);
  onOption("opt_pbt", 0, "UseAllData", true);
  onOption("opt_pbt", 1, "UseAllData", false);
  Ctl<CheckBox>("chkDisplayTitle").Click = [this] {
    if (bSettingControls) return;
    SetB("DisplayTitle", Checked("chkDisplayTitle"));
    ApplyRule();
    FormResize();
  };
  onCheck("chkDisplayDetails", -1, "DisplayDetails");
  Ctl<CheckBox>("chkDisplayMagNorth").Click = [this] {
    SetB("DisplayMagNorth", Checked("chkDisplayMagNorth"));
    if (!bSettingControls) ApplyStep();
  };
  // The choices that apply whatever "Real time" says (the three last light "Apply" first).
  auto always = [this](const char* name, int index, const char* opt, bool value, bool guardFirst, bool light) {
    Ctl<OptionButton>(name, index).Click = [this, opt, value, guardFirst, light] {
      if (guardFirst && bSettingControls) return;
      SetB(opt, value);
      if (bSettingControls) return;
      if (light) Ctl<CommandButton>("cmdApply").Enabled(true);
      ApplyStep();
    };
  };
  always("optDataColor", 0, "DataColorPalette", true, false, false);
  always("optDataColor", 1, "DataColorPalette", false, false, false);
  always("optLegend", 0, "LegendFull", false, true, false);
  always("optLegend", 1, "LegendFull", true, true, false);
  always("optStatDistribution", 0, "PlotSelectedDistribution", true, true, false);
  always("optStatDistribution", 1, "PlotSelectedDistribution", false, true, false);
  always("optStressLegend", 0, "DrawSubsetlegend", false, true, true);
  always("optStressLegend", 1, "DrawSubsetlegend", true, true, true);
  always("optDiederGraph", 0, "DiederHisto", true, true, true);
  always("optDiederGraph", 1, "DiederHisto", false, true, true);
  always("optShearHistogram", 0, "ShearHistoFunction", true, true, true);
  always("optShearHistogram", 1, "ShearHistoFunction", false, true, true);

  onCheck("chkStressArrow", 4, "DrawStressInsert");
  onCheck("chkStressArrow", 5, "InsertStandardDeviation");
  onCheck("chkStressArrow", 0, "DrawStressArrows");
  onCheck("chkStressArrow", 1, "DrawStressAxis");
  onCheck("chkStressArrow", 2, "DrawStressSymbol", [this] {
    const bool on = B("DrawStressSymbol");
    for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optStressLegend", i).Enabled(on);
    if (on) SetB("DrawSubsetlegend", Ctl<OptionButton>("optStressLegend", 1).Value());
  });
  onCheck("chkStressArrow", 3, "DrawAxisLegend", [this] {
    const bool on = B("DrawAxisLegend");
    for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optLegend", i).Enabled(on);
    if (on) SetB("LegendFull", Ctl<OptionButton>("optLegend", 1).Value());
  });
  Ctl<ComboBox>("cboInsert").Click = [this] {
    if (bSettingControls) return;
    V("InsertStressSymbol") = Ctl<ComboBox>("cboInsert").ListIndex() + 1;
    ApplyRule();
  };
  Ctl<CheckBox>("chkUncertainties", 0).Click = [this] {
    const bool on = Checked("chkUncertainties", 0);
    for (int i = 1; i <= 4; ++i) Ctl<CheckBox>("chkUncertainties", i).Enabled(on);
    if (bSettingControls) return;
    SetB("Uncertainties", on);
    ApplyRule();
  };
  const char* const uncertainty[] = {"", "StandardDeviation", "FrequencyBars", "AxisUncertainties", "DistributionUncertainties"};
  for (int i = 1; i <= 4; ++i) onCheck("chkUncertainties", i, uncertainty[i]);
  onCheck("chkFaultSlipData", -1, "PlotData", [this] { EnableFaultSlipOptions(B("PlotData")); });
  for (int i = 0; i < 2; ++i)
    Ctl<OptionButton>("optTangentLineation", i).Click = [this, i] {
      SetB("TangentLineation", i == 1);
      for (int k = 0; k < 3; ++k) Ctl<CheckBox>("chkGnetDisplay", k).Enabled(i == 0);
      if (!bSettingControls) ApplyRule();
    };
  onCheck("chkGnetDisplay", 0, "DisplaySlipDirections");
  onCheck("chkGnetDisplay", 1, "DisplayGreatCircles");
  onCheck("chkGnetDisplay", 2, "DisplayPoles");
  onCheck("chkKinematicAxes", -1, "DisplayPBTaxes", [this] { EnableKinematicAxesOptions(B("DisplayPBTaxes")); });
  const char* const axes[] = {"DisplayPaxis", "DisplayBaxis", "DisplayTaxis", "DisplaySHmax", "DisplayShmin"};
  for (int i = 0; i < 5; ++i) onCheck("chkStressAxesOnGlobalNet", i, axes[i]);
  for (int i = 0; i < 2; ++i) Ctl<CheckBox>("chkDataColor", i).Click = [this, i] { chkDataColor_Click(i); };
  for (int i = 0; i < 3; ++i) Ctl<CheckBox>("chkStereoBG", i).Click = [this, i] { chkStereoBG_Click(i); };
  for (int i = 0; i < 4; ++i)
    Ctl<CheckBox>("chkDisplayFrohlichTriangle", i).Click = [this, i] { chkDisplayFrohlichTriangle_Click(i); };
  for (int i : kColourButtons) Ctl<CommandButton>("cmdColor", i).Click = [this, i] { cmdColor_Click(i); };

  const std::pair<const char*, std::vector<int>> release[] = {
      {"chkRose", {0, 1, 2, 3}},
      {"chkStatDisplayControl", {0, 1, 2, 3, 10}},
      {"chkPBTDisplayControl", {6, 10}},
      {"chkDiederDisplayControl", {0, 1, 7, 10}},
      {"chkShearDisplayControl", {0, 1, 2, 3, 4, 6, 10}},
      {"chkRotationDisplayControl", {4, 5}}};
  for (const auto& [name, indexes] : release)
    for (int i : indexes) {
      auto& box = Ctl<CheckBox>(name, i);
      box.Click = [this, n = name, i] { ReleaseBox_Click(n, i); };
      box.MouseUp = [this](int button, int, float, float) { ReleaseBox_MouseUp(button); };
    }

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
  if (WindowState() != vbNormal) return;
  Left(static_cast<int>(std::lround(0.03 * Screen::Width())));
  const int inner = MainInnerWidth ? MainInnerWidth() : 0;
  if (inner > 0) {
    Top(std::max(0, static_cast<int>(std::lround(0.2 * (inner - Height())))));
    Left(static_cast<int>(std::lround(0.03 * inner)));
  }
  Form_Resize();
}

// The window may be made larger than its least size, never smaller; the tab strip and its pages
// take the width.
void frmDialog_ProcessingGraphicOptions::Form_Resize() {
  if (WindowState() == vbMaximized) {
    WindowState(vbNormal);
    return;
  }
  if (WindowState() != vbNormal) return;
  if (Width() < kOuterWidth || Height() < kOuterHeight) {
    Move(Left(), Top(), std::max(Width(), kOuterWidth), std::max(Height(), kOuterHeight));
    return;
  }
  const int width = std::max(ScaleWidth(), kOuterWidth - 360) - 120;
  auto& tabs = Ctl<TabStrip>("SSTabStereogramOptions");
  if (tabs.Width() != width) tabs.Width(width);
  for (auto* page : Array<Frame>("fraDisplayControl"))
    if (page->Width() != width - 240) page->Width(width - 240);
}

// ---- The option set -------------------------------------------------------------------------------

void frmDialog_ProcessingGraphicOptions::Option(const std::string& name, long value) {
  if (name == "ColorBySubset" || name == "ColorByFrohlich") {
    const bool subset = name == "ColorBySubset";
    V(name.c_str()) = value != 0 ? GraphicOptionKeys::kTrue : 0;
    bSettingControls = true;
    SetBox("chkDataColor", subset ? 0 : 1, value != 0);
    if (value != 0) {
      SetB(subset ? "ColorByFrohlich" : "ColorBySubset", false);
      SetBox("chkDataColor", subset ? 1 : 0, false);
    }
    bSettingControls = false;
    return;
  }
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

void frmDialog_ProcessingGraphicOptions::ApplyStep() {
  Apply();
  SaveGraphicOptionsSettings();
}

void frmDialog_ProcessingGraphicOptions::ApplyRule() {
  if (bApplyImmediate) ApplyStep();
  else Ctl<CommandButton>("cmdApply").Enabled(true);
}

void frmDialog_ProcessingGraphicOptions::SaveGraphicOptionsSettings() {
  GraphicOptionKeys::Save(values_, Services::settings());
}

void frmDialog_ProcessingGraphicOptions::LoadGraphicOptionsSettings() {
  GraphicOptionKeys::Load(values_, Services::settings());
}

void frmDialog_ProcessingGraphicOptions::ResetGraphicOptions() { GraphicOptionKeys::Reset(values_); }

void frmDialog_ProcessingGraphicOptions::ShowColorButtons() {
  for (int i : kColourButtons) Ctl<CommandButton>("cmdColor", i).BackColor(static_cast<Color>(V(ColourOption(i))));
}

void frmDialog_ProcessingGraphicOptions::EnableFaultSlipOptions(bool enabled) {
  for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optTangentLineation", i).Enabled(enabled);
  for (int i = 0; i < 3; ++i) Ctl<CheckBox>("chkGnetDisplay", i).Enabled(enabled && !B("TangentLineation"));
}

void frmDialog_ProcessingGraphicOptions::EnableKinematicAxesOptions(bool enabled) {
  for (int i = 0; i < 2; ++i) Ctl<OptionButton>("opt_pbt", i).Enabled(enabled);
  Ctl<Frame>("fraPlotAxes").Enabled(enabled);
  for (int i = 0; i < 5; ++i) Ctl<CheckBox>("chkStressAxesOnGlobalNet", i).Enabled(enabled);
}

void frmDialog_ProcessingGraphicOptions::EnableBackgroundColours() {
  Ctl<CommandButton>("cmdColor", 9).Enabled(B("NetGrid"));
  Ctl<CommandButton>("cmdColor", 10).Enabled(B("NetRoseBG"));
  Ctl<CommandButton>("cmdColor", 11).Enabled(B("NetRoseLineament"));
}

// ---- Controls ----------------------------------------------------------------------------------------

// A failing colour dialog is said and leaves the option, its button and the worksheets as they were.
void frmDialog_ProcessingGraphicOptions::cmdColor_Click(int index) {
  long& colour = V(ColourOption(index));
  std::optional<int> chosen;
  if (!Services::ChooseColour(static_cast<int>(colour), chosen, Caption())) return;
  if (chosen) colour = *chosen;  // Cancel keeps the colour and still runs the apply rule
  Ctl<CommandButton>("cmdColor", index).BackColor(static_cast<Color>(colour));
  ApplyRule();
}

void frmDialog_ProcessingGraphicOptions::chkDataColor_Click(int index) {
  if (bSettingControls) return;
  const bool on = Checked("chkDataColor", index);
  SetB(index == 0 ? "ColorBySubset" : "ColorByFrohlich", on);
  if (on) {
    QuietGuard quiet(bSettingControls);
    SetB(index == 0 ? "ColorByFrohlich" : "ColorBySubset", false);
    SetBox("chkDataColor", 1 - index, false);
  }
  ApplyRule();
  Services::settings().SaveSettings(
      "Orvane", {{"SubsetSelection", "ColorBySubset", GraphicOptionKeys::Text(GraphicOptionKeys::Kind::Boolean, V("ColorBySubset"))},
                 {"SubsetSelection", "ColorByFrohlich", GraphicOptionKeys::Text(GraphicOptionKeys::Kind::Boolean, V("ColorByFrohlich"))}});
}

void frmDialog_ProcessingGraphicOptions::chkStereoBG_Click(int index) {
  if (bSettingControls) return;
  static const char* const opts[] = {"NetGrid", "NetRoseBG", "NetRoseLineament"};
  SetB(opts[index], Checked("chkStereoBG", index));
  if (index > 0) V("NetRoseOrder") = index;
  EnableBackgroundColours();
  ApplyRule();
  FormResize();
}

void frmDialog_ProcessingGraphicOptions::chkDisplayFrohlichTriangle_Click(int index) {
  if (bSettingControls) return;
  const bool on = Checked("chkDisplayFrohlichTriangle", index);
  SetB("DisplayFrohlichTriangle", on);
  {
    QuietGuard quiet(bSettingControls);
    for (int i = 0; i < 4; ++i)
      if (i != index) SetBox("chkDisplayFrohlichTriangle", i, on);
  }
  ApplyRule();
  FormResize();
}

void frmDialog_ProcessingGraphicOptions::ReleaseBox_Click(const char* name, int index) {
  if (bSettingControls) return;
  const std::string n = name;
  const bool on = Checked(name, index);
  {
    QuietGuard quiet(bSettingControls);
    auto copyTo = [&](std::initializer_list<std::pair<const char*, int>> boxes) {
      for (const auto& [box, i] : boxes) SetBox(box, i, on);
    };
    if (n == "chkRose") {
      if (index <= 1) {
        SetB("RoseFrequencyLines", on);
        SetBox("chkRose", 1 - index, on);  // both pages show the one option
      } else if (index == 2) {
        SetB("RoseBySubset", on);
        Ctl<CheckBox>("chkRose", 3).Visible(on);
      } else {
        SetB("RoseOrder", on);
      }
    } else if (n == "chkStatDisplayControl") {
      switch (index) {
        case 0: SetB("PlotStatData", on); break;
        case 1: SetB("PlotDistributionGreatCircles", on); break;
        case 2: SetB("PlotIntersections", on); break;
        case 3: SetB("PlotGreatCircles", on); break;
        default:
          SetB("PlotMeanAxis", on);
          for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optStatDistribution", i).Enabled(on);
      }
    } else if (n == "chkPBTDisplayControl") {
      if (index == 10) {
        SetB("LateralProjection", on);
        copyTo({{"chkShearDisplayControl", 10}, {"chkDiederDisplayControl", 10}});
        if (on && B("TangentLineation")) Ctl<OptionButton>("optTangentLineation", 0).Value(true);
      } else {
        SetB("PlotHistogram", on);
        copyTo({{"chkDiederDisplayControl", 7}, {"chkShearDisplayControl", 6}});
      }
    } else if (n == "chkDiederDisplayControl") {
      switch (index) {
        case 1: SetB("PlotGrid", on); break;
        case 10:
          SetB("LateralProjection", on);
          copyTo({{"chkShearDisplayControl", 10}, {"chkPBTDisplayControl", 10}});
          break;
        case 0:
          SetB("DiederColorScale", on);
          Ctl<CommandButton>("cmdColor", 8).Visible(on);
          break;
        default:
          SetB("PlotHistogram", on);
          copyTo({{"chkPBTDisplayControl", 6}, {"chkShearDisplayControl", 6}});
          for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optDiederGraph", i).Enabled(on);
      }
    } else if (n == "chkShearDisplayControl") {
      switch (index) {
        case 1: SetB("PlotShear", on); break;
        case 10:
          SetB("LateralProjection", on);
          copyTo({{"chkDiederDisplayControl", 10}, {"chkPBTDisplayControl", 10}});
          break;
        case 6:
          SetB("PlotHistogram", on);
          copyTo({{"chkDiederDisplayControl", 7}, {"chkPBTDisplayControl", 6}});
          for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optShearHistogram", i).Enabled(on);
          break;
        case 0:
          SetB("DisplayDataType", on);
          Ctl<CheckBox>("chkShearDisplayControl", 3).Enabled(on);
          break;
        case 3: SetB("DisplayDataTypeLegend", on); break;
        case 2: SetB("DisplayMohrDomains", on); break;
        default: break;  // "Slip Tendency" sets no option
      }
    } else if (n == "chkRotationDisplayControl") {
      SetB(index == 4 ? "PlotRotationAxis" : "PlotReferencePlane", on);
    }
  }
  // A toggle by mouse or keyboard applies alike.
  ApplyRule();
}

// The left button's release is followed by the box's Click, which applies; a release of another
// button changes no box and applies here.
void frmDialog_ProcessingGraphicOptions::ReleaseBox_MouseUp(int button) {
  if (button != vbLeftButton) ApplyRule();
}

void frmDialog_ProcessingGraphicOptions::SSTab_Click() {
  const int p = Ctl<TabStrip>("SSTabStereogramOptions").Tab();
  const bool method = p >= 3;
  Ctl<Frame>("fraInsert").Enabled(method);
  Ctl<ComboBox>("cboInsert").Enabled(method);
  Ctl<CheckBox>("chkStressArrow", 4).Enabled(method);
  Ctl<CheckBox>("chkStressArrow", 5).Enabled(method && Ctl<ComboBox>("cboInsert").ListIndex() < 5);
  Ctl<Frame>("fraUncertainties").Enabled(method);
  for (int i = 0; i <= 4; ++i) Ctl<CheckBox>("chkUncertainties", i).Enabled(method);
  int active = p;
  if (!bDesactivate) ChangeTab(active);
}

void frmDialog_ProcessingGraphicOptions::chkApplyImmediate_Click() {
  if (Checked("chkApplyImmediate")) {
    ApplyStep();
    Ctl<CommandButton>("cmdApply").Enabled(false);
    bApplyImmediate = true;
  } else {
    Ctl<CommandButton>("cmdApply").Enabled(true);
    bApplyImmediate = false;
  }
}

// ---- Commands ---------------------------------------------------------------------------------------

void frmDialog_ProcessingGraphicOptions::cmdOK_Click() {
  SaveGraphicOptionsSettings();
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
  const bool wasImmediate = bApplyImmediate;
  if (load) LoadGraphicOptionsSettings();
  else ResetGraphicOptions();
  InitialiseControls();
  if (wasImmediate) ApplyStep();
}

// 0 " Color", 1 " B.W.", 2 the colour "Reset" (which applies whatever "Real time" says).
void frmDialog_ProcessingGraphicOptions::ColourPreset(int preset) {
  {
    QuietGuard quiet(bSettingControls);
    const bool bw = preset == 1;
    if (preset != 2) {
      SetB("DefaultColor", !bw);
      V("NetRoseOrder") = 1;
    }
    V("S1ArrowColor") = bw ? 0x000000 : 0xFF0000;
    V("S2ArrowColor") = bw ? 0xC0C0C0 : 0x00FF00;
    V("S3ArrowColor") = bw ? 0xFFFFFF : 0x0000FF;
    V("ModelledShearColor") = bw ? 0x808080 : 0xFF00FF;
    V("CountingGridColor") = bw ? 0xC0C0C0 : 0xC08000;
    V("NetRoseColor") = 0x808080;
    V("NetGridColor") = 0xC0C0C0;
    V("NetRoseLineamentColor") = 0x0040C0;
    ShowColorButtons();
    Ctl<OptionButton>("optDataColor", bw ? 1 : 0).Value(true);
    SetB("DataColorPalette", !bw);
  }
  if (preset == 2) ApplyStep();
  else ApplyRule();
}

// ---- InitialiseControls -----------------------------------------------------------------------------

void frmDialog_ProcessingGraphicOptions::InitialiseControls() {
  if (!IsLoaded()) LoadForm();
  bSettingControls = true;
  bApplyImmediate = true;
  auto opt = [this](const char* name, int index, bool v) { Ctl<OptionButton>(name, v ? index : 1 - index).Value(true); };
  opt("optProjection", 1, B("PROJECTION"));
  opt("optHemi", 1, B("Hemisphere"));
  opt("optDataColor", 0, B("DataColorPalette"));
  auto& list = Ctl<ComboBox>("cboInsert");
  list.Clear();
  for (const char* item : {"Arrows", "F.Mec.", "SHmax", "Shmin", "SH-Sh", "Rose", "Rose+SH"}) list.AddItem(item);
  const long kind = V("InsertStressSymbol");
  if (kind >= 1 && kind <= 7) list.ListIndex(static_cast<int>(kind) - 1);
  Ctl<CheckBox>("chkStressArrow", 5).Enabled(list.ListIndex() >= 0 && list.ListIndex() < 5);
  SetBox("chkDisplayMagNorth", -1, B("DisplayMagNorth"));
  opt("optLegend", 1, B("LegendFull"));
  ShowColorButtons();
  opt("optTangentLineation", 1, B("TangentLineation"));
  SetBox("chkDisplayTitle", -1, B("DisplayTitle"));
  SetBox("chkDisplayDetails", -1, B("DisplayDetails"));
  SetBox("chkFaultSlipData", -1, B("PlotData"));
  SetBox("chkKinematicAxes", -1, B("DisplayPBTaxes"));
  SetBox("chkStressArrow", 0, B("DrawStressArrows"));
  SetBox("chkStressArrow", 1, B("DrawStressAxis"));
  SetBox("chkStressArrow", 2, B("DrawStressSymbol"));
  SetBox("chkStressArrow", 3, B("DrawAxisLegend"));
  SetBox("chkStressArrow", 4, B("DrawStressInsert"));
  SetBox("chkStressArrow", 5, B("InsertStandardDeviation"));
  opt("optStressLegend", 1, B("DrawSubsetlegend"));
  SetBox("chkUncertainties", 0, B("Uncertainties"));
  SetBox("chkUncertainties", 1, B("StandardDeviation"));
  SetBox("chkUncertainties", 2, B("FrequencyBars"));
  SetBox("chkUncertainties", 3, B("AxisUncertainties"));
  SetBox("chkUncertainties", 4, B("DistributionUncertainties"));
  SetBox("chkStereoBG", 0, B("NetGrid"));
  SetBox("chkStereoBG", 1, B("NetRoseBG"));
  SetBox("chkStereoBG", 2, B("NetRoseLineament"));
  EnableBackgroundColours();
  SetBox("chkRose", 0, B("RoseFrequencyLines"));
  SetBox("chkRose", 1, B("RoseFrequencyLines"));
  SetBox("chkRose", 2, B("RoseBySubset"));
  SetBox("chkRose", 3, B("RoseOrder"));
  for (int i = 0; i < 4; ++i) SetBox("chkDisplayFrohlichTriangle", i, B("DisplayFrohlichTriangle"));
  opt("optRosePlanes", 1, B("RosesDisplayPoles"));
  SetBox("chkStatDisplayControl", 0, B("PlotStatData"));
  SetBox("chkStatDisplayControl", 1, B("PlotDistributionGreatCircles"));
  SetBox("chkStatDisplayControl", 2, B("PlotIntersections"));
  SetBox("chkStatDisplayControl", 3, B("PlotGreatCircles"));
  SetBox("chkStatDisplayControl", 10, B("PlotMeanAxis"));
  for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optStatDistribution", i).Enabled(B("PlotMeanAxis"));
  opt("optStatDistribution", 0, B("PlotSelectedDistribution"));
  SetBox("chkPBTDisplayControl", 6, B("PlotHistogram"));
  SetBox("chkPBTDisplayControl", 10, B("LateralProjection"));
  SetBox("chkDiederDisplayControl", 0, B("DiederColorScale"));
  SetBox("chkDiederDisplayControl", 1, B("PlotGrid"));
  opt("optDiederGraph", 0, B("DiederHisto"));
  SetBox("chkShearDisplayControl", 0, B("DisplayDataType"));
  SetBox("chkShearDisplayControl", 1, B("PlotShear"));
  SetBox("chkShearDisplayControl", 2, B("DisplayMohrDomains"));
  SetBox("chkShearDisplayControl", 3, B("DisplayDataTypeLegend"));
  SetBox("chkShearDisplayControl", 6, B("PlotHistogram"));
  SetBox("chkShearDisplayControl", 10, B("LateralProjection"));
  opt("optShearHistogram", 0, B("ShearHistoFunction"));
  SetBox("chkRotationDisplayControl", 4, B("PlotRotationAxis"));
  SetBox("chkRotationDisplayControl", 5, B("PlotReferencePlane"));
  SetBox("chkGnetDisplay", 0, B("DisplaySlipDirections"));
  SetBox("chkGnetDisplay", 1, B("DisplayGreatCircles"));
  SetBox("chkGnetDisplay", 2, B("DisplayPoles"));
  opt("opt_pbt", 0, B("UseAllData"));
  SetBox("chkStressAxesOnGlobalNet", 0, B("DisplayPaxis"));
  SetBox("chkStressAxesOnGlobalNet", 1, B("DisplayBaxis"));
  SetBox("chkStressAxesOnGlobalNet", 2, B("DisplayTaxis"));
  SetBox("chkStressAxesOnGlobalNet", 3, B("DisplaySHmax"));
  SetBox("chkStressAxesOnGlobalNet", 4, B("DisplayShmin"));
  // What the statistics tab disables is offered again on every other tab.
  if (ProcessingTabOf(intProcessingTab) == ProcessingTab::Statistics) {
    OptionTab(2);
    EnableFaultSlipOptions(false);
    EnableKinematicAxesOptions(false);
  } else {
    EnableKinematicAxesOptions(true);
    for (int i = 0; i < 2; ++i) Ctl<OptionButton>("optTangentLineation", i).Enabled(true);
    const bool rose = ProcessingTabOf(intProcessingTab) == ProcessingTab::RoseDiagram;
    if (rose) OptionTab(1);
    for (int i = 0; i < 3; ++i) Ctl<CheckBox>("chkGnetDisplay", i).Enabled(!rose && !B("TangentLineation"));
  }
  Ctl<CommandButton>("cmdApply").Enabled(false);
  Ctl<CheckBox>("chkApplyImmediate").Value(vbChecked);  // when it was clear, this applies
  bSettingControls = false;
}
