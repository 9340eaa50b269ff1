// The graphic options dialog of the processing worksheet: its option table and settings, the
// option set's setters and InitialiseControls, the controls with their enablings, copies and
// exclusions, the real-time road, the page change and the commands.
#include <gtest/gtest.h>

#include <set>

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/FakeColorDialog.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/GraphicDialogTestSupport.h"
#include "processing/GraphicOptionKeys.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace processing_test {
namespace {

using namespace forms;
namespace gok = GraphicOptionKeys;

struct Dialog {
  CountingSettings store;
  ScopedService<SettingsStore> s{store};
  FakeColorDialog colours;
  ScopedService<ColorDialog> c{colours};
  frmDialog_ProcessingGraphicOptions d;
  int applies = 0, resizes = 0;
  std::vector<int> pages;
  std::vector<std::string> events;
  explicit Dialog(int tab = 4) {
    d.Apply = [this] { ++applies; events.push_back("Apply"); };
    d.OK = [this] { events.push_back("OK"); };
    d.FormUnloaded = [this] { events.push_back("FormUnloaded"); };
    d.FormResize = [this] { ++resizes; };
    d.ChangeTab = [this](int& p) { pages.push_back(p); };
    Open(tab);
  }
  void Open(int tab) {
    d.ProcessingTab(tab);
    d.Desactivate(true);
    d.OptionTab(tab <= 6 ? tab - 1 : tab - 2);
    d.Desactivate(false);
    d.Show(vbModeless);
    d.InitialiseControls();
  }
  CheckBox& Box(const char* name, int i = -1) { return d.Ctl<CheckBox>(name, i); }
  OptionButton& Opt(const char* name, int i) { return d.Ctl<OptionButton>(name, i); }
  CommandButton& Button(const char* name, int i = -1) { return d.Ctl<CommandButton>(name, i); }
  long O(const char* name) const { return d.Option(name); }
  void RealTimeOff() { Box("chkApplyImmediate").UserClick(); }
  void Page(int p) { d.Ctl<TabStrip>("SSTabStereogramOptions").UserSelectTab(p); }
};

TEST(GraphicOptionKeys, SeventyThreeOptionsLoadSaveAndReset) {
  std::set<std::string> names;
  int stereo = 0;
  for (const auto& o : gok::Options()) {
    names.insert(o.name);
    stereo += std::string(o.section) == "StereoOptions";
  }
  EXPECT_EQ(names.size(), 73u);
  EXPECT_EQ(stereo, 18);
  EXPECT_EQ(gok::IndexOf("Wulf"), -1);

  CountingSettings store;
  gok::Values v{};
  gok::Load(v, store);
  auto at = [&](const char* n) { return v[static_cast<std::size_t>(gok::IndexOf(n))]; };
  EXPECT_EQ(at("NetGrid"), 0);
  EXPECT_EQ(at("CountingGridColor"), 12615680);
  EXPECT_EQ(at("PlotReferencePlane"), gok::kTrue);
  EXPECT_EQ(v, gok::Defaults());

  // Save then Load restores every option; one batch of 73 writes.
  for (std::size_t i = 0; i < v.size(); ++i) {
    const auto& o = gok::Options()[i];
    v[i] = o.kind == gok::Kind::Boolean ? (o.load ? 0 : gok::kTrue) : o.load + 7;
  }
  gok::Save(v, store);
  EXPECT_EQ(store.batches, 1);
  EXPECT_EQ(store.batchWrites, 73);
  EXPECT_EQ(store.Stored("StereoOptions", "S1ArrowColor"), "16711687");
  EXPECT_EQ(store.Stored("ProcessingOptions", "DisplayTitle"), "False");
  gok::Values back{};
  gok::Load(back, store);
  EXPECT_EQ(back, v);

  // Reset: the reset column; the twelve without one keep their values.
  gok::Reset(v);
  EXPECT_EQ(at("CountingGridColor"), 0xFF0000);
  EXPECT_EQ(at("NetGridColor"), 0x808080);
  EXPECT_EQ(at("NetRoseColor"), 0xE0E0E0);
  EXPECT_EQ(at("NetGrid"), gok::kTrue);
  int kept = 0;
  for (std::size_t i = 0; i < v.size(); ++i)
    if (!gok::Options()[i].reset) {
      ++kept;
      EXPECT_EQ(v[i], back[i]) << gok::Options()[i].name;
    }
  EXPECT_EQ(kept, 12);
  // Both colourings True by hand load unchanged.
  store.SaveSetting("Orvane", "StereoOptions", "ColorBySubset", "True");
  store.SaveSetting("Orvane", "StereoOptions", "ColorByFrohlich", "True");
  gok::Load(v, store);
  EXPECT_EQ(at("ColorBySubset"), gok::kTrue);
  EXPECT_EQ(at("ColorByFrohlich"), gok::kTrue);
}

TEST(GraphicOptionsDialog, SettersAndInitialiseControls) {
  Dialog t;
  // The colourings exclude each other through their setters and their boxes follow.
  t.d.Option("ColorByFrohlich", -1);
  t.d.Option("ColorBySubset", -1);
  EXPECT_EQ(t.O("ColorByFrohlich"), 0);
  EXPECT_EQ(t.Box("chkDataColor", 0).Value(), 1);
  EXPECT_EQ(t.Box("chkDataColor", 1).Value(), 0);
  t.d.Option("ColorBySubset", 0);
  EXPECT_EQ(t.O("ColorByFrohlich"), 0);
  // RoseBySubset shows "Rose order inverse"; RoseOrder is kept.
  t.d.Option("RoseOrder", -1);
  t.d.Option("RoseBySubset", 0);
  EXPECT_FALSE(t.Box("chkRose", 3).Visible());
  EXPECT_EQ(t.O("RoseOrder"), -1);
  t.d.Option("RoseBySubset", -1);
  EXPECT_TRUE(t.Box("chkRose", 3).Visible());
  EXPECT_THROW(t.d.Option("Projection", 1), std::out_of_range);

  // Insert kinds 6 and 7 disable "Stand. dev." and keep the option.
  t.d.Option("InsertStressSymbol", 6);
  t.d.Option("TangentLineation", -1);
  t.d.InitialiseControls();
  EXPECT_FALSE(t.Box("chkStressArrow", 5).Enabled());
  EXPECT_EQ(t.O("InsertStandardDeviation"), -1);
  EXPECT_EQ(t.d.Ctl<ComboBox>("cboInsert").Text(), "Rose");
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(t.Box("chkGnetDisplay", i).Enabled()) << "tangent-lineation";
  EXPECT_EQ(t.O("DisplayPoles"), 0);

  // The worksheet's tab picks the page and the controls offered.
  struct Case { int tab, page; bool plotKind, faultSlip, kinematic; };
  t.d.Option("TangentLineation", 0);
  for (Case c : {Case{3, 2, false, false, false}, {2, 1, true, false, true}, {4, 3, true, true, true}}) {
    t.Open(c.tab);
    EXPECT_EQ(t.d.Ctl<TabStrip>("SSTabStereogramOptions").Tab(), c.page) << c.tab;
    EXPECT_EQ(t.Opt("optTangentLineation", 0).Enabled(), c.plotKind) << c.tab;
    EXPECT_EQ(t.Box("chkGnetDisplay", 1).Enabled(), c.faultSlip) << c.tab;
    EXPECT_EQ(t.Opt("opt_pbt", 0).Enabled(), c.kinematic) << c.tab;
    EXPECT_EQ(t.Box("chkStressAxesOnGlobalNet", 4).Enabled(), c.kinematic) << c.tab;
  }
  EXPECT_TRUE(t.pages.empty()) << "turning the page from the opener moves no worksheet";

  // InitialiseControls leaves Real time ticked and Apply greyed; from Real time clear it applies
  // and saves once.
  t.RealTimeOff();
  const int before = t.applies, saves = t.store.batches;
  t.d.InitialiseControls();
  EXPECT_EQ(t.applies, before + 1);
  EXPECT_EQ(t.store.batches, saves + 1);
  EXPECT_TRUE(t.d.ApplyImmediate());
  EXPECT_FALSE(t.Button("cmdApply").Enabled());
  t.d.InitialiseControls();
  EXPECT_EQ(t.applies, before + 1);
}

TEST(GraphicOptionsDialog, ControlsSetTheirOptionsAndApplyByRule) {
  Dialog t;
  // Real time: "Wulf" applies and saves at once.
  t.Opt("optProjection", 1).UserClick();
  EXPECT_EQ(t.O("PROJECTION"), -1);
  EXPECT_EQ(t.applies, 1);
  EXPECT_EQ(t.store.Stored("StereoOptions", "Projection"), "True");

  // Real time off: rule controls only light Apply; "always" ones apply and save at once.
  t.RealTimeOff();
  t.Box("chkDisplayTitle").UserClick();
  EXPECT_TRUE(t.Button("cmdApply").Enabled());
  EXPECT_EQ(t.resizes, 1);
  EXPECT_EQ(t.applies, 1);
  struct Case { const char* name; int index; const char* option; long value; };
  int applies = 1;
  for (Case c : {Case{"optLegend", 1, "LegendFull", -1}, {"optDataColor", 1, "DataColorPalette", 0},
                 {"optStatDistribution", 1, "PlotSelectedDistribution", 0}, {"optDiederGraph", 1, "DiederHisto", 0},
                 {"optShearHistogram", 1, "ShearHistoFunction", 0}, {"optStressLegend", 1, "DrawSubsetlegend", -1}}) {
    if (c.name != std::string("optLegend")) t.Opt(c.name, 1 - c.index).UserClick();  // from the other choice
    applies = t.applies;
    t.Opt(c.name, c.index).UserClick();
    EXPECT_EQ(t.O(c.option), c.value) << c.name;
    EXPECT_EQ(t.applies, applies + 1) << c.name;
  }
  t.Box("chkDisplayMagNorth").UserClick();
  EXPECT_EQ(t.O("DisplayMagNorth"), 0);
  EXPECT_EQ(t.applies, applies + 2);
  EXPECT_TRUE(t.Button("cmdApply").Enabled());
  // Ticking Real time again applies the pending changes once.
  t.Box("chkApplyImmediate").UserClick();
  EXPECT_EQ(t.applies, applies + 3);
  EXPECT_FALSE(t.Button("cmdApply").Enabled());

  // Background boxes: the rose order follows the box switched last, also when it is cleared;
  // the colour buttons follow their boxes; each raises FormResize.
  t.Box("chkStereoBG", 2).UserClick();
  t.Box("chkStereoBG", 2).UserClick();
  EXPECT_EQ(t.O("NetRoseOrder"), 2);
  EXPECT_EQ(t.O("NetRoseLineament"), 0);
  t.Box("chkStereoBG", 0).UserClick();
  EXPECT_TRUE(t.Button("cmdColor", 9).Enabled());
  t.Box("chkStereoBG", 0).UserClick();
  EXPECT_FALSE(t.Button("cmdColor", 9).Enabled());
  EXPECT_EQ(t.O("NetGridColor"), 0xC0C0C0);

  // The colouring boxes exclude each other and store both keys under SubsetSelection.
  t.Box("chkDataColor", 1).UserClick();
  t.Box("chkDataColor", 0).UserClick();
  EXPECT_EQ(t.Box("chkDataColor", 1).Value(), 0);
  EXPECT_EQ(t.store.Stored("SubsetSelection", "ColorBySubset"), "True");
  EXPECT_EQ(t.store.Stored("SubsetSelection", "ColorByFrohlich"), "False");
  t.Box("chkDataColor", 0).UserClick();
  EXPECT_EQ(t.O("ColorBySubset"), 0);
  EXPECT_EQ(t.O("ColorByFrohlich"), 0);

  // Legend and symbol choices follow their boxes; fault-slip data disables the plot kinds.
  t.Box("chkStressArrow", 3).UserClick();
  EXPECT_FALSE(t.Opt("optLegend", 1).Enabled());
  t.Box("chkFaultSlipData").UserClick();
  EXPECT_FALSE(t.Opt("optTangentLineation", 1).Enabled());
  EXPECT_FALSE(t.Box("chkGnetDisplay", 0).Enabled());
  t.Box("chkUncertainties", 0).UserClick();
  EXPECT_FALSE(t.Box("chkUncertainties", 3).Enabled());
  EXPECT_EQ(t.O("Uncertainties"), 0);

  // Colour buttons: chosen, cancelled (kept, still applied), failing (kept, nothing applied).
  t.colours.Choose(0x0000FF);
  const int before = t.applies;
  t.Button("cmdColor", 6).UserClick();
  EXPECT_EQ(t.O("S1ArrowColor"), 0x0000FF);
  EXPECT_EQ(t.Button("cmdColor", 6).BackColor(), 0x0000FFu);
  t.colours.Cancel();
  t.Button("cmdColor", 6).UserClick();
  EXPECT_EQ(t.O("S1ArrowColor"), 0x0000FF);
  EXPECT_EQ(t.applies, before + 2);
  FailingColorDialog failing;
  ScopedService<ColorDialog> guard(failing);
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard(box);
  t.Button("cmdColor", 6).UserClick();
  EXPECT_EQ(t.O("S1ArrowColor"), 0x0000FF);
  EXPECT_EQ(t.Button("cmdColor", 6).BackColor(), 0x0000FFu);
  EXPECT_EQ(t.applies, before + 2);
  ASSERT_EQ(box.Count(), 1) << "the failure is said";
  EXPECT_NE(box.Last().prompt.find("no colour dialog"), std::string::npos) << box.Last().prompt;
}

TEST(GraphicOptionsDialog, PagesCopiesAndReleaseBoxes) {
  Dialog t;
  // A box of the six release arrays applies on its click, by mouse or keyboard alike; another
  // mouse button's release over it applies without a change.
  t.Page(2);
  t.Box("chkStatDisplayControl", 3).UserClick();
  EXPECT_EQ(t.O("PlotGreatCircles"), -1);
  EXPECT_EQ(t.applies, 1);
  t.Box("chkStatDisplayControl", 3).UserKey(' ', 0, ' ');
  EXPECT_EQ(t.O("PlotGreatCircles"), 0);
  EXPECT_EQ(t.applies, 2);
  t.Box("chkStatDisplayControl", 3).UserMouseUp(vbRightButton, 0, 0, 0);
  EXPECT_EQ(t.applies, 3);
  t.Box("chkStatDisplayControl", 10).UserClick();
  EXPECT_FALSE(t.Opt("optStatDistribution", 0).Enabled());

  // "Lateral projection" on Dieder shows on the other pages and leaves the plot kind; on p-b-t
  // it selects the fault-slip plot and enables the data-element boxes.
  t.Opt("optTangentLineation", 1).UserClick();
  t.Page(4);
  t.Box("chkDiederDisplayControl", 10).UserClick();
  EXPECT_EQ(t.Box("chkPBTDisplayControl", 10).Value(), 1);
  EXPECT_EQ(t.Box("chkShearDisplayControl", 10).Value(), 1);
  EXPECT_EQ(t.O("TangentLineation"), -1);
  t.Box("chkDiederDisplayControl", 10).UserClick();
  t.Page(3);
  t.Box("chkPBTDisplayControl", 10).UserClick();
  EXPECT_EQ(t.O("TangentLineation"), 0);
  EXPECT_TRUE(t.Opt("optTangentLineation", 0).Value());
  EXPECT_TRUE(t.Box("chkGnetDisplay", 2).Enabled());

  // A histogram box copied to the other pages leaves their enabling.
  t.Page(5);
  t.Box("chkShearDisplayControl", 6).UserClick();
  EXPECT_FALSE(t.Opt("optShearHistogram", 0).Enabled());
  t.Page(4);
  t.Box("chkDiederDisplayControl", 7).UserClick();
  EXPECT_EQ(t.Box("chkShearDisplayControl", 6).Value(), 1);
  EXPECT_FALSE(t.Opt("optShearHistogram", 0).Enabled());
  t.Box("chkDiederDisplayControl", 0).UserClick();
  EXPECT_TRUE(t.Button("cmdColor", 8).Visible());

  // The two frequency-circle boxes show the one option alike; "Rose by subsets" hides its order.
  t.Page(1);
  t.Box("chkRose", 1).UserClick();
  EXPECT_EQ(t.Box("chkRose", 0).Value(), 1);
  EXPECT_EQ(t.O("RoseFrequencyLines"), -1);
  t.Box("chkRose", 2).UserClick();
  t.Box("chkRose", 2).UserClick();
  EXPECT_FALSE(t.Box("chkRose", 3).Visible());

  // The Frohlich boxes mirror each other.
  t.Page(7);
  const int resizes = t.resizes;
  t.Box("chkDisplayFrohlichTriangle", 3).UserClick();
  for (int i = 0; i < 4; ++i) EXPECT_EQ(t.Box("chkDisplayFrohlichTriangle", i).Value(), 0);
  EXPECT_EQ(t.resizes, resizes + 1);

  // Page changes: the insert and uncertainty frames by page, ChangeTab unless Desactivate.
  t.Page(3);
  t.d.Ctl<ComboBox>("cboInsert").UserSelect(5);
  EXPECT_EQ(t.O("InsertStressSymbol"), 6);
  EXPECT_TRUE(t.Box("chkStressArrow", 5).Enabled()) << "until the page changes";
  t.Box("chkUncertainties", 0).UserClick();
  t.Page(2);
  EXPECT_FALSE(t.d.Ctl<Frame>("fraInsert").Enabled());
  EXPECT_FALSE(t.Box("chkUncertainties", 0).Enabled());
  t.Page(3);
  EXPECT_FALSE(t.Box("chkStressArrow", 5).Enabled());
  EXPECT_TRUE(t.Box("chkUncertainties", 4).Enabled()) << "even while Uncertainties is clear";
  t.pages.clear();
  t.d.Desactivate(true);
  t.d.OptionTab(6);
  EXPECT_TRUE(t.pages.empty());
  t.d.Desactivate(false);
  t.Page(0);
  EXPECT_EQ(t.pages, std::vector<int>{0});
}

TEST(GraphicOptionsDialog, CommandsSaveLoadResetAndPresets) {
  Dialog t;
  const int batches = t.store.batches;
  // Load and Reset apply once each, whatever "Real time" says; Reset saves, Load after it gives
  // the reset values.
  for (bool realTime : {true, false}) {
    if (!realTime) t.RealTimeOff();
    const int applies = t.applies;
    t.Button("cmdReset").UserClick();
    EXPECT_EQ(t.applies, applies + 1) << realTime;
    t.Button("cmdLoad").UserClick();
    EXPECT_EQ(t.applies, applies + 2) << realTime;
    EXPECT_FALSE(t.Button("cmdApply").Enabled());
  }
  EXPECT_GT(t.store.batches, batches);
  EXPECT_EQ(t.O("CountingGridColor"), 0xFF0000);
  EXPECT_EQ(t.O("NetGridColor"), 0x808080);
  EXPECT_EQ(t.O("NetRoseColor"), 0xE0E0E0);
  EXPECT_EQ(t.O("NetGrid"), -1);

  // " B.W.": sigma 1 black, sigma 3 white, "Black"; " Color" back; both leave other options.
  t.d.Option("NetGrid", 0);
  t.Button("cmdDefaultBW").UserClick();
  EXPECT_EQ(t.O("S1ArrowColor"), 0x000000);
  EXPECT_EQ(t.O("S3ArrowColor"), 0xFFFFFF);
  EXPECT_EQ(t.O("DefaultColor"), 0);
  EXPECT_TRUE(t.Opt("optDataColor", 1).Value());
  EXPECT_EQ(t.O("DataColorPalette"), 0);
  EXPECT_EQ(t.O("NetGrid"), 0);
  t.Button("cmdDefaultColor").UserClick();
  EXPECT_EQ(t.O("S1ArrowColor"), 0xFF0000);
  EXPECT_TRUE(t.Opt("optDataColor", 0).Value());
  // The colour "Reset" applies and saves with Real time off and keeps DefaultColor, NetRoseOrder.
  t.Button("cmdDefaultBW").UserClick();
  t.d.Option("NetRoseOrder", 2);
  t.RealTimeOff();
  const int applies = t.applies, saves = t.store.batches;
  t.Button("cmdColorReset").UserClick();
  EXPECT_EQ(t.applies, applies + 1);
  EXPECT_EQ(t.store.batches, saves + 1);
  EXPECT_EQ(t.O("DefaultColor"), 0);
  EXPECT_EQ(t.O("NetRoseOrder"), 2);
  EXPECT_EQ(t.O("DataColorPalette"), -1);

  // OK+Save with a pending change: one Apply, two saves; without one: one save, no Apply.
  t.Box("chkDisplayDetails").UserClick();
  t.events.clear();
  int before = t.store.batches;
  t.Button("cmdOK").UserClick();
  EXPECT_EQ(t.events, (std::vector<std::string>{"Apply", "OK", "FormUnloaded"}));
  EXPECT_EQ(t.store.batches, before + 2);
  t.Open(4);
  t.events.clear();
  before = t.store.batches;
  t.Button("cmdOK").UserClick();
  EXPECT_EQ(t.events, (std::vector<std::string>{"OK", "FormUnloaded"}));
  EXPECT_EQ(t.store.batches, before + 1);
  // The close box saves nothing and applies nothing.
  t.Open(4);
  t.events.clear();
  before = t.store.batches;
  t.d.UserClose();
  EXPECT_EQ(t.events, (std::vector<std::string>{"FormUnloaded"}));
  EXPECT_EQ(t.store.batches, before);
  // "Close", and Escape from any control, close it the same way.
  for (const bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "Close");
    t.Open(4);
    t.events.clear();
    if (escape) t.Box("chkDisplayTitle").UserKeyDown(vbKeyEscape, 0);
    else t.Button("cmdClose").UserClick();
    EXPECT_EQ(t.events, (std::vector<std::string>{"FormUnloaded"}));
    EXPECT_FALSE(t.d.IsLoaded());
    EXPECT_EQ(t.store.batches, before);
  }
}

}  // namespace
}  // namespace processing_test
