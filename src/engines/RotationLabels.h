#pragma once
// The rotation tab's result labels (control array lblRotation), by what each shows.
#include <array>

#include "engines/LabelGroup.h"

enum class RotationLabel : int {
    SelectedCount = 1,
    FirstRotatedPlane = 7,    // the reference plane after the first rotation
    SecondOriginalPlane = 13, // the reference plane before the second rotation
    SecondRotatedPlane = 14,  // the reference plane after the second rotation
    Sigma1 = 17, Sigma2 = 19, Sigma3 = 21,  // the rotated tensor's axes
    RPrime = 23, SHmax = 25, Shmin = 27,
    Regime = 29,              // its tool tip names the regime in words
};

template <>
struct LabelGroupName<RotationLabel> {
    static constexpr const char* Name = "lblRotation";
};

inline constexpr std::array<RotationLabel, 3> kRotationSigmaLabels{RotationLabel::Sigma1, RotationLabel::Sigma2,
                                                                   RotationLabel::Sigma3};
