// A window resized while a tab is in front draws that tab's pictures at their new size at once:
// what it shows equals what the same tab draws when it is opened afresh at that size.
#include <QImage>
#include <QWidget>
#include <set>
#include <string>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/forms/Form.h"
#include "processing/ProcessingTab.h"
#include "processing/cProcessingTabDriver.h"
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
      {ProcessingTab::Optimisation, "pctShearStereonet", 0}, {ProcessingTab::Optimisation, "pctRegression", 0},
      {ProcessingTab::Optimisation, "pctRegression", 4},
      {ProcessingTab::Stability, "pctRegressionCurve", 0}, {ProcessingTab::MohrCircle, "pctMohr", -1},
      {ProcessingTab::Rotations, "PctRotation", 0},       {ProcessingTab::Rotations, "PctRotation", 1},
  };
  for (const TabPicture& t : pictures) {
    SCOPED_TRACE(std::string(t.picture) + " on tab " + std::to_string(TabIndex(t.tab)));
    Window(Frame())->resize(1280, 800);
    ChooseMenu({"Window", "Maximize All"});
    Settle(50);
    ASSERT_TRUE(Window(p)->isMaximized());
    ClickTab(p, "sstProcessing", TabIndex(t.tab));
    Settle(50);
    ASSERT_EQ(p.CurrentTab(), TabIndex(t.tab));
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

// A resize runs several layout passes; the tab in front draws its pictures once for each size they
// take: once when the frame of a maximised worksheet grows, once for each state of a worksheet
// maximised from its restored size.
TEST_F(ResizeRedrawJourney, AResizeDrawsTheTabInFrontOnce) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  // The drawing calls of the tabs' redraws.
  static const std::set<std::string> kDraws = {"Stereo.FormResize", "Roses.FormResize", "Stat.FormResize",
                                               "PBT.FormResize",    "Dieder.FormResize", "Shear.ShearDrawPlot",
                                               "Rotation.RotationDrawPlot"};
  int draws = 0;
  p.TabDriverPart().TabRunTrace([&draws](const std::string& call) { draws += kDraws.count(call) ? 1 : 0; });
  for (int tab = 1; tab <= 9; ++tab) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    p.WindowState(forms::vbNormal);
    Window(Frame())->resize(1280, 800);
    p.WindowState(forms::vbMaximized);
    Settle(50);
    ClickTab(p, "sstProcessing", tab);
    Settle(50);
    ASSERT_EQ(p.CurrentTab(), tab);
    draws = 0;
    Window(Frame())->resize(1920, 1080);
    Settle(100);
    EXPECT_EQ(draws, 1) << "growing the frame";
    // Restored, then maximised again: the restored size and the maximised one.
    p.WindowState(forms::vbNormal);
    Settle(50);
    draws = 0;
    p.WindowState(forms::vbMaximized);
    Settle(100);
    EXPECT_LE(draws, 2) << "maximising the worksheet";
    EXPECT_GE(draws, 1) << "maximising the worksheet";
    // Window > Maximize All, the worksheet maximised already and restored.
    for (const int state : {forms::vbMaximized, forms::vbNormal}) {
      p.WindowState(state);
      Settle(50);
      draws = 0;
      ChooseMenu({"Window", "Maximize All"});
      Settle(100);
      EXPECT_TRUE(Window(p)->isMaximized());
      EXPECT_LE(draws, state == forms::vbMaximized ? 0 : 1) << "Maximize All";
    }
  }
  p.TabDriverPart().TabRunTrace(nullptr);
}
