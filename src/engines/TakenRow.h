#pragma once
// One row an engine's intake takes in, as the worksheet's rows hold it (texts, as the grid shows
// them): what the stereonet, rose, statistics and rotation intakes read, each the parts it needs.
// TakenRows.h reads them.
#include <array>
#include <string>

struct TakenRow {
  int Row = 0;                      // grid row, >= 1
  std::string Key;                  // column 1, the row key
  std::string Id;                   // column 3
  std::string Type;                 // column 4, data type code
  std::string Plane, Line;          // columns 5 and 6 (a lineament's azimuth and length)
  std::string Sense;                // column 7
  std::string WeightFactor;         // column 9
  std::string Activation;           // column 10
  std::string WorkingIndex;         // column 14
  std::array<std::string, 8> Axes;  // columns 25 to 32: p, b, t plunge and azimuth, SHmax, Shmin
  std::string Regime;               // column 34
  long long ForeColor = 0;          // text colour, 32-bit BGR, 0 to 0xFFFFFF (system colours negative)

  const std::string& AxisPlunge(int k) const { return Axes[static_cast<std::size_t>(2 * k)]; }  // k 0 p, 1 b, 2 t
  const std::string& SHmax() const { return Axes[6]; }
  const std::string& Shmin() const { return Axes[7]; }
};
