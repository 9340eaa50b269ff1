#pragma once
// What the worksheet hands to the engines of its stereonet, rose, statistics and rotation tabs
// before each run: the display settings, the run context and the method options it holds (each
// one value, by const&), and the few things that are the tab's own. Each engine keeps them for
// its next transfer or drawing.
#include "engines/EngineRunContext.h"
#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/RoseView.h"

class cTabEngineSettings {
 public:
  void Settings(const EngineSettings& s) { mSettings = s; }
  const EngineSettings& Settings() const { return mSettings; }
  // Where the run's files go (data file, graphic base name) and how far it goes without asking.
  void Context(const EngineRunContext& c) { mContext = c; }
  const EngineRunContext& Context() const { return mContext; }
  // The method options; these engines read the weighting switch and mode. Until the worksheet
  // hands them over the data are unweighted (mode 0).
  void Options(const ProcessingOptionValues& o) { mMethodOptions = o; }
  const ProcessingOptionValues& Options() const { return mMethodOptions; }

  // The tab's own: they start at zero or False until the worksheet sets them.
  ::RoseView RoseView = ::RoseView::PlanesLinesStereonets;  // the rose tab's view
  bool PlotRotationAxis = false, PlotReferencePlane = false;  // the rotation tab's nets

 protected:
  EngineSettings mSettings;
  EngineRunContext mContext;
  ProcessingOptionValues mMethodOptions = Unweighted();

 private:
  static ProcessingOptionValues Unweighted() {
    ProcessingOptionValues o;
    o.Weighting = false;
    o.WeightingMode = 0;
    return o;
  }
};
