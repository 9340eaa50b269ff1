// The right dihedron engine's lifecycle members on its worksheet: the weighting switch without
// data, the resize dispatch, the export focus of the result picture, the highlight of a datum
// and the solution line it appends to the stress-solution file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "DihedraSheetSupport.h"
#include "engines/EngineSettingsSupport.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "platform/forms/PictureBox.h"
#include "support/TempFolder.h"

namespace {

using namespace dihedra_sheet;
namespace fs = std::filesystem;

std::vector<DataRow> Faults()
{
    return {Fault("F1", 60, 90, 60, 90, "NX"),  Fault("F2", 55, 270, 55, 270, "NX"),
            Fault("F3", 65, 80, 64, 70, "NX"),  Fault("F4", 50, 100, 49, 110, "NX"),
            Fault("F5", 70, 260, 69, 250, "NX"), Fault("F6", 58, 280, 57, 290, "NX")};
}

// Pixels of a picture that differ from a colour.
int PixelsOtherThan(const ::Picture& pic, int colour)
{
    int n = 0;
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x) {
            const int c = pic.Point(pic.FromPixelX(x + 0.5), pic.FromPixelY(y + 0.5));
            n += c != colour && c != -1; // -1: past the edge after the scale's rounding
        }
    return n;
}

int PixelsOf(const ::Picture& pic, int colour)
{
    int n = 0;
    for (int y = 0; y < pic.Height(); ++y)
        for (int x = 0; x < pic.Width(); ++x)
            n += pic.Point(pic.FromPixelX(x + 0.5), pic.FromPixelY(y + 0.5)) == colour;
    return n;
}

TEST(DihedraLifecycle, WeightingWithoutDataOnlyStoresModeAndSwitch)
{
    Sheet s;
    s.Load({Fault("X1", 60, 90, 60, 90, "XX")});
    ASSERT_EQ(s.engine.DataCount(), 0);
    const std::vector<float> before = s.engine.Input().DataWeight;
    s.engine.Weighting(1, true);
    EXPECT_EQ(s.engine.WeightingMode(), 1);
    EXPECT_TRUE(s.engine.Input().Weighting);
    EXPECT_EQ(s.engine.Input().DataWeight, before);
    // The next transfer weighs by the stored mode: w squared.
    s.Load({Datum("F1", "1", 60, 90, 60, 90, "NX", "3")});
    ASSERT_EQ(s.engine.DataCount(), 1);
    EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[1], 9.0f);
    // A mode outside 0 to 2 leaves the weights as they are.
    s.engine.Weighting(5, true);
    EXPECT_FLOAT_EQ(s.engine.Input().DataWeight[1], 9.0f);
    EXPECT_EQ(s.engine.WeightingMode(), 5);
}

TEST(DihedraLifecycle, FormResizeRedrawsThePicturesItIsGiven)
{
    struct Case {
        int Gr;
        bool resultNet, countingNets;
    } cases[] = {{-1, true, true}, {0, true, false}, {1, true, false}, {2, false, true}, {3, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Gr);
        Sheet s;
        ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
        ChangeSettings(s.engine, [&](EngineSettings& v) { v.Method.PlotGrid = true; });
        s.Load(Faults(), true);
        // The row handed over names the datum of the counting nets, not the grid's own row.
        s.grid.Row(s.RowOf(1));
        s.engine.SetExports(ExportSwitches{.SVG = true});
        s.engine.FormResize(c.Gr, s.RowOf(2));
        for (int slot : {0, 1}) EXPECT_EQ(!s.engine.SVGgraphic(slot).empty(), c.resultNet) << slot;
        for (int slot : {2, 3}) EXPECT_EQ(!s.engine.SVGgraphic(slot).empty(), c.countingNets) << slot;
        if (c.countingNets) {
            EXPECT_EQ(s.sheet.Ctl<forms::Frame>("fraProcessing", 5).Caption(), "Id: F2");
        }
    }
    // A current row that holds no datum: nothing is drawn and nothing fails.
    Sheet s;
    s.Load(Faults(), true);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    EXPECT_NO_THROW(s.engine.FormResize(3, 0));
    EXPECT_EQ(s.engine.SVGgraphic(2), "");
}

TEST(DihedraLifecycle, CountingNetsStayWhileTheResultPictureIsExported)
{
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.DisplayGreatCircles = true;
    });
    s.Load(Faults(), true);
    ::Picture& sel = s.sheet.Ctl<forms::PictureBox>("pctDiederSelNet", 0).Surface();
    s.engine.pctDiederCurrentCountingNet(s.RowOf(1));
    const int drawn = PixelsOtherThan(sel, 0xFFFFFF);
    ASSERT_GT(drawn, 100);
    // Exporting the result picture that has the focus leaves the counting nets on screen.
    s.engine.DiederStereonetHasFocus(0, true);
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.DiederDrawPlot();
    EXPECT_EQ(PixelsOtherThan(sel, 0xFFFFFF), drawn);
    // Without the focus an export clears them, as a redraw on screen does.
    s.engine.DiederStereonetHasFocus(0, false);
    s.engine.DiederDrawPlot();
    EXPECT_EQ(PixelsOtherThan(sel, 0xFFFFFF), 0);
    EXPECT_THROW(s.engine.DiederStereonetHasFocus(2, true), std::out_of_range);
    EXPECT_THROW(s.engine.DiederSelNetHasFocus(-1, true), std::out_of_range);
}

TEST(DihedraLifecycle, HighlightDrawsTheDatumInRedButNeverAJointOrAnExcludedRow)
{
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    ChangeSettings(s.engine, [&](EngineSettings& v) {
      v.Net.PlotData = true;
      v.Net.DisplayGreatCircles = true;
    });
    std::vector<DataRow> rows = Faults();
    rows.push_back(Datum("B1", "4", 30, 300, 0, 0, "BJ"));
    s.Load(rows, true);
    ASSERT_EQ(s.engine.DataCount(), 6);
    auto& pct = s.sheet.Ctl<forms::PictureBox>("pctDiederStereonet", 0);
    const int red = 0x0000FF;
    int jointRow = -1;
    for (int r = s.FirstDataRow(); r <= s.LastDataRow(); ++r)
        if (s.grid.TextMatrix(r, 3) == "B1") jointRow = r;
    ASSERT_GT(jointRow, 0);
    struct Case {
        const char* what;
        int row;
        std::string code; // the datum's code at the highlight (empty: as transferred)
        bool drawn;
    } cases[] = {
        {"a fault", s.RowOf(3), "", true},
        {"the row of a BJ joint, which is no datum", jointRow, "", false},
        {"a datum whose code reads BJ (a row map gone stale)", s.RowOf(4), "BJ", false},
        {"a datum whose code reads XX", s.RowOf(4), "XX", false},
        {"a row past the grid", s.LastDataRow() + 50, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        s.engine.DiederDrawPlot();
        ASSERT_EQ(PixelsOf(pct.Surface(), red), 0);
        const std::string kept = c.row < static_cast<int>(s.engine.Input().RowDatum.size()) &&
                                         s.engine.Input().RowDatum[static_cast<std::size_t>(c.row)] > 0
                                     ? s.engine.Input().SenseCode[static_cast<std::size_t>(
                                           s.engine.Input().RowDatum[static_cast<std::size_t>(c.row)])]
                                     : std::string();
        // The datum's sense as the grid would give it, for this drawing only.
        auto setSense = [&](const std::string& code) {
            DiederInput in = s.engine.Input();
            in.SenseCode[static_cast<std::size_t>(in.RowDatum[static_cast<std::size_t>(c.row)])] = code;
            s.engine.Input(std::move(in));
        };
        if (!c.code.empty()) setSense(c.code);
        s.engine.NetHighlightData(pct, c.row);
        EXPECT_EQ(PixelsOf(pct.Surface(), red) > 0, c.drawn);
        if (!c.code.empty()) setSense(kept);
    }
    // An export running: nothing is drawn on screen.
    s.engine.DiederDrawPlot();
    s.engine.SetExports(ExportSwitches{.SVG = true});
    s.engine.NetHighlightData(pct, s.RowOf(3));
    EXPECT_EQ(PixelsOf(pct.Surface(), red), 0);
}

struct TempFolder {
    fs::path dir;
    TempFolder()
    {
        dir = testsupport::MakeTempFolder("orvane-dieder-");
    }
    ~TempFolder() { fs::remove_all(dir); }
};

std::vector<std::string> Lines(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) {
        if (!l.empty() && l.back() == '\r') l.pop_back();
        lines.push_back(l);
    }
    return lines;
}

TEST(DihedraLifecycle, SaveTensorAppendsTheSolutionLineBesideTheDataFile)
{
    ScopedDecimalSeparator dot(".");
    TempFolder tmp;
    Sheet s;
    ChangeOptions(s.engine, [&](DiederOptions& o) { o.ConeAngle = 15; });
    s.link.subsetUsed = "1,0";
    s.link.countInitialData = 6;
    ChangeContext(s.engine, [&](EngineRunContext& c) { c.FilePathName = (tmp.dir / "site.ovx").string(); });
    s.Load(Faults(), true);
    ASSERT_TRUE(s.engine.SaveTensor());
    ASSERT_TRUE(s.engine.SaveTensor());
    const std::vector<std::string> lines = Lines(tmp.dir / "site.ovs");
    std::vector<std::string> solutions;
    for (const std::string& l : lines)
        if (mOrvaneSolutionFile::LineKind(l) == "Rig") solutions.push_back(l);
    ASSERT_EQ(solutions.size(), 2u);
    EXPECT_EQ(solutions[0], solutions[1]);
    const std::string& line = solutions[0];
    EXPECT_EQ(line.substr(0, 26), "Right Dieder :    n=6    <");
    // The deviation and the ranks of the tab, the initial number and the subsets used.
    EXPECT_NE(line.find("> " + s.Caption("lblDiederCDmean").substr(0, 2)), std::string::npos) << line;
    EXPECT_EQ(line.substr(96), s.Caption("lblDiederQRValue", 4) + "  " + s.Caption("lblDiederQRValue", 7) + "  6 # 1,0");
    // The tensor read back from the line is the solution's, in whole degrees.
    const StressTensor back = mOrvaneSolutionFile::ReadTensor(line);
    for (int a = 1; a <= 3; ++a) {
        const auto k = static_cast<std::size_t>(a - 1);
        const std::string shown = stress_text::Axis(*s.engine.Solution(), k), read = stress_text::Axis(back, k);
        ASSERT_EQ(read.size(), 6u) << read;
        const auto slash = shown.find('/');
        ASSERT_NE(slash, std::string::npos) << shown;
        EXPECT_NEAR(std::stof(read.substr(0, 2)), std::stof(shown.substr(0, slash)), 0.5f) << a;
        EXPECT_NEAR(std::stof(read.substr(3)), std::stof(shown.substr(slash + 1)), 0.5f) << a;
    }

    // No data file: nothing is written, and that is no failure.
    Sheet unnamed;
    unnamed.Load(Faults(), true);
    EXPECT_TRUE(unnamed.engine.SaveTensor());
    EXPECT_EQ(std::distance(fs::directory_iterator(tmp.dir), fs::directory_iterator()), 1);
}

} // namespace
