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
  Value.push_back(Weight(factor, weightingMode, bWeighting, 1.0f));
}

void cDataWeights::Reweight(int weightingMode, bool bWeighting) {
  for (int i = 1; i <= Count(); ++i)
    Value[static_cast<std::size_t>(i)] =
        Weight(Factor[static_cast<std::size_t>(i)], weightingMode, bWeighting, Value[static_cast<std::size_t>(i)]);
}
