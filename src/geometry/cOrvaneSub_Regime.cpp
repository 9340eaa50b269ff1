// Regime codes from three plunges, and from a point of the regime triangle.
#include "geometry/cOrvaneSub.h"

// The tests run in order and the first match wins, so a value of 55 or more decides before the
// pairs at 30 or less are looked at. Plunges 25, 60, 5 give SS; on a tie such as P = T = 20 with B
// = 50, the strict comparison falls to TS.
void cOrvaneSub::FrohlichRegimeFromPl(int Ppl, int Bpl, int Tpl, std::string& strRegime) {
  strRegime.clear();
  const int P = Ppl, B = Bpl, T = Tpl;
  if (P == 0 && B == 0 && T == 0) strRegime = "UF";
  else if (P >= 55) strRegime = "NF";
  else if (B >= 55) strRegime = "SS";
  else if (T >= 55) strRegime = "TF";
  else if (P <= 30 && T <= 30) strRegime = P > T ? "NS" : "TS";
  else if (B <= 30 && T <= 30) strRegime = B > T ? "NS" : "UF";
  else if (B <= 30 && P <= 30) strRegime = B > P ? "TS" : "UF";
  else if (B < 30) strRegime = "UF";
  else if (P < 30) strRegime = "TS";
  else if (T < 30) strRegime = "NS";
  else strRegime = "XF";
}

void cOrvaneSub::FrohlichRegimeFromDistance(float p, float b, float t, std::string& strRegime) {
  // Maps 1 to 0 and 0 to 90, so a larger p gives a smaller a: p = 0.25 gives 67.5, which reads NF.
  const float a = 90.0f - 90.0f * p;
  const float bb = 90.0f - 90.0f * b;
  const float c = 90.0f - 90.0f * t;
  strRegime.clear();
  if (a == 0.0f && bb == 0.0f && c == 0.0f) strRegime = "UF";
  else if (a >= 56.0f) strRegime = "NF";
  else if (bb >= 56.0f) strRegime = "SS";
  else if (c >= 56.0f) strRegime = "TF";
  else if (a <= 34.5f && c <= 34.5f) strRegime = a > c ? "NS" : "TS";
  else if (bb <= 34.5f && c <= 34.5f) strRegime = bb > c ? "NS" : "UF";
  else if (bb <= 34.5f && a <= 34.5f) strRegime = bb > a ? "TS" : "UF";
  else if (a < 33.8f) strRegime = "TS";
  else if (c < 33.8f) strRegime = "NS";
  else if (bb < 33.8f) strRegime = "UF";
  else strRegime = "XF";
}
