#pragma once
// The stereonet tab's labels (control array lblStereo) that show a value.
#include "engines/LabelGroup.h"

enum class StereoLabel : int { SelectedCount = 1 };

template <>
struct LabelGroupName<StereoLabel> {
    static constexpr const char* Name = "lblStereo";
};
