#pragma once
// The rose diagrams: the tab's own roses and the background rose of the stereonets. A value held
// once by the worksheet. Members start at zero or False; the worksheet loads them from its
// settings (default in brackets).
#include "platform/forms/Constants.h"

struct RoseSettings {
  bool NetRoseBG = false;            // rose drawn behind the stereonets [False]
  forms::Color NetRoseColor = 0;     // colour, 32-bit BGR, 0 to 0xFFFFFF [8421504]
  bool RoseProjection = false;       // rose projected like the net [True]
  bool RoseType = false;             // False frequency, True area-true petals [False]
  bool RoseMovingAverageWeighting = false;  // [False]
  int RoseBinSize = 0;               // class width code, 1 to 3 [1]
  int RoseAperture = 0;              // moving-average aperture, degrees, 1 to 35 [5]
  float RoseWeightingFactor = 0;     // moving-average weight, dimensionless, 0 to 1 [0.9]
  forms::Color NetRoseLineamentColor = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF [16576]
  bool NetRoseLineament = false;     // lineaments' rose behind the net [False]
  int NetRoseOrder = 0;              // code of the rose on top, 1 or 2 [1]
  bool RoseFrequencyLines = false;   // [False]
  bool RoseBySubset = false;         // one rose per subset [False]
  bool RoseOrder = false;            // [False]
  bool RosesDisplayPoles = false;    // roses of the poles instead of the strikes [False]
};
