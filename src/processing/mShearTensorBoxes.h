#pragma once
// The optimisation tab's tensor and count boxes read into the value the optimisation engine takes
// (the worksheet hands this reader to the engine, which never reads the boxes itself).
#include "engines/cProcessingShearInterface_Values.h"

namespace forms {
class Form;
}

namespace mShearTensorBoxes {

// The texts of the axis, magnitude, R and R' boxes, the initial-data box and the label of the
// data after separation. The form must have the optimisation tab's controls.
ShearShownTensor Read(const forms::Form& sheet);

}  // namespace mShearTensorBoxes
