#pragma once
// Generated P-B-T data for the benchmarks: scattered normal faults whose kinematic axes lie
// around p 75/010, b 05/100, t 10/190.
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/processing/ProcessingSheetFixture.h"

namespace pbt_bench {

inline std::string Digits(int v, const char* format) {
  char b[8];
  std::snprintf(b, sizeof b, format, v);
  return b;
}

inline std::vector<processing_test::DataRow> Rows(int n) {
  namespace dg = DataGridColumns;
  std::vector<processing_test::DataRow> rows;
  rows.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    const int jitter = (i * 37) % 21 - 10, turn = (i * 53) % 31 - 15;
    processing_test::DataRow d = processing_test::Fault(
        "F" + std::to_string(i + 1), Digits(45 + jitter, "%02d"), Digits((100 + turn + 360) % 360, "%03d"),
        Digits(40 + jitter, "%02d"), Digits((100 + turn + 360) % 360, "%03d"), "NX");
    d[dg::colPPlunge] = Digits(75 + jitter / 2, "%02d");
    d[dg::colPAzimuth] = Digits((10 + turn + 360) % 360, "%03d");
    d[dg::colBPlunge] = Digits(5 + (jitter + 10) / 4, "%02d");
    d[dg::colBAzimuth] = Digits((100 + turn + 360) % 360, "%03d");
    d[dg::colTPlunge] = Digits(10 + (jitter + 10) / 3, "%02d");
    d[dg::colTAzimuth] = Digits((190 + turn + 360) % 360, "%03d");
    rows.push_back(d);
  }
  return rows;
}

}  // namespace pbt_bench
