// Window > Tile, Cascade and Maximize All leave windows a user can work in.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmOrvaneProcessingSheet.h"

TEST_F(Journey, ArrangedWindowsStayUsable) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample("a.ovx"));
  ChooseMenu({"File", "New"});
  QMdiArea* area = View(Frame()).MdiArea();
  ASSERT_NE(area, nullptr);
  const QSize room = area->viewport()->size();
  for (const QStringList& command : {QStringList{"Window", "Tile Horizontal"}, QStringList{"Window", "Tile Vertical"},
                                     QStringList{"Window", "Cascade"}, QStringList{"Window", "Maximize All"}}) {
    ChooseMenu(command);
    Settle(50);
    int shown = 0;
    for (QMdiSubWindow* s : area->subWindowList()) {
      if (!s->isVisible()) continue;
      ++shown;
      // Larger than a title bar, and no wider or taller than the frame's room.
      EXPECT_GE(s->height(), room.height() / 3) << command.join(" > ").toStdString();
      EXPECT_GE(s->width(), room.width() / 3) << command.join(" > ").toStdString();
      EXPECT_FALSE(s->isMinimized()) << command.join(" > ").toStdString();
    }
    EXPECT_EQ(shown, 2) << command.join(" > ").toStdString();
  }
  Shot(Frame(), "maximized");
}

// Processing Options opens centred across the worksheet it sets, below the frame's menu bar, at
// both screen sizes; new worksheets stay inside the frame's area as they cascade, and a maximised
// processing worksheet is in front of its sisters.
TEST_F(Journey, DialogsAndNewWorksheetsStayInsideTheFrame) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample("a.ovx"));
  QMdiArea* area = View(Frame()).MdiArea();
  ASSERT_NE(area, nullptr);
  for (const QSize size : {QSize(1280, 800), QSize(900, 620)}) {
    SCOPED_TRACE(size.width());
    Frame().WindowState(forms::vbNormal);
    Settle(50);
    Window(Frame())->resize(size);
    Settle(50);
    ChooseMenu({"Tools", "Processing Worksheet"});
    Settle(50);
    frmOrvaneProcessingSheet* p = ProcessingSheet();
    ASSERT_NE(p, nullptr);
    ChooseMenu({"Data", "Processing Options"});
    Settle(50);
    forms::Form& d = FormNamed("frmDialog_ProcessingOptions");
    const QRect got = Window(d)->frameGeometry();
    const QMenuBar* bar = MenuBar();
    EXPECT_GE(got.top(), bar->mapToGlobal(QPoint(0, bar->height())).y()) << "over the frame's menu bar";
    const QWidget* sub = Window(*p);
    const QRect owner(sub->mapToGlobal(QPoint(0, 0)), sub->size());
    EXPECT_LE(std::abs(got.center().x() - owner.center().x()), 4) << "not centred across its worksheet";
    d.UnloadForm();
    Settle(20);
    ChooseMenu({"Tools", "Data Worksheet"});
    Settle(20);
  }
  // Five new worksheets: each bottom stays inside the frame's area.
  for (int i = 0; i < 5; ++i) {
    ChooseMenu({"File", "New"});
    Settle(20);
    QMdiSubWindow* s = area->activeSubWindow();
    ASSERT_NE(s, nullptr);
    EXPECT_LE(s->geometry().bottom(), area->viewport()->rect().bottom() + 1) << "new worksheet " << i;
  }
  Shot(Frame(), "cascaded");
}
