// Resolved stress on a plane, friction angle and misfit angle of one datum.
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"

#include <cmath>

namespace {

float Round1(float value) { return static_cast<float>(mOrvaneMain::RoundHalfEven(value, 1)); }

// 1 when two directions are parallel (or opposite), 2 when they are perpendicular, each to
// within the rounding of single-precision unit vectors; 0 otherwise.
int Alignment(const DirectionCosines& a, const DirectionCosines& b) {
  const double dot = double(a[1]) * b[1] + double(a[2]) * b[2] + double(a[3]) * b[3];
  const double cx = double(a[2]) * b[3] - double(a[3]) * b[2];
  const double cy = double(a[3]) * b[1] - double(a[1]) * b[3];
  const double cz = double(a[1]) * b[2] - double(a[2]) * b[1];
  const double cross = std::sqrt(cx * cx + cy * cy + cz * cz);
  // The product of both lengths makes the tolerance relative, so vectors that are not quite of
  // unit length are judged alike.
  const double scale = std::sqrt(double(a[1]) * a[1] + double(a[2]) * a[2] + double(a[3]) * a[3]) *
                       std::sqrt(double(b[1]) * b[1] + double(b[2]) * b[2] + double(b[3]) * b[3]);
  constexpr double kTolerance = 1e-6;
  // A zero vector has no direction. Without this return its cross product of 0 would pass the next
  // test and report it as parallel.
  if (scale == 0.0) return 0;
  if (cross <= kTolerance * scale) return 1;
  if (std::fabs(dot) <= kTolerance * scale) return 2;
  return 0;
}

std::string FirstLetter(const std::string& text) { return text.empty() ? "" : text.substr(0, 1); }
std::string LastLetter(const std::string& text) {
  return text.empty() ? "" : text.substr(text.size() - 1);
}

}  // namespace

// Adds up what each principal stress contributes to the plane with this pole. The axes come in by
// reference and may leave reversed, so a caller that needs its original vectors must keep a copy.
void cProcessingShearInterface::Shear(const DirectionCosines& pole, DirectionCosines& S1,
                                      DirectionCosines& S2, DirectionCosines& S3, float M1,
                                      float M2, float M3, DirectionCosines& direction, float& Tmag,
                                      float& Nmag) {
  DirectionCosines* axes[3] = {&S1, &S2, &S3};
  const float magnitudes[3] = {M1, M2, M3};
  float angle[3] = {0, 0, 0};

  // Every principal direction is turned into the half-space of the pole.
  for (int i = 0; i < 3; ++i) {
    oSub.AngleVector(pole, *axes[i], angle[i]);
    // An axis and its opposite are the same principal direction, so reversing one changes no
    // stress. An angle of 120 degrees becomes 60 with the vector negated, which keeps the vector
    // and its angle in step for the products below.
    if (angle[i] > 90.0f) {
      for (int c = 1; c <= 3; ++c) (*axes[i])[c] = -(*axes[i])[c];
      angle[i] = 180.0f - angle[i];
    }
  }

  // Working with deviations from the mean lets the normal stress start at the mean and add d cos²
  // per axis. With 100, 60 and 20 and a pole at 45, 90 and 45 degrees, that is 60 + 40 * 0.5 + 0 -
  // 40 * 0.5 = 60.
  const float mean = (M1 + M2 + M3) / 3.0f;
  DirectionCosines shear{};
  float normal = mean;
  for (int i = 0; i < 3; ++i) {
    const float d = magnitudes[i] - mean;
    const double a = oFunctions.RAD(angle[i]);
    float cosA = static_cast<float>(std::cos(a));
    float sinA = static_cast<float>(std::sin(a));
    // A pole along or across a principal direction takes exactly no shear from it: the angle
    // read through an arc cosine of single-precision vectors is a few hundredths of a degree
    // off there, and that residue would make a shear out of nothing.
    switch (Alignment(pole, *axes[i])) {
      case 1: cosA = 1.0f, sinA = 0.0f; break;
      case 2: cosA = 0.0f, sinA = 1.0f; break;
      default: break;
    }
    const float k = d * cosA * sinA;
    DirectionCosines across{}, u{};
    oSub.vec(pole, *axes[i], across);
    oSub.vec(pole, across, u);
    for (int c = 1; c <= 3; ++c) shear[c] += k * u[c];
    normal += d * cosA * cosA;
  }

  Tmag = static_cast<float>(
      std::sqrt(double(shear[1]) * shear[1] + double(shear[2]) * shear[2] +
                double(shear[3]) * shear[3]));
  direction = DirectionCosines{};
  // With no shear the direction stays the zero vector, which avoids a division by zero.
  if (Tmag != 0.0f)
    for (int c = 1; c <= 3; ++c) direction[c] = shear[c] / Tmag;
  // A negative normal stress is reported as 0, and Frictionangle then answers 0 for it.
  Nmag = normal < 0.0f ? 0.0f : normal;
}

void cProcessingShearInterface::Frictionangle(float Nmag, float Tmag, float& phi) {
  if (Nmag == 0.0f) {
    phi = 0.0f;
    return;
  }
  phi = Round1(std::fabs(oFunctions.DEG(std::atan(double(Tmag) / double(Nmag)))));
}

// Chooses the misfit rule from the datum's code and returns degrees rounded to one decimal. The
// pole is not const because the XA branch overwrites it in the caller.
float cProcessingShearInterface::MisfitAngle(const DirectionCosines& S1, DirectionCosines& pole,
                                             const DirectionCosines& slip,
                                             const DirectionCosines& direction,
                                             const std::string& code,
                                             const std::string& ModelledSense,
                                             int BAxisPlungeValue, const std::string& confidence,
                                             int activation) {
  // The sign of the slip code is dropped, so only its size selects the branch.
  const int c = std::abs(oFunctions.CODESLIP(code));
  float a = 0.0f;
  // This is the angle from S1 to the pole, so 90 - a below is the angle from S1 to the plane
  // itself: 60 degrees to the pole means 30 to the plane.
  oSub.AngleVector(S1, pole, a);

  // True when the class switch of the datum's confidence says its slip sense is not used.
  const bool senseIgnoredByClass = (confidence == "C" && !bUseSlipSense[1]) ||
                                   (confidence == "P" && !bUseSlipSense[2]) ||
                                   (confidence == "S" && !bUseSlipSense[3]);
  float alpha = 0.0f;

  if (c <= 12) {
    if (bFaultsAsNISDJoint) {
      // Passing XX makes JointSlipMisfit skip the comparison of senses.
      alpha = JointSlipMisfit(activation, 90.0f - a, bFaultsAsMJoint ? "XX" : code, ModelledSense,
                              BAxisPlungeValue);
    } else {
      // Without a slip vector there is no angle to measure, so the misfit is 0.
      if (slip[1] == 0.0f && slip[2] == 0.0f && slip[3] == 0.0f) {
        alpha = 0.0f;
      } else {
        oSub.AngleVector(direction, slip, alpha);
      }
      // XX compares the slip as a line without sense, so 150 degrees counts as 30.
      if (code == "XX" && alpha > 90.0f) alpha = 180.0f - alpha;
      // The class switches fold the angle only while switch 0 is off; with switch 0 on, an angle
      // above 90 stays as it is.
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
      // MJ stands in for the code when the class ignores the sense: its observed and modelled
      // letters are both M, so it cannot be a mismatch.
      alpha = JointSlipMisfit(activation, 90.0f - a, senseIgnoredByClass ? "MJ" : code,
                              ModelledSense, BAxisPlungeValue);
    } else {
      alpha = 0.0f;
    }
  } else if (code == "XA") {
    alpha = a >= 90.0f ? 180.0f - a : a;
    // The pole is replaced only after the angle to S1 was taken from it, so this must stay behind
    // that measurement.
    oSub.polevec(pole, pole);
  } else {
    alpha = 0.0f;
  }
  return Round1(alpha);
}

// Compares one letter of the observed code with one of the modelled sense, then turns match or
// mismatch into a misfit. The angle d is that between S1 and the plane.
float cProcessingShearInterface::JointSlipMisfit(int activation, float d, const std::string& code,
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
    observed = LastLetter(code);
    modelled = LastLetter(ModelledSense);
  } else {
    observed = FirstLetter(code);
    modelled = FirstLetter(ModelledSense);
  }

  // XJ yields X on both sides, so it has to leave before the match test, which under Smoothing
  // would give it |d - 45| or |d - 30|.
  if (code == "XJ") return 0.0f;
  if (code == "XX" || modelled == observed) {
    if (!Smoothing) return 0.0f;
    // A match is measured from an ideal angle of 30 or 45 degrees. With d = 50 the misfit is 20
    // for activation 1 and 5 otherwise.
    return activation == 1 ? std::fabs(d - 30.0f) : std::fabs(d - 45.0f);
  }
  if (!Smoothing) return 180.0f;
  // A mismatch peaks at 180 where d is 60, and both formulas meet there: 40 gives 160 and so does
  // 80. For d from 0 to 90 the result is at least 120, while a match reaches at most 60.
  return d < 60.0f ? d + 120.0f : 240.0f - d;
}
