// Key filters of numeric text boxes, and line-circle and line-line intersections.
#include "geometry/cOrvaneSub.h"
#include "geometry/AzertyDigit.h"

#include <cmath>

#include "geometry/mOrvaneMain.h"

namespace {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;

bool IsDigitCode(int code) { return code >= 48 && code <= 57; }

}  // namespace

// The filter works on the code AzertyDigit returns, not on the raw key. Comma (44) and semicolon
// (59) become the current decimal separator, and a point (46) becomes a comma when that is the
// separator. A minus sign (45) coming out of AzertyDigit is dropped.
int cOrvaneSub::ManageKeyAsciiForSingles(int KeyAscii) {
  int code = AzertyDigit(KeyAscii);
  const int separator = mOrvaneMain::DecimalSeparator == "." ? 46 : 44;
  if (code == 59 || code == 44) code = separator;
  else if (code == 46 && separator == 44) code = 44;
  if (code == kBackspace || code == kEnter || IsDigitCode(code) || code == separator) return code;
  return 0;
}

int cOrvaneSub::ManageKeyAsciiForIntegers(int KeyAscii) {
  const int code = AzertyDigit(KeyAscii);
  if (code == kBackspace || code == kEnter || IsDigitCode(code)) return code;
  return 0;
}

// Puts the line y = a * x + b into the circle equation and solves for x. Centre (0, 0), r = 5, a =
// 0 and b = 3 give Delta = 64 and the points (-4, 3) and (4, 3), smaller x first. Callers must
// look at Delta before using the points, since unused slots are filled with 0.
void cOrvaneSub::IntersectingPoints(float xc, float yc, float r, float a, float b, float& Delta,
                                    std::array<float, 3>& x, std::array<float, 3>& y) {
  // At least 1, so the divisions by 2 * A below can't fail on a zero.
  const float A = a * a + 1.0f;
  const float B = 2.0f * ((b - yc) * a - xc);
  const float C = (b - yc) * (b - yc) + xc * xc - r * r;
  Delta = B * B - 4.0f * A * C;
  if (Delta > 0.0f) {
    const float root = std::sqrt(Delta);
    x[1] = (-B - root) / (2.0f * A);
    x[2] = (-B + root) / (2.0f * A);
    y[1] = b + a * x[1];
    y[2] = b + a * x[2];
  } else if (Delta == 0.0f) {
    x[1] = -B / (2.0f * A);
    y[1] = b + a * x[1];
    x[2] = 0.0f;
    y[2] = 0.0f;
  } else {
    x[1] = x[2] = y[1] = y[2] = 0.0f;
  }
}

void cOrvaneSub::LineIntercept(const std::array<float, 3>& P1, const std::array<float, 3>& P2,
                               const std::array<float, 3>& P3, const std::array<float, 3>& P4,
                               float x, float y) {
  // The crossing point goes to the by-value arguments only: the caller receives nothing.
  const float A1 = P2[2] - P1[2];
  const float B1 = P1[1] - P2[1];
  const float C1 = A1 * P1[1] + B1 * P1[2];
  const float A2 = P4[2] - P3[2];
  const float B2 = P3[1] - P4[1];
  const float C2 = A2 * P3[1] + B2 * P3[2];
  // Each line is written as A * x + B * y = C; det is 0 when they are parallel or when the two
  // points of a line coincide.
  const float det = A1 * B2 - A2 * B1;
  if (det != 0.0f) {
    x = (B2 * C1 - B1 * C2) / det;
    y = (A1 * C2 - A2 * C1) / det;
  }
  static_cast<void>(x);
  static_cast<void>(y);
}
