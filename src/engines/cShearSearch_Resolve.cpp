// Resolved stress on a plane, friction angle and misfit angle of one datum.
#include "engines/cShearSearch.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/cOrvaneSub.h"
#include "engines/mShearKernel.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>

namespace {

// Resolves a tensor on a plane and turns the result into the misfit angle of a datum.
// ResolveOnPlane gives the stress magnitudes and the shear direction; MisfitAngleWith compares
// that direction with the slip line for faults, or measures sigma 1 against the pole for joints
// and axes. For the joints with a sense it goes through JointOutcome, which judges the agreement,
// and JointMisfitWith, which turns the verdict into an angle. The small helpers above them are
// kept once per thread.
float Round1(float value) { return static_cast<float>(mOrvaneMain::RoundHalfEven(value, 1)); }

// One object per thread spares building it for every datum and keeps threads from sharing its
// state.
cOrvaneSub& Sub() {
  thread_local cOrvaneSub sub;
  return sub;
}
cOrvaneFunctions& Functions() {
  thread_local cOrvaneFunctions functions;
  return functions;
}

// Empty text gives an empty string, which compares equal to another empty one in JointOutcome.
std::string FirstLetter(const std::string& text) { return text.empty() ? "" : text.substr(0, 1); }
std::string LastLetter(const std::string& text) {
  return text.empty() ? "" : text.substr(text.size() - 1);
}

}  // namespace

// The three axes are changed in place: a caller that goes on to measure angles from S1 gets the
// axis as turned for this pole.
void cShearSearch::ResolveOnPlane(const DirectionCosines& pole, DirectionCosines& S1,
                                               DirectionCosines& S2, DirectionCosines& S3,
                                               float M1, float M2, float M3,
                                               DirectionCosines& direction, float& Tmag,
                                               float& Nmag) {
  DirectionCosines* axes[3] = {&S1, &S2, &S3};
  const mShearKernel::Unit p = mShearKernel::Normalised(pole);
  mShearKernel::Unit S[3];
  // Every principal direction is turned into the half-space of the pole.
  for (int i = 0; i < 3; ++i) {
    S[i] = mShearKernel::Normalised(*axes[i]);
    if (mShearKernel::Turns(mShearKernel::Dot(p, S[i]), p, S[i])) {
      // The caller's axis is flipped together with the local copy so that both describe the same
      // direction. The components are numbered 1 to 3.
      for (int c = 1; c <= 3; ++c) (*axes[i])[c] = -(*axes[i])[c];
      S[i] = mShearKernel::Negated(S[i]);
    }
  }
  // The mean is split off and the kernel receives deviatoric stresses. Magnitudes of 100, 60 and
  // 20 have mean 60 and deviators 40, 0 and -40.
  const float mean = (M1 + M2 + M3) / 3.0f;
  const float dev[3] = {M1 - mean, M2 - mean, M3 - mean};
  mShearKernel::Resolved r;
  mShearKernel::Resolve(p, S, dev, mean, r);
  Tmag = r.Tmag;
  Nmag = r.Nmag;
  direction = mShearKernel::Direction(r);
}

void cShearSearch::Frictionangle(float Nmag, float Tmag, float& phi) {
  phi = mShearKernel::FrictionAngle(Nmag, Tmag);
}

// Returns the angle rounded to one decimal. The choice of branch rests on the slip code first and
// the letters of the code second, and for XA the caller's pole is replaced.
float cShearSearch::MisfitAngleWith(const ShearOptions& o, const DirectionCosines& S1,
                                                 DirectionCosines& pole,
                                                 const DirectionCosines& slip,
                                                 const DirectionCosines& direction,
                                                 const std::string& code,
                                                 const std::string& ModelledSense,
                                                 int BAxisPlungeValue,
                                                 const std::string& confidence, int activation) {
  const std::array<bool, 4>& bUseSlipSense = o.UseSlipSense;
  auto JointSlipMisfit = [&o](int act, float d, const std::string& cd, const std::string& modelled,
                              int bPlunge) {
    return JointMisfitWith(o.Smoothing, JointOutcome(cd, modelled, bPlunge), act, d);
  };
  cOrvaneSub& oSub = Sub();
  // The sign of the slip code is dropped, so codes of either sign take the same branch.
  const int c = std::abs(Functions().CODESLIP(code));
  float a = 0.0f;
  oSub.AngleVector(S1, pole, a);

  // True when the class switch of the datum's confidence says its slip sense is not used.
  const bool senseIgnoredByClass = (confidence == "C" && !bUseSlipSense[1]) ||
                                   (confidence == "P" && !bUseSlipSense[2]) ||
                                   (confidence == "S" && !bUseSlipSense[3]);
  float alpha = 0.0f;

  if (c <= 12) {
    if (o.FaultsAsNISDJoint) {
      // 90 - a is the angle between sigma 1 and the plane itself, since a is measured from the
      // pole. Passing XX makes JointOutcome return 1 whatever the modelled sense is.
      alpha = JointSlipMisfit(activation, 90.0f - a, o.FaultsAsMJoint ? "XX" : code, ModelledSense,
                              BAxisPlungeValue);
    } else {
      // A datum without a slip line has nothing to compare and counts as a perfect fit.
      if (slip[1] == 0.0f && slip[2] == 0.0f && slip[3] == 0.0f) {
        alpha = 0.0f;
      } else {
        oSub.AngleVector(direction, slip, alpha);
      }
      // Without a known sense only the line matters, so 150 degrees becomes 30.
      if (code == "XX" && alpha > 90.0f) alpha = 180.0f - alpha;
      // The general switch and the switch of the datum's confidence class must both be off before
      // the sense is dropped. With either on, an opposite slip keeps its large angle.
      if (!bUseSlipSense[0] && alpha > 90.0f && senseIgnoredByClass) alpha = 180.0f - alpha;
    }
  } else if (LastLetter(code) == "J") {
    if (code == "TJ") {
      alpha = 90.0f - a;
    } else if (code == "CJ") {
      alpha = a;
    } else if (code == "MJ") {
      alpha = JointSlipMisfit(activation, 90.0f - a, "MJ", ModelledSense, BAxisPlungeValue);
    } else if (code == "NJ" || code == "IJ" || code == "DJ" || code == "SJ") {
      // When the class ignores the sense, the joint is handled as MJ, for which JointOutcome
      // always finds agreement.
      alpha = JointSlipMisfit(activation, 90.0f - a, senseIgnoredByClass ? "MJ" : code,
                              ModelledSense, BAxisPlungeValue);
    } else {
      alpha = 0.0f;
    }
  } else if (code == "XA") {
    alpha = a >= 90.0f ? 180.0f - a : a;
    // The pole is converted in place only after the angle a was taken from it.
    oSub.polevec(pole, pole);
  } else {
    alpha = 0.0f;
  }
  return Round1(alpha);
}

// Returns 0 when there is nothing to judge, 1 when the observed and modelled senses agree and 2
// when they differ. Only one letter of each code is compared.
int cShearSearch::JointOutcome(const std::string& code,
                                            const std::string& ModelledSense,
                                            int BAxisPlungeValue) {
  std::string observed, modelled;
  if (LastLetter(code) == "J") {
    observed = FirstLetter(code);
    if (observed == "N" || observed == "I")
      modelled = FirstLetter(ModelledSense);
    else if (observed == "S" || observed == "D")
      modelled = LastLetter(ModelledSense);
    else if (observed == "M")
      modelled = "M";
    else
      modelled = "X";
  } else if (BAxisPlungeValue > 45) {
    // A plunge above 45 makes the last letter decide, otherwise the first. NS against ND differs
    // in the first case and agrees in the second.
    observed = LastLetter(code);
    modelled = LastLetter(ModelledSense);
  } else {
    observed = FirstLetter(code);
    modelled = FirstLetter(ModelledSense);
  }
  // This must come before the next test: for XJ both letters are X, which would count as
  // agreement.
  if (code == "XJ") return 0;
  if (code == "XX" || modelled == observed) return 1;
  return 2;
}

float cShearSearch::JointMisfitWith(bool Smoothing, int outcome, int activation,
                                                 float d) {
  switch (outcome) {
    case 1:
      if (!Smoothing) return 0.0f;
      // The misfit is the distance from the preferred angle. With d = 20 it is 10 for activation 1
      // and 25 for the others.
      return activation == 1 ? std::fabs(d - 30.0f) : std::fabs(d - 45.0f);
    case 2:
      if (!Smoothing) return 180.0f;
      // Both arms reach 180 at d = 60 and fall away from it, so 30 gives 150 and 80 gives 160. For
      // d from 0 to 90 the result stays at 120 or more, above any agreeing joint, whose misfit is
      // at most 60.
      return d < 60.0f ? d + 120.0f : 240.0f - d;
    default: return 0.0f;
  }
}
