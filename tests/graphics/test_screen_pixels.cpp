// Screen drawing checked at pixels where the vector texts cannot show it: the fills.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "StereonetTestSupport.h"

namespace {

struct ScreenNet {
    ScreenNet() : pic(CreatePicture(300, 300)) {
        pic->Scale(0, 0, 300, 300);
        s.TransferPicture(pic.get());
        s.NetRadius(100);
        s.NetCx(150);
        s.NetCy(150);
    }
    // Picture point of a line on the lower-hemisphere equal-area net.
    std::pair<float, float> At(float plunge, float azimuth) const {
        const double d = 3.14159265358 / 180, r = std::sqrt(1 - std::sin(plunge * d));
        return {static_cast<float>(150 + 100 * r * std::sin(azimuth * d)),
                static_cast<float>(150 - 100 * r * std::cos(azimuth * d))};
    }
    int ColorAt(float plunge, float azimuth) const {
        const auto [x, y] = At(plunge, azimuth);
        return pic->Point(x, y);
    }
    std::unique_ptr<Picture> pic;
    cStereonet s;
};

TEST(ScreenPixels, ThrustBeachBallFillsTheLensAroundTheVerticalAxis) {
    ScreenNet n;
    n.s.DrawNetBorder(true, false);  // the black primitive bounds the flood fills
    const float pl[4] = {0, 0, 0, 90}, az[4] = {0, 90, 0, 0};
    n.s.DrawFocalMechanism(pl, az, false);
    EXPECT_EQ(n.ColorAt(80, 0), 0xFF0000);   // near axis 3: filled in the ball's fill colour
    EXPECT_EQ(n.ColorAt(80, 180), 0xFF0000);
    EXPECT_EQ(n.ColorAt(5, 90), 0xFFFFFF);   // near axis 1: left white
    EXPECT_EQ(n.ColorAt(5, 270), 0xFFFFFF);
}

TEST(ScreenPixels, StrikeSlipBallFillsBothTensionQuadrants) {
    ScreenNet n;
    n.s.DrawNetBorder(true, false);
    const float pl[4] = {0, 0, 90, 0}, az[4] = {0, 45, 0, 135};
    n.s.DrawFocalMechanism(pl, az, false);
    EXPECT_EQ(n.ColorAt(20, 135), 0xFF0000);
    EXPECT_EQ(n.ColorAt(20, 315), 0xFF0000);
    EXPECT_EQ(n.ColorAt(20, 45), 0xFFFFFF);
    EXPECT_EQ(n.ColorAt(20, 225), 0xFFFFFF);
}

TEST(ScreenPixels, DataSheetNetDiscAndSolidSymbols) {
    ScreenNet n;
    n.s.DrawNet(false, false, 0);
    EXPECT_EQ(n.ColorAt(45, 30), 0x80FFFF);   // the net's fill colour inside
    EXPECT_EQ(n.pic->Point(5, 5), 0xFFFFFF);  // white outside
    float x = 150, y = 150;
    n.s.PlotSymbol(x, y, 10, 15, 0x0000FF);   // solid triangle: outline and flood fill
    EXPECT_EQ(n.pic->Point(150, 152), 0x0000FF);
    float x2 = 200, y2 = 150;
    n.s.PlotSymbol(x2, y2, 6, 16, 0x00FF00);  // solid square
    EXPECT_EQ(n.pic->Point(201, 149), 0x00FF00);
}

// The filled region of a beach ball in the vector outputs is the region the screen fills: the
// outline (as any vector output draws it) is compared with the flood-filled pixels, point by
// point inside the net, away from the nodal planes.
TEST(ScreenPixels, VectorBeachBallOutlineCoversTheQuadrantsTheScreenFills) {
    const double d = 3.14159265358979 / 180;
    struct Axis { float plunge, azimuth; };
    struct Case { const char* name; Axis p, t; };
    const Case cases[] = {
        {"pure strike-slip, P and T horizontal", {0, 45}, {0, 135}},
        {"strike-slip, P and T horizontal the other way", {0, 135}, {0, 45}},
        {"thrust", {0, 90}, {90, 0}},
        {"normal", {90, 0}, {0, 0}},
        {"P and T of equal plunge", {30, 0}, {30, 109.47f}},
        {"oblique, P steeper", {50, 20}, {20, 240}},
        {"oblique, T steeper", {10, 30}, {65, 250}},
    };
    for (const auto& c : cases) {
        // B completes the right-handed set of P and T (lower hemisphere).
        auto cart = [&](Axis a) {
            return std::array<double, 3>{std::cos(a.plunge * d) * std::cos(a.azimuth * d),
                                         std::cos(a.plunge * d) * std::sin(a.azimuth * d), std::sin(a.plunge * d)};
        };
        const auto P = cart(c.p), T = cart(c.t);
        std::array<double, 3> B{P[1] * T[2] - P[2] * T[1], P[2] * T[0] - P[0] * T[2], P[0] * T[1] - P[1] * T[0]};
        const double n = std::sqrt(B[0] * B[0] + B[1] * B[1] + B[2] * B[2]) * (B[2] < 0 ? -1 : 1);
        for (double& v : B) v /= n;
        double bAz = std::atan2(B[1], B[0]) / d;
        if (bAz < 0) bAz += 360;
        const float pl[4] = {0, c.p.plunge, static_cast<float>(std::asin(std::min(1.0, B[2])) / d), c.t.plunge};
        const float az[4] = {0, c.p.azimuth, static_cast<float>(bAz), c.t.azimuth};

        ScreenNet screen;
        screen.s.DrawNetBorder(true, false);
        screen.s.DrawFocalMechanism(pl, az, false);

        ScreenNet vector;
        vector.s.SVG(true);
        vector.s.DrawFocalMechanism(pl, az, false);
        const int count = cStereonetProbe::OutlinePointCount(vector.s);
        ASSERT_GT(count, 3) << c.name;
        std::vector<std::pair<double, double>> outline;
        for (int i = 1; i <= count; ++i)
            outline.emplace_back(cStereonetProbe::OutlinePointX(vector.s, i), cStereonetProbe::OutlinePointY(vector.s, i));
        // Winding number of the closed outline around a point, and its distance to the outline.
        auto winding = [&](double x, double y) {
            int w = 0;
            for (size_t i = 0; i < outline.size(); ++i) {
                const auto [x1, y1] = outline[i];
                const auto [x2, y2] = outline[(i + 1) % outline.size()];
                const double cross = (x2 - x1) * (y - y1) - (x - x1) * (y2 - y1);
                if (y1 <= y && y2 > y && cross > 0) ++w;
                if (y1 > y && y2 <= y && cross < 0) --w;
            }
            return w;
        };
        auto distance = [&](double x, double y) {
            double best = 1e9;
            for (size_t i = 0; i < outline.size(); ++i) {
                const auto [x1, y1] = outline[i];
                const auto [x2, y2] = outline[(i + 1) % outline.size()];
                const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
                const double t = len2 > 0 ? std::clamp(((x - x1) * dx + (y - y1) * dy) / len2, 0.0, 1.0) : 0;
                best = std::min(best, std::hypot(x - x1 - t * dx, y - y1 - t * dy));
            }
            return best;
        };
        int compared = 0, filled = 0, disagree = 0;
        for (int y = 52; y < 250; y += 4) {
            for (int x = 52; x < 250; x += 4) {
                if (std::hypot(x - 150.0, y - 150.0) > 94 || distance(x, y) < 4) continue;
                const int pixel = screen.pic->Point(static_cast<float>(x), static_cast<float>(y));
                if (pixel != 0xFF0000 && pixel != 0xFFFFFF) continue;  // a drawn line
                const bool onScreen = pixel == 0xFF0000;
                const int w = winding(x, y);
                EXPECT_TRUE(w == 0 || w == 1 || w == -1) << c.name << " at " << x << "," << y;
                ++compared;
                filled += onScreen;
                if (onScreen != (w != 0)) ++disagree;
            }
        }
        EXPECT_GT(compared, 1000) << c.name;
        EXPECT_GT(filled, compared / 5) << c.name;  // two quadrants are filled, not a sliver
        EXPECT_EQ(disagree, 0) << c.name << ": " << disagree << " of " << compared << " points";
    }
}


// Many data's SHmax and Shmin bars drawn at once leave out those a later bar covers pixel for
// pixel; what the picture shows is what drawing every bar in turn shows. The fixture stacks
// bars of one azimuth (and azimuths a hair apart, on the same pixels) of alternating colours,
// so that the last bar of a stack decides its colour, and repeats a few far apart.
TEST(ScreenPixels, RimBarsDrawnAtOnceShowWhatEachBarInTurnShows) {
    using Bar = cStereonet::SHBar;
    const std::vector<Bar> bars = {
        {true, 30.0f, 0xFF},      {true, 31.0f, 0xFF00},      {true, 30.0f, 0xFF},  // red over green
        {false, 120.0f, 0xFF0000}, {true, 30.02f, 0xFF00},                          // then green again
        {true, 200.0f, 0xFF},     {false, 120.0f, 0xFF},      {true, -1.0f, 0xFF},
        {true, 201.0f, 0xFF00FF}, {true, 200.0f, 0xFF},       {false, 300.0f, 0},
        {false, 121.0f, 0xFF0000}, {true, 75.5f, 0xFFFF},     {true, 75.5f, 0xFFFF}};
    for (const bool lateral : {false, true}) {
        ScreenNet each, once;
        for (ScreenNet* n : {&each, &once}) {
            n->pic->DrawWidth(2);
            n->s.LateralProjection(lateral);
            if (lateral) {
                n->s.RotationData(90, 0, 60, 1);
                n->s.RotationData(0, 90, -90, 2);
            }
        }
        for (const Bar& b : bars) each.s.plotSH(b.max ? "max" : "min", b.azimuth, b.color);
        once.s.plotSHBars(bars);
        int differ = 0, inked = 0;
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < 300; ++x) {
                const int c = each.pic->Point(static_cast<float>(x), static_cast<float>(y));
                differ += c != once.pic->Point(static_cast<float>(x), static_cast<float>(y));
                inked += c != 0xFFFFFF;
            }
        EXPECT_GT(inked, 500) << lateral;
        EXPECT_EQ(differ, 0) << lateral;
        EXPECT_EQ(once.pic->DrawWidth(), 2) << lateral;
    }

    // Fewer lines for the same picture; an export keeps every bar.
    RecordingPicture rec(300, 300);
    cStereonet s;
    s.TransferPicture(&rec);
    s.NetRadius(100);
    s.NetCx(150);
    s.NetCy(150);
    s.plotSHBars(bars);
    EXPECT_EQ(rec.lines.size(), 4u * 10u);  // 13 bars with a direction, 3 of them covered later
    s.SVG(true);
    s.plotSHBars(bars);
    EXPECT_EQ(CountOf(s.NetSVGString(), "<path"), 13 * 4);
}

}  // namespace
