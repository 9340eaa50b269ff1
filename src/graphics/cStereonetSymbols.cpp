// Single data on the net: the projected point of a line or of a plane's pole, marked with the
// symbol of its code; the elementary symbols; the symbol of each structural axis kind.
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetSymbols.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"

namespace {

// Places one datum on the net and marks it with a shape chosen by a numeric code. PlotAxis maps an
// axis letter to a code; PlotData rotates and projects the orientation, then draws the mark itself
// or hands the projected point to PlotSymbol. The inherited Graphic calls are steered by shared
// members such as mCurrentLineColor, mCurrentFillColor and mObjectID, which must be set before the
// call they are meant for. Without vector output, some marks are painted straight on the picture.
// Codes 14 to 16 mean different shapes in PlotData and PlotSymbol.
std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }


}  // namespace

void cStereonetSymbols::PlotData(const std::string& PlotType, float Pl, float Az, int Symbol, int DataColor) {
    // A plunge of exactly -1 marks a datum without orientation; nothing is drawn.
    if (Pl == -1.0f) return;
    // Pl and Az are copies, so the rotation does not reach the caller. It must precede the pole
    // conversion below, which works on the rotated plane.
    if (mLateralProjection) {
        mSub->RotateAxis(Pl, Az, LateralRotation1);
        mSub->RotateAxis(Pl, Az, LateralRotation2);
    }
    float a = Az;
    if (mHemisphere) a += 180.0f;
    float plunge = Pl;
    // A plane is marked by its pole: dip 30 toward 120 gives plunge 60 and azimuth -60, the same
    // direction as 300. The azimuth needs no wrapping because just its sine and cosine are used.
    if (mVectorText::Upper(PlotType) == "P") {
        a -= 180.0f;
        plunge = 90.0f - Pl;
    }
    float x0 = 0, y0 = 0;
    ProjectLine(mFunctions->RAD(plunge), mFunctions->RAD(a), x0, y0);
    if (mExports.EPS) AppendEps(NetEpsColor(DataColor));

    // A symbol size of 0 means automatic: a net of radius 150 gets 10.
    const float s = mSymbolSize == 0 ? mNetRadius / 15.0f : mSymbolSize;
    const bool screen = !AnyVectorOutput();

    // Stands in for a dot in the vector outputs: a horizontal stroke of length s centred on the
    // point.
    auto dash = [&]() { GraphicDrawLine(x0 - s / 2.0f, y0, x0 + s / 2.0f, y0); };

    // A negative code draws no mark, but the EPS colour line above has already been written.
    if (Symbol < 0) return;
    switch (Symbol) {
        case 0:
            mCurrentFillColor = mCurrentLineColor = DataColor;
            if (screen) {
                if (mPicture) mPicture->PSet(x0, y0, DataColor);
            } else {
                dash();
            }
            return;
        case 1:
            if (screen) {
                if (mPicture) {
                    mPicture->FillColor(DataColor);
                    mPicture->FillStyle(vb::vbFSSolid);
                    mPicture->Circle(x0, y0, s / 2.0f, DataColor);
                }
            } else {
                mCurrentLineColor = DataColor;
                dash();
            }
            return;
        case 2: case 3: case 5: case 6: case 7: case 8: case 9:
            PlotSymbol(x0, y0, s, Symbol, DataColor);
            return;
        case 4: case 11:
            PlotSymbol(x0, y0, s, 4, DataColor);
            return;
        case 10:
            // This code draws no symbol: it floods the region around the point up to lines of
            // DataColor. The beach-ball methods use it to plant their seeds, and the vector
            // outputs ignore it.
            if (screen) FloodFillAt(x0, y0, DataColor);
            return;
        case 12:
            mCurrentFillColor = mCurrentLineColor = DataColor;
            GraphicDrawCircle(x0, y0, s / 2.0f, 2);
            return;
        case 13:
            mCurrentFillColor = DataColor;
            mCurrentLineColor = 0;
            mCurrentLineWidth = 0.5f;
            GraphicDrawCircle(x0, y0, 4.0f * s, 0);
            return;
        case 14:
            mCurrentFillColor = mCurrentLineColor = DataColor;
            GraphicDrawCircle(x0, y0, s / 3.0f, 2);
            return;
        case 15:
            mCurrentFillColor = mCurrentLineColor = DataColor;
            mCurrentLineWidth = 0.7f;
            // The radius comes from Pole_Width and the picture scale, so mSymbolSize has no effect
            // on this mark.
            GraphicDrawCircle(x0, y0, static_cast<float>(Pole_Width / mPCTHeightScale), 0);
            return;
        case 16: case 18: case 19:
            return;
        case 17:
            mCurrentFillColor = 0xFFFFFF;
            mCurrentLineColor = DataColor;
            mCurrentLineWidth = 2;
            GraphicDrawCircle(x0, y0, 4.0f * s, 1);
            return;
        case 61: {
            // Element 0 is a filler, as the polyline calls read their points from element 1. The
            // corners run around the square, and on screen corners 1 and 3, which are opposite,
            // are enough for the box.
            const float X[5] = {0, x0 - s, x0 - s, x0 + s, x0 + s};
            const float Yv[5] = {0, y0 - s, y0 + s, y0 + s, y0 - s};
            mCurrentFillColor = DataColor;
            if (screen) {
                if (mPicture) mPicture->Line(X[1], Yv[1], X[3], Yv[3], DataColor, true, true);
            } else {
                GraphicDrawPolyLine(X, Yv, 4, 2, true);
            }
            return;
        }
        case 81: {
            mObjectID = mGroupID + "_empty-triangle";
            float X[4] = {0}, Yv[4] = {0};
            for (int i = 0; i < 3; ++i) {
                // Vertices at 0, 120 and 240 degrees clockwise from the top; the first is (x0, y0
                // - 2.5 s), so the triangle stands on its base.
                const double t = mFunctions->RAD(120.0f * i);
                X[i + 1] = static_cast<float>(x0 + 2.5 * s * std::sin(t));
                Yv[i + 1] = static_cast<float>(y0 - 2.5 * s * std::cos(t));
            }
            mCurrentLineColor = DataColor;
            GraphicDrawPolyLine(X, Yv, 3, 1, true);
            return;
        }
        default:
            break;
    }
    // Codes from 20 up that have no case of their own arrive here: 25 gives a radius of 5 /
    // mPCTHeightScale, and 20 a radius of 0. Codes 61 and 81 are taken by the cases above and
    // cannot serve as radii.
    if (Symbol >= 20) {  // a dot whose radius is given by the code
        // A leading underscore marks a bare suffix that still needs its group name in front.
        if (!mObjectID.empty() && mObjectID[0] == '_') mObjectID = mGroupID + mObjectID;
        mCurrentFillColor = mCurrentLineColor = DataColor;
        GraphicDrawCircle(x0, y0, static_cast<float>(Symbol - 20) / mPCTHeightScale, 2);
    }
}

// title has to begin with the PostScript name /box, because the closing def binds the procedure to
// it and "box stroke" then runs it. Text after a % in the title is a PostScript comment.
void cStereonetSymbols::AppendEpsTwoSegments(const char* title, float x1, float y1, float x2, float y2, float x3,
                                             float y3, float x4, float y4, std::initializer_list<std::string> style) {
    AppendEps(title);
    AppendEps("    {newpath");
    AppendEps("      " + Num(x1) + " " + Y(y1) + " moveto");
    AppendEps("      " + Num(x2) + " " + Y(y2) + " lineto");
    AppendEps("      " + Num(x3) + " " + Y(y3) + " moveto");
    AppendEps("      " + Num(x4) + " " + Y(y4) + " lineto");
    AppendEps("      closepath");
    AppendEps("    }def");
    AppendEps("gsave");
    // The style lines must fall between gsave and grestore, or their colour and width would carry
    // over to whatever is drawn next.
    for (const std::string& line : style) AppendEps(line);
    AppendEps("box stroke");
    AppendEps("grestore");
}

// Xo and Yo are references but are just read here; the caller's point does not move.
void cStereonetSymbols::PlotSymbol(float& Xo, float& Yo, float sngSymbolSize, int Symbol, int DataColor) {
    const float x = Xo, y = Yo, s = sngSymbolSize;
    if (mPCTScaleHeight == 0 && mPicture) mPCTScaleHeight = mPicture->ScaleHeight();
    mCurrentLineColor = DataColor;
    mCurrentFillColor = DataColor;

    // distance runs from the centre to a vertex, so the sides lie at half of it from the centre.
    auto triangle = [&](float distance, int fillMode) {
        float X[4] = {0}, Yv[4] = {0};
        for (int i = 0; i < 3; ++i) {
            const double t = mFunctions->RAD(120.0f * i);
            X[i + 1] = static_cast<float>(x + distance * std::sin(t));
            Yv[i + 1] = static_cast<float>(y - distance * std::cos(t));
        }
        GraphicDrawPolyLine(X, Yv, 3, fillMode, true);
    };
    // h is half the side.
    auto square = [&](float h, int fillMode) {
        const float X[5] = {0, x - h, x - h, x + h, x + h};
        const float Yv[5] = {0, y - h, y + h, y + h, y - h};
        GraphicDrawPolyLine(X, Yv, 4, fillMode, true);
    };
    // EPS gets both strokes as one definition. The other outputs draw two lines, and the suffix
    // gives the second an identifier of its own; mObjectID keeps that suffix afterwards.
    auto cross = [&](float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                     const char* title) {
        if (mExports.EPS) {
            AppendEpsTwoSegments(title, x1, y1, x2, y2, x3, y3, x4, y4, {});
        } else {
            GraphicDrawLine(x1, y1, x2, y2);
            mObjectID += "-2";
            GraphicDrawLine(x3, y3, x4, y4);
        }
    };

    switch (Symbol) {
        case 1:
            if (mExports.EPS) {
                mCurrentLineWidth += 0.5f;
                AppendEps("  " + Num(x) + " " + Y(y) + " moveto");
                AppendEps("  " + Num(x) + " " + Y(y) + " lineto stroke");
            } else if (mExports.DXF) {
                mCurrentLineWidth += 0.5f;
                // The DXF dot is a hatched square of half side s / 3, matching the radius of the
                // circle used by the other outputs.
                const float h = s / 3.0f;
                const float X[5] = {0, x - h, x - h, x + h, x + h};
                const float Yv[5] = {0, y - h, y + h, y + h, y - h};
                AppendDxf(LwHatch(X, Yv, 4));
            } else {
                GraphicDrawCircle(x, y, s / 3.0f, 2);
            }
            break;
        case 2:
            cross(x - s, y, x + s, y, x, y - s, x, y + s, "/box   %Horizontal cross");
            break;
        case 3:
            cross(x - s, y - s, x + s, y + s, x - s, y + s, x + s, y - s, "/box   %Inclined cross");
            break;
        case 4:
            GraphicDrawCircle(x, y, s, 1);
            break;
        case 5:
            triangle(1.5f * s, 1);
            break;
        case 6:
            square(s, 1);
            break;
        // Codes 7, 8 and 9 become sigma 1, 2 and 3, marked by an outer circle, triangle or square.
        // Colours come from the lngStressAxis members, not from DataColor. The triangle's 3 s k
        // puts its sides 1.5 s k from the centre, clear of the inner disc of radius s k.
        case 7: case 8: case 9: {
            const float k = sngStressAxis_Size;
            const std::string n = std::to_string(Symbol - 6);
            GraphicFillColor(lngStressAxis_FillColor);
            GraphicLineColor(lngStressAxis_BorderColor);
            if (bStressAxis_DisplayCenter) {
                mObjectID = mGroupID + "_sigma-" + n + "-center";
                GraphicDrawCircle(x, y, s * k, 2);
            }
            if (bStressAxis_DisplayCenterBorder) {
                mObjectID = mGroupID + "_sigma-" + n + "-center-border";
                GraphicDrawWidth(sngStressAxis_BorderLineWidth);
                GraphicDrawCircle(x, y, s * k, 1);
            }
            mObjectID = mGroupID + "_sigma-" + n + "-external-line";
            GraphicDrawWidth(sngStressAxis_ExternalLineWidth);
            GraphicLineColor(lngStressAxis_ExternalColor);
            if (Symbol == 7)
                GraphicDrawCircle(x, y, 2.0f * s * k, 1);
            else if (Symbol == 8)
                triangle(3.0f * s * k, 1);
            else
                square(2.0f * s * k, 1);
            break;
        }
        case 14:
            GraphicDrawCircle(x, y, s, 2);
            break;
        case 15:
            triangle(1.5f * s, 2);
            // The outline must already be on the picture, as the flood from the centre stops at
            // its colour. The transparent style set afterwards keeps later shapes from being
            // filled.
            if (!AnyVectorOutput() && mPicture) {
                mPicture->FillStyle(vb::vbFSSolid);
                mPicture->FillColor(DataColor);
                FloodFillAt(x, y, DataColor);
                mPicture->FillStyle(vb::vbFSTransparent);
            }
            break;
        case 16:
            square(s, 2);
            if (!AnyVectorOutput() && mPicture) {
                mPicture->FillStyle(vb::vbFSSolid);
                mPicture->FillColor(DataColor);
                mPicture->Line(x - s, y - s, x + s, y + s, DataColor, true, true);
                mPicture->FillStyle(vb::vbFSTransparent);
            }
            break;
        default:
            break;
    }
}

// AxisType is compared as it stands, so lower-case letters draw nothing. The picture's line width
// is changed for the mark and put back at the end, also for an unknown type.
void cStereonetSymbols::PlotAxis(const std::string& AxisType, float sngPlunge, float sngAzimuth, int DataColor) {
    const float savedWidth = mPicture ? mPicture->DrawWidth() : 1.0f;
    if (mPicture) mPicture->DrawWidth(2);
    if (AxisType == "F") {
        if (mPicture) mPicture->DrawWidth(1);
        PlotData("L", sngPlunge, sngAzimuth, 61, DataColor);
    } else if (AxisType == "B") {
        PlotData("L", sngPlunge, sngAzimuth, 6, DataColor);
    } else if (AxisType == "M") {
        PlotData("L", sngPlunge, sngAzimuth, 2, DataColor);
    } else if (AxisType == "I") {
        PlotData("L", sngPlunge, sngAzimuth, 3, DataColor);
    } else if (AxisType == "S") {
        PlotData("L", sngPlunge, sngAzimuth, 81, DataColor);
        if (mPicture) {
            // These settings are made after the triangle is drawn and stay on the picture; the
            // restore below covers just the line width.
            mPicture->ForeColor(DataColor);
            mPicture->FillColor(DataColor);
            mPicture->FillStyle(vb::vbFSSolid);
        }
    } else if (AxisType == "X") {
        PlotData("L", sngPlunge, sngAzimuth, 11, DataColor);
    }
    if (mPicture) mPicture->DrawWidth(savedWidth);
}

// The seed is rounded to whole picture units, so a region must be wide enough to still contain it.
void cStereonetSymbols::FloodFillAt(float x, float y, int borderColor) {
    if (!mPicture) return;
    mPicture->FloodFill(std::nearbyint(x), std::nearbyint(y), borderColor);
}
