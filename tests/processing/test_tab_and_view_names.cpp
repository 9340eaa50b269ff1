// The names the worksheet's code gives the tabs, the rose views and the misfit functions stand for
// what the controls show: each tab name for the caption at its index, the one list of rose views
// for both view lists (the tab's and the options dialog's), each function name for its entry in
// both function lists; and the tab the worksheet reads is the one its tab control shows.
#include <gtest/gtest.h>

#include <string>

#include "engines/MisfitFunction.h"
#include "engines/RoseView.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TabStrip.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/ProcessingTab.h"
#include "processing/frmDialog_ProcessingOptions.h"

using namespace processing_test;

namespace {

TEST(TabAndViewNames, EachTabNameStandsForTheCaptionAtItsIndexAndIsTheTabShown) {
  ProcessingSheetFixture fx;
  auto& sst = fx.sheet.Ctl<forms::TabStrip>("sstProcessing");
  struct Case {
    ProcessingTab tab;
    const char* caption;
  };
  const Case cases[] = {{ProcessingTab::DataSheet, "&Data Sheet"},   {ProcessingTab::Stereonet, "Stereo&net"},
                        {ProcessingTab::RoseDiagram, "&Rose Diag."}, {ProcessingTab::Statistics, "&Statistics"},
                        {ProcessingTab::PbtAxes, "&P B T axes"},     {ProcessingTab::RightDihedron, "R. &Dihedr."},
                        {ProcessingTab::Optimisation, "R. &Optim."}, {ProcessingTab::Stability, "Sta&bility"},
                        {ProcessingTab::MohrCircle, "&Mohr Circ."},  {ProcessingTab::Rotations, "Ro&tations"}};
  ASSERT_EQ(sst.Tabs(), kProcessingTabCount);
  fx.sheet.sstProcessingTabDesactivate(true);  // the tab control moves; no tab runs
  for (const Case& c : cases) {
    const int index = TabIndex(c.tab);
    EXPECT_EQ(sst.TabCaption(index), c.caption);
    EXPECT_STREQ(TabInfo(c.tab).caption, c.caption);
    EXPECT_EQ(ProcessingTabOf(index), c.tab);
    sst.Tab(index);
    EXPECT_EQ(fx.sheet.ActiveTab(), c.tab) << c.caption;
    EXPECT_EQ(fx.sheet.CurrentTab(), index);
  }
  for (int outside : {-1, kProcessingTabCount}) EXPECT_FALSE(ProcessingTabOf(outside).has_value()) << outside;
  EXPECT_TRUE(IsOptimisationTab(ProcessingTab::Stability));
  EXPECT_FALSE(IsOptimisationTab(ProcessingTab::RightDihedron));
  EXPECT_FALSE(IsOptimisationTab(ProcessingTab::Rotations));
}

TEST(TabAndViewNames, BothRoseViewListsHoldTheOneListOfViews) {
  ProcessingSheetFixture fx;
  frmDialog_ProcessingOptions dialog;
  dialog.InitialiseControls();
  auto& tabList = fx.sheet.Ctl<forms::ComboBox>("cmbRosesView");
  auto& dialogList = dialog.Ctl<forms::ComboBox>("cmbRosesView");
  ASSERT_EQ(tabList.ListCount(), kRoseViewCount);
  ASSERT_EQ(dialogList.ListCount(), kRoseViewCount);
  for (int v = 0; v < kRoseViewCount; ++v) {
    EXPECT_EQ(tabList.List(v), kRoseViews[static_cast<std::size_t>(v)].caption) << v;
    EXPECT_EQ(dialogList.List(v), tabList.List(v)) << v;
    EXPECT_EQ(RoseViewOf(v).has_value() ? RoseViewCode(*RoseViewOf(v)) : -1, v);
  }
  EXPECT_EQ(dialogList.List(RoseViewCode(RoseView::HorizontalStress)), "6 - SHmax, Shmin: Roses & Stereonets");
  EXPECT_FALSE(RoseViewOf(kRoseViewCount).has_value());
  dialog.UnloadForm();
}

TEST(TabAndViewNames, EachFunctionNameHeadsItsEntryInBothFunctionLists) {
  ProcessingSheetFixture fx;
  auto& shortList = fx.sheet.Ctl<forms::ComboBox>("cboFct", 0);
  auto& longList = fx.sheet.Ctl<forms::ComboBox>("cboFct", 1);
  ASSERT_EQ(shortList.ListCount(), kMisfitFunctionCount);
  ASSERT_EQ(longList.ListCount(), kMisfitFunctionCount);
  frmDialog_ProcessingOptions dialog;
  dialog.InitialiseControls();
  auto& dialogList = dialog.Ctl<forms::ComboBox>("cmbShearFunction");
  ASSERT_EQ(dialogList.ListCount(), kMisfitFunctionCount);
  for (int code = 1; code <= kMisfitFunctionCount; ++code) {
    const std::string name = MisfitFunctionName(*MisfitFunctionOf(code));
    EXPECT_EQ(dialogList.List(code - 1).substr(0, name.size() + 1), name + ":") << code;
    EXPECT_EQ(shortList.List(code - 1), name);
    EXPECT_EQ(longList.List(code - 1).substr(0, name.size() + 1), name + ":") << code;
    ASSERT_TRUE(MisfitFunctionOf(code).has_value());
    EXPECT_EQ(MisfitFunctionCode(*MisfitFunctionOf(code)), code);
  }
  for (int outside : {0, kMisfitFunctionCount + 1}) EXPECT_FALSE(MisfitFunctionOf(outside).has_value());
  EXPECT_EQ(MisfitFunctionName(MisfitFunction::CompositeMohrDistanceMin), "F11");
  // The worksheet's list names the angles with a degree sign, the dialog's does not.
  EXPECT_EQ(longList.List(0), "F1: Alpha\xC2\xB0 MIN ");
  EXPECT_EQ(dialogList.List(0), "F1: Alpha MIN ");
  EXPECT_EQ(longList.List(10), "F11:Composite M-Dist ");
  EXPECT_EQ(dialogList.List(10), "F11:Composite MD MIN ");
  dialog.UnloadForm();
}

}  // namespace
