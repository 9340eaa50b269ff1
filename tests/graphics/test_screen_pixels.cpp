// Screen drawing checked at pixels where the vector texts cannot show it: the fills.
#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
