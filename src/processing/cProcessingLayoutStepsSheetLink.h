#pragma once
// What the layout steps ask of their worksheet's window beyond its controls, the state they are
// handed and the other parts' links. The worksheet implements it.
#include <vector>

#include "processing/ProcessingLayoutGeometry.h"

class cProcessingLayoutStepsSheetLink {
 public:
  virtual ~cProcessingLayoutStepsSheetLink() = default;

  // Where the window stands: its inner size (scale width and height), its state (normal,
  // minimised, maximised), its left edge, and the corner of the main frame it is a child of.
  struct Place {
    int innerWidth = 0, innerHeight = 0;
    int state = 0;
    int left = 0;
    int frameLeft = 0, frameTop = 0;  // 0, 0 without a frame
  };
  virtual Place WindowPlace() const = 0;
  // A working copy of the places of the worksheet's controls, for the layout rules to run on.
  virtual ProcessingLayoutGeometry LayoutGeometry() const = 0;
  // The width and height of every picture of the worksheet, in the order of its controls.
  virtual std::vector<int> PictureSizes() const = 0;
};
