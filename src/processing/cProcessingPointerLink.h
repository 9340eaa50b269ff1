#pragma once
// What the worksheet's other parts ask of the pointer on the pictures (cProcessingPointer
// implements it): the P-B-T net that took the focus last and the marked pictures that the
// graphic export and copy take. The worksheet hands it to the parts that use it and returns it
// from Pointer().
#include <array>

class cProcessingPointerLink {
 public:
  virtual ~cProcessingPointerLink() = default;

  // The net of the P-B-T tab that took the focus last (0 the main net, 1-3 the p, b and t nets).
  virtual const int& CurrentPBTPicture() const = 0;
  // Marked pictures of the stereonet, rose, statistics, P-B-T, optimisation and rotation tabs and
  // the Mohr diagram: True from a press until the focus leaves. The graphic export and copy take
  // the marked one and clear its mark.
  virtual std::array<bool, 3>& StereonetHasFocus() = 0;
  virtual std::array<bool, 6>& RoseHasFocus() = 0;
  virtual std::array<bool, 2>& StatHasFocus() = 0;
  virtual std::array<bool, 5>& PBTHasFocus() = 0;
  virtual std::array<bool, 3>& ShearStereonetHasFocus() = 0;
  virtual std::array<bool, 4>& RotationHasFocus() = 0;
  virtual bool& MohrHasFocus() = 0;
  virtual bool MohrHasFocus() const = 0;
};
