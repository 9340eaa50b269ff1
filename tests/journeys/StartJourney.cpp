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
    bool modal = false, transient = false, active = false;
    int offCentre = -1;
  } seen;
  OnModal("General Options", [&](QWidget* w) {
    QApplication::processEvents();  // the window system's activations arrive
    QWidget* frame = Window(Frame());
    seen.modal = w->windowModality() == Qt::ApplicationModal;
    seen.transient = w->windowHandle() && frame->windowHandle() &&
                     w->windowHandle()->transientParent() == frame->windowHandle();
    seen.active = QApplication::activeWindow() == w;
    seen.offCentre = OffCentre(w, frame);
    ClickButton(w, "OK");
  });
  Start(Sample());
  EXPECT_TRUE(seen.modal);
  EXPECT_TRUE(seen.transient) << "the options dialog is not kept above the frame";
  EXPECT_TRUE(seen.active) << "the options dialog does not have the focus";
  EXPECT_GE(seen.offCentre, 0);
  EXPECT_LE(seen.offCentre, 4) << "the options dialog is not centred over the frame";
  // Once it is closed, the keyboard is the frame's again.
  EXPECT_EQ(QApplication::activeWindow(), Window(Frame())) << "keys still go to the closed options dialog";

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

TEST_F(Journey, AboutOpensCentredAndEscCloses) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  ChooseMenu({"Help", "About Orvane"});
  forms::Form* about = FindForm("frmDialog_About");
  ASSERT_NE(about, nullptr);
  QWidget* w = Window(*about);
  ASSERT_TRUE(w->isVisible());
  EXPECT_LE(OffCentre(w, Window(Frame())), 4) << "About is not centred over the frame";
  Key(Qt::Key_Escape, Qt::NoModifier, w);
  EXPECT_FALSE(w->isVisible()) << "Esc did not close About";
}
