#pragma once
// The statistics tab's count labels (one control array, which the tab's view finds), by what each
// counts.
#include <array>

#include "engines/LabelGroup.h"

enum class StatCountLabel : int { Planes = 0, Lines = 1, Lineaments = 2 };

// In the order of the intake's shown counts.
inline constexpr std::array<StatCountLabel, 3> kStatCountLabels{StatCountLabel::Planes, StatCountLabel::Lines,
                                                                StatCountLabel::Lineaments};
