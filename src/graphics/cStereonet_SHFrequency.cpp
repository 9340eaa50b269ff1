// Uncertainty of SHmax: the circular histogram of SHmax directions outside the net, the small
// SH symbol (bars along SHmax and Shmin with the R' dot) and the SHmax stress rose.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"

namespace {

std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

// Picture pen width of the SH bars for a net radius.
float BarWidth(float radius, float wide, float medium, float narrow) {
    // The limits themselves belong to the lower step: a radius of exactly 50 takes the medium
    // width.
    if (radius > 50) return wide;
    if (radius > 40) return medium;
    return narrow;
}

}  // namespace

// Draws one bar per class outwards from the net circle, class k spanning the azimuths (k-1) to k
// times the interval. Nfreq is changed: frequencies under 0.5 are set to 0 in the caller's array.
void cStereonet::DrawSHFreq(int ClassNumber, float ClassInterval, std::span<float> Nfreq, int /*lngColor*/) {
    const float R = mNetRadius, cx = mNetCx, cy = mNetCy;
    auto at = [&](float azimuth, float radius, float& x, float& y) {
        const double a = mFunctions->RAD(azimuth);
        x = static_cast<float>(cx + radius * std::sin(a));
        y = static_cast<float>(cy - radius * std::cos(a));
    };
    // Class numbers are clamped to the span, as the loop includes the last one.
    const int last = std::min(ClassNumber, static_cast<int>(Nfreq.size()) - 1);
    for (int k = 0; k <= last; ++k) {
        // nearbyint rounds halves to the even number, so the small addition makes a width of 0.5
        // give 1 instead of 0.
        if (mPicture) mPicture->DrawWidth(std::nearbyint(sngSHerrorBar_LineWidth + 0.01f));
        if (Nfreq[k] < 0.5f) Nfreq[k] = 0;
        const float f = Nfreq[k];
        // Outer radius of the bar in net radii: a frequency of 20 gives 1.2. From 32 on the cap of
        // 1.32 holds, so higher bars no longer grow.
        const float c = std::min(1.0f + std::min(f, 40.0f) / 100.0f, 1.32f);
        float x1, y1, x2, y2, x3, y3, x4, y4, x6, y6;
        // Points 1 to 4 go round the bar from the inner near corner over the outer edge to the
        // inner far corner; point 6 is the far end of the next class on the net circle.
        at((k - 1) * ClassInterval, R, x1, y1);
        at((k - 1) * ClassInterval, c * R, x2, y2);
        at(k * ClassInterval, c * R, x3, y3);
        at(k * ClassInterval, R, x4, y4);
        at((k + 1) * ClassInterval, R, x6, y6);
        if (f == 0) continue;

        if (AnyVectorOutput()) {
            GraphicLineColor(lngSHerrorBar_LineColor);
            GraphicFillColor(lngSHerrorBar_FillColor);
            mCurrentLineWidth = sngSHerrorBar_LineWidth;
            GraphicComment("Histogram of errors");
            if (f < 40) {
                GraphicDrawLine(x1, y1, x2, y2);
                GraphicDrawLine(x3, y3, x4, y4);
                // Polylines are numbered from 1, so element 0 is a filler.
                const float X[5] = {0, x1, x2, x3, x4};
                const float Yv[5] = {0, y1, y2, y3, y4};
                GraphicDrawPolyLine(X, Yv, 4, bSHerrorBar_Filled ? 0 : 1, false);
            } else {
                mCurrentLineWidth = sngSHerrorBar_LineWidth + 1;
                GraphicDrawLine(x3, y3, x4, y4);
            }
        } else if (mPicture) {
            const int lineColor = lngSHerrorBar_LineColor;
            mPicture->Line(x1, y1, x2, y2, lineColor);
            mPicture->Line(x3, y3, x4, y4, lineColor);
            mPicture->DrawWidth(std::nearbyint(sngSHerrorBar_LineWidth + (f > 40 ? 1.0f : 0.01f)));
            mPicture->Line(x2, y2, x3, y3, lineColor);
            // The base closes the outline in the line colour, which the flood fill below needs on
            // all four sides.
            mPicture->Line(x1, y1, x4, y4, lineColor);
            mPicture->Line(x4, y4, x6, y6, lineColor);
            // Bars of up to 2 percent of the radius are left unfilled.
            if (bSHerrorBar_Filled && c > 1.02f) {
                mPicture->FillStyle(vb::vbFSSolid);
                mPicture->FillColor(lngSHerrorBar_FillColor);
                float sx, sy;
                // The seed is the middle of the bar: for class 3 of 10 degrees and a factor of 1.2
                // it lies at azimuth 25 and 1.1 radii.
                at((k - 0.5f) * ClassInterval, (c - (c - 1) / 2) * R, sx, sy);
                FloodFillAt(sx, sy, lineColor);
                mPicture->FillStyle(vb::vbFSTransparent);
            }
            mPicture->DrawWidth(std::nearbyint(sngNet_BorderLineWidth));
            // Only after the fill is the base on the net circle drawn over again in the net's
            // border colour.
            mPicture->Line(x1, y1, x4, y4, lngNet_BorderColor);
            mPicture->Line(x4, y4, x6, y6, lngNet_BorderColor);
        }
    }
}

void cStereonet::StressSHBarsEps(float x1, float y1, float x2, float y2, float width) {
    AppendEps(NetEpsColor(0));
    AppendEps(Num(width) + " setlinewidth");
    AppendEps("      " + Num(x1) + " " + Y(y1) + " moveto");
    AppendEps("      " + Num(x2) + " " + Y(y2) + " lineto stroke");
}

// Draws a bar through the centre, just inside the net circle. The angle runs clockwise from east,
// because the sine is added to a y that grows downwards. A line along an azimuth therefore needs
// that azimuth plus 90: for north, 90 gives a vertical bar.
void cStereonet::SolidBar(float angle, float width, const char* objectId) {
    const double a = mFunctions->RAD(angle);
    const float R = mNetRadius, cx = mNetCx, cy = mNetCy;
    const float x1 = static_cast<float>(cx + 0.98 * R * std::cos(a));
    const float y1 = static_cast<float>(cy + 0.98 * R * std::sin(a));
    const float x2 = static_cast<float>(cx - 0.98 * R * std::cos(a));
    const float y2 = static_cast<float>(cy - 0.98 * R * std::sin(a));
    if (mExports.EPS) {
        StressSHBarsEps(x1, y1, x2, y2, width);
    } else if (AnyVectorOutput()) {
        // A null id leaves the current object id in place, as DrawStressRose uses it.
        if (objectId) mObjectID = objectId;
        GraphicLineColor(0);
        mCurrentLineWidth = width;
        GraphicDrawLine(x1, y1, x2, y2);
    } else if (mPicture) {
        mPicture->DrawWidth(width);
        mPicture->Line(x1, y1, x2, y2, 0);
    }
}

// Draws the small net, then the bars over it and the dot last, so that it covers their crossing.
// The kind chooses the bars: 3 the solid one along SHmax, 4 the hollow one across it, 5 either or
// both according to R'.
void cStereonet::DrawStressSH(int SHtype, float SHmax, float Rprime, bool /*bInsert*/) {
    const float R = mNetRadius, cx = mNetCx, cy = mNetCy;
    DrawSmallNet(cx, cy, R);
    auto ends = [&](float d, float& x1, float& y1, float& x2, float& y2) {
        const double a = mFunctions->RAD(d);
        x1 = static_cast<float>(cx + 0.98 * R * std::cos(a));
        y1 = static_cast<float>(cy + 0.98 * R * std::sin(a));
        x2 = static_cast<float>(cx - 0.98 * R * std::cos(a));
        y2 = static_cast<float>(cy - 0.98 * R * std::sin(a));
    };
    // Vector outputs other than the first PostScript flavour draw the bars with the primitives.
    const bool primitiveBars = AnyVectorOutput() && !mExports.EPS;
    float x1, y1, x2, y2;

    // For kind 5 an R' of 0.5 gives only the hollow bar, 1.5 gives both and 2.5 only the solid
    // one. At exactly 1 the solid bar is missing, at exactly 2 the hollow one.
    if ((Rprime * 100 > 100 && SHtype == 5) || SHtype == 3) {
        SolidBar(SHmax + 90.0f, BarWidth(R, 5, 4, 3), "SHmax_bar");
    }
    if ((Rprime * 100 < 200 && SHtype == 5) || SHtype == 4) {
        const float width = BarWidth(R, 6, 5, 4);
        // Without the 90 degrees added for the solid bar, the same formula yields the line
        // perpendicular to SHmax.
        ends(SHmax, x1, y1, x2, y2);
        if (mExports.EPS) {
            // The path is kept as a procedure because each stroke uses it up, and it is stroked
            // twice: wide in black, then narrower in white.
            AppendEps("/box   % t axis");
            AppendEps("    {newpath");
            AppendEps("      " + Num(x1) + " " + Y(y1) + " moveto");
            AppendEps("      " + Num(x2) + " " + Y(y2) + " lineto");
            AppendEps("    }def");
            AppendEps("gsave");
            AppendEps(NetEpsColor(0));
            AppendEps("4 setlinewidth");
            AppendEps("box stroke");
            AppendEps(NetEpsColor(0xFFFFFF));
            AppendEps("2 setlinewidth");
            AppendEps("box stroke");
            AppendEps("grestore");
        } else if (primitiveBars) {
            // A hollow bar: black, then white and narrower on top.
            mObjectID = "Shmin_bar";
            GraphicLineColor(0);
            mCurrentLineWidth = width;
            GraphicDrawLine(x1, y1, x2, y2);
            mObjectID = "Shmin_bar-inner";
            GraphicLineColor(0xFFFFFF);
            // Two units less leave an edge of one on each side. The smallest width is 4, so the
            // inner bar keeps at least 2.
            mCurrentLineWidth = width - 2;
            GraphicDrawLine(x1, y1, x2, y2);
        } else if (mPicture) {
            mPicture->DrawWidth(width);
            mPicture->Line(x1, y1, x2, y2, 0);
            mPicture->DrawWidth(width - 2);
            mPicture->Line(x1, y1, x2, y2, 0xFFFFFF);
        }
    }
    // The bars changed the pen, so a thin line is set again for the dot in each kind of output.
    if (mPicture) mPicture->DrawWidth(1);
    if (mExports.EPS) AppendEps("0.5 setlinewidth");
    if (mExports.EPS2) mCurrentLineWidth = 0.5f;
    mObjectID = "Central_Circle";
    // The projection flag is switched off only while the central dot is plotted and then put back,
    // as it is shared with the rest of the drawing.
    const bool lateral = mLateralProjection;
    mLateralProjection = false;
    PlotData("A", 90, 90, 13, mDefaultColor ? mFunctions->RprimeColor(Rprime) : mFunctions->RprimeGrey(Rprime));
    mLateralProjection = lateral;
}

// Draws the SHmax directions as a rose on the small net, with an optional solid SHmax bar and the
// R' dot on top.
void cStereonet::DrawStressRose(int /*SHtype*/, float SHmax, float Rprime, int ClassNumber, float ClassInterval,
                                std::span<const float> Nfreq, bool bDisplaySHmax, bool bRoseAlone) {
    const float R = mNetRadius, cx = mNetCx, cy = mNetCy;
    DrawSmallNet(cx, cy, R);
    // The maximum is taken over the classes from 1. If it is 0, Rose draws nothing, but the bar
    // and the dot still appear.
    const float FrMax = mFunctions->FINDMAX(Nfreq, 1.0f, static_cast<float>(ClassNumber));
    // Kind 1 gives a full circle, but Rose does not repeat the classes half a turn on, so Nfreq
    // must already hold both directions.
    Rose(ClassNumber, ClassInterval, Nfreq, mHistoFillColor, bRoseAlone, 1, FrMax);
    if (bDisplaySHmax) {
        SolidBar(SHmax + 90.0f, BarWidth(R, 5, 4, 3), nullptr);
    }
    if (mPicture) mPicture->DrawWidth(1);
    if (mExports.EPS) AppendEps("0.5 setlinewidth");
    if (mExports.EPS2) mCurrentLineWidth = 0.5f;
    const bool lateral = mLateralProjection;
    mLateralProjection = false;
    PlotData("A", 90, 90, 13, mDefaultColor ? mFunctions->RprimeColor(Rprime) : mFunctions->RprimeGrey(Rprime));
    mLateralProjection = lateral;
}
