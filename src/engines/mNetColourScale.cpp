/*
 * Draws a vertical strip of coloured lines, then a group with its border, title and percentage
 * ticks. Positions are multiples of u, so the scale grows with it, while textSize is passed on as
 * it is.
 */
#include "engines/mNetColourScale.h"

#include <array>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetCanvas.h"

namespace mNetColourScale {

void DrawRedToBlue(cStereonetCanvas& net, cOrvaneFunctions& colours, float u, float step, const std::string& title,
                   float textSize)
{
    net.GraphicDrawWidth(1.0f);
    // step must be above zero, or i never passes 150 and the loop does not end.
    for (float i = 0.0f; i <= 150.0f; i += step) {
        const int colour = colours.RedToBlueColor(i / 150.0f);
        net.ObjectID(colours.strRedToBlueColorRGB);
        net.GraphicLineColor(colour);
        net.GraphicDrawLine(15.0f * u, (320.0f + i) * u, 35.0f * u, (320.0f + i) * u);
    }
    net.GraphicLineColor(0);
    net.GraphicGroupOpening("Frame");
    net.ObjectID("Frame-Border");
    // Element 0 is a filler: the four corners stand at 1 to 4.
    const std::array<float, 5> x = {0, 15.0f * u, 35.0f * u, 35.0f * u, 15.0f * u};
    const std::array<float, 5> y = {0, 320.0f * u, 320.0f * u, 470.0f * u, 470.0f * u};
    net.GraphicDrawPolyLine(x, y, 4, 1, true);
    net.GraphicDrawText(15.0f * u, 290.0f * u, title, textSize, 0, 20);
    for (int i = 0; i <= 150; i += 30) {
        // i = 30 gives 20% and i = 150 gives 100%.
        const std::string p = std::to_string(static_cast<int>(mOrvaneMain::RoundHalfEven(i / 1.5))) + "%";
        net.ObjectID("Frame-tick-" + p);
        net.GraphicDrawLine(35.0f * u, (320.0f + i) * u, 40.0f * u, (320.0f + i) * u);
        net.GraphicDrawText(45.0f * u, (310.0f + i) * u, p, textSize, 0, 20);
    }
    net.GraphicGroupClosing();
}

}  // namespace mNetColourScale
