// The stereonet tab's engine: settings, intake, net, subset legend, Frohlich triangle, picking.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingRowsView.h"
#include "engines/PhysicsTestSupport.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/mEngineCommon.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/ViewerChecks.h"
#include "graphics/cStereonet.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/StereoTabBinding.h"

namespace {

using processing_test::DataRow;
using processing_test::Fault;
namespace pg = ProcessingGridColumns;

int CountOf(const std::string& text, const std::string& what) {
  int n = 0;
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// The value of an attribute of the element with that id in an SVG text.
float Attr(const std::string& svg, const std::string& id, const std::string& name) {
  const auto at = svg.find("id=\"" + id + "\"");
  if (at == std::string::npos) return NAN;
  const auto a = svg.find(" " + name + "=\"", at);
  if (a == std::string::npos) return NAN;
  return std::stof(svg.substr(a + name.size() + 3));
}

struct Sheet : processing_test::ProcessingSheetFixture {
  cProcessingStereoInterface engine;
  int legendRequests = 0;
  // The counts of selected data by set and by subset the legend is drawn with.
  std::array<int, 100> primaryCounts{};
  std::array<int, 1000> secondaryCounts{};
  // The subset tree's rows as the worksheet hands them to the legend.
  std::vector<SubsetLegendRow> Subsets() {
    return mSubsetLegend::Rows(sheet.Ctl<forms::TreeView>("tvwSubsetManager").Nodes());
  }
  Sheet() {
    BindStereoEngine(engine, sheet, link);
    engine.DrawSubsetLegend = [this] { ++legendRequests; };
    // The worksheet's own display settings, as its loader left them, with everything shown.
    engine.Settings(sheet.Settings());
    ChangeSettings(engine, [](EngineSettings& v) {
      v.Net.PlotData = true;
      v.Net.DisplayGreatCircles = true;
      v.Net.DisplaySlipDirections = true;
      v.Net.DisplayPBTaxes = true;
      v.Net.DisplayPaxis = v.Net.DisplayBaxis = v.Net.DisplayTaxis = true;
      v.Net.DisplaySHmax = v.Net.DisplayShmin = true;
      v.Net.DisplayDetails = true;
      v.Net.DisplayTitle = true;
      v.Net.NetGrid = true;
      v.Net.FrohlichBackColor = 0xE0E0E0;
      v.Rose.NetRoseBG = true;
      v.Rose.NetRoseColor = 0x808080;
      v.Rose.NetRoseLineament = true;
      v.Rose.NetRoseLineamentColor = 16576;
      v.Rose.NetRoseOrder = 2;
      v.Rose.RoseBinSize = 2;
      v.Rose.RoseType = false;
      v.Net.UseAllData = false;
    });
    const int sizes[3][2] = {{4935, 5415}, {1335, 3015}, {1335, 3135}};
    for (int k = 0; k <= 2; ++k) {
      Pic(k).Width(sizes[k][0] * 2);
      Pic(k).Height(sizes[k][1]);
    }
  }
  forms::PictureBox& Pic(int k) { return sheet.Ctl<forms::PictureBox>("pctStereonet", k); }
  void Put(int row, int col, const std::string& text) { grid.TextMatrix(row, col, text); }
  // Axes p, b, t (plunge/azimuth pairs), SHmax, Shmin and regime class of a grid row.
  void Axes(int row, const std::array<std::string, 8>& axes, const std::string& regime = "") {
    for (int k = 0; k < 8; ++k) Put(row, pg::colPPlunge + k, axes[static_cast<std::size_t>(k)]);
    Put(row, pg::colRegimeCode, regime);
  }
  void Load(const std::vector<DataRow>& rows) {
    FillSelected(rows);
    Transfer();
  }
  void Transfer(bool draw = true) {
    engine.FormInitialize(!draw);
    engine.TransferData();
  }
  std::string Svg(int picture) {
    engine.SetExports(ExportSwitches{.SVG = true});
    Draw(picture);
    engine.SetExports(ExportSwitches{});
    return engine.SVGgraphic(picture);
  }
  void Draw(int picture) {
    if (picture == 0) engine.StereoDrawPlot();
    else if (picture == 1) engine.DrawSubsetlegend(Pic(1), 100, Subsets(), primaryCounts, secondaryCounts);
    else engine.DrawFrohlich();
  }
  // Pixels of a picture that differ from its corner (its background).
  int Inked(int k) {
    ::Picture& p = Pic(k).Surface();
    p.ScaleMode(vb::vbPixels);
    const int background = p.Point(1, 1);
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); x += 2)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); y += 2) n += p.Point(x, y) != background;
    return n;
  }
  int Count(int k, int colour) {
    ::Picture& p = Pic(k).Surface();
    int n = 0;
    for (int x = 0; x < static_cast<int>(p.ScaleWidth()); ++x)
      for (int y = 0; y < static_cast<int>(p.ScaleHeight()); ++y) n += (p.Point(x, y) & 0xFFFFFF) == colour;
    return n;
  }
};

// Three faults with their kinematic axes, one line and a lineament.
std::vector<DataRow> Sample() {
  return {Fault("F1", "60", "090", "60", "090", "N"), Fault("F2", "45", "270", "45", "270", "I"),
          Fault("F3", "80", "000", "00", "090", "D"), Fault("L1", "30", "120", "", "", "")};
}

void SampleAxes(Sheet& s) {
  const int r = s.FirstDataRow();
  s.Axes(r, {"75", "270", "00", "000", "15", "090", "0", "90"}, "NF");
  s.Axes(r + 1, {"00", "270", "00", "180", "90", "000", "0", "90"}, "TF");
  s.Axes(r + 2, {"06", "045", "80", "000", "06", "135", "45", "135"}, "SS");
  s.Put(r + 3, pg::colType, "8");
  s.Put(r + 3, pg::colPlane, "");
  s.Put(r + 3, pg::colLine, "30/120");
  s.Put(r + 3, pg::colSense, "L");
}

}  // namespace

// ---- Settings and lifecycle ---------------------------------------------------------------------

TEST(StereoSettings, TextsOfPicturesFormatGridAndInitialising) {
  Sheet s;
  EXPECT_EQ(s.engine.EPSgraphic(0), "");
  for (int bad : {-1, 3}) {
    EXPECT_THROW(s.engine.EPSgraphic(bad), std::out_of_range);
    EXPECT_THROW(s.engine.SVGgraphic(bad), std::out_of_range);
  }
  s.Fill(Sample());
  for (int c = 15; c <= 39; ++c) s.grid.ColWidth(c, 700);
  s.engine.FormatGrid();
  for (int c : {15, 19, 23, 38, 39}) EXPECT_EQ(s.grid.ColWidth(c), 0) << c;
  EXPECT_EQ(s.grid.ColWidth(24), 1100);
  EXPECT_EQ(s.link.calls, (std::vector<std::string>{"ActiveTitle()", "ColumnHeaders"}));

  // While initialising the engine reads but draws nothing, also on a resize.
  processing_test::MarkRows(s.grid, [](int) { return true; });
  s.Transfer(false);
  EXPECT_EQ(s.engine.Input().DataCount(), 4);
  s.engine.FormResize();
  s.engine.SetExports(ExportSwitches{.SVG = true});
  s.engine.StereoDrawPlot();
  s.engine.DrawFrohlich();
  s.engine.DrawSubsetlegend(s.Pic(1), 100, s.Subsets(), s.primaryCounts, s.secondaryCounts);
  // With a switch on each picture's text is a complete figure holding nothing.
  const char* drawn[] = {"Net_border", "Data Subset Legend", "Frohlich_triangle"};
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(s.Inked(k), 0) << k;
    EXPECT_TRUE(s.engine.SVGgraphic(k).ends_with("</svg>")) << k;
    EXPECT_EQ(s.engine.SVGgraphic(k).find(drawn[k]), std::string::npos) << k;
  }
  EXPECT_EQ(s.legendRequests, 0);
  // Once initialised a resize draws the net and the triangle.
  s.engine.SetExports(ExportSwitches{});
  s.engine.FormInitialize(false);
  s.engine.FormResize();
  EXPECT_GT(s.Inked(0), 0);
  EXPECT_GT(s.Inked(2), 0);
  // An export while initialising again never hands the previous figure.
  for (int k = 0; k <= 2; ++k) {
    ASSERT_NE(s.Svg(k).find(drawn[k]), std::string::npos) << k;
    s.engine.FormInitialize(true);
    EXPECT_EQ(s.Svg(k).find(drawn[k]), std::string::npos) << k;
    s.engine.FormInitialize(false);
  }
}

// ---- Intake -------------------------------------------------------------------------------------

TEST(StereoIntake, PlaneAndLineTexts) {
  struct Case { const char* text; float dip, dir, strike; };
  const Case cases[] = {{"00/045", 0.01f, 45, 135}, {"90/300", 89.99f, 300, 30}, {"20/150", 20, 150, 60},
                        {"ab/cde", 0.01f, 0, 90},   {"45.0/120.0", 0, 0, 0},   {"", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TakenRow row;
    row.Type = "1";
    row.Plane = row.Line = c.text;
    const StereoInput in = MakeStereoInput({row}, {});
    ASSERT_EQ(in.DataCount(), 1);
    const StereoDatum& d = in.Data[1];
    EXPECT_FLOAT_EQ(d.PlaneDip, c.dip);
    EXPECT_FLOAT_EQ(d.PlaneDipDirection, c.dir);
    EXPECT_FLOAT_EQ(d.PlaneStrike, c.strike);
    EXPECT_FLOAT_EQ(d.LinePlunge, c.dip);
    EXPECT_FLOAT_EQ(d.LineAzimuth, c.dir);
    // Data of types 1 to 7 give a rose entry, also when their plane was not read.
    EXPECT_EQ(in.RoseStrikeCount(), 1);
  }
}

TEST(StereoIntake, WhichRowsAreReadAndCounted) {
  Sheet s;
  s.FillSelected(Sample());
  const int r = s.FirstDataRow();
  cProcessingRowsView::RowsOf(s.grid)->Hide(r, true);  // hidden by the worksheet
  s.grid.RowHeight(r, 0);
  s.Put(r + 1, pg::colSelected, "true");       // not exactly "True"
  s.Put(r + 2, pg::colType, "x");              // counted, not read
  s.Put(s.grid.Rows() - 1, pg::colSelected, "True");  // the footer
  s.Transfer(false);
  const StereoInput& in = s.engine.Input();
  EXPECT_EQ(in.SelectedCount, 2);
  ASSERT_EQ(in.DataCount(), 1);
  EXPECT_EQ(in.Data[1].Id, "L1");
  EXPECT_EQ(s.sheet.Ctl<forms::Label>("lblStereo", 1).Caption(), "2");
  EXPECT_EQ(s.engine.Data.RowOfDatum(1), r + 3);
  EXPECT_EQ(s.engine.Data.DatumOfRow(r + 3), 1);
  EXPECT_EQ(s.engine.Data.DatumOfRow(r), 0);
}

// The intake takes the bold marks off its five result columns, as every engine's intake does,
// and leaves the other result columns' marks.
TEST(StereoIntake, TakesTheBoldMarksOffItsResultColumnsOnly) {
  Sheet s;
  s.FillSelected(Sample());
  const int r = s.FirstDataRow();
  for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c) mEngineCommon::SetCellBold(cProcessingRowsView::RowsOf(s.grid), r, c, true);
  s.Transfer(false);
  for (int c = pg::colFirstResult; c <= pg::colLastResult; ++c)
    EXPECT_EQ(s.grid.Format(r, c).bold, c > pg::colFirstResult + 4) << c;
}

TEST(StereoIntake, LineamentsOnlyShowTheirRoseBox) {
  Sheet s;
  s.FillSelected({Fault("A", "30", "090", "", "", ""), Fault("B", "30", "090", "", "", "")});
  const int r = s.FirstDataRow();
  for (int k = 0; k < 2; ++k) {
    s.Put(r + k, pg::colType, k == 0 ? "11" : "12");
    s.Put(r + k, pg::colPlane, k == 0 ? "200" : "35,5");
    s.Put(r + k, pg::colLine, "12");
  }
  s.Transfer(false);
  const StereoInput& in = s.engine.Input();
  EXPECT_EQ(in.DataCount(), 0);
  ASSERT_EQ(in.LineamentCount(), 2);
  EXPECT_FLOAT_EQ(in.LineamentAzimuth[1], 200);
  EXPECT_FLOAT_EQ(in.LineamentAzimuth[2], 35.5f);
  EXPECT_FLOAT_EQ(in.LineamentLength[2], 12);
  EXPECT_TRUE(s.sheet.Ctl<forms::CheckBox>("chkRose", 5).Visible());
  EXPECT_FALSE(s.sheet.Ctl<forms::CheckBox>("chkWeighting", 1).Visible());
  EXPECT_FALSE(s.sheet.Ctl<forms::CheckBox>("chkRose", 2).Visible());

  s.Load(Sample());
  EXPECT_FALSE(s.sheet.Ctl<forms::CheckBox>("chkRose", 5).Visible());
  EXPECT_TRUE(s.sheet.Ctl<forms::CheckBox>("chkWeighting", 1).Visible());
  EXPECT_TRUE(s.sheet.Ctl<forms::CheckBox>("chkRose", 2).Visible());
}

TEST(StereoIntake, WeightsAxesAndColours) {
  for (const char* sep : {".", ","}) {
    ScopedDecimalSeparator separator(sep);
    TakenRow row;
    row.Type = "1";
    row.WeightFactor = "2,5";
    StereoIntakeOptions o;
    EXPECT_FLOAT_EQ(MakeStereoInput({row}, o).Data[1].Weight, 1) << "weighting off";
    o.Weighting = true;
    EXPECT_FLOAT_EQ(MakeStereoInput({row}, o).Data[1].Weight, 2.5f) << sep;
    row.WeightFactor = "abc";
    EXPECT_FLOAT_EQ(MakeStereoInput({row}, o).Data[1].Weight, 0) << sep;
  }
  TakenRow row;
  row.Type = "10";
  row.WorkingIndex = "3.2";
  row.ForeColor = 0x123456;
  StereoIntakeOptions o;
  o.SubsetColor = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
  StereoInput in = MakeStereoInput({row}, o);
  const StereoDatum& d = in.Data[1];
  for (float v : {d.PPl, d.BPl, d.TPl, d.SHmax, d.Shmin}) EXPECT_FLOAT_EQ(v, -1);
  for (float v : {d.PAz, d.BAz, d.TAz}) EXPECT_FLOAT_EQ(v, 0);
  EXPECT_EQ(d.Color, 0x123456);
  EXPECT_EQ(in.RoseStrikeCount(), 0) << "type 10 gives no rose entry";
  o.ColorBySubset = true;
  EXPECT_EQ(MakeStereoInput({row}, o).Data[1].Color, 12);
  // A row without an index takes the digit of the row before it.
  TakenRow next = row;
  next.WorkingIndex = "";
  EXPECT_EQ(MakeStereoInput({row, next}, o).Data[2].Color, 12);
  o.ColorBySubset = false;
  row.ForeColor = -2147483633LL;  // a system colour
  EXPECT_EQ(MakeStereoInput({row}, o).Data[1].Color, 0);
}

TEST(StereoIntake, EveryDatumFollowsItsRowAfterASort) {
  Sheet s;
  s.Load({Fault("C", "30", "090", "20", "120", "N"), Fault("A", "40", "100", "30", "130", "N"),
          Fault("B", "50", "110", "40", "140", "N")});
  s.sheet.DataColSort(pg::colId);
  if (s.grid.TextMatrix(s.FirstDataRow(), pg::colId) != "A") s.sheet.DataColSort(pg::colId);
  s.engine.RefreshDataRowIndex();
  for (int i = 1; i <= 3; ++i) {
    const int row = s.engine.Data.RowOfDatum(i);
    EXPECT_EQ(s.grid.TextMatrix(row, pg::colId), s.engine.Input().Data[static_cast<std::size_t>(i)].Id);
    EXPECT_EQ(s.engine.Data.DatumOfRow(row), i);
  }
}

TEST(StereoIntake, DrawsAndAsksForTheLegendUnlessInitialising) {
  Sheet s;
  s.FillSelected(Sample());
  s.Transfer(false);
  EXPECT_EQ(s.legendRequests, 0);
  EXPECT_EQ(s.Inked(0), 0);
  s.Transfer(true);
  EXPECT_EQ(s.legendRequests, 1);
  EXPECT_GT(s.Inked(0), 0);
  EXPECT_GT(s.Inked(2), 0);
  EXPECT_TRUE(s.grid.Visible());
}

// ---- Net ----------------------------------------------------------------------------------------

TEST(StereoPlot, NetGeometryOnEveryPicture) {
  Sheet s;
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Net.PlotData = v.Net.DisplayPBTaxes = false; });
  s.Load(Sample());
  s.Draw(1);
  for (int k = 0; k <= 2; ++k) {
    ::Picture& p = s.Pic(k).Surface();
    const float W = p.ScaleWidth(), H = p.ScaleHeight();
    const float cx = W / 2, cy = H / 1.9f, R = 0.85f * std::min(cx, cy);
    cStereonet& d = k == 0 ? s.engine.NetStereo() : k == 1 ? s.engine.NetLegend() : s.engine.NetFrohlich();
    if (k == 1) {
      EXPECT_FLOAT_EQ(d.NetCx(), cx);
      EXPECT_FLOAT_EQ(d.NetRadius(), R);
      EXPECT_FLOAT_EQ(d.SymbolSize(), 0.04f * R);
    }
    if (k == 0) {
      EXPECT_FLOAT_EQ(s.engine.StereoNetCx(), cx);
      EXPECT_FLOAT_EQ(s.engine.StereoNetCy(), cy);
      EXPECT_FLOAT_EQ(s.engine.StereoNetRadius(), R);
    }
  }
  s.Draw(2);
  // The legend and the triangle leave the net's centre and radius.
  EXPECT_FLOAT_EQ(s.engine.StereoNetCx(), s.Pic(0).Surface().ScaleWidth() / 2);
  EXPECT_FLOAT_EQ(s.engine.StereoNetCy(), s.Pic(0).Surface().ScaleHeight() / 1.9f);
}

TEST(StereoPlot, RimTicksOnlyWhenRosesAloneAreShown) {
  Sheet s;
  s.Load(Sample());
  EXPECT_EQ(CountOf(s.Svg(0), "-Small\""), 0) << "data plotted";
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Net.PlotData = v.Net.DisplayPBTaxes = false; });
  const std::string svg = s.Svg(0);
  EXPECT_EQ(CountOf(svg, "-Small\""), 32);
  for (int t = 10; t < 360; t += 10) {
    const bool expected = t % 90 != 0;
    EXPECT_EQ(svg.find("\"Tick_" + std::to_string(t) + "-Small\"") != std::string::npos, expected) << t;
  }
  // The tick at 30 degrees runs from the rim to 1.05 radii, counter-clockwise from +x.
  const float cx = s.engine.StereoNetCx(), cy = s.engine.StereoNetCy(), R = s.engine.StereoNetRadius();
  const std::vector<StereoTick> ticks = StereoRimTicks(cx, cy, R);
  ASSERT_EQ(ticks.size(), 32u);
  EXPECT_EQ(ticks[2].Angle, 30);
  EXPECT_NEAR(ticks[2].X1, cx + R * std::cos(M_PI / 6), 1e-3);
  EXPECT_NEAR(ticks[2].Y2, cy - 1.05 * R * 0.5, 1e-3);
  // No data and no rose: no ticks either.
  s.Load({});
  EXPECT_EQ(CountOf(s.Svg(0), "-Small\""), 0);
}

TEST(StereoPlot, BackgroundRosesTheirOrderAndBoxes) {
  Sheet s;
  s.FillSelected({Fault("F1", "60", "090", "60", "090", "N"), Fault("F2", "45", "270", "45", "270", "I"),
                  Fault("G1", "30", "000", "", "", ""), Fault("G2", "30", "000", "", "", "")});
  const int r = s.FirstDataRow();
  for (int k : {2, 3}) {
    s.Put(r + k, pg::colType, "11");
    s.Put(r + k, pg::colPlane, k == 2 ? "200" : "20");
    s.Put(r + k, pg::colLine, "5");
  }
  struct Case { int order; const char* first; const char* second; };
  for (const Case c : {Case{2, "RoseBG_plane-strike", "RoseBG_lineaments"}, Case{1, "RoseBG_lineaments", "RoseBG_plane-strike"}}) {
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Rose.NetRoseOrder = c.order; });
    s.Transfer();
    const std::string svg = s.Svg(0);
    ASSERT_NE(svg.find(c.first), std::string::npos);
    EXPECT_LT(svg.find(c.first), svg.find(c.second)) << c.order;
    EXPECT_EQ(s.sheet.Ctl<forms::Frame>("FraRose", 5).Height(), 2415);
  }
  // Azimuths 200 and 20 are one direction: every length in one class (axial classes are counted
  // on both halves of the rose, so that class holds 50 per cent).
  EXPECT_FLOAT_EQ(s.engine.Result().FreqMaxLineaments, 50);
  EXPECT_EQ(s.sheet.Ctl<forms::TextBox>("txtRose", 7).Text(), "50");
  EXPECT_FALSE(s.sheet.Ctl<forms::TextBox>("txtRose", 6).Text().empty());
  // Order 0 draws the lineament rose alone.
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Rose.NetRoseOrder = 0; });
  EXPECT_EQ(s.Svg(0).find("RoseBG_plane-strike"), std::string::npos);

  // No lineaments and no plane-strike rose: the box goes, at its short height.
  s.Load(Sample());
  ChangeSettings(s.engine, [](EngineSettings& v) {
    v.Rose.NetRoseBG = false;
    v.Rose.NetRoseOrder = 2;
  });
  s.engine.StereoDrawPlot();
  EXPECT_FALSE(s.sheet.Ctl<forms::Frame>("FraRose", 5).Visible());
  EXPECT_EQ(s.sheet.Ctl<forms::Frame>("FraRose", 5).Height(), 2060);
}

TEST(StereoPlot, DetailsByWhatTheNetShows) {
  EngineSettings v;
  v.Net.PlotData = true;
  v.Net.Hemisphere = true;
  auto texts = [](const std::vector<StereoTextLine>& lines) {
    std::vector<std::string> t;
    for (const StereoTextLine& l : lines) t.push_back(l.Text);
    return t;
  };
  EXPECT_EQ(texts(StereoDetailLines(v, 3, 0, 1)), (std::vector<std::string>{"Schmidt Upper", "data: 3"}));
  v.Net.PlotData = false;
  v.Rose.NetRoseBG = true;
  v.Rose.RoseBinSize = 10;
  EXPECT_EQ(texts(StereoDetailLines(v, 3, 0, 1)), (std::vector<std::string>{"Binned, Linear", "Bin size: 10", "data: 3"}));
  v.Rose.NetRoseLineament = true;
  v.Rose.RoseType = v.Rose.RoseProjection = true;
  v.Rose.RoseAperture = 7;
  EXPECT_EQ(texts(StereoDetailLines(v, 3, 5, 1)),
            (std::vector<std::string>{"Moving av., equal area", "Aperture: 7", "segments: 5"}));
  EXPECT_TRUE(StereoDetailLines(v, 0, 0, 1).empty());
  // The places: 280u and 290u with data, 230u and 270u for roses.
  const std::vector<StereoTextLine> lines = StereoDetailLines(v, 3, 5, 2);
  EXPECT_FLOAT_EQ(lines[0].X, 460);
  EXPECT_FLOAT_EQ(lines[2].Y, 60);
}

TEST(StereoPlot, DataAxesAndStressDirectionsWithTheirFilters) {
  Sheet s;
  s.FillSelected(Sample());
  SampleAxes(s);
  const int r = s.FirstDataRow();
  s.Put(r + 1, pg::colActivation, "2");
  s.Put(r + 2, pg::colRegimeCode, "U");
  s.Transfer();
  std::string svg = s.Svg(0);
  for (const char* id : {"\"AP_F1\"", "\"AP_F2\"", "\"AP_F3\"", "\"AP_L1\"", "\"PBT_F1\"", "\"SH-F1\"",
                         "\"PBT_F1_p-axis\"", "\"PBT_F1_b-axis\"", "\"PBT_F1_t-axis\"", "\"SH_axes\"", "\"Diagram_details\""})
    EXPECT_NE(svg.find(id), std::string::npos) << id;
  for (const char* id : {"\"PBT_F2\"", "\"SH-F2\"", "\"PBT_F3\"", "\"SH-F3\""}) EXPECT_EQ(svg.find(id), std::string::npos) << id;
  EXPECT_LT(svg.find("\"Angelier_Plot\""), svg.find("\"PBT_axes\""));
  // All data, tangent lineations: faults as "TL_", the line as in the Angelier plot.
  ChangeSettings(s.engine, [](EngineSettings& v) {
    v.Net.UseAllData = true;
    v.Net.TangentLineation = true;
  });
  svg = s.Svg(0);
  EXPECT_NE(svg.find("\"PBT_F2\""), std::string::npos);
  EXPECT_EQ(svg.find("\"PBT_F3\""), std::string::npos) << "regime U";
  EXPECT_NE(svg.find("\"Tangent_lineations\""), std::string::npos);
  EXPECT_NE(svg.find("\"TL_F1\""), std::string::npos);
  EXPECT_NE(svg.find("\"AP_L1\""), std::string::npos);
  // Weight 0 leaves no mark at all.
  ChangeOptions(s.engine, [](ProcessingOptionValues& o) { o.Weighting = true; });
  s.Put(r, pg::colWeight, "0");
  s.Transfer();
  svg = s.Svg(0);
  for (const char* id : {"F1\"", "PBT_F1", "SH-F1"}) EXPECT_EQ(svg.find(id), std::string::npos) << id;
  // Without the axes switch no SHmax marks, whatever their own switches say.
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Net.DisplayPBTaxes = false; });
  EXPECT_EQ(s.Svg(0).find("SH_axes"), std::string::npos);
}

TEST(StereoPlot, ColourOfADatum) {
  StereoDatum d;
  d.Color = 0x00AA00;
  d.PPl = 90, d.BPl = 0, d.TPl = 0;
  EngineSettings v;
  EXPECT_EQ(StereoDatumColour(d, v), 0);
  v.Net.DataColorPalette = true;
  EXPECT_EQ(StereoDatumColour(d, v), 0x00AA00);
  v.Subsets.ColorByFrohlich = true;
  int frohlich = 0;
  cStereonet::FrohlichColor(0, 1, 1, frohlich);
  EXPECT_EQ(StereoDatumColour(d, v), frohlich);
  d.Regime = "XF";
  EXPECT_EQ(StereoDatumColour(d, v), 0x646464);
  d.BPl = -1;
  EXPECT_EQ(StereoDatumColour(d, v), 0) << "an axis missing";
}

TEST(StereoPlot, VectorTextsTheirCommentsAndTrailers) {
  Sheet s;
  s.FillSelected(Sample());
  SampleAxes(s);
  s.Transfer();
  s.engine.SetExports(ExportSwitches{.EPS = true});
  s.engine.StereoDrawPlot();
  s.engine.SetExports(ExportSwitches{});
  const std::string eps = s.engine.EPSgraphic(0);
  EXPECT_EQ(eps.find("% Data\r"), std::string::npos);
  EXPECT_EQ(eps.find("% Kinematic_axes"), std::string::npos);
  EXPECT_TRUE(eps.ends_with("\r\ngrestore\r\nshowpage\r\n%%EndDocument"));
  s.engine.SetExports(ExportSwitches{.EPS2 = true});
  s.engine.StereoDrawPlot();
  s.engine.SetExports(ExportSwitches{});
  const std::string eps2 = s.engine.EPSgraphic(0);
  EXPECT_TRUE(eps2.ends_with("\r\nshowpage\r\n%%EOF"));
  // The comments go to the first flavour, where the engine asks for none.
  s.engine.SetExports(ExportSwitches{.EPS = true, .EPS2 = true});
  s.engine.StereoDrawPlot();
  s.engine.SetExports(ExportSwitches{});
  EXPECT_NE(s.engine.EPSgraphic(0).find("% Data"), std::string::npos);
  EXPECT_NE(s.engine.EPSgraphic(0).find("% Kinematic_axes"), std::string::npos);
  // With two switches on only the first format's text is closed.
  s.engine.SetExports(ExportSwitches{.EPS = true, .SVG = true});
  s.engine.StereoDrawPlot();
  EXPECT_EQ(s.engine.SVGgraphic(0), "");
  EXPECT_TRUE(s.engine.NetStereo().SVG());
  s.engine.SetExports(ExportSwitches{});
  // The legend and the triangle end both PostScript flavours alike.
  s.engine.SetExports(ExportSwitches{.EPS2 = true});
  s.engine.DrawFrohlich();
  s.engine.SetExports(ExportSwitches{});
  EXPECT_TRUE(s.engine.EPSgraphic(2).ends_with("\r\ngrestore\r\nshowpage\r\n%%EndDocument"));
}

// Every picture of four data sets in every format opens in its viewer.
TEST(StereoPlot, ViewersReadEveryExport) {
  struct Figure { std::string name; int picture; viewer::Kind kind; std::string text; };
  std::vector<Figure> figures;
  viewer::TempFolder folder;
  int bitmaps = 0;
  auto exports = [&figures, &folder, &bitmaps](Sheet& s, const std::string& name) {
    for (int k = 0; k <= 2; ++k) {
      // The screen picture as a bitmap file, which ImageMagick reads at the picture's size.
      s.Draw(k);
      ::Picture& p = s.Pic(k).Surface();
      p.ScaleMode(vb::vbPixels);
      const auto file = folder.path() / ("stereo" + std::to_string(bitmaps++) + ".bmp");
      ASSERT_TRUE(p.SaveBMP(file.string())) << name << k;
      EXPECT_EQ(viewer::BitmapSize(file),
                std::make_pair(static_cast<int>(p.ScaleWidth()), static_cast<int>(p.ScaleHeight())))
          << name << " picture " << k;
      s.engine.SetExports(ExportSwitches{.EPS = true});
      s.Draw(k);
      s.engine.SetExports(ExportSwitches{});
      figures.push_back({name + " EPS", k, viewer::Kind::Eps, s.engine.EPSgraphic(k)});
      s.engine.SetExports(ExportSwitches{.EPS2 = true});
      s.Draw(k);
      s.engine.SetExports(ExportSwitches{});
      figures.push_back({name + " EPS2", k, viewer::Kind::Eps, s.engine.EPSgraphic(k)});
      s.engine.SetExports(ExportSwitches{.DXF = true});
      s.Draw(k);
      s.engine.SetExports(ExportSwitches{});
      figures.push_back({name + " DXF", k, viewer::Kind::Dxf, s.engine.DXFgraphic(k)});
      figures.push_back({name + " SVG", k, viewer::Kind::Svg, s.Svg(k)});
    }
  };
  {
    Sheet s;
    s.FillSelected(Sample());
    SampleAxes(s);
    s.Transfer();
    exports(s, "sample");
    ChangeSettings(s.engine, [](EngineSettings& v) {
      v.Net.TangentLineation = true;
      v.Subsets.ColorByFrohlich = true;
    });
    exports(s, "tangent lineations, Frohlich colours");
  }
  {
    Sheet s;
    s.FillSelected({Fault("G1", "30", "000", "", "", ""), Fault("G2", "30", "000", "", "", "")});
    for (int k : {0, 1}) {
      s.Put(s.FirstDataRow() + k, pg::colType, "11");
      s.Put(s.FirstDataRow() + k, pg::colPlane, k ? "40" : "130");
      s.Put(s.FirstDataRow() + k, pg::colLine, "3");
    }
    s.Transfer();
    exports(s, "lineaments");
  }
  {
    Sheet s;
    s.Load({});
    exports(s, "no data");
  }
  viewer::Batch batch;
  for (const Figure& f : figures) batch.Add(f.kind, f.text);
  batch.Run();
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const Figure& f = figures[i];
    EXPECT_TRUE(batch[i].ok) << f.name << " picture " << f.picture << "\n" << batch[i].output;
    if (f.kind == viewer::Kind::Svg) {
      EXPECT_EQ(CountOf(f.text, "<g"), CountOf(f.text, "</g>")) << f.name << f.picture;
    }
  }
}

TEST(StereoPlot, ScreenPictureOfTheNet) {
  Sheet s;
  s.FillSelected(Sample());
  SampleAxes(s);
  s.Transfer();
  // The plane-strike rose in its grey, data drawn in black over it.
  EXPECT_GT(s.Count(0, 0x808080), 50);
  EXPECT_GT(s.Count(0, 0), 200);
}

TEST(StereoPlot, AThousandDataLeaveTheScreenNetLegibleAndTheExportWhole) {
  // Dip-slip faults of dips 20 to 80 in every direction. On the screen they ink at most about
  // half of the disc (a thousand great circles and full-size arrows ink it black); an export
  // keeps every great circle.
  auto faults = [](int n) {
    std::vector<DataRow> rows;
    unsigned seed = 12345;
    auto next = [&seed](int m) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 16) % static_cast<unsigned>(m));
    };
    for (int i = 1; i <= n; ++i) {
      const std::string dip = std::to_string(20 + next(61)), dir = std::to_string(next(360));
      rows.push_back(Fault("G" + std::to_string(i), dip, dir, dip, dir, "N"));
    }
    return rows;
  };
  struct Case { int data; int maxDarkPercent; };
  for (const Case& c : {Case{1000, 45}, Case{3, 100}}) {
    SCOPED_TRACE(c.data);
    Sheet s;
    s.Load(faults(c.data));
    ASSERT_EQ(s.engine.Input().DataCount(), c.data);
    ::Picture& p = s.Pic(0).Surface();
    p.ScaleMode(vb::vbPixels);
    const float cx = s.engine.StereoNetCx(), cy = s.engine.StereoNetCy(), r = 0.6f * s.engine.StereoNetRadius();
    int dark = 0, all = 0;
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
      for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > r * r) continue;
        const int px = p.Point(static_cast<float>(x), static_cast<float>(y)) & 0xFFFFFF;
        dark += (px & 0xFF) < 80 && ((px >> 8) & 0xFF) < 80 && ((px >> 16) & 0xFF) < 80;
        ++all;
      }
    ASSERT_GT(all, 1000);
    EXPECT_LE(100 * dark / all, c.maxDarkPercent) << 100 * dark / all << "% of the disc dark";
    EXPECT_GT(dark, 0) << "no datum drawn";
    const std::string svg = s.Svg(0);
    EXPECT_NE(svg.find("Angelier_Plot"), std::string::npos);
    int circles = 0;
    for (auto at = svg.find("_greatcircle"); at != std::string::npos; at = svg.find("_greatcircle", at + 1)) ++circles;
    EXPECT_EQ(circles, c.data) << "the export lost great circles";
  }
}

// ---- Subset legend ------------------------------------------------------------------------------

namespace {

// A tree of sets 1 (colour 0, minor subsets 0 and 1) and 2 (colour blue), with selected data.
void Tree(Sheet& s, forms::Color set2Colour = 0xFF0000) {
  auto& tree = s.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  tree.Clear();
  tree.AddRoot("Root", "Total Data").Checked(true);
  auto set = [&](int i, forms::Color colour) {
    auto& n = tree.Add("Root", forms::tvwChild, "Set" + std::to_string(i), "Set " + std::to_string(i));
    n.Checked(true);
    n.ForeColor(colour);
    s.primaryCounts[static_cast<std::size_t>(i)] = 3;
    for (int j = 0; j <= 1; ++j) {
      auto& m = tree.Add("Set" + std::to_string(i), forms::tvwChild,
                         "Subset" + std::to_string(i) + "," + std::to_string(j), "Sub " + std::to_string(i * 10 + j));
      m.Checked(true);
      m.ForeColor(0x00FF00);
      s.secondaryCounts[static_cast<std::size_t>(i * 10 + j)] = 1;
    }
  };
  set(1, 0);
  set(2, set2Colour);
}

}  // namespace

TEST(StereoLegend, RowsOfSetsAndMinorSubsets) {
  Sheet s;
  s.Load(Sample());
  auto& tree = s.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  tree.Clear();
  tree.AddRoot("Root", "Total Data");
  std::string svg = s.Svg(1);
  EXPECT_NE(svg.find(">Data Subset Legend<"), std::string::npos);
  EXPECT_EQ(svg.find("Subsets_properties"), std::string::npos) << "root only";

  Tree(s);
  svg = s.Svg(1);
  const float u = s.Pic(1).Surface().ScaleHeight() / 100;
  for (const char* id : {"\"Subsets_properties\"", "\"Major_subset-Set 1\"", "\"Minor_subset-Sub 10\"",
                         "\"Minor_subset-Sub 11\"", "\"Major_subset-Set 2\"", "\"Set1_Legend\"", "\"Subset1,0_Text\"",
                         "\"Subset1,0_Symbol\"", "\"Set2_Symbol\"", "\"Set2_Legend\""})
    EXPECT_NE(svg.find(id), std::string::npos) << id;
  // Set 1 has no colour: its text at 2u, no disc; its minor subsets with discs of radius u.
  EXPECT_EQ(svg.find("\"Set1_Symbol\""), std::string::npos);
  EXPECT_NEAR(Attr(svg, "Set1_Legend", "x"), 2 * u, 1e-3);
  EXPECT_NEAR(Attr(svg, "Subset1,0_Symbol", "cx"), 3 * u, 1e-3);
  EXPECT_NEAR(Attr(svg, "Subset1,0_Symbol", "r"), u, 1e-3);
  EXPECT_NEAR(Attr(svg, "Subset1,0_Text", "x"), 6 * u, 1e-3);
  // Set 2 has its own colour: a disc of 1.2u at 3u beside its text at 6u, no minor subsets.
  EXPECT_NEAR(Attr(svg, "Set2_Symbol", "cx"), 3 * u, 1e-3);
  EXPECT_NEAR(Attr(svg, "Set2_Symbol", "r"), 1.2f * u, 1e-3);
  EXPECT_NEAR(Attr(svg, "Set2_Legend", "x"), 6 * u, 1e-3);
  EXPECT_EQ(svg.find("Subset2,0"), std::string::npos);
  // In the vector text each set's disc stands beside its own text, below the rows before it.
  const float disc = Attr(svg, "Set2_Symbol", "cy"), text = Attr(svg, "Set2_Legend", "y");
  EXPECT_GT(disc, Attr(svg, "Subset1,1_Text", "y"));
  EXPECT_LT(std::fabs(disc - text), 3 * u);

  // Unticked or empty: no row, nor any of the set's minor subsets.
  s.primaryCounts[1] = 0;
  tree.Node(std::string("Set2"))->Checked(false);
  svg = s.Svg(1);
  EXPECT_EQ(svg.find(">Set 1<"), std::string::npos);
  EXPECT_EQ(svg.find(">Sub 10<"), std::string::npos);
  EXPECT_EQ(svg.find(">Set 2<"), std::string::npos);
  EXPECT_NE(svg.find(">Data Subset Legend<"), std::string::npos);
}

// The legend lists the rows it is handed (labels, ticks, colours), whatever the tree holds when
// it draws.
TEST(StereoLegend, ListsTheRowsHandedOverNotTheTree) {
  Sheet s;
  s.Load(Sample());
  Tree(s);
  std::vector<SubsetLegendRow> rows = s.Subsets();
  auto& tree = s.sheet.Ctl<forms::TreeView>("tvwSubsetManager");
  tree.Clear();
  tree.AddRoot("Root", "Total Data");
  auto draw = [&] {
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DrawSubsetlegend(s.Pic(1), 100, rows, s.primaryCounts, s.secondaryCounts);
    s.engine.SetExports(ExportSwitches{});
    return s.engine.SVGgraphic(1);
  };
  std::string svg = draw();
  for (const char* text : {">Set 1<", ">Sub 10<", ">Sub 11<", ">Set 2<"})
    EXPECT_NE(svg.find(text), std::string::npos) << text;
  struct Case {
    const char* what;
    std::function<void(std::vector<SubsetLegendRow>&)> change;
    const char* shown;
    const char* gone;
  } const cases[] = {
      {"a label", [](auto& r) { r[1].Text = "Faults north"; }, ">Faults north<", ">Set 1<"},
      {"a minor subset unticked", [](auto& r) { r[2].Checked = false; }, ">Sub 11<", ">Sub 10<"},
      {"a set's own colour", [](auto& r) { r[1].Colour = 0x0000FF; }, "\"Set1_Symbol\"", ">Sub 10<"},
      {"a set unticked", [](auto& r) { r[4].Checked = false; }, ">Set 1<", ">Set 2<"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rows = s.Subsets();  // the empty tree now: root only, no rows drawn
    EXPECT_EQ(draw().find("Subsets_properties"), std::string::npos);
    Tree(s);
    rows = s.Subsets();
    tree.Clear();
    tree.AddRoot("Root", "Total Data");
    c.change(rows);
    svg = draw();
    EXPECT_NE(svg.find(c.shown), std::string::npos);
    EXPECT_EQ(svg.find(c.gone), std::string::npos);
  }
}

TEST(StereoLegend, MinorSubsetColoursAndTheRowsThatDoNotFit) {
  Sheet s;
  s.Load(Sample());
  Tree(s);
  // Palette off: black discs for minor subsets.
  std::string svg = s.Svg(1);
  const auto fillOf = [&](const std::string& id) {
    const auto at = svg.find("id=\"" + id + "\"");
    const auto f = svg.find("fill=\"", at);
    return svg.substr(f + 6, svg.find('"', f + 6) - f - 6);
  };
  const std::string black = fillOf("Subset1,0_Symbol");
  ChangeSettings(s.engine, [](EngineSettings& v) {
    v.Net.DataColorPalette = true;
    v.Subsets.ColorBySubset = true;
    v.Subsets.Colors[1] = 0x0000FF;
  });
  svg = s.Svg(1);
  EXPECT_NE(fillOf("Subset1,1_Symbol"), black);
  EXPECT_NE(fillOf("Subset1,1_Symbol"), fillOf("Subset1,0_Symbol")) << "colour of the minor index";

  // A limit of 10 per cent leaves room for the first set row only.
  auto more = [&](int limit) {
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DrawSubsetlegend(s.Pic(1), limit, s.Subsets(), s.primaryCounts, s.secondaryCounts);
    s.engine.SetExports(ExportSwitches{});
    return s.engine.SVGgraphic(1);
  };
  svg = more(10);
  EXPECT_NE(svg.find(">3 more items not shown<"), std::string::npos);
  const float u = s.Pic(1).Surface().ScaleHeight() / 100;
  EXPECT_NEAR(Attr(svg, "More_subsets", "x"), u, 1e-3);
  svg = more(15);
  EXPECT_NE(svg.find(">1 more idem not shown<"), std::string::npos);
  EXPECT_EQ(svg.find("more items"), std::string::npos);
}

// ---- Frohlich triangle --------------------------------------------------------------------------

namespace {

// The plunges of P, B and T of a fault from its plane (dip, dip direction) and the rake of its
// hanging wall's slip (−90 normal, 90 reverse, 0 or 180 strike-slip), as the kinematic axes make
// them: P and T bisect the normal and the slip vector, B is normal to both.
std::array<float, 3> PbtOfFault(double dip, double dipDirection, double rake) {
  using namespace physics_test;
  const Vec down = Line(dip, dipDirection);                       // down-dip line
  const Vec strike = Line(0, dipDirection - 90);                  // strike line
  const Vec n = Unit(Cross(down, strike));                        // upward pole
  const double r = rake * kDeg;
  const Vec slip = Unit({std::cos(r) * strike[0] - std::sin(r) * down[0], std::cos(r) * strike[1] - std::sin(r) * down[1],
                         std::cos(r) * strike[2] - std::sin(r) * down[2]});
  const Vec p = {n[0] - slip[0], n[1] - slip[1], n[2] - slip[2]};
  const Vec t = {n[0] + slip[0], n[1] + slip[1], n[2] + slip[2]};
  double pl[3], az = 0;
  PlungeAzimuth(p, pl[0], az);
  PlungeAzimuth(Cross(n, slip), pl[1], az);
  PlungeAzimuth(t, pl[2], az);
  return {static_cast<float>(std::round(pl[0])), static_cast<float>(std::round(pl[1])), static_cast<float>(std::round(pl[2]))};
}

std::string Whole(float v) { return std::to_string(static_cast<int>(v)); }

}  // namespace

TEST(StereoFrohlich, ProjectionOfTheCornersAndTheCentre) {
  Sheet s;
  s.Load({});
  const FrohlichTriangle& t = s.engine.Result().Triangle;
  const float H = t.Height;
  ASSERT_GT(H, 0);
  struct Case { float p, b, tp, h, v; };
  for (const Case c : {Case{90, 0, 0, -0.575f * H, -0.332f * H}, Case{0, 90, 0, 0, 2 * H / 3},
                       Case{0, 0, 90, 0.575f * H, -0.332f * H}, Case{35.26f, 35.26f, 35.26f, 0, 0}}) {
    float h = 99, v = 99;
    s.engine.FrohlichProjection(c.p, c.b, c.tp, h, v);
    EXPECT_NEAR(h, c.h, 0.01f * H) << c.p << " " << c.b << " " << c.tp;
    EXPECT_NEAR(v, c.v, 0.01f * H) << c.p << " " << c.b << " " << c.tp;
  }
  float h = 7, v = 8;
  s.engine.FrohlichProjection(-1, 40, 50, h, v);
  EXPECT_EQ(h, 7);
  EXPECT_EQ(v, 8);
  // The geometry: a centroid two thirds down, vertex 2 on top, the base level.
  const ::Picture& p = s.Pic(2).Surface();
  EXPECT_FLOAT_EQ(t.Cx, p.ScaleWidth() / 2);
  EXPECT_FLOAT_EQ(t.Cy, p.ScaleHeight() * (2.0f / 3.0f) * 0.97f);
  EXPECT_FLOAT_EQ(t.VertexY[1], t.VertexY[3]);
  EXPECT_NEAR(t.Cy - t.VertexY[2], 2 * (t.VertexY[1] - t.Cy), 1e-3);
  EXPECT_NEAR(t.Side, t.VertexX[3] - t.VertexX[1], 1e-3);
}

// Known mechanisms land at their corners: a normal fault at "NF" (vertex 1), a strike-slip fault
// at "SS" (vertex 2), a thrust at "TF" (vertex 3), also when their slip is a little oblique.
TEST(StereoFrohlich, KnownMechanismsPlotAtTheirCorners) {
  struct Case { const char* name; double dip, dipDirection, rake; int vertex; };
  const Case cases[] = {{"normal", 45, 90, -90, 1},   {"oblique normal", 60, 30, -75, 1},
                        {"strike-slip", 90, 90, 0, 2}, {"oblique strike-slip", 80, 200, 170, 2},
                        {"thrust", 45, 270, 90, 3},    {"oblique thrust", 30, 140, 100, 3}};
  Sheet s;
  std::vector<DataRow> rows;
  for (const Case& c : cases) rows.push_back(Fault(c.name, "45", "090", "45", "090", "N"));
  s.FillSelected(rows);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const auto pbt = PbtOfFault(cases[i].dip, cases[i].dipDirection, cases[i].rake);
    s.Axes(s.FirstDataRow() + static_cast<int>(i),
           {Whole(pbt[0]), "0", Whole(pbt[1]), "0", Whole(pbt[2]), "0", "", ""});
  }
  s.Transfer();
  const FrohlichTriangle& t = s.engine.Result().Triangle;
  EXPECT_EQ(s.engine.Result().FrohlichPlotted, static_cast<int>(std::size(cases)));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const StereoDatum& d = s.engine.Input().Data[i + 1];
    float h = 0, v = 0;
    s.engine.FrohlichProjection(d.PPl, d.BPl, d.TPl, h, v);
    const float x = t.Cx + h, y = t.Cy - v;
    int nearest = 1;
    for (int k = 2; k <= 3; ++k)
      if (std::hypot(x - t.VertexX[k], y - t.VertexY[k]) < std::hypot(x - t.VertexX[nearest], y - t.VertexY[nearest]))
        nearest = k;
    EXPECT_EQ(nearest, cases[i].vertex) << cases[i].name;
    // The pure mechanisms sit at the corner itself.
    if (i % 2 == 0) {
      EXPECT_LT(std::hypot(x - t.VertexX[cases[i].vertex], y - t.VertexY[cases[i].vertex]), 0.05f * t.Side)
          << cases[i].name;
    }
  }
}

TEST(StereoFrohlich, DrawingGroupsLabelsDataAndColours) {
  Sheet s;
  s.FillSelected(Sample());
  SampleAxes(s);
  s.Put(s.FirstDataRow() + 1, pg::colRegimeCode, "XF");
  s.Transfer();
  std::string svg = s.Svg(2);
  for (const char* id : {"\"Frohlich_triangle\"", "\"Domain_circles\"", "\"Frohlich_data\"", "\"Labels\"", "\"Title\""})
    EXPECT_NE(svg.find(id), std::string::npos) << id;
  EXPECT_LT(svg.find("\"Domain_circles\""), svg.find("\"Frohlich_data\""));
  // Three data with all axes (the line has none); the "XF" datum grey.
  EXPECT_NE(svg.find(">Data: 3<"), std::string::npos);
  EXPECT_NE(svg.find("rgb(100,100,100)"), std::string::npos);
  for (const char* label : {">NF<", ">SS<", ">TF<", ">UF<", ">NS<", ">TS<"}) EXPECT_NE(svg.find(label), std::string::npos);
  // In DXF the base labels stand 1.5u below the base, on screen and elsewhere 0.5u.
  const FrohlichTriangle& t = s.engine.Result().Triangle;
  const float u = s.Pic(2).Surface().ScaleHeight() / 50;
  const viewer::Result eps = [&] {
    s.engine.SetExports(ExportSwitches{.DXF = true});
    s.engine.DrawFrohlich();
    s.engine.SetExports(ExportSwitches{});
    return viewer::Check(viewer::Kind::Dxf, s.engine.DXFgraphic(2));
  }();
  EXPECT_TRUE(eps.ok) << eps.output;
  EXPECT_NEAR(Attr(svg, "Labels", "x"), t.VertexX[1] - 2 * u, 1e-3);
  // Without data the triangle and its domains are still drawn.
  ChangeSettings(s.engine, [](EngineSettings& v) { v.Net.DisplayTitle = false; });
  s.Load({});
  svg = s.Svg(2);
  EXPECT_NE(svg.find(">Data: 0<"), std::string::npos);
  EXPECT_NE(svg.find("\"Domain_circles\""), std::string::npos);
  EXPECT_EQ(svg.find(">Frohlich<"), std::string::npos);
  EXPECT_GT(s.Count(2, 0xE0E0E0), 100) << "the triangle filled on screen";
}

// ---- Picking and highlighting -------------------------------------------------------------------

TEST(StereoPicking, NearestOnTheNet) {
  StereoInput in;
  auto plane = [&in](float dip, float dir) {
    StereoDatum d;
    d.Type = 1;
    d.PlaneDip = dip, d.PlaneDipDirection = dir;
    in.Data.push_back(d);
  };
  auto line = [&in](float pl, float az) {
    StereoDatum d;
    d.Type = 8;
    d.LinePlunge = pl, d.LineAzimuth = az;
    in.Data.push_back(d);
  };
  // Poles at 40/090 + 1.5 and + 0.5 degrees of plunge; the cursor on 40/090.
  plane(48.5f, 270);
  plane(49.5f, 270);
  StereoPickOptions o;
  o.PlotData = o.DisplayPoles = true;
  EXPECT_EQ(ClosestNetDatum(in, o, 40, 90, 2), 2) << "the nearer plane, listed second";
  o.PlotData = false;
  EXPECT_EQ(ClosestNetDatum(in, o, 40, 90, 2), 0) << "data not plotted";
  o.PlotData = true;
  // A line at 1.2 degrees listed first ends the search; listed after the plane at 0.5 it is
  // not found.
  StereoInput first;
  std::swap(first, in);
  line(41.2f, 90);
  plane(49.5f, 270);
  EXPECT_EQ(ClosestNetDatum(in, o, 40, 90, 2), 1);
  StereoInput after;
  std::swap(after, in);
  plane(49.5f, 270);
  line(41.2f, 90);
  EXPECT_EQ(ClosestNetDatum(in, o, 40, 90, 2), 1);
  // Great circles: 1 degree from the circle of a plane whose pole is far away.
  StereoInput gc;
  std::swap(gc, in);
  plane(30, 90);
  o.DisplayPoles = false;
  o.DisplayGreatCircles = true;
  EXPECT_EQ(ClosestNetDatum(in, o, 31, 90, 2), 1);
  o.DisplayGreatCircles = false;
  o.DisplayPoles = true;
  EXPECT_EQ(ClosestNetDatum(in, o, 31, 90, 2), 0);
  // A datum without axes is never picked by its missing axes.
  o.DisplayPoles = false;
  o.DisplayPBTaxes = o.DisplayPaxis = true;
  EXPECT_EQ(ClosestNetDatum(in, o, 0.5f, 0, 2), 0);
  in.Data[1].PPl = 20, in.Data[1].PAz = 200;
  EXPECT_EQ(ClosestNetDatum(in, o, 21, 200, 2), 1);
}

TEST(StereoPicking, TriangleCursorDistancesAndTolerance) {
  const FrohlichTriangle t = MakeFrohlichTriangle(200, 300);
  // The offsets from the centre and the distances to the corners.
  std::array<float, 4> d = FrohlichCornerDistances(t, t.VertexX[2], t.VertexY[2] + 1);
  EXPECT_NEAR(d[2], 1 / t.Side, 1e-4);
  EXPECT_NEAR(d[1], 1, 0.01);
  d = FrohlichCornerDistances(t, t.Cx, t.VertexY[1] + 5);
  EXPECT_EQ(d[1], 2) << "below the base";
  d = FrohlichCornerDistances(t, t.VertexX[1] - 1, t.VertexY[1] - 20);
  EXPECT_EQ(d[1], 2) << "near the vertical over corner 1";
  d = FrohlichCornerDistances(t, t.VertexX[3] + 10, t.VertexY[3]);
  EXPECT_NE(d[3], 2) << "level with corner 3: 90 degrees from the vertical";

  StereoInput in;
  StereoDatum x;
  x.Type = 1;
  x.PPl = 10, x.BPl = 20, x.TPl = 30;
  in.Data.push_back(x);
  auto at = [](float h, float v) {
    return [h, v](float, float, float, float& H, float& V) { H = h, V = v; };
  };
  EXPECT_EQ(ClosestTriangleDatum(in, 0, 0, at(2.9f, 0)), 1);
  EXPECT_EQ(ClosestTriangleDatum(in, 0, 0, at(0, 3.0f)), 0);
  in.Data[1].BPl = -1;
  EXPECT_EQ(ClosestTriangleDatum(in, 0, 0, at(0, 0)), 0) << "no axes, no point";
}

TEST(StereoPicking, HighlightAndCursorOnTheWorksheetsPictures) {
  Sheet s;
  s.FillSelected(Sample());
  SampleAxes(s);
  s.Transfer();
  const int r = s.FirstDataRow();
  // NetCoordinates: centre of the triangle, 10 right and 5 up.
  float pl = 0, az = 0;
  std::array<float, 4> f{};
  const FrohlichTriangle t = s.engine.Result().Triangle;
  s.engine.NetCoordinates(2, t.Cx, t.Cy, pl, az, f);
  EXPECT_FLOAT_EQ(pl, 0);
  EXPECT_FLOAT_EQ(az, 0);
  s.engine.NetCoordinates(2, t.Cx + 10, t.Cy - 5, pl, az, f);
  EXPECT_FLOAT_EQ(pl, 10);
  EXPECT_FLOAT_EQ(az, 5);
  s.engine.NetCoordinates(2, t.Cx, t.VertexY[1] + 3, pl, az, f);
  EXPECT_EQ(f[1], 2);
  // The net's centre is vertical.
  s.engine.NetCoordinates(0, s.engine.StereoNetCx(), s.engine.StereoNetCy(), pl, az, f);
  EXPECT_NEAR(pl, 90, 0.5);

  // The datum of row r (F1, P axis 75/270) is red on the net and in the triangle.
  EXPECT_EQ(s.Count(0, 255), 0);
  s.engine.NetHighlightData(s.Pic(0), r);
  EXPECT_GT(s.Count(0, 255), 10);
  EXPECT_GT(s.Count(2, 255), 10);
  // Found again by the cursor on its point in the triangle, and on its P axis on the net.
  const StereoDatum& d = s.engine.Input().Data[1];
  float h = 0, v = 0;
  s.engine.FrohlichProjection(d.PPl, d.BPl, d.TPl, h, v);
  EXPECT_EQ(s.engine.ClosestDataRow(2, t.Cx + h + 1, t.Cy - v, 2), r);
  const float R = s.engine.StereoNetRadius();
  // Outside the net nothing is found.
  EXPECT_EQ(s.engine.ClosestDataRow(0, s.engine.StereoNetCx() + 1.2f * R, s.engine.StereoNetCy(), 2), 0);
  // With a switch on nothing is drawn, but the datum is still found.
  s.Pic(0).Surface().Cls();
  s.Pic(2).Surface().Cls();
  s.engine.SetExports(ExportSwitches{.SVG = true});
  EXPECT_EQ(s.engine.ClosestDataRow(2, t.Cx + h, t.Cy - v, 2), r);
  s.engine.SetExports(ExportSwitches{});
  EXPECT_EQ(s.Count(2, 255), 0);
  // A lineament's row holds no datum: it is never highlighted.
  s.Put(r + 3, pg::colType, "11");
  s.Put(r + 3, pg::colPlane, "120");
  s.Put(r + 3, pg::colLine, "30");
  s.Transfer();
  s.Pic(0).Surface().Cls();
  s.engine.NetHighlightData(s.Pic(0), r + 3);
  EXPECT_EQ(s.Count(0, 255), 0);
  // The datum taken in from a row is marked whatever its type cell says since.
  s.Put(r, pg::colType, "11");
  s.engine.NetHighlightData(s.Pic(0), r);
  EXPECT_GT(s.Count(0, 255), 10);
}
