#pragma once
// The stereonet image digitiser's computations on values: the net from the defining gesture, the
// inside test, the point sequence of each digitising type, the geometry of the lines and planes
// read off the net, the results grid's captions and codes, the rows handed to a data worksheet,
// and the viewport's layout and zoom sizes. No form, no picture.
#include <array>
#include <optional>
#include <string>
#include <utility>

class cOrvaneSub;

namespace mDigitizer {

// ---- net definition ---------------------------------------------------------------------------

// Centre and radius of the net in picture pixels (Y of the centre a whole pixel).
struct Net {
  float cx = 0;
  int cy = 0;
  float r = 0;
};
// The net while the second point is dragged: mode 0 the press was the centre, mode 1 the press was
// on the border and the cursor is the centre, mode 2 the press and the cursor are opposite border
// points. pressX, pressY are the pressed point (Y already whole); held is the net before the move
// (mode 0 keeps its centre). Y values are rounded with halves to the even pixel.
Net NetFromDrag(int mode, float pressX, int pressY, float x, float y, const Net& held);
// A point is inside the net when its distance to the centre is not greater than the radius.
bool InsideNet(const Net& net, float x, float y);
// Y of a press in whole pixels, halves to the even pixel.
int WholePixel(float y);

// ---- point sequence ---------------------------------------------------------------------------

enum class PointEvent { Press, Move, Release };
// What a mouse event does at a point index for a digitising option (0 to 5; subMode the
// great-circle sub-mode 0 to 2): whether the type acts at all, the point index after it, and
// whether the datum is complete and recorded (the index then returns to 1).
struct Step {
  bool acts = false;
  int next = 0;
  bool record = false;
};
Step PointStep(int digitType, int subMode, PointEvent e, int pointIndex);
// The type code of an option and sub-mode: "1", "4", "4P", "5", "7" or "8".
std::string TypeCode(int digitType, int subMode);

// ---- geometry (lower-hemisphere lines, angles in degrees) -----------------------------------

struct Orientation {
  float a = 0;  // plunge or dip
  float b = 0;  // azimuth or dip direction
};
Orientation PoleOfPlane(cOrvaneSub& sub, Orientation plane);
Orientation PlaneOfPole(cOrvaneSub& sub, Orientation pole);
// Normalised cross product of two lines, read as a downward line.
Orientation CommonNormal(cOrvaneSub& sub, Orientation l1, Orientation l2);
// The line projected into the plane (a line 0/0 is left as it is).
Orientation ProjectIntoPlane(cOrvaneSub& sub, Orientation plane, Orientation line);
// "N" when the line lies on the side of the plane away from its downward pole, "I" on the pole's
// side, "X" on the plane.
std::string SideLetter(cOrvaneSub& sub, Orientation line, Orientation plane);
// Slip code of a great circle with slip line released on the cursor line: "XX" on the plane,
// else the two letters of the dip-slip and strike-slip senses.
std::string GreatCircleSlip(cOrvaneSub& sub, Orientation plane, Orientation line, Orientation cursor);
// "N" (extensional) when the cursor lies on the pole's side of one plane and the far side of the
// other, "I" (compressional) when on the same side of both.
std::string QuadrantMechanism(cOrvaneSub& sub, Orientation planeA, Orientation planeB, Orientation cursor);
// Slip sense of a tangent lineation from the slip-sense point (already projected into the
// movement plane): "X" within 10 degrees of the fault's pole, "I" when both angles are acute.
std::string TangentSlip(cOrvaneSub& sub, Orientation plane, Orientation slipLine, Orientation point);

// ---- texts ------------------------------------------------------------------------------------

// A read-out number: rounded to two decimals, shortest form, the locale's decimal sign.
std::string ReadoutNumber(float v);
// "label" a " / " b.
std::string Readout(const std::string& label, Orientation o);
// Identifier of the datum numbered n.
std::string DigitizedId(int n, bool faultIdConstruction, const std::string& outcropCode,
                        const std::string& idPrefix);
// The slip sense written to the worksheet from the results grid's code and type.
std::string TransferSlipSense(const std::string& code, const std::string& typeCode);
// Normal and reverse senses swapped (with the strike-slip letter), "X" of a beach ball to "E".
std::string InvertedSlipCode(const std::string& code);
// Header rows 0 and 1 of results columns 2 to 5 for a type code and data format; an empty
// optional leaves the cell as it was.
using CaptionRows = std::array<std::array<std::optional<std::string>, 4>, 2>;
CaptionRows ResultsColumnCaptions(const std::string& typeCode, const std::string& dataFormat);

// ---- viewport ---------------------------------------------------------------------------------

constexpr int kFrameSide = 5500;   // the viewport's largest side (twips)
constexpr int kFrameMargin = 480;  // the usable area is the frame less this
constexpr int kBar = 255;          // scroll bar thickness and the corner button's side
constexpr int kZoomBound = 348;    // pixels beyond which centring, zoom out and bars are offered
constexpr long long kImageLimit = 128LL * 1024 * 1024;  // bytes a picture may take (4 per pixel)

struct ViewportLayout {
  int frameWidth = kFrameSide, frameHeight = kFrameSide;
  int picLeft = 0, picTop = 0;
  bool hBar = false, vBar = false, corner = false;
  int hLeft = 0, hTop = 0, hWidth = 0;
  int vLeft = 0, vTop = 0, vHeight = 0;
  int hMax = 0, vMax = 0, hLarge = 0, vLarge = 0;
};
// The layout for a picture box of picW x picH twips (0 x 0 without picture) at the scroll
// values given, in a viewport of at most sideW x sideH twips (larger in a maximised window). A
// large change of 0 (maximum under 100) is left to the caller to skip.
ViewportLayout LayoutViewport(int picW, int picH, int hValue, int vValue, int sideW = kFrameSide,
                              int sideH = kFrameSide);
// The picture's size after a zoom by factor (positive enlarges, negative reduces).
std::pair<int, int> ZoomedSize(int w, int h, float factor);
// Whether an enlargement by 1.5 stays within the picture size limit.
bool CanZoomIn(int w, int h);
bool LargePicture(int w, int h);

}  // namespace mDigitizer
