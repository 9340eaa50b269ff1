#pragma once
// The data-file readers as fuzz targets: the bytes are written to a file of the reader's kind
// and read into a data grid shaped as the worksheet's, with every message box answered at once.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzzreaders {

// The reader names: "ovx", "txt", "csv", "dat", "xlsx", "xls", "rgf", "tsv", "bln", "dxf", "kml".
const std::vector<std::string>& Readers();
// Reads the bytes with the named reader; always returns 0 (a fault shows as a sanitizer report).
int Read(const std::string& reader, const std::uint8_t* data, std::size_t size);

}  // namespace fuzzreaders
