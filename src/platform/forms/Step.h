#pragma once
// Steps of a routine that goes on after a step fails. A step is skipped only for a numbered
// platform error (forms::RuntimeError: a focus a hidden or disabled control refuses, a picture
// file that cannot be loaded, a dialog the user cancelled), which the control model raises in the
// ordinary course. Any other failure is a fault of the program, an index or cell out of range
// (std::out_of_range) or a text taken for a number that is none (std::invalid_argument) among
// them: it is not swallowed but goes up to the command, which reports what failed with its own
// "Error when ..." message, or to the application's report of an unexpected error. A value that
// may be missing in the ordinary course is checked before it is used, not caught afterwards.
#include <exception>
#include <utility>

#include "platform/forms/RuntimeError.h"

namespace forms {

// Whether a failure is one a step may meet and be skipped for.
inline bool IsStepFailure(const std::exception& e) { return dynamic_cast<const RuntimeError*>(&e) != nullptr; }

// Called in a handler of e: returns when the step may be skipped, rethrows any other failure.
inline void SkipStepFailure(const std::exception& e) {
  if (!IsStepFailure(e)) throw;
}

// Runs f; true when it ran to its end, false when a platform error skipped it.
template <class F>
bool TryStep(F&& f) {
  try {
    std::forward<F>(f)();
    return true;
  } catch (const RuntimeError&) {
    return false;
  }
}

}  // namespace forms
