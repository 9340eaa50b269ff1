// Projection of lines into the net (Schmidt equal-area or Wulff equal-angle, lower or upper
// hemisphere), tracing of great and small circles, and the lateral-projection rotations.
#include <cmath>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonetCanvas.h"
#include "graphics/mVectorText.h"
#include "platform/forms/Picture.h"

namespace {

// Converts orientations to picture points and traces cones around an axis as polylines. The circle
// drawers take precomputed turns from CircleTurns, shift them to their own axis and pass each
// point to AddCirclePoint. That method extends the shared buffer CirclePointX, CirclePointY and
// CirclePointCount, used from element 1, which a drawer must first start with one point. A
// finished buffer is drawn, or, for a great circle with KeepCirclePoints set, left for the caller.
constexpr double kHalfTurn = 3.14159;
constexpr double kQuarterTurn = 3.14159 / 2.0;


}  // namespace

// r is a fraction of the net's radius, 1 for a horizontal line and 0 for a vertical one. At 30
// degrees equal-angle gives 0.866 / 1.5 = 0.577 and equal-area sqrt(0.5) = 0.707. The sign of p is
// lost, so callers must turn the azimuth of an upward line themselves.
void cStereonetCanvas::ProjectionDistance(double p, double& r) const {
    if (mPROJECTION)
        r = std::cos(p) / (1.0 + std::sin(std::fabs(p)));
    else
        r = std::sqrt(1.0 - std::sin(std::fabs(p)));
}

void cStereonetCanvas::ProjectLine(double plungeRad, double azimuthRad, float& x, float& y) const {
    double r = 0;
    ProjectionDistance(plungeRad, r);
    x = static_cast<float>(mNetCx + mNetRadius * r * std::sin(azimuthRad));
    y = static_cast<float>(mNetCy - mNetRadius * r * std::cos(azimuthRad));
}

void cStereonetCanvas::NetPosition(float plungeDeg, float azimuthDeg, float& x, float& y) const {
    if (mHemisphere) azimuthDeg += 180.0f;
    ProjectLine(mFunctions->RAD(plungeDeg), mFunctions->RAD(azimuthDeg), x, y);
}

// x and y bring in the previous point and take out the new one, so the calls for one circle must
// run in order on the same variables.
void cStereonetCanvas::AddCirclePoint(bool bReflect, double p, double a, float& x, float& y, int /*color*/) {
    // Element 370 is the last one written; a whole small circle at step 1 needs 1 + 361 = 362.
    if (CirclePointCount >= 370) return;
    // An upward line is replaced by its other end: plunge -20 at azimuth 40 is plotted as 20 at
    // 220.
    if (p < 0) {
        p = -p;
        a += kHalfTurn;
    }
    double r = 0;
    ProjectionDistance(p, r);
    float X = static_cast<float>(mNetCx + mNetRadius * r * std::sin(a));
    float Y = static_cast<float>(mNetCy - mNetRadius * r * std::cos(a));
    const float halfRadius = mNetRadius / 2.0f;
    const bool dotted = mPicture && mPicture->DrawStyle() == vb::vbDot;
    const auto distance = [&] {
        return static_cast<float>(std::hypot(static_cast<double>(x) - X, static_cast<double>(y) - Y));
    };
    float d = distance();
    // Near the edge a great circle's point can come out at the far end of its diameter, and half a
    // turn brings it back beside the previous one. Small circles pass false, as they may truly
    // re-enter there.
    if (!dotted && d > halfRadius && bReflect) {
        a += kHalfTurn;
        X = static_cast<float>(mNetCx + mNetRadius * r * std::sin(a));
        Y = static_cast<float>(mNetCy - mNetRadius * r * std::cos(a));
        d = distance();
    }
    if (d <= halfRadius) {
        ++CirclePointCount;
    } else {
        // The circle left the net on one side and re-enters on the other: no chord across.
        GraphicDrawPolyLine(CirclePointX, CirclePointY, CirclePointCount, 1, false);
        CirclePointCount = 1;
    }
    CirclePointX[CirclePointCount] = X;
    CirclePointY[CirclePointCount] = Y;
    x = X;
    y = Y;
}

void cStereonetCanvas::DrawCirclePointBuffer() {
    GraphicDrawPolyLine(CirclePointX, CirclePointY, CirclePointCount, 1, false);
}

// The reference points into a member table that is refilled in place when the same kind of circle
// is asked for with another aperture or step, so use it up before such a call.
const std::vector<cStereonetCanvas::CircleTurn>& cStereonetCanvas::CircleTurns(bool great, float apicalAngle, int step) {
    CircleTurnTable& table = great ? mGreatCircleTurns : mSmallCircleTurns;
    if (table.built && table.apicalAngle == apicalAngle && table.step == step) return table.turns;
    // The turns around the axis of a cone of this aperture depend on neither the axis nor the
    // net: every circle of a drawing shares them.
    table.turns.clear();
    const double theta = mFunctions->RAD(apicalAngle);
    const auto add = [&](float phiDeg) {
        const double phi = mFunctions->RAD(phiDeg);
        const double lambda = mFunctions->ASIN(static_cast<float>(std::sin(theta) * std::sin(phi)));
        const double mu = std::atan(std::tan(theta) * std::cos(phi));
        table.turns.push_back({mu, std::cos(lambda), std::tan(lambda)});
    };
    // The drawers' steps (1, 5, 10, 12, 20, 30) divide 180, so phi lands exactly on 270. There the
    // cosine is near zero while the tangent of a 90-degree aperture is huge, and mu would hang on
    // rounding.
    if (great) {
        // Half a turn, from the strike to the strike; the last step stops short of it.
        for (float phiDeg = 90.0f + static_cast<float>(step); phiDeg <= 270.0f; phiDeg += static_cast<float>(step))
            add(phiDeg == 270.0f ? 269.5f : phiDeg);
    } else {
        // Steps 1, 5 and 10 all end at 361, just past the full turn, which closes the curve.
        for (int phiDeg = 1; phiDeg <= 360 + step; phiDeg += step) add(static_cast<float>(phiDeg));
    }
    table.built = true;
    table.apicalAngle = apicalAngle;
    table.step = step;
    return table.turns;
}

// Another Step leaves the four matrices unchanged. With mLateralProjection set, DrawSmallCircle
// and PlotData use the first two, so these must be filled beforehand.
void cStereonetCanvas::RotationData(float RotPl, float RotAz, int RotAngle, int Step) {
    RotationMatrixArray* target = nullptr;
    switch (Step) {
        case 1: target = &LateralRotation1; break;
        case 2: target = &LateralRotation2; break;
        case 3: target = &LateralRotation3; break;
        case 4: target = &LateralRotation4; break;
        default: return;
    }
    DirectionCosines axis{};
    mSub->cart(RotPl, RotAz, axis);
    mSub->RotationMatrix(axis, static_cast<float>(RotAngle), *target);
}

void cStereonetCanvas::DrawGreatCircle(const std::string& PlotType, float Dip, float Dir, int DataColor,
                                 float ApicalAngle) {
    // Moving off exact 0 and 90 keeps a horizontal plane on the traced path: as type P it gets
    // plunge 89.99, below the plain-circle test.
    if (Dip == 0.0f) Dip = 0.01f;
    if (Dip == 90.0f) Dip = 89.99f;

    const bool dotted = mPicture && mPicture->DrawStyle() == vb::vbDot;
    if (dotted) {
        if (mCurrentLineStyle == 2)
            CircleStep = 5;
        else if (mCurrentLineStyle == 1)
            CircleStep = 10;
    } else if (AnyVectorOutput()) {
        CircleStep = 5;
    } else if (mNetRadius > 100) {
        CircleStep = 10;
    } else if (mNetRadius > 50) {
        CircleStep = 12;
    } else if (mNetRadius > 20) {
        CircleStep = 20;
    } else {
        CircleStep = 30;
    }
    // A dotted picture with a solid line style keeps the previous step; a drawer that never drew
    // a circle has none, and a step of 0 would never advance.
    if (CircleStep <= 0) CircleStep = 10;
    const int step = CircleStep;

    float azimuth, plunge;
    // Type P is a plane, turned here into its pole: dip 30 toward 120 becomes plunge 60 at 300.
    if (mVectorText::Upper(PlotType) == "P") {
        azimuth = Dir + 180.0f;
        if (azimuth > 360.0f) azimuth -= 360.0f;
        plunge = 90.0f - Dip;
    } else {
        azimuth = Dir;
        plunge = Dip;
    }
    // The half turn that DrawSmallCircle adds point by point is added here once for the whole
    // trace.
    azimuth += 180.0f;
    if (azimuth > 360.0f) azimuth -= 360.0f;
    if (mHemisphere) azimuth += 180.0f;

    if (mExports.EPS) AppendEps(NetEpsColor(DataColor));

    if (plunge >= 90.0f) {
        mCurrentLineColor = DataColor;
        GraphicDrawCircle(mNetCx, mNetCy, mNetRadius, 0);
        return;
    }

    const double alpha = mFunctions->RAD(plunge);
    const double beta = mFunctions->RAD(azimuth);
    float x = static_cast<float>(mNetCx + mNetRadius * std::sin(beta + kQuarterTurn));
    float y = static_cast<float>(mNetCy - mNetRadius * std::cos(beta + kQuarterTurn));
    mCurrentLineColor = DataColor;
    CirclePointCount = 1;
    CirclePointX[1] = x;
    CirclePointY[1] = y;

    for (const CircleTurn& turn : CircleTurns(true, ApicalAngle, step)) {
        double t = alpha - turn.mu;
        if (t == kQuarterTurn) t -= 0.00001;
        double pl = mFunctions->ASIN(static_cast<float>(turn.cosLambda * std::sin(t)));
        const double az = beta - std::atan(turn.tanLambda / std::cos(t));
        // Left negative, a rounding residue would make AddCirclePoint swing the point to the
        // opposite edge.
        if (pl > -0.000000002 && pl < 0) pl = 0;
        AddCirclePoint(true, pl, az, x, y, DataColor);
    }

    if (!KeepCirclePoints) {
        mCurrentLineColor = DataColor;
        DrawCirclePointBuffer();
    }
}

void cStereonetCanvas::DrawSmallCircle(const std::string& PlotType, float Dip, float Dir, int DataColor,
                                 float ApicalAngle) {
    if (ApicalAngle == 0.0f) return;
    const bool dotted = mPicture && mPicture->DrawStyle() == vb::vbDot;
    int step = 1;
    if (dotted) {
        if (mCurrentLineStyle == 2)
            step = 5;
        else if (mCurrentLineStyle == 1)
            step = 10;
    }
    CircleStep = step;

    // The rotation comes before the pole conversion, matrix 1 before 2, since rotations do not
    // commute. Dip and Dir are copies, so the caller's values stay.
    if (mLateralProjection) {
        mSub->RotateAxis(Dip, Dir, LateralRotation1);
        mSub->RotateAxis(Dip, Dir, LateralRotation2);
    }

    float azimuth, plunge;
    if (mVectorText::Upper(PlotType) == "P") {
        azimuth = Dir + 180.0f;
        plunge = 90.0f - Dip;
    } else {
        azimuth = Dir;
        plunge = Dip;
    }
    if (mHemisphere) azimuth += 180.0f;

    const double alpha = mFunctions->RAD(plunge);
    const double beta = mFunctions->RAD(azimuth);
    const double theta = mFunctions->RAD(ApicalAngle);

    double r = 0;
    ProjectionDistance(alpha - theta, r);
    // If the aperture exceeds the plunge, the first point lies beyond the edge: plunge 10 and
    // aperture 30 give -20, plotted at 20 on the opposite side.
    const double startAzimuth = (alpha - theta < 0) ? beta + kHalfTurn : beta;
    float x = mNetCx + static_cast<float>(std::nearbyint(mNetRadius * r * std::sin(startAzimuth)));
    float y = mNetCy - static_cast<float>(std::nearbyint(mNetRadius * r * std::cos(startAzimuth)));
    CirclePointCount = 1;
    CirclePointX[1] = x;
    CirclePointY[1] = y;
    mCurrentLineColor = DataColor;

    for (const CircleTurn& turn : CircleTurns(false, ApicalAngle, step)) {
        double t = alpha - turn.mu;
        if (t == kQuarterTurn) t -= 0.000001;
        const double pl = mFunctions->ASIN(static_cast<float>(turn.cosLambda * std::sin(t)));
        double az = beta - std::atan(turn.tanLambda / std::cos(t));
        // The arctangent spans only half a turn, so past the vertical the other half is added
        // here.
        if (t > kQuarterTurn) az += kHalfTurn;
        AddCirclePoint(false, pl, az, x, y, DataColor);
    }

    mCurrentLineColor = DataColor;
    DrawCirclePointBuffer();
}
