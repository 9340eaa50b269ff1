// Picture boxes: the drawing surface follows the control's back colour and size, and a size
// change raises Resize once.
#include <gtest/gtest.h>

#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"

using namespace forms;

namespace {

constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0xFF0000;

}  // namespace

TEST(PictureBoxSurface, ClsClearsToTheControlsBackColor) {
  Form f("frmPic");
  auto& before = f.Add<PictureBox>("picBefore");  // colour set before the surface exists
  before.BackColor(kGreen);
  auto& after = f.Add<PictureBox>("picAfter");    // colour set once the surface exists
  after.Surface().AutoRedraw(true);
  after.BackColor(kBlue);

  for (PictureBox* pic : {&before, &after}) {
    SCOPED_TRACE(pic->Name());
    ::Picture& s = pic->Surface();
    s.AutoRedraw(true);
    s.ScaleMode(vb::vbPixels);
    s.Line(0, 0, 20, 20, vb::vbRed, true, true);
    ASSERT_EQ(s.Point(5, 5), vb::vbRed);
    s.Cls();
    EXPECT_EQ(s.BackColor(), static_cast<int>(pic->BackColor()));
    EXPECT_EQ(s.Point(5, 5), static_cast<int>(pic->BackColor()));
  }
}

TEST(PictureBoxSurface, SizeChangesResizeTheSurfaceAndRaiseResizeOnce) {
  Form f("frmPic");
  auto& pic = f.Add<PictureBox>("pic");
  pic.Move(0, 0, 1500, 900);
  ASSERT_EQ(pic.Surface().Width(), 100);
  ASSERT_EQ(pic.Surface().Height(), 60);
  int resized = 0;
  int widthSeen = 0, heightSeen = 0;
  pic.Resize = [&] {
    ++resized;
    widthSeen = pic.Surface().Width();  // the surface has already followed
    heightSeen = pic.Surface().Height();
  };

  struct Case {
    const char* what;
    int left, top, width, height;
    int resizes;  // Resize events raised by this step
    int wPx, hPx;
  };
  const Case cases[] = {
      {"width and height", 0, 0, 3000, 1500, 1, 200, 100},
      {"same size again", 0, 0, 3000, 1500, 0, 200, 100},
      {"moved only", 300, 450, 3000, 1500, 0, 200, 100},
      {"height only", 300, 450, 3000, 750, 1, 200, 50},
      {"smaller than a pixel", 300, 450, 5, 5, 1, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int before = resized;
    pic.Move(c.left, c.top, c.width, c.height);
    EXPECT_EQ(resized - before, c.resizes);
    EXPECT_EQ(pic.Surface().Width(), c.wPx);
    EXPECT_EQ(pic.Surface().Height(), c.hPx);
    if (c.resizes) {
      EXPECT_EQ(widthSeen, c.wPx);
      EXPECT_EQ(heightSeen, c.hPx);
    }
  }

  // Width and Height set one at a time each raise Resize.
  const int before = resized;
  pic.Width(1200);
  pic.Height(600);
  EXPECT_EQ(resized - before, 2);
  EXPECT_EQ(pic.Surface().Width(), 80);
  EXPECT_EQ(pic.Surface().Height(), 40);
}

TEST(PictureBoxSurface, ResizeKeepsPersistentDrawingAndFillsNewAreaWithBackColor) {
  Form f("frmPic");
  auto& pic = f.Add<PictureBox>("pic");
  pic.Move(0, 0, 600, 600);  // 40 x 40 pixels
  pic.BackColor(kGreen);
  ::Picture& s = pic.Surface();
  s.AutoRedraw(true);
  s.ScaleMode(vb::vbPixels);
  s.Line(0, 0, 10, 10, vb::vbRed, true, true);
  pic.Move(0, 0, 1200, 1200);  // 80 x 80 pixels
  EXPECT_EQ(s.Point(5, 5), vb::vbRed);
  EXPECT_EQ(s.Point(70, 70), kGreen);
}
