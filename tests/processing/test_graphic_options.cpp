// The graphic options and graphic properties dialogs as the worksheet uses them, against doubles
// that keep the dialogs' properties and raise their events: what is handed over on opening, the
// page shown, and Apply reaching every loaded processing worksheet.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingGraphicDialogs.h"
#include "processing/frmDialog_GraphicProperties.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingSheetLifecycleLink.h"

namespace processing_test {
namespace {

// The options dialog as far as the worksheet relies on it.
struct OptionsDouble : cProcessingGraphicOptionsDialog {
  forms::Form window{"frmDialog_ProcessingGraphicOptions"};
  std::map<std::string, long> values;
  std::vector<std::string> order;  // names in the order they were handed over
  // Both start at -1, which no real page uses, so the first OptionTab call counts as a change even
  // for page 0.
  int tab = -1, page = -1, initialised = 0;
  bool desactivate = false;
  // Logs each call, so a name handed over twice would appear twice in the order. A colouring
  // switched on clears the other one in the values only; that side effect adds no entry to the
  // order.
  void Option(const std::string& name, long v) override {
    values[name] = v;
    order.push_back(name);
    if (v && name == "ColorBySubset") values["ColorByFrohlich"] = 0;
    if (v && name == "ColorByFrohlich") values["ColorBySubset"] = 0;
  }
  // Reading a name that was never handed over throws std::out_of_range, so the opening has to fill
  // the values before an Apply can read them.
  long Option(const std::string& name) const override { return values.at(name); }
  void ProcessingTab(int t) override { tab = t; }
  void OptionTab(int p) override {
    // Compared before the page is overwritten. ChangeTab is raised only for a real change and only
    // while Desactivate is off, so selecting the current page again stays silent.
    const bool changed = p != page;
    page = p;
    if (changed && !desactivate) ChangeTab(p);
  }
  void Desactivate(bool v) override { desactivate = v; }
  void InitialiseControls() override { ++initialised; }
  forms::Form& Window() override { return window; }
};

// Plain storage of 32 slots per type, indices 0 to 31, all starting at false or zero. Each
// accessor uses at(), so a slot outside the range throws; -1 does too, because the cast turns it
// into a huge index.
struct PropertiesDouble : cGraphicPropertiesDialog {
  forms::Form window{"frmDialog_GraphicProperties"};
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

struct Sheet {
  ProcessingSheetFixture fx;
  // Non-owning views of the doubles, usable only as long as the worksheet keeps the dialogs it was
  // given.
  OptionsDouble* options = nullptr;
  PropertiesDouble* properties = nullptr;
  explicit Sheet(const std::string& path) {
    auto o = std::make_unique<OptionsDouble>();
    auto p = std::make_unique<PropertiesDouble>();
    // Taken before the move below, since the unique_ptrs give the doubles away there.
    options = o.get();
    properties = p.get();
    fx.sheet.Lifecycle().FilePathName(path);
    fx.sheet.AttachGraphicDialogs(std::move(o), std::move(p));
    fx.FillSelected({Fault("F1", "30", "090", "20", "120", "N")});
  }
  void Tab(int t) { fx.sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(t); }
};

TEST(GraphicOptions, TheWorksheetMakesItsOwnDialogsAndOffersBothCommands) {
  ProcessingSheetFixture fx;
  EXPECT_TRUE(fx.sheet.Ctl<forms::Menu>("mnuGraphicOptions").Visible());
  EXPECT_TRUE(fx.sheet.Ctl<forms::Menu>("mnuGraphicProperties").Visible());
  EXPECT_NE(dynamic_cast<frmDialog_ProcessingGraphicOptions*>(fx.sheet.GraphicOptions().OptionsDialog()), nullptr);
  EXPECT_NE(dynamic_cast<frmDialog_GraphicProperties*>(fx.sheet.GraphicOptions().PropertiesDialog()), nullptr);
  // Attaching null dialogs withdraws the command that the worksheet offered with its own ones.
  fx.sheet.AttachGraphicDialogs(nullptr, nullptr);
  EXPECT_FALSE(fx.sheet.Ctl<forms::Menu>("mnuGraphicOptions").Visible());
}

TEST(GraphicOptions, OpeningHandsTheOptionsAndShowsTheTabsPage) {
  Sheet s("/data/Site12.OVX");
  ChangeSettings(s.fx.sheet, [&](EngineSettings& v) {
    v.Subsets.ColorByFrohlich = true;
    v.Net.NetGridColor = 0x123456;
    v.Stress.InsertStressSymbol = 5;
  });
  struct Case { int tab, page, tabAfter; };
  // Pages run at tab - 1 up to tab 6 and at tab - 2 from tab 7, so tabs 6 and 7 share page 5.
  // Going from 6 to 7 therefore leaves the page unchanged.
  for (Case c : {Case{1, 0, 1}, Case{6, 5, 6}, Case{7, 5, 7}, Case{8, 6, 8}, Case{9, 7, 9}}) {
    s.Tab(c.tab);
    // Restarts the log for each opening, so the count after the loop covers the last one alone;
    // without this, five openings would add up to 365 entries.
    s.options->order.clear();
    s.fx.sheet.Ctl<forms::Menu>("mnuGraphicOptions").UserClick();
    EXPECT_EQ(s.options->tab, c.tab);
    EXPECT_EQ(s.options->page, c.page) << c.tab;
    EXPECT_EQ(s.fx.sheet.CurrentTab(), c.tabAfter) << "the page change does not move the worksheet";
  }
  EXPECT_EQ(static_cast<int>(s.options->order.size()), 73);
  // The order matters because each colouring, when on, clears the other. ColorByFrohlich comes
  // last, so its -1 survives whatever ColorBySubset was handed before it.
  EXPECT_EQ(s.options->order.back(), "ColorByFrohlich");
  EXPECT_EQ(s.options->order[s.options->order.size() - 2], "ColorBySubset");
  EXPECT_EQ(s.options->values["ColorByFrohlich"], -1);
  EXPECT_EQ(s.options->values["NetGridColor"], 0x123456);
  EXPECT_EQ(s.options->values["InsertStressSymbol"], 5);
  EXPECT_TRUE(s.options->window.Visible());
  // The caption shows the bare file name with its extension in lower case, while the tag keeps the
  // full path exactly as given.
  EXPECT_EQ(s.options->window.Caption(), "Graphic Options - [Site12.ovx]");
  EXPECT_EQ(s.options->window.Tag(), "/data/Site12.OVX");
  EXPECT_GE(s.options->initialised, 1);
  // The dialog's page changes move the worksheet: page 5 to tab 6, 6 to 8, 7 to 9.
  for (auto [page, tab] : {std::pair{5, 6}, std::pair{6, 8}, std::pair{7, 9}, std::pair{0, 1}}) {
    // The loop above ended on page 7, and each page here differs from the one before, so every
    // call raises ChangeTab. It also needs Desactivate to be off again after the opening.
    s.options->OptionTab(page);
    EXPECT_EQ(s.fx.sheet.CurrentTab(), tab) << page;
  }
  // The double's window does not unload by itself, so the event is raised by hand; the worksheet
  // must drop its loaded state in response.
  s.options->FormUnloaded();
  EXPECT_FALSE(s.fx.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgProcessingGraphicOptions));
}

TEST(GraphicOptions, ApplyReachesEveryLoadedWorksheetTheOwnOptionsOnlyTheApplyingOne) {
  Sheet a("/d/A.ovx"), b("/d/B.ovx");
  b.fx.sheet.Hide();  // a data worksheet whose processing worksheet was never opened
  // Values opposite to those applied from A below, so an own option wrongly copied to B would
  // show.
  ChangeSettings(b.fx.sheet, [&](EngineSettings& v) {
    v.Method.MohrBackColor = 0x111111;
    v.Subsets.ColorBySubset = false;
  });
  // Opening fills all the values first; the lines below then change only the options under test.
  a.fx.sheet.Ctl<forms::Menu>("mnuGraphicOptions").UserClick();
  a.options->values["PROJECTION"] = -1;
  a.options->values["NetRoseBG"] = -1;
  a.options->values["DrawStressInsert"] = 0;
  a.options->values["MohrBackColor"] = 0x222222;
  // Written straight into the map, which bypasses the setter's exclusion, so both colourings are
  // set here to keep them consistent.
  a.options->values["ColorBySubset"] = -1;
  a.options->values["ColorByFrohlich"] = 0;
  a.options->Apply();
  for (Sheet* s : {&a, &b}) {
    EXPECT_TRUE(s->fx.sheet.Settings().Net.PROJECTION);
    EXPECT_TRUE(s->fx.sheet.Settings().Rose.NetRoseBG);
    EXPECT_EQ(s->fx.sheet.Ctl<forms::CheckBox>("chkRose", 2).Value(), 1);
    EXPECT_FALSE(s->fx.sheet.Ctl<forms::PictureBox>("pctDiederStereonet", 1).Visible());
    // The flag must be clear on both worksheets once Apply returns, including the one that did not
    // raise it.
    EXPECT_FALSE(s->fx.sheet.Flags().bControlInitializing);
  }
  EXPECT_EQ(a.fx.sheet.Settings().Method.MohrBackColor, 0x222222u);
  EXPECT_TRUE(a.fx.sheet.Settings().Subsets.ColorBySubset);
  EXPECT_EQ(a.fx.sheet.Ctl<forms::CheckBox>("chkRose", 17).Value(), 1);
  EXPECT_EQ(b.fx.sheet.Settings().Method.MohrBackColor, 0x111111u) << "own options stay";
  EXPECT_FALSE(b.fx.sheet.Settings().Subsets.ColorBySubset);
  EXPECT_FALSE(b.fx.sheet.Visible()) << "a hidden worksheet stays hidden";
}

TEST(GraphicOptions, PropertiesApplyCopiesAllSlotsToEveryWorksheet) {
  Sheet a("/d/A.ovx"), b("/d/B.ovx");
  // The last slot, set before opening, shows that the hand-over reaches the end of the range.
  // Apply later replaces this 7 with 131.
  a.fx.sheet.GraphicIntegers(31, 7);
  a.fx.sheet.Ctl<forms::Menu>("mnuGraphicProperties").UserClick();
  EXPECT_EQ(a.properties->i[31], 7);
  EXPECT_EQ(a.properties->window.Caption(), "Graphic Properties - [A.ovx]");
  // Gives neighbouring slots different values, so a shifted or skipped slot shows up: slot 3 holds
  // false, 103, 1.5 and 0x030303. The colour for slot 31 is 0x1F1F1F, with no carry between its
  // bytes.
  for (int k = 0; k <= 31; ++k) {
    a.properties->b[static_cast<std::size_t>(k)] = k % 2 == 0;
    a.properties->i[static_cast<std::size_t>(k)] = 100 + k;
    a.properties->s[static_cast<std::size_t>(k)] = 0.5f * static_cast<float>(k);
    a.properties->l[static_cast<std::size_t>(k)] = 0x010101u * static_cast<forms::Color>(k);
  }
  a.properties->Apply();
  // B never opened the dialog, so whatever it holds here came through A's Apply.
  for (Sheet* s : {&a, &b})
    for (int k = 0; k <= 31; ++k) {
      EXPECT_EQ(s->fx.sheet.GraphicBooleans(k), k % 2 == 0);
      EXPECT_EQ(s->fx.sheet.GraphicIntegers(k), 100 + k);
      EXPECT_FLOAT_EQ(s->fx.sheet.GraphicSingles(k), 0.5f * static_cast<float>(k));
      EXPECT_EQ(s->fx.sheet.GraphicLongs(k), 0x010101u * static_cast<forms::Color>(k));
    }
  // The options dialog's button opens the properties dialog too.
  a.properties->FormUnloaded();
  // Has to be false first; otherwise the final check would pass on the earlier opening alone.
  EXPECT_FALSE(a.fx.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgGraphicProperties));
  // Raised directly on the double, although this test never opened the options dialog.
  a.options->GraphicProperties();
  EXPECT_TRUE(a.fx.sheet.DialogLoaded(frmOrvaneProcessingSheet::dlgGraphicProperties));
}

}  // namespace
}  // namespace processing_test
