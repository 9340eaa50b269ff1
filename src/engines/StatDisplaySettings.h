#pragma once
// What the statistics nets draw. A value held once by the worksheet. Members start at zero or
// False; the worksheet loads them from its settings (default in brackets).
struct StatDisplaySettings {
  bool PlotMeanAxis = false;        // [True]
  bool PlotStatData = false;        // [True]
  bool PlotIntersections = false;   // [True]
  bool PlotGreatCircles = false;    // [False]
  bool AutoLimitAngle = false;      // limiting cone angle taken from the data [False]
  float LimitAngle = 0;             // limiting cone angle, degrees, 0 to 90 [30]
  float IntersectionAngle = 0;      // least angle of intersecting planes, degrees, 0 to 90
  bool PlotSelectedDistribution = false;       // [True]
  bool PlotDistributionGreatCircles = false;   // [False]
};
