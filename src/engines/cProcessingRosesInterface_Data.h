#pragma once
// The values the rose tab works on, and what it makes of them.
//
// RoseInput     the six lists of the rose tab (planes, lines, current directions, axes, pitches,
//               rakes): values in degrees, weights, colours, minor subset digits and the grid row
//               of every entry, with the per-subset counts;
// RoseResult    per picture of the current view its tag, title, rose type, count and largest
//               class, and per plane the apparent dip text of the grid's column 18.
// MakeRoseInput and ComputeApparentDips are pure functions of these values.
#include <array>
#include <string>
#include <vector>

#include "engines/RoseDiagram.h"
#include "engines/RoseView.h"
#include "engines/TakenRow.h"
#include "engines/cDataList.h"

class cOrvaneSub;

struct RosePlane {
  float Dip = 0, DipDir = 0, Strike = 0;  // degrees, 0 to 90, 0 to 360, strike 0 to below 180
  float ApparentPl = 0, ApparentAz = 0;   // on the section plane, degrees, 0 to 90, 0 to below 360
  int Color = 0, Subset = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF; subset index, 0 to 9
};
struct RoseLine {
  float Plunge = 0, Azimuth = 0;  // degrees, 0 to 90 and 0 to 360
  std::string Sense;
  int Color = 0, Subset = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF; subset index, 0 to 9
};
struct RoseCurrent {
  float PlaneDip = 0, PlaneStrike = 0;  // the bedding, degrees, 0 to 90 and 0 to 360
  float Plunge = 0, Azimuth = 0;        // the current direction, degrees, 0 to 90, 0 to 360
  int Color = 0, Subset = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF; subset index, 0 to 9
};
struct RoseAxis {
  float Ppl = 0, Paz = 0, Bpl = 0, Baz = 0, Tpl = 0, Taz = 0;  // degrees, 0 to 90 and 0 to 360
  float SHmax = -1, Shmin = -1;  // azimuths, degrees, 0 to 360; -1: none
  int Color = 0, Subset = 0;  // colour, 32-bit BGR, 0 to 0xFFFFFF; subset index, 0 to 9
};
struct RoseAngle {
  float Angle = 0;  // degrees: a pitch 0 to 90, a rake 0 to 180
  int Subset = 0;  // subset index, 0 to 9
};

// A list of entries numbered from 1, each with its weight and its grid row.
template <class Entry>
using RoseList = cDataList<Entry>;

// A text the intake writes into a result column of a grid row.
struct RoseCell {
  int Row = 0, Col = 0;  // grid row and column, >= 1
  std::string Text;
};

struct RoseIntakeOptions {
  int WeightingMode = 0;  // code, 0 to 2
  bool Weighting = false;
  bool UseAllData = false;
  bool ColorBySubset = false;
  std::array<int, 10> SubsetColor{};  // per subset 0 to 9, colour, 32-bit BGR, 0 to 0xFFFFFF
};

struct RoseInput {
  RoseList<RosePlane> Planes;
  RoseList<RoseLine> Lines;
  RoseList<RoseCurrent> Currents;
  RoseList<RoseAxis> Axes;
  RoseList<RoseAngle> Pitches, Rakes;
  int SelectedCount = 0;  // count of selected rows, >= 0
  std::array<int, 10> SubsetDataCount{};  // count per subset 0 to 9, >= 0
  // Columns 15 (strike), 16 (pitch) and 17 (rake) of the rows read.
  std::vector<RoseCell> Cells;
  // The first failing step of the intake, empty when none failed.
  std::string Failure;
};

// Reads selected rows into the six lists; every failing step is recorded once in Failure and the
// value concerned keeps what it held.
RoseInput MakeRoseInput(const std::vector<TakenRow>& rows, const RoseIntakeOptions& options, cOrvaneSub& sub);

// The line in which each plane cuts the section plane dipping sectionDip towards
// sectionStrike + 90: plunge and azimuth (0 to below 360) into ApparentPl and ApparentAz.
void ComputeApparentDips(RoseList<RosePlane>& planes, float sectionDip, float sectionStrike, cOrvaneSub& sub);

// The rake of a rake rose: rakes above 90 turned back by 90, the others on by 270.
float ShiftedRake(float rake);
// The folded apparent dip of a plane on the 0-180 half rose.
float FoldedApparentDip(float apparentPl, float apparentAz, float sectionStrike);

struct RosePictureResult {
  std::string Tag, Title;
  RoseDiagram Diagram = RoseDiagram::Unused;
  int Count = 0;  // count of entries drawn, >= 0
  float FreqMax = 0;  // largest class, per cent, 0 to 100, of the last rose drawn
};

struct RoseResult {
  std::array<RosePictureResult, 6> Pictures;
  // Column 18 of the planes' rows.
  std::vector<RoseCell> Cells;
};

// The row of the diagram picture k of a view draws: the Unused row for a picture the view leaves
// empty and for one outside 0 to 5.
inline const RoseDiagramInfo& RoseViewTable(RoseView view, int picture) { return DiagramInfo(PictureDiagram(view, picture)); }
