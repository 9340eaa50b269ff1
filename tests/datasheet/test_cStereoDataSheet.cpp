// The data-sheet net object: settings, initialisation, net 1 by data type, net 2 by row, the
// notice and the export texts.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "StereoNetsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/cStereonet.h"
#include "platform/forms/ModelPicture.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

using namespace stereo_test;

namespace {

// Adds a recording message box to the nets fixture, so a test can count and read messages instead
// of stopping at a dialog. The fake is declared before its guard, which keeps it alive until the
// guard has let go of it.
class NetObject : public NetsFixture {
 protected:
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  // Half of 124 pixels is 62, and the net fills 85 percent of that, which gives a radius of 52.7
  // pixels.
  static constexpr float kR0 = 62.0f * 0.85f;  // 1860 twips = 124 pixels
};

// strtof returns 0 for an empty text, so an attribute that is read as empty shows up as a width of
// 0 and fails the comparison with the expected positive width.
float StrokeWidth(const std::string& svg, const std::string& id) {
  return std::strtof(Attribute(Element(svg, id), "stroke-width").c_str(), nullptr);
}

// --- settings -------------------------------------------------------------------------------------

TEST_F(NetObject, DeclinationTextsReachBothNetsEastPositive) {
  Put(3, Fault("F1"));
  // West is negative, in either letter case, and the result is a whole number. The two halves pin
  // the rounding: 2.5E must give 2, where rounding away from zero would give 3, and 3.5w must give
  // -4, where cutting off would give -3.
  const std::pair<const char*, int> cases[] = {{"", 0}, {"5W", -5}, {"3E", 3}, {"2.5E", 2}, {"3.5w", -4}};
  for (const auto& [text, degrees] : cases) {
    nets.Declination(text);
    nets.pctNet1Initialise(pct1, DataGridColumns::RowCells(grid, grid.Row()));
    nets.pctNet2Initialise(pct2);
    EXPECT_EQ(nets.Stereonet1().MagneticDeclination(), degrees) << text;
    EXPECT_EQ(nets.Stereonet2().MagneticDeclination(), degrees) << text;
  }
}

TEST_F(NetObject, GraphicFileNameKeepsOnlyTheNameAndIgnoresAnEmptyPath) {
  nets.GraphicFileName("/data/site 1/net_F1.eps");
  // The empty path comes second, so it would wipe the stored name if it were not ignored.
  nets.GraphicFileName("");
  nets.pctNet2Initialise(pct2);
  EXPECT_EQ(nets.Stereonet2().GraphicFileName(), "net_F1.eps");
}

TEST_F(NetObject, IndexesOutsideTheirRangesAreRefused) {
  // The slots run from 0 to 21: 22 is the first index refused above, -1 the first below, and 21 is
  // still accepted. The export texts have only the indexes 0 and 1, the latter for net 2.
  EXPECT_THROW(nets.GraphicBooleans(22, true), std::out_of_range);
  EXPECT_THROW(nets.GraphicSingles(-1, 1.0f), std::out_of_range);
  EXPECT_THROW(nets.SVGgraphic(2), std::out_of_range);
  EXPECT_NO_THROW(nets.GraphicLongs(21, 0));
}

TEST_F(NetObject, SlotsReachTheDrawersOnlyWhenTransferred) {
  Put(3, Fault("F1"));
  nets.GraphicBooleans(5, true);  // central cross
  // Setting a slot only stores the value. The first drawing must therefore lack the cross, and the
  // second, after the transfer, must have it, with nothing else changed in between.
  std::string svg = Net1(3);
  EXPECT_EQ(svg.find("_central-cross-NS\""), std::string::npos);
  nets.TransferGraphicProperties();
  svg = Net1(3);
  EXPECT_NE(svg.find("_central-cross-NS\""), std::string::npos);
}

// --- initialisation -----------------------------------------------------------------------------

TEST_F(NetObject, InitialisationMakesThePictureSquareInPixelsOnItsBackground) {
  // The picture starts wider than high, so the test shows which side wins: the width is cut from
  // 2400 to the height of 1860 twips.
  pct1.Move(0, 0, 2400, 1860);
  Put(3, Fault("F1"));
  nets.GraphicLongs(0, 0x123456);
  nets.TransferGraphicProperties();
  nets.pctNet1Initialise(pct1, DataGridColumns::RowCells(grid, grid.Row()));
  EXPECT_EQ(pct1.Width(), 1860);
  EXPECT_EQ(pct1.Surface().ScaleMode(), vb::vbPixels);
  EXPECT_TRUE(pct1.Surface().AutoRedraw());
  // The corner pixel lies outside the circle of radius 52.7 around the centre at 62, so it shows
  // the plain background colour.
  EXPECT_EQ(pct1.Surface().Point(1, 1), 0x123456);
  EXPECT_FLOAT_EQ(nets.Stereonet1().NetCx(), 62.0f);
  EXPECT_FLOAT_EQ(nets.Stereonet1().NetRadius(), kR0);
  EXPECT_FLOAT_EQ(nets.Stereonet1().PCTHeightScale(), 4000.0f / 1860.0f);
  nets.pctNet2Initialise(pct2);
  EXPECT_EQ(pct2.Surface().Point(1, 1), 0x123456);
}

TEST_F(NetObject, BeachBallRadiusFollowsTheWeight) {
  struct Case {
    const char* type;
    const char* weight;
    bool scale;
    float factor;
  };
  // The factors fit 0.15 + 0.1 * weight, with an upper limit of 1: weight 2 gives 0.35, 8.5
  // reaches 1.0 and 20 stays there. A weight that is not a number counts as 0. Types 1 and 10 keep
  // the full radius even with scaling on.
  const Case cases[] = {{"5", "0", true, 0.15f},  {"6", "abc", true, 0.15f}, {"7", "2", true, 0.35f},
                        {"5", "8.5", true, 1.0f}, {"5", "20", true, 1.0f},   {"5", "2", false, 1.0f},
                        {"10", "2", true, 1.0f},  {"1", "2", true, 1.0f}};
  for (const Case& c : cases) {
    Put(3, {{1, "M1"}, {3, c.type}, {10, c.weight}});
    nets.ScaleBeachBall(c.scale);
    nets.RefreshNet1(pct1, DataGridColumns::RowCells(grid, 3));
    EXPECT_NEAR(nets.Stereonet1().NetRadius(), c.factor * kR0, 1e-4) << c.type << " " << c.weight;
  }
}

TEST_F(NetObject, AVectorExportLeavesThePicturesAsTheyWere) {
  Put(3, Fault("F1"));
  nets.RefreshNet1(pct1, DataGridColumns::RowCells(grid, 3));
  nets.pctNet2Initialise(pct2);
  nets.Net2PlotData(pct2, DataGridColumns::RowCells(grid, 3));
  // The surfaces must be cloned before the exports, since the live ones are what the exports could
  // alter. Row 4 is then added so that a vector export that also painted the screen would leave a
  // different picture.
  const auto before1 = pct1.Surface().Clone();
  const auto before2 = pct2.Surface().Clone();
  Put(4, Fault("F2"));
  Net1(4, Format::EPS2);
  Net2(3, 4, Format::SVG);
  for (int y = 0; y < 124; y += 3)
    for (int x = 0; x < 124; x += 3) ASSERT_EQ(pct1.Surface().Point(x, y), before1->Point(x, y));
  for (int y = 0; y < 153; y += 3)
    for (int x = 0; x < 153; x += 3) ASSERT_EQ(pct2.Surface().Point(x, y), before2->Point(x, y));
}

// --- net 1 ---------------------------------------------------------------------------------------

TEST_F(NetObject, ConfidenceGreyAndWeightWidthOfARow) {
  struct Case {
    const char* confidence;
    const char* weight;
    bool grey, width;
    const char* colour;
    float lineWidth;
  };
  // Grey follows the confidence letter: C black, P 100, S 130, X 160, and Q black as well. The
  // weight text 0 turns the line white while 0,0 keeps the grey of P, so the two texts are not
  // interchangeable. Widths are 0.5, 1.0 and 1.5 for weights 1, 2 and 3. Weight 2.5 still gives
  // 1.0, and 0.75 applies to weights below 1 or with the width switch off.
  const Case cases[] = {
      {"C", "1", true, true, "rgb(0,0,0)", 0.5f},        {"P", "2,0", true, true, "rgb(100,100,100)", 1.0f},
      {"S", "2.5", true, true, "rgb(130,130,130)", 1.0f}, {"X", "3", true, true, "rgb(160,160,160)", 1.5f},
      {"P", "0.9", true, true, "rgb(100,100,100)", 0.75f}, {"P", "0", true, true, "rgb(255,255,255)", 0.75f},
      {"P", "0", false, true, "rgb(0,0,0)", 0.75f},        {"P", "0,0", true, true, "rgb(100,100,100)", 0.75f},
      {"X", "3", false, false, "rgb(0,0,0)", 0.75f},       {"Q", "4", true, false, "rgb(0,0,0)", 0.75f},
  };
  for (const Case& c : cases) {
    Cells row = Fault("F1");
    row[3] = "4";  // a plane: its great circle alone, in the row's width
    row[9] = c.confidence;
    row[10] = c.weight;
    Put(3, row);
    nets.SNetGeyValueAsConfidenceLevel(c.grey);
    nets.SNetLineWidthAsWeight(c.width);
    const std::string svg = Net1(3);
    const std::string circle = Element(svg, "Great-circle");
    EXPECT_EQ(Attribute(circle, "stroke"), c.colour) << c.confidence << " " << c.weight;
    // The table holds widths at the scale of 4000, which the export converts by the picture's
    // height: 0.5 * 1860 / 4000 is 0.2325.
    EXPECT_NEAR(StrokeWidth(svg, "Great-circle"), c.lineWidth * 1860.0f / 4000.0f, 1e-3)
        << c.confidence << " " << c.weight;
  }
}

TEST_F(NetObject, WhatEachDataTypeDrawsOnNet1) {
  struct Case {
    Cells row;
    std::vector<std::string> present, absent;
  };
  // Most rows are the same fault with a few cells changed, so a difference in the drawing can be
  // traced to those cells. F in column 8 swaps the striae arrow for a mineral lineation, CD in
  // column 19 swaps it for the CD element, and column 3 holds the data type.
  Cells fault = Fault("F1");
  Cells lineation = fault;
  lineation[8] = "F";
  Cells current = fault;
  current[19] = "CD";
  Cells plane4 = fault;
  plane4[3] = "4";
  Cells conjugate = fault;
  conjugate[3] = "2";
  conjugate[22] = "45";
  conjugate[23] = "270";
  conjugate[24] = "45";
  conjugate[25] = "270";
  conjugate[26] = "N";
  Cells line = {{1, "L1"}, {3, "8"}, {8, "B"}, {17, "30"}, {18, "120"}, {24, "30"}, {25, "120"}};
  Cells currentPlane = fault;
  currentPlane[3] = "9";
  Cells stress = {{1, "S1"}, {3, "10"}, {8, "0,5"}, {37, "0"}, {38, "30"}, {39, "90"}, {40, "0"},
                  {41, "0"}, {42, "120"}, {43, "30"}, {44, "120"}};
  const Case cases[] = {
      {fault, {"Data_striae-arrow", "Great-circle"}, {"Mineral-lineation", "CD"}},
      {lineation, {"Mineral-lineation", "Great-circle"}, {"Data_striae-arrow"}},
      {current, {"CD", "Great-circle"}, {"Data_striae-arrow"}},
      {plane4, {"Great-circle"}, {"Data_striae-arrow", "CD"}},
      {conjugate, {"Conjugated-plane_great-circle", "Auxilliary-plane_striae_striae-arrow"}, {}},
      {line, {"Line"}, {"Great-circle", "Data_striae-arrow"}},
      {currentPlane, {"Current-plane_great-circle", "Great-circle"}, {}},
      {stress, {}, {"Great-circle", "Data_striae-arrow"}},
  };
  for (const Case& c : cases) {
    Put(3, c.row);
    const std::string svg = Net1(3);
    // Element gives an empty text when the id does not occur, which is why the same call serves
    // for both the present and the absent lists.
    for (const std::string& id : c.present) EXPECT_NE(Element(svg, id), "") << c.row.at(3) << " " << id;
    for (const std::string& id : c.absent) EXPECT_EQ(Element(svg, id), "") << c.row.at(3) << " " << id;
    // Opening and closing group tags must balance for every type, also for one that leaves its
    // drawing early, because an SVG with an open group is not well-formed.
    EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>")) << c.row.at(3);
  }
}

TEST_F(NetObject, GroupNamesOfTheFigureAreKeptLetterForLetter) {
  Cells conjugate = Fault("F1");
  conjugate[3] = "2";
  Put(3, conjugate);
  std::string svg = Net1(3);
  // Group names are part of the exported figure, so they are compared exactly as written. The two
  // formats differ: the EPS comment has blanks around the hyphen in the auxiliary plane's name,
  // the SVG group has none.
  EXPECT_TRUE(HasGroup(svg, "Conjugated-plane)"));
  EXPECT_TRUE(HasGroup(svg, "Auxilliary-plane_striae"));
  Cells focal = {{1, "M1"}, {3, "5"}, {10, "2"}, {15, "60"}, {16, "10"}, {17, "30"}, {18, "100"}, {19, "N"},
                 {22, "30"}, {23, "190"}, {24, "60"}, {25, "10"}, {26, "N"}, {37, "75"}, {38, "100"},
                 {39, "0"}, {40, "10"}, {41, "15"}, {42, "280"}};
  Put(3, focal);
  nets.DisplaySlipDirectionInFocalMechanism(true);
  nets.DisplayPTaxesInFocalMechanism(true);
  const std::string eps = Net1(3, Format::EPS);
  for (const char* g : {"% Focal-mechanism", "% Principal-plane_striae", "% Auxilliary - plane_striae"})
    EXPECT_NE(eps.find(g), std::string::npos) << g;
  svg = Net1(3);
  EXPECT_NE(Element(svg, "Beach-ball"), "");
  EXPECT_NE(Element(svg, "p-axis"), "");
  EXPECT_NE(Element(svg, "t-axis"), "");
  // The last SH direction names its group as the net's other parts do.
  nets.SNetDisplayShmin(true);
  Cells withShmin = Fault("F2");
  withShmin[44] = "10";
  Put(4, withShmin);
  Net1(4, Format::EPS);  // (an SVG group opening takes the group id over)
  EXPECT_EQ(nets.Stereonet1().GroupID(), "Shmi-axis");
}

TEST_F(NetObject, AStressRowShowsOnlyItsSymbol) {
  Put(3, {{1, "S1"}, {3, "10"}, {8, "0,5"}, {37, "0"}, {38, "30"}, {39, "90"}, {40, "0"}, {41, "0"},
          {42, "120"}, {43, "30"}, {44, "120"}});
  // The P axis is switched on deliberately. The missing axes group then proves that the stress
  // type suppresses it, not a switch that happens to be off.
  nets.SNetDisplayPaxis(true);
  const std::string svg = Net1(3);
  EXPECT_FALSE(HasGroup(svg, "Kinematic_axes"));
  EXPECT_FALSE(HasGroup(svg, "Net_border"));
  EXPECT_TRUE(HasGroup(svg, "Data"));
  EXPECT_NE(svg.find("rgb(0,0,255)"), std::string::npos);  // the sigma-1 arrows in blue
}

TEST_F(NetObject, KinematicAxesOfNet1FollowTheirSwitches) {
  Cells row = Fault("F1");
  row[37] = "10";
  row[38] = "270";
  // Emptying column 41 takes the T axis out of the row while its switch stays on. The P axis in
  // columns 37 and 38 must still open the axes group.
  row[41] = "";
  Put(3, row);
  nets.SNetDisplayPaxis(true);
  nets.SNetDisplayTaxis(true);  // no T axis in the row
  std::string svg = Net1(3);
  EXPECT_TRUE(HasGroup(svg, "Kinematic_axes"));
  const size_t group = svg.find("<g id= \"Kinematic_axes\">");
  const size_t border = svg.find("<g id= \"Net_border\">");
  // This has to stop the test: npos is the largest size_t, so with no border in the text the
  // comparisons below would pass for any group that was found.
  ASSERT_NE(border, std::string::npos);
  // Net 1's border comes after the data and the axes.
  EXPECT_LT(group, border);
  EXPECT_LT(svg.find("<g id= \"Data\">"), border);
}

TEST_F(NetObject, TensionPlaneTakesTheDeclinationEastPositive) {
  Cells shear = Fault("F1");
  shear[3] = "3";
  shear[6] = "60";
  shear[7] = "100";
  Put(3, shear);
  // Each call writes both the row and the declination again, so the results do not depend on the
  // order of the calls. The path data of the great circle stands in for the plane's direction.
  auto tension = [&](const char* declination, const char* direction) {
    Cells row = shear;
    row[7] = direction;
    Put(3, row);
    nets.Declination(declination);
    return Attribute(Element(Net1(3), "Tension-plane_great-circle"), "d");
  };
  const std::string east = tension("10E", "100");
  const std::string west = tension("10W", "100");
  // Two missing planes would both give an empty path and compare as equal, so the path must first
  // be shown to exist.
  EXPECT_FALSE(east.empty());
  // East adds and west subtracts: 100 with 10E has to draw the same circle as 110 without a
  // declination, and 100 with 10W the same as 090.
  EXPECT_EQ(east, tension("", "110"));
  EXPECT_EQ(west, tension("", "090"));
  // Not numeric: no tension plane.
  Cells noTension = shear;
  noTension[7] = "x";
  Put(3, noTension);
  EXPECT_EQ(Element(Net1(3), "Tension-plane_great-circle"), "");
  // The picture is solid again afterwards.
  EXPECT_EQ(pct1.Surface().DrawStyle(), vb::vbSolid);
}

TEST_F(NetObject, RowsWithNothingToDrawLeaveNet1OnScreen) {
  Put(3, Fault("F1"));
  Cells deleted = Fault("F2");
  Put(4, deleted);
  // Column 0 decides whether a row is drawn at all. Both the deleted mark here and the empty text
  // in row 5 must end the refresh before the picture is cleared, so that row 3's net stays
  // visible.
  grid.TextMatrix(4, 0, "IsDeleted");
  Put(5, Fault("F3"));
  grid.TextMatrix(5, 0, "");
  nets.RefreshNet1(pct1, DataGridColumns::RowCells(grid, 3));
  const auto before = pct1.Surface().Clone();
  for (int r : {4, 5}) {
    nets.RefreshNet1(pct1, DataGridColumns::RowCells(grid, r));
    for (int y = 0; y < 124; y += 2)
      for (int x = 0; x < 124; x += 2) ASSERT_EQ(pct1.Surface().Point(x, y), before->Point(x, y)) << r;
  }
}

TEST_F(NetObject, ARowWithoutANumericTypeShowsTheBareNet) {
  Cells row = Fault("F1");
  // Unlike a deleted row, a row with an empty type does repaint the net: the fill is there, but
  // neither border nor data.
  row[3] = "";
  Put(3, row);
  const std::string svg = Net1(3);
  EXPECT_TRUE(HasGroup(svg, "Stereonet_Fill"));
  EXPECT_FALSE(HasGroup(svg, "Net_border"));
  EXPECT_EQ(Element(svg, "Great-circle"), "");
}

// Every export of net 1 is one whole figure of this row, also when the row draws nothing.
TEST_F(NetObject, Net1ExportsAlwaysEndWithTheirTrailer) {
  struct Case {
    Format format;
    const char* trailer;
  };
  const Case cases[] = {{Format::EPS, "\r\ngrestore\r\nshowpage\r\n%%EndDocument"},
                        {Format::EPS2, "\r\ngrestore\r\nshowpage\r\n%%EndDocument"},
                        {Format::DXF, "\r\n  0\r\nENDSEC\r\n  0\r\nEOF"},
                        {Format::SVG, "\r\n</g>\r\n</svg>"}};
  // Row 3 is exported first in each format, so its text is already stored when the two rows
  // without a drawing follow. Row 4 fails on its type, row 5 on its deleted mark, and neither may
  // hand back F1's figure.
  Put(3, Fault("F1"));
  Cells bad = Fault("F2");
  bad[3] = "abc";
  Put(4, bad);
  Put(5, Fault("F3"));
  grid.TextMatrix(5, 0, "IsDeleted");
  for (const Case& c : cases) {
    const std::string good = Net1(3, c.format);
    EXPECT_TRUE(EndsWith(good, c.trailer));
    if (c.format != Format::EPS2) {
      EXPECT_NE(good.find("Single net for data ID: F1"), std::string::npos);
    }
    for (int r : {4, 5}) {
      const std::string text = Net1(r, c.format);
      EXPECT_TRUE(EndsWith(text, c.trailer)) << r;
      EXPECT_EQ(text.find("data ID: F1"), std::string::npos) << r;  // never the previous figure
      // Each format has one end mark of its own and the other two count 0, so a sum of 1 means
      // exactly one finished figure, neither cut off nor written twice.
      EXPECT_EQ(Count(text, "%%EndDocument") + Count(text, "EOF") + Count(text, "</svg>"), 1) << r;
      if (c.format == Format::SVG) {
        EXPECT_EQ(Count(text, "<g "), Count(text, "</g>")) << r;
      }
    }
  }
}

// --- net 2 ---------------------------------------------------------------------------------------

TEST_F(NetObject, WhatEachRowAddsToNet2) {
  Put(3, Fault("F1"));
  Put(4, Fault("D1"));
  grid.TextMatrix(4, 0, "IsDeleted");
  // This row has a type but no measurements. Its data group is still opened, which the check for a
  // line break right after the tag confirms, but it gets neither a pole nor an axes group.
  Put(5, {{1, "E1"}, {3, "1"}});  // first set empty
  Put(6, {{1, "L0"}, {3, "8"}, {8, "B"}, {15, "10"}, {16, "20"}});  // a line without plunge
  Cells conjugate = Fault("C2");
  conjugate[3] = "2";
  conjugate[22] = "45";
  conjugate[23] = "270";
  conjugate[24] = "45";
  conjugate[25] = "270";
  Put(7, conjugate);
  Put(8, {{1, "L8"}, {3, "8"}, {8, "B"}, {17, "30"}, {18, "120"}});
  // The second set is filled in here just as in the conjugate row, yet only type 2 may draw it:
  // AP2_C2 has to appear and AP2_T3 must not.
  Cells shear = Fault("T3");
  shear[3] = "3";
  shear[22] = "60";
  shear[23] = "100";
  Put(9, shear);
  // The cells are a complete fault, so the missing pole is due to type 12 alone. Such a row
  // contributes only its kinematic axes.
  Cells twelve = Fault("R12");
  twelve[3] = "12";
  Put(10, twelve);
  const std::string svg = Net2(3, 10);
  EXPECT_TRUE(HasGroup(svg, "AP1_F1"));
  EXPECT_FALSE(HasGroup(svg, "Data-D1"));
  EXPECT_NE(svg.find("<g id= \"Data-E1\">\r\n  "), std::string::npos);
  EXPECT_FALSE(HasGroup(svg, "AP1_E1"));
  EXPECT_FALSE(HasGroup(svg, "Kinematic_axes-E1"));
  EXPECT_FALSE(HasGroup(svg, "AP1_L0"));
  EXPECT_TRUE(HasGroup(svg, "AP2_C2"));
  EXPECT_TRUE(HasGroup(svg, "AP1_L8"));
  EXPECT_NE(Element(svg, "AxisL8"), "");
  EXPECT_FALSE(HasGroup(svg, "AP2_T3"));
  EXPECT_FALSE(HasGroup(svg, "AP1_R12"));
  EXPECT_TRUE(HasGroup(svg, "Kinematic_axes-R12"));
  EXPECT_EQ(Count(svg, "<g "), Count(svg, "</g>"));
}

TEST_F(NetObject, TangentLineationsAndDataSwitch) {
  Put(3, Fault("F1"));
  Cells conjugate = Fault("C2");
  conjugate[3] = "2";
  conjugate[22] = "45";
  conjugate[23] = "270";
  conjugate[24] = "45";
  conjugate[25] = "270";
  Put(4, conjugate);
  Put(5, {{1, "L8"}, {3, "8"}, {8, "B"}, {17, "30"}, {18, "120"}});
  // For planes the tangent lineation takes the place of the pole, in the second set too. The line
  // of type 8 has no plane and keeps its AP1 group under either setting.
  nets.GNetTangentLineation(true);
  std::string svg = Net2(3, 5);
  EXPECT_TRUE(HasGroup(svg, "TL1_F1"));
  EXPECT_TRUE(HasGroup(svg, "TL2_C2"));
  EXPECT_TRUE(HasGroup(svg, "AP1_L8"));
  EXPECT_FALSE(HasGroup(svg, "AP1_F1"));
  // Data off: only the chosen axes.
  nets.GNetTangentLineation(false);
  // With the data switched off the pole has to vanish even though the row is complete, while the P
  // axis from columns 37 and 38 is still drawn.
  nets.GNetDisplayData(false);
  nets.GNetDisplayPaxis(true);
  Cells withAxes = Fault("F1");
  withAxes[37] = "10";
  withAxes[38] = "270";
  Put(3, withAxes);
  svg = Net2(3, 3);
  EXPECT_FALSE(HasGroup(svg, "AP1_F1"));
  const std::string p = Element(svg, "p-axis");
  EXPECT_NE(p, "");
  EXPECT_EQ(Attribute(p, "stroke"), "rgb(128,128,128)");  // the PBT axes' colour
}

TEST_F(NetObject, TooManyDataNoticeSitsByThePictureHeight) {
  // The order matters: the switch must be on before the initialisation, which starts the export,
  // and the text is finished only by EPSNet2Terminate. Clearing the switches afterwards leaves the
  // stored text readable.
  const std::string svg = [&] {
    nets.SetExports(ExportSwitches{.SVG = true});
    nets.pctNet2Initialise(pct2);
    nets.Net2TooManyData(pct2);
    nets.EPSNet2Terminate();
    nets.SetExports(ExportSwitches{});
    return nets.SVGgraphic(1);
  }();
  const float h = pct2.Surface().ScaleHeight();
  const size_t first = svg.find(">Too many data</text>");
  const size_t second = svg.find(">for being displayed</text>");
  ASSERT_NE(first, std::string::npos);
  ASSERT_NE(second, std::string::npos);
  // The match begins at the bracket closing the opening tag. Searching back from there for the
  // nearest opening bracket cuts out that tag, with its x and y attributes.
  const std::string a = svg.substr(svg.rfind('<', first), first - svg.rfind('<', first));
  const std::string b = svg.substr(svg.rfind('<', second), second - svg.rfind('<', second));
  // Both positions are fractions of the picture's height: at a height of 100 the first line starts
  // at 25 and the longer second one at 15. SVG counts y downwards, so the smaller y belongs to the
  // upper line.
  EXPECT_NEAR(std::strtof(Attribute(a, "x").c_str(), nullptr), 0.25f * h, 0.01f);
  EXPECT_NEAR(std::strtof(Attribute(b, "x").c_str(), nullptr), 0.15f * h, 0.01f);
  EXPECT_LT(std::strtof(Attribute(a, "y").c_str(), nullptr), std::strtof(Attribute(b, "y").c_str(), nullptr));
  EXPECT_TRUE(EndsWith(svg, "\r\n</g>\r\n</svg>"));
  // EPS: Helvetica.
  nets.SetExports(ExportSwitches{.EPS = true});
  nets.pctNet2Initialise(pct2);
  nets.Net2TooManyData(pct2);
  nets.EPSNet2Terminate();
  nets.SetExports(ExportSwitches{});
  EXPECT_NE(nets.EPSgraphic(1).find("Helvetica"), std::string::npos);
  EXPECT_NE(nets.EPSgraphic(1).find("(Too many data) show"), std::string::npos);
}

TEST_F(NetObject, Net2TerminateWithoutASwitchChangesNothing) {
  Put(3, Fault("F1"));
  const std::string kept = Net2(3, 3);
  // A full drawing pass without an export switch must not overwrite or empty the SVG text kept
  // from before. The EPS text is still empty because this object never exported in that format.
  nets.pctNet2Initialise(pct2);
  nets.Net2PlotData(pct2, DataGridColumns::RowCells(grid, 3));
  nets.EPSNet2Terminate();
  EXPECT_EQ(nets.SVGgraphic(1), kept);
  EXPECT_EQ(nets.EPSgraphic(1), "");
}

// The first export of a fresh net object already writes its widths at the document's scale.
TEST_F(NetObject, Net2ExportScaleIsSetBeforeTheFirstDrawing) {
  Put(3, Fault("F1"));
  // The creation date may differ between two exports of the same figure, so it is cut out up to
  // the line end, which itself stays. Everything else must match character by character.
  auto withoutDate = [](std::string eps) {
    const size_t at = eps.find("%%CreationDate");
    if (at != std::string::npos) eps.erase(at, eps.find('\n', at) - at);
    return eps;
  };
  const std::string first = withoutDate(Net2(3, 3, Format::EPS2));
  const std::string second = withoutDate(Net2(3, 3, Format::EPS2));
  EXPECT_EQ(first, second);
}

// A picture whose circles fail: every failing step of a row is reported, once per refresh.
class FailingCircles : public ModelPicture {
 public:
  using ModelPicture::ModelPicture;
  // The three overrides throw the same text, whichever primitive a drawing step uses first, and
  // that text comes back at the end of the reported message.
  void Circle(float, float, float, int, std::optional<float>, std::optional<float>, std::optional<float>) override {
    throw std::runtime_error("Drawing failed");
  }
  void Polyline(const std::vector<Point2>&, int) override { throw std::runtime_error("Drawing failed"); }
  void Line(float, float, float, float, int, bool, bool) override { throw std::runtime_error("Drawing failed"); }
};

TEST_F(NetObject, Net2FailuresAreReportedOncePerRefreshAndTheRowsGoOn) {
  Put(3, Fault("F1"));
  Put(4, Fault("F2"));
  nets.pctNet2Initialise(pct2);
  PictureFactory previous = SetPictureFactory([](int w, int h) -> std::unique_ptr<Picture> {
    return std::make_unique<FailingCircles>(w, h);
  });
  forms::PictureBox failing;
  failing.Move(0, 0, 2305, 2305);
  // The surface is requested while the failing factory is installed, so this box gets the throwing
  // picture. The previous factory is put back right after, so that pictures made later are normal
  // ones again.
  failing.Surface();
  SetPictureFactory(previous);
  nets.pctNet2Initialise(failing);
  EXPECT_EQ(box.Count(), 1);  // the initialisation's own message
  EXPECT_NE(box.Last().prompt.find("Error when initializing Net 2\n"), std::string::npos);
  EXPECT_EQ(box.Last().title, "Module StereoDataSheet");
  // Both rows fail, but the count rises only from 1 to 2: the first failure is reported and the
  // second row runs through silently, without an exception reaching the caller.
  for (int r = 3; r <= 4; ++r) nets.Net2PlotData(failing, DataGridColumns::RowCells(grid, r));
  EXPECT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Last().prompt, "Error when plotting data on Net 2\n5Drawing failed");
  // The mask 0x70 keeps only the icon bits of the message box style, so the check does not depend
  // on which buttons are set.
  EXPECT_EQ(box.Last().style & 0x70, vb::vbExclamation);
}

}  // namespace
