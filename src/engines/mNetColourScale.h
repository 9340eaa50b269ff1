#pragma once

#include <string>

class cStereonetCanvas;
class cOrvaneFunctions;

// The red-to-blue colour scale the result nets draw beside a net coloured by a share (the right
// dihedron's counting, the optimisation's slip and dilation tendencies).
namespace mNetColourScale {

// The scale in its frame, 0% (red, top) to 100% (blue): a strip of lines step apart (in units of
// u, over 150 of them from 320 u down), its "Frame" group with the border, the title above it and
// the ticks every 20%, texts of size textSize. colours gives each line its colour and its RGB
// text.
void DrawRedToBlue(cStereonetCanvas& net, cOrvaneFunctions& colours, float u, float step, const std::string& title,
                   float textSize);

}  // namespace mNetColourScale
