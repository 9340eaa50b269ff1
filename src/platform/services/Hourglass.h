// Hourglass: shows the busy pointer for its lifetime.
#pragma once

#include "platform/services/Services.h"

class Hourglass {
 public:
  Hourglass() : cursor_(Services::cursor()) { cursor_.BeginBusy(); }
  ~Hourglass() { cursor_.EndBusy(); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  Cursor& cursor_;
};
