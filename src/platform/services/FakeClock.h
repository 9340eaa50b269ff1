// FakeClock: a clock that stands still at a settable time.
#pragma once

#include "platform/services/Clock.h"

class FakeClock : public Clock {
 public:
  explicit FakeClock(DateTime now = {}) : now_(now) {}
  DateTime Now() const override { return now_; }
  double Timer() const override { return now_.hour * 3600.0 + now_.minute * 60.0 + now_.second; }
  void Set(DateTime now) { now_ = now; }

 private:
  DateTime now_;
};
