// Clock: the local date and time.
#pragma once

#include <cstdio>
#include <string>

struct DateTime {
  int year = 2000, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

// The short date the program writes and shows: "dd/mm/yyyy".
inline std::string ShortDateText(int year, int month, int day) {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", day, month, year);
  return buf;
}

class Clock {
 public:
  virtual ~Clock() = default;
  virtual DateTime Now() const = 0;
  // Seconds since midnight, with fractions.
  virtual double Timer() const = 0;
};
