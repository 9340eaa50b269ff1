#pragma once
// The rotation tab's two graphic options: the rotation axis and the reference plane plotted. The
// graphic options keep them and implement it; the tab driver, which runs the rotation engine, is
// handed it.
class cRotationPlotOptions {
 public:
  virtual ~cRotationPlotOptions() = default;

  virtual const bool& PlotRotationAxis() const = 0;
  virtual const bool& PlotReferencePlane() const = 0;
};
