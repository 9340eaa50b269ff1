// The controls of the statistics, stereonet, rotation and rose tabs and the limiting cone angle
// shared by the statistics and P-B-T tabs, as a user drives them on the sample file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingTab.h"
#include "processing/ReadoutLabels.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/cProcessingPointer.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/cProcessingTabControls.h"
#include "processing/cProcessingMethodSettings.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

// Drives the processing window as a user would, through clicks, typing, scrolling and mouse moves
// on named controls, and then compares what the controls show with what the engines hold. The
// fixture opens the sample on a chosen tab and offers short accessors to the window's controls;
// the tests build on it. Many tests first bring a control, a callback or the engine's view into a
// known state, so that a later change can only come from the action under test. Order matters
// inside a test: later steps start from the angles, lists and rows that earlier ones left.
class MethodTabs : public SampleProcessingWindow {
 protected:
  // Tree nodes whose key ends in 9 are left out of the data opened. The tab is then chosen through
  // the user path, so whatever the window does on a tab change has happened before the test goes
  // on.
  void OpenTab(int tab) {
    OpenSampleInProcessing([](const forms::TreeNode& n) { return n.Key().back() != '9'; });
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(tab);
  }
  forms::TextBox& Text(const char* name, int i = -1) { return ps->Ctl<forms::TextBox>(name, i); }
  forms::PictureBox& Pic(const char* name, int i) { return ps->Ctl<forms::PictureBox>(name, i); }
  forms::Menu& Menu(const char* name) { return ps->Ctl<forms::Menu>(name); }
  // The default index -1 serves controls that are addressed by name alone, such as cmbRosesView;
  // members of a control array need their index.
  forms::ComboBox& Combo(const char* name, int i = -1) { return ps->Ctl<forms::ComboBox>(name, i); }
  forms::CheckBox& Check(const char* name, int i) { return ps->Ctl<forms::CheckBox>(name, i); }
  // Replaces the text and commits it with the Enter key (13). The box is emptied first because
  // typed characters are added to what stands there, and a limiting angle box already holding two
  // digits would take no more.
  void Enter(forms::TextBox& box, const std::string& typed) {
    box.UserClick();
    box.Text("");
    box.UserType(typed);
    box.UserKey(13, 0, 13);
  }
  // A point of statistics pane p whose net coordinates round to plunge and azimuth to a tenth.
  std::optional<std::pair<float, float>> StatPointAt(int p, float plunge, float azimuth) {
    // Searches the picture for the point by asking the engine itself for the coordinates of each
    // candidate, so the test needs no projection formula of its own. The result is empty when the
    // best point found does not round to the angles asked for; callers have to check it.
    cProcessingStatInterface& e = ps->StatEngine();
    ::Picture& pic = Pic("pctStat", p).Surface();
    const float cx = pic.ScaleWidth() / 2, cy = pic.ScaleHeight() / 2, r = 0.9f * std::min(cx, cy);
    // The nearest point of a coarse grid, then a finer grid around it.
    auto error = [&](float x, float y) {
      // The error adds the plunge and azimuth differences in degrees. Azimuths are compared round
      // the circle: 359 against 1 differs by 358 at first, which the minimum with 360 - 358 turns
      // into 2.
      float pl = 0, az = 0;
      e.StatNetCoordinates(p, x, y, pl, az);
      float daz = std::fabs(az - azimuth);
      daz = std::min(daz, 360 - daz);
      return std::fabs(pl - plunge) + daz;
    };
    float bx = cx, by = cy, step = r / 100;
    // Four passes of 201 by 201 points. The first, with a step of r / 100, covers the square of
    // half-side r about the centre.
    for (int pass = 0; pass < 4; ++pass) {
      // The pass's grid stays fixed on the point it started from; bx and by move while the loops
      // run, so using them as the origin would shift the grid under the search.
      const float ox = bx, oy = by;
      for (int i = -100; i <= 100; ++i)
        for (int j = -100; j <= 100; ++j) {
          const float x = ox + i * step, y = oy + j * step;
          if (error(x, y) < error(bx, by)) {
            bx = x;
            by = y;
          }
        }
      // With the step divided by 50, the next grid reaches 100 / 50 = 2 old steps to each side of
      // the best point, so it overlaps the neighbouring points of the coarser grid.
      step /= 50;
    }
    float pl = 0, az = 0;
    e.StatNetCoordinates(p, bx, by, pl, az);
    // The comparison is exact and does not wrap: a best azimuth of 359.98 rounds to 360.0 and
    // would not match a request for 0. Whole degrees, as the callers pass, compare without trouble
    // from binary fractions.
    if (mOrvaneMain::RoundHalfEven(pl, 1) == plunge && mOrvaneMain::RoundHalfEven(az, 1) == azimuth)
      return std::make_pair(bx, by);
    return std::nullopt;
  }
};

// ---- Limiting cone angle --------------------------------------------------------------------------

TEST_F(MethodTabs, ATypedAngleIsBroughtIntoRangeAndReachesBothTabsAndEngines) {
  // Box 0 stands on the statistics tab and box 1 on the P-B-T tab. Whichever one is typed into,
  // both boxes, both bars, the window's settings and the two engines have to end at the same
  // angle.
  OpenTab(3);
  struct Case {
    int box;
    const char* typed;
    const char* shown;
  };
  // 95 is brought down to the upper limit of 89. The second text is what the 1 and 2 keys of a
  // French keyboard give without Shift, and it is read as 12. Each case ends at another angle than
  // the one before, so an entry that did nothing would be noticed.
  for (const Case& c : {Case{0, "95", "89"}, Case{1, "&\xc3\xa9", "12"}, Case{0, "7", "7"}}) {
    SCOPED_TRACE(c.typed);
    // The tab that holds the box is brought to the front first, as a user has to do before typing
    // there.
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(c.box == 0 ? 3 : 4);
    Enter(Text("txtStatLimitingConeAngle", c.box), c.typed);
    for (int i = 0; i <= 1; ++i) {
      EXPECT_EQ(Text("txtStatLimitingConeAngle", i).Text(), c.shown);
      EXPECT_EQ(ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Value(), std::stoi(c.shown));
    }
    EXPECT_EQ(ps->Settings().Stat.LimitAngle, std::stof(c.shown));
    EXPECT_EQ(ps->PBTEngine().Settings().Stat.LimitAngle, std::stof(c.shown));
    EXPECT_EQ(ps->StatEngine().LimitAnglePlanes(), std::stof(c.shown));
  }
  // A text that is no number changes nothing.
  Text("txtStatLimitingConeAngle", 0).Text("");
  // Enter is what commits a box. With nothing in it, the 7 of the last case has to survive in the
  // settings and in the other tab's box.
  Text("txtStatLimitingConeAngle", 0).UserKey(13, 0, 13);
  EXPECT_EQ(ps->Settings().Stat.LimitAngle, 7.0f);
  EXPECT_EQ(Text("txtStatLimitingConeAngle", 1).Text(), "7");
}

// The new angle reaches the statistics engine too, but its planes' pane keeps its old results
// text: handing over the angle and running the pane are separate steps.
TEST_F(MethodTabs, ThePbtBarRecomputesTheMethodOnlyAndMovesTheOtherBar) {
  OpenTab(4);
  cProcessingPBTInterface& e = ps->PBTEngine();
  int runs = 0;
  // The counter takes the place of the callback the window had set, so the results are counted
  // here and no longer passed on to it.
  e.SortResults = [&] { ++runs; };
  const std::string planes = Text("txtStatResults", 0).Text();
  ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", 1).UserScrollTo(45);
  for (int i = 0; i <= 1; ++i) EXPECT_EQ(Text("txtStatLimitingConeAngle", i).Text(), "45");
  EXPECT_EQ(ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", 0).Value(), 45);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(e.Settings().Stat.LimitAngle, 45.0f);
  EXPECT_EQ(Text("txtStatResults", 0).Text(), planes);
  EXPECT_EQ(ps->StatEngine().LimitAnglePlanes(), 45.0f);
  // Moving the other bar and the boxes from code must not leave this flag set. The tests check it
  // after such updates.
  EXPECT_FALSE(ps->Flags().bControlInitializing);
}

// The statistics tab's bar runs both its panes again at the new angle: the pane that shows the
// whole set is processed, the pane being separated starts its picking of nuclei again.
TEST_F(MethodTabs, TheStatisticsBarRunsBothPanesAgain) {
  OpenTab(3);
  cProcessingStatInterface& e = ps->StatEngine();
  const cProcessingTabControls& controls = ps->TabControlsPart();
  // Entry 2 of the list asks for three subsets, entry 0 being the whole set, so one picked nucleus
  // leaves the separation unfinished.
  Combo("cmbStatSubsets", 1).UserSelect(2);
  auto& net = Pic("pctStat", 1);
  ::Picture& pic = net.Surface();
  const float cx = pic.ScaleWidth() / 2, cy = pic.ScaleHeight() / 2, r = 0.9f * std::min(cx, cy);
  // The cursor is moved to the point before the button goes down, the order in which a real mouse
  // reports it. The point lies 0.4 of the net's radius from the centre.
  net.UserMouseMove(0, 0, cx + 0.4f * r, cy);
  net.UserMouseDown(forms::vbLeftButton, 0, cx + 0.4f * r, cy);
  net.UserMouseUp(forms::vbLeftButton, 0, cx + 0.4f * r, cy);
  // The count is the number of the nucleus to be picked next: 2 after one pick, and 1 again once
  // the picking has been restarted.
  ASSERT_EQ(controls.StatPicking(1).intCount, 2);
  ASSERT_NE(controls.StatSeparationText()[1], "Data separation into Subsets");
  std::array<int, 2> runs{0, 0};
  // The window's own callback is copied first and called from the new one, so the results still
  // reach the text boxes while the runs are counted. Calling e.ResultsShown inside the lambda
  // instead would call the lambda itself without end.
  const auto shown = e.ResultsShown;
  e.ResultsShown = [&runs, shown](int pane, const std::string& text) {
    ++runs.at(static_cast<std::size_t>(pane));
    shown(pane, text);
  };

  ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", 0).UserScrollTo(45);
  EXPECT_EQ(e.LimitAnglePlanes(), 45.0f);
  // Only a lower bound is asked of the planes' pane, so the test does not fix how often one scroll
  // runs it.
  EXPECT_GE(runs[0], 1);
  EXPECT_EQ(controls.StatPicking(1).intCount, 1);
  EXPECT_TRUE(controls.StatPicking(1).bPicking);
  EXPECT_EQ(controls.StatSeparationText()[1], "Data separation into Subsets");
  EXPECT_TRUE(Label("lblStatNucleus", 1).Enabled());
}

TEST_F(MethodTabs, EachLimitAngleBarStartsAtItsBoxAndItsUpArrowCountsUp) {
  OpenTab(3);
  for (int i = 0; i <= 1; ++i) {
    SCOPED_TRACE(i);
    auto& bar = ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", i);
    EXPECT_EQ(Text("txtStatLimitingConeAngle", i).Text(), "30");
    EXPECT_EQ(bar.Value(), 30) << "the bar does not start at the angle its box shows";
    // A scroll bar may have its Min above its Max, which turns its direction round. The range is
    // therefore checked without regard to which end is which; the arrows' direction is tested
    // further down.
    EXPECT_EQ(std::min(bar.Min(), bar.Max()), 0);
    EXPECT_EQ(std::max(bar.Min(), bar.Max()), 89);
    EXPECT_EQ(Text("txtStatLimitingConeAngle", i).MaxLength(), 2);
  }
  // The up arrow (the top one, UserLine(-1)) counts up from the angle shown, the down arrow down.
  struct Step { int tab, bar, direction; const char* shown; };
  // From 30 the angle goes to 31, 32, 31 and 30 again. The third step uses the other tab's bar and
  // starts from 32, which holds only if that bar followed the first two steps.
  for (const Step& s : {Step{3, 0, -1, "31"}, Step{3, 0, -1, "32"}, Step{4, 1, +1, "31"}, Step{3, 0, +1, "30"}}) {
    SCOPED_TRACE(std::to_string(s.bar) + " " + std::to_string(s.direction));
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(s.tab);
    ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", s.bar).UserLine(s.direction);
    for (int i = 0; i <= 1; ++i) EXPECT_EQ(Text("txtStatLimitingConeAngle", i).Text(), s.shown);
    EXPECT_EQ(ps->Settings().Stat.LimitAngle, std::stof(s.shown));
  }
  // A box takes no third digit.
  auto& box = Text("txtStatLimitingConeAngle", 0);
  // The whole text is selected, so the first typed digit replaces it. The limit of two characters
  // then takes 2 and 5 and refuses the 3.
  box.UserClick();
  box.SelStart(0);
  box.SelLength(static_cast<int>(box.Text().size()));
  box.UserType("253");
  EXPECT_EQ(box.Text(), "25");
}

// One switch shown on two tabs: a click on either box has to set the other, lock the angle boxes
// and bars on both tabs, bring the subset lists back to the whole set and run the P-B-T method
// once.
TEST_F(MethodTabs, TheMeanConeAngleSwitchMirrorsDisablesAndResetsTheCounts) {
  OpenTab(4);
  cProcessingPBTInterface& e = ps->PBTEngine();
  // The b net current.
  auto& b = Pic("pctPBT", 2);
  // A press and release at the middle of the axis net makes picture 2 current. The caption checked
  // below depends on it, since it names the b axes and takes its angle from AxisCone[2].
  b.UserMouseDown(forms::vbLeftButton, 0, e.AxisNetCx(), e.AxisNetCy());
  b.UserMouseUp(forms::vbLeftButton, 0, e.AxisNetCx(), e.AxisNetCy());
  ASSERT_EQ(ps->PointerPart().CurrentPBTPicture(), 2);
  {
    // The planes' pane separated, shown as its engine holds it: the pane is not run.
    StatTabChoices held = ps->StatEngine().TabChoices();
    // The engine gets the choice before the list does. When the list is then set from code it
    // matches what the engine already holds, so no run follows.
    held.SubsetList[0] = 2;
    ps->StatEngine().TabChoices(held);
    Combo("cmbStatSubsets", 0).ListIndex(2);
  }
  // Counting starts only after the preparation, so the single run expected below belongs to the
  // click on the switch.
  int runs = 0;
  e.SortResults = [&] { ++runs; };

  Check("chkAutoLimitConeAngle", 1).UserClick();
  EXPECT_TRUE(ps->Settings().Stat.AutoLimitAngle);
  EXPECT_EQ(Check("chkAutoLimitConeAngle", 0).Value(), forms::vbChecked);
  for (int i = 0; i <= 1; ++i) {
    EXPECT_FALSE(Text("txtStatLimitingConeAngle", i).Enabled());
    EXPECT_FALSE(ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Enabled());
    EXPECT_EQ(Combo("cmbStatSubsets", i).ListIndex(), 0);
  }
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(e.Settings().Stat.AutoLimitAngle);
  // The expected angle goes through the same locale conversion as the window's text, so the
  // comparison holds with a decimal comma as well as with a point.
  EXPECT_EQ(ps->TabControlsPart().StatSeparationText()[0],
            "Separation of b axes, limiting angle : " + mOrvaneMain::SingleToLocaleString(e.Result().AxisCone[2]) + "\xc2\xb0");
  EXPECT_FALSE(ps->Flags().bControlInitializing);

  // Clearing the other box enables all four again.
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(3);
  // The switch was turned on from the P-B-T tab and is cleared from the statistics tab, which
  // covers both directions of the mirroring.
  Check("chkAutoLimitConeAngle", 0).UserClick();
  EXPECT_FALSE(ps->Settings().Stat.AutoLimitAngle);
  EXPECT_EQ(Check("chkAutoLimitConeAngle", 1).Value(), forms::vbUnchecked);
  for (int i = 0; i <= 1; ++i) {
    EXPECT_TRUE(Text("txtStatLimitingConeAngle", i).Enabled());
    EXPECT_TRUE(ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Enabled());
  }
}

// Same outcome as a click on the tab's own switch, but reached through the options dialog, whose
// Apply has to carry the setting to both tabs and to the P-B-T engine.
TEST_F(MethodTabs, TheOptionsApplyThatTurnsTheSwitchOnDisablesTheFourControls) {
  OpenTab(4);
  ps->Ctl<forms::Menu>("mnuDataProcessingOptions").UserClick();
  frmDialog_ProcessingOptions& d = ps->MethodSettingsPart().ProcessingOptionsDialog();
  ASSERT_TRUE(d.Visible());
  // Immediate application is turned off first, so that the Apply button is what brings the change
  // to the window.
  if (d.Ctl<forms::CheckBox>("chkApplyImmediate").Value() == forms::vbChecked)
    d.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  d.Ctl<forms::CheckBox>("chkAutoLimitConeAngle", 0).Value(forms::vbChecked);
  d.Ctl<forms::CommandButton>("cmdApply").UserClick();
  EXPECT_TRUE(ps->Settings().Stat.AutoLimitAngle);
  for (int i = 0; i <= 1; ++i) {
    EXPECT_EQ(Check("chkAutoLimitConeAngle", i).Value(), forms::vbChecked);
    EXPECT_FALSE(Text("txtStatLimitingConeAngle", i).Enabled());
    EXPECT_FALSE(ps->Ctl<forms::VScrollBar>("VscLimitConeAngle", i).Enabled());
  }
  EXPECT_TRUE(ps->PBTEngine().Settings().Stat.AutoLimitAngle);
  EXPECT_FALSE(ps->Flags().bControlInitializing);
}

// ---- Statistics panes --------------------------------------------------------------------------

TEST_F(MethodTabs, ThreeNucleiOnTheLinesPaneSeparateIt) {
  // Follows a separation into three from the choice in the list to the last nucleus, then returns
  // to the whole set and expects the pane's ordinary controls and captions back.
  OpenTab(3);
  cProcessingStatInterface& e = ps->StatEngine();
  Combo("cmbStatSubsets", 1).UserSelect(2);
  EXPECT_FALSE(Check("chkStat", 0).Visible());
  EXPECT_EQ(Label("lblStat", 2).Caption(), "Limiting cone angle");
  EXPECT_TRUE(Label("lblStatNucleus", 1).Enabled());
  EXPECT_FALSE(ps->Ctl<forms::CommandButton>("cmdStatSubsets", 1).Enabled());
  EXPECT_EQ(ps->TabControlsPart().StatSeparationText()[1], "Data separation into Subsets");

  auto& net = Pic("pctStat", 1);
  ::Picture& pic = net.Surface();
  const float cx = pic.ScaleWidth() / 2, cy = pic.ScaleHeight() / 2, r = 0.9f * std::min(cx, cy);
  // The second nucleus is picked with the right button: both buttons have to serve for picking.
  const int buttons[] = {forms::vbLeftButton, forms::vbRightButton, forms::vbLeftButton};
  // Three different points, the first at 0.4 across and 0.2 down, about 0.45 of the radius from
  // the centre, so they lie well inside the net.
  const float xs[] = {0.4f, -0.3f, 0.1f};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const float x = cx + xs[k] * r, y = cy + 0.2f * r;
    net.UserMouseMove(0, 0, x, y);
    float pl = 0, az = 0;
    e.StatNetCoordinates(1, x, y, pl, az);
    const std::string& text = Text("txtStatResults", 1).Text();
    // The nucleus being placed is the last line of the results text, and what follows the final
    // line break has to match the line for the cursor's position. It is read before the button
    // goes down, while k + 1 is still the nucleus to be picked.
    EXPECT_EQ(text.substr(text.rfind("\r\n") + 2), cProcessingTabControls::NucleusLine(k + 1, pl, az));
    net.UserMouseDown(buttons[k], 0, x, y);
    net.UserMouseUp(buttons[k], 0, x, y);
    // The engine counts nuclei from 1, while the pane index starts at 0; pane 1 is that of the
    // lines.
    EXPECT_FLOAT_EQ(e.NucleusPl(k + 1, 1), pl);
  }
  // The third pick ends the picking by itself: the label goes dead and the engine reports the
  // separation done without a further button.
  EXPECT_FALSE(ps->TabControls().StatPicking(1).bPicking);
  EXPECT_FALSE(Label("lblStatNucleus", 1).Enabled());
  EXPECT_TRUE(e.SeparationDone(1));

  Combo("cmbStatSubsets", 1).UserSelect(0);
  EXPECT_TRUE(Check("chkStat", 0).Visible());
  EXPECT_EQ(Label("lblStat", 2).Caption(), "Lim. intersect. angle");
  EXPECT_EQ(Label("lblStat", 2).ToolTipText(), "Limiting intersection angle");
}

// Each pane's subset list shows the choice the statistics engine holds. The user's choice reaches
// the engine and runs its pane once; the mean cone angle box shows the whole sets again from code,
// handing them to the engine first, so the lists run nothing more: the box runs the panes as often
// with the lists separated as with the lists on their whole sets. Choosing the entry a list
// already shows runs nothing.
TEST_F(MethodTabs, ASubsetListRunsItsPaneOnlyWhenTheUserChangesIt) {
  OpenTab(3);
  cProcessingStatInterface& e = ps->StatEngine();
  std::array<int, 2> runs{0, 0};
  const auto shown = e.ResultsShown;
  e.ResultsShown = [&runs, shown](int pane, const std::string& text) {
    ++runs.at(static_cast<std::size_t>(pane));
    shown(pane, text);
  };
  // The box is a toggle, so the same call turns the mean cone angle on and, the next time, off.
  auto meanCone = [&] { Check("chkAutoLimitConeAngle", 0).UserClick(); };
  // What the box runs by itself, the lists on their whole sets.
  meanCone();
  // Two clicks bring the switch back to where it began and give the number of runs for each
  // direction. These counts are measured, not written down, so the test asks only that separated
  // lists add nothing to them.
  const std::array<int, 2> on = runs;
  runs = {0, 0};
  meanCone();
  const std::array<int, 2> off = runs;
  // Without these checks, counts of zero would make the comparisons below hold even if the box ran
  // nothing.
  ASSERT_GT(on[0], 0);
  ASSERT_GT(off[1], 0);
  struct Case {
    const char* what;
    std::function<void()> act;
    std::array<int, 2> lists, runs;
  };
  // The rows build on each other and must keep their order. Choosing entry 1 a second time tests a
  // repeat only because the row before has chosen it, and the two switch rows rely on the box
  // being off when the table starts. Each row gives the list entries after its action and the runs
  // of that action alone.
  const Case cases[] = {
      {"planes' pane separated into 3", [&] { Combo("cmbStatSubsets", 0).UserSelect(2); }, {2, 0}, {1, 0}},
      {"lines' pane separated into 2", [&] { Combo("cmbStatSubsets", 1).UserSelect(1); }, {2, 1}, {0, 1}},
      {"the entry shown chosen again", [&] { Combo("cmbStatSubsets", 1).UserSelect(1); }, {2, 1}, {0, 0}},
      {"mean cone angle on", meanCone, {0, 0}, on},
      {"planes' pane separated again", [&] { Combo("cmbStatSubsets", 0).UserSelect(1); }, {1, 0}, {1, 0}},
      {"mean cone angle off", meanCone, {0, 0}, off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    runs = {0, 0};
    c.act();
    for (int p = 0; p <= 1; ++p) {
      const auto slot = static_cast<std::size_t>(p);
      EXPECT_EQ(Combo("cmbStatSubsets", p).ListIndex(), c.lists[slot]) << p;
      // List and engine are compared separately, because a list set from code could show an entry
      // that the engine does not hold.
      EXPECT_EQ(e.TabChoices().SubsetList[slot], c.lists[slot]) << p;
      EXPECT_EQ(runs[slot], c.runs[slot]) << p;
    }
  }
}

// The cursor on the planes' net points at a pole, and the read-out gives the plane belonging to
// it: its dip is 90 minus the pole's plunge, and its dip direction lies opposite the pole's
// azimuth.
TEST_F(MethodTabs, ThePlanesPaneTakesThePlaneOfThePoleUnderTheCursor) {
  OpenTab(3);
  Combo("cmbStatSubsets", 0).UserSelect(1);
  ASSERT_TRUE(ps->TabControls().StatPicking(0).bPicking);
  struct Case {
    float pl, az;
    const char* line;
  };
  // A pole at 30 / 250 gives 90 - 30 = 60 and 250 - 180 = 70, written as 070.0. The second pole,
  // at azimuth 180, has its opposite on north, which is shown as 360.0 and not as 000.0.
  for (const Case& c : {Case{30, 250, "Nucleus 1  Plunge: 60.0  Azim.: 070.0"},
                        Case{30, 180, "Nucleus 1  Plunge: 60.0  Azim.: 360.0"}}) {
    SCOPED_TRACE(c.line);
    const auto at = StatPointAt(0, c.pl, c.az);
    ASSERT_TRUE(at);
    // The cursor moves but no button is pressed, so no nucleus is taken and the line still says
    // Nucleus 1 in the second case.
    Pic("pctStat", 0).UserMouseMove(0, 0, at->first, at->second);
    EXPECT_EQ(Text("txtStatResults", 0).Text(), "Data separation into Subsets\r\n" + std::string(c.line));
  }
}

TEST_F(MethodTabs, ClearingLineamentsDisablesThePlanesCount) {
  OpenTab(3);
  ASSERT_TRUE(Combo("cmbStatSubsets", 0).Enabled());
  // The box is set to checked first, which has to leave the list usable; the clearing that follows
  // is then a real change of value.
  Check("chkStat", 1).Value(forms::vbChecked);
  EXPECT_TRUE(Combo("cmbStatSubsets", 0).Enabled());
  Check("chkStat", 1).Value(forms::vbUnchecked);
  EXPECT_FALSE(Combo("cmbStatSubsets", 0).Enabled());
}

// ---- The read-out's cross ---------------------------------------------------------------------------

TEST(CursorCross, ShowsOnEveryFillInTheColourItIsGiven) {
  // A yellow cross on a yellow net, a black one on black data, either on white or grey: along
  // the whole of its horizontal and vertical line, each pixel across the line shows a colour
  // that is not the fill, and the middle one is the cross's colour.
  struct Case { const char* name; int fill, colour; };
  // The colours carry blue in the high byte and red in the low one, so 0x00FFFF is yellow. Two
  // cases use the same colour for cross and fill; there only the pixels beside the line can make
  // it visible.
  for (const Case& c : {Case{"yellow on yellow", 0x00FFFF, 0x00FFFF}, Case{"yellow on white", 0xFFFFFF, 0x00FFFF},
                        Case{"black on black", 0x000000, 0x000000}, Case{"black on white", 0xFFFFFF, 0x000000},
                        Case{"yellow on grey", 0x808080, 0x00FFFF}}) {
    SCOPED_TRACE(c.name);
    for (const bool user : {false, true}) {
      forms::PictureBox box;  // a picture of the backend that draws pixels
      // Sizes are given in twips, 15 to a pixel, which makes a picture of 200 by 100 pixels.
      box.Move(0, 0, 200 * 15, 100 * 15);
      ::Picture& p = box.Surface();
      p.ScaleMode(vb::vbPixels);
      p.BackColor(c.fill);
      p.Cls();
      // This scale runs from -1 to 1 with y pointing up. A cross that took one unit for one pixel
      // would miss its neighbouring lines here, while it would look right in the pixel scale.
      if (user) p.Scale(-1, 1, 1, -1);  // a net's own scale: pixels are no units there
      const float X = p.FromPixelX(120), Y = p.FromPixelY(40);
      DrawCursorCross(p, X, Y, c.colour);
      auto at = [&](int px, int py) { return p.Point(p.FromPixelX(px), p.FromPixelY(py)) & 0xFFFFFF; };
      int hidden = 0;
      for (int x = 0; x < 200; x += 7) {
        // Two separate failures are counted: a middle pixel without the cross's colour, and three
        // pixels across the line that all show the fill. For yellow on yellow the first test
        // passes by itself and the second carries the check.
        hidden += at(x, 40) != c.colour;
        hidden += at(x, 39) == c.fill && at(x, 41) == c.fill && at(x, 40) == c.fill;
      }
      for (int y = 0; y < 100; y += 7) {
        hidden += at(120, y) != c.colour;
        hidden += at(119, y) == c.fill && at(121, y) == c.fill && at(120, y) == c.fill;
      }
      EXPECT_EQ(hidden, 0) << (user ? "user scale" : "pixels");
    }
  }
}

// ---- Stereonet and rotation pictures ------------------------------------------------------------

// A window laid out anew draws the stereonet's subset legend again in the box laid out for it,
// whichever tab is in front: wiped before the resize, it lists the sets after it.
TEST_F(MethodTabs, ALaidOutWindowDrawsTheSubsetLegendAgain) {
  OpenTab(1);
  // Another tab is brought to the front, so the legend has to be drawn while its own page is
  // hidden.
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(2);
  ::Picture& legend = Pic("pctStereonet", 1).Surface();
  // Counts the sampled pixels that differ from the background, taking every second one in both
  // directions. Only the 24 colour bits are compared.
  const auto marked = [&legend] {
    const int background = legend.BackColor();
    int n = 0;
    for (int y = 0; y < legend.Height(); y += 2)
      for (int x = 0; x < legend.Width(); x += 2)
        n += (legend.Point(legend.FromPixelX(x), legend.FromPixelY(y)) & 0xFFFFFF) != (background & 0xFFFFFF);
    return n;
  };
  // Cls is called with AutoRedraw on so that the lasting image is cleared, not just what was drawn
  // over it; then AutoRedraw goes off again.
  legend.AutoRedraw(true);
  legend.Cls();
  legend.AutoRedraw(false);
  // The legend has to be blank at this point, or marks left from before would satisfy the check
  // after the resize.
  ASSERT_EQ(marked(), 0);
  ps->UserResize(ps->Width() + 900, ps->Height() + 900);
  EXPECT_GT(marked(), 0);
}

TEST_F(MethodTabs, TheStereonetLegendComesInFrontAndTheNetReadsOut) {
  OpenTab(1);
  auto& net = Pic("pctStereonet", 0);
  auto& legend = Pic("pctStereonet", 1);
  // The place in the window's control list serves as the stacking order: the control with the
  // larger index is the one in front.
  auto position = [&](forms::Control& c) {
    const auto& order = ps->Controls();
    return std::find(order.begin(), order.end(), &c) - order.begin();
  };
  legend.UserMouseDown(forms::vbLeftButton, 0, 10, 10);
  EXPECT_GT(position(legend), position(net));
  // A press on the legend raises it but must not start the net's read-out.
  EXPECT_FALSE(ps->PointerPart().StereonetMouseDown());
  EXPECT_EQ(legend.Appearance(), forms::vb3D);
  EXPECT_EQ(Menu("mnuEditCopy").Caption(), "Copy Graphic");
  legend.UserMouseUp(forms::vbLeftButton, 0, 10, 10);
  EXPECT_EQ(legend.Appearance(), forms::vb3D) << "the legend stays raised until it loses the focus";

  ::Picture& p = net.Surface();
  const float cx = p.ScaleWidth() / 2, cy = p.ScaleHeight() / 2;
  net.UserMouseDown(forms::vbLeftButton, 0, cx, cy);
  // The press on the net reverses the order, so the picture pressed last is in front.
  EXPECT_LT(position(legend), position(net));
  EXPECT_TRUE(ps->PointerPart().StereonetMouseDown());
  // The stereonet tab's detail line is the one on its own page.
  EXPECT_EQ(Label("lblDataDetail", 1).ContainerTab(), 1);
  EXPECT_FALSE(Label("lblDataDetail", 1).Visible());
  net.UserMouseMove(forms::vbLeftButton, 0, cx, cy);
  // rfind with position 0 can match only at the start, so this asks whether the caption begins
  // with the prefix.
  EXPECT_EQ(Label("lblCoord", 13).Caption().rfind("Pl/Az: ", 0), 0u);
  for (int i = 12; i <= 15; ++i) EXPECT_TRUE(Label("lblCoord", i).Visible());
  net.UserMouseUp(forms::vbLeftButton, 0, cx, cy);
  EXPECT_FALSE(ps->PointerPart().StereonetMouseDown());
  EXPECT_EQ(net.Appearance(), forms::vbFlat);
  // The row is read after the release, since that may have changed the grid's current row; the
  // detail line has to describe the row that is current now.
  const int r = Grid().Row();
  EXPECT_EQ(Label("lblDataDetail", 1).Caption(), Grid().TextMatrix(r, pg::colRowKey) + "/ " +
                                                     Grid().TextMatrix(r, pg::colId) + ": " +
                                                     Grid().TextMatrix(r, pg::colComments));
  EXPECT_TRUE(Label("lblDataDetail", 1).Visible());
  EXPECT_TRUE(Label("lblDataDetail", 5).Caption().empty()) << "the right dihedron tab's line is not written";
  for (int i = 12; i <= 15; ++i) EXPECT_FALSE(Label("lblCoord", i).Visible());

  // The right button pops the Graphics menu, on the legend too.
  int popups = 0;
  // Returning nullptr stands for a menu closed without a choice, so no command runs. The handler
  // applies only while this object lives.
  forms::Application::ScopedPopupHandler popup(
      [&](forms::Form&, forms::Menu& menu, int, std::optional<float>, std::optional<float>) -> forms::Menu* {
        EXPECT_EQ(menu.Name(), "mnuGraphics");
        ++popups;
        return nullptr;
      });
  legend.UserMouseDown(forms::vbRightButton, 0, 10, 10);
  net.UserMouseDown(forms::vbRightButton, 0, cx, cy);
  EXPECT_EQ(popups, 2);
}

// Passing over a picture during a drag is enough to copy it; the test never drops.
TEST_F(MethodTabs, ADragOverAStereonetPictureCopiesItsImage) {
  FakeClipboard clip;
  ScopedService<Clipboard> guard{clip};
  OpenTab(1);
  auto& source = ps->Ctl<forms::Control>("DataNew");
  source.Drag(forms::vbBeginDrag);
  for (int i = 0; i <= 2; ++i) {
    SCOPED_TRACE(i);
    // Text is put back before each picture. Its disappearance shows that this picture's drag, not
    // the one before, has written to the clipboard.
    clip.SetText("old");
    Pic("pctStereonet", i).UserDragOver(5, 5);
    EXPECT_FALSE(clip.HasText());
    ASSERT_TRUE(clip.HasImage());
    EXPECT_EQ(clip.GetImage()->Width(), Pic("pctStereonet", i).Surface().Width());
  }
  source.Drag(forms::vbEndDrag);
}

// Follows a held button on a rotation net: the press shows the labels, the move finds the datum,
// and the release hides the labels, removes the highlight and selects the datum's row.
TEST_F(MethodTabs, TheRotationNetsReadOutAndMakeThePickedRowCurrent) {
  OpenTab(9);
  cProcessingRotationInterface& e = ps->RotationEngine();
  auto& net = Pic("PctRotation", 0);
  ::Picture& p = net.Surface();
  const float cx = p.ScaleWidth() / 2, cy = p.ScaleHeight() / 2, rad = 0.9f * std::min(cx, cy);
  // A point near a datum.
  float x = 0, y = 0;
  int row = 0;
  // Scans the square around the net in steps of a thirtieth of the radius. Row 0 means that
  // nothing is near, so both loops stop at the first hit and x and y keep that point.
  for (float dx = -rad; dx <= rad && !row; dx += rad / 30)
    for (float dy = -rad; dy <= rad && !row; dy += rad / 30)
      if ((row = e.ClosestDataRow(0, cx + dx, cy + dy, 2.0f)) > 0) {
        x = cx + dx;
        y = cy + dy;
      }
  ASSERT_GT(row, 0);
  // The first row below the fixed ones is made current, so the grid has a known row before the
  // pick.
  Grid().Row(Grid().FixedRows());
  net.UserMouseDown(forms::vbLeftButton, 0, x, y);
  EXPECT_TRUE(ps->PointerPart().RotationMouseDown(0));
  for (int i = 24; i <= 31; ++i) EXPECT_TRUE(Label("lblCoord", i).Visible());
  net.UserMouseMove(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(ps->PointerPart().ClosestDataRow(), row);
  net.UserMouseUp(forms::vbLeftButton, 0, x, y);
  EXPECT_FALSE(ps->PointerPart().RotationMouseDown(0));
  EXPECT_FALSE(e.DataHighlighted());
  EXPECT_EQ(Grid().Row(), row);
  for (int i = 24; i <= 31; ++i) EXPECT_FALSE(Label("lblCoord", i).Visible());
  EXPECT_EQ(Label("lblDataDetail", 8).Caption(),
            Grid().TextMatrix(row, pg::colRowKey) + "/ " + Grid().TextMatrix(row, pg::colId) + ": " +
                Grid().TextMatrix(row, pg::colComments));

  // The inserts give no read-out.
  Pic("PctRotation", 2).UserMouseDown(forms::vbLeftButton, 0, 5, 5);
  EXPECT_FALSE(ps->PointerPart().RotationMouseDown(0) || ps->PointerPart().RotationMouseDown(1));
}

// The Mohr tab's net shows the read-out's cross where the cursor is held, also on a datum, which
// the read-out picks and marks.
// The right dihedron's result net reads out under a held button through the worksheet's own
// wiring: the cursor's coordinates and the datum under it are shown while the button is held, and
// the release makes that datum the grid's current row.
TEST_F(MethodTabs, TheRightDihedronNetReadsOutAndMakesThePickedRowCurrent) {
  OpenTab(5);
  cProcessingDiederInterface& e = ps->DiederEngine();
  auto& net = Pic("pctDiederStereonet", 0);
  ::Picture& p = net.Surface();
  // This net's scale need not begin at 0, so the centre is taken from ScaleLeft and ScaleTop. The
  // extents are used without sign, since an axis that points up has a negative one.
  const float cx = p.ScaleLeft() + p.ScaleWidth() / 2, cy = p.ScaleTop() + p.ScaleHeight() / 2;
  const float rad = 0.9f * std::min(std::abs(p.ScaleWidth()), std::abs(p.ScaleHeight())) / 2;
  float x = 0, y = 0;
  int row = 0;
  for (float dx = -rad; dx <= rad && !row; dx += rad / 30)
    for (float dy = -rad; dy <= rad && !row; dy += rad / 30)
      if ((row = e.ClosestDataRow(cx + dx, cy + dy, 2.0f)) > 0) {
        x = cx + dx;
        y = cy + dy;
      }
  ASSERT_GT(row, 0);
  // The label indices come from the same table that the window uses, not from numbers written
  // here. The dereference requires that this tab has a read-out block.
  const CoordReadout block = *CoordReadoutOf(ProcessingTab::RightDihedron);
  Grid().Row(Grid().FixedRows());
  // The caption is emptied so that the coordinates checked later must have been written during
  // this read-out.
  Label("lblCoord", block.Coord).Caption("");
  net.UserMouseDown(forms::vbLeftButton, 0, x, y);
  for (int i = block.First; i <= block.Last; ++i) EXPECT_TRUE(Label("lblCoord", i).Visible());
  net.UserMouseMove(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(Label("lblCoord", block.Coord).Caption().rfind("Pl/Az: ", 0), 0u);
  EXPECT_NE(Label("lblCoord", block.Datum).Caption(), "None");
  EXPECT_EQ(ps->PointerPart().ClosestDataRow(), row);
  net.UserMouseUp(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(Grid().Row(), row);
  for (int i = block.First; i <= block.Last; ++i) EXPECT_FALSE(Label("lblCoord", i).Visible());
}

TEST_F(MethodTabs, TheMohrTabsNetShowsTheReadoutsCrossOverADatum) {
  OpenTab(8);
  cProcessingMohrInterface& e = ps->MohrEngine();
  auto& net = Pic("pctShearStereonet", 2);
  ::Picture& p = net.Surface();
  const float cx = p.ScaleWidth() / 2, cy = p.ScaleHeight() / 2, rad = 0.9f * std::min(cx, cy);
  // A point near a datum, off the net's centre lines.
  float x = 0, y = 0;
  int row = 0;
  // The offsets start at a seventh and a ninth of the radius and only grow, so the point found
  // lies off both centre lines, where lines of the net could be taken for the cross.
  for (float dx = rad / 7; dx <= rad && !row; dx += rad / 30)
    for (float dy = rad / 9; dy <= rad && !row; dy += rad / 30)
      if ((row = e.ClosestDataRow(2, cx + dx, cy + dy, 2.0f)) > 0) {
        x = cx + dx;
        y = cy + dy;
      }
  ASSERT_GT(row, 0) << "no datum on the net";
  // The button goes down before the first snapshot. Whatever the press itself draws is then wiped
  // by the Cls below, and the move alone accounts for the difference.
  net.UserMouseDown(forms::vbLeftButton, 0, x, y);
  p.AutoRedraw(false);
  p.Cls();
  // The picture's pixels before and after the cursor is held there.
  const float ux = p.FromPixelX(1) - p.FromPixelX(0), uy = p.FromPixelY(1) - p.FromPixelY(0);
  // Turns the net's coordinates back into pixels. With 15 units to a pixel and an origin of 0, x =
  // 1807 gives 120.47 and so pixel 120.
  const int px = static_cast<int>(std::lround((x - p.FromPixelX(0)) / ux));
  const int py = static_cast<int>(std::lround((y - p.FromPixelY(0)) / uy));
  const int w = static_cast<int>(std::lround(p.ScaleWidth() / ux)), h = static_cast<int>(std::lround(p.ScaleHeight() / uy));
  auto at = [&](int i, int j) { return p.Point(p.FromPixelX(static_cast<float>(i)), p.FromPixelY(static_cast<float>(j))); };
  // Takes three pixels across the horizontal line for each column, then three across the vertical
  // line for each row, 3 * (w + h) values in all. The comparison below relies on this grouping by
  // threes.
  auto snapshot = [&] {
    std::vector<int> v;
    for (int i = 0; i < w; ++i)
      for (int k = -1; k <= 1; ++k) v.push_back(at(i, py + k));
    for (int j = 0; j < h; ++j)
      for (int k = -1; k <= 1; ++k) v.push_back(at(px + k, j));
    return v;
  };
  const std::vector<int> before = snapshot();
  net.UserMouseMove(forms::vbLeftButton, 0, x, y);
  EXPECT_EQ(ps->PointerPart().ClosestDataRow(), row);
  const std::vector<int> after = snapshot();
  ASSERT_EQ(before.size(), after.size());
  // Along the whole width and height, one of the three pixels across each line of the cross
  // has changed.
  int unchanged = 0, samples = 0;
  // A group counts as unchanged only if all three of its pixels are as before, so a cross drawn
  // with an outline also counts as shown where its middle happens to match the picture.
  for (std::size_t i = 0; i + 2 < before.size(); i += 3) {
    ++samples;
    unchanged += before[i] == after[i] && before[i + 1] == after[i + 1] && before[i + 2] == after[i + 2];
  }
  // One group in twenty may stay the same, as where the cross meets pixels already of its colours.
  // A picture of 200 by 100 pixels has 300 groups and may keep 15.
  EXPECT_LE(unchanged, samples / 20) << "the cross does not show on the net";
  net.UserMouseUp(forms::vbLeftButton, 0, x, y);
}

// ---- Rose tab -------------------------------------------------------------------------------------

TEST_F(MethodTabs, TheSectionBoxesDrawTheSectionViewAndMoveTheirBars) {
  OpenTab(2);
  cProcessingRosesInterface& e = ps->RosesEngine();
  auto& dip = Text("txtRosesPlaneSection", 0);
  auto& dipBar = ps->Ctl<forms::HScrollBar>("hscPlaneSection", 0);
  // The section view chosen: its frame shows.
  Combo("cmbRosesView").UserSelect(6);
  EXPECT_EQ(e.RoseView, RoseView::ApparentDip);
  // Remembered because the boxes below change the engine's view, and the list must still stand on
  // the same entry afterwards.
  const int view = Combo("cmbRosesView").ListIndex();
  struct Case {
    const char* sep;
    const char* typed;
    float drawn;
    int bar;
  };
  // The section is drawn at the exact value, while the bar holds whole numbers: 44.5 leaves it at
  // 44. The middle case enters the same angle with a decimal comma, under the matching separator.
  for (const Case& c : {Case{".", "45", 45, 45}, Case{",", "44,5", 44.5f, 44}, Case{".", "44.5", 44.5f, 44}}) {
    SCOPED_TRACE(c.typed);
    ScopedDecimalSeparator sep{c.sep};
    // The engine is put on another view before each entry, so finding the section view afterwards
    // shows that the entry has drawn it.
    e.RoseView = RoseView::PlanesLinesStereonets;
    Enter(dip, c.typed);
    EXPECT_EQ(e.RoseView, RoseView::ApparentDip);
    EXPECT_FLOAT_EQ(e.SectionDip(), c.drawn);
    EXPECT_EQ(dipBar.Value(), c.bar);
    EXPECT_EQ(dip.Text(), c.typed) << "the bar moved quietly";
    EXPECT_FALSE(ps->Flags().bControlInitializing);
  }
  EXPECT_EQ(Combo("cmbRosesView").ListIndex(), view);

  // The strike bar shows its value and draws the section.
  e.RoseView = RoseView::PlanesLinesStereonets;
  ps->Ctl<forms::HScrollBar>("hscPlaneSection", 1).UserScrollTo(90);
  EXPECT_EQ(Text("txtRosesPlaneSection", 1).Text(), "90");
  EXPECT_EQ(e.RoseView, RoseView::ApparentDip);
  EXPECT_FLOAT_EQ(e.SectionStrike(), 90);

  // "Adjust to dip-direction" with a strike that is no direction ends silently.
  e.RoseView = RoseView::PlanesLinesStereonets;
  // One text is no number and the other lies beyond the 360 degrees of a circle. In both cases the
  // view set above has to remain, and the flag must not stay set after the early end.
  for (const char* strike : {"abc", "400"}) {
    Text("txtRosesPlaneSection", 1).Text(strike);
    ps->Ctl<forms::Control>("cmdRoses_Section", 1).Click();
    EXPECT_EQ(e.RoseView, RoseView::PlanesLinesStereonets) << strike;
    EXPECT_FALSE(ps->Flags().bControlInitializing);
  }
  // "Go" draws the section with the texts as they stand.
  Text("txtRosesPlaneSection", 1).Text("120");
  ps->Ctl<forms::CommandButton>("cmdRoses_Section", 0).UserClick();
  EXPECT_EQ(e.RoseView, RoseView::ApparentDip);
  EXPECT_FLOAT_EQ(e.SectionStrike(), 120);
  // The buttons the user presses: "Adjust to dip-direction" in the section frame, "Subset
  // selection & color" in the rose parameters, which opens the subset selection window.
  e.RoseView = RoseView::PlanesLinesStereonets;
  Text("txtRosesPlaneSection", 1).Text("30");
  ps->Ctl<forms::CommandButton>("cmdRoses_Section", 1).UserClick();
  EXPECT_EQ(e.RoseView, RoseView::ApparentDip);
  // Pairs each button with the frame it has to lie in: buttons 0 and 1 in frame 1, button 2 in
  // frame 2.
  for (const auto& [button, frame] : {std::pair{0, 1}, {1, 1}, {2, 2}}) {
    const forms::Control* in = ps->Ctl<forms::CommandButton>("cmdRoses_Section", button).Container();
    ASSERT_NE(in, nullptr);
    EXPECT_EQ(in->Name() + "(" + std::to_string(in->Index()) + ")", "FraRose(" + std::to_string(frame) + ")");
  }
  EXPECT_FALSE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
  auto& bySubset = ps->Ctl<forms::CheckBox>("chkRose", 3);
  // The subset button shows only while this box is checked. The box is clicked only if it is off,
  // since a click on a checked box would hide the button.
  if (bySubset.Value() != 1) bySubset.UserClick();
  ASSERT_TRUE(ps->Ctl<forms::CommandButton>("cmdRoses_Section", 2).Visible());
  ps->Ctl<forms::CommandButton>("cmdRoses_Section", 2).UserClick();
  EXPECT_TRUE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgSubsetSelection));
}

TEST_F(MethodTabs, ARosePictureIsTheCopyTargetUntilItLosesTheFocus) {
  OpenTab(2);
  auto& rose = Pic("pctRose", 0);
  int popups = 0;
  forms::Application::ScopedPopupHandler popup(
      [&](forms::Form&, forms::Menu&, int, std::optional<float>, std::optional<float>) -> forms::Menu* {
        ++popups;
        return nullptr;
      });
  // A left click first gives the picture the focus, then a right press asks for the menu. The
  // single popup counted afterwards belongs to the right button alone.
  rose.UserMouseDown(forms::vbLeftButton, 0, 5, 5);
  rose.UserMouseUp(forms::vbLeftButton, 0, 5, 5);
  rose.UserMouseDown(forms::vbRightButton, 0, 5, 5);
  EXPECT_EQ(popups, 1);
  EXPECT_TRUE(ps->PointerPart().RoseHasFocus()[0]);
  EXPECT_EQ(rose.Appearance(), forms::vb3D);
  EXPECT_TRUE(Menu("mnuEditCopy").Enabled());
  // A click on the list moves the focus away; the picture then has to drop its raised look and its
  // mark as copy target together.
  Combo("cmbRosesView").UserClick();
  EXPECT_FALSE(ps->PointerPart().RoseHasFocus()[0]);
  EXPECT_EQ(rose.Appearance(), forms::vbFlat);

  // Another view lays the pictures out again and draws it.
  Combo("cmbRosesView").UserSelect(3);
  EXPECT_EQ(ps->RosesEngine().RoseView, RoseView::AxesOrientationStereonet);
  // The progress bar must be hidden again once the new view has been drawn.
  EXPECT_FALSE(ps->Ctl<forms::Control>("pgbProgress", 2).Visible());
}

}  // namespace
}  // namespace datasheet_test
