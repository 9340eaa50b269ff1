// The P-B-T tab as a user drives it on the sample file after its run: the threshold bar and its
// factor, the initial data count, the enabling of Next and Auto Reject, the separation commands
// Next, Previous and Auto Reject with their question, undo copy and stored lines, and the
// picking of nuclei on an axis net.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engines/cProcessingPBTInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/VScrollBar.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingTabControls.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

// Plays a user's actions on the P-B-T tab and compares its controls, the grid's working indexes,
// the engine's counts and the lines of the solution file before and after. OpenTab must come first
// in a test of this fixture, since it opens the worksheet and sets the engine pointer that the
// tests and helpers use. The tests mostly compare snapshots taken by the helpers, not fixed
// numbers of the sample. MeanDeviation puts a chosen mean into the engine's result, so that limits
// can be tried whatever the sample's spread.
class PbtTab : public SampleProcessingWindow {
 protected:
  cProcessingPBTInterface* e = nullptr;

  void OpenTab() {
    OpenSampleInProcessing([](const forms::TreeNode& n) { return n.Key().back() != '9'; });
    ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(4);
    e = &ps->PBTEngine();
    // The initial-count test types 12 and expects it to be replaced by a larger data count, so a
    // sample with 12 data or fewer would not do.
    ASSERT_GT(e->DataCount(), 12);
  }
  forms::CommandButton& Button(int i) { return ps->Ctl<forms::CommandButton>("CmdPbt", i); }
  forms::TextBox& Box(int i) { return ps->Ctl<forms::TextBox>("TxtPBT", i); }
  forms::VScrollBar& Bar() { return ps->Ctl<forms::VScrollBar>("VScPBT"); }
  forms::Menu& Menu(const char* name) { return ps->Ctl<forms::Menu>(name); }
  forms::PictureBox& Net(int i) { return ps->Ctl<forms::PictureBox>("pctPBT", i); }
  std::string Value(int i) { return Label("lblPBTValue", i).Caption(); }
  // The run's result with another mean deviation, handed back whole as a run leaves it.
  void MeanDeviation(float mean) {
    // The result is copied and only its mean is changed, so everything else stays as the run left
    // it.
    PbtResult r = e->Result();
    r.DevMean = mean;
    e->PresentResult(r);
  }
  std::vector<std::string> Indexes() {
    std::vector<std::string> v;
    // Fixed rows are skipped, so element i belongs to grid row FixedRows() + i; the undo check
    // relies on that offset.
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) v.push_back(Grid().TextMatrix(r, pg::colWorkingIndex));
    return v;
  }
  int Rejected() {
    int n = 0;
    // Only an index of three or more characters ending in 9 counts as rejected: "19" does not,
    // "119" does. The condition adds 0 or 1.
    for (const std::string& i : Indexes()) n += i.size() >= 3 && i.back() == '9';
    return n;
  }
  int SolutionLines() {
    std::vector<std::string> lines;
    // A solution file that cannot be read counts as no lines, so a test can take its starting
    // count before one has been written.
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(Path("sample.ovx")), lines)) return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
  void ExpectIdle() {
    EXPECT_EQ(ps->MousePointer(), forms::vbDefault);
    EXPECT_FALSE(ps->Flags().bPBTvscTreshold_ChangeDesactivate);
    EXPECT_TRUE(Grid().Redraw());
  }
  // A point of axis net s (inside the net, off its centre by the fractions given).
  std::pair<float, float> NetPoint(float fx, float fy) {
    // The fractions are of the net's radius, so (0.5, 0) lies halfway out from the centre; a point
    // stays inside while fx² + fy² is below 1.
    return {e->AxisNetCx() + fx * e->AxisNetRadius(), e->AxisNetCy() + fy * e->AxisNetRadius()};
  }
};

// ---- Threshold and enabling ---------------------------------------------------------------------

TEST_F(PbtTab, TheBarSetsTheFactorInTenthsAndRecountsUnlessGuarded) {
  OpenTab();
  ASSERT_GT(Bar().Max(), 2);
  const int top = e->NonCompatibleCount();
  Bar().UserLine(+1);
  Bar().UserLine(+1);
  // The factor falls as the bar goes down: (Max - Value) / 10. With a Max of 30, two steps from
  // the top give 2.8.
  EXPECT_EQ(Box(0).Text(), mOrvaneMain::RoundedToLocaleString((Bar().Max() - 2) / 10.0, 1));
  EXPECT_GE(e->NonCompatibleCount(), top);
  EXPECT_EQ(Value(29), std::to_string(e->NonCompatibleCount()));

  // While the guard is set the bar moves alone.
  const std::string factor = Box(0).Text();
  ps->Flags().bPBTvscTreshold_ChangeDesactivate = true;
  Bar().UserLine(+1);
  EXPECT_EQ(Box(0).Text(), factor);
  ps->Flags().bPBTvscTreshold_ChangeDesactivate = false;
}

TEST_F(PbtTab, AutoRejectFollowsTheRoundedMeanDeviationAndNextTheCount) {
  OpenTab();
  struct Case {
    float mean;
    bool enabled;
  };
  // The cases fit a limit of 20 on the mean rounded to a whole number: 19.5 rounds to 20 and
  // enables Auto Reject, 19.4 rounds to 19 and does not.
  for (const Case& c : {Case{19.5f, true}, Case{19.4f, false}, Case{25.0f, true}, Case{12.0f, false}}) {
    SCOPED_TRACE(c.mean);
    MeanDeviation(c.mean);
    Label("lblPBTValue", 13).Caption(mOrvaneMain::RoundedToLocaleString(c.mean, 1) + " ");
    EXPECT_EQ(Button(0).Enabled(), c.enabled);
    EXPECT_EQ(Menu("mnuReject").Enabled(), c.enabled);
  }

  // A click on the non-compatible count: none disables Next and Auto Reject, some enable Next.
  MeanDeviation(30);
  Label("lblPBTValue", 13).Caption("30");
  while (e->NonCompatibleCount() > 0 && Bar().Value() > 0) Bar().UserLine(-1);
  // The largest factor may still leave non-compatible data; the disabled case is then passed over,
  // while the enabled case below must be reached.
  if (e->NonCompatibleCount() == 0) {
    Label("lblPBTValue", 29).UserClick();
    EXPECT_FALSE(Button(2).Enabled());
    EXPECT_FALSE(Menu("mnuNext").Enabled());
    EXPECT_FALSE(Button(0).Enabled());
  }
  while (e->NonCompatibleCount() == 0 && Bar().Value() < Bar().Max()) Bar().UserLine(+1);
  ASSERT_GT(e->NonCompatibleCount(), 0);
  Label("lblPBTValue", 29).UserClick();
  EXPECT_TRUE(Button(2).Enabled());
  EXPECT_TRUE(Menu("mnuNext").Enabled());
}

// ---- Initial data count -------------------------------------------------------------------------

TEST_F(PbtTab, TheInitialCountTakesTheDataCountAndTheRatio) {
  OpenTab();
  const int n = e->DataCount();
  const int lines = SolutionLines();
  Box(1).UserClick();
  Box(1).UserType("&\xc3\xa9");  // the AZERTY keys of 1 and 2
  EXPECT_EQ(Box(1).Text(), "12");
  Box(1).UserKey(13, 0, 13);
  // 12 is below the number of data in use, so Enter replaces it with n, and n of n gives 100 %;
  // the accepted count adds one line to the solution file.
  EXPECT_EQ(Box(1).Text(), std::to_string(n));
  EXPECT_EQ(Value(30), "100 %");
  EXPECT_EQ(e->ResetInitialDataNumber(), n);
  EXPECT_EQ(SolutionLines(), lines + 1);

  // A larger count: the ratio of the data left.
  Box(1).Text(std::to_string(n * 2));
  Box(1).UserKey(13, 0, 13);
  EXPECT_EQ(Value(30), "50 %");
  EXPECT_EQ(e->ResetInitialDataNumber(), n * 2);

  // No number, or nothing on either side: nothing changes.
  for (const char* text : {"", ","}) {
    Box(1).Text(text);
    Box(1).UserKey(13, 0, 13);
    EXPECT_EQ(Box(1).Text(), text);
    EXPECT_EQ(Value(30), "50 %");
  }
  auto& tree = ps->Ctl<forms::TreeView>("tvwSubsetManager");
  // Unchecking each checked node whose key begins with Subset or Set empties the selection; the
  // tab is then left and entered again before the engine's count is read as 0.
  for (forms::TreeNode* node : tree.Nodes())
    if ((node->Key().rfind("Subset", 0) == 0 || node->Key().rfind("Set", 0) == 0) && node->Checked())
      tree.UserToggleCheck(*node);
  if (ps->Ctl<forms::CommandButton>("cmdUpdate").Enabled()) ps->Ctl<forms::CommandButton>("cmdUpdate").UserClick();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(3);
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(4);
  ASSERT_EQ(e->DataCount(), 0);
  const std::string ratio = Value(30);
  const int before = SolutionLines();
  // 0 of 0 gives no ratio, so Enter must neither change the percentage nor store a line.
  Box(1).Text("0");
  Box(1).UserKey(13, 0, 13);
  EXPECT_EQ(Value(30), ratio);
  EXPECT_EQ(SolutionLines(), before);
}

// ---- Separation commands ------------------------------------------------------------------------

TEST_F(PbtTab, NextSeparatesAtTheFactorShownAndPreviousStepsBack) {
  OpenTab();
  const std::vector<std::string> before = Indexes();
  const int all = e->DataCount();
  while (e->NonCompatibleCount() == 0 && Bar().Value() < Bar().Max()) Bar().UserLine(+1);
  const int shown = e->NonCompatibleCount();
  ASSERT_GT(shown, 0);
  const std::string factor = Box(0).Text();
  const int lines = SolutionLines();

  Button(2).UserClick();
  EXPECT_EQ(Rejected(), shown) << "separated at the factor " << factor;
  EXPECT_EQ(e->DataCount(), all - shown);
  EXPECT_TRUE(Button(1).Enabled());
  EXPECT_EQ(SolutionLines(), lines + 1);
  EXPECT_TRUE(ps->IndexChanged());
  ExpectIdle();

  Button(1).UserClick();
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(e->DataCount(), all);
  EXPECT_FALSE(Button(1).Enabled());
  // Each command stores its own line, so stepping back adds a second one and does not remove the
  // first.
  EXPECT_EQ(SolutionLines(), lines + 2);
  ExpectIdle();

  // The menu bar presses the same buttons.
  Menu("mnuNext").UserClick();
  EXPECT_GT(Rejected(), 0);
  Menu("mnuPrevious").UserClick();
  EXPECT_EQ(Indexes(), before);
}

TEST_F(PbtTab, AutoRejectAsksAboveTheLimitOnlyWithOneByOne) {
  OpenTab();
  // A click toggles the box, so it is only clicked when not yet checked; the question depends on
  // removal one by one.
  if (ps->Ctl<forms::CheckBox>("chkSmoothing", 7).Value() != forms::vbChecked)
    ps->Ctl<forms::CheckBox>("chkSmoothing", 7).UserClick();
  const int valid = e->ShownValidCount();
  ASSERT_EQ(Value(16), std::to_string(valid));
  const std::vector<std::string> before = Indexes();

  // One below the valid count puts the data just over the limit; further down the limit equals the
  // count and no question comes, so the comparison is strict.
  ps->AutoRefreshLimit(valid - 1);
  box.Answer(vb::vbNo);
  Button(0).Enabled(true);
  Button(0).UserClick();
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt,
            "Large number of data and Removal 1 by 1 checked: This will be a (very) long process\r\n"
            "Do you really want to continue? ");
  EXPECT_EQ(box.Last().title, "Automatic separation using PBT method");
  EXPECT_EQ(box.Last().style, vb::vbYesNo);
  EXPECT_EQ(Indexes(), before);
  EXPECT_FALSE(Menu("mnuEditUndo").Visible());

  // Previous and Next never ask; at the limit Auto Reject does not either.
  box.Reset();
  Button(2).Enabled(true);
  Button(2).UserClick();
  Button(1).UserClick();
  ps->AutoRefreshLimit(valid);
  Button(0).Enabled(true);
  Button(0).UserClick();
  EXPECT_EQ(box.Count(), 0);
}

TEST_F(PbtTab, AutoRejectPassesTakeTheUndoCopyAndEndBelowTheMinimumMean) {
  OpenTab();
  const std::vector<std::string> before = Indexes();
  const int lines = SolutionLines();
  std::vector<std::pair<int, float>> processed;  // nd and mean deviation after each re-processing
  e->SortResults = [&] { processed.emplace_back(e->DataCount(), e->Result().DevMean); };
  MeanDeviation(40);  // the passes start whatever the sample's spread
  Button(0).Enabled(true);
  Button(0).UserClick();
  ASSERT_FALSE(processed.empty());
  EXPECT_LE(processed.size(), 11u);
  // Every pass but the last began with more than 4 data and a mean of 20 or more.
  for (std::size_t i = 0; i + 1 < processed.size(); ++i) {
    EXPECT_NE(processed[i].first, 4);
    // Here the mean is rounded to one decimal: 19.96 gives 20.0 and lets another pass follow,
    // 19.94 gives 19.9 and does not.
    EXPECT_GE(mOrvaneMain::RoundHalfEven(processed[i].second, 1), 20.0);
  }
  EXPECT_GT(Rejected(), 0);
  // The undo column must hold the indexes from before the first pass, not those between passes, or
  // Undo would only go back part of the way.
  for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r)
    EXPECT_EQ(Grid().TextMatrix(r, pg::colUndo), before[static_cast<std::size_t>(r - Grid().FixedRows())]);
  EXPECT_EQ(Menu("mnuEditUndo").Caption(), "Undo Reject data");
  EXPECT_TRUE(Menu("mnuEditUndo").Visible());
  EXPECT_FALSE(Button(0).Enabled());
  EXPECT_FALSE(Menu("mnuReject").Enabled());
  EXPECT_EQ(SolutionLines(), lines + 1);
  ExpectIdle();
  Menu("mnuEditUndo").UserClick();
  EXPECT_EQ(Indexes(), before);

  // A mean of 19.5 offers the command but makes no pass: the tab is redrawn, stored and counted.
  processed.clear();
  // 19.5 lies between the two limits: rounded to a whole number it is 20 and enables the button,
  // to one decimal it stays under 20.0 and no pass starts.
  MeanDeviation(19.5f);
  Label("lblPBTValue", 13).Caption("19.5");
  ASSERT_TRUE(Button(0).Enabled());
  const int stored = SolutionLines();
  Button(0).UserClick();
  EXPECT_TRUE(processed.empty());
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(SolutionLines(), stored + 1);
}

// ---- Nuclei ---------------------------------------------------------------------------------------

TEST_F(PbtTab, ThreeNucleiOnTheBNetSeparateItsAxes) {
  // The lines compared below are formatted with the decimal separator in force, so it is fixed for
  // the whole test.
  ScopedDecimalSeparator comma{","};
  OpenTab();
  auto& count = ps->Ctl<forms::ComboBox>("cmbStatSubsets", 2);
  auto& results = ps->Ctl<forms::TextBox>("txtStatResults", 2);
  auto& assess = ps->Ctl<forms::CommandButton>("cmdStatSubsets", 2);
  // The main net clicked first, then the b net: the count list shows with its caption.
  Net(0).UserMouseDown(forms::vbLeftButton, 0, 5, 5);
  Net(0).UserMouseUp(forms::vbLeftButton, 0, 5, 5);
  EXPECT_FALSE(count.Visible());
  auto [cx, cy] = NetPoint(0, 0);
  Net(2).UserMouseDown(forms::vbLeftButton, 0, cx, cy);
  Net(2).UserMouseUp(forms::vbLeftButton, 0, cx, cy);
  EXPECT_EQ(ps->PointerPart().CurrentPBTPicture(), 2);
  EXPECT_EQ(Label("lblPBTan", 32).Caption(), "b axis subsets");
  EXPECT_TRUE(count.Visible());

  count.UserSelect(2);  // "3"
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtPBTLimAngle").Text(), "Limiting cone angle");
  const std::string header =
      "Separation of b axes, limiting angle : " + mOrvaneMain::SingleToLocaleString(e->ActiveLimitAngle(2)) + "\xc2\xb0";
  EXPECT_EQ(ps->TabControlsPart().StatSeparationText()[0], header);
  EXPECT_TRUE(ps->TabControls().PBTPicking(2).bPicking);

  // The preview follows the cursor; each left click keeps one nucleus.
  const std::vector<std::pair<float, float>> at = {NetPoint(0.5f, 0), NetPoint(-0.5f, 0.2f), NetPoint(0, -0.6f)};
  std::string expected = header;
  for (std::size_t k = 0; k < at.size(); ++k) {
    SCOPED_TRACE(k);
    Net(2).UserMouseMove(0, 0, at[k].first, at[k].second);
    float pl = 0, az = 0;
    e->NetCoordinates(2, at[k].first, at[k].second, pl, az);
    const std::string line = cProcessingTabControls::NucleusLine(static_cast<int>(k) + 1, pl, az);
    // The move alone shows the coming line under those already kept; expected grows only after the
    // click, so previews that piled up would fail here.
    EXPECT_EQ(results.Text(), expected + "\r\n" + line);
    EXPECT_FALSE(ps->PBTNucleiSeparationDone());
    Net(2).UserMouseDown(forms::vbLeftButton, 0, at[k].first, at[k].second);
    Net(2).UserMouseUp(forms::vbLeftButton, 0, at[k].first, at[k].second);
    expected += "\r\n" + line;
    // Nuclei are numbered from 1 and the second index is the net: the first click, k = 0, is found
    // at [1][2].
    EXPECT_FLOAT_EQ(e->NucleusPlunges()[k + 1][2], pl);
    EXPECT_FLOAT_EQ(e->NucleusAzimuths()[k + 1][2], az);
  }
  // The third click completes the count chosen: picking ends by itself and the separation is done
  // for net 2.
  EXPECT_FALSE(ps->TabControls().PBTPicking(2).bPicking);
  EXPECT_EQ(e->Subsets(2), 3);
  EXPECT_EQ(e->SeparationIndex(), 2);
  EXPECT_TRUE(assess.Visible());
  EXPECT_TRUE(ps->PBTNucleiSeparationDone());

  // "1" disarms and redraws the distributions.
  count.UserSelect(0);
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtPBTLimAngle").Text(), "Limit. intersect. angle");
  EXPECT_TRUE(results.Text().empty());
  EXPECT_FALSE(e->PlotSeparation());
}

TEST(PbtNucleusLine, PlungeAndAzimuthArePaddedWithTheSeparator) {
  struct Case {
    const char* sep;
    int n;
    float pl, az;
    const char* text;
  };
  // Plunge is padded to two digits and azimuth to three before the separator, with one decimal: 5
  // becomes 05,0, 45 becomes 045,0 and 62.26 becomes 62.3.
  for (const Case& c : {Case{",", 2, 5, 45, "Nucleus 2  Plunge: 05,0  Azim.: 045,0"},
                        Case{".", 1, 62.26f, 301.04f, "Nucleus 1  Plunge: 62.3  Azim.: 301.0"},
                        Case{".", 5, 90, 0, "Nucleus 5  Plunge: 90.0  Azim.: 000.0"}}) {
    ScopedDecimalSeparator sep{c.sep};
    EXPECT_EQ(cProcessingTabControls::NucleusLine(c.n, c.pl, c.az), c.text);
  }
}

}  // namespace
}  // namespace datasheet_test
