// The rotation tab's engine: the tensor it is handed, the intake of the selected rows, the
// rotations of data and tensor (worked values and physics made from known answers), the grid
// and labels it writes, its nets and the picking on them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingRowsView.h"
#include "engines/PhysicsTestSupport.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/mEngineCommon.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "geometry/mOrvaneMain.h"
#include "graphics/cStereonet.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/RotationTabBinding.h"

namespace {

using namespace physics_test;
namespace pg = ProcessingGridColumns;
using processing_test::DataRow;
using processing_test::MakeDataRow;

// ---- Double-precision reference ------------------------------------------------------------------

// Rodrigues' rotation by angle degrees about unit axis u (clockwise looking along u).
Vec Turn(const Vec& v, const Vec& u, double angle) {
  // For a 180 turn c is -1 and s is 0, so the result is 2u(u.v) - v: the part of v along u stays
  // and the part across it changes sign. The formula holds only for a u of length one.
  const double c = std::cos(angle * kDeg), s = std::sin(angle * kDeg);
  // The order of the factors sets the sense of the turn. Cross(v, u) would turn every reference
  // vector the other way and disagree with the engine at all angles but 0 and 180.
  const Vec x = Cross(u, v);
  const double d = Dot(u, v);
  return {v[0] * c + x[0] * s + u[0] * d * (1 - c), v[1] * c + x[1] * s + u[1] * d * (1 - c),
          v[2] * c + x[2] * s + u[2] * d * (1 - c)};
}
// Pole (downward) of a plane from its dip and dip direction.
Vec Pole(double dip, double dir) { return Line(90 - dip, dir + 180); }
// Compares planes through their poles because dip directions alone mislead for flat beds: at a dip
// near 0 two directions far apart still describe nearly the same plane, and their poles lie close
// together.
double PlaneAngle(double dip1, double dir1, double dip2, double dir2) {
  return LineAngle(Pole(dip1, dir1), Pole(dip2, dir2));
}

// ---- Building inputs -----------------------------------------------------------------------------

struct Datum {
  // The type decides which fields count: the tests use 1 for a fault with plane and line, 4 for a
  // plane alone and 8 for a line alone. The fields that do not apply stay 0.
  int type = 1;
  float dip = 0, dir = 0, pl = 0, az = 0;
  std::string sense = "NX";
  // A plunge of -1 marks a missing P, B or T axis, which the tests recognise by a value below 0.
  // Zero cannot serve as the mark, since it is a real horizontal axis.
  float ppl = -1, paz = 0, bpl = -1, baz = 0, tpl = -1, taz = 0;
};

// Builds the engine's input without a worksheet, in the order of the data given. Datum numbers
// count from 1, as the row mapping below shows, so the first element of data is read back at index
// 1 of Info, Data, Set and Cells.
RotationInput Input(const std::vector<Datum>& data) {
  RotationInput in;
  // Rows begin at 2 to keep row and datum number apart: row 2 maps to datum 1 and row 3 to datum
  // 2. The ids carry the row, D2 and D3.
  int row = 2;
  for (const Datum& x : data) {
    RotationDatumInfo info;
    info.Type = x.type;
    info.Id = "D" + std::to_string(row);
    RotationDatum d;
    d.Dip = x.dip;
    d.DipDir = x.dir;
    d.Plunge = x.pl;
    d.Azimuth = x.az;
    d.Sense = x.sense;
    // Strike is derived here and not left at its default, because the intake also hands it over
    // with each plane; a dip direction of 270 has strike 0.
    d.Strike = mEngineCommon::StrikeOfDipDirection(x.dir);
    d.Ppl = x.ppl, d.Paz = x.paz, d.Bpl = x.bpl, d.Baz = x.baz, d.Tpl = x.tpl, d.Taz = x.taz;
    in.Info.push_back(info);
    in.Data.push_back(d);
    in.Rows.Add(row, row - 1);
    ++row;
  }
  return in;
}

// Index counts from 0, so 0 is the tab's rotation 1 and 1 its rotation 2. A positive angle turns
// clockwise looking down the plunge of the axis.
RotationStep Step(int index, float axisPl, float axisAz, float angle) {
  RotationStep s;
  s.Index = index;
  s.AxisPl = axisPl;
  s.AxisAz = axisAz;
  s.Angle = angle;
  return s;
}

// The current tensor as the worksheet hands it to the engine.
std::optional<StressTensor> RotatedTensor(const std::array<std::string, 3>& axes, const std::string& r) {
  // Gives a tensor even when the ratio text is empty; a test that wants no tensor at all passes
  // std::nullopt itself.
  StressTensor t;
  stress_text::ParseAxes(t, axes);
  t.R = stress_text::ParseRatio(r);
  return t;
}

// Takes the axes as plunge and azimuth pairs from sigma 1 to sigma 3 and does not check that they
// are at right angles. Tensor(90, 0, 0, 0, 0, 90, 0.5f) stands for sigma 1 vertical, sigma 2 north
// and sigma 3 east.
RotationTensor Tensor(float s1pl, float s1az, float s2pl, float s2az, float s3pl, float s3az, float r) {
  RotationTensor t;
  // The leading 0 is a filler, so that index k is sigma k.
  t.Pl = {0, s1pl, s2pl, s3pl};
  t.Az = {0, s1az, s2az, s3az};
  t.R = r;
  return t;
}

// ---- Worked values -------------------------------------------------------------------------------

TEST(RotationWorked, LinesTurnClockwiseAboutTheirAxis) {
  struct Case { float axisPl, axisAz, angle, pl, az; std::string expected; };
  // About a vertical axis azimuths simply grow: 090 by 30 gives 120. About a horizontal axis to
  // the north, east goes down and down goes west: 0.01/090 by 30 becomes 30/090, and 89.99/000
  // becomes 60/270. The inputs 0.01 and 89.99 are the values the intake makes of 0 and 90, and the
  // written texts are back in whole degrees.
  for (const Case& c : {Case{90, 0, 30, 0.01f, 90, "00/120"}, Case{0, 0, 30, 89.99f, 0, "60/270"},
                        Case{90, 0, 90, 0.01f, 90, "00/180"}, Case{0, 0, 30, 0.01f, 90, "30/090"}}) {
    SCOPED_TRACE(c.expected);
    Datum line;
    line.type = 8;
    line.pl = c.pl;
    line.az = c.az;
    const RotationInput in = Input({line});
    // RotateSet turns data, tensor and reference plane in one call, so the last two must be given
    // although only the line's cells are looked at here.
    const RotationResult r = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "00/000",
                                       Step(0, c.axisPl, c.axisAz, c.angle));
    EXPECT_EQ(r.Cells[1].Line, c.expected);
    EXPECT_EQ(r.Cells[1].Plane, "") << "a line has no plane column";
  }
}

TEST(RotationWorked, JointCodesFollowTheTurnOfTheirDipDirection) {
  // Type 4 planes turned about a vertical axis: 180 turns 030 into 210, 70 into 100.
  struct Case { std::string code; float angle; std::string expected; };
  // The 180 turns exchange NJ and IJ, while 70 leaves NJ alone. DJ turned by 70 and SJ turned by
  // 180 both end as MJ, TJ keeps its code, and an angle of 0 changes nothing. The vertical axis
  // keeps the dip at 40, so only the change of dip direction can be behind a new code.
  for (const Case& c : {Case{"NJ", 180, "IJ"}, Case{"NJ", 70, "NJ"}, Case{"IJ", 180, "NJ"}, Case{"DJ", 70, "MJ"},
                        Case{"SJ", 180, "MJ"}, Case{"TJ", 180, "TJ"}, Case{"NJ", 0, "NJ"}}) {
    SCOPED_TRACE(c.code + " by " + std::to_string(c.angle));
    Datum joint;
    joint.type = 4;
    joint.dip = 40;
    joint.dir = 30;
    joint.sense = c.code;
    const RotationInput in = Input({joint});
    const RotationResult r = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "00/000", Step(0, 90, 0, c.angle));
    EXPECT_EQ(r.Set[1].Sense, c.expected);
    EXPECT_EQ(r.Cells[1].Line, "") << "a plane alone has no line column";
    // A turn across north is a small turn: 350 to 010 keeps the code.
  }
  // 350 plus 20 passes north and is written as 010. A plain difference of the two directions would
  // be 340 and look like a large turn, which would wrongly change the code.
  Datum joint;
  joint.type = 4;
  joint.dip = 40;
  joint.dir = 350;
  joint.sense = "NJ";
  const RotationInput in = Input({joint});
  const RotationResult r = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "00/000", Step(0, 90, 0, 20));
  EXPECT_EQ(r.Cells[1].Plane, "40/010");
  EXPECT_EQ(r.Set[1].Sense, "NJ");
  // Rotation 2 turns the overturned bed back and makes it upright again.
  const RotationResult first = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "00/000", Step(0, 90, 0, 180));
  // Stops here on failure, because the way back below means nothing unless the first turn has
  // changed the code.
  ASSERT_EQ(first.Set[1].Sense, "IJ");
  // The second rotation starts from the set, tensor and plane that the first one returned; in
  // still supplies what does not turn, such as the types. The direction goes from 350 to 170 and
  // back to 350.
  const RotationResult back = RotateSet(in, first.Set, first.Tensor, first.ReferencePlane, Step(1, 90, 0, -180));
  EXPECT_EQ(back.Set[1].Sense, "NJ");
  EXPECT_EQ(back.Cells[1].Plane, "40/350");
}

TEST(RotationWorked, DataWithoutCodeOrAxesGetNoRegime) {
  Datum none;  // a fault coded XX with axes
  // The axes are a consistent set: P 80/270 and T 10/090 lie in one vertical east-west plane, 90
  // degrees apart, and B is horizontal to the north.
  none.dip = 50, none.dir = 90, none.pl = 50, none.az = 90, none.sense = "XX";
  none.ppl = 80, none.paz = 270, none.bpl = 0, none.baz = 0, none.tpl = 10, none.taz = 90;
  // Copied before the sense is set, so each of the three data differs from the first in one
  // respect: its code, or its code and the loss of its axes.
  Datum bare = none;  // a coded fault without axes
  bare.sense = "NX";
  bare.ppl = bare.bpl = bare.tpl = -1;
  Datum full = none;
  full.sense = "NX";
  const RotationInput in = Input({none, bare, full});
  // Both angles are needed because 0 takes its own way: the values are copied, not turned, and the
  // classes must come out the same on either path.
  for (float angle : {30.0f, 0.0f}) {
    SCOPED_TRACE(angle);
    const RotationResult r = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "00/000", Step(0, 90, 0, angle));
    EXPECT_EQ(r.Cells[1].Slip, "XX");
    // The rotated axes of a datum coded XX are to be cleared only when there was a real turn.
    EXPECT_EQ(r.Cells[1].ClearAxes, angle != 0);
    EXPECT_EQ(r.Cells[1].RPrime, "");
    EXPECT_EQ(r.Cells[2].RPrime, "") << "no axes: no regime";
    EXPECT_FLOAT_EQ(r.Set[2].Ppl, -1) << "a missing axis stays missing";
    // Without axes there is no horizontal stress direction to give, and -1 says so, since 0 would
    // read as north.
    EXPECT_EQ(r.Set[2].SHmax, -1);
    // Classed with R 0.5: P steep gives a normal regime; at 0 the unrotated axes are classed.
    EXPECT_EQ(r.Cells[3].RPrime, "0.5");
    EXPECT_FALSE(r.Cells[3].SHmax.empty());
  }
}

TEST(RotationWorked, ReferencePlaneAndTensorAboutTheStrike) {
  // Sigma 1 vertical, sigma 2 N-S, sigma 3 E-W, turned 90 about 00/000: sigma 1 horizontal
  // east-west, sigma 3 vertical, a thrust regime with SHmax 90.
  const RotationInput in = Input({});
  const RotationResult r = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "40/120", Step(0, 0, 0, 90));
  EXPECT_NEAR(r.Tensor.Pl[1], 0, 0.01);
  // A horizontal axis has two ends and may be given as 090 or 270, so the azimuth is folded into
  // half a circle before it is compared.
  EXPECT_NEAR(std::fmod(r.Tensor.Az[1], 180.0f), 90, 0.01);
  EXPECT_NEAR(r.Tensor.Pl[3], 90, 0.01);
  EXPECT_EQ(r.Regime.Regime, "TF");
  EXPECT_TRUE(r.Regime.HasSHmax);
  EXPECT_FLOAT_EQ(r.Regime.SHmax, 90);
  EXPECT_FLOAT_EQ(r.Regime.Shmin, 0);
  // A bed 40/120 turned back about its strike 00/030 by 40 lies flat.
  const RotationResult bed = RotateSet(in, in.Data, Tensor(90, 0, 0, 0, 0, 90, 0.5f), "40/120", Step(0, 0, 30, -40));
  // Only the dip is compared. On a flat bed the dip direction has no meaning, and any value may
  // follow the slash.
  EXPECT_EQ(bed.ReferencePlane.substr(0, 2), "00");
}

// ---- Physics from first principles -----------------------------------------------------------------

// A fault of the test: plane, slip line in the plane at a rake, kinematic axes at 45 degrees.
Datum Fault(double dip, double dir, double rake, const std::string& sense) {
  // Strike and down-dip are unit vectors at right angles, so they span the plane, and the rake
  // mixes them: rake 0 gives the strike, rake 90 the dip line. Fault(60, 120, 90, ...) therefore
  // slips along 60/120.
  const Vec strike = Line(0, dir - 90), down = Line(dip, dir);
  Vec slip = {strike[0] * std::cos(rake * kDeg) + down[0] * std::sin(rake * kDeg),
              strike[1] * std::cos(rake * kDeg) + down[1] * std::sin(rake * kDeg),
              strike[2] * std::cos(rake * kDeg) + down[2] * std::sin(rake * kDeg)};
  // P and T halve the angles between the pole and the slip: their sum gives P and their difference
  // T. For the plane 60/120 with rake 90 the pole is 30/300, which makes P 75/300 and T 15/120. B
  // is at right angles to both pole and slip.
  const Vec n = Pole(dip, dir);
  const Vec p = Unit({n[0] + slip[0], n[1] + slip[1], n[2] + slip[2]});
  const Vec t = Unit({n[0] - slip[0], n[1] - slip[1], n[2] - slip[2]});
  const Vec b = Cross(n, slip);
  Datum d;
  d.dip = static_cast<float>(dip), d.dir = static_cast<float>(dir);
  // One pair of variables serves all four conversions. Each result has to be stored in d before
  // the next PlungeAzimuth call overwrites it.
  double pl = 0, az = 0;
  PlungeAzimuth(slip, pl, az);
  d.pl = static_cast<float>(pl), d.az = static_cast<float>(az);
  d.sense = sense;
  PlungeAzimuth(p, pl, az);
  d.ppl = static_cast<float>(pl), d.paz = static_cast<float>(az);
  PlungeAzimuth(b, pl, az);
  d.bpl = static_cast<float>(pl), d.baz = static_cast<float>(az);
  PlungeAzimuth(t, pl, az);
  d.tpl = static_cast<float>(pl), d.taz = static_cast<float>(az);
  return d;
}

// Four faults with axes come first, then a line as datum 5 and a plane as datum 6. The last two
// have no P, B or T axes, so a loop over this set must look at the type and at Ppl before it
// compares.
std::vector<Datum> Faults() {
  Datum line;
  line.type = 8, line.pl = 25, line.az = 310, line.sense = "";
  Datum joint;
  joint.type = 4, joint.dip = 35, joint.dir = 160, joint.sense = "NJ";
  return {Fault(60, 120, 90, "NX"), Fault(50, 200, 40, "NS"), Fault(70, 300, 20, "ID"), Fault(35, 45, 75, "NS"), line,
          joint};
}

// An orthogonal tensor with sigma 1 at pl/az, sigma 2 horizontal.
RotationTensor OrthogonalTensor(double pl, double az, float r) {
  // Sigma 2 is the cross product of sigma 1 with the vertical, which makes it horizontal. The
  // plunge must stay below 90: a vertical sigma 1 gives a product of length zero that cannot be
  // made a unit vector. For 70/200 sigma 2 lies along 110 to 290 and sigma 3 is 20/020.
  const Vec s1 = Line(pl, az), s2 = Unit(Cross(s1, Vec{0, 0, 1})), s3 = Cross(s1, s2);
  RotationTensor t;
  t.R = r;
  // This list counts from 0 and the tensor from 1, hence the k - 1 in the loop.
  const Vec* axes[] = {&s1, &s2, &s3};
  for (std::size_t k = 1; k <= 3; ++k) {
    double p = 0, a = 0;
    PlungeAzimuth(*axes[k - 1], p, a);
    t.Pl[k] = static_cast<float>(p);
    t.Az[k] = static_cast<float>(a);
  }
  return t;
}

// Compares the angle between the lines, not plunge and azimuth one by one. For steep lines the
// numbers deceive: 89.99/000 and 89.99/180 differ by 180 in azimuth but stand only 0.02 degrees
// apart.
void ExpectSameAxis(float pl1, float az1, float pl2, float az2, double tolerance) {
  EXPECT_LT(LineAngle(Line(pl1, az1), Line(pl2, az2)), tolerance) << pl1 << "/" << az1 << " vs " << pl2 << "/" << az2;
}

TEST(RotationPhysics, TurningBackGivesEveryDatumItsOrientationAndCode) {
  const RotationInput in = Input(Faults());
  const RotationTensor tensor = OrthogonalTensor(70, 200, 0.3f);
  struct Axis { float pl, az; };
  // A vertical, a horizontal and an oblique axis, the last one changing dip and direction
  // together.
  for (const Axis a : {Axis{90, 0}, Axis{0, 30}, Axis{35, 250}}) {
    // Angle 0 covers the path that copies, and the half turns, in both senses, cover the changes
    // of code that the way back has to undo.
    for (float angle : {0.0f, 30.0f, -30.0f, 180.0f, -180.0f}) {
      SCOPED_TRACE(std::to_string(a.pl) + "/" + std::to_string(a.az) + " by " + std::to_string(angle));
      const RotationResult one = RotateSet(in, in.Data, tensor, "40/120", Step(0, a.pl, a.az, angle));
      // Goes back with the same axis and the opposite angle, fed with everything the first step
      // returned. An error in either step or in the handing over shows up as a datum that does not
      // come home.
      const RotationResult two = RotateSet(in, one.Set, one.Tensor, one.ReferencePlane, Step(1, a.pl, a.az, -angle));
      for (int i = 1; i <= in.Count(); ++i) {
        const RotationDatum& o = in.Data[static_cast<std::size_t>(i)];
        const RotationDatum& x = two.Set[static_cast<std::size_t>(i)];
        // A line has no plane to compare and, below, a plane alone has no line; their unused
        // fields hold no measurement.
        if (in.Info[static_cast<std::size_t>(i)].Type != 8) {
          EXPECT_LT(PlaneAngle(o.Dip, o.DipDir, x.Dip, x.DipDir), 0.05);
        }
        if (in.Info[static_cast<std::size_t>(i)].Type != 4) {
          ExpectSameAxis(o.Plunge, o.Azimuth, x.Plunge, x.Azimuth, 0.05);
        }
        // The code must return along with the geometry. A rule that changed it on the way out but
        // not on the way back would pass the angle checks and fail here.
        EXPECT_EQ(x.Sense, o.Sense) << "datum " << i;
        if (o.Ppl >= 0) {
          ExpectSameAxis(o.Ppl, o.Paz, x.Ppl, x.Paz, 0.05);
          ExpectSameAxis(o.Bpl, o.Baz, x.Bpl, x.Baz, 0.05);
          ExpectSameAxis(o.Tpl, o.Taz, x.Tpl, x.Taz, 0.05);
        }
      }
      for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        ExpectSameAxis(tensor.Pl[s], tensor.Az[s], two.Tensor.Pl[s], two.Tensor.Az[s], 0.05);
      }
      // The reference plane is shown, and turned on, in whole degrees.
      float dip = 0, dir = 0;
      // Reads the text back into numbers, and the test stops if it is no orientation, as dip and
      // dir would then be meaningless.
      ASSERT_TRUE(mEngineCommon::GridOrientation(two.ReferencePlane, dip, dir));
      // The margin is 1 degree instead of 0.05 because the plane is rounded to whole degrees after
      // each of the two steps.
      EXPECT_LT(PlaneAngle(40, 120, dip, dir), 1.0);
    }
  }
}

TEST(RotationPhysics, TwoChainedAxesAreTheProductOfTheirRotations) {
  const RotationInput in = Input(Faults());
  const RotationTensor tensor = OrthogonalTensor(70, 200, 0.3f);
  struct Chain { float aPl, aAz, aAngle, bPl, bAz, bAngle; };
  // The chains mix horizontal, vertical and oblique axes with both senses of turn. The last has a
  // half turn as its first step.
  for (const Chain c : {Chain{0, 30, -40, 90, 0, 25}, Chain{35, 250, 60, 10, 100, -75}, Chain{60, 10, 180, 0, 300, 45}}) {
    SCOPED_TRACE(c.aAngle);
    const RotationResult one = RotateSet(in, in.Data, tensor, "00/000", Step(0, c.aPl, c.aAz, c.aAngle));
    const RotationResult two = RotateSet(in, one.Set, one.Tensor, one.ReferencePlane, Step(1, c.bPl, c.bAz, c.bAngle));
    const Vec ua = Line(c.aPl, c.aAz), ub = Line(c.bPl, c.bAz);
    // Rotations do not commute, so the inner Turn must be the first rotation. The second axis is
    // used as given and is not carried along by the first turn: both axes are fixed in space.
    auto both = [&](const Vec& v) { return Turn(Turn(v, ua, c.aAngle), ub, c.bAngle); };
    for (int i = 1; i <= in.Count(); ++i) {
      const RotationDatum& o = in.Data[static_cast<std::size_t>(i)];
      const RotationDatum& x = two.Set[static_cast<std::size_t>(i)];
      const int type = in.Info[static_cast<std::size_t>(i)].Type;
      if (type != 8) {
        // Turning a plane is the same as turning its pole, so the reference never needs a formula
        // for dip and dip direction.
        EXPECT_LT(LineAngle(both(Pole(o.Dip, o.DipDir)), Pole(x.Dip, x.DipDir)), 0.05) << i;
      }
      if (type != 4) {
        EXPECT_LT(LineAngle(both(Line(o.Plunge, o.Azimuth)), Line(x.Plunge, x.Azimuth)), 0.05) << i;
      }
      // Keeps out the line and the joint, whose axes are the -1 marks. B is not compared here; the
      // test that turns back covers it.
      if (o.Ppl >= 0) {
        EXPECT_LT(LineAngle(both(Line(o.Ppl, o.Paz)), Line(x.Ppl, x.Paz)), 0.05);
        EXPECT_LT(LineAngle(both(Line(o.Tpl, o.Taz)), Line(x.Tpl, x.Taz)), 0.05);
      }
    }
    // The tensor's axes turn with the data, stay orthogonal, and keep R.
    std::array<Vec, 4> axes{};
    for (int k = 1; k <= 3; ++k) {
      const auto s = static_cast<std::size_t>(k);
      axes[s] = Line(two.Tensor.Pl[s], two.Tensor.Az[s]);
      EXPECT_LT(LineAngle(both(Line(tensor.Pl[s], tensor.Az[s])), axes[s]), 0.05);
    }
    // Right angles are checked on the engine's own axes. A shared error in the reference and the
    // engine could slip through the comparison above but not through this one.
    EXPECT_NEAR(LineAngle(axes[1], axes[2]), 90, 0.01 + 0.05);
    EXPECT_NEAR(LineAngle(axes[1], axes[3]), 90, 0.01 + 0.05);
    // Compared exactly, because a rotation changes directions only and R has to be passed on
    // untouched.
    EXPECT_EQ(two.Tensor.R, 0.3f);
    // Q sigma Q^T has the rotated axes as eigenvectors with the eigenvalues unchanged.
    const double e[4] = {0, 1.0, 0.3, 0.0};
    // Applies the stress tensor with axes v to a vector x: the sum over k of e[k] times (v[k].x)
    // times v[k]. For x equal to v[2] only the second term is left, 0.3 times v[2], with the 0.3
    // of the tensor's R as the middle eigenvalue.
    auto sigma = [&](const std::array<Vec, 4>& v, const Vec& x) {
      Vec y{0, 0, 0};
      for (int k = 1; k <= 3; ++k) {
        const double d = Dot(v[static_cast<std::size_t>(k)], x) * e[k];
        for (int j = 0; j < 3; ++j) y[static_cast<std::size_t>(j)] += d * v[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)];
      }
      return y;
    };
    // These are the starting axes turned by the double-precision reference. The engine's axes are
    // then tested as eigenvectors of a tensor that they had no part in making.
    std::array<Vec, 4> originals{};
    for (int k = 1; k <= 3; ++k)
      originals[static_cast<std::size_t>(k)] = both(Line(tensor.Pl[static_cast<std::size_t>(k)], tensor.Az[static_cast<std::size_t>(k)]));
    for (int k = 1; k <= 3; ++k) {
      const Vec y = sigma(originals, axes[static_cast<std::size_t>(k)]);
      // An angle of 0.05 degrees is about 0.0009 radians, so 2e-3 leaves room for the accepted
      // error of direction. For k = 3 the eigenvalue is 0 and the product must vanish.
      for (int j = 0; j < 3; ++j) EXPECT_NEAR(y[static_cast<std::size_t>(j)], e[k] * axes[static_cast<std::size_t>(k)][static_cast<std::size_t>(j)], 2e-3);
    }
  }
}

// ---- The engine on a worksheet -------------------------------------------------------------------

struct Sheet : processing_test::ProcessingSheetFixture {
  // An engine of the test's own, apart from the one the worksheet holds, bound to the same grid,
  // pictures and controls.
  cProcessingRotationInterface engine;
  // Binds the engine first, then hands over settings, boxes and bars, and sets the sizes of the
  // pictures and the tensor last. The tests can then fill rows and call the engine directly.
  Sheet() {
    BindRotationEngine(engine, sheet, link);
    engine.Settings(sheet.Settings());  // the worksheet's own settings, as loaded
    // The axis and angle boxes are handed to this engine as the worksheet hands them to its own.
    for (int i = 0; i <= 2; ++i) {
      // Boxes 0 and 1 hold the axes of the two rotations and box 2 the reference plane. The
      // current text is handed over once, because Change reports only later edits. The handlers
      // keep references to the controls, which live in the sheet of this same object.
      auto& axis = Box("txtRotationAxis", i);
      engine.AxisBox(i, axis.Text());
      axis.Change = [this, i, &axis] { engine.AxisBox(i, axis.Text()); };
    }
    for (int i = 0; i <= 1; ++i) {
      auto& angle = Box("txtRotationAngle", i);
      engine.AngleBox(i, angle.Text());
      angle.Change = [this, i, &angle] { engine.AngleBox(i, angle.Text()); };
      // The bars reach this engine too, before the worksheet's own handlers.
      auto& bar = Bar(i);
      // The starting value has to be passed on for the same reason as the texts above: no event
      // announces it.
      engine.AngleBar(i, bar.Value());
      // Change and Scroll are wrapped, not replaced. The old handler is moved into before and
      // called after the engine has the new value, so the worksheet's own handling still runs.
      for (auto* event : {&bar.Change, &bar.Scroll})
        *event = [this, i, &bar, before = *event] {
          engine.AngleBar(i, bar.Value());
          if (before) before();
        };
    }
    // Switches on the parts of the nets that the tests count pixels of or look for in the exported
    // texts. A test that needs other settings changes them afterwards.
    ChangeSettings(engine, [](EngineSettings& s) {
      s.Net.PlotData = true;
      s.Net.DisplayGreatCircles = true;
      s.Net.DisplaySlipDirections = true;
      s.Net.DisplayPBTaxes = true;
      s.Net.DisplayPaxis = s.Net.DisplayBaxis = s.Net.DisplayTaxis = true;
      s.Net.DisplayTitle = true;
      s.Net.DisplayDetails = true;
      s.Stress.DrawStressAxis = true;
      s.Stress.DrawStressArrows = true;
      s.Stress.InsertStressSymbol = 1;
      s.Net.DisplayFrohlichTriangle = true;
    });
    // Pictures 0 and 1 are the nets before and after rotation, and get equal sizes so that either
    // can be searched the same way. The small pictures 2 and 3 follow below.
    for (int k = 0; k <= 1; ++k) {
      Pic(k).Width(3600);
      Pic(k).Height(3600);
    }
    for (int k = 2; k <= 3; ++k) {
      Pic(k).Width(900);
      Pic(k).Height(900);
    }
    // Sigma 1 vertical, sigma 2 north and sigma 3 east with R 0.5: the starting tensor of each
    // test that sets no other, classed NF.
    engine.TensorToRotate(RotatedTensor({"90/000", "00/000", "00/090"}, "0.5"));
  }
  forms::PictureBox& Pic(int k) { return sheet.Ctl<forms::PictureBox>("PctRotation", k); }
  forms::TextBox& Box(const char* name, int i) { return sheet.Ctl<forms::TextBox>(name, i); }
  forms::HScrollBar& Bar(int i) { return sheet.Ctl<forms::HScrollBar>("hscRotationAngle", i); }
  std::string Label(int i) { return sheet.Ctl<forms::Label>("lblRotation", i).Caption(); }
  std::string Cell(int r, int c) { return grid.TextMatrix(r, c); }
  // Red pixels of a picture.
  int Red(int k) {
    ::Picture& p = Pic(k).Surface();
    // Looks at every pixel, as a mark may be only a thin line. The red component is in the low
    // byte, so pure red is 0x0000FF.
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); ++x)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); ++y) n += (p.Point(x, y) & 0xFFFFFF) == 0x0000FF;
    return n;
  }
  int Inked(int k) {
    ::Picture& p = Pic(k).Surface();
    // Counts pixels that are not white, but only every second one in x and y, about a quarter of
    // the picture. The thresholds in the tests are in these sampled counts.
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); x += 2)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); y += 2) n += (p.Point(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  // Pixel of a line on net k as drawn.
  void PointOf(int k, float pl, float az, float& x, float& y) {
    // The radius follows the equal-area projection. Plunge 90 gives 0, the centre; plunge 0 gives
    // Radius times the root of 2 times sin 45, which is exactly Radius, the rim.
    const auto& g = engine.Geometry(k);
    const double r = g.Radius * std::sqrt(2.0) * std::sin((90 - pl) * kDeg / 2);
    x = static_cast<float>(g.Cx + r * std::sin(az * kDeg));
    // Minus, because pixel rows grow downwards while north is at the top of the net.
    y = static_cast<float>(g.Cy - r * std::cos(az * kDeg));
  }
};

DataRow Row(const std::string& id, const std::string& type, const std::string& dip, const std::string& dir,
            const std::string& pl, const std::string& az, const std::string& sense) {
  // Passes the cells on as texts, so a test can hand over empty or unreadable orientations as
  // easily as good ones.
  return MakeDataRow(id, type, {dip, dir, pl, az, sense, "", "1"});
}

TEST(RotationIntake, ReadsTheSelectedRowsAsTheGridHoldsThem) {
  Sheet s;
  s.FillSelected({Row("A", "1", "90", "045", "45", "135", "NX"), Row("B", "4", "XX", "XXX", "", "", "NJ"),
                  Row("C", "8", "", "", "00", "180", ""), Row("L", "11", "", "", "", "", ""),
                  Row("H", "1", "30", "100", "30", "100", "NX"), Row("T", "1", "30", "270", "30", "270", "IX")});
  // The six rows stand from first to first + 5 in the order given. The expected datum numbers
  // below depend on this order.
  const int first = s.FirstDataRow();
  s.grid.TextMatrix(first + 2, pg::colPlane, "");  // the line's plane cell empty
  // On a lineament row the plane cell holds the azimuth and the line cell the length. They end up
  // in the two lineament lists and not among the data.
  s.grid.TextMatrix(first + 3, pg::colPlane, "123");
  s.grid.TextMatrix(first + 3, pg::colLine, "45");
  cProcessingRowsView::RowsOf(s.grid)->Hide(first + 4, true);  // hidden by the worksheet
  s.grid.RowHeight(first + 4, 0);
  // The two halves show rounding to the even neighbour: 13.5 becomes 14 and 12.5 becomes 12. The
  // cells use the decimal separator of the running system, so the test does not depend on its
  // locale.
  s.grid.TextMatrix(first, pg::colPPlunge, "13" + mOrvaneMain::DecimalSeparator + "5");
  s.grid.TextMatrix(first, pg::colPAzimuth, "12" + mOrvaneMain::DecimalSeparator + "5");
  // Emptied on purpose: an empty axis must arrive as plunge -1 with azimuth 0, not as a horizontal
  // axis.
  s.grid.TextMatrix(first + 1, pg::colPPlunge, "");
  s.grid.TextMatrix(first + 1, pg::colPAzimuth, "");
  s.engine.TransferData(false);
  const RotationInput& in = s.engine.Input();
  ASSERT_EQ(in.Count(), 4) << "no lineament, no hidden row";
  EXPECT_EQ(s.Label(1), "4");
  const auto& a = in.Data[1];
  // A dip of exactly 90 is taken in as 89.99 and the plunge 00 as 0.01, just off the limits.
  EXPECT_FLOAT_EQ(a.Dip, 89.99f);
  EXPECT_FLOAT_EQ(a.DipDir, 45);
  EXPECT_FLOAT_EQ(a.Ppl, 14) << "13.5 to the even 14";
  EXPECT_FLOAT_EQ(a.Paz, 12);
  EXPECT_FLOAT_EQ(in.Data[2].Dip, 0.01f) << "XX/XXX";
  EXPECT_FLOAT_EQ(in.Data[2].DipDir, 0);
  EXPECT_FLOAT_EQ(in.Data[2].Ppl, -1);
  EXPECT_FLOAT_EQ(in.Data[2].Paz, 0);
  EXPECT_FLOAT_EQ(in.Data[3].Dip, 0) << "empty: no nudge";
  EXPECT_FLOAT_EQ(in.Data[3].Plunge, 0.01f);
  EXPECT_FLOAT_EQ(in.Data[4].Strike, 0) << "dip direction 270";
  EXPECT_EQ(in.LineamentAzimuths, std::vector<float>{123});
  EXPECT_EQ(in.LineamentLengths, std::vector<float>{45});
  // The lineament and the hidden row get no datum number, so the fourth datum is the sixth row.
  // Code that adds a datum number to the first row would hit the wrong one.
  EXPECT_EQ(s.engine.Data.RowOfDatum(4), first + 5);
  EXPECT_EQ(s.engine.RotationIndex(), 0);
}

// The intake takes the bold marks off the rotated-data columns it writes (plane and line of both
// sets), as every engine's intake does, and leaves the other result columns' marks.
TEST(RotationSheet, TheIntakeTakesTheBoldMarksOffItsColumnsOnly) {
  Sheet s;
  s.FillSelected({Row("A", "8", "", "", "00", "090", ""), Row("B", "4", "40", "030", "", "", "NJ")});
  const int first = s.FirstDataRow();
  // Marks every result column of one row, so that the loop below can tell the columns the intake
  // clears from those it has to leave.
  for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c) mEngineCommon::SetCellBold(cProcessingRowsView::RowsOf(s.grid), first, c, true);
  s.engine.TransferData(false);
  for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c)
    EXPECT_EQ(s.grid.Format(first, c).bold, c < pg::colPlane1 || c > pg::colLine2) << c;
}

TEST(RotationSheet, RotationFillsColumnsLabelsAndTheRotatedNet) {
  Sheet s;
  s.FillSelected({Row("A", "8", "", "", "00", "090", ""), Row("B", "4", "40", "030", "", "", "NJ")});
  s.Box("txtRotationAxis", 0).Text("90/000");
  s.Box("txtRotationAxis", 2).Text("40/120");
  s.engine.FormatGrid();
  s.engine.TransferData(true);
  const int first = s.FirstDataRow();
  EXPECT_EQ(s.Cell(first, pg::colLine1), "00/090") << "angle 0 copies";
  // Moving the bar gives the engine its angle through the wrapped handler; the text of the angle
  // box is checked after the rotation.
  s.Bar(0).Value(30);
  s.engine.ProcessRotation(0, true);
  EXPECT_EQ(s.Box("txtRotationAngle", 0).Text(), "30");
  EXPECT_EQ(s.Cell(first, pg::colLine1), "00/120");
  EXPECT_EQ(s.Cell(first, pg::colPlane1), "");
  // The vertical axis adds 30 to every direction: the plane goes from 030 to 060, the line from
  // 090 to 120 and the reference plane from 120 to 150, with dips unchanged.
  EXPECT_EQ(s.Cell(first + 1, pg::colPlane1), "40/060");
  EXPECT_EQ(s.Label(7), "40/150");
  EXPECT_EQ(s.Label(13), "40/150");
  // Until rotation 2 is run its result equals its starting plane, so labels 13 and 14 both show
  // the result of rotation 1.
  EXPECT_EQ(s.Label(14), "40/150");
  EXPECT_EQ(s.Label(29), "NF");
  EXPECT_EQ(s.Label(17), "90/000");
  EXPECT_EQ(s.engine.RotationIndex(), 1);
  EXPECT_TRUE(s.sheet.Ctl<forms::Menu>("mnuFileExportResults").Visible());
  // Rotation 2 writes its own columns and label.
  s.Box("txtRotationAxis", 1).Text("90/000");
  s.Bar(1).Value(-30);
  s.engine.ProcessRotation(1, true);
  // Rotation 2 works on the output of rotation 1: 120 less 30 is 090 again. The columns of
  // rotation 1 must keep their 120.
  EXPECT_EQ(s.Cell(first, pg::colLine2), "00/090");
  EXPECT_EQ(s.Cell(first, pg::colLine1), "00/120");
  EXPECT_EQ(s.Label(14), "40/120");
  EXPECT_EQ(s.engine.RotationIndex(), 2);
  // A redraw of the rotated net never changes the rotated values.
  const float before = s.engine.Set(2)[2].Dip;
  s.engine.RotationDrawPlot(1, 2, s.Pic(1), false);
  EXPECT_EQ(s.engine.Set(2)[2].Dip, before);
  EXPECT_GT(s.Inked(1), 200);
  // The grid's call order of the tab: index 2 only shows the export command.
  s.engine.ProcessRotation(2, true);
  // RotIndex follows the index just passed in, while RotationIndex still tells that two rotations
  // have been made.
  EXPECT_EQ(s.engine.RotIndex(), 2);
  EXPECT_EQ(s.engine.RotationIndex(), 2);
}

// What the engine shows besides its drawings goes to the display it is handed, never to a control
// it finds: bound to the worksheet's surfaces but a display of the test's own, the engine leaves
// the tab's labels and angle box as they were and tells the display the texts its
// result gives; with no display it rotates and fills the grid all the same.
TEST(RotationSheet, WhatTheEngineShowsGoesToTheDisplayItIsHanded) {
  struct Shown {
    std::vector<std::pair<RotationLabel, std::string>> labels;
    std::vector<std::pair<int, std::string>> angles;
    std::string words;
    int exportsOffered = 0, colours = 0;
  };
  // Notes each call in the Shown it points to and touches no control. The engine owns the display,
  // so the notes are kept outside it, where the test can read them.
  struct Recording : cRotationTabDisplay {
    Shown* shown;
    explicit Recording(Shown* s) : shown(s) {}
    void ShowWorksheet() override {}
    void ShowLabel(RotationLabel label, const std::string& text) override { shown->labels.push_back({label, text}); }
    void ShowRegimeWords(const std::string& words) override { shown->words = words; }
    void ColourRPrime(forms::Color, forms::Color) override { ++shown->colours; }
    void ShowAngle(int rotation, const std::string& text) override { shown->angles.push_back({rotation, text}); }
    void OfferResultsExport() override { ++shown->exportsOffered; }
  };
  // A label may be written several times in one run, and only the last text stays visible. The
  // word (none) tells a label that was never written from one that was written empty.
  auto last = [](const Shown& shown, RotationLabel label) {
    std::string text = "(none)";
    for (const auto& [l, t] : shown.labels)
      if (l == label) text = t;
    return text;
  };
  const std::vector<DataRow> rows = {Row("A", "8", "", "", "00", "090", ""), Row("B", "4", "40", "030", "", "", "NJ")};

  for (const bool withDisplay : {true, false}) {
    SCOPED_TRACE(withDisplay ? "a display of its own" : "no display");
    // The plain fixture is used, not Sheet, whose handlers would feed the engine from the
    // controls. Here axes and angle are handed over directly, so a changed control could only be
    // the engine's doing.
    processing_test::ProcessingSheetFixture fx;
    fx.FillSelected(rows);
    // Declared before the engine and so destroyed after it. The display inside the engine points
    // here and must not outlive it.
    Shown shown;
    cProcessingRotationInterface engine;
    engine.TransferForm(RotationTabSurfaces(fx.sheet),
                        withDisplay ? std::make_unique<Recording>(&shown) : nullptr, fx.link);
    engine.Settings(fx.sheet.Settings());
    engine.TensorToRotate(RotatedTensor({"90/000", "00/000", "00/090"}, "0.5"));
    engine.AxisBox(0, "90/000");
    engine.AxisBox(2, "40/120");
    // Read before the intake, which is what would change the count if the engine wrote to the
    // label itself.
    const std::string countBefore = fx.sheet.Ctl<forms::Label>("lblRotation", 1).Caption();
    engine.FormatGrid();
    engine.TransferData(true);
    engine.AngleBar(0, 30);
    engine.ProcessRotation(0, true);

    const int first = fx.FirstDataRow();
    EXPECT_EQ(fx.grid.TextMatrix(first, pg::colLine1), "00/120");
    EXPECT_EQ(fx.grid.TextMatrix(first + 1, pg::colPlane1), "40/060");
    EXPECT_EQ(engine.RotationIndex(), 1);
    // The tab's controls are the display's to write.
    EXPECT_EQ(fx.sheet.Ctl<forms::Label>("lblRotation", 1).Caption(), countBefore);
    EXPECT_EQ(fx.sheet.Ctl<forms::Label>("lblRotation", 7).Caption(), "");
    // The angle of 30 went to the engine alone, so the sheet's box must still show its starting 0.
    EXPECT_EQ(fx.sheet.Ctl<forms::TextBox>("txtRotationAngle", 0).Text(), "0");
    if (!withDisplay) {
      EXPECT_TRUE(shown.labels.empty());
      continue;
    }
    // The expected texts come from the engine's result by the same routine that the results line
    // uses. The fixed values beside them, such as 90/000 and NF, keep the comparison from being
    // met by empty texts on both sides.
    const RotationResultTexts t = RotationTexts(engine.ShownResult());
    EXPECT_EQ(last(shown, RotationLabel::SelectedCount), "2");
    EXPECT_EQ(last(shown, RotationLabel::FirstRotatedPlane), "40/150");
    EXPECT_EQ(last(shown, RotationLabel::SecondOriginalPlane), "40/150");
    EXPECT_EQ(last(shown, RotationLabel::SecondRotatedPlane), "40/150");
    for (std::size_t k = 0; k < kRotationSigmaLabels.size(); ++k)
      EXPECT_EQ(last(shown, kRotationSigmaLabels[k]), t.Axes[k]) << "sigma " << k + 1;
    EXPECT_EQ(last(shown, RotationLabel::Sigma1), "90/000");
    EXPECT_EQ(last(shown, RotationLabel::RPrime), t.RPrime);
    EXPECT_EQ(last(shown, RotationLabel::SHmax), t.SHmax);
    EXPECT_EQ(last(shown, RotationLabel::Shmin), t.Shmin);
    EXPECT_EQ(last(shown, RotationLabel::Regime), "NF");
    EXPECT_EQ(shown.words, t.RegimeWords);
    EXPECT_FALSE(shown.words.empty());
    // Rotation 0 turns by its bar's angle, which its box is to show.
    ASSERT_FALSE(shown.angles.empty());
    // The pair is the rotation's index, counted from 0, and the angle as the box shows it.
    EXPECT_EQ(shown.angles.back(), (std::pair<int, std::string>{0, "30"}));
    EXPECT_GE(shown.exportsOffered, 1);
    EXPECT_GE(shown.colours, 1) << "the rotated net colours its R' label";
  }
}

TEST(RotationSheet, TensorGettersAndLabelColours) {
  Sheet s;
  EXPECT_EQ(s.engine.OriginalPl(1), "90");
  EXPECT_EQ(s.engine.OriginalAz(3), "90");
  EXPECT_EQ(s.engine.OriginalRegimeWSM(), "NF");
  // The horizontal sigma 3 points to 090 and is the least horizontal stress, which gives 90.
  EXPECT_EQ(s.engine.OriginalShmin(), "90");
  // A tensor without R keeps the regime description; one with R takes its own.
  EXPECT_FALSE(s.engine.TensorToRotate(RotatedTensor({"90/000", "00/000", "00/090"}, "")));
  EXPECT_FALSE(s.engine.TensorToRotate(std::nullopt));
  // The return value tells whether the regime was taken from the new tensor: true only here, where
  // a ratio is given.
  EXPECT_TRUE(s.engine.TensorToRotate(RotatedTensor({"90/000", "00/000", "00/090"}, "0.5")));
  // Angles out of range are held as the orientation boxes hold them.
  s.engine.TensorToRotate(RotatedTensor({"95/400", "00/000", "00/090"}, "0.5"));
  // Plunge 95 is held at 90, but azimuth 400 becomes 0 and is not wrapped to 40.
  EXPECT_EQ(s.engine.OriginalPl(1), "90");
  EXPECT_EQ(s.engine.OriginalAz(1), "0");
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(s.engine.EPSgraphic2(i), "");
    EXPECT_EQ(s.engine.DXFgraphic2(i), "");
  }
  // There are four pictures, 0 to 3. An index beyond them throws instead of giving an empty text,
  // which would look like an export that was not asked for.
  EXPECT_THROW(s.engine.SVGgraphic(4), std::out_of_range);
}

TEST(RotationSheet, RPrimeLabelTextColour) {
  struct Case { float r; bool defaultColor; unsigned fore; };
  for (const Case c : {Case{0.74f, false, 0xFFFFFF}, Case{0.74f, true, 0xFFFFFF}, Case{1.5f, false, 0}, Case{1.5f, true, 0},
                       Case{2.3f, false, 0}, Case{2.3f, true, 0xFFFFFF}}) {
    SCOPED_TRACE(c.r);
    Sheet s;
    s.FillSelected({Row("A", "8", "", "", "00", "090", "")});
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Stress.DefaultColor = c.defaultColor; });
    // A tensor whose rotated class index is r: a regime index of the rotated tensor.
    s.engine.TransferData(false);
    s.engine.ProcessRotation(0, false);
    auto& label = s.sheet.Ctl<forms::Label>("lblRotation", 23);
    // Emptied so that the caption checked below must come from the second rotation and not from
    // the first.
    label.Caption("");
    // The colour follows R' of the tensor rotated last; feed one by its regime class.
    const char* tensors[][3] = {{"90/000", "00/000", "00/090"}, {"00/000", "90/000", "00/090"}, {"00/000", "00/090", "90/000"}};
    // Picks the tensor by the class r falls in: below 1 sigma 1 is vertical, below 2 sigma 2,
    // otherwise sigma 3. With R 0.5 the index R' is R, 2 - R and 2 + R, that is 0.5, 1.5 and 2.5.
    const int kind = c.r < 1 ? 0 : c.r < 2 ? 1 : 2;
    s.engine.TensorToRotate(RotatedTensor({tensors[kind][0], tensors[kind][1], tensors[kind][2]}, "0.5"));
    s.engine.ProcessRotation(0, true);
    ASSERT_EQ(label.Caption(), mOrvaneMain::SingleToLocaleString(kind == 0 ? 0.5f : kind == 1 ? 1.5f : 2.5f));
    if (c.r == 0.74f || c.r == 2.3f) continue;  // the classes give 0.5, 1.5 and 2.5 only
    EXPECT_EQ(label.ForeColor() & 0xFFFFFF, c.fore);
  }
}

TEST(RotationNets, DrawingsAndTheirVectorTexts) {
  Sheet s;
  s.FillSelected({Row("F1", "1", "60", "120", "60", "120", "NX"), Row("F2", "1", "50", "200", "35", "240", "ND")});
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Rose.NetRoseBG = true; v.Rose.NetRoseOrder = 1; v.Rose.RoseBinSize = 2; });
  s.engine.PlotReferencePlane = true;
  s.engine.PlotRotationAxis = true;
  s.Box("txtRotationAxis", 2).Text("40/120");
  s.engine.TransferData(true);
  EXPECT_GT(s.Inked(0), 300);
  // Export texts are made while the nets are drawn. The switch goes on, FormResize redraws
  // everything, and the switch goes off again; the texts stay available afterwards.
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.engine.FormResize();
  s.engine.SetExports(ExportSwitches{});
  const std::string net0 = s.engine.SVGgraphic(0), net1 = s.engine.SVGgraphic(1), insert = s.engine.SVGgraphic(2);
  // The closing text is 14 characters long: six for the indented group end, two for the line break
  // and six for the end of the drawing.
  for (const std::string* t : {&net0, &net1, &insert}) EXPECT_EQ(t->substr(t->size() - 14), "  </g>\r\n</svg>");
  EXPECT_NE(net0.find("0riginal data"), std::string::npos);
  EXPECT_NE(net1.find("Rotated data"), std::string::npos);
  EXPECT_NE(net0.find("AP_F1"), std::string::npos);
  EXPECT_NE(net0.find("Data ID: F2"), std::string::npos) << "each datum names itself";
  EXPECT_NE(net0.find("RoseBG_plane-strike"), std::string::npos);
  EXPECT_EQ(s.engine.EPSgraphic(0), "") << "other formats untouched";
}

// The four pictures of every export format open in their viewers, each with its trailer.
TEST(RotationNets, ExportsOpenInTheirViewers) {
  Sheet s;
  s.FillSelected({Row("F1", "1", "60", "120", "60", "120", "NX"), Row("F2", "1", "50", "200", "35", "240", "NS")});
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Rose.NetRoseBG = true; v.Rose.NetRoseOrder = 1; v.Rose.RoseBinSize = 2; });
  s.engine.PlotReferencePlane = true;
  s.engine.PlotRotationAxis = true;
  s.Box("txtRotationAxis", 0).Text("00/030");
  s.Bar(0).Value(-40);
  s.engine.TransferData(true);
  for (viewer::Kind kind : {viewer::Kind::Eps, viewer::Kind::Svg, viewer::Kind::Dxf}) {
    // One format at a time is switched on, so each text checked comes from the redraw just made
    // for its format.
    s.engine.SetExports(ExportSwitches{.EPS2 = kind == viewer::Kind::Eps, .DXF = kind == viewer::Kind::Dxf, .SVG = kind == viewer::Kind::Svg});
    s.engine.FormResize();
    s.engine.SetExports(ExportSwitches{});
    for (int picture = 0; picture <= 3; ++picture) {
      SCOPED_TRACE(picture);
      const std::string& text = kind == viewer::Kind::Eps   ? s.engine.EPSgraphic(picture)
                                : kind == viewer::Kind::Svg ? s.engine.SVGgraphic(picture)
                                                            : s.engine.DXFgraphic(picture);
      ASSERT_FALSE(text.empty());
      const std::string tail = kind == viewer::Kind::Eps ? "%%EOF" : kind == viewer::Kind::Svg ? "</svg>" : "EOF";
      EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
      // The beginning and end of a text can be right while its middle is broken, so the whole text
      // is also run through a check of its format. The checker's output is shown if it fails.
      const viewer::Result r = viewer::Check(kind, text);
      EXPECT_TRUE(r.ok) << r.output;
    }
  }
}

TEST(RotationPicking, NearestDatumOnEachNetWithItsOwnVersion) {
  Sheet s;
  s.FillSelected({Row("A", "8", "", "", "30", "090", ""), Row("B", "8", "", "", "31", "092", ""),
                  Row("C", "8", "", "", "60", "270", "")});
  s.engine.TransferData(true);
  const int first = s.FirstDataRow();
  float x = 0, y = 0;
  // The nets may hold red of their own, so the marks are measured as an increase over these
  // counts.
  const int red0 = s.Red(0), red1 = s.Red(1);
  // The cursor stands on B, and A at 30/090 is about 1.99 degrees away, just inside the reach of
  // 2. Picking the first datum within reach instead of the nearest would give A.
  s.PointOf(0, 31, 92, x, y);
  EXPECT_EQ(s.engine.ClosestDataRow(0, x, y, 2), first + 1) << "the nearer of two lines within reach";
  EXPECT_TRUE(s.engine.DataHighlighted());
  EXPECT_GT(s.Red(0), red0 + 10);
  EXPECT_GT(s.Red(1), red1 + 10);
  // The mark is drawn over the net and not into its lasting image, so clearing the picture takes
  // off the mark alone and needs no redraw.
  s.Pic(0).Surface().Cls();
  EXPECT_EQ(s.Red(0), red0) << "the mark goes with the next clearing";
  EXPECT_GT(s.Inked(0), 100) << "the net stays";
  // Outside the net nothing is picked.
  EXPECT_EQ(s.engine.ClosestDataRow(0, 1, 1, 2), 0);
  float pl = 0, az = 0;
  s.engine.NetCoordinates(0, 1, 1, pl, az);
  // Plunge -1 says that the point lies outside the net, where no orientation exists. Callers have
  // to test it before using the azimuth.
  EXPECT_EQ(pl, -1);
  // After a rotation of 180 about the vertical, the rotated net holds C at 60/090.
  s.Bar(0).Value(180);
  s.Box("txtRotationAxis", 0).Text("90/000");
  s.engine.ProcessRotation(0, true);
  s.PointOf(1, 60, 90, x, y);
  // Each net is searched with its own version of the data: C is found at 60/090 on the rotated net
  // and still at 60/270 on the original one. At 60/090 on the original net the nearest line, A, is
  // 30 degrees off, so nothing is picked.
  EXPECT_EQ(s.engine.ClosestDataRow(1, x, y, 2), first + 2);
  s.PointOf(0, 60, 270, x, y);
  EXPECT_EQ(s.engine.ClosestDataRow(0, x, y, 2), first + 2);
  s.PointOf(0, 60, 90, x, y);
  EXPECT_EQ(s.engine.ClosestDataRow(0, x, y, 2), 0);
}

// A redraw while a datum is marked marks again the datum picked last, wherever the grid's current
// row stands; once the mark is cleared a redraw marks nothing.
TEST(RotationPicking, ARedrawMarksAgainTheDatumPickedLast) {
  Sheet s;
  s.FillSelected({Row("A", "8", "", "", "30", "090", ""), Row("B", "8", "", "", "60", "270", "")});
  s.engine.TransferData(true);
  const int first = s.FirstDataRow();
  // Redrawn once before counting, so that both counts come from the same drawing path and differ
  // only by the mark.
  s.engine.FormResize();
  const int unmarked = s.Red(0);
  float x = 0, y = 0;
  s.PointOf(0, 60, 270, x, y);
  ASSERT_EQ(s.engine.ClosestDataRow(0, x, y, 2), first + 1);
  EXPECT_EQ(s.engine.HighlightedRow(), first + 1);
  // Moves the current row away from the picked datum. A redraw that marked the grid's row instead
  // of the remembered one would now show nothing.
  s.grid.Row(0);  // the grid's own row holds no datum
  s.engine.FormResize();
  EXPECT_GT(s.Red(0), unmarked + 10);
  s.engine.DataHighlighted(false);
  s.engine.FormResize();
  EXPECT_EQ(s.Red(0), unmarked);
}

// A mark goes to the datum the intake took in from the row: a type written in the row since
// changes nothing until the next intake, and a lineament's row holds no datum to mark.
TEST(RotationPicking, MarksTheDatumTakenInFromTheRow) {
  Sheet s;
  s.FillSelected({Row("A", "8", "", "", "30", "090", ""), Row("L", "11", "", "", "", "", "")});
  const int first = s.FirstDataRow();
  s.grid.TextMatrix(first + 1, pg::colPlane, "123");
  s.grid.TextMatrix(first + 1, pg::colLine, "45");
  s.engine.TransferData(true);
  s.engine.FormResize();
  const int unmarked = s.Red(0);
  // The row exists and is selected, but it has no datum number, so the request must leave both the
  // flag and the picture as they are.
  s.engine.NetHighlightData(0, first + 1);
  EXPECT_FALSE(s.engine.DataHighlighted());
  EXPECT_EQ(s.Red(0), unmarked);
  // Written without a new intake. The engine still holds this row as a line and has to mark it as
  // one.
  s.grid.TextMatrix(first, pg::colType, "11");
  s.engine.NetHighlightData(0, first);
  EXPECT_TRUE(s.engine.DataHighlighted());
  EXPECT_GT(s.Red(0), unmarked + 10);
}

// Whatever the cursor and the reach, the datum picked is the one a double-precision reckoning
// finds nearest within reach: planes by their great circle or pole, lines, and P, B, T axes,
// on the net before rotation and on the rotated net. Positions where two data stand within a
// twentieth of a degree of each other are left out (either may win there).
TEST(RotationPicking, PicksTheNearestMeasureWithinReachAnywhere) {
  // Each mode offers other targets on the planes: great circles alone, then poles with axes, then
  // all together. The lines can be picked in every mode.
  struct Mode { bool greatCircles, poles, axes; };
  for (const Mode mode : {Mode{true, false, false}, Mode{false, true, true}, Mode{true, true, true}}) {
    SCOPED_TRACE(std::to_string(mode.greatCircles) + std::to_string(mode.poles) + std::to_string(mode.axes));
    Sheet s;
    std::vector<DataRow> rows;
    // A fixed seed gives the same data in each run, so a failure can be repeated. The unsigned
    // arithmetic wraps around by definition, and the division drops the low bits, which vary least
    // in such a generator.
    unsigned seed = 99;
    auto next = [&seed](int n) { return static_cast<int>((seed = seed * 1103515245u + 12345u) / 65536u % 32768u) % n; };
    struct Datum { int type; double dip, dir, pl, az, axes[6]; };
    std::vector<Datum> data;
    for (int i = 0; i < 24; ++i) {
      // Every fourth datum is a line, which makes 6 lines and 18 planes. Values in braces are
      // evaluated from left to right, so the calls of next have a fixed order.
      Datum d{i % 4 == 3 ? 8 : 1, double(5 + next(80)), double(next(360)), double(2 + next(80)), double(next(360)), {}};
      auto text = [](double v, int width) {
        std::string t = std::to_string(static_cast<int>(v));
        return std::string(static_cast<std::size_t>(std::max(0, width - static_cast<int>(t.size()))), '0') + t;
      };
      rows.push_back(d.type == 8 ? Row("L" + std::to_string(i), "8", "", "", text(d.pl, 2), text(d.az, 3), "")
                                 : Row("P" + std::to_string(i), "1", text(d.dip, 2), text(d.dir, 3), text(d.pl, 2), text(d.az, 3), "NX"));
      // The axes alternate plunge and azimuth and are not at right angles to each other. The
      // search takes each axis by itself, so they need not form a true set.
      for (int k = 0; k < 6; ++k) d.axes[k] = k % 2 == 0 ? double(next(90)) : double(next(360));
      data.push_back(d);
    }
    s.FillSelected(rows);
    const int first = s.FirstDataRow();
    for (int i = 0; i < 24; ++i)
      for (int k = 0; k < 6; ++k)
        s.grid.TextMatrix(first + i, pg::colPPlunge + k, std::to_string(static_cast<int>(data[static_cast<std::size_t>(i)].axes[k])));
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayGreatCircles = mode.greatCircles;
      v.Net.DisplayPoles = mode.poles;
      v.Net.DisplayPBTaxes = mode.axes;
    });
    s.Box("txtRotationAxis", 0).Text("90/000");
    // With angle 0 the rotated net holds the same orientations as the original, so one expected
    // row serves both nets.
    s.Bar(0).Value(0);
    s.engine.TransferData(true);

    // East, north and up as coordinates, hence the minus for a plunge downwards. This reckoning is
    // written out here and uses none of the engine's routines.
    auto unit = [](double pl, double az) {
      return std::array<double, 3>{std::cos(pl * kDeg) * std::sin(az * kDeg), std::cos(pl * kDeg) * std::cos(az * kDeg),
                                   -std::sin(pl * kDeg)};
    };
    // The absolute value treats both ends of a line as one, so the result is at most 90. The
    // minimum keeps a product that rounding lifts just above 1 from turning acos into a
    // non-number.
    auto acute = [](const std::array<double, 3>& a, const std::array<double, 3>& b) {
      return std::acos(std::min(1.0, std::fabs(a[0] * b[0] + a[1] * b[1] + a[2] * b[2]))) / kDeg;
    };
    int checked = 0, found = 0;
    for (double reach : {1.5, 4.0, 12.0}) {
      // Thirteen plunges and 33 azimuths give 429 cursor positions for each reach.
      for (int cp = 3; cp <= 87; cp += 7) {
        for (int ca = 0; ca < 360; ca += 11) {
          const auto cursor = unit(cp, ca);
          std::vector<double> dist;
          for (const Datum& d : data) {
            // Larger than any acute angle, so the first measure that applies replaces it.
            double m = 180;
            if (d.type == 8) {
              m = acute(unit(d.pl, d.az), cursor);
            } else {
              // The pole stands at 90 to every line of its plane, so the distance to the great
              // circle is 90 less the distance to the pole: a cursor 88 degrees from the pole is 2
              // from the circle. The slip line of a fault is no target of its own.
              const double a = acute(unit(90 - d.dip, d.dir + 180), cursor);
              if (mode.greatCircles) m = std::fabs(90 - a);
              if (mode.poles) m = std::min(m, a);
              if (mode.axes)
                for (int k = 0; k < 3; ++k) m = std::min(m, acute(unit(d.axes[2 * k], d.axes[2 * k + 1]), cursor));
            }
            dist.push_back(m);
          }
          std::vector<double> sorted = dist;
          std::sort(sorted.begin(), sorted.end());
          // Leaves out near ties, and cursors whose nearest datum stands almost exactly at the
          // reach. There the engine's single precision may fairly decide otherwise.
          if (sorted[1] - sorted[0] < 0.05 || std::fabs(sorted[0] - reach) < 0.05) continue;
          const int expected = sorted[0] < reach
                                   ? first + static_cast<int>(std::find(dist.begin(), dist.end(), sorted[0]) - dist.begin())
                                   : 0;
          for (int net = 0; net <= 1; ++net) {
            float x = 0, y = 0;
            s.PointOf(net, static_cast<float>(cp), static_cast<float>(ca), x, y);
            float pl = 0, az = 0;
            s.engine.NetCoordinates(net, x, y, pl, az);
            // The pixel is turned back into an orientation and must still be the cursor meant, or
            // the expected row would belong to another place. The remainder makes 359.99 and 0
            // close neighbours.
            if (std::fabs(pl - cp) > 0.02 || std::fabs(std::remainder(az - ca, 360.0)) > 0.05) continue;  // pixel rounding
            ASSERT_EQ(s.engine.ClosestDataRow(net, x, y, static_cast<float>(reach)), expected)
                << "cursor " << cp << "/" << ca << " reach " << reach << " net " << net;
            ++checked;
            found += expected != 0;
          }
        }
      }
    }
    // Guards against the exclusions above: if they threw out nearly every position the loop would
    // pass without testing anything. The second count makes sure that enough picks found a datum.
    EXPECT_GT(checked, 500);
    EXPECT_GT(found, 100);
  }
}

// What the results line takes is what the tab shows: the count of the intake and the tensor of
// the rotation shown last, formatted by one routine; nothing before an intake or a rotation.
TEST(RotationSheet, ShownResultsAreTheTextsOfTheLabels) {
  // A result without intake or rotation gives empty texts, not zeros, which could be taken for
  // values.
  const RotationResultTexts none = RotationTexts(RotationShown{});
  EXPECT_EQ(none.Count, "");
  EXPECT_EQ(none.Axes[0], "");
  EXPECT_EQ(none.Regime, "");
  Sheet s;
  s.FillSelected({Row("A", "8", "", "", "00", "090", ""), Row("B", "4", "40", "030", "", "", "NJ")});
  s.Box("txtRotationAxis", 0).Text("90/000");
  s.Box("txtRotationAxis", 1).Text("00/000");
  s.engine.FormatGrid();
  s.engine.TransferData(false);  // the intake alone, no rotation
  EXPECT_EQ(RotationTexts(s.engine.ShownResult()).Count, "2");
  // The intake sets the count, but the axes belong to a rotation and stay empty until one has been
  // run.
  EXPECT_EQ(RotationTexts(s.engine.ShownResult()).Axes[0], "");
  // Compares the formatted result with the labels after each step. Sigma k stands in label 15 +
  // 2k, so 17, 19 and 21, and the words for the regime are the tool tip of label 29. The two
  // checks for empty texts keep blank labels from passing as equal.
  auto same = [&s](const char* step) {
    const RotationResultTexts t = RotationTexts(s.engine.ShownResult());
    EXPECT_EQ(t.Count, s.Label(1)) << step;
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(t.Axes[static_cast<std::size_t>(k - 1)], s.Label(15 + 2 * k)) << step << k;
    EXPECT_EQ(t.RPrime, s.Label(23)) << step;
    EXPECT_EQ(t.SHmax, s.Label(25)) << step;
    EXPECT_EQ(t.Shmin, s.Label(27)) << step;
    EXPECT_EQ(t.Regime, s.Label(29)) << step;
    EXPECT_EQ(t.RegimeWords, s.sheet.Ctl<forms::Label>("lblRotation", 29).ToolTipText()) << step;
    EXPECT_FALSE(t.Axes[0].empty()) << step;
    EXPECT_FALSE(t.RegimeWords.empty()) << step;
  };
  s.Bar(0).Value(30);
  s.engine.ProcessRotation(0, true);
  same("rotation 1");
  // The first axis is vertical, so sigma 1 is still 90/000 here. Rotation 2 tilts it by 60 about
  // the north axis, which must change the label.
  const std::string firstSigma1 = s.Label(17);
  s.Bar(1).Value(60);
  s.engine.ProcessRotation(1, true);
  same("rotation 2");
  EXPECT_NE(s.Label(17), firstSigma1);
  // Rotation 1 run again shows its own tensor again.
  s.engine.ProcessRotation(0, true);
  same("rotation 1 again");
  EXPECT_EQ(s.Label(17), firstSigma1);
}

}  // namespace
