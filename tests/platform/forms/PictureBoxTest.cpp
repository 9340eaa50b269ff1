// Picture boxes: the drawing surface follows the control's back colour.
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
