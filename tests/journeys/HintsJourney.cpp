// What a new user meets where nothing can happen yet says in one line what is missing, through
// the real widgets: the data worksheet's Processing command on a new, empty worksheet (its menu
// item and toolbar button, disabled, say it in their tool tips) and Optimize with nothing ticked
// (its tool tip), and the tabs' pictures with nothing ticked (each tab's detail line).
#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolTip>
#include <QWidget>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "processing/ProcessingTab.h"
#include "processing/ReadoutLabels.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class HintsJourney : public Journey {
 protected:
  // The tool tip Qt shows when the pointer rests on `at` of the widget.
  QString ToolTipShownAt(QWidget* w, QPoint at) {
    QToolTip::hideText();
    QHelpEvent e(QEvent::ToolTip, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    Settle();
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  }
  QAction* ToolbarAction(const forms::Form& sheet, const QString& text) {
    auto* bar = qobject_cast<QToolBar*>(Widget(sheet, "tbrDataSheet"));
    if (!bar) return nullptr;
    for (QAction* a : bar->actions())
      if (QString(a->text()).remove('&') == text) return a;
    return nullptr;
  }
};

constexpr const char* kWaits = "Click the grid and type a datum first: a new worksheet has no data to process.";

}  // namespace

TEST_F(HintsJourney, TheProcessingCommandOfANewWorksheetSaysWhatItWaitsFor) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start();
  ChooseMenu({"File", "New"});
  Settle(50);
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  EXPECT_EQ(QString(frmOrvaneDataSheet::kProcessingWaitsForData), kWaits);

  // The toolbar button: disabled, its tool tip shown over it says what to do.
  QAction* button = ToolbarAction(sheet, "Processing");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isEnabled());
  auto* bar = qobject_cast<QToolBar*>(Widget(sheet, "tbrDataSheet"));
  QWidget* tool = bar->widgetForAction(button);
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(ToolTipShownAt(tool, tool->rect().center()), kWaits);

  // Tools > Processing Worksheet: disabled, its tool tip shown over it in the open menu.
  EXPECT_FALSE(MenuEnabled({"Tools", "Processing Worksheet"}));
  QMenu* tools = nullptr;
  for (QAction* a : MenuBar()->actions())
    if (QString(a->text()).remove('&') == "Tools") tools = a->menu();
  ASSERT_NE(tools, nullptr);
  QAction* item = nullptr;
  for (QAction* a : tools->actions())
    if (QString(a->text()).remove('&') == "Processing Worksheet") item = a;
  ASSERT_NE(item, nullptr);
  tools->popup(QPoint(10, 10));
  Settle(50);
  EXPECT_EQ(ToolTipShownAt(tools, tools->actionGeometry(item).center()), kWaits);
  tools->hide();
  Settle();

  // A click in the grid gives the worksheet its first row: the command is enabled and its tool
  // tips are its own again.
  Click(sheet, "fgData");
  Settle(50);
  EXPECT_TRUE(MenuEnabled({"Tools", "Processing Worksheet"}));
  // (the toolbar is rebuilt on a change: its action is found again)
  button = ToolbarAction(sheet, "Processing");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->isEnabled());
  EXPECT_EQ(button->toolTip(), "Swap to the Processing Worksheet");
  for (QAction* a : MenuBar()->actions()) {
    if (QString(a->text()).remove('&') != "Tools") continue;
    for (QAction* i : a->menu()->actions()) {
      if (QString(i->text()).remove('&') == "Processing Worksheet") {
        EXPECT_NE(i->toolTip(), kWaits);
      }
    }
  }
}

TEST_F(HintsJourney, OptimizeWithNothingTickedSaysWhatToDo) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  // Data ticked: Optimize enabled with its own tool tip.
  ClickTab(p, "sstProcessing", TabIndex(ProcessingTab::Optimisation));
  Settle(20);
  QWidget* optimize = Widget(p, "cmdSigmaOptimize", 0);
  EXPECT_TRUE(optimize->isEnabled());
  EXPECT_EQ(optimize->toolTip(), "Optimize the Tensor by Rotational Optimisation using the selected optimisation function");

  // Nothing ticked: Optimize, disabled, says why in its tool tip, shown over it.
  TickNode(p, "tvwSubsetManager", "Root");
  ASSERT_FALSE(NodeTicked(p, "tvwSubsetManager", "Root"));
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  EXPECT_FALSE(optimize->isEnabled());
  EXPECT_EQ(ToolTipShownAt(optimize, optimize->rect().center()),
            "Tick a subset in the tree: no data are selected to optimise.");

  // Ticked again: Optimize is back with its own tool tip.
  TickNode(p, "tvwSubsetManager", "Root");
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  EXPECT_TRUE(optimize->isEnabled());
  EXPECT_EQ(optimize->toolTip(), "Optimize the Tensor by Rotational Optimisation using the selected optimisation function");
}

TEST_F(HintsJourney, EveryTabWithNothingTickedSaysWhatToDoUnderItsPictures) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  auto update = [&] {
    if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
    Settle(20);
  };
  const QString hint = kNothingTickedHint;
  EXPECT_EQ(hint, "Tick a subset in the tree.");
  for (ProcessingTab tab : {ProcessingTab::Stereonet, ProcessingTab::RoseDiagram, ProcessingTab::Statistics,
                            ProcessingTab::PbtAxes, ProcessingTab::RightDihedron, ProcessingTab::Optimisation,
                            ProcessingTab::Stability, ProcessingTab::MohrCircle, ProcessingTab::Rotations}) {
    SCOPED_TRACE(TabIndex(tab));
    ClickTab(p, "sstProcessing", TabIndex(tab));
    Settle(20);
    auto* line = qobject_cast<QLabel*>(Widget(p, "lblDataDetail", DataDetailIndex(tab)));
    ASSERT_NE(line, nullptr);
    // Data ticked: the line is no hint.
    EXPECT_NE(line->text(), hint);

    // Nothing ticked (the click in the tree takes the focus from the grid): the hint is shown
    // whole, inside the window.
    TickNode(p, "tvwSubsetManager", "Root");
    ASSERT_FALSE(NodeTicked(p, "tvwSubsetManager", "Root"));
    update();
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(line->text(), hint);
    EXPECT_GE(line->width(), line->fontMetrics().horizontalAdvance(hint));
    EXPECT_GE(line->height(), line->fontMetrics().height());
    const QRect inWindow(line->mapTo(line->window(), QPoint(0, 0)), line->size());
    EXPECT_TRUE(line->window()->rect().contains(inWindow)) << inWindow.x() << "," << inWindow.y();
    // A click in the grid keeps it.
    ClickCell(p, "DataNew", 2, 3);
    Settle(20);
    EXPECT_EQ(line->text(), hint);

    // Ticked again: the line describes the grid's current datum.
    TickNode(p, "tvwSubsetManager", "Root");
    update();
    EXPECT_NE(line->text(), hint);
    EXPECT_TRUE(line->text().contains("/ ")) << line->text().toStdString();
  }
}
