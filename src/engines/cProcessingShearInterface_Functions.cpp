// The 13 optimisation functions and the weighted function value of a trial tensor.
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// 50*sqrt(2) - 50 and 50*sqrt(2) + 50: the tangent of slope 1 to the normalised sigma1-sigma3
// circle, and the value that scales the composite Mohr terms to M at the sigma1 point.
constexpr double kTangentOffset = 20.7106781;
constexpr double kTangentScale = 120.7106781;

// A Mohr term raised to the exponent. The terms measure distances in the Mohr plane and are
// negative only by rounding (a point exactly on the tangent, a normal stress a hair below S3);
// with a fractional exponent such a value is taken as 0 so that it cannot turn into NaN.
double MohrPower(double term, double e) {
  // A whole exponent accepts a negative base, so the term is kept: -0.1 squared gives 0.01. With
  // an exponent of 1.5 the same term counts as 0.
  if (term < 0.0 && e != std::floor(e)) term = 0.0;
  return std::pow(term, e);
}

// Accepts codes from -12 to 12 and from 31 to 35. For these the composite functions blend the
// misfit angle with a second term.
bool IsFaultOrShearJoint(int code) {
  return std::abs(code) <= 12 || (code >= 31 && code <= 35);
}

}  // namespace

// Turns the stresses and the misfit of one datum into the value of the selected function. Search
// mode 2 evaluates angular terms only, so stress functions yield 0 there.
float cProcessingShearInterface::OptimisationFunction(int Ssense, float Tmag, float Nmag,
                                                      float S1Mag, float S3Mag, float SlipDev,
                                                      float phi, float MohrDistance,
                                                      float Tendency, int searchmode) {
  const double e = FctExp;
  const double M = FctMax;
  const double r = sngFctRatioInForce;
  const bool needsBase = OptimFunction == 5 || OptimFunction == 11 || OptimFunction == 13;
  // Grows from 0 at no misfit to M at 180 degrees. With an exponent of 2, a misfit of 60 gives sin
  // 30 squared, a quarter of M.
  const double base =
      needsBase ? M * std::pow(std::sin(oFunctions.RAD(SlipDev / 2.0f)), e) : 0.0;
  // With this option every datum counts as code 35, whatever its own sense, and so takes the
  // blended branch.
  const int code = bFaultsAsMJoint ? 35 : Ssense;

  float delta = S1Mag - S3Mag;
  // Equal magnitudes would divide by zero in the normalisation below.
  if (delta == 0.0f) delta = 0.00001f;
  // Normalises the Mohr circle to run from 0 at sigma3 to 100 at sigma1. For magnitudes 100 and
  // 20, a normal stress of 60 gives 50 and a shear stress of 20 gives 25.
  const double Nn = 100.0 - (double(S1Mag) - Nmag) * 100.0 / delta;
  const double Tn = double(Tmag) * 100.0 / delta;

  auto mohrComposite = [&]() -> double {
    const double scalePower = std::pow(kTangentScale, e);
    // A strongly negative exponent can make the power underflow to 0, and the factor is then 0
    // instead of infinite.
    const double a = scalePower == 0.0 ? 0.0 : M / scalePower;
    if (IsFaultOrShearJoint(code))
      return (1.0 - r) * base + r * a * MohrPower(Nn - Tn + kTangentOffset, e);
    switch (code) {
      // Each remaining code has its own best point, where the term is 0: the sigma3 end for 23,
      // normal 5 and shear 20 for 25, no shear for 36, and the sigma1 end for -23 and -24.
      case 23: return a * MohrPower(Nn + Tn, e);
      case 25: return a * MohrPower(std::fabs(Nn - 5.0) + std::fabs(Tn - 20.0), e);
      case 36: return a * MohrPower(Tn, e);
      case -23:
      case -24: return a * MohrPower(100.0 - Nn + Tn, e);
      default: return 0.0;
    }
  };

  const double alpha = SlipDev;
  const double tendencyTerm = (1.0 - double(Tendency)) * 100.0;
  double F = 0.0;
  const bool full = searchmode != 2;
  switch (OptimFunction) {
    case 1: F = alpha; break;
    case 2: {
      const double s = std::sin(oFunctions.RAD(SlipDev / 2.0f));
      // Weighs large misfits more heavily than F1 does: 60 degrees gives 90, 90 gives 180 and 180
      // gives 360.
      F = 360.0 * s * s;
      break;
    }
    case 3: F = full ? phi : 0.0; break;
    case 4: F = full ? Tmag : 0.0; break;
    case 5:
      if (full)
        F = mohrComposite();
      else
        F = IsFaultOrShearJoint(code) ? base : 0.0;
      break;
    case 6: F = full ? phi : 0.0; break;
    case 7: F = full ? Tmag : 0.0; break;
    case 8: F = full ? Nmag : 0.0; break;
    case 9: F = full ? Nmag : 0.0; break;
    case 10: F = MohrDistance; break;
    case 11:
      // In mode 2 the Mohr distance is left out for codes up to 12 in size, matching the data that
      // optimisation lets through in that mode.
      if (!full && std::abs(code) <= 12)
        F = base;
      else if (IsFaultOrShearJoint(code))
        F = (1.0 - r) * base + r * MohrDistance;
      else
        F = MohrDistance;
      break;
    // The tendency enters inverted, so 0.8 gives 20 and a larger tendency gives a smaller value.
    case 12: F = tendencyTerm; break;
    case 13: F = (1.0 - r) * base + r * tendencyTerm; break;
    default: F = 0.0; break;
  }
  // One decimal is kept, so trial tensors that differ by less can tie.
  return static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<float>(F), 1));
}

// Tells which functions improve as they grow. F12 is absent although its captions say MAX, because
// its term is already inverted and is minimised.
bool cProcessingShearInterface::IsMaximised(int function) {
  return function == 3 || function == 4 || function == 9;
}

namespace {

const std::array<const char*, 13> kListCaptions = {
    "F1: Alpha\xC2\xB0 MIN ",          "F2: sin^2(Alpha/2) MIN ", "F3: Friction\xC2\xB0 MAX ",
    "F4: Shear stress MAX ",           "F5: Composite MIN ",      "F6: Friction\xC2\xB0 MIN ",
    "F7: Shear stress MIN ",           "F8: Normal stress MIN ",  "F9: Normal stress MAX ",
    "F10:Mohr Distance MIN ",          "F11:Composite M-Dist ",   "F12:S/T Tendency MAX ",
    "F13:Composite S/D-T "};

const std::array<const char*, 13> kOptionsCaptions = {
    "F1: Alpha MIN ",         "F2: sin^2(Alpha/2) MIN ", "F3: Friction MAX ",
    "F4: Shear stress MAX ",  "F5: Composite MIN ",      "F6: Friction MIN ",
    "F7: Shear stress MIN ",  "F8: Normal stress MIN ",  "F9: Normal stress MAX ",
    "F10:Mohr Distance MIN ", "F11:Composite MD MIN ",   "F12:S/D Tendency MAX ",
    "F13:Composite S/D-T "};

const std::array<const char*, 13> kDescriptions = {
    "Optimisation function F1: Alpha MIN ",
    "Optimisation function F2: sin^2(Alpha/2) MIN ",
    "Optimisation function F3: Friction MAX ",
    "Optimisation function F4: Shear stress MAX ",
    "Optimisation function F5: Composite with sin^2(Alpha/2) MIN ",
    "Optimisation function F6: Friction MIN ",
    "Optimisation function F7: Shear stress MIN ",
    "Optimisation function F8: Normal stress MIN ",
    "Optimisation function F9: Normal stress MAX ",
    "Optimisation function F10: Mohr Distance MIN",
    "Optimisation function F11: Composite with Mohr Distance MIN",
    "Optimisation function F12: Slip/dilation tendency MAX",
    "Optimisation function F13: Composite with Slip/dilation tendency MAX"};

// Entries are stored in function order from index 0, so function k is at k - 1. A number outside 1
// to 13 gives an empty text.
std::string Pick(const std::array<const char*, 13>& table, int k) {
  return (k >= 1 && k <= 13) ? std::string(table[static_cast<size_t>(k - 1)]) : std::string();
}

}  // namespace

std::string cProcessingShearInterface::FunctionListCaption(int k) { return Pick(kListCaptions, k); }
std::string cProcessingShearInterface::FunctionOptionsCaption(int k) {
  return Pick(kOptionsCaptions, k);
}
std::string cProcessingShearInterface::FunctionDescription(int k) {
  return Pick(kDescriptions, k);
}

// Evaluates one datum under a trial tensor whose sigma1 is fixed at 100. Shear runs first, since
// the friction angle, the misfit and the Mohr position all use its results. The pole and slip are
// copies, so the caller's stored vectors stay unchanged.
float cProcessingShearInterface::EvaluateTrialDatum(int i, int c, DirectionCosines pole,
                                                    DirectionCosines slip, DirectionCosines& S1,
                                                    DirectionCosines& S2, DirectionCosines& S3,
                                                    float S2mag, float S3mag, int searchmode) {
  const size_t k = static_cast<size_t>(i);
  const std::string& code = SenseCode[k];
  DirectionCosines direction{};
  float Tmag = 0, Nmag = 0, phi = 0;
  Shear(pole, S1, S2, S3, 100.0f, S2mag, S3mag, direction, Tmag, Nmag);
  Frictionangle(Nmag, Tmag, phi);
  const float alpha = MisfitAngle(S1, pole, slip, direction, code, ModelledSenseCode[k],
                                  BAxisPlunge[k], ConfidenceCode[k], ActivationCode[k]);
  float mohrDistance = 0.0f;
  MohrPosition(DatumType[k], code, ActivationCode[k], 100.0f, S2mag, S3mag, Nmag, Tmag,
               mohrDistance, FractureTypeCode[k], FailureNmag[k], FailureTmag[k]);

  float tendency = 0.0f;
  // Code TJ is scored by dilation tendency and the listed joint and unknown-type codes by slip
  // tendency. For other codes it stays 0, which F12 turns into 100.
  if (code == "TJ") {
    if (100.0f - S3mag > 0.0f) tendency = (100.0f - Nmag) / (100.0f - S3mag);
  } else if (code == "MJ" || code == "DJ" || code == "SJ" || code == "NJ" || code == "IJ" ||
             code == "XX" || code == "NX" || code == "ND" || code == "NS" || code == "IX" ||
             code == "ID" || code == "IS") {
    if (Tsmax > 0.0f && Nmag > 0.0f) tendency = (Tmag / Nmag) / Tsmax;
  }
  return OptimisationFunction(c, Tmag, Nmag, 100.0f, S3mag, alpha, phi, mohrDistance, tendency,
                              searchmode);
}

// Stores in optim[l] the weighted mean of the function over the usable data for one trial tensor.
// A negative index or an empty data set leaves optim as it is.
void cProcessingShearInterface::optimisation(int l, DirectionCosines& S1, DirectionCosines& S2,
                                             DirectionCosines& S3, float Ratio, float Reps,
                                             std::vector<float>& optim, int searchmode) {
  if (ne == 0) return;
  if (l < 0) return;
  if (optim.size() <= static_cast<size_t>(l)) optim.resize(static_cast<size_t>(l) + 1);

  // Reps gives sigma3 as a share of sigma1, and Ratio places sigma2 between them: 0.2 and 0.5 give
  // magnitudes of 20 and 60.
  const float S3mag = 100.0f * Reps;
  const float S2mag = S3mag + (100.0f - S3mag) * Ratio;
  double sum = 0.0;
  double weightSum = 0.0;

  for (int i = 1; i <= ne; ++i) {
    const size_t k = static_cast<size_t>(i);
    const int c = oFunctions.CODESLIP(SenseCode[k]);
    // Written before the filter, so data that are left out of the mean still have their code
    // refreshed.
    SlipCode[k] = static_cast<float>(c);
    const float w = DatumWeight[k];
    const bool usable = w != 0.0f && c != 20 && c != 21 && c != 22 && c != 30;
    if (!usable) continue;
    if (searchmode == 2) {
      // Mode 2 keeps only data whose value depends on the misfit angle alone. Skipped data add no
      // weight either, so they do not pull the mean towards 0.
      const bool angular = OptimFunction == 1 || OptimFunction == 2 ||
                           ((OptimFunction == 5 || OptimFunction == 11) && !bFaultsAsNISDJoint &&
                            std::abs(c) <= 12);
      if (!angular) continue;
    }

    const float F = EvaluateTrialDatum(i, c, PoleVector[k], SlipVector[k], S1, S2, S3, S2mag,
                                       S3mag, searchmode);
    if (Symmetry) {
      // The datum turned half a turn about the vertical.
      DirectionCosines pole = PoleVector[k], slip = SlipVector[k];
      // Negating the two horizontal components and keeping the third makes the half turn. The
      // datum then counts with the average of both positions, and its weight is still added once.
      for (int comp = 1; comp <= 2; ++comp) {
        pole[comp] = -pole[comp];
        slip[comp] = -slip[comp];
      }
      const float Fturned =
          EvaluateTrialDatum(i, c, pole, slip, S1, S2, S3, S2mag, S3mag, searchmode);
      sum += (double(F) + Fturned) / 2.0 * w;
    } else {
      sum += double(F) * w;
    }
    weightSum += w;
  }
  // Without any usable datum the result is 0, which avoids a division by zero.
  optim[static_cast<size_t>(l)] = weightSum > 0.0 ? static_cast<float>(sum / weightSum) : 0.0f;
}
