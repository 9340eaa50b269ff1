// The rose tab's engine: settings, intake, views, frames, sub-diagrams and the section.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <regex>
#include <sstream>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingRosesInterface.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "graphics/test_figure_support.h"
#include "platform/forms/Picture.h"

#include "geometry/cOrvaneSub.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/HScrollBar.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/ProcessingOptionKeys.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/RoseTabBinding.h"

namespace {

using processing_test::DataRow;
using processing_test::MakeDataRow;
namespace pg = ProcessingGridColumns;

// Arguments follow the grid's order of dip, dip direction, plunge, azimuth, sense and working
// index, with the sixth value left blank. Text left out stays empty, so a plane alone stops after
// the direction, and a line alone passes "" for the first two.
DataRow Row(const std::string& id, const std::string& type, const std::string& dip, const std::string& dir,
            const std::string& pl = "", const std::string& az = "", const std::string& sense = "",
            const std::string& index = "1") {
  return MakeDataRow(id, type, {dip, dir, pl, az, sense, "", index});
}

// Each test builds its own sheet, so settings, section boxes and drawings do not carry over from
// one test to the next. The usual order is settings, Load, then ProcessRoses or Svg, because
// drawing uses what the last intake took.
struct Sheet : processing_test::ProcessingSheetFixture {
  cProcessingRosesInterface engine;
  Sheet() {
    BindRosesEngine(engine, sheet, link);
    ChangeSettings(engine, [&](EngineSettings& v) { v.Net.DisplayTitle = true; });
    ChangeSettings(engine, [&](EngineSettings& v) { v.Net.DisplayDetails = true; });
    ChangeSettings(engine, [&](EngineSettings& v) { v.Net.DataColorPalette = true; });
    // Bin setting 2 gives classes of 5 degrees: the vertical test below finds 85 to 90 degrees as
    // one petal.
    ChangeSettings(engine, [&](EngineSettings& v) { v.Rose.RoseBinSize = 2; });
    ChangeSettings(engine, [&](EngineSettings& v) { v.Graphics.Singles.fill(1); });
    // All six pictures get the same square size, so drawings and frame ratios can be compared
    // between tests.
    for (int k = 0; k <= 5; ++k) {
      Pic(k).Width(3600);
      Pic(k).Height(3600);
    }
  }
  forms::PictureBox& Pic(int k) { return sheet.Ctl<forms::PictureBox>("pctRose", k); }
  std::string Cell(int r, int c) { return grid.TextMatrix(r, c); }
  // The rows are written as selected before the transfer, which takes selected rows alone. With
  // process left false a test gets the intake and asks for its drawings itself.
  void Load(const std::vector<DataRow>& rows, bool process = false) {
    FillSelected(rows);
    engine.TransferData(process);
  }
  // Non-white pixels of a picture.
  int Inked(int k) {
    ::Picture& p = Pic(k).Surface();
    // The scale must be in pixels before the loops, because both their limits and the points they
    // read are taken in the picture's scale. The mode stays set after the call.
    p.ScaleMode(vb::vbPixels);
    // Every second pixel is sampled in both directions, so the count is about a quarter of the
    // inked pixels: good for telling blank from drawn, not for measuring. The mask drops the bits
    // above the three colour bytes before the comparison with white.
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); x += 2)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); y += 2) n += (p.Point(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  }
  // The SVG text of picture k of view v, drawn with the switch on.
  std::string Svg(int view, int k) {
    // The result is dereferenced unchecked, so the view must be one of 0 to 7. The engine keeps
    // this view after the call.
    engine.RoseView = *RoseViewOf(view);
    engine.SetExports(ExportSwitches{.SVG = true});
    engine.ProcessRoses(false, true, k);
    // The switches go back to all off before the text is read: the text stays in the engine, and a
    // later ProcessRoses does not export by accident.
    engine.SetExports(ExportSwitches{});
    return engine.SVGgraphic(k);
  }
};

}  // namespace

TEST(RoseSettings, StyleCopiesTextGettersAndIndexErrors) {
  cProcessingRosesInterface e;
  // The getter is expected to return a little more than the stored width: 1.5 comes back as 1.51.
  ChangeSettings(e, [&](EngineSettings& v) { v.Graphics.Singles[3] = 1.5f; });
  EXPECT_FLOAT_EQ(e.sngNet_BorderLineWidth(), 1.51f);
  struct Slot { int slot; int (cProcessingRosesInterface::*copy)() const; };
  // Each getter is paired with the slot it must read, and each slot gets a value of its own (slot
  // 2 gets 1002, slot 19 gets 1019), so a getter reading another slot fails.
  for (const Slot& s : {Slot{2, &cProcessingRosesInterface::lngNet_FillColor}, Slot{3, &cProcessingRosesInterface::lngNet_BorderColor},
                        Slot{18, &cProcessingRosesInterface::lngRose_BorderColor},
                        Slot{19, &cProcessingRosesInterface::lngRose_FillColor}}) {
    ChangeSettings(e, [&](EngineSettings& v) { v.Graphics.Longs[s.slot] = 1000 + s.slot; });
    EXPECT_EQ((e.*s.copy)(), 1000 + s.slot);
  }
  // Slot 4 has no getter in the table; writing it must leave the fill colour of slot 2 at 1002.
  ChangeSettings(e, [&](EngineSettings& v) { v.Graphics.Longs[4] = 77; });
  EXPECT_EQ(e.lngNet_FillColor(), 1002);
  for (int i = 0; i <= 5; ++i) {
    EXPECT_EQ(e.EPSgraphic2(i), "");
    EXPECT_EQ(e.DXFgraphic2(i), "");
  }
  // Pictures run from 0 to 5, so these are the nearest indexes outside on either side; both must
  // throw rather than read a neighbour.
  for (int bad : {-1, 6}) {
    EXPECT_THROW(e.EPSgraphic(bad), std::out_of_range);
    EXPECT_THROW(e.DXFgraphic2(bad), std::out_of_range);
  }
  EXPECT_THROW(e.Settings().Graphics.Long(32), std::out_of_range);
  // Still the value the loop left in slot 19: neither the write to slot 4 nor the refused reads
  // changed it.
  EXPECT_EQ(e.lngRose_FillColor(), 1019);
}

// All data here have weight factor 2. Mode 0 keeps it as 2, mode 1 squares it to 4 and mode 2
// gives 100, which is ten to the power 2. With weighting off the weight is 1, whatever the mode.
TEST(RoseSettings, WeightingByMode) {
  struct Case { int mode; bool on; float weight; };
  for (const Case c : {Case{0, true, 2}, Case{1, true, 4}, Case{2, true, 100}, Case{1, false, 1}}) {
    SCOPED_TRACE(c.mode);
    cProcessingRosesInterface e;
    RoseInput in;
    in.Planes.Add({}, 2, 0, false, 2, 1);
    in.Axes.Add({}, 2, 0, false, 2, 1);
    // The data go in before the options change, so the expected weights show that data already
    // held follow the new options without another intake.
    e.Data(in);
    ChangeOptions(e, [&](ProcessingOptionValues& o) {
      o.WeightingMode = c.mode;
      o.Weighting = c.on;
    });
    EXPECT_FLOAT_EQ(e.Data().Planes.Weight(1), c.weight);
    EXPECT_FLOAT_EQ(e.Data().Axes.Weight(1), c.weight);
  }
}

TEST(RoseSettings, FormatGridTitlesAndWidths) {
  Sheet s;
  s.Fill({Row("F1", "1", "45", "300", "30", "020", "NX")});
  s.engine.FormatGrid();
  struct Col { int col; const char* title; int width; };
  for (const Col c : {Col{15, "Strike dir.", 900}, Col{16, "Pitch angle", 1000}, Col{17, "Rake angle", 1100},
                      Col{18, "Apparent dip", 1200}}) {
    EXPECT_EQ(s.grid.TextMatrix(1, c.col), c.title);
    EXPECT_EQ(s.grid.ColWidth(c.col), c.width);
  }
  // A width of 0 hides the column: 19 to 23 and 38 are hidden while 24 stays visible.
  for (int c = 19; c <= 23; ++c) EXPECT_EQ(s.grid.ColWidth(c), 0) << c;
  EXPECT_EQ(s.grid.ColWidth(24), 4000);
  EXPECT_EQ(s.grid.ColWidth(38), 0);
  // Comparing the whole list fixes both the calls and their order; an extra or repeated call to
  // the link fails too.
  EXPECT_EQ(s.link.calls, (std::vector<std::string>{"ActiveTitle()", "ColumnHeaders"}));
}

// One row of each kind shows which lists it enters. Planes come from F1, F2, P4 and C9, lines from
// F1, F2 and L8. The current of C9 goes to its own list and not among the lines, and F2 gives a
// pitch but no rake because its sense is XX.
TEST(RoseIntake, ListsByTypeStrikesPitchesAndRakes) {
  ScopedDecimalSeparator sep(".");
  Sheet s;
  s.Load({Row("F1", "1", "45", "300", "30", "000", "NX"),   // strike 30
          Row("F2", "1", "45", "100", "40", "100", "XX"),   // strike 10, no rake
          Row("P4", "4", "45", "000"),                      // plane only, strike 90
          Row("L8", "8", "", "", "20", "050"),              // line only
          Row("C9", "9", "10", "200", "00", "120"),         // bedding and current direction
          Row("S10", "10", "", ""),                         // none of the lists
          MakeDataRow("X", "abc", {"30", "100", "", "", "", "", "3"})});
  const RoseInput& d = s.engine.Data();
  EXPECT_EQ(d.Planes.Count(), 4);
  EXPECT_EQ(d.Lines.Count(), 3);
  EXPECT_EQ(d.Currents.Count(), 1);
  EXPECT_EQ(d.Pitches.Count(), 2);
  EXPECT_EQ(d.Rakes.Count(), 1);
  EXPECT_EQ(d.SelectedCount, 7);
  // Six rows carry index 1; S10 is among them although it enters none of the lists.
  EXPECT_EQ(d.SubsetDataCount[1], 6);
  EXPECT_EQ(d.SubsetDataCount[3], 1);  // the row of no number type counts in its subset
  EXPECT_EQ(s.sheet.Ctl<forms::Label>("lblRosesSelectedDataValue").Caption(), "7");
  const int r = s.FirstDataRow();
  // A strike is the dip direction plus 90, brought below 180: 300 gives 390 and so 30, 100 gives
  // 190 and so 10, 0 gives 90, and 200 gives 290 and so 110.
  EXPECT_EQ(s.Cell(r, 15), "30");
  EXPECT_EQ(s.Cell(r + 1, 15), "10");
  EXPECT_EQ(s.Cell(r + 2, 15), "90");
  EXPECT_EQ(s.Cell(r + 4, 15), "110");
  // A current carries the strike of its bed as well as its own azimuth, so the two values come
  // from different parts of row C9.
  EXPECT_FLOAT_EQ(d.Currents[1].PlaneStrike, 110);
  EXPECT_FLOAT_EQ(d.Currents[1].Azimuth, 120);
  // The pitch of F1 and its rake (normal: negative); F2 keeps no rake.
  EXPECT_EQ(s.Cell(r + 1, 17), "");
  EXPECT_NE(s.Cell(r, 16), "");
  EXPECT_EQ(s.Cell(r, 17).substr(0, 1), "-");
  EXPECT_EQ(s.Cell(r + 3, 16), "");  // a line alone has no pitch
  // Data are counted from 1 in the lists, and each keeps the grid row it came from.
  EXPECT_EQ(d.Planes.Rows.RowOfDatum(1), r);
}

TEST(RoseIntake, PitchAndRakeTextsWithOneDecimalUnderBothSeparators) {
  for (const char* sep : {".", ","}) {
    SCOPED_TRACE(sep);
    ScopedDecimalSeparator scoped(sep);
    cOrvaneSub sub;
    // A plane 60/090 with a line of pitch 37.5: tan(plunge) = sin(37.5) tan(60)... checked from FindPitch.
    TakenRow row;
    row.Row = 2;
    row.Key = "1";
    row.Type = "1";
    row.Plane = "60/090";
    row.Line = "30/135";
    row.Sense = "RX";
    row.WeightFactor = "1";
    row.WorkingIndex = "1";
    const RoseInput in = MakeRoseInput({row}, {}, sub);
    float pitch = 0;
    std::string dir;
    sub.FindPitchFromPlungeAzimuth(60, 90, 30, 135, pitch, dir);
    // The expected text goes through the same locale conversion, so it carries the separator in
    // force. The pitch is rounded before it is made text, which keeps stray digits out.
    const std::string expected = mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven(pitch, 1)));
    // One fault yields three texts for the grid, and the second is the pitch. The count is
    // asserted first because the next lines index into the list.
    ASSERT_EQ(in.Cells.size(), 3u);
    EXPECT_EQ(in.Cells[1].Text, expected);
    // Two digits, a separator and one decimal make four characters, as in 90.0; a longer text
    // would mean the rounding was lost.
    EXPECT_LE(in.Cells[1].Text.size(), 4u);
  }
}

TEST(RoseIntake, NoSelectionAndSubsetCounts) {
  for (bool bySubset : {false, true}) {
    Sheet s;
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Rose.RoseBySubset = bySubset; });
    // Fill writes the row without selecting it, unlike Load, so the transfer finds nothing to
    // take.
    s.Fill({Row("F1", "1", "45", "300", "30", "000", "NX")});
    s.engine.TransferData(false);
    EXPECT_EQ(s.sheet.Ctl<forms::Label>("lblRosesSelectedDataValue").Caption(), "0");
    // With nothing taken, the undivided rose still counts as one set, while roses by subset have
    // none.
    EXPECT_EQ(s.engine.nRoseSubsets(), bySubset ? 0 : 1);
    EXPECT_EQ(s.engine.Data().Planes.Count(), 0);
  }
  Sheet s;
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Rose.RoseBySubset = true; });
  // Row B names two subsets but counts in one: the total is 2 with subsets 1 and 3 in use, so of
  // "2,3" the last index is the one that counts.
  s.Load({Row("A", "4", "45", "300", "", "", "", "1"), Row("B", "4", "45", "300", "", "", "", "2,3"),
          Row("C", "4", "45", "300", "", "", "", "1")});
  EXPECT_EQ(s.engine.nRoseSubsets(), 2);
  EXPECT_TRUE(s.engine.SubsetForRose(1));
  EXPECT_TRUE(s.engine.SubsetForRose(3));
  EXPECT_FALSE(s.engine.SubsetForRose(0));
}

TEST(RoseIntake, OneMessagePerFailingIntake) {
  FakeMessageBox box;
  // The fake box replaces the message service for this scope, so the error is recorded instead of
  // shown. It is installed before the sheet is built and outlives it.
  ScopedService<MessageBox> guard(box);
  Sheet s;
  // Both rows have a blank working index, so both fail in the same way. The intake must report
  // this once, not once per row, and still keep both planes.
  s.Load({Row("A", "4", "45", "300", "", "", "", ""), Row("B", "4", "45", "100", "", "", "", "")});
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().title, " Transferring data to interface");
  // Searching backwards from position 0 tests that the prompt begins with this text; the error
  // number and wording after it are left open.
  EXPECT_EQ(box.Last().prompt.rfind("Error when transferring data to Roses module\r\nError ", 0), 0u);
  EXPECT_EQ(s.engine.Data().Planes.Count(), 2);
}

// A row's axes are taken when its activation is 0 or 1, or for any activation tried here once all
// data are asked for. A horizontal stress that is blank or "U" keeps the row out even then.
TEST(RoseIntake, AxisListFollowsActivationOrUseAllData) {
  cOrvaneSub sub;
  auto row = [](const std::string& activation, const std::string& shmin) {
    TakenRow r;
    r.Row = 2;
    r.Key = "1";
    r.Type = "1";
    r.Activation = activation;
    r.WorkingIndex = "1";
    // The texts are plunge and azimuth of the P, B and T axes, then SHmax and Shmin. All the
    // values differ, so a shifted position shows: the T plunge must be the fifth text, 50.
    r.Axes = {"10", "020", "30", "040", "50", "060", "045", shmin};
    return r;
  };
  struct Case { const char* activation; const char* shmin; bool useAll; int count; };
  for (const Case c : {Case{"0", "135", false, 1}, Case{"1", "135", false, 1}, Case{"2", "135", false, 0},
                       Case{"2", "135", true, 1}, Case{"0", "U", true, 0}, Case{"0", "", true, 0}}) {
    SCOPED_TRACE(std::string(c.activation) + " " + c.shmin);
    RoseIntakeOptions o;
    o.UseAllData = c.useAll;
    const RoseInput in = MakeRoseInput({row(c.activation, c.shmin)}, o, sub);
    ASSERT_EQ(in.Axes.Count(), c.count);
    // The list is counted from 1, and its first entry may be read only when the case expects one.
    if (c.count) {
      EXPECT_FLOAT_EQ(in.Axes[1].Tpl, 50);
      EXPECT_FLOAT_EQ(in.Axes[1].SHmax, 45);
      EXPECT_FLOAT_EQ(in.Axes[1].Shmin, 135);
    }
  }
}

TEST(RoseViews, TagsAndTitlesOfEveryView) {
  Sheet s;
  s.Load({Row("F1", "1", "45", "300", "30", "000", "NX"), Row("F2", "1", "45", "100", "40", "100", "XX")});
  struct Case { int view, picture; const char* tag; const char* title; };
  // The counts in the titles follow the two rows loaded: both have a pitch, but the one of sense
  // XX has no rake, hence 1. Neither row brings stress axes or a current, hence the zeros.
  for (const Case c : {Case{0, 0, "PlanesDip", "Dip angle of 2 planes"}, Case{0, 2, "PlanesNet", "Stereonet of 2 Planes"},
                       Case{1, 4, "LinesPitch", "Pitch angle of 2 lines"}, Case{1, 5, "LinesRake", "Rake angle of 1 lines"},
                       Case{5, 2, "SHmaxNetRose", "Net + Rose of 0 SHmax"},
                       Case{7, 2, "CurrentDirectionRose", "Azimuth of 0 current dir."},
                       Case{6, 4, "Unused", ""}, Case{7, 0, "Unused", ""}}) {
    SCOPED_TRACE(c.tag);
    s.engine.RoseView = *RoseViewOf(c.view);
    // Picture -1 draws all six pictures of the view; an index from 0 to 5 draws that one alone.
    s.engine.ProcessRoses(false, true, -1);
    EXPECT_EQ(s.Pic(c.picture).Tag(), c.tag);
    EXPECT_EQ(s.Pic(c.picture).ToolTipText(), c.tag);
    EXPECT_EQ(s.engine.Result().Pictures[static_cast<std::size_t>(c.picture)].Title, c.title);
    // Earlier cases have already drawn in these pictures, so a count of 0 shows that an unused
    // picture is wiped and not just passed over.
    if (std::string(c.tag) == "Unused") EXPECT_EQ(s.Inked(c.picture), 0);
    else EXPECT_GT(s.Inked(c.picture), 0);
  }
  // A view outside 0 to 7 is none: the stored option refuses it and keeps the view it had.
  ProcessingOptionValues options;
  // The starting view differs from the one set last, so the final check shows that "6" was really
  // stored. It also fails if no key is named RoseView, since the loop would then change nothing.
  options.RoseView = RoseView::BeddingCurrent;
  for (const ProcessingOptionKeys::Key& k : ProcessingOptionKeys::Keys())
    if (std::string(k.name) == "RoseView") {
      EXPECT_FALSE(ProcessingOptionKeys::Take(options, k, "8"));
      EXPECT_FALSE(ProcessingOptionKeys::Take(options, k, "-1"));
      EXPECT_TRUE(ProcessingOptionKeys::Take(options, k, "6"));
    }
  EXPECT_EQ(options.RoseView, RoseView::ApparentDip);
}

TEST(RoseViews, OnePictureOfTheSectionViewReadsBothBoxes) {
  Sheet s;
  s.Load({Row("P1", "4", "30", "000")});
  s.engine.SectionBox(0, "60");
  s.engine.SectionBox(1, "45");
  s.engine.RoseView = RoseView::ApparentDip;
  // The tags are emptied first, so a tag found afterwards was written by this run, which must
  // touch picture 3 and no other.
  for (int k = 0; k <= 5; ++k) s.Pic(k).Tag("");
  s.engine.ProcessRoses(false, true, 3);
  // Box 0 holds the section's dip and box 1 its strike. Both must be read even when a single
  // picture is drawn, or it would show an outdated section.
  EXPECT_FLOAT_EQ(s.engine.SectionDip(), 60);
  EXPECT_FLOAT_EQ(s.engine.SectionStrike(), 45);
  EXPECT_EQ(s.Pic(3).Tag(), "PlanesApparentDip");
  for (int k : {0, 1, 2, 4, 5}) EXPECT_EQ(s.Pic(k).Tag(), "") << k;
}

TEST(RoseViews, TrailersOfTheVectorTexts) {
  Sheet s;
  s.Load({Row("F1", "1", "45", "300", "30", "000", "NX")});
  s.engine.RoseView = RoseView::PlanesLinesStereonets;
  s.engine.SetExports(ExportSwitches{.EPS = true});
  s.engine.ProcessRoses(false, true, 1);
  EXPECT_TRUE(s.engine.EPSgraphic(1).ends_with("\r\ngrestore\r\nshowpage\r\n%%EndDocument"));
  // With EPS2 and SVG both on, the EPS2 text is written and the SVG stays empty. To get several
  // formats of a picture, draw it once per switch, as the next steps do.
  s.engine.SetExports(ExportSwitches{.EPS2 = true, .SVG = true});
  s.engine.ProcessRoses(false, true, 2);
  EXPECT_TRUE(s.engine.EPSgraphic(2).ends_with("\r\nshowpage\r\n%%EOF"));
  EXPECT_EQ(s.engine.SVGgraphic(2), "");
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.engine.ProcessRoses(false, true, 2);
  EXPECT_TRUE(s.engine.SVGgraphic(2).ends_with("\r\n  </g>\r\n</svg>"));
  s.engine.SetExports(ExportSwitches{.DXF = true});
  s.engine.ProcessRoses(false, true, 0);
  EXPECT_TRUE(s.engine.DXFgraphic(0).ends_with("\r\n  0\r\nENDSEC\r\n  0\r\nEOF"));
}

TEST(RoseFrames, CentresRadiiIdsAndLabels) {
  Sheet s;
  s.Load({Row("F1", "1", "45", "300", "30", "000", "NX")});
  const float W = s.Pic(0).Surface().ScaleWidth(), H = s.Pic(0).Surface().ScaleHeight();
  (void)W;
  struct Case { int view, picture; bool title; const char* ids[4]; };
  // Each case names ids of the frame its diagram needs: a quarter circle for dips, a full circle
  // for directions, a half circle for the section and signed labels for rakes. The title is
  // switched per case.
  for (const Case c : {Case{0, 0, true, {"External-1/4circle", "Tick_270", "Tick_360", "Label_90"}},
                       Case{0, 1, true, {"External-circle", "Tick_90-large", "Tick_10-Small", "Central-cross-1"}},
                       Case{6, 3, false, {"External-1/2circle", "Tick_vertical", "Label_N30E", "Label-N210E"}},
                       Case{1, 5, true, {"+90 IX", "-180", "Label_XD", "Label_-0"}}}) {
    SCOPED_TRACE(c.ids[0]);
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Net.DisplayTitle = c.title; });
    // The half circle is labelled at both ends of the section: a strike of 30 gives N30E and, 180
    // degrees on, N210E.
    s.engine.SectionBox(1, "30");
    const std::string svg = s.Svg(c.view, c.picture);
    for (const char* id : c.ids) EXPECT_NE(svg.find(id), std::string::npos) << id;
  }
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Net.DisplayTitle = true; });
  // Called for its drawing alone: the frame values read next are those of the last picture drawn.
  s.Svg(0, 0);
  // The title pushes the centre down from 0.1 to 0.19 of the height. With a radius of 0.7 the
  // quarter circle still ends at 0.89, inside the picture.
  EXPECT_NEAR(s.engine.FrameCy(), 0.19f * s.Pic(0).Surface().ScaleHeight(), 1e-3);
  EXPECT_NEAR(s.engine.FrameRadius(), 0.7f * s.Pic(0).Surface().ScaleHeight(), 1e-3);
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Net.DisplayTitle = false; });
  s.Svg(0, 0);
  EXPECT_NEAR(s.engine.FrameCy(), 0.1f * s.Pic(0).Surface().ScaleHeight(), 1e-3);
  EXPECT_EQ(s.Svg(0, 0).find("Diagram_title"), std::string::npos);
  (void)H;
  struct Label { const char* typed; const char* left; };
  // The far label is the strike plus 180, taken below 360: 180 gives 360 and so N0E, 200 gives 380
  // and so N20E. Text that is no number counts as 0 and gives N180E.
  for (const Label l : {Label{"180", "Label-N0E"}, Label{"200", "Label-N20E"}, Label{"abc", "Label-N180E"}}) {
    s.engine.SectionBox(1, l.typed);
    EXPECT_NE(s.Svg(6, 3).find(l.left), std::string::npos) << l.typed;
  }
}

TEST(RoseSubDiagrams, ShiftedRakesAndFoldedApparentDips) {
  struct Rake { float rake, shifted; };
  // A rake is turned by 270 and brought into the range above 0 up to 360: 91 gives 361 and so 1,
  // while 90 stays at 360 and does not become 0. Rakes of 180 and -180 meet at 90.
  for (const Rake r : {Rake{0, 270}, Rake{90, 360}, Rake{91, 1}, Rake{180, 90}, Rake{-90, 180}, Rake{-180, 90}})
    EXPECT_FLOAT_EQ(ShiftedRake(r.rake), r.shifted) << r.rake;
  cOrvaneSub sub;
  RoseList<RosePlane> planes;
  planes.Add({30, 0}, 1, 0, false, 2, 1);
  planes.Add({30, 180}, 1, 0, false, 3, 2);
  // The section is vertical and strikes north, so both planes show their true dip of 30 in it, one
  // to the north and one to the south. Folding onto the half circle keeps the first at 30 and puts
  // the second at 180 - 30 = 150.
  ComputeApparentDips(planes, 90, 0, sub);
  EXPECT_NEAR(FoldedApparentDip(planes[1].ApparentPl, planes[1].ApparentAz, 0), 30, 1e-3);
  EXPECT_NEAR(FoldedApparentDip(planes[2].ApparentPl, planes[2].ApparentAz, 0), 150, 1e-3);
}

TEST(RoseSubDiagrams, SectionLineDetailsAndAxisSymbols) {
  ScopedDecimalSeparator sep(".");
  Sheet s;
  s.Load({Row("F1", "1", "45", "300", "30", "000", "NX"), Row("FA1", "1", "45", "300", "30", "000", "FA")});
  s.engine.SectionBox(0, "90");
  s.engine.SectionBox(1, "0");
  auto line = [&](int picture) {
    const std::string svg = s.Svg(6, picture);
    const auto at = svg.find("Section_direction");
    EXPECT_NE(at, std::string::npos);
    return svg.substr(at, 200);
  };
  // On the strike rose east-west (equal y), on the dip-direction rose north-south (equal x).
  // The two ends of the path "M x1 y1 L x2 y2".
  const auto ends = [](const std::string& t) {
    // Skipping the four characters of the match leaves the stream at the first number. The letter
    // L between the two points is read as a word and dropped.
    const auto m = t.find("d=\"M");
    std::istringstream in(t.substr(m + 4));
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string l;
    in >> x1 >> y1 >> l >> x2 >> y2;
    return std::array<double, 4>{x1, y1, x2, y2};
  };
  const auto strike = ends(line(0)), dipDir = ends(line(1));
  // Equal heights alone would also hold for a line shrunk to a point, so the next check asks for a
  // real length; the dip-direction rose is tested the same way with x and y exchanged.
  EXPECT_NEAR(strike[1], strike[3], 1e-2);
  EXPECT_GT(std::fabs(strike[0] - strike[2]), 10);
  EXPECT_NEAR(dipDir[0], dipDir[2], 1e-2);
  EXPECT_GT(std::fabs(dipDir[1] - dipDir[3]), 10);
  EXPECT_NE(s.Svg(6, 2).find("Section_plane"), std::string::npos);
  // The two rows differ in sense alone, and that decides the symbol: NX is drawn as striae, FA as
  // a line.
  const std::string lines = s.Svg(0, 5);
  EXPECT_NE(lines.find("Line-FA1"), std::string::npos);
  EXPECT_NE(lines.find("Striae-F1"), std::string::npos);
  ChangeOptions(s.engine, [](ProcessingOptionValues& o) {
    o.WeightingMode = 1;
    o.Weighting = true;
  });
  const std::string rose = s.Svg(0, 1);
  // The drawn text numbers the weighting modes from 1, so mode 1 appears as (2).
  EXPECT_NE(rose.find("Weighting (2)"), std::string::npos);
  EXPECT_NE(rose.find("MaxFreq:50"), std::string::npos);
  EXPECT_NE(s.Svg(0, 2).find("Schmidt"), std::string::npos);
  // One chained assignment sets both switches: the net drawn as Schmidt just before must now be
  // named Wulf and marked as the upper hemisphere.
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Net.PROJECTION = v.Net.Hemisphere = true; });
  const std::string net = s.Svg(0, 2);
  EXPECT_NE(net.find("Wulf"), std::string::npos);
  EXPECT_NE(net.find(" Upper"), std::string::npos);
}

// The symbols are named by the Ids taken in with their data: an Id written in the grid since
// renames nothing until the next intake.
TEST(RoseSubDiagrams, SymbolsAreNamedWithTheIdsOfTheIntake) {
  Sheet s;
  s.Load({Row("F1", "1", "45", "300", "30", "000", "NX"), Row("FA1", "1", "45", "300", "30", "000", "FA")});
  // The Ids change after the intake and no transfer follows, so a drawing that read the grid again
  // would show "Late".
  for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r) s.grid.TextMatrix(r, pg::colId, "Late");
  const std::string lines = s.Svg(0, 5), planes = s.Svg(0, 2);
  EXPECT_NE(lines.find("Line-FA1"), std::string::npos);
  EXPECT_NE(lines.find("Striae-F1"), std::string::npos);
  EXPECT_NE(planes.find("Plane_great-circle-F1"), std::string::npos);
  EXPECT_EQ(lines.find("Late"), std::string::npos);
  EXPECT_EQ(planes.find("Late"), std::string::npos);
}

TEST(RoseSection, ApparentDipsIntoColumn18) {
  Sheet s;
  s.Load({Row("A", "4", "30", "000"), Row("B", "4", "30", "180"), Row("C", "4", "30", "090"),
          Row("D", "4", "90", "090")});
  // The section is vertical and strikes north. Planes dipping north or south show their full dip
  // of 30 in it, while a plane striking north meets it in a horizontal line.
  s.engine.SectionBox(0, "90");
  s.engine.SectionBox(1, "0");
  s.engine.RoseView = RoseView::ApparentDip;
  s.engine.ProcessRoses(false, true, 3);
  const int r = s.FirstDataRow();
  EXPECT_EQ(s.Cell(r, 18), "30/000");
  EXPECT_EQ(s.Cell(r + 1, 18), "30/180");
  // A horizontal trace has no fixed sense, so for this plane the plunge is compared and the
  // azimuth left open.
  EXPECT_EQ(s.Cell(r + 2, 18).substr(0, 3), "00/");
  EXPECT_EQ(s.Cell(r + 3, 18), "00/000");  // parallel to the section
  EXPECT_FLOAT_EQ(s.engine.NetProjection(0), 1);
  EXPECT_NEAR(s.engine.NetProjection(90), 0, 1e-6);
  // On the equal-area net a plunge p lies at sqrt(2) * sin((90 - p) / 2) of the radius: 0 falls on
  // the rim, 90 at the centre, and 30 at sqrt(2) * 0.5, the root of one half. An equal-angle net
  // would give tan(30), about 0.577.
  EXPECT_NEAR(s.engine.NetProjection(30), std::sqrt(0.5f), 1e-6);
  // A section striking 300 dips towards 30.
  cOrvaneSub sub;
  RoseList<RosePlane> one;
  one.Add({90, 30}, 1, 0, false, 2, 1);
  ComputeApparentDips(one, 60, 300, sub);
  EXPECT_NEAR(one[1].ApparentPl, 0, 1e-3);  // a vertical plane striking 120/300 cuts it horizontally
}

TEST(RoseSection, AdjustedToTheDominantDipDirection) {
  Sheet s;
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Rose.RoseBinSize = 2; });
  s.Load({Row("A", "4", "30", "115"), Row("B", "4", "30", "115")});
  s.engine.SectionBox(0, "90");
  s.engine.SectionBox(1, "0");
  s.engine.RoseView = RoseView::ApparentDip;
  // The first argument asks for the section to be adjusted to the data; the strike of 0 typed
  // above is therefore replaced during this run.
  s.engine.ProcessRoses(true, false, -1);
  // Planes dipping towards 115 strike 115 - 90 = 25. The section is set at right angles to that,
  // at 115 + 180 = 295, so that it contains the dip direction.
  EXPECT_EQ(s.engine.AdjustDirection(), 25);
  EXPECT_FLOAT_EQ(s.engine.SectionStrike(), 295);
  // The new strike must reach the text box, the engine's own copy of it and the scroll bar alike,
  // or the next run could read the old value back.
  EXPECT_EQ(s.sheet.Ctl<forms::TextBox>("txtRosesPlaneSection", 1).Text(), "295");
  EXPECT_EQ(s.engine.SectionBox(1), "295");
  EXPECT_EQ(s.sheet.Ctl<forms::HScrollBar>("hscPlaneSection", 1).Value(), 295);
  // The flag must not be left raised once the controls have been written.
  EXPECT_FALSE(s.link.flags.bControlInitializing);
  // In the adjusted section the apparent dip is the true one, 30 towards 115.
  EXPECT_EQ(s.Cell(s.FirstDataRow(), 18), "30/115");
}

TEST(RoseSubsets, EachSubsetRoseHoldsItsOwnValues) {
  Sheet s;
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Rose.RoseBySubset = true; });
  s.Load({Row("A", "1", "45", "300", "30", "000", "NX", "1"), Row("B", "1", "60", "100", "40", "100", "RX", "2")});
  // The same picture is drawn twice: equal texts show that nothing is added up from one subset or
  // run to the next. The count below then expects one rose for each of the two subsets.
  const std::string first = s.Svg(1, 5), second = s.Svg(1, 5);
  EXPECT_EQ(first, second);
  EXPECT_EQ(CountOf(first, "Rose-diagram"), 2);
}

// Every picture of every view, binned, by moving average and one rose per subset, in every
// format, opens in its viewer; each picture's bitmap opens in ImageMagick at the picture's size.
TEST(RoseViews, ViewersReadEveryPictureOfEveryView) {
  struct Mode { const char* name; bool movingAverage, bySubset; };
  struct Figure { std::string name; viewer::Kind kind; std::string text; };
  // The texts are held as copies because each mode has its own sheet and engine, which are gone by
  // the time the viewers run.
  std::vector<Figure> figures;
  viewer::TempFolder folder;
  int bitmaps = 0;
  for (const Mode mode : {Mode{"binned", false, false}, Mode{"moving average", true, false},
                          Mode{"by subset", false, true}}) {
    Sheet s;
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Rose.RoseMovingAverageWeighting = mode.movingAverage;
      v.Rose.RoseAperture = 5;
      v.Rose.RoseWeightingFactor = 0.9f;
      v.Rose.RoseBySubset = mode.bySubset;
    });
    s.Load({Row("A", "1", "45", "300", "30", "000", "NX", "1"), Row("B", "1", "60", "100", "40", "100", "RX", "2"),
            Row("C", "1", "70", "210", "20", "290", "ND", "1"), Row("D", "4", "30", "000", "", "", "", "2"),
            Row("E", "4", "80", "135", "", "", "", "1")});
    s.engine.SectionBox(0, "60");
    s.engine.SectionBox(1, "45");
    for (int v = 0; v <= 7; ++v) {
      for (int k = 0; k <= 5; ++k) {
        if (PictureDiagram(*RoseViewOf(v), k) == RoseDiagram::Unused) continue;  // "Unused": nothing to export
        const std::string name = std::string(mode.name) + ", view " + std::to_string(v) + ", picture " +
                                 std::to_string(k);
        s.engine.RoseView = *RoseViewOf(v);
        s.engine.SetExports(ExportSwitches{.EPS = true});
        s.engine.ProcessRoses(false, true, k);
        s.engine.SetExports(ExportSwitches{});
        figures.push_back({name + " EPS", viewer::Kind::Eps, s.engine.EPSgraphic(k)});
        // Each format gets a drawing of its own with one switch on, since two switches together
        // need not give both texts.
        s.engine.SetExports(ExportSwitches{.EPS2 = true});
        s.engine.ProcessRoses(false, true, k);
        s.engine.SetExports(ExportSwitches{});
        figures.push_back({name + " EPS2", viewer::Kind::Eps, s.engine.EPSgraphic(k)});
        s.engine.SetExports(ExportSwitches{.DXF = true});
        s.engine.ProcessRoses(false, true, k);
        s.engine.SetExports(ExportSwitches{});
        figures.push_back({name + " DXF", viewer::Kind::Dxf, s.engine.DXFgraphic(k)});
        figures.push_back({name + " SVG", viewer::Kind::Svg, s.Svg(v, k)});
        // The screen picture as a bitmap file (one mode is enough: the bitmap does not depend on it).
        if (mode.movingAverage || mode.bySubset) continue;
        ::Picture& p = s.Pic(k).Surface();
        // The scale must be in pixels, as the width and height are compared with the size read
        // back from the bitmap file.
        p.ScaleMode(vb::vbPixels);
        const auto file = folder.path() / ("rose" + std::to_string(bitmaps++) + ".bmp");
        ASSERT_TRUE(p.SaveBMP(file.string())) << name;
        EXPECT_EQ(viewer::BitmapSize(file),
                  std::make_pair(static_cast<int>(p.ScaleWidth()), static_cast<int>(p.ScaleHeight())))
            << name;
      }
    }
  }
  // Eight views of six pictures give at most 48 bitmaps, less the unused ones; the limit catches a
  // loop that skipped most of them and so proved little.
  ASSERT_GT(bitmaps, 30);
  viewer::Batch batch;
  // The texts are added in the order of the list and none is left out, so result i belongs to
  // figure i in the loop below.
  for (const Figure& f : figures) batch.Add(f.kind, f.text);
  batch.Run();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    EXPECT_TRUE(batch[i].ok) << f.name << "\n" << batch[i].output;
    if (f.kind == viewer::Kind::Svg) {
      // Each opened group must be closed; the pattern "<g" does not match the closing tags,
      // because of their slash.
      EXPECT_EQ(CountOf(f.text, "<g"), CountOf(f.text, "</g>")) << f.name;
    }
    if (f.kind == viewer::Kind::Dxf) {
      EXPECT_EQ(CountOf(f.text, "ENTITIES"), 1) << f.name;
    }
  }
}

// A dip, plunge or pitch of exactly 90 (vertical joints, P axes of pure normal faults, dip-slip
// striae) is counted in the last class of the quarter rose, inside its frame, binned and by
// moving average alike.
TEST(RoseVertical, NinetyDegreesAreDrawnInsideTheQuarterRose) {
  const ScopedDecimalSeparator dot(".");
  // Petal arcs of the first PostScript flavour: "X Y radius A1 A2 arc" (mathematical degrees).
  auto petalAngles = [](const std::string& eps) {
    std::vector<std::pair<double, double>> out;
    // The first three numbers (centre and radius) are matched but not kept; the two angles are.
    // The line break and the six spaces belong to the pattern, so arcs indented otherwise are not
    // taken for petals.
    static const std::regex arc(R"(\r\n      [-\d.]+ [-\d.]+ [-\d.]+ ([-\d.]+) ([-\d.]+) arc)");
    for (auto it = std::sregex_iterator(eps.begin(), eps.end(), arc); it != std::sregex_iterator(); ++it)
      out.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
    return out;
  };
  struct Case { const char* name; int view, picture; };
  // The rows loaded below give each of the three roses at least one value of exactly 90: J1 and J2
  // as dips, L1 as plunge, and F1 and F2 as pitches, their striae lying straight down the dip.
  const Case cases[] = {{"dips of vertical planes", 0, 0}, {"plunges of vertical lines", 0, 3},
                        {"pitches of dip-slip striae", 1, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (bool movingAverage : {false, true}) {
      SCOPED_TRACE(movingAverage ? "moving average" : "binned");
      Sheet s;
      ChangeSettings(s.engine, [&](EngineSettings& v) { v.Rose.RoseType = movingAverage; });
      s.Load({Row("J1", "4", "90", "090"), Row("J2", "4", "90", "270"), Row("L1", "8", "", "", "90", "000"),
              Row("F1", "1", "60", "090", "60", "090", "NX"), Row("F2", "1", "50", "200", "50", "200", "NX")});
      s.engine.RoseView = *RoseViewOf(c.view);
      if (!movingAverage) {
        s.engine.SetExports(ExportSwitches{.EPS = true});
        s.engine.ProcessRoses(false, true, c.picture);
        s.engine.SetExports(ExportSwitches{});
        const auto petals = petalAngles(s.engine.EPSgraphic(c.picture));
        ASSERT_FALSE(petals.empty());
        // The quarter frame runs from east (0 degrees) to south (270 to 360 mathematically);
        // 85 to 90 degrees is the petal at 270 to 275.
        bool lastClass = false;
        // A dip d is drawn at 360 - d, so 0 lies at 360 and 90 at 270. A value of 90 put in a
        // class of its own would give a petal from 265 to 270, outside the frame, and fail the
        // first check.
        for (const auto& [from, to] : petals) {
          EXPECT_GE(from, 270 - 1e-3);
          EXPECT_LE(to, 360 + 1e-3);
          lastClass = lastClass || (std::fabs(from - 270) < 1e-3 && std::fabs(to - 275) < 1e-3);
        }
        EXPECT_TRUE(lastClass);
      } else {
        const std::string svg = s.Svg(c.view, c.picture);
        const auto polygon = SvgWithId(svg, "Moving-average_plot");
        ASSERT_EQ(polygon.size(), 1u);
        const auto pts = PathPoints(polygon[0]["d"]);
        // Ninety classes of one degree give vertices 0 to 89, and the centre closes the outline as
        // point 90.
        ASSERT_EQ(pts.size(), 91u);
        // Vertex k at azimuth 90 + k; the last class (89 to 90) points south from the centre.
        const auto centre = pts[90];
        const double r = std::hypot(pts[89].first - centre.first, pts[89].second - centre.second);
        EXPECT_GT(r, 1);
        // The y axis of SVG runs downwards, so its difference is negated to get an azimuth
        // clockwise from north. A vertex straight below the centre gives atan2(0, -r), which is
        // 180 degrees.
        EXPECT_NEAR(std::atan2(pts[89].first - centre.first, -(pts[89].second - centre.second)) * 180 / M_PI, 180,
                    1e-3);
      }
    }
  }
  // The P axis of a pure normal fault plunges 90: the intake keeps it as measured (its rose
  // counts it as the dip roses above do, its nets draw it vertical).
  cOrvaneSub sub;
  TakenRow row;
  row.Row = 2;
  row.Key = "1";
  row.Type = "1";
  row.Activation = "0";
  row.WorkingIndex = "1";
  // The P axis is vertical, B and T are horizontal, and SHmax and Shmin are given as numbers.
  // Together with activation 0 this lets the axes in under the default options.
  row.Axes = {"90", "000", "00", "180", "00", "090", "000", "090"};
  const RoseInput in = MakeRoseInput({row}, {}, sub);
  ASSERT_EQ(in.Axes.Count(), 1);
  EXPECT_FLOAT_EQ(in.Axes[1].Ppl, 90);
  EXPECT_FLOAT_EQ(in.Axes[1].Bpl, 0);
}
