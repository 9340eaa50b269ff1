/*
 * Checks how cOrvaneSub filters typed key codes and where it finds a line meeting a circle. The
 * key tests set the decimal separator for the length of a block, pass in one code at a time and
 * compare the code that comes back, with 0 for a refused key. The circle test runs a table of
 * cases through one call and compares the discriminant and the two points it writes.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "SeparatorTest.h"
#include "geometry/cOrvaneSub.h"

namespace {

struct KeyCase {
  int key;
  int comma;  // kept code with "," as separator
  int dot;    // kept code with "." as separator
};

class KeysForSingles : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeysForSingles, Filters) {
  const KeyCase& c = GetParam();
  cOrvaneSub sub;
  {
    ScopedDecimalSeparator scope(",");
    EXPECT_EQ(sub.ManageKeyAsciiForSingles(c.key), c.comma) << c.key;
  }
  {
    ScopedDecimalSeparator scope(".");
    EXPECT_EQ(sub.ManageKeyAsciiForSingles(c.key), c.dot) << c.key;
  }
}

// The codes for '.', ',' and ';' come back as the separator in force, and some other characters
// come back as digits, such as '&' as '1'. Codes 8 and 13 pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeysForSingles,
    ::testing::Values(KeyCase{'.', ',', '.'}, KeyCase{';', ',', '.'}, KeyCase{',', ',', '.'},
                      KeyCase{'0', '0', '0'}, KeyCase{'9', '9', '9'}, KeyCase{8, 8, 8},
                      KeyCase{13, 13, 13}, KeyCase{'a', 0, 0}, KeyCase{'-', 0, 0},
                      KeyCase{' ', 0, 0}, KeyCase{'&', '1', '1'}, KeyCase{233, '2', '2'},
                      KeyCase{'"', '3', '3'}, KeyCase{'\'', '4', '4'}, KeyCase{'(', '5', '5'},
                      KeyCase{167, '6', '6'}, KeyCase{232, '7', '7'}, KeyCase{'!', '8', '8'},
                      KeyCase{231, '9', '9'}, KeyCase{224, '0', '0'}, KeyCase{0, 0, 0},
                      KeyCase{-1, 0, 0}, KeyCase{400, 0, 0}));

TEST(KeysForIntegers, DigitsAndEditingKeysOnly) {
  cOrvaneSub sub;
  for (const char* sep : {",", "."}) {
    ScopedDecimalSeparator scope(sep);
    for (int key : {'.', ',', ';', '-', 'e', ' '}) EXPECT_EQ(sub.ManageKeyAsciiForIntegers(key), 0);
    EXPECT_EQ(sub.ManageKeyAsciiForIntegers(224), '0');
    EXPECT_EQ(sub.ManageKeyAsciiForIntegers(233), '2');
    EXPECT_EQ(sub.ManageKeyAsciiForIntegers('7'), '7');
    EXPECT_EQ(sub.ManageKeyAsciiForIntegers(8), 8);
    EXPECT_EQ(sub.ManageKeyAsciiForIntegers(13), 13);
  }
}

struct InterceptCase {
  float xc, yc, r, a, b;
  float delta;
  std::array<float, 3> x, y;
};

class IntersectingPointsTable : public ::testing::TestWithParam<InterceptCase> {};

TEST_P(IntersectingPointsTable, LineMeetsCircle) {
  const InterceptCase& c = GetParam();
  cOrvaneSub sub;
  float delta = -7;
  std::array<float, 3> x{9, 9, 9}, y{9, 9, 9};
  sub.IntersectingPoints(c.xc, c.yc, c.r, c.a, c.b, delta, x, y);
  EXPECT_NEAR(delta, c.delta, 1e-4);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_NEAR(x[i], c.x[i], 1e-4) << i;
    EXPECT_NEAR(y[i], c.y[i], 1e-4) << i;
  }
}

// Delta is the discriminant of y = a*x + b put into the circle: xc 5, r 3, a 0.5, b 0 gives 100 -
// 4*1.25*16 = 20, so x = (10 -/+ 4.4721)/2.5. A tangent fills the first point only; a miss leaves
// both at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, IntersectingPointsTable,
    ::testing::Values(InterceptCase{0, 0, 1, 0, 0, 4, {0, -1, 1}, {0, 0, 0}},
                      InterceptCase{0, 0, 1, 0, 1, 0, {0, 0, 0}, {0, 1, 0}},
                      InterceptCase{0, 0, 1, 0, 2, -12, {0, 0, 0}, {0, 0, 0}},
                      InterceptCase{5, 0, 3, 0.5f, 0, 20, {0, 2.2111f, 5.7889f},
                                    {0, 1.1056f, 2.8944f}},
                      InterceptCase{5, 0, 3, 0.5f, 1, -4, {0, 0, 0}, {0, 0, 0}}));

}  // namespace
