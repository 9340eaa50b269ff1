// The digitiser's computations on values: the net from its gesture, the point sequences, the
// geometry read off the net, codes, captions, identifiers and the viewport's sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "datasheet/mDigitizer.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneSub.h"

namespace {
using namespace mDigitizer;

TEST(DigitizerNet, EachModeGivesCentreAndRadiusFromThePressAndTheCursor) {
  struct Case {
    int mode;
    float pressX;
    int pressY;
    float x, y;
    Net expected;
  };
  const Net held{100, 100, 0};
  const Case cases[] = {
      {0, 100, 100, 130, 140, {100, 100, 50}},  // centre pressed, border dragged
      {1, 70, 60, 100, 100, {100, 100, 50}},    // border pressed, centre dragged
      {2, 50, 100, 150, 100, {100, 100, 50}},   // opposite border points
      {2, 0, 2, 0, 3, {0, 2, 0.5f}},            // midpoint 2.5 -> 2
      {2, 0, 3, 0, 4, {0, 4, 0.5f}},            // midpoint 3.5 -> 4
  };
  for (const Case& c : cases) {
    const Net n = NetFromDrag(c.mode, c.pressX, c.pressY, c.x, c.y, held);
    EXPECT_FLOAT_EQ(n.cx, c.expected.cx) << c.mode;
    EXPECT_EQ(n.cy, c.expected.cy) << c.mode << " " << c.y;
    EXPECT_FLOAT_EQ(n.r, c.expected.r) << c.mode;
  }
}

TEST(DigitizerNet, InsideIsUpToTheRadiusAndANetOfNoRadiusHoldsOnlyItsCentre) {
  EXPECT_TRUE(InsideNet({100, 100, 50}, 150, 100));
  EXPECT_FALSE(InsideNet({100, 100, 50}, 150.5f, 100));
  EXPECT_TRUE(InsideNet({100, 100, 0}, 100, 100));
  EXPECT_FALSE(InsideNet({100, 100, 0}, 101, 100));
}

// Runs a gesture script through the point sequence: the datums recorded and the index left.
std::pair<int, int> RunGestures(int type, int sub, const std::string& script) {
  int index = 1, records = 0;
  for (char ch : script) {
    const PointEvent e = ch == 'p' ? PointEvent::Press : ch == 'm' ? PointEvent::Move : PointEvent::Release;
    const Step s = PointStep(type, sub, e, index);
    if (!s.acts) continue;
    index = s.next;
    records += s.record;
  }
  return {records, index};
}

TEST(DigitizerPointSequence, EachTypeTakesItsPointsAndRecordsOnce) {
  struct Case {
    int type, sub;
    const char* script;  // p press, m move, r release
    int records, index;
    const char* code;
  };
  const Case cases[] = {
      {0, 0, "mpmr", 1, 1, "4"},       // plane alone: two points
      {0, 1, "mpmrmp", 1, 1, "1"},     // with lineation: a press on the line
      {0, 2, "mpmrmpmr", 1, 1, "1"},   // with slip line: and a release for the sense
      {0, 2, "mpmrmp", 0, 4, "1"},     // not yet complete
      {1, 0, "mpmp", 2, 1, "4P"},      // a pole per press
      {2, 0, "pr", 1, 1, "8"},         // a line per press, the release does nothing
      {3, 0, "mpmrmpmr", 1, 1, "5"},   // beach ball
      {4, 0, "mpmrmp", 1, 1, "1"},     // tangent lineation
      {5, 0, "mpmr", 1, 1, "7"},       // P and T axes
      {5, 0, "r", 0, 1, "7"},          // a release before any press does nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.sub) + " " + c.script);
    const auto [records, index] = RunGestures(c.type, c.sub, c.script);
    EXPECT_EQ(records, c.records);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(TypeCode(c.type, c.sub), c.code);
  }
}

TEST(DigitizerGeometry, SidesQuadrantsAndSlipSensesAgainstKnownPlanes) {
  cOrvaneSub sub;
  const Orientation east{45, 90}, west{45, 270};
  // The centre of the net (a vertical line) lies on the pole's side of both planes.
  EXPECT_EQ(QuadrantMechanism(sub, east, west, {90, 0}), "I");
  EXPECT_EQ(QuadrantMechanism(sub, east, west, {5, 90}), "N");
  EXPECT_EQ(QuadrantMechanism(sub, east, west, {5, 270}), "N");
  // A horizontal line east of a plane dipping east lies away from its pole.
  EXPECT_EQ(SideLetter(sub, {0, 90}, east), "N");
  EXPECT_EQ(SideLetter(sub, {0, 270}, east), "I");
  // Dip slip on a plane dipping east: released east (away from the pole) is normal.
  EXPECT_EQ(GreatCircleSlip(sub, east, {45, 90}, {10, 90}).substr(0, 1), "N");
  EXPECT_EQ(GreatCircleSlip(sub, east, {45, 90}, {10, 270}).substr(0, 1), "I");
  // Pole and plane are each other's.
  const Orientation pole = PoleOfPlane(sub, {30, 120});
  EXPECT_NEAR(pole.a, 60, 1e-3);
  EXPECT_NEAR(pole.b, 300, 1e-3);
  const Orientation plane = PlaneOfPole(sub, pole);
  EXPECT_NEAR(plane.a, 30, 1e-3);
  EXPECT_NEAR(plane.b, 120, 1e-3);
  // A slip-sense point within 10 degrees of the fault's pole gives no sense.
  EXPECT_EQ(TangentSlip(sub, east, {45, 90}, {40, 272}), "X");
  EXPECT_NE(TangentSlip(sub, east, {45, 90}, {10, 90}), "X");
}

TEST(DigitizerTexts, SlipCodesInvertAndTransferAsTheirLetters) {
  const std::pair<const char*, const char*> inverted[] = {
      {"NX", "IX"}, {"ND", "IS"}, {"IS", "ND"}, {"NS", "ID"}, {"ID", "NS"}, {"IX", "NX"}, {"N", "I"}, {"I", "N"},
      {"D", "S"},   {"S", "D"},   {"E", "C"},   {"C", "E"},   {"X", "E"},   {"TJ", "TJ"}, {"XX", "XX"}, {"", ""}};
  for (const auto& [from, to] : inverted) EXPECT_EQ(InvertedSlipCode(from), to) << from;
  const std::tuple<const char*, const char*, const char*> transferred[] = {
      {"XD", "1", "D"}, {"ND", "1", "N"}, {"XX", "1", "X"}, {"TJ", "4", "T"}, {"FA", "8", "F"},
      {"E", "5", "E"},  {"", "7", ""},    {"XJ", "4P", "X"}};
  for (const auto& [code, type, sense] : transferred) EXPECT_EQ(TransferSlipSense(code, type), sense) << code;
}

TEST(DigitizerTexts, IdentifiersContinueFromTheLastNumber) {
  EXPECT_EQ(DigitizedId(42, true, "BR", "F"), "BR-42");
  EXPECT_EQ(DigitizedId(42, true, "", "F"), "42");
  EXPECT_EQ(DigitizedId(42, false, "BR", "F"), "F-42");
  EXPECT_EQ(DigitizedId(42, false, "BR", ""), "42");
  EXPECT_EQ(DigitizedId(40001, false, "", ""), "40001");
}

TEST(DigitizerTexts, ReadoutsRoundToTwoDecimalsInTheLocalesSign) {
  ScopedDecimalSeparator comma(",");
  EXPECT_EQ(Readout("Line: ", {45.5f, 120.004f}), "Line: 45,5 / 120");
}

TEST(DigitizerCaptions, ColumnsTwoToFiveFollowTheTypeAndThePlaneNotation) {
  auto row = [](const CaptionRows& c, int r) {
    std::vector<std::string> out;
    for (const auto& cell : c[static_cast<size_t>(r)]) out.push_back(cell ? *cell : "(kept)");
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(row(ResultsColumnCaptions("1", "12"), 1), (V{"Dip angle", "Dip-Direction", "Plunge", "Azimuth"}));
  EXPECT_EQ(row(ResultsColumnCaptions("1", "12"), 0), (V{"Fault plane", "Fault plane", "Slip line", "Slip line"}));
  EXPECT_EQ(row(ResultsColumnCaptions("5", "31"), 1),
            (V{"Strike (0-180\u00b0)", "Dip angle", "Strike (0-180\u00b0)", "Dip angle"}));
  EXPECT_EQ(row(ResultsColumnCaptions("1", "41"), 1), (V{"Strike (0-360\u00b0)", "Dip angle", "Rake", ""}));
  EXPECT_EQ(row(ResultsColumnCaptions("4P", "21"), 0), (V{"Fracture plane", "Fracture plane", "", ""}));
  EXPECT_EQ(row(ResultsColumnCaptions("8", "31"), 1), (V{"", "", "Azimuth", "Plunge"}));
  EXPECT_EQ(row(ResultsColumnCaptions("7", "31"), 1), (V{"(kept)", "(kept)", "(kept)", "(kept)"}));
  EXPECT_EQ(row(ResultsColumnCaptions("", "11"), 0), (V{"Plane", "Plane", "Line", "Line"}));
  EXPECT_EQ(row(ResultsColumnCaptions("", "11"), 1), (V{"(kept)", "(kept)", "(kept)", "(kept)"}));
}

TEST(DigitizerViewport, TheFrameShrinksToSmallPicturesAndBarsServeLargeOnes) {
  // 300 x 300 pixels: no bar, the frame the picture's size.
  ViewportLayout l = LayoutViewport(300 * 15, 300 * 15, 0, 0);
  EXPECT_FALSE(l.hBar || l.vBar || l.corner);
  EXPECT_EQ(l.frameWidth, 4500);
  EXPECT_EQ(l.frameHeight, 4500);
  // 450 x 450: both bars with the corner, scrolling moves the picture.
  l = LayoutViewport(450 * 15, 450 * 15, 600, 20000);
  EXPECT_TRUE(l.hBar && l.vBar && l.corner);
  EXPECT_EQ(l.frameWidth, 5500);
  EXPECT_EQ(l.hWidth, 5500 - 255);
  EXPECT_EQ(l.hMax, 6750 - 5245);
  EXPECT_EQ(l.picLeft, -600);
  EXPECT_EQ(l.picTop, -l.vMax);  // a value beyond the range stops at its end
  // Wide but low: a horizontal bar only, the frame as low as the picture.
  l = LayoutViewport(8000, 3000, 0, 0);
  EXPECT_TRUE(l.hBar);
  EXPECT_FALSE(l.vBar || l.corner);
  EXPECT_EQ(l.frameHeight, 3000);
  EXPECT_EQ(l.hTop, 3000 - 255);
}

TEST(DigitizerViewport, ZoomSizesRoundHalvesToEvenAndStopBeforeTheImageLimit) {
  EXPECT_EQ(ZoomedSize(300, 300, 1.5f), std::make_pair(450, 450));
  EXPECT_EQ(ZoomedSize(500, 400, -1.5f), std::make_pair(333, 267));
  auto [w, h] = ZoomedSize(300, 300, 1.5f);
  std::tie(w, h) = ZoomedSize(w, h, 1.5f);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(675, 675));
  std::tie(w, h) = ZoomedSize(w, h, -1.5f);
  std::tie(w, h) = ZoomedSize(w, h, -1.5f);
  EXPECT_EQ(std::make_pair(w, h), std::make_pair(300, 300));
  EXPECT_TRUE(CanZoomIn(3000, 3000));    // 4500 x 4500: 81 MB
  EXPECT_FALSE(CanZoomIn(4000, 4000));   // 6000 x 6000: 144 MB
  EXPECT_TRUE(LargePicture(349, 10));
  EXPECT_FALSE(LargePicture(348, 348));
}

}  // namespace
