/*
 * Pins down the scalar helpers of cOrvaneFunctions: inverse trigonometry, extremes, standard
 * deviation, slip codes, swaps, colour ramps and display fonts. The tests call one helper at a
 * time and compare with fixed numbers, often exactly, because edge values and rounding are part of
 * what is kept. The colour functions have a second result: besides returning a number they leave
 * an "rgb(...)" text in a member of the object, which has to be read before the next colour call
 * replaces it.
 */
#include "geometry/cOrvaneFunctions.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets its own f, so a colour text left by one test cannot reach another.
class ScalarMaths : public ::testing::Test {
protected:
    cOrvaneFunctions f;
};

} // namespace

TEST_F(ScalarMaths, InverseFunctionsKeepTheirEdgeConventions)
{
    // The right angle is the rounded 1.570796f, while ASIN(1) gives 1.570796327. ACOS returns 0 at
    // -1 as well as at 1, and arguments outside -1 to 1 give 0 in both functions instead of NaN.
    EXPECT_EQ(f.ACOS(0.0), 1.570796f);
    EXPECT_EQ(f.ACOS(1.0), 0.0f);
    EXPECT_EQ(f.ACOS(-1.0), 0.0f);
    EXPECT_EQ(f.ACOS(1.0000001), 0.0f);
    EXPECT_NEAR(f.ACOS(-0.5), -1.047198f, 1e-6);
    EXPECT_NEAR(f.ACOS(0.5), 1.047198f, 1e-6);
    EXPECT_EQ(f.ASIN(1.0f), 1.570796327);
    EXPECT_EQ(f.ASIN(-1.0f), -1.570796327);
    EXPECT_NEAR(f.ASIN(-0.5f), -0.523599, 1e-6);
    EXPECT_EQ(f.ASIN(2.0f), 0.0);
    EXPECT_EQ(f.ASIN(-1.5f), 0.0);
    EXPECT_EQ(f.CTAN(0.0f), 1e20f);
    EXPECT_NEAR(f.CTAN(0.7853982f), 1.0f, 1e-6);
}

TEST_F(ScalarMaths, DegreesUseTheirOwnPi)
{
    // Shown with seven significant digits, as the program shows a Single.
    ScopedDecimalSeparator dot(".");
    // 1.570796 * 180 / 3.14159265358 is about 89.99998, just short of a right angle, whereas the
    // longer constant of ASIN rounds to exactly 90 as a Single.
    EXPECT_EQ(mOrvaneMain::SingleToLocaleString(f.DEG(f.ACOS(0.0))), "89.99998");
    EXPECT_LT(f.DEG(f.ACOS(0.0)), 90.0f);
    EXPECT_EQ(f.DEG(f.ASIN(1.0f)), 90.0f);
    EXPECT_DOUBLE_EQ(f.RAD(180.0f), 3.14159265358);
    EXPECT_EQ(f.DEG(3.14159265358), 180.0f);
}

TEST_F(ScalarMaths, Extremes)
{
    EXPECT_EQ(f.AMAX(1, 3, 2), 3.0f);
    EXPECT_EQ(f.AMAX(5, 3, 7), 7.0f);
    EXPECT_EQ(f.AMIN(1, 3, 2), 1.0f);
    EXPECT_EQ(f.AMIN(5, 3, -7), -7.0f);
}

TEST_F(ScalarMaths, FindMax)
{
    const std::vector<float> data{5, 2, 9, 1};
    // The range includes both ends. It gives 0 when the start is negative or not below the end, so
    // even the one-element range 1 to 1 yields 0.
    EXPECT_EQ(f.FINDMAX(data, 0, 3), 9.0f);
    EXPECT_EQ(f.FINDMAX(data, 1, 1), 0.0f);
    EXPECT_EQ(f.FINDMAX(data, -1, 3), 0.0f);
    EXPECT_EQ(f.FINDMAX(data, 3, 2), 0.0f);
    // The start is compared with the end before it is rounded: 2.6 is below 3, then becomes index
    // 3 and reads the value 1. Cutting it to 2 would have given 9.
    EXPECT_EQ(f.FINDMAX(data, 2.6f, 3), 1.0f);
    // A range beyond the array is read as far as the array goes.
    EXPECT_EQ(f.FINDMAX(data, 1, 50), 9.0f);
    EXPECT_EQ(f.FINDMAX(data, 10, 50), 0.0f);
}

TEST_F(ScalarMaths, StandardDeviation)
{
    struct Case {
        std::vector<float> values;
        std::vector<float> weights;
        bool weighting;
        float mean;
        float sd;
    };
    // Element 0 is a filler and -999 marks a value to skip. Unweighted, the divisor is the count
    // less one: for 2 and 4 it is sqrt(2 / 1) = 1.414214. Weighted, it is the sum of weights less
    // one: the mean is (2 + 12) / 4 = 3.5 and the deviation sqrt((2.25 + 0.75) / 3) = 1. Where the
    // divisor is 0, as with weights 0.5 and 0.5, the deviation is 0.
    const Case cases[] = {
        {{0, 2, 4}, {}, false, 3.0f, 1.414214f},
        {{0, 7}, {}, false, 7.0f, 0.0f},
        {{0, -999}, {}, false, 0.0f, 0.0f},
        {{0, 2, -999, 4}, {}, false, 3.0f, 1.414214f},
        {{0, 2, 4}, {0, 1, 3}, true, 3.5f, 1.0f},
        {{0, 2, 4}, {0, 0.5f, 0.5f}, true, 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows that a result of 0 was really written.
        float mean = -1.0f;
        float sd = -1.0f;
        f.StandartDev(static_cast<int>(c.values.size()) - 1, c.weighting, c.values, c.weights,
                      mean, sd);
        EXPECT_NEAR(mean, c.mean, 1e-6);
        EXPECT_NEAR(sd, c.sd, 1e-6);
    }
}

TEST_F(ScalarMaths, StandardDeviationStaysWithinTheArrays)
{
    const std::vector<float> values{0, 2, 4};
    const std::vector<float> weights{0, 1};
    float mean = 0.0f;
    float sd = 0.0f;
    // The count of 10 exceeds the data, so only 2 and 4 are used. In the weighted call the shorter
    // weights array sets the limit: one value remains, with mean 2 and deviation 0.
    f.StandartDev(10, false, values, weights, mean, sd);
    EXPECT_FLOAT_EQ(mean, 3.0f);
    f.StandartDev(2, true, values, weights, mean, sd);
    EXPECT_FLOAT_EQ(mean, 2.0f);
    EXPECT_EQ(sd, 0.0f);
}

TEST_F(ScalarMaths, SlipCodesBothWays)
{
    const std::pair<const char*, int> table[] = {
        {"XX", 0},   {"NX", 10},  {"ND", 11},  {"NS", 12},  {"E", 13},   {"IX", -10},
        {"ID", -11}, {"IS", -12}, {"C", -13},  {"XA", 20},  {"FA", 21},  {"BA", 22},
        {"SA", -24}, {"TJ", 23},  {"CJ", -23}, {"HJ", 25},  {"XJ", 30},  {"DJ", 31},
        {"SJ", 32},  {"NJ", 33},  {"IJ", 34},  {"MJ", 35},  {"UJ", 36},  {"BJ", 40},
    };
    for (const auto& [code, number] : table) {
        EXPECT_EQ(f.CODESLIP(code), number) << code;
        EXPECT_EQ(f.FullSlip(number), code) << number;
    }
    // Codes are matched exactly, with no change of case and no trimming; an unknown code gives 0,
    // the number of XX.
    EXPECT_EQ(f.CODESLIP("nx"), 0);
    EXPECT_EQ(f.CODESLIP(" NX"), 0);
    EXPECT_EQ(f.CODESLIP(""), 0);
    // The sign matters: -24 is SA, but 24 belongs to no code.
    for (int number : {14, 24, 26, 1, -1})
        EXPECT_EQ(f.FullSlip(number), "XX") << number;
}

TEST_F(ScalarMaths, Swaps)
{
    int a = 1, b = 2;
    f.SwapInteger(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    f.SwapLong(a, b);
    EXPECT_EQ(a, 1);
    float x = 1.5f, y = 2.5f;
    f.SwapSingle(x, y);
    EXPECT_EQ(x, 2.5f);
    std::string s = "a", t = "b";
    f.SwapString(s, t);
    EXPECT_EQ(s, "b");
    EXPECT_EQ(t, "a");
}

TEST_F(ScalarMaths, RprimeColourRamp)
{
    struct Case {
        float rprime;
        int colour;
        const char* text;
    };
    // The number is red + 256 * green + 65536 * blue. At 0.75, halfway from red to yellow, green
    // is 127.5 rounded to 128, hence 255 + 128 * 256.
    const Case cases[] = {
        {0.0f, 127, "rgb(127,0,0)"},        {0.5f, 255, "rgb(255,0,0)"},
        {0.75f, 255 + 128 * 256, "rgb(255,128,0)"},
        {1.0f, 65535, "rgb(255,255,0)"},    {1.5f, 65280, "rgb(0,255,0)"},
        {2.0f, 16776960, "rgb(0,255,255)"}, {2.5f, 16711680, "rgb(0,0,255)"},
        {3.0f, 8323072, "rgb(0,0,127)"},    {3.5f, 0, "rgb(0,0,0)"},
        {-0.5f, 0, "rgb(0,0,0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.RprimeColor(c.rprime), c.colour) << c.rprime;
        EXPECT_EQ(f.strSlipTendencyColorRGB, c.text) << c.rprime;
    }
}

TEST_F(ScalarMaths, RprimeColourOutsideTheRampKeepsThePreviousText)
{
    f.RprimeColor(1.0f);
    // These values return a number but do not touch the text, which still belongs to the call with
    // 1.0.
    EXPECT_EQ(f.RprimeColor(4.0f), 16711680);
    EXPECT_EQ(f.RprimeColor(-1.0f), 255);
    EXPECT_EQ(f.strSlipTendencyColorRGB, "rgb(255,255,0)");
}

TEST_F(ScalarMaths, SlipTendencyColourRunsTheRprimeRampBackwards)
{
    // Value 1 matches the ramp at 0 and value 0 the ramp at 3. The text goes into the same member
    // that RprimeColor uses.
    EXPECT_EQ(f.SlipTendencyColor(1.0f), 127);
    EXPECT_EQ(f.strSlipTendencyColorRGB, "rgb(127,0,0)");
    EXPECT_EQ(f.SlipTendencyColor(0.0f), 8323072);
    EXPECT_EQ(f.strSlipTendencyColorRGB, "rgb(0,0,127)");
}

TEST_F(ScalarMaths, RedToBlueRamp)
{
    struct Case {
        float value;
        int colour;
        const char* text;
    };
    // Each quarter of the range moves one channel through 255, so 0.1 gives green 0.1 * 4 * 255 =
    // 102.
    const Case cases[] = {
        {0.0f, 16711680, "rgb(0,0,255)"},          {0.1f, 102 * 256 + 16711680, "rgb(0,102,255)"},
        {0.25f, 16776960, "rgb(0,255,255)"},       {0.5f, 65280, "rgb(0,255,0)"},
        {0.75f, 65535, "rgb(255,255,0)"},          {0.9f, 255 + 102 * 256, "rgb(255,102,0)"},
        {1.0f, 255, "rgb(255,0,0)"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(f.RedToBlueColor(c.value), c.colour) << c.value;
        EXPECT_EQ(f.strRedToBlueColorRGB, c.text) << c.value;
    }
    EXPECT_EQ(f.RedToBlueColor(-0.1f), 255);
    EXPECT_EQ(f.RedToBlueColor(1.5f), 16711680);
    EXPECT_EQ(f.strRedToBlueColorRGB, "rgb(255,0,0)");
}

TEST_F(ScalarMaths, RprimeGrey)
{
    // 65793 is 65536 + 256 + 1 and puts one level into all three channels. The level is 255 *
    // value / 3, so 1.5 gives 127.5, rounded to 128; values outside 0 to 3 are held at the ends.
    EXPECT_EQ(f.RprimeGrey(0.0f), 0);
    EXPECT_EQ(f.RprimeGrey(1.0f), 85 * 65793);
    EXPECT_EQ(f.RprimeGrey(1.5f), 128 * 65793);
    EXPECT_EQ(f.RprimeGrey(3.0f), 255 * 65793);
    EXPECT_EQ(f.RprimeGrey(3.2f), 255 * 65793);
    EXPECT_EQ(f.RprimeGrey(-1.0f), 0);
}

TEST_F(ScalarMaths, DisplayFont)
{
    EXPECT_EQ(f.DisplayFontSize(0), 10);
    EXPECT_EQ(f.DisplayFontSize(1), 8);
    EXPECT_EQ(f.DisplayFontSize(2), 8);
    EXPECT_EQ(f.DisplayFontSize(3), 10);
    EXPECT_EQ(f.DisplayFont(1), "MS Sans Serif");
    EXPECT_EQ(f.DisplayFont(2), "MS Serif");
}
