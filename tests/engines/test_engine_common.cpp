// The orientation reader every engine's intake shares: "dd/ddd" texts of the processing grid.
#include <gtest/gtest.h>

#include <string>

#include "engines/mEngineCommon.h"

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

}  // namespace
