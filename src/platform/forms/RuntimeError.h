#pragma once
// A run-time error of the forms platform, with the platform's error number, so that a caller can
// trap it and look at Number() as the original code did (On Error ... Err.Number).
//   5      invalid procedure call or argument (SetFocus on a hidden or disabled control)
//   7      out of memory (LoadPicture of a picture larger than the program may hold)
//   53     file not found (LoadPicture)
//   481    invalid picture (LoadPicture)
//   32755  the user cancelled a common dialog whose CancelError is on
#include <stdexcept>
#include <string>

namespace forms {

class RuntimeError : public std::runtime_error {
public:
  RuntimeError(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }
  std::string Description() const { return what(); }

  static constexpr int kInvalidCall = 5, kOutOfMemory = 7, kFileNotFound = 53, kInvalidPicture = 481,
                       kCancel = 32755;

private:
  int number_;
};

}  // namespace forms
