// Cursor: the application-wide busy (hourglass) pointer. Use the Hourglass guard.
#pragma once

class Cursor {
 public:
  virtual ~Cursor() = default;
  virtual void BeginBusy() = 0;  // nests
  virtual void EndBusy() = 0;
};
