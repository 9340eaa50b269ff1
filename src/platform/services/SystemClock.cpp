/*
 * Gives the system time in local terms, as calendar fields or as seconds since midnight with a
 * fraction.
 */
#include "platform/services/SystemClock.h"

#include <chrono>
#include <ctime>

DateTime SystemClock::Now() const {
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

double SystemClock::Timer() const {
  using namespace std::chrono;
  // One reading serves both the whole seconds and the fraction, so the two belong to the same
  // second.
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm tm{};
  localtime_r(&t, &tm);
  const double frac =
      duration_cast<microseconds>(now.time_since_epoch()).count() % 1000000 / 1e6;
  // 13:00:05.25 gives 46800 + 0 + 5 + 0.25 = 46805.25.
  return tm.tm_hour * 3600.0 + tm.tm_min * 60.0 + tm.tm_sec + frac;
}
