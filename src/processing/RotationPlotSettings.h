#pragma once
// The rotation tab's two graphic options: the rotation axis and the reference plane plotted. The
// worksheet holds them; the graphic options set them (dialog and settings store), the tab driver
// hands them to the rotation engine.
struct RotationPlotSettings {
  bool PlotRotationAxis = false;
  bool PlotReferencePlane = false;
};
