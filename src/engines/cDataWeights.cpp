/*
 * Turns weight factors into the weights of the statistics, and confidence and type codes into
 * fixed weights. Add and Reweight both go through Weight, and the factor stays beside its weight
 * so that another weighting can be applied later.
 */
#include "engines/cDataWeights.h"

#include <cmath>

void cDataWeights::Clear() {
  Factor.assign(1, 0.0f);
  Value.assign(1, 0.0f);
}

float cDataWeights::Weight(float factor, int weightingMode, bool bWeighting, float previous) {
  if (!bWeighting) return 1.0f;
  switch (weightingMode) {
    case 0: return factor;
    case 1: return factor * factor;
    case 2: return static_cast<float>(std::pow(10.0, static_cast<double>(factor)));
    default: return previous;
  }
}

void cDataWeights::Add(float factor, int weightingMode, bool bWeighting) {
  Factor.push_back(factor);
  // A new entry has no earlier weight, so an unknown mode gives it 1.
  Value.push_back(Weight(factor, weightingMode, bWeighting, 1.0f));
}

void cDataWeights::Reweight(int weightingMode, bool bWeighting) {
  // Starts from the factor, not the last weight, so repeated calls do not compound: factor 3 in
  // mode 1 gives 9 each time.
  for (int i = 1; i <= Count(); ++i)
    Value[static_cast<std::size_t>(i)] =
        Weight(Factor[static_cast<std::size_t>(i)], weightingMode, bWeighting, Value[static_cast<std::size_t>(i)]);
}

float cDataWeights::ConfidenceWeight(const std::string& code) {
  return code == "C" ? 1.0f : code == "P" ? 0.75f : code == "S" ? 0.5f : code == "X" ? 0.25f : 0.0f;
}

float cDataWeights::TypeWeight(int type, const std::string& code) {
  switch (type) {
    case 1: return 1.0f;
    case 2:
    case 3: return 0.5f;
    case 4: return (code == "TJ" || code == "CJ" || code == "SA") ? 0.5f : code == "XJ" ? 0.0f : 0.25f;
    case 5:
    case 6:
    case 7: return 0.75f;
    default: return 0.0f;  // lines and other types carry no type weight
  }
}
