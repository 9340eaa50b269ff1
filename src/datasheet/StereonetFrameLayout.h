#pragma once
// Geometry of the data worksheet's stereonet frame at a zoom factor (twips): both net pictures,
// the frame and its three buttons. The frame keeps its right edge; the tops of the buttons and
// of net 1 and the left of net 2 keep their designed values.
namespace StereonetFrameLayout {

inline constexpr float kStep = 0.2f;  // one zoom step

struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
};

struct Geometry {
  Rect net1, net2;
  int frameLeft = 0, frameWidth = 0, frameHeight = 0;
  int buttonLeft = 0;  // "x", "+" and "-"
};

// The zoom factor of k whole steps up (k >= 0): exactly 1 at k = 0.
float Factor(int steps);
// The layout at factor f for a frame whose left and width are oldLeft and oldWidth now.
Geometry At(float f, int oldLeft, int oldWidth);

// Docked beside the site properties, the frame keeps its designed height and takes the width
// `frameWidth` (at least the designed 2535): the nets keep their designed places until the
// frame is wide enough for both side by side at more than the larger designed net; then both
// stand side by side, square, as large as the frame's height and width allow. The close button
// keeps its margin from the frame's right edge. frameLeft is 0: the caller places the frame.
Geometry Docked(int frameWidth);
inline constexpr int kDockedWidth = 2535, kDockedHeight = 4575;

// Standing beside the grid, from the top of the frames down to the grid's bottom (height
// `frameHeight`): both nets stacked, square, of side `side`, the buttons in a column at their
// right. The frame is as wide as that needs (ColumnWidth).
Geometry Column(int side, int frameHeight);
int ColumnWidth(int side);
// The largest side of two stacked nets in a frame of that height.
int ColumnSide(int frameHeight);

}  // namespace StereonetFrameLayout
