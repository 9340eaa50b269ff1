#pragma once
// The diagrams the pictures of the rose tab draw, and the one table that gives each its tag,
// title and the rules that depend on it: which list of data it counts, its frame, whether it is
// a rose in a full circle or a small net, and whether it marks the section plane's strike. The
// views (RoseView.h) name the diagram of each of their six pictures; nothing tests a diagram's
// code.
#include <array>
#include <cstddef>

enum class RoseDiagram : int {
  Unused = -1,  // a picture its view leaves empty
  PlanesDip = 0,
  PlanesStrike = 1,
  PlanesNet = 2,
  LinesPlunge = 3,
  LinesAzimuth = 4,
  LinesNet = 5,
  PaxesPlunge = 6,
  PaxesAzim = 7,
  PaxesNet = 8,
  BaxesPlunge = 9,
  BaxesAzim = 10,
  BaxesNet = 11,
  TaxesPlunge = 12,
  TaxesAzim = 13,
  TaxesNet = 14,
  SHmaxRoseOrient = 15,
  SHmaxNet = 16,
  SHmaxNetRose = 17,
  ShminRoseOrient = 18,
  ShminNet = 19,
  ShminNetRose = 20,
  PlanesDipDirection = 21,
  LinesPitch = 22,
  LinesRake = 23,
  PlanesApparentDip = 24,
  PaxesOrientation = 25,
  BaxesOrientation = 26,
  TaxesOrientation = 27,
  CurrentDirectionRose = 30,
  CurrentDirectionNet = 31,
};

// The list of data a diagram draws and counts in its title.
enum class RoseDataList : unsigned char { Planes, Lines, Currents, Axes, Pitches, Rakes };

// The frame around a diagram: a quarter circle (angles from the horizontal), a half circle
// (apparent dips) or a full circle.
enum class RoseFrame : unsigned char { Quarter, Half, Full };

// One row of the table.
struct RoseDiagramInfo {
  RoseDiagram diagram;
  const char* tag;      // the picture's tag and tip, the export's name
  const char* caption;  // the title: caption, count, noun
  const char* noun;
  RoseDataList list;
  RoseFrame frame;
  bool roseInCircle;    // a rose of directions: its frame shows the rose's radius
  bool net;             // a small net with one symbol per datum
  bool sectionStrike;   // along a section plane, marks the plane's strike
};

// clang-format off
inline constexpr std::array<RoseDiagramInfo, 31> kRoseDiagrams = {{
  //  diagram                              tag                     caption                 noun               list                    frame               rose   net    section
  {RoseDiagram::Unused,               "Unused",               "",                     "",                RoseDataList::Axes,     RoseFrame::Full,    false, false, false},
  {RoseDiagram::PlanesDip,            "PlanesDip",            "Dip angle of ",        " planes",         RoseDataList::Planes,   RoseFrame::Quarter, false, false, false},
  {RoseDiagram::PlanesStrike,         "PlanesStrike",         "Strike direction of ", " planes",         RoseDataList::Planes,   RoseFrame::Full,    true,  false, true},
  {RoseDiagram::PlanesNet,            "PlanesNet",            "Stereonet of ",        " Planes",         RoseDataList::Planes,   RoseFrame::Full,    false, true,  false},
  {RoseDiagram::LinesPlunge,          "LinesPlunge",          "Plunge angle of ",     " lines",          RoseDataList::Lines,    RoseFrame::Quarter, false, false, false},
  {RoseDiagram::LinesAzimuth,         "LinesAzimuth",         "Azimuth of ",          " lines",          RoseDataList::Lines,    RoseFrame::Full,    true,  false, false},
  {RoseDiagram::LinesNet,             "LinesNet",             "Stereonet of ",        " lines",          RoseDataList::Lines,    RoseFrame::Full,    false, true,  false},
  {RoseDiagram::PaxesPlunge,          "PaxesPlunge",          "Plunge angle of ",     " p axes",         RoseDataList::Axes,     RoseFrame::Quarter, false, false, false},
  {RoseDiagram::PaxesAzim,            "PaxesAzim",            "Azimuth of ",          " p axes",         RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::PaxesNet,             "PaxesNet",             "Stereonet of ",        " p axes",         RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::BaxesPlunge,          "BaxesPlunge",          "Plunge angle of ",     " b axes",         RoseDataList::Axes,     RoseFrame::Quarter, false, false, false},
  {RoseDiagram::BaxesAzim,            "BaxesAzim",            "Azimuth of ",          " b axes",         RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::BaxesNet,             "BaxesNet",             "Stereonet of ",        " b axes",         RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::TaxesPlunge,          "TaxesPlunge",          "Plunge angle of ",     " t axes",         RoseDataList::Axes,     RoseFrame::Quarter, false, false, false},
  {RoseDiagram::TaxesAzim,            "TaxesAzim",            "Azimuth of ",          " t axes",         RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::TaxesNet,             "TaxesNet",             "Stereonet of ",        " t axes",         RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::SHmaxRoseOrient,      "SHmaxRoseOrient",      "Rose of ",             " SHmax",          RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::SHmaxNet,             "SHmaxNet",             "Stereonet of ",        " SHmax",          RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::SHmaxNetRose,         "SHmaxNetRose",         "Net + Rose of ",       " SHmax",          RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::ShminRoseOrient,      "ShminRoseOrient",      "Rose of ",             " Shmin",          RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::ShminNet,             "ShminNet",             "Stereonet of ",        " Shmin",          RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::ShminNetRose,         "ShminNetRose",         "Net + Rose of ",       " Shmin",          RoseDataList::Axes,     RoseFrame::Full,    false, true,  false},
  {RoseDiagram::PlanesDipDirection,   "PlanesDipDirection",   "Dip direction of ",    " planes",         RoseDataList::Planes,   RoseFrame::Full,    true,  false, true},
  {RoseDiagram::LinesPitch,           "LinesPitch",           "Pitch angle of ",      " lines",          RoseDataList::Pitches,  RoseFrame::Quarter, false, false, false},
  {RoseDiagram::LinesRake,            "LinesRake",            "Rake angle of ",       " lines",          RoseDataList::Rakes,    RoseFrame::Full,    true,  false, true},
  {RoseDiagram::PlanesApparentDip,    "PlanesApparentDip",    "Apparent dip of ",     " planes",         RoseDataList::Planes,   RoseFrame::Half,    false, false, false},
  {RoseDiagram::PaxesOrientation,     "PaxesOrientation",     "Orientation of ",      " p axes",         RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::BaxesOrientation,     "BaxesOrientation",     "Orientation of ",      " b axes",         RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::TaxesOrientation,     "TaxesOrientation",     "Orientation of ",      " t axes",         RoseDataList::Axes,     RoseFrame::Full,    true,  false, false},
  {RoseDiagram::CurrentDirectionRose, "CurrentDirectionRose", "Azimuth of ",          " current dir.",   RoseDataList::Currents, RoseFrame::Full,    true,  false, false},
  {RoseDiagram::CurrentDirectionNet,  "CurrentDirectionNet",  "Stereonet of ",        " current dir.",   RoseDataList::Currents, RoseFrame::Full,    false, true,  false},
}};
// clang-format on

// A diagram's row of the table.
constexpr const RoseDiagramInfo& DiagramInfo(RoseDiagram d) {
  for (const RoseDiagramInfo& info : kRoseDiagrams)
    if (info.diagram == d) return info;
  return kRoseDiagrams.front();
}

static_assert([] {
  for (std::size_t i = 0; i < kRoseDiagrams.size(); ++i)
    for (std::size_t j = i + 1; j < kRoseDiagrams.size(); ++j)
      if (kRoseDiagrams[i].diagram == kRoseDiagrams[j].diagram) return false;
  return true;
}(), "each diagram has one row");
