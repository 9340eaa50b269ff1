// SHmax and Shmin bars on the net border, their uncertainty ticks and arcs, and SHmax/Shmin of
// laterally projected stress axes.
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetSymbols.h"
#include "platform/forms/Picture.h"

namespace {
std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }
}  // namespace

void cStereonetSymbols::plotSH(const std::string& strAxis, float SHazim, int DataColor) {
    if (SHazim == -1.0f) return;
    const bool bar = strAxis == "max" || strAxis == "min";
    const bool tick = strAxis == "maxErr" || strAxis == "minErr";
    if (!bar && !tick) return;
    if (mLateralProjection) {
        float pl = 0;
        mSub->RotateAxis(pl, SHazim, LateralRotation1);
    }
    const float savedPictureWidth = mPicture ? mPicture->DrawWidth() : 1.0f;
    const float savedLineWidth = mCurrentLineWidth;

    const double a = mFunctions->RAD(SHazim);
    const double b = mFunctions->RAD(SHazim + 180.0f);
    const float R = mNetRadius;
    auto at = [&](float f, double az, float& x, float& y) {
        x = static_cast<float>(mNetCx + f * R * std::sin(az));
        y = static_cast<float>(mNetCy - f * R * std::cos(az));
    };
    float x1, y1, x2, y2, x3, y3, x4, y4;
    auto points = [&](float inner, float outer) {
        at(inner, a, x1, y1);
        at(outer, a, x2, y2);
        at(inner, b, x3, y3);
        at(outer, b, x4, y4);
    };
    const float w = bar ? sngSH_LineWidth : sngSHerrorArc_LineWidth;
    const float longBar = static_cast<float>(intSH_LineLong) / 100.0f;
    if (bar)
        points(1.03f, longBar + 1.03f);
    else
        points(1.05f, 0.95f);
    const bool isMin = strAxis.compare(0, 3, "min") == 0;

    auto epsBlock = [&](const char* title, const std::string& colorLine, float width, bool colorFirst) {
        AppendEps(title);
        AppendEps("    {newpath");
        AppendEps("      " + Num(x1) + " " + Y(y1) + " moveto");
        AppendEps("      " + Num(x2) + " " + Y(y2) + " lineto");
        AppendEps("      " + Num(x3) + " " + Y(y3) + " moveto");
        AppendEps("      " + Num(x4) + " " + Y(y4) + " lineto");
        AppendEps("      closepath");
        AppendEps("    }def");
        AppendEps("gsave");
        if (colorFirst) AppendEps(colorLine);
        AppendEps(Num(width) + " setlinewidth");
        if (!colorFirst) AppendEps(colorLine);
        AppendEps("box stroke");
        AppendEps("grestore");
    };

    if (mExports.EPS) {
        epsBlock("/box   % SH", NetEpsColor(DataColor), w + 1.7f, true);
    } else if (AnyVectorOutput()) {
        mCurrentLineColor = bar ? DataColor : 255;
        mObjectID = mGroupID + (isMin ? "_Shmin" : "_SHmax");
        mCurrentLineWidth = w + 1.7f;
        GraphicDrawLine(x1, y1, x2, y2);
        mObjectID += "-2";
        GraphicDrawLine(x3, y3, x4, y4);
    } else {
        if (mPicture) {
            mPicture->DrawWidth(std::nearbyint(w + 3.0f));
            mPicture->Line(x1, y1, x2, y2, DataColor);
            mPicture->Line(x3, y3, x4, y4, DataColor);
            mPicture->DrawWidth(w >= 1 ? std::nearbyint(w) : 1.0f);
            const int core = isMin ? 0xFFFFFF : (strAxis == "max" ? 0 : DataColor);
            mPicture->Line(x1, y1, x2, y2, core);
            mPicture->Line(x3, y3, x4, y4, core);
            mPicture->DrawWidth(savedPictureWidth);
        }
        mCurrentLineWidth = savedLineWidth;
        return;
    }

    if (bar) points(1.04f, longBar + 1.02f);
    if (mExports.EPS) {
        // Each block restores the graphics state it changed, so the core of an SHmax
        // uncertainty tick names its colour itself.
        const int core = isMin ? 0xFFFFFF : (strAxis == "max" ? 0 : DataColor);
        epsBlock("/box   % SH-opposite direction", NetEpsColor(core), w - 0.2f, false);
    } else if (bar) {
        mCurrentLineWidth = w - 0.2f;
        if (isMin) {
            mCurrentLineColor = 0xFFFFFF;
            mObjectID = mGroupID + "_ShminO";
        } else {
            mCurrentLineColor = 0;
            mObjectID = mGroupID + "_SHmaxO";
        }
        GraphicDrawLine(x1, y1, x2, y2);
        mObjectID += "-2";
        GraphicDrawLine(x3, y3, x4, y4);
    }
    if (mPicture) mPicture->DrawWidth(savedPictureWidth);
    mCurrentLineWidth = savedLineWidth;
}

void cStereonetSymbols::DrawSHerrorArc(float SHErrorMin, float SHErrorMax, int lngArcColor) {
    if (mLateralProjection) {
        float pl = 0;
        mSub->RotateAxis(pl, SHErrorMin, LateralRotation1);
        pl = 0;
        mSub->RotateAxis(pl, SHErrorMax, LateralRotation1);
    }
    mCurrentLineWidth = sngSHerrorArc_LineWidth;
    mCurrentLineColor = lngArcColor;
    GraphicDrawArc(mNetCx, mNetCy, mNetRadius, SHErrorMin, SHErrorMax, 1, false);
    if (SHErrorMin > 180) {
        SHErrorMin -= 180;
        SHErrorMax -= 180;
    } else {
        SHErrorMin += 180;
        SHErrorMax += 180;
    }
    GraphicDrawArc(mNetCx, mNetCy, mNetRadius, SHErrorMin, SHErrorMax, 1, false);
}

void cStereonetSymbols::SHLateralProjection(float Pl1, float Az1, float Pl2, float Az2, float Pl3, float Az3,
                                     const std::string& strR, float& RSHmax, float& RShmin) {
    mSub->RotateAxis(Pl1, Az1, LateralRotation1);
    mSub->RotateAxis(Pl2, Az2, LateralRotation1);
    mSub->RotateAxis(Pl3, Az3, LateralRotation1);
    mSub->RotateAxis(Pl1, Az1, LateralRotation2);
    mSub->RotateAxis(Pl2, Az2, LateralRotation2);
    mSub->RotateAxis(Pl3, Az3, LateralRotation2);
    cWSMRegimeAssignment regime;
    regime.Axes(Pl1, Az1, Pl2, Az2, Pl3, Az3, AxisNotation::LocaleDecimal);
    regime.R(strR);
    regime.AssignRegimeFrohlich();
    RSHmax = mOrvaneMain::SingleFromString(regime.SHmax());
    RShmin = mOrvaneMain::SingleFromString(regime.Shmin());
}
