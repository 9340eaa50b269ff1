// The processing worksheet's number boxes, spinners, read-out and window state through the real
// widgets: the limiting angle's bar starts at its box and its up arrow counts up, a click into the
// box selects its text, the read-out's cross shows on the yellow nets and on the Mohr tab's net,
// a release on the stereonet writes the tab's data-detail line, and a maximised worksheet stays
// maximised through the tabs.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>

#include "Journey.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class TabControlsJourney : public Journey {
 protected:
  // One click on the top (up) or bottom (down) arrow of a vertical bar, as the user sees them.
  void ClickVerticalArrow(const forms::Form& form, const std::string& bar, int index, bool up) {
    auto* q = qobject_cast<QScrollBar*>(Widget(form, bar, index));
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->isVisible()) << bar << " is not visible";
    QStyleOptionSlider opt;
    opt.initFrom(q);
    opt.orientation = Qt::Vertical;
    opt.minimum = q->minimum();
    opt.maximum = q->maximum();
    opt.sliderPosition = q->sliderPosition();
    opt.sliderValue = q->value();
    opt.singleStep = q->singleStep();
    opt.pageStep = q->pageStep();
    opt.upsideDown = q->invertedAppearance();
    const QRect arrow = q->style()->subControlRect(QStyle::CC_ScrollBar, &opt,
                                                   up ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, q);
    ASSERT_FALSE(arrow.isEmpty());
    ASSERT_LT(up ? arrow.center().y() : 0, q->height() / 2) << "the up arrow is not at the top";
    Click(q, arrow.center());
  }
  // A press at `from`, moves to `to`, and no release: the read-out runs while the button is held.
  void PressAndMove(QWidget* w, QPoint from, QPoint to) {
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
    for (int i = 1; i <= 4; ++i) {
      const QPoint p = from + (to - from) * i / 4;
      QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(w, &move);
    }
    Settle();
  }
  // In per cent of the pixels of row y (or column x when `column`) of the image between a and b,
  // those that are near-black.
  static int DarkShare(const QImage& img, int at, bool column, int a, int b) {
    int dark = 0, all = 0;
    for (int k = a; k < b; ++k) {
      const QRgb c = column ? img.pixel(at, k) : img.pixel(k, at);
      dark += qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60;
      ++all;
    }
    return all ? 100 * dark / all : 0;
  }
};

TEST_F(TabControlsJourney, TheLimitingAngleBarStartsAtItsBoxAndItsUpArrowCountsUp) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 3);
  Settle(50);
  ASSERT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "30");
  auto* bar = qobject_cast<QScrollBar*>(Widget(*p, "VscLimitConeAngle", 0));
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->value(), 30) << "the bar does not start at the angle its box shows";

  ClickVerticalArrow(*p, "VscLimitConeAngle", 0, true);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "31") << "the up arrow";
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 31.0f);
  EXPECT_EQ(p->StatEngine().LimitAnglePlanes(), 31.0f);
  ClickVerticalArrow(*p, "VscLimitConeAngle", 0, false);
  ClickVerticalArrow(*p, "VscLimitConeAngle", 0, false);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "29") << "the down arrow";
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 29.0f);

  // The P-B-T tab's twin shows the same angle and counts up as well.
  ClickTab(*p, "sstProcessing", 4);
  Settle(50);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 1), "29");
  ClickVerticalArrow(*p, "VscLimitConeAngle", 1, true);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 1), "30");
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 30.0f);
}

TEST_F(TabControlsJourney, AClickIntoTheAngleBoxSelectsItsTextSoTypingReplacesIt) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 3);
  Settle(50);
  QWidget* box = Widget(*p, "txtStatLimitingConeAngle", 0);
  Click(box);
  Type("25");
  Key(Qt::Key_Return);
  Settle(20);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "25");
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 25.0f);
  // The bar follows the typed angle: its up arrow goes on from 25 to 26.
  ClickVerticalArrow(*p, "VscLimitConeAngle", 0, true);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "26");
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 26.0f);
  // A second click selects again; a third digit finds no room.
  Click(box);
  Type("123");
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 0), "12");
  Key(Qt::Key_Return);
  Settle(20);
  EXPECT_EQ(p->Settings().Stat.LimitAngle, 12.0f);
  EXPECT_EQ(Text(*p, "txtStatLimitingConeAngle", 1), "12");
}

TEST_F(TabControlsJourney, TheConeAngleSpinnerOfTheOptionsCountsUp) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ChooseMenu({"Data", "Processing Options"});
  Settle(50);
  forms::Form* d = FindForm("frmDialog_ProcessingOptions");
  ASSERT_NE(d, nullptr);
  ClickTab(*d, "SSTabOptions", 3);
  Settle(20);
  const int before = Text(*d, "txtFunctionStep", 3).toInt();
  ClickVerticalArrow(*d, "vscFunctionStep", 3, true);
  EXPECT_EQ(Text(*d, "txtFunctionStep", 3).toInt(), before + 1) << "the up arrow";
  ClickVerticalArrow(*d, "vscFunctionStep", 3, false);
  EXPECT_EQ(Text(*d, "txtFunctionStep", 3).toInt(), before) << "the down arrow";
  ClickTab(*d, "SSTabOptions", 1);
  Settle(20);
  const int angle = Text(*d, "txtStatLimitingConeAngle", 0).toInt();
  ClickVerticalArrow(*d, "VscLimitConeAngle", 0, true);
  EXPECT_EQ(Text(*d, "txtStatLimitingConeAngle", 0).toInt(), angle + 1);
}

TEST_F(TabControlsJourney, AReleaseOnTheStereonetWritesTheTabsDataDetailLine) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  // A point of the net on a datum.
  cProcessingStereoInterface& e = p->StereoEngine();
  ::Picture& s = p->Ctl<forms::PictureBox>("pctStereonet", 0).Surface();
  float X = -1, Y = -1;
  int row = 0;
  for (float y = s.ScaleTop(); y < s.ScaleTop() + s.ScaleHeight() && row <= 0; y += 2)
    for (float x = s.ScaleLeft(); x < s.ScaleLeft() + s.ScaleWidth() && row <= 0; x += 2)
      if ((row = e.ClosestDataRow(0, x, y, 1.0f)) > 0) X = x, Y = y;
  ASSERT_GT(row, 0) << "no datum on the net";
  QWidget* net = Widget(*p, "pctStereonet", 0);
  const QPoint at = PicturePoint(*p, "pctStereonet", 0, X, Y);
  Drag(net, at + QPoint(6, 6), at);
  Settle(20);
  auto& grid = p->Ctl<forms::Grid>("DataNew");
  EXPECT_EQ(grid.Row(), row) << "the datum under the release is not the grid's current row";
  const int r = grid.Row();
  const QString expected = QString::fromStdString(grid.TextMatrix(r, pg::colRowKey) + "/ " +
                                                  grid.TextMatrix(r, pg::colId) + ": " +
                                                  grid.TextMatrix(r, pg::colComments));
  EXPECT_EQ(Text(*p, "lblDataDetail", 1), expected);
  EXPECT_FALSE(Text(*p, "lblDataDetail", 1).isEmpty());
  EXPECT_TRUE(Widget(*p, "lblDataDetail", 1)->isVisible()) << "the detail line is not shown on the tab";
}

TEST_F(TabControlsJourney, TheReadoutsCrossShowsOnTheYellowNetsAndTheMohrNet) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  struct Net { int tab; const char* picture; int index; };
  // The statistics and stereonet nets (yellow) and the Mohr tab's net.
  for (const Net& n : {Net{3, "pctStat", 0}, Net{1, "pctStereonet", 0}, Net{8, "pctShearStereonet", 2}}) {
    SCOPED_TRACE(n.picture);
    ClickTab(*p, "sstProcessing", n.tab);
    Settle(50);
    QWidget* w = Widget(*p, n.picture, n.index);
    ASSERT_TRUE(w->isVisible());
    // Near the middle of the net, off its centre lines.
    const QPoint at(w->width() / 2 + 7, w->height() / 2 + 5);
    PressAndMove(w, at + QPoint(-4, -3), at);
    const QImage img = Grab(w);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
    ASSERT_FALSE(img.isNull());
    const float ratio = static_cast<float>(img.width()) / static_cast<float>(w->width());
    const int x = static_cast<int>(static_cast<float>(at.x()) * ratio);
    const int y = static_cast<int>(static_cast<float>(at.y()) * ratio);
    // Across the middle half of the net, the cross's line or its edges are dark on the yellow
    // fill and on the white one: some row of the three rows of the cross is dark nearly all along.
    const int a = img.width() / 4, b = 3 * img.width() / 4, top = img.height() / 4, bottom = 3 * img.height() / 4;
    int rowShare = 0, columnShare = 0;
    for (int k = -2; k <= 2; ++k) {
      rowShare = std::max(rowShare, DarkShare(img, y + k, false, a, b));
      columnShare = std::max(columnShare, DarkShare(img, x + k, true, top, bottom));
    }
    EXPECT_GE(rowShare, 90) << "the cross's horizontal line does not show";
    EXPECT_GE(columnShare, 90) << "the cross's vertical line does not show";
  }
}

TEST_F(TabControlsJourney, AMaximisedWorksheetStaysMaximisedThroughEveryTab) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  auto* sub = qobject_cast<QMdiSubWindow*>(Window(*p));
  ASSERT_NE(sub, nullptr);
  sub->showMaximized();  // the title bar's maximise button
  Settle(50);
  ASSERT_TRUE(sub->isMaximized());
  EXPECT_EQ(p->WindowState(), forms::vbMaximized) << "the form did not learn that it was maximised";
  const QRect area = sub->mdiArea()->viewport()->rect();
  for (int tab : {5, 1, 2, 3, 4, 6, 7, 8, 9, 5}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    ClickTab(*p, "sstProcessing", tab);
    Settle(50);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), area) << "the window hangs off the frame";
  }
  Shot(*p, "maximised");
  // Restored by the user, the form learns that too.
  sub->showNormal();
  Settle(50);
  EXPECT_EQ(p->WindowState(), forms::vbNormal);
}

}  // namespace
