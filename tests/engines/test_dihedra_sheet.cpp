// The right dihedron engine on its worksheet: the results column, the data transfer, the
// processing run and the separation by counting deviation.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include "platform/forms/Label.h"

#include "DihedraSheetSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace {

using namespace dihedra_sheet;
namespace pg = ProcessingGridColumns;

// Normal faults around an east-west extension, and a few strike-slip ones.
std::vector<DataRow> NormalFaults()
{
    return {Fault("F1", 60, 90, 60, 90, "NX"),   Fault("F2", 55, 270, 55, 270, "NX"),
            Fault("F3", 65, 80, 64, 70, "NX"),    Fault("F4", 50, 100, 49, 110, "NX"),
            Fault("F5", 70, 260, 69, 250, "NX"),  Fault("F6", 58, 280, 57, 290, "NX"),
            Fault("F7", 62, 95, 62, 95, "NX"),    Fault("F8", 52, 265, 52, 265, "NX")};
}

TEST(DihedraSheet, FormatGridWritesTheResultsColumn)
{
    Sheet s;
    s.FillSelected(NormalFaults());
    s.grid.TextMatrix(s.FirstDataRow(), 15, "12");
    s.engine.FormatGrid();
    EXPECT_EQ(s.grid.ColWidth(15), 2000);
    for (int c = 16; c <= 23; ++c) EXPECT_EQ(s.grid.ColWidth(c), 0) << c;
    EXPECT_EQ(s.grid.ColWidth(24), 4000);
    EXPECT_EQ(s.grid.TextMatrix(s.grid.FixedRows() - 1, 15), "Counting Deviation (%)");
    EXPECT_EQ(s.grid.TextMatrix(s.FirstDataRow(), 15), "");
    EXPECT_EQ(s.link.activeTitle, "Dieder Results");
    ASSERT_FALSE(s.link.calls.empty());
    EXPECT_EQ(s.link.calls.back(), "ColumnHeaders");
}

TEST(DihedraSheet, TransferClassifiesCodesAndConvertsTexts)
{
    Sheet s;
    s.Load({Fault("F1", 0, 45, 0, 135, "NS"), Datum("T1", "4", 90, 270, 0, 0, "TJ"),
            Datum("B1", "4", 30, 300, 0, 0, "BJ"), Datum("A1", "8", 0, 0, 20, 45, "FA"),
            Datum("S1", "8", 0, 0, 20, 45, "SA"), Datum("X1", "4", 30, 90, 0, 0, "XJ"),
            Datum("L1", "11", 0, 0, 0, 0, ""), Fault("F2", 40, 90, 40, 90, "XX")});
    // Data: F1, T1, S1; lineament L1 is counted apart; B1, A1, X1 and F2 are not data.
    EXPECT_EQ(s.engine.DataCount(), 3);
    EXPECT_EQ(s.engine.Input().SelectedCount, 7);
    EXPECT_EQ(s.engine.Input().LineamentCount, 1);
    EXPECT_EQ(s.engine.Input().SenseCode[1], "NS");
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneDip[1], 0.01f);
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneDipDir[1], 45.0f);
    EXPECT_FLOAT_EQ(s.engine.Input().LinePlunge[1], 0.01f);
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneDip[2], 89.99f);
    EXPECT_EQ(s.engine.Input().SenseCode[3], "SA");
    // Missing P, B, T cells: plunge -1, azimuth 0; SHmax and Shmin -1.
    EXPECT_EQ(s.engine.Input().PaxisPlunge[1], -1);
    EXPECT_EQ(s.engine.Input().PaxisAzimuth[1], 0);
    EXPECT_EQ(s.engine.Input().DataSHmax[1], -1);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(s.RowOf(2))], 2);
    EXPECT_EQ(s.Caption("lblDiederSelectedDataValue"), "7");
    EXPECT_EQ(s.Caption("lblDiederValidDataValue"), "3");
    EXPECT_EQ(s.Caption("lblDiederDataAfterSeparationValue"), "3");
}

TEST(DihedraSheet, StrikeFromTheDipDirection)
{
    Sheet s;
    s.Load({Fault("A", 30, 270, 30, 270, "NX"), Fault("B", 30, 90, 30, 90, "NX"),
            Fault("C", 30, 300, 30, 300, "NX"), Fault("D", 30, 45, 30, 45, "NX")});
    ASSERT_EQ(s.engine.DataCount(), 4);
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneStrike[1], 0);
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneStrike[2], 0);
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneStrike[3], 30);
    EXPECT_FLOAT_EQ(s.engine.Input().PlaneStrike[4], 135);
}

TEST(DihedraSheet, WeightsFollowTheStoredModeAndFocalMechanismsForceMode2)
{
    Sheet s;
    s.engine.Weighting(2, true);
    s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX", "2,0")});
    EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[1], 100.0f);
    s.engine.Weighting(2, false);
    s.engine.TransferData(false, false);
    EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[1], 1.0f);

    // A focal mechanism among the data: mode 2 at once, in the weights and the stored mode.
    Sheet f;
    f.Load({Datum("M1", "5", 60, 90, 60, 90, "NX", "2"), Datum("F2", "1", 50, 90, 50, 90, "NX", "3")});
    f.engine.Weighting(0, true);
    EXPECT_EQ(f.engine.WeightingMode(), 2);
    EXPECT_FLOAT_EQ(f.engine.Input().DataWeight[1], 100.0f);
    f.engine.TransferData(false, false);
    // (the second row of the mechanism has no plane of its own here: F2 is datum 2)
    EXPECT_FLOAT_EQ(f.engine.Input().DataWeight[2], 1000.0f);
}

TEST(DihedraSheet, InitialDataNumberAndRatio)
{
    Sheet s;
    s.link.countInitialData = 20;
    std::vector<DataRow> rows;
    for (int i = 0; i < 12; ++i) rows.push_back(Fault("F" + std::to_string(i), 40 + i, 10 * i, 40 + i, 10 * i, "NX"));
    for (int i = 0; i < 3; ++i) rows.push_back(Fault("X" + std::to_string(i), 40, 90, 40, 90, "XX"));
    s.Box("txtDiederDataInitialSubsetValue").Text("-1");
    ScopedDecimalSeparator dot(".");
    s.Load(rows);
    // nT is the count of the rows the ticks select (20), as on every tab, though only 12 are
    // valid: the ratio is of the nT the box shows, as n/nt is.
    EXPECT_EQ(s.Caption("lblDiederUsedDataRatio"), "60 %");
    EXPECT_EQ(s.engine.ResetInitialDataNumber(), 20);
    EXPECT_EQ(s.Box("txtDiederDataInitialSubsetValue").Text(), "20");
    EXPECT_EQ(s.Caption("lblDiederSelectedDataValue"), "15");
    EXPECT_TRUE(s.Enabled("cmdDiederNextSeparation"));
    EXPECT_TRUE(s.Enabled("mnuReject"));
}

TEST(DihedraSheet, OneValidDatumDisablesTheSeparationCommands)
{
    Sheet s;
    s.Load({Fault("F1", 60, 90, 60, 90, "NX")});
    for (const char* c : {"cmdDiederNextSeparation", "mnuNext", "cmdDiederAutomaticSeparation", "mnuReject"})
        EXPECT_FALSE(s.Enabled(c)) << c;
}

TEST(DihedraSheet, NoValidDataWarnsUntilCancelled)
{
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    Sheet s;
    ChangeContext(s.engine, [&](EngineRunContext& c) { c.AllowWarningMessages = true; });
    s.FillSelected({Fault("X1", 40, 90, 40, 90, "XX"), Fault("X2", 40, 90, 40, 90, "FA")});
    box.Script({vb::vbOK});
    s.engine.TransferData(false, false);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt, "No valid data selected out of 2 selected.\r\nTo deactivate this message, press Cancel");
    EXPECT_EQ(box.Last().title, "Transferring data to Dieder");
    EXPECT_EQ(box.Last().style, vb::vbOKCancel);
    EXPECT_EQ(s.Caption("lblDiederSelectedDataValue"), "0");
    EXPECT_EQ(s.Caption("lblDiederNonCompatibleData"), "0");
    EXPECT_FALSE(s.Enabled("cmdDiederAutomaticSeparation"));

    // The next transfer is a reset again (nT 0): warned again; Cancel silences the engine.
    box.Script({vb::vbCancel});
    s.engine.TransferData(false, false);
    EXPECT_EQ(box.Count(), 2);
    s.engine.TransferData(false, false);
    EXPECT_EQ(box.Count(), 2);

    // Nothing selected: no message.
    Sheet quiet;
    ChangeContext(quiet.engine, [&](EngineRunContext& c) { c.AllowWarningMessages = true; });
    quiet.Fill({Fault("F1", 40, 90, 40, 90, "NX")});
    box.Reset();
    quiet.engine.TransferData(false, false);
    EXPECT_EQ(box.Count(), 0);
}

TEST(DihedraSheet, ProcessingWritesTheResultPanel)
{
    Sheet s;
    int sorted = 0;
    s.engine.SortResults = [&] { ++sorted; };
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ScopedDecimalSeparator comma(",");
    s.Load(NormalFaults(), true);
    EXPECT_EQ(sorted, 1);
    // Sigma 1 steep, Sigma 3 east-west.
    EXPECT_GE(s.engine.Result().Opls[1], 60.0f);
    EXPECT_LE(s.engine.Result().Opls[3], 20.0f);
    const float az3 = std::fmod(s.engine.Result().Oazs[3] + 180.0f, 180.0f);
    EXPECT_NEAR(az3, 90.0f, 25.0f);
    // The counting-deviation column and the captions.
    for (int i = 1; i <= s.engine.DataCount(); ++i) EXPECT_FALSE(s.grid.TextMatrix(s.RowOf(i), 15).empty()) << i;
    EXPECT_FALSE(s.Caption("lblDiederCDmean").empty());
    EXPECT_EQ(s.Caption("lblNbrPoints", 1), std::to_string(s.engine.Result().jmin));
    EXPECT_EQ(s.Caption("lblOrthogSigma", 1).size(), 6u);
    EXPECT_EQ(TextsOf(s.engine.Solution()).Magnitudes[0], "100");
    EXPECT_EQ(TextsOf(s.engine.Solution()).Magnitudes[2], "0");
    EXPECT_EQ(TextsOf(s.engine.Solution()).Phi, "0,00");
    // S2 = 100 R, the mean (100 R + 100) / 3, as numbers of the solution.
    const std::optional<StressTensor> t = s.engine.Solution();
    ASSERT_TRUE(t.has_value());
    EXPECT_EQ(t->Magnitude[1], s.engine.Result().R * 100.0f);
    EXPECT_EQ(t->MeanStress, (s.engine.Result().R * 100.0f + 100.0f) / 3.0f);
    EXPECT_FALSE(s.Caption("lblDiederWSMRegimeValue").empty());
    EXPECT_EQ(TextsOf(s.engine.Solution()).RPrime, s.Caption("lblDiederRPrimeValue", 0));
    EXPECT_FALSE(s.Caption("lblDiederQRValue", 4).empty());
    EXPECT_FALSE(s.Box("txtCDTreshold").Text().empty());
}

TEST(DihedraSheet, EqualCountsEverywhereGiveTheDefaultAxes)
{
    Sheet s;
    ScopedDecimalSeparator dot(".");
    // Every datum of weight 0: no node count differs from another.
    s.engine.Weighting(0, true);
    s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX", "0"), Datum("F2", "1", 50, 270, 50, 270, "NX", "0")}, true);
    EXPECT_EQ(TextsOf(s.engine.Solution()).Axes[0], "90.0/000.0");
    EXPECT_EQ(TextsOf(s.engine.Solution()).Axes[1], "00.0/000.0");
    EXPECT_EQ(TextsOf(s.engine.Solution()).Axes[2], "00.0/090.0");
    EXPECT_EQ(s.Caption("lblDiederRvalue"), "1");
    // No datum weighs: empty CD cells.
    EXPECT_EQ(s.grid.TextMatrix(s.RowOf(1), 15), "");
}

TEST(DihedraSheet, AllCompressionAndAllExtensionDisableAutoReject)
{
    // Two identical faults: some node is compressional for both (0) and one extensional (100).
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    s.Load({Fault("F1", 60, 90, 60, 90, "NX"), Fault("F2", 60, 90, 60, 90, "NX")}, true);
    EXPECT_FLOAT_EQ(s.engine.Result().CountMin, 0.0f);
    EXPECT_FLOAT_EQ(s.engine.Result().CountMax, 100.0f);
    EXPECT_FALSE(s.Enabled("cmdDiederAutomaticSeparation"));
    EXPECT_FALSE(s.Enabled("mnuReject"));

    // A normal and a reverse fault on one plane: every node is half compressional, so no datum
    // is compatible everywhere and the engine leaves the commands as they were (the worksheet's
    // own rule on the count of non-compatible data is left out here).
    Sheet h;
    h.sheet.Ctl<forms::Label>("lblDiederNonCompatibleData").Change.Disconnect();
    ChangeOptions(h.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    h.sheet.Find("cmdDiederAutomaticSeparation")->Enabled(true);
    h.sheet.Find("mnuReject")->Enabled(true);
    h.Load({Fault("F1", 60, 90, 60, 90, "NX"), Fault("F2", 60, 90, 60, 90, "IX")}, true);
    EXPECT_GT(h.engine.Result().CountMin, 0.0f);
    EXPECT_LT(h.engine.Result().CountMax, 100.0f);
    EXPECT_TRUE(h.Enabled("cmdDiederAutomaticSeparation"));
    EXPECT_TRUE(h.Enabled("mnuReject"));
}

TEST(DihedraSheet, RefreshDataRowIndexFollowsASort)
{
    Sheet s;
    s.Load({Fault("F1", 60, 90, 60, 90, "NX"), Fault("F2", 50, 80, 50, 80, "NX"), Fault("F3", 40, 70, 40, 70, "NX")});
    const int r1 = s.RowOf(1), r3 = s.RowOf(3);
    // Swap the rows of the first and the third datum.
    for (int c = 0; c < s.grid.Cols(); ++c) {
        const std::string a = s.grid.TextMatrix(r1, c);
        s.grid.TextMatrix(r1, c, s.grid.TextMatrix(r3, c));
        s.grid.TextMatrix(r3, c, a);
    }
    s.engine.RefreshDataRowIndex();
    EXPECT_EQ(s.RowOf(1), r3);
    EXPECT_EQ(s.RowOf(3), r1);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(r1)], 3);
    EXPECT_EQ(s.engine.Input().RowDatum[static_cast<std::size_t>(r3)], 1);
}

TEST(DihedraSheet, ThresholdFromTheStatistics)
{
    Sheet s;
    ScopedDecimalSeparator dot(".");
    s.Load(NormalFaults());
    s.ChangeResult([](DiederResult& r) {
        r.CDMean = 20;
        r.CDSD = 5;
        r.CDmax = 32.4f;
    });
    auto& bar = s.sheet.Ctl<forms::ScrollBar>("vscCDTreshold");
    int changes = 0;
    bar.Change = [&] {
        if (!s.link.flags.bDiedervscTreshold_ChangeDesactivate) ++changes;
    };
    s.engine.SeparateOneByOne(true);
    s.engine.DiederCountSeparateData(false, true);
    EXPECT_EQ(s.Box("txtCDTreshold").Text(), "2.4");
    EXPECT_EQ(bar.Max(), 24);
    EXPECT_EQ(s.Caption("lblDiederTresholdValue"), "32");
    s.engine.SeparateOneByOne(false);
    s.engine.DiederCountSeparateData(false, true);
    EXPECT_EQ(s.Box("txtCDTreshold").Text(), "1.2");
    EXPECT_EQ(bar.Max(), 12);
    EXPECT_EQ(s.Caption("lblDiederTresholdValue"), "26");
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(s.link.flags.bDiedervscTreshold_ChangeDesactivate);
    EXPECT_FALSE(s.link.flags.bControlInitializing);
    s.ChangeResult([](DiederResult& r) { r.CDSD = 0; });
    s.engine.DiederCountSeparateData(false, true);
    EXPECT_EQ(s.Box("txtCDTreshold").Text(), "0");
}

TEST(DihedraSheet, CountMarksAndSeparationRejectsThenUndoRestores)
{
    Sheet s;
    ScopedDecimalSeparator comma(",");
    std::vector<DataRow> rows = NormalFaults();
    rows.push_back(Fault("R1", 60, 0, 60, 0, "IX", "12,3")); // a reverse fault among normal ones
    rows.push_back(Fault("R2", 50, 180, 50, 180, "IX"));
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    s.Load(rows, true);
    const int n = s.engine.DataCount();
    ASSERT_EQ(n, 10);
    // The two reverse faults deviate most; put the threshold between them and the rest.
    s.Box("txtCDTreshold").Text("0");
    float t = s.engine.Result().CDMean;
    s.engine.DiederCountSeparateData(false, false);
    int bold = 0;
    for (int i = 1; i <= n; ++i) {
        s.grid.Row(s.RowOf(i));
        s.grid.Col(15);
        const float cd = s.engine.Result().CountingDeviation[static_cast<std::size_t>(i)];
        EXPECT_EQ(s.grid.CellFontBold(), cd > t) << i;
        bold += cd > t;
    }
    EXPECT_EQ(s.Caption("lblDiederNonCompatibleData"), std::to_string(bold));
    EXPECT_EQ(s.Caption("lblDiederCompatibleData"), std::to_string(n - bold));

    // Separate at a factor that takes only the two reverse faults.
    const float cd9 = s.engine.Result().CountingDeviation[9], cd10 = s.engine.Result().CountingDeviation[10];
    float others = 0;
    for (int i = 1; i <= 8; ++i) others = std::max(others, s.engine.Result().CountingDeviation[static_cast<std::size_t>(i)]);
    ASSERT_GT(std::min(cd9, cd10), others);
    const float k = ((std::min(cd9, cd10) + others) / 2 - s.engine.Result().CDMean) / s.engine.Result().CDSD;
    s.Box("txtCDTreshold").Text(mOrvaneMain::SingleToLocaleString(k));
    const int r9 = s.RowOf(9), r10 = s.RowOf(10);
    // An index typed into the grid as one character (the fill writes "0,1" for "1").
    s.grid.TextMatrix(r10, 14, "1");
    s.link.onMarkSelectedData = [&](bool) {
        processing_test::MarkRows(s.grid, [&](int r) { return s.grid.TextMatrix(r, 14).back() != '9'; });
    };
    // Keep the factor the count showed: the processing that follows re-counts.
    s.engine.DiederCountSeparateData(true, false);
    EXPECT_EQ(s.grid.TextMatrix(r9, 14), "12,9");
    EXPECT_EQ(s.grid.TextMatrix(r10, 14), "1");  // two characters or fewer: kept as it is
    EXPECT_TRUE(s.Enabled("cmdDiederPreviousSeparation"));
    EXPECT_TRUE(s.Enabled("mnuPrevious"));
    EXPECT_EQ(s.engine.DataCount(), 9);  // reprocessed without the rejected row
    EXPECT_EQ(s.engine.ResetInitialDataNumber(), 10);

    s.engine.DiederPreviousSeparation();
    EXPECT_EQ(s.grid.TextMatrix(r9, 14), "12,3");
    EXPECT_EQ(s.grid.TextMatrix(r10, 14), "1,0"); // one character comes back with ",0"
    EXPECT_FALSE(s.Enabled("cmdDiederPreviousSeparation"));
    EXPECT_EQ(s.engine.DataCount(), 10);
    // The records of the undone step are gone: a second undo restores nothing.
    s.grid.TextMatrix(r9, 14, "5,5");
    s.engine.DiederPreviousSeparation();
    EXPECT_EQ(s.grid.TextMatrix(r9, 14), "5,5");
}

TEST(DihedraSheet, SameRejectedIndexWarnsOnceAndCancelSilences)
{
    FakeMessageBox box;
    ScopedService<MessageBox> guard(box);
    Sheet s;
    std::vector<DataRow> rows = NormalFaults();
    rows.push_back(Fault("R1", 60, 0, 60, 0, "IX", "1,9"));
    rows.push_back(Fault("R2", 50, 180, 50, 180, "IX", "1,9"));
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    s.Load(rows, true);
    s.Box("txtCDTreshold").Text("-100");
    box.Script({vb::vbCancel});
    s.engine.DiederCountSeparateData(true, false);
    ASSERT_EQ(box.Count(), 1);
    EXPECT_EQ(box.Last().prompt,
              "Minor Index for rejected data is the same as for the data selected !\r\n"
              "No separation will be performed.\r\nTo deactivate this message, press Cancel");
    EXPECT_EQ(box.Last().title, "Data separation");
    s.Box("txtCDTreshold").Text("-100");
    s.engine.DiederCountSeparateData(true, false);
    EXPECT_EQ(box.Count(), 1);
}

// Each label the results line, the reports and the solution records take, with its text as the
// shown results give it.
struct KeptLabel {
    const char* name;
    int index;
    std::string text;
};
std::vector<KeptLabel> KeptLabels(const DiederShownTexts& t)
{
    std::vector<KeptLabel> kept = {
        {"lblDiederSelectedDataValue", -1, t.SelectedData}, {"lblDiederValidDataValue", -1, t.ValidData},
        {"lblDiederDataAfterSeparationValue", -1, t.DataAfterSeparation}, {"lblDiederRvalue", -1, t.R},
        {"lblDiederRPrimeValue", 0, t.RPrime}, {"lblDiederRPrimeValue", 1, t.RPrimeSD},
        {"lblDiederSHmaxValue", 0, t.SHmax}, {"lblDiederSHmaxValue", 1, t.SHmaxSD},
        {"lblDiederShminValue", -1, t.Shmin}, {"lblDiederWSMRegimeValue", -1, t.Regime},
        {"lblDiederCDmean", -1, t.CDmean}, {"lblDiederCDSD", -1, t.CDSD}, {"lblDiederCDmax", -1, t.CDmax},
        {"lblNbrPoints", 1, t.NbrPoints[0]}, {"lblNbrPoints", 3, t.NbrPoints[2]}};
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        kept.push_back({"lblOrthogSigma", k, t.Sigma[i]});
        kept.push_back({"lblCV", k, t.CV[i]});
        kept.push_back({"lblDiederUncValue", 3 * k, t.AxisSD[i]});
    }
    for (int k = 1; k <= 7; ++k) kept.push_back({"lblDiederQRValue", k, t.Quality[static_cast<std::size_t>(k - 1)]});
    return kept;
}

// What the results line, the reports and the solution records take is what the tab shows: the
// texts of the shown results are those of the labels, the regime in words the tool tip of
// lblDiederStressTensorType, through a run with its uncertainties, results that leave parts out,
// and a tab cleared for want of valid data.
TEST(DihedraSheet, ShownTextsAreWhatTheLabelsShow)
{
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        s.Load(NormalFaults(), true);
        s.engine.DiederDrawPlot();
        const auto same = [&s, sep](const char* state) {
            const DiederShownTexts t = s.engine.ShownResults().Texts();
            for (const KeptLabel& l : KeptLabels(t))
                EXPECT_EQ(l.text, s.Caption(l.name, l.index)) << state << ", " << l.name << "(" << l.index
                                                              << "), sign " << sep;
            EXPECT_EQ(t.RegimeWords, s.Label("lblDiederStressTensorType").ToolTipText()) << state;
            return t;
        };
        const DiederShownTexts run = same("run");
        EXPECT_EQ(run.ValidData, std::to_string(s.engine.DataCount()));
        EXPECT_EQ(s.engine.ShownResults().ValidCount, s.engine.DataCount());
        for (const std::string* text : {&run.Sigma[0], &run.R, &run.RPrime, &run.SHmax, &run.Shmin, &run.Regime,
                                        &run.CDmean, &run.CV[2], &run.NbrPoints[0], &run.Quality[6], &run.RegimeWords})
            EXPECT_FALSE(text->empty());
        EXPECT_EQ(run.NbrPoints[1], "");

        // Without a regime (the shown one stays), without an initial count, with a share above 1,
        // and a result without a run.
        s.ChangeResult([](DiederResult& r) {
            r.RegimeAssigned = false;
            r.InitialCount = 0;
            r.CDMean = 33.35f;
        });
        const DiederShownTexts partial = same("no regime, no initial count");
        EXPECT_EQ(partial.Quality[0], "0");
        EXPECT_EQ(partial.Regime, run.Regime);
        s.ChangeResult([](DiederResult& r) {
            r.InitialCount = 3;
            r.DataShare = 1.25;
            r.RegimeAssigned = true;
            r.Regime = "SS";
            r.SHmaxAzimuth = 175;
            r.ShminAzimuth = std::nullopt;
            r.RPrimeIndex = RegimeIndexValue::Fixed(1.5f);
            r.AxisDecimals = 1;
        });
        const DiederShownTexts regime = same("new regime, share above 1");
        EXPECT_EQ(regime.Quality[0], "1");
        EXPECT_EQ(regime.SHmax, "175");
        EXPECT_EQ(regime.Shmin, "");
        EXPECT_EQ(regime.RPrime, std::string("1") + sep + "5");
        s.ChangeResult([](DiederResult& r) { r.Valid = false; });
        const DiederShownTexts invalid = same("result without a run");
        EXPECT_EQ(invalid.CDmean, "");
        EXPECT_EQ(invalid.Sigma[0], "/");

        // No valid data: the results go blank, the counts show 0.
        processing_test::MarkRows(s.grid, [](int) { return false; });
        s.engine.TransferData(false, false);
        const DiederShownTexts cleared = same("cleared");
        EXPECT_EQ(cleared.ValidData, "0");
        EXPECT_EQ(cleared.Sigma[0], "");
        EXPECT_EQ(cleared.RPrime, "");
        EXPECT_EQ(cleared.Quality[0], "");
        EXPECT_FALSE(s.engine.ShownResults().Quality.has_value());
    }
}

// The texts of the shown results are those the labels were written with before the results were
// kept as numbers (the expressions below), over the ranges of each figure, with either sign.
TEST(DihedraSheet, ShownNumbersGiveTheTextsTheLabelsWereWrittenWith)
{
    constexpr auto& Rounded = mOrvaneMain::RoundedToLocaleString;
    cOrvaneFunctions f;
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        const DiederShownTexts none = DiederShownResults{}.Texts();
        EXPECT_EQ(none.ValidData, "");
        EXPECT_EQ(none.Sigma[0], "");
        EXPECT_EQ(none.Quality[0], "");
        for (int i = 0; i <= 9000; i += 7) {
            const float x = static_cast<float>(i) / 90.0f + 0.05f * static_cast<float>(i % 3);  // 0 to 100
            DiederResult r;
            r.Valid = true;
            r.CDMean = x;
            DiederShownResults v;
            v.R = x / 100.0f;
            v.CDMean = x;
            v.CDSD = x / 4.0f;
            v.CDmax = x;
            v.CountAt = {x, x / 2.0f, 100.0f - x};
            v.AxisCone[1] = x / 2.0f;
            v.SHmaxSD = x / 3.0f;
            v.RPrimeMean = x / 33.4f;
            v.RPrimeSD = x / 100.0f;
            v.ShminMean = x * 2.6f;
            v.NodesSigma1 = i % 385;
            v.NodesSigma3 = 384 - i % 385;
            v.SelectedCount = v.ValidCount = v.CountAfterSeparation = i;
            const DiederShownTexts t = v.Texts();
            ASSERT_EQ(t.R, Rounded(x / 100.0f, 2)) << x;
            ASSERT_EQ(t.CDmean, r.CDMeanText()) << x;
            ASSERT_EQ(t.CDSD, Rounded(x / 4.0f, 1)) << x;
            ASSERT_EQ(t.CDmax, Rounded(x, 1)) << x;
            ASSERT_EQ(t.CV, (std::array<std::string, 3>{Rounded(x, 1), Rounded(x / 2.0f, 1), Rounded(100.0f - x, 1)}));
            ASSERT_EQ(t.AxisSD[1], Rounded(x / 2.0f, 1));
            ASSERT_EQ(t.SHmaxSD, Rounded(x / 3.0f, 1));
            ASSERT_EQ(t.RPrime, Rounded(x / 33.4f, 2));
            ASSERT_EQ(t.RPrimeSD, Rounded(x / 100.0f, 2));
            ASSERT_EQ(t.Shmin, Rounded(x * 2.6f, 1));
            ASSERT_EQ(t.NbrPoints[0], std::to_string(i % 385));
            ASSERT_EQ(t.NbrPoints[2], std::to_string(384 - i % 385));
            ASSERT_EQ(t.ValidData, std::to_string(i));
        }
        // Axes with 3 and 1 decimals, and the quality figures, n / nt rounded before it is held to 1.
        for (int i = 0; i <= 3600; i += 11) {
            DiederResult r;
            r.Valid = true;
            r.AxisDecimals = i % 2 ? 3 : 1;
            for (std::size_t k = 1; k <= 3; ++k) {
                r.AxisPl[k] = static_cast<float>((i * static_cast<int>(k)) % 9000) / 100.0f;
                r.AxisAz[k] = static_cast<float>(i) / 10.0f;
            }
            DiederShownResults v;
            v.Axes = DiederShownAxes{true, r.AxisPl, r.AxisAz, r.AxisDecimals};
            const double share = static_cast<double>(i) / 3000.0;
            v.Quality = DiederShownQuality{share, 0.7f, 0.25f, static_cast<float>(share) / 2.0f, 0.95f, "B", "C"};
            const DiederShownTexts t = v.Texts();
            for (int k = 1; k <= 3; ++k)
                ASSERT_EQ(t.Sigma[static_cast<std::size_t>(k - 1)], f.StringFormatORD(r.AxisText(k), 0)) << i;
            const double rounded = mOrvaneMain::RoundHalfEven(share, 2);
            const std::array<std::string, 7> former = {rounded > 1.0 ? "1" : Rounded(rounded, 2), Rounded(0.7f, 2),
                                                       Rounded(0.25f, 2), "B", Rounded(static_cast<float>(share) / 2.0f, 2),
                                                       Rounded(0.95f, 2), "C"};
            ASSERT_EQ(t.Quality, former) << share;
        }
        DiederResult unrun;
        DiederShownResults v;
        v.Axes = DiederShownAxes{};
        EXPECT_EQ(v.Texts().Sigma[2], f.StringFormatORD(unrun.AxisText(3), 0));
        for (int a = -999; a <= 450; a += 3) {
            DiederResult r;
            r.SHmaxAzimuth = a;
            r.ShminAzimuth = a == 0 ? RegimeAzimuth{} : RegimeAzimuth{a / 2};
            r.RPrimeIndex = RegimeIndexValue::FromR(static_cast<float>(a + 999) / 483.0f);
            DiederShownResults w;
            w.SHmax = r.SHmaxAzimuth;
            w.Shmin = r.ShminAzimuth;
            w.RPrime = r.RPrimeIndex;
            const DiederShownTexts t = w.Texts();
            ASSERT_EQ(t.SHmax, r.SHmaxText()) << a;
            ASSERT_EQ(t.Shmin, r.ShminText()) << a;
            ASSERT_EQ(t.RPrime, r.RPrimeText()) << a;
        }
    }
}

} // namespace
