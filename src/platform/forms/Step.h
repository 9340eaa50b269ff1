#pragma once
// Steps of a routine that goes on after a step fails, as the original platform's "resume next"
// routines did. A step is skipped when it meets a failure the control model raises in the
// ordinary course: a cell, item or index outside its range or a number out of its type's range
// (std::out_of_range), a text that is no number or a value a property refuses
// (std::invalid_argument), a numbered platform error (forms::RuntimeError). Any other failure is
// a fault of the program: it is not swallowed but goes up to the command, which reports it with
// its own message.
#include <stdexcept>
#include <utility>

#include "platform/forms/RuntimeError.h"

namespace forms {

// Whether a failure is one a step may meet and be skipped for.
inline bool IsStepFailure(const std::exception& e) {
  return dynamic_cast<const RuntimeError*>(&e) || dynamic_cast<const std::out_of_range*>(&e) ||
         dynamic_cast<const std::invalid_argument*>(&e);
}

// Called in a handler of e: returns when the step may be skipped, rethrows any other failure.
inline void SkipStepFailure(const std::exception& e) {
  if (!IsStepFailure(e)) throw;
}

// Runs f; true when it ran to its end, false when it was skipped.
template <class F>
bool TryStep(F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const std::exception& e) {
    SkipStepFailure(e);
    return false;
  }
}

}  // namespace forms
