// Text colours that read on their background: the contrast measure and the darkened shade.
#include <gtest/gtest.h>

#include "graphics/ColourContrast.h"

namespace {

constexpr int kGrey = 0xE0E0E0;  // the processing grid's rows

TEST(ColourContrast, RatioOfKnownPairs) {
  EXPECT_NEAR(ColourContrast::Ratio(0x000000, 0xFFFFFF), 21.0, 1e-9);
  EXPECT_NEAR(ColourContrast::Ratio(0xFFFFFF, 0x000000), 21.0, 1e-9);
  EXPECT_NEAR(ColourContrast::Ratio(0x777777, 0x777777), 1.0, 1e-9);
  // Mid grey #767676 on white: the usual 4.54.
  EXPECT_NEAR(ColourContrast::Ratio(0x767676, 0xFFFFFF), 4.54, 0.01);
  // Yellow on light grey: hardly visible.
  EXPECT_LT(ColourContrast::Ratio(0x00FFFF, kGrey), 1.5);
}

TEST(ColourContrast, ReadableShadeKeepsTheHueAndReadsOnTheGrey) {
  struct Case {
    const char* name;
    int colour;
  };
  // 0xBBGGRR: yellow, green, red, blue, the neutral grey of the Frohlich classes, black.
  const Case cases[] = {{"yellow", 0x00FFFF}, {"green", 0x00D700}, {"red", 0x0000FF},
                        {"blue", 0xFF0000},   {"grey", 0x646464},   {"black", 0x000000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int shade = ColourContrast::ReadableOn(c.colour, kGrey);
    EXPECT_GE(ColourContrast::Ratio(shade, kGrey), 4.5);
    // The same hue: each channel scaled by one factor, none grows.
    for (int shift : {0, 8, 16}) EXPECT_LE((shade >> shift) & 0xFF, (c.colour >> shift) & 0xFF);
    if (ColourContrast::Ratio(c.colour, kGrey) >= 4.5) {
      EXPECT_EQ(shade, c.colour) << "a readable colour stays";
    }
  }
  // Yellow becomes a dark olive, not black: red and green stay equal and blue stays 0.
  const int olive = ColourContrast::ReadableOn(0x00FFFF, kGrey);
  EXPECT_EQ(olive & 0xFF, (olive >> 8) & 0xFF);
  EXPECT_EQ(olive >> 16, 0);
  EXPECT_GT(olive & 0xFF, 0x40);
}

}  // namespace
