// SystemClock: the machine's local time.
#pragma once

#include "platform/services/Clock.h"

class SystemClock : public Clock {
 public:
  DateTime Now() const override;
  double Timer() const override;
};
