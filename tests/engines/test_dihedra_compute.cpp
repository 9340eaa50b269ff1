// The right dihedron computation on input values alone: faults made from a known tensor, built
// into an input in the test, give the stress back, and the same results the worksheet run gives;
// the decimal sign changes neither the values nor the saved line beyond the sign of its ratios.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DihedraSheetSupport.h"
#include "PhysicsTestSupport.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "geometry/mOrvaneMain.h"

namespace {

using namespace physics_test;
namespace fs = std::filesystem;

struct FaultDatum {
    int dip, dipDir, plunge, azimuth;
    bool normal;
};

struct TensorSet {
    Vec s1, s3;
    std::vector<FaultDatum> faults;
};

// 40 faults slipping along the shear stress of a tensor of the regime (0 normal, 1 reverse,
// 2 strike-slip; compression positive, S1 = 1, S2 = R, S3 = 0), in whole degrees.
TensorSet MakeFaults(int regime, std::uint64_t seed)
{
    Lcg r(seed);
    const double az = r.Uniform(0, 360);
    const Vec vertical = {0, 0, -1};
    const Vec h = Line(0, az);
    const Vec other = Unit(Cross(vertical, h));
    TensorSet set;
    Vec s2;
    if (regime == 0)
        set.s1 = vertical, s2 = h, set.s3 = other;
    else if (regime == 1)
        set.s1 = h, s2 = other, set.s3 = vertical;
    else
        set.s1 = h, s2 = vertical, set.s3 = other;
    const double R = r.Uniform(0.2, 0.8);
    while (set.faults.size() < 40) {
        const double dip = r.Uniform(15, 85), dipDir = r.Uniform(0, 360);
        const Vec n = {std::sin(dip * kDeg) * std::sin(dipDir * kDeg), std::sin(dip * kDeg) * std::cos(dipDir * kDeg),
                       std::cos(dip * kDeg)};
        const double c1 = Dot(n, set.s1), c2 = Dot(n, s2);
        Vec t{};
        for (int j = 0; j < 3; ++j) t[j] = -(c1 * set.s1[j] + R * c2 * s2[j]);
        const double tn = Dot(t, n);
        Vec shear = {t[0] - tn * n[0], t[1] - tn * n[1], t[2] - tn * n[2]};
        if (std::sqrt(Dot(shear, shear)) < 0.1) continue;
        shear = Unit(shear);
        double plunge, azimuth;
        PlungeAzimuth(shear, plunge, azimuth);
        const auto whole = [](double v) { return static_cast<int>(std::lround(v)); };
        set.faults.push_back({whole(dip), whole(dipDir) % 360, std::max(1, whole(plunge)), whole(azimuth) % 360,
                              shear[2] < 0});
    }
    return set;
}

// The input the intake makes of these faults: type 1, confidence "C", weight 1, no weighting.
DiederInput InputOf(const std::vector<FaultDatum>& faults, int initialCount)
{
    DiederInput in;
    in.Clear();
    for (const FaultDatum& f : faults) {
        in.PlaneDip.push_back(static_cast<float>(f.dip));
        in.PlaneDipDir.push_back(static_cast<float>(f.dipDir));
        in.LinePlunge.push_back(static_cast<float>(f.plunge));
        in.LineAzimuth.push_back(static_cast<float>(f.azimuth));
        in.PlaneStrike.push_back(0.0f);
        in.SenseCode.push_back(f.normal ? "NX" : "IX");
        in.ConfidenceCode.push_back("C");
        in.DataType.push_back(1);
        in.ActivationCode.push_back(0);
        in.WeightFactor.push_back(1.0f);
        in.DataWeight.push_back(1.0f);
        for (auto* v : {&in.DataKey, &in.DataRowIndex, &in.DataColor, &in.PaxisPlunge, &in.PaxisAzimuth,
                        &in.BaxisPlunge, &in.BaxisAzimuth, &in.TaxisPlunge, &in.TaxisAzimuth, &in.DataSHmax,
                        &in.DataShmin})
            v->push_back(0);
        in.DataRegime.push_back("");
    }
    in.InitialCount = initialCount;
    in.InitialCountText = std::to_string(initialCount);
    return in;
}

std::vector<processing_test::DataRow> RowsOf(const std::vector<FaultDatum>& faults)
{
    std::vector<processing_test::DataRow> rows;
    for (const FaultDatum& f : faults)
        rows.push_back(dihedra_sheet::Fault("F" + std::to_string(rows.size() + 1), f.dip, f.dipDir, f.plunge,
                                            f.azimuth, f.normal ? "NX" : "IX"));
    return rows;
}

void ExpectSameResult(const DiederResult& a, const DiederResult& b)
{
    EXPECT_EQ(a.n, b.n);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(a.Opls[k], b.Opls[k]) << k;
        EXPECT_EQ(a.Oazs[k], b.Oazs[k]) << k;
    }
    EXPECT_EQ(a.Gcount, b.Gcount);
    EXPECT_EQ(a.CountingDeviation, b.CountingDeviation);
    EXPECT_EQ(a.R, b.R);
    EXPECT_EQ(a.CDMean, b.CDMean);
    EXPECT_EQ(a.CDSD, b.CDSD);
    EXPECT_EQ(a.CDmax, b.CDmax);
    EXPECT_EQ(a.jmin, b.jmin);
    EXPECT_EQ(a.jmax, b.jmax);
    EXPECT_EQ(a.QRw, b.QRw);
    EXPECT_EQ(a.QRt, b.QRt);
    EXPECT_EQ(a.RPrime, b.RPrime);
    EXPECT_EQ(a.SHmaxAzimuth, b.SHmaxAzimuth);
}

TEST(DihedraCompute, InputFromAKnownTensorGivesItBackAsTheWorksheetDoes)
{
    ScopedDecimalSeparator dot(".");
    const char* const names[] = {"normal", "reverse", "strike-slip"};
    for (int regime = 0; regime < 3; ++regime) {
        for (std::uint64_t seed : {11u, 12u, 13u}) {
            SCOPED_TRACE(std::string(names[regime]) + " seed " + std::to_string(seed));
            const TensorSet set = MakeFaults(regime, seed + 100 * regime);
            const DiederResult pure = cProcessingDiederInterface::Compute(InputOf(set.faults, 40), {true, 15, false});
            ASSERT_TRUE(pure.Valid);
            ASSERT_EQ(pure.n, 40);
            EXPECT_LE(LineAngle(Line(pure.Opls[1], pure.Oazs[1]), set.s1), 30.0);
            EXPECT_LE(LineAngle(Line(pure.Opls[3], pure.Oazs[3]), set.s3), 30.0);
            EXPECT_GE(pure.R, 0.0f);
            EXPECT_LE(pure.R, 1.0f);
            EXPECT_FALSE(pure.QRw.empty());
            EXPECT_EQ(pure.InitialCount, 40);

            // The worksheet's run on the same data, typed into its grid.
            dihedra_sheet::Sheet s;
            ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
            s.link.countInitialData = 40;
            s.Load(RowsOf(set.faults), true);
            ExpectSameResult(s.engine.Result(), pure);
            // The tab shows the result's ranks.
            EXPECT_EQ(s.Caption("lblDiederQRValue", 4), pure.QRw);
            EXPECT_EQ(s.Caption("lblDiederQRValue", 7), pure.QRt);
        }
    }
}

TEST(DihedraCompute, NoDataGivesNoResult)
{
    DiederInput in;
    in.Clear();
    const DiederResult r = cProcessingDiederInterface::Compute(in, {});
    EXPECT_FALSE(r.Valid);
    EXPECT_EQ(r.n, 0);
    EXPECT_TRUE(r.QRw.empty());
    EXPECT_EQ(r.AxisText(1), "");
    EXPECT_EQ(r.RawAxisText(1), "");
    EXPECT_FALSE(r.Tensor().has_value());
}

// The result keeps its axes as numbers; the texts made from them are those the orthogonalisation
// writes: any axis text it can give (three decimals, or one for the stand-in vertical set) read
// into the result gives the same text back, under either decimal sign.
TEST(DihedraCompute, AxisTextsFromTheNumbersAreThoseTheOrthogonalisationWrites)
{
    cOrvaneFunctions f;
    cOrvaneSub sub;
    for (const char* sep : {".", ","}) {
        SCOPED_TRACE(sep);
        ScopedDecimalSeparator scope(sep);
        DiederResult r;
        r.Valid = true;
        const auto back = [&](const std::string& text, int decimals) {
            DirectionCosines unused{};
            sub.StdOrientVec(text, unused, r.AxisPl[1], r.AxisAz[1]);
            r.AxisDecimals = decimals;
            return r.AxisText(1);
        };
        for (int i = 0; i <= 360000; ++i) {
            const float az = static_cast<float>(i) / 1000.0f;
            const float pl = static_cast<float>(i % 90001) / 1000.0f;
            const std::string text = f.OUTDATA(0.0f, 0.0f, pl, az, 11, 2, 3);
            ASSERT_EQ(back(text, 3), text);
        }
        for (const char* t : {"90.0/000.0", "00.0/000.0", "00.0/090.0"}) {
            const std::string text = mOrvaneMain::ToLocaleDecimal(t);
            EXPECT_EQ(back(text, 1), text);
        }
    }
    // A run: its texts are the orthogonalisation's of its raw axes, and its solution carries them.
    ScopedDecimalSeparator dot(".");
    const TensorSet set = MakeFaults(0, 21);
    const DiederResult pure = cProcessingDiederInterface::Compute(InputOf(set.faults, 40), {true, 15, false});
    ASSERT_TRUE(pure.Valid);
    std::array<std::string, 4> raw, orthogonal;
    for (int k = 1; k <= 3; ++k) raw[static_cast<std::size_t>(k)] = pure.RawAxisText(k);
    sub.AxisOrthog(raw, orthogonal, 1);
    std::array<std::string, 4> orthogonal6;
    sub.AxisOrthog(raw, orthogonal6, 6);
    const std::optional<StressTensor> t = pure.Tensor();
    ASSERT_TRUE(t.has_value());
    for (int k = 1; k <= 3; ++k) {
        const auto s = static_cast<std::size_t>(k);
        EXPECT_EQ(raw[s].size(), 14u) << raw[s];
        EXPECT_TRUE(pure.AxisText(k) == orthogonal[s] || pure.AxisText(k) == orthogonal6[s]) << pure.AxisText(k);
        // The tensor's axis writes as the text the tab shows, and keeps the number that text gives.
        EXPECT_EQ(stress_text::Axis(t->Axes[s - 1], t->AxisDecimals), pure.AxisText(k));
        cOrvaneSub read;
        float pl = 0, az = 0;
        read.StdOrient(pure.AxisText(k), pl, az);
        EXPECT_EQ(t->Axes[s - 1].Plunge, pl);
    }
    EXPECT_EQ(stress_text::Ratio(t->R), mOrvaneMain::SingleToLocaleString(pure.R));
    EXPECT_EQ(t->RPrime.Text(), pure.RegimeAssigned ? pure.RPrimeText() : std::string());
}

std::vector<std::string> SolutionLines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        if (mOrvaneSolutionFile::LineKind(l) == "Rig") lines.push_back(l);
    }
    return lines;
}

TEST(DihedraCompute, CommaAndPointGiveTheSameValuesAndTheSameSavedLine)
{
    const TensorSet set = MakeFaults(2, 7);
    const fs::path dir = fs::temp_directory_path() / ("orvane_dihedra_sep_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    DiederResult results[2];
    std::string lines[2];
    const char* const separators[] = {".", ","};
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(separators[k]);
        ScopedDecimalSeparator sep(separators[k]);
        dihedra_sheet::Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        s.link.countInitialData = 40;
        s.link.subsetUsed = "1,0";
        const fs::path data = dir / (std::string("site") + std::to_string(k) + ".ovx");
        ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = data.string(); });
        s.Load(RowsOf(set.faults), true);
        results[k] = s.engine.Result();
        ASSERT_TRUE(s.engine.SaveTensor());
        const std::vector<std::string> saved = SolutionLines(dir / (std::string("site") + std::to_string(k) + ".ovs"));
        ASSERT_EQ(saved.size(), 1u);
        lines[k] = saved[0];
    }
    ExpectSameResult(results[0], results[1]);
    // The line's format writes R and Phi with the decimal sign in use; every other character,
    // the deviation statistics included, is the same.
    std::string converted = lines[1];
    int signs = 0;
    for (std::size_t i = 0; i < 61 && i < converted.size(); ++i)
        if (converted[i] == ',') converted[i] = '.', ++signs;
    EXPECT_EQ(signs, 2) << lines[1];
    EXPECT_EQ(converted, lines[0]);
    fs::remove_all(dir);
}

// The worksheet's method options become the counting's and the separation's options; the other
// options (the optimisation's, the rose view) do not reach them.
TEST(DihedraCompute, OptionsAreBuiltFromTheMethodOptions)
{
    struct Case {
        bool smoothing;
        int cone;
        bool mJoint;
        int rejected;
    };
    for (const Case c : {Case{false, 15, false, 9}, Case{true, 0, true, 0}, Case{true, 45, false, 5}}) {
        SCOPED_TRACE(c.cone);
        ProcessingOptionValues v;
        v.Smoothing = c.smoothing;
        v.DiederConeAngle = c.cone;
        v.FaultsAsMJoint = c.mJoint;
        v.IndexRejectedData = c.rejected;
        v.FaultsAsNISDJoint = !c.mJoint;
        v.RoseView = RoseView::AxesOrientationStereonet;
        cProcessingDiederInterface e;
        e.Options(v);
        const DiederOptions& o = e.Options();
        EXPECT_EQ(o.Smoothing, c.smoothing);
        EXPECT_FLOAT_EQ(o.ConeAngle, static_cast<float>(c.cone));
        EXPECT_EQ(o.FaultsAsMJoint, c.mJoint);
        EXPECT_EQ(o.IndexRejectedData, std::to_string(c.rejected));
    }
    // An engine handed nothing counts with graded bands, no undecided band, faults as faults.
    const cProcessingDiederInterface fresh;
    EXPECT_TRUE(fresh.Options().Smoothing);
    EXPECT_EQ(fresh.Options().ConeAngle, 0.0f);
    EXPECT_FALSE(fresh.Options().FaultsAsMJoint);
    EXPECT_EQ(fresh.Options().IndexRejectedData, "9");
}

} // namespace
