#pragma once
// The display settings every engine of the processing worksheet draws with, by concern. The
// worksheet holds one and hands it to each engine by const& before a run; what differs from one
// tab to the next (file names, method options) goes with the run itself.
#include "engines/GraphicArrays.h"
#include "engines/MethodDisplaySettings.h"
#include "engines/NetDisplaySettings.h"
#include "engines/RoseSettings.h"
#include "engines/StatDisplaySettings.h"
#include "engines/StressDisplaySettings.h"
#include "engines/SubsetColours.h"

struct EngineSettings {
  NetDisplaySettings Net;
  RoseSettings Rose;
  StatDisplaySettings Stat;
  StressDisplaySettings Stress;
  MethodDisplaySettings Method;
  GraphicArrays Graphics;
  SubsetColours Subsets;
};
