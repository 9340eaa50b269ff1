// Beep: the system bell.
#pragma once

class Beep {
 public:
  virtual ~Beep() = default;
  virtual void Sound() = 0;
};
