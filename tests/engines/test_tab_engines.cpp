// The stereonet, statistics, rose and rotation engines as far as the processing worksheet uses
// them today: creation, the worksheet they belong to, weighting, lettering size, the Frohlich
// colour and the links of their data to the grid rows across a sort.
#include <gtest/gtest.h>

#include "engines/cProcessingRowsView.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cDataRowLinks.h"
#include "engines/cDataWeights.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "graphics/cStereonet.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/Grid.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingMethodSettingsLink.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;

namespace {

TEST(TabEngines, WeightOfAnEntryByModeAndSwitch) {
  struct Case {
    int mode;
    bool on;
    float factor, previous, weight;
  };
  // Each row is mode, switch, factor, previous weight and expected weight. With the switch on,
  // mode 0 returns the factor itself, mode 1 turns 2 into 4, and mode 2 raises ten to the factor,
  // so 2 gives 100 and 0.5 gives the square root of ten. Mode 3 falls through to the previous
  // weight, here 7. With the switch off the weight is 1 whatever the factor.
  const Case cases[] = {{0, true, 2, 7, 2},    {1, true, 2, 7, 4},     {2, true, 2, 7, 100},
                        {1, false, 2, 7, 1},   {2, false, 3, 7, 1},    {3, true, 2, 7, 7},
                        {2, true, 0.5f, 0, 3.1622777f}};
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(cDataWeights::Weight(c.factor, c.mode, c.on, c.previous), c.weight)
        << "mode " << c.mode << " on " << c.on << " factor " << c.factor;
}

TEST(TabEngines, StatisticsWeightingFollowsItsModeOverPlanesAndLines) {
  cProcessingStatInterface stat;
  // The options handed over are kept apart from the weighting the lists were weighed with.
  auto hand = [&](int mode, bool on) {
    ChangeOptions(stat, [&](ProcessingOptionValues& o) {
      o.WeightingMode = mode;
      o.Weighting = on;
    });
  };
  auto weigh = [&](int mode, bool on) {
    hand(mode, on);
    stat.ApplyWeighting();
  };
  EXPECT_FALSE(stat.Weighting());
  EXPECT_EQ(stat.WeightingMode(), 0);
  EXPECT_TRUE(stat.WeightingAsComputed());
  EXPECT_EQ(stat.CurrentIndex(), 0);
  // Weighting and WeightingMode report what was last applied, so handing over mode 2 leaves them
  // at off and 0. Only WeightingAsComputed turns false, which shows that options and applied
  // weighting now differ.
  hand(2, true);
  EXPECT_FALSE(stat.Weighting());
  EXPECT_EQ(stat.WeightingMode(), 0);
  EXPECT_FALSE(stat.WeightingAsComputed());
  stat.ApplyWeighting();  // before any intake: only the stored values change
  EXPECT_TRUE(stat.Weighting());
  EXPECT_EQ(stat.WeightingMode(), 2);
  EXPECT_TRUE(stat.WeightingAsComputed());
  EXPECT_EQ(stat.Data().Planes.Count(), 0);

  StatInput in;
  // The arguments after the braces are factor, mode, switch, grid row and row key. Planes and
  // lines get different factors, 2 and 3, so that mixing up the two lists would show in the
  // weights.
  in.Planes.Add({}, 2, 0, false, 2, 1);
  in.Lines.Add({}, 3, 0, false, 2, 1);
  stat.Data(in);
  // Taking in data does not reweigh it: the entry was added with its switch off and keeps weight
  // 1, although the engine has already applied mode 2.
  EXPECT_FLOAT_EQ(stat.Data().Planes.Weight(1), 1);
  hand(2, true);  // handed only: the lists keep their weights
  EXPECT_FLOAT_EQ(stat.Data().Planes.Weight(1), 1);
  stat.ApplyWeighting();
  // Mode 2 gives 10^2 for the plane and 10^3 for the line.
  EXPECT_FLOAT_EQ(stat.Data().Planes.Weight(1), 100);
  EXPECT_FLOAT_EQ(stat.Data().Lines.Weight(1), 1000);
  // The new weight comes from the stored factor 2, not from the current weight 100, so modes can
  // be changed repeatedly without the results building up.
  weigh(1, true);
  EXPECT_FLOAT_EQ(stat.Data().Planes.Weight(1), 4);
  weigh(1, false);
  EXPECT_FLOAT_EQ(stat.Data().Planes.Weight(1), 1);
  EXPECT_FLOAT_EQ(stat.Data().Lines.Weight(1), 1);
}

TEST(TabEngines, RoseWeightingLeavesTheCurrentDirectionsAsTaken) {
  cProcessingRosesInterface roses;
  RoseInput in;
  in.Planes.Add({}, 2, 0, true, 2, 1);
  in.Lines.Add({}, 2, 0, true, 2, 1);
  in.Pitches.Add({}, 2, 0, true, 2, 1);
  in.Rakes.Add({}, 2, 0, true, 2, 1);
  in.Axes.Add({}, 2, 0, true, 2, 1);
  in.Currents.Add({}, 2, 0, true, 2, 1);
  roses.Data(in);
  // Unlike the statistics engine, this one reweighs as soon as the options change; no
  // ApplyWeighting call follows. The lists were added with mode 0 switched on, so each entry
  // starts at weight 2.
  ChangeOptions(roses, [](ProcessingOptionValues& o) {
    o.WeightingMode = 1;
    o.Weighting = true;
  });
  EXPECT_EQ(roses.WeightingMode(), 1);
  EXPECT_TRUE(roses.Weighting());
  const RoseInput& d = roses.Data();
  for (const cDataWeights* list : {&d.Planes.W, &d.Lines.W, &d.Pitches.W, &d.Rakes.W, &d.Axes.W})
    EXPECT_FLOAT_EQ(list->Value[1], 4);
  // The currents keep the weight 2 they were added with, while the other five lists move to 4.
  EXPECT_FLOAT_EQ(d.Currents.W.Value[1], 2);
}

TEST(TabEngines, StereonetEngineStartsInitialisingWithItsRosesAndGrid) {
  cProcessingStereoInterface stereo;
  EXPECT_TRUE(stereo.FormInitialize());
  EXPECT_TRUE(stereo.NetRoseBG());
  EXPECT_TRUE(stereo.NetGrid());
  EXPECT_TRUE(stereo.NetRoseLineament());
  EXPECT_EQ(stereo.NetRoseLineamentColor(), 16576);
  // The factor stays 0 until the first Settings call turns a size code into a scale.
  EXPECT_EQ(stereo.TextSizeFactor(), 0.0f);
  // Code 3 gives the same full scale as code 0, while codes 1 and 2 shrink the lettering.
  const std::pair<int, float> sizes[] = {{0, 1.0f}, {1, 0.8f}, {2, 0.66667f}, {3, 1.0f}};
  for (const auto& [code, factor] : sizes) {
    EngineSettings settings;
    settings.Net.DisplayTextSize = code;
    stereo.Settings(settings);
    EXPECT_FLOAT_EQ(stereo.TextSizeFactor(), factor) << code;
  }
}

TEST(TabEngines, StereonetFrohlichColourIsTheDrawersColour) {
  cProcessingStereoInterface stereo;
  const float fractions[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5f, 0.25f, 0.25f}};
  for (const auto& f : fractions) {
    // The two start values differ, so the comparison also fails if neither call writes its result.
    int mine = -1, drawer = -2;
    stereo.FrohlichColor(f[0], f[1], f[2], mine);
    cStereonet::FrohlichColor(f[0], f[1], f[2], drawer);
    EXPECT_EQ(mine, drawer);
  }
}

TEST(TabEngines, RotationEngineStartsWithoutRotation) {
  cProcessingRotationInterface rotation;
  EXPECT_EQ(rotation.RotationIndex(), 0);
  EXPECT_EQ(rotation.ReferencePlaneColor(), 0xC0C0C0);
  EngineSettings settings;
  settings.Net.DisplayTextSize = 2;
  rotation.Settings(settings);
  // The rotation engine gives back the size code itself, not a scale factor as the stereonet
  // engine does.
  EXPECT_EQ(rotation.DisplayTextSize(), 2);
}

// Data of the engines follow their rows when the worksheet sorts its grid.
TEST(TabEngines, DataFollowTheirRowsWhenTheWorksheetSortsItsGrid) {
  ProcessingSheetFixture fx;
  // The data rows begin at grid row 2, so C, A and B stand in rows 2, 3 and 4 before the sort.
  fx.Fill({Fault("C", "30", "090", "20", "120", "N"), Fault("A", "40", "100", "30", "130", "N"),
           Fault("B", "50", "110", "40", "140", "N")});
  auto& sheet = fx.sheet;
  auto& g = fx.grid;
  // Each engine takes rows 2 and 4 (data "C" and "B") as an intake would.
  std::vector<cDataRowLinks*> lists = {&sheet.StereoEngine().Data, &sheet.RotationEngine().Data};
  for (cDataRowLinks* list : lists) {
    list->Clear();
    // Data are numbered from 1 in the order they are added, making C datum 1 and B datum 2. Each
    // link takes the row's key along with its number, since the row number alone changes when the
    // grid is sorted.
    for (int r : {2, 4}) list->Add(r, std::stoi(g.TextMatrix(r, pg::colRowKey)));
  }
  StatInput stat;
  for (int r : {2, 4}) {
    stat.Planes.Add({}, 1, 0, false, r, std::stoi(g.TextMatrix(r, pg::colRowKey)));
    stat.Lines.Add({}, 1, 0, false, r, std::stoi(g.TextMatrix(r, pg::colRowKey)));
  }
  sheet.StatEngine().Data(stat);
  sheet.DataColSort(pg::colId);  // descending by identifier: C, B, A
  // Sorting the same column again reverses its direction, so a second call brings A to the top if
  // the first one sorted descending.
  if (g.TextMatrix(2, pg::colId) != "A") sheet.DataColSort(pg::colId);
  // The row numbers expected below hold only for the order A, B, C, so the test stops here if the
  // sort gave another.
  ASSERT_EQ(g.TextMatrix(2, pg::colId), "A");
  ASSERT_EQ(g.TextMatrix(3, pg::colId), "B");
  ASSERT_EQ(g.TextMatrix(4, pg::colId), "C");
  std::vector<const cDataRowLinks*> checked(lists.begin(), lists.end());
  checked.push_back(&sheet.StatEngine().Data().Planes.Rows);
  checked.push_back(&sheet.StatEngine().Data().Lines.Rows);
  for (const cDataRowLinks* list : checked) {
    // C was linked at row 2 and now stands in row 4; B moved from row 4 to row 3. Both directions
    // of the link are checked, because a stale reverse lookup would still find C at row 2.
    EXPECT_EQ(list->RowOfDatum(1), 4) << "datum C";
    EXPECT_EQ(list->RowOfDatum(2), 3) << "datum B";
    EXPECT_EQ(list->DatumOfRow(2), 0) << "row of A holds no datum of the engine";
    EXPECT_EQ(list->DatumOfRow(3), 2);
    EXPECT_EQ(list->DatumOfRow(4), 1);
  }
}

TEST(TabEngines, EveryEngineBelongsToTheWorksheetThatMadeIt) {
  ProcessingSheetFixture fx;
  const cProcessingRows* rows = cProcessingRowsView::RowsOf(fx.sheet.Ctl<forms::Grid>("DataNew"));
  // Without this stop, engines with no rows object would compare equal to a null pointer and pass.
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(fx.sheet.StereoEngine().Surfaces().Rows, rows);
  EXPECT_EQ(fx.sheet.StatEngine().Surfaces().Rows, rows);
  EXPECT_EQ(fx.sheet.RosesEngine().Surfaces().Rows, rows);
  EXPECT_EQ(fx.sheet.RotationEngine().Surfaces().Rows, rows);
}

// A new lettering size reaches the engine of the shown tab at once, the others later.
TEST(TabEngines, LetteringSizeGoesToTheShownTabsEngine) {
  ProcessingSheetFixture fx;
  auto& tabs = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
  // Tab 8 shows the Mohr engine, tab 9 the rotation engine and tab 1 the stereonet engine.
  tabs.Tab(8);
  fx.sheet.MethodSettings().DisplayTextSize(2);
  EXPECT_EQ(fx.sheet.MohrEngine().Settings().Net.DisplayTextSize, 2);
  EXPECT_EQ(fx.sheet.RotationEngine().DisplayTextSize(), 0);
  tabs.Tab(9);
  fx.sheet.MethodSettings().DisplayTextSize(1);
  EXPECT_EQ(fx.sheet.RotationEngine().DisplayTextSize(), 1);
  // The Mohr engine keeps 2 from when its tab was shown; the change to 1 went to the rotation
  // engine alone.
  EXPECT_EQ(fx.sheet.MohrEngine().Settings().Net.DisplayTextSize, 2);
  tabs.Tab(1);
  fx.sheet.MethodSettings().DisplayTextSize(2);
  EXPECT_FLOAT_EQ(fx.sheet.StereoEngine().TextSizeFactor(), 0.66667f);
}

}  // namespace
