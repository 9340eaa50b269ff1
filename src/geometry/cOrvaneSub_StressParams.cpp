// Reading a stored reduced stress tensor (axes, R and Phi in fixed columns) into the tensor's
// parameter texts, and the stress-regime index R' of three axes.
#include "geometry/cOrvaneSub.h"

#include <algorithm>

#include "geometry/cWSMRegimeAssignment.h"
#include "geometry/mOrvaneMain.h"

namespace {

// Characters start..start+len-1 (counted from 1); missing characters are left out.
std::string Mid(const std::string& s, std::size_t start, std::size_t len) {
  if (start < 1 || start > s.size()) return {};
  return s.substr(start - 1, len);
}

std::string Right(const std::string& s, std::size_t len) {
  return s.size() <= len ? s : s.substr(s.size() - len);
}

std::string Sep() { return mOrvaneMain::DecimalSeparator; }

bool Numeric(const std::string& text) { return mOrvaneMain::IsNumericText(text); }

float Value(const std::string& text) { return mOrvaneMain::SingleFromString(text); }

// Magnitude text: rounded to two decimals, shortest locale form.
std::string MagnitudeText(float v) {
  return mOrvaneMain::SingleToLocaleString(
      static_cast<float>(mOrvaneMain::RoundHalfEven(v, 2)));
}

// Holds Phi (slot 8) and R (slot 9) to 0..1; a text that is not a number becomes 0.
void ExamineRatio(std::string& slot) {
  if (!Numeric(slot) || Value(slot) < 0.0f) {
    slot = "0" + Sep() + "00";
  } else if (Value(slot) > 1.0f) {
    slot = "1" + Sep() + "00";
  }
}

// Magnitudes from Phi and R, then R' from the axes.
void FillMagnitudesAndRegime(cOrvaneSub& sub, StressParameterArray& P, float phi) {
  const float r = Value(P[9]);
  const float s3 = 100.0f * phi;
  const float s2 = s3 + (100.0f - s3) * r;
  const float mean = (100.0f + s2 + s3) / 3.0f;
  P[4] = "100";
  P[5] = MagnitudeText(s2);
  P[6] = MagnitudeText(s3);
  P[7] = MagnitudeText(mean);

  float pl[4] = {0, 0, 0, 0};
  for (int i = 1; i <= 3; ++i) {
    float az = 0.0f;
    sub.StdOrient(P[static_cast<std::size_t>(i)], pl[i], az);
  }
  cWSMRegimeAssignment regime;
  // R' needs the plunges alone: the azimuths stay 0, as a new assignment holds them.
  regime.Axes(pl[1], 0.0f, pl[2], 0.0f, pl[3], 0.0f, AxisNotation::LocaleDecimal);
  regime.R(P[9]);
  regime.AssignRegimeFrohlich();
  P[11] = regime.RegimeIndex();
}

}  // namespace

void cOrvaneSub::ExtractTensorParameters(const std::string& strText,
                                         StressParameterArray& Parameters) {
  StressParameterArray& P = Parameters;
  bool damaged = strText.empty();
  if (!damaged) {
    const std::string& t = strText;
    if (Mid(t, 3, 1) == "/") P[1] = Mid(t, 1, 6);
    else if (Mid(t, 4, 1) == "/") P[1] = Mid(t, 2, 6);
    else P[1] = Mid(t, 1, 6);
    if (Mid(t, 10, 1) == "/") P[2] = Mid(t, 8, 6);
    else if (Mid(t, 11, 1) == "/") P[2] = Mid(t, 9, 6);
    if (Mid(t, 17, 1) == "/") P[3] = Mid(t, 15, 6);
    else if (Mid(t, 19, 1) == "/") P[3] = Mid(t, 17, 6);

    for (std::size_t i = 1; i <= 3 && !damaged; ++i) {
      std::string& slot = P[i];
      if (Mid(slot, 3, 1) != "/") {
        damaged = true;
        break;
      }
      std::string plunge = Mid(slot, 1, 2);
      if (!Numeric(plunge)) {
        damaged = true;
        break;
      }
      if (Value(plunge) < 0.0f) plunge = "00";
      else if (Value(plunge) > 90.0f) plunge = "90";
      std::string azimuth = Right(slot, 3);
      if (!Numeric(azimuth)) {
        damaged = true;
        break;
      }
      if (Value(azimuth) < 0.0f) azimuth = "000";
      else if (Value(azimuth) > 360.0f) azimuth = "360";
      slot = plunge + "/" + azimuth;
    }
  }

  float phi = 0.1f;
  if (damaged) {
    P[1] = "90/000";
    P[2] = "00/090";
    P[3] = "00/000";
    P[8] = "0" + Sep() + "10";
    P[9] = "0" + Sep() + "50";
  } else {
    P[9] = Mid(strText, 25, 4);
    P[8] = Mid(strText, 31, 4);
    ExamineRatio(P[8]);
    ExamineRatio(P[9]);
    phi = Value(P[8]);
    if (phi >= 1.0f) {
      P[8] = "0.99";
      phi = 0.99f;
    }
  }
  FillMagnitudesAndRegime(*this, P, phi);
}

void cOrvaneSub::ExtractTensorDecParameters(const std::string& strText,
                                            StressParameterArray& Parameters) {
  StressParameterArray& P = Parameters;
  bool damaged = strText.empty();
  if (!damaged) {
    P[1] = Mid(strText, 1, 10);
    P[2] = Mid(strText, 13, 10);
    P[3] = Mid(strText, 25, 10);
    for (std::size_t i = 1; i <= 3 && !damaged; ++i) {
      std::string& slot = P[i];
      const std::string plunge = Mid(slot, 1, 4);
      const std::string azimuth = Right(slot, 5);
      if (Mid(slot, 5, 1) != "/" || !Numeric(plunge) || !Numeric(azimuth)) {
        damaged = true;
        break;
      }
      const float pl = std::clamp(
          static_cast<float>(mOrvaneMain::RoundHalfEven(Value(plunge))), 0.0f, 90.0f);
      const float az = std::clamp(
          static_cast<float>(mOrvaneMain::RoundHalfEven(Value(azimuth))), 0.0f, 360.0f);
      slot = mFunctions.StringFormatDecimalFromSng(pl, 2, 0) + "/" +
             mFunctions.StringFormatDecimalFromSng(az, 3, 0);
    }
  }

  float phi = 0.0f;
  if (damaged) {
    P[1] = "90/000";
    P[2] = "00/090";
    P[3] = "00/000";
    P[8] = "0" + Sep() + "00";
    P[9] = "0" + Sep() + "50";
  } else {
    P[9] = Mid(strText, 37, 4);
    P[8] = Mid(strText, 43, 4);
    ExamineRatio(P[8]);
    ExamineRatio(P[9]);
    phi = Value(P[8]);
    if (phi >= 1.0f) {
      P[8] = "0" + Sep() + "99";
      phi = 0.99f;
    }
  }
  FillMagnitudesAndRegime(*this, P, phi);
}

float cOrvaneSub::RprimeCalculation(const DirectionCosines& S1, const DirectionCosines& S2,
                                    const DirectionCosines& S3, float R) {
  float p1 = 0.0f, p2 = 0.0f, p3 = 0.0f, az = 0.0f;
  circ(S1, p1, az);
  circ(S2, p2, az);
  circ(S3, p3, az);
  if (p1 >= p2 && p1 >= p3) return R;
  if (p2 >= p1 && p2 >= p3) return 2.0f - R;
  return 2.0f + R;
}
