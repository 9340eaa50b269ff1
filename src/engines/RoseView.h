#pragma once
// The eight views of the rose tab: which pictures it shows, in the order of the view lists (the
// tab's list and the options dialog's), and the one table that gives each its caption and the
// rules that depend on it. The stored option RoseView keeps a view's code, 0 to 7; nothing else
// tests a view's code.
#include <array>
#include <cstddef>
#include <optional>

#include "engines/RoseDiagram.h"

enum class RoseView : int {
  PlanesLinesStereonets = 0,    // "1 - Planes & lines: Roses & Stereonets"
  PlanesLinesPitchRake = 1,     // "2 - Planes & lines: Roses & Pitch + Rake"
  AxesPlungeAzimuth = 2,        // "3 - p,b,t axes: Plunge & Azimuth"
  AxesOrientationStereonet = 3, // "4 - p,b,t axes: Orientation & Stereonet"
  AxesAzimuthStereonet = 4,     // "5 - p,b,t axes: Azimuth & Stereonet"
  HorizontalStress = 5,         // "6 - SHmax, Shmin: Roses & Stereonets"
  ApparentDip = 6,              // "7 - Apparent dip along a section plane"
  BeddingCurrent = 7,           // "8 - Bedding, current direction"
};

inline constexpr int kRoseViewCount = 8;

// One row of the table.
struct RoseViewInfo {
  RoseView view;
  const char* caption;      // both view lists
  const char* shortCaption; // what the view shows, without its number
  bool sectionPlane;        // the view reads the section plane (apparent dips, rakes seen on it)
  std::array<RoseDiagram, 6> pictures;  // the diagram of each picture, in the pictures' order
};

// clang-format off
inline constexpr std::array<RoseViewInfo, kRoseViewCount> kRoseViews = {{
  {RoseView::PlanesLinesStereonets,    "1 - Planes & lines: Roses & Stereonets",   "Planes & lines: Roses & Stereonets",   false,
   {RoseDiagram::PlanesDip, RoseDiagram::PlanesStrike, RoseDiagram::PlanesNet, RoseDiagram::LinesPlunge, RoseDiagram::LinesAzimuth, RoseDiagram::LinesNet}},
  {RoseView::PlanesLinesPitchRake,     "2 - Planes & lines: Roses & Pitch + Rake", "Planes & lines: Roses & Pitch + Rake", false,
   {RoseDiagram::PlanesDip, RoseDiagram::PlanesDipDirection, RoseDiagram::LinesAzimuth, RoseDiagram::LinesPlunge, RoseDiagram::LinesPitch, RoseDiagram::LinesRake}},
  {RoseView::AxesPlungeAzimuth,        "3 - p,b,t axes: Plunge & Azimuth",         "p,b,t axes: Plunge & Azimuth",         false,
   {RoseDiagram::PaxesPlunge, RoseDiagram::BaxesPlunge, RoseDiagram::TaxesPlunge, RoseDiagram::PaxesAzim, RoseDiagram::BaxesAzim, RoseDiagram::TaxesAzim}},
  {RoseView::AxesOrientationStereonet, "4 - p,b,t axes: Orientation & Stereonet",  "p,b,t axes: Orientation & Stereonet",  false,
   {RoseDiagram::PaxesOrientation, RoseDiagram::BaxesOrientation, RoseDiagram::TaxesOrientation, RoseDiagram::PaxesNet, RoseDiagram::BaxesNet, RoseDiagram::TaxesNet}},
  {RoseView::AxesAzimuthStereonet,     "5 - p,b,t axes: Azimuth & Stereonet",      "p,b,t axes: Azimuth & Stereonet",      false,
   {RoseDiagram::PaxesAzim, RoseDiagram::BaxesAzim, RoseDiagram::TaxesAzim, RoseDiagram::PaxesNet, RoseDiagram::BaxesNet, RoseDiagram::TaxesNet}},
  {RoseView::HorizontalStress,         "6 - SHmax, Shmin: Roses & Stereonets",     "SHmax, Shmin: Roses & Stereonets",     false,
   {RoseDiagram::SHmaxRoseOrient, RoseDiagram::SHmaxNet, RoseDiagram::SHmaxNetRose, RoseDiagram::ShminRoseOrient, RoseDiagram::ShminNet, RoseDiagram::ShminNetRose}},
  {RoseView::ApparentDip,              "7 - Apparent dip along a section plane",   "Apparent dip along a section plane",   true,
   {RoseDiagram::PlanesStrike, RoseDiagram::PlanesDipDirection, RoseDiagram::PlanesNet, RoseDiagram::PlanesApparentDip, RoseDiagram::Unused, RoseDiagram::LinesRake}},
  {RoseView::BeddingCurrent,           "8 - Bedding, current direction",           "Bedding, current direction",           false,
   {RoseDiagram::Unused, RoseDiagram::Unused, RoseDiagram::CurrentDirectionRose, RoseDiagram::Unused, RoseDiagram::Unused, RoseDiagram::CurrentDirectionNet}},
}};
// clang-format on

// The code of a view, 0 to 7, as the lists index it and the options store it.
constexpr int RoseViewCode(RoseView v) { return static_cast<int>(v); }
// The view of a code; none outside 0 to 7.
constexpr std::optional<RoseView> RoseViewOf(int code) {
  if (code < 0 || code >= kRoseViewCount) return std::nullopt;
  return static_cast<RoseView>(code);
}
// A view's row of the table.
constexpr const RoseViewInfo& ViewInfo(RoseView v) {
  return kRoseViews[static_cast<std::size_t>(RoseViewCode(v))];
}
constexpr bool ReadsSectionPlane(RoseView v) { return ViewInfo(v).sectionPlane; }
// The diagram picture k (0 to 5) of a view draws; Unused outside 0 to 5.
constexpr RoseDiagram PictureDiagram(RoseView v, int k) {
  if (k < 0 || k > 5) return RoseDiagram::Unused;
  return ViewInfo(v).pictures[static_cast<std::size_t>(k)];
}

static_assert([] {
  for (int k = 0; k < kRoseViewCount; ++k)
    if (RoseViewCode(kRoseViews[static_cast<std::size_t>(k)].view) != k) return false;
  return true;
}(), "the table lists the views in the order of their codes");
