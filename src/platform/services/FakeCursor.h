// FakeCursor: counts busy periods and their nesting.
#pragma once

#include "platform/services/Cursor.h"

// Tracks the depth of nested busy calls; only the step from 0 to 1 starts a new period.
class FakeCursor : public Cursor {
 public:
  void BeginBusy() override { if (depth_++ == 0) ++periods_; }
  // An end without a begin is ignored, so the depth never goes negative.
  void EndBusy() override { if (depth_ > 0) --depth_; }
  bool Busy() const { return depth_ > 0; }
  int Depth() const { return depth_; }
  int Periods() const { return periods_; }

 private:
  int depth_ = 0;
  int periods_ = 0;
};
