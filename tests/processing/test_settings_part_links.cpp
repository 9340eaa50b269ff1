// The graphic options part driven without a worksheet: two plain forms with the processing
// controls, the state values a worksheet hands its parts, and fakes of the links that log what
// the part asks of the worksheet and of the other parts.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingSheetLink.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "processing/ProcessingDialogState.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetSwitches.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingGraphicOptionsSheetLink.h"
#include "processing/RotationPlotSettings.h"
#include "processing/cProcessingLayoutStepsLink.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSubsetWindowsLink.h"
#include "processing/cProcessingWorksheetLink.h"

namespace {

using Log = std::vector<std::string>;

// Fake options dialog that keeps what the part hands it by option name. The reading Option uses
// at(), so a name that was never handed over throws std::out_of_range; a test that applies the
// options therefore opens the dialog first, which fills the map.
struct OptionsDialog : cProcessingGraphicOptionsDialog {
  forms::Form window{"frmDialog_ProcessingGraphicOptions"};
  std::map<std::string, long> values;
  // Stays -1 until the part calls OptionTab.
  int page = -1;
  // On/off options travel as long too: true is stored as -1, not 1, so tests that tick an option
  // write -1.
  void Option(const std::string& name, long v) override { values[name] = v; }
  long Option(const std::string& name) const override { return values.at(name); }
  void ProcessingTab(int) override {}
  void OptionTab(int p) override { page = p; }
  void Desactivate(bool) override {}
  void InitialiseControls() override {}
  forms::Form& Window() override { return window; }
};

// Fake properties dialog with 32 slots of each kind, numbered 0 to 31. Access goes through at(),
// so 32 throws, and so does a negative number, which the cast turns into a huge index.
struct PropertiesDialog : cGraphicPropertiesDialog {
  forms::Form window{"frmDialog_GraphicProperties"};
  // The braces zero all four arrays, so slots a test leaves alone read as false or 0 when the
  // properties are applied.
  std::array<bool, 32> b{};
  std::array<int, 32> i{};
  std::array<float, 32> s{};
  std::array<forms::Color, 32> l{};
  void GraphicBooleans(int k, bool v) override { b.at(static_cast<std::size_t>(k)) = v; }
  bool GraphicBooleans(int k) const override { return b.at(static_cast<std::size_t>(k)); }
  void GraphicIntegers(int k, int v) override { i.at(static_cast<std::size_t>(k)) = v; }
  int GraphicIntegers(int k) const override { return i.at(static_cast<std::size_t>(k)); }
  void GraphicSingles(int k, float v) override { s.at(static_cast<std::size_t>(k)) = v; }
  float GraphicSingles(int k) const override { return s.at(static_cast<std::size_t>(k)); }
  void GraphicLongs(int k, forms::Color v) override { l.at(static_cast<std::size_t>(k)) = v; }
  forms::Color GraphicLongs(int k) const override { return l.at(static_cast<std::size_t>(k)); }
  void InitialiseControls() override {}
  forms::Form& Window() override { return window; }
};

// One worksheet as its graphic options part sees it: its controls, its state and its links.
struct SettingsSheet : cProcessingWorksheetLink,
                       cProcessingSheetLink,
                       cProcessingGraphicOptionsSheetLink,
                       cProcessingSheetLifecycleLink,
                       cProcessingLayoutStepsLink,
                       cProcessingSubsetWindowsLink {
  // Members are built in declaration order: the form must come before views, which is built from
  // it, and everything passed to part must come before part.
  forms::Form form{"frmOrvaneProcessingSheet"};
  // Built while the constructor body has yet to call CreateProcessingSheetControls on the form.
  ProcessingSheetViews views{form};
  EngineSettings display;
  ProcessingOptionValues options;
  cProcessingSheetFlags flags;
  ProcessingDialogState dialogs;
  ProcessingSheetSwitches switches;
  ProcessingSheetLayout::State layoutState;
  std::string path;
  // Both CurrentTab and ActiveTab answer from this number, so the two cannot disagree; a test sets
  // it before driving the part.
  int tab = 1;
  // The worksheets loaded with this one, this one included.
  std::vector<cProcessingGraphicOptions*> loaded;
  // Filled by the overrides in the order the part calls them. Tests compare the whole list, so an
  // extra, missing or reordered call fails them.
  Log log;
  RotationPlotSettings rotationPlot;
  // The sheet passes itself for each link the part needs. The closing callback logs the same words
  // as PushColorBySubsetToWindow, so the log does not tell which of the two routes was taken.
  cProcessingGraphicOptions part{views,    *this, *this,        *this, display, options, rotationPlot,
                                 flags,    dialogs, switches,   path,  *this,
                                 [this] { log.push_back("colour window"); }};

  explicit SettingsSheet(std::string file) : path(std::move(file)) {
    CreateProcessingSheetControls(form);
    // Starts off so that "auto" in the log can only mean the flag was switched on around the tab
    // run.
    flags.bAutoUpdate = false;
  }

  // cProcessingWorksheetLink
  void RepositionLoadedFormsInFront() override { log.push_back("front"); }
  int CurrentTab() const override { return tab; }
  ProcessingTab ActiveTab() const override { return static_cast<ProcessingTab>(tab); }
  bool TransferData(bool, bool) override { return true; }
  // Records bAutoUpdate at the moment of the call, because the flag is expected to be off again by
  // the time a test can look. Command -6 with the flag on gives "tab run -6 auto".
  void sstProcessing_Click(int command) override {
    log.push_back("tab run " + std::to_string(command) + (flags.bAutoUpdate ? " auto" : " manual"));
  }
  // None of the expected logs holds this entry, so a call to RunTab fails the tests that compare
  // the log of that sheet.
  void RunTab(int tab) override { log.push_back("run tab " + std::to_string(tab)); }
  // cProcessingSheetLink
  cProcessingSheetFlags& Flags() override { return flags; }
  // The two texts separate the argument's values: the plain "mark" the tests expect means the part
  // passed false.
  void MarkSelectedData(bool update) override { log.push_back(update ? "mark update" : "mark"); }
  int CountInitialData(bool) override { return 0; }
  std::string SubsetUsed(bool) override { return {}; }
  std::string ActiveTitle() const override { return {}; }
  void ActiveTitle(const std::string&) override {}
  void ColumnHeaders() override {}
  void ShowNonSelectedSubsets() override {}
  void HighlightSelectedSubsets() override {}
  bool DataColSort(int) override { return false; }
  void DrawSubsetlegend(forms::PictureBox&, int) override {}
  void UntickRejectedSubsets(const std::string&) override {}
  void Refresh() override {}
  // cProcessingGraphicOptionsSheetLink
  std::vector<cProcessingGraphicOptions*> LoadedGraphicOptions() const override { return loaded; }
  int FrameInnerWidth() const override { return 0; }
  // Ownership of both dialogs moves into the part; tests reach them afterwards through Options()
  // and Properties().
  void AttachGraphicDialogs(std::unique_ptr<cProcessingGraphicOptionsDialog> o,
                            std::unique_ptr<cGraphicPropertiesDialog> p) override {
    part.Attach(std::move(o), std::move(p));
  }
  // cProcessingSheetLifecycleLink
  cProcessingDataSheet* DataSheet() const override { return nullptr; }
  void DataSheet(cProcessingDataSheet*) override {}
  void FilePathName(const std::string& p) override { path = p; }
  const std::string& FilePathName() const override { return path; }
  void MirrorRecentFiles() override {}
  void WriteIndexesToDataSheet() override {}
  // cProcessingLayoutStepsLink
  const ProcessingSheetLayout::State& State() const override { return layoutState; }
  ::RoseView ShownRoseView() const override { return ::RoseView::PlanesLinesStereonets; }
  void ShowRoseView(::RoseView) override {}
  void TakeRoseView(::RoseView) override {}
  // Notes whether bFormInitialize was still on when the layout was asked for, which a check after
  // the call could not show.
  void Form_Resize() override { log.push_back(switches.bFormInitialize ? "resize initialising" : "resize"); }
  void ResizeTabInterior(bool redraw) override { log.push_back(redraw ? "interior redraw" : "interior"); }
  bool SubsetLegendNeeds(int) override { return false; }
  void RepositionOptionForm() override {}
  void CloseFloatingBox(ProcessingSheetLayout::Box) override {}
  const BoxMaker& FloatingBoxMaker() const override { return boxMaker; }
  void FloatingBoxMaker(BoxMaker make) override { boxMaker = std::move(make); }
  BoxMaker boxMaker;
  // cProcessingSubsetWindowsLink
  void PushSubsetSelectToWindow(int) override {}
  void PushColorBySubsetToWindow() override { log.push_back("colour window"); }
  void ApplyCurrentTensor(const std::optional<StressTensor>&) override {}
  void fDialog_SubsetSelection_ApplySubsetSelection(bool, const std::array<std::string, 10>&,
                                                    const std::array<bool, 10>&,
                                                    const std::array<forms::Color, 10>&, bool) override {}
  void fDialog_SubsetSelection_TransferData() override {}

  // The cast is unchecked: it holds because SetUp attaches exactly these fake types, and it needs
  // that to have happened first. Properties() relies on the same.
  OptionsDialog& Options() { return static_cast<OptionsDialog&>(*part.OptionsDialog()); }
  PropertiesDialog& Properties() { return static_cast<PropertiesDialog&>(*part.PropertiesDialog()); }
  // Only vbChecked counts as ticked; any other value of the box reads as not ticked.
  bool Ticked(const char* box, int i) const {
    return form.Ctl<forms::CheckBox>(box, i).Value() == forms::vbChecked;
  }
};

// Two loaded worksheets, each with its own two dialogs.
struct GraphicOptionsPartLinks : ::testing::Test {
  // The extensions differ in case on purpose of the caption check: North.RGF must appear as
  // North.rgf.
  SettingsSheet a{"C:\\data\\North.RGF"}, b{"C:\\data\\South.rgf"};
  void SetUp() override {
    for (SettingsSheet* s : {&a, &b}) {
      // Both parts exist by now, so each sheet can list the pair, itself included; this list is
      // what LoadedGraphicOptions returns.
      s->loaded = {&a.part, &b.part};
      s->AttachGraphicDialogs(std::make_unique<OptionsDialog>(), std::make_unique<PropertiesDialog>());
    }
  }
};

TEST_F(GraphicOptionsPartLinks, OpeningTheOptionsDialogHandsItTheSheetsOptionsAndMarksItLoaded) {
  a.display.Rose.NetRoseBG = true;
  a.display.Method.MohrBackColor = 0x123456;
  a.tab = static_cast<int>(ProcessingTab::Rotations);
  a.part.mnuGraphicOptions_Click();
  OptionsDialog& d = a.Options();
  // The map holds one entry per distinct name, so equal sizes mean that no option was left out or
  // handed over under another's name.
  EXPECT_EQ(d.values.size(), static_cast<std::size_t>(cProcessingGraphicOptions::GraphicOptionCount()));
  EXPECT_EQ(d.values.at("NetRoseBG"), -1);
  EXPECT_EQ(d.values.at("MohrBackColor"), 0x123456);
  EXPECT_EQ(d.page, ProcessingSheetLayout::GraphicOptionsPage(a.tab));
  // The caption drops the folder and lower-cases the extension, while the Tag checked next keeps
  // the path unchanged.
  EXPECT_EQ(d.window.Caption(), "Graphic Options - [North.rgf]");
  EXPECT_EQ(d.window.Tag(), a.path);
  EXPECT_TRUE(a.dialogs.bDialogLoaded[dlgProcessingGraphicOptions]);
  EXPECT_EQ(a.dialogs.fDialogs[dlgProcessingGraphicOptions], &d.window);
  // Each sheet keeps its own dialog state, so opening the dialog from one must not mark it loaded
  // in the other.
  EXPECT_FALSE(b.dialogs.bDialogLoaded[dlgProcessingGraphicOptions]);
  EXPECT_EQ(a.log, (Log{"front"}));
}

// Apply reaches every loaded worksheet: each takes the shared options, shows them in its boxes and
// redraws its tab with the automatic update held on; only the applying one takes its own options
// (the colouring of the data and the back colours).
TEST_F(GraphicOptionsPartLinks, ApplyingTheOptionsReachesEverySheetAndKeepsTheColouringToTheApplyingOne) {
  b.layoutState.bPBTModeSeparate = true;  // the P-B-T insert stays as the arrangement left it
  b.form.Ctl<forms::PictureBox>("pctPBT", 4).Visible(false);
  a.part.mnuGraphicOptions_Click();
  // Opening the dialog has already logged "front"; without clearing, that entry would precede the
  // redraw in this sheet's log only.
  a.log.clear();
  OptionsDialog& d = a.Options();
  d.values["RoseBySubset"] = -1;
  d.values["NetRoseBG"] = -1;
  d.values["DrawStressInsert"] = -1;
  d.values["ColorBySubset"] = -1;
  d.values["MohrBackColor"] = 0xABCDEF;
  // Each worksheet's weighting, its boxes showing it: no graphic option, so Apply leaves it.
  a.options.Weighting = true;
  a.form.Ctl<forms::CheckBox>("chkWeighting", 4).Value(vb::vbChecked);
  b.options.Weighting = false;
  b.form.Ctl<forms::CheckBox>("chkWeighting", 4).Value(vb::vbUnchecked);

  a.part.fDialog_ProcessingGraphicOptions_Apply();

  // The interior is laid out without a redraw, then the tab runs once, the data are marked, the
  // colour window is updated and the forms come to the front. Both sheets must show this same
  // order.
  const Log redraw{"interior", "tab run -6 auto", "mark", "colour window", "front"};
  for (SettingsSheet* s : {&a, &b}) {
    SCOPED_TRACE(s->path);
    EXPECT_TRUE(s->display.Rose.RoseBySubset);
    EXPECT_TRUE(s->Ticked("chkRose", 3));
    EXPECT_TRUE(s->Ticked("chkRose", 2));
    EXPECT_TRUE(s->views.dieder.pctDiederStereonet(1).Visible());
    EXPECT_TRUE(s->views.rotation.PctRotation(3).Visible());
    EXPECT_EQ(s->log, redraw);
    // The run was logged as "auto", so finding the flag off here shows that it was put back
    // afterwards.
    EXPECT_FALSE(s->flags.bAutoUpdate);
    EXPECT_FALSE(s->flags.bControlInitializing);
  }
  EXPECT_TRUE(a.display.Subsets.ColorBySubset);
  EXPECT_TRUE(a.Ticked("chkRose", 6));
  EXPECT_EQ(a.display.Method.MohrBackColor, 0xABCDEFu);
  EXPECT_FALSE(b.display.Subsets.ColorBySubset);
  EXPECT_FALSE(b.Ticked("chkRose", 6));
  // Works only while the default back colour differs from the value applied on the other sheet.
  EXPECT_NE(b.display.Method.MohrBackColor, 0xABCDEFu);
  // Each worksheet's weighting boxes still show its own weighting.
  EXPECT_TRUE(a.options.Weighting);
  EXPECT_TRUE(a.Ticked("chkWeighting", 4));
  EXPECT_FALSE(b.options.Weighting);
  EXPECT_FALSE(b.Ticked("chkWeighting", 4));
  // The same options show this insert on one sheet and leave it hidden on the other, whose
  // bPBTModeSeparate is on.
  EXPECT_TRUE(a.views.pbt.pctPBT(4).Visible());
  EXPECT_FALSE(b.views.pbt.pctPBT(4).Visible());
}

// Applies from the second sheet, so the spread to all loaded sheets does not depend on the
// applying one being first in the list.
TEST_F(GraphicOptionsPartLinks, ApplyingThePropertiesGivesEverySheetTheArraysAndRedrawsIt) {
  PropertiesDialog& d = b.Properties();
  d.b[3] = true;
  // Slot 31 is the last and slot 0, used for the singles, the first, so a copy loop that stops
  // short or starts late is caught.
  d.i[31] = 7;
  d.s[0] = 2.5f;
  d.l[12] = 0x00FF00;

  b.part.fDialog_GraphicProperties_Apply();

  for (SettingsSheet* s : {&a, &b}) {
    SCOPED_TRACE(s->path);
    EXPECT_TRUE(s->display.Graphics.Booleans[3]);
    EXPECT_EQ(s->display.Graphics.Integers[31], 7);
    EXPECT_FLOAT_EQ(s->display.Graphics.Singles[0], 2.5f);
    EXPECT_EQ(s->display.Graphics.Longs[12], 0x00FF00u);
    // Shorter than the redraw after the options: the tab runs with command -1, and neither the
    // interior layout nor the colour window is asked for.
    EXPECT_EQ(s->log, (Log{"tab run -1 auto", "mark", "front"}));
    EXPECT_FALSE(s->flags.bControlInitializing);
    EXPECT_FALSE(s->flags.bAutoUpdate);
  }
}

TEST_F(GraphicOptionsPartLinks, AResizedDialogLaysTheSheetOutAgainAsAfterItsFirstDisplay) {
  // Switched on so that the log can show it was cleared before the layout: had it still been on,
  // Form_Resize would have logged "resize initialising".
  a.switches.bFormInitialize = true;
  a.part.fDialog_ProcessingGraphicOptions_FormResize();
  EXPECT_EQ(a.log, (Log{"resize"}));
  // Unlike the two Apply commands, a resize concerns only the sheet that owns the dialog.
  EXPECT_TRUE(b.log.empty());
}

}  // namespace
