#include "FuzzReaders.h"

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "fileformats/cOrvaneDataSheetInterface.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace fuzzreaders {

const std::vector<std::string>& Readers() {
  static const std::vector<std::string> names = {"ovx", "txt", "csv", "dat", "xlsx", "xls",
                                                "rgf", "tsv", "bln", "dxf", "kml"};
  return names;
}

int Read(const std::string& reader, const std::uint8_t* data, std::size_t size) {
  static FakeMessageBox box;
  static ScopedService<MessageBox> guard(box);
  box.Reset();
  const std::string path =
      "/tmp/orvane_fuzz_" + std::to_string(::getpid()) + "." + reader;
  {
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
  for (const bool append : {false, true}) {
    if (reader == "dat")
      o.ReadDatOrvaneDataFile(site, g, path, append, 0);
    else if (reader == "xlsx" || reader == "xls")
      o.ReadExcelOrvaneDataFile(site, g, path, append, 0);
    else if (reader == "rgf")
      o.ReadSG2PSDataFile(site, g, path, append, 0);
    else if (reader == "tsv")
      o.ReadOrientDataFile(site, g, path, append, append ? 4 : 0);
    else if (reader == "bln")
      o.ReadBlnFile(site, g, path, append, 0);
    else if (reader == "dxf")
      o.ReadDXFFile(site, g, path, append, append ? 4 : 0);
    else if (reader == "kml")
      o.ReadKMLFile(site, g, path, append, 0);
    else
      o.ReadDataFile(site, g, path, append, append ? 4 : 0);
  }
  std::remove(path.c_str());
  return 0;
}

}  // namespace fuzzreaders
