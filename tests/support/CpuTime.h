// Processor time of the calling thread, in seconds: the time-bounded tests measure the work
// itself, which a loaded machine does not stretch as it stretches the wall clock.
#pragma once

#include <ctime>

namespace testsupport {

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

}  // namespace testsupport
