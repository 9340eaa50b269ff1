#pragma once
// The eight views of the rose tab: which pictures it shows, in the order of the view lists (the
// tab's list and the options dialog's), with the captions both lists show. The options and the
// engine keep a view as its code, 0 to 7.
#include <array>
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

// The captions of the views, in list order.
inline constexpr std::array<const char*, kRoseViewCount> kRoseViewCaptions = {
    "1 - Planes & lines: Roses & Stereonets",  "2 - Planes & lines: Roses & Pitch + Rake",
    "3 - p,b,t axes: Plunge & Azimuth",        "4 - p,b,t axes: Orientation & Stereonet",
    "5 - p,b,t axes: Azimuth & Stereonet",     "6 - SHmax, Shmin: Roses & Stereonets",
    "7 - Apparent dip along a section plane",  "8 - Bedding, current direction"};

// The code of a view, 0 to 7, as the lists index it and the options store it.
constexpr int RoseViewCode(RoseView v) { return static_cast<int>(v); }
// The view of a code; none outside 0 to 7.
constexpr std::optional<RoseView> RoseViewOf(int code) {
  if (code < 0 || code >= kRoseViewCount) return std::nullopt;
  return static_cast<RoseView>(code);
}
