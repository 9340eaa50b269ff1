/*
 * Checks how a data type, a two-digit format and a column number together decide what a cell
 * means, which help text describes it and which input it accepts. The tests set these three on a
 * validator and then ask for the notation key, the descriptions or, after setting a cell text as
 * well, its validation. Validation returns a verdict and fills in a normalised value, a message
 * and an example. The expected texts are compared character for character, including line breaks
 * and runs of blanks. Where the decimal sign shows in the result, a scoped separator is set before
 * the validator is created.
 */
#include <gtest/gtest.h>

#include <string>

#include "datamodel/cFaultSlipDataValidation.h"
#include "geometry/ScopedDecimalSeparator.h"

namespace {

// Builds a new validator for each query, so a key cannot depend on the type, format or column of
// an earlier one.
std::string Key(const std::string& type, const std::string& format, int col) {
    cFaultSlipDataValidation v;
    v.DataFormat(format);
    v.DataType(type);
    v.DataCol(col);
    return v.DataStringFormat();
}

TEST(DataTypesAndFormats, FormatDigits) {
    struct Case { const char* text; int P, L; };
    const Case cases[] = {{"", 1, 1}, {"00", 1, 1}, {"5x", 1, 1}, {"9", 1, 1},
                          {"3", 3, 3}, {"24", 2, 4}, {"41", 4, 1}};
    for (const auto& c : cases) {
        cFaultSlipDataValidation v;
        v.DataFormat(c.text);
        EXPECT_EQ(v.PlaneDigit(), c.P) << c.text;
        EXPECT_EQ(v.LineDigit(), c.L) << c.text;
    }
}

TEST(DataTypesAndFormats, UndefinedType) {
    // Covers empty text, letters, and numbers just below and just above the defined types 1 to 12.
    for (const char* t : {"", "abc", "0", "13", "-1"}) {
        cFaultSlipDataValidation v;
        v.DataFormat("11");
        v.DataType(t);
        EXPECT_EQ(v.DataTypeDescription(), "Undefined data type") << t;
        for (int col = 4; col <= 7; ++col) {
            v.DataCol(col);
            EXPECT_EQ(v.DataStringFormat(), "Undefined") << t << " col " << col;
            EXPECT_EQ(v.DataFormatDescription(), "Undefined data format");
        }
        // The loop leaves column 7 selected, so the column is set again before the object name is
        // read.
        v.DataCol(4);
        EXPECT_EQ(v.DataObjectDescription(), "Undefined data object");
    }
}

// An exact half goes to the even neighbour: 2.5 becomes 2 and 3,5 becomes 4. Rounding halves
// upwards would turn the first into type 3. Both decimal signs are read here without setting a
// separator.
TEST(DataTypesAndFormats, TypeRoundsHalfToEven) {
    cFaultSlipDataValidation v;
    v.DataType("2.5");
    EXPECT_EQ(v.TypeCode(), 2);
    v.DataType("3,5");
    EXPECT_EQ(v.TypeCode(), 4);
}

TEST(DataTypesAndFormats, NotationKeys) {
    struct Case { const char* type; const char* format; const char* k4; const char* k5; const char* k6; const char* k7; };
    // Columns 4 and 5 hold the first element, 6 and 7 the second. For a fault (types 1 and 6) the
    // plane digit rules the first pair and the line digit the second; line notations 3 and 4 need
    // one cell, which leaves column 7 unused. Types made of two planes apply the plane digit to
    // both pairs, so type 2 in "43" repeats Strike360 and DipStrike. Types made of two lines
    // follow the line digit: type 7 gives plunge first in "11" but azimuth first in "13".
    const Case cases[] = {
        {"1", "11", "Dip", "Dir", "Plunge", "Azimuth"},
        {"1", "22", "Dir", "Dip", "Azimuth", "Plunge"},
        {"1", "13", "Dip", "Dir", "Pitch/Trend", "Unused"},
        {"1", "14", "Dip", "Dir", "Rake", "Unused"},
        {"6", "34", "Strike180", "DipNSEW", "Rake", "Unused"},
        {"2", "43", "Strike360", "DipStrike", "Strike360", "DipStrike"},
        {"5", "31", "Strike180", "DipNSEW", "Strike180", "DipNSEW"},
        {"9", "21", "Dir", "Dip", "Dir", "Dip"},
        {"3", "11", "Dip", "Dir", "Dip", "Dir"},
        {"4", "11", "Dip", "Dir", "Unused", "Unused"},
        {"7", "11", "Plunge", "Azimuth", "Plunge", "Azimuth"},
        {"7", "13", "Azimuth", "Plunge", "Azimuth", "Plunge"},
        {"10", "14", "Azimuth", "Plunge", "Azimuth", "Plunge"},
        {"8", "11", "Unused", "Unused", "Plunge", "Azimuth"},
        {"8", "42", "Unused", "Unused", "Azimuth", "Plunge"},
        {"11", "33", "Azimuth", "Length", "Unused", "Unused"},
        {"12", "24", "Xcoord", "Ycoord", "Xcoord", "Ycoord"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Key(c.type, c.format, 4), c.k4) << c.type << "/" << c.format;
        EXPECT_EQ(Key(c.type, c.format, 5), c.k5) << c.type << "/" << c.format;
        EXPECT_EQ(Key(c.type, c.format, 6), c.k6) << c.type << "/" << c.format;
        EXPECT_EQ(Key(c.type, c.format, 7), c.k7) << c.type << "/" << c.format;
    }
    // Columns 3 and 8 border the four orientation columns and give an empty key, which differs
    // from both "Unused" and "Undefined".
    EXPECT_EQ(Key("1", "11", 3), "");
    EXPECT_EQ(Key("1", "11", 8), "");
}

TEST(DataTypesAndFormats, ObjectNames) {
    struct Case { const char* type; const char* format; int col; const char* text; };
    // Column 8 changes its name with the type and, for type 1, with the format: in "14" the sign
    // of the rake gives the slip sense. An undefined type yields an empty name in column 8,
    // whereas column numbers 0 and 29 lie outside the table and yield "Undefined data object".
    const Case cases[] = {
        {"1", "14", 8, "Slip sense given by the sign of the Rake angle"},
        {"1", "13", 8, "Slip sense"},
        {"2", "11", 8, "Inferred slip sense"},
        {"10", "11", 8, "Stress Ratio R"},
        {"", "11", 8, ""},
        {"1", "11", 4, "Fault plane"},
        {"6", "11", 15, "Shear Plane"},
        {"8", "11", 6, "Line (Fold axis/Stylolite column)"},
        {"12", "11", 5, "Lineament"},
        {"2", "11", 11, "Always neoformed"},
        {"9", "11", 11, "Not Used"},
        {"5", "11", 11, "Activation Type (neoformed fault: Coulomb rupture criteria or reactivated fault: frictional sliding criteria)"},
        {"8", "11", 12, "Striae Intensity (description of how the striae is expressed)"},
        {"4", "11", 19, "Full plane/ fracture type"},
        {"7", "11", 26, "Full fault slip sense"},
        {"1", "11", 27, "Subset Index (Temp)"},
        {"1", "11", 0, "Undefined data object"},
        {"1", "11", 29, "Undefined data object"},
        {"3", "11", 1, "Data ID"},
    };
    for (const auto& c : cases) {
        cFaultSlipDataValidation v;
        v.DataFormat(c.format);
        v.DataType(c.type);
        v.DataCol(c.col);
        EXPECT_EQ(v.DataObjectDescription(), c.text) << c.type << " col " << c.col;
    }
}

TEST(DataTypesAndFormats, HelpTexts) {
    // One validator is reused throughout, so each setter must take effect on its own, in whatever
    // order the type, format and column are changed.
    cFaultSlipDataValidation v;
    v.DataFormat("11");
    v.DataType("4");
    v.DataCol(6);
    EXPECT_EQ(v.DataFormatDescription(), "Not used");
    v.DataType("1");
    v.DataCol(4);
    EXPECT_EQ(v.DataFormatDescription(), "Dip angle (00-90°)         (Ex.: 35) ");
    v.DataFormat("14");
    v.DataCol(6);
    EXPECT_EQ(v.DataFormatDescription(),
              "Rake (+/- 000-180°)       (Ex.: -145)\r\n\r\nNormal fault    : Rake = -180,0\r\n"
              "Reverse fault  : Rake = 0,+180\r\nSinistral fault   : Rake = 0      --> \r\n"
              "Dextral fault    : Rake = +/-180 --> ");
    // A lineament's length is a whole number: its example has no decimals.
    v.DataFormat("11");
    v.DataType("11");
    v.DataCol(5);
    EXPECT_EQ(v.DataFormatDescription(), "Length of lineament segment, a whole number 0-999 (Ex.: 135)");
    v.DataType("1");
    // A column outside the table has an empty help text, although its object name is "Undefined
    // data object".
    v.DataCol(0);
    EXPECT_EQ(v.DataFormatDescription(), "");
    v.DataCol(29);
    EXPECT_EQ(v.DataFormatDescription(), "");
    v.DataCol(12);
    EXPECT_EQ(v.DataFormatDescription(),
              "(0) = No striae\r\n(1) = Weakly marked\r\n(2) = Well marked\r\n(3) = Profound\r\n(4) = Corrugation");
    v.DataType("12");
    // The wording here is "Unused", while the second element of type 4 above gives "Not used"; the
    // two texts are not interchangeable.
    v.DataCol(9);
    EXPECT_EQ(v.DataFormatDescription(), "Unused");
}

TEST(DataTypesAndFormats, HelpTextsFollowTheSeparator) {
    struct Case { const char* sep; const char* weight; const char* index; };
    const Case cases[] = {
        {",", "0 - 1     (DOS Orvane.DAT format\r\n0,0 - 9,9 (Orvane formats)",
         "Primary Index (0-99) separated by (,) from a Secondary Index (0-9)\r\nex: 1,2  or 15,3"},
        {".", "0 - 1     (DOS Orvane.DAT format\r\n0.0 - 9.9 (Orvane formats)",
         "Primary Index (0-99) separated by (.) from a Secondary Index (0-9)\r\nex: 1.2  or 15.3"},
    };
    for (const auto& c : cases) {
        // The separator is in place before the validator exists and outlives it, so the result
        // holds whether the sign is read on construction or on request.
        ScopedDecimalSeparator sep(c.sep);
        cFaultSlipDataValidation v;
        v.DataFormat("11");
        v.DataCol(10);
        for (const char* t : {"1", "2", "3", "5", "7", "8", "9", "10"}) {
            v.DataType(t);
            EXPECT_EQ(v.DataFormatDescription(), c.weight) << t;
        }
        // Column 10 is still selected: for type 6 it holds an earthquake magnitude instead of a
        // weight, so no decimal sign appears in the text.
        v.DataType("6");
        EXPECT_EQ(v.DataFormatDescription(), "Magnitude of the earthquake (preferably Mw)");
        v.DataCol(21);
        EXPECT_EQ(v.DataFormatDescription(), c.index);
    }
}

struct ValidationCase {
    const char* type;
    const char* format;
    int col;
    const char* input;
    // The expected verdict. It has to be listed apart from the message, because an empty dip cell
    // or a lone letter such as "N" is rejected with no message at all.
    bool ok;
    // The normalised text, or what remains of a rejected one. It is usually empty on rejection,
    // but over-long input is cut to the permitted length in some notations: "1234" leaves "123"
    // for a dip with its letter, and "12345" leaves "1234" for a rake. A plain direction of four
    // characters leaves nothing.
    const char* newValue;
    const char* message;
};

void RunValidation(const ValidationCase& c) {
    cFaultSlipDataValidation v;
    v.DataFormat(c.format);
    v.DataType(c.type);
    v.DataCol(c.col);
    v.DataValue(c.input);
    // The "?" shows that validation really writes the new value: a rejected cell must come back as
    // an empty string, not merely untouched. The example is passed because the call needs it, but
    // it is not compared here.
    std::string newValue = "?", message, example;
    const bool ok = v.DataValueValidation(newValue, message, example);
    EXPECT_EQ(ok, c.ok) << "input '" << c.input << "'";
    EXPECT_EQ(newValue, c.newValue) << "input '" << c.input << "'";
    EXPECT_EQ(message, c.message) << "input '" << c.input << "'";
}

TEST(CellValidation, RulesByNotation) {
    // The point is fixed for the whole table because it shows in the results: the coordinate
    // "0,235" must come back as "0.235".
    ScopedDecimalSeparator sep(".");
    // A negative direction gains one full turn: -90 becomes 270 and -360 becomes 000, while 360
    // stays as typed. Strikes refuse negatives, and the 0-180 form folds 270 to 270 - 180 = 090.
    // In pitch or trend notation a letter makes the value a pitch of at most 90, padded to two
    // digits ("7w" gives "07W"); without a letter it is a trend padded to three ("45" gives
    // "045"). Rakes are moved off the limits between senses, so 0 becomes 001 and 180 becomes 179.
    const ValidationCase cases[] = {
        // Two-digit angles.
        {"1", "11", 4, "45.0", true, "45", ""},
        {"1", "11", 4, "4.5", false, "", "Max. 2 characters"},
        {"1", "11", 4, "9", true, "09", ""},
        {"1", "11", 4, "91", false, "", "Value should between 0 and 90°"},
        {"1", "11", 4, "9a", false, "", "Invalid character used"},
        {"1", "11", 4, "", false, "", ""},
        {"7", "11", 4, "-5", false, "", "Invalid character used"},
        // Directions.
        {"1", "11", 5, "-90", true, "270", ""},
        {"1", "11", 5, "-45", true, "315", ""},
        {"1", "11", 5, "-360", true, "000", ""},
        {"1", "11", 5, "400", false, "", "Value should between 0 and 360°"},
        {"1", "11", 5, "1234", false, "", "Max. 3 characters"},
        {"1", "11", 5, "360", true, "360", ""},
        {"1", "11", 5, "7", true, "007", ""},
        {"1", "11", 5, "1x", false, "", "Invalid character used"},
        {"1", "31", 4, "270", true, "090", ""},
        {"1", "31", 4, "-10", false, "", "Value should between 0 and 180°"},
        {"1", "41", 4, "-10", false, "", "Value should between 0 and 360°"},
        {"1", "41", 4, "400", false, "", "Value should between 0 and 360°"},
        // A direction below -360 has no equivalent: rejected, never taken as 000.
        {"1", "11", 5, "-400", false, "", "Value should between 0 and 360°"},
        {"7", "11", 5, "-99999", false, "", "Value should between 0 and 360°"},
        {"7", "11", 5, "-99999999999999", false, "", "Value should between 0 and 360°"},
        // Malformed texts are rejected, never a crash.
        {"1", "11", 5, "-", false, "", "Invalid character used"},
        {"1", "11", 5, "--5", false, "", "Invalid character used"},
        {"1", "11", 5, "1-2", false, "", "Invalid character used"},
        {"1", "11", 5, "-N", false, "", "Invalid character used"},
        // Dip with its letter.
        {"1", "31", 5, "45n", true, "45N", ""},
        {"1", "31", 5, "5n", true, "05N", ""},
        {"1", "31", 5, "45X", false, "", "Direction should be only N, S, E, W"},
        {"1", "31", 5, "1234", false, "123", "Max. 3 characters"},
        {"1", "31", 5, "9aN", false, "", "Invalid character used for dip angle"},
        {"1", "31", 5, "N", false, "", ""},
        {"1", "31", 5, "95E", false, "", "Value should between 0 and 90°"},
        {"1", "31", 5, "-5N", false, "", "Value should between 0 and 90°"},
        {"1", "31", 5, "-N", false, "", "Invalid character used for dip angle"},
        {"1", "31", 5, "--N", false, "", "Invalid character used for dip angle"},
        {"1", "31", 5, "1-N", false, "", "Invalid character used for dip angle"},
        // Pitch or trend.
        {"1", "13", 6, "85e", true, "85E", ""},
        {"1", "13", 6, "7w", true, "07W", ""},
        {"1", "13", 6, "200", true, "200", ""},
        {"1", "13", 6, "45", true, "045", ""},
        {"1", "13", 6, "20Q", false, "", "Invalid format"},
        {"1", "13", 6, "-5N", false, "", "Invalid character used for Pitch angle"},
        {"1", "13", 6, "4-5", false, "", "Invalid character used for trend"},
        {"1", "13", 6, "400", false, "", "Value should between 0 and 360°"},
        {"1", "13", 6, "95N", false, "", "Value should between 0 and 90°"},
        {"1", "13", 6, "W", false, "", ""},
        {"1", "13", 6, "1234", false, "123", "Max. 3 characters"},
        // Rake.
        {"1", "14", 6, "0", true, "001", ""},
        {"1", "14", 6, "180", true, "179", ""},
        {"1", "14", 6, "-180", true, "-179", ""},
        {"1", "14", 6, "360", true, "359", ""},
        {"1", "14", 6, "-360", true, "-359", ""},
        {"1", "14", 6, "-45", true, "-045", ""},
        {"1", "14", 6, "7", true, "007", ""},
        {"1", "14", 6, "0045", true, "045", ""},
        {"1", "14", 6, "-0", true, "-000", ""},
        {"1", "14", 6, "-370", false, "", "Value should between -360° and +360°"},
        {"1", "14", 6, "12345", false, "1234", "Max. 4 characters"},
        {"1", "14", 6, "1-2", false, "", "Invalid use of character"},
        {"1", "14", 6, "-", false, "", "Invalid use of character"},
        {"1", "14", 7, "123", true, "", ""},
        // Lineament length and coordinates.
        {"11", "11", 5, "25", true, "025", ""},
        {"11", "11", 5, "", true, "", ""},
        {"11", "11", 5, "1000", false, "", "Value should between 0 and 999"},
        {"11", "11", 5, "12345", false, "1234", "Max. 4 characters"},
        {"11", "11", 5, "1a", false, "", "Invalid character used"},
        {"12", "11", 4, "0,235", true, "0.235", ""},
        {"12", "11", 7, "-12", true, "-12", ""},
        {"12", "11", 4, "1a", false, "", "Invalid character used"},
        {"12", "11", 4, "", true, "", ""},
        // Cells that the type does not use are cleared and accepted.
        {"4", "11", 6, "junk", true, "", ""},
        {"abc", "11", 4, "45", true, "", ""},
    };
    // Every row gets its own validator inside RunValidation, so rows can be added or reordered
    // without affecting one another.
    for (const auto& c : cases) RunValidation(c);
}

TEST(CellValidation, DecimalSignUnderComma) {
    ScopedDecimalSeparator sep(",");
    // Either sign is accepted as input and the current one is written back, so "0.235" becomes
    // "0,235". A zero decimal part is dropped from an angle before its length matters: "45.0"
    // passes as "45", while "4.50" is still too long.
    const ValidationCase cases[] = {
        {"1", "11", 4, "45.0", true, "45", ""},
        {"1", "11", 4, "4.50", false, "", "Max. 2 characters"},
        {"12", "11", 4, "0.235", true, "0,235", ""},
        {"12", "11", 4, "0,235", true, "0,235", ""},
        {"1", "11", 4, "a.b", true, "00", ""},
    };
    for (const auto& c : cases) RunValidation(c);
}

TEST(CellValidation, ExamplesAndOtherColumns) {
    cFaultSlipDataValidation v;
    v.DataFormat("14");
    v.DataType("1");
    v.DataCol(6);
    v.DataValue("-45");
    std::string nv, msg, ex;
    EXPECT_TRUE(v.DataValueValidation(nv, msg, ex));
    // The example is filled in even when the value is accepted, and it depends on the notation,
    // not on the value typed.
    EXPECT_EQ(ex, "-200");
    v.DataCol(8);
    // Both outputs are preset because column 8 is not checked by this call: it returns false and
    // leaves them alone. A caller therefore cannot take false alone to mean a bad cell, and would
    // find old text in these strings. Unused cells among columns 4 to 7 behave differently: they
    // are cleared and accepted.
    nv = "keep";
    msg = "keep";
    EXPECT_FALSE(v.DataValueValidation(nv, msg, ex));
    EXPECT_EQ(nv, "keep");
    EXPECT_EQ(msg, "keep");
}

}  // namespace
