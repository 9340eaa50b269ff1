/*
 * Checks how numbers are read from typed text and written back, with either a comma or a dot as
 * decimal sign. Strict readers take the whole text or nothing, a lenient one takes the number at
 * the start, and the writers differ in separator, padding and digits. Tests on the NumberTexts
 * fixture run under the separators of SeparatorTest, with Local turning the comma of an expected
 * text into the current one. The larger tests use the C library as reference, which is valid only
 * while its locale has a dot, and the last one checks that a comma locale changes nothing.
 */
#include "SeparatorTest.h"
#include "support/CommaLocale.h"

#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using namespace mOrvaneMain;

class NumberTexts : public SeparatorTest {
protected:
    cOrvaneFunctions f;
};
ORVANE_BOTH_SEPARATORS(NumberTexts);

// The whole text must be one number, with spaces around it allowed and either sign for the
// decimals. Anything else gives 0, including two separators as in 1,234.5, an exponent without
// digits, a trailing letter, and 1e60, which is beyond a single. A result of 0 therefore does not
// tell a bad text from a typed zero.
TEST_P(NumberTexts, SingleFromStringReadsEitherSignAndRejectsMalformedTexts)
{
    struct Case {
        const char* text;
        float value;
    };
    const Case cases[] = {
        {"12.5", 12.5f}, {"12,5", 12.5f},  {" 12,5 ", 12.5f}, {"1e3", 1000.0f}, {"-3", -3.0f},
        {"+4", 4.0f},    {".5", 0.5f},     {"5.", 5.0f},      {"", 0.0f},       {"abc", 0.0f},
        {"-", 0.0f},     {"--5", 0.0f},    {"1-2", 0.0f},     {"-N", 0.0f},     {"1,234.5", 0.0f},
        {".", 0.0f},     {"1e", 0.0f},     {"1e+", 0.0f},     {"12/045", 0.0f}, {"1e60", 0.0f},
        {"5W", 0.0f},    {"2.5E", 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SingleFromString(c.text), c.value) << "text '" << c.text << "'";
}

TEST_P(NumberTexts, CharacterReplacements)
{
    // All separators in the text are converted, not just the first, so a list of numbers can be
    // passed in one go.
    EXPECT_EQ(ToLocaleDecimal("1.5;2,5"), Local("1,5;2,5"));
    EXPECT_EQ(ToDotDecimal("1,5/2,5"), "1.5/2.5");
    EXPECT_EQ(TabToComma("a\tb\t"), "a,b,");
    // Each replaces its own character only.
    EXPECT_EQ(ToDotDecimal("1,5\t2.5"), "1.5\t2.5");
    EXPECT_EQ(TabToComma("1,5\t2.5"), "1,5,2.5");
    EXPECT_EQ(ToDotDecimal(""), "");
    EXPECT_EQ(TabToComma(""), "");
}

// The number of characters decides. One gets a zero decimal, two digits split as 3,5, three as
// 12,5, and of four digits the last is dropped, so 1234 becomes 12,3. A separator in first place
// gives 0,0. An empty text and one of five characters come back unchanged.
TEST_P(NumberTexts, FormatSubsetIndex)
{
    const std::pair<const char*, const char*> cases[] = {
        {"3", "3,0"},     {"3.", "3,0"},     {"35", "3,5"},     {"1.5", "1,5"},
        {"12,", "12,0"},  {"125", "12,5"},   {"12.5", "12,5"},  {"123,", "12,0"},
        {"1234", "12,3"}, {",7", "0,0"},     {",789", "0,0"},   {"99,9", "99,9"},
        {"12345", "12345"}, {"", ""},
    };
    for (const auto& [typed, result] : cases)
        EXPECT_EQ(FormatSubsetIndex(typed), Local(result)) << "typed '" << typed << "'";
}

TEST_P(NumberTexts, FormatSubsetIndexKeepsMultiByteCharactersWhole)
{
    // Two characters, the second not the separator: first, separator, second.
    EXPECT_EQ(FormatSubsetIndex("1\xC3\xA9"), Local("1,\xC3\xA9"));
}

TEST_P(NumberTexts, CheckValues)
{
    EXPECT_EQ(BooleanToCheckValue(true), 1);
    EXPECT_EQ(BooleanToCheckValue(false), 0);
    EXPECT_TRUE(CheckValueToBoolean(1));
    EXPECT_FALSE(CheckValueToBoolean(0));
    // Just 1 counts as checked; 2 and -1 are false, unlike in a plain C++ conversion of an int to
    // bool.
    EXPECT_FALSE(CheckValueToBoolean(2));
    EXPECT_FALSE(CheckValueToBoolean(-1));
}

// The value is rounded to four decimals and trailing zeros are dropped, so 0.00004 ends as a bare
// 0 with no exponent. In 1.03125 the half falls after an even 2, which stays, and in 1.09375 after
// an odd 7, which becomes 8.
TEST_P(NumberTexts, SingleToDotStringAlwaysWritesADot)
{
    EXPECT_EQ(SingleToDotString(12.345678f), "12.3457");
    EXPECT_EQ(SingleToDotString(0.5f), "0.5");
    EXPECT_EQ(SingleToDotString(100.0f), "100");
    EXPECT_EQ(SingleToDotString(-3.25f), "-3.25");
    EXPECT_EQ(SingleToDotString(0.0f), "0");
    EXPECT_EQ(SingleToDotString(0.00004f), "0");
    // 1.03125 is exact in binary: the half goes to the even digit.
    EXPECT_EQ(SingleToDotString(1.03125f), "1.0312");
    EXPECT_EQ(SingleToDotString(1.09375f), "1.0938");
}

TEST(NumberTextDigits, SevenSignificantDigitsAsPrintfWritesThem)
{
    // Every float of a few binades around the switches to exponents and around the roundings
    // that carry into a new digit, written as "%.7G" writes them in the C locale.
    std::vector<float> values;
    for (float start : {1e-5f, 9.5e-5f, 0.0999f, 0.9999f, 1.0f, 999.9f, 9999.99f, 999999.9f, 9999999.0f, 1e7f}) {
        // nextafter moves to the adjacent float, so each start covers 20000 neighbours without a
        // gap.
        float v = start;
        for (int i = 0; i < 20000; ++i, v = std::nextafter(v, 1e30f)) values.push_back(v);
    }
    // Running through the bit patterns samples the positive floats from the smallest subnormal up
    // to just below 0x7F800000, the pattern of infinity. The odd step changes the low bits as well
    // as the exponent, and gives some 32,600 values.
    for (unsigned bits = 1; bits < 0x7F800000u; bits += 0x10001u) {
        float v;
        // Copying the bytes is the well-defined way to view an integer's bits as a float; a
        // pointer cast would break the aliasing rules.
        std::memcpy(&v, &bits, sizeof v);
        values.push_back(v);
    }
    int wrong = 0;
    for (float v : values)
        for (float x : {v, -v}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.7G", static_cast<double>(x));
            // This test is not on the separator fixture and compares with dot texts, so it needs
            // the dot as the separator in force.
            const std::string text = SingleToLocaleString(x);
            // The mismatches are all counted, but only the first five are printed, so that one
            // systematic error does not flood the log.
            if (text != expected && ++wrong <= 5)
                ADD_FAILURE() << std::hexfloat << x << ": " << text << " instead of " << expected;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_P(NumberTexts, SingleToLocaleStringUsesTheSeparator)
{
    EXPECT_EQ(SingleToLocaleString(0.35f), Local("0,35"));
    EXPECT_EQ(SingleToLocaleString(1.65f), Local("1,65"));
    EXPECT_EQ(SingleToLocaleString(15.0f), "15");
    // Seven significant digits are written, so a third shows seven threes.
    EXPECT_EQ(SingleToLocaleString(1.0f / 3.0f), Local("0,3333333"));
}

TEST_P(NumberTexts, ShownNumbersAreWrittenFromTheirRoundedValue)
{
    // Differences and sums of rounded Singles are not rounded: written as they are they show
    // their last binary digits.
    ASSERT_EQ(SingleToLocaleString(0.25f - 0.18f), Local("0,06999999"));
    struct Case {
        float value;
        int decimals;
        const char* text;
    };
    // The number of decimals is an upper limit: 45 to one decimal stays 45. Halves go to the even
    // digit, and 0.125 and 0.375 are exact in binary, so they are true halves: 0.125 gives 0,12
    // and -0.375 gives -0,38.
    const Case cases[] = {
        {0.25f - 0.18f, 2, "0,07"}, {1.07f - 1.0f, 2, "0,07"}, {2.0f - 0.93f, 2, "1,07"},
        {0.07000001f, 2, "0,07"},   {2.5f, 0, "2"},            {3.5f, 0, "4"},
        {0.125f, 2, "0,12"},        {-0.375f, 2, "-0,38"},     {12.34567f, 1, "12,3"},
        {45.0f, 1, "45"},           {0.0f, 2, "0"},            {1234567.0f, 2, "1234567"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RoundedToLocaleString(c.value, c.decimals), Local(c.text))
            << c.value << " to " << c.decimals << " decimals";
}

// The digits at the start of the text are padded with zeros on the left, or cut on the right, to
// the width: 7 becomes 007 and 1234 becomes 123. Reading stops at the first other character, so a
// decimal part or a degree sign drops out, and a minus in front leaves only zeros. An empty text
// or a width of 0 or less gives an empty result.
TEST_P(NumberTexts, StringFormat)
{
    struct Case {
        const char* text;
        int width;
        const char* result;
    };
    const Case cases[] = {
        {"7", 3, "007"},   {"45.7", 2, "45"}, {"123\xC2\xB0", 3, "123"}, {"1234", 3, "123"},
        {"-5", 2, "00"},   {"abc", 3, "000"}, {"7", 0, ""},              {"", 3, ""},
        {"7", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.StringFormat(c.text, c.width), c.result) << c.text << " width " << c.width;
}

TEST_P(NumberTexts, StringFormatDecimalFromSng)
{
    struct Case {
        float value;
        int digits;
        int decimals;
        const char* result;
    };
    const Case cases[] = {
        {7.46f, 2, 1, "07,5"},     {45.0f, 2, 0, "45"},        {89.96f, 2, 1, "90,0"},
        {89.999f, 2, 3, "89,999"}, {89.9996f, 2, 3, "90,000"}, {0.0f, 2, 3, "00,000"},
        {0.5f, 1, 2, "0,50"},      {123.4f, 3, 3, "123,400"},  {6.5f, 2, 0, "06"},
        {7.5f, 2, 0, "08"},        {2.25f, 1, 1, "2,2"},       {360.0f, 3, 0, "360"},
        {1234.0f, 3, 0, "123"},    {5.0f, 2, -1, "05"},
        // Negative values keep their sign unless they round to zero.
        {-5.25f, 2, 1, "-05,2"},   {-0.0001f, 2, 3, "00,000"}, {-0.0f, 2, 3, "00,000"},
        {-0.4f, 2, 0, "00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.StringFormatDecimalFromSng(c.value, c.digits, c.decimals), Local(c.result))
            << c.value << " " << c.digits << " " << c.decimals;
}

// Either separator is accepted, and rounding can carry into the whole part, as 0.996 to two
// decimals gives 1,00. A text that is no number is written as zero, but an empty one stays empty,
// so a blank field does not turn into a value.
TEST_P(NumberTexts, StringFormatDecimalFromStr)
{
    struct Case {
        const char* text;
        int digits;
        int decimals;
        const char* result;
    };
    const Case cases[] = {
        {"45,96", 2, 1, "46,0"}, {"45.96", 2, 1, "46,0"}, {"0.996", 1, 2, "1,00"},
        {"5", 2, 1, "05,0"},     {"3.7", 2, 0, "04"},     {"3.5", 2, 0, "03"},
        {"2.5", 2, 0, "02"},     {"abc", 2, 1, "00,0"},   {"", 2, 1, ""},
        {"--5", 2, 1, "00,0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.StringFormatDecimalFromStr(c.text, c.digits, c.decimals), Local(c.result))
            << c.text;
}

// The parts on either side of the slash are formatted separately, the first to two whole digits
// and the second to three. A third part is dropped, and a missing one leaves its side empty with
// the slash in place. 359.99 rounds to 360 and is not brought back to 000.
TEST_P(NumberTexts, StringFormatORD)
{
    const std::tuple<const char*, int, const char*> cases[] = {
        {"5/30", 0, "05/030"},         {"45.5/123", 1, "45,5/123,0"},
        {"45,96/359.99", 0, "46/360"}, {"90/0", 3, "90,000/000,000"},
        {"45/120/7", 0, "45/120"},     {"45", 0, "45/"},
        {"", 0, "/"},
    };
    for (const auto& [text, decimals, result] : cases)
        EXPECT_EQ(f.StringFormatORD(text, decimals), Local(result)) << text;
}

// A text without a separator is taken as the decimal alone and gets a zero in front; one that has
// a separator is left as it is.
TEST_P(NumberTexts, IndexOut)
{
    EXPECT_EQ(f.IndexOut("5"), Local("0,5"));
    EXPECT_EQ(f.IndexOut(Local("12,5")), Local("12,5"));
    EXPECT_EQ(f.IndexOut(""), "");
}

TEST_P(NumberTexts, OUTDATA)
{
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 11, 1, 0), "45/120");
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 11, 2, 0), "30/075");
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 21, 3, 0), "120/45  30/075");
    EXPECT_EQ(f.OUTDATA(0, 0, 30, 75, 35, 2, 0), "255/60");
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 11, 0, 0), "XXXXXX");
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 11, 2, 3), Local("30,000/075,000"));
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 31, 1, 0), "XXXXXX");
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 14, 3, 0), "45/120  ");
    EXPECT_EQ(f.OUTDATA(45, 120, 30, 75, 4, 2, 0), "075/30");
}

// The dot is kept under either separator, and a value below 1 has no zero before it, so 0.5 is
// written .5.
TEST_P(NumberTexts, SVALUEIsLocaleIndependent)
{
    EXPECT_EQ(f.SVALUE(45.0f), "45");
    EXPECT_EQ(f.SVALUE(12.5f), "12.5");
    EXPECT_EQ(f.SVALUE(0.5f), ".5");
    EXPECT_EQ(f.SVALUE(0.0f), "0");
    EXPECT_EQ(f.SVALUE(1e20f), "1E+20");
}

// Only spaces at the end are removed. In the last text the tab is the final character, so the
// spaces before it stay.
TEST_P(NumberTexts, RemoveBlanks)
{
    EXPECT_EQ(f.RemoveBlanks("ab  "), "ab");
    EXPECT_EQ(f.RemoveBlanks("   "), "");
    EXPECT_EQ(f.RemoveBlanks(""), "");
    EXPECT_EQ(f.RemoveBlanks(" a b\t"), " a b\t");
}

// Reading goes as far as the text still forms a number and ignores the rest. An exponent counts
// only when digits follow, so 1e2x is 100 but 1ex is 1. The comma ends the number here, unlike in
// the strict readers, and a value beyond a double gives 0 and not infinity.
TEST(LeadingNumber, ReadsTheNumericPrefixWithADotOnly)
{
    EXPECT_EQ(LeadingNumber("  45S"), 45.0);
    EXPECT_EQ(LeadingNumber("3.5w"), 3.5);
    EXPECT_EQ(LeadingNumber("2,5"), 2.0);
    EXPECT_EQ(LeadingNumber("-12abc"), -12.0);
    EXPECT_EQ(LeadingNumber("1e2x"), 100.0);
    EXPECT_EQ(LeadingNumber("1ex"), 1.0);
    EXPECT_EQ(LeadingNumber("-"), 0.0);
    EXPECT_EQ(LeadingNumber("--5"), 0.0);
    EXPECT_EQ(LeadingNumber("1-2"), 1.0);
    EXPECT_EQ(LeadingNumber(""), 0.0);
    EXPECT_EQ(LeadingNumber("1e999"), 0.0);
}

TEST_P(NumberTexts, NumericDoubleReadsTheGrammarOfTheSingleInDoublePrecision)
{
    struct Case {
        const char* text;
        bool numeric;
        double value;
    };
    // 16777217 is 2^24 + 1, the first whole number a float cannot hold, so it fails if the value
    // passes through single precision. The hexadecimal, inf and nan texts are ones strtod would
    // accept, and they must be refused here.
    const Case cases[] = {
        {"12.5", true, 12.5},         {" 12,5\t", true, 12.5},  {"16777217", true, 16777217.0},
        {"-0.1", true, -0.1},         {"+4e2", true, 400.0},     {"1e300", true, 1e300},
        {"1e309", false, 0},          {"", false, 0},            {"abc", false, 0},
        {"12abc", false, 0},          {"1,234.5", false, 0},     {"0x10", false, 0},
        {"inf", false, 0},            {"nan", false, 0},         {"1e", false, 0},
    };
    for (const Case& c : cases) {
        // The preset -7 shows that a refused text leaves the caller's value untouched.
        double value = -7.0;
        EXPECT_EQ(NumericDouble(c.text, value), c.numeric) << "text '" << c.text << "'";
        EXPECT_EQ(value, c.numeric ? c.value : -7.0) << "text '" << c.text << "': kept when no number";
    }
}

// A count typed into a box: read as a single, rounded halves to even, and held to the range of an
// int, where a cast alone would be undefined.
TEST_P(NumberTexts, IntegerFromStringRoundsTheSingleHalvesToEven)
{
    struct Case {
        const char* text;
        int value;
    };
    // Reading as a single turns 16777217 into 16777216. Too large a number has two outcomes: 1e12
    // still fits a single and is held to the largest int, while 1e60 does not, counts as no number
    // and gives 0.
    const Case cases[] = {
        {"12", 12},        {" 7 ", 7},         {"2.5", 2},          {"3,5", 4},
        {"-2.5", -2},      {"-3.5", -4},       {"0.49", 0},         {"12,6", 13},
        {"1e3", 1000},     {"", 0},            {"abc", 0},          {"12abc", 0},
        {"16777217", 16777216},                {"1e12", std::numeric_limits<int>::max()},
        {"-1e12", std::numeric_limits<int>::min()},                 {"1e60", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntegerFromString(c.text), c.value) << "text '" << c.text << "'";
}

// The formatter writes what printf writes in the "C" locale, byte for byte: every conversion the
// program uses, precisions from none to more digits than a double holds, the hard cases of
// rounding (halves, carries into a new digit, the switch to the exponent form), the ends of the
// range and values that are no numbers.
TEST(NumberWriting, DotTextsAreWhatPrintfWritesInTheCLocale)
{
    // snprintf follows the C locale in force, so with a comma there the reference texts themselves
    // would be wrong; the test stops at once in that case.
    ASSERT_STREQ(std::localeconv()->decimal_point, ".");
    std::vector<double> values = {
        0.0, -0.0, 0.5, 1.5, 2.5, -2.5, 0.125, 0.05, 9.5, 99.95, 999999.5, 0.1, 1.0 / 3.0, 45.0,
        123456.789, 1e15, 1e16, 1e-4, 9.9999e-5, 1e-5, 1e21, 1.7976931348623157e308,
        4.9406564584124654e-324, 2.2250738585072014e-308, -1234.5678, 6371009.0,
        std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),
    };
    unsigned state = 2024u;
    // A fixed seed gives the same values on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition, and the shift drops the low bits, which vary least in a
    // generator of this kind.
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < 2000; ++i) {
        const double mantissa = static_cast<double>(next() % 10000000u) / 1000000.0;
        const int exponent = static_cast<int>(next() % 40u) - 20;
        values.push_back((i % 3 == 0 ? -mantissa : mantissa) * std::pow(10.0, exponent));
        // The same value rounded to single precision is tested too, since such values are what a
        // float argument brings in.
        values.push_back(static_cast<double>(static_cast<float>(values.back())));
    }
    for (const double v : values) {
        for (const char conversion : {'f', 'e', 'E', 'g', 'G'}) {
            for (const int precision : {0, 1, 2, 4, 6, 7, 15, 17, 25}) {
                // The format comes out as %.*f or its like, where the star takes the precision
                // from the next argument.
                const char format[] = {'%', '.', '*', conversion, '\0'};
                // The largest double has 309 digits before the point in the f form. With the sign,
                // the point, up to 25 decimals and the closing zero that fits in 400 and more.
                std::vector<char> expected(400 + precision);
                std::snprintf(expected.data(), expected.size(), format, precision, v);
                EXPECT_EQ(DoubleAsDotText(v, conversion, precision), expected.data())
                    << "%." << precision << conversion << " of " << v;
            }
        }
    }
}

TEST(RoundHalfEven, SendsHalvesToTheEvenNeighbour)
{
    EXPECT_EQ(RoundHalfEven(2.5), 2.0);
    EXPECT_EQ(RoundHalfEven(3.5), 4.0);
    EXPECT_EQ(RoundHalfEven(-2.5), -2.0);
    EXPECT_DOUBLE_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_DOUBLE_EQ(RoundHalfEven(40.26, 1), 40.3);
}

// Every number text reads as the C library reads it in C notation, to the bit: the hard cases of
// rounding (halfway between two doubles, subnormals, the ends of the range, more digits than a
// double holds) and many made ones, as plain decimals and with exponents.
TEST(NumberReading, EveryNumberTextReadsToTheBitAsTheCLibraryReadsIt)
{
    // Several texts come in pairs just either side of a limit. 2.4703282292062328e-324 lies just
    // above half the smallest subnormal and rounds up to it, while the text ending in 27 lies
    // below and rounds to 0. 9007199254740993 is 2^53 + 1, exactly between two doubles.
    std::vector<std::string> texts = {
        "0", "-0", "0.1", "0.3", "1", "45", "359.9", "9007199254740993", "9007199254740992.5",
        "2.2250738585072011e-308", "2.2250738585072014e-308", "4.9406564584124654e-324",
        "2.4703282292062328e-324", "2.4703282292062327e-324", "1e-400", "1.7976931348623157e308",
        "1.7976931348623159e308", "1e309", "3.4028235e38", "3.4028236e38", "1.4e-45", "7e-46",
        "123456789012345678901234567890", "0.000000000000000000000000000001234567890123456789",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124", "5.", ".5",
    };
    unsigned state = 12345u;
    const auto next = [&state] {
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        const unsigned whole = next() % 100000u, frac = next() % 1000000u;
        const int digits = static_cast<int>(next() % 7u);
        if (i % 2 == 0)
            std::snprintf(text, sizeof text, "%s%u.%0*u", i % 4 == 0 ? "-" : "", whole, digits, frac % 1000000u);
        else
            std::snprintf(text, sizeof text, "%u.%06ue%d", whole % 10u, frac, static_cast<int>(next() % 80u) - 40);
        texts.emplace_back(text);
    }
    for (const std::string& t : texts) {
        const double c = std::strtod(t.c_str(), nullptr);
        const bool inDouble = std::isfinite(c);
        // The bound is the largest finite float, compared before any rounding to single. So
        // 3.4028235e38, slightly above it, counts as out of range although rounding to the nearest
        // float would bring it back.
        const bool inSingle = inDouble && std::fabs(c) <= 3.40282346638528859811704183484516925e38;
        const double d = DoubleFromString(t);
        const float s = SingleFromString(t);
        const double expectedD = inDouble ? c : 0.0;
        // The expected single is the double rounded once more, so the reader must also go by way
        // of the double to match in each bit.
        const float expectedS = inSingle ? static_cast<float>(c) : 0.0f;
        // Comparing bytes tells -0 from 0, which == treats as equal, so the sign of the text -0
        // has to survive.
        EXPECT_EQ(std::memcmp(&d, &expectedD, sizeof d), 0) << "text '" << t << "'";
        EXPECT_EQ(std::memcmp(&s, &expectedS, sizeof s), 0) << "text '" << t << "'";
        EXPECT_EQ(IsNumericText(t), inSingle) << "text '" << t << "'";
        float once = -1.0f;
        EXPECT_EQ(NumericSingle(t, once), inSingle) << "text '" << t << "'";
        if (inSingle) {
            EXPECT_EQ(std::memcmp(&once, &expectedS, sizeof once), 0) << "text '" << t << "'";
        }
        double exact = -1.0;
        EXPECT_EQ(NumericDouble(t, exact), inDouble) << "text '" << t << "'";
        if (inDouble) {
            EXPECT_EQ(std::memcmp(&exact, &expectedD, sizeof exact), 0) << "text '" << t << "'";
        }
        // The added x must end the number and change nothing. For the text 0 it makes 0x, which
        // must not be taken as the start of a hexadecimal number.
        const double l = LeadingNumber(t + "x");
        EXPECT_EQ(std::memcmp(&l, &expectedD, sizeof l), 0) << "text '" << t << "x'";
    }
}

// The windowing library takes the user's locale at start-up, under which the C library reads
// "12.5" as 12 where the decimal sign is a comma: number texts read the same there. The comma
// locale is made for the test where the system can make one.
TEST(NumberReading, NumberTextsReadTheSameUnderACommaLocale)
{
    ORVANE_UNDER_A_COMMA_LOCALE(comma);

    EXPECT_EQ(SingleFromString("12.5"), 12.5f);
    EXPECT_EQ(SingleFromString("12,5"), 12.5f);
    EXPECT_EQ(DoubleFromString("0.1"), 0.1);
    EXPECT_EQ(IntegerFromString("12.5"), 12);
    // 13.5 is needed beside 12.5: a reader that stopped at the dot would give 12 for the first,
    // the same as rounding to even, but 13 for the second.
    EXPECT_EQ(IntegerFromString("13.5"), 14);
    EXPECT_EQ(LeadingNumber("3.5w"), 3.5);
    float value = 0.0f;
    EXPECT_TRUE(NumericSingle("-7.25", value));
    EXPECT_EQ(value, -7.25f);
    EXPECT_FALSE(IsNumericText("1.5e400")) << "beyond a double, as in C notation";
    EXPECT_EQ(DoubleFromString("1.5e-400"), 0.0) << "below a double, as in C notation";
    double exact = 0.0;
    EXPECT_TRUE(NumericDouble("16777217.5", exact));
    EXPECT_EQ(exact, 16777217.5);
    // Writing is held to the same rule, since printf would put a comma here under this locale.
    EXPECT_EQ(DoubleAsDotText(1.5, 'f', 6), "1.500000");
    EXPECT_EQ(DoubleAsDotText(0.25, 'g', 15), "0.25");
    EXPECT_EQ(DoubleAsDotText(-1234.5, 'G', 7), "-1234.5");
    EXPECT_EQ(DoubleAsDotText(1.5e-7, 'G', 7), "1.5E-07");
}
