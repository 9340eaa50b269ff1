#include "processing/cProcessingCurrentTensor.h"

#include <utility>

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

void cProcessingCurrentTensor::GiveField(int field, const std::string& text) {
  GivenStressTensor t = value_;
  t.GiveField(field, text);
  Publish(std::move(t));
}

cProcessingCurrentTensor::Batch::Batch(cProcessingCurrentTensor& t) : t_(t) {
  if (t_.batch_++ == 0) t_.before_ = t_.value_;
}

cProcessingCurrentTensor::Batch::~Batch() {
  if (--t_.batch_ > 0 || t_.value_ == t_.before_) return;
  ++t_.revision_;
  t_.observers_.Tell(t_);
}
