// Data > Digitize from a stereonet picture, through the real widgets: the picture pasted, the net
// dragged, three data clicked and appended, and the rows read back from the worksheet's grid view.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QClipboard>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QPainter>
#include <QWidget>
#include <string>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/qt/QtFormView.h"

TEST_F(Journey, DigitisedDataArriveAsRowsOfTheWorksheet) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  const int before = sheet.LastDataRow();
  ChooseMenu({"Data", "Digitize from Stereonet"});
  forms::Form& dig = FormNamed("frmDialog_DataDigitize");
  // A picture of a net (radius 150 about (170, 170)) on the clipboard, pasted and defined.
  QWidget* pic = PasteAndDefineNet(dig);
  ASSERT_TRUE(pic->isVisible());
  EXPECT_EQ(Text(dig, "txtCoordonnees"), "Ready to digitize data");
  Click(dig, "optStep4", 1);  // a pole
  Click(pic, QPoint(170, 100));
  Click(dig, "optStep4", 2);  // a line
  Click(pic, QPoint(240, 170));
  Click(dig, "optStep4", 0);  // a plane from two points
  Click(dig, "optStep4GreatCircleMode", 0);
  Drag(pic, QPoint(170, 40), QPoint(170, 300));
  EXPECT_EQ(CellText(dig, "Results", 2, 1), "4");
  EXPECT_EQ(CellText(dig, "Results", 3, 1), "8");
  EXPECT_EQ(CellText(dig, "Results", 4, 1), "4P");
  Shot(dig, "digitised");
  Click(dig, "cmdTransferData", 0);
  EXPECT_EQ(Text(dig, "txtCoordonnees"), "Data transferred to worksheet");
  EXPECT_EQ(sheet.LastDataRow(), before + 3);
  // The worksheet's grid view shows the three rows in the order they were digitised.
  EXPECT_EQ(CellText(sheet, "fgData", before + 1, 3), "4");
  EXPECT_EQ(CellText(sheet, "fgData", before + 2, 3), "8");
  EXPECT_EQ(CellText(sheet, "fgData", before + 3, 3), "4");
  EXPECT_FALSE(CellText(sheet, "fgData", before + 1, 1).isEmpty());
  EXPECT_EQ(CellText(dig, "Results", 2, 1), "");
}

// Maximised, the digitiser lays out to its window: the step frames stand whole inside it at its
// right edge, the results grid runs to that edge, and the two restart buttons say what each
// restarts. The offscreen screen is 800x600 unless the run gives it another (ctest runs this
// journey on screens of 1280x800 and 1920x1080).
TEST_F(Journey, TheDigitiserMaximisedLaysOutToItsWindow) {
  const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
  if (screen.width() < 1280) GTEST_SKIP() << "a screen of " << screen.width() << " px is below the design size";
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Data", "Digitize from Stereonet"});
  forms::Form& dig = FormNamed("frmDialog_DataDigitize");
  PasteAndDefineNet(dig);
  dig.WindowState(forms::vbMaximized);
  Settle(100);
  ASSERT_TRUE(Window(dig)->isMaximized());
  QWidget* canvas = View(dig).Canvas();
  ASSERT_GE(canvas->width(), screen.width() - 40);
  auto rect = [&](const char* name) {
    QWidget* w = Widget(dig, name);
    return QRect(w->mapTo(canvas, QPoint(0, 0)), w->size());
  };
  for (const char* frame : {"fraProperties", "fraStep3", "fraStep4"}) {
    const QRect r = rect(frame);
    EXPECT_TRUE(canvas->rect().contains(r)) << frame << " " << r.left() << ".." << r.right() << " in "
                                            << canvas->width();
    EXPECT_LE(canvas->width() - r.right(), 40) << frame << " stands at the right edge";
  }
  const QRect grid = rect("Results");
  EXPECT_TRUE(canvas->rect().contains(grid));
  EXPECT_LE(canvas->width() - grid.right(), 40) << "results grid " << grid.width() << " px in " << canvas->width();
  EXPECT_LE(canvas->height() - grid.bottom(), 80) << "results grid ends " << grid.bottom() << " in "
                                                  << canvas->height();
  // Its columns fill it: the comments column takes the width it gained.
  QTableView* table = Table(dig, "Results");
  EXPECT_GE(table->horizontalHeader()->length(), table->viewport()->width() - 40)
      << "columns " << table->horizontalHeader()->length() << " px in " << table->viewport()->width();
  // The picture's frame stays left of the steps and above the grid.
  const QRect picture = rect("fraPicCtl");
  EXPECT_LT(picture.right(), rect("fraProperties").left());
  EXPECT_LT(picture.bottom(), grid.top());
  Shot(dig, "maximised_" + std::to_string(screen.width()));
  const QString data = Text(dig, "cmdRestartDigitalisation"), all = Text(dig, "cmdInitializeRefresh");
  EXPECT_NE(data, all);
  EXPECT_TRUE(data.startsWith("Restart")) << data.toStdString();
  EXPECT_TRUE(all.startsWith("Restart")) << all.toStdString();
}
