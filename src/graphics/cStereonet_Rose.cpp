// Rose diagrams: counting of values into fixed bins or smoothed one-degree classes, petals or the
// moving-average polygon around the net centre, and the frequency circles over them.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"

namespace {

std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

constexpr double kDegToRad = 3.14159265358 / 180.0;

// Azimuth (clockwise from north) of a mathematical angle in radians, 0 to 360.
float AzimuthOfAngle(float radians) {
    // The angle runs counterclockwise from east, the azimuth clockwise from north, hence 90 minus
    // the degrees: 0 rad gives 90 and half a turn gives -90, which becomes 270.
    double a = 90.0 - radians / kDegToRad;
    a = std::fmod(a, 360.0);
    // fmod keeps the sign of its first operand, so negative remainders are lifted by one turn.
    if (a < 0) a += 360.0;
    return static_cast<float>(a);
}

}  // namespace

// Turns the values into percentages per class and hands them to Rose. The arrays are read from
// element 1. Kind 1 is axial and mirrored over the full circle, kind 2 uses the full circle, kinds
// 3 and 4 are angles drawn from the horizontal downwards. FreqMax returns the largest percentage,
// or 0 when nothing was counted.
void cStereonet::DrawRose(int nd, std::span<const float> strike, std::span<const float> weight, int RoseFillColor,
                          bool bRoseAlone, int IntRoseType, float& FreqMax) {
    // Zero means unset; the defaults are stored in the members, so they stay in force for later
    // calls too.
    if (mRoseBinSize == 0) mRoseBinSize = 2;
    if (mRoseAperture == 0) mRoseAperture = 5;
    if (mRoseWeightingFactor == 0) mRoseWeightingFactor = 0.8f;
    // Both results are cleared before the kind is checked, so an unknown kind leaves zeros and not
    // the values of an earlier rose.
    FreqMax = 0;
    mRoseMaxClassCentre = 0;
    if (IntRoseType < 1 || IntRoseType > 4) return;
    const bool axial = IntRoseType == 1, angles = IntRoseType >= 3;

    // ci is the class width in degrees and cn the number of classes. If the bin size is not 1 to
    // 3, cn stays 0, nothing is counted, and Rose returns at once because FreqMax is 0.
    float ci = 0;
    int cn = 0;
    if (mRoseType) {
        ci = 1;
        cn = IntRoseType == 2 ? 360 : (IntRoseType == 3 ? 90 : 180);
    } else if (mRoseBinSize >= 1 && mRoseBinSize <= 3) {
        static constexpr float directions[4] = {0, 5, 10, 20};
        static constexpr float dips[4] = {0, 2.5f, 5, 10};
        // With bin size 2 a direction class is 10 degrees wide, which gives 18 classes for kind 1
        // and 36 for kind 2.
        ci = angles ? dips[mRoseBinSize] : directions[mRoseBinSize];
        cn = static_cast<int>(std::nearbyint((IntRoseType == 1 || IntRoseType == 3 ? 180.0f : 360.0f) / ci));
    }
    // Classes are numbered from 1, so 360 one-degree classes need indexes up to 360; element 0 is
    // kept apart.
    std::vector<float> classes(362, 0.0f), percent(362, 0.0f);
    if (cn > 0) {
        // Elements 1 to n are read from both spans, so the shorter one less its element 0 limits
        // the count. An empty span gives -1 and skips the counting.
        const int n = std::min<int>(nd, static_cast<int>(std::min(strike.size(), weight.size())) - 1);
        if (n > 0) {
            // Every value of the kind's range is counted: an axial direction of 180 or more is the
            // same direction less 180 (a lineament azimuth of 200 counts as 20), a direction of
            // exactly 360 is north. The caller's values stay as they are.
            std::span<const float> values = strike;
            // Declared outside the branch that fills it, because values may point into it until
            // the counting call returns.
            std::vector<float> folded;
            auto needsFold = [IntRoseType](float v) {
                return (IntRoseType == 1 && v >= 180.0f) || (IntRoseType == 2 && v == 360.0f);
            };
            if (std::any_of(strike.begin() + 1, strike.begin() + 1 + n, needsFold)) {
                folded.assign(strike.begin(), strike.begin() + 1 + n);
                for (float& v : folded)
                    if (needsFold(v)) v = IntRoseType == 2 ? 0.0f : std::fmod(v, 180.0f);
                values = folded;
            }
            mSub->FrequencyDistribution(n, values, weight, cn, ci, classes);
        }
        if (classes.size() < 362) classes.resize(362, 0.0f);
        if (axial) {
            // Each axial class is repeated half a turn on: with 18 classes of 10 degrees, class 3
            // (20 to 30) is copied to class 21 (200 to 210). From here cn covers the full circle.
            for (int k = 1; k <= cn; ++k) classes[cn + k] = classes[k];
            cn *= 2;
        }
        // The smoothing reads this untouched copy; reading classes itself would mix averages
        // already written into the following ones.
        std::vector<float> counts = classes;
        if (mRoseType) {
            const int A = mRoseAperture;
            const float W = mRoseWeightingFactor;
            const bool wrap = !angles;
            for (int i = wrap ? 1 : 0; i <= cn; ++i) {
                // The window is centred on class i: an aperture of 5 takes classes i-2 to i+2.
                const int from = static_cast<int>(std::nearbyint(i - (A - 1) / 2.0));
                const int to = static_cast<int>(std::nearbyint(i + (A - 1) / 2.0));
                double sum = 0;
                for (int j = from; j <= to; ++j) {
                    int c = j;
                    if (wrap) {
                        // On a full circle the window runs on across north, so class 0 stands for
                        // 360 and class 361 for 1.
                        if (c < 1) c += 360;
                        if (c > 360) c -= 360;
                    }
                    // Angle kinds have no neighbours beyond their ends, so these places add
                    // nothing, while the sum is still divided by the full aperture.
                    if (c < 1 || c > cn) continue;
                    double term = counts[c];
                    // The weight falls with the distance from the centre. With a factor of 0.8 and
                    // five counts of 10 the sum is 10 + 2*8 + 2*6.4 = 38.8, which the division by
                    // 5 turns into 7.76.
                    if (mRoseMovingAverageWeighting) term *= std::pow(static_cast<double>(W), std::abs(j - i));
                    sum += term;
                }
                classes[i] = static_cast<float>(sum / A);
            }
        }
        mSub->FrequencyNormalisation(cn, classes, percent, FreqMax);
        // The second half of an axial rose repeats the first, so only the first is searched and
        // the reported centre stays below 180.
        const int counted = axial ? cn / 2 : cn;
        // The first class that equals the maximum wins a tie. With no positive maximum the centre
        // stays 0.
        for (int k = 1; k <= counted && FreqMax > 0; ++k)
            if (percent[static_cast<std::size_t>(k)] == FreqMax) {
                // Class 3 of 10 degrees spans 20 to 30, so its centre is 2.5 * 10 = 25.
                mRoseMaxClassCentre = (static_cast<float>(k) - 0.5f) * ci;
                break;
            }
        // The smoothing also fills element 0 for angle kinds, and Rose starts its petals at class
        // 0 for them, so it is emptied here.
        if (angles) percent[0] = 0;
    }
    Rose(cn, ci, percent, RoseFillColor, bRoseAlone, IntRoseType, FreqMax);
}

// Draws the classes 1 to cn of Nfreq around the net centre, as petals or as one polygon, then the
// frequency circles. It does no mirroring of its own: an axial rose must arrive with both halves
// filled, as DrawRose prepares it. DrawStressRose calls it directly with its own classes.
void cStereonet::Rose(int cn, float ci, std::span<const float> Nfreq, int RoseFillColor, bool bRoseAlone,
                      int IntRoseType, float FrMax) {
    // Written as a negation so that NaN is refused as well. FrMax is a divisor below, and leaving
    // here comes before the graphic group is opened, so groups stay paired.
    if (!(FrMax > 0) || IntRoseType < 1 || IntRoseType > 4) return;
    cn = std::min(cn, static_cast<int>(Nfreq.size()) - 1);
    const bool angles = IntRoseType >= 3;
    const float R = mNetRadius, cx = mNetCx, cy = mNetCy;
    GraphicGroupOpening("Rose-diagram");
    // The largest class reaches the net radius. With the projection on, the radius follows the
    // square root, so the petal's area is proportional to the frequency: for R 130 and a maximum
    // of 16, a class of 4 gets radius 65, not 32.5.
    const float f = mRoseProjection ? R / std::sqrt(FrMax) : R / FrMax;
    auto radius = [&](int k) {
        // Classes beyond the span count as empty, since the polygon below has a fixed number of
        // vertices whatever cn is.
        const float v = k >= 0 && k < static_cast<int>(Nfreq.size()) ? Nfreq[k] : 0.0f;
        return mRoseProjection ? f * std::sqrt(std::max(v, 0.0f)) : f * v;
    };
    const int first = angles ? 0 : 1;
    // Angle kinds start at azimuth 90, so an angle of 0 points right and 90 points straight down.
    const float B = angles ? 90.0f : 0.0f;

    if (!mRoseType) {
        // Smallest radius of a petal drawn on the picture; the narrower the bin, the longer a
        // petal must be. Vector outputs have no such limit.
        const float minimum = mRoseBinSize == 1 ? 20.0f : (mRoseBinSize == 2 ? 15.0f : 2.0f);
        for (int k = first; k <= cn; ++k) {
            const float r = radius(k);
            // The start is the class's far edge as a counterclockwise angle from east. Class 3 of
            // 10 degrees spans azimuths 20 to 30 and so runs from 60 to 70.
            float start = std::fmod(90.0f - (B + k * ci), 360.0f);
            if (start < 0) start += 360.0f;
            // The picture's Circle takes negated angles as a request for the radii of the sector.
            // Zero has no negative, so it is passed as a full turn.
            if (start == 0) start = 360.0f;
            float end = start + ci;
            if (end > 360.0f) end -= 360.0f;
            const float startRad = static_cast<float>(mFunctions->RAD(start));
            const float endRad = static_cast<float>(mFunctions->RAD(end));
            if (AnyVectorOutput()) {
                mObjectID = "Binned_plot";
                DrawRoseSector(cx, cy, r, startRad, endRad, RoseFillColor, lngRose_BorderColor != 0);
            } else if (mPicture && r > minimum) {
                const int outline = bRoseAlone ? lngRose_BorderColor : RoseFillColor;
                mPicture->FillStyle(vb::vbFSTransparent);
                mPicture->DrawWidth(static_cast<float>(ScreenLineWidth()));
                mPicture->Circle(cx, cy, r, outline, -startRad, -endRad);
                // The fill starts on the petal's middle line at 0.8 of its radius, inside the
                // closed outline, and is given the outline's colour as its limit. The sine is
                // subtracted because y grows downwards.
                const double m = startRad + mFunctions->RAD(ci / 2.0f);
                mPicture->FillStyle(vb::vbFSSolid);
                mPicture->FillColor(RoseFillColor);
                FloodFillAt(static_cast<float>(cx + 0.8 * r * std::cos(m)), static_cast<float>(cy - 0.8 * r * std::sin(m)),
                            outline);
                mPicture->FillStyle(vb::vbFSTransparent);
            }
        }
        GraphicLineColor(0);
        SVGStrokeOpacity = SVGFillOpacity = sngRose_Opacity;
    } else {
        GraphicLineColor(0);
        SVGStrokeOpacity = SVGFillOpacity = sngRose_Opacity;
        // One vertex per degree, the same numbers as the moving-average classes of each kind.
        const int vertices = IntRoseType == 3 ? 90 : (IntRoseType == 4 ? 180 : 360);
        // Element 0 is unused and the last one is spare for the centre point.
        std::vector<float> X(vertices + 2, 0.0f), Yv(vertices + 2, 0.0f);
        for (int k = 1; k <= vertices; ++k) {
            const double az = mFunctions->RAD(B + k);
            const float r = radius(k);
            X[k] = static_cast<float>(cx + r * std::sin(az));
            Yv[k] = static_cast<float>(cy - r * std::cos(az));
        }
        int n = vertices;
        // A quarter or half rose does not go round the centre, so the centre is added as a last
        // vertex to close it.
        if (angles) {
            ++n;
            X[n] = cx;
            Yv[n] = cy;
        }
        if (AnyVectorOutput()) {
            mCurrentLineWidth = 0.75f;
            GraphicFillColor(RoseFillColor);
            mObjectID = "Moving-average_plot";
            if (!bRoseAlone) {
                GraphicLineColor(RoseFillColor);
                GraphicDrawPolyLine(X, Yv, n, 0, true);
            } else if (bRose_LineDraw) {
                GraphicLineColor(lngRose_BorderColor);
                GraphicDrawPolyLine(X, Yv, n, 0, true);
            } else {
                // Without its outline the rose is still exported, filled as on the screen.
                GraphicDrawPolyLine(X, Yv, n, 2, true);
            }
        } else if (mPicture) {
            mCurrentLineWidth = mnRoseSubsets < 4 ? 1.5f : 0.5f;
            GraphicLineColor(RoseFillColor);
            GraphicDrawPolyLine(X, Yv, n, 1, true);
            mPicture->FillStyle(vb::vbFSTransparent);
            // With four or more subsets the roses remain thin outlines without a fill.
            if (mnRoseSubsets < 4) {
                // The bounding outline at the net radius keeps the flood fill inside the net.
                auto boundary = [&](int color) {
                    if (!angles) {
                        mPicture->Circle(cx, cy, R, color);
                        return;
                    }
                    // The arc stops slightly short of the axes, by a larger angle on small nets.
                    const float inset = R < 75 ? 0.5f : (R < 100 ? 0.4f : 0.3f);
                    const float from = (IntRoseType == 3 ? 270.0f : 180.0f) + inset, to = 360.0f - inset;
                    mPicture->Circle(cx, cy, R, color, -static_cast<float>(mFunctions->RAD(from)),
                                     -static_cast<float>(mFunctions->RAD(to)));
                };
                // The boundary is first drawn in the fill colour, because that is the colour given
                // to the flood fill as its limit. It gets the net's own border colour only after
                // the filling.
                boundary(RoseFillColor);
                mPicture->FillStyle(vb::vbFSSolid);
                mPicture->FillColor(RoseFillColor);
                for (int k = 1; k <= std::min(cn, vertices); ++k) {
                    const float r = radius(k);
                    if (!(r > 5)) continue;
                    const double az = mFunctions->RAD(B + k);
                    // Each degree gets two seeds, at 0.7 and 0.5 of its radius, because a narrow
                    // lobe may be cut off from its neighbours and needs its own.
                    for (float share : {0.7f, 0.5f})
                        FloodFillAt(static_cast<float>(cx + share * r * std::sin(az)),
                                    static_cast<float>(cy - share * r * std::cos(az)), RoseFillColor);
                }
                mPicture->FillStyle(vb::vbFSTransparent);
                mPicture->DrawWidth(std::nearbyint(sngNet_BorderLineWidth));
                boundary(lngNet_BorderColor);
                if (!bRoseAlone) {
                    mCurrentLineWidth = 1;
                    GraphicLineColor(RoseFillColor);
                    GraphicDrawPolyLine(X, Yv, n, 1, true);
                } else if (bRose_LineDraw) {
                    GraphicLineColor(lngRose_BorderColor);
                    mCurrentLineWidth = 1;
                    GraphicDrawPolyLine(X, Yv, n, 1, true);
                }
            }
        }
    }

    // The opacity is a shared setting; without the reset the frequency circles and later drawing
    // would take on that of the rose.
    SVGStrokeOpacity = SVGFillOpacity = 1;
    if (mRoseFrequencyLines && !mRoseBySubset) FrequencyCircles(FrMax, IntRoseType);
    GraphicGroupClosing();
}

// Draws one petal in the active vector format. The angles are radians counterclockwise from east,
// with y growing downwards in the input.
void cStereonet::DrawRoseSector(float X, float Y_, float Radius, float StartAngle, float EndAngle, int Color,
                                bool bBorder) {
    if (!(Radius > 0)) return;
    if (mExports.EPS) {
        // The path starts at the centre, so arc joins it to the start of the curve and closepath
        // leads back. PostScript's arc runs counterclockwise in degrees, which matches the order
        // start, end.
        const std::string centre = Num(X) + " " + Y(Y_);
        AppendEps("/circle    % Standard deviation arc");
        AppendEps("  {newpath");
        AppendEps("      " + centre + " moveto");
        AppendEps("      " + centre + " " + Num(Radius) + " " + Num(mFunctions->DEG(StartAngle)) + " " +
                  Num(mFunctions->DEG(EndAngle)) + " arc");
        AppendEps("      closepath");
        AppendEps("  }def");
        AppendEps("gsave");
        if (bBorder) {
            AppendEps(NetEpsColor(0));
            // Painting uses up the path, so circle is a procedure that builds it anew for the
            // stroke and for the fill.
            AppendEps("circle stroke");
        }
        AppendEps(NetEpsColor(Color));
        AppendEps("circle fill");
        AppendEps("grestore");
    } else if (mExports.DXF) {
        // In DXF the petal is a triangle of centre, end and start, with element 0 unused. The
        // chord replaces the arc: for 10 degrees its middle lies at 0.996 of the radius.
        const float Xv[4] = {0, X, static_cast<float>(X + Radius * std::cos(EndAngle)),
                             static_cast<float>(X + Radius * std::cos(StartAngle))};
        const float Yv[4] = {0, Y_, static_cast<float>(Y_ - Radius * std::sin(EndAngle)),
                             static_cast<float>(Y_ - Radius * std::sin(StartAngle))};
        GraphicFillColor(Color);
        AppendDxf(LwHatch(Xv, Yv, 3));
        if (bBorder) AppendDxf(LwPolyline(Xv, Yv, 3, true));
    } else if (mExports.EPS2 || mExports.SVG) {
        // The petal as a closed sector, clockwise from the azimuth of its end to that of its start.
        GraphicFillColor(Color);
        GraphicLineColor(0);
        // Turning to azimuths reverses the direction, so the ends change places: angles 60 to 70
        // become azimuths 20 to 30.
        GraphicDrawArc(X, Y_, Radius, AzimuthOfAngle(EndAngle), AzimuthOfAngle(StartAngle), bBorder ? 0 : 2, true);
    }
}

// Draws dashed-style circles at regular frequencies, each with a gap and a label. FrMax must be
// positive, which Rose has checked before calling.
void cStereonet::FrequencyCircles(float FrMax, int IntRoseType) {
    const float R = mNetRadius, cx = mNetCx, cy = mNetCy;
    const bool binned = !mRoseType, linear = !mRoseProjection;
    const bool epsOn = mExports.EPS || mExports.EPS2;
    GraphicGroupOpening("Frequency_lines");
    GraphicLineColor(255);
    GraphicDrawStyle(1);
    GraphicDrawWidth(1);

    // The step grows with the maximum to limit the number of circles: a binned maximum of 25 takes
    // steps of 4 and gives circles at 4 to 24.
    float step = 0;
    if (binned)
        step = FrMax > 21 ? 4.0f : (FrMax > 6 ? 2.0f : 1.0f);
    else
        step = FrMax > 5 ? 1.0f : (FrMax > 2 ? 0.5f : 0.2f);
    // Must remain the same scale as in Rose, or the circles no longer match the petals.
    const float f = linear ? R / FrMax : R / std::sqrt(FrMax);
    // The label size follows the net: 9 at a radius of 130.
    const float L = R * 9 / 130;
    const bool full = IntRoseType == 1 || IntRoseType == 2;

    // Label offsets (x, y, y with PostScript) in units of f, by rose kind.
    struct Offsets { float x, y, yEps; };
    Offsets o{};
    if (binned && linear)
        o = full ? Offsets{-0.2f, -0.6f, -1.0f} : (IntRoseType == 3 ? Offsets{-2.5f, -0.6f, -0.6f} : Offsets{-1.5f, -1.0f, -1.0f});
    else if (binned)
        o = full ? Offsets{-0.1f, -0.2f, -0.3f} : (IntRoseType == 3 ? Offsets{-0.5f, -0.2f, -0.2f} : Offsets{-0.3f, -0.25f, -0.25f});
    else if (linear)
        o = full ? Offsets{-0.1f, -0.08f, -0.13f} : (IntRoseType == 3 ? Offsets{-0.6f, -0.1f, -0.1f} : Offsets{-0.3f, -0.1f, -0.1f});
    else
        o = full ? Offsets{-0.1f, -0.06f, -0.1f} : (IntRoseType == 3 ? Offsets{-0.3f, -0.1f, -0.1f} : Offsets{-0.1f, -0.1f, -0.1f});

    for (float k = step; k <= FrMax; k += step) {
        const float r = linear ? f * k : f * std::sqrt(k);
        // Degrees by which the label gap is narrowed on each side, growing with the radius. For a
        // binned full rose the outermost arc runs from 5 to 355, while one near the centre runs
        // from almost 15 to 345.
        const float g = (!binned && linear ? 15.0f : 10.0f) * r / R;
        const std::string kText = mOrvaneMain::SingleToLocaleString(k);
        const bool ids = binned && linear;
        if (full) {
            const float a = binned ? 15.0f : 20.0f;
            if (ids) mObjectID = "Fr_Line-" + kText;
            GraphicDrawArc(cx, cy, r, a - g, (360 - a) + g, 1, false);
        } else if (IntRoseType == 3) {
            if (ids) mObjectID = "Fr_Line-" + kText;
            GraphicDrawArc(cx, cy, r, 90, 180, 1, false);
        } else {
            if (ids) mObjectID = "Fr_Line1-" + kText;
            // The half rose has its gap around azimuth 180, so each circle consists of two arcs on
            // either side of the label.
            GraphicDrawArc(cx, cy, r, 90, 165 + g, 1, false);
            if (ids) mObjectID = "Fr_Line2-" + kText;
            GraphicDrawArc(cx, cy, r, 195 - g, 270, 1, false);
        }
        if (ids) mObjectID = "FR_Label-" + kText;
        std::string text = kText;
        if (!binned && full) {
            // Steps of 0.2, 0.5 and 1 need one decimal at most, and rounding to it hides the error
            // that adding up the steps builds up.
            text = mOrvaneMain::ToLocaleDecimal(mOrvaneMain::DoubleAsDotText(k, 'f', 1));
        }
        const float x = cx + o.x * f;
        // Labels stand at the top of a full rose and below the centre for the angle kinds, where
        // the petals hang downwards.
        const float y = full ? cy - r + (epsOn ? o.yEps : o.y) * f : cy + r + o.y * f;
        GraphicDrawText(x, y, text, IntRoseType == 3 ? L / 1.5f : L, 255, 10);
    }
    GraphicDrawStyle(0);
    GraphicGroupClosing();
}
