#pragma once
// A data grid shaped as a fresh worksheet's (one empty data row, five footer rows), the interface
// object reading into it, the message boxes recorded, and a scratch folder for the files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <utility>
#include <string>
#include <vector>

#include "DataFileTestSupport.h"
#include "datasheet/cDataSheetFileIO.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/Grid.h"
#include "platform/services/FakeMessageBox.h"
#include "platform/services/Services.h"

namespace testdata {

class ExchangeFile : public ::testing::Test {
 protected:
  FakeMessageBox box;
  ScopedService<MessageBox> boxGuard{box};
  ScratchFolder folder;
  forms::Grid g;
  cDataSheetFileIO o;
  SiteProperties site{};

  void SetUp() override {
    ShapeGrid(g, 1);
    o.FooterRows(kFooterRows);
  }

  // Cell of data row k (from 1).
  std::string Cell(int k, int c) const { return g.TextMatrix(g.FixedRows() - 1 + k, c); }
  // Azimuth (degrees from north) and length of the segment of data row k.
  std::pair<double, double> Segment(int k) const {
    auto v = [&](int c) { return static_cast<double>(mOrvaneMain::SingleFromString(Cell(k, c))); };
    const double dx = v(6) - v(4), dy = v(7) - v(5);
    double az = std::atan2(dx, dy) * 180.0 / 3.14159265358979323846;
    if (az < 0) az += 360;
    return {az, std::hypot(dx, dy)};
  }
  int DataRows() const { return g.Rows() - g.FixedRows() - kFooterRows; }
  std::vector<std::string> Ids() const {
    std::vector<std::string> v;
    for (int k = 1; k <= DataRows(); ++k) v.push_back(Cell(k, 1));
    return v;
  }

  // Writes the bytes to a file of the scratch folder and reads it with the reader of its kind.
  std::string Put(const std::string& name, const std::string& bytes) {
    const std::string path = folder.File(name);
    WriteAll(path, bytes);
    return path;
  }
  void ReadAs(const std::string& path, bool append = false, int insertAt = 0) {
    const std::string ext = path.substr(path.rfind('.') + 1);
    if (ext == "rgf") o.ReadSG2PSDataFile(site, g, path, append, insertAt);
    else if (ext == "tsv") o.ReadOrientDataFile(site, g, path, append, insertAt);
    else if (ext == "bln") o.ReadBlnFile(site, g, path, append, insertAt);
    else if (ext == "dxf") o.ReadDXFFile(site, g, path, append, insertAt);
    else if (ext == "kml") o.ReadKMLFile(site, g, path, append, insertAt);
    else FAIL() << "no reader for " << path;
  }
  void Read(const std::string& name, const std::string& bytes, bool append = false) {
    ReadAs(Put(name, bytes), append);
  }

  // A DXF drawing made by ezdxf from a Python body that adds entities to `msp`.
  std::string MakeDxf(const std::string& name, const std::string& version, const std::string& body) {
    const std::string path = folder.File(name);
    const std::string script = folder.File(name + ".py");
    WriteAll(script, "import ezdxf\ndoc = ezdxf.new('" + version +
                         "')\nmsp = doc.modelspace()\n" + body + "\ndoc.saveas(r'" + path + "')\n");
    const int status = std::system(("/usr/bin/python3 '" + script + "'").c_str());
    EXPECT_EQ(status, 0) << "ezdxf could not write " << name;
    return path;
  }
};

}  // namespace testdata
