// SHmax and Shmin bars on the net border, their uncertainty ticks and arcs, and SHmax/Shmin of
// laterally projected stress axes.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonetSymbols.h"
#include "platform/forms/Picture.h"

namespace {
// Draws SHmax and Shmin as pairs of opposite bars just outside the net border, with ticks and arcs
// for their uncertainty, and derives both azimuths for laterally projected stress axes. RimBarEnds
// supplies the bar geometry to plotSH, which draws one azimuth, and to plotSHBars, which uses it
// to find bars that land on the same pixels before handing the rest to plotSH. Line width, colour
// and object id are shared members that the drawing calls read, so they are set before each
// element.
std::string Num(float value) { return mOrvaneMain::SingleToDotString(value); }

// The ends of a bar on the rim along azimuth a (radians) and of its opposite along b, from
// `inner` to `outer` times the radius R: (x[0], y[0]) to (x[1], y[1]) and (x[2], y[2]) to
// (x[3], y[3]).
struct RimEnds {
    float x[4], y[4];
};
template <class Centre>
RimEnds RimBarEnds(Centre cx, Centre cy, float R, double a, double b, float inner, float outer) {
    RimEnds e{};
    // Azimuths run clockwise from the top of the picture and y grows downwards, hence the minus
    // before the cosine. With f = 1.03, R = 100 and azimuth 0 the point lies 103 above the centre.
    const auto at = [&](float f, double az, float& x, float& y) {
        x = static_cast<float>(cx + f * R * std::sin(az));
        y = static_cast<float>(cy - f * R * std::cos(az));
    };
    at(inner, a, e.x[0], e.y[0]);
    at(outer, a, e.x[1], e.y[1]);
    at(inner, b, e.x[2], e.y[2]);
    at(outer, b, e.x[3], e.y[3]);
    return e;
}
}  // namespace

void cStereonetSymbols::plotSH(const std::string& strAxis, float SHazim, int DataColor) {
    // An azimuth of exactly -1 marks a missing value, so it has to be tested before the rotation
    // below can alter it.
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
    // These are filled by points(), and epsBlock reads them by reference. A call to points() must
    // therefore precede each drawing pass that needs new ends.
    float x1, y1, x2, y2, x3, y3, x4, y4;
    auto points = [&](float inner, float outer) {
        const RimEnds e = RimBarEnds(mNetCx, mNetCy, mNetRadius, a, b, inner, outer);
        x1 = e.x[0], y1 = e.y[0], x2 = e.x[1], y2 = e.y[1];
        x3 = e.x[2], y3 = e.y[2], x4 = e.x[3], y4 = e.y[3];
    };
    const float w = bar ? sngSH_LineWidth : sngSHerrorArc_LineWidth;
    const float longBar = static_cast<float>(intSH_LineLong) / 100.0f;
    // Bars start just outside the rim; with intSH_LineLong = 10 they run from 1.03 to 1.13 radii.
    // Uncertainty ticks cross the rim instead, from 1.05 to 0.95.
    if (bar)
        points(1.03f, longBar + 1.03f);
    else
        points(1.05f, 0.95f);
    const bool isMin = strAxis.compare(0, 3, "min") == 0;

    auto epsBlock = [&](const char* title, const std::string& colorLine, float width, bool colorFirst) {
        const std::string widthLine = Num(width) + " setlinewidth";
        if (colorFirst)
            AppendEpsTwoSegments(title, x1, y1, x2, y2, x3, y3, x4, y4, {colorLine, widthLine});
        else
            AppendEpsTwoSegments(title, x1, y1, x2, y2, x3, y3, x4, y4, {widthLine, colorLine});
    };

    if (mExports.EPS) {
        // First pass: a wide line in the data colour, which the narrower core drawn later leaves
        // visible as an outline.
        epsBlock("/box   % SH", NetEpsColor(DataColor), w + 1.7f, true);
    } else if (AnyVectorOutput()) {
        mCurrentLineColor = bar ? DataColor : 255;
        mObjectID = mGroupID + (isMin ? "_Shmin" : "_SHmax");
        mCurrentLineWidth = w + 1.7f;
        GraphicDrawLine(x1, y1, x2, y2);
        // The suffix keeps the id of the opposite bar distinct from that of the first.
        mObjectID += "-2";
        GraphicDrawLine(x3, y3, x4, y4);
    } else {
        if (mPicture) {
            // On screen both passes happen here, outline then core, and the method returns. With w
            // = 4 the outline is 7 wide and the core 4.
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

    // The core is 0.01 radii shorter at each end, 1.04 to 1.12 for the example of a 0.10 bar, so
    // the outline also shows at the ends.
    if (bar) points(1.04f, longBar + 1.02f);
    if (mExports.EPS) {
        // Each block restores the graphics state it changed, so the core of an SHmax
        // uncertainty tick names its colour itself.
        const int core = isMin ? 0xFFFFFF : (strAxis == "max" ? 0 : DataColor);
        epsBlock("/box   % SH-opposite direction", NetEpsColor(core), w - 0.2f, false);
    } else if (bar) {
        // Against the outline's w + 1.7 this leaves 0.95 of line width on either side of the core.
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
    // The early return above restores the same two widths, so a further exit from this method
    // needs both lines as well.
    if (mPicture) mPicture->DrawWidth(savedPictureWidth);
    mCurrentLineWidth = savedLineWidth;
}

void cStereonetSymbols::plotSHBars(std::span<const SHBar> bars) {
    const auto draw = [&](const SHBar& bar) { plotSH(bar.max ? "max" : "min", bar.azimuth, bar.color); };
    // Only the picture's own pixels allow leaving a bar out: an export keeps every element, and a
    // drawing mode other than copying combines each bar with what lies below it.
    if (!mPicture || mExports.EPS || AnyVectorOutput() || mPicture->DrawMode() != vb::vbCopyPen) {
        for (const SHBar& bar : bars) draw(bar);
        return;
    }
    // Each bar by the pixels its lines run between, as the picture rounds them, with its kind
    // and colour; the last bar of each such key is drawn.
    const float longBar = static_cast<float>(intSH_LineLong) / 100.0f;
    const auto px = [](double v) { return static_cast<int>(std::floor(v + 0.5)); };
    using Key = std::array<int, 10>;
    std::vector<std::pair<Key, std::size_t>> keys;
    keys.reserve(bars.size());
    for (std::size_t i = 0; i < bars.size(); ++i) {
        float azimuth = bars[i].azimuth;
        // plotSH ignores this value too, so the bar gets no key and stays unmarked.
        if (azimuth == -1.0f) continue;
        if (mLateralProjection) {
            float pl = 0;
            mSub->RotateAxis(pl, azimuth, LateralRotation1);
        }
        // Rotation and radii must match the first pass of plotSH. If they drift apart, the keys no
        // longer describe the pixels drawn and a visible bar could be dropped.
        const RimEnds e = RimBarEnds(mNetCx, mNetCy, mNetRadius, mFunctions->RAD(azimuth),
                                     mFunctions->RAD(azimuth + 180.0f), 1.03f, longBar + 1.03f);
        // Slots 0 and 1 hold kind and colour; slots 2 to 9 hold x and y of the four ends in turn.
        Key k{bars[i].max ? 1 : 0, bars[i].color};
        for (int j = 0; j < 4; ++j) {
            k[static_cast<std::size_t>(2 + 2 * j)] = px(mPicture->ToPixelX(e.x[j]));
            k[static_cast<std::size_t>(3 + 2 * j)] = px(mPicture->ToPixelY(e.y[j]));
        }
        keys.emplace_back(k, i);
    }
    // The sort must be stable: equal keys then stay in input order, so the last of each run is the
    // bar that came last.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& l, const auto& r) { return l.first < r.first; });
    std::vector<char> drawn(bars.size(), 0);
    // An earlier duplicate may have been covered by a bar between the two, so the later one has to
    // survive. For bars A, B, A the marks are 0, 1, 1.
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (k + 1 == keys.size() || keys[k + 1].first != keys[k].first) drawn[keys[k].second] = 1;
    // Drawing in input order, not key order, keeps the overlap between different bars unchanged.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (drawn[i]) draw(bars[i]);
}

void cStereonetSymbols::DrawSHerrorArc(float SHErrorMin, float SHErrorMax, int lngArcColor) {
    if (mLateralProjection) {
        float pl = 0;
        mSub->RotateAxis(pl, SHErrorMin, LateralRotation1);
        // RotateAxis returns its result through its arguments, so the plunge is set back to zero
        // for the second limit.
        pl = 0;
        mSub->RotateAxis(pl, SHErrorMax, LateralRotation1);
    }
    mCurrentLineWidth = sngSHerrorArc_LineWidth;
    mCurrentLineColor = lngArcColor;
    GraphicDrawArc(mNetCx, mNetCy, mNetRadius, SHErrorMin, SHErrorMax, 1, false);
    // The opposite arc shifts both limits by the same amount, decided by the lower one alone, so
    // the span is kept: 170 to 200 becomes 350 to 380, and 190 to 200 becomes 10 to 20.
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
    // Each axis must pass through the first rotation before the second, because rotations about
    // different axes do not commute.
    mSub->RotateAxis(Pl1, Az1, LateralRotation1);
    mSub->RotateAxis(Pl2, Az2, LateralRotation1);
    mSub->RotateAxis(Pl3, Az3, LateralRotation1);
    mSub->RotateAxis(Pl1, Az1, LateralRotation2);
    mSub->RotateAxis(Pl2, Az2, LateralRotation2);
    mSub->RotateAxis(Pl3, Az3, LateralRotation2);
    cWSMRegimeAssignment regime;
    regime.Axes(Pl1, Az1, Pl2, Az2, Pl3, Az3, AxisNotation::LocaleDecimal);
    regime.R(strR);
    // The axes and the ratio have to be set before the assignment, and SHmax and Shmin are read
    // after it. They arrive as text and are parsed back to numbers.
    regime.AssignRegimeFrohlich();
    RSHmax = mOrvaneMain::SingleFromString(regime.SHmax());
    RShmin = mOrvaneMain::SingleFromString(regime.Shmin());
}
