// The progress window of a long run: shown only after a second, painted at each report, and the
// only window that takes input while it is up: Cancel, Escape and closing it are seen, a click
// anywhere else does nothing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtLongTask.h"
#include "platform/services/LongRun.h"
#include "platform/services/Services.h"

namespace {

class QtLongTaskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QtApplication::Ensure();
    other = std::make_unique<QWidget>();
    other->setWindowTitle("Data Worksheet");
    button = new QPushButton("Validate", other.get());
    QObject::connect(button, &QPushButton::clicked, [this] { ++otherClicks; });
    other->resize(200, 100);
    other->show();
  }
  double now = 100.0;
  QtLongTask task{[this] { return now; }};
  std::unique_ptr<QWidget> other;
  QPushButton* button = nullptr;
  int otherClicks = 0;
};

// A run that cannot be undone half-way opens its task without Cancel: the window offers none,
// Escape and closing it do not stop the run, and a run nested in it keeps the outer's rule.
TEST_F(QtLongTaskTest, ATaskWithoutCancelOffersNoneAndRunsToItsEnd) {
  task.Begin("Shear Next Separation", false);
  task.Begin("Optimisation");  // nested: one window, the outer's rule
  now = 101.5;
  EXPECT_TRUE(task.Progress(0.3));
  ASSERT_NE(task.Window(), nullptr);
  EXPECT_FALSE(task.CancelButton()->isVisible());
  QTest::keyClick(task.Window(), Qt::Key_Escape);
  EXPECT_TRUE(task.Progress(0.4));
  task.Window()->close();
  EXPECT_TRUE(task.Progress(0.5));
  EXPECT_NE(task.Window(), nullptr) << "closing the window ended it";
  task.End();
  task.End();
  EXPECT_EQ(task.Window(), nullptr);
  // The next task offers Cancel again.
  task.Begin("Optimisation");
  now = 103.0;
  EXPECT_TRUE(task.Progress(0.1));
  ASSERT_NE(task.Window(), nullptr);
  EXPECT_TRUE(task.CancelButton()->isVisible());
  task.End();
}

// A run past its point of no return withdraws its Cancel: a Cancel clicked before, Escape and
// closing the window after no longer stop it, nor a run nested in it; the next task offers Cancel.
TEST_F(QtLongTaskTest, ARunPastItsPointOfNoReturnWithdrawsItsCancel) {
  task.Begin("P-B-T");
  now = 101.5;
  EXPECT_TRUE(task.Progress(0.3));
  ASSERT_NE(task.Window(), nullptr);
  ASSERT_TRUE(task.CancelButton()->isVisible());
  QTest::mouseClick(task.CancelButton(), Qt::LeftButton);
  task.NoWayBack();
  EXPECT_FALSE(task.CancelButton()->isVisible());
  EXPECT_TRUE(task.Progress(0.5)) << "a Cancel asked before the point of no return stopped the run";
  QTest::keyClick(task.Window(), Qt::Key_Escape);
  task.Begin("Uncertainties");
  EXPECT_TRUE(task.Progress(0.6));
  task.Window()->close();
  EXPECT_TRUE(task.Poll());
  task.End();
  EXPECT_TRUE(task.Progress(0.9));
  task.End();
  EXPECT_EQ(task.Window(), nullptr);
  task.Begin("P-B-T");
  now = 103.0;
  EXPECT_TRUE(task.Progress(0.1));
  ASSERT_NE(task.Window(), nullptr);
  EXPECT_TRUE(task.CancelButton()->isVisible());
  QTest::mouseClick(task.CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(task.Progress(0.2));
  task.End();
}

// Through the guard: the run reads as going on once past its point of no return, and a window
// shown only after that point offers no Cancel.
TEST_F(QtLongTaskTest, TheGuardPassesItsPointOfNoReturnToTheWindow) {
  LongTask* previous = Services::Install(&task);
  {
    LongRun run("Optimisation");
    now = 100.2;
    EXPECT_TRUE(run.Step(1, 10));
    EXPECT_EQ(task.Window(), nullptr);
    now = 101.5;
    EXPECT_TRUE(run.Step(2, 10));
    ASSERT_NE(task.Window(), nullptr);
    QTest::mouseClick(task.CancelButton(), Qt::LeftButton);
    EXPECT_TRUE(run.CancelAsked());
    run.NoWayBack();
    EXPECT_FALSE(run.Cancelled());
    EXPECT_FALSE(task.CancelButton()->isVisible());
    EXPECT_TRUE(run.Step(7, 10));
    EXPECT_FALSE(run.CancelAsked());
  }
  EXPECT_EQ(task.Window(), nullptr);
  Services::Install(previous);
}

TEST_F(QtLongTaskTest, TheWindowShowsAfterASecondAndCancelIsTheOnlyInputItTakes) {
  task.Begin("Reading data from file /data/site.dxf");
  now = 100.4;
  EXPECT_TRUE(task.Progress(0.1));
  now = 100.99;
  EXPECT_TRUE(task.Progress(0.2));
  EXPECT_EQ(task.Window(), nullptr) << "a run under a second shows nothing";
  now = 101.0;
  EXPECT_TRUE(task.Progress(0.25));
  ASSERT_NE(task.Window(), nullptr);
  EXPECT_TRUE(task.Window()->isVisible());
  EXPECT_EQ(task.Window()->windowTitle(), "Reading data from file /data/site.dxf");
  EXPECT_EQ(task.CancelButton()->text(), "Cancel");
  EXPECT_EQ(task.Bar()->value(), task.Bar()->maximum() / 4);
  // A click in another window is dropped: no handler of it runs inside the run.
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::keyClick(other.get(), Qt::Key_Space);
  EXPECT_EQ(otherClicks, 0);
  now = 101.5;
  EXPECT_TRUE(task.Progress(0.5));
  EXPECT_EQ(task.Bar()->value(), task.Bar()->maximum() / 2);
  // Cancel is seen at the next report.
  QTest::mouseClick(task.CancelButton(), Qt::LeftButton);
  EXPECT_FALSE(task.Progress(0.6));
  EXPECT_FALSE(task.Progress(0.7)) << "a cancel holds until the run ends";
  task.End();
  EXPECT_EQ(task.Window(), nullptr);
  // The other window takes its input again.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(otherClicks, 1);
}

TEST_F(QtLongTaskTest, EscapeAndClosingCancelANestedRunEndsWithTheOuter) {
  for (const bool escape : {true, false}) {
    SCOPED_TRACE(escape ? "Escape" : "close");
    task.Begin("Statistics");
    task.Begin("inner");  // nests: one window, the outer name
    now += 2.0;
    EXPECT_TRUE(task.Progress(0.3));
    ASSERT_NE(task.Window(), nullptr);
    EXPECT_EQ(task.Window()->windowTitle(), "Statistics");
    if (escape) QTest::keyClick(task.Window(), Qt::Key_Escape);
    else task.Window()->close();
    EXPECT_FALSE(task.Progress(0.4));
    task.End();
    EXPECT_NE(task.Window(), nullptr) << "the outer run goes on showing";
    task.End();
    EXPECT_EQ(task.Window(), nullptr);
    // The next run starts afresh.
    task.Begin("next");
    EXPECT_TRUE(task.Progress(0.0));
    task.End();
  }
}

TEST_F(QtLongTaskTest, TheInstalledServiceServesTheRunsGuard) {
  LongTask* previous = Services::Install(&task);
  {
    LongRun run("P-B-T");
    now += 1.5;
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(run.Step(i, 10));
    ASSERT_NE(task.Window(), nullptr);
    EXPECT_EQ(task.Bar()->value(), task.Bar()->maximum() / 2);
    QTest::mouseClick(task.CancelButton(), Qt::LeftButton);
    EXPECT_FALSE(run.Step(6, 10)) << "seen at the next percent";
    EXPECT_TRUE(run.Cancelled());
    EXPECT_FALSE(run.Step(6, 10));
  }
  EXPECT_EQ(task.Window(), nullptr);
  Services::Install(previous);
}

}  // namespace
