// The Mohr engine: the intake of the processing grid, the derived values, the picture geometry,
// the read-outs and the picking of a datum on either graph.
#include <gtest/gtest.h>

#include <cmath>

#include "MohrSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "graphics/cStereonet.h"

namespace {

using namespace mohr_test;

TEST(MohrIntake, SelectedRowsWithUsableCodesAreTakenAndCounted) {
  MohrSheet s;
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("J1", "4", 80, 10, 0, 0, "XJ"),
          Datum("C1", "1", 50, 20, 40, 30, "CD"), Datum("A1", "8", 0, 0, 30, 40, "XA"),
          Datum("F2", "1", 0, 120, 90, 0, "RX"), Datum("L1", "11", 0, 120, 0, 0, "LL"),
          Datum("F3", "1", 45, 200, 30, 220, "SX")},
         {{50, 20, 40, 30}, {}, {}, {}, {70, 10}, {}, {30, 5}});
  // The lineament row holds the same plane text as the horizontal fault.
  s.grid.TextMatrix(s.FirstDataRow() + 5, 5, "00/120");
  s.engine.TransferData(s.run);
  const auto& e = s.engine;
  ASSERT_EQ(e.DataCount(), 4);
  EXPECT_EQ(s.Label("lblMohrSelectedDataValue").Caption(), "4");
  EXPECT_EQ(e.Data().Sense[1], "NX");
  EXPECT_FLOAT_EQ(e.Input().Nmag[1], 50);
  EXPECT_FLOAT_EQ(e.Input().Tmag[1], 20);
  EXPECT_FLOAT_EQ(e.Input().FailureNmag[1], 40);
  EXPECT_FLOAT_EQ(e.Input().FailureTmag[1], 30);
  // A horizontal fault plane is nudged off 0, a vertical line off 90; a lineament keeps dip 0.
  EXPECT_FLOAT_EQ(e.Data().Dip[2], 0.01f);
  EXPECT_FLOAT_EQ(e.Data().Plunge[2], 89.99f);
  EXPECT_EQ(e.Data().Type[3], 11);
  EXPECT_FLOAT_EQ(e.Data().Dip[3], 0.0f);
  EXPECT_FLOAT_EQ(e.Data().DipDir[3], 120.0f);
  // Each datum knows its row and each row its datum.
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(e.RowDatum(e.DataRow(i)), i);
  EXPECT_EQ(e.RowDatum(s.FirstDataRow() + 1), 0);
}

TEST(MohrIntake, LongOrientationTextsAndTheLastRowAreNotRead) {
  MohrSheet s;
  s.FillSelected({Datum("F1", "1", 45, 120, 30, 100, "NX"), Datum("F2", "1", 50, 90, 50, 90, "NX")});
  s.grid.TextMatrix(s.FirstDataRow(), 5, "45.0/120.0");
  // The footer row, selected and filled, is never a datum.
  const int last = s.grid.Rows() - 1;
  for (int c = 0; c < s.grid.Cols(); ++c)
    s.grid.TextMatrix(last, c, s.grid.TextMatrix(s.FirstDataRow() + 1, c));
  s.engine.TransferData(s.run);
  ASSERT_EQ(s.engine.DataCount(), 2);
  EXPECT_FLOAT_EQ(s.engine.Data().Dip[1], 0);
  EXPECT_FLOAT_EQ(s.engine.Data().DipDir[1], 0);
  EXPECT_FLOAT_EQ(s.engine.Data().Plunge[1], 30);
}

TEST(MohrIntake, NoSelectionClearsTheDiagramAndKeepsTsMax) {
  MohrSheet s;
  s.Magnitudes(100, 70, 50);
  ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = true; });
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX")}, {{60, 20}});
  const float ts = s.engine.MohrTsMax();
  EXPECT_GT(ts, 0.3f);
  s.Magnitudes(100, 70, 0);
  processing_test::MarkRows(s.grid, [](int) { return false; });
  s.engine.TransferData(s.run);
  EXPECT_EQ(s.engine.DataCount(), 0);
  EXPECT_EQ(s.Label("lblMohrSelectedDataValue").Caption(), "0");
  EXPECT_FLOAT_EQ(s.engine.MohrTsMax(), ts);
}

TEST(MohrIntake, LargestSlipTendencyOfTheOuterCircle) {
  const struct {
    float s1, s3, expected, tolerance;
  } cases[] = {{100, 50, 0.35354f, 2e-5f}, {100, 0, 114.59f, 0.01f}, {80, 80, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.s3);
    MohrSheet s;
    s.Magnitudes(c.s1, (c.s1 + c.s3) / 2, c.s3);
    ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.SlipTendency = true; });
    s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX")}, {{60, 20}});
    EXPECT_NEAR(s.engine.MohrTsMax(), c.expected, c.tolerance);
  }
}

TEST(MohrIntake, SubsetColoursFollowTheMinorIndexAndRepeatOverEmptyIndexes) {
  ScopedDecimalSeparator dot(".");
  MohrSheet s;
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Subsets.ColorBySubset = true;
    for (int k = 0; k <= 9; ++k) v.Subsets.Colors.at(static_cast<std::size_t>(k)) = static_cast<forms::Color>(1000 + k);
  });
  s.FillSelected({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("F2", "1", 50, 80, 50, 80, "NX"),
                  Datum("F3", "1", 40, 70, 40, 70, "NX")});
  s.grid.TextMatrix(s.FirstDataRow(), 14, "3.2");
  s.grid.TextMatrix(s.FirstDataRow() + 1, 14, "12,7");
  s.grid.TextMatrix(s.FirstDataRow() + 2, 14, "");
  s.engine.TransferData(s.run);
  EXPECT_EQ(s.engine.Data().Color[1], 1002);
  EXPECT_EQ(s.engine.Data().Color[2], 1007);
  EXPECT_EQ(s.engine.Data().Color[3], 1007);
}

TEST(MohrIntake, RowsFoundAgainAfterTheGridIsSorted) {
  MohrSheet s;
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("F2", "1", 50, 80, 50, 80, "NX")},
         {{10, 5}, {20, 6}});
  const int a = s.FirstDataRow(), b = a + 1;
  // Swap the two rows as a sort does.
  for (int c = 0; c < s.grid.Cols(); ++c) {
    const std::string t = s.grid.TextMatrix(a, c);
    s.grid.TextMatrix(a, c, s.grid.TextMatrix(b, c));
    s.grid.TextMatrix(b, c, t);
  }
  s.engine.RefreshDataRowIndex();
  EXPECT_EQ(s.engine.DataRow(1), b);
  EXPECT_EQ(s.engine.DataRow(2), a);
  EXPECT_EQ(s.engine.RowDatum(a), 2);
  EXPECT_EQ(s.engine.RowDatum(b), 1);
}

TEST(MohrSettings, StressRatioDerivesTheHorizontalStressesAndKeepsItsValueWithoutOne) {
  MohrSheet s;
  Axes(s.engine, "05/090", "85/270", "00/000", "0.5");
  EXPECT_FLOAT_EQ(s.engine.AxisPlunge(2), 85);
  EXPECT_FLOAT_EQ(s.engine.AxisAzimuth(1), 90);
  EXPECT_FLOAT_EQ(s.engine.StressRatio(), 0.5f);
  EXPECT_FLOAT_EQ(s.engine.SHmax(), 90);
  EXPECT_FLOAT_EQ(s.engine.Shmin(), 0);
  EXPECT_NO_THROW(Axes(s.engine, "05/090", "85/270", "00/000", ""));
  EXPECT_FLOAT_EQ(s.engine.StressRatio(), 0.5f);
  EXPECT_FALSE(s.engine.Tensor().Ratio.Value.has_value());
  EXPECT_THROW(s.engine.Settings().Graphics.Long(32), std::out_of_range);
  EXPECT_THROW(s.engine.SVGgraphic(2), std::out_of_range);
}

TEST(MohrPictures, LayoutOfBothDiagramsFromTheirSizes) {
  MohrSheet s;
  const struct {
    const char* tab;
    const char* picture;
    int index;
    float x0, L, y0, symbol, font;
  } cases[] = {{"MohrTab", "pctMohr", -1, 42, 522, 340, 4, 8},
               {"OptimTab", "pctRegression", 4, 27, 240, 160, 3, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    forms::PictureBox& p = s.Picture(c.picture, c.index);
    s.engine.InitialiseMohrPicture(c.tab, p);
    EXPECT_FLOAT_EQ(s.engine.XOrigin(), c.x0);
    EXPECT_FLOAT_EQ(s.engine.AxisLength(), c.L);
    EXPECT_FLOAT_EQ(s.engine.YOrigin(), c.y0);
    EXPECT_FLOAT_EQ(s.engine.SymbolSize(), c.symbol);
    EXPECT_FLOAT_EQ(p.Surface().FontSize(), c.font);
  }
  // Another layout name binds the picture and keeps the margins.
  s.engine.InitialiseMohrPicture("Other", s.Picture("pctMohr"));
  EXPECT_EQ(s.engine.MohrPicture(), &s.Picture("pctMohr"));
  EXPECT_FLOAT_EQ(s.engine.XOrigin(), 27);
}

TEST(MohrPictures, StereonetGeometryAndItsExportScale) {
  MohrSheet s;
  forms::PictureBox& net = s.Picture("pctShearStereonet", 2);
  net.Move(0, 0, 3000, 1500);
  s.engine.InitialiseStereoPicture(net);
  EXPECT_FLOAT_EQ(s.engine.NetCx(), 100);
  EXPECT_FLOAT_EQ(s.engine.NetCy(), 50);
  EXPECT_FLOAT_EQ(s.engine.NetRadius(), 75);
  EXPECT_FLOAT_EQ(s.engine.NetDrawer().PCTHeightScale(), 3.6f);
}

TEST(MohrPicking, ReadOutAndNearestPointOnTheDiagram) {
  MohrSheet s;
  s.Magnitudes(100, 60, 20);
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("F2", "1", 50, 80, 50, 80, "NX"),
          Datum("F3", "1", 40, 70, 40, 70, "NX")},
         {{30, 10}, {51, 10}, {49, 10}});
  s.engine.InitialiseMohrPicture("MohrTab", s.Picture("pctMohr"));
  float N = 0, T = 0;
  s.engine.NetCoordinatesMohr(303, 340, N, T);
  EXPECT_FLOAT_EQ(N, 50);
  EXPECT_FLOAT_EQ(T, 0);
  s.engine.NetCoordinatesMohr(303, 79, N, T);
  EXPECT_FLOAT_EQ(T, 50);
  int raised = 0;
  s.engine.HighlightDataOnShearNet = [&] { ++raised; };
  // Above the largest circle's top (T 40) nothing is searched.
  EXPECT_EQ(s.engine.ClosestDataRow(0, 303, 79, 2.0f), 0);
  // Every datum 2 or more units away: nothing.
  EXPECT_EQ(s.engine.ClosestDataRow(0, s.engine.Xplot(50), s.engine.Yplot(12), 2.0f), 0);
  EXPECT_EQ(raised, 0);
  // F2 and F3 lie one unit either side of the point: the first taken wins.
  EXPECT_EQ(s.engine.ClosestDataRow(0, s.engine.Xplot(50), s.engine.Yplot(10), 2.0f),
            s.FirstDataRow() + 1);
  EXPECT_EQ(s.engine.ClosestDataRow(0, s.engine.Xplot(48.5f), s.engine.Yplot(10), 2.0f),
            s.FirstDataRow() + 2);
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(s.engine.ClosestDataRow(1, 0, 0, 2.0f), 0);
}

TEST(MohrPicking, NearestDatumOnTheStereonet) {
  MohrSheet s;
  s.Magnitudes(100, 60, 20);
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("L1", "8", 0, 0, 30, 200, "LL"),
          Datum("L2", "8", 0, 0, 31, 200, "LL")},
         {{50, 10}, {51, 10}, {49, 10}});
  s.engine.InitialiseStereoPicture(s.Picture("pctShearStereonet", 2));
  cStereonet probe;
  probe.NetCx(s.engine.NetCx());
  probe.NetCy(s.engine.NetCy());
  probe.NetRadius(s.engine.NetRadius());
  const auto at = [&](float pl, float az) {
    float x = 0, y = 0;
    const float r = s.engine.NetRadius() * std::sqrt(2.0f) *
                    static_cast<float>(std::sin((90.0 - pl) * 3.14159265358979 / 360.0));
    x = s.engine.NetCx() + r * static_cast<float>(std::sin(az * 3.14159265358979 / 180.0));
    y = s.engine.NetCy() - r * static_cast<float>(std::cos(az * 3.14159265358979 / 180.0));
    return std::pair<float, float>{x, y};
  };
  const int f1 = s.FirstDataRow(), l1 = f1 + 1;
  // Between the two lines the first one in data order is taken.
  auto [x, y] = at(30.6f, 200);
  EXPECT_EQ(s.engine.ClosestDataRow(2, x, y, 2.0f), l1);
  // The plane's pole (30/270) counts only while poles are shown; its great circle while circles are.
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Net.DisplayPoles = false;
    v.Net.DisplayGreatCircles = true;
  });
  std::tie(x, y) = at(30, 270);
  EXPECT_EQ(s.engine.ClosestDataRow(2, x, y, 2.0f), 0);
  std::tie(x, y) = at(60, 90);  // the dip line lies on the great circle
  EXPECT_EQ(s.engine.ClosestDataRow(2, x, y, 2.0f), f1);
  ChangeSettings(s.engine, [&](EngineSettings& v) {
    v.Net.DisplayPoles = true;
    v.Net.DisplayGreatCircles = false;
  });
  std::tie(x, y) = at(30, 270);
  EXPECT_EQ(s.engine.ClosestDataRow(2, x, y, 2.0f), f1);
  // Outside the net nothing is found, not even at the rim's north.
  EXPECT_EQ(s.engine.ClosestDataRow(2, s.engine.NetCx(), 1, 2.0f), 0);
  EXPECT_EQ(s.engine.ClosestDataRow(2, 1, 1, 90.0f), 0);
}

}  // namespace

namespace {

// The stresses come from the run's datum of each row, as its result columns show them: one
// decimal, none for a datum the run left out or a row it has no result for.
TEST(MohrIntake, StressesOfEachRowComeFromTheOptimisationRun) {
  MohrSheet s;
  s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX"), Datum("F2", "1", 50, 80, 50, 80, "NX"),
          Datum("F3", "1", 40, 70, 40, 70, "NX")},
         {{50.26f, 20.04f, 40.16f, 30.97f}, {61, 22, 41, 31}});
  s.run.Data[2].Used = false;
  s.engine.TransferData(s.run);
  const auto& e = s.engine;
  ASSERT_EQ(e.DataCount(), 3);
  const struct {
    float N, T, Nf, Tf;
  } expected[] = {{50.3f, 20.0f, 40.2f, 31.0f}, {0, 0, 41, 31}, {0, 0, 0, 0}};
  for (int i = 1; i <= 3; ++i) {
    const auto k = static_cast<std::size_t>(i);
    EXPECT_FLOAT_EQ(e.Input().Nmag[k], expected[i - 1].N) << i;
    EXPECT_FLOAT_EQ(e.Input().Tmag[k], expected[i - 1].T) << i;
    EXPECT_FLOAT_EQ(e.Input().FailureNmag[k], expected[i - 1].Nf) << i;
    EXPECT_FLOAT_EQ(e.Input().FailureTmag[k], expected[i - 1].Tf) << i;
  }
}

}  // namespace
