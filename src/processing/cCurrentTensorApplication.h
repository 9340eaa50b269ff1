#pragma once
// A tensor (all its fields; none for none) applied as the current one: the current tensor value
// takes it, the optimisation engine and its boxes show it. The subset windows implement it; the
// solutions, the reports and the separation commands that apply a stored tensor are handed it.
#include <optional>

#include "geometry/StressTensor.h"

class cCurrentTensorApplication {
 public:
  virtual ~cCurrentTensorApplication() = default;

  virtual void ApplyCurrentTensor(const std::optional<StressTensor>& tensor) = 0;
};
