// What each tab draws on the sample, looked at where it must be. One table of the net tabs, their
// main net and the tensor they show; one table of every picture of the stereonet, rose,
// statistics, P-B-T and right dihedron tabs, each shown through its real Qt widget. The net's disc is its border, inked all round at the centre
// and radius the engine drew it with, the background just outside it; the Sigma 1 symbol of the tab's tensor is inked where the
// tab's own net places that orientation (the point its pointer read-out names so), in the red
// of the stress symbols.
#include <gtest/gtest.h>

#include <QImage>
#include <QTabBar>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/StressTensor.h"
#include "platform/forms/Picture.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/RasterPicture.h"
#include "processing/SampleProcessingWindow.h"

namespace datasheet_test {
namespace {

struct NetPlace {
  float cx = 0, cy = 0, radius = 0;
};

// One tab of the table: its picture, where it drew its net, how the net reads a point of the
// picture as an orientation, and the tensor it shows (none for a tab without one).
struct TabCase {
  int tab;
  const char* picture;
  std::function<NetPlace(frmOrvaneProcessingSheet&)> place;
  std::function<void(frmOrvaneProcessingSheet&, float, float, float&, float&)> orientationAt;
  std::function<std::optional<StressTensor>(frmOrvaneProcessingSheet&)> tensor;
};

class TabPicturesWindow : public SampleProcessingWindow {
 protected:
  ::Picture& Surface(const char* name) { return ps->Ctl<forms::PictureBox>(name, 0).Surface(); }
  // The picture's background: its most frequent colour.
  static int Background(::Picture& p) {
    std::map<int, int> counts;
    for (float x = 0; x < p.ScaleWidth(); x += 2)
      for (float y = 0; y < p.ScaleHeight(); y += 2) ++counts[static_cast<int>(p.Point(x, y) & 0xFFFFFF)];
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
  }
  // Whether any pixel within d of (x, y) is of the colour (of another than the background when
  // ink is true).
  static bool Near(::Picture& p, float x, float y, int d, int colour, bool ink) {
    for (int dx = -d; dx <= d; ++dx)
      for (int dy = -d; dy <= d; ++dy) {
        const float px = x + static_cast<float>(dx), py = y + static_cast<float>(dy);
        if (px < 0 || py < 0 || px >= p.ScaleWidth() || py >= p.ScaleHeight()) continue;
        const int c = static_cast<int>(p.Point(px, py) & 0xFFFFFF);
        if (ink ? c != colour : c == colour) return true;
      }
    return false;
  }
};

double AngleBetween(float pl1, float az1, float pl2, float az2) {
  constexpr double r = 3.14159265358979 / 180.0;
  const double c = std::cos(pl1 * r) * std::cos(pl2 * r) * std::cos((az1 - az2) * r) + std::sin(pl1 * r) * std::sin(pl2 * r);
  return std::acos(std::min(1.0, std::fabs(c))) / r;
}

const TabCase kTabs[] = {
    {1, "pctStereonet",
     [](frmOrvaneProcessingSheet& s) {
       auto& e = s.StereoEngine();
       return NetPlace{e.StereoNetCx(), e.StereoNetCy(), e.StereoNetRadius()};
     },
     nullptr, nullptr},
    {4, "pctPBT",
     [](frmOrvaneProcessingSheet& s) {
       auto& e = s.PBTEngine();
       return NetPlace{e.NetCx(), e.NetCy(), e.NetRadius()};
     },
     [](frmOrvaneProcessingSheet& s, float x, float y, float& pl, float& az) { s.PBTEngine().NetCoordinates(0, x, y, pl, az); },
     [](frmOrvaneProcessingSheet& s) { return s.PBTEngine().Solution(); }},
    {5, "pctDiederStereonet",
     [](frmOrvaneProcessingSheet& s) {
       const auto& g = s.DiederEngine().NetGeometries()[0];
       return NetPlace{g.Cx, g.Cy, g.Radius};
     },
     [](frmOrvaneProcessingSheet& s, float x, float y, float& pl, float& az) { s.DiederEngine().NetCoordinates(x, y, pl, az); },
     [](frmOrvaneProcessingSheet& s) { return s.DiederEngine().Solution(); }},
};

TEST_F(TabPicturesWindow, EachNetTabDrawsItsDiscAndItsTensorWhereTheNetPlacesIt) {
  OpenSampleInProcessing();
  for (const TabCase& t : kTabs) {
    SCOPED_TRACE("tab " + std::to_string(t.tab));
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(t.tab);
    ::Picture& pic = Surface(t.picture);
    const NetPlace net = t.place(*ps);
    ASSERT_GT(net.radius, 20.0f);
    ASSERT_LT(net.cx + net.radius, pic.ScaleWidth() + 1);
    ASSERT_LT(net.cy + net.radius, pic.ScaleHeight() + 1);
    const int background = Background(pic);
    // The disc's border, inked all round; just outside it, the background shows at least half round
    // (ticks and labels aside).
    int border = 0, outside = 0;
    for (int k = 0; k < 36; ++k) {
      const float c = static_cast<float>(std::cos(k * 10 * 3.14159265358979 / 180.0));
      const float s = static_cast<float>(std::sin(k * 10 * 3.14159265358979 / 180.0));
      border += Near(pic, net.cx + net.radius * c, net.cy + net.radius * s, 1, background, true);
      outside += !Near(pic, net.cx + net.radius * 1.06f * c, net.cy + net.radius * 1.06f * s, 1, background, true);
    }
    EXPECT_GE(border, 34) << "the border of the net at its centre and radius";
    EXPECT_GE(outside, 18) << "the background just outside the border";
    if (!t.tensor) continue;
    const std::optional<StressTensor> tensor = t.tensor(*ps);
    ASSERT_TRUE(tensor.has_value());
    const StressAxis& s1 = tensor->Axes[0];
    // The point of the picture the net reads as Sigma 1.
    float bestX = 0, bestY = 0;
    double best = 1e9;
    for (float x = net.cx - net.radius; x <= net.cx + net.radius; x += 1)
      for (float y = net.cy - net.radius; y <= net.cy + net.radius; y += 1) {
        if ((x - net.cx) * (x - net.cx) + (y - net.cy) * (y - net.cy) > net.radius * net.radius) continue;
        float pl = 0, az = 0;
        t.orientationAt(*ps, x, y, pl, az);
        const double d = AngleBetween(pl, az, s1.Plunge, s1.Azimuth);
        if (d < best) {
          best = d;
          bestX = x;
          bestY = y;
        }
      }
    ASSERT_LT(best, 3.0) << "the net places Sigma 1 " << s1.Plunge << "/" << s1.Azimuth;
    // The stress axes are drawn in red (the default colour of the stress symbols).
    EXPECT_TRUE(Near(pic, bestX, bestY, 3, 0x0000FF, false)) << "no red symbol at " << bestX << ", " << bestY;
  }
}

// The pictures each tab draws, shown through the real Qt widgets after a click on the tab: each
// widget shows the very picture its engine drew (every inked pixel of the picture, in its colour,
// at its place in the widget), and that picture holds a drawing of its own, not a blank or a frame.
TEST_F(TabPicturesWindow, EachTabPictureWidgetShowsWhatItsEngineDrew) {
  struct Shown {
    int tab;
    const char* picture;
    int first, last;  // the indexes of the picture array the tab draws on the sample
    int minInk;       // pixels of ink a picture holds at the least
  };
  const Shown kShown[] = {
      {1, "pctStereonet", 0, 2, 100}, {2, "pctRose", 0, 5, 50},  {3, "pctStat", 0, 1, 100},
      {4, "pctPBT", 0, 0, 1000},      {5, "pctDiederStereonet", 0, 0, 1000},
  };
  QtBackend::InstallForms();
  OpenSampleInProcessing();
  QtFormView& view = QtBackend::Attach(*ps);
  view.Sync();
  auto* bar = view.ViewOf(ps->Ctl<forms::TabStrip>("sstProcessing"))->Widget()->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr);
  for (const Shown& t : kShown) {
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(t.tab).center());
    view.Sync();
    ASSERT_EQ(ps->Ctl<forms::TabStrip>("sstProcessing").Tab(), t.tab);
    for (int k = t.first; k <= t.last; ++k) {
      SCOPED_TRACE(std::string(t.picture) + "(" + std::to_string(k) + ")");
      forms::PictureBox& box = ps->Ctl<forms::PictureBox>(t.picture, k);
      if (!box.Visible()) continue;
      auto* raster = dynamic_cast<RasterPicture*>(&box.Surface());
      ASSERT_NE(raster, nullptr);
      const QImage drawn = raster->Composite();
      auto* frame = dynamic_cast<QFrame*>(view.ViewOf(box)->Widget());
      ASSERT_NE(frame, nullptr);
      const QImage shown = frame->grab().toImage();
      // The picture shows inside the frame's border, cut at its inner edges.
      const QRect inner = frame->contentsRect();
      const QPoint at = inner.topLeft();
      // The background: the picture's most frequent colour.
      std::map<int, int> counts;
      for (int y = 0; y < drawn.height(); y += 2)
        for (int x = 0; x < drawn.width(); x += 2) ++counts[static_cast<int>(drawn.pixel(x, y) & 0xFFFFFF)];
      ASSERT_FALSE(counts.empty());
      const int background =
          std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; })->first;
      int ink = 0, same = 0;
      for (int y = 0; y < drawn.height() && y < inner.height(); ++y)
        for (int x = 0; x < drawn.width() && x < inner.width(); ++x) {
          const int c = static_cast<int>(drawn.pixel(x, y) & 0xFFFFFF);
          if (c == background) continue;
          ++ink;
          same += c == static_cast<int>(shown.pixel(x + at.x(), y + at.y()) & 0xFFFFFF);
        }
      EXPECT_GE(ink, t.minInk) << "the picture holds a drawing";
      EXPECT_EQ(same, ink) << "the widget shows the picture as drawn";
    }
  }
}

}  // namespace
}  // namespace datasheet_test
