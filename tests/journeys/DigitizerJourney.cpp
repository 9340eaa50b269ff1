// Data > Digitize from a stereonet picture, through the real widgets: the picture pasted, the net
// dragged, three data clicked and appended, and the rows read back from the worksheet's grid view.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"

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
