// Quality ranks of the optimised tensor and the fit statistics of the processed data.
#include "engines/cShearSearch.h"
#include "geometry/cOrvaneFunctions.h"
#include "geometry/mOrvaneMain.h"
#include "platform/services/Services.h"

#include <cmath>
#include <span>

namespace {

// Grades a finished tensor and summarises how well the data fit it. QualityRank walks two
// threshold tables from strict to loose, and the rank from the first table limits the rank the
// second can give; a misfit grade and a numeric index are worked out beside them.
// FractureSelection fills small result arrays in which slot 0 holds the mean, slot 5 the deviation
// and slot 6 the maximum.
struct RankRow {
  const char* rank;
  float ratio;
  int n;
  float clw;
  float misfit;
  float dtw;
};

// The rows must stay ordered from strictest to loosest, because the search stops at the first row
// that fits.
constexpr RankRow kWsmRanks[] = {
    {"A", 0.6f, 25, 0.7f, 9.0f, 0.9f},
    {"B", 0.4f, 15, 0.55f, 12.0f, 0.75f},
    {"C", 0.3f, 10, 0.4f, 15.0f, 0.5f},
    {"D", 0.15f, 6, 0.25f, 18.0f, 0.25f},
};

// The limit is an upper bound on both Plen and Slen, and worstQRw is the poorest first rank that
// still allows this row.
struct DispersionRow {
  const char* rank;
  float limit;
  char worstQRw;
};

constexpr DispersionRow kTensorRanks[] = {
    {"A", 0.75f, 'A'},
    {"B", 0.85f, 'B'},
    {"C", 0.92f, 'C'},
    {"D", 0.95f, 'D'},
};

}  // namespace

void cShearSearch::QualityRank(int nPlanes, int ntd, float MeanMisfit, float CLw,
                                            float dtw, float Plen, float Slen,
                                            std::string& QRwsm, std::string& QRtensor,
                                            std::string& QRfm, float& QI) {
  // Without a total the planes are divided by themselves, giving a ratio of 1. With 30 planes out
  // of 40 it is 0.75, and with no planes and no total it is 0.
  const int divisor = ntd == 0 ? nPlanes : ntd;
  const float ratio =
      divisor > 0 ? static_cast<float>(nPlanes) / static_cast<float>(divisor) : 0.0f;

  QRwsm = "E";
  for (const RankRow& row : kWsmRanks) {
    // All five criteria must hold together. A ratio of 0.5 with 30 planes, CLw 0.8, misfit 8 and
    // dtw 0.95 misses row A on the ratio alone and ends as B.
    if (ratio >= row.ratio && nPlanes >= row.n && CLw >= row.clw && MeanMisfit <= row.misfit &&
        dtw >= row.dtw) {
      QRwsm = row.rank;
      break;
    }
  }

  QRtensor = "E";
  for (const DispersionRow& row : kTensorRanks) {
    // The letters compare in alphabetical order, so a better rank is a smaller character. An E
    // from the first table is above every worstQRw and forces E here too.
    if (Plen <= row.limit && Slen <= row.limit && QRwsm[0] <= row.worstQRw) {
      QRtensor = row.rank;
      break;
    }
  }

  if (MeanMisfit <= 12.0f && nPlanes >= 15)
    QRfm = "A";
  else if (MeanMisfit <= 20.0f && nPlanes >= 8)
    QRfm = "B";
  else
    QRfm = "C";

  // The misfit is the divisor below, so an exact zero is given the index 0 instead of an infinite
  // one.
  if (MeanMisfit == 0.0f) {
    QI = 0.0f;
  } else {
    // The arctangent lets the number of planes count less and less: 10 planes give 45 degrees, and
    // no number reaches 90. With ratio 1, CLw 0.5, Plen and Slen 0.2, dtw 1 and misfit 10, the
    // index is 45 * 100 * 0.5 * 0.64 / 10 = 144.
    const double angle = cOrvaneFunctions().DEG(std::atan(nPlanes / 10.0));
    const double value = angle * ratio * 100.0 * CLw * (1.0 - Plen) * (1.0 - Slen) * dtw /
                         MeanMisfit;
    QI = static_cast<float>(mOrvaneMain::RoundHalfEven(static_cast<float>(value), 2));
  }
}

void cShearSearch::FractureSelection(
    int n, const std::vector<float>& Fct, const std::vector<float>& SlipDev,
    const std::vector<float>& weights, const std::vector<float>& phi,
    const std::vector<float>& Tau, const std::vector<float>& Nmag, const std::vector<float>& Tmag,
    std::array<float, 7>& OptiFctM, std::array<float, 7>& SlipDevM, std::array<float, 7>& TauM,
    std::array<float, 7>& PhiM, std::array<float, 7>& NmagM, std::array<float, 7>& TmagM,
    bool bWeightingSwitch) {
  // One datum or none leaves all result arrays as the caller passed them.
  if (n <= 1) return;
  cOrvaneFunctions functions;
  // Every array must hold indexes 1 to n; a step on a shorter one is reported and skipped.
  auto holds = [n](const std::vector<float>& v) {
    // Data start at index 1, so a vector needs at least n + 1 elements.
    if (v.size() > static_cast<size_t>(n)) return true;
    Services::MsgBox("Error when selecting fracture\r\nError 9 : Subscript out of range",
                     vb::vbExclamation, "Module Shear, FractureSelection");
    return false;
  };

  auto meanAndDeviation = [&](const std::vector<float>& values, float& mean, float* deviation) {
    // The weights are checked even when bWeightingSwitch is off, and a failed check leaves the
    // mean and deviation untouched.
    if (!holds(values) || !holds(weights)) return;
    float mx = 0, sd = 0;
    functions.StandartDev(n, bWeightingSwitch, std::span<const float>(values),
                           std::span<const float>(weights), mx, sd);
    mean = mx;
    if (deviation) *deviation = sd;
  };
  meanAndDeviation(phi, PhiM[0], nullptr);
  meanAndDeviation(Tau, TauM[0], nullptr);
  meanAndDeviation(Nmag, NmagM[0], nullptr);
  meanAndDeviation(Tmag, TmagM[0], nullptr);
  meanAndDeviation(SlipDev, SlipDevM[0], &SlipDevM[5]);
  meanAndDeviation(Fct, OptiFctM[0], &OptiFctM[5]);

  // The upper bound comes from the vector's size and not from n. The check for an empty vector
  // keeps size() - 1 from wrapping round.
  if (!SlipDev.empty())
    SlipDevM[6] = functions.FINDMAX(std::span<const float>(SlipDev), 1.0f,
                                     static_cast<float>(SlipDev.size() - 1));
  if (!Fct.empty())
    OptiFctM[6] =
        functions.FINDMAX(std::span<const float>(Fct), 1.0f, static_cast<float>(Fct.size() - 1));
}
