// The 13 optimisation functions and the weighted function value of a trial tensor.
#include "engines/cShearSearch.h"
#include "engines/mShearKernel.h"
#include "geometry/mOrvaneMain.h"

#include <array>
#include <cmath>
#include <cstdlib>

float cShearSearch::OptimisationFunction(int Ssense, float Tmag, float Nmag,
                                                      float S1Mag, float S3Mag, float SlipDev,
                                                      float phi, float MohrDistance,
                                                      float Tendency, int searchmode) {
  const mShearKernel::FunctionSettings settings = mShearKernel::MakeFunctionSettings(
      OptimFunction, FctExp, FctMax, sngFctRatioInForce, bFaultsAsMJoint);
  return mShearKernel::FunctionValue(settings, Ssense, Tmag, Nmag, S1Mag, S3Mag, SlipDev, phi,
                                     MohrDistance, Tendency, searchmode);
}

float cShearSearch::FunctionValueWith(const ShearOptions& o, int Ssense, float Tmag,
                                                   float Nmag, float S1Mag, float S3Mag,
                                                   float SlipDev, float phi, float MohrDistance,
                                                   float Tendency, int searchmode) {
  const mShearKernel::FunctionSettings settings = mShearKernel::MakeFunctionSettings(
      o.Function, o.Exponent, o.Maximum, o.Ratio, o.FaultsAsMJoint);
  return mShearKernel::FunctionValue(settings, Ssense, Tmag, Nmag, S1Mag, S3Mag, SlipDev, phi,
                                     MohrDistance, Tendency, searchmode);
}

bool cShearSearch::IsMaximised(int function) {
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

std::string Pick(const std::array<const char*, 13>& table, int k) {
  return (k >= 1 && k <= 13) ? std::string(table[static_cast<size_t>(k - 1)]) : std::string();
}

}  // namespace

std::string cShearSearch::FunctionListCaption(int k) { return Pick(kListCaptions, k); }
std::string cShearSearch::FunctionOptionsCaption(int k) {
  return Pick(kOptionsCaptions, k);
}
std::string cShearSearch::FunctionDescription(int k) {
  return Pick(kDescriptions, k);
}

float cShearSearch::EvaluateTrialDatum(int i, int c, DirectionCosines pole,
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
