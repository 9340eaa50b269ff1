#pragma once
// Helpers of the data-sheet net tests: a data grid with rows given by column, the two net
// pictures at their designed sizes, the net object with the worksheet's default options and
// properties, and readers of the SVG texts the nets hand over.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "datasheet/DataGridColumns.h"
#include "datasheet/StereoOptionValues.h"
#include "datasheet/StereoPropertyValues.h"
#include "datasheet/cStereoDataSheet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/services/MemorySettingsStore.h"

namespace stereo_test {

using Cells = std::map<int, std::string>;

// A fault dipping 45 towards 090 with its slip line down the dip (normal), confidence C, weight 1.
inline Cells Fault(const std::string& id) {
  return {{1, id}, {3, "1"}, {8, "N"}, {9, "C"}, {10, "1"},
          {15, "45"}, {16, "90"}, {17, "45"}, {18, "90"}, {19, "N"}};
}

// Hands a worksheet's options and properties (the defaults of an empty store) to the nets.
inline void HandDefaults(cStereoDataSheet& nets) {
  MemorySettingsStore empty;
  StereoOptionValues o;
  o.Read(empty, "Orvane");
  nets.PROJECTION(o.bProjection);
  nets.Hemisphere(o.bHemisphere);
  nets.SNetGeyValueAsConfidenceLevel(o.bSNetGeyValueAsConfidenceLevel);
  nets.SNetLineWidthAsWeight(o.bSNetLineWidthAsWeight);
  nets.GNetDisplayData(o.bGNetDisplayData);
  nets.GNetDisplaySlipDirections(o.bGNetDisplaySlipDirections);
  nets.GNetDisplayGreatCircles(o.bGNetDisplayGreatCircles);
  nets.ScaleBeachBall(o.bScaleBeachBall);
  nets.S1ArrowColor(o.lngS1ArrowColor);
  nets.S2ArrowColor(o.lngS2ArrowColor);
  nets.S3ArrowColor(o.lngS3ArrowColor);
  nets.DefaultColor(o.bDefaultColor);
  StereoPropertyValues p;
  p.Read(empty, "Orvane");
  for (int i = 0; i < StereoPropertyValues::kSlots; ++i) {
    const auto s = static_cast<size_t>(i);
    nets.GraphicBooleans(i, p.Booleans[s]);
    nets.GraphicIntegers(i, p.Integers[s]);
    nets.GraphicSingles(i, p.Singles[s]);
    nets.GraphicLongs(i, p.Longs[s]);
  }
  nets.TransferGraphicProperties();
}

class NetsFixture : public ::testing::Test {
 protected:
  forms::Grid grid;
  forms::PictureBox pct1, pct2;
  cStereoDataSheet nets;

  void SetUp() override {
    grid.Cols(49);
    grid.Rows(3 + 40 + 5);
    grid.FixedRows(3);
    grid.FixedCols(1);
    for (int r = 43; r < grid.Rows(); ++r) grid.TextMatrix(r, 0, "  ");
    pct1.Move(0, 0, 1860, 1860);
    pct2.Move(0, 0, 2305, 2305);
    HandDefaults(nets);
  }

  // Puts a data row at grid row r (numbered in column 0).
  void Put(int r, const Cells& cells) {
    grid.TextMatrix(r, 0, std::to_string(r - 2));
    for (const auto& [c, text] : cells) grid.TextMatrix(r, c, text);
  }

  enum class Format { EPS, EPS2, DXF, SVG };
  void Switch(Format f, bool on) {
    ExportSwitches sw = nets.Exports();
    switch (f) {
      case Format::EPS: sw.EPS = on; break;
      case Format::EPS2: sw.EPS2 = on; break;
      case Format::DXF: sw.DXF = on; break;
      case Format::SVG: sw.SVG = on; break;
    }
    nets.SetExports(sw);
  }
  std::string Text(Format f, int i) const {
    switch (f) {
      case Format::EPS:
      case Format::EPS2: return nets.EPSgraphic(i);
      case Format::DXF: return nets.DXFgraphic(i);
      default: return nets.SVGgraphic(i);
    }
  }
  // Net 1 of grid row r as an export text.
  std::string Net1(int r, Format f = Format::SVG) {
    Switch(f, true);
    nets.pctNet1Initialise(pct1, DataGridColumns::RowCells(grid, grid.Row()));
    nets.RefreshNet1(pct1, DataGridColumns::RowCells(grid, r));
    Switch(f, false);
    return Text(f, 0);
  }
  // Net 2 of rows first to last as an export text.
  std::string Net2(int first, int last, Format f = Format::SVG) {
    Switch(f, true);
    nets.pctNet2Initialise(pct2);
    for (int r = first; r <= last; ++r) nets.Net2PlotData(pct2, DataGridColumns::RowCells(grid, r));
    nets.EPSNet2Terminate();
    Switch(f, false);
    return Text(f, 1);
  }
};

// The SVG element (one line) whose id is id, "" when there is none.
inline std::string Element(const std::string& svg, const std::string& id) {
  const size_t at = svg.find("id=\"" + id + "\"");
  if (at == std::string::npos) return "";
  const size_t start = svg.rfind('<', at);
  const size_t end = svg.find('\n', at);
  return svg.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

inline std::string Attribute(const std::string& element, const std::string& name) {
  const size_t at = element.find(" " + name + "=\"");
  if (at == std::string::npos) return "";
  const size_t start = at + name.size() + 3;
  return element.substr(start, element.find('"', start) - start);
}

inline bool HasGroup(const std::string& svg, const std::string& id) {
  return svg.find("<g id= \"" + id + "\">") != std::string::npos;
}

inline int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

inline bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace stereo_test
