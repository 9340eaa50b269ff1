#pragma once
// What the worksheet hands to the engines of its stereonet, rose, statistics and rotation tabs
// before each run: the display settings it holds (one value, by const&), and the few things that
// are the tab's own. Each engine keeps them for its next transfer or drawing; they start at zero,
// False or empty until the worksheet sets them.
#include <string>

#include "engines/EngineSettings.h"

class cTabEngineSettings {
 public:
  void Settings(const EngineSettings& s) { mSettings = s; }
  const EngineSettings& Settings() const { return mSettings; }

  // The tab's own.
  int AutoRefreshLimit = 0;
  std::string FilePathName, GraphicFileName;
  int RoseView = 0;  // the rose tab's view code
  bool PlotRotationAxis = false, PlotReferencePlane = false;  // the rotation tab's nets

 protected:
  EngineSettings mSettings;
};
