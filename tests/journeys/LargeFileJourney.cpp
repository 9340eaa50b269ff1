// The main roads on a generated file of 1,000 data: it opens, its global net is drawn on its
// background, the processing worksheet opens and takes real ticks, and tabs 4 to 8 draw their
// nets on their backgrounds; the stereonet tab's net is as legible as the global net.
#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>

#include <QImage>
#include <QWidget>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/CaptionExceptions.h"
#include "support/CaptionFit.h"

namespace {

constexpr int kRows = 1000;

class LargeFileJourney : public Journey {
 protected:
  // The picture's back colour as the widget shows it.
  static QRgb Background(const forms::Form& form, const std::string& picture, int index = -1) {
    const unsigned c = static_cast<unsigned>(form.Ctl<forms::PictureBox>(picture, index).BackColor());
    return qRgb(c & 0xff, (c >> 8) & 0xff, (c >> 16) & 0xff);
  }
  // Pixels of the background colour, in per cent of the picture.
  static int BackgroundShare(const QImage& image, QRgb background) {
    const int all = image.width() * image.height();
    return all ? 100 * (all - InkPixels(image, background)) / all : 0;
  }
  // In per cent of the pixels of a net's disc (centre and radius in the picture's scale, the
  // rim left out), those that are near-black as the widget shows them.
  int DarkDiscShare(const forms::Form& form, const std::string& picture, int index, float cx, float cy,
                    float radius) const {
    return DarkRingShare(form, picture, index, cx, cy, radius, 0, 95);
  }
  // The same share in the ring between from and to per cent of the net's radius.
  int DarkRingShare(const forms::Form& form, const std::string& picture, int index, float cx, float cy,
                    float radius, int from, int to) const {
    const QImage image = Grab(form, picture, index);
    const QPoint c = PicturePoint(form, picture, index, cx, cy);
    const QPoint e = PicturePoint(form, picture, index, cx + radius, cy);
    const int r = (e.x() - c.x()) * to / 100, r0 = (e.x() - c.x()) * from / 100;
    int dark = 0, all = 0;
    for (int y = c.y() - r; y <= c.y() + r; ++y)
      for (int x = c.x() - r; x <= c.x() + r; ++x) {
        const int d2 = (x - c.x()) * (x - c.x()) + (y - c.y()) * (y - c.y());
        if (d2 > r * r || (from > 0 && d2 < r0 * r0)) continue;
        if (!image.valid(x, y)) continue;
        const QRgb p = image.pixel(x, y);
        dark += qRed(p) < 60 && qGreen(p) < 60 && qBlue(p) < 60;
        ++all;
      }
    return all > 0 ? 100 * dark / all : 100;
  }
  // The grey the most pixels of the stereonet tab's disc take between three fifths of the way
  // to white and nearly white (the tint of crowded great circles), and its share of the disc in
  // per cent; {0, 0} when no such grey is drawn.
  std::pair<int, int> GreatCircleTint(frmOrvaneProcessingSheet& p) const {
    const cProcessingStereoInterface& e = p.StereoEngine();
    return GreatCircleTint(p, "pctStereonet", e.StereoNetCx(), e.StereoNetCy(), e.StereoNetRadius());
  }
  // The same on the net of centre (cx, cy) and the radius given of picture 0 of its array.
  std::pair<int, int> GreatCircleTint(frmOrvaneProcessingSheet& p, const std::string& picture, float cx, float cy,
                                      float radius) const {
    const QImage image = Grab(p, picture, 0);
    const QPoint c = PicturePoint(p, picture, 0, cx, cy);
    const QPoint edge = PicturePoint(p, picture, 0, cx + radius, cy);
    const int r = (edge.x() - c.x()) * 9 / 10;
    std::map<int, int> greys;
    int all = 0;
    for (int y = c.y() - r; y <= c.y() + r; ++y)
      for (int x = c.x() - r; x <= c.x() + r; ++x)
        if (image.valid(x, y) && (x - c.x()) * (x - c.x()) + (y - c.y()) * (y - c.y()) <= r * r) {
          const QRgb px = image.pixel(x, y);
          ++all;
          if (qRed(px) == qGreen(px) && qGreen(px) == qBlue(px) && qRed(px) >= 150 && qRed(px) < 250) ++greys[qRed(px)];
        }
    const auto tint = std::max_element(greys.begin(), greys.end(), [](auto& a, auto& b) { return a.second < b.second; });
    if (tint == greys.end() || all == 0) return {0, 0};
    return {tint->first, 100 * tint->second / all};
  }
};

}  // namespace

TEST_F(LargeFileJourney, OpensDrawsOnItsBackgroundProcessesAndDrawsEveryMethodTab) {
  const std::string path = GeneratedFile("large.ovx", kRows);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& s = *DataSheets().front();
  EXPECT_EQ(CellText(s, "fgData", 3, 1), "G-1");
  EXPECT_EQ(s.DataCount(), kRows);
  EXPECT_EQ(s.AutoRefreshLimit(), 500) << "the first start's options did not give the default row limit";
  // The header's caption boxes over the widened row numbers: each over its own columns, none over
  // another, none cut to a fragment.
  EXPECT_EQ(caption_fit::Overlaps(s, caption_fit::kKnownOverlaps), std::vector<std::string>{});
  for (const std::string& f : caption_fit::Misfits(s, caption_fit::kKnownExceptions))
    EXPECT_NE(f.rfind("txtFGHeader", 0), 0u) << f;

  // The global net: above 200 data it shows every datum as a tangent lineation, whatever the
  // row limit; it is drawn on its background, never on a black picture.
  ChooseMenu({"Graphics", "Refresh Stereonets"});
  Settle(50);
  const QImage net = Grab(s, "pctNet2");
  const QRgb back = Background(s, "pctNet2");
  EXPECT_NE(back & 0xffffff, 0u) << "the global net's background is black";
  EXPECT_GE(BackgroundShare(net, back), 20) << "the global net is not drawn on its background";
  // Its disc shows its fill between the arrows: a thousand arrows of full size inked it black.
  EXPECT_LE(BackgroundShare(net, qRgb(0, 0, 0)), 40) << "the global net's disc is inked black";
  Shot(s, "datasheet");

  // The processing worksheet, ticked by real clicks.
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  for (const char* key : {"Subset1,0", "Set1", "Root"}) {
    TickNode(*p, "tvwSubsetManager", key);
    ASSERT_NE(ProcessingSheet(), nullptr);
    TickNode(*p, "tvwSubsetManager", key);
  }
  TickSampleSubsets(*p);
  for (const char* key : {"Root", "Set1", "Subset1,0"}) EXPECT_TRUE(NodeTicked(*p, "tvwSubsetManager", key)) << key;
  const auto& g = p->Ctl<forms::Grid>("DataNew");
  EXPECT_FALSE(CellText(*p, "DataNew", g.FixedRows(), 3).isEmpty());
  Shot(*p, "ticked");

  struct Tab {
    int tab;
    const char* picture;
    int index;
  };
  for (const Tab& t : {Tab{4, "pctPBT", 0}, Tab{5, "pctDiederStereonet", 0}, Tab{6, "pctShearStereonet", 0},
                       Tab{7, "pctRegressionCurve", 0}, Tab{8, "pctMohr", -1}}) {
    SCOPED_TRACE("tab " + std::to_string(t.tab));
    ClickTab(*p, "sstProcessing", t.tab);
    Settle(50);
    Shot(*p, "tab" + std::to_string(t.tab));
    const QImage picture = Grab(*p, t.picture, t.index);
    EXPECT_GT(Colours(picture), 2) << "nothing drawn";
    const QRgb pb = Background(*p, t.picture, t.index);
    EXPECT_GE(BackgroundShare(picture, pb), 10) << "the picture is not drawn on its background";
  }
}

// A thousand faults on the processing worksheet's stereonet tab: its net shows its fill between
// the data, P, B and T axes, SH symbols and slip arrows, no darker than the data worksheet's
// global net shows the same data.
TEST_F(LargeFileJourney, TheStereonetTabDrawsAThousandDataAsLegiblyAsTheGlobalNet) {
  const std::string path = GeneratedFile("large.ovx", kRows);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& s = *DataSheets().front();
  ChooseMenu({"Graphics", "Refresh Stereonets"});
  Settle(50);
  const cStereonet& net2 = s.Nets().Drawer()->Stereonet2();
  ASSERT_GT(net2.NetRadius(), 0.0f);
  const int global = DarkDiscShare(s, "pctNet2", -1, net2.NetCx(), net2.NetCy(), net2.NetRadius());

  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  Shot(*p, "stereonet_tab");
  const cProcessingStereoInterface& e = p->StereoEngine();
  ASSERT_GT(e.StereoNetRadius(), 0.0f);
  const int tab = DarkDiscShare(*p, "pctStereonet", 0, e.StereoNetCx(), e.StereoNetCy(), e.StereoNetRadius());
  // The ring of SHmax and Shmin bars outside the rim.
  const int ring = DarkRingShare(*p, "pctStereonet", 0, e.StereoNetCx(), e.StereoNetCy(), e.StereoNetRadius(), 103, 113);
  RecordProperty("stereonet_tab_ring_dark_percent", ring);
  EXPECT_LE(ring, 20) << "the bars' ring outside the rim is inked black";
  RecordProperty("global_net_dark_percent", global);
  RecordProperty("stereonet_tab_dark_percent", tab);
  EXPECT_LE(global, 40) << "the global net's disc is inked black";
  EXPECT_LE(tab, 40) << "the stereonet tab's disc is inked black";
  EXPECT_LE(tab, global + 5) << "the stereonet tab's net is darker than the global net (" << global << " %)";
}

// 300, 1,000 and 2,000 faults on the stereonet tab at its design size, and on the stereonet, P-B-T
// and optimisation tabs maximised on screens of 1024×700, 1280×800 and 1920×1080: each net's disc
// and the ring of SHmax and Shmin bars outside its rim keep their ink within the budget, so slip
// arrows and stress axes can be told apart; the great circles ticked in the graphic options are
// drawn below the symbols, in a light tint that lightens as they crowd the disc further. The slip
// arrows and the discs marking their striae points share one part of the budget. At 2,000 the
// symbols are down to dots.
struct Crowded {
  int rows;
  int discPercent;  // the most of each disc inked near-black
  int leastTint;    // the darkest grey the crowded great circles may take
  QSize screen;     // the worksheets maximised on a screen of this size, or at their design size
};
class CrowdedStereonetJourney : public LargeFileJourney, public ::testing::WithParamInterface<Crowded> {
 protected:
  // The disc and the ring of the net of centre (cx, cy) and radius r on picture 0 of its array,
  // printed and held to the budget; its great circles in a light tint.
  void Measure(frmOrvaneProcessingSheet& p, const char* tab, const std::string& picture, float cx, float cy, float r) {
    SCOPED_TRACE(tab);
    ASSERT_GT(r, 0.0f) << "no net drawn";
    const Crowded& c = GetParam();
    const int disc = DarkDiscShare(p, picture, 0, cx, cy, r);
    const int ring = DarkRingShare(p, picture, 0, cx, cy, r, 103, 113);
    const auto [grey, share] = GreatCircleTint(p, picture, cx, cy, r);
    std::printf("%d data at %dx%d, %s: disc %d %% dark, bars' ring %d %% dark, great circles in grey %d over %d %%\n",
                c.rows, c.screen.width(), c.screen.height(), tab, disc, ring, grey, share);
    RecordProperty(std::string(tab) + "_disc_dark_percent", disc);
    RecordProperty(std::string(tab) + "_ring_dark_percent", ring);
    ASSERT_NE(grey, 0) << "no great circle is drawn";
    EXPECT_GE(share, 5) << "no great circle is drawn";
    EXPECT_GE(grey, c.leastTint) << "the great circles darken the disc behind the data";
    EXPECT_LE(disc, c.discPercent) << "the disc is inked black";
    EXPECT_LE(ring, 20) << "the bars' ring outside the rim is inked black";
  }
};

TEST_P(CrowdedStereonetJourney, TheDiscAndTheBarsRingStayLegible) {
  const Crowded& c = GetParam();
  const std::string size = c.screen.isEmpty() ? std::string() : "_" + std::to_string(c.screen.width());
  const std::string path = GeneratedFile("crowded.ovx", c.rows);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  if (!c.screen.isEmpty()) MaximisedInWindowOf(*DataSheets().front(), c.screen);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  Shot(*p, "stereonet_tab_" + std::to_string(c.rows) + size);
  const cProcessingStereoInterface& e = p->StereoEngine();
  Measure(*p, "stereonet", "pctStereonet", e.StereoNetCx(), e.StereoNetCy(), e.StereoNetRadius());

  // The P-B-T and optimisation tabs' nets, maximised (at the design size they are partly
  // scrolled out of sight): their great circles take the same tint, counted on the same data,
  // and their poles, slip arrows and P, B and T symbols shrink within their shares of the disc,
  // their SHmax and Shmin bars within their share of the ring.
  if (c.screen.isEmpty()) return;
  ClickTab(*p, "sstProcessing", 4);
  Settle(50);
  Shot(*p, "pbt_tab_" + std::to_string(c.rows) + size);
  const cProcessingPBTInterface& b = p->PBTEngine();
  Measure(*p, "pbt", "pctPBT", b.NetCx(), b.NetCy(), b.NetRadius());

  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  Shot(*p, "optimisation_tab_" + std::to_string(c.rows) + size);
  const ShearNetFigures& o = p->ShearEngine().NetFigures();
  Measure(*p, "optimisation", "pctShearStereonet", o.sngNetCx, o.sngNetCy, o.sngNetRadius);
}

INSTANTIATE_TEST_SUITE_P(Counts, CrowdedStereonetJourney,
                         ::testing::Values(Crowded{300, 25, 200, {}}, Crowded{1000, 25, 200, {}},
                                           Crowded{2000, 30, 200, {}}, Crowded{300, 25, 200, {1280, 800}},
                                           Crowded{2000, 25, 200, {1024, 700}}, Crowded{2000, 25, 200, {1280, 800}},
                                           Crowded{2000, 25, 200, {1920, 1080}}));

// The tint of crowded great circles follows the data, not the screen: the same 300 faults take
// the same grey on the stereonet tab at its design size and maximised on a 1280×800 screen,
// where the net is drawn larger.
TEST_F(LargeFileJourney, CrowdedGreatCirclesTakeTheSameTintAtEverySize) {
  const std::string path = GeneratedFile("crowded.ovx", 300);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  const float designRadius = p->StereoEngine().StereoNetRadius();
  const auto [designGrey, designShare] = GreatCircleTint(*p);
  ASSERT_NE(designGrey, 0) << "no great circle is drawn at the design size";

  Frame().WindowState(forms::vbNormal);
  Settle(50);
  Window(Frame())->resize(1280, 800);
  Settle(50);
  p->WindowState(forms::vbMaximized);
  Settle(50);
  const float maximisedRadius = p->StereoEngine().StereoNetRadius();
  ASSERT_GT(maximisedRadius, designRadius * 1.1f) << "the net did not grow with its window";
  const auto [maximisedGrey, maximisedShare] = GreatCircleTint(*p);
  std::printf("300 data: grey %d (radius %.0f), grey %d maximised (radius %.0f)\n", designGrey, designRadius,
              maximisedGrey, maximisedRadius);
  EXPECT_EQ(maximisedGrey, designGrey) << "the tint of the great circles follows the net's size";
  EXPECT_GE(maximisedShare, 5) << "no great circle is drawn maximised";
}

// The processing worksheet opened beside a maximised data worksheet shows maximised, and the
// stereonet it drew as it opened is the net drawn afresh at the size it shows: the same pixels
// as after a trip to another tab and back.
TEST_F(LargeFileJourney, TheStereonetDrawnAsTheWorksheetOpensIsTheNetAtItsShownSize) {
  const std::string path = GeneratedFile("crowded.ovx", 300);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  MaximisedInWindowOf(*DataSheets().front(), QSize(1280, 800));
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->WindowState(), forms::vbMaximized);
  const QImage opened = Grab(*p, "pctStereonet", 0);
  ASSERT_GT(Colours(opened), 2) << "nothing drawn";
  ClickTab(*p, "sstProcessing", 2);
  Settle(50);
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  const QImage again = Grab(*p, "pctStereonet", 0);
  ASSERT_EQ(again.size(), opened.size()) << "the net was drawn at another size";
  int differ = 0;
  for (int y = 0; y < again.height(); ++y)
    for (int x = 0; x < again.width(); ++x) differ += again.pixel(x, y) != opened.pixel(x, y);
  EXPECT_EQ(differ, 0) << "the net drawn as the worksheet opened is not the net at its shown size";
}
