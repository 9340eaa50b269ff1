// The vector exports of the data-sheet nets read by real viewers: Ghostscript renders every EPS,
// rsvg-convert every SVG, and ezdxf reads and audits every DXF, for net 1 of every row of the
// sample file, the global net, the too-many-data notice, a deleted row and a row without its
// first orientation.
#include <gtest/gtest.h>

#include "DataSheetFixture.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cStereoDataSheet.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"

using datasheet_test::DataSheetFixture;

namespace {

enum class Format { EPS, EPS2, DXF, SVG };
const Format kFormats[] = {Format::EPS, Format::EPS2, Format::DXF, Format::SVG};

class NetViewers : public DataSheetFixture {
 protected:
  struct Doc {
    std::string what;
    size_t index;
  };
  viewer::Batch batch;
  std::vector<Doc> docs;

  static void Switch(cStereoDataSheet& n, Format f, bool on) {
    ExportSwitches sw = n.Exports();
    if (f == Format::EPS) sw.EPS = on;
    if (f == Format::EPS2) sw.EPS2 = on;
    if (f == Format::DXF) sw.DXF = on;
    if (f == Format::SVG) sw.SVG = on;
    n.SetExports(sw);
  }
  static const std::string& Text(const cStereoDataSheet& n, Format f, int i) {
    return f == Format::DXF ? n.DXFgraphic(i) : f == Format::SVG ? n.SVGgraphic(i) : n.EPSgraphic(i);
  }
  void Add(const std::string& what, Format f, const std::string& text, int size) {
    const viewer::Kind kind = f == Format::SVG ? viewer::Kind::Svg : f == Format::DXF ? viewer::Kind::Dxf
                                                                                     : viewer::Kind::Eps;
    docs.push_back({what, batch.Add(kind, text, size, size)});
  }
  void Net1(frmOrvaneDataSheet& ws, int row, const std::string& what) {
    cStereoDataSheet& n = *ws.Nets().Drawer();
    for (Format f : kFormats) {
      Switch(n, f, true);
      n.Declination(ws.txtProperties(6).Text());
      n.RefreshNet1(ws.pctNet1(), DataGridColumns::RowCells(ws.fgData(), row));
      Switch(n, f, false);
      Add(what, f, Text(n, f, 0), static_cast<int>(ws.pctNet1().Surface().ScaleWidth()));
    }
  }
  void Net2(frmOrvaneDataSheet& ws, const std::string& what) {
    cStereoDataSheet& n = *ws.Nets().Drawer();
    for (Format f : kFormats) {
      Switch(n, f, true);
      ws.mnuGraphicsRefreshNet2_Click();
      Switch(n, f, false);
      Add(what, f, Text(n, f, 1), static_cast<int>(ws.pctNet2().Surface().ScaleWidth()));
    }
  }
};

TEST_F(NetViewers, EveryExportOfTheSampleNetsIsReadByItsViewer) {
  auto ws = Open(ORVANE_EXAMPLES "/sample.ovx");
  ws->Show();
  forms::Grid& g = ws->fgData();
  const int last = ws->LastDataRow();
  ASSERT_GT(last, g.FixedRows());
  for (int r = g.FixedRows(); r <= last; ++r) Net1(*ws, r, "net 1 of " + g.TextMatrix(r, 1));
  Net2(*ws, "global net");
  // A row without its first orientation, and a deleted one.
  g.TextMatrix(3, 15, "");
  g.TextMatrix(3, 16, "");
  g.TextMatrix(3, 3, "");
  Net1(*ws, 3, "net 1 of a row without type");
  Net2(*ws, "global net with an empty first set");
  g.TextMatrix(4, 0, "IsDeleted");
  Net1(*ws, 4, "net 1 of a deleted row");
  ws->AutoRefreshLimit(0);
  Net2(*ws, "too-many-data notice");
  batch.Run();
  for (const Doc& d : docs) EXPECT_TRUE(batch[d.index].ok) << d.what << ":\n" << batch[d.index].output;
}

}  // namespace
