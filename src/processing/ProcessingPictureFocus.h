#pragma once
// Marks of the processing worksheet's pictures and results boxes that are not the pointer part's
// own: True from a press until the focus leaves (the graphic export and copy take the marked one);
// and the P-B-T net the pointer chose last and the datum its read-out found, which the pointer
// sets and the other parts read.
#include <array>

struct ProcessingPictureFocus {
  bool bDiederStereonetMouseDown = false;
  std::array<bool, 2> bDiederStereonetHasFocus{}, bDiederSelNetHasFocus{};
  std::array<bool, 4> bRegressionCurveHasFocus{};
  // The statistics results boxes that hold the focus.
  std::array<bool, 3> bStatResultsHasFocus{};
  // The P-B-T net that took the focus last: 1 to 3 the p, b and t nets, 0 before any.
  int currentPbtPicture = 0;
  // The grid row of the datum the read-out found under the pointer on a graph (0: none).
  int closestDataRow = 0;
};
