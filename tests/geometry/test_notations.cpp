/*
 * Checks the conversions between ways of writing the orientation of a plane and of a line in it:
 * dip and dip direction, strike texts, pitch, rake, and plunge and azimuth. Tables of typed values
 * pin down texts, rounding and error results, while round trips send a line through one notation
 * and back through another and compare the angles. Results come back through reference arguments,
 * so the tests preset these to values that show whether a call wrote them. A negative azimuth from
 * the pitch conversion is a marker and no direction, which is why the round trips stop on one
 * before measuring an angle.
 */
#include "SeparatorTest.h"

#include "geometry/RakeCases.h"
#include "geometry/cOrvaneSub.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

// GoogleTest builds a new fixture object for each test, so no state of sub passes from one test to
// the next.
class Notations : public ::testing::Test {
protected:
    cOrvaneSub sub;
};

} // namespace

// A strike leaves two possible dip directions, 90 degrees to either side, and the letter after the
// dip picks one. Strike 30 allows 120 and 300, and S takes 120. W20N is 20 degrees from west
// towards north, 290, which is the strike 110; it allows 200 and 20, and E takes 20. The rewritten
// strike keeps the typed letters but carries the strike reduced below 180, hence W110N.
TEST_F(Notations, DipDirectionFromQuadrantStrike)
{
    struct Case {
        const char* strike;
        const char* dip;
        float dipOut, dir;
        const char* dipDir;
        const char* strikeDip;
    };
    const Case cases[] = {
        {"N30E", "45S", 45, 120, "45 / 120", "N30E  45S"},
        {"30", "45S", 45, 120, "45 / 120", "N30E  45S"},
        {"n30e", "45s", 45, 120, "45 / 120", "N30E  45S"},
        {"N90E", "45N", 45, 0, "45 / 000", "N90E  45N"},
        {"S30E", "45W", 45, 240, "45 / 240", "S150E  45W"},
        {"N30W", "45N", 45, 60, "45 / 060", "N150W  45N"},
        {"W20N", "5E", 5, 20, "05 / 020", "W110N  05E"},
    };
    for (const Case& c : cases) {
        // Neither -1 nor "old" is an expected result, so an output the call leaves alone fails the
        // comparison.
        float dip = -1, dir = -1;
        std::string strikeDip = "old", dipDir = "old";
        sub.FindDipDirFromStrike(c.strike, c.dip, "", dip, dir, strikeDip, dipDir);
        EXPECT_EQ(dip, c.dipOut) << c.strike << " " << c.dip;
        EXPECT_EQ(dir, c.dir) << c.strike << " " << c.dip;
        EXPECT_EQ(dipDir, c.dipDir) << c.strike << " " << c.dip;
        EXPECT_EQ(strikeDip, c.strikeDip) << c.strike << " " << c.dip;
    }
}

// A refused text sets both angles to 0 and empties dipDir but leaves strikeDip as the caller had
// it. The pairs cover a strike with the same letter at both ends, digits after the last letter, a
// dip letter that is no compass point, either text empty, and a letter without a number.
TEST_F(Notations, DipDirectionFromStrikeErrors)
{
    const std::pair<const char*, const char*> bad[] = {
        {"N30N", "45S"}, {"N30E12", "45S"}, {"N30E", "45X"}, {"", "45S"}, {"N30E", ""}, {"N", "45S"},
    };
    for (const auto& [strike, dipText] : bad) {
        float dip = 9, dir = 9;
        std::string strikeDip = "old", dipDir = "old";
        sub.FindDipDirFromStrike(strike, dipText, "", dip, dir, strikeDip, dipDir);
        EXPECT_EQ(dip, 0.0f) << strike << " " << dipText;
        EXPECT_EQ(dir, 0.0f) << strike << " " << dipText;
        EXPECT_EQ(dipDir, "") << strike << " " << dipText;
        EXPECT_EQ(strikeDip, "old") << strike << " " << dipText;
    }
}

TEST_F(Notations, UndeterminedDipDirectionKeepsThePreviousValue)
{
    float dip = 0, dir = 77;
    std::string strikeDip, dipDir;
    // Strike 90 allows the dip directions 0 and 180, and E favours neither. The dip is still
    // written, and the direction stays at the 77 it came in with.
    sub.FindDipDirFromStrike("N90E", "45E", "", dip, dir, strikeDip, dipDir);
    EXPECT_EQ(dip, 45.0f);
    EXPECT_EQ(dir, 77.0f);
}

// Options 0 and 2 give the strike below 180: 200 + 90 = 290 becomes 110. Option 1 writes a
// quadrant text for the strike end at dir - 90, so 45 gives 315, written as 45 from west towards
// north. Option 3 gives that same end as a full-circle number, 45 to 315, and the dip without a
// letter.
TEST_F(Notations, StrikeFromDipDirection)
{
    struct Case {
        float dip, dir;
        int opt;
        float strike;
        const char* text;
        const char* dipNESW;
    };
    // A direction on the edge between two dip letters goes to the one before it clockwise: 45 is
    // still N and 45.5 is E, and likewise 135 is E, 225 is S and 315 is W. The strike text is cut
    // to three characters and not rounded, so 135.5 reads 135.
    const Case cases[] = {
        {35, 90, 2, 0, "000", "35E"},     {35, 45, 0, 135, "135", "35N"},
        {35, 45.5f, 0, 135.5f, "135", "35E"}, {35, 200, 0, 110, "110", "35S"},
        {35, 300, 2, 30, "030", "35W"},   {35, 420, 0, 150, "150", "35E"},
        {35, 135, 1, 45, "N045E", "35E"}, {35, 45, 1, 45, "W045N", "35N"},
        {35, 225, 1, 45, "E045S", "35S"}, {35, 315, 1, 45, "S045W", "35W"},
        {5, 45, 3, 315, "315", "05"},     {35, 30, 3, 300, "300", "35"},
    };
    for (const Case& c : cases) {
        float strike = -1;
        std::string text, nesw;
        sub.FindStrikeFromDipDir(c.dip, c.dir, c.opt, strike, text, nesw);
        EXPECT_EQ(strike, c.strike) << c.dir << " opt " << c.opt;
        EXPECT_EQ(text, c.text) << c.dir << " opt " << c.opt;
        EXPECT_EQ(nesw, c.dipNESW) << c.dir << " opt " << c.opt;
    }
    float strike = 12;
    std::string text, nesw;
    // Option 9 is none of those in the table: the strike stays at 12, yet the text is still made
    // from that value and padded to 012.
    sub.FindStrikeFromDipDir(35, 90, 9, strike, text, nesw);
    EXPECT_EQ(strike, 12.0f);
    EXPECT_EQ(text, "012");
}

TEST_F(Notations, PitchFromPlungeAndAzimuth)
{
    float pitch = 0;
    std::string letter;
    // Plane 60/045, line plunging towards 330: measured from the strike end 315.
    sub.FindPitchFromPlungeAzimuth(60, 45, 20, 330, pitch, letter);
    EXPECT_EQ(letter, "W");
    // Plane 60/180: a line towards 100 is near the strike end 090.
    sub.FindPitchFromPlungeAzimuth(60, 180, 10, 100, pitch, letter);
    EXPECT_EQ(letter, "E");
    // The dip line is 90 degrees from the strike.
    sub.FindPitchFromPlungeAzimuth(60, 180, 60, 180, pitch, letter);
    EXPECT_NEAR(pitch, 90, 1e-3);
    // A horizontal line in the plane is the strike itself, so the pitch falls to 0 and the end it
    // points to, 270, supplies the letter.
    sub.FindPitchFromPlungeAzimuth(60, 180, 0, 270, pitch, letter);
    EXPECT_NEAR(pitch, 0, 1e-3);
    EXPECT_EQ(letter, "W");
}

// The pitch and the rake measure a line in its plane alike: a line made at a known pitch from
// either end of the strike reads back with that pitch from both, on planes of every quadrant.
TEST_F(Notations, PitchOfALineInItsPlaneAsThePitchAndTheRakeReadIt)
{
    struct Case {
        float dip, dir, pitch;
        bool fromStrikeEnd;  // measured from the strike end dir - 90, else from dir + 90
    };
    const Case cases[] = {
        {60, 80, 30, true},  {60, 80, 30, false}, {45, 180, 70, true}, {45, 180, 10, false},
        {30, 290, 55, true}, {80, 10, 85, false}, {20, 350, 5, true},  {75, 135, 45, false},
    };
    constexpr double kDeg = 3.14159265358979323846 / 180.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.dip << "/" << c.dir << " pitch " << c.pitch);
        // The line: cos(pitch) along the strike end plus sin(pitch) down the dip line.
        const double strike = (c.fromStrikeEnd ? c.dir - 90.0 : c.dir + 90.0) * kDeg;
        const double d = c.dip * kDeg, dd = c.dir * kDeg, p = c.pitch * kDeg;
        // The strike end is a horizontal unit vector, and the dip line has the horizontal part
        // cos(d) and the vertical part sin(d). The two are perpendicular, so the weighted sum is
        // again of length 1 and asin(down) can be taken directly. For plane 45/180 and pitch 10,
        // down is 0.1736 * 0.7071 = 0.1228, a plunge of about 7.05.
        const double north = std::cos(p) * std::cos(strike) + std::sin(p) * std::cos(d) * std::cos(dd);
        const double east = std::cos(p) * std::sin(strike) + std::sin(p) * std::cos(d) * std::sin(dd);
        const double down = std::sin(p) * std::sin(d);
        const float plunge = static_cast<float>(std::asin(down) / kDeg);
        float azimuth = static_cast<float>(std::atan2(east, north) / kDeg);
        // atan2 gives -180 to 180, while azimuths run round the full circle: -60 has to become
        // 300.
        if (azimuth < 0) azimuth += 360.0f;

        float pitch = -1, rakePitch = -1, rake = 0;
        std::string letter, text;
        sub.FindPitchFromPlungeAzimuth(c.dip, c.dir, plunge, azimuth, pitch, letter);
        // The code affects the rake but is of no interest here; only the pitch that FindRake
        // returns beside it is compared.
        sub.FindRake(c.dip, c.dir, plunge, azimuth, "NX", rake, text, rakePitch);
        EXPECT_NEAR(pitch, c.pitch, 0.05f);
        EXPECT_NEAR(rakePitch, c.pitch, 0.05f);
    }
}

TEST_F(Notations, PitchFromTrend)
{
    float pitch = 0;
    std::string letter;
    // Plane 45/180: the trace trending 045 lies 45 degrees from the strike.
    sub.FindPitchfromTrend(45, 180, 45, pitch, letter);
    EXPECT_NEAR(pitch, 54.7356f, 1e-3);
    EXPECT_EQ(letter, "W");
    // On the vertical plane cos(dip) goes to 0 and the quotient grows without bound, so the pitch
    // has to stay within 0.01 and 89.99. The trends -720 and 725 lie a turn or more outside the
    // circle and must be held to the same limits.
    for (float trend : {-720.0f, -5.0f, 0.0f, 90.0f, 270.0f, 360.0f, 725.0f}) {
        sub.FindPitchfromTrend(90, 10, trend, pitch, letter);
        EXPECT_GE(pitch, 0.01f) << trend;
        EXPECT_LE(pitch, 89.99f) << trend;
        sub.FindPitchfromTrend(30, 10, trend, pitch, letter);
        EXPECT_GE(pitch, 0.01f) << trend;
        EXPECT_LE(pitch, 89.99f) << trend;
    }
}

TEST_F(Notations, Rake)
{
    float rake = 5, pitch = 0;
    std::string text;
    // On this vertical plane the second letter alone settles the rake, 180 for D and 0 for S,
    // although the line plunges 30.
    sub.FindRake(90, 90, 30, 0, "ND", rake, text, pitch);
    EXPECT_EQ(rake, 180.0f);
    EXPECT_EQ(text, "180");
    sub.FindRake(90, 90, 30, 0, "XS", rake, text, pitch);
    EXPECT_EQ(rake, 0.0f);
    EXPECT_EQ(text, "0");
    // Setting the rake to 5 again makes it visible that a code with no D or S leaves the number as
    // it was on a vertical plane and empties the text.
    rake = 5;
    sub.FindRake(90, 90, 30, 0, "NX", rake, text, pitch);
    EXPECT_EQ(rake, 5.0f);
    EXPECT_EQ(text, "");
    sub.FindRake(0, 90, 0, 10, "ND", rake, text, pitch);
    EXPECT_EQ(text, "");

    // Plane 60/080: strike 350; a line towards 050 is 60 degrees from it, so
    // its pitch is the rake magnitude.
    sub.FindRake(60, 80, 40, 50, "NS", rake, text, pitch);
    EXPECT_EQ(rake, -pitch);
    // The text is the sign and three digits of the pitch rounded to a whole number. One zero of
    // padding is enough because this pitch has two digits.
    EXPECT_EQ(text, "-" + std::string(pitch < 99.5f ? "0" : "") +
                        std::to_string(static_cast<int>(std::nearbyint(pitch))));
    sub.FindRake(60, 80, 40, 50, "IS", rake, text, pitch);
    EXPECT_FLOAT_EQ(rake, 180.0f - pitch);
    // On the other side of the dip line the magnitude is 180 - pitch.
    sub.FindRake(60, 180, 30, 250, "NX", rake, text, pitch);
    EXPECT_FLOAT_EQ(rake, -(180.0f - pitch));
    // XX still yields the magnitude, but no sign and an empty text.
    sub.FindRake(60, 180, 30, 250, "XX", rake, text, pitch);
    EXPECT_FLOAT_EQ(rake, 180.0f - pitch);
    EXPECT_EQ(text, "");
}

TEST_F(Notations, PlungeFromPitch)
{
    float pl = 0, az = 0;
    // Plane 60/180 striking 090-270; pitch 30 from the east end.
    sub.FindPlungeFromPitch(30, "E", 60, 180, pl, az);
    EXPECT_NEAR(pl, 25.659f, 1e-3);
    EXPECT_NEAR(az, 106.102f, 1e-3);
    sub.FindPlungeFromPitch(30, "W", 60, 180, pl, az);
    EXPECT_NEAR(az, 253.898f, 1e-3);
    sub.FindPlungeFromPitch(90, "W", 60, 180, pl, az);
    EXPECT_NEAR(pl, 60, 1e-3);
    EXPECT_NEAR(az, 180, 1e-3);
    // The line is vertical here and has no meaningful azimuth, so only the plunge is checked.
    sub.FindPlungeFromPitch(90, "E", 90, 180, pl, az);
    EXPECT_EQ(pl, 90.0f);

    // Letters that do not fit the plane give the markers.
    const std::tuple<const char*, float, float> markers[] = {
        {"N", 0.5f, -91}, {"S", 180, -92}, {"E", 90, -93}, {"W", 90, -94}, {"W", 270, -94},
    };
    for (const auto& [letter, dir, marker] : markers) {
        sub.FindPlungeFromPitch(30, letter, 60, dir, pl, az);
        EXPECT_EQ(az, marker) << letter << " " << dir;
    }
    // A letter that is no compass point gives azimuth 0 and not a marker, so a test for negative
    // azimuths does not catch it.
    sub.FindPlungeFromPitch(30, "Q", 60, 180, pl, az);
    EXPECT_EQ(az, 0.0f);
}

TEST_F(Notations, PlungeFromRakeRoundTrip)
{
    // Rakes of a plane 60/180 (right-hand strike 090) read back with FindRake.
    for (float rakeIn : {-150.0f, -90.0f, -30.0f, 30.0f, 90.0f, 150.0f}) {
        float pl = 0, az = 0;
        std::string code;
        sub.FindPlungefromRake(60, 180, 0, rakeIn, pl, az, code);
        ASSERT_FALSE(code.empty());
        EXPECT_EQ(code[0], rakeIn < 0 ? 'N' : 'I') << rakeIn;
        float rake = 0, pitch = 0;
        std::string text;
        sub.FindRake(60, 180, pl, az, code, rake, text, pitch);
        EXPECT_NEAR(rake, rakeIn, 1e-2) << rakeIn;
    }
    // Starting at 1 proves that the 0 checked below was written by the call. An oblique rake on a
    // vertical plane and a rake of 0 both end in the code XX.
    float pl = 1, az = 1;
    std::string code;
    sub.FindPlungefromRake(90, 180, 0, 30, pl, az, code);
    EXPECT_EQ(code, "XX");
    EXPECT_EQ(pl, 0.0f);
    sub.FindPlungefromRake(60, 180, 0, 0, pl, az, code);
    EXPECT_EQ(code, "XX");
}

TEST_F(Notations, SetLineInPlane)
{
    float pl = 7, az = 7, angle = 7;
    // A line given as 0/0 leaves all three outputs at their preset 7.
    sub.SetLineInPlane(60, 180, 0, 0, pl, az, angle);
    EXPECT_EQ(pl, 7.0f);
    EXPECT_EQ(az, 7.0f);
    EXPECT_EQ(angle, 7.0f);

    // A line along the pole has no direction in the plane.
    sub.SetLineInPlane(60, 180, 30, 0, pl, az, angle);
    EXPECT_EQ(pl, 0.0f);
    EXPECT_EQ(az, 0.0f);
    EXPECT_NEAR(angle, 90, 1e-3);

    // A line 5 degrees off the dip line is moved onto it.
    sub.SetLineInPlane(60, 180, 55, 180, pl, az, angle);
    EXPECT_NEAR(pl, 60, 1e-3);
    EXPECT_NEAR(az, 180, 1e-3);
    EXPECT_NEAR(angle, 5, 1e-3);
}

// The number at the start of the text is rounded with halves to even, and W in either case makes
// it negative: 3.5w goes to 4 and then -4, while 2.5E goes to 2. Reading stops at the first
// character that cannot continue the number, so 1-2 gives 1. A text with no number, or one too
// large for an int, gives 0.
TEST_F(Notations, MagneticDeclinationIsEastPositive)
{
    const std::pair<const char*, int> cases[] = {
        {"5W", -5},  {"2.5E", 2}, {"2,5E", 2}, {"-3", -3}, {"12", 12}, {"3.5w", -4},
        {"e", 0},    {"", 0},     {"10W", -10}, {"5 e", 5}, {"-", 0},  {"--5", 0},
        {"1-2", 1},  {"-N", 0},   {"99999999999W", 0}, {"abc", 0}, {"3.5", 4},
    };
    for (const auto& [text, degrees] : cases)
        EXPECT_EQ(sub.MagneticDeclination(text), degrees) << "'" << text << "'";
}

TEST_F(Notations, CheckOrientationData)
{
    struct Case {
        const char* text;
        int mode, type;
        float pl, az;
        const char* label;
    };
    const Case cases[] = {
        {"45/120", 11, 1, 45, 120, "45/120"},
        {"120/45", 21, 1, 45, 120, "45/120"},
        {"30/075", 11, 2, 30, 75, "30/075"},
        {"075/30", 12, 2, 30, 75, "30/075"},
        {"090/30", 15, 2, 60, 270, "270/60"},
        {"120", 13, 2, 0, 120, "T"}, {"12", 13, 0, 0, 0, "X"},
        {"123", 13, 0, 0, 123, "T"},
        {"30E", 13, 0, 30, 0, "E"},
        {"", 13, 0, 0, 0, "X"},
        {"-20", 14, 0, -20, 0, ""},
        {"0", 14, 0, 0, 0, "nul"},
        {"450/120", 11, 1, 450, 120, "X"},
        {"450/30", 11, 2, 450, 30, "X"},      // a line's parts are held to their lengths too
        {"0750/30", 12, 2, 30, 750, "X"},
        {"120/450", 21, 1, 450, 120, "X"},
        {"45", 11, 1, 0, 0, "X"},
        {"", 11, 1, 0, 0, "nul"},
        {"N30E/45S", 31, 1, 45, 120, "45/120"},
    };
    for (const Case& c : cases) {
        float pl = -1, az = -1;
        std::string label = "old";
        sub.CheckOrientationData(c.text, c.mode, c.type, pl, az, label);
        EXPECT_EQ(pl, c.pl) << c.text << " " << c.mode;
        EXPECT_EQ(az, c.az) << c.text << " " << c.mode;
        EXPECT_EQ(label, c.label) << c.text << " " << c.mode;
    }
}

class NotationTexts : public SeparatorTest {
protected:
    cOrvaneSub sub;
};
// GoogleTest runs TEST_P cases only for a suite that has been instantiated, so the fixture has to
// be named here.
ORVANE_BOTH_SEPARATORS(NotationTexts);

TEST_P(NotationTexts, TextsDoNotDependOnTheSeparator)
{
    float strike = 0;
    std::string text, nesw;
    // The strike is 100.5 + 90 - 180 = 10.5. Padded and cut to three characters it is 010, so no
    // separator gets into the text.
    sub.FindStrikeFromDipDir(35.5f, 100.5f, 0, strike, text, nesw);
    EXPECT_EQ(text, "010");
    EXPECT_EQ(nesw, "35E");

    float dip = 0, dir = 0;
    std::string strikeDip, dipDir;
    // Strike texts of at most five characters; numbers written with ".".
    sub.FindDipDirFromStrike("N3.5E", "45.5S", "", dip, dir, strikeDip, dipDir);
    // Padding stops at three characters.
    EXPECT_EQ(dipDir, "45.5 / 93.5");
    EXPECT_EQ(strikeDip, "N3.5E  45.5S");

    EXPECT_EQ(sub.MagneticDeclination(Local("2,5E")), 2);
    // The -4 shows that the comma was read as a decimal sign: a number ending at the comma would
    // be 3 and give -3.
    EXPECT_EQ(sub.MagneticDeclination(Local("3,5W")), -4);

    float rake = 0, pitch = 0;
    std::string rakeText;
    sub.FindRake(60, 80, 40, 50, "NS", rake, rakeText, pitch);
    EXPECT_EQ(rakeText.find_first_of(".,"), std::string::npos);
}

// Rakes on planes dipping towards 0, 90, 180, 270 and 359 give the slip line and code the rake
// defines, and read back through the rake and the pitch notations.
TEST_F(Notations, RakesOnEveryDipDirection)
{
    for (const RakeCase& c : RakeCasesOnEveryDipDirection()) {
        SCOPED_TRACE(::testing::Message() << "dip direction " << c.dipDirection << ", rake " << c.rake);
        float pl = 0, az = 0;
        std::string code;
        sub.FindPlungefromRake(c.dip, c.dipDirection, 0, c.rake, pl, az, code);
        EXPECT_EQ(code, ExpectedRakeCode(c));
        // A rake of 0 yields the code and a zeroed line, so there is no direction to compare.
        if (c.rake == 0.0f) {
            EXPECT_EQ(pl, 0.0f);
            EXPECT_EQ(az, 0.0f);
            continue;
        }
        ASSERT_GE(az, 0.0f) << "a pitch-direction marker";
        EXPECT_LT(az, 360.0f);
        float epl = 0, eaz = 0;
        ExpectedRakeLine(c, epl, eaz);
        // The angle between the two lines is compared, and not their azimuths, because 359.99 and
        // 0.01 are nearly the same direction and the azimuth of a steep line shifts widely for a
        // small turn.
        EXPECT_LT(sub.AngleOrientationData("L", pl, az, "L", epl, eaz), 0.05f)
            << pl << "/" << az << " against " << epl << "/" << eaz;

        // XX carries no sense of movement, so the signed rake cannot be recovered from it.
        if (code != "XX") {
            float rake = 0, pitch = 0;
            std::string text;
            sub.FindRake(c.dip, c.dipDirection, pl, az, code, rake, text, pitch);
            EXPECT_NEAR(std::remainder(rake - c.rake, 360.0f), 0.0f, 0.05f);  // -180 reads 180
        }

        float pitch = 0, pl2 = 0, az2 = 0;
        std::string letter;
        sub.FindPitchFromPlungeAzimuth(c.dip, c.dipDirection, pl, az, pitch, letter);
        // The letter is passed on with the pitch because the pitch alone fits two lines, one from
        // each strike end. This also checks that the letter one method writes suits the same plane
        // in the other.
        sub.FindPlungeFromPitch(pitch, letter, c.dip, c.dipDirection, pl2, az2);
        ASSERT_GE(az2, 0.0f) << "pitch " << pitch << letter << " gives a marker";
        EXPECT_LT(sub.AngleOrientationData("L", pl, az, "L", pl2, az2), 0.05f)
            << "pitch " << pitch << letter;
    }
}

// Rakes 0, +-90 and +-180 on planes of several dips and directions: the line is the slip of the
// hanging wall worked out from the strike and dip vectors, the code its sense (180 dextral).
TEST_F(Notations, PrincipalRakes)
{
    for (const RakeCase& c : PrincipalRakeCases()) {
        SCOPED_TRACE(::testing::Message() << c.dip << "/" << c.dipDirection << " rake " << c.rake);
        float pl = -1, az = -1;
        std::string code;
        sub.FindPlungefromRake(c.dip, c.dipDirection, 0, c.rake, pl, az, code);
        EXPECT_EQ(code, ExpectedRakeCode(c));
        if (c.rake == 0.0f)
            continue;
        float epl = 0, eaz = 0;
        ExpectedRakeLine(c, epl, eaz);
        EXPECT_LT(sub.AngleOrientationData("L", pl, az, "L", epl, eaz), 0.05f)
            << pl << "/" << az << " against " << epl << "/" << eaz;
        float rake = 0, pitch = 0;
        std::string text;
        // There is no exception for XX here: each of these rakes other than 0 must come with a
        // code that reads back.
        sub.FindRake(c.dip, c.dipDirection, pl, az, code, rake, text, pitch);
        EXPECT_NEAR(std::remainder(rake - c.rake, 360.0f), 0.0f, 0.05f);
        EXPECT_FALSE(text.empty());
    }
}

// Azimuths read from vectors run from 0 up to, not including, 360.
TEST_F(Notations, AzimuthsStayBelow360)
{
    struct Case { float dip, dir; };
    for (const Case c : {Case{60, 180}, Case{30, 180}, Case{89.99f, 180}, Case{10, 0}, Case{45, 360}}) {
        DirectionCosines pole{};
        sub.cart(c.dip, c.dir, pole);
        // The same object is source and result, so polevec must go on accepting the two as one. A
        // dip direction of 180 puts the pole at azimuth 0, where a tiny negative east part could
        // turn into 360.
        sub.polevec(pole, pole);
        float pl = 0, az = 0;
        sub.circ(pole, pl, az);
        EXPECT_GE(az, 0.0f) << c.dip << "/" << c.dir;
        EXPECT_LT(az, 360.0f) << c.dip << "/" << c.dir;
    }
    // A vector a hair west of north.
    float pl = 0, az = 0;
    // The angle is about -0.00000006 degrees. Adding 360 in single precision rounds to exactly
    // 360, as neighbouring floats there are about 0.00003 apart, so circ has to bring that result
    // back to the start of the circle.
    sub.circ(-1e-9f, 1.0f, -0.5f, pl, az);
    EXPECT_LT(az, 360.0f);
}
