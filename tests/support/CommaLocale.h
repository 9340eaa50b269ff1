// The user's locale where the decimal sign is a comma, as the windowing library puts the process
// under it at start-up: the C library's number conversions (strtod, printf) then read "12.5" as
// 12 and write "12,5". The locale is made in the tests' temporary folder, once a run, where the
// system can make one. A system that cannot (no locale data: ./test installs it) fails the test
// rather than skipping it, so the check is never left out unnoticed.
#pragma once

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace testsupport {

// The numeric conversions of the C library under a German locale for the scope; back to the
// former numeric locale (and LOCPATH) at its end. Made() tells whether the locale is in force.
class ScopedCommaLocale {
 public:
  ScopedCommaLocale() {
    if (const char* was = std::setlocale(LC_NUMERIC, nullptr)) numeric_ = was;
    if (const char* was = std::getenv("LOCPATH")) {
      locpath_ = was;
      had_ = true;
    }
    static const std::string dir = MakeLocale();
    if (dir.empty()) return;
    setenv("LOCPATH", dir.c_str(), 1);
    made_ = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  }
  ~ScopedCommaLocale() {
    std::setlocale(LC_NUMERIC, numeric_.c_str());
    if (had_)
      setenv("LOCPATH", locpath_.c_str(), 1);
    else
      unsetenv("LOCPATH");
  }
  ScopedCommaLocale(const ScopedCommaLocale&) = delete;
  ScopedCommaLocale& operator=(const ScopedCommaLocale&) = delete;

  bool Made() const { return made_; }

 private:
  // The folder holding the compiled locale; empty when the system cannot make it.
  static std::string MakeLocale() {
    const std::string dir = testing::TempDir() + "orvane_comma_locale";
    const std::string make = "mkdir -p '" + dir + "' && localedef -i de_DE -f UTF-8 '" + dir +
                             "/de_DE.UTF-8' > /dev/null 2>&1";
    return std::system(make.c_str()) == 0 ? dir : std::string();
  }

  std::string numeric_ = "C";
  std::string locpath_;
  bool had_ = false;
  bool made_ = false;
};

}  // namespace testsupport

// Puts the test under the comma locale for its remaining scope, or fails it.
#define ORVANE_UNDER_A_COMMA_LOCALE(name)                                   \
  ::testsupport::ScopedCommaLocale name;                                    \
  if (!name.Made()) GTEST_FAIL() << "no comma locale can be made: the locale data is missing"; \
  ASSERT_EQ(std::strtod("12.5", nullptr), 12.0) << "the comma locale is in force"
