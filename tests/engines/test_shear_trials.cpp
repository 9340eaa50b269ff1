// The prepared trial evaluation of the searches against the evaluation of a trial tensor written
// out step by step with the engine's per-datum operations: same value for every function, fault
// treatment, symmetry and search mode; the axes and fracture types left as a trial leaves them.
#include "engines/EngineSettingsSupport.h"
#include "engines/cProcessingShearInterface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace {

const char* const kCodes[] = {"NX", "ND", "NS", "IX", "ID", "IS", "XX", "E",  "C",  "TJ", "CJ",
                              "MJ", "NJ", "IJ", "DJ", "SJ", "HJ", "UJ", "BJ", "XA", "XJ", "SA",
                              "FA", "ZZ"};
const char* const kSenses[] = {"NX", "ID", "XS", "ND", "IS"};
const char* const kConfidence[] = {"C", "P", "S", "X"};

// 96 data of every code on planes of varied orientation, with varied sense records, classes,
// activations and weights.
void Fill(ShearDataTables& d) {
  cOrvaneSub sub;
  const int n = 96;
  d.ne = n;
  d.Resize(n);
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const std::string code = kCodes[(i - 1) % 24];
    const float dip = 5.0f + static_cast<float>((i * 29) % 85);
    const float dipDirection = static_cast<float>((i * 71) % 360) + 0.25f;
    const float pitch = static_cast<float>((i * 17) % 90);
    DirectionCosines dipLine{}, strike{}, line{};
    sub.cart(dip, dipDirection, dipLine);
    sub.cart(0, dipDirection + 90.0f, strike);
    // A line in the plane between strike and dip line.
    const double a = pitch * 3.14159265358 / 180.0;
    for (int c = 1; c <= 3; ++c)
      line[c] = static_cast<float>(std::cos(a) * strike[c] + std::sin(a) * dipLine[c]);
    float plunge = 0, azimuth = 0;
    sub.circ(line, plunge, azimuth);
    d.PlaneDip[k] = dip;
    d.PlaneDipDirection[k] = dipDirection;
    d.SenseCode[k] = code;
    d.DatumType[k] = code.back() == 'J' || code == "SA" ? 4 : 1 + (i % 3 == 0 ? 4 : 0);
    d.ConfidenceCode[k] = kConfidence[i % 4];
    d.ActivationCode[k] = i % 3;
    d.DatumWeight[k] = i % 11 == 0 ? 0.0f : 1.0f + static_cast<float>(i % 4);
    d.BAxisPlunge[k] = (i * 13) % 91 - 1;
    d.ModelledSenseCode[k] = kSenses[i % 5];
    d.FailureNmag[k] = 7;
    d.FailureTmag[k] = 3;
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, d.PoleVector[k],
                                    d.SlipVector[k]);
  }
}

struct Trial {
  float mean = 0;
  std::vector<int> type;
  std::vector<float> Nf, Tf;
};

// The evaluation of one trial tensor, datum by datum with the per-datum operations of the method.
Trial StepByStep(const cProcessingShearInterface& e, const ShearDataTables& d, const ShearSearchMethod& method,
                 DirectionCosines S1, DirectionCosines S2, DirectionCosines S3, float R, float Phi, int searchmode) {
  cOrvaneFunctions functions;
  const ProcessingOptionValues o = e.Parameters().Options;
  Trial t;
  t.type.assign(static_cast<size_t>(d.ne) + 1, -1);
  t.Nf.assign(t.type.size(), 0);
  t.Tf.assign(t.type.size(), 0);
  const float S3mag = 100.0f * Phi, S2mag = S3mag + (100.0f - S3mag) * R;
  double sum = 0, W = 0;
  for (int i = 1; i <= d.ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    const std::string& code = d.SenseCode[k];
    const int c = functions.CODESLIP(code);
    const float w = d.DatumWeight[k];
    if (w == 0 || c == 20 || c == 21 || c == 22 || c == 30) continue;
    if (searchmode == 2) {
      const int f = MisfitFunctionCode(method.Options.Function);
      if (!(f == 1 || f == 2 ||
            ((f == 5 || f == 11) && !method.Options.FaultsAsNISDJoint && std::abs(c) <= 12)))
        continue;
    }
    auto one = [&](DirectionCosines pole, DirectionCosines slip) {
      DirectionCosines direction{};
      float T = 0, N = 0, phi = 0, distance = 0;
      cShearSearch::Shear(pole, S1, S2, S3, 100, S2mag, S3mag, direction, T, N);
      cShearSearch::Frictionangle(N, T, phi);
      const float alpha = cShearSearch::MisfitAngleWith(method.Options, S1, pole, slip, direction, code, d.ModelledSenseCode[k],
                                        d.BAxisPlunge[k], d.ConfidenceCode[k],
                                        d.ActivationCode[k]);
      float Nf = 7, Tf = 3;
      int type = -1;
      cShearSearch::MohrPositionWith(o.ShearIFA, o.ShearCOH, d.DatumType[k], code, d.ActivationCode[k], 100, S2mag,
                                     S3mag, N, T, distance, type, Nf, Tf);
      t.type[k] = type;
      t.Nf[k] = Nf;
      t.Tf[k] = Tf;
      float tendency = 0;
      if (code == "TJ") {
        if (100 - S3mag > 0) tendency = (100 - N) / (100 - S3mag);
      } else if (code == "MJ" || code == "DJ" || code == "SJ" || code == "NJ" || code == "IJ" ||
                 code == "XX" || code == "NX" || code == "ND" || code == "NS" || code == "IX" ||
                 code == "ID" || code == "IS") {
        if (method.Tsmax > 0 && N > 0) tendency = (T / N) / method.Tsmax;
      }
      return cShearSearch::FunctionValueWith(method.Options, c, T, N, 100, S3mag, alpha, phi, distance, tendency,
                                    searchmode);
    };
    const float F = one(d.PoleVector[k], d.SlipVector[k]);
    if (method.Options.Symmetry) {
      DirectionCosines pole = d.PoleVector[k], slip = d.SlipVector[k];
      for (int comp = 1; comp <= 2; ++comp) {
        pole[comp] = -pole[comp];
        slip[comp] = -slip[comp];
      }
      sum += (double(F) + one(pole, slip)) / 2.0 * w;
    } else {
      sum += double(F) * w;
    }
    W += w;
  }
  t.mean = W > 0 ? static_cast<float>(sum / W) : 0.0f;
  return t;
}

// The fracture type and failure point the trial left on each datum the step-by-step evaluation
// typed.
void ExpectTheDataOf(const ShearDataTables& d, const Trial& expected) {
  for (int i = 1; i <= d.ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    if (expected.type[k] < 0) continue;
    ASSERT_EQ(d.FractureTypeCode[k], expected.type[k]) << i;
    ASSERT_EQ(d.FailureNmag[k], expected.Nf[k]) << i;
    ASSERT_EQ(d.FailureTmag[k], expected.Tf[k]) << i;
  }
}

}  // namespace

TEST(ShearTrials, PreparedEvaluationEqualsTheStepByStepOne) {
  cOrvaneSub sub;
  struct Tensor {
    float pl[3], az[3], R, Phi;
  } const tensors[] = {
      {{80, 0, 10}, {12, 120, 282}, 0.5f, 0.1f},
      {{5, 14, 75}, {40, 131, 290}, 0.25f, 0.3f},
      {{30, 55, 15}, {200, 350, 100}, 0.8f, 0.0f},
  };
  int compared = 0;
  for (const Tensor& tensor : tensors)
    for (int f = 1; f <= 13; ++f)
      for (int variant = 0; variant < 4; ++variant)
        for (int searchmode : {1, 2}) {
          cProcessingShearInterface e;
          ShearDataTables d;
          Fill(d);
          ChangeOptionValues(e, [&](ProcessingOptionValues& o) {
            o.OptimFct = *MisfitFunctionOf(f);
            o.FctMax = 360;
            o.FctExp = 2;
            o.FctRatio = 0.4f;
            o.ShearIFA = 30;
            o.Smoothing = variant != 2;
            o.UseSlipSense[0] = variant != 3;
            o.UseSlipSense[2] = true;
            o.FaultsAsNISDJoint = variant == 2;
            o.FaultsAsMJoint = variant == 3 && f == 5;
          });
          // The virtual symmetry, which only the tab's check box sets, and an exponent the
          // worksheet's options cannot hold, handed to the search in its method.
          ChangeShearParameters(e, [&](ShearRunParameters& p) { p.Symmetry = variant == 1; });
          ShearSearchMethod method = e.SearchMethod();
          method.Tsmax = 1.2f;
          if (variant == 3) method.Options.Exponent = 1.5f;
          DirectionCosines S[3];
          for (int a = 0; a < 3; ++a) sub.cart(tensor.pl[a], tensor.az[a], S[a]);
          const Trial expected = StepByStep(e, d, method, S[0], S[1], S[2], tensor.R, tensor.Phi, searchmode);
          std::vector<float> optim(4, -1.0f);
          DirectionCosines T1 = S[0], T2 = S[1], T3 = S[2];
          cShearSearch().optimisation(d, method, 3, T1, T2, T3, tensor.R, tensor.Phi, optim, searchmode);
          SCOPED_TRACE("F" + std::to_string(f) + " variant " + std::to_string(variant) +
                       " mode " + std::to_string(searchmode));
          ASSERT_EQ(optim[3], expected.mean);
          ASSERT_NO_FATAL_FAILURE(ExpectTheDataOf(d, expected));
          // The axes come back as resolving the last evaluated datum leaves them: the same axes,
          // each pointing into that datum's half-space.
          for (int c = 1; c <= 3; ++c) {
            EXPECT_EQ(std::fabs(T1[c]), std::fabs(S[0][c]));
            EXPECT_EQ(std::fabs(T3[c]), std::fabs(S[2][c]));
          }
          ++compared;
        }
  EXPECT_EQ(compared, 3 * 13 * 4 * 2);
}

TEST(ShearTrials, AxesTurnedIntoTheLastDatumsHalfSpace) {
  // One datum dipping 60 east: sigma3 pointing east makes 150 degrees with its pole and comes
  // back negated, as from Shear.
  cProcessingShearInterface e;
  cOrvaneSub sub;
  ChangeOptionValues(e, [](ProcessingOptionValues& o) { o.OptimFct = MisfitFunction::AlphaMin; });
  ShearDataTables d;
  d.ne = 1;
  d.Resize(1);
  d.SenseCode[1] = "NX";
  d.DatumType[1] = 1;
  d.ConfidenceCode[1] = "C";
  d.DatumWeight[1] = 1;
  sub.FaultDataToDirectionCosines(60, 90, 60, 90, "NX", d.PoleVector[1], d.SlipVector[1]);
  DirectionCosines S1{}, S2{}, S3{};
  sub.cart(90, 0, S1);
  sub.cart(0, 0, S2);
  sub.cart(0, 90, S3);
  DirectionCosines a = S1, b = S2, c = S3, direction{};
  float T = 0, N = 0;
  cShearSearch::Shear(d.PoleVector[1], a, b, c, 100, 55, 10, direction, T, N);
  std::vector<float> optim(2, 0);
  cShearSearch().optimisation(d, e.SearchMethod(), 1, S1, S2, S3, 0.5f, 0.1f, optim, 1);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(S1[k], a[k]);
    EXPECT_EQ(S2[k], b[k]);
    EXPECT_EQ(S3[k], c[k]);
  }
  EXPECT_EQ(optim[1], 0.0f);  // the datum was made from this tensor's sense
}

namespace {

// n faults on planes of random orientation, each slipping along the shear of the tensor
// (pl, az of sigma 1 and 3, R) turned in its plane by a normal noise of `noise` degrees, with
// the sense code that slip gives; one in twelve is a joint or an undefined sense.
void FillNoisy(ShearDataTables& d, std::mt19937& rng, const float (&pl)[3],
               const float (&az)[3], float R, int n, double noise) {
  cOrvaneSub sub;
  d.ne = n;
  d.Resize(n);
  DirectionCosines S[3];
  for (int a = 0; a < 3; ++a) sub.cart(pl[a], az[a], S[a]);
  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  std::normal_distribution<double> normal;
  const char* const others[] = {"TJ", "MJ", "XX", "CJ", "NJ", "XA"};
  for (int i = 1; i <= n; ++i) {
    const size_t k = static_cast<size_t>(i);
    const float dip = 2.0f + 86.0f * uniform(rng), dipDirection = 360.0f * uniform(rng);
    DirectionCosines dipLine{}, pole{}, direction{};
    sub.cart(dip, dipDirection, dipLine);
    sub.polevec(dipLine, pole);
    float T = 0, N = 0;
    DirectionCosines a = S[0], b = S[1], c = S[2];
    cShearSearch::Shear(pole, a, b, c, 100, 10 + 90 * R, 10, direction, T, N);
    // The slip turned in the plane: cos x d + sin x (p x d).
    const double x = noise * normal(rng) * 3.14159265358979 / 180.0;
    const double cx = pole[2] * direction[3] - pole[3] * direction[2],
                 cy = pole[3] * direction[1] - pole[1] * direction[3],
                 cz = pole[1] * direction[2] - pole[2] * direction[1];
    direction[1] = static_cast<float>(std::cos(x) * direction[1] + std::sin(x) * cx);
    direction[2] = static_cast<float>(std::cos(x) * direction[2] + std::sin(x) * cy);
    direction[3] = static_cast<float>(std::cos(x) * direction[3] + std::sin(x) * cz);
    float plunge = 0, azimuth = 0;
    sub.circ(direction, plunge, azimuth);
    std::string code;
    sub.SlipFromVector(dip, dipDirection, direction, code);
    if (i % 12 == 0) code = others[(i / 12) % 6];
    d.SenseCode[k] = code;
    d.DatumType[k] = code.back() == 'J' ? 4 : 1;
    d.ConfidenceCode[k] = kConfidence[i % 4];
    d.ActivationCode[k] = 1 + i % 2;
    d.DatumWeight[k] = i % 17 == 0 ? 2.0f : 1.0f;
    d.BAxisPlunge[k] = (i * 13) % 91;
    d.ModelledSenseCode[k] = kSenses[i % 5];
    d.FailureNmag[k] = 7;
    d.FailureTmag[k] = 3;
    sub.FaultDataToDirectionCosines(dip, dipDirection, plunge, azimuth, code, d.PoleVector[k],
                                    d.SlipVector[k]);
  }
}

}  // namespace

// Data sets made from known tensors plus noise, trial tensors from the truth to far from it: the
// prepared trial gives the step-by-step value to the bit for the functions whose slip angles are
// worked out together and for one that is not.
TEST(ShearTrials, PreparedEvaluationEqualsTheStepByStepOneOnNoisyData) {
  std::mt19937 rng(61);
  std::uniform_real_distribution<float> uniform(0.0f, 1.0f);
  struct Function {
    int f;
    float exponent;
  } const functions[] = {{1, 2}, {2, 2}, {5, 2}, {5, 1}, {5, 1.5f}, {10, 2}, {10, 1}};
  cOrvaneSub sub;
  int compared = 0;
  for (int set = 0; set < 12; ++set) {
    const float truthPl[3] = {80, 10, 0}, truthAz[3] = {10, 190, 100};
    float pl[3], az[3];
    // The truth turned about the vertical by a random azimuth.
    const float turn = 360.0f * uniform(rng);
    for (int a = 0; a < 3; ++a) {
      pl[a] = truthPl[a];
      az[a] = std::fmod(truthAz[a] + turn, 360.0f);
    }
    const float R = uniform(rng);
    cProcessingShearInterface e;
    ShearDataTables d;
    FillNoisy(d, rng, pl, az, R, 250, set % 3 == 0 ? 0.0 : 25.0 * uniform(rng));
    for (const Function& function : functions)
      for (int variant = 0; variant < 2; ++variant)
        for (int searchmode : {1, 2}) {
          ChangeOptionValues(e, [&](ProcessingOptionValues& o) {
            o.OptimFct = *MisfitFunctionOf(function.f);
            o.FctMax = 360;
            o.FctExp = 2;
            o.FctRatio = 0.4f;
            o.UseSlipSense[0] = variant == 0;
          });
          ChangeShearParameters(e, [&](ShearRunParameters& p) { p.Symmetry = variant == 1; });
          ShearSearchMethod method = e.SearchMethod();
          method.Tsmax = 1.2f;
          method.Options.Exponent = function.exponent;
          for (int trial = 0; trial < 4; ++trial) {
            // The truth, then tensors ever further from it.
            DirectionCosines S[3];
            for (int a = 0; a < 3; ++a)
              sub.cart(pl[a], std::fmod(az[a] + 7.0f * static_cast<float>(trial), 360.0f), S[a]);
            const float ratio = trial == 0 ? R : uniform(rng), phi = 0.2f * uniform(rng);
            const Trial expected = StepByStep(e, d, method, S[0], S[1], S[2], ratio, phi, searchmode);
            std::vector<float> optim(2, -1.0f);
            DirectionCosines T1 = S[0], T2 = S[1], T3 = S[2];
            cShearSearch().optimisation(d, method, 1, T1, T2, T3, ratio, phi, optim, searchmode);
            ASSERT_EQ(optim[1], expected.mean)
                << "set " << set << " F" << function.f << " e " << function.exponent
                << " variant " << variant << " mode " << searchmode << " trial " << trial;
            ++compared;
          }
        }
  }
  EXPECT_EQ(compared, 12 * 7 * 2 * 2 * 4);
}

// F10 worked out a batch at a time on data of every code, data type and activation, straight
// and with the virtual symmetry, on tensors of every shape: the circle of S1 and S3 wide, S3 at
// 0, S2 at either end, S3 a hair below S1 (a circle below the stresses' rounding) and at S1 (no
// circle). The value is the step-by-step one to the bit, and the fracture types and failure
// points the trial leaves are the step-by-step ones.
TEST(ShearTrials, MohrDistanceTrialEqualsTheStepByStepOne) {
  cOrvaneSub sub;
  struct Case {
    const char* name;
    float R, Phi;
  } const cases[] = {{"wide", 0.5f, 0.1f},      {"S3 at 0", 0.3f, 0.0f},
                     {"S2 at S3", 0.0f, 0.2f},  {"S2 at S1", 1.0f, 0.05f},
                     {"S3 near S1", 0.5f, 0.9999999f}, {"S3 at S1", 0.5f, 1.0f}};
  const float axes[][2][3] = {{{80, 0, 10}, {12, 120, 282}}, {{5, 14, 75}, {40, 131, 290}}};
  for (const Case& c : cases)
    for (const auto& axis : axes)
      for (bool symmetry : {false, true}) {
        SCOPED_TRACE(std::string(c.name) + (symmetry ? " symmetry" : ""));
        cProcessingShearInterface e;
        ShearDataTables d;
        Fill(d);
        ChangeOptionValues(e, [&](ProcessingOptionValues& o) {
          o.OptimFct = MisfitFunction::MohrDistanceMin;
          o.FctMax = 360;
          o.FctExp = 2;
        });
        ChangeShearParameters(e, [&](ShearRunParameters& p) { p.Symmetry = symmetry; });
        DirectionCosines S[3];
        for (int a = 0; a < 3; ++a) sub.cart(axis[0][a], axis[1][a], S[a]);
        const Trial expected = StepByStep(e, d, e.SearchMethod(), S[0], S[1], S[2], c.R, c.Phi, 1);
        std::vector<float> optim(2, -1.0f);
        DirectionCosines T1 = S[0], T2 = S[1], T3 = S[2];
        cShearSearch().optimisation(d, e.SearchMethod(), 1, T1, T2, T3, c.R, c.Phi, optim, 1);
        ASSERT_EQ(optim[1], expected.mean);
        ASSERT_NO_FATAL_FAILURE(ExpectTheDataOf(d, expected));
      }
}
