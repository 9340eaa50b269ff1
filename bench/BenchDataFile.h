#pragma once
// Writes a generated own data file for the data worksheet benchmarks, once per run: `rows` rows
// whose input columns 1 to 14 come from `row`, numbered from 1, with a magnetic north of 0W
// and the five footer rows the worksheet keeps.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/StrikeSlipFile.h"

namespace datasheet_bench {

inline std::string WriteDataFile(const std::string& name, int rows,
                                 std::vector<std::string> (*row)(int)) {
  const std::string p = (std::filesystem::temp_directory_path() / name).string();
  testsupport::WriteRowsFile(p, rows, row, "0W");
  return p;
}

// Writes a generated own data file of `rows` fault-slip rows with their compiled columns filled
// (identifiers of `idDigits` digits), as a large field file holds them; returns its path.
inline std::string WriteCompiledOvx(const std::string& name, int rows, int idDigits) {
  const std::string p = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream out(p, std::ios::binary);
  out << "OVX (Tab delimited) Orvane Data File : \t\t\t\t\t" << p << "\r\n";
  out << "Site properties\r\n";
  for (int k = 0; k < 16; ++k) out << " Site line " << k << "\t\t\t\t\tvalue " << k << "\t\r\n";
  out << "\r\n";
  for (int k = 0; k < 3; ++k) {
    for (int c = 1; c <= 47; ++c) out << (c > 1 ? "\t" : "") << " Heading " << c;
    out << "\r\n";
  }
  char buf[512];
  for (int r = 1; r <= rows; ++r) {
    const int dip = 10 + r % 80, dir = (r * 37) % 360, pl = r % 60, az = (r * 53) % 360;
    std::snprintf(buf, sizeof buf,
                  "%0*d\t11\t1\t%02d\t%03d\t%02d\t%03d\tN\tC\t2,0\t2\t2\t1,0\tsite %d wall"
                  "\t%02d\t%03d\t%02d\t%03d\tNS\t1,0\t1,0\t\t\t\t\t\t\t\t%03d\t%02d\t-%03d\t%02dW"
                  "\t\t\t\t\t%02d\t%03d\t%02d\t%03d\t%02d\t%03d\t%03d\t%03d\tNF\t3\t0\r\n",
                  idDigits, r, dip, dir, pl, az, r % 97, dip, dir, pl, az, (dir + 270) % 360, dip,
                  pl + 30, pl, pl, (az + 180) % 360, 90 - pl, dir, 10, az, az, (az + 90) % 360);
    out << buf;
  }
  // The sections the reader takes whole, each with its heading and no entry: a file that ends
  // before one of them is incomplete and reads nothing.
  out << "\r\nBegin Subset Properties\r\nIndex\tLabel\tColor Code\tSelected\r\n"
         "End Subset Properties\r\n"
         "Begin Solution Properties\r\nSolution name\tMethod\tSigma1\tSigma2\tSigma3\tR\tPsi\tSubsets"
         "\tComments\tInit_Data\tProcess_Param\r\nEnd Solution Properties\r\n"
         "Begin Minor Subset Group Properties\r\nSubset\tLabel\tSelected\tColor\r\n"
         "End Minor Subset Group Properties\r\n";
  return p;
}

}  // namespace datasheet_bench
