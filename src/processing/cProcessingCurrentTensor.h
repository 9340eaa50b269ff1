#pragma once
// The processing worksheet's current tensor as one value: the axes, magnitudes, Phi, R and R' as
// the tabs, the engines and the solutions gave them (each field none until given). The tab's
// tensor controls edit it, a method tab hands its solution on to it, a solution applied or read
// back from the file replaces it; its observers (the current solution record and the windows
// that show it) are told after each change, once, with the new value. A change that leaves the
// value as it was tells nobody.
#include <functional>
#include <optional>
#include <string>

#include "engines/ObserverList.h"
#include "geometry/GivenStressTensor.h"

class cProcessingCurrentTensor {
 public:
  const GivenStressTensor& Given() const { return value_; }
  // The tensor as a value; none before Sigma 1 is given.
  std::optional<StressTensor> Value() const { return value_.Value(); }
  std::array<StressAxis, 3> Axes() const { return value_.Axes(); }
  // The magnitude of Sigma k + 1 (k 0 to 2), stress unit; 0 when not given.
  float Magnitude(std::size_t k) const { return value_.Given.Magnitude.at(k).value_or(0.0f); }

  // The new value; the observers are told when it differs from the one held.
  void Publish(GivenStressTensor t);
  // The edits of GivenStressTensor, each published.
  void GiveAxis(std::size_t k, StressAxis axis, int decimals);
  void GiveAxes(const std::array<StressAxis, 3>& axes);
  void GiveTensor(const std::optional<StressTensor>& t);
  // Any edit of the fields at once (a ratio, a magnitude, an axis as typed), published once.
  void Edit(const std::function<void(GivenStressTensor&)>& edit);
  // The worksheet's default tensor given over the fields: Sigma 1 vertical, Sigma 2 north and
  // Sigma 3 east (each to a tenth of a degree), magnitudes 100, 60.4 and 10 with mean stress 0,
  // Phi 0.10, R 0.50 and R' 0.50.
  void GiveDefault();

  // Changes made meanwhile tell the observers once, when the last guard goes, and only when the
  // value then differs from the one the guard found.
  class Batch {
   public:
    explicit Batch(cProcessingCurrentTensor& t);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    cProcessingCurrentTensor& t_;
  };

  using Observer = ObserverList<const cProcessingCurrentTensor&>::Observer;
  // Told after each change; the id forgets it.
  int Observe(Observer o) { return observers_.Add(std::move(o)); }
  void Forget(int id) { observers_.Forget(id); }
  // Changes told so far (a count tests can read).
  int Revision() const { return revision_; }

 private:
  GivenStressTensor value_;
  GivenStressTensor before_;  // the value the outermost batch found
  ObserverList<const cProcessingCurrentTensor&> observers_;
  int revision_ = 0;
  int batch_ = 0;
};
