/*
 * Stores each input in a temporary file, has it parsed twice, and copies the parsed rows into a
 * grid. The first pass replaces and the second appends, both on the same grid, site and interface
 * object, so the append meets what the first pass left. Those three are made anew for every input,
 * while the message box service is installed once and reset.
 */
#include "FuzzReaders.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "fileformats/cOrvaneDataSheetInterface_ParsedFile.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace fuzzreaders {

const std::vector<std::string>& Readers() {
  static const std::vector<std::string> names = {"ovx", "txt", "csv", "dat", "xlsx", "xls",
                                                "rgf", "tsv", "bln", "dxf", "kml"};
  return names;
}

bool ReadIntoGrid(cOrvaneDataSheetInterface& io, const std::string& extension, const std::string& path,
                  bool append, SiteProperties& site, forms::Grid& grid) {
  auto read = io.ParseFile(extension, {site, append, grid.Cols()}, path);
  if (!read || read->Failed()) return false;
  auto& file = *read->file;
  // An append keeps the caller's site even when the file brings its own.
  if (!append && file.site) site = *file.site;
  file.lineamentOffset = append ? 7 : 0;
  // Rows count from 0, so the old row count is the first new row's index: with 10 rows, the first
  // goes to row 10.
  int r = grid.Rows();
  const auto take = [&](const cOrvaneDataSheetInterface::ParsedFile::Row& row) {
    grid.Rows(r + 1);
    // Cells are taken from index 1, and a row wider than the grid is cut at its last column, 48 of
    // 49.
    for (int c = 1; c <= row.width && c < grid.Cols(); ++c)
      grid.TextMatrix(r, c, row.cells[static_cast<std::size_t>(c)]);
    ++r;
  };
  for (const auto& row : file.rows) take(row);
  // Rows handed out one by one continue below the stored ones, since both loops advance the same
  // r.
  if (file.forEachRow) file.forEachRow(take);
  return true;
}

int Read(const std::string& reader, const std::uint8_t* data, std::size_t size) {
  static FakeMessageBox box;
  static ScopedService<MessageBox> guard(box);
  box.Reset();
  const std::string path =
      "/tmp/orvane_fuzz_" + std::to_string(::getpid()) + "." + reader;
  {
    // The inner scope closes the stream, so the bytes are in the file before it is parsed.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  forms::Grid g;
  g.Cols(49);
  g.Rows(3 + 2 + 5);
  g.FixedRows(3);
  g.FixedCols(1);
  g.TextMatrix(3, 4, "45");
  cOrvaneDataSheetInterface o;
  o.FooterRows(5);
  SiteProperties site{};
  std::string extension = "." + reader;
  for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const bool append : {false, true}) ReadIntoGrid(o, extension, path, append, site, g);
  std::remove(path.c_str());
  return 0;
}

}  // namespace fuzzreaders
