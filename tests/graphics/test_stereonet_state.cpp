/*
 * Checks the state that cStereonet keeps between drawings: clamped and plain setters, values at
 * creation, the numbered graphic slots, the text scale, the file name and the PostScript colour
 * text. No picture is attached. Each test makes its own net, so nothing carries over from one to
 * the next, and cStereonetProbe reads the fields that these tests do not reach through a getter.
 */
#include <gtest/gtest.h>

#include "StereonetTestSupport.h"

namespace {

TEST(StereonetState, ClampsAndPlainSetters) {
    cStereonet s;
    s.NetRadius(-5);
    EXPECT_EQ(s.NetRadius(), 0);
    s.NetRadius(120.5f);
    EXPECT_EQ(s.NetRadius(), 120.5f);
    s.SymbolSize(-2);
    EXPECT_EQ(s.SymbolSize(), 0);
    s.SymbolSize(3);
    EXPECT_EQ(s.SymbolSize(), 3);
    // Unlike the radius and the symbol size, the centre is not clamped at zero and may lie outside
    // the picture.
    s.NetCx(-4);
    EXPECT_EQ(s.NetCx(), -4);
}

TEST(StereonetState, DefaultsAtCreation) {
    cStereonet s;
    EXPECT_EQ(s.CurrentLineWidth(), 0.5f);
    EXPECT_EQ(s.CurrentLineStyle(), 0);
    EXPECT_EQ(s.PCTHeightScale(), 1);
    EXPECT_EQ(s.TextScale(), 1);
    EXPECT_EQ(cStereonetProbe::SVGDashAttribute(s), " stroke-dasharray= \"none\"");
    EXPECT_FLOAT_EQ(cStereonetProbe::sngNet_BorderLineWidth(s), 1.5f);
    EXPECT_EQ(cStereonetProbe::lngNet_FillColor(s), 0x80FFFF);
    EXPECT_FLOAT_EQ(cStereonetProbe::intSlipArrow_Scale(s), 1.2f);
}

TEST(StereonetState, GraphicSlotsStoreByTheirRules) {
    cStereonet s;
    s.GraphicSingles(1, 0.7f);
    // Line widths are stored with 0.01 added, 0.7 becoming 0.71, while the opacity in slot 0 is
    // stored as given.
    EXPECT_FLOAT_EQ(cStereonetProbe::sngPicture_BorderLineWidth(s), 0.71f);
    s.GraphicSingles(0, 0.8f);
    EXPECT_FLOAT_EQ(cStereonetProbe::sngRose_Opacity(s), 0.8f);
    // Slots 2, 30 and -1 must leave the border width of slot 1 alone.
    s.GraphicSingles(2, 9);
    s.GraphicSingles(30, 9);
    s.GraphicSingles(-1, 9);
    EXPECT_FLOAT_EQ(cStereonetProbe::sngPicture_BorderLineWidth(s), 0.71f);
    s.GraphicSingles(9, 2);
    EXPECT_DOUBLE_EQ(cStereonetProbe::Pole_Width(s), 2.01);
    s.GraphicSingles(10, 1);
    EXPECT_DOUBLE_EQ(s.GreatCircle_LineWidth, 1.01);

    // The scale is stored as 1 + value / 10. The value 2 gives 1.2, which is also the default, so
    // only the 5 that follows, giving 1.5, shows that the slot is written.
    s.GraphicIntegers(7, 2);
    EXPECT_FLOAT_EQ(cStereonetProbe::intSlipArrow_Scale(s), 1.2f);
    s.GraphicIntegers(7, 5);
    EXPECT_FLOAT_EQ(cStereonetProbe::intSlipArrow_Scale(s), 1.5f);
    s.GraphicIntegers(4, 99);
    s.GraphicIntegers(0, 7);
    EXPECT_EQ(cStereonetProbe::intDashPattern_Dash(s), 7);

    // True is passed as -1, and the field keeps that number rather than 1.
    s.GraphicBooleans(3, -1);
    EXPECT_EQ(cStereonetProbe::bNet_Ticks(s), -1);
}

TEST(StereonetState, HistoFillColourAndSlot25AreOneField) {
    cStereonet s;
    s.GraphicLongs(25, 0x123456);
    EXPECT_EQ(s.HistoFillColor(), 0x123456);
    s.HistoFillColor(0xFF);
    EXPECT_EQ(s.HistoFillColor(), 0xFF);
    s.GraphicLongs(25, 7);
    EXPECT_EQ(s.HistoFillColor(), 7);
}

TEST(StereonetState, DisplayTextSize) {
    cStereonet s;
    // Settings 0 and 3 come after the reducing ones, so they also show that the scale returns to
    // 1.
    const struct { int setting; float scale; } cases[] = {{2, 0.66667f}, {1, 0.8f}, {0, 1.0f}, {3, 1.0f}};
    for (const auto& c : cases) {
        s.DisplayTextSize(c.setting);
        EXPECT_EQ(s.TextScale(), c.scale) << c.setting;
    }
}

TEST(StereonetState, GraphicFileNameKeepsNameAndExtension) {
    cStereonet s;
    s.GraphicFileName("/home/geo/results/net.eps");
    EXPECT_EQ(s.GraphicFileName(), "net.eps");
    // An empty name keeps the previous one. Slash and backslash both end the directory part.
    s.GraphicFileName("");
    EXPECT_EQ(s.GraphicFileName(), "net.eps");
    s.GraphicFileName("C:\\Data\\Site 1.svg");
    EXPECT_EQ(s.GraphicFileName(), "Site 1.svg");
}

TEST(StereonetState, EpsDrawColorOnlyInTheFirstFlavour) {
    cStereonet s;
    s.EPS2(true);
    s.EPSDrawColor(255);
    EXPECT_EQ(s.NetEpsString(), "");
    s.EPS(true);
    s.EPSDrawColor(255);
    // Red sits in the lowest byte, and channels are divided by 256: 255 / 256 = 0.9961.
    EXPECT_EQ(s.NetEpsString(), "\r\n/DeviceRGB setcolorspace 0.9961 0 0 setcolor");
    EXPECT_EQ(s.NetEpsString(), s.NetEpsString());  // reading does not clear
}

}  // namespace
