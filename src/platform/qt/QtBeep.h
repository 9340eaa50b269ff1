// QtBeep: the desktop bell.
#pragma once

#include "platform/services/Beep.h"

class QtBeep : public Beep {
 public:
  void Sound() override;
};
