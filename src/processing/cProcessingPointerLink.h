#pragma once
// What the worksheet's other parts ask of the pointer on the pictures (cProcessingPointer
// implements it): the read-out of a graph under the cursor, the datum picked on a graph, the
// P-B-T net that took the focus last and the marked pictures that the graphic export and copy
// take. The worksheet hands it to the parts that use it and returns it from Pointer().
#include <array>

#include "processing/cGraphReadout.h"

namespace forms {
class PictureBox;
}  // namespace forms

class cProcessingPointerLink : public cGraphReadout {
 public:
  virtual ~cProcessingPointerLink() = default;

  // The read-out of every graph while a button is held on it (tabs 1, 3, 4, 5, 6, 8, 9) and the
  // grid row of the datum picked on a graph: cGraphReadout.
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
