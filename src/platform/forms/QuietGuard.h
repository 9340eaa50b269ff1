#pragma once
// RAII guard for the "quiet" flags that keep control handlers silent while code sets controls:
//   { QuietGuard quiet(bControlInitializing); chkRose.Value(1); }   // handler returns at once
// The flag is set on construction and restored to its previous value on destruction, so guards
// nest and an early return or exception never leaves a flag set.
namespace forms {

class QuietGuard {
public:
  explicit QuietGuard(bool& flag, bool value = true) : flag_(flag), previous_(flag) { flag_ = value; }
  ~QuietGuard() { flag_ = previous_; }
  QuietGuard(const QuietGuard&) = delete;
  QuietGuard& operator=(const QuietGuard&) = delete;

private:
  bool& flag_;
  bool previous_;
};

}  // namespace forms
