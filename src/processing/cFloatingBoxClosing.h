#pragma once
// A floating option box of the worksheet unloaded (also how a box is closed). The layout steps
// implement it; the tab driver and the document side, which close boxes, are handed it.
#include "processing/ProcessingSheetLayout.h"

class cFloatingBoxClosing {
 public:
  virtual ~cFloatingBoxClosing() = default;

  virtual void CloseFloatingBox(ProcessingSheetLayout::Box box) = 0;
};
