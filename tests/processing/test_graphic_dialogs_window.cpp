// The Graphics menu's dialogs as a new user meets them: two sample worksheets open, the graphic
// options in real time and not, the graphic properties through the colour dialog and the dash
// prompt, the graphic size; and each dialog opened by the Qt backend without overlapping
// controls or a caption wider than its control.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTest>
#include <QWidget>
#include <functional>
#include <filesystem>
#include <map>

#include "datasheet/DataSheetFixture.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/FakeColorDialog.h"
#include "processing/frmDialog_GraphicProperties.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmDialog_ProcessingGraphicOptions.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingGraphicOptions.h"
#include "processing/cProcessingLayoutSteps.h"
#include "processing/cProcessingTabDriver.h"
#include "support/CaptionFit.h"

namespace datasheet_test {
namespace {

using namespace forms;

class GraphicDialogsWindow : public DataSheetFixture {
 protected:
  ScopedDecimalSeparator dot{"."};
  FakeColorDialog colours;
  ScopedService<ColorDialog> coloursGuard{colours};
  std::unique_ptr<frmOrvaneDataSheet> wa, wb;
  frmOrvaneProcessingSheet* a = nullptr;
  frmOrvaneProcessingSheet* b = nullptr;
  std::map<const frmOrvaneProcessingSheet*, int> runs;
  std::map<const frmOrvaneProcessingSheet*, int> draws;  // stereonets drawn again

  frmOrvaneProcessingSheet* OpenSample(std::unique_ptr<frmOrvaneDataSheet>& ws, const char* name) {
    const std::string path = Path(name);
    std::filesystem::copy_file(std::string(ORVANE_EXAMPLES) + "/sample.ovx", path);
    ws = Open(path);
    ws->Show();
    ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
    frmOrvaneProcessingSheet* p = ws->ProcessingSheet();
    p->TabDriverPart().TabRunTrace([this, p](const std::string& call) {
      if (call == "Stereo.TransferData") ++runs[p];
      if (call == "Stereo.StereoDrawPlot") ++draws[p];
    });
    return p;
  }
  void SetUp() override {
    DataSheetFixture::SetUp();
    a = OpenSample(wa, "a.ovx");
    b = OpenSample(wb, "b.ovx");
  }
  frmDialog_ProcessingGraphicOptions& Options(frmOrvaneProcessingSheet& p) {
    return dynamic_cast<frmDialog_ProcessingGraphicOptions&>(*p.GraphicOptions().OptionsDialog());
  }
  frmDialog_GraphicProperties& Properties(frmOrvaneProcessingSheet& p) {
    return dynamic_cast<frmDialog_GraphicProperties&>(*p.GraphicOptions().PropertiesDialog());
  }
};

TEST_F(GraphicDialogsWindow, OptionsPropertiesAndSizeAsAUserMeetsThem) {
  ASSERT_TRUE(a && b);
  // Graphics > Graphic Options, "Wulf" in real time: both worksheets redraw with Wulff nets.
  b->Ctl<Menu>("mnuGraphicOptions").UserClick();
  auto& options = Options(*b);
  EXPECT_TRUE(options.Visible());
  EXPECT_EQ(options.Caption(), "Graphic Options - [b.ovx]");
  runs.clear();
  options.Ctl<OptionButton>("optProjection", 1).UserClick();
  EXPECT_TRUE(a->Settings().Net.PROJECTION);
  EXPECT_TRUE(b->Settings().Net.PROJECTION);
  EXPECT_EQ(runs[a], 1);
  EXPECT_EQ(runs[b], 1);
  EXPECT_EQ(store.GetSetting("Orvane", "StereoOptions", "Projection"), "True");

  // Real time off, three changes, Apply: one redraw each.
  options.Ctl<CheckBox>("chkApplyImmediate").UserClick();
  options.Ctl<CheckBox>("chkStressArrow", 0).UserClick();
  options.Ctl<OptionButton>("optHemi", 1).UserClick();
  options.Ctl<CheckBox>("chkGnetDisplay", 2).UserClick();
  runs.clear();
  EXPECT_FALSE(a->Settings().Net.Hemisphere);
  options.Ctl<CommandButton>("cmdApply").UserClick();
  EXPECT_EQ(runs[a], 1);
  EXPECT_EQ(runs[b], 1);
  EXPECT_TRUE(a->Settings().Net.Hemisphere);
  EXPECT_TRUE(b->Settings().Net.DisplayPoles);
  EXPECT_FALSE(b->Settings().Stress.DrawStressArrows);

  // "Graphic Properties": a colour through the colour dialog, the dash prompt through the input
  // box, OK & Save; reopened, Load gives them back.
  options.Ctl<CommandButton>("cmdGraphicProperties").UserClick();
  auto& properties = Properties(*b);
  EXPECT_TRUE(properties.Visible());
  EXPECT_EQ(properties.Caption(), "Graphic Properties - [b.ovx]");
  colours.Choose(0x00C000);
  properties.Ctl<CommandButton>("cmdColor", 19).UserClick();
  input.Answer("7,3");
  properties.Ctl<CommandButton>("cmdLineStyle", 0).UserClick();
  properties.Ctl<CommandButton>("cmdOK").UserClick();
  EXPECT_FALSE(properties.Visible());
  for (frmOrvaneProcessingSheet* p : {a, b}) {
    EXPECT_EQ(p->GraphicLongs(19), 0x00C000u);
    EXPECT_EQ(p->GraphicIntegers(0), 7);
    EXPECT_EQ(p->GraphicIntegers(1), 3);
  }
  EXPECT_EQ(store.GetSetting("Orvane", "GraphicProperties", "lngRose_FillColor"), "49152");
  a->Ctl<Menu>("mnuGraphicProperties").UserClick();
  auto& again = Properties(*a);
  again.Ctl<CommandButton>("cmdReset").UserClick();
  EXPECT_EQ(again.GraphicLongs(19), 16744576u);
  again.Ctl<CommandButton>("cmdLoad").UserClick();
  EXPECT_EQ(again.GraphicLongs(19), 0x00C000u);
  EXPECT_EQ(again.GraphicIntegers(0), 7);
  again.UserClose();

  // Graphic Size: "Very small", then "Very Large", Close; reopened on "Large (def.)".
  a->Ctl<Menu>("mnuGraphicAsCustomSize").UserClick();
  frmDialog_GraphicSize* size = &a->LayoutStepsPart().GraphicSizeDialog();
  const int top = a->Ctl<Frame>("fraData").Top();
  size->OptGraphicSize[0]->UserClick();
  const int small = a->Ctl<Frame>("fraData").Top();
  size->OptGraphicSize[4]->UserClick();
  EXPECT_NE(small, a->Ctl<Frame>("fraData").Top());
  EXPECT_NE(small, top);
  size->CancelButton.UserClick();
  EXPECT_FALSE(size->IsLoaded());
  a->Ctl<Menu>("mnuGraphicAsCustomSize").UserClick();
  EXPECT_TRUE(size->OptGraphicSize[3]->Value());
  size->CancelButton.UserClick();
}

// Every control of each dialog sits in its container without overlapping another of the same
// container and page, and every caption fits.
std::vector<std::string> Overlaps(const Form& f, QtFormView& view) {
  std::vector<std::string> out;
  std::vector<const Control*> shown;
  for (const Control* c : f.Controls()) {
    if (dynamic_cast<const Menu*>(c) || !c->Visible()) continue;
    if (QtControlView* v = view.ViewOf(*c); v && v->Widget()->width() > 0) shown.push_back(c);
  }
  auto name = [](const Control& c) { return c.Name() + "(" + std::to_string(c.Index()) + ")"; };
  for (std::size_t i = 0; i < shown.size(); ++i) {
    const QWidget* wi = view.ViewOf(*shown[i])->Widget();
    if (wi->parentWidget() && !QRect(QPoint(0, 0), wi->parentWidget()->size()).contains(wi->geometry()))
      out.push_back(name(*shown[i]) + " outside its container");
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      if (shown[i]->Container() != shown[j]->Container() || shown[i]->ContainerTab() != shown[j]->ContainerTab()) continue;
      const QRect r = wi->geometry().intersected(view.ViewOf(*shown[j])->Widget()->geometry());
      if (r.width() > 1 && r.height() > 1) out.push_back(name(*shown[i]) + " / " + name(*shown[j]));
    }
  }
  return out;
}

// Apply takes the options into the worksheets, stores them, and the worksheets' own boxes show
// them: each box finds the option it shows in force and neither runs its tab again nor stores it
// anew. The data colouring is the applying worksheet's own; the rose by subsets is every one's.
TEST_F(GraphicDialogsWindow, ApplyShowsTheOptionsOnTheWorksheetsBoxesWithoutRunningThem) {
  ASSERT_TRUE(a && b);
  ASSERT_FALSE(b->Settings().Subsets.ColorByFrohlich);
  ASSERT_FALSE(b->Settings().Rose.RoseBySubset);
  b->Ctl<Menu>("mnuGraphicOptions").UserClick();
  auto& options = Options(*b);
  options.Ctl<CheckBox>("chkApplyImmediate").UserClick();
  options.Ctl<CheckBox>("chkDataColor", 1).UserClick();  // colours by Frohlich's classes
  options.Ctl<CheckBox>("chkRose", 2).UserClick();       // roses by subsets
  // A worksheet's box stores every rose box's option when it takes a change; Apply stores none
  // of those it does not hold.
  store.SaveSetting("Orvane", "ProcessingOptions", "RoseMovingAverageWeighting", "untouched");
  runs.clear();
  options.Ctl<CommandButton>("cmdApply").UserClick();
  struct Case {
    frmOrvaneProcessingSheet* sheet;
    bool frohlich;
  };
  for (const Case& c : {Case{a, false}, Case{b, true}}) {
    SCOPED_TRACE(c.sheet == a ? "a" : "b");
    frmOrvaneProcessingSheet& p = *c.sheet;
    EXPECT_EQ(runs[&p], 1);
    EXPECT_EQ(p.Settings().Subsets.ColorByFrohlich, c.frohlich);
    EXPECT_TRUE(p.Settings().Rose.RoseBySubset);
    EXPECT_EQ(p.StereoEngine().Settings().Subsets.ColorByFrohlich, c.frohlich);
    // The worksheet's boxes: the rose by subsets, and the stereonet tab's data colouring.
    EXPECT_EQ(p.Ctl<CheckBox>("chkRose", 3).Value(), 1);
    EXPECT_EQ(p.Ctl<CheckBox>("chkRose", 7).Value(), c.frohlich ? 1 : 0);
  }
  // Apply stored what the dialog holds; no box of a worksheet stored after it.
  EXPECT_EQ(store.GetSetting("Orvane", "StereoOptions", "ColorByFrohlich"), "True");
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "RoseBySubset"), "True");
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "RoseMovingAverageWeighting"), "untouched");
  // A box the user ticks on the worksheet still takes, stores and runs.
  runs.clear();
  a->Ctl<CheckBox>("chkRose", 7).UserClick();
  EXPECT_TRUE(a->Settings().Subsets.ColorByFrohlich);
  EXPECT_EQ(runs[a], 1);
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "RoseMovingAverageWeighting"), "False");
}

// On screen: the graphic options follow the worksheet's tab to its page without turning the
// worksheet (tab 7 shares page 5 with tab 6), and a page the user clicks turns the worksheet.
TEST_F(GraphicDialogsWindow, OnScreenTheOptionsPageFollowsTheTabAndTheUsersPageTurnsIt) {
  QtBackend::InstallForms();
  b->Ctl<Menu>("mnuGraphicOptions").UserClick();
  auto& options = Options(*b);
  QtFormView& sheetView = QtBackend::Attach(*b);
  QtFormView& optionsView = QtBackend::Attach(options);
  auto& pages = options.Ctl<TabStrip>("SSTabStereogramOptions");
  auto& tabs = b->Ctl<TabStrip>("sstProcessing");
  // A tab of a strip clicked as a user clicks it.
  auto click = [](QtFormView& view, TabStrip& strip, int t) {
    view.Sync();
    QApplication::processEvents();
    auto* bar = view.ViewOf(strip)->Widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t).center());
    QApplication::processEvents();
  };
  struct Case {
    const char* what;
    std::function<void()> act;
    int tab, page;
  };
  const Case cases[] = {
      {"the user turns the worksheet to tab 7", [&] { click(sheetView, tabs, 7); }, 7, 5},
      {"the user clicks page 2", [&] { click(optionsView, pages, 2); }, 3, 2},
      {"the worksheet turns to tab 7 from code", [&] { b->RunTab(7); }, 7, 5},
      {"the user turns the worksheet to tab 8", [&] { click(sheetView, tabs, 8); }, 8, 6},
      {"the user clicks page 5", [&] { click(optionsView, pages, 5); }, 6, 5},
      {"the user turns the worksheet to tab 7 again", [&] { click(sheetView, tabs, 7); }, 7, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    optionsView.Sync();
    QApplication::processEvents();
    EXPECT_EQ(tabs.Tab(), c.tab);
    EXPECT_EQ(pages.Tab(), c.page);
    EXPECT_EQ(optionsView.ViewOf(pages)->Widget()->findChild<QTabBar*>()->currentIndex(), c.page);
  }
}

// On screen: in the graphic properties a switch, the arrow head and the real-time box the user
// changes apply once (or light Apply), while the dialog showing the values it holds (reset,
// reopened) applies nothing more than its own command does.
TEST_F(GraphicDialogsWindow, OnScreenThePropertiesUsersChangesApplyAndTheirShowingRunsNothing) {
  QtBackend::InstallForms();
  b->Ctl<Menu>("mnuGraphicProperties").UserClick();
  auto& d = Properties(*b);
  QtFormView& view = QtBackend::Attach(d);
  auto widget = [&](const Control& c) {
    view.Sync();
    QApplication::processEvents();
    return view.ViewOf(c)->Widget();
  };
  auto click = [&](const Control& c) {
    auto* w = static_cast<QAbstractButton*>(widget(c));
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(6, w->height() / 2));
    QApplication::processEvents();
  };
  auto& check = d.Ctl<CheckBox>("chkBooleans", 0);
  auto& head = d.Ctl<ComboBox>("cmbSlipArrowHead");
  auto& realTime = d.Ctl<CheckBox>("chkApplyImmediate");
  auto& apply = d.Ctl<CommandButton>("cmdApply");
  const bool initial = b->GraphicBooleans(0);
  const int initialHead = b->GraphicIntegers(9);
  ASSERT_GE(initialHead, 2);
  struct Case {
    const char* what;
    std::function<void()> act;
    int draws;  // the worksheet's stereonet drawn again
    bool slot0;  // the worksheet's switch 0
    int head;    // the worksheet's arrow head
    bool applyLit;
  };
  const Case cases[] = {
      {"the user switches slot 0", [&] { click(check); }, 1, !initial, initialHead, false},
      {"the user chooses the arrow head before",
       [&] {
         QTest::keyClick(qobject_cast<QComboBox*>(widget(head)), Qt::Key_Up);
         QApplication::processEvents();
       },
       1, !initial, initialHead - 1, false},
      {"the user resets: shown back, applied once", [&] { click(d.Ctl<CommandButton>("cmdReset")); }, 1, initial, initialHead, false},
      {"the user turns real time off", [&] { click(realTime); }, 0, initial, initialHead, true},
      {"the user switches slot 0, not applied", [&] { click(check); }, 0, initial, initialHead, true},
      {"the user turns real time on: applied", [&] { click(realTime); }, 1, !initial, initialHead, false},
      {"the user turns real time off again", [&] { click(realTime); }, 0, !initial, initialHead, true},
      {"the window reopened ticks real time", [&] {
         d.UserClose();
         b->Ctl<Menu>("mnuGraphicProperties").UserClick();
       },
       0, !initial, initialHead, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    draws.clear();
    c.act();
    EXPECT_EQ(draws[b], c.draws);
    EXPECT_EQ(b->GraphicBooleans(0), c.slot0);
    EXPECT_EQ(b->GraphicIntegers(9), c.head);
    EXPECT_EQ(apply.Enabled(), c.applyLit);
    EXPECT_EQ(static_cast<QAbstractButton*>(widget(check))->isChecked(), d.GraphicBooleans(0));
    EXPECT_EQ(static_cast<QAbstractButton*>(widget(realTime))->isChecked(), !c.applyLit);
  }
}

TEST_F(GraphicDialogsWindow, EachDialogOpensUnderTheQtBackendWhole) {
  QtBackend::InstallForms();
  b->Ctl<Menu>("mnuGraphicOptions").UserClick();
  auto& options = Options(*b);
  QtFormView& optionsView = QtBackend::Attach(options);
  auto& tabs = options.Ctl<TabStrip>("SSTabStereogramOptions");
  for (int page = 0; page < 8; ++page) {
    tabs.Tab(page);
    QApplication::processEvents();
    EXPECT_EQ(Overlaps(options, optionsView), std::vector<std::string>{}) << "page " << page;
    EXPECT_EQ(caption_fit::Misfits(options), std::vector<std::string>{}) << "page " << page;
  }
  options.Ctl<CommandButton>("cmdGraphicProperties").UserClick();
  auto& properties = Properties(*b);
  QtFormView& propertiesView = QtBackend::Attach(properties);
  QApplication::processEvents();
  EXPECT_EQ(Overlaps(properties, propertiesView), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Misfits(properties), std::vector<std::string>{});
  b->Ctl<Menu>("mnuGraphicAsCustomSize").UserClick();
  frmDialog_GraphicSize* size = &b->LayoutStepsPart().GraphicSizeDialog();
  QtFormView& sizeView = QtBackend::Attach(*size);
  QApplication::processEvents();
  EXPECT_EQ(Overlaps(*size, sizeView), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Misfits(*size), std::vector<std::string>{});
  EXPECT_EQ(size->Left(), 2760);
  EXPECT_EQ(size->Top(), 3756);
  EXPECT_EQ(size->ScaleWidth(), 2790);  // room for its title
  size->CancelButton.UserClick();
  properties.UserClose();
  options.UserClose();
}

}  // namespace
}  // namespace datasheet_test
