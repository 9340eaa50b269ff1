#pragma once
// The data-file readers as fuzz targets: the bytes are written to a file of the reader's kind
// and read into the value a reader makes, whose rows are then put in a data grid shaped as the
// worksheet's, with every message box answered at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fileformats/cOrvaneDataSheetInterface.h"

namespace forms {
class Grid;
}

namespace fuzzreaders {

// The reader names: "ovx", "txt", "csv", "dat", "xlsx", "xls", "rgf", "tsv", "bln", "dxf", "kml".
const std::vector<std::string>& Readers();
// Reads the bytes with the named reader; always returns 0 (a fault shows as a sanitizer report).
int Read(const std::string& reader, const std::uint8_t* data, std::size_t size);
// Reads a file by its upper-case extension (".OVX", ...) and puts its rows and site texts in the
// grid, below its last row, as the data worksheet applies a read; false when it was refused.
bool ReadIntoGrid(cOrvaneDataSheetInterface& io, const std::string& extension, const std::string& path,
                  bool append, SiteProperties& site, forms::Grid& grid);

}  // namespace fuzzreaders
