#pragma once
// The rotation tab's result labels (one control array), by what each shows; the worksheet's view
// of the tab finds the label of each.
#include <array>

enum class RotationLabel : int {
    SelectedCount = 1,
    FirstRotatedPlane = 7,    // the reference plane after the first rotation
    SecondOriginalPlane = 13, // the reference plane before the second rotation
    SecondRotatedPlane = 14,  // the reference plane after the second rotation
    Sigma1 = 17, Sigma2 = 19, Sigma3 = 21,  // the rotated tensor's axes
    RPrime = 23, SHmax = 25, Shmin = 27,
    Regime = 29,              // its tool tip names the regime in words
};

inline constexpr std::array<RotationLabel, 3> kRotationSigmaLabels{RotationLabel::Sigma1, RotationLabel::Sigma2,
                                                                   RotationLabel::Sigma3};
