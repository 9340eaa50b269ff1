#pragma once
// The weights of an engine's list of data: each entry has a weight factor (the grid's weight
// column) and the weight the statistics use. Entries are numbered from 1.
#include <string>
#include <vector>

class cDataWeights {
 public:
  cDataWeights() { Clear(); }

  void Clear();
  // Appends an entry with its factor and its weight under the given weighting.
  void Add(float factor, int weightingMode, bool bWeighting);
  int Count() const { return static_cast<int>(Factor.size()) - 1; }

  // Weighting off: 1. On: mode 0 the factor, 1 its square, 2 ten to its power (in double
  // precision); another mode leaves the previous weight.
  static float Weight(float factor, int weightingMode, bool bWeighting, float previous);
  // The weight of a confidence level in a method's weighted confidence: C 1, P 0.75, S 0.5, X 0.25,
  // any other code 0.
  static float ConfidenceWeight(const std::string& code);
  // The weight of a data type in a method's weighted data type (dimensionless, 0 to 1): type 1 1,
  // 2 and 3 0.5, 4 by the joint's code (TJ, CJ, SA 0.5, XJ 0, others 0.25), 5 to 7 0.75, others 0.
  static float TypeWeight(int type, const std::string& code);
  // Weighs every entry again.
  void Reweight(int weightingMode, bool bWeighting);

  std::vector<float> Factor;  // 1..Count: the grid's weight factor, dimensionless, >= 0
  std::vector<float> Value;   // 1..Count: the weight, dimensionless, >= 0
};
