// FakeBeep: counts beeps.
#pragma once

#include "platform/services/Beep.h"

// Counts the calls of Sound() and makes no sound itself.
class FakeBeep : public Beep {
 public:
  void Sound() override { ++count_; }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};
