// The rose tab as a new user tries it on the sample file: tab 2 clicked, every view chosen, the
// section typed, back to tab 1 and to tab 2; and the same road through the real Qt widgets.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QWidget>
#include <functional>

#include "engines/cProcessingRosesInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/SampleProcessingWindow.h"

namespace datasheet_test {
namespace {

class RosesWindow : public SampleProcessingWindow {
 protected:
  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  forms::PictureBox& Pic(int k) { return ps->Ctl<forms::PictureBox>("pctRose", k); }
  int Inked(int k) {
    ::Picture& p = Pic(k).Surface();
    p.ScaleMode(vb::vbPixels);
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); x += 2)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); y += 2) n += (p.Point(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  int FilledRows(int col) {
    int n = 0;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) n += !Grid().TextMatrix(r, col).empty();
    return n;
  }
};

TEST_F(RosesWindow, EveryViewThenTheSectionThroughTheControls) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(2);
  const cProcessingRosesInterface& e = ps->RosesEngine();
  ASSERT_GT(e.Data().Planes.Count(), 0);
  EXPECT_GT(FilledRows(15), 0);
  EXPECT_GT(FilledRows(16), 0);
  EXPECT_GT(FilledRows(17), 0);
  EXPECT_EQ(Label("lblRosesSelectedDataValue").Caption(), std::to_string(e.Data().SelectedCount));
  auto& views = ps->Ctl<forms::ComboBox>("cmbRosesView");
  for (int v = 0; v <= 7; ++v) {
    SCOPED_TRACE(v);
    views.ListIndex(v);
    Tabs().UserSelectTab(1);
    Tabs().UserSelectTab(2);
    ASSERT_EQ(RoseViewCode(e.RoseView), v);
    for (int k = 0; k <= 5; ++k) {
      const RoseDiagramInfo& entry = RoseViewTable(*RoseViewOf(v), k);
      EXPECT_EQ(Pic(k).Tag(), std::string(entry.tag)) << k;
      if (entry.diagram == RoseDiagram::Unused) EXPECT_EQ(Inked(k), 0) << k;
      else EXPECT_GT(Inked(k), 0) << k;
    }
  }
  views.ListIndex(6);
  ps->Ctl<forms::TextBox>("txtRosesPlaneSection", 0).Text("45");
  ps->Ctl<forms::TextBox>("txtRosesPlaneSection", 1).Text("300");
  Tabs().UserSelectTab(1);
  Tabs().UserSelectTab(2);
  EXPECT_FLOAT_EQ(e.SectionStrike(), 300);
  EXPECT_EQ(FilledRows(18), e.Data().Planes.Count());
  // A resize redraws the view.
  ps->Width(ps->Width() - 1500);
  EXPECT_GT(Inked(0), 0);
  ps->UnloadForm();
}

// The section view's net keeps its planes through Enter in a section box, Go and "Adjust to
// dip-direction", as it does through a move of a section bar; the bedding view shows only the
// two pictures it draws.
TEST_F(RosesWindow, TheSectionNetKeepsItsPlanesAndUnusedSlotsAreHidden) {
  OpenSampleInProcessing();
  Tabs().UserSelectTab(2);
  auto& views = ps->Ctl<forms::ComboBox>("cmbRosesView");
  const auto choose = [&](int v) {
    views.ListIndex(v);
    Tabs().UserSelectTab(1);
    Tabs().UserSelectTab(2);
    ASSERT_EQ(RoseViewCode(ps->RosesEngine().RoseView), v);
  };
  choose(6);
  int net = -1;
  for (int k = 0; k <= 5; ++k)
    if (PictureDiagram(RoseView::ApparentDip, k) == RoseDiagram::PlanesNet) net = k;
  ASSERT_GE(net, 0);
  auto& strike = ps->Ctl<forms::HScrollBar>("hscPlaneSection", 1);
  strike.Value(strike.Value() == 120 ? 121 : 120);
  const int withPlanes = Inked(net);
  ASSERT_GT(withPlanes, 0);
  struct Step {
    const char* what;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"Enter in the dip box",
       [&] {
         int key = 13;
         ps->Ctl<forms::Control>("txtRosesPlaneSection", 0).KeyPress(key);
       }},
      {"Enter in the strike box",
       [&] {
         int key = 13;
         ps->Ctl<forms::Control>("txtRosesPlaneSection", 1).KeyPress(key);
       }},
      {"Go", [&] { ps->Ctl<forms::Control>("cmdRoses_Section", 0).Click(); }},
      {"Adjust to dip-direction", [&] { ps->Ctl<forms::Control>("cmdRoses_Section", 1).Click(); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.run();
    // The section line alone inks a few hundred pixels; the planes' great circles many more.
    EXPECT_GT(Inked(net), withPlanes * 3 / 4);
  }
  for (int v : {7, 0}) {
    SCOPED_TRACE(v);
    choose(v);
    for (int k = 0; k <= 5; ++k) EXPECT_EQ(Pic(k).Visible(), PictureDiagram(*RoseViewOf(v), k) != RoseDiagram::Unused) << k;
  }
  ps->UnloadForm();
}

// On screen: a step of a section bar writes its box and draws the section there; a bar moved from
// code to the section in force (Enter in a section box, the strike "Adjust to dip-direction"
// finds) leaves the box as it reads and draws nothing more.
TEST_F(RosesWindow, OnScreenASectionBarDrawsItsStepAndShowingTheSectionInForceChangesNothing) {
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  QtFormView& view = QtBackend::Attach(*ps);
  Tabs().UserSelectTab(2);
  ps->Ctl<forms::ComboBox>("cmbRosesView").ListIndex(RoseViewCode(RoseView::ApparentDip));
  view.Sync();
  QApplication::processEvents();
  cProcessingRosesInterface& e = ps->RosesEngine();
  auto& dipBar = ps->Ctl<forms::HScrollBar>("hscPlaneSection", 0);
  auto& strikeBar = ps->Ctl<forms::HScrollBar>("hscPlaneSection", 1);
  auto& dipBox = ps->Ctl<forms::TextBox>("txtRosesPlaneSection", 0);
  auto& strikeBox = ps->Ctl<forms::TextBox>("txtRosesPlaneSection", 1);
  auto widget = [&](forms::Control& c) { return view.ViewOf(c)->Widget(); };

  // The user's step: the box and the section drawn follow the bar.
  ASSERT_EQ(strikeBar.Value(), 0);
  e.RoseView = RoseView::PlanesLinesStereonets;
  QTest::keyClick(widget(strikeBar), Qt::Key_Right);
  QApplication::processEvents();
  ASSERT_EQ(strikeBar.Value(), strikeBar.SmallChange());
  EXPECT_EQ(strikeBox.Text(), std::to_string(strikeBar.SmallChange()));
  EXPECT_EQ(e.RoseView, RoseView::ApparentDip);
  EXPECT_FLOAT_EQ(e.SectionStrike(), static_cast<float>(strikeBar.SmallChange()));

  // A dip typed with decimals and entered: the bar stands at its whole number and the section
  // keeps the dip typed.
  dipBox.Text("45.3");
  QTest::keyClick(widget(dipBox), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_EQ(dipBar.Value(), 45);
  EXPECT_EQ(dipBox.Text(), "45.3");
  EXPECT_FLOAT_EQ(e.SectionDip(), 45.3f);

  // The strike the planes give: bar and box show it, the dip stays as typed.
  QTest::mouseClick(widget(ps->Ctl<forms::CommandButton>("cmdRoses_Section", 1)), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(strikeBar.Value(), static_cast<int>(mOrvaneMain::RoundHalfEven(e.SectionStrike())));
  EXPECT_EQ(strikeBox.Text(), e.SectionBox(1));
  EXPECT_EQ(dipBox.Text(), "45.3");
  EXPECT_FLOAT_EQ(e.SectionDip(), 45.3f);
  ps->UnloadForm();
}

TEST_F(RosesWindow, MainRoadThroughTheQtWidgets) {
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  QtFormView& view = QtBackend::Attach(*ps);
  view.Sync();
  QWidget* strip = view.ViewOf(Tabs())->Widget();
  auto* bar = strip->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
  view.Sync();
  ASSERT_EQ(Tabs().Tab(), 2);
  // What the pictures show through their widgets: TabPicturesWindow's table.
  auto* table = view.ViewOf(Grid())->Widget()->findChild<QTableView*>();
  if (!table) table = qobject_cast<QTableView*>(view.ViewOf(Grid())->Widget());
  ASSERT_NE(table, nullptr);
  int strikes = 0;
  for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
    strikes += !table->model()->data(table->model()->index(r, 15)).toString().isEmpty();
  EXPECT_GT(strikes, 0);
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
