#pragma once
// A generated data file of strike-slip faults, as the large-data road reads it: steep planes of
// any strike (dips 65 to 89), each with a slip line pitched up to 20 degrees from the strike,
// dextral or sinistral, seeded by the count so that every run reads the same data. Written as an
// own data file (input columns 1 to 14, magnetic north 0W) through the file writer.
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "datasheet/GridRowTexts.h"
#include "datasheet/cDataSheetFileIO.h"
#include "platform/forms/Grid.h"

namespace testsupport {

inline std::vector<std::vector<std::string>> StrikeSlipRows(int n) {
  const double rad = std::acos(-1.0) / 180.0;
  auto digits = [](int v, std::size_t width) {
    std::string s = std::to_string(v);
    return std::string(s.size() < width ? width - s.size() : 0, '0') + s;
  };
  std::mt19937 random(20261216u + static_cast<unsigned>(n));
  std::uniform_int_distribution<int> dipOf(65, 89), dirOf(0, 359), pitchOf(0, 20), senseOf(0, 1);
  std::vector<std::vector<std::string>> rows;
  rows.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int dip = dipOf(random), dir = dirOf(random), pitch = pitchOf(random);
    const bool dextral = senseOf(random) != 0;
    // East, north, down: the strike (dip direction less 90) turned down the plane by the pitch.
    const double a = dir * rad, d = dip * rad, r = pitch * rad;
    const double east = std::cos(r) * -std::cos(a) + std::sin(r) * std::cos(d) * std::sin(a);
    const double north = std::cos(r) * std::sin(a) + std::sin(r) * std::cos(d) * std::cos(a);
    const double down = std::sin(r) * std::sin(d);
    const int plunge = static_cast<int>(std::lround(std::asin(down) / rad));
    const int azimuth = (static_cast<int>(std::lround(std::atan2(east, north) / rad)) + 360) % 360;
    rows.push_back({"S" + std::to_string(i + 1), "11", "1", digits(dip, 2), digits(dir, 3), digits(plunge, 2),
                    digits(azimuth, 3), dextral ? "D" : "S", "C", "1,0", "2", "2", "1,0", ""});
  }
  return rows;
}

// Writes an own data file of n rows at path, row r's input columns 1 to 14 given by row(r), with
// the magnetic declination given and the five footer rows the worksheet keeps; false when it could
// not be written.
template <class RowOf>
bool WriteRowsFile(const std::string& path, int n, RowOf row, const std::string& declination) {
  forms::Grid g;
  g.Cols(49);
  g.Rows(3 + n + 5);
  g.FixedRows(3);
  g.FixedCols(1);
  for (int r = 0; r < n; ++r) {
    g.TextMatrix(3 + r, 0, std::to_string(r + 1));
    const auto& cells = row(r);
    for (std::size_t c = 0; c < cells.size(); ++c) g.TextMatrix(3 + r, static_cast<int>(c) + 1, cells[c]);
  }
  for (int r = 3 + n; r < g.Rows(); ++r) g.TextMatrix(r, 0, "  ");
  SiteProperties props{};
  props[6] = declination;
  props[15] = "11";
  cDataSheetFileIO io;
  io.FooterRows(5);
  return io.SaveToTXTCSVFile(props, GridRowTexts(g), path);
}

// The same, of the rows given.
inline bool WriteRowsFile(const std::string& path, const std::vector<std::vector<std::string>>& rows,
                          const std::string& declination) {
  return WriteRowsFile(
      path, static_cast<int>(rows.size()), [&rows](int r) -> const std::vector<std::string>& {
        return rows[static_cast<std::size_t>(r)];
      },
      declination);
}

// Writes the file of n strike-slip faults at path; false when it could not be written.
inline bool WriteStrikeSlipFile(const std::string& path, int n) { return WriteRowsFile(path, StrikeSlipRows(n), "0W"); }

}  // namespace testsupport
