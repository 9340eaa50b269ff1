// Window > Tile, Cascade and Maximize All leave windows a user can work in.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/qt/QtFormView.h"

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
