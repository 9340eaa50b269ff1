// The data worksheet's stereonet frame, its Refresh Stereonets command, the exports of the nets
// and the worksheet's side of the options and properties, driven as a user drives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "DataSheetFixture.h"
#include "StereoNetsSupport.h"
#include "datasheet/StereonetFrameLayout.h"
#include "datasheet/cFlexGridInitialize.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmDialog_StereoOptions.h"
#include "datasheet/frmDialog_StereoProperties.h"
#include "graphics/cStereonet.h"
#include "platform/forms/Application.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/ProgressBar.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/TextBox.h"
#include "platform/services/FakeClipboard.h"
#include "platform/services/FakeColorDialog.h"

using namespace forms;
using datasheet_test::ChangeStereoOptions;
using datasheet_test::DataSheetFixture;

namespace {

// Opened in binary mode, so the "\r\n" line ends that the export tests look for arrive unchanged.
// A file that cannot be opened gives an empty string, which then fails the caller's check on the
// content.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Adds a scripted clipboard and colour dialog to the worksheet fixture. Each guard follows the
// fake it installs, so the service is released before the fake is destroyed.
class DataSheetNets : public DataSheetFixture {
 protected:
  FakeClipboard clip;
  ScopedService<Clipboard> clipGuard{clip};
  FakeColorDialog colours;
  ScopedService<ColorDialog> coloursGuard{colours};

  static CommandButton& Button(frmOrvaneDataSheet& ws, const char* name) { return ws.Ctl<CommandButton>(name); }
  // A user's click on a menu item of the worksheet.
  static void Choose(frmOrvaneDataSheet& ws, const char* item) { ws.Mnu(item).UserClick(); }
  // The sample file, opened as a user opens it.
  std::unique_ptr<frmOrvaneDataSheet> Sample() {
    auto ws = Open(ORVANE_EXAMPLES "/sample.ovx");
    ws->Show();
    return ws;
  }
  // What a picture shows, sampled.
  static std::vector<int> Pixels(PictureBox& p) {
    // Takes every third pixel in both directions, row by row, which keeps comparisons quick but
    // lets a change narrower than three pixels slip through. Point wants the picture's own units,
    // hence the conversion from pixels.
    std::vector<int> out;
    ::Picture& s = p.Surface();
    for (int y = 0; y < s.Height(); y += 3)
      for (int x = 0; x < s.Width(); x += 3) out.push_back(s.Point(s.FromPixelX(x), s.FromPixelY(y)));
    return out;
  }
};

// --- the zoom geometry ---------------------------------------------------------------------------

TEST(StereonetFrameLayoutTest, GeometryAtWholeSteps) {
  // One zoom step adds 0.2 to the factor, and the nets' sizes and the button's place are
  // multiplied by it: at one step 1860 becomes 2232, 2305 becomes 2766 and 2240 becomes 2688.
  struct Case {
    int steps;
    int net1Left, net1Size, net2Top, net2Size, frameWidth, frameHeight, buttons;
  };
  // The margins do not grow with the zoom. Net 2 starts 295 below the size of net 1, as in 1860 +
  // 295 = 2155 and 2976 + 295 = 3271; the frame is 235 wider than net 2, and its height is the top
  // of net 2 plus its size plus 120.
  const Case cases[] = {{0, 337, 1860, 2155, 2305, 2540, 4580, 2240},
                        {1, 381, 2232, 2527, 2766, 3001, 5413, 2688},
                        {3, 470, 2976, 3271, 3688, 3923, 7079, 3584}};
  for (const Case& c : cases) {
    const float f = StereonetFrameLayout::Factor(c.steps);
    const auto g = StereonetFrameLayout::At(f, 6240, 2535);
    EXPECT_EQ(g.net1.left, c.net1Left) << c.steps;
    EXPECT_EQ(g.net1.top, 240);
    EXPECT_EQ(g.net1.width, c.net1Size) << c.steps;
    EXPECT_EQ(g.net1.height, c.net1Size) << c.steps;
    EXPECT_EQ(g.net2.left, 115);
    EXPECT_EQ(g.net2.top, c.net2Top) << c.steps;
    EXPECT_EQ(g.net2.width, c.net2Size) << c.steps;
    EXPECT_EQ(g.frameWidth, c.frameWidth) << c.steps;
    EXPECT_EQ(g.frameHeight, c.frameHeight) << c.steps;
    EXPECT_EQ(g.buttonLeft, c.buttons) << c.steps;
    // The frame grows to the left. With the right edge at 6240 + 2535 = 8775, a width of 3923 at
    // three steps puts the left edge at 4852.
    EXPECT_EQ(g.frameLeft + g.frameWidth, 6240 + 2535) << "the right edge stays";
  }
  // Compared for exact equality: the unzoomed state is recognised by a factor of 1, not by one
  // close to it.
  EXPECT_EQ(StereonetFrameLayout::Factor(0), 1.0f);
}

// --- the frame as a user works it --------------------------------------------------------------

TEST_F(DataSheetNets, ZoomInWholeStepsAndBackToExactlyOne) {
  auto ws = Sheet(FaultRows(3));
  Choose(*ws, "mnuViewSiteProperties");  // the frames float: "+" is offered
  auto& in = Button(*ws, "cmdStereonetZoomIn");
  auto& out = Button(*ws, "cmdStereonetZoomOut");
  ASSERT_TRUE(in.Visible());
  EXPECT_FALSE(out.Visible());
  Frame& frame = ws->fraStereonets();
  // Taken before the first click, since the zoom moves the left edge and must leave this one in
  // place.
  const int right = frame.Left() + frame.Width();
  for (int i = 0; i < 3; ++i) in.UserClick();
  EXPECT_FLOAT_EQ(ws->Nets().Zoom(), 1.6f);
  EXPECT_TRUE(out.Visible());
  EXPECT_EQ(ws->pctNet1().Width(), 2976);
  EXPECT_EQ(ws->pctNet1().Top(), 240);
  EXPECT_EQ(ws->pctNet2().Top(), 3271);
  EXPECT_EQ(ws->pctNet2().Width(), 3688);
  EXPECT_EQ(frame.Width(), 3923);
  EXPECT_EQ(frame.Height(), 7079);
  EXPECT_EQ(frame.Left() + frame.Width(), right);
  EXPECT_EQ(in.Left(), 3584);
  for (int i = 0; i < 3; ++i) out.UserClick();
  // Adding 0.2 three times and taking it away again in floating point could end beside 1. The test
  // asks for exactly 1, the state in which "-" is hidden.
  EXPECT_EQ(ws->Nets().Zoom(), 1.0f);
  EXPECT_FALSE(out.Visible());
  EXPECT_EQ(ws->pctNet1().Width(), 1860);
}

TEST_F(DataSheetNets, ZoomStopsAtTheWindowHeightAndHidingTheFrameResetsIt) {
  auto ws = Sheet(FaultRows(3));
  ws->Height(9000);
  Choose(*ws, "mnuViewSiteProperties");
  auto& in = Button(*ws, "cmdStereonetZoomIn");
  // Bounds the loop, so a "+" that never disappears fails the test instead of hanging it.
  int clicks = 0;
  while (in.Visible() && clicks < 20) {
    in.UserClick();
    ++clicks;
  }
  ASSERT_LT(clicks, 20);
  // The height left for the frame: the window less its status bar, its toolbar and 600. The "+"
  // goes away only once the frame has reached this height, so the last step may end beyond it, and
  // one step back offers "+" again.
  const int free = ws->Height() - ws->sbrDataSheet().Height() - ws->tbrDataSheet().Height() - 600;
  EXPECT_LE(free, ws->fraStereonets().Height());
  Button(*ws, "cmdStereonetZoomOut").UserClick();
  EXPECT_TRUE(in.Visible());
  // View > Stereonets twice: hidden, then shown at factor 1.
  Choose(*ws, "mnuViewStereonets");
  EXPECT_FALSE(ws->fraStereonets().Visible());
  EXPECT_FALSE(ws->Mnu("mnuViewStereonets").Checked());
  Choose(*ws, "mnuViewStereonets");
  EXPECT_TRUE(ws->fraStereonets().Visible());
  EXPECT_EQ(ws->Nets().Zoom(), 1.0f);
  EXPECT_FALSE(Button(*ws, "cmdStereonetZoomOut").Visible());
  EXPECT_EQ(ws->pctNet1().Width(), 1860);
  EXPECT_EQ(ws->pctNet2().Width(), 2305);
}

TEST_F(DataSheetNets, HidingTheFrameWidensTheSiteProperties) {
  auto ws = Sheet(FaultRows(3));
  // Hiding the frame hands its width to the site properties: the frame around them, the text box
  // and the close button all grow or move by this same amount. Showing it again takes the width
  // back.
  const int frameWidth = ws->fraStereonets().Width();
  Button(*ws, "cmdStereonetClose").UserClick();
  EXPECT_EQ(ws->fraProperties().Width(), 6015 + frameWidth);
  EXPECT_EQ(ws->txtProperties(2).Width(), 4575 + frameWidth);
  EXPECT_EQ(ws->Ctl<CommandButton>("cmdPropertiesClose").Left(), 5740 + frameWidth);
  ws->tbrDataSheet().UserClickButton(6);  // "Show/Hide Stereonets"
  EXPECT_TRUE(ws->fraStereonets().Visible());
  EXPECT_EQ(ws->fraProperties().Width(), 6015);
}

TEST_F(DataSheetNets, ClickingANetSelectsItAndTheGridClearsTheSelection) {
  auto ws = Sheet(FaultRows(3));
  PictureBox& n1 = ws->pctNet1();
  PictureBox& n2 = ws->pctNet2();
  n1.UserMouseDown(vbLeftButton, 0, 100, 100);
  EXPECT_TRUE(ws->Nets().HasFocus(1));
  EXPECT_EQ(n1.Appearance(), vb3D);
  // Only one net can be selected, so choosing net 2 also gives net 1 its flat look back without a
  // click of its own.
  n2.UserMouseDown(vbLeftButton, 0, 100, 100);
  EXPECT_TRUE(ws->Nets().HasFocus(2));
  EXPECT_FALSE(ws->Nets().HasFocus(1));
  EXPECT_EQ(n1.Appearance(), vbFlat);
  ws->fgData().UserMouseDown(vbLeftButton, 0, 2000, 1000);
  EXPECT_FALSE(ws->Nets().HasFocus(2));
  EXPECT_EQ(n2.Appearance(), vbFlat);
}

TEST_F(DataSheetNets, RightClickOnNet2PopsTheGraphicsMenuAndExportsNet2) {
  auto ws = Sheet(FaultRows(3));
  // Net 1 is selected first, so the test shows that a right click moves the selection before the
  // menu acts on it. Otherwise net 1 would be exported.
  ws->pctNet1().UserMouseDown(vbLeftButton, 0, 100, 100);
  std::string popped;
  // Plays the user's part in the popup: it notes which menu came up and returns the item to be
  // chosen from it.
  Application::ScopedPopupHandler h([&](Form&, Menu& menu, int, auto, auto) -> Menu* {
    popped = menu.Name();
    return &ws->Mnu("mnuGraphicsExport");
  });
  // The save dialog's answers have to be ready now, because the popup, the choice and the export
  // all run inside the mouse call below. Filter 4 is SVG.
  frame.graphicExportAnswer = Path("net.svg");
  frame.graphicExportFilter = 4;
  ws->pctNet2().UserMouseDown(vbRightButton, 0, 100, 100);
  EXPECT_EQ(popped, "mnuGraphicS");
  EXPECT_TRUE(ws->Nets().HasFocus(2));
  EXPECT_FALSE(ws->Nets().HasFocus(1));
  ASSERT_FALSE(frame.log.empty());
  // The name proposed for the global net ends in _AllData, where a single net carries the name of
  // its row.
  EXPECT_NE(frame.log.back().find(" _AllData"), std::string::npos);
  EXPECT_NE(ReadAll(Path("net.svg")).find("Global stereonet"), std::string::npos);
}

// --- Refresh Stereonets ------------------------------------------------------------------------

TEST_F(DataSheetNets, TheLimitCountsRowsLessDeletedOnesUnlessTangentLineations) {
  struct Case {
    int rows, deleted;
    bool tangent;
    frmOrvaneDataSheet::Net2Drawing drawing;
  };
  using D = frmOrvaneDataSheet::Net2Drawing;
  // The limit is 500 and is held against the last row less the first, less the deleted rows. 501
  // rows give 500 and are plotted, 502 give 501 and bring the notice, and 521 with 20 deleted give
  // 500 again. Tangent lineations lift the limit.
  const Case cases[] = {{501, 0, false, D::Plotted},
                        {502, 0, false, D::TooManyData},
                        {502, 0, true, D::Plotted},
                        {521, 20, false, D::Plotted}};
  for (const Case& c : cases) {
    auto ws = Sheet(FaultRows(c.rows));
    // Sets only the worksheet's counter; no row is marked as deleted, as the limit looks at the
    // counter alone.
    ws->DeletedRows(c.deleted);
    ChangeStereoOptions(*ws, [&](StereoOptionValues& o) { o.bGNetTangentLineation = c.tangent; });
    // The drawer keeps its own copy of this switch, so it is set beside the worksheet's option to
    // keep the two in agreement.
    ws->Nets().Drawer()->GNetTangentLineation(c.tangent);
    Choose(*ws, "mnuGraphicsRefreshNet2");
    EXPECT_EQ(ws->Nets().LastGlobalDrawing(), c.drawing) << c.rows << " " << c.deleted << " " << c.tangent;
    // Whichever way the drawing went, the progress bar must be gone and the grid must paint again.
    EXPECT_FALSE(ws->pgbDataProgress().Visible());
    EXPECT_TRUE(ws->fgData().Redraw());
  }
}

TEST_F(DataSheetNets, TheRangeIsTheSelectionsRowsOrAllRows) {
  auto ws = Sheet(FaultRows(20));
  Grid& g = ws->fgData();
  struct Case {
    int row, col, rowSel, colSel, first, last;
  };
  // Data starts in grid row 3, so 20 faults fill rows 3 to 22. A selection counts as a range of
  // rows only if it spans more than one cell; the direction of the drag does not matter, as 12 to
  // 8 gives 8 to 12.
  const Case cases[] = {{12, 3, 8, 3, 8, 12},   // dragged upwards
                        {5, 2, 5, 6, 5, 5},     // cells of one row
                        {7, 4, 7, 4, 3, 22}};   // one cell: every row above the footer
  for (const Case& c : cases) {
    g.Row(c.row);
    g.Col(c.col);
    g.RowSel(c.rowSel);
    g.ColSel(c.colSel);
    ws->Mnu("mnuGraphicsRefreshNet2").UserClick();
    EXPECT_EQ(ws->Nets().GlobalFirstRow(), c.first);
    EXPECT_EQ(ws->Nets().GlobalLastRow(), c.last);
  }
}

// The global net reads the rows a block at a time: every row is drawn once, in the grid's order,
// across the blocks' seams, and the rows past the selection are left out.
TEST_F(DataSheetNets, TheGlobalNetDrawsEveryRowOfTheRangeOnceInOrder) {
  struct Case {
    // Counted as fault numbers from 1. Fault n stands in grid row n + 2, which is why 2 is added
    // when the selection is made.
    int rows, selFirst, selLast;  // selFirst 0: one cell selected, every row drawn
  };
  // None of these goes over the limit of 500, so every case plots its rows and none gets the
  // notice. The last one selects 259 of 300 rows, leaving neighbours on both sides that must not
  // be drawn.
  const Case cases[] = {{500, 0, 0}, {257, 0, 0}, {300, 4, 262}};
  for (const Case& c : cases) {
    auto ws = Sheet(FaultRows(c.rows));
    Grid& g = ws->fgData();
    int first = 1, last = c.rows;
    if (c.selFirst > 0) {
      g.Row(c.selFirst + 2);
      g.RowSel(c.selLast + 2);
      first = c.selFirst;
      last = c.selLast;
    }
    // With the SVG switch on, the drawing is written as text, with a named group for each row that
    // can be searched for. The switch is cleared straight after, so that later drawings paint the
    // picture again.
    ws->Nets().Drawer()->SetExports(ExportSwitches{.SVG = true});
    Choose(*ws, "mnuGraphicsRefreshNet2");
    ws->Nets().Drawer()->SetExports(ExportSwitches{});
    const std::string svg = ws->Nets().Drawer()->SVGgraphic(1);
    std::size_t at = 0;
    for (int n = first; n <= last; ++n) {
      // The closing quote belongs to the search: without it F1 would also be found in F10.
      const std::string group = "Data-F" + std::to_string(n) + "\"";
      const std::size_t found = svg.find(group, at);
      ASSERT_NE(found, std::string::npos) << c.rows << ": F" << n;
      EXPECT_EQ(svg.find(group, found + 1), std::string::npos) << c.rows << ": F" << n;
      // The next search starts here, so a row drawn before its predecessor would not be found.
      // This is what proves the order.
      at = found;
    }
    if (first > 1) {
      EXPECT_EQ(svg.find("Data-F" + std::to_string(first - 1) + "\""), std::string::npos);
    }
    EXPECT_EQ(svg.find("Data-F" + std::to_string(last + 1) + "\""), std::string::npos) << c.rows;
  }
}

// --- exports -------------------------------------------------------------------------------------

TEST_F(DataSheetNets, ExportWithoutASelectedNetSaysSo) {
  auto ws = Sheet(FaultRows(3));
  Choose(*ws, "mnuGraphicsExport");
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "No graphic selected\nSelect first a graphic by clicking on it");
  EXPECT_EQ(box.Last().title, "Saving graphic to BMP file");
  // Copying needs a selected net as well; without one the clipboard is not even tried.
  Choose(*ws, "mnuGraphicsCopyToClopboard");
  EXPECT_EQ(clip.Attempts(), 0);
}

TEST_F(DataSheetNets, VectorExportsOfNet1WriteTheTextAndLeaveThePicture) {
  auto ws = Sample();
  Grid& g = ws->fgData();
  g.Row(5);
  int row = 5;
  ws->oFlexGridInterface_RefreshNet1(row);
  // The export works on the selected net, so net 1 is clicked after its row has been drawn.
  ws->pctNet1().UserMouseDown(vbLeftButton, 0, 100, 100);
  const auto before = Pixels(ws->pctNet1());
  struct Case {
    int filter;
    const char* name;
    const char* end;
  };
  // Filters 2, 3 and 4 stand for EPS, DXF and SVG. The endings show that each text was written
  // through to its last line.
  const Case cases[] = {{2, "n.eps", "%%EndDocument\r\n"}, {3, "n.dxf", "EOF\r\n"}, {4, "n.svg", "</svg>\r\n"}};
  for (const Case& c : cases) {
    frame.graphicExportAnswer = Path(c.name);
    frame.graphicExportFilter = c.filter;
    Choose(*ws, "mnuGraphicsExport");
    const std::string text = ReadAll(Path(c.name));
    EXPECT_TRUE(stereo_test::EndsWith(text, c.end)) << c.name;
    const std::string& kept = c.filter == 2   ? ws->Nets().Drawer()->EPSgraphic(0)
                              : c.filter == 3 ? ws->Nets().Drawer()->DXFgraphic(0)
                                              : ws->Nets().Drawer()->SVGgraphic(0);
    // The file is the text the drawer keeps for net 1, index 0, plus one line break, so nothing is
    // lost or converted on the way to the disk.
    EXPECT_EQ(text, kept + "\r\n") << c.name;
    EXPECT_NE(frame.log.back().find(" _" + g.TextMatrix(5, 1)), std::string::npos);
  }
  // A vector export draws the net again into text and must leave the pixels of the box as they
  // were.
  EXPECT_EQ(Pixels(ws->pctNet1()), before);
  // The switches are off again: the next drawing paints the picture.
  ws->Mnu("mnuGraphicsRefreshNet2").UserClick();
  EXPECT_EQ(ws->Nets().Drawer()->Stereonet2().SVG(), false);
  EXPECT_EQ(box.Count(), 0);
}

TEST_F(DataSheetNets, ExportAllWritesOneFilePerRowAndTheGlobalNet) {
  auto ws = Sheet(FaultRows(40));
  Grid& g = ws->fgData();
  g.Row(10);
  g.RowSel(10);
  g.Col(4);
  g.ColSel(6);  // cells of one row: every row is exported
  frame.graphicExportAnswer = Path("series.bmp");
  frame.graphicExportFilter = 1;
  Choose(*ws, "mnuGraphicsExportAll");
  int files = 0;
  // Counts the bitmaps in the test's folder, a match adding 1. The 41 are one for each of the 40
  // rows and one for the global net, which the message below leaves out of its count.
  for (const auto& e : std::filesystem::directory_iterator(dir)) files += e.path().extension() == ".bmp";
  EXPECT_EQ(files, 41);
  EXPECT_TRUE(std::filesystem::exists(Path("series_F1.bmp")));
  EXPECT_TRUE(std::filesystem::exists(Path("series_AllData.bmp")));
  ASSERT_EQ(box.Count(), 1);
  EXPECT_EQ(box.Last().prompt, "40 Graphics saved as .BMP in folder: \n" + dir.string() + "/");
  EXPECT_EQ(box.Last().title, "Saving graphics as BMP files");
  EXPECT_TRUE(g.Redraw());
  // The SVG series.
  box.Reset();
  // The filter is not set again after the BMP series; the extension of the chosen name is what
  // makes this one SVG.
  frame.graphicExportAnswer = Path("vec.svg");
  Choose(*ws, "mnuGraphicsExportAll");
  EXPECT_TRUE(stereo_test::EndsWith(ReadAll(Path("vec_F40.svg")), "</svg>\r\n"));
  EXPECT_NE(ReadAll(Path("vec_AllData.svg")).find("Global stereonet"), std::string::npos);
  EXPECT_EQ(box.Last().prompt, "40 Graphics saved as .SVG in folder: \n" + dir.string() + "/");
}

TEST_F(DataSheetNets, ExportAllOfARowRangeAndAFailingRowAnsweredNo) {
  auto rows = FaultRows(6);
  // The name becomes part of the file name, so the export of the third fault fails on disk while
  // the other rows stay good.
  rows[2][0] = std::string(300, 'x');  // a name no file system takes
  auto ws = Sheet(rows);
  Grid& g = ws->fgData();
  // Dragged upwards over grid rows 7 to 4, which hold F5 down to F2. F1 and F6 lie outside and get
  // no file.
  g.Row(7);
  g.RowSel(4);
  frame.graphicExportAnswer = Path("part.bmp");
  frame.graphicExportFilter = 1;
  // Yes at the error carries on with the next row. Two boxes appear, the error and the summary,
  // and the summary counts only F2, F4 and F5.
  box.Script({vb::vbYes});
  Choose(*ws, "mnuGraphicsExportAll");
  EXPECT_TRUE(std::filesystem::exists(Path("part_F2.bmp")));
  EXPECT_TRUE(std::filesystem::exists(Path("part_F5.bmp")));
  EXPECT_FALSE(std::filesystem::exists(Path("part_F1.bmp")));
  ASSERT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Calls()[0].prompt.rfind("Error while exporting All Graphics" + Path("part.bmp") + "\n", 0), 0u);
  EXPECT_EQ(box.Calls()[0].title, "Saving Graphic to BMP File");
  EXPECT_EQ(box.Last().prompt.rfind("3 Graphics saved", 0), 0u);  // the files written
  // The files written are replaced (Yes); then No at the failing row: the series ends, the
  // grid redraws again.
  box.Reset();
  box.Script({vb::vbYes, vb::vbNo});
  Choose(*ws, "mnuGraphicsExportAll");
  // The question about replacing F2 and the error at F3 make two. After No there is no summary
  // box.
  EXPECT_EQ(box.Count(), 2);
  EXPECT_TRUE(g.Redraw());
}

TEST_F(DataSheetNets, CopyToClipboardRetriesWhileTheUserAsks) {
  auto ws = Sheet(FaultRows(3));
  ws->pctNet2().UserMouseDown(vbLeftButton, 0, 100, 100);
  // The first two attempts fail and each is answered with Retry, so the third one succeeds after
  // two messages.
  clip.BusyFor(2);
  box.Script({vb::vbRetry, vb::vbRetry});
  Choose(*ws, "mnuGraphicsCopyToClopboard");
  EXPECT_EQ(box.Count(), 2);
  EXPECT_EQ(box.Last().prompt, "The Clipboard is busy");
  EXPECT_EQ(box.Last().title, "Copying image to the Clipboard");
  EXPECT_TRUE(clip.HasImage());
  // Emptied first, otherwise the image of the successful copy would still be there and hide what
  // Cancel does.
  clip.Clear();
  clip.BusyFor(1);
  box.Script({vb::vbCancel});
  Choose(*ws, "mnuGraphicsCopyToClopboard");
  EXPECT_FALSE(clip.HasImage());
}

// --- options and properties ---------------------------------------------------------------------

TEST_F(DataSheetNets, AWorksheetReadsTheStoredPropertiesInEitherDecimalSign) {
  for (const char* width : {"1,5", "1.5"}) {
    store.SaveSetting("Orvane", "StereoProperties", "sngGeatCircle_LineWidth", width);
    store.SaveSetting("Orvane", "StereoProperties", "bNet_CentralCross", "True");
    store.SaveSetting("Orvane", "StereoProperties", "intSlipArrow_Scale", "many");
    // Made after the settings are saved, since a worksheet reads them when it is created.
    auto ws = NewSheet();
    EXPECT_FLOAT_EQ(ws->Nets().Properties().Singles[10], 1.5f) << width;
    EXPECT_TRUE(ws->Nets().Properties().Booleans[5]);
    EXPECT_EQ(ws->Nets().Properties().Integers[7], 2) << "an unreadable integer gives its default";
    // Nothing was stored for these colours: slot 4 follows slot 2, and slot 0 has its default.
    EXPECT_EQ(ws->Nets().Properties().Longs[4], ws->Nets().Properties().Longs[2]);
    EXPECT_EQ(ws->Nets().Properties().Longs[0], 14737632);
  }
}

TEST_F(DataSheetNets, ApplyingOptionsInOneWorksheetRedrawsEveryWorksheetWithItsOwnDeclination) {
  auto a = Sample();
  auto b = Sample();
  // Gives the second worksheet a declination of its own. West counts as negative, so "5W" must
  // reach its nets as -5, while the first keeps the 1 of the sample.
  b->txtProperties(6).Text("5W");
  // Set in one worksheet only, before the dialog of the other is opened, to see whether an apply
  // from there overwrites it.
  ChangeStereoOptions(*b, [](StereoOptionValues& o) { o.bSNetDisplayPaxis = true; });
  Choose(*a, "mnuGraphicsOptions");
  frmDialog_StereoOptions& dlg = *a->Nets().OptionsDialog();
  EXPECT_TRUE(a->Nets().OptionsLoaded());
  EXPECT_EQ(dlg.Caption(), "Graphic Options - [sample.ovx]");
  dlg.Ctl<OptionButton>("optProjection", 1).UserClick();  // "Wulf", in real time
  EXPECT_TRUE(a->StereoOptions().bProjection);
  EXPECT_TRUE(b->StereoOptions().bProjection);
  EXPECT_TRUE(a->Nets().Drawer()->Stereonet1().PROJECTION());
  EXPECT_TRUE(b->Nets().Drawer()->Stereonet1().PROJECTION());
  EXPECT_TRUE(b->Nets().Drawer()->Stereonet2().PROJECTION());
  // The redraw takes only the options from the applying worksheet; each drawer must be given its
  // own sheet's declination again.
  EXPECT_EQ(a->Nets().Drawer()->Stereonet1().MagneticDeclination(), 1);
  EXPECT_EQ(b->Nets().Drawer()->Stereonet1().MagneticDeclination(), -5);
  EXPECT_TRUE(b->StereoOptions().bSNetDisplayPaxis) << "B keeps the fields the apply does not copy";
  // "OK && Save": the next worksheet starts with Wulff.
  dlg.Ctl<CommandButton>("cmdOK").UserClick();
  EXPECT_FALSE(a->Nets().OptionsLoaded());
  EXPECT_EQ(store.GetSetting("Orvane", "StereoOptions", "Projection"), "True");
  // A worksheet made after the save starts from the store, not from the worksheets already open.
  auto c = NewSheet();
  EXPECT_TRUE(c->StereoOptions().bProjection);
}

TEST_F(DataSheetNets, ApplyingPropertiesReachesEveryWorksheet) {
  auto a = Sample();
  auto b = Sample();
  Choose(*a, "mnuGraphicProperties");
  frmDialog_StereoProperties& dlg = *a->Nets().PropertiesDialog();
  EXPECT_TRUE(a->Nets().PropertiesLoaded());
  EXPECT_EQ(dlg.Caption(), "Graphic Properties - [sample.ovx]");
  dlg.Ctl<CheckBox>("chkBooleans", 5).UserClick();  // "Cross"
  EXPECT_TRUE(a->Nets().Properties().Booleans[5]);
  EXPECT_TRUE(b->Nets().Properties().Booleans[5]);
  // Looks at the second worksheet's next drawing, not just at its stored values: the cross has to
  // appear in the SVG text, which shows that the drawer received the change too.
  b->Nets().Drawer()->SetExports(ExportSwitches{.SVG = true});
  b->mnuGraphicsRefreshNet2_Click();
  b->Nets().Drawer()->SetExports(ExportSwitches{});
  EXPECT_NE(b->Nets().Drawer()->SVGgraphic(1).find("_central-cross-NS\""), std::string::npos);
  dlg.UserClose();
  EXPECT_FALSE(a->Nets().PropertiesLoaded());
}

TEST_F(DataSheetNets, TheOptionsWindowOpensThePropertiesWindow) {
  auto ws = Sample();
  Choose(*ws, "mnuGraphicsOptions");
  // The dialog only raises the event; the worksheet behind it opens the properties window.
  ws->Nets().OptionsDialog()->Ctl<CommandButton>("cmdGraphicProperties").UserClick();
  EXPECT_TRUE(ws->Nets().PropertiesLoaded());
  EXPECT_TRUE(ws->Nets().PropertiesDialog()->Visible());
}

TEST_F(DataSheetNets, ClosingAWorksheetOrGoingToProcessingUnloadsItsNetWindows) {
  auto ws = Sample();
  Choose(*ws, "mnuGraphicsOptions");
  Choose(*ws, "mnuGraphicProperties");
  // These pointers are used after the windows have been unloaded. The form objects live on with
  // the worksheet, and unloading only closes them, so IsLoaded can still be asked.
  frmDialog_StereoOptions* options = ws->Nets().OptionsDialog();
  frmDialog_StereoProperties* properties = ws->Nets().PropertiesDialog();
  Choose(*ws, "mnuToolsProcessingWorksheet");
  EXPECT_FALSE(options->IsLoaded());
  EXPECT_FALSE(properties->IsLoaded());
  EXPECT_FALSE(ws->Nets().OptionsLoaded());
  ws->Show();
  Choose(*ws, "mnuGraphicsOptions");
  ASSERT_TRUE(options->IsLoaded());
  // Closes the worksheet without destroying it, so the pointer below stays valid.
  ws->UnloadForm();
  EXPECT_FALSE(options->IsLoaded());
}

// --- the first drawing of the global net and the floating frames ---------------------------------

TEST_F(DataSheetNets, FirstValidPassDrawsTheGlobalNetOrTheNoticeByTheLimit) {
  // Limit 500, no deleted rows, tangent lineations off: Data > Validate data compares the span
  // of the rows (last row - first row) with the limit. What net 2 shows is compared with the
  // notice drawn by a net object of its own.
  struct Case {
    int lastRow;
    bool notice;
  };
  // Rows start at 3, so a last row of 503 spans 500 and is plotted, while 504 spans 501 and brings
  // the notice.
  for (Case c : {Case{503, false}, Case{504, true}, Case{510, true}, Case{520, true}}) {
    auto ws = Sheet(FaultRows(c.lastRow - 2));
    ASSERT_EQ(ws->LastDataRow(), c.lastRow);
    ASSERT_FALSE(ws->StereoOptions().bGNetTangentLineation);
    // Puts the cursor on a single cell inside the data.
    ws->fgData().Row(5);
    ws->fgData().Col(3);
    Choose(*ws, "mnuDataValidateData");
    EXPECT_EQ(ws->txtMsg().Text(), "All data validated");
    EXPECT_TRUE(ws->GlobalNetDrawn());
    PictureBox& n2 = ws->pctNet2();
    PictureBox notice;
    notice.Move(0, 0, n2.Width(), n2.Height());
    cStereoDataSheet reference;
    // The reference drawer gets its defaults by hand, since it has no worksheet to take them from.
    // Its picture has the size of the box, so the pixel lists can be compared.
    stereo_test::HandDefaults(reference);
    reference.pctNet2Initialise(notice);
    reference.Net2TooManyData(notice);
    // Checks both directions: within the limit the box must differ from the notice, beyond it the
    // two must be equal.
    EXPECT_EQ(Pixels(n2) == Pixels(notice), c.notice) << c.lastRow;
    EXPECT_EQ(ws->Nets().LastGlobalDrawing() == frmOrvaneDataSheet::Net2Drawing::TooManyData, c.notice);
  }
}

TEST_F(DataSheetNets, ViewPropertiesReplacesTheHeaderBoxesOverTheMovedGrid) {
  auto ws = Sheet(FaultRows(6));
  Grid& g = ws->fgData();
  auto placedOverTheGrid = [&] {
    // Worked out from where the grid stands now, so it is asked for again after each move.
    const auto boxes = cFlexGridInitialize::HeaderBoxes(g);
    int moved = 0;
    for (int b = 0; b < cFlexGridInitialize::kHeaderBoxes; ++b) {
      if (!boxes[static_cast<size_t>(b)].move) continue;
      // Boxes that are not laid over the grid are skipped, and this count makes sure that at least
      // one was really compared.
      ++moved;
      const TextBox& box = ws->Ctl<TextBox>("txtFGHeader", b);
      EXPECT_EQ(box.Top(), boxes[static_cast<size_t>(b)].top) << b;
      EXPECT_EQ(box.Left(), boxes[static_cast<size_t>(b)].left) << b;
    }
    EXPECT_GT(moved, 0);
  };
  int first = 0;  // the first box laid over the grid
  while (!cFlexGridInitialize::HeaderBoxes(g)[static_cast<size_t>(first)].move) ++first;
  // Remembered while the grid is docked, to show that the boxes first go up with it and then
  // return to exactly this place.
  const int dockedTop = ws->Ctl<TextBox>("txtFGHeader", first).Top();
  Choose(*ws, "mnuViewSiteProperties");
  EXPECT_EQ(g.Top(), 480);
  placedOverTheGrid();
  EXPECT_LT(ws->Ctl<TextBox>("txtFGHeader", first).Top(), dockedTop) << "the boxes went up with the grid";
  Choose(*ws, "mnuViewSiteProperties");
  EXPECT_EQ(g.Top(), 5160);
  placedOverTheGrid();
  EXPECT_EQ(ws->Ctl<TextBox>("txtFGHeader", first).Top(), dockedTop);
}

}  // namespace

// --- what the nets' boxes show ------------------------------------------------------------------

// The nets are drawn on pictures of their own and shown in the worksheet's boxes: each box shows,
// pixel for pixel, what the drawer draws for the cursor's row (net 1) and for every row (net 2) on
// a picture of the box's size, at the first size and after a zoom.
TEST_F(DataSheetNets, TheBoxesShowTheNetsDrawnForTheRowAndForEveryRow) {
  auto ws = Sample();
  Choose(*ws, "mnuViewSiteProperties");  // the frames float: "+" is offered
  // Nets drawn on a background of their own.
  ws->Nets().Drawer()->GraphicBooleans(0, true);
  ws->Nets().Drawer()->GraphicLongs(0, 0xE0F0FF);
  Grid& g = ws->fgData();
  cStereoDataSheet& drawer = *ws->Nets().Drawer();
  PictureBox& n1 = ws->pctNet1();
  PictureBox& n2 = ws->pctNet2();
  // A picture of a box's size, white, as the drawer starts from.
  auto pictureLike = [](const PictureBox& box) {
    auto p = std::make_unique<PictureBox>();
    p->BackColor(0xFFFFFF);
    p->Move(0, 0, box.Width(), box.Height());
    return p;
  };
  // The box takes the background the net is drawn on.
  auto net1Of = [&](int row) {
    auto p = pictureLike(n1);
    // Set before each drawing, as the net is drawn with the declination the drawer holds at that
    // moment.
    drawer.Declination(ws->txtProperties(6).Text());
    // Uses the worksheet's own drawer, so options and properties agree with the box by themselves.
    // It draws on a separate picture and leaves the box untouched.
    drawer.RefreshNet1(*p, DataGridColumns::RowCells(g, row));
    EXPECT_EQ(n1.BackColor(), p->BackColor());
    return Pixels(*p);
  };
  auto globalNet = [&] {
    auto p = pictureLike(n2);
    // The footer rows at the end of the grid hold no data and are left out.
    const int first = g.FixedRows(), last = g.Rows() - ws->FooterRows() - 1;
    drawer.pctNet2Initialise(*p);
    // Told the number of rows that count before the first one is plotted, with deleted rows taken
    // off.
    drawer.Net2ArrowsFor(last - first + 1 - ws->DeletedRows());
    for (int r = first; r <= last; ++r) drawer.Net2PlotData(*p, DataGridColumns::RowCells(g, r));
    EXPECT_EQ(n2.BackColor(), p->BackColor());
    return Pixels(*p);
  };
  // An empty picture to compare with: if neither side had drawn anything, box and reference would
  // agree and prove nothing.
  const std::vector<int> blank = Pixels(*pictureLike(n1));

  // The first pass runs at the size the boxes open with, the second at the size left by the zoom
  // at the end of the first.
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    std::vector<std::vector<int>> shown;
    for (int row : {3, 6}) {
      int r = row;
      g.Row(row);
      ws->oFlexGridInterface_RefreshNet1(r);
      const std::vector<int> expected = net1Of(row);
      EXPECT_NE(expected, blank) << row;
      EXPECT_EQ(Pixels(n1), expected) << row;
      shown.push_back(Pixels(n1));
    }
    // Two different rows must give two different pictures, otherwise a net that never changed
    // could pass.
    EXPECT_NE(shown[0], shown[1]);
    ws->mnuGraphicsRefreshNet2_Click();
    const std::vector<int> expected = globalNet();
    EXPECT_NE(expected, Pixels(*pictureLike(n2)));
    EXPECT_EQ(Pixels(n2), expected);
    // Zoomed in, both nets are drawn again at the boxes' new size.
    const int width = n1.Width();
    Button(*ws, "cmdStereonetZoomIn").UserClick();
    ASSERT_GT(n1.Width(), width);
    EXPECT_EQ(n1.Width(), n1.Height());
  }
}
