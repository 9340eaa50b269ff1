#pragma once
// The frame of a worksheet window inside the main window, as the layout rules count it: the
// rules of both worksheets were written for the outer size of a child window whose caption and
// borders take kNominalChildFrameWidth x kNominalChildFrameHeight twips, and are applied to the
// inner size plus this frame, so that a window lays out the same whatever its real frame measures.
namespace forms {

inline constexpr int kNominalChildFrameWidth = 120, kNominalChildFrameHeight = 400;

}  // namespace forms
