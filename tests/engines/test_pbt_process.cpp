// A P-B-T processing run on the worksheet: statistics text, stress axes and R by the sets
// present, the solution slots, the per-datum deviations in the grid, the regime, the quality
// inputs and ranks with their colours.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <cmath>

#include "EngineSettingsSupport.h"
#include "PBTSheetSupport.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/Grid.h"

namespace {

using namespace pbt_sheet;
namespace pg = ProcessingGridColumns;

std::vector<DataRow> Copies(int n, const Axes& a, const std::string& weight = "1")
{
    std::vector<DataRow> rows;
    for (int i = 1; i <= n; ++i) rows.push_back(Datum("F" + std::to_string(i), a, "1", weight));
    return rows;
}

TEST(PBTStress, OrthogonalisationAndRatioFromResultantLengths)
{
    struct Case {
        float p, b, t;
        int opt;
        float R;
    };
    const Case cases[] = {
        {0.9f, 0.6f, 0.6f, 2, 0.0f},    // p best, t second on a tie with b
        {0.95f, 0.6f, 0.6f, 2, 0.0f},   // below 0 becomes 0
        {0.9f, 0.7f, 0.6f, 1, 0.08f},
        {0.6f, 0.9f, 0.7f, 4, 0.5f},
        {0.7f, 0.9f, 0.6f, 3, 0.5f},
        {0.6f, 0.6f, 0.9f, 6, 1.0f},    // capped at 1
        {0.7f, 0.6f, 0.9f, 5, 0.92f},
        {0.9f, 0.9f, 0.5f, 6, 0.0f},    // no set strictly best: the t row, -0.17 kept at 0
        {0.5f, 0.5f, 0.5f, 6, 0.5f},
    };
    for (const Case& c : cases) {
        int opt = 0;
        float R = -1;
        cProcessingPBTInterface::OrthogonalisationOfSets(c.p, c.b, c.t, opt, R);
        EXPECT_EQ(opt, c.opt) << c.p << " " << c.b << " " << c.t;
        EXPECT_FLOAT_EQ(R, c.R) << c.p << " " << c.b << " " << c.t;
    }
}

// With "Use mean cone angle" ticked each set is counted within its own cone: the report does not
// name the typed angle.
TEST(PBTStress, TheStatisticsTextNamesTheMeanConeWhenItIsTheLimit)
{
    Sheet s;
    ChangeSettings(s.engine, [](EngineSettings& v) {
        v.Stat.AutoLimitAngle = true;
        v.Stat.LimitAngle = 25;
    });
    s.Run(Copies(12, {"90", "000", "00", "090", "00", "180"}));
    EXPECT_EQ(s.Stat().substr(0, s.Stat().find('\r')), "Limiting angle : mean cone angle of each set");
}

TEST(PBTStress, ThreeSetsGiveTheSolutionAndTheStatisticsText)
{
    for (const auto* sep : {".", ","}) {
        ScopedDecimalSeparator separator(sep);
        Sheet s;
        s.Run(Copies(12, {"90", "000", "00", "090", "00", "180"}));
        const std::string b7(7, ' '), b6(6, ' ');
        const auto line = [&](const char* axes, const char* orient) {
            return std::string("12") + std::string(5, ' ') + axes + orient + "   " + "1" + b7 + "  0" + b6 +
                   "  0°" + b6 + "    Cluster";
        };
        EXPECT_EQ(s.Stat(), "Limiting angle : 0°\r\nOrientation statistics of kinematic axes\r\n"
                            " N       Axes    Orient.   Rm    Ka    MCA    Distrib.\r\n" +
                                line("p-axes  ", "90/000") + "\r\n" + line("b-axes  ", "00/090") + "\r\n" +
                                line("t-axes   ", "00/180"));
        EXPECT_EQ(s.Value(1), "90/000");
        EXPECT_EQ(s.Value(2), "00/090");
        EXPECT_EQ(s.Value(3), "00/180");
        EXPECT_EQ(s.Value(7), "1");
        EXPECT_EQ(s.Value(10), "0");
        EXPECT_EQ(s.Value(39), "0");
        EXPECT_EQ(s.engine.Result().MissingAxisSets, 0);
        // Perpendicular mean axes are the stress axes as they are; equal lengths give R 0.5.
        EXPECT_EQ(s.Value(4), "90/000");
        EXPECT_EQ(s.Value(5), "00/090");
        EXPECT_EQ(s.Value(6), "00/180");
        EXPECT_EQ(s.Value(17), std::string("0") + sep + "5");
        EXPECT_EQ(TextsOf(s.engine.Solution()).R, std::string("0") + sep + "5");
        EXPECT_EQ(TextsOf(s.engine.Solution()).Magnitudes[1], "50");
        EXPECT_EQ(TextsOf(s.engine.Solution()).Magnitudes[0], "100");
        EXPECT_EQ(TextsOf(s.engine.Solution()).Magnitudes[2], "0");
        EXPECT_EQ(TextsOf(s.engine.Solution()).MeanStress, "0");
        EXPECT_EQ(TextsOf(s.engine.Solution()).Phi, std::string("0") + sep + "0");
        EXPECT_EQ(TextsOf(s.engine.Solution()).Axes[1], std::string("00") + sep + "000/090" + sep + "000");
        EXPECT_FALSE(TextsOf(s.engine.Solution()).RPrime.empty());
        EXPECT_EQ(s.Value(18), TextsOf(s.engine.Solution()).RPrime);
        EXPECT_FALSE(s.Value(32).empty());
        // Every datum lies on the stress axes.
        EXPECT_EQ(s.Cell(1, 15), "0");
    }
}

TEST(PBTStress, OneOrTwoSetsPresent)
{
    // Only p axes: Sigma 2 horizontal 90 degrees clockwise of Sigma 1's azimuth, R 0.
    {
        Sheet s;
        s.Run(Copies(3, {"30", "300", "", "", "", ""}));
        EXPECT_EQ(s.engine.Result().MissingAxisSets, 2);
        EXPECT_EQ(s.Value(4), "30/300");
        EXPECT_EQ(s.Value(5), "00/030");
        EXPECT_EQ(s.Value(17), "0");
        EXPECT_EQ(s.Value(8), "");
        EXPECT_NEAR(s.engine.Result().SigmaPl[2], 0.0f, 1e-3);
        EXPECT_NEAR(s.engine.Result().SigmaAz[2], 30.0f, 1e-3);
    }
    // Only t axes: R 1.
    {
        Sheet s;
        s.Run(Copies(3, {"", "", "", "", "20", "100"}));
        EXPECT_EQ(s.Value(6), "20/100");
        // A horizontal axis reads either way along its line.
        EXPECT_TRUE(s.Value(5) == "00/190" || s.Value(5) == "00/010") << s.Value(5);
        EXPECT_EQ(s.Value(17), "1");
        EXPECT_EQ(s.Value(9), "1");
        EXPECT_EQ(s.Value(12), "0");
    }
    // No R: one set missing, or only b. R, its slots and labels stay empty even after a run
    // that gave one.
    struct Case {
        Axes axes;
        std::vector<int> emptyLabels;
    };
    const Case cases[] = {{{"80", "010", "", "", "09", "190"}, {8, 11, 38}},
                          {{"", "", "05", "100", "", ""}, {7, 10, 39, 9, 12, 37}}};
    for (const Case& c : cases) {
        Sheet s;
        s.Run(Copies(3, {"30", "300", "", "", "", ""}));
        ASSERT_EQ(s.Value(17), "0");
        s.Load(Copies(3, c.axes));
        s.engine.ProcessPBT();
        EXPECT_FALSE(s.engine.Result().RDetermined);
        for (int k : {17, 18}) EXPECT_EQ(s.Value(k), "") << k;
        const TensorTexts solution = TextsOf(s.engine.Solution());
        for (const std::string& field : {solution.Magnitudes[1], solution.R, solution.RPrime}) EXPECT_EQ(field, "");
        for (int k : c.emptyLabels) EXPECT_EQ(s.Value(k), "") << k;
    }
    // Two sets: the missing b axis is the normal of p and t.
    Sheet s;
    s.Run(Copies(3, {"80", "010", "", "", "09", "190"}));
    EXPECT_EQ(s.engine.Result().MissingAxisSets, 1);
    EXPECT_EQ(s.Value(7), "1");
    EXPECT_EQ(s.Value(5), "00/280");
}

TEST(PBTStress, CloseMeanAxesAreNotOrthogonalised)
{
    Sheet s;
    s.Run(Copies(3, {"40", "010", "50", "030", "60", "000"}));
    for (int k : {4, 5, 6}) EXPECT_EQ(s.Value(k), "") << k;
    // The solution holds the mean axes as they are.
    EXPECT_EQ(TextsOf(s.engine.Solution()).Axes[0].substr(0, 2), "40");
    EXPECT_EQ(TextsOf(s.engine.Solution()).Axes[2].substr(0, 2), "60");
}

TEST(PBTDeviations, ColumnsMeanSpreadAndMaximum)
{
    // Forty data fix Sigma 3 horizontal east; a light datum's t axis plunges 60 to the west,
    // 120 degrees from it, and reads 60.
    Sheet s;
    Weigh(s.engine, 2, true);
    std::vector<DataRow> rows = Copies(40, {"", "", "", "", "00", "090"}, "30");
    rows.push_back(Datum("T", {"", "", "", "", "60", "270"}, "1", "1"));
    rows.push_back(Datum("Z", {"", "", "", "", "60", "270"}, "1", "0"));
    s.Load(rows);
    Weigh(s.engine, 1, true);  // Z weighs 0, T 1, the others 900 each
    s.engine.ProcessPBT();
    EXPECT_NEAR(s.engine.Result().DevT[41], 60.0f, 0.01f);
    EXPECT_EQ(s.engine.Result().DevP[41], -1.0f);
    EXPECT_EQ(s.engine.Result().DevB[41], -1.0f);
    EXPECT_FLOAT_EQ(s.engine.Result().DevMeanData[41], s.engine.Result().DevT[41]);
    EXPECT_EQ(s.Cell(41, 15), "60");
    EXPECT_EQ(s.Cell(41, 18), "60");
    EXPECT_EQ(s.Cell(41, 16), "");
    EXPECT_EQ(s.Cell(41, 17), "");
    EXPECT_EQ(s.Cell(1, 18), "0");
    // Weight 0 (datum 42): empty cells, nothing in the mean.
    for (int c = 15; c <= 18; ++c) EXPECT_EQ(s.Cell(42, c), "") << c;
    EXPECT_FALSE(s.grid.Format(s.RowOf(42), 15).bold);
    EXPECT_NEAR(s.engine.Result().DevMean, 0.0f, 0.01f);  // (60 + 40 x 900 x 0.0014) / 36001
    EXPECT_EQ(s.Value(15), "60");
}

TEST(PBTDeviations, OneDatum)
{
    Sheet s;
    s.Run({Datum("F1", {"80", "010", "05", "100", "", ""})});
    EXPECT_EQ(s.engine.Result().DevSD, 0.0f);
    EXPECT_EQ(s.Value(14), "0");
    EXPECT_EQ(s.Value(15), "0");
    EXPECT_EQ(s.Value(13), mOrvaneMain::SingleToLocaleString(
                               static_cast<float>(mOrvaneMain::RoundHalfEven(s.engine.Result().DevMeanData[1], 1))));
}

TEST(PBTDeviations, BoldAboveTheLimitBeforeTheCount)
{
    // A datum whose b axis lies off the mean of the others.
    std::vector<DataRow> rows = Copies(6, {"80", "010", "05", "100", "09", "190"});
    rows.push_back(Datum("X", {"80", "010", "35", "100", "09", "190"}));
    Sheet s;
    s.Run(rows);
    const float dev = s.engine.Result().DevMeanData[7];
    ASSERT_GT(dev, 1.0f);
    // The boldness the run gives (seen when the run raises SortResults, before its count).
    bool bold = false;
    s.engine.SortResults = [&] { bold = s.grid.Format(s.RowOf(7), 15).bold; };
    s.engine.BoldDeviationLimit(dev);
    s.engine.ProcessPBT();
    EXPECT_FALSE(bold);  // equal to the limit
    s.engine.BoldDeviationLimit(dev - 0.01f);
    s.engine.ProcessPBT();
    EXPECT_TRUE(bold);
}

TEST(PBTQuality, InputsLabelsAndColours)
{
    // Confidence C and an unknown code; a fault and a joint "XJ": both weights 0.5.
    Sheet s;
    std::vector<DataRow> rows = {
        Datum("F1", {"80", "010", "05", "100", "09", "190"}, "1", "1", "1", "45/090", "45/090", "NX", "C"),
        Datum("J1", {"80", "010", "05", "100", "09", "190"}, "4", "1", "1", "45/090", "45/090", "XJ", "Q")};
    s.Load(rows);
    s.Box(1).Text("0");
    s.engine.ProcessPBT();
    EXPECT_EQ(s.Value(21), "0.5");
    EXPECT_EQ(s.Value(22), "0.5");
    EXPECT_EQ(s.Label(21).BackColor(), static_cast<forms::Color>(cProcessingPBTInterface::QualityColourScale[3]));
    EXPECT_EQ(s.Label(22).BackColor(), static_cast<forms::Color>(cProcessingPBTInterface::QualityColourScale[3]));
    // No initial number: n/nt 0 on the button face.
    EXPECT_EQ(s.Value(20), "0");
    EXPECT_EQ(s.Label(20).BackColor(), forms::vbButtonFace);
    // Fewer initial data than used: 1 shown, coloured by the unlimited share.
    s.Box(1).Text("1");
    s.engine.ProcessPBT();
    EXPECT_EQ(s.Value(20), "1");
    EXPECT_EQ(s.Label(20).BackColor(), static_cast<forms::Color>(cProcessingPBTInterface::QualityColourScale[1]));
    // Identical planes and lines: no diversity, grade E, and a tensor rank of E.
    EXPECT_EQ(s.Value(24), "1");
    EXPECT_EQ(s.Label(24).BackColor(), static_cast<forms::Color>(cProcessingPBTInterface::QualityColourScale[5]));
    EXPECT_EQ(s.Value(26), "E");
    EXPECT_EQ(s.Value(23), "E");  // two data
    EXPECT_EQ(s.Label(31).BackColor(), static_cast<forms::Color>(cProcessingPBTInterface::QualityColourScale[5]));
}

TEST(PBTQuality, Ranks)
{
    struct Case {
        int n, nt;
        float mean, clw, dtw, plen, slen;
        const char* qrw;
        const char* qrt;
        int meanColour;  // grade of the mean-deviation label
    };
    const Case cases[] = {
        {27, 45, 10, 0.7f, 0.9f, 0.5f, 0.5f, "A", "A", 1},      // 27/45 meets 0.6
        {25, 0, 27, 0.7f, 0.9f, 0.5f, 0.5f, "A", "A", 1},       // nt 0 counts as n
        {24, 0, 27, 0.7f, 0.9f, 0.5f, 0.5f, "B", "B", 1},
        {25, 0, 27.1f, 0.7f, 0.9f, 0.5f, 0.5f, "B", "B", 2},
        {25, 0, 41, 0.7f, 0.9f, 0.5f, 0.5f, "E", "E", 5},
        {25, 0, 36, 0.7f, 0.9f, 0.5f, 0.5f, "D", "D", 4},
        {25, 0, 31, 0.7f, 0.9f, 0.5f, 0.5f, "C", "C", 3},
        {6, 0, 10, 0.25f, 0.25f, 0.5f, 0.5f, "D", "D", 1},
        {5, 0, 10, 1, 1, 0.5f, 0.5f, "E", "E", 1},
        {25, -3, 10, 1, 1, 0.5f, 0.5f, "E", "E", 1},            // negative nt: share 0
        {25, 0, 10, 1, 1, 0.75f, 0.76f, "A", "B", 1},
        {25, 0, 10, 1, 1, 0.75f, 0.7501f, "A", "B", 1},
        {12, 0, 10, 0.4f, 0.5f, 0.5f, 0.5f, "C", "C", 1},
        {25, 0, 10, 1, 1, 0.96f, 0.5f, "A", "E", 1},
    };
    for (const Case& c : cases) {
        Sheet s;
        std::string qrw, qrt;
        float qi = 0;
        s.engine.QualityRankPBT(c.n, c.nt, c.mean, 3, c.clw, c.dtw, c.plen, c.slen, qrw, qrt, qi);
        EXPECT_EQ(qrw, c.qrw) << c.n << " " << c.nt << " " << c.mean;
        EXPECT_EQ(qrt, c.qrt) << c.n << " " << c.nt << " " << c.mean;
        EXPECT_EQ(s.Label(13).BackColor(),
                  static_cast<forms::Color>(cProcessingPBTInterface::QualityColourScale[static_cast<std::size_t>(c.meanColour)]));
    }
}

TEST(PBTQuality, NoDataLeavesTheTab)
{
    Sheet s;
    s.Run(Copies(3, {"80", "010", "05", "100", "09", "190"}));
    const std::string r = s.Value(17);
    PbtInput none;
    none.Clear();
    s.engine.TakeInput(std::move(none));
    s.engine.ProcessPBT();
    EXPECT_EQ(s.Stat(), "");
    EXPECT_EQ(s.Value(17), r);
}

}  // namespace
