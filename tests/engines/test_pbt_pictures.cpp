// The pictures of the P-B-T tab: the set-up of each net from its picture's size, the cursor
// read-out, the pick of the datum nearest the cursor and its highlight in red.
#include <gtest/gtest.h>

#include <cmath>

#include "PBTSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "graphics/cStereonet.h"
#include "platform/forms/PictureBox.h"

namespace {

using namespace pbt_sheet;

forms::PictureBox& Pct(Sheet& s, int i) { return s.sheet.Ctl<forms::PictureBox>("pctPBT", i); }

// Gives picture i a size in pixels (15 twips each) before it is first drawn.
void Size(Sheet& s, int i, int w, int h)
{
    Pct(s, i).Width(w * 15);
    Pct(s, i).Height(h * 15);
}

// Whether any pixel of the picture shows the colour.
bool Shows(forms::PictureBox& p, int colour)
{
    ::Picture& pic = p.Surface();
    for (float y = 0; y < pic.ScaleHeight(); y += 1)
        for (float x = 0; x < pic.ScaleWidth(); x += 1)
            if (pic.Point(x, y) == colour) return true;
    return false;
}

TEST(PBTPictures, NetGeometryFromThePictureSize)
{
    struct Case {
        int index, w, h;
        bool insert;
        float cx, cy, radius, heightScale;
    };
    const Case cases[] = {
        {0, 400, 300, false, 240, 150, 111, 5400.0f / 4500},
        {0, 300, 300, false, 150, 150, 111, 5400.0f / 4500},
        {4, 200, 100, true, 120, 50, 42.5f, 5400.0f / 1500},
        {1, 200, 300, false, 100, 150, 90, 4000.0f / 4500},
        {3, 300, 200, false, 150, 100, 135, 4000.0f / 3000},
    };
    for (const Case& c : cases) {
        Sheet s;
        Size(s, c.index, c.w, c.h);
        s.engine.pctPBTInitialise(c.index, Pct(s, c.index), c.insert);
        const bool axis = c.index >= 1 && c.index <= 3;
        cStereonet& d = axis ? s.engine.AxesNet() : c.insert ? s.engine.InsertNet() : s.engine.MainNet();
        EXPECT_FLOAT_EQ(axis ? s.engine.AxisNetCx() : s.engine.NetCx(), c.cx) << c.index << " " << c.w;
        EXPECT_FLOAT_EQ(axis ? s.engine.AxisNetCy() : s.engine.NetCy(), c.cy) << c.index << " " << c.w;
        EXPECT_FLOAT_EQ(axis ? s.engine.AxisNetRadius() : s.engine.NetRadius(), c.radius) << c.index;
        EXPECT_FLOAT_EQ(d.NetRadius(), c.radius);
        EXPECT_FLOAT_EQ(d.PCTHeightScale(), c.heightScale);
        EXPECT_FLOAT_EQ(d.SymbolSize(), c.radius / 25.0f);
        EXPECT_EQ(d.TransferPicture(), &Pct(s, c.index).Surface());
        EXPECT_TRUE(Pct(s, c.index).AutoRedraw());
    }
}

TEST(PBTPictures, BackColourAndExports)
{
    Sheet s;
    Size(s, 0, 400, 300);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Graphics.Booleans.at(0) = -1 != 0;
      v.Graphics.Longs.at(0) = 0x00FFFF;
    });
    s.engine.pctPBTInitialise(0, Pct(s, 0), false);
    EXPECT_EQ(Pct(s, 0).BackColor(), 0x00FFFFu);
    // The net and its grid are drawn.
    EXPECT_TRUE(Shows(Pct(s, 0), 0));
    // With an export switch on the picture keeps its image, and the drawer's text starts again.
    Pct(s, 0).Surface().PSet(5, 5, 0x0000FF);
    s.engine.MainNet().SVG(true);
    s.engine.MainNet().NetSVGString("old figure");
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.pctPBTInitialise(0, Pct(s, 0), false);
    EXPECT_EQ(Pct(s, 0).Surface().Point(5, 5), 0x0000FF);
    EXPECT_EQ(s.engine.MainNet().NetSVGString().find("old figure"), std::string::npos);
    EXPECT_EQ(s.engine.MainNet().NetSVGString().rfind("<?xml", 0), 0u);
    // The insert set up after the main net holds the net geometry until the main net restores it.
    Size(s, 4, 200, 100);
    s.engine.SetExports(ExportSwitches{});
    s.engine.pctPBTInitialise(4, Pct(s, 4), true);
    EXPECT_FLOAT_EQ(s.engine.NetRadius(), 42.5f);
}

// Three data on the axis nets: p axes near the vertical, the second as far from it as the first.
struct Picking : Sheet {
    Picking()
    {
        for (int i = 0; i <= 3; ++i) Size(*this, i, 400, 300);
        Load({Datum("F1", {"88", "000", "00", "090", "02", "270"}), Datum("F2", {"88", "180", "00", "090", "02", "270"}),
              Datum("F3", {"", "", "00", "090", "02", "270"})});
        for (int i = 0; i <= 3; ++i) engine.pctPBTInitialise(i, Pct(*this, i), false);
    }
};

TEST(PBTPictures, TransferAndRunPrepareTheNets)
{
    Sheet s;
    for (int i = 0; i <= 3; ++i) Size(s, i, 400, 300);
    s.Load({Full("F1", "10/000", "80/090", "05/270"), Full("F2", "12/010", "78/100", "03/280")});
    // The transfer draws the empty nets of pictures 0 to 3.
    for (int i = 0; i <= 3; ++i) EXPECT_TRUE(Shows(Pct(s, i), 0)) << i;
    EXPECT_FLOAT_EQ(s.engine.AxisNetRadius(), 180);
    EXPECT_EQ(s.engine.AxesNet().TransferPicture(), &Pct(s, 3).Surface());
    // The run clears the main picture before it computes.
    Pct(s, 0).Surface().PSet(2, 2, 0x00FF00);
    s.engine.ProcessPBT();
    EXPECT_NE(Pct(s, 0).Surface().Point(2, 2), 0x00FF00);
}

TEST(PBTPictures, CursorReadOut)
{
    Picking s;
    float pl = -1, az = -1;
    s.engine.NetCoordinates(0, s.engine.NetCx(), s.engine.NetCy(), pl, az);
    EXPECT_NEAR(pl, 90.0f, 1e-3);
    s.engine.NetCoordinates(2, s.engine.AxisNetCx(), s.engine.AxisNetCy() - s.engine.AxisNetRadius() * 0.999f, pl, az);
    EXPECT_NEAR(pl, 0.0f, 0.2f);
    EXPECT_NEAR(az, 0.0f, 0.2f);
}

TEST(PBTPictures, PickOnAnAxisNet)
{
    Picking s;
    const float cx = s.engine.AxisNetCx(), cy = s.engine.AxisNetCy();
    // Both p axes 2 degrees from the vertical: the earlier datum wins the tie.
    EXPECT_EQ(s.engine.ClosestDataRow(1, cx, cy, 2.5f), s.RowOf(1));
    EXPECT_TRUE(Shows(Pct(s, 1), 255));
    EXPECT_EQ(s.engine.ClosestDataRow(1, cx, cy, 1.5f), 0);
    // A tolerance above 90 still picks nothing 90 degrees away or more.
    EXPECT_EQ(s.engine.ClosestDataRow(2, cx, cy, 180.0f), 0);
    // Outside the circle, and near the north rim where an absent axis (-1) would read, nothing.
    EXPECT_EQ(s.engine.ClosestDataRow(1, cx, cy - s.engine.AxisNetRadius() * 1.05f, 90.0f), 0);
    EXPECT_EQ(s.engine.ClosestDataRow(1, cx, cy - s.engine.AxisNetRadius() * 0.999f, 5.0f), 0);
    // Data of weight 0, activation 2 or regime "U" are not on the axis nets.
    s.grid.TextMatrix(s.RowOf(1), ProcessingGridColumns::colActivation, "2");
    s.grid.TextMatrix(s.RowOf(2), ProcessingGridColumns::colRegimeCode, "U");
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.ClosestDataRow(1, cx, cy, 2.5f), 0);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.UseAllData = true;
    });
    EXPECT_EQ(s.engine.ClosestDataRow(1, cx, cy, 2.5f), s.RowOf(1));
}

TEST(PBTPictures, PickOnTheMainNet)
{
    Picking s;
    const float cx = s.engine.NetCx(), cy = s.engine.NetCy();
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayPBTaxes = true;
      v.Net.DisplayPaxis = true;
    });
    // Without PlotData planes and axes are not picked.
    EXPECT_EQ(s.engine.ClosestDataRow(0, cx, cy, 2.5f), 0);
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.PlotData = true;
    });
    EXPECT_EQ(s.engine.ClosestDataRow(0, cx, cy, 2.5f), s.RowOf(1));
    EXPECT_TRUE(Shows(Pct(s, 0), 255));
    EXPECT_FALSE(Pct(s, 0).AutoRedraw());
    // The pole of a horizontal plane is vertical.
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayPaxis = false;
      v.Net.DisplayPoles = true;
    });
    s.grid.TextMatrix(s.RowOf(2), ProcessingGridColumns::colPlane, "00/000");
    s.engine.TransferData(false, false);
    EXPECT_EQ(s.engine.ClosestDataRow(0, cx, cy, 0.5f), s.RowOf(2));
}

TEST(PBTPictures, HighlightRules)
{
    // No highlight while an EPS or DXF text is made, and none for a datum of weight 0.
    for (int k = 0; k < 3; ++k) {
        Picking s;
        ChangeSettings(s.engine, [&](EngineSettings& v) {
          v.Net.PlotData = true;
          v.Net.DisplayPBTaxes = true;
          v.Net.DisplayPaxis = true;
        });
        if (k == 0) s.engine.SetExports(ExportSwitches{.EPS = true});
        if (k == 1) s.engine.SetExports(ExportSwitches{.DXF = true});
        if (k == 2) {
            Weigh(s.engine, 0, true);
            s.grid.TextMatrix(s.RowOf(1), ProcessingGridColumns::colWeight, "0");
            s.engine.TransferData(false, false);
        }
        s.engine.NetHighlightData(0, s.RowOf(1));
        EXPECT_FALSE(Shows(Pct(s, 0), 255)) << k;
        EXPECT_FALSE(Shows(Pct(s, 1), 255)) << k;
    }
}

}  // namespace
