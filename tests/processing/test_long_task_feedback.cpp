// An engine run's feedback bound to the long-task service, as the worksheet hands it to the
// optimisation: the run's start opens the named task, its steps move it once a percent, a Cancel
// there is what the run is told when it asks, and the run's end (or the feedback's) closes it.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/FakeLongTask.h"
#include "platform/services/Services.h"
#include "processing/LongTaskFeedback.h"

TEST(LongTaskFeedback, OpensTheTaskMovesItOnceAPercentAndClosesIt) {
  FakeLongTask task;
  ScopedService<LongTask> guard(task);
  const ProgressFeedback f = LongTaskFeedback("Optimisation");
  EXPECT_FALSE(task.Open());
  f.Start(48);
  ASSERT_TRUE(task.Open());
  for (int done = 0; done <= 48; ++done) f.Step(done);
  f.Step(48);  // the same share again is not told twice
  EXPECT_FALSE(f.CancelAsked());
  f.Finish();
  EXPECT_FALSE(task.Open());
  ASSERT_EQ(task.Tasks().size(), 1u);
  EXPECT_EQ(task.Tasks()[0].name, "Optimisation");
  EXPECT_TRUE(task.Tasks()[0].cancellable);
  const std::vector<double>& shares = task.Tasks()[0].shares;
  ASSERT_EQ(shares.size(), 49u);  // 0 to 48 of 48, each a percent of its own
  EXPECT_EQ(shares.front(), 0.0);
  EXPECT_EQ(shares.back(), 1.0);
}

// A Cancel answered to a report is what the run is told from then on; the feedback's end closes
// the task and takes the request away, so a run started afterwards goes on.
TEST(LongTaskFeedback, ACancelIsToldUntilTheRunEnds) {
  FakeLongTask task;
  ScopedService<LongTask> guard(task);
  const ProgressFeedback f = LongTaskFeedback("Optimisation");
  EXPECT_FALSE(f.CancelAsked()) << "no run yet";
  f.Start(12);
  f.Step(0);
  task.CancelAt(1);
  EXPECT_FALSE(f.CancelAsked()) << "asked before the next report";
  f.Step(1);
  EXPECT_TRUE(f.CancelAsked());
  f.Step(2);
  EXPECT_TRUE(f.CancelAsked());
  f.Finish();
  EXPECT_FALSE(task.Open());
  EXPECT_FALSE(f.CancelAsked()) << "the run ended";
  f.Start(12);
  f.Step(1);
  EXPECT_FALSE(f.CancelAsked());
  f.Finish();
  EXPECT_EQ(task.Tasks().size(), 2u);
}
