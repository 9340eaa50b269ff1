// A fault's kinematics as a symbol: the slip line with its slip arrow (Angelier plot) and the
// tangent lineation at the pole of the fault plane.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>
#include <vector>
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetSymbols.h"
#include "platform/forms/Picture.h"

namespace {

// Draws the kinematics of a fault on the net, either at its slip line (plotStriae) or at the pole
// of its plane (plotTangent). Both compute arrow vertices in picture units with StepPointAlong and
// share StraightArrow and PaintStraightArrow; strike-slip pairs are built inside plotStriae.
// Vector outputs receive the vertices as one polyline, while the picture is painted by
// DrawArrowOnScreen, which fills heads by flood fill. A centre circle is drawn after the arrows so
// that it covers their shafts. Colours, line width and object id pass between the steps as shared
// members.
std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

// Almost black, yet different from the plain 0 used for other lines, so the fill stops at the
// outline just drawn and not at a black line nearby.
constexpr int kArrowBoundary = vb::RGB(1, 1, 1);

// Indices follow the vertex numbers and start at 1; slot 0 stays zero. The highest slot used, 7
// for straight arrows and 6 for strike-slip ones, holds the start of the flood fill and is no
// corner.
struct ArrowVertices {
    std::array<float, 8> x{}, y{};
};

// Whether the pixel a flood fill starts from lies inside the closed outline through the given
// vertices, at least one pixel away from each of its edges. A head too small for that has no
// inside of its own on screen: a fill started there would run out over the whole picture.
bool SeedInsideOutline(const Picture& pic, std::span<const float> x, std::span<const float> y,
                       std::initializer_list<int> outline, int seed) {
    // The seed is rounded to a whole pixel because the fill starts from a pixel, whereas the
    // corners keep their fractions.
    const double sx = std::nearbyint(pic.ToPixelX(x[seed])), sy = std::nearbyint(pic.ToPixelY(y[seed]));
    std::vector<std::pair<double, double>> v;
    for (int i : outline) v.emplace_back(pic.ToPixelX(x[i]), pic.ToPixelY(y[i]));
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const auto [xi, yi] = v[i];
        const auto [xj, yj] = v[j];
        // Even-odd rule: each edge crossed by a ray towards larger x flips the state. The first
        // condition also rules out horizontal edges, so the division by yj - yi is never by zero.
        if ((yi > sy) != (yj > sy) && sx < (xj - xi) * (sy - yi) / (yj - yi) + xi) inside = !inside;
        // Distance from the seed to the edge j-i.
        const double dx = xi - xj, dy = yi - yj, len2 = dx * dx + dy * dy;
        // t is the place of the nearest point along the edge, limited to the segment by the clamp.
        // An edge of zero length uses its end point.
        double t = len2 > 0 ? ((sx - xj) * dx + (sy - yj) * dy) / len2 : 0;
        t = std::clamp(t, 0.0, 1.0);
        const double ex = xj + t * dx - sx, ey = yj + t * dy - sy;
        if (ex * ex + ey * ey < 1.0) return false;
    }
    return inside;
}

}  // namespace

// Q moved n (setting units) along phi (radians), scaled by k and divided by P.
void cStereonetSymbols::StepPointAlong(float qx, float qy, float n, float k, float phi, float P, float& x, float& y) {
    // phi is an azimuth and y grows downwards. With n = 10, k = 1, P = 2 and phi = 0 the point
    // moves 5 up; a negative k moves it the opposite way.
    x = static_cast<float>(qx + n * k * std::sin(phi) / P);
    y = static_cast<float>(qy - n * k * std::cos(phi) / P);
}

// Corners in drawing order: 1 tail, 2 end of the shaft, 3 first barb, 4 tip, 5 second barb, 6 back
// at the shaft. The tail lies half a length behind the origin, so the symbol's circle sits on the
// shaft. A negative k reverses the whole arrow, head included.
void cStereonetSymbols::StraightArrow(float ox, float oy, float phi, float k, float P, float L, float S, float Bb,
                                      float barbTurn, float cosA, int head, std::array<float, 8>& x,
                                      std::array<float, 8>& y) {
    StepPointAlong(ox, oy, -L / 2.0f, k, phi, P, x[1], y[1]);
    StepPointAlong(ox, oy, S, k, phi, P, x[2], y[2]);
    StepPointAlong(ox, oy, L, k, phi, P, x[4], y[4]);
    // barbTurn is 180 degrees less the aperture angle, so the barbs run back from the tip. An
    // aperture of 30 puts them at 150 degrees to either side.
    StepPointAlong(x[4], y[4], Bb, k, phi + barbTurn, P, x[3], y[3]);
    StepPointAlong(x[4], y[4], Bb, k, phi - barbTurn, P, x[5], y[5]);
    x[6] = x[2];
    y[6] = y[2];
    // The fill seed lies on the axis behind the tip. For head 4 it is halfway along the head;
    // otherwise a fixed 1.5 units keeps it between the shortened shaft and the tip.
    const float back = head == 4 ? std::fabs(Bb * cosA) / 2.0f : 1.5f;
    StepPointAlong(ox, oy, L - back, k, phi, P, x[7], y[7]);
}

void cStereonetSymbols::PaintStraightArrow(const std::array<float, 8>& x, const std::array<float, 8>& y, int head,
                                           int DataColor, const std::string& objectId) {
    if (AnyVectorOutput()) {
        mCurrentLineWidth = sngSlipArrow_LineWidth;
        mCurrentFillColor = mCurrentLineColor = DataColor;
        mObjectID = objectId;
        // Six points are passed, slots 1 to 6. Slot 7 is needed for filling on screen alone.
        GraphicDrawPolyLine(x, y, 6, head == 4 ? 0 : 1, false);
    } else if (mPicture) {
        DrawArrowOnScreen(x, y, head, DataColor, false);
    }
}

namespace {

// Shaft length by head style; the filled head shortens it by `filledCut`.
float ShaftLength(int headStyle, float L, float B, float cosA, float filledCut) {
    // With style 1 the shaft reaches the tip and the barbs stay open. Styles 3 and 4 end it at the
    // base of the head: L = 20, B = 10 and an aperture of 30 give 20 - 8.66 = 11.34. An unknown
    // style ends it at the origin.
    switch (headStyle) {
        case 1: return L;
        case 2: return L - filledCut;
        case 3: case 4: return L - std::fabs(B * cosA);
        default: return 0;
    }
}

}  // namespace

// Symbol selects the drawing: 0 and 1 a circle, 4 a crossed circle, 5 and 6 a square, 2 and 3 a
// circle with slip arrows. Three axis codes override it, and the caller sees the change through
// the reference. The orientation is used as given, so any lateral rotation has to be done before
// the call, as NetPlotData does.
void cStereonetSymbols::plotStriae(float Dip, float Dir, float Plunge, float Azimuth, std::string strSlip, int& Symbol,
                            int DataColor) {
    // An orientation of 0/0 stands for a missing slip line.
    if (Plunge == 0 && Azimuth == 0) return;
    if (strSlip == "SA")
        Symbol = 4;
    else if (strSlip == "FA")
        Symbol = 5;
    else if (strSlip == "XA")
        Symbol = 6;

    std::string dipLetter = strSlip.substr(0, 1);
    std::string strikeLetter = strSlip.size() >= 2 ? strSlip.substr(1, 1) : std::string();

    std::string sense;
    // The code can hold both a dip letter and a strike letter, but one arrow style must be chosen.
    // A letter is taken first if its matching axis plunges at least 45 degrees: P for N, T for I,
    // B for S or D.
    if (Symbol == 2 || Symbol == 3) {
        DirectionCosines slip{}, dipLine{}, pole{}, B{}, P{}, T{};
        mSub->FaultSlipVector(Dip, Dir, Plunge, Azimuth, strSlip, dipLetter, strikeLetter, slip);
        mSub->cart(Dip, Dir, dipLine);
        mSub->polevec(dipLine, pole);
        mSub->AxesPBTfps(pole, slip, 30, B, P, T);
        float plB = 0, azB = 0, plP = 0, azP = 0, plT = 0, azT = 0;
        mSub->circ(B, plB, azB);
        mSub->circ(P, plP, azP);
        mSub->circ(T, plT, azT);
        if (dipLetter == "N" && plP >= 45)
            sense = "N";
        else if (dipLetter == "I" && plT >= 45)
            sense = "I";
        else if ((strikeLetter == "S" || strikeLetter == "D") && plB >= 45)
            sense = strikeLetter;
        else if (Dip > 45)
            sense = (strikeLetter == "S" || strikeLetter == "D") ? strikeLetter : "X";
        else
            sense = (dipLetter == "N" || dipLetter == "I") ? dipLetter : "X";
    }

    const float Pscale = mPCTHeightScale;
    // The upper-hemisphere net shows the line at the opposite azimuth, so the arrow direction
    // turns with it.
    const float theta = static_cast<float>(mFunctions->RAD(mHemisphere ? Azimuth + 180.0f : Azimuth));
    float X0 = 0, Y0 = 0;
    NetPosition(Plunge, Azimuth, X0, Y0);
    const float c = sngSlipStriae_Width / Pscale;
    const float sNet = mNetRadius * 1.2f / 100.0f + 0.6f;
    // Sideways offset of the two strike-slip arrows as an angle in degrees, so it grows with the
    // circle and shrinks with the net. With c = 3 and a net radius of 50 it is 3.15 / 1.2 = 2.625,
    // rounded to 2.6.
    const float off = static_cast<float>(mOrvaneMain::RoundHalfEven((c * 1.05f) / sNet, 1));

    if (Symbol == 1 || Symbol == 3 || Symbol == 5) {
        if (mPicture) {
            mPicture->FillColor(DataColor);
            mPicture->FillStyle(vb::vbFSSolid);
        }
        mCurrentFillColor = DataColor;
    }
    if (mExports.EPS) AppendEps("% Draw striae");
    mCurrentLineColor = DataColor;

    switch (Symbol) {
        case 0: case 1: {
            const int fill = bSlipStriae_Filled ? DataColor : 0xFFFFFF;
            mCurrentFillColor = fill;
            if (mPicture) mPicture->FillColor(fill);
            mObjectID = mGroupID + "_striae-center";
            GraphicDrawCircle(X0, Y0, c, 0);
            break;
        }
        case 4: {
            // The cross has its own fixed size, apart from the circle's radius c. Slots 1 and 2
            // are the ends of one diagonal, 3 and 4 those of the other.
            const float h = 4.0f / Pscale;
            const float px[5] = {X0, X0 - h, X0 + h, X0 - h, X0 + h};
            const float py[5] = {Y0, Y0 - h, Y0 + h, Y0 + h, Y0 - h};
            if (mExports.EPS) {
                AppendEps("% Stylolite peak: Oblique cross in circle");
                AppendEps("/circle");
                AppendEps("  {newpath");
                AppendEps("      " + Num(X0) + " " + Y(Y0) + " " + Num(c) + " 0 360 arc");
                AppendEps("    closepath");
                AppendEps("  }def");
                AppendEps("gsave");
                AppendEps("circle fill");
                AppendEps("      " + Num(px[1]) + " " + Y(py[1]) + " moveto");
                AppendEps("      " + Num(px[2]) + " " + Y(py[2]) + " lineto stroke");
                AppendEps("      " + Num(px[3]) + " " + Y(py[3]) + " moveto");
                AppendEps("      " + Num(px[4]) + " " + Y(py[4]) + " lineto stroke");
                AppendEps("grestore");
            } else {
                mCurrentFillColor = DataColor;
                GraphicDrawCircle(X0, Y0, c, 2);
                mCurrentLineColor = DataColor;
                mObjectID = mGroupID + "_stylolith-peak-1";
                GraphicDrawLine(px[1], py[1], px[2], py[2]);
                mObjectID = mGroupID + "_stylolith-peak-2";
                GraphicDrawLine(px[3], py[3], px[4], py[4]);
            }
            break;
        }
        case 5: case 6: {
            const float X[5] = {0, X0 - c, X0 - c, X0 + c, X0 + c};
            const float Yv[5] = {0, Y0 - c, Y0 + c, Y0 + c, Y0 - c};
            mCurrentLineColor = DataColor;
            mObjectID = mGroupID + "_axis";
            GraphicDrawPolyLine(X, Yv, 4, 1, true);
            break;
        }
        default:
            break;
    }

    // Later shapes on the picture would be filled too if the solid style set above stayed on.
    if (mPicture) mPicture->FillStyle(vb::vbFSTransparent);
    if (Symbol != 2 && Symbol != 3) return;
    if (sense.empty()) return;

    const float L = static_cast<float>(intSlipArrow_LineLength);
    const float A = static_cast<float>(intSlipArrow_ApertureAngle);
    const float Bb = static_cast<float>(intSlipArrow_BarbLength);
    const int head = intSlipArrow_Head;
    const float cosA = static_cast<float>(std::cos(mFunctions->RAD(A)));
    float k = intSlipArrow_Scale;
    if (sense == "I") k = -k;
    const bool vector = AnyVectorOutput();
    auto rad = [&](float deg) { return static_cast<float>(mFunctions->RAD(deg)); };

    auto pointCircle = [&]() {
        mObjectID = mGroupID + "_striae-center";
        if (bSlipStriae_Filled) {
            mCurrentLineColor = 0;
            mCurrentFillColor = DataColor;
        } else {
            mCurrentFillColor = 0xFFFFFF;
            mCurrentLineColor = DataColor;
        }
        GraphicDrawCircle(X0, Y0, c, 0);
    };

    if (sense == "N" || sense == "I") {
        // The filled-head cut is 3 units, so the seed 1.5 units behind the tip falls midway
        // between tip and shaft end.
        const float S = ShaftLength(head, L, Bb, cosA, 3.0f);
        ArrowVertices v;
        StraightArrow(X0, Y0, theta, k, Pscale, L, S, Bb, rad(180.0f - A), cosA, head, v.x, v.y);
        PaintStraightArrow(v.x, v.y, head, DataColor, mGroupID + "_striae-arrow");
        mCurrentFillColor = bSlipStriae_Filled ? DataColor : 0xFFFFFF;
        GraphicDrawCircle(X0, Y0, c, 0);
        return;
    }

    if (sense == "D" || sense == "S") {
        const float offRad = rad(off);
        // The two arrows start at the same plunge on either side of the slip line. For D the first
        // lies clockwise of it and points to the centre, while the second lies on the other side
        // and points outwards; S is the mirror image.
        const float a1 = sense == "D" ? theta + offRad : theta - offRad;
        const float a2 = sense == "D" ? theta - offRad : theta + offRad;
        // Flips the barbs along with the sides, so that each half head stays on the outer side of
        // its arrow.
        const float g = sense == "D" ? 1.0f : -1.0f;
        const float S = ShaftLength(head, L, Bb, cosA, 3.0f);
        for (int arrow = 1; arrow <= 2; ++arrow) {
            ArrowVertices v;
            ProjectLine(mFunctions->RAD(Plunge), arrow == 1 ? a1 : a2, v.x[1], v.y[1]);
            const float dir = arrow == 1 ? -1.0f : 1.0f;
            StepPointAlong(v.x[1], v.y[1], dir * L, k, theta, Pscale, v.x[2], v.y[2]);
            // Each arrow has a single barb running back from its tip. The two angles differ
            // because the arrows point in opposite directions.
            const float barb = arrow == 1 ? theta + g * rad(A) : theta - g * rad(180.0f - A);
            StepPointAlong(v.x[2], v.y[2], Bb, k, barb, Pscale, v.x[3], v.y[3]);
            StepPointAlong(v.x[1], v.y[1], dir * S, k, theta, Pscale, v.x[4], v.y[4]);
            // Slot 5 repeats the tip, which lets the segment list on screen close the half head.
            v.x[5] = v.x[2];
            v.y[5] = v.y[2];
            // Half the aperture angle leads the seed between shaft and barb, into the triangle of
            // corners 2, 3 and 4.
            const float seedDir = arrow == 1 ? theta + g * rad(A / 2.0f) : theta - g * rad(180.0f - A / 2.0f);
            StepPointAlong(v.x[2], v.y[2], head == 4 ? Bb / 2.0f : 3.0f, k, seedDir, Pscale, v.x[6], v.y[6]);
            if (vector) {
                mCurrentLineWidth = sngSlipArrow_LineWidth;
                mCurrentFillColor = mCurrentLineColor = DataColor;
                mObjectID = mGroupID + (arrow == 1 ? "_striae-arrow-1" : "_striae-arrow-2");
                GraphicDrawPolyLine(v.x, v.y, 4, (head == 4 || head == 2) ? 0 : 1, false);
            } else if (mPicture) {
                DrawArrowOnScreen(v.x, v.y, head, DataColor, true);
            }
        }
    }
    pointCircle();  // senses D, S and X
}

// Screen arrows are painted segment by segment; filled heads get a flood fill inside an outline
// drawn first in a boundary colour (only while the picture is not scaled up too much).
void cStereonetSymbols::DrawArrowOnScreen(std::span<const float> x, std::span<const float> y, int head, int DataColor,
                                   bool bStrikeSlip) {
    auto segments = [&](std::initializer_list<std::pair<int, int>> pairs, int color) {
        for (const auto& [a, b] : pairs) mPicture->Line(x[a], y[a], x[b], y[b], color);
    };
    auto floodFill = [&](int seed, std::initializer_list<int> outline) {
        // At this scale or above, the head keeps its outline without a fill.
        if (mPCTHeightScale >= 2.25f) return;
        if (!SeedInsideOutline(*mPicture, x, y, outline, seed)) return;
        mPicture->FillStyle(vb::vbFSSolid);
        mPicture->FillColor(DataColor);
        FloodFillAt(x[seed], y[seed], kArrowBoundary);
        mPicture->FillStyle(vb::vbFSTransparent);
    };
    if (bStrikeSlip) {
        if (head == 4 || head == 2) {
            // The boundary outline must be complete before the fill starts. The same segments are
            // then repainted in the data colour, which removes the boundary colour from the
            // picture.
            segments({{1, 2}, {2, 3}, {3, 4}, {4, 5}}, kArrowBoundary);
            floodFill(6, {2, 3, 4});
        }
        segments({{1, 2}, {2, 3}, {3, 4}, {4, 5}}, DataColor);
        return;
    }
    // From here on straight arrows: heads 3 and 4 are a triangle apart from the shaft, lower
    // styles join the barbs to the shaft end. For style 1 corners 2 and 4 coincide, so the four
    // segments collapse into two open barbs.
    segments({{1, 2}}, DataColor);
    if (head >= 3) {
        if (head == 4) {
            segments({{3, 4}, {4, 5}, {5, 3}}, kArrowBoundary);
            floodFill(7, {3, 4, 5});
        }
        segments({{3, 4}, {4, 5}, {5, 3}}, DataColor);
    } else {
        if (head == 2) {
            segments({{2, 3}, {3, 4}, {4, 5}, {5, 2}}, kArrowBoundary);
            floodFill(7, {2, 3, 4, 5});
        }
        segments({{2, 3}, {3, 4}, {4, 5}, {5, 2}}, DataColor);
    }
}

// The arrow at the pole of the fault follows T, the direction of slip there. Unlike plotStriae,
// this method applies the lateral rotations itself, so it expects unrotated data.
void cStereonetSymbols::plotTangent(float Dip, float Dir, float Pl, float Az, std::string StrSense, int& Symbol,
                             int DataColor) {
    if (Dip == 0 && Dir == 0) return;
    if (mLateralProjection) {
        mSub->RotateData(Dip, Dir, Pl, Az, StrSense, LateralRotation1);
        mSub->RotateData(Dip, Dir, Pl, Az, StrSense, LateralRotation2);
    }

    float T = Az;
    // For most planes the slip azimuth serves as T. A dip under 5 degrees or symbol 201 takes the
    // direction from the net instead, as the tangent to the plane through slip line and pole.
    if (!(Dip >= 5 && Symbol != 201)) {
        DirectionCosines slip{}, dipLine{}, pole{}, m{}, mDip{};
        mSub->cart(Pl, Az, slip);
        mSub->cart(Dip, Dir, dipLine);
        mSub->polevec(dipLine, pole);
        mSub->vec(slip, pole, m);
        mSub->polevec(m, mDip);
        float dm = 0, am = 0;
        mSub->circ(mDip, dm, am);
        // A nearly vertical or a horizontal movement plane keeps the slip azimuth. The pitch limit
        // below does the same near the steepest part of the plane.
        if (!(dm > 85 || dm == 0)) {
            float q = 0;
            std::string qDir;
            mSub->FindPitchfromTrend(dm, am, Dir + 180.0f, q, qDir);
            if (!(std::fabs(q) > 80)) {
                float pl1 = 0, az1 = 0, pl2 = 0, az2 = 0;
                // Two points 5 degrees of pitch on either side of the pole are projected, and the
                // chord between them stands for the tangent to the great circle.
                mSub->FindPlungeFromPitch(q + 5, qDir, dm, am, pl1, az1);
                mSub->FindPlungeFromPitch(q - 5, qDir, dm, am, pl2, az2);
                float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                NetPosition(pl1, az1, x1, y1);
                NetPosition(pl2, az2, x2, y2);
                // A level chord would divide by zero, and its direction is 90.
                if (y2 - y1 == 0) {
                    T = 90;
                } else {
                    const float t = (x1 - x2) / (y2 - y1);
                    if (t == 1)
                        T = 45;
                    else if (t == -1)
                        T = -45;
                    else
                        T = mFunctions->DEG(std::atan(t));
                }
                if (T < 0) T += 360;
                // A chord has no sense of direction, so the end nearer to the slip azimuth is
                // chosen. T = 30 with Az = 200 differ by 170, which turns T into 210.
                const float diff = std::fabs(T - Az);
                if (diff > 90 && diff < 270) T += 180;
            }
        }
    }

    double r = 0;
    // Distance of the pole from the centre in net radii. The pole plunges 90 - Dip opposite to the
    // dip direction: a plane dipping 30 towards 90 has it at 60/270, left of the centre on the
    // lower-hemisphere net.
    ProjectionDistance(mFunctions->RAD(90.0f - Dip), r);
    const double b0 = mFunctions->RAD(mHemisphere ? Dir : Dir - 180.0f);
    const float Ox = static_cast<float>(mNetCx + mNetRadius * r * std::sin(b0));
    const float Oy = static_cast<float>(mNetCy - mNetRadius * r * std::cos(b0));
    const float beta = static_cast<float>(mFunctions->RAD(mHemisphere ? T : T - 180.0f));

    // These codes leave nothing at the pole, neither arrow nor circle. An empty code passes and is
    // drawn like an unreversed one.
    if ((!StrSense.empty() && StrSense.back() == 'J') || StrSense == "XX") return;
    float k = intSlipArrow_Scale;
    if (!StrSense.empty() && (StrSense[0] == 'R' || StrSense[0] == 'I')) k = -k;

    const float Pscale = mPCTHeightScale;
    const float L = static_cast<float>(intSlipArrow_LineLength);
    const float A = static_cast<float>(intSlipArrow_ApertureAngle);
    const float Bb = static_cast<float>(intSlipArrow_BarbLength);
    const int head = intSlipArrow_Head;
    const float cosA = static_cast<float>(std::cos(mFunctions->RAD(A)));
    // The cut of 2 units must stay above the 1.5 at which StraightArrow sets the fill seed, or the
    // seed would leave the head.
    const float S = ShaftLength(head, L, Bb, cosA, 2.0f);
    auto rad = [&](float deg) { return static_cast<float>(mFunctions->RAD(deg)); };
    ArrowVertices v;
    StraightArrow(Ox, Oy, beta, k, Pscale, L, S, Bb, rad(180.0f - A), cosA, head, v.x, v.y);

    if (mPicture) {
        mPicture->FillStyle(vb::vbFSSolid);
        mPicture->FillColor(DataColor);
        mPicture->DrawWidth(std::nearbyint(sngSlipArrow_LineWidth));
    }
    PaintStraightArrow(v.x, v.y, head, DataColor, mGroupID + "_tangent-lineation");

    mObjectID = mGroupID + "_striae-center";
    // Brings the width back for the circle's outline, since painting the arrow may have set the
    // arrow width.
    mCurrentLineWidth = 1;
    if (bSlipStriae_Filled) {
        mCurrentFillColor = DataColor;
        mCurrentLineColor = 0;
    } else {
        mCurrentFillColor = 0xFFFFFF;
        mCurrentLineColor = DataColor;
    }
    GraphicDrawCircle(Ox, Oy, sngSlipStriae_Width / Pscale, 0);
}
