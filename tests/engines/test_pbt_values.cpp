// The P-B-T computation on values: faults made from chosen P and T axes (the fault plane and the
// slip line at 45 degrees to both) give those axes back as the stress axes, with the deviations
// the construction fixes; the computation called on an input built here gives what the
// worksheet's run gives through its grid, under either decimal sign, down to the saved line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "PBTSheetSupport.h"
#include "PhysicsTestSupport.h"
#include "datamodel/cDataCompilation.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/services/FakeClock.h"
#include "platform/services/Services.h"
#include "support/TempFolder.h"

namespace {

using namespace pbt_sheet;
using namespace physics_test;

// An axis as the tab shows it: whole degrees, plunge of 2 and azimuth of 3 digits ("05/120").
std::string AxisShown(float pl, float az)
{
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%03d", static_cast<int>(mOrvaneMain::RoundHalfEven(pl, 0)),
                  static_cast<int>(mOrvaneMain::RoundHalfEven(az, 0)));
    return text;
}

// The chosen stress axes: P 30/040, B 00/130, T 60/220. Each datum's triad is the chosen one
// turned about B by a whole number of degrees, so its P and T stay in the vertical plane
// 040-220 with whole plunges, and its deviations from the chosen axes are |turn| for P and T
// and 0 for B.
constexpr float kPpl = 30, kPaz = 40, kBpl = 0, kBaz = 130, kTpl = 60, kTaz = 220;
const int kTurns[] = {-6, -3, 0, 3, 6, 2, -2};

struct Triad {
    float ppl, paz, bpl, baz, tpl, taz;
};

Triad Turned(int turn)
{
    return {kPpl + static_cast<float>(turn), kPaz, kBpl, kBaz, kTpl - static_cast<float>(turn), kTaz};
}

// The input the intake gives for these triads on faults 45/090 with slip lines 45/090 ("NX",
// confidence "C", type 1, weight 1, no weighting).
PbtInput InputOf(const std::vector<Triad>& triads)
{
    PbtInput in;
    in.Clear();
    int n = 0;
    for (const Triad& t : triads) {
        ++n;
        for (auto* v : {&in.DataKey, &in.DataRowIndex, &in.ActivationCode, &in.DataSubset, &in.DataColor})
            v->push_back(0);
        for (auto* v : {&in.DataType, &in.PlaneDip, &in.PlaneDipDir, &in.LinePlunge, &in.LineAzimuth,
                        &in.PlaneStrike, &in.WeightFactor, &in.DataWeight, &in.PPlunge, &in.PAzimuth, &in.BPlunge,
                        &in.BAzimuth, &in.TPlunge, &in.TAzimuth, &in.SHmax, &in.Shmin})
            v->push_back(0.0f);
        for (auto* v : {&in.SenseCode, &in.ConfidenceCode, &in.RegimeCode}) v->push_back(std::string());
        const auto i = static_cast<std::size_t>(n);
        in.DataType[i] = 1;
        in.PlaneDip[i] = 45;
        in.PlaneDipDir[i] = 90;
        in.LinePlunge[i] = 45;
        in.LineAzimuth[i] = 90;
        in.PlaneStrike[i] = 0;
        in.WeightFactor[i] = in.DataWeight[i] = 1;
        in.SenseCode[i] = "NX";
        in.ConfidenceCode[i] = "C";
        in.SHmax[i] = in.Shmin[i] = -1;
        const float axes[3][2] = {{t.ppl, t.paz}, {t.bpl, t.baz}, {t.tpl, t.taz}};
        in.PPlunge[i] = axes[0][0], in.PAzimuth[i] = axes[0][1];
        in.BPlunge[i] = axes[1][0], in.BAzimuth[i] = axes[1][1];
        in.TPlunge[i] = axes[2][0], in.TAzimuth[i] = axes[2][1];
        for (std::size_t s = 1; s <= 3; ++s) {
            ++in.AxisCount[s];
            in.AxisPlunge[s].push_back(axes[s - 1][0]);
            in.AxisAzimuth[s].push_back(axes[s - 1][1]);
            in.AxisWeight[s].push_back(1.0f);
            in.AxisDatum[s].push_back(n);
        }
    }
    return in;
}

double Miss(const PbtResult& r, int k, float pl, float az)
{
    const auto s = static_cast<std::size_t>(k);
    return LineAngle(Line(r.SigmaPl[s], r.SigmaAz[s]), Line(pl, az));
}

TEST(PBTValues, ChosenAxesComeBackWithTheirDeviations)
{
    std::vector<Triad> triads;
    for (int turn : kTurns) triads.push_back(Turned(turn));
    const PbtInput in = InputOf(triads);
    PbtOptions o;
    o.InitialCount = static_cast<int>(triads.size());
    o.InitialCountText = std::to_string(triads.size());
    const PbtResult r = cProcessingPBTInterface::Evaluate(in, o);

    EXPECT_EQ(r.n, static_cast<int>(triads.size()));
    EXPECT_EQ(r.MissingAxisSets, 0);
    EXPECT_LT(Miss(r, 1, kPpl, kPaz), 0.1);
    EXPECT_LT(Miss(r, 2, kBpl, kBaz), 0.1);
    EXPECT_LT(Miss(r, 3, kTpl, kTaz), 0.1);
    for (int k = 1; k <= 3; ++k) EXPECT_TRUE(r.SigmaShown[static_cast<std::size_t>(k)]) << k;
    EXPECT_TRUE(r.RDetermined);
    EXPECT_GE(r.R, 0.0f);
    EXPECT_LE(r.R, 1.0f);
    // P and T turned by |t|, B not at all: the datum's mean deviation is 2|t|/3.
    double sum = 0;
    for (std::size_t i = 1; i <= triads.size(); ++i) {
        const double t = std::abs(kTurns[i - 1]);
        EXPECT_NEAR(r.DevP[i], t, 0.05) << i;
        EXPECT_NEAR(r.DevB[i], 0.0, 0.05) << i;
        EXPECT_NEAR(r.DevT[i], t, 0.05) << i;
        EXPECT_NEAR(r.DevMeanData[i], 2.0 * t / 3.0, 0.05) << i;
        sum += 2.0 * t / 3.0;
    }
    EXPECT_NEAR(r.DevMean, sum / static_cast<double>(triads.size()), 0.01);
    EXPECT_NEAR(r.DevMax, 4.0, 0.05);
    // A normal-fault-like stress: Sigma 1 plunges 30, Sigma 3 60: the regime is assigned.
    EXPECT_TRUE(r.RegimeAssigned);
    EXPECT_EQ(r.QRw.size(), 1u);
    EXPECT_EQ(r.QRt.size(), 1u);
}

TEST(PBTValues, LoneSetsAndMissingSets)
{
    // Only p axes: Sigma 1 is their mean, R 0; only t axes: Sigma 3, R 1; only b axes: no R.
    struct Case {
        int set;
        bool rDetermined;
        float r;
    };
    for (const Case& c : {Case{1, true, 0.0f}, Case{3, true, 1.0f}, Case{2, false, 0.0f}}) {
        SCOPED_TRACE(c.set);
        std::vector<Triad> triads;
        for (int turn : kTurns) triads.push_back(Turned(turn));
        PbtInput in = InputOf(triads);
        for (std::size_t s = 1; s <= 3; ++s)
            if (static_cast<int>(s) != c.set) {
                in.AxisCount[s] = 0;
                in.AxisPlunge[s].resize(1), in.AxisAzimuth[s].resize(1), in.AxisWeight[s].resize(1);
                in.AxisDatum[s].resize(1);
                auto& pl = s == 1 ? in.PPlunge : s == 2 ? in.BPlunge : in.TPlunge;
                auto& az = s == 1 ? in.PAzimuth : s == 2 ? in.BAzimuth : in.TAzimuth;
                for (std::size_t i = 1; i < pl.size(); ++i) pl[i] = az[i] = -1;
            }
        const PbtResult r = cProcessingPBTInterface::Evaluate(in, PbtOptions{});
        EXPECT_EQ(r.MissingAxisSets, 2);
        EXPECT_EQ(r.RDetermined, c.rDetermined);
        if (c.rDetermined) {
            EXPECT_EQ(r.R, c.r);
        }
        ASSERT_TRUE(r.Tensor().has_value());
        EXPECT_EQ(r.Tensor()->R.Value.has_value(), c.rDetermined);
        EXPECT_EQ(stress_text::Ratio(r.Tensor()->R).empty(), !c.rDetermined);
        const float chosen[4][2] = {{0, 0}, {kPpl, kPaz}, {kBpl, kBaz}, {kTpl, kTaz}};
        EXPECT_LT(Miss(r, c.set, chosen[c.set][0], chosen[c.set][1]), 0.1);
        EXPECT_TRUE(r.SigmaShown[static_cast<std::size_t>(c.set)]);
    }
}

TEST(PBTValues, WithOneSetMissingTheBetterGroupedSetIsKept)
{
    // Two sets 70 degrees apart, one of identical axes (Rm 1), the other fanned over 20 degrees
    // of azimuth. The orthogonalisation keeps the better grouped set's mean axis as its stress
    // axis and turns the other to 90 degrees from it, whichever set is missing and whichever of
    // the two present sets is the better grouped.
    struct Case {
        int missing, tight;
    };
    const Case cases[] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE("missing " + std::to_string(c.missing) + ", tight " + std::to_string(c.tight));
        const int first = c.missing == 1 ? 2 : 1;
        const int second = c.missing == 3 ? 2 : 3;
        const int loose = c.tight == first ? second : first;
        // The first present set about 10/040, the second about 10/110.
        const auto centre = [&](int set) { return set == first ? 40.0f : 110.0f; };
        const int n = 5;
        PbtInput in = InputOf(std::vector<Triad>(n, Turned(0)));
        for (std::size_t s = 1; s <= 3; ++s) {
            in.AxisCount[s] = 0;
            in.AxisPlunge[s].resize(1), in.AxisAzimuth[s].resize(1), in.AxisWeight[s].resize(1);
            in.AxisDatum[s].resize(1);
        }
        auto& missingPl = c.missing == 1 ? in.PPlunge : c.missing == 2 ? in.BPlunge : in.TPlunge;
        auto& missingAz = c.missing == 1 ? in.PAzimuth : c.missing == 2 ? in.BAzimuth : in.TAzimuth;
        for (std::size_t i = 1; i < missingPl.size(); ++i) missingPl[i] = missingAz[i] = -1;
        for (int k = 1; k <= n; ++k) {
            for (int set : {first, second}) {
                const auto s = static_cast<std::size_t>(set);
                const float az = centre(set) + (set == loose ? static_cast<float>(5 * (k - 3)) : 0.0f);
                ++in.AxisCount[s];
                in.AxisPlunge[s].push_back(10.0f);
                in.AxisAzimuth[s].push_back(az);
                in.AxisWeight[s].push_back(1.0f);
                in.AxisDatum[s].push_back(k);
            }
        }
        const PbtResult r = cProcessingPBTInterface::Evaluate(in, PbtOptions{});
        ASSERT_EQ(r.MissingAxisSets, 1);
        EXPECT_GT(r.AxisRm[static_cast<std::size_t>(c.tight)], r.AxisRm[static_cast<std::size_t>(loose)]);
        EXPECT_LT(Miss(r, c.tight, 10.0f, centre(c.tight)), 0.1);
        const auto t = static_cast<std::size_t>(c.tight), l = static_cast<std::size_t>(loose);
        EXPECT_NEAR(LineAngle(Line(r.SigmaPl[t], r.SigmaAz[t]), Line(r.SigmaPl[l], r.SigmaAz[l])), 90.0, 0.1);
        // The turned axis stays near its own set (70 degrees apart before, 90 after).
        EXPECT_LT(Miss(r, loose, 10.0f, centre(loose)), 25.0);
    }
}

// A fault with the chosen triad turned about B: its plane's pole and its slip line bisect P and
// T, the hanging wall slips along T - P. The data model compiles its kinematic axes.
DataRow Fault(const std::string& id, int turn)
{
    const Triad t = Turned(turn);
    const Vec P = Line(t.ppl, t.paz), T = Line(t.tpl, t.taz);
    // The pole bisects P and T, the slip the other way: n + u is T, n - u is P. The pole points up.
    const Vec a = Unit({P[0] + T[0], P[1] + T[1], P[2] + T[2]});
    const Vec b = Unit({T[0] - P[0], T[1] - P[1], T[2] - P[2]});
    const double sign = a[2] < 0 ? -1.0 : 1.0;
    const Vec n{sign * a[0], sign * a[1], sign * a[2]};
    const Vec u{sign * b[0], sign * b[1], sign * b[2]};
    const double dip = std::acos(std::min(1.0, n[2])) / kDeg;
    double dipDir = std::atan2(n[0], n[1]) / kDeg;
    if (dipDir < 0) dipDir += 360;
    double plunge, azimuth;
    PlungeAzimuth(u, plunge, azimuth);
    const Vec strikeward = Unit(Cross(n, {0, 0, 1}));
    const double along = Dot(u, strikeward);
    std::string sense;
    sense += std::fabs(u[2]) < 0.05 ? 'X' : u[2] < 0 ? 'N' : 'I';
    sense += std::fabs(along) < 0.05 ? 'X' : along > 0 ? 'D' : 'S';
    const auto digits = [](double v, int width) {
        char b[8];
        std::snprintf(b, sizeof b, "%0*d", width, static_cast<int>(std::lround(v)) % 360);
        return std::string(b);
    };
    cDataCompilation c;
    c.Ori1A(digits(dip, 2));
    c.Ori1B(digits(dipDir, 3));
    c.Ori2A(digits(plunge < 0 ? -plunge : plunge, 2));
    c.Ori2B(digits(plunge < 0 ? azimuth + 180 : azimuth, 3));
    c.FullSlip1(sense);
    c.SingleSlip(sense.substr(sense[0] == 'X' ? 1 : 0, 1));
    c.Compile("1", "0");
    DataRow row = processing_test::MakeDataRow(id, "1", {});
    processing_test::PutCompiled(row, c);
    return row;
}

std::vector<DataRow> Faults()
{
    std::vector<DataRow> rows;
    int k = 0;
    for (int turn : kTurns) rows.push_back(Fault("F" + std::to_string(++k), turn));
    return rows;
}

class PBTValuesOnSheet : public ::testing::Test {
protected:
    std::filesystem::path dir;
    FakeClock clock;
    void SetUp() override { dir = testsupport::MakeTempFolder("pbt_values_"); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The solution line a run on the faults saves (the file's body, after its heading).
    std::string SavedLine(Sheet& s, const std::string& name)
    {
        ScopedService<Clock> clockGuard(clock);
        ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = (dir / (name + ".ovx")).string(); });
        EXPECT_TRUE(s.engine.SaveTensor());
        std::ifstream in(dir / (name + ".ovs"), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string text = ss.str();
        const auto first = text.find("\r\n");
        return first == std::string::npos ? std::string() : text.substr(text.find("\r\n", first + 2) + 2);
    }
};

TEST_F(PBTValuesOnSheet, FaultsThroughTheWorksheetGiveTheComputedResult)
{
    std::string lines[2];
    std::vector<float> devs[2];
    int k = 0;
    for (const char* sep : {".", ","}) {
        SCOPED_TRACE(sep);
        ScopedDecimalSeparator separator(sep);
        Sheet s;
        s.Run(Faults());
        ASSERT_EQ(s.engine.DataCount(), 7);
        // The compiled kinematic axes are the chosen ones, turned.
        for (int i = 1; i <= 7; ++i) {
            const auto d = static_cast<std::size_t>(i);
            const Triad t = Turned(kTurns[d - 1]);
            EXPECT_LT(LineAngle(Line(s.engine.Input().PPlunge[d], s.engine.Input().PAzimuth[d]), Line(t.ppl, t.paz)), 1.0);
            EXPECT_LT(LineAngle(Line(s.engine.Input().TPlunge[d], s.engine.Input().TAzimuth[d]), Line(t.tpl, t.taz)), 1.0);
        }
        const PbtResult& r = s.engine.Result();
        EXPECT_LT(Miss(r, 1, kPpl, kPaz), 0.1);
        EXPECT_LT(Miss(r, 2, kBpl, kBaz), 0.1);
        EXPECT_LT(Miss(r, 3, kTpl, kTaz), 0.1);

        // The computation on the intake's value, with no form, gives the worksheet's result.
        PbtOptions o;
        o.LimitAngle = s.engine.Settings().Stat.LimitAngle;
        o.InitialCount = 7;
        o.InitialCountText = s.Box(1).Text();
        const PbtResult pure = cProcessingPBTInterface::Evaluate(s.engine.Input(), o);
        EXPECT_EQ(pure.SigmaPl, r.SigmaPl);
        EXPECT_EQ(pure.SigmaAz, r.SigmaAz);
        EXPECT_EQ(pure.R, r.R);
        EXPECT_EQ(pure.DevMeanData, r.DevMeanData);
        EXPECT_EQ(pure.DevMean, r.DevMean);
        EXPECT_EQ(pure.DevSD, r.DevSD);
        EXPECT_EQ(pure.QRw, r.QRw);
        EXPECT_EQ(pure.QRt, r.QRt);
        EXPECT_EQ(pure.Tensor(), r.Tensor());
        // And the tab shows it.
        EXPECT_TRUE(r.SigmaShown[1]);
        EXPECT_EQ(s.Value(4), AxisShown(r.ShownSigmaPl[1], r.ShownSigmaAz[1]));
        EXPECT_EQ(s.Value(4), AxisShown(r.SigmaPl[1], r.SigmaAz[1]));  // all sets: the stress axis itself
        EXPECT_EQ(s.Value(13), mOrvaneMain::RoundedToLocaleString(r.DevMean, 1));
        EXPECT_EQ(s.Value(23), r.QRw);
        EXPECT_EQ(s.Cell(1, ProcessingGridColumns::colPbtDeviation), mOrvaneMain::RoundedToLocaleString(r.DevMeanData[1], 2));

        devs[k] = r.DevMeanData;
        lines[k] = SavedLine(s, std::string("site") + (k ? "B" : "A"));
        ++k;
    }
    // The same values under either sign, and the same saved line but for the sign.
    EXPECT_EQ(devs[0], devs[1]);
    std::string comma = lines[1];
    for (char& c : comma)
        if (c == ',') c = '.';
    EXPECT_FALSE(lines[0].empty());
    EXPECT_EQ(comma, lines[0]);
}

}  // namespace
