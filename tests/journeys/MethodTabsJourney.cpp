// Every method tab of the processing worksheet chosen by a click on its header: each draws its
// pictures and fills its result panel, whose titles and values the widgets show whole.
#include <QRegularExpression>

#include "Journey.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/CaptionFit.h"

namespace {

class MethodTabsJourney : public Journey {};

// The floating group headers over the processing grid are as wide as their columns: the method
// results' title is wider than the result columns under it, and a group at the grid's right edge
// is cut there. Listed to be laid out again.
const caption_fit::Exception kGridHeaders[] = {
    {"frmOrvaneProcessingSheet", "txtFGHeader", -1, "a group header as wide as the columns under it"},
};

TEST_F(MethodTabsJourney, TabsFourToEightDrawTheirNetsAndShowTheirResultsWhole) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  // The sample's subset ticked by real clicks, as a new user does.
  TickSampleSubsets(*p);
  const QRegularExpression axis("^\\d\\d/\\d\\d\\d$");
  struct Tab {
    int tab;
    const char* picture;
    int pictureIndex;
  };
  for (const Tab& t : {Tab{4, "pctPBT", 0}, Tab{5, "pctDiederStereonet", 0}, Tab{6, "pctShearStereonet", 0},
                       Tab{7, "pctRegressionCurve", 0}, Tab{8, "pctMohr", -1}}) {
    SCOPED_TRACE("tab " + std::to_string(t.tab));
    ClickTab(*p, "sstProcessing", t.tab);
    Settle(50);
    Shot(*p, "tab" + std::to_string(t.tab));
    // The picture is drawn: more than its background and one ink.
    EXPECT_GT(Colours(Grab(*p, t.picture, t.pictureIndex)), 2);
    // No caption or value the worksheet shows is cut.
    EXPECT_EQ(caption_fit::Misfits(*p, kGridHeaders), std::vector<std::string>{});
    switch (t.tab) {
      case 4:
        for (int k = 4; k <= 6; ++k) EXPECT_TRUE(axis.match(Text(*p, "lblPBTValue", k)).hasMatch()) << Text(*p, "lblPBTValue", k).toStdString();
        break;
      case 5:
        EXPECT_EQ(Text(*p, "lblDieder", 0), "Data Selected");
        EXPECT_EQ(Text(*p, "lblDieder", 1), "Valid");
        EXPECT_GT(Text(*p, "lblDiederSelectedDataValue").toInt(), 0);
        EXPECT_EQ(Text(*p, "lblDieder", 18), "Threshold for rejecting data");
        EXPECT_EQ(Text(*p, "lblDieder", 25), "Final subset");
        for (int k = 1; k <= 3; ++k) EXPECT_TRUE(axis.match(Text(*p, "lblOrthogSigma", k)).hasMatch()) << Text(*p, "lblOrthogSigma", k).toStdString();
        break;
      default: break;
    }
  }
}

}  // namespace
