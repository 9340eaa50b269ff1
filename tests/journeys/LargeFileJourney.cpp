// The main roads on a generated file of 1,000 data: it opens, its global net is drawn on its
// background, the processing worksheet opens and takes real ticks, and tabs 4 to 8 draw their
// nets on their backgrounds.
#include <QImage>
#include <QWidget>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "processing/frmOrvaneProcessingSheet.h"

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
