// The P-B-T engine's settings and its intake of the processing grid: weights, limiting angles,
// which rows are taken, the conversions of their cells, the counts and buttons of the tab, the
// warning when no datum is usable, and the row map after a sort.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include "PBTSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingRowsView.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/FakeBeep.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"
#include "processing/cProcessingSubsetTreeLink.h"

namespace {

using namespace pbt_sheet;
namespace pg = ProcessingGridColumns;

const Axes kAll{"10", "020", "30", "120", "55", "280"};

TEST(PBTSettings, FreshEngine)
{
    cProcessingPBTInterface e;
    EXPECT_EQ(TextsOf(e.Solution()).Axes[0], "");
    EXPECT_EQ(e.SeparationIndex(), 0);
    EXPECT_FALSE(e.PlotSeparation());
    EXPECT_EQ(e.ActiveLimitAngle(1), 0.0f);
    EXPECT_EQ(e.BoldDeviationLimit(), 40.0f);
    EXPECT_TRUE(e.NoValidDataWarning());
    EXPECT_TRUE(e.DataSeparationWarning());
    EXPECT_EQ(e.EPSgraphic2(4), "");
    EXPECT_EQ(e.DXFgraphic2(0), "");
    EXPECT_FALSE(e.Solution().has_value());
    EXPECT_THROW(e.Settings().Subsets.Color(10), std::out_of_range);
    EXPECT_THROW(e.Settings().Graphics.Long(32), std::out_of_range);
}

TEST(PBTSettings, WeightsByModeAndSwitch)
{
    struct Case {
        int mode;
        bool on;
        std::array<float, 3> weights;
    };
    const Case cases[] = {{0, true, {1, 2, 3}},
                          {1, true, {1, 4, 9}},
                          {2, true, {10, 100, 1000}},
                          {2, false, {1, 1, 1}}};
    for (const Case& c : cases) {
        Sheet s;
        s.Load({Datum("F1", kAll, "1", "1"), Datum("F2", kAll, "1", "2"), Datum("F3", kAll, "1", "3")});
        Weigh(s.engine, c.mode, c.on);
        for (int i = 1; i <= 3; ++i) {
            EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[static_cast<std::size_t>(i)], c.weights[static_cast<std::size_t>(i - 1)])
                << c.mode << " " << c.on << " datum " << i;
            // The axis lists carry the weight of their datum.
            EXPECT_FLOAT_EQ(s.engine.Input().AxisWeight[1][static_cast<std::size_t>(i)], c.weights[static_cast<std::size_t>(i - 1)]);
        }
        EXPECT_EQ(s.engine.WeightingMode(), c.mode);
    }
    // An unknown mode is stored and keeps the weights.
    Sheet s;
    s.Load({Datum("F1", kAll, "1", "2")});
    Weigh(s.engine, 1, true);
    Weigh(s.engine, 5, true);
    EXPECT_EQ(s.engine.WeightingMode(), 5);
    EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[1], 4.0f);
}

TEST(PBTSettings, FocalMechanismsForceExponentialWeights)
{
    Sheet s;
    Weigh(s.engine, 0, true);
    s.Load({Datum("F1", kAll, "1", "1"), Datum("M1", kAll, "7", "2")});
    // The transfer itself weighs every datum by 10^w once a focal mechanism is among the data.
    EXPECT_EQ(s.engine.WeightingMode(), 2);
    for (int i = 1; i <= s.engine.DataCount(); ++i)
        EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[static_cast<std::size_t>(i)],
                        std::pow(10.0f, s.engine.Input().WeightFactor[static_cast<std::size_t>(i)]));
    Weigh(s.engine, 0, true);
    EXPECT_EQ(s.engine.WeightingMode(), 2);
    EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[1], 10.0f);
    Weigh(s.engine, 5, true);
    EXPECT_EQ(s.engine.WeightingMode(), 2);
}

TEST(PBTSettings, LimitingAnglesAndSubsets)
{
    cProcessingPBTInterface e;
    PbtResult cones;  // the cone angles of the sets as a run leaves them
    cones.AxisCone = {0, 12, 20, 35};
    e.PresentResult(cones);
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Stat.LimitAngle = 30;
      v.Stat.AutoLimitAngle = true;
    });
    EXPECT_EQ(e.ActiveLimitAngle(2), 20.0f);
    ChangeSettings(e, [&](EngineSettings& v) {
      v.Stat.AutoLimitAngle = false;
    });
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(e.ActiveLimitAngle(i), 30.0f);
    e.Subsets(2, 3);
    EXPECT_EQ(e.Subsets(2), 3);
    e.Subsets(4, 3);
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(e.Subsets(i), i == 2 ? 3 : 0);
}

TEST(PBTIntake, RowsTakenAndCounted)
{
    Sheet s;
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    s.Fill({Datum("F1", kAll), Datum("F2", kAll), Datum("L1", {}, "11"), Datum("F3", {}), Datum("F4", kAll),
            Datum("F5", kAll)});
    MarkRows(s.grid, [](int) { return true; });
    const int first = s.FirstDataRow();
    cProcessingRowsView::RowsOf(s.grid)->Hide(first + 1, true);  // F2 hidden by the worksheet
    s.grid.RowHeight(first + 1, 0);
    s.grid.TextMatrix(first + 4, pg::colSelected, "true");  // F4: not exactly "True"
    s.grid.TextMatrix(first + 2, pg::colPlane, "135");      // lineament azimuth
    s.grid.TextMatrix(first + 2, pg::colLine, "2,5");       // and length
    s.link.countInitialData = 6;
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.DataCount(), 2);  // F1 and F5
    EXPECT_EQ(s.engine.Input().DataRowIndex[1], first);
    EXPECT_EQ(s.engine.Input().DataRowIndex[2], first + 5);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(first + 5)], 2);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(first + 1)], 0);
    EXPECT_EQ(s.engine.Input().LineamentCount, 1.0f);
    EXPECT_FLOAT_EQ(s.engine.Input().LineamentAzimuth[1], 135.0f);
    EXPECT_FLOAT_EQ(s.engine.Input().LineamentLength[1], 2.5f);
    EXPECT_EQ(s.Value(0), "4");  // F1, L1, F3, F5 seen
    EXPECT_EQ(s.Value(16), "2");
    EXPECT_EQ(s.Value(31), "2");
    EXPECT_EQ(s.engine.Input().AxisCount[1], 2);
    EXPECT_EQ(box.Count(), 0);
    // Every row of the grid has a slot in the row map, the footer's included.
    EXPECT_EQ(static_cast<int>(s.engine.Input().RowDatum.size()), s.grid.Rows() - 1);
}

TEST(PBTIntake, CellConversions)
{
    struct Case {
        std::string plane, line;
        float dip, dipDir, plunge, azimuth, strike;
    };
    const Case cases[] = {
        {"00/120", "90/045", 0.01f, 120, 89.99f, 45, 30},
        {"30/300", "20/300", 30, 300, 20, 300, 30},
        {"30/100", "20/100", 30, 100, 20, 100, 10},
        {"30/080", "20/080", 30, 80, 20, 80, 170},
        {"5/120", "5/120", 0, 0, 0, 0, 90},
    };
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        for (const Case& c : cases) {
            Sheet s;
            s.Load({Datum("F1", kAll, "1", "1", "1", c.plane, c.line)});
            ASSERT_EQ(s.engine.DataCount(), 1);
            EXPECT_FLOAT_EQ(s.engine.Input().PlaneDip[1], c.dip) << c.plane;
            EXPECT_FLOAT_EQ(s.engine.Input().PlaneDipDir[1], c.dipDir) << c.plane;
            EXPECT_FLOAT_EQ(s.engine.Input().LinePlunge[1], c.plunge) << c.line;
            EXPECT_FLOAT_EQ(s.engine.Input().LineAzimuth[1], c.azimuth) << c.line;
            EXPECT_FLOAT_EQ(s.engine.Input().PlaneStrike[1], c.strike) << c.plane;
        }
    }
    // Axes and SH directions are whole degrees, halves to even; a p plunge without its azimuth
    // is kept and stays out of the p list.
    Sheet s;
    s.Load({Datum("F1", {"45", "", "12.5", "13.5", "7,5", "100"}), Datum("F2", kAll)});
    s.grid.TextMatrix(s.RowOf(1), pg::colSHmax, "44.5");
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.Input().PPlunge[1], 45.0f);
    EXPECT_EQ(s.engine.Input().PAzimuth[1], -1.0f);
    EXPECT_EQ(s.engine.Input().BPlunge[1], 12.0f);
    EXPECT_EQ(s.engine.Input().BAzimuth[1], 14.0f);
    EXPECT_EQ(s.engine.Input().TPlunge[1], 8.0f);
    EXPECT_EQ(s.engine.Input().SHmax[1], 44.0f);
    EXPECT_EQ(s.engine.Input().Shmin[1], -1.0f);
    EXPECT_EQ(s.engine.Input().AxisCount[1], 1);
    EXPECT_EQ(s.engine.Input().AxisPlunge[1][1], 10.0f);  // F2's p axis
    EXPECT_EQ(s.engine.Input().AxisDatum[1][1], 2);
    EXPECT_EQ(s.engine.Input().AxisCount[2], 2);
}

TEST(PBTIntake, ColoursBySubsetOrByRow)
{
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        Sheet s;
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          for (int k = 0; k <= 9; ++k) v.Subsets.Colors.at(static_cast<std::size_t>(k)) = static_cast<forms::Color>(100 + k);
          v.Subsets.ColorBySubset = true;
        });
        s.Fill({Datum("F1", kAll), Datum("F2", kAll)});
        MarkRows(s.grid, [](int) { return true; });
        s.grid.TextMatrix(s.FirstDataRow(), pg::colWorkingIndex, std::string("3") + sep + "2");
        s.grid.TextMatrix(s.FirstDataRow() + 1, pg::colWorkingIndex, "x");  // keeps the last digit
        s.engine.TransferData(false, false);
        EXPECT_EQ(s.engine.Input().DataColor[1], 102) << sep;
        EXPECT_EQ(s.engine.Input().DataColor[2], 102) << sep;
    }
    Sheet s;
    s.Load({Datum("F1", kAll)});
    // Without colouring by subset the datum takes the text colour of its row's first cell; a
    // system colour becomes black.
    s.grid.FillStyle(forms::flexFillSingle);
    s.grid.Row(s.FirstDataRow());
    s.grid.Col(0);
    s.grid.CellForeColor(0x00FF00);
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.Input().DataColor[1], 0x00FF00);
    s.grid.CellForeColor(forms::vbButtonText);
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.Input().DataColor[1], 0);
}

TEST(PBTIntake, SeparationButtonsFollowTheDataCount)
{
    Sheet one;
    one.Load({Datum("F1", kAll)});
    EXPECT_FALSE(one.Button(0).Enabled());
    EXPECT_FALSE(one.Button(2).Enabled());
    EXPECT_FALSE(one.MenuEnabled("mnuNext"));
    EXPECT_FALSE(one.MenuEnabled("mnuReject"));
    Sheet two;
    two.Button(0).Enabled(false);
    two.Load({Datum("F1", kAll), Datum("F2", kAll)});
    EXPECT_TRUE(two.Button(0).Enabled());
    EXPECT_TRUE(two.Button(2).Enabled());
    EXPECT_TRUE(two.MenuEnabled("mnuNext"));
    EXPECT_TRUE(two.MenuEnabled("mnuReject"));
}

TEST(PBTIntake, InitialDataNumberAndShare)
{
    std::vector<DataRow> rows;
    for (int i = 1; i <= 50; ++i) rows.push_back(Datum("F" + std::to_string(i), i <= 45 ? kAll : Axes{}));
    Sheet s;
    EXPECT_EQ(s.Box(1).Text(), "-1");
    s.FillSelected(rows);
    s.link.countInitialData = 50;
    s.engine.TransferData(false, false);
    // Fewer valid data than counted: nT stays the count of the rows the ticks select, as on
    // every tab, and the share shown is of it, as n/nt is.
    EXPECT_EQ(s.Value(30), "90 %");
    EXPECT_EQ(s.engine.ResetInitialDataNumber(), 50);
    EXPECT_EQ(s.Box(1).Text(), "50");
    // A later transfer keeps it and shows the share of it.
    MarkRows(s.grid, [&](int r) { return r < s.FirstDataRow() + 9; });
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.DataCount(), 9);
    EXPECT_EQ(s.Value(30), "18 %");
    EXPECT_EQ(s.Value(16), "45");  // counts of the first transfer of the sequence
    EXPECT_EQ(s.Value(31), "9");
    // A reset makes the next transfer with the update take the count again.
    s.engine.ResetInitialDataNumber(0);
    s.link.countInitialData = 9;
    s.engine.TransferData(true, true);
    EXPECT_EQ(s.Box(1).Text(), "9");
    EXPECT_EQ(s.Value(30), "100 %");
}

TEST(PBTIntake, NoValidDataWarnsUntilCancelled)
{
    Sheet s;
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    ChangeContext(s.engine, [&](EngineRunContext& c) { c.AllowWarningMessages = true; });
    s.FillSelected({Datum("F1", {}), Datum("F2", {}), Datum("F3", {})});
    s.link.countInitialData = 3;
    s.Label(5).Caption("stale");
    s.Label(13).BackColor(0x80FF80);
    box.Script({vb::vbOK});
    s.engine.TransferData(true, false);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, "No valid data selected out of 3 selected.\r\nTo deactivate this message, press Cancel");
    EXPECT_EQ(box.Last().title, "Transferring data to PBT");
    EXPECT_EQ(box.Last().style, vb::vbOKCancel);
    EXPECT_EQ(s.Box(1).Text(), "0");
    EXPECT_EQ(s.Value(0), "0");
    EXPECT_EQ(s.Value(5), "");
    EXPECT_EQ(s.Value(16), "0");
    EXPECT_EQ(s.Value(28), "0");
    EXPECT_EQ(s.Value(34), "0");
    EXPECT_EQ(s.Label(13).BackColor(), forms::vbButtonFace);
    EXPECT_FALSE(s.Button(0).Enabled());
    EXPECT_FALSE(s.MenuEnabled("mnuNext"));
    // OK changes nothing; Cancel silences the warning for good.
    s.engine.ResetInitialDataNumber(0);
    box.Script({vb::vbCancel});
    s.engine.TransferData(true, false);
    EXPECT_EQ(box.Count(), 2);
    s.engine.ResetInitialDataNumber(0);
    s.engine.TransferData(true, false);
    EXPECT_EQ(box.Count(), 2);
    EXPECT_FALSE(s.engine.NoValidDataWarning());
}

TEST(PBTIntake, FailingConversionBeepsAndGoesOn)
{
    Sheet s;
    FakeBeep beep;
    ScopedService<Beep> guard(beep);
    s.Load({Datum("F1", {"1e12", "020", "30", "120", "55", "280"}), Datum("F2", kAll)});
    EXPECT_EQ(beep.Count(), 1);
    EXPECT_EQ(s.engine.DataCount(), 2);
    EXPECT_EQ(s.engine.Input().PPlunge[1], -1.0f);  // the failed statement left its value
    EXPECT_EQ(s.engine.Input().BPlunge[1], 30.0f);
}

TEST(PBTIntake, RowMapAfterSortAndFormat)
{
    Sheet s;
    s.Fill({Datum("F1", kAll), Datum("F2", kAll), Datum("F3", kAll)});
    const int first = s.FirstDataRow();
    MarkRows(s.grid, [&](int r) { return r != first + 1; });
    s.engine.TransferData(false, false);
    ASSERT_EQ(s.engine.DataCount(), 2);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(first)], 1);
    // The first two rows swap places (as a sort moves them): the row left without a datum maps
    // to none.
    for (int c = 0; c < s.grid.Cols(); ++c) {
        const std::string a = s.grid.TextMatrix(first, c);
        s.grid.TextMatrix(first, c, s.grid.TextMatrix(first + 1, c));
        s.grid.TextMatrix(first + 1, c, a);
    }
    s.engine.RefreshDataRowIndex();
    EXPECT_EQ(s.engine.Input().DataRowIndex[1], first + 1);
    EXPECT_EQ(s.engine.Input().DataRowIndex[2], first + 2);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(first + 1)], 1);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(first)], 0);

    s.grid.TextMatrix(first, 17, "old");
    s.engine.FormatGrid();
    const int header = s.grid.FixedRows() - 1;
    EXPECT_EQ(s.grid.TextMatrix(header, 15), "PBT Dev.");
    EXPECT_EQ(s.grid.TextMatrix(header, 16), "p axis - S1");
    EXPECT_EQ(s.grid.TextMatrix(header, 17), "b axis - S2");
    EXPECT_EQ(s.grid.TextMatrix(header, 18), "t axis - S3");
    EXPECT_EQ(s.grid.TextMatrix(first, 17), "");
    EXPECT_EQ(s.grid.ColWidth(15), 950);
    EXPECT_EQ(s.grid.ColWidth(20), 0);
    EXPECT_EQ(s.grid.ColWidth(24), 4000);
    EXPECT_EQ(s.grid.ColWidth(38), 0);
    EXPECT_EQ(s.link.activeTitle, "PBT Results (Angular deviations)");
    EXPECT_EQ(s.link.calls.back(), "ColumnHeaders");
}

TEST(PBTIntake, TheWorksheetOwnsAnEngineWiredToItself)
{
    processing_test::ProcessingSheetFixture fx;
    fx.FillSelected({Datum("F1", kAll), Datum("F2", kAll)});
    fx.sheet.SubsetTree().Fill();
    cProcessingPBTInterface& e = fx.sheet.PBTEngine();
    e.TransferData(true, false);
    EXPECT_EQ(e.DataCount(), 2);
    // The worksheet's own count of selected data went into the initial number box.
    EXPECT_EQ(fx.sheet.Ctl<forms::TextBox>("TxtPBT", 1).Text(), "2");
    EXPECT_EQ(fx.sheet.Ctl<forms::Label>("lblPBTValue", 31).Caption(), "2");
}

}  // namespace
