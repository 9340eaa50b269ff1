#pragma once
// The current tensor's axes and ratio with the magnitudes given, as the Mohr engine draws it. The
// tab driver implements it; the Mohr diagrams' commands are handed it.
struct MohrTensor;

class cMohrTensorSource {
 public:
  virtual ~cMohrTensorSource() = default;

  virtual MohrTensor CurrentMohrTensor(float s1, float s2, float s3) const = 0;
};
