// Reading a net back: the line under a picture point, the azimuth of a point and the plane
// through two lines; and the plot of one compiled datum by its slip-sense code.
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonetSymbols.h"

// Turns picture points into line and plane orientations in degrees, and turns one datum into
// symbols on the net. LineOrientation takes its azimuth from PointAzimuth and its plunge from the
// distance to the centre, then applies the hemisphere and lateral projection settings.
// PlaneOrientation works purely on direction cosines. NetPlotData goes the other way: it rotates
// the datum first and then picks the symbols by its code. Orientations come back through reference
// parameters, while drawing state such as line width and object id is shared through members.
void cStereonetSymbols::PointAzimuth(float XCenter, float YCenter, float Xpoint, float Ypoint, float& Azimuth) {
    const float dx = Xpoint - XCenter, dy = Ypoint - YCenter;
    // A vertical offset would divide by zero below. The centre itself comes out as azimuth 0.
    if (dx == 0) {
        Azimuth = Ypoint <= YCenter ? 0.0f : 180.0f;
        return;
    }
    // Acute angle from the horizontal, placed in its quadrant below; y grows downwards. An offset
    // of (-1, -1) gives a = 45 and azimuth 270 + 45 = 315.
    const float a = static_cast<float>(std::atan(std::fabs(static_cast<double>(dy)) / std::fabs(dx)) * 180.0 /
                                       3.14159265358979);
    if (Xpoint >= XCenter)
        Azimuth = Ypoint <= YCenter ? 90.0f - a : 90.0f + a;
    else
        Azimuth = Ypoint <= YCenter ? 270.0f + a : 270.0f - a;
}

void cStereonetSymbols::LineOrientation(float XCenter, float YCenter, float Radius, float Xline, float Yline, float& Plunge,
                                 float& Azimuth) {
    PointAzimuth(XCenter, YCenter, Xline, Yline, Azimuth);
    // With a zero radius Plunge keeps the caller's value, which then decides whether the lateral
    // rotations run.
    if (Radius != 0) {
        // Distance from the centre in net radii.
        const double t = std::hypot(static_cast<double>(Xline) - XCenter, static_cast<double>(Yline) - YCenter) /
                         Radius;
        if (mPROJECTION) {
            // Equal-angle net: t = tan(45 - plunge / 2). Beyond sqrt(2) radii, as on the
            // equal-area net, the point keeps its azimuth.
            Plunge = t > std::sqrt(2.0) ? 0.0f : static_cast<float>(90.0 - 2.0 * std::atan(t) * 180.0 / 3.14159265358);
        } else {
            // Equal-area net: t = sqrt(1 - sin(plunge)).
            Plunge = mFunctions->DEG(mFunctions->ASIN(static_cast<float>(1.0 - t * t)));
        }
        // A point just off the rim, such as t = 1.2 on the equal-angle net (about -10 degrees), is
        // reported as 0/0.
        if (Plunge < 0) {
            Plunge = 0;
            Azimuth = 0;
        }
        // The upper-hemisphere net shows a line at the opposite azimuth.
        if (mHemisphere && t <= 1.0 && Plunge < 90.0f) {
            Azimuth += 180.0f;
            if (Azimuth >= 360.0f) Azimuth -= 360.0f;
        }
    }
    if (Plunge > 0 && mLateralProjection) {
        mSub->RotateAxis(Plunge, Azimuth, LateralRotation3);
        mSub->RotateAxis(Plunge, Azimuth, LateralRotation4);
    }
}

void cStereonetSymbols::PlaneOrientation(float Pl1, float Az1, float Pl2, float Az2, float& Dip, float& DipDirection) {
    DirectionCosines a{}, b{}, n{}, d{};
    mSub->cart(Pl1, Az1, a);
    mSub->cart(Pl2, Az2, b);
    // The two lines give the pole of the plane, and polevec turns that pole into the dip line. The
    // lines must differ, since one direction fixes no plane.
    mSub->vec(a, b, n);
    mSub->polevec(n, d);
    mSub->circ(d, Dip, DipDirection);
}

void cStereonetSymbols::NetPlotData(int DataType, float Dip, float Dir, float Plunge, float Azimuth,
                             const std::string& strSlip, int DataColor) {
    std::string sense = strSlip;
    if (mLateralProjection) {
        mSub->RotateData(Dip, Dir, Plunge, Azimuth, sense, LateralRotation1);
        mSub->RotateData(Dip, Dir, Plunge, Azimuth, sense, LateralRotation2);
    }
    const float greatCircleWidth = static_cast<float>(GreatCircle_LineWidth);
    // Axis codes are recognised by their last letter before the plane symbols are considered: "SA"
    // goes to PlotAxis as "S".
    if (!sense.empty() && sense.back() == 'A') {
        mCurrentLineWidth = greatCircleWidth;
        mObjectID = mGroupID + "_axis";
        PlotAxis(sense.substr(0, 1), Plunge, Azimuth, DataColor);
    } else if (sense == "CD") {
        mCurrentLineWidth = greatCircleWidth;
        mObjectID = mGroupID + "_paleocurrent";
        PlotData("L", Plunge, Azimuth, 3, DataColor);
    } else {
        if (mNetDisplayGreatCircles) {
            mCurrentLineWidth = greatCircleWidth;
            mObjectID = mGroupID + "_greatcircle";
            DrawGreatCircle("P", Dip, Dir, DataColor, 90);
        }
        if (mNetDisplayPoles) {
            mObjectID = mGroupID + "_pole";
            PlotData("P", Dip, Dir, 15, DataColor);
        }
        if (mNetDisplaySlipDirections && DataType != 4) {
            mCurrentLineWidth = sngSlipArrow_LineWidth;
            // plotStriae takes the symbol by reference and may change it, so each call starts from
            // a fresh variable.
            int symbol = 3;
            plotStriae(Dip, Dir, Plunge, Azimuth, sense, symbol, DataColor);
        }
    }
}
