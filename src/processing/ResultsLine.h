#pragma once
// The results text of a method tab: an optional header line of column words and the line of
// values (two on the rotation tab), fields separated by Tabs, lines by CR LF, never ending with
// a line break. The three inversion tabs share the column layout of their results, so that
// lines of many sites, subsets and methods line up when pasted or appended one under another.
//
// ResultsText is a pure function of the values; the worksheet gathers them from its site texts,
// its solution list, the used subsets and the result values of the tab's engine.
#include <array>
#include <string>

#include "processing/ProcessingTab.h"

namespace ResultsLine {

// Fields 1 to 9, the same on every tab.
struct Site {
  std::string Id, Long, Lat, Location, Context, Structure, Comment, Solution, Subsets;
};

// Fields 10 to 40 of the P-B-T, right dihedron and optimisation tabs, each as the tab shows it.
struct Inversion {
  std::string n, nt;
  std::array<std::string, 3> Axes;  // Sigma 1 to 3 as PP/AAA: cut into plunge and azimuth
  std::string R, RPrime, SHmax, Shmin;
  std::array<std::string, 3> AxisSD;  // standard deviations of Sigma 1 to 3
  std::string RPrimeSD, SHmaxSD, Regime, RegimeWords;
  std::array<std::string, 11> Statistics;  // fields 30 to 40 (the tab's own columns)
  std::array<std::string, 7> Quality;      // fields 41 to 47: n/nt, CLw, DTw, QRw, Plen, Slen, QRt
  std::string Options;                     // the method's options text, taken whole
};

// Fields 10 to 30 of the two lines of the rotation tab.
struct Rotation {
  std::string Count;                                  // number of selected data
  std::array<std::string, 6> OriginalAxes;            // S1pl, S1az, S2pl, S2az, S3pl, S3az
  std::array<std::string, 3> RotatedAxes;             // rotated Sigma 1 to 3 as PP/AAA
  std::string R;                                      // R of the current tensor (both lines)
  std::string OriginalSHmax, OriginalShmin, OriginalRPrime, OriginalRegime, OriginalRegimeWords;
  std::string RotatedSHmax, RotatedShmin, RotatedRPrime, RotatedRegime, RotatedRegimeWords;
  std::string R1Plunge, R1Azimuth, R1Angle, R2Plunge, R2Azimuth, R2Angle;
};

struct Values {
  ProcessingTab Tab = ProcessingTab::DataSheet;  // a tab without results gives the empty text
  Site site;
  Inversion inversion;  // the inversion tabs
  Rotation rotation;    // the rotation tab
};

// The results text; header: the line of column words first.
std::string ResultsText(const Values& v, bool header);

// Plunge and azimuth of an orientation text: its first two and its last three characters (a
// shorter text gives what it holds).
std::string PlungeOf(const std::string& orientation);
std::string AzimuthOf(const std::string& orientation);

}  // namespace ResultsLine
