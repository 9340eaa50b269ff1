// The property interface of the processing worksheet: ranges the setters enforce, the solution
// arrays, the caption and Tag from the path, the declination, the text size.
#include <gtest/gtest.h>

#include <cmath>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/QuietGuard.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSubsetTree.h"

using namespace processing_test;

namespace {

// Each test makes its own worksheet through the fixture, writes through a setter, then reads the
// value back from the options, the engine or the controls it should have reached. No state passes
// between tests, but the steps within one often build on each other: the solutions list grows call
// by call, and the automatic update test depends on which mode the sheet is already in. The
// setters also correct bad numbers silently, while indexed arrays throw std::out_of_range.
TEST(ProcessingSheetProperties, SettersClampTheirRanges) {
  ProcessingSheetFixture fx;
  auto& s = fx.sheet;
  struct LimitCase { int in, stored; };
  // A negative limit falls back to 500 instead of being clamped to 0, because 0 is a value of its
  // own and must survive: -1 gives 500, 0 stays 0.
  for (LimitCase c : {LimitCase{-1, 500}, {0, 0}, {-200, 500}, {750, 750}}) {
    s.AutoRefreshLimit(c.in);
    EXPECT_EQ(s.AutoRefreshLimit(), c.stored) << c.in;
  }
  for (LimitCase c : {LimitCase{0, 1}, {-3, 1}, {9, 5}, {3, 3}, {5, 5}, {1, 1}}) {
    s.MethodSettings().FctExp(c.in);
    EXPECT_EQ(s.Options().FctExp, c.stored) << c.in;
    // The engine must receive the corrected exponent, not the raw input: 9 is stored as 5 and
    // reaches the engine as 5.0.
    EXPECT_EQ(s.ShearEngine().Options().Exponent, static_cast<float>(c.stored));
  }
  struct RatioCase { float in, stored; };
  // NaN fails every ordered comparison, so a plain clamp between 0 and 1 would let it through; it
  // has to end as 0.
  for (RatioCase c : {RatioCase{-0.2f, 0.0f}, {1.7f, 1.0f}, {0.35f, 0.35f}, {std::nanf(""), 0.0f}}) {
    s.MethodSettings().FctRatio(c.in);
    EXPECT_FLOAT_EQ(s.Options().FctRatio, c.stored);
    EXPECT_FLOAT_EQ(s.ShearEngine().Parameters().Options.FctRatio, c.stored);
  }
  // The maximum is not held at zero or above: -4.5 reaches both the options and the engine
  // unchanged.
  s.MethodSettings().FctMax(-4.5f);
  EXPECT_FLOAT_EQ(s.Options().FctMax, -4.5f);
  EXPECT_FLOAT_EQ(s.ShearEngine().Options().Maximum, -4.5f);
}

TEST(ProcessingSheetProperties, IndexedArraysRejectIndexesOutOfRange) {
  ProcessingSheetFixture fx;
  auto& s = fx.sheet;
  s.SubsetTree().SecondaryNodeLabel(999, "last");
  EXPECT_EQ(s.SubsetTreePart().SecondaryNodeLabel(999), "last");
  EXPECT_THROW(s.SubsetTree().PrimaryNodeLabel(100, "x"), std::out_of_range);
  EXPECT_THROW(s.SubsetTreePart().PrimaryNodeLabel(100), std::out_of_range);
  EXPECT_THROW(s.SubsetTree().SecondaryNodeChecked(1000, true), std::out_of_range);
  EXPECT_THROW(s.UseSlipSense(4, true), std::out_of_range);
  EXPECT_THROW(s.GraphicLongs(32, 0), std::out_of_range);
  EXPECT_THROW(s.SubsetColor(10, 0), std::out_of_range);
  EXPECT_THROW(s.SubsetTree().SubsetLabel(-1), std::out_of_range);
  // Index 31 is accepted and 32 was refused above, which fixes the array at entries 0 to 31.
  s.GraphicLongs(31, 0xE0E0E0);
  EXPECT_EQ(s.GraphicLongs(31), 0xE0E0E0u);
}

TEST(ProcessingSheetProperties, AStoredSolutionGrowsTheListAndItsSubsetsBackup) {
  ProcessingSheetFixture fx;
  auto& s = fx.sheet;
  s.Solutions().Count(3);
  for (int i = 0; i <= 3; ++i)
    s.Solutions().Solution(i, {"S" + std::to_string(i), "", "", "", "", "P" + std::to_string(i)});
  // Reading past the end gives an empty record and must not grow the list, which the next check
  // confirms: still four records after reading index 5.
  EXPECT_EQ(s.Solutions().Solution(5).processParam, "");
  EXPECT_EQ(s.Solutions().List().size(), 4u);
  EXPECT_EQ(s.Solutions().Solution(3).processParam, "P3");
  s.Solutions().Solution(1, {"one", "", "", "", "", ""});
  EXPECT_EQ(s.Solutions().List().size(), 4u) << "the records behind it stay";
  EXPECT_EQ(s.Solutions().Solution(3).name, "S3");
  // Writing index 5 into a list of four extends it to six; the skipped slot 4 is filled with a
  // default record, and the subsets backup grows along with the list.
  s.Solutions().Solution(5, {"five", "", "1,0 / 3,2", "", "", ""});
  EXPECT_EQ(s.Solutions().List().size(), 6u);
  EXPECT_EQ(s.Solutions().Solution(4), SolutionRecord{});
  EXPECT_EQ(static_cast<cProcessingSolutions&>(s.Solutions()).SubsetBackupCount(), 6);
}

TEST(ProcessingSheetProperties, FilePathNameSetsCaptionAndTag) {
  ProcessingSheetFixture fx;
  fx.sheet.Lifecycle().FilePathName("/data/site/Ardeche.OVX");
  // The caption drops the folder and lower-cases the extension, while the Tag and the path getter
  // keep the text exactly as given.
  EXPECT_EQ(fx.sheet.Caption(), "Processing Worksheet - [Ardeche.ovx]");
  EXPECT_EQ(fx.sheet.Tag(), "/data/site/Ardeche.OVX");
  EXPECT_EQ(fx.sheet.Lifecycle().FilePathName(), "/data/site/Ardeche.OVX");
}

TEST(ProcessingSheetProperties, MagneticDeclinationIsEastPositive) {
  ProcessingSheetFixture fx;
  struct Case { const char* text; int degrees; };
  for (Case c : {Case{"", 0}, {"5W", -5}, {"2.5E", 2}, {"-3", -3}, {"10E", 10}}) {
    // Starting from 99 shows that the setter really writes: the empty text must store 0, not leave
    // the old value in place.
    ChangeSettings(fx.sheet, [&](EngineSettings& v) { v.Net.Declination = 99; });
    fx.sheet.MethodSettings().MagneticDeclination(c.text);
    EXPECT_EQ(fx.sheet.Settings().Net.Declination, c.degrees) << c.text;
  }
}

TEST(ProcessingSheetProperties, TextSizeSetsFramesAndHeaderBoxes) {
  ProcessingSheetFixture fx;
  struct Case { int code; float frame, header; };
  for (Case c : {Case{2, 8.0f, 6.6667f}, {1, 8.0f, 8.0f}, {0, 10.0f, 10.0f}}) {
    fx.sheet.MethodSettings().DisplayTextSize(c.code);
    EXPECT_EQ(fx.sheet.DisplayTextSize(), c.code);
    // Only the first entry spells out its type; the element type of the list is deduced from it
    // and the other braces are converted to it.
    for (auto [name, index] : {std::pair{"fraSolutionManager", -1}, {"fraShearDataOptimSep", 0}, {"fraPBT", 1},
                               {"fraOptimisation", -1}, {"fraMohr", -1}})
      EXPECT_FLOAT_EQ(fx.sheet.Find(name, index)->FontSize(), c.frame) << name << " code " << c.code;
    for (int i = 0; i <= 6; ++i)
      EXPECT_NEAR(fx.sheet.Ctl<forms::TextBox>("txtFGHeader", i).FontSize(), c.header, 0.001);
  }
}

TEST(ProcessingSheetProperties, AutoUpdateSwitchesOnlyOnAChange) {
  ProcessingSheetFixture fx;
  auto& s = fx.sheet;
  auto& update = s.Ctl<forms::CommandButton>("cmdUpdate");
  auto& autoButton = s.Ctl<forms::CommandButton>("cmdAutoUpdate");
  // Created in manual mode, its Update button shown.
  EXPECT_FALSE(s.Flags().bAutoUpdate);
  EXPECT_TRUE(update.Visible());
  // Asking for the mode already in force must change nothing. The caption reveals it: the sheet
  // starts with "Auto update", whereas a real switch back to manual writes "Automatic update".
  s.MethodSettings().AutoUpdate(false);
  EXPECT_EQ(autoButton.Caption(), "Auto update");
  s.MethodSettings().AutoUpdate(true);
  s.MethodSettings().AutoUpdate(false);
  EXPECT_FALSE(s.Flags().bAutoUpdate);
  EXPECT_EQ(autoButton.Caption(), "Automatic update");
  EXPECT_TRUE(update.Visible());
  {
    // While the initializing flag is held the setter ignores the request. The braces end the
    // guard, so the same call made after them takes effect.
    forms::QuietGuard quiet(s.Flags().bControlInitializing);
    s.MethodSettings().AutoUpdate(true);
  }
  EXPECT_FALSE(s.Flags().bAutoUpdate);
  s.MethodSettings().AutoUpdate(true);
  EXPECT_TRUE(s.Flags().bAutoUpdate);
  EXPECT_EQ(autoButton.Caption(), "Manual Update");
  EXPECT_FALSE(update.Visible());
}

}  // namespace
