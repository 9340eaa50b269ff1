/*
 * Checks how cOrvaneSub turns vectors, axes and fault data about an axis. A test makes the axis
 * with cart or V, has RotationMatrix fill a matrix from that axis and an angle in degrees, and
 * hands the matrix to RotationFunction, RotateAxis or RotateData; the last two overwrite the
 * angles passed in. AxisRotation and AxisRotation_Orthog take the axis and angle directly, and
 * AdaptSense translates sense codes without any matrix. Vectors and matrices are indexed from 1 to
 * 3, with x east, y north and z up, so a line pointing down has a negative third component.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "SeparatorTest.h"
#include "geometry/cOrvaneSub.h"

namespace {

DirectionCosines V(float x, float y, float z) { return MakeDirectionCosines(x, y, z); }

// Element 0 is not compared, because the components run from 1 to 3. The tolerance is absolute and
// per component, which suits unit vectors held in single precision.
void ExpectVector(const DirectionCosines& a, const DirectionCosines& b, float tol = 1e-6f) {
  for (int i = 1; i <= 3; ++i) EXPECT_NEAR(a[i], b[i], tol) << "component " << i;
}

// The angle is in degrees and its sign belongs to the direction of the axis: reversing the axis
// has the same effect as reversing the angle.
struct MatrixCase {
  DirectionCosines axis;
  float angle;
  DirectionCosines in, out;
};

class RotationMatrixTable : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(RotationMatrixTable, TurnsVectors) {
  const MatrixCase& c = GetParam();
  cOrvaneSub sub;
  RotationMatrixArray m{};
  sub.RotationMatrix(c.axis, c.angle, m);
  DirectionCosines r{};
  sub.RotationFunction(m, c.in, r);
  ExpectVector(r, c.out);
}

// The turn is right-handed about the axis. For a quarter turn of a vector perpendicular to the
// axis the result is axis x vector: (0, 0, -1) x (1, 0, 0) = (0, -1, 0). The oblique axis has unit
// length, as 0.36 + 0.64 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RotationMatrixTable,
    ::testing::Values(
        // Down the vertical, positive angles turn azimuths clockwise: east goes south.
        MatrixCase{V(0, 0, -1), 90, V(1, 0, 0), V(0, -1, 0)},
        MatrixCase{V(0, 0, -1), -90, V(1, 0, 0), V(0, 1, 0)},
        MatrixCase{V(0, 0, -1), 0, V(0.6f, 0.8f, 0), V(0.6f, 0.8f, 0)},
        // About north, right-handed: up goes east... seen from the north tip counter-clockwise.
        MatrixCase{V(0, 1, 0), 90, V(0, 0, 1), V(1, 0, 0)},
        MatrixCase{V(1, 0, 0), 180, V(0, 1, 0), V(0, -1, 0)},
        // A vector along the axis does not move.
        MatrixCase{V(0.6f, 0, -0.8f), 73, V(0.6f, 0, -0.8f), V(0.6f, 0, -0.8f)}));

TEST(RotationMatrix, ZeroAngleIsIdentity) {
  cOrvaneSub sub;
  RotationMatrixArray m{};
  // The axis is oblique so that leftovers of its products would show off the diagonal; the
  // comparison is exact, with no tolerance for rounding.
  sub.RotationMatrix(V(0.6f, 0, -0.8f), 0, m);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_EQ(m[i][j], i == j ? 1.0f : 0.0f) << i << j;
}

TEST(RotateAxis, AboutVerticalAddsTheAngleToTheAzimuth) {
  cOrvaneSub sub;
  DirectionCosines vertical{};
  // A plunge of 90 points straight down, so the azimuth 0 is arbitrary here. Turning by 40 keeps
  // the plunge and gives 100 + 40 = 140.
  sub.cart(90, 0, vertical);
  RotationMatrixArray m{};
  sub.RotationMatrix(vertical, 40, m);
  float pl = 30, az = 100;
  sub.RotateAxis(pl, az, m);
  EXPECT_NEAR(pl, 30, 1e-3);
  EXPECT_NEAR(az, 140, 1e-3);
}

TEST(RotateAxis, ResultIsFoldedIntoTheLowerHemisphere) {
  cOrvaneSub sub;
  DirectionCosines north{};
  sub.cart(0, 0, north);
  RotationMatrixArray m{};
  // 30/090 turned by 90 about north points upward; read as its opposite.
  sub.RotationMatrix(north, 90, m);
  float pl = 30, az = 90;
  sub.RotateAxis(pl, az, m);
  EXPECT_GE(pl, 0.0f);
  DirectionCosines expected{};
  // The expected axis comes by the longer way of cart, RotationFunction and circ, which holds
  // RotateAxis to the result of the separate steps. The lambda is needed because cart writes to an
  // argument while RotationFunction wants a vector as input.
  sub.RotationFunction(m, [&] {
    DirectionCosines v{};
    sub.cart(30, 90, v);
    return v;
  }(), expected);
  float epl = 0, eaz = 0;
  sub.circ(expected, epl, eaz);
  EXPECT_NEAR(pl, epl, 1e-4);
  EXPECT_NEAR(az, eaz, 1e-4);
  EXPECT_NEAR(pl, 60, 1e-3);
  EXPECT_NEAR(az, 270, 1e-3);
}

TEST(AxisRotation, ZeroAngleCopiesExactly) {
  cOrvaneSub sub;
  // b is far from unit length, so a zero angle may neither normalise nor round what it is given.
  const DirectionCosines a = V(0.123456f, 0.7f, -0.7036f), b = V(1, 2, 3), c = V(-0.1f, 0, 0);
  DirectionCosines ra{}, rb{}, rc{};
  sub.AxisRotation(a, b, c, V(0, 0, -1), 0, ra, rb, rc);
  EXPECT_EQ(ra, a);
  EXPECT_EQ(rb, b);
  EXPECT_EQ(rc, c);
}

TEST(AxisRotation, TurnsAllThreeAndMayWriteOverItsInputs) {
  cOrvaneSub sub;
  DirectionCosines a = V(1, 0, 0), b = V(0, 1, 0), c = V(0, 0, -1);
  // The same variables are input and output, so an input must not be overwritten while its result
  // is still being computed. c lies along the axis and therefore stays put.
  sub.AxisRotation(a, b, c, V(0, 0, -1), 90, a, b, c);
  ExpectVector(a, V(0, -1, 0));
  ExpectVector(b, V(1, 0, 0));
  ExpectVector(c, V(0, 0, -1));
}

class AxisRotationOrthog : public SeparatorTest {};

TEST_P(AxisRotationOrthog, ZeroAngleCopiesTextsAsTheyAre) {
  cOrvaneSub sub;
  // Element 0 is a filler, as the axes sit at 1 to 3. With angle zero a text that is no
  // orientation has to survive, and a short one is not padded to three decimals.
  const std::array<std::string, 4> in{"", "80/1", "junk", Local("05,5/010")};
  std::array<std::string, 4> out{};
  sub.AxisRotation_Orthog(in, 1, 0, out);
  EXPECT_EQ(out[1], "80/1");
  EXPECT_EQ(out[2], "junk");
  EXPECT_EQ(out[3], Local("05,5/010"));
}

TEST_P(AxisRotationOrthog, TurnsAboutOneAxis) {
  cOrvaneSub sub;
  // The result goes back into the array it was read from. Sigma 1 is the axis and keeps its place,
  // while the others gain 30 in azimuth: 000 becomes 030 and 090 becomes 120.
  std::array<std::string, 4> axes{"", "90/000", "00/000", "00/090"};
  // About Sigma 1 (vertical) by 30: the horizontal axes move 30 clockwise.
  sub.AxisRotation_Orthog(axes, 1, 30, axes);
  EXPECT_EQ(axes[1], Local("90,000/000,000"));
  // Horizontal axes are first given plunge 0.1 so that they keep their direction.
  EXPECT_EQ(axes[2], Local("00,100/030,000"));
  EXPECT_EQ(axes[3], Local("00,100/120,000"));
}

TEST_P(AxisRotationOrthog, TurnsAboutAHorizontalAxis) {
  cOrvaneSub sub;
  // Sigma 1 at 60/090 is (0.5, 0, -0.866) and turns into (0, 0, -1). Sigma 3 at 30/270 is (-0.866,
  // 0, -0.5) and turns into (-1, 0, 0), which is 00/270.
  std::array<std::string, 4> axes{"", "60/090", "00/000", "30/270"};
  std::array<std::string, 4> out{};
  // About Sigma 2 (north) by 30 brings Sigma 1 to the vertical and Sigma 3 to the horizontal.
  sub.AxisRotation_Orthog(axes, 2, 30, out);
  float pl1 = 0, az1 = 0, pl3 = 0, az3 = 0;
  sub.StdOrient(out[1], pl1, az1);
  sub.StdOrient(out[3], pl3, az3);
  // The limits leave room for the plunge of 0.1 given to the horizontal Sigma 2, which tilts the
  // rotation axis slightly. The azimuth of Sigma 1 is not compared, since it has no meaning near
  // the vertical.
  EXPECT_GT(pl1, 89.8f) << out[1];
  EXPECT_LT(pl3, 0.2f) << out[3];
  EXPECT_NEAR(az3, 270, 0.2) << out[3];
}

TEST_P(AxisRotationOrthog, UnknownAxisGivesAbsentAxes) {
  cOrvaneSub sub;
  std::array<std::string, 4> axes{"", "90/000", "00/000", "00/090"};
  // The axis number 4 matches none of the three axes. The old texts must not survive in the
  // output, which is the input array itself.
  sub.AxisRotation_Orthog(axes, 4, 30, axes);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(axes[i], Local("00,000/000,000"));
}

ORVANE_BOTH_SEPARATORS(AxisRotationOrthog);

// Gives a matrix that adds the angle to azimuths and leaves dips and plunges alone, so expected
// values can be worked out by simple addition.
RotationMatrixArray AboutVertical(cOrvaneSub& sub, float angle) {
  DirectionCosines vertical{};
  sub.cart(90, 0, vertical);
  RotationMatrixArray m{};
  sub.RotationMatrix(vertical, angle, m);
  return m;
}

TEST(RotateData, TurnsFaultWithItsSense) {
  cOrvaneSub sub;
  float dip = 60, dir = 90, pl = 60, az = 90;
  std::string sense = "NX";
  sub.RotateData(dip, dir, pl, az, sense, AboutVertical(sub, 90));
  EXPECT_NEAR(dip, 60, 1e-3);
  EXPECT_NEAR(dir, 180, 1e-3);
  EXPECT_NEAR(pl, 60, 1e-3);
  EXPECT_NEAR(az, 180, 1e-3);
  EXPECT_EQ(sense, "NX");
}

TEST(RotateData, OverturnedPlaneKeepsTheMovement) {
  cOrvaneSub sub;
  // A normal fault 30/090 with a dip-slip line, turned 120 about north: the pole points up and
  // is read as its opposite, the plane now dips 30 to the west, and the slip vector follows the
  // pole's turn, so the same movement reads reverse.
  DirectionCosines north{};
  sub.cart(0, 0, north);
  RotationMatrixArray m{};
  sub.RotationMatrix(north, 120, m);
  // The line (0.866, 0, -0.5) turns into (-0.866, 0, -0.5), so it is 30/270 and still points down.
  // Only the pole has to be reversed, and that alone swaps N for I.
  float dip = 30, dir = 90, pl = 30, az = 90;
  std::string sense = "NX";
  sub.RotateData(dip, dir, pl, az, sense, m);
  EXPECT_NEAR(dip, 30, 1e-3);
  EXPECT_NEAR(dir, 270, 1e-3);
  EXPECT_NEAR(pl, 30, 1e-3);
  EXPECT_NEAR(az, 270, 1e-3);
  EXPECT_EQ(sense, "IX");
}

TEST(RotateData, HorizontalSlipLineIsTiltedAndReadReverse) {
  cOrvaneSub sub;
  // Plane 40/090 with a slip line pitching 30 from the north end of its strike.
  float dip = 40, dir = 90, pl = 0, az = 0;
  sub.FindPlungeFromPitch(30, "N", dip, dir, pl, az);
  // Guards the rest of the test, since a line already horizontal would need next to no turn. The
  // plunge here is asin(sin 30 * sin 40), about 18.7 degrees.
  ASSERT_GT(pl, 1.0f);
  // Turn about the horizontal line perpendicular to the slip line's azimuth by its plunge,
  // in the sense that brings the slip line to the horizontal.
  DirectionCosines axis{}, line{}, turned{};
  sub.cart(0, az + 90, axis);
  sub.cart(pl, az, line);
  RotationMatrixArray m{};
  sub.RotationMatrix(axis, pl, m);
  sub.RotationFunction(m, line, turned);
  // If the positive angle did not level the line, the negative one is taken, so the test does not
  // depend on the sense of rotation.
  if (std::fabs(turned[3]) > 1e-4f) sub.RotationMatrix(axis, -pl, m);
  std::string sense = "NS";
  sub.RotateData(dip, dir, pl, az, sense, m);
  // A line turned to the horizontal comes back with plunge 0.01 instead of 0. Of the sense only
  // the dip-slip letter is checked.
  EXPECT_FLOAT_EQ(pl, 0.01f);
  EXPECT_EQ(sense.substr(0, 1), "I");
  EXPECT_GT(dip, 1.0f);
  EXPECT_LT(dip, 89.0f);
}

TEST(RotateData, NeverReturnsAVerticalDip) {
  cOrvaneSub sub;
  DirectionCosines north{};
  sub.cart(0, 0, north);
  RotationMatrixArray m{};
  sub.RotationMatrix(north, -30, m);
  // 60/270 about north by -30 becomes vertical.
  float dip = 60, dir = 270, pl = 0, az = 0;
  std::string sense = "XX";
  sub.RotateData(dip, dir, pl, az, sense, m);
  // The exact turn would give 90, but the dip has to stay off that value; the tolerance of 0.02
  // admits a dip such as 89.99.
  EXPECT_NE(dip, 90.0f);
  EXPECT_NEAR(dip, 90, 0.02);
}

TEST(RotateData, PlaneWithoutSlipLineKeepsNoLineAndItsCode) {
  cOrvaneSub sub;
  // A line of 0/0 stands for no slip line and must stay exactly so. Turned like an ordinary line
  // it would come back with azimuth 90.
  float dip = 30, dir = 90, pl = 0, az = 0;
  std::string code = "BJ";
  sub.RotateData(dip, dir, pl, az, code, AboutVertical(sub, 90));
  EXPECT_NEAR(dip, 30, 1e-3);
  EXPECT_NEAR(dir, 180, 1e-3);
  EXPECT_EQ(pl, 0.0f);
  EXPECT_EQ(az, 0.0f);
  EXPECT_EQ(code, "BJ");
}

TEST(RotateData, StyloliteColumnTurnsAsALine) {
  cOrvaneSub sub;
  // The plane goes in as 0/0 and is derived from the turned column: azimuth 100 + 30 = 130, hence
  // dip 90 - 20 = 70 towards 130 + 180 = 310.
  float dip = 0, dir = 0, pl = 20, az = 100;
  std::string code = "SA";
  sub.RotateData(dip, dir, pl, az, code, AboutVertical(sub, 30));
  EXPECT_NEAR(pl, 20, 1e-3);
  EXPECT_NEAR(az, 130, 1e-3);
  EXPECT_EQ(code, "SA");
  // The plane is the one normal to the column.
  EXPECT_NEAR(dip, 70, 1e-3);
  EXPECT_NEAR(dir, 310, 1e-3);
}

struct AdaptCase {
  float az;
  const char* from;
  bool tangent;
  // The word "unchanged" means that AdaptSense must not write its output, because the test stores
  // that word there beforehand.
  const char* to;
};

class AdaptSenseTable : public ::testing::TestWithParam<AdaptCase> {};

TEST_P(AdaptSenseTable, Translates) {
  const AdaptCase& c = GetParam();
  cOrvaneSub sub;
  std::string sense = "unchanged";
  sub.AdaptSense(c.az, c.from, c.tangent, sense);
  EXPECT_EQ(sense, c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AdaptSenseTable,
    ::testing::Values(
        AdaptCase{90, "NX", false, "XD"}, AdaptCase{90, "IS", false, "XS"},
        AdaptCase{90, "XD", false, "XX"}, AdaptCase{90, "C", false, "unchanged"},
        AdaptCase{270, "NS", false, "XS"}, AdaptCase{-10, "ID", false, "XD"},
        AdaptCase{90, "NX", true, "XD"}, AdaptCase{90, "ND", true, "ND"},
        AdaptCase{90, "NS", true, "ID"}, AdaptCase{90, "IX", true, "XS"},
        AdaptCase{90, "IS", true, "IS"}, AdaptCase{90, "ID", true, "NS"},
        AdaptCase{90, "XD", true, "XX"}, AdaptCase{90, "XX", true, "unchanged"},
        AdaptCase{200, "NX", true, "XS"}, AdaptCase{200, "ND", true, "IS"},
        AdaptCase{200, "NS", true, "NS"}, AdaptCase{200, "IX", true, "XD"},
        AdaptCase{200, "ID", true, "ID"}, AdaptCase{200, "IS", true, "ND"},
        AdaptCase{200, "XS", true, "XX"}, AdaptCase{0, "NX", true, "unchanged"},
        AdaptCase{180, "NX", false, "unchanged"}));

// The rotation of fault data and axes to the last bit, as stored results and exports depend on
// it: integer and fractional angles, each kind of code, a line nearly horizontal, a plane turned
// nearly vertical, a stylolite column and a datum without line.
struct RotateDataExact {
  float Dip, Dir, Pl, Az;
  const char* Sense;
  float AxisPl, AxisAz, Angle;
  float RDip, RDir, RPl, RAz;
  const char* RSense;
  float AxPl, AxAz;  // the line (Pl, Az) turned alone as an axis
};

TEST(RotateData, GivesTheSameBitsForEveryKindOfDatum) {
  const RotateDataExact cases[] = {
      RotateDataExact{0x1.ep+5, 0x1.ep+6, 0x1.ep+4, 0x1.2cp+7, "NX", 0x0p+0, 0x1.ep+4, -0x1.4p+5, 0x1.4p+4, 0x1.ep+6, 0x1.6bdfc4p+2, 0x1.45cb88p+8, "IS", 0x1.6bdfc4p+2, 0x1.45cb88p+8},
      RotateDataExact{0x1.68p+5, 0x1.2cp+8, 0x1.68p+5, 0x1.2cp+8, "IX", 0x1.68p+6, 0x0p+0, 0x1.ep+4, 0x1.680002p+5, 0x1.4ap+8, 0x1.680002p+5, 0x1.4ap+8, "IX", 0x1.680002p+5, 0x1.4ap+8},
      RotateDataExact{0x1.18p+6, 0x1.4p+3, 0x1.4p+3, 0x1.18p+8, "ND", 0x1.4p+4, 0x1.9p+7, 0x1.2cp+6, 0x1.3c11eep+6, 0x1.1423fp+4, 0x1.3b4c9ap+6, 0x1.4956aep+8, "NS", 0x1.3b4c9ap+6, 0x1.4956aep+8},
      RotateDataExact{0x1.18p+5, 0x1.f4p+7, 0x1.4p+2, 0x1.4ap+7, "IS", 0x0p+0, 0x0p+0, 0x1.68p+7, 0x1.18p+5, 0x1.22p+8, 0x1.4p+2, 0x1.ep+3, "IS", 0x1.4p+2, 0x1.ep+3},
      RotateDataExact{0x1.4p+6, 0x1.63p+8, 0x0p+0, 0x0p+0, "XX", 0x1.4p+3, 0x1.68p+5, 0x1.68p+6, 0x1.91b54cp+5, 0x1.09c6a6p+6, 0x0p+0, 0x0p+0, "XX", 0x1.190b6ep+5, 0x1.d34508p+7},
      RotateDataExact{0x1.9p+5, 0x1.68p+6, 0x1.4p+5, 0x1.68p+6, "SA", 0x0p+0, 0x1.68p+6, 0x1.ep+4, 0x1.c164aap+5, 0x1.ee7aa2p+7, 0x1.0e9b56p+5, 0x1.0cf546p+6, "SA", 0x1.0e9b56p+5, 0x1.0cf546p+6},
      RotateDataExact{0x1.ep+4, 0x1.9p+7, 0x1.47ae14p-7, 0x1.b8p+6, "XS", 0x1.68p+5, 0x1.3bp+8, -0x1.ep+6, 0x1.519f1ep+6, 0x1.222ddep+7, 0x1.17322ap+6, 0x1.b73f6ap+7, "IS", 0x1.17322ap+6, 0x1.b73f6ap+7},
      RotateDataExact{0x1.67f5c2p+6, 0x1.68p+7, 0x1.ep+5, 0x1.0ep+8, "NS", 0x0p+0, 0x0p+0, 0x1.68p+6, 0x1.67f5c2p+6, 0x1.67fd7p+8, 0x1.ep+4, 0x1.68p+6, "ND", 0x1.ep+4, 0x1.68p+6},
      RotateDataExact{0x1.54p+5, 0x1.0a8p+7, 0x1.1cp+4, 0x1.93p+7, "ID", 0x1.9p+3, 0x1.35p+6, 0x1.0a6666p+5, 0x1.201b6cp+6, 0x1.2bea44p+7, 0x1.4ab7eep+5, 0x1.bc74e6p+7, "IS", 0x1.4ab7eep+5, 0x1.bc74e6p+7},
      RotateDataExact{0x1.47ae14p-7, 0x0p+0, 0x1.47ae14p-7, 0x1.68p+6, "NX", 0x0p+0, 0x0p+0, 0x1.68p+6, 0x1.67f5c2p+6, 0x1.67f5cp+6, 0x1.68p+6, 0x1.0ep+8, "NS", 0x1.68p+6, 0x1.0ep+8},
  };
  cOrvaneSub sub;
  for (const RotateDataExact& c : cases) {
    SCOPED_TRACE(std::string(c.Sense) + " " + std::to_string(c.Dip) + "/" + std::to_string(c.Dir));
    DirectionCosines axis{};
    sub.cart(c.AxisPl, c.AxisAz, axis);
    RotationMatrixArray m{};
    sub.RotationMatrix(axis, c.Angle, m);
    float dip = c.Dip, dir = c.Dir, pl = c.Pl, az = c.Az;
    std::string sense = c.Sense;
    sub.RotateData(dip, dir, pl, az, sense, m);
    // Exact equality is intended: a tolerance would let through a change in the order or precision
    // of the arithmetic.
    EXPECT_EQ(dip, c.RDip);
    EXPECT_EQ(dir, c.RDir);
    EXPECT_EQ(pl, c.RPl);
    EXPECT_EQ(az, c.RAz);
    EXPECT_EQ(sense, c.RSense);
    // RotateAxis gets fresh copies, as RotateData has already overwritten pl and az. The two agree
    // except in the XX row: there RotateData keeps 0/0 as no line, while RotateAxis turns it like
    // any other axis, to a plunge of about 35.
    float p = c.Pl, z = c.Az;
    sub.RotateAxis(p, z, m);
    EXPECT_EQ(p, c.AxPl);
    EXPECT_EQ(z, c.AxAz);
  }
}

}  // namespace
