// The data worksheet's nets as a new user meets them, under the Qt backend: the sample file
// opened, net 1 following the rows stepped through by keyboard and a row clicked with the mouse,
// net 2 exported from its pop-up menu, the graphic options applied in real time and saved for the
// next worksheet, the nets zoomed over the grid, and both net dialogs open, each window rendered
// without overlaps.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableView>
#include <QWidget>
#include <filesystem>
#include <fstream>

#include "DataSheetFixture.h"
#include "DataSheetTestSupport.h"
#include "StereoNetsSupport.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "platform/services/FakeClipboard.h"

using namespace forms;
using datasheet_test::DataSheetFixture;

namespace {

bool NoOverlay(const Control&, const Control&) { return false; }

// Shown widgets of one parent that intersect, as "a / b" texts.
template <class Allowed>
std::vector<std::string> WidgetOverlaps(const Form& f, QtFormView& view, Allowed allowed) {
  std::vector<std::pair<const Control*, QWidget*>> shown;
  std::vector<std::string> out;
  for (const Control* c : f.Controls()) {
    if (dynamic_cast<const Menu*>(c) || !datasheet_test::Shown(*c)) continue;
    QtControlView* cv = view.ViewOf(*c);
    if (!cv || !cv->Widget()) {
      out.push_back(c->Name() + " has no widget");
      continue;
    }
    if (c->Width() > 0 && c->Height() > 0) shown.push_back({c, cv->Widget()});
  }
  for (size_t i = 0; i < shown.size(); ++i)
    for (size_t j = i + 1; j < shown.size(); ++j) {
      auto [a, wa] = shown[i];
      auto [b, wb] = shown[j];
      if (wa->parentWidget() != wb->parentWidget() || allowed(*a, *b) || allowed(*b, *a)) continue;
      if (wa->geometry().intersects(wb->geometry()))
        out.push_back(a->Name() + "(" + std::to_string(a->Index()) + ") / " + b->Name() + "(" +
                      std::to_string(b->Index()) + ")");
    }
  return out;
}

class NetsAsAUserMeetsThem : public DataSheetFixture {
 protected:
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  void SetUp() override {
    DataSheetFixture::SetUp();
    QtBackend::InstallForms();
  }
  static std::vector<int> Pixels(PictureBox& p) {
    std::vector<int> out;
    ::Picture& s = p.Surface();
    for (int y = 0; y < s.Height(); y += 2)
      for (int x = 0; x < s.Width(); x += 2) out.push_back(s.Point(s.FromPixelX(x), s.FromPixelY(y)));
    return out;
  }
  static int Pixel(PictureBox& p, int x, int y) {
    ::Picture& s = p.Surface();
    return s.Point(s.FromPixelX(x), s.FromPixelY(y));
  }
};

TEST_F(NetsAsAUserMeetsThem, SampleFileNetsOptionsZoomAndDialogs) {
  auto ws = Open(ORVANE_EXAMPLES "/sample.ovx");
  ws->Show();
  QtFormView& view = QtBackend::Attach(*ws);
  ws->UserResize(15000, 9600);
  QApplication::processEvents();
  Grid& g = ws->fgData();
  PictureBox& n1 = ws->pctNet1();
  PictureBox& n2 = ws->pctNet2();

  // Stepping down the rows by keyboard redraws net 1 for each row.
  g.UserClick();
  g.Row(3);
  g.Col(4);
  int row = 3;
  ws->oFlexGridInterface_RefreshNet1(row);
  std::vector<int> before = Pixels(n1);
  int changes = 0;
  while (g.Row() < 3 + 23) {
    g.UserKeyDown(vbKeyDown, 0);
    const auto now = Pixels(n1);
    changes += now != before;
    before = now;
  }
  EXPECT_EQ(g.TextMatrix(g.Row(), 1), "024");
  EXPECT_GE(changes, 20);
  // Row 024, a shear plane with its tension gash typed 85/095, drawn with the file's "1E" at 096.
  EXPECT_EQ(ws->txtProperties(6).Text(), "1E");
  ws->Nets().Drawer()->SetExports(ExportSwitches{.SVG = true});
  ws->Nets().Drawer()->RefreshNet1(n1, DataGridColumns::RowCells(g, g.Row()));
  ws->Nets().Drawer()->SetExports(ExportSwitches{});
  const std::string drawn = stereo_test::Attribute(
      stereo_test::Element(ws->Nets().Drawer()->SVGgraphic(0), "Tension-plane_great-circle"), "d");
  {
    forms::PictureBox p;
    p.Move(0, 0, n1.Width(), n1.Height());
    cStereoDataSheet check;
    stereo_test::HandDefaults(check);
    forms::Grid copy;
    copy.Cols(49);
    copy.Rows(g.Rows());
    for (int c = 0; c < 49; ++c) copy.TextMatrix(g.Row(), c, g.TextMatrix(g.Row(), c));
    copy.TextMatrix(g.Row(), 7, "096");
    check.SetExports(ExportSwitches{.SVG = true});
    check.RefreshNet1(p, DataGridColumns::RowCells(copy, g.Row()));
    EXPECT_EQ(drawn, stereo_test::Attribute(stereo_test::Element(check.SVGgraphic(0), "Tension-plane_great-circle"), "d"));
    EXPECT_FALSE(drawn.empty());
  }

  // A click with the mouse on the row above, on the grid's own widget: net 1 follows it.
  {
    auto* gridView = static_cast<QtGridView*>(view.ViewOf(g));
    ASSERT_NE(gridView, nullptr);
    QWidget* viewport = gridView->Table()->viewport();
    const int above = g.Row() - 1;
    const auto net024 = Pixels(n1);
    const QPoint cell = gridView->CellCentre(above, 4);
    ASSERT_TRUE(viewport->rect().contains(cell));
    QMouseEvent press(QEvent::MouseButtonPress, cell, viewport->mapToGlobal(cell), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, cell, viewport->mapToGlobal(cell), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    QApplication::processEvents();
    EXPECT_EQ(g.Row(), above);
    EXPECT_EQ(g.TextMatrix(g.Row(), 1), "023");
    EXPECT_NE(Pixels(n1), net024);
  }

  // The fills that matter: the picture's background, the net's fill, a beach ball's quadrants.
  EXPECT_EQ(Pixel(n2, 1, 1), 14737632);
  g.Row(3 + 29);  // 030, a focal mechanism
  row = g.Row();
  ws->oFlexGridInterface_RefreshNet1(row);
  int blue = 0;
  for (int v : Pixels(n1)) blue += v == 16711680;
  EXPECT_GT(blue, 20) << "compressive quadrants in the fill colour";
  ws->Mnu("mnuGraphicsRefreshNet2").UserClick();
  int fill = 0;
  for (int v : Pixels(n2)) fill += v == 8454143;
  EXPECT_GT(fill, 100) << "the net's light yellow";

  // Right click on net 2, Export Graphic as SVG.
  frame.graphicExportAnswer = Path("all.svg");
  frame.graphicExportFilter = 4;
  Application::ScopedPopupHandler h([&](Form&, Menu&, int, auto, auto) -> Menu* { return &ws->Mnu("mnuGraphicsExport"); });
  n2.UserMouseDown(vbRightButton, 0, 200, 200);
  EXPECT_TRUE(std::filesystem::exists(Path("all.svg")));

  // Graphic Options, "Wulf" in real time: both nets redrawn as Wulff nets.
  const auto net2Before = Pixels(n2);
  ws->Mnu("mnuGraphicsOptions").UserClick();
  frmDialog_StereoOptions& options = *ws->Nets().OptionsDialog();
  QtFormView& optionsView = QtBackend::Attach(options);
  QApplication::processEvents();
  EXPECT_EQ(datasheet_test::Overlaps(options, NoOverlay), std::vector<std::string>{});
  EXPECT_EQ(WidgetOverlaps(options, optionsView, NoOverlay), std::vector<std::string>{});
  options.Ctl<OptionButton>("optProjection", 1).UserClick();
  EXPECT_TRUE(ws->Nets().Drawer()->Stereonet1().PROJECTION());
  EXPECT_NE(Pixels(n2), net2Before);
  // Its properties window, from the options window.
  options.Ctl<CommandButton>("cmdGraphicProperties").UserClick();
  frmDialog_StereoProperties& properties = *ws->Nets().PropertiesDialog();
  QtFormView& propertiesView = QtBackend::Attach(properties);
  QApplication::processEvents();
  EXPECT_EQ(datasheet_test::Overlaps(properties, NoOverlay), std::vector<std::string>{});
  EXPECT_EQ(WidgetOverlaps(properties, propertiesView, NoOverlay), std::vector<std::string>{});
  properties.UserClose();
  // "OK && Save": a second worksheet opens with Wulff nets.
  options.Ctl<CommandButton>("cmdOK").UserClick();
  auto second = Open(ORVANE_EXAMPLES "/sample.ovx");
  EXPECT_TRUE(second->StereoOptions().bProjection);
  second.reset();

  // The nets zoomed over the grid, with the site properties hidden.
  ws->Mnu("mnuViewSiteProperties").UserClick();
  for (int i = 0; i < 2; ++i) ws->Ctl<CommandButton>("cmdStereonetZoomIn").UserClick();
  QApplication::processEvents();
  EXPECT_EQ(n1.Width(), 2604);
  auto allowed = [](const Control& a, const Control& b) { return datasheet_test::DataSheetOverlay(a, b); };
  std::vector<std::string> overlaps;
  for (const std::string& o : WidgetOverlaps(*ws, view, allowed))
    if (o.find("fraStereonets") == std::string::npos && o.find("fraFormula") == std::string::npos &&
        o.find("fgData") == std::string::npos)
      overlaps.push_back(o);  // the floating frames lie over the grid by design
  EXPECT_EQ(overlaps, std::vector<std::string>{});
  QtControlView* net1View = view.ViewOf(n1);
  ASSERT_NE(net1View, nullptr);
  EXPECT_EQ(net1View->Widget()->geometry().width(), QtBackend::ToPixels(2604));
  ws->UnloadForm();
}

// Hiding the site panel floats the Active Cell and net frames over the grid: both nets stay in
// sight (nothing covers their widgets) and zoom in and out.
TEST_F(NetsAsAUserMeetsThem, HidingTheSitePanelKeepsBothNetsInSightAndZoomable) {
  auto ws = Open(ORVANE_EXAMPLES "/sample.ovx");
  ws->Show();
  QtFormView& view = QtBackend::Attach(*ws);
  ws->UserResize(15000, 9600);
  QApplication::processEvents();
  auto uncovered = [&](PictureBox& p) {
    QWidget* w = view.ViewOf(p)->Widget();
    QWidget* canvas = view.Canvas();
    if (!w->isVisibleTo(canvas)) return std::string("hidden");
    for (QPoint at : {w->rect().center(), QPoint(2, 2), QPoint(w->width() - 3, w->height() - 3)}) {
      QWidget* top = canvas->childAt(w->mapTo(canvas, at));
      if (top != w && !w->isAncestorOf(top))
        return std::string("covered by ") + (top ? top->metaObject()->className() : "nothing");
    }
    return std::string();
  };
  ws->tbrDataSheet().UserClickButton("Properties");
  QApplication::processEvents();
  ASSERT_FALSE(ws->fraProperties().Visible());
  for (PictureBox* p : {&ws->pctNet1(), &ws->pctNet2()}) EXPECT_EQ(uncovered(*p), "") << p->Name();
  auto& zoomIn = ws->Ctl<CommandButton>("cmdStereonetZoomIn");
  ASSERT_TRUE(zoomIn.Visible());
  const int width = ws->pctNet2().Width();
  zoomIn.UserClick();
  QApplication::processEvents();
  EXPECT_GT(ws->pctNet2().Width(), width);
  for (PictureBox* p : {&ws->pctNet1(), &ws->pctNet2()}) EXPECT_EQ(uncovered(*p), "") << p->Name() << " zoomed";
  ws->Ctl<CommandButton>("cmdStereonetZoomOut").UserClick();
  QApplication::processEvents();
  EXPECT_EQ(ws->pctNet2().Width(), width);
  ws->UnloadForm();
}

}  // namespace
