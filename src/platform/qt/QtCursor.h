// QtCursor: the busy pointer as an application override cursor.
#pragma once

#include "platform/services/Cursor.h"

class QtCursor : public Cursor {
 public:
  void BeginBusy() override;
  void EndBusy() override;
  int Depth() const { return depth_; }

 private:
  int depth_ = 0;
};
