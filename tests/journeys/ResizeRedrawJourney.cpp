// A window resized while a tab is in front draws that tab's pictures at their new size at once:
// what it shows equals what the same tab draws when it is opened afresh at that size.
#include <QImage>
#include <QWidget>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class ResizeRedrawJourney : public Journey {
 protected:
  // The share of pixels that differ between two pictures (1 when their sizes differ).
  static double Differing(const QImage& a, const QImage& b) {
    if (a.size() != b.size() || a.isNull()) return 1.0;
    long n = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return static_cast<double>(n) / (static_cast<double>(a.width()) * a.height());
  }
};

struct TabPicture {
  ProcessingTab tab;
  const char* picture;
  int index;
};

}  // namespace

TEST_F(ResizeRedrawJourney, APictureInFrontIsRedrawnAtTheSizeTheWindowGives) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  const TabPicture pictures[] = {
      {ProcessingTab::Stereonet, "pctStereonet", 0},     {ProcessingTab::RoseDiagram, "pctRose", 0},
      {ProcessingTab::Statistics, "pctStat", 0},         {ProcessingTab::PbtAxes, "pctPBT", 0},
      {ProcessingTab::RightDihedron, "pctDiederStereonet", 0},
      {ProcessingTab::Optimisation, "pctShearStereonet", 0},
      {ProcessingTab::Stability, "pctRegressionCurve", 0}, {ProcessingTab::MohrCircle, "pctMohr", -1},
  };
  for (const TabPicture& t : pictures) {
    SCOPED_TRACE(std::string(t.picture) + " on tab " + std::to_string(TabIndex(t.tab)));
    Window(Frame())->resize(1280, 800);
    ChooseMenu({"Window", "Maximize All"});
    Settle(50);
    ClickTab(p, "sstProcessing", TabIndex(t.tab));
    Settle(50);
    const QSize before = Widget(p, t.picture, t.index)->size();
    // The window grows while the tab is in front.
    Window(Frame())->resize(1920, 1080);
    Settle(100);
    const QSize after = Widget(p, t.picture, t.index)->size();
    EXPECT_NE(before, after);
    const QImage resized = Grab(p, t.picture, t.index);
    // The same tab opened afresh at this size.
    ClickTab(p, "sstProcessing", TabIndex(t.tab == ProcessingTab::Stereonet ? ProcessingTab::Statistics : ProcessingTab::Stereonet));
    Settle(50);
    ClickTab(p, "sstProcessing", TabIndex(t.tab));
    Settle(50);
    const QImage fresh = Grab(p, t.picture, t.index);
    EXPECT_LT(Differing(resized, fresh), 0.01);
  }
}
