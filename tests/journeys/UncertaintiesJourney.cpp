// The optimisation's stability and uncertainties through the real widgets at 1280x800 with the
// worksheet maximised: the stability tab draws its curves on arrival once the optimisation has a
// result, and the optimisation tab's uncertainty table then shows every row whole.
#include <QRect>
#include <QSize>
#include <QWidget>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class UncertaintiesJourney : public Journey {
 protected:
  // The widget lies wholly inside its parent's area (nothing of it cut by the parent).
  static bool InsideParent(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    return parent && QRect(QPoint(0, 0), parent->size()).contains(w->geometry());
  }
};

TEST_F(UncertaintiesJourney, StabilityCurvesOnArrivalAndTheWholeUncertaintyTable) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  Frame().WindowState(forms::vbNormal);
  Settle(50);
  Window(Frame())->resize(QSize(1280, 800));
  Settle(50);
  p->WindowState(forms::vbMaximized);
  Settle(50);
  TickSampleSubsets(*p);

  // The optimisation tab alone: a result, and stability pictures still empty.
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  // The stability tab computes its curves on arrival: drawn, and no hint over them.
  ClickTab(*p, "sstProcessing", 7);
  Settle(100);
  Shot(*p, "stability_on_arrival");
  for (int i = 0; i <= 3; ++i) EXPECT_GT(Colours(Grab(*p, "pctRegressionCurve", i)), 2) << "curve " << i;
  EXPECT_FALSE(Widget(*p, "lblStabilityHint")->isVisible());
  EXPECT_FALSE(Widget(*p, "cmdShearRegressionCurvesUpdate", 0)->isEnabled());

  // Back on the optimisation tab the table of uncertainties shows its rows whole.
  ClickTab(*p, "sstProcessing", 6);
  Settle(100);
  Shot(*p, "uncertainty_table");
  QWidget* table = Widget(*p, "fraUncertainties");
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->isVisible());
  EXPECT_TRUE(InsideParent(table)) << "table at " << table->geometry().y() << "+" << table->height() << " in "
                                   << table->parentWidget()->height();
  for (int i : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13}) {
    QWidget* cell = Widget(*p, "lblShearUncValue", i);
    ASSERT_NE(cell, nullptr) << i;
    EXPECT_TRUE(cell->isVisible()) << i;
    EXPECT_TRUE(InsideParent(cell)) << i;
    EXPECT_FALSE(Text(*p, "lblShearUncValue", i).isEmpty()) << i;
  }
  // The stress frame's axis buttons keep their signs in view.
  for (int i = 1; i <= 3; ++i) {
    EXPECT_TRUE(Widget(*p, "cmdSigmaOptimize", i)->isVisible()) << i;
    EXPECT_EQ(Text(*p, "cmdSigmaOptimize", i), QString::fromUtf8("\xcf\x83") + QString::number(i));
  }
  // On a tab too short for the rows under the separation frame, the caption row's button lowers
  // the table (its rows cut again) and lifts it back.
  QWidget* lift = Widget(*p, "cmdSigmaOptimize", 5);
  if (lift->isVisible()) {
    Click(lift);
    Settle(50);
    EXPECT_FALSE(InsideParent(table));
    Click(lift);
    Settle(50);
    EXPECT_TRUE(InsideParent(table));
  }
}

}  // namespace
