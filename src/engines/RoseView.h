#pragma once
// The eight views of the rose tab: which pictures it shows, in the order of the view lists (the
// tab's list and the options dialog's), and the one table that gives each its caption and the
// rules that depend on it. The stored option RoseView keeps a view's code, 0 to 7; nothing else
// tests a view's code.
#include <array>
#include <cstddef>
#include <optional>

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
};

// clang-format off
inline constexpr std::array<RoseViewInfo, kRoseViewCount> kRoseViews = {{
  {RoseView::PlanesLinesStereonets,    "1 - Planes & lines: Roses & Stereonets",   "Planes & lines: Roses & Stereonets",   false},
  {RoseView::PlanesLinesPitchRake,     "2 - Planes & lines: Roses & Pitch + Rake", "Planes & lines: Roses & Pitch + Rake", false},
  {RoseView::AxesPlungeAzimuth,        "3 - p,b,t axes: Plunge & Azimuth",         "p,b,t axes: Plunge & Azimuth",         false},
  {RoseView::AxesOrientationStereonet, "4 - p,b,t axes: Orientation & Stereonet",  "p,b,t axes: Orientation & Stereonet",  false},
  {RoseView::AxesAzimuthStereonet,     "5 - p,b,t axes: Azimuth & Stereonet",      "p,b,t axes: Azimuth & Stereonet",      false},
  {RoseView::HorizontalStress,         "6 - SHmax, Shmin: Roses & Stereonets",     "SHmax, Shmin: Roses & Stereonets",     false},
  {RoseView::ApparentDip,              "7 - Apparent dip along a section plane",   "Apparent dip along a section plane",   true},
  {RoseView::BeddingCurrent,           "8 - Bedding, current direction",           "Bedding, current direction",           false},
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

static_assert([] {
  for (int k = 0; k < kRoseViewCount; ++k)
    if (RoseViewCode(kRoseViews[static_cast<std::size_t>(k)].view) != k) return false;
  return true;
}(), "the table lists the views in the order of their codes");
