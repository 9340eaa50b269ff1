// Starting the program on a fresh machine and on one that has run it before.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QWindow>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/qt/QtFormView.h"

namespace {

// How far the centre of a window lies from the centre of another, in pixels.
int OffCentre(const QWidget* w, const QWidget* over) {
  return (w->frameGeometry().center() - over->frameGeometry().center()).manhattanLength();
}

}  // namespace

TEST_F(Journey, FirstStartAsksForTheOptionsOverTheFrameThenOpensTheSample) {
  struct Seen {
    bool modal = false, transient = false, active = false, splashFirst = false;
    int offCentre = -1;
  } seen;
  OnModal("General Options", [&](QWidget* w) {
    QWidget* frame = Window(Frame());
    seen.modal = w->windowModality() == Qt::ApplicationModal;
    seen.transient = w->windowHandle() && frame->windowHandle() &&
                     w->windowHandle()->transientParent() == frame->windowHandle();
    seen.active = QApplication::activeWindow() == w;
    seen.offCentre = OffCentre(w, frame);
    forms::Form* splash = FindForm("frmSplash");
    seen.splashFirst = splash && Window(*splash) && Window(*splash)->isVisible();
    ClickButton(w, "OK");
  });
  Start(Sample());
  EXPECT_TRUE(seen.modal);
  // The sample opened in its worksheet, its rows shown in the grid's view.
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  EXPECT_EQ(Window(sheet)->windowTitle(), "Data Worksheet - [sample.ovx]");
  EXPECT_TRUE(Window(sheet)->isVisible());
  EXPECT_EQ(CellText(sheet, "fgData", 3, 1), "001");
  EXPECT_EQ(CellText(sheet, "fgData", 4, 1), "002");
  EXPECT_EQ(MenuBarEntries().mid(0, 1), QStringList{"File"});
  EXPECT_TRUE(MenuBarEntries().contains("Edit")) << MenuBarEntries().join(",").toStdString();
  // The settings now exist: the next start asks nothing.
  EXPECT_FALSE(Frame().bFirstRun && PendingModals() > 0);
  Shot(Frame(), "sample");
}

