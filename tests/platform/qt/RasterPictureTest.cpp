#include "platform/qt/RasterPicture.h"
#include "platform/forms/ModelPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sys/resource.h>
#include <unistd.h>
#include "platform/forms/RuntimeError.h"
#include "support/ProcessMemory.h"
#include "support/TempFolder.h"

namespace {

// Pixels of two pictures of the same size that differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) ++differing;
  return differing;
}

constexpr int kWhite = vb::vbWhite;
constexpr int kBlack = vb::vbBlack;
constexpr int kRed = vb::vbRed;
constexpr int kBlue = vb::vbBlue;
constexpr float kPi = std::numbers::pi_v<float>;

// A white picture in pixel scale.
std::unique_ptr<Picture> PixelPicture(int w = 100, int h = 100) {
  auto p = CreatePicture(w, h);
  p->ScaleMode(vb::vbPixels);
  return p;
}

TEST(RasterPicture, StartsWhiteInTwipsWithTheVisualBasicDefaults) {
  auto p = CreatePicture(40, 30);
  EXPECT_EQ(p->Width(), 40);
  EXPECT_EQ(p->Height(), 30);
  EXPECT_EQ(p->ScaleMode(), vb::vbTwips);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 600);
  EXPECT_FLOAT_EQ(p->ScaleHeight(), 450);
  EXPECT_EQ(p->Point(0, 0), kWhite);
  EXPECT_EQ(p->FillStyle(), vb::vbFSTransparent);
  EXPECT_FALSE(p->AutoRedraw());
}

TEST(RasterPicture, ScaleConversionsBetweenModes) {
  auto p = CreatePicture(200, 100);
  EXPECT_FLOAT_EQ(p->ScaleX(10, vb::vbPixels, vb::vbTwips), 150);
  EXPECT_FLOAT_EQ(p->ScaleY(1440, vb::vbTwips, vb::vbInches), 1);
  EXPECT_NEAR(p->ScaleX(1, vb::vbCentimeters, vb::vbMillimeters), 10, 1e-4);
  p->Scale(-1, 1, 1, -1);  // y upward, as the nets use it
  EXPECT_EQ(p->ScaleMode(), vb::vbUser);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 2);
  EXPECT_FLOAT_EQ(p->ScaleHeight(), -2);
  EXPECT_FLOAT_EQ(p->ScaleX(100, vb::vbPixels, vb::vbUser), 1);
  EXPECT_FLOAT_EQ(p->ScaleY(50, vb::vbPixels, vb::vbUser), -1);
  EXPECT_DOUBLE_EQ(p->ToPixelX(0), 100);
  EXPECT_DOUBLE_EQ(p->ToPixelY(1), 0);
  EXPECT_DOUBLE_EQ(p->ToPixelY(-1), 100);
  EXPECT_FLOAT_EQ(p->FromPixelX(150), 0.5f);
  // Back to pixels: the origin returns to the corner.
  p->ScaleMode(vb::vbPixels);
  EXPECT_FLOAT_EQ(p->ScaleLeft(), 0);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 200);
}

TEST(RasterPicture, SettingOneScalePropertyKeepsTheOthers) {
  auto p = PixelPicture(200, 100);
  p->ScaleWidth(20);
  EXPECT_EQ(p->ScaleMode(), vb::vbUser);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 20);
  EXPECT_FLOAT_EQ(p->ScaleHeight(), 100);
  p->ScaleLeft(-10);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 20);
  EXPECT_DOUBLE_EQ(p->ToPixelX(0), 100);
}

TEST(RasterPicture, ResizeKeepsContentAndUserScale) {
  auto p = PixelPicture(20, 20);
  p->AutoRedraw(true);
  p->PSet(3, 3, kRed);
  p->Scale(0, 0, 1, 1);
  p->Resize(40, 30);
  EXPECT_EQ(p->Width(), 40);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 1);
  EXPECT_EQ(p->Point(3.0f / 40, 3.0f / 30), kRed);
  EXPECT_EQ(p->Point(0.9f, 0.9f), kWhite);  // new area takes the back colour
  p->ScaleMode(vb::vbPixels);
  p->Resize(10, 10);
  EXPECT_FLOAT_EQ(p->ScaleWidth(), 10);
}

TEST(RasterPicture, LineCoversItsPixelsOnly) {
  auto p = PixelPicture();
  p->Line(2, 5, 10, 5, kRed);
  for (int x = 2; x <= 10; ++x) EXPECT_EQ(p->Point(x, 5), kRed) << x;
  EXPECT_EQ(p->Point(5, 4), kWhite);
  EXPECT_EQ(p->Point(5, 6), kWhite);
  EXPECT_EQ(p->Point(12, 5), kWhite);
  EXPECT_FLOAT_EQ(p->CurrentX(), 10);
  EXPECT_FLOAT_EQ(p->CurrentY(), 5);
  // Default colour is the fore colour.
  p->ForeColor(kBlue);
  p->Line(0, 20, 0, 30);
  EXPECT_EQ(p->Point(0, 25), kBlue);
}

TEST(RasterPicture, LineInUserScaleWithUpwardY) {
  auto p = CreatePicture(101, 101);
  p->Scale(-1, 1, 1, -1);
  p->Line(-1, 0.5f, 1, 0.5f, kBlack);  // a quarter down from the top
  EXPECT_EQ(p->Point(0, 0.5f), kBlack);
  EXPECT_EQ(p->Point(0, -0.5f), kWhite);
  auto* raster = dynamic_cast<RasterPicture*>(p.get());
  ASSERT_NE(raster, nullptr);
  EXPECT_EQ(raster->PixelAt(50, 25), kBlack);
}

TEST(RasterPicture, BoxesOutlinedFilledAndFilledByFillStyle) {
  auto p = PixelPicture();
  p->Line(10, 10, 20, 20, kBlack, true);
  EXPECT_EQ(p->Point(10, 15), kBlack);
  EXPECT_EQ(p->Point(20, 20), kBlack);
  EXPECT_EQ(p->Point(15, 15), kWhite);  // transparent fill
  p->Line(30, 30, 40, 40, kRed, true, true);
  EXPECT_EQ(p->Point(35, 35), kRed);
  EXPECT_EQ(p->Point(40, 40), kRed);
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kBlue);
  p->Line(50, 50, 60, 60, kBlack, true);
  EXPECT_EQ(p->Point(55, 55), kBlue);
  EXPECT_EQ(p->Point(50, 55), kBlack);
}

TEST(RasterPicture, CircleOutlineAndFill) {
  auto p = PixelPicture();
  p->Circle(50, 50, 20, kBlack);
  EXPECT_EQ(p->Point(70, 50), kBlack);
  EXPECT_EQ(p->Point(30, 50), kBlack);
  EXPECT_EQ(p->Point(50, 30), kBlack);
  EXPECT_EQ(p->Point(50, 70), kBlack);
  EXPECT_EQ(p->Point(50, 50), kWhite);
  EXPECT_EQ(p->Point(75, 50), kWhite);
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kRed);
  p->Circle(50, 50, 10, kBlack);
  EXPECT_EQ(p->Point(50, 50), kRed);
  EXPECT_EQ(p->Point(60, 50), kBlack);
  EXPECT_EQ(p->Point(50, 35), kWhite);
}

TEST(RasterPicture, CircleRadiusIsInHorizontalUnitsAndStaysRound) {
  // 200 x 100 pixels with 2 units across and 4 down: the circle stays round on screen.
  auto p = CreatePicture(200, 100);
  p->Scale(0, 0, 2, 4);
  p->Circle(1, 2, 0.4f, kBlack);  // 40 pixels
  auto* raster = dynamic_cast<RasterPicture*>(p.get());
  EXPECT_EQ(raster->PixelAt(140, 50), kBlack);
  EXPECT_EQ(raster->PixelAt(100, 10), kBlack);
  EXPECT_EQ(raster->PixelAt(100, 90), kBlack);
}

// A picture at a net's scale (y upward, the origin in the middle, units that are not whole
// pixels), drawing kept, with a blue mark one pixel wide that what is drawn next covers.
void NetWithAMark(RasterPicture& p) {
  p.Scale(-1.13f, 0.79f, 1.13f, -0.79f);
  p.AutoRedraw(true);
  p.DrawWidth(1);
  p.Line(-1, -0.5f, 1, 0.5f, kBlue);
}

// Small whole circles are copied from a stamp painted once: the pixels must be those of painting
// each circle, on both layers, at whole and fractional centres, over earlier marks and at the
// edges (where the painter clips the outline itself).
TEST(RasterPicture, StampedCirclesPaintTheSamePixelsAsPaintingEach) {
  struct Case {
    const char* name;
    float radiusPx;
    float drawWidth;
    int fillStyle;
    bool autoRedraw;
  };
  const Case cases[] = {
      {"data symbol, filled", 1.0f, 1, vb::vbFSSolid, true},
      {"intersection dot", 0.9f, 1, vb::vbFSSolid, false},
      {"odd radius, outline", 2.7f, 1, vb::vbFSTransparent, true},
      {"thick pen, filled", 3.3f, 3, vb::vbFSSolid, true},
      {"thick pen, outline, transient", 5.5f, 2, vb::vbFSTransparent, false},
      {"largest stamped", 24.0f, 1, vb::vbFSSolid, true},
      {"too large to stamp", 30.0f, 1, vb::vbFSSolid, true},
      {"no radius", 0.0f, 1, vb::vbFSSolid, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasterPicture stamped(181, 127), painted(181, 127);
    painted.CircleStamps(false);
    for (RasterPicture* p : {&stamped, &painted}) {
      NetWithAMark(*p);  // the circles cover the mark
      p->AutoRedraw(c.autoRedraw);
      p->DrawWidth(c.drawWidth);
      p->FillStyle(c.fillStyle);
      const float r = c.radiusPx * p->ScaleWidth() / static_cast<float>(p->Width());
      unsigned seed = 7;
      auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) / 65536u % 32768u / 32768.0f; };
      for (int i = 0; i < 400; ++i) {
        // Beyond the edges too, by up to the largest radius.
        const float x = -1.5f + 3.0f * next(), y = -1.1f + 2.2f * next();
        const int colour = i % 3 == 0 ? kRed : i % 3 == 1 ? kBlack : vb::RGB(255, 128, 0);
        p->FillColor(i % 2 ? colour : kBlue);
        p->Circle(x, y, r, colour);
      }
    }
    const QImage a = stamped.Composite(), b = painted.Composite();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(DifferingPixels(a, b), 0);
    // The circles were drawn at all.
    int red = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) red += stamped.PixelAt(x, y) == kRed;
    if (c.radiusPx >= 1) {
      EXPECT_GT(red, 100);
    }
  }
}

// Short lines of a shape drawn before are copied from a stamp: the pixels must be those of
// painting each line, for thin and wide pens, on both layers, over earlier marks, in every
// direction and at the edges (where the painter clips the line itself).
TEST(RasterPicture, StampedLinesPaintTheSamePixelsAsPaintingEach) {
  struct Case {
    const char* name;
    float drawWidth;
    int drawStyle;
    bool autoRedraw;
  };
  const Case cases[] = {
      {"arrow segment", 1, vb::vbSolid, true},
      {"arrow segment, transient", 1, vb::vbSolid, false},
      {"two pixels", 2, vb::vbSolid, true},
      {"rim bar core", 3, vb::vbSolid, true},
      {"rim bar", 6, vb::vbSolid, false},
      {"widest stamped", 15, vb::vbSolid, true},
      {"too wide to stamp", 17, vb::vbSolid, true},
      {"dashed, painted", 1, vb::vbDash, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasterPicture stamped(181, 127), painted(181, 127);
    painted.LineStamps(false);
    for (RasterPicture* p : {&stamped, &painted}) {
      NetWithAMark(*p);  // the lines cover the mark
      p->AutoRedraw(c.autoRedraw);
      p->DrawWidth(c.drawWidth);
      p->DrawStyle(c.drawStyle);
      unsigned seed = 11;
      auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) / 65536u % 32768u / 32768.0f; };
      for (int i = 0; i < 600; ++i) {
        // Beyond the edges too; a run of one of a few shapes (up to the longest stamped and
        // beyond) or of any shape.
        const float x = -1.4f + 2.8f * next(), y = -1.0f + 2.0f * next();
        const float angle = 2.0f * kPi * (i % 4 == 3 ? next() : static_cast<float>(i % 12) / 12.0f);
        const float length = i % 4 == 3 ? 1.8f * next() : (i % 3 + 1) * 0.6f;
        const int colour = i % 3 == 0 ? kRed : i % 3 == 1 ? kBlack : vb::RGB(255, 128, 0);
        p->Line(x, y, x + length * std::cos(angle), y + length * std::sin(angle), colour);
      }
    }
    const QImage a = stamped.Composite(), b = painted.Composite();
    ASSERT_EQ(a.size(), b.size());
    EXPECT_EQ(DifferingPixels(a, b), 0);
    int red = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) red += stamped.PixelAt(x, y) == kRed;
    EXPECT_GT(red, 100);  // the lines were drawn
    const bool stampable = c.drawWidth <= 15 && c.drawStyle == vb::vbSolid;
    if (stampable)
      EXPECT_GT(stamped.LinesStamped(), 50);
    else
      EXPECT_EQ(stamped.LinesStamped(), 0);
    EXPECT_EQ(painted.LinesStamped(), 0);
  }
}

// Polylines of a plain one-pixel pen are traced into the layer: the pixels are those of painting
// each polyline, but for a pixel at some of its corners, where the painter's tracing keeps or
// drops the corner pixel by the turn it takes, and a rare pixel where it nudges a segment by the
// one before. Checked on half circles of a net, on both layers,
// over earlier marks; a pen, mode or position the tracing does not reproduce is painted.
TEST(RasterPicture, TracedPolylinesPaintThePixelsOfPaintingEachButAtCorners) {
  struct Case {
    const char* name;
    float drawWidth;
    int drawStyle;
    int drawMode;
    bool autoRedraw;
    bool beyond;  // points beyond the picture's edges
    bool traced;
  };
  const Case cases[] = {
      {"great circles", 1, vb::vbSolid, vb::vbCopyPen, true, false, true},
      {"great circles, transient", 1, vb::vbSolid, vb::vbCopyPen, false, false, true},
      {"beyond the edges, painted", 1, vb::vbSolid, vb::vbCopyPen, true, true, false},
      {"two pixels, painted", 2, vb::vbSolid, vb::vbCopyPen, true, false, false},
      {"dotted, painted", 1, vb::vbDot, vb::vbCopyPen, true, false, false},
      {"xor, painted", 1, vb::vbSolid, vb::vbXorPen, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RasterPicture traced(241, 201), painted(241, 201);
    painted.PolylineRuns(false);
    std::vector<QPoint> corners;
    for (RasterPicture* p : {&traced, &painted}) {
      NetWithAMark(*p);  // the polylines cover the mark
      p->AutoRedraw(c.autoRedraw);
      p->DrawWidth(c.drawWidth);
      p->DrawStyle(c.drawStyle);
      p->DrawMode(c.drawMode);
      unsigned seed = 5;
      auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) / 65536u % 32768u / 32768.0f; };
      for (int i = 0; i < 300; ++i) {
        // Half an ellipse of 19 points about the centre, as a great circle is drawn.
        const float start = 2.0f * kPi * next(), flat = 0.05f + 0.95f * next();
        // Inside the net, or reaching beyond the picture's edges every time.
        const float radius = c.beyond ? 1.4f + 0.3f * next() : 0.78f * (0.3f + 0.7f * next());
        std::vector<Picture::Point2> points;
        for (int k = 0; k <= 18; ++k) {
          const float a = start + kPi * static_cast<float>(k) / 18.0f;
          const float u = radius * std::cos(a), v = radius * flat * std::sin(a);
          points.push_back({u * std::cos(start) - v * std::sin(start), u * std::sin(start) + v * std::cos(start)});
        }
        const int colour = i % 3 == 0 ? kRed : i % 3 == 1 ? kBlack : vb::RGB(255, 128, 0);
        p->Polyline(points, colour);
        if (p == &traced)
          for (const Picture::Point2& pt : points)
            corners.emplace_back(static_cast<int>(std::floor(p->ToPixelX(pt.x) + 0.5)),
                                 static_cast<int>(std::floor(p->ToPixelY(pt.y) + 0.5)));
      }
    }
    EXPECT_EQ(traced.PolylinesTraced(), c.traced ? 300 : 0);
    EXPECT_EQ(painted.PolylinesTraced(), 0);
    const QImage a = traced.Composite(), b = painted.Composite();
    ASSERT_EQ(a.size(), b.size());
    int ink = 0, differing = 0, awayFromCorners = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        ink += painted.PixelAt(x, y) != kWhite;
        if (a.pixel(x, y) == b.pixel(x, y)) continue;
        ++differing;
        const bool nearCorner = std::any_of(corners.begin(), corners.end(), [&](const QPoint& q) {
          return std::abs(q.x() - x) <= 1 && std::abs(q.y() - y) <= 1;
        });
        awayFromCorners += !nearCorner;
      }
    EXPECT_GT(ink, 5000);  // the polylines were drawn
    if (!c.traced) {
      EXPECT_EQ(differing, 0);
    } else {
      EXPECT_LE(awayFromCorners, ink / 1000);
      EXPECT_LT(differing, ink / 100);
    }
  }
}

// One painter serves call after call: what each call leaves in it (a shifted origin, a clip, a
// pen, a brush, a font, the layer it paints on) never reaches the next. A picture whose image is
// taken after every call (which ends the painter each time) shows the same pixels as one drawn
// through.
TEST(RasterPicture, CallAfterCallPaintsAsAPainterPerCall) {
  RasterPicture through(160, 120), perCall(160, 120);
  for (const bool eachCall : {false, true}) {
    RasterPicture& p = eachCall ? perCall : through;
    const auto step = [&] {
      if (eachCall) (void)p.Composite();
    };
    p.ScaleMode(vb::vbPixels);
    p.AutoRedraw(true);
    p.FillStyle(vb::vbFSSolid);
    p.FillColor(kRed);
    p.Circle(40.3f, 40.6f, 30, kBlue);  // a path painted half a pixel shifted
    step();
    p.Line(0, 0, 159, 119, kBlack);  // then a line from the true origin
    step();
    p.ClipToCircle(80, 60, 25);
    p.DrawWidth(3);
    p.Line(0, 60, 159, 60, kBlue);  // clipped to the circle
    step();
    p.NoClip();
    p.Line(0, 100, 159, 100, kRed);  // the whole width again
    step();
    p.DrawWidth(1);
    p.AutoRedraw(false);
    p.Line(10, 10, 150, 10, vb::RGB(0, 128, 0), true, false);  // a box on the transient layer
    step();
    p.AutoRedraw(true);
    p.FillStyle(vb::vbFSTransparent);
    p.Line(20, 20, 60, 50, kBlack, true, false);  // an outlined box: no fill left over
    step();
    p.CurrentX(90);
    p.CurrentY(80);
    p.FontBold(true);
    p.Print("Ag", false);
    step();
    p.PSet(150, 115, kRed);
    step();
    p.Polyline({{100, 20}, {140, 40}, {100, 60}}, kBlue);
    step();
    p.FillStyle(vb::vbFSSolid);
    p.FillColor(vb::RGB(200, 200, 0));
    EXPECT_TRUE(p.FloodFill(30, 30, kBlack));
    step();
    p.Circle(120, 90, 8, kBlack);
    step();
  }
  const QImage a = through.Composite(), b = perCall.Composite();
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(DifferingPixels(a, b), 0);
  // What the sequence shows: the clipped line only inside the circle, the last line whole.
  EXPECT_EQ(through.PixelAt(80, 60), kBlue);
  EXPECT_NE(through.PixelAt(20, 60), kBlue);
  EXPECT_EQ(through.PixelAt(5, 100), kRed);
  EXPECT_EQ(through.PixelAt(30, 30), vb::RGB(200, 200, 0));
}

TEST(RasterPicture, EllipseByAspect) {
  auto p = PixelPicture();
  p->Circle(50, 50, 20, kBlack, {}, {}, 0.5f);  // flat: 20 across, 10 up and down
  EXPECT_EQ(p->Point(70, 50), kBlack);
  EXPECT_EQ(p->Point(50, 40), kBlack);
  EXPECT_EQ(p->Point(50, 30), kWhite);
  p->Cls();
  p->Circle(50, 50, 20, kBlack, {}, {}, 2.0f);  // tall: 10 across, 20 up and down
  EXPECT_EQ(p->Point(60, 50), kBlack);
  EXPECT_EQ(p->Point(50, 30), kBlack);
  EXPECT_EQ(p->Point(70, 50), kWhite);
}

TEST(RasterPicture, ArcsRunCounterClockwiseFromEast) {
  auto p = PixelPicture();
  p->Circle(50, 50, 20, kBlack, 0.0f, kPi / 2);  // east to north
  EXPECT_EQ(p->Point(64, 36), kBlack);           // on the arc, north-east
  EXPECT_EQ(p->Point(36, 64), kWhite);           // south-west is not drawn
  EXPECT_EQ(p->Point(36, 36), kWhite);
  EXPECT_EQ(p->Point(60, 50), kWhite);           // no radius
  p->Cls();
  p->Circle(50, 50, 20, kBlack, 3 * kPi / 2, kPi / 2);  // wraps through east
  EXPECT_EQ(p->Point(70, 50), kBlack);
  EXPECT_EQ(p->Point(30, 50), kWhite);
}

TEST(RasterPicture, NegativeAnglesDrawSectorsThatFill) {
  auto p = PixelPicture();
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kRed);
  p->Circle(50, 50, 20, kBlack, -0.0f, -kPi / 2);  // quarter pie, east to north
  EXPECT_EQ(p->Point(60, 50), kBlack);             // radius to the east
  EXPECT_EQ(p->Point(50, 40), kBlack);             // radius to the north
  EXPECT_EQ(p->Point(57, 43), kRed);               // inside the pie
  EXPECT_EQ(p->Point(43, 57), kWhite);             // opposite quadrant
  p->Cls();
  p->Circle(50, 50, 20, kBlack, 0.0f, -kPi / 2);  // one radius only: open, not filled
  EXPECT_EQ(p->Point(50, 40), kBlack);
  EXPECT_EQ(p->Point(60, 50), kWhite);
  EXPECT_EQ(p->Point(57, 43), kWhite);
}

TEST(RasterPicture, PSetAndPoint) {
  auto p = PixelPicture();
  p->PSet(7, 8, kRed);
  EXPECT_EQ(p->Point(7, 8), kRed);
  EXPECT_EQ(p->Point(8, 8), kWhite);
  EXPECT_FLOAT_EQ(p->CurrentX(), 7);
  p->DrawWidth(5);
  p->PSet(30, 30, kBlue);
  EXPECT_EQ(p->Point(31, 31), kBlue);
  EXPECT_EQ(p->Point(29, 30), kBlue);
  EXPECT_EQ(p->Point(-1, 0), -1);
  EXPECT_EQ(p->Point(100, 0), -1);
}

TEST(RasterPicture, FloodFillStopsAtItsBorderColourOnly) {
  struct Case {
    const char* name;
    bool gapInBorder;
    bool crossingLine;  // a line of another colour inside the box
    int insideExpected, outsideExpected;
    bool kept = false;  // drawn and filled with AutoRedraw on (else shown only)
  };
  const Case cases[] = {
      {"closed box", false, false, kRed, kWhite},
      {"other colours do not stop the fill", false, true, kRed, kWhite},
      {"a gap lets the fill out", true, false, kRed, kRed},
      {"a kept box stops the fill too", false, true, kRed, kWhite, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto p = PixelPicture(60, 60);
    p->AutoRedraw(c.kept);
    p->Line(10, 10, 40, 40, kBlack, true);
    if (c.gapInBorder) p->Line(40, 20, 40, 22, kWhite);
    if (c.crossingLine) p->Line(11, 25, 39, 25, kBlue);
    p->FillStyle(vb::vbFSSolid);
    p->FillColor(kRed);
    EXPECT_TRUE(p->FloodFill(20, 20, kBlack));
    EXPECT_EQ(p->Point(20, 20), c.insideExpected);
    EXPECT_EQ(p->Point(11, 39), c.insideExpected);
    EXPECT_EQ(p->Point(30, 25), kRed);  // the crossing line is filled over
    EXPECT_EQ(p->Point(10, 10), kBlack);
    EXPECT_EQ(p->Point(40, 30), kBlack);
    EXPECT_EQ(p->Point(5, 5), c.outsideExpected);
    EXPECT_EQ(p->Point(50, 50), c.outsideExpected);
  }
}

TEST(RasterPicture, FloodFillFillsOverItsOwnColourWhenTheBorderIsAnother) {
  // Filling with the fill colour already present inside must not stop early.
  auto p = PixelPicture(60, 60);
  p->Circle(30, 30, 20, vb::RGB(1, 1, 1));
  p->Line(15, 30, 45, 30, kRed);
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kRed);
  EXPECT_TRUE(p->FloodFill(30, 20, vb::RGB(1, 1, 1)));
  EXPECT_EQ(p->Point(30, 40), kRed);  // reached across the red line
  EXPECT_EQ(p->Point(2, 2), kWhite);
}

TEST(RasterPicture, FloodFillRefusals) {
  auto p = PixelPicture(20, 20);
  p->Line(5, 0, 5, 19, kBlack);
  p->FillColor(kRed);
  EXPECT_FALSE(p->FloodFill(2, 2, kBlack)) << "transparent fill style";
  p->FillStyle(vb::vbFSSolid);
  EXPECT_FALSE(p->FloodFill(5, 3, kBlack)) << "seed on the border";
  EXPECT_FALSE(p->FloodFill(-1, 3, kBlack)) << "seed outside";
  EXPECT_FALSE(p->FloodFill(2, 20, kBlack)) << "seed outside";
  EXPECT_EQ(p->Point(2, 2), kWhite);
  EXPECT_TRUE(p->FloodFill(2, 2, kBlack));
  EXPECT_EQ(p->Point(2, 2), kRed);
  EXPECT_EQ(p->Point(10, 2), kWhite);
}

TEST(RasterPicture, FloodFillOnTheWholePictureIsQuickEnough) {
  auto p = PixelPicture(1000, 1000);
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kBlue);
  EXPECT_TRUE(p->FloodFill(500, 500, kBlack));
  EXPECT_EQ(p->Point(0, 0), kBlue);
  EXPECT_EQ(p->Point(999, 999), kBlue);
}

TEST(RasterPicture, ClsRemovesTransientMarksOnly) {
  auto p = PixelPicture();
  p->AutoRedraw(true);
  p->Line(0, 10, 99, 10, kRed);  // persistent
  p->AutoRedraw(false);
  p->Line(0, 20, 99, 20, kBlue);  // transient
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kBlue);
  p->Circle(50, 50, 5, kBlue);
  EXPECT_EQ(p->Point(50, 20), kBlue);
  EXPECT_EQ(p->Point(50, 50), kBlue);
  p->CurrentX(30);
  p->Cls();
  EXPECT_EQ(p->Point(50, 10), kRed);
  EXPECT_EQ(p->Point(50, 20), kWhite);
  EXPECT_EQ(p->Point(50, 50), kWhite);
  EXPECT_FLOAT_EQ(p->CurrentX(), 0);
  // With AutoRedraw on, Cls clears the persistent drawing too.
  p->AutoRedraw(true);
  p->Cls();
  EXPECT_EQ(p->Point(50, 10), kWhite);
}

TEST(RasterPicture, FloodFillOnTheTransientLayerSeesPersistentBorders) {
  auto p = PixelPicture(40, 40);
  p->AutoRedraw(true);
  p->Line(5, 5, 30, 30, kBlack, true);
  p->AutoRedraw(false);
  p->FillStyle(vb::vbFSSolid);
  p->FillColor(kRed);
  EXPECT_TRUE(p->FloodFill(15, 15, kBlack));
  EXPECT_EQ(p->Point(15, 15), kRed);
  EXPECT_EQ(p->Point(35, 35), kWhite);
  p->Cls();
  EXPECT_EQ(p->Point(15, 15), kWhite);
  EXPECT_EQ(p->Point(5, 15), kBlack);
}

TEST(RasterPicture, BackColorErasesBothLayers) {
  auto p = PixelPicture(10, 10);
  p->AutoRedraw(true);
  p->PSet(1, 1, kRed);
  p->AutoRedraw(false);
  p->PSet(2, 2, kRed);
  p->BackColor(kBlue);
  EXPECT_EQ(p->Point(1, 1), kBlue);
  EXPECT_EQ(p->Point(2, 2), kBlue);
}

TEST(RasterPicture, ThePictureIsWhatClsReturnsTo) {
  auto p = PixelPicture(10, 10);
  p->AutoRedraw(true);
  p->PSet(1, 1, kRed);
  p->SetPictureToImage();
  p->PSet(2, 2, kRed);
  p->Cls();
  EXPECT_EQ(p->Point(1, 1), kRed);
  EXPECT_EQ(p->Point(2, 2), kWhite);
  p->ClearPicture();
  EXPECT_EQ(p->Point(1, 1), kWhite);
  p->PSet(3, 3, kRed);
  p->Cls();
  EXPECT_EQ(p->Point(3, 3), kWhite);
}

TEST(RasterPicture, DrawModes) {
  struct Case {
    int mode;
    int before;
    int pen;
    int expected;
  };
  const Case cases[] = {
      {vb::vbCopyPen, kWhite, kRed, kRed},
      {vb::vbXorPen, kWhite, kRed, 0xFFFF00},
      {vb::vbInvert, kRed, kBlue, 0xFFFF00},
      {vb::vbNotCopyPen, kWhite, kRed, 0xFFFF00},
      {vb::vbMergePen, kRed, kBlue, vb::vbMagenta},
      {vb::vbMaskPen, vb::vbMagenta, kBlue, kBlue},
      {vb::vbNop, kWhite, kRed, kWhite},
      {vb::vbBlackness, kWhite, kRed, kBlack},
      {vb::vbWhiteness, kBlack, kRed, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto p = PixelPicture(10, 10);
    p->PSet(4, 4, c.before);
    p->DrawMode(c.mode);
    p->Line(0, 4, 9, 4, c.pen);
    EXPECT_EQ(p->Point(4, 4), c.expected);
    EXPECT_EQ(p->Point(4, 5), kWhite);
  }
}

TEST(RasterPicture, XorTwiceRestoresAndClsStillRemovesTransientXor) {
  auto p = PixelPicture(20, 20);
  p->AutoRedraw(true);
  p->Line(0, 5, 19, 5, kRed);
  p->AutoRedraw(false);
  p->DrawMode(vb::vbXorPen);
  p->Line(5, 0, 5, 19, kBlue);
  EXPECT_EQ(p->Point(5, 5), vb::vbMagenta);
  EXPECT_EQ(p->Point(5, 10), vb::vbYellow);
  p->Line(5, 0, 5, 19, kBlue);
  EXPECT_EQ(p->Point(5, 5), kRed);
  EXPECT_EQ(p->Point(5, 10), kWhite);
  p->Line(5, 0, 5, 19, kBlue);
  p->Cls();
  EXPECT_EQ(p->Point(5, 5), kRed);
  EXPECT_EQ(p->Point(5, 10), kWhite);
}

TEST(RasterPicture, DashedLinesLeaveGaps) {
  auto p = PixelPicture(100, 10);
  p->DrawStyle(vb::vbDot);
  p->Line(0, 5, 99, 5, kBlack);
  int black = 0;
  for (int x = 0; x < 100; ++x) black += p->Point(x, 5) == kBlack;
  EXPECT_GT(black, 10);
  EXPECT_LT(black, 90);
  p->Cls();
  p->DrawStyle(vb::vbInvisible);
  p->Line(0, 5, 99, 5, kBlack);
  EXPECT_EQ(p->Point(50, 5), kWhite);
}

TEST(RasterPicture, PrintWritesTextAndMovesTheCurrentPosition) {
  auto p = PixelPicture(200, 100);
  const float h = p->TextHeight("Ag");
  EXPECT_GT(h, 4);
  EXPECT_GT(p->TextWidth("WWWW"), p->TextWidth("W"));
  EXPECT_FLOAT_EQ(p->TextHeight("a\r\nb"), 2 * h);
  p->CurrentX(10);
  p->CurrentY(10);
  p->Print("Hello");
  EXPECT_FLOAT_EQ(p->CurrentX(), 0);
  EXPECT_NEAR(p->CurrentY(), 10 + h, 0.01);
  int dark = 0;
  for (int y = 10; y < 10 + h; ++y)
    for (int x = 10; x < 10 + p->TextWidth("Hello"); ++x) dark += p->Point(x, y) == kBlack;
  EXPECT_GT(dark, 5);
  p->CurrentX(20);
  p->Print("ab", false);
  EXPECT_NEAR(p->CurrentX(), 20 + p->TextWidth("ab"), 0.01);
  // Text metrics follow the scale.
  const float wPx = p->TextWidth("Hello");
  p->ScaleMode(vb::vbTwips);
  EXPECT_NEAR(p->TextWidth("Hello"), wPx * 15, 0.01);
  p->FontSize(24);
  EXPECT_GT(p->TextHeight("A"), h * 15 * 2);
}

TEST(RasterPicture, PaintPictureCopiesStretchesAndMirrors) {
  auto src = PixelPicture(4, 2);
  src->PSet(0, 0, kRed);   // top-left
  src->PSet(3, 1, kBlue);  // bottom-right
  auto dst = PixelPicture(20, 20);
  dst->PaintPicture(*src, 0, 0);
  EXPECT_EQ(dst->Point(0, 0), kRed);
  EXPECT_EQ(dst->Point(3, 1), kBlue);
  EXPECT_EQ(dst->Point(4, 1), kWhite);
  dst->Cls();
  dst->PaintPicture(*src, 10, 10, 8, 4);  // doubled
  EXPECT_EQ(dst->Point(11, 11), kRed);
  EXPECT_EQ(dst->Point(17, 13), kBlue);
  EXPECT_EQ(dst->Point(16, 13), kBlue);
  // Negative source height: upside down.
  dst->Cls();
  dst->PaintPicture(*src, 0, 0, 4, 2, 0, 2, 4, -2);
  EXPECT_EQ(dst->Point(0, 1), kRed);
  EXPECT_EQ(dst->Point(3, 0), kBlue);
  // Negative source width: left to right.
  dst->Cls();
  dst->PaintPicture(*src, 0, 0, 4, 2, 4, 0, -4, 2);
  EXPECT_EQ(dst->Point(3, 0), kRed);
  EXPECT_EQ(dst->Point(0, 1), kBlue);
}

TEST(RasterPicture, PaintPictureOntoItselfAndInverting) {
  auto p = PixelPicture(4, 4);
  p->AutoRedraw(true);
  p->PSet(0, 0, kRed);
  p->PaintPicture(*p, 0, 0, 4, 4, 0, 4, 4, -4);  // flip in place
  EXPECT_EQ(p->Point(0, 3), kRed);
  EXPECT_EQ(p->Point(0, 0), kWhite);
  p->PaintPicture(*p, 0, 0, 4, 4, 0, 0, 4, 4, vb::vbDstInvert);
  EXPECT_EQ(p->Point(0, 3), 0xFFFF00);
  EXPECT_EQ(p->Point(1, 1), kBlack);
}

TEST(RasterPicture, CloneIsAnIndependentCopyOfWhatIsShown) {
  auto p = PixelPicture(10, 10);
  p->PSet(1, 1, kRed);  // transient
  auto c = p->Clone();
  p->Cls();
  EXPECT_EQ(c->Point(1, 1), kRed);
  EXPECT_EQ(p->Point(1, 1), kWhite);
  EXPECT_EQ(c->ScaleMode(), vb::vbPixels);
}

TEST(RasterPicture, ChangesAreAnnounced) {
  auto p = PixelPicture(10, 10);
  int calls = 0;
  p->OnChanged([&] { ++calls; });
  p->PSet(1, 1);
  p->Cls();
  p->Refresh();
  EXPECT_EQ(calls, 3);
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

uint32_t LE(const std::string& s, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
  return v;
}

TEST(RasterPicture, SaveBMPWritesA24BitBottomUpBitmap) {
  const std::filesystem::path dir = testsupport::MakeTempFolder("orvane_bmp_test_");
  const std::string path = (dir / "pic.bmp").string();
  auto p = PixelPicture(3, 2);
  p->PSet(0, 0, vb::RGB(10, 20, 30));       // top-left
  p->PSet(2, 1, vb::RGB(200, 100, 50));     // bottom-right
  p->AutoRedraw(false);
  p->PSet(1, 0, kBlue);  // transient marks are part of the saved image
  ASSERT_TRUE(p->SaveBMP(path));
  const std::string b = ReadAll(path);
  ASSERT_EQ(b.size(), 54u + 2 * 12);  // rows of 9 bytes padded to 12
  EXPECT_EQ(b.substr(0, 2), "BM");
  EXPECT_EQ(LE(b, 2, 4), b.size());
  EXPECT_EQ(LE(b, 10, 4), 54u);
  EXPECT_EQ(LE(b, 18, 4), 3u);
  EXPECT_EQ(LE(b, 22, 4), 2u);
  EXPECT_EQ(LE(b, 28, 2), 24u);
  // First stored row is the bottom one: white, white, (200,100,50) as B G R.
  EXPECT_EQ(LE(b, 54 + 6, 1), 50u);
  EXPECT_EQ(LE(b, 54 + 7, 1), 100u);
  EXPECT_EQ(LE(b, 54 + 8, 1), 200u);
  // Second row is the top one.
  EXPECT_EQ(LE(b, 66 + 0, 1), 30u);
  EXPECT_EQ(LE(b, 66 + 1, 1), 20u);
  EXPECT_EQ(LE(b, 66 + 2, 1), 10u);
  EXPECT_EQ(LE(b, 66 + 3, 1), 255u);  // blue
  EXPECT_EQ(LE(b, 66 + 5, 1), 0u);
  // No temporary file stays behind.
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir)) ++files;
  EXPECT_EQ(files, 1);
  std::filesystem::remove_all(dir);
}

TEST(RasterPicture, SaveBMPReportsFailureAndKeepsTheOldFile) {
  auto p = PixelPicture(3, 2);
  EXPECT_FALSE(p->SaveBMP("/nonexistent-folder/x/pic.bmp"));
  EXPECT_FALSE(p->SaveBMP(""));
  auto empty = CreatePicture(0, 0);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("orvane_keep_" + std::to_string(::getpid()) + ".bmp");
  { std::ofstream(path) << "old"; }
  EXPECT_FALSE(empty->SaveBMP(path.string()));
  EXPECT_EQ(ReadAll(path.string()), "old");
  std::filesystem::remove(path);
}

// A failed save gives its reason in the system's words: a disk that takes no more (here a
// file-size limit below the bitmap's size), a folder that does not exist.
TEST(RasterPicture, SaveBMPGivesTheReasonOfAFailure) {
  auto p = PixelPicture(64, 64);
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("orvane_full_" + std::to_string(::getpid()) + ".bmp");
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ::getrlimit(RLIMIT_FSIZE, &saved);
  rlimit small = saved;
  small.rlim_cur = 1024;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  std::string error;
  const bool ok = p->SaveBMP(path.string(), error);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_NE(error.find(std::strerror(EFBIG)), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(p->SaveBMP("/nonexistent-folder/x/pic.bmp", error));
  EXPECT_NE(error.find(std::strerror(ENOENT)), std::string::npos) << error;
}

TEST(RasterPicture, FactoryCanBeReplacedAndRestored) {
  int made = 0;
  PictureFactory previous = SetPictureFactory([&](int w, int h) {
    ++made;
    return CreateRasterPicture(w + 1, h + 1);
  });
  EXPECT_TRUE(previous);  // the test program's raster factory
  EXPECT_EQ(CreatePicture(5, 5)->Width(), 6);
  SetPictureFactory(nullptr);  // none: a model picture
  auto model = CreatePicture(5, 5);
  EXPECT_EQ(model->Width(), 5);
  EXPECT_NE(dynamic_cast<ModelPicture*>(model.get()), nullptr);
  EXPECT_EQ(made, 1);
  SetPictureFactory(previous);
  EXPECT_NE(dynamic_cast<RasterPicture*>(CreatePicture(5, 5).get()), nullptr);
}

}  // namespace

namespace {

using forms::RuntimeError;

std::uint32_t Crc32(const std::string& bytes) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
  }
  return ~c;
}

std::string BigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

using testsupport::StatusKB;

struct LoadOutcome {
  int error = 0;
  std::string description;
  int width = 0, height = 0;
};

LoadOutcome Load(const std::string& path) {
  LoadOutcome out;
  try {
    auto p = LoadPicture(path);
    out.width = p->Width();
    out.height = p->Height();
  } catch (const RuntimeError& e) {
    out.error = e.Number();
    out.description = e.Description();
  }
  return out;
}

// A 504-byte PNG: a valid 1 x 1 header, then a text chunk claiming 2,147,483,647 bytes of which
// the file holds a few hundred. The loader refuses it without reserving the claimed length.
TEST(LoadRasterPicture, AChunkLongerThanItsFileIsRefusedWithoutReservingIt) {
  const auto folder = testsupport::MakeTempFolder("orvane_png_");
  const std::string path = (folder / "hostile.png").string();
  std::string png("\x89PNG\r\n\x1A\n", 8);
  const std::string ihdr = std::string("IHDR") + BigEndian(1) + BigEndian(1) + std::string("\x08\x02\x00\x00\x00", 5);
  png += BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
  png += BigEndian(0x7FFFFFFF) + "tEXt" + "Comment";
  png.push_back('\0');
  png.resize(504, 'x');
  { std::ofstream(path, std::ios::binary) << png; }
  ASSERT_EQ(std::filesystem::file_size(path), 504u);

  std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
  const long before = StatusKB("VmRSS:");
  const LoadOutcome out = Load(path);
  const long peakMB = (StatusKB("VmHWM:") - before) / 1024;
  EXPECT_EQ(out.error, RuntimeError::kInvalidPicture);
  EXPECT_LT(peakMB, 300);
  std::filesystem::remove_all(folder);
}

// Tiny files claiming large pictures: a 123-byte BMP whose header claims 40 x 524,318 pixels at
// 24 bits (84 MB decoded, 63 MB of rows its file cannot hold), and a PNG claiming 30,000 x 30,000
// with a few bytes of image data. Each is refused, or read, at little cost.
TEST(LoadRasterPicture, ATinyFileClaimingALargePictureCostsLittle) {
  const auto folder = testsupport::MakeTempFolder("orvane_claim_");
  const auto le = [](std::uint32_t v, int bytes) {
    std::string s;
    for (int i = 0; i < bytes; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return s;
  };
  std::string bmp = "BM" + le(123, 4) + le(0, 4) + le(54, 4);
  bmp += le(40, 4) + le(40, 4) + le(524318, 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(0, 4) +
         le(3780, 4) + le(3780, 4) + le(0, 4) + le(0, 4);
  bmp.resize(123, '\x7f');
  std::string png("\x89PNG\r\n\x1A\n", 8);
  const std::string ihdr =
      std::string("IHDR") + BigEndian(30000) + BigEndian(30000) + std::string("\x08\x02\x00\x00\x00", 5);
  png += BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
  const std::string idat = std::string("IDAT") + std::string("\x78\x9c\x63\x60\x00\x00\x00\x02\x00\x01", 10);
  png += BigEndian(10) + idat + BigEndian(Crc32(idat));
  png += BigEndian(0) + "IEND" + BigEndian(Crc32("IEND"));
  struct Case {
    const char* name;
    const std::string& bytes;
  };
  for (const Case& c : {Case{"claim.bmp", bmp}, Case{"claim.png", png}}) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / c.name).string();
    { std::ofstream(path, std::ios::binary) << c.bytes; }
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKB("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    const LoadOutcome out = Load(path);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peakMB = (StatusKB("VmHWM:") - before) / 1024;
    EXPECT_NE(out.error, 0) << out.width << " x " << out.height;
    EXPECT_LT(peakMB, 300);
    EXPECT_LT(seconds, 1.0);
  }
  std::filesystem::remove_all(folder);
}

// Small valid files that decode huge: a 30,000 x 30,000 picture of 1 bit a pixel (110 KB) and a
// 12,000 x 12,000 grey one (140 KB), whose image data unpack to what their headers claim. The
// PNG decoder reads a picture whole before scaling it, so under the default budget each is
// refused before it is decoded, at little cost, and the error gives its size and the budget.
TEST(LoadRasterPicture, ASmallFileThatDecodesHugeIsRefusedWithinTheDefaultBudget) {
  const auto folder = testsupport::MakeTempFolder("orvane_huge_");
  struct Case {
    const char* name;
    int side, depth;
  };
  for (const Case& c : {Case{"mono.png", 30000, 1}, Case{"grey.png", 12000, 8}}) {
    SCOPED_TRACE(c.name);
    const std::string path = (folder / c.name).string();
    {
      std::string png("\x89PNG\r\n\x1A\n", 8);
      const std::string ihdr = std::string("IHDR") + BigEndian(static_cast<std::uint32_t>(c.side)) +
                               BigEndian(static_cast<std::uint32_t>(c.side)) + static_cast<char>(c.depth) +
                               std::string("\x00\x00\x00\x00", 4);
      png += BigEndian(13) + ihdr + BigEndian(Crc32(ihdr));
      // Each row: its filter byte and its pixels, all black. qCompress gives the size first,
      // then the zlib stream a PNG holds.
      const qsizetype row = (static_cast<qsizetype>(c.side) * c.depth + 7) / 8 + 1;
      const QByteArray packed = qCompress(QByteArray(row * c.side, '\0'), 9).mid(4);
      const std::string idat = "IDAT" + packed.toStdString();
      png += BigEndian(static_cast<std::uint32_t>(packed.size())) + idat + BigEndian(Crc32(idat));
      png += BigEndian(0) + "IEND" + BigEndian(Crc32("IEND"));
      ASSERT_LT(png.size(), 400000u);
      std::ofstream(path, std::ios::binary) << png;
    }
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKB("VmRSS:");
    const auto start = std::chrono::steady_clock::now();
    const LoadOutcome out = Load(path);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long peakMB = (StatusKB("VmHWM:") - before) / 1024;
    EXPECT_EQ(out.error, RuntimeError::kOutOfMemory) << out.width << " x " << out.height;
    const std::string size = std::to_string(c.side) + " x " + std::to_string(c.side) + " pixels";
    EXPECT_NE(out.description.find(size), std::string::npos) << out.description;
    EXPECT_NE(out.description.find("the limit is 300 MB"), std::string::npos) << out.description;
    EXPECT_LT(peakMB, 300);
    EXPECT_LT(seconds, 1.0);
  }
  std::filesystem::remove_all(folder);
}

// Scanned pages are large. A picture no larger than the program shows (the digitiser zooms in
// no further than kLargestPicturePixels) and whose copies the limit holds is read whole; a larger
// one is read scaled down, its proportions kept, to the largest shown and to what the limit holds;
// only a picture that cannot be read so within the limit (a PNG decoder reads the whole picture
// before scaling it) is refused, and the error says that the picture is too large and what the
// limit is, not that the file is no picture. Each picture is dark on its left half and light on
// its right, as read at any scale.
TEST(LoadRasterPicture, LargePicturesAreReadScaledDownAndRefusedOnlyWhenNotEvenThatFits) {
  const auto folder = testsupport::MakeTempFolder("orvane_big_");
  enum class Expect { Whole, Scaled, TooLarge };
  struct Case {
    const char* name;
    int w, h;
    QImage::Format format;
    int limitMB;
    Expect expect;
  };
  const Case cases[] = {
      {"a4-300dpi.jpg", 2480, 3508, QImage::Format_RGB32, 2048, Expect::Whole},
      {"a4-600dpi.jpg", 4960, 7016, QImage::Format_RGB32, 2048, Expect::Scaled},  // past the largest shown
      {"a4-600dpi.jpg", 4960, 7016, QImage::Format_RGB32, 64, Expect::Scaled},    // past the limit, decoded scaled
      {"photo.png", 2000, 1500, QImage::Format_RGB32, 64, Expect::Scaled},        // decoded whole, then scaled
      {"grey16.png", 3000, 3000, QImage::Format_Grayscale16, 2048, Expect::Whole},
      {"grey16.png", 3000, 3000, QImage::Format_Grayscale16, 64, Expect::TooLarge},  // whole past the limit
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " under " + std::to_string(c.limitMB) + " MB");
    const std::string path = (folder / c.name).string();
    if (!std::filesystem::exists(path)) {
      QImage image(c.w, c.h, c.format);
      image.fill(Qt::white);
      QPainter(&image).fillRect(0, 0, c.w / 2, c.h, Qt::black);
      ASSERT_TRUE(image.save(QString::fromStdString(path)));
    }
    const int previous = SetPictureLimitMB(c.limitMB);
    LoadOutcome out;
    int left = -1, right = -1;
    try {
      auto p = LoadPicture(path);
      out.width = p->Width();
      out.height = p->Height();
      p->ScaleMode(vb::vbPixels);
      left = p->Point(static_cast<float>(out.width / 4), static_cast<float>(out.height / 2));
      right = p->Point(static_cast<float>(out.width * 3 / 4), static_cast<float>(out.height / 2));
    } catch (const RuntimeError& e) {
      out.error = e.Number();
      out.description = e.Description();
    }
    SetPictureLimitMB(previous);
    if (c.expect == Expect::TooLarge) {
      EXPECT_EQ(out.error, RuntimeError::kOutOfMemory);
      EXPECT_NE(out.description.find("Picture too large: " + path), std::string::npos) << out.description;
      EXPECT_NE(out.description.find("the limit is " + std::to_string(c.limitMB) + " MB"), std::string::npos)
          << out.description;
      continue;
    }
    ASSERT_EQ(out.error, 0) << out.description;
    EXPECT_LT(left & 0xFFFFFF, 0x404040) << "the dark half";
    EXPECT_GT(right & 0xFF, 0xC0) << "the light half";
    if (c.expect == Expect::Whole) {
      EXPECT_EQ(out.width, c.w);
      EXPECT_EQ(out.height, c.h);
      continue;
    }
    const double pixels = static_cast<double>(out.width) * out.height;
    EXPECT_LT(out.width, c.w);
    EXPECT_LE(pixels, static_cast<double>(kLargestPicturePixels));
    // Every copy of it within the limit, and no smaller than need be.
    EXPECT_LE(pixels * 4.0 * 7.0, c.limitMB * 1048576.0);
    const double most = std::min(static_cast<double>(kLargestPicturePixels), c.limitMB * 1048576.0 / 44.0);
    EXPECT_GE(pixels, 0.99 * most);
    EXPECT_NEAR(static_cast<double>(out.width) / out.height, static_cast<double>(c.w) / c.h, 0.002);
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
