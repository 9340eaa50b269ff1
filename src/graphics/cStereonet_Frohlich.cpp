// The Frohlich triangle: a ternary diagram of the plunges of P, B and T (or Sigma 1, 2, 3) with
// the regime domains, the projection of an axis triple into it and the colour of a position.
#include <array>
#include <cmath>
#include <string>

#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Picture.h"

namespace {

// Draws the ternary diagram and places axis triples in it. DrawFrohlichTriangle stores the
// centroid and height in members that PlotFrohlich and FrohlichProjection read, so it has to run
// before a position is plotted. The projection returns offsets from the centroid with the vertical
// one pointing up, and both callers subtract that from y because y grows downward. Regime colours
// come from the squared sines of the plunges, packed with red in the lowest byte.
int Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

}  // namespace

void cStereonet::DrawFrohlichTriangle() {
    const float H = mPicture ? mPicture->ScaleHeight() : mPCTScaleHeight;
    const float W = mPicture ? mPicture->ScaleWidth() : H;
    float cx = 0, cy = 0, a = 0;
    if (mInsert) {
        cx = mNetCx;
        cy = mNetCx;
        a = mNetRadius;
    } else {
        cy = 0.89f * H;
        cx = W > H ? 0.89f * W : 0.858f * W;
        a = H / 8.0f;
    }
    const float side = 2 * a;
    // The triangle is equilateral, and b is a third of its height, the distance from the centroid
    // to the base. With H = 800 outside an inset, a = 100, the height is 173.2 and b = 57.7.
    const float b = std::sqrt(side * side - side * side / 4.0f) / 3.0f;
    mFrohlichCx = cx;
    mFrohlichCy = cy;
    // The projection scales by this height, so it must be set before place() runs below.
    mFrohlichL = 3 * b;

    const float nfX = cx - a, nfY = cy + b;
    const float ssX = cx, ssY = cy - 2 * b;
    const float tfX = cx + a, tfY = cy + b;
    const float nsX = cx - 2 * 1.1f * a / 3.0f, nsY = cy - 0.9f * b;
    const float tsX = cx + 2 * 1.1f * a / 3.0f, tsY = cy - 0.9f * b;

    const float u = H / 100.0f, size = H / 45.0f;
    const float k = mExports.EPS2 ? 1.1f : (mExports.SVG ? 0.8f : (mExports.DXF2 ? 2.5f : 0.0f));

    GraphicLineColor(0);
    GraphicFillColor(mSlipTendency || mDilationTendency || mColorByFrohlich ? mFrohlichBackColor : lngNet_FillColor);
    GraphicDrawWidth(2);
    {
        // Element 0 is padding, since the points passed to GraphicDrawPolyLine start at index 1.
        const float X[4] = {0, nfX, ssX, tfX};
        const float Yv[4] = {0, nfY, ssY, tfY};
        GraphicDrawPolyLine(X, Yv, 3, 0, true);
    }

    mObjectID = "Labels";
    auto label = [&](const char* text, float x, float y, float shift) {
        GraphicDrawText(x - shift * u, y - k * u, text, size, 0, 21);
    };
    label("NF", nfX, nfY, 2);
    label("SS", ssX, ssY - 4 * u, 2);
    label("TF", tfX, tfY, 3);
    label("UF", ssX, nfY, 2);
    label("NS", nsX, nsY, 2);
    label("TS", tsX, tsY, 2);

    // The fill starts at the centroid, which lies inside the central domain. It therefore has to
    // come before the domain lines, or they would confine it to that small triangle.
    if (!AnyVectorOutput() && mPicture) {
        mPicture->FillStyle(vb::vbFSSolid);
        mPicture->FillColor(mCurrentFillColor);
        FloodFillAt(cx, cy, 0);
        mPicture->FillStyle(vb::vbFSTransparent);
    }

    // Domain boundaries at 55 degrees of one axis and the central domain.
    auto place = [&](int curve, int k, float& x, float& y) {
        float p = 0, bb = 0, t = 0, h = 0, v = 0;
        FrohlichDomainPoint(curve, k, p, bb, t);
        FrohlichProjection(p, bb, t, h, v);
        x = cx + h;
        y = cy - v;
    };
    GraphicGroupOpening("Domain_circles");
    for (int curve = 1; curve <= 3; ++curve) {
        float X[11] = {}, Yv[11] = {};
        for (int i = 1; i <= 10; ++i) place(curve, i, X[i], Yv[i]);
        GraphicDrawPolyLine(X, Yv, 10, 0, false);
    }
    {
        float X[4] = {}, Yv[4] = {};
        for (int i = 1; i <= 3; ++i) place(4, i, X[i], Yv[i]);
        GraphicDrawPolyLine(X, Yv, 3, 0, true);
    }
    GraphicGroupClosing();
}

void cStereonet::FrohlichDomainPoint(int curve, int k, float& pPl, float& bPl, float& tPl) {
    // Each pair, taken with the fixed 55 degrees, keeps the squared sines summing to about 1, as
    // three perpendicular axes require. Point 5 of curve 1 is P 55, B 22, T 26: 0.67 + 0.14 +
    // 0.19.
    static constexpr std::array<float, 10> rising{0, 6, 11, 17, 22, 26, 30, 33, 34, 35};
    static constexpr std::array<float, 10> falling{35, 34, 33, 30, 26, 22, 17, 11, 6, 0};
    static constexpr float central[3][3] = {{30, 30, 45}, {30, 45, 30}, {45, 30, 30}};
    if (curve == 4) {
        if (k < 1 || k > 3) return;
        pPl = central[k - 1][0];
        bPl = central[k - 1][1];
        tPl = central[k - 1][2];
        return;
    }
    // An index out of range leaves the three outputs as the caller set them.
    if (k < 1 || k > 10) return;
    const float r = rising[static_cast<std::size_t>(k - 1)], f = falling[static_cast<std::size_t>(k - 1)];
    if (curve == 1) {
        pPl = 55, bPl = r, tPl = f;
    } else if (curve == 2) {
        pPl = f, bPl = 55, tPl = r;
    } else if (curve == 3) {
        pPl = r, bPl = f, tPl = 55;
    }
}

void cStereonet::FrohlichProjection(float pPl, float bPl, float tPl, float& Hpr, float& Vpr) const {
    // A plunge of -1 marks a missing axis; Hpr and Vpr then stay unchanged, so callers initialise
    // them.
    if (pPl == -1.0f || bPl == -1.0f || tPl == -1.0f) return;
    // A tenth of a degree stands in for zero, so that the quotient sin(t) / sin(p) below stays
    // finite for a horizontal P.
    if (pPl == 0) pPl = 0.1f;
    if (bPl == 0) bPl = 0.1f;
    if (tPl == 0) tPl = 0.1f;
    const double p = mFunctions->RAD(pPl), b = mFunctions->RAD(bPl), t = mFunctions->RAD(tPl);
    const double L = mFrohlichL;
    const double quarter = mFunctions->RAD(45.0f);
    const double psi = std::sin(p) == 0 ? std::atan(std::sin(t) / 0.01) - quarter
                                        : std::atan(std::sin(t) / std::sin(p)) - quarter;
    const double z = mFunctions->RAD(35.26f);
    const double g = std::sin(z) * std::sin(b) + std::cos(z) * std::cos(b) * std::cos(psi);
    const double h1 = std::cos(z) * std::sin(b) - std::sin(z) * std::cos(b) * std::cos(psi);
    const double h2 = std::sin(psi) * std::cos(b);
    const double root2 = std::sqrt(2.0);
    const double xg = g == 0 ? root2 * L * h1 / 0.001 : root2 * L * h1 / (3 * g);
    const double yg = g == 0 ? root2 * L * h2 / 0.001 : root2 * L * h2 / (3 * g);
    const double xl = (std::sin(t) * std::sin(t) - std::sin(p) * std::sin(p)) * L / std::sqrt(3.0);
    const double yl = (std::sin(b) * std::sin(b) - 1.0 / 3.0) * L;
    // The result mixes two thirds of a gnomonic projection with one third of a position linear in
    // the squared sines. Both agree at the corners: for a vertical B each gives a height of 2/3 L,
    // which is the SS corner at cy - 2b.
    constexpr double w = 0.666;
    Hpr = static_cast<float>(w * yg + (1 - w) * xl);
    Vpr = static_cast<float>(w * xg + (1 - w) * yl);
}

void cStereonet::PlotFrohlich(float pPl, float bPl, float tPl, int DataColor, bool bFrolichColor,
                              bool bDataColorPalette, bool bStressTensor) {
    if (pPl == -1.0f || bPl == -1.0f || tPl == -1.0f) return;
    float h = 0, v = 0;
    FrohlichProjection(pPl, bPl, tPl, h, v);
    int color = 0;
    // The regime colour takes precedence over the palette colour; with neither flag set the symbol
    // is black.
    if (bFrolichColor) {
        std::string regime;
        mSub->FrohlichRegimeFromPl(static_cast<int>(std::nearbyint(pPl)), static_cast<int>(std::nearbyint(bPl)),
                                   static_cast<int>(std::nearbyint(tPl)), regime);
        if (regime == "XF") {
            color = Rgb(100, 100, 100);
        } else {
            auto fraction = [&](float plunge) {
                const double s = std::sin(mFunctions->RAD(plunge));
                // This is the squared cosine, so a vertical axis gives 0 and a horizontal one 1:
                // the steepest axis has the smallest fraction.
                return static_cast<float>(1 - s * s);
            };
            FrohlichColor(fraction(pPl), fraction(bPl), fraction(tPl), color);
        }
    } else if (bDataColorPalette) {
        color = DataColor;
    }
    float x = mFrohlichCx + h, y = mFrohlichCy - v;
    if (bStressTensor) {
        // The larger red symbol goes first and remains visible as a rim around the smaller
        // coloured one.
        PlotSymbol(x, y, 4, 14, 0xFF);
        PlotSymbol(x, y, 2, 14, color);
    } else {
        PlotSymbol(x, y, 1.5f, 14, color);
    }
}

void cStereonet::FrohlichColor(float fR, float fG, float fB, int& fColor) {
    const float f[3] = {fR, fG, fB};
    bool anyBelow = false;
    for (float x : f)
        if ((1 - x) * 90 < 33.5f) anyBelow = true;
    if (!anyBelow) {
        fColor = Rgb(100, 100, 100);
        return;
    }
    int lead = 1;  // green unless blue or red leads
    // The channel with the smallest fraction leads. On a tie blue goes before red, and red before
    // green.
    if (fB <= fR && fB <= fG)
        lead = 2;
    else if (fR <= fB && fR <= fG)
        lead = 0;
    double value[3] = {};
    const double c = 2 * (255 - 255 * static_cast<double>(f[lead]));
    // A linear ramp that reaches 0 at c = 70 and 215 at c = 215. For fractions 0.6, 0.7, 0.7 red
    // leads with c = 204 and gets 199; the tie gives blue 255, and green gets 153.
    value[lead] = 215 - (215.0 / 145.0) * (145 - (c - 70));
    if (value[lead] < 0) value[lead] = 0;
    // The other two: the smaller fraction gets full intensity; on a tie the later channel.
    int o1 = -1, o2 = -1;
    for (int i = 0; i < 3; ++i) {
        if (i == lead) continue;
        if (o1 < 0)
            o1 = i;
        else
            o2 = i;
    }
    const int full = f[o1] < f[o2] ? o1 : o2;
    const int other = full == o1 ? o2 : o1;
    value[full] = 255;
    value[other] = 2 * (255 - 255 * static_cast<double>(f[other]));
    int rgb[3];
    for (int i = 0; i < 3; ++i) {
        // The ramp can exceed 255, and without the clamp the excess would carry into the next
        // channel of the packed colour.
        const double r = std::nearbyint(value[i]);
        rgb[i] = r > 255 ? 255 : (r < 0 ? 0 : static_cast<int>(r));
    }
    fColor = Rgb(rgb[0], rgb[1], rgb[2]);
}
