#pragma once
// How the stress axes are shown on the result nets: arrow colours, axes, arrows, the stress
// symbol, its legend and insert, and the histogram beside the net. A value held once by the
// worksheet. Members start at zero or False; the worksheet loads them from its settings (default
// in brackets).
#include "platform/forms/Constants.h"

struct StressDisplaySettings {
  // Colours of sigma 1, 2 and 3 when DefaultColor is False [16711680, 65280, 255]:
  // colours, 32-bit BGR, 0 to 0xFFFFFF.
  forms::Color S1ArrowColor = 0, S2ArrowColor = 0, S3ArrowColor = 0;
  bool DefaultColor = false;       // the program's own axis colours [True]
  bool DrawStressAxis = false;     // [True]
  bool DrawStressArrows = false;   // horizontal stress arrows [True]
  bool DrawStressSymbol = false;   // stress symbol beside the net [False]
  bool DrawAxisLegend = false;     // [True]
  bool PlotHistogram = false;      // histogram beside the net [True]
  bool DrawStressInsert = false;   // stress insert beside the result nets [True]
  int InsertStressSymbol = 0;      // insert style code, 0 to 6 [1]
  bool InsertStandardDeviation = false;  // [True]

  // The share of a result net's legend picture, in percent, that the subset legend drawn in place
  // of the stress symbol may fill: room is left below it for the axis legend or the histogram.
  int SubsetLegendHeightPercent() const { return DrawAxisLegend ? 32 : PlotHistogram ? 60 : 100; }
};
