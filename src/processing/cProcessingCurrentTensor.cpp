/*
 * Keeps the current tensor and tells its observers of changes. Each edit works on a copy and
 * passes it to Publish, which compares, stores and notifies, so an edit that throws leaves the
 * held value as it was. Batch guards hold the notices back until the outermost one ends.
 */
#include "processing/cProcessingCurrentTensor.h"

#include <utility>

// Inside a batch the value is stored at once, so readers see it, while the revision and the notice
// wait.
void cProcessingCurrentTensor::Publish(GivenStressTensor t) {
  if (t == value_) return;
  value_ = std::move(t);
  if (batch_ > 0) return;
  ++revision_;
  observers_.Tell(*this);
}

void cProcessingCurrentTensor::GiveAxis(std::size_t k, StressAxis axis, int decimals) {
  GivenStressTensor t = value_;
  t.GiveAxis(k, std::move(axis), decimals);
  Publish(std::move(t));
}

void cProcessingCurrentTensor::GiveAxes(const std::array<StressAxis, 3>& axes) {
  GivenStressTensor t = value_;
  t.GiveAxes(axes);
  Publish(std::move(t));
}

void cProcessingCurrentTensor::GiveTensor(const std::optional<StressTensor>& tensor) {
  GivenStressTensor t = value_;
  t.GiveTensor(tensor);
  Publish(std::move(t));
}

void cProcessingCurrentTensor::Edit(const std::function<void(GivenStressTensor&)>& edit) {
  GivenStressTensor t = value_;
  edit(t);
  Publish(std::move(t));
}

void cProcessingCurrentTensor::GiveDefault() {
  GivenStressTensor t = value_;
  constexpr float kAngles[3][2] = {{90.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 90.0f}};
  for (std::size_t k = 0; k < 3; ++k) t.GiveAxis(k, StressAxis::FromAngles(kAngles[k][0], kAngles[k][1]), 1);
  t.Given.Magnitude = {100.0f, 60.4f, 10.0f};
  t.Given.MeanStress = 0.0f;
  t.Given.Phi = StressRatio::Fixed(0.1f, 2);
  t.Given.R = StressRatio::Fixed(0.5f, 2);
  t.Given.RPrime = RegimeIndexValue::Typed(0.5f, 2);
  Publish(std::move(t));
}

cProcessingCurrentTensor::Batch::Batch(cProcessingCurrentTensor& t) : t_(t) {
  if (t_.batch_++ == 0) t_.before_ = t_.value_;
}

// With two nested guards the count goes from 2 to 1 and returns, then from 1 to 0 and compares.
cProcessingCurrentTensor::Batch::~Batch() {
  if (--t_.batch_ > 0 || t_.value_ == t_.before_) return;
  ++t_.revision_;
  t_.observers_.Tell(t_);
}
