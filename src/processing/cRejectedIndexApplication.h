#pragma once
// This worksheet's rejected-data index spread to every loaded processing worksheet. The method
// settings implement it; the index commands and the solutions, which change that index, are
// handed it.
class cRejectedIndexApplication {
 public:
  virtual ~cRejectedIndexApplication() = default;

  virtual void ApplyIndexRejectedData() = 0;
};
