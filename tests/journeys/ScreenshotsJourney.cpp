// The pictures of the user's guide (docs/img), taken from the real program on the bundled sample
// in a main window of 1280 x 800: the data worksheet, the processing worksheet on each of its nine
// method tabs (the optimisation's after Optimize has settled, and once more at 1920 x 1080), the
// two-site sample after the guide's separation of its first site, the dialogs a first session
// opens and the digitiser. scripts/screenshots.sh runs this journey with ORVANE_JOURNEY_SHOTS set to a
// folder of its own and copies the pictures into docs/img.
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdlib>
#include <filesystem>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class ScreenshotsJourney : public Journey {
 protected:
  // A top-level window (a modal dialog has no form the harness can name) saved as Shot saves a
  // form's window.
  void ShotOf(QWidget* w, const std::string& name) const {
    const char* env = std::getenv("ORVANE_JOURNEY_SHOTS");
    const std::filesystem::path folder = env && *env ? env : ORVANE_JOURNEY_SHOTS;
    std::filesystem::create_directories(folder);
    const std::string file =
        std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" + name + ".png";
    w->grab().save(QString::fromStdString((folder / file).string()));
  }
  // The main window at the size of the guide's pictures, its worksheets maximised in it.
  void Frame1280x800() {
    Window(Frame())->resize(1280, 800);
    Settle(50);
  }
  // The optimisation tab's tensor as its boxes show it.
  QString ShownTensor(const frmOrvaneProcessingSheet& p) const {
    QString t;
    for (int i = 1; i <= 3; ++i) t += Text(p, "txtShearSigmaOrient", i) + " ";
    return t + Text(p, "txtShearRvalue");
  }
  // Optimize pressed until one more press changes nothing the tab shows, as the guide advises;
  // false if it never settles.
  bool OptimizeUntilSettled(frmOrvaneProcessingSheet& p) {
    QString before = ShownTensor(p);
    for (int press = 0; press < 8; ++press) {
      Click(p, "cmdSigmaOptimize", 0);
      Settle(50);
      const QString after = ShownTensor(p);
      if (press > 0 && after == before) return true;
      before = after;
    }
    return false;
  }
};

struct TabShot {
  int tab;
  const char* name;
  const char* picture;
  int index;
};

constexpr TabShot kTabs[] = {
    {1, "tab1-stereonet", "pctStereonet", 0},   {2, "tab2-roses", "pctRose", 0},
    {3, "tab3-statistics", "pctStat", 0},       {4, "tab4-pbt", "pctPBT", 0},
    {5, "tab5-right-dihedron", "pctDiederStereonet", 0},
    {6, "tab6-optimisation", "pctShearStereonet", 0},
    {7, "tab7-stability", "pctRegressionCurve", 0}, {8, "tab8-mohr", "pctMohr", -1},
    {9, "tab9-rotations", "PctRotation", 0},
};

}  // namespace

TEST_F(ScreenshotsJourney, Guide) {
  OnModal("General Options", [this](QWidget* w) {
    ShotOf(w, "general-options");
    ClickButton(w, "OK");
  });
  Start(Sample());
  Frame1280x800();
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& sheet = *DataSheets().front();
  ChooseMenu({"Window", "Maximize All"});
  Settle(50);
  Shot(Frame(), "data-worksheet");

  // The digitiser, with a drawn net pasted from the clipboard.
  ChooseMenu({"Data", "Digitize from Stereonet"});
  forms::Form& dig = FormNamed("frmDialog_DataDigitize");
  QImage net(340, 340, QImage::Format_RGB32);
  net.fill(Qt::white);
  QPainter painter(&net);
  painter.setPen(Qt::black);
  painter.drawEllipse(QPointF(170, 170), 150, 150);
  painter.drawLine(20, 170, 320, 170);
  painter.drawLine(170, 20, 170, 320);
  painter.end();
  QApplication::clipboard()->setImage(net);
  Click(dig, "cmdPaste");
  Settle(50);
  Shot(dig, "digitiser");
  Window(dig)->close();
  Settle(50);

  // The processing worksheet, every subset ticked, then each method tab.
  static_cast<void>(sheet);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  ChooseMenu({"Window", "Maximize All"});
  Settle(50);
  for (const TabShot& t : kTabs) {
    SCOPED_TRACE(t.name);
    ClickTab(*p, "sstProcessing", t.tab);
    Settle(100);
    // The optimisation, stability and Mohr tabs show the tensor Optimize found, not the start.
    if (t.tab == 6) {
      EXPECT_TRUE(OptimizeUntilSettled(*p)) << ShownTensor(*p).toStdString();
    }
    EXPECT_GT(Colours(Grab(*p, t.picture, t.index)), 2);
    Shot(Frame(), t.name);
  }

  // The dialogs of the optimisation tab's worksheet.
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  ChooseMenu({"Data", "Processing Options"});
  Shot(FormNamed("frmDialog_ProcessingOptions"), "processing-options");
  Window(FormNamed("frmDialog_ProcessingOptions"))->close();
  Settle(50);
  ChooseMenu({"Graphics", "Graphic Options"});
  Shot(FormNamed("frmDialog_ProcessingGraphicOptions"), "graphic-options");
  Window(FormNamed("frmDialog_ProcessingGraphicOptions"))->close();
  Settle(50);
  ChooseMenu({"Graphics", "Graphic Properties"});
  Shot(FormNamed("frmDialog_GraphicProperties"), "graphic-properties");
  Window(FormNamed("frmDialog_GraphicProperties"))->close();
  Settle(50);
  ChooseMenu({"Data", "Select Subsets"});
  Shot(FormNamed("frmDialog_SubsetSelection"), "select-subsets");
  Window(FormNamed("frmDialog_SubsetSelection"))->close();
  Settle(50);
  ChooseMenu({"Data", "Manage Solutions"});
  Shot(FormNamed("frmDialog_SolutionManagement"), "manage-solutions");
  Window(FormNamed("frmDialog_SolutionManagement"))->close();
  Settle(50);

  // The optimisation tab on a screen of 1920 x 1080.
  Window(Frame())->resize(1920, 1080);
  Settle(50);
  ChooseMenu({"Window", "Maximize All"});
  Settle(100);
  ClickTab(*p, "sstProcessing", 6);
  Settle(100);
  Shot(Frame(), "tab6-optimisation-1920x1080");
}

// The second sample as the guide walks through it: the first site alone, Optimize and Next seven
// times, the normal-faulting tensor on the optimisation tab; then the right dihedron tab on the
// data that tensor kept.
TEST_F(ScreenshotsJourney, TwoSites) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  const std::string path = Path("two-sites.ovx");
  std::filesystem::copy_file(std::filesystem::path(ORVANE_EXAMPLES) / "two-sites.ovx", path,
                             std::filesystem::copy_options::overwrite_existing);
  Start(path);
  Frame1280x800();
  ChooseMenu({"Window", "Maximize All"});
  Settle(50);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  for (const char* key : {"Root", "Set1", "Subset1,0", "Set2", "Subset2,0"})
    ASSERT_TRUE(NodeTicked(*p, "tvwSubsetManager", key)) << key;
  TickNode(*p, "tvwSubsetManager", "Set2");
  ChooseMenu({"Window", "Maximize All"});
  Settle(50);
  ClickTab(*p, "sstProcessing", 6);
  Settle(100);
  Click(*p, "cmdSigmaOptimize", 0);
  for (int i = 0; i < 7; ++i) Click(*p, "cmdShearNextSeparation", 0);
  Settle(100);
  // The normal-faulting tensor: sigma 1 near the vertical.
  EXPECT_GE(Text(*p, "txtShearSigmaOrient", 1).section('/', 0, 0).toInt(), 80) << ShownTensor(*p).toStdString();
  EXPECT_GT(Colours(Grab(*p, "pctShearStereonet", 0)), 2);
  Shot(Frame(), "two-sites-optimisation");
  ClickTab(*p, "sstProcessing", 5);
  Settle(100);
  Shot(Frame(), "two-sites-right-dihedron");
}
