// Histogram of the angular deviations of the data from a stress solution: twelve horizontal bars
// in the lower left corner of the picture, with a frequency axis and a class axis.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"

// Sorts weighted deviations into twelve classes and draws them as horizontal bars with both axes.
// The largest value picks the class width, and the highest class sum then sets the bar scale, so
// counting must finish before anything is drawn. Values and weights are read from index 1, and n
// is cut to what both spans hold. All positions derive from the picture height alone, through the
// units u and v. Bars go out as polygons for vector formats and as filled rectangles on screen.
void cStereonet::AngleHist(int n, std::span<const float> values, std::span<const float> weights,
                           const std::string& kind, bool bWeighted) {
    const float H = mPicture ? mPicture->ScaleHeight() : mPCTScaleHeight;
    const float v = H / 411, u = H / 524, T = H / 40;
    constexpr int kClasses = 12;
    if (n > static_cast<int>(std::min(values.size(), weights.size())) - 1)
        n = static_cast<int>(std::min(values.size(), weights.size())) - 1;

    float M = 0;
    for (int j = 1; j <= n; ++j)
        if (values[j] > M) M = values[j];
    // Twelve classes of 5, 15 or 30 degrees cover 60, 180 or 360. A maximum of 62 therefore
    // selects 15, while exactly 60 stays with 5.
    float width = 5, x0 = 40 * u;
    int labelStep = 30;
    if (M > 180) {
        width = 30;
        labelStep = 180;
        x0 = 47 * u;
    } else if (M > 60) {
        width = 15;
        labelStep = 90;
        x0 = 47 * u;
    }

    // Only the twelve drawn classes are counted; a value at the top of the drawn range belongs
    // to the last class.
    std::vector<float> classes(kClasses + 1, 0.0f);
    if (n > 0) mSub->FrequencyDistribution(n, values, weights, kClasses, width, classes);
    const float top = kClasses * width;
    for (int j = 1; j <= n; ++j)
        if (values[j] == top) classes[kClasses] += weights[j];
    const float F = mFunctions->FINDMAX(classes, 1, kClasses);
    // With no data or only zero weights nothing is drawn, which also keeps the division by F below
    // from failing. The negated test catches a NaN as well.
    if (!(F > 0)) return;

    // The fullest class is 200 units long whatever its sum; F = 25 gives 8 units per count.
    const float s = 200 / F;
    if (mPicture) mPicture->DrawWidth(1);
    GraphicDrawWidth(0.45f);
    GraphicLineColor(0);
    auto text = [&](const std::string& id, float x, float y, const std::string& t) {
        mObjectID = id;
        GraphicDrawText(x, y, t, T, 0, 20);
    };
    auto line = [&](const std::string& id, float x1, float y1, float x2, float y2) {
        mObjectID = id;
        GraphicDrawLine(x1, y1, x2, y2);
    };

    // Frequency axis.
    GraphicGroupOpening("X_axis");
    line("X_line", x0 - 8 * u, 380 * v, x0 + 200 * u, 380 * v);
    // Above 5 the step spans a fifth of the rounded maximum, in whole counts. For F = 23 that is
    // 23 / 5 = 4 counts of 8.7 units, so a tick every 35 units.
    const float t = F > 5 ? s * static_cast<float>(static_cast<int>(std::nearbyint(F)) / 5) : s / F;
    int tickStep = static_cast<int>(std::nearbyint(t));
    // A step of 0 would keep the tick loop from ending.
    if (tickStep < 1) tickStep = 1;
    GraphicGroupOpening("X_ticks");
    for (int k = 0; k <= 200; k += tickStep)
        line("X_tick-" + std::to_string(k), x0 + k * u, 380 * v, x0 + k * u, 384 * v);
    GraphicGroupClosing();
    line("X_arrow1", x0, 380 * v, x0, 388 * v);
    line("X_arrow2", x0 + 200 * u, 380 * v, x0 + 200 * u, 388 * v);
    GraphicGroupOpening("X_labels");
    text("X_label-0", x0 - 5 * u, 388 * v, "0");
    // Maxima above 10 are labelled as whole numbers, smaller ones with one decimal, since weighted
    // sums need not be integers.
    const float fLabel = static_cast<float>(F > 10 ? mOrvaneMain::RoundHalfEven(F) : mOrvaneMain::RoundHalfEven(F, 1));
    text("X_label-FrMax", x0 + 192 * u, 388 * v, mOrvaneMain::SingleToLocaleString(fLabel));
    GraphicGroupClosing();
    text("X_axis-title", x0 + 20 * u, 388 * v, bWeighted ? "Sum of Weights" : "Number of data");
    GraphicGroupClosing();

    // Class axis.
    const float d = 118 * v / kClasses;
    GraphicGroupOpening("Y_axis");
    line("Y_line", x0, 262 * v, x0, 380 * v);
    GraphicGroupOpening("Y_ticks");
    for (int i = 1; i <= kClasses; ++i)
        line("Y_tick-" + std::to_string(i), i % 2 == 0 ? x0 - 8 * u : x0 - 4 * u, 380 * v - i * d, x0, 380 * v - i * d);
    GraphicGroupClosing();
    GraphicGroupOpening("Y_labels");
    for (int i = 0; i <= 2; ++i)
        text("Y_label-" + std::to_string(i), 5 * u, 380 * v - 59 * v * i - 7 * v, std::to_string(i * labelStep));
    GraphicGroupClosing();
    std::string title = kind;
    // Only the first eight characters are compared, so "SlipDev " needs its trailing blank and
    // "PBTDev" has to be the whole text. Any other kind is printed as it is.
    const std::string head = kind.substr(0, 8);
    if (head == "SlipDev ")
        title = "Slip deviation alpha";
    else if (head == "CountDev")
        title = "Counting deviation";
    else if (head == "PBTDev")
        title = "PBT deviation";
    text("Y_axis-title", 5 * u, 240 * v, title);
    GraphicGroupClosing();

    // Bars.
    GraphicGroupOpening("Frequency-bars");
    GraphicLineColor(lngHisto_BorderColor);
    GraphicFillColor(lngHisto_FillColor);
    // A histogram line width below 0.56 gives hairline bars, never a negative width.
    GraphicDrawWidth(std::max(0.0f, sngHisto_LineWidth - 0.56f));
    for (int i = 1; i <= kClasses; ++i) {
        // Empty classes are skipped, as they would leave a bar of zero length on the axis.
        if (!(classes[i] > 0)) continue;
        const float left = x0, right = x0 + s * classes[i] * u;
        const float bottom = 380 * v - (i - 1) * d, upper = 380 * v - i * d;
        if (AnyVectorOutput()) {
            mObjectID = "Bar-" + std::to_string(i);
            const float X[5] = {0, left, right, right, left};
            const float Yv[5] = {0, bottom, bottom, upper, upper};
            GraphicDrawPolyLine(X, Yv, 4, 0, true);
        } else if (mPicture) {
            mPicture->DrawWidth(std::nearbyint(sngHisto_LineWidth));
            mPicture->FillColor(lngHisto_FillColor);
            mPicture->FillStyle(vb::vbFSSolid);
            mPicture->Line(left, bottom, right, upper, lngHisto_FillColor, true, false);
            // The border follows the filled rectangle, which would otherwise paint over it.
            // Without it the bar's edge keeps the fill colour.
            if (bHisto_LineDraw) mPicture->Line(left, bottom, right, upper, lngHisto_BorderColor, true, false);
            // Resetting the style keeps shapes drawn later on the picture from being filled.
            mPicture->FillStyle(vb::vbFSTransparent);
        }
    }
    GraphicGroupClosing();
}
