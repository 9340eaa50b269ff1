#pragma once
// The values the statistics tab works on, and what it makes of them.
//
// StatInput     the planes, lines (or SHmax directions), SHmax data and lineaments, in degrees,
//               with weights, colours, axis plunges and the grid row of every datum;
// StatResult    per pane the mean orientation, Rm, Ka and cone angle, the mean intersection with
//               its count, the cluster flag, the limiting angle used, and the subsets of the last
//               separation; the lineaments' total length.
// MakeStatInput, StatDistribution, StatLineamentStatistics, StatSeparate, the report texts and
// StatAngularDistances are pure functions of these values.
#include <array>
#include <string>
#include <vector>

#include "engines/TakenRow.h"
#include "engines/cDataList.h"
#include "geometry/cOrvaneSub.h"

class cOrvaneStat;

struct StatDatum {
  // Plunge and azimuth, a plane's dip and dip direction, a lineament 0 and azimuth: degrees, 0 to 90, 0 to 360.
  float Pl = 0, Az = 0;
  float Strike = 0;            // planes: dip direction + 90, degrees, 0 to below 180
  float Length = 0;            // lineaments: length unit of the data, >= 0
  float SHmax = 0, Shmin = 0;  // horizontal-stress data: azimuths, degrees, 0 to 360
  float Ppl = -1, Bpl = -1, Tpl = -1;  // P, B and T plunges, degrees, 0 to 90, -1 for none
  int Color = 0;               // drawing colour, 32-bit BGR, 0 to 0xFFFFFF
  int Subset = 0;              // subset index of the last separation, 1 to 5, 0 for none
};
using StatList = cDataList<StatDatum>;

struct StatIntakeOptions {
  int WeightingMode = 0;  // code, 0 to 2
  bool Weighting = false;
  bool ColorBySubset = false;
  std::array<int, 10> SubsetColor{};  // per subset 0 to 9, colour, 32-bit BGR, 0 to 0xFFFFFF
};

struct StatInput {
  StatList Planes, Lines, SHmax, Lineaments;
  // Pane 1 holds the SHmax directions (plunge 0) instead of the lines.
  bool LinesAreSHmax() const { return SHmax.Count() > 0; }
};

// Reads the selected rows (grid order) into the lists; with SHmax data the line list is made of
// them. A text that is no number leaves its field at its start value.
StatInput MakeStatInput(const std::vector<TakenRow>& rows, const StatIntakeOptions& options);

struct StatSubsetResult {
  // Mean of the subset (a plane as dip and dip direction), degrees to a tenth, 0 to 90 and 0 to 360.
  float Pl = 0, Az = 0;
  float Rm = 0, Ka = 0, Cone = 0;  // Rm 0 to 1, Ka >= 0 dimensionless; cone degrees 0 to 90 (90 kept as 0)
  float N = 0;           // count of data in the subset, >= 0
  float Length = 0;      // lineaments: their total length, length unit of the data, >= 0
};

struct StatPaneResult {
  // Plunge 0 to 90, azimuth 0 to 360, cone 0 to 90 in degrees; Rm 0 to 1 and Ka >= 0 dimensionless.
  float MeanPl = 0, MeanAz = 0, MeanRm = 0, MeanKa = 0, MeanCone = 0;
  float InterPl = 0, InterAz = 0, InterRm = 0, InterKa = 0, InterCone = 0;  // as the line above: degrees, 0 to 360
  int IntersectionCount = 0;  // count, >= 0
  bool Cluster = true;
  // The limiting angle the intersections were taken with (the net counts them again with it), degrees, 0 to 90.
  float IntersectionLimit = 0;
  // True when that angle is the data's mean cone angle ("Mean cone angle" ticked).
  bool LimitIsMeanCone = false;
  // The last separation: subsets 1 to 5 (element 0 unused), the non-attributed count and length.
  std::array<StatSubsetResult, 6> Subsets{};
  int Nuclei = 0;  // count of nuclei, 0 to 5
  int AttributedCount = 0;  // count of data attributed, >= 0
  float NonAttributed = 0, NonAttributedLength = 0;  // count >= 0; length unit of the data, >= 0
};

struct StatResult {
  std::array<StatPaneResult, 2> Panes{};
  float LineamentLength = 0;  // total length of the lineaments, length unit of the data, >= 0
};

// Mean orientation, mean intersection and cluster flag of one list (planes through their poles),
// rounded as the reports show them. The pairs closer than the limit (the rounded cone angle
// with autoLimit) give no intersection; visit sees the pair loop's progress and intersections.
void StatDistribution(const StatList& list, bool planes, float limitAngle, bool autoLimit, cOrvaneStat& stat,
                      const cOrvaneSub::IntersectionVisit& visit, StatPaneResult& out);
// The length-weighted mean of the lineaments into out's mean values; returns their total length.
float StatLineamentStatistics(const StatList& lineaments, cOrvaneSub& sub, StatPaneResult& out);

// Separates the list around nuclei 1 to n (plunge and azimuth, or dip and dip direction for
// planes): each datum's Subset and out's subsets, counts and, for lineaments, lengths.
void StatSeparate(StatList& list, bool planes, bool lineaments, int n, const std::array<float, 6>& nucleusPl,
                  const std::array<float, 6>& nucleusAz, float limitAngle, cOrvaneStat& stat, StatPaneResult& out);

// Report texts (lines joined by CR LF, no break after the last line).
std::string StatPaneReport(int pane, const StatPaneResult& r, int count, bool shmax, float limitAngle);
std::string StatLineamentReport(const StatPaneResult& r, int count, float totalLength);
// The plane whose pole is the mean intersection of the lines; its Ka above 100 is rounded in r.
std::string StatPlaneFromLinesReport(StatPaneResult& r, int lineCount, cOrvaneSub& sub);
std::string StatSeparationReport(const StatPaneResult& r, const std::array<float, 6>& nucleusPl,
                                 const std::array<float, 6>& nucleusAz, int dataCount, bool lineaments);
// A length as the reports write it: 1 decimal above 100, 2 above 10, 3 above 1, else 4.
std::string StatLengthText(float length);

// A text the writer puts into a result cell.
struct StatCell {
  int Row = 0, Col = 0;  // grid row and column, >= 1
  std::string Text;
};
// Each datum's angular distances (to the subset means in separation mode, subsets 1 to
// nSubsets; to the pane's mean in distribution mode, nSubsets 0) and its subset in column 20.
std::vector<StatCell> StatAngularDistances(const StatList& list, int pane, bool planes, bool lineaments, int nSubsets,
                                           const StatPaneResult& r, cOrvaneSub& sub);
