#pragma once
// What an engine hands its net drawer from its settings before the drawer draws: the net's own
// (declination, hemisphere, projection, magnetic north and text size), the colours of the stress
// arrows, the rose's, and the graphic slots the drawing reads. Each is a plain setting of the
// drawer, so the order does not matter.
#include "engines/EngineSettings.h"
#include "graphics/cStereonetCanvas.h"

inline void HandNetSettings(cStereonetCanvas& d, const EngineSettings& s) {
  d.MagneticDeclination(s.Net.Declination);
  d.Hemisphere(s.Net.Hemisphere);
  d.PROJECTION(s.Net.PROJECTION);
  d.DisplayMagNorth(s.Net.DisplayMagNorth);
  d.DisplayTextSize(s.Net.DisplayTextSize);
}

inline void HandStressColours(cStereonetCanvas& d, const EngineSettings& s) {
  d.S1ArrowColor(s.Stress.S1ArrowColor);
  d.S2ArrowColor(s.Stress.S2ArrowColor);
  d.S3ArrowColor(s.Stress.S3ArrowColor);
  d.DefaultColor(s.Stress.DefaultColor);
}

inline void HandRoseSettings(cStereonetCanvas& d, const EngineSettings& s) {
  d.RoseProjection(s.Rose.RoseProjection);
  d.RoseType(s.Rose.RoseType);
  d.RoseMovingAverageWeighting(s.Rose.RoseMovingAverageWeighting);
  d.RoseBinSize(s.Rose.RoseBinSize);
  d.RoseAperture(s.Rose.RoseAperture);
  d.RoseWeightingFactor(s.Rose.RoseWeightingFactor);
}

// Graphic slots 0 to last of the four kinds (a Boolean as -1 or 0: the drawer takes any non-zero
// value as true). Drawer: anything with the drawer's four slot setters.
template <class Drawer>
void HandGraphicSlots(Drawer& d, const GraphicArrays& g, int last) {
  for (int k = 0; k <= last; ++k) {
    d.GraphicBooleans(k, g.Boolean(k) ? -1 : 0);
    d.GraphicIntegers(k, g.Integer(k));
    d.GraphicSingles(k, g.Single(k));
    d.GraphicLongs(k, g.Long(k));
  }
}
