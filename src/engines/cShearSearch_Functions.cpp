// The value of the optimisation function for one datum and the weighted function value of a
// trial tensor.
#include "engines/cShearSearch.h"
#include "engines/mShearKernel.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>
#include <cstdlib>

// Scores one datum against a tensor whose largest principal stress is fixed at 100.
// EvaluateTrialDatum takes the stresses on the plane from Shear first, because the friction angle,
// the misfit angle, the Mohr position and the tendency are all worked out from them.
// FunctionValueWith then packs the options into kernel settings and lets the kernel combine these
// quantities into one value.
float cShearSearch::FunctionValueWith(const ShearOptions& o, int Ssense, float Tmag,
                                                   float Nmag, float S1Mag, float S3Mag,
                                                   float SlipDev, float phi, float MohrDistance,
                                                   float Tendency, int searchmode) {
  const mShearKernel::FunctionSettings settings = mShearKernel::MakeFunctionSettings(
      o.Function, o.Exponent, o.Maximum, o.Ratio, o.FaultsAsMJoint);
  return mShearKernel::FunctionValue(settings, Ssense, Tmag, Nmag, S1Mag, S3Mag, SlipDev, phi,
                                     MohrDistance, Tendency, searchmode);
}

// The pole and slip are copies, so the pole that MisfitAngleWith may replace stays local. The axes
// are references that Shear may turn, and the fracture type and failure point of datum i are
// written into the tables.
float cShearSearch::EvaluateTrialDatum(ShearDataTables& data, const ShearSearchMethod& method,
                                       int i, int c, DirectionCosines pole, DirectionCosines slip,
                                       DirectionCosines& S1, DirectionCosines& S2,
                                       DirectionCosines& S3, float S2mag, float S3mag,
                                       int searchmode) {
  const ShearOptions& o = method.Options;
  const size_t k = static_cast<size_t>(i);
  const std::string& code = data.SenseCode[k];
  DirectionCosines direction{};
  float Tmag = 0, Nmag = 0, phi = 0;
  Shear(pole, S1, S2, S3, 100.0f, S2mag, S3mag, direction, Tmag, Nmag);
  Frictionangle(Nmag, Tmag, phi);
  const float alpha =
      MisfitAngleWith(o, S1, pole, slip, direction, code, data.ModelledSenseCode[k],
                      data.BAxisPlunge[k], data.ConfidenceCode[k], data.ActivationCode[k]);
  float mohrDistance = 0.0f;
  MohrPositionWith(o.FrictionAngle, o.Cohesion, data.DatumType[k], code, data.ActivationCode[k],
                   100.0f, S2mag, S3mag, Nmag, Tmag, mohrDistance, data.FractureTypeCode[k],
                   data.FailureNmag[k], data.FailureTmag[k]);

  float tendency = 0.0f;
  if (code == "TJ") {
    // With Nmag 40 and S3mag 20 the value is 60 / 80 = 0.75. When S3mag reaches 100 the divisor
    // vanishes and the tendency stays 0.
    if (100.0f - S3mag > 0.0f) tendency = (100.0f - Nmag) / (100.0f - S3mag);
  } else if (code == "MJ" || code == "DJ" || code == "SJ" || code == "NJ" || code == "IJ" ||
             code == "XX" || code == "NX" || code == "ND" || code == "NS" || code == "IX" ||
             code == "ID" || code == "IS") {
    // Tmag 30 on Nmag 60 with Tsmax 0.8 gives 0.5 / 0.8 = 0.625. A zero or negative Nmag or Tsmax
    // leaves 0.
    if (method.Tsmax > 0.0f && Nmag > 0.0f) tendency = (Tmag / Nmag) / method.Tsmax;
  }
  return FunctionValueWith(o, c, Tmag, Nmag, 100.0f, S3mag, alpha, phi, mohrDistance, tendency,
                           searchmode);
}
