// The orientation reader every engine's intake shares: "dd/ddd" texts of the processing grid,
// and the strike the intakes give a plane.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/DrawerSettings.h"
#include "engines/TakenRow.h"
#include "engines/cProcessingRosesInterface_Data.h"
#include "engines/cProcessingRotationInterface_Data.h"
#include "engines/mEngineCommon.h"
#include "geometry/cOrvaneSub.h"

namespace {

constexpr float kUntouched = -7.0f;

struct OrientationCase {
  const char* text;
  bool read;          // six characters long
  float first, second;  // as the plain reader leaves them (kUntouched: not written)
  float nudgedFirst;    // the first angle as the engines' reader leaves it
  int failed;           // parts that read as numbers but hold no whole number
};

TEST(EngineCommon, OrientationTextsOfTheGrid) {
  const OrientationCase cases[] = {
      {"30/120", true, 30, 120, 30, 0},
      {"00/045", true, 0, 45, 0.01f, 0},       // horizontal: kept off the net's rim
      {"90/000", true, 90, 0, 89.99f, 0},      // vertical: kept off the net's centre
      {"4,/2,5", true, 4, 2, 4, 0},            // decimals round half to even
      {"4./3.5", true, 4, 4, 4, 0},
      {"ab/120", true, kUntouched, 120, kUntouched, 0},
      {"12/9e9", true, 12, kUntouched, 12, 1},  // a number, but no 32-bit whole number
      {"12/---", true, 12, kUntouched, 12, 0},
      {"5/120", false, kUntouched, kUntouched, kUntouched, 0},
      {"", false, kUntouched, kUntouched, kUntouched, 0},
  };
  for (const OrientationCase& c : cases) {
    SCOPED_TRACE(c.text);
    float first = kUntouched, second = kUntouched;
    int failed = 0;
    EXPECT_EQ(mEngineCommon::Orientation(c.text, first, second, &failed), c.read);
    EXPECT_FLOAT_EQ(first, c.first);
    EXPECT_FLOAT_EQ(second, c.second);
    EXPECT_EQ(failed, c.failed);

    first = second = kUntouched;
    failed = 0;
    EXPECT_EQ(mEngineCommon::GridOrientation(c.text, first, second, &failed), c.read);
    EXPECT_FLOAT_EQ(first, c.nudgedFirst);
    EXPECT_FLOAT_EQ(second, c.second);
    EXPECT_EQ(failed, c.failed);
  }
}

// The rose and the rotation intakes give a plane the same strike: dip direction + 90 folded into
// 0 to below 180, whatever side of north the dip direction lies on.
TEST(EngineCommon, ThePlaneStrikeOfTheRoseAndRotationIntakes) {
  struct Case {
    const char* plane;
    float strike;
  };
  const Case cases[] = {
      {"45/000", 90}, {"45/089", 179}, {"45/090", 0},  {"45/100", 10},
      {"45/180", 90}, {"45/269", 179}, {"45/270", 0},  {"45/300", 30},
      {"45/359", 89}, {"45/360", 90},  {"00/120", 30}, {"90/225", 135},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.plane);
    TakenRow row;
    row.Row = 2;
    row.Key = "1";
    row.Type = "4";
    row.Plane = c.plane;
    row.WeightFactor = "1";
    row.WorkingIndex = "1";
    float dip = 0, dipDirection = 0;
    ASSERT_TRUE(mEngineCommon::GridOrientation(c.plane, dip, dipDirection));
    EXPECT_FLOAT_EQ(mEngineCommon::StrikeOfDipDirection(dipDirection), c.strike);

    cOrvaneSub sub;
    const RoseInput rose = MakeRoseInput({row}, {}, sub);
    ASSERT_EQ(rose.Planes.Count(), 1);
    EXPECT_FLOAT_EQ(rose.Planes[1].Strike, c.strike);

    const RotationInput rotation = MakeRotationInput({row}, {});
    ASSERT_EQ(rotation.Count(), 1);
    EXPECT_FLOAT_EQ(rotation.Data[1].Strike, c.strike);
  }
}

// Every engine hands its drawer the graphic slots its drawings read, up to its last one: the
// roses, statistics and Mohr diagram 26, the rotation and right dihedron 29, the Mohr circles 31.
TEST(EngineCommon, TheGraphicSlotsEachEngineHandsItsDrawer) {
  struct Recorder {
    std::vector<std::string> calls;
    void GraphicBooleans(int k, int v) { calls.push_back("B" + std::to_string(k) + "=" + std::to_string(v)); }
    void GraphicIntegers(int k, int v) { calls.push_back("I" + std::to_string(k) + "=" + std::to_string(v)); }
    void GraphicSingles(int k, float v) { calls.push_back("S" + std::to_string(k) + "=" + std::to_string(v)); }
    void GraphicLongs(int k, int v) { calls.push_back("L" + std::to_string(k) + "=" + std::to_string(v)); }
  };
  GraphicArrays g;
  for (std::size_t k = 0; k < 32; ++k) {
    g.Booleans[k] = k % 2 == 1;
    g.Integers[k] = static_cast<int>(k) - 16;
    g.Singles[k] = static_cast<float>(k) / 4;
    g.Longs[k] = static_cast<forms::Color>(0x10000 * k + 5);
  }
  for (const int last : {26, 29, 31}) {
    SCOPED_TRACE(last);
    Recorder d;
    HandGraphicSlots(d, g, last);
    ASSERT_EQ(d.calls.size(), static_cast<std::size_t>(4 * (last + 1)));
    for (int k = 0; k <= last; ++k) {
      const auto s = static_cast<std::size_t>(k);
      const std::size_t at = 4 * s;
      EXPECT_EQ(d.calls[at], "B" + std::to_string(k) + "=" + (k % 2 == 1 ? "-1" : "0"));
      EXPECT_EQ(d.calls[at + 1], "I" + std::to_string(k) + "=" + std::to_string(k - 16));
      EXPECT_EQ(d.calls[at + 2], "S" + std::to_string(k) + "=" + std::to_string(static_cast<float>(k) / 4));
      EXPECT_EQ(d.calls[at + 3], "L" + std::to_string(k) + "=" + std::to_string(0x10000 * k + 5));
    }
  }
}

}  // namespace
