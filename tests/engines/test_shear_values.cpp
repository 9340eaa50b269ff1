// The optimisation engine's evaluation on values: data made from a known tensor, evaluated with
// no form, give the misfits, stresses, fracture types and statistics that tensor implies; the
// worksheet's run keeps the same result as its last one.
#include "engines/cProcessingShearInterface.h"
#include "ShearSheetSupport.h"
#include "datamodel/GridColumns.h"
#include "geometry/ScopedDecimalSeparator.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace pg = ProcessingGridColumns;

constexpr float kS1 = 100.0f, kS2 = 55.0f, kS3 = 10.0f;

struct Tensor {
  float pl[3], az[3];  // sigma 1, 2, 3
};

// The tensor's axes and magnitudes as the engine's tensor step leaves them.
void SetTensor(ShearInput& in, const Tensor& t) {
  cOrvaneSub sub;
  DirectionCosines* axes[3] = {&in.Sigma1, &in.Sigma2, &in.Sigma3};
  for (int a = 0; a < 3; ++a) {
    in.SigmaPlunge[static_cast<size_t>(a + 1)] = t.pl[a];
    in.SigmaAzimuth[static_cast<size_t>(a + 1)] = t.az[a];
    sub.cart(t.pl[a], t.az[a], *axes[a]);
  }
  in.S1mag = kS1;
  in.S2mag = kS2;
  in.S3mag = kS3;
  in.Tsmax = cShearSearch::TsmaxOf(kS1, kS3);
}

// n faults of varied orientation, each slipping along the resolved shear of tensor t, on grid
// rows 10, 11, ...; from datum reversedFrom on they slip the opposite way.
ShearInput FaultsOf(const Tensor& t, int n, int reversedFrom = 0) {
  cOrvaneSub sub;
  ShearInput in;
  in.Resize(n);
  SetTensor(in, t);
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const float dip = 15.0f + static_cast<float>((i * 37) % 70);
    const float dipDirection = static_cast<float>((i * 83) % 360) + 0.5f;
    DirectionCosines dipLine{}, pole{}, direction{};
    sub.cart(dip, dipDirection, dipLine);
    sub.polevec(dipLine, pole);
    DirectionCosines S1 = in.Sigma1, S2 = in.Sigma2, S3 = in.Sigma3;
    float T = 0, N = 0, plunge = 0, azimuth = 0;
    cShearSearch::ResolveOnPlane(pole, S1, S2, S3, kS1, kS2, kS3, direction, T, N);
    if (reversedFrom > 0 && i >= reversedFrom)
      for (int c = 1; c <= 3; ++c) direction[c] = -direction[c];
    sub.circ(direction, plunge, azimuth);
    std::string code;
    sub.SlipFromVector(dip, dipDirection, direction, code);
    in.DataType[k] = 1;
    in.PlaneDip[k] = dip;
    in.PlaneDipDirection[k] = dipDirection;
    in.LinePlunge[k] = plunge;
    in.LineAzimuth[k] = azimuth;
    in.SenseCode[k] = code;
    in.ConfidenceCode[k] = "C";
    in.ActivationCode[k] = 2;
    in.Weight[k] = 1;
    in.BAxisPlunge[k] = -1;
    in.GridRow[k] = 9 + i;
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, in.Pole[k],
                                    in.Slip[k]);
  }
  return in;
}

ShearOptions F1() {
  ShearOptions o;
  o.Function = MisfitFunction::AlphaMin;
  o.Maximum = 360;
  o.Exponent = 2;
  o.UseSlipSense = {true, true, true, true};
  o.FrictionAngle = 30;
  return o;
}

// Faults of varied orientation, slip lines down-dip, normal sense.
std::vector<shear_test::DataRow> Rows(int n) {
  std::vector<shear_test::DataRow> rows;
  for (int i = 0; i < n; ++i) {
    const std::string dip = std::to_string(20 + (i * 7) % 60);
    std::string dir = std::to_string(100 + (i * 37) % 260);
    rows.push_back(shear_test::Fault("F" + std::to_string(i + 1), dip, dir, dip, dir, "ND"));
  }
  return rows;
}

const Tensor kNormal{{90, 0, 0}, {0, 20, 110}};
const Tensor kStrikeSlip{{0, 90, 0}, {45, 0, 135}};

}  // namespace

TEST(ShearValues, DataFromATensorFitItAndShowItsStresses) {
  for (const Tensor& t : {kNormal, kStrikeSlip}) {
    const ShearInput in = FaultsOf(t, 30);
    const ShearResult r = cShearSearch::Evaluate(in, F1());
    ASSERT_EQ(r.Kind, ShearResultKind::Optimisation);
    ASSERT_EQ(r.Count(), 30);
    cOrvaneSub sub;
    DirectionCosines axes[3];
    for (int a = 0; a < 3; ++a) sub.cart(t.pl[a], t.az[a], axes[a]);
    const float M[3] = {kS1, kS2, kS3};
    for (int i = 1; i <= 30; ++i) {
      const ShearDatumResult& d = r.Data[static_cast<size_t>(i)];
      EXPECT_TRUE(d.Used);
      EXPECT_EQ(d.GridRow, 9 + i);
      EXPECT_EQ(d.Alpha, 0.0f) << i;
      EXPECT_EQ(d.FunctionValue, 0.0f) << i;
      // Normal stress sum of M_j (n.s_j)^2, shear stress the rest of the traction.
      double normal = 0, traction2 = 0;
      for (int j = 0; j < 3; ++j) {
        double along = 0;
        for (int c = 1; c <= 3; ++c) along += double(axes[j][c]) * in.Pole[static_cast<size_t>(i)][c];
        normal += M[j] * along * along;
        traction2 += double(M[j]) * M[j] * along * along;
      }
      EXPECT_NEAR(d.Nmag, normal, 2e-3) << i;
      EXPECT_NEAR(d.Tmag, std::sqrt(std::max(0.0, traction2 - normal * normal)), 2e-3) << i;
      EXPECT_NEAR(d.Phi, std::fabs(std::atan(d.Tmag / d.Nmag)) * 180.0 / M_PI, 0.051) << i;
    }
    EXPECT_EQ(r.AlphaStats[0], 0.0f);
    EXPECT_EQ(r.MaxAlpha, 0.0f);
    EXPECT_EQ(r.SumWeight, 30.0f);
    EXPECT_EQ(r.SumConfidence, 30.0f);
  }
}

TEST(ShearValues, AnotherTensorGivesMisfitsItsStatisticsSummarise) {
  ShearInput in = FaultsOf(kNormal, 30);
  const ShearInput other = FaultsOf(kStrikeSlip, 1);
  in.Sigma1 = other.Sigma1;
  in.Sigma2 = other.Sigma2;
  in.Sigma3 = other.Sigma3;
  in.Weight[3] = 0;  // left out: no result, not counted
  ShearOptions weighted = F1();
  weighted.Weighting = true;
  const ShearResult r = cShearSearch::Evaluate(in, weighted);
  EXPECT_FALSE(r.Data[3].Used);
  EXPECT_EQ(r.Data[3].Alpha, 0.0f);
  EXPECT_EQ(r.Data[3].ModelledSense, "");
  EXPECT_EQ(r.SumWeight, 29.0f);
  double sum = 0, largest = 0;
  for (int i = 1; i <= 30; ++i) {
    if (i == 3) continue;
    sum += r.Data[static_cast<size_t>(i)].Alpha;
    largest = std::max(largest, double(r.Data[static_cast<size_t>(i)].Alpha));
  }
  EXPECT_GT(largest, 20.0);
  EXPECT_EQ(r.MaxAlpha, static_cast<float>(largest));
  EXPECT_NEAR(r.AlphaStats[0], sum / 29.0, 0.051);
  EXPECT_GT(r.FunctionStats[0], 0.0f);
}

// Joints whose poles lie along sigma 3 and sigma 1 sit at the ends of the Mohr circle: a tension
// and a compression joint; a fault at 30 degrees from sigma 1, striking along sigma 2, lies on
// the failure envelope: a new fault.
TEST(ShearValues, FractureTypesFollowTheMohrPosition) {
  ShearInput in = FaultsOf(kNormal, 3);  // sigma 1 vertical, sigma 3 horizontal towards 110
  cOrvaneSub sub;
  const struct Case {
    float dip, dipDirection;
    int type;
    const char* text;
  } cases[] = {{90.0f, 110.0f, kFractureTensionJoint, "T J"},
               {0.01f, 110.0f, kFractureCompressionJoint, "C J"},
               {60.0f, 110.0f, kFractureNormalFault, "N F"}};
  ShearOptions o = F1();
  o.FrictionAngle = 0;  // every plane under shear lies above the friction line
  for (int i = 1; i <= 3; ++i) {
    const size_t k = static_cast<size_t>(i);
    const Case& c = cases[i - 1];
    DirectionCosines dipLine{};
    sub.cart(c.dip, c.dipDirection, dipLine);
    sub.polevec(dipLine, in.Pole[k]);
    in.PlaneDip[k] = c.dip;
    in.PlaneDipDirection[k] = c.dipDirection;
    in.DataType[k] = i == 3 ? 1 : 4;
    in.SenseCode[k] = i == 1 ? "TJ" : i == 2 ? "CJ" : "N";
    in.ActivationCode[k] = 1;
  }
  const ShearResult r = cShearSearch::Evaluate(in, o);
  for (int i = 1; i <= 3; ++i) {
    const ShearDatumResult& d = r.Data[static_cast<size_t>(i)];
    EXPECT_EQ(d.FractureType, cases[i - 1].type) << i;
    EXPECT_STREQ(ShearFractureText(d.FractureType), cases[i - 1].text) << i;
  }
}

// The worksheet's run keeps the value it wrote: every result cell of a row is the text of that
// row's datum in the last result.
TEST(ShearValues, TheRunKeepsTheResultItShows) {
  shear_test::ShearSheet s;
  s.FillSelected(Rows(12));
  s.engine.TransferData(false, false);
  EXPECT_EQ(s.engine.LastResult().Kind, ShearResultKind::None);
  s.Tensor({{"80/010", "10/190", "00/100"}, {"100", "50", "10"}, "", "0.1", "0.5"});
  s.engine.ProcessShear();
  const ShearResult& r = s.engine.LastResult();
  ASSERT_EQ(r.Kind, ShearResultKind::Optimisation);
  ASSERT_EQ(r.Count(), s.engine.Data().ne);
  for (int i = 1; i <= r.Count(); ++i) {
    const ShearDatumResult& d = r.Data[static_cast<size_t>(i)];
    ASSERT_EQ(r.AtRow(d.GridRow), &d);
    EXPECT_EQ(s.Cell(d.GridRow, pg::colMisfit), mOrvaneMain::SingleToLocaleString(d.Alpha)) << i;
    EXPECT_EQ(s.Cell(d.GridRow, pg::colFractureType), ShearFractureText(d.FractureType)) << i;
    EXPECT_EQ(d.FunctionValue, s.engine.Data().DatumFunctionValue[static_cast<size_t>(i)]);
  }
  EXPECT_EQ(r.AtRow(-5), nullptr);

  // Stored tensors applied: the best tensor of each row is the number its cell shows.
  std::vector<std::optional<StressTensor>> tensors(3);
  tensors[1] = s.engine.Tensor().Value();
  tensors[2] = tensors[1];
  s.engine.ApplyTensors(2, tensors);
  const ShearResult& applied = s.engine.LastResult();
  ASSERT_EQ(applied.Kind, ShearResultKind::AppliedTensors);
  for (int i = 1; i <= applied.Count(); ++i) {
    const ShearDatumResult& d = applied.Data[static_cast<size_t>(i)];
    if (!d.Used) continue;
    EXPECT_EQ(s.Cell(d.GridRow, pg::colSelectedSolution), std::to_string(d.BestTensor)) << i;
    ASSERT_EQ(d.TensorValues.size(), 3u);
    EXPECT_EQ(d.TensorValues[1], d.TensorValues[2]);
  }
}

TEST(ShearValues, OnlyShearAndHybridJointsAmongJointsHaveAMisfitAngle) {
  const struct {
    int type;
    const char* sense;
    bool shown;
  } cases[] = {{1, "N", true}, {1, "", true},  {2, "XX", true}, {4, "SJ", true}, {4, "HJ", true},
               {4, "NJ", true}, {4, "TJ", false}, {4, "CJ", false}, {4, "", false}, {5, "N", true}};
  for (const auto& c : cases)
    EXPECT_EQ(cShearSearch::ShowsMisfit(c.type, c.sense), c.shown) << c.type << " " << c.sense;
}

// Seventeen faults of a known tensor and three that slip against it: the threshold of the
// separation lies between them, and exactly the three are above it, whatever the decimal sign.
TEST(ShearValues, SeparationRejectsExactlyTheForeignFaults) {
  const int n = 20, foreign = 18;
  for (const char* sign : {".", ","}) {
    ScopedDecimalSeparator separator(sign);
    const ShearInput in = FaultsOf(kNormal, n, foreign);
    const ShearResult r = cShearSearch::Evaluate(in, F1());
    const auto stats = cProcessingShearInterface::SeparationStatisticsOf(r, false);
    const float k = cProcessingShearInterface::SeparationFactor(stats.Mean, stats.SD, stats.Maximum, false);
    const float threshold = cProcessingShearInterface::SeparationThresholdOf(stats, k);
    EXPECT_EQ(stats.Maximum, 180.0f) << sign;
    for (int i = 1; i <= n; ++i) {
      const float v = cProcessingShearInterface::SeparationValueOf(&r.Data[static_cast<size_t>(i)], false);
      EXPECT_EQ(v > threshold, i >= foreign) << sign << " " << i << " " << v << " > " << threshold;
    }
  }
}
