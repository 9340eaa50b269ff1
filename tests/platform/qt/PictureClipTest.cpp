// Raster pictures: painting limited to the inside or the outside of a circle, and polylines.
#include <gtest/gtest.h>

#include "platform/qt/RasterPicture.h"

#include <cmath>

namespace {

// A net-like picture: user scale -1..1 both ways (y up), a red disc over everything.
std::unique_ptr<Picture> Net() {
  auto p = CreatePicture(101, 101);
  p->Scale(-1.0f, 1.0f, 1.0f, -1.0f);
  p->AutoRedraw(true);
  return p;
}

}  // namespace

TEST(PictureClip, FillsStayInsideOrOutsideTheCircleWhateverColoursAreThere) {
  struct Case {
    const char* what;
    bool outside;
    int centre, nearRim, corner;  // colours after the blue fill
  };
  const Case cases[] = {
      {"inside", false, vb::vbBlue, vb::vbBlue, vb::vbRed},
      {"outside", true, vb::vbRed, vb::vbRed, vb::vbBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = Net();
    p->Line(-1, 1, 1, -1, vb::vbRed, true, true);  // the red background has no border colour
    if (c.outside)
      p->ClipOutsideCircle(0, 0, 0.8f);
    else
      p->ClipToCircle(0, 0, 0.8f);
    p->Line(-1, 1, 1, -1, vb::vbBlue, true, true);
    EXPECT_EQ(p->Point(0, 0), c.centre);
    EXPECT_EQ(p->Point(0.7f, 0), c.nearRim);
    EXPECT_EQ(p->Point(0.95f, 0.95f), c.corner);
    EXPECT_EQ(p->Point(0, 0.9f), c.corner);
    p->NoClip();
    p->PSet(0.95f, 0.95f, vb::vbGreen);
    EXPECT_EQ(p->Point(0.95f, 0.95f), vb::vbGreen);
  }
}

TEST(PictureClip, PolylinePaintsEverySegmentAsLineWouldAndMovesTheCurrentPoint) {
  auto a = CreatePicture(60, 40), b = CreatePicture(60, 40);
  for (auto* p : {a.get(), b.get()}) {
    p->ScaleMode(vb::vbPixels);
    p->AutoRedraw(true);
  }
  const std::vector<Picture::Point2> pts = {{2, 2}, {50, 5}, {30, 35}, {5, 20}};
  a->Polyline(pts, vb::vbBlue);
  for (size_t i = 1; i < pts.size(); ++i) b->Line(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y, vb::vbBlue);
  // Every segment is painted: its ends and middle are blue, and the whole covers what the
  // separate lines cover but for a few pixels at the joins.
  int blue = 0, differ = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) {
      const bool pa = a->Point(float(x), float(y)) == vb::vbBlue, pb = b->Point(float(x), float(y)) == vb::vbBlue;
      blue += pa;
      differ += pa != pb;
    }
  const auto nearBlue = [&](float x, float y) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (a->Point(std::round(x) + dx, std::round(y) + dy) == vb::vbBlue) return true;
    return false;
  };
  for (size_t i = 1; i < pts.size(); ++i) {
    EXPECT_TRUE(nearBlue(pts[i].x, pts[i].y)) << i;
    EXPECT_TRUE(nearBlue((pts[i - 1].x + pts[i].x) / 2, (pts[i - 1].y + pts[i].y) / 2)) << i;
  }
  EXPECT_LE(differ, 4);
  EXPECT_GT(blue, 100);
  EXPECT_EQ(a->CurrentX(), 5);
  EXPECT_EQ(a->CurrentY(), 20);
  auto c = CreatePicture(10, 10);  // clipped polylines leave the outside alone
  c->ScaleMode(vb::vbPixels);
  c->AutoRedraw(true);
  c->ClipToCircle(5, 5, 3);
  c->Polyline({{0, 5}, {9, 5}}, vb::vbRed);
  EXPECT_EQ(c->Point(5, 5), vb::vbRed);
  EXPECT_EQ(c->Point(0, 5), vb::vbWhite);
}
