#pragma once
// The values the stereonet tab works on, and what it makes of them.
//
// StereoInput     the data (planes and lines in degrees, slip code, weight, colour, kinematic
//                 axes, SHmax and Shmin, regime class), the plane-strike rose lists, the
//                 lineaments, the grid row of every datum and the count of selected rows;
// StereoResult    what the last drawings left: the largest classes of the two roses, the net's
//                 centre and radius, the Frohlich triangle and the count of data placed in it.
// The functions below are pure: colours, filters, ticks, details, the triangle's geometry, the
// cursor's distances to the triangle's corners and the search of the datum under the cursor.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engines/TakenRow.h"
#include "engines/cDataRowLinks.h"

struct EngineSettings;

struct StereoDatum {
  int DataIndex = 0;  // column 1, row key, >= 1
  std::string Id;
  int Type = 0;  // data type code, 1 to 12
  float PlaneDip = 0, PlaneDipDirection = 0, PlaneStrike = 0;  // degrees, 0 to 90, 0 to 360, 0 to 180
  float LinePlunge = 0, LineAzimuth = 0;  // degrees, 0 to 90 and 0 to 360
  std::string SlipSense;
  float Weight = 1;  // dimensionless, >= 0
  int Color = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF
  int Activation = 0;  // activation type code, 0 to 3
  // Degrees, plunges 0 to 90, azimuths 0 to 360; -1: no such axis (azimuths of missing axes stay 0).
  float PPl = -1, PAz = 0, BPl = -1, BAz = 0, TPl = -1, TAz = 0;
  float SHmax = -1, Shmin = -1;  // azimuths, degrees, 0 to 360; -1: none
  std::string Regime;
};

struct StereoIntakeOptions {
  bool Weighting = false;
  bool ColorBySubset = false;
  std::array<int, 10> SubsetColor{};  // per subset 0 to 9, colour, 32-bit BGR, 0 to 0xFFFFFF
};

struct StereoInput {
  std::vector<StereoDatum> Data{StereoDatum{}};  // 1..DataCount()
  // Strike and weight of each datum of type 7 or less, in data order (1..RoseStrikeCount()).
  std::vector<float> RoseStrike{0.0f}, RoseWeight{0.0f};
  // Lineaments (types 11, 12) 1..LineamentCount(): azimuth, degrees 0 to 360; length >= 0.
  std::vector<float> LineamentAzimuth{0.0f}, LineamentLength{0.0f};
  cDataRowLinks Rows;      // grid row of each datum
  int SelectedCount = 0;   // count of selected rows read, of any type, >= 0
  int FailedSteps = 0;     // count of steps that could not convert a value, >= 0

  int DataCount() const { return static_cast<int>(Data.size()) - 1; }
  int RoseStrikeCount() const { return static_cast<int>(RoseStrike.size()) - 1; }
  int LineamentCount() const { return static_cast<int>(LineamentAzimuth.size()) - 1; }
};

// Reads the selected rows into the lists (rows already filtered: shown and marked "True").
StereoInput MakeStereoInput(const std::vector<TakenRow>& rows, const StereoIntakeOptions& options);

// The colour of a datum's marks: its Frohlich colour (grey for class "XF", black without all
// three axes) when colouring by Frohlich class, else its own colour with the palette on, else
// black.
int StereoDatumColour(const StereoDatum& d, const EngineSettings& s);
// Whether a datum's kinematic axes and horizontal stress directions are drawn (and highlighted).
bool StereoAxesShown(const StereoDatum& d, bool useAllData);
// Whether the rim ticks and the roses' details are drawn: no data plotted and a rose shown.
bool StereoRosesOnly(const EngineSettings& s, int dataCount, int lineamentCount);

struct StereoTick {
  int Angle = 0;  // degrees counter-clockwise from +x, 0 to 360
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // picture's scale units, >= 0
};
// The 32 ticks outside the rim, every 10 degrees but at the multiples of 90.
std::vector<StereoTick> StereoRimTicks(float cx, float cy, float R);

struct StereoTextLine {
  float X = 0, Y = 0;  // picture's scale units, >= 0
  std::string Text;
};
// The details beside the net, u being the picture's scale height / 430.
std::vector<StereoTextLine> StereoDetailLines(const EngineSettings& s, int dataCount, int lineamentCount, float u);

// The Frohlich triangle of a picture of that scale size: centre (its centroid), side, height and
// vertices 1 (lower left), 2 (top), 3 (lower right).
struct FrohlichTriangle {
  float Cx = 0, Cy = 0, Side = 0, Height = 0;  // picture's scale units, >= 0
  std::array<float, 4> VertexX{}, VertexY{};  // 1..3, picture's scale units, >= 0
};
FrohlichTriangle MakeFrohlichTriangle(float scaleWidth, float scaleHeight);
// The cursor's distances to the three corners, in sides; 2 marks a corner the cursor cannot be
// near (below the base, or within 0.5 radians of the vertical through corner 1 or 3).
std::array<float, 4> FrohlichCornerDistances(const FrohlichTriangle& t, float x, float y);

struct StereoPickOptions {
  bool PlotData = false, TangentLineation = false, DisplayPoles = false, DisplayGreatCircles = false;
  bool DisplayPBTaxes = false, DisplayPaxis = false, DisplayBaxis = false, DisplayTaxis = false;
};
// The datum nearest to the line (plunge, azimuth) within the tolerance in degrees, 0 for none:
// among planes the strictly nearest wins; the first line nearer than everything before it ends
// the search.
int ClosestNetDatum(const StereoInput& in, const StereoPickOptions& o, float plunge, float azimuth, float tolerance);
// The first datum of type 1 to 7 with all three axes whose point in the triangle lies within 3
// units of the offsets (dx, dy) from its centre; project gives a point's offsets.
int ClosestTriangleDatum(const StereoInput& in, float dx, float dy,
                         const std::function<void(float, float, float, float&, float&)>& project);

struct StereoResult {
  float FreqMaxPlanes = 0, FreqMaxLineaments = 0;  // largest rose classes, per cent, 0 to 100
  float NetCx = 0, NetCy = 0, NetRadius = 0;        // the net on picture 0, scale units, >= 0
  FrohlichTriangle Triangle;                          // the triangle as last drawn
  int FrohlichPlotted = 0;                            // count of data in the triangle, >= 0
};
