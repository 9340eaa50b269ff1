// A key stands for one command wherever it is pressed: with the digitiser open beside the
// processing worksheet, Ctrl+W brings the data worksheet back, and no other command has that key.
#include <QApplication>
#include <QAction>
#include <QKeySequence>
#include <QSet>
#include <QWidget>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// The commands of every window (in menus or on the windows themselves), alive and not hidden,
// that answer the key among theirs.
QStringList CommandsOn(const QKeySequence& key) {
  QSet<QAction*> actions;
  for (QWidget* w : QApplication::allWidgets())
    for (QAction* a : w->actions())
      if (a->isVisible() && a->shortcuts().contains(key)) actions.insert(a);
  QStringList names;
  for (QAction* a : actions) names << a->text();
  names.sort();
  return names;
}

}  // namespace

TEST_F(Journey, CtrlWBringsTheDataWorksheetBackWithTheDigitiserOpen) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  ChooseMenu({"Data", "Digitize from Stereonet"});
  forms::Form& dig = FormNamed("frmDialog_DataDigitize");
  QWidget* pic = PasteAndDefineNet(dig);
  Click(dig, "optStep4", 1);  // a pole: a datum recorded enables the slip-sense inversion
  Click(pic, QPoint(170, 100));
  ASSERT_FALSE(CellText(dig, "Results", 2, 1).isEmpty()) << "no datum recorded";
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  ASSERT_TRUE(Window(*p)->isVisible());
  EXPECT_EQ(CommandsOn(QKeySequence("Ctrl+W")), QStringList{"Data &Worksheet"});
  Window(*p)->activateWindow();
  Settle(20);
  Key(Qt::Key_W, Qt::ControlModifier, Window(*p));
  EXPECT_TRUE(Window(sheet)->isVisible()) << "Ctrl+W did not bring the data worksheet back";
  EXPECT_FALSE(Window(*p)->isVisible());
}
