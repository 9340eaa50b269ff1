// The worksheet's own control handlers, raised as the controls raise them: rose parameters and options,
// the misfit-function lists, the update buttons, the index transfer with its undo, the re-run of
// the shown tab and the recording of the current solution.
#include <gtest/gtest.h>

#include <array>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/cProcessingMethodSettingsLink.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/cProcessingIndexCommands.h"
#include "processing/cProcessingSolutions.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "support/EditSolution.h"

using namespace processing_test;
namespace pg = ProcessingGridColumns;

namespace {

// The solutions part itself, behind the link the worksheet hands out: a step recorded as the run
// state's notice of a step that ended makes it.
cProcessingSolutions& Part(frmOrvaneProcessingSheet& sheet) {
  // The cast is unchecked, so it holds only as long as the sheet's Solutions() hands out a
  // cProcessingSolutions behind the link type.
  return static_cast<cProcessingSolutions&>(sheet.Solutions());
}

// Each test gets a fresh sheet, already shown, with the settings store and the message box
// replaced by in-memory ones. Members are built in the order they are declared, so the decimal
// point, the store and the box are in place before fx makes the sheet, and they go away only after
// it. Moving fx further up would build the sheet without them.
class Handlers : public ::testing::Test {
 protected:
  ScopedDecimalSeparator dot{"."};
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  // The flag is copied at the moment the command is raised, because a handler may switch it only
  // for the length of the redraw and a test looking afterwards would miss it.
  std::vector<std::pair<int, bool>> commands;  // tab command, bAutoUpdate while it ran

  Handlers() {
    // Hooked up before Show, so a command raised while the sheet is being shown would be recorded
    // as well; the test of the quiet setting relies on this when it expects an empty list.
    sheet.sstProcessingCommand([this](int& c) { commands.emplace_back(c, sheet.Flags().bAutoUpdate); });
    sheet.Show();
  }
  // The "?" default tells a key that was never written from one stored with an empty or "False"
  // value.
  std::string Stored(const char* section, const char* key) { return store.GetSetting("Orvane", section, key, "?"); }
  forms::VScrollBar& Bar(int i) { return sheet.Ctl<forms::VScrollBar>("vscRoseStep", i); }
  forms::TextBox& Rose(int i) { return sheet.Ctl<forms::TextBox>("txtRose", i); }
  forms::CheckBox& Check(int i) { return sheet.Ctl<forms::CheckBox>("chkRose", i); }
};

// The bars work in pairs: 0 with 2, 1 with 3 and 4 with 5. Moving one must carry its value to the
// other, refresh the text boxes of both and raise a redraw. The cases run on one sheet in
// sequence, so the stored values checked at the end are those of the last move of each pair.
TEST_F(Handlers, RoseBarsSetTheirTwinTheirTextsAndRedrawWithAutomaticUpdateHeld) {
  struct Case {
    int bar, value, twin;
    int box1, box2;
    const char* text1;
    const char* text2;
  };
  // The texts are not the bar values. For bars 0 and 2 the cases fit 36 minus the value: 1 gives
  // 35 and 35 gives 1. For bars 1 and 3 they fit (170 - value) / 100: 70 gives 1 and 100 gives
  // 0.7. For bars 4 and 5 each step halves the size, so 1, 2 and 3 give 20, 10 and 5, and box 4
  // shows the half beside the whole, as in " 10 / 20".
  const Case cases[] = {{0, 1, 2, 0, 2, "35", "35"},        {2, 35, 0, 0, 2, "1", "1"},
                        {1, 70, 3, 1, 3, "1", "1"},         {3, 100, 1, 1, 3, "0.7", "0.7"},
                        {4, 1, 5, 4, 5, " 10 / 20", "20"},  {5, 3, 4, 4, 5, "2.5 / 5", "5"},
                        {4, 2, 5, 4, 5, "  5 / 10", "10"}};
  // Starts from manual update, so that a true flag recorded during the redraw can only have been
  // set by the handler.
  sheet.Flags().bAutoUpdate = false;
  for (const Case& c : cases) {
    // Emptied for each case, so that front() is the first command of this move and not of an
    // earlier one.
    commands.clear();
    Bar(c.bar).Value(c.value);
    EXPECT_EQ(Bar(c.twin).Value(), c.value) << c.bar;
    EXPECT_EQ(Rose(c.box1).Text(), c.text1) << c.bar;
    EXPECT_EQ(Rose(c.box2).Text(), c.text2) << c.bar;
    // An assertion that stops the test, since front() on an empty vector is undefined.
    ASSERT_FALSE(commands.empty()) << c.bar;
    EXPECT_EQ(commands.front(), std::make_pair(-1, true)) << "the redraw runs with automatic update on";
    EXPECT_FALSE(sheet.Flags().bAutoUpdate) << "and the mode is given back";
  }
  // Aperture and weighting factor are stored as the text shows them, but the bin size is stored as
  // the bar position: the last case stores "2" while its box reads "10".
  EXPECT_EQ(Stored("ProcessingOptions", "RoseAperture"), "1");
  EXPECT_EQ(Stored("ProcessingOptions", "RoseWeightingFactor"), "0.7");
  EXPECT_EQ(Stored("ProcessingOptions", "RoseBinSize"), "2");
}

// Nothing is moved here; the fixture has already shown the sheet, and the checks look at what that
// left behind. A "?" from the store means that loading did not write the setting back.
TEST_F(Handlers, RoseBarsSetQuietlyFillTheTextsButStoreNothing) {
  // The settings loader positions the bars quietly; the texts show what it read.
  EXPECT_EQ(Rose(0).Text(), "5");
  EXPECT_EQ(Rose(1).Text(), "0.9");
  EXPECT_EQ(Rose(5).Text(), "5");
  EXPECT_EQ(Stored("ProcessingOptions", "RoseAperture"), "?");
  EXPECT_TRUE(commands.empty());
}

// Option buttons 3 and 7 are one choice shown on two tabs, and so are 2 and 6. The test goes to
// the moving average, ticks the weighting and goes back to bins, changing tab between steps so
// that the twin is checked in both directions.
TEST_F(Handlers, RoseTypeOptionsSwitchTheParameterControlsOfBothTabs) {
  auto& movingAverage = sheet.Ctl<forms::OptionButton>("optRose", 3);
  movingAverage.Value(true);
  EXPECT_TRUE(sheet.Ctl<forms::OptionButton>("optRose", 7).Value()) << "the twin follows";
  EXPECT_TRUE(sheet.Settings().Rose.RoseType);
  EXPECT_EQ(sheet.Ctl<forms::Label>("lblRoses", 6).Caption(), "Aperture");
  // Boxes 0 and 2 belong to the aperture and bars 4 and 5 to the bin size, so the two groups swap
  // visibility with the rose type.
  for (int i : {0, 2}) EXPECT_TRUE(Rose(i).Visible());
  for (int i : {4, 5}) EXPECT_FALSE(Bar(i).Visible());
  EXPECT_TRUE(Check(0).Enabled());
  EXPECT_FALSE(Rose(1).Enabled()) << "no neighbour weighting ticked: the factor stays off";
  EXPECT_EQ(Stored("ProcessingOptions", "RoseType"), "True");
  EXPECT_EQ(commands.back().first, -1);

  // The factor controls need two conditions, moving average and weighting. Ticking box 1 meets the
  // second, and box 1 of the texts and bar 3 come on together although they sit in different
  // pairs' positions.
  Check(1).Value(vb::vbChecked);  // neighbour weighting of the other tab
  EXPECT_EQ(Check(0).Value(), vb::vbChecked);
  EXPECT_TRUE(Rose(1).Enabled());
  EXPECT_TRUE(Bar(3).Enabled());
  EXPECT_EQ(Stored("ProcessingOptions", "RoseMovingAverageWeighting"), "True");

  sheet.Ctl<forms::OptionButton>("optRose", 6).Value(true);  // "Binned" on the stereonet tab
  EXPECT_TRUE(sheet.Ctl<forms::OptionButton>("optRose", 2).Value());
  EXPECT_FALSE(sheet.Settings().Rose.RoseType);
  EXPECT_EQ(sheet.Ctl<forms::Label>("lblRoses", 9).Caption(), "Bin size");
  for (int i : {0, 2}) EXPECT_FALSE(Rose(i).Visible());
  for (int i : {4, 5}) EXPECT_TRUE(Rose(i).Visible());
  // The weighting was ticked just before, yet its box and the factor text go off, because bins
  // make no use of them.
  EXPECT_FALSE(Check(1).Enabled());
  EXPECT_FALSE(Rose(3).Enabled());

  sheet.Ctl<forms::OptionButton>("optRose", 5).Value(true);
  EXPECT_TRUE(sheet.Settings().Rose.RoseProjection);
  EXPECT_EQ(Stored("ProcessingOptions", "RoseProjection"), "True");
}

// Boxes 6, 8, 9, 10, 14 and 17 show the colour by subset, and 7, 11, 12, 13, 15 and 16 the colour
// by class. Ticking one group clears the other, and which boxes of the class group follow depends
// on whether a tendency display is on and on the tab the tick comes from.
TEST_F(Handlers, ColourBySubsetAndByClassExcludeEachOther) {
  Check(6).Value(vb::vbChecked);
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_EQ(Check(i).Value(), vb::vbChecked) << i;
  EXPECT_TRUE(sheet.Settings().Subsets.ColorBySubset);
  // Ticked beforehand so that its clearing by box 11 further down can be seen; an unticked box
  // would pass that check without any handler having run.
  sheet.Ctl<forms::CheckBox>("chkSmoothing", 0).Value(vb::vbChecked);
  ChangeSettings(sheet, [&](EngineSettings& v) { v.Method.SlipTendency = true; });

  Check(7).Value(vb::vbChecked);  // stereonet tab: the tendency displays stay
  for (int i : {6, 8, 9, 10, 14, 17}) EXPECT_EQ(Check(i).Value(), vb::vbUnchecked) << i;
  EXPECT_EQ(Check(7).Value(), vb::vbChecked);
  // The tabs' boxes give the tendency drawn the colours' place.
  for (int i : {11, 12, 13, 15, 16}) EXPECT_EQ(Check(i).Value(), vb::vbUnchecked) << i;
  // The setting that gives way is written too, so both keys must be in the store: "False" here and
  // not the "?" of a key left alone.
  EXPECT_EQ(Stored("StereoOptions", "ColorBySubset"), "False");
  EXPECT_EQ(Stored("StereoOptions", "ColorByFrohlich"), "True");
  EXPECT_TRUE(sheet.Settings().Method.SlipTendency);
  EXPECT_EQ(commands.back().first, -5);

  // The same choice as box 7, but from a tab where the tendency display had taken the colours'
  // place. It therefore has to switch SlipTendency off before the whole group can show as ticked.
  Check(11).Value(vb::vbChecked);  // P-B-T tab: the colours back, and the tendency displays go off
  for (int i : {7, 11, 12, 13, 15, 16}) EXPECT_EQ(Check(i).Value(), vb::vbChecked) << i;
  EXPECT_TRUE(sheet.Settings().Subsets.ColorByFrohlich);
  EXPECT_FALSE(sheet.Settings().Method.SlipTendency);
  EXPECT_EQ(sheet.Ctl<forms::CheckBox>("chkSmoothing", 0).Value(), vb::vbUnchecked);
  Check(11).Value(vb::vbUnchecked);  // and off again from the tab: every box follows, stored
  for (int i : {7, 11, 12, 13, 15, 16}) EXPECT_EQ(Check(i).Value(), vb::vbUnchecked) << i;
  EXPECT_EQ(Stored("StereoOptions", "ColorByFrohlich"), "False");
}

// One choice of function is held in several places: both lists, the sheet's options, the shear
// engine, the grid heading and three labels. The cases pick from alternate lists, so each list is
// seen both leading and following.
TEST_F(Handlers, MisfitFunctionListsFollowEachOtherAndSetTheOptimisationTab) {
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N")});
  struct Case {
    int list, entry;
    const char* tip;
    bool rPrime;
  };
  // List entries count from 0 and function codes from 1, so entry 10 is F11. The trailing blanks
  // in the two shorter tips are part of the text compared.
  const Case cases[] = {{1, 10, "Optimisation function F11: Composite with Mohr Distance MIN", true},
                        {0, 2, "Optimisation function F3: Friction MAX ", false},
                        {0, 0, "Optimisation function F1: Alpha MIN ", true}};
  for (const Case& c : cases) {
    sheet.Ctl<forms::ComboBox>("cboFct", c.list).ListIndex(c.entry);
    const std::string f = "F" + std::to_string(c.entry + 1);
    EXPECT_EQ(sheet.Ctl<forms::ComboBox>("cboFct", 1 - c.list).ListIndex(), c.entry);
    EXPECT_EQ(MisfitFunctionCode(sheet.Options().OptimFct), c.entry + 1);
    EXPECT_EQ(MisfitFunctionCode(sheet.ShearEngine().Options().Function), c.entry + 1);
    EXPECT_EQ(fx.grid.TextMatrix(1, 22), f);
    EXPECT_EQ(sheet.Ctl<forms::Label>("lblShear", 57).Caption(), f);
    EXPECT_EQ(sheet.Ctl<forms::Label>("lblShear", 17).Caption(), "Mean " + f + " +");
    EXPECT_EQ(sheet.Ctl<forms::Label>("lblShear", 62).Caption(), f) << "the Mohr tab names the function in force";
    EXPECT_EQ(sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Enabled(), c.rPrime) << f;
    // Read from list 0 even when the choice was made in list 1, so the tip has to be set on the
    // follower as well.
    EXPECT_EQ(sheet.Ctl<forms::ComboBox>("cboFct", 0).ToolTipText(), c.tip);
  }
}

// A change waiting under manual update must be applied on the switch to automatic, and the
// decision must rest on bUpdatePending, not on whether the Update button is enabled.
TEST_F(Handlers, AutomaticUpdateSwitchPlacesTheTreeAndAppliesAPendingChange) {
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N", "1,0"), Fault("F2", "30", "090", "20", "120", "N", "1,1")});
  // The tree nodes come from the working indexes in the grid, so the filling has to come before
  // Node("Subset1,1") is looked up. Data start at grid row 2, which puts F2, the only row of that
  // subset, at row 3.
  sheet.SubsetTree().Fill();
  sheet.MarkSelectedData(false);
  auto& tree = sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  auto& autoButton = sheet.Ctl<forms::CommandButton>("cmdAutoUpdate");
  auto& update = sheet.Ctl<forms::CommandButton>("cmdUpdate");
  // A round height makes the expected positions readable as offsets from the frame's lower edge.
  sheet.Ctl<forms::Frame>("fraSubsetManager").Height(4000);
  ASSERT_FALSE(sheet.Flags().bAutoUpdate);
  tree.UserToggleCheck(*tree.Node("Subset1,1"));
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "True") << "manual update: the change waits";
  EXPECT_TRUE(sheet.Flags().bUpdatePending);
  EXPECT_TRUE(update.Enabled()) << "the Update button shows the waiting change";
  // The button greyed behind the program's back: the change still waits, and is still applied.
  update.Enabled(false);

  autoButton.UserClick();
  EXPECT_TRUE(sheet.Flags().bAutoUpdate);
  EXPECT_EQ(autoButton.Caption(), "Manual Update");
  EXPECT_FALSE(update.Visible());
  // With the Update button hidden the tree is 3070 high; in manual mode it is 2785, leaving 285
  // more below it.
  EXPECT_EQ(tree.Height(), 4000 - 930);
  EXPECT_EQ(sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 12).Top(), 4000 - 620);
  EXPECT_EQ(autoButton.Top(), 4000 - 365);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "False") << "the pending change is applied";
  EXPECT_FALSE(update.Enabled());
  EXPECT_FALSE(sheet.Flags().bUpdatePending);

  autoButton.UserClick();
  EXPECT_FALSE(sheet.Flags().bAutoUpdate);
  EXPECT_EQ(autoButton.Caption(), "Automatic update");
  EXPECT_TRUE(update.Visible());
  EXPECT_EQ(tree.Height(), 4000 - 1215);
  EXPECT_EQ(sheet.Ctl<forms::CommandButton>("cmdSigmaOptimize", 21).Top(), 4000 - 930);

  // The opener choosing a mode: the mode in force changes nothing, the other one switches as the
  // button does.
  tree.UserToggleCheck(*tree.Node("Subset1,1"));
  ASSERT_TRUE(sheet.Flags().bUpdatePending);
  sheet.MethodSettings().AutoUpdate(false);
  EXPECT_FALSE(sheet.Flags().bAutoUpdate);
  EXPECT_TRUE(sheet.Flags().bUpdatePending) << "the mode in force applies nothing";
  EXPECT_EQ(autoButton.Caption(), "Automatic update");
  sheet.MethodSettings().AutoUpdate(true);
  EXPECT_TRUE(sheet.Flags().bAutoUpdate);
  EXPECT_EQ(autoButton.Caption(), "Manual Update");
  EXPECT_FALSE(sheet.Flags().bUpdatePending);
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colSelected), "True");
  // Asking again for the mode in force must not act as a second button click, which would flip the
  // sheet back to manual.
  sheet.MethodSettings().AutoUpdate(true);
  EXPECT_TRUE(sheet.Flags().bAutoUpdate);
  EXPECT_EQ(autoButton.Caption(), "Manual Update");
}

// Covers the three forms of an input index: a lone number goes into the second part, "2" giving
// "0,2"; a full pair "3,4" is taken as it is; an empty one becomes "0,0".
TEST_F(Handlers, InputIndexesBecomeWorkingIndexesAndTheUndoBringsThemBack) {
  ScopedDecimalSeparator comma{","};
  fx.Fill({MakeDataRow("A", "1", {"30", "090", "20", "120", "N", "", "1,0"}, {}, "2"),
           MakeDataRow("B", "1", {"30", "090", "20", "120", "N", "", "1,0"}, {}, "3,4"),
           MakeDataRow("C", "1", {"30", "090", "20", "120", "N", "", "1,1"}, {}, "")});
  sheet.SubsetTree().Fill();
  auto& undo = sheet.Ctl<forms::Menu>("mnuEditUndo");
  // The first argument picks the direction: 0 is input to working, 1 working to temporary, 2
  // temporary to working. False takes every row, true only the rows selected in the grid.
  sheet.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(0, false);
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colWorkingIndex), "0,2");
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colWorkingIndex), "3,4");
  EXPECT_EQ(fx.grid.TextMatrix(4, pg::colWorkingIndex), "0,0");
  auto& tree = sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  EXPECT_NE(tree.Node("Set3"), nullptr) << "the tree grows with the new indexes";
  EXPECT_NE(tree.Node("Set0"), nullptr);
  EXPECT_TRUE(undo.Visible());
  EXPECT_EQ(undo.Caption(), "Undo Working indexes");
  EXPECT_TRUE(sheet.IndexCommandsPart().IndexUndoAvailable());
  EXPECT_TRUE(sheet.IndexChanged());

  undo.UserClick();
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colWorkingIndex), "1,0");
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colWorkingIndex), "1,0");
  EXPECT_EQ(fx.grid.TextMatrix(4, pg::colWorkingIndex), "1,1");
  // The undo serves a single step: once used, the menu entry and its separator are hidden and the
  // caption returns to the plain one.
  EXPECT_FALSE(undo.Visible());
  EXPECT_FALSE(sheet.Ctl<forms::Menu>("mnuEditSep0").Visible());
  EXPECT_EQ(undo.Caption(), "Undo");
  EXPECT_FALSE(sheet.IndexCommandsPart().IndexUndoAvailable());
  EXPECT_TRUE(sheet.IndexChanged()) << "the undo leaves the modification as it is";
}

// The undo must restore the column that was written, here the temporary one: "5,5" is overwritten
// by "1,2" and comes back, while the working index it was copied from is unchanged throughout.
TEST_F(Handlers, WorkingIndexesCopiedToTemporaryOnesAreUndoneThere) {
  ScopedDecimalSeparator comma{","};
  fx.Fill({MakeDataRow("A", "1", {"30", "090", "20", "120", "N", "5,5", "1,2"}),
           MakeDataRow("B", "1", {"30", "090", "20", "120", "N", "", "3"})});
  sheet.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(1, false);
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colTempIndex), "1,2");
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colTempIndex), "0,3");
  EXPECT_EQ(sheet.Ctl<forms::Menu>("mnuEditUndo").Caption(), "Undo Tmp indexes");
  sheet.Ctl<forms::Menu>("mnuEditUndo").UserClick();
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colTempIndex), "5,5");
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colWorkingIndex), "1,2");
}

TEST_F(Handlers, TemporaryIndexesBecomeWorkingIndexesAndTheStabilityCurvesAreMadeAgain) {
  ScopedDecimalSeparator comma{","};
  fx.Fill({MakeDataRow("A", "1", {"30", "090", "20", "120", "N", "5,5", "1,2"}),
           MakeDataRow("B", "1", {"30", "090", "20", "120", "N", "", "3,0"}),
           MakeDataRow("C", "1", {"30", "090", "20", "120", "N", "7", "1,0"})});
  sheet.SubsetTree().Fill();
  // Put straight into the cell to keep the lone number. This direction copies "7" unchanged,
  // whereas the copy to the temporary column turned "3" into "0,3".
  fx.grid.TextMatrix(4, pg::colTempIndex, "7");  // as an edit may leave it
  // Both buttons are enabled first, so that finding one disabled afterwards shows the curves'
  // command was run.
  for (int i = 0; i <= 1; ++i) sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", i).Enabled(true);
  // Row and RowSel are the two ends of the selection, so rows 3 and 4 are chosen and row 2 is left
  // out.
  fx.grid.Row(3);
  fx.grid.RowSel(4);
  sheet.IndexCommandsPart().fDialog_SubsetIndexTransfer_ApplyIndexChange(2, true);
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colWorkingIndex), "1,2") << "outside the rows chosen";
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colWorkingIndex), "0,0") << "an empty temporary index";
  EXPECT_EQ(fx.grid.TextMatrix(4, pg::colWorkingIndex), "7") << "copied as it stands";
  EXPECT_NE(sheet.Ctl<forms::TreeView>("tvwSubsetManager").Node("Set0"), nullptr);
  auto& undo = sheet.Ctl<forms::Menu>("mnuEditUndo");
  // Spelt with a capital I, unlike the caption after a transfer from the input indexes; the
  // comparison is exact, so the two texts cannot be shared.
  EXPECT_EQ(undo.Caption(), "Undo Working Indexes");
  EXPECT_TRUE(sheet.IndexChanged());
  EXPECT_FALSE(sheet.Ctl<forms::CommandButton>("cmdShearRegressionCurvesUpdate", 0).Enabled())
      << "the Uncertainties command ran";
  undo.UserClick();
  EXPECT_EQ(fx.grid.TextMatrix(3, pg::colWorkingIndex), "3,0");
  EXPECT_EQ(fx.grid.TextMatrix(4, pg::colWorkingIndex), "1,0");
  EXPECT_EQ(fx.grid.TextMatrix(2, pg::colTempIndex), "5,5") << "the temporary indexes stay";
}

TEST_F(Handlers, TheShownTabsEngineTakesTheCountOrTheDeclination) {
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N")});
  // TransferData serves the engine of the shown tab, so the tab has to be chosen before the shear
  // engine can receive anything.
  sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(6);
  sheet.AutoRefreshLimit(77);
  ChangeSettings(sheet, [&](EngineSettings& v) { v.Net.Declination = -5; });
  // The engine is given values that differ from the sheet's, 1 against 77 and 0 against -5, so
  // that each check can tell a transferred value from one that was already there.
  ChangeContext(sheet.ShearEngine(), [](EngineRunContext& c) { c.AutoRefreshLimit = 1; });
  ChangeSettings(sheet.ShearEngine(), [&](EngineSettings& v) {
    v.Net.Declination = 0;
  });
  sheet.TransferData(false);
  EXPECT_EQ(sheet.ShearEngine().Parameters().Settings.Net.Declination, -5);
  EXPECT_EQ(sheet.ShearEngine().Parameters().Context.AutoRefreshLimit, 1) << "False keeps the initial count";
  sheet.TransferData(true);
  EXPECT_EQ(sheet.ShearEngine().Parameters().Context.AutoRefreshLimit, 77);
}

// Slot 0 holds the current solution and the named ones start at 1. Recording twice must replace
// slot 0 rather than add an entry or repeat the tag.
TEST_F(Handlers, RecordingWritesTheCurrentSolutionWithItsTagOnce) {
  fx.Fill({Fault("F1", "30", "090", "20", "120", "N", "1,0")});
  sheet.SubsetTree().Fill();
  sheet.Solutions().Count(1);
  EditSolution(sheet.Solutions(), 1, [](SolutionRecord& r) {
    r.name = "Kept";
    r.parameters = "PBT   : 10/020  30/040  50/060  0.30  0.70";
  });
  auto& list = sheet.Ctl<forms::ComboBox>("cboSolutions");
  Part(sheet).RecordStep();
  Part(sheet).RecordStep();
  EXPECT_EQ(list.List(0), "Current solution (Stereo)");
  EXPECT_EQ(sheet.Solutions().Solution(0).parameters, "Stereo: 90/000  00/000  00/090  0.50  0.10");
  EXPECT_EQ(sheet.Solutions().Solution(0).subsets, "1,0");
  EXPECT_EQ(sheet.Solutions().Solution(1).parameters, "PBT   : 10/020  30/040  50/060  0.30  0.70")
      << "recording the current solution keeps the named ones";
  EXPECT_TRUE(sheet.Ctl<forms::CommandButton>("cmdSolution", 2).Visible());
  sheet.Ctl<forms::TabStrip>("sstProcessing").Tab(2);
  Part(sheet).RecordStep();
  // The tag is padded to the six letters of "Stereo", as in "PBT   ", and in the list the two
  // blanks for "Rose" come after the bracket.
  EXPECT_EQ(list.List(0), "Current solution (Rose)  ");
}

// The recorded line of a tab without a tensor of its own is the current tensor's stored part:
// axes in whole degrees whatever decimals they carry, ratios in two decimals, blank when not
// given, and "/" axes with no tensor at all.
TEST_F(Handlers, RecordingWritesTheCurrentTensorAsTheStoredPart) {
  // The ratios are given as Phi then R but written as R then Phi: 0.1 and 0.473684 come out as
  // "0.47  0.10". Axes are rounded, not cut, so 09.600/279.600 becomes 10/280. A blank ratio keeps
  // its two-blank separator, which is why those lines end in four blanks.
  const struct {
    const char* name;
    std::array<const char*, 5> fields;  // Sigma 1, 2, 3, Phi, R
    const char* line;
  } cases[] = {
      {"mixed decimals", {"80.4/030", "09.600/279.600", "00/100", "0.1", "0.473684"},
       "Stereo: 80/030  10/280  00/100  0.47  0.10"},
      {"no ratios", {"90/000", "00/000", "00/090", "", ""}, "Stereo: 90/000  00/000  00/090    "},
      {"no tensor", {"", "", "", "", ""}, "Stereo: /  /  /    "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one sheet, so every axis and both ratios are given each time, empty ones
    // included; otherwise values of the case before would remain in the tensor.
    sheet.CurrentTensorValue().Edit([&](GivenStressTensor& t) {
      for (std::size_t k = 0; k < 3; ++k) t.GiveAxis(k, c.fields[k]);
      t.Given.Phi = stress_text::ParseRatio(c.fields[3]);
      t.Given.R = stress_text::ParseRatio(c.fields[4]);
    });
    Part(sheet).RecordStep();
    EXPECT_EQ(sheet.Solutions().Solution(0).parameters, c.line);
  }
}

}  // namespace
