// The data worksheet's window: its control inventory, its menus, its placement when it loads,
// its layout on resize, and the floating of its Active Cell and Stereonets frames.
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>

#include "DataSheetTestSupport.h"
#include "FakeDataSheetFrame.h"
#include "datasheet/DataSheetLayout.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Application.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"

using namespace forms;

namespace {

struct Entry {
  const char* name;
  int first, last;  // index range; -1, -1 for a single control
  const char* kind;
  const char* container;  // "" for the window
};

// Every control of the worksheet (menus apart).
const Entry kInventory[] = {
    {"tbrDataSheet", -1, -1, "Toolbar", ""},
    {"txtValidData", 1, 1, "TextBox", "tbrDataSheet"},
    {"fraProperties", -1, -1, "Frame", ""},
    {"lblProperties", 0, 13, "Label", "fraProperties"},
    {"lblProperties", 15, 15, "Label", "fraProperties"},
    {"txtProperties", 0, 15, "TextBox", "fraProperties"},
    {"VScroll1", -1, -1, "VScrollBar", "fraProperties"},
    {"cmdPropertiesClose", -1, -1, "CommandButton", "fraProperties"},
    {"cboPlanes", -1, -1, "ComboBox", "fraProperties"},
    {"cboLines", -1, -1, "ComboBox", "fraProperties"},
    {"fraStereonets", -1, -1, "Frame", ""},
    {"pctNet1", -1, -1, "PictureBox", "fraStereonets"},
    {"pctNet2", -1, -1, "PictureBox", "fraStereonets"},
    {"cmdStereonetClose", -1, -1, "CommandButton", "fraStereonets"},
    {"cmdStereonetZoomIn", -1, -1, "CommandButton", "fraStereonets"},
    {"cmdStereonetZoomOut", -1, -1, "CommandButton", "fraStereonets"},
    {"fraFormula", -1, -1, "Frame", ""},
    {"lblValue", -1, -1, "Label", "fraFormula"},
    {"lblFSDType", -1, -1, "Label", "fraFormula"},
    {"lblObject", -1, -1, "Label", "fraFormula"},
    {"lblFormat", -1, -1, "Label", "fraFormula"},
    {"txtFormula", -1, -1, "TextBox", "fraFormula"},
    {"txtDataType", -1, -1, "TextBox", "fraFormula"},
    {"txtDataObject", -1, -1, "TextBox", "fraFormula"},
    {"txtDataFormat", -1, -1, "TextBox", "fraFormula"},
    {"txtMsg", -1, -1, "TextBox", "fraFormula"},
    {"pgbDataProgress", -1, -1, "ProgressBar", "fraFormula"},
    {"cmdFormulaClose", -1, -1, "CommandButton", "fraFormula"},
    {"fgData", -1, -1, "Grid", ""},
    {"txtEdit", -1, -1, "TextBox", ""},
    {"txtBeforeFgData", -1, -1, "TextBox", ""},
    {"txtAfterFgData", -1, -1, "TextBox", ""},
    {"txtBeforeEdt", -1, -1, "TextBox", ""},
    {"txtAfterEdt", -1, -1, "TextBox", ""},
    {"txtFGHeader", 0, 21, "TextBox", ""},
    {"cmdUp", -1, -1, "CommandButton", ""},
    {"cmdDown", -1, -1, "CommandButton", ""},
    {"sbrDataSheet", -1, -1, "StatusBar", ""},
};

std::string Key(const Control& c) { return c.Name() + "#" + std::to_string(c.Index()); }

class DataSheetWindow : public ::testing::Test {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings{store};
  FakeDataSheetFrame frame;
};

TEST_F(DataSheetWindow, CreationMakesEveryControlOnceWithItsKindAndContainer) {
  frmOrvaneDataSheet ws(&frame);
  std::map<std::string, int> seen;
  int expected = 0;
  for (const Entry& e : kInventory) {
    for (int i = e.first; i <= e.last; ++i) {
      ++expected;
      SCOPED_TRACE(std::string(e.name) + "(" + std::to_string(i) + ")");
      Control* c = ws.Find(e.name, i);
      ASSERT_NE(c, nullptr);
      EXPECT_STREQ(c->TypeName(), e.kind);
      EXPECT_EQ(c->Container() ? c->Container()->Name() : std::string(), e.container);
      EXPECT_EQ(++seen[Key(*c)], 1) << "listed twice";
    }
  }
  int controls = 0;
  for (const Control* c : ws.Controls())
    if (!dynamic_cast<const Menu*>(c)) {
      ++controls;
      EXPECT_TRUE(seen.count(Key(*c))) << Key(*c) << " is not in the inventory";
    }
  EXPECT_EQ(controls, expected);
}

// New worksheets cascade down the frame below the lowest one but always end on its bottom edge;
// once a worksheet would be shorter than half the frame's area, they open at the top again.
TEST_F(DataSheetWindow, NewWorksheetsCascadeInsideTheFrame) {
  frame.innerHeight = 3000;
  std::vector<std::unique_ptr<frmOrvaneDataSheet>> sheets;
  std::vector<int> tops;
  for (int i = 0; i < 7; ++i) {
    sheets.push_back(std::make_unique<frmOrvaneDataSheet>(&frame));
    sheets.back()->Show();
    const frmOrvaneDataSheet& ws = *sheets.back();
    SCOPED_TRACE(i);
    EXPECT_EQ(ws.Top() + ws.Height(), frame.innerHeight) << "the grid's bottom leaves the frame";
    EXPECT_GE(ws.Height(), frame.innerHeight / 2);
    tops.push_back(ws.Top());
  }
  EXPECT_EQ(tops[0], 0);
  EXPECT_EQ(tops[1], 360);
  EXPECT_EQ(tops[4], 1440);
  EXPECT_EQ(tops[5], 0) << "the cascade starts again at the top";
  EXPECT_EQ(tops[6], 0);
}

TEST_F(DataSheetWindow, DesignValuesOfTheControls) {
  frmOrvaneDataSheet ws(&frame);
  EXPECT_EQ(ws.fraProperties().Caption(), "Site properties");
  EXPECT_EQ(ws.fraProperties().ToolTipText(), "Common site properties");
  EXPECT_EQ(ws.fraFormula().Caption(), "Active Cell");
  EXPECT_EQ(ws.fraStereonets().Caption(), "Stereonets");
  EXPECT_EQ(ws.fraStereonets().ToolTipText(), "Stereographic projections");
  EXPECT_EQ(ws.Find("pctNet1")->ToolTipText(), "Stereonet for current data");
  EXPECT_EQ(ws.Find("pctNet2")->ToolTipText(), "Stereonet for all/selected data");
  EXPECT_EQ(ws.Find("cmdUp")->ToolTipText(), "Move selected row up one position");
  EXPECT_EQ(ws.Find("cmdDown")->ToolTipText(), "Move the selected row down one position");
  EXPECT_EQ(ws.txtProperties(6).Text(), "0W");
  EXPECT_TRUE(ws.txtProperties(6).Locked());
  EXPECT_FALSE(ws.txtProperties(14).Visible());
  EXPECT_FALSE(ws.txtProperties(15).Visible());
  const char* labels[] = {"Project",       "Site ID",      "Area name",  "Geologist(s)",
                          "Field date",    "Encoding date", "Magnetic N", "Longitude (°E)",
                          "Latitude (°N)", "Outcrop style", "Stratigraphy", "Lithology",
                          "Structure",     "Timing"};
  for (int i = 0; i < 14; ++i) EXPECT_EQ(ws.Ctl<Label>("lblProperties", i).Caption(), labels[i]);
  // Places inside the Site properties frame.
  struct Place {
    int slot, left, top, width;
  };
  for (Place p : {Place{0, 1320, 480, 1575}, Place{1, 4320, 480, 1575}, Place{5, 4800, 1560, 1095},
                  Place{6, 1320, 1920, 495}, Place{8, 4920, 1920, 975}, Place{13, 1320, 3840, 4575}}) {
    const TextBox& t = ws.txtProperties(p.slot);
    EXPECT_EQ(t.Left(), p.left) << p.slot;
    EXPECT_EQ(t.Top(), p.top) << p.slot;
    EXPECT_EQ(t.Width(), p.width) << p.slot;
    EXPECT_EQ(t.Height(), 285) << p.slot;
  }
  // Stereonets frame and the nets at zoom 1.
  EXPECT_EQ(ws.fraStereonets().Left(), 6240);
  EXPECT_EQ(ws.fraStereonets().Width(), 2535);
  EXPECT_EQ(ws.Find("pctNet1")->Width(), 1860);
  EXPECT_EQ(ws.Find("pctNet2")->Top(), 2155);
  EXPECT_EQ(ws.Find("pctNet2")->Width(), 2305);
  // Tab order of the focus traps around the grid and the editor.
  EXPECT_EQ(ws.Find("txtBeforeFgData")->TabIndex(), 32);
  EXPECT_EQ(ws.fgData().TabIndex(), 33);
  EXPECT_EQ(ws.Find("txtAfterFgData")->TabIndex(), 34);
  EXPECT_EQ(ws.Find("txtBeforeEdt")->TabIndex(), 40);
  EXPECT_EQ(ws.txtEdit().TabIndex(), 41);
  EXPECT_EQ(ws.Find("txtAfterEdt")->TabIndex(), 42);
  // Toolbar buttons.
  const char* keys[] = {"UnlockFile", "RowValidation", "Properties", "ShowComments",
                        "ShowFormula", "ShowStereonets", "ProcessingSheet"};
  const char* tips[] = {"Allows to insert a new row of data", "Enable/Disable data validation",
                        "Show/Hide Site Properties", "Expand/Collapse Comments",
                        "Show/Hide Formula area", "Show/Hide Stereonets",
                        "Swap to the Processing Worksheet"};
  ASSERT_EQ(ws.tbrDataSheet().ButtonCount(), 7);
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(ws.tbrDataSheet().Button(i).Key, keys[i - 1]);
    // The Processing button of a worksheet without data is disabled and says what it waits for.
    const bool waits = i == 7 && !ws.tbrDataSheet().Button(i).Enabled;
    EXPECT_EQ(ws.tbrDataSheet().Button(i).ToolTipText, waits ? frmOrvaneDataSheet::kProcessingWaitsForData : tips[i - 1]);
  }
  EXPECT_EQ(ws.tbrDataSheet().Button(1).Caption, "Unlock &File");
  EXPECT_EQ(ws.tbrDataSheet().Button(7).Caption, "&Processing");
  EXPECT_EQ(ws.sbrDataSheet().PanelCount(), 4);
}

// Menu items in menu order, with caption, shortcut and whether shown at load.
TEST_F(DataSheetWindow, MenusInOrderWithCaptionsAndShortcuts) {
  frmOrvaneDataSheet ws(&frame);
  auto items = [&](const char* menu) {
    std::vector<std::string> out;
    for (Menu* m : ws.Menus(&ws.Mnu(menu)))
      out.push_back(m->Name() + "|" + m->Caption() + "|" + m->Shortcut() + "|" + (m->Visible() ? "1" : "0"));
    return out;
  };
  EXPECT_EQ(items("mnuFile"),
            (std::vector<std::string>{
                "mnuFileNew|&New|Ctrl+N|1", "mnuFileOpen|&Open|Ctrl+F|1",
                "mnuFileAppend|Append &Data|Ctrl+A|1", "mnuFileClose|&Close||1",
                "mnuFileCloseAll|Close &All||1", "mnuFileSep0|-||1", "mnuFileSave|&Save|Ctrl+S|1",
                "mnuFileSaveAs|Sa&ve As||1", "mnuFileSep1|-||0", "mnuFilePrintSetup|Print Set&up||0",
                "mnuFilePrint|&Print||0", "mnuFileSep3|-||1", "mnuRecentFiles|||0",
                "mnuFileSep4|-||0", "mnuFileExit|E&xit Orvane|Ctrl+X|1"}));
  EXPECT_EQ(items("mnuData"),
            (std::vector<std::string>{"mnuDataValidateData|&Validate data||1",
                                      "mnuDataFormatConversion|&Change Format||1",
                                      "mnuDataResetDataId|Reset &Id||1", "mnuDataSeparator0|-||1",
                                      "mnuDataDigitize|&Digitize from Stereonet|Ctrl+D|1"}));
  EXPECT_EQ(items("mnuEditInsert"),
            (std::vector<std::string>{"mnuEditInsertRow|&Row|Ctrl+I|1",
                                      "mnuEditInsertRows|Row&s|Ctrl+J|1",
                                      "mnuEditInsertRowsAtBottom|Rows at &Bottom|Ctrl+B|1",
                                      "mnuEditInsertDataFromFile|&File (Data)||1"}));
  EXPECT_EQ(items("mnuHelp"), (std::vector<std::string>{"mnuHelpAboutOrvane|&About Orvane|Ctrl+T|1"}));
  std::vector<std::string> tops;
  for (Menu* m : ws.Menus()) tops.push_back(m->Caption() + (m->Visible() ? "" : " (hidden)"));
  EXPECT_EQ(tops, (std::vector<std::string>{"&File", "&Edit", "&View", "&Data", "&Tools",
                                            "&Graphics", "&Window", "&Help", "&FlexGrid (hidden)"}));
  EXPECT_EQ(ws.Menus(&ws.Mnu("MnuFlexGrid")).size(), 12u);
  EXPECT_TRUE(ws.Mnu("mnuWindow").WindowList());
  // The state Load leaves.
  EXPECT_TRUE(ws.Mnu("mnuViewFormula").Checked());
  EXPECT_FALSE(ws.Mnu("mnuViewFormula").Enabled());
  EXPECT_FALSE(ws.tbrDataSheet().Button(5).Enabled);
  EXPECT_FALSE(ws.Find("cmdFormulaClose")->Visible());
  EXPECT_FALSE(ws.Mnu("mnuToolsProcessingWorksheet").Enabled());
  EXPECT_FALSE(ws.tbrDataSheet().Button(7).Enabled);
  EXPECT_TRUE(ws.Mnu("mnuEditDataValidation").Checked());
  EXPECT_EQ(ws.sbrDataSheet().PanelText(2), "Data Validation On");
  EXPECT_FALSE(ws.Find("cmdStereonetZoomIn")->Visible());
  EXPECT_FALSE(ws.Find("cmdStereonetZoomOut")->Visible());
}

TEST_F(DataSheetWindow, ForwardItemsReachTheMainFrame) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  for (const char* item : {"mnuFileCloseAll", "mnuFileExit", "mnuWindowCascade",
                           "mnuWindowTileVertical", "mnuHelpAboutOrvane", "mnuToolsOptions"})
    ws.Mnu(item).UserClick();
  EXPECT_EQ(frame.log, (std::vector<std::string>{"FileCloseAll", "FileExit", "WindowArrange 0",
                                                 "WindowArrange 2", "HelpAbout", "ToolsOptions"}));
  frame.log.clear();
  ws.Mnu("mnuFileNew").UserClick();
  EXPECT_FALSE(ws.Mnu("mnuFileSave").Visible());
  ws.Mnu("mnuFileOpen").UserClick();
  EXPECT_TRUE(ws.Mnu("mnuFileSave").Visible());
  EXPECT_EQ(frame.log, (std::vector<std::string>{"FileNew", "FileOpen"}));
}

TEST_F(DataSheetWindow, RecentFilesAreMirroredFromTheMainFrame) {
  frame.recent = {{"a.ovx", "/d/a.ovx"}, {"b.dat", "/d/b.dat"}, {"c.xlsx", "/d/c.xlsx"}};
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  ASSERT_EQ(ws.UBound("mnuRecentFiles"), 2);
  EXPECT_EQ(ws.Mnu("mnuRecentFiles", 1).Caption(), "b.dat");
  EXPECT_EQ(ws.Mnu("mnuRecentFiles", 2).Tag(), "/d/c.xlsx");
  EXPECT_TRUE(ws.Mnu("mnuFileSep4").Visible());
  EXPECT_TRUE(ws.Mnu("mnuRecentFiles", 2).Visible());
  ws.Mnu("mnuRecentFiles", 2).UserClick();
  EXPECT_EQ(frame.log.back(), "RecentFileClick 2");

  frame.recent.clear();
  frmOrvaneDataSheet empty(&frame);
  EXPECT_FALSE(empty.Mnu("mnuFileSep4").Visible());
  EXPECT_FALSE(empty.Mnu("mnuRecentFiles", 0).Visible());
}

TEST_F(DataSheetWindow, FirstWorksheetAtTopZeroNextBelowTheLowest) {
  frmOrvaneDataSheet first(&frame);
  EXPECT_EQ(first.Top(), 0);
  EXPECT_EQ(first.Width(), 14580);  // 0.972 x 15000
  EXPECT_EQ(first.Left(), 224);     // 0.0149 x 15000, rounded
  EXPECT_EQ(first.Height(), 9000);
  // A processing worksheet of the first one, loaded after it.
  Form processing("frmOrvaneProcessingSheet");
  processing.LoadForm();
  frmOrvaneDataSheet second(&frame);
  EXPECT_EQ(second.Top(), 360);
  Form processing2("frmOrvaneProcessingSheet");
  processing2.LoadForm();
  frmOrvaneDataSheet third(&frame);
  EXPECT_EQ(third.Top(), 720);
}

// Placing the worksheet on load resizes it, and the resize places the grid's header boxes
// through the grid initialiser: it must exist by then (it was called through a null pointer).
TEST_F(DataSheetWindow, ResizesDuringTheLoadFindTheGridInitialiser) {
  struct WatchingFrame : FakeDataSheetFrame {
    mutable std::vector<bool> ready;  // one entry per resize seen during the load
    int InnerWidth() const override {
      for (Form* f : Application::Forms()) {
        auto* ws = dynamic_cast<frmOrvaneDataSheet*>(f);
        if (!ws || !ready.empty()) continue;
        auto resize = ws->Resize;
        ws->Resize = [this, ws, resize] {
          ready.push_back(ws->GridInitializer() != nullptr);
          resize();
        };
        ready.push_back(ws->GridInitializer() != nullptr);  // the state when placing starts
      }
      return FakeDataSheetFrame::InnerWidth();
    }
  } watching;
  frmOrvaneDataSheet ws(&watching);
  ASSERT_GE(watching.ready.size(), 2u) << "placing on load resizes the worksheet";
  for (bool r : watching.ready) EXPECT_TRUE(r);
  EXPECT_NE(ws.GridInitializer(), nullptr);
}

TEST_F(DataSheetWindow, AWorksheetNotInNormalStateIsNotPlaced) {
  // A maximised window keeps its size and place: placement only runs in the normal state. Load
  // runs inside creation, so the window is loaded again maximised.
  frmOrvaneDataSheet ws(&frame);
  ws.UnloadForm();
  ws.WindowState(vbMaximized);
  const int width = ws.Width(), top = ws.Top();
  ws.Top(1234);
  frame.innerWidth = 30000;
  ws.LoadForm();
  EXPECT_EQ(ws.Width(), width);
  EXPECT_EQ(ws.Top(), 1234);
  (void)top;
}

TEST_F(DataSheetWindow, StereoOptionsAreReadFromTheOneKeyTable) {
  store.SaveSetting("Orvane", "StereoOptions", "GNetDisplayGreatCircles", "False");
  store.SaveSetting("Orvane", "stereooptions", "s1arrowcolor", "255");
  store.SaveSetting("Orvane", "StereoOptions", "Projection", "nonsense");
  frmOrvaneDataSheet ws(&frame);
  const StereoOptionValues& read = ws.StereoOptions();
  EXPECT_FALSE(read.bGNetDisplayGreatCircles);
  EXPECT_EQ(read.lngS1ArrowColor, 255);
  EXPECT_EQ(read.lngS2ArrowColor, 0x00FF00);
  EXPECT_EQ(read.lngS3ArrowColor, 0x0000FF);
  EXPECT_FALSE(read.bProjection) << "an unreadable value leaves the field";
  EXPECT_TRUE(read.bDefaultColor);
  EXPECT_TRUE(read.bScaleBeachBall);
  EXPECT_TRUE(read.bGNetDisplayData);
  EXPECT_FALSE(read.bGNetTangentLineation);
  ASSERT_EQ(StereoOptionValues::Keys().size(), 26u);
  std::set<std::string> names;
  for (const auto& k : StereoOptionValues::Keys()) names.insert(k.name);
  EXPECT_EQ(names.size(), 26u);
  // Written back in the same table, read again the same.
  StereoOptionValues v = ws.StereoOptions();
  v.bHemisphere = true;
  v.Write(store, "Orvane");
  StereoOptionValues w;
  w.Read(store, "Orvane");
  EXPECT_TRUE(w.bHemisphere);
  EXPECT_FALSE(w.bGNetDisplayGreatCircles);
  EXPECT_EQ(w.lngS1ArrowColor, 255);
}

TEST_F(DataSheetWindow, ResizeLaysOutTheGridAndTheDockedActiveCellFrame) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  for (auto [w, h] : {std::pair{16000, 11000}, std::pair{12000, 8000}, std::pair{15000, 9137}}) {
    ws.UserResize(w, h);
    const Grid& g = ws.fgData();
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    EXPECT_EQ(g.Left(), 120);
    EXPECT_EQ(g.Top(), 5160);
    // The grid reaches the window's right margin, or the nets standing beside it.
    const Frame& nets = ws.fraStereonets();
    const bool beside = nets.Height() > 4575;
    EXPECT_EQ(g.Left() + g.Width(), beside ? nets.Left() - 120 : ws.ScaleWidth() - 120);
    EXPECT_EQ(g.Height() % g.RowHeight(0), 0);
    EXPECT_LE(g.Top() + g.Height(), ws.ScaleHeight() - 350);
    EXPECT_GT(g.Top() + g.Height(), ws.ScaleHeight() - 350 - g.RowHeight(0));
    EXPECT_EQ(ws.fraFormula().Left() + ws.fraFormula().Width(), beside ? nets.Left() - 85 : ws.ScaleWidth() - 120);
    if (beside) {
      EXPECT_EQ(nets.Left() + nets.Width(), ws.ScaleWidth() - 120);
    }
    EXPECT_EQ(ws.Find("txtFormula")->Width(), ws.fraFormula().Width() - 1080 - 120);
    EXPECT_EQ(ws.Find("cmdFormulaClose")->Left(), ws.fraFormula().Width() - 285);
    EXPECT_EQ(ws.Find("cmdUp")->Top(), ws.ScaleHeight() - 350);
    EXPECT_EQ(ws.Find("cmdDown")->Top(), ws.ScaleHeight() - 350);
  }
  // A minimised window changes nothing.
  const int gw = ws.fgData().Width();
  ws.UserWindowState(vbMinimized);
  ws.UserResize(9000, 7000);
  EXPECT_EQ(ws.fgData().Width(), gw);
}

TEST_F(DataSheetWindow, CommentsColumnWidth) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  Grid& g = ws.fgData();
  EXPECT_EQ(g.ColWidth(14), 1000);
  ws.Mnu("mnuViewComments").UserClick();
  int sum = 0;
  for (int c = 0; c < 14; ++c) sum += g.ColWidth(c);
  EXPECT_EQ(g.ColWidth(14), g.Width() - sum - 500);
  EXPECT_TRUE(ws.Mnu("mnuViewComments").Checked());
  EXPECT_EQ(ws.tbrDataSheet().Button(4).Value, tbrPressed);
  const int expanded = g.ColWidth(14);
  ws.UserResize(ws.Width() + 3000, ws.Height());
  EXPECT_EQ(g.ColWidth(14), expanded) << "a resize keeps an expanded column";
  // A grid too narrow for the first 14 columns gives 100.
  ws.UserResize(sum + 360 - 120 + 500 + 100, ws.Height());
  ws.Mnu("mnuViewComments").UserClick();
  ws.Mnu("mnuViewComments").UserClick();
  EXPECT_EQ(g.ColWidth(14), 100);
  ws.Mnu("mnuViewComments").UserClick();
  EXPECT_EQ(g.ColWidth(14), 1000);
  ws.UserResize(ws.Width() + 500, ws.Height());
  EXPECT_EQ(g.ColWidth(14), 1000);
}

TEST_F(DataSheetWindow, HidingTheSitePropertiesFloatsTheFramesAndShowingDocksThem) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  const int gridHeight = ws.fgData().Height();
  ws.tbrDataSheet().UserClickButton("Properties");
  EXPECT_FALSE(ws.fraProperties().Visible());
  EXPECT_TRUE(ws.FormulaFrameFloating());
  EXPECT_EQ(ws.fgData().Top(), 480);
  EXPECT_EQ(ws.fgData().Height(), gridHeight + 4680);
  EXPECT_EQ(ws.fraFormula().Width(), DataSheetLayout::kFormulaFloatingWidth);
  EXPECT_EQ(ws.fraFormula().Left(), ws.ScaleWidth() + 120 - DataSheetLayout::kFormulaFloatingWidth - 240);
  EXPECT_EQ(ws.fraFormula().Top(), 480 + 1080);
  EXPECT_EQ(ws.fraStereonets().Top(), 480 + 1080);
  EXPECT_EQ(ws.fraStereonets().Left(), ws.fraFormula().Left() - 2535 - 120);
  EXPECT_TRUE(ws.Find("cmdFormulaClose")->Visible());
  EXPECT_TRUE(ws.Mnu("mnuViewFormula").Enabled());
  EXPECT_EQ(ws.tbrDataSheet().Button(3).Value, tbrPressed);
  EXPECT_FALSE(ws.Mnu("mnuViewSiteProperties").Checked());
  // Floating over the grid, both frames are in front of it.
  const auto& order = ws.Controls();
  auto place = [&](const char* name) { return std::find(order.begin(), order.end(), ws.Find(name)) - order.begin(); };
  EXPECT_GT(place("fraStereonets"), place("fgData"));
  EXPECT_GT(place("fraFormula"), place("fgData"));
  // A floating frame is kept inside a window made narrower.
  ws.UserResize(9000, ws.Height());
  EXPECT_EQ(ws.fraFormula().Left(), 9000 - DataSheetLayout::kFormulaFloatingWidth - 240 - ws.Width() + ws.ScaleWidth() + 120);
  // The Active Cell frame closed, then the panel shown again: the frame is shown and docked.
  ws.Ctl<CommandButton>("cmdFormulaClose").UserClick();
  EXPECT_FALSE(ws.fraFormula().Visible());
  ws.UserResize(16000, 10000);
  ws.Mnu("mnuViewSiteProperties").UserClick();
  EXPECT_TRUE(ws.fraProperties().Visible());
  EXPECT_FALSE(ws.FormulaFrameFloating());
  EXPECT_TRUE(ws.fraFormula().Visible());
  EXPECT_EQ(ws.fgData().Top(), 5160);
  // Docked in a window wider than designed, the nets stand beside the grid, the Active Cell frame
  // takes their place in the band.
  EXPECT_GT(ws.fraStereonets().Height(), 4575);
  EXPECT_EQ(ws.fraFormula().Left(), 6240);
  EXPECT_EQ(ws.fraFormula().Top(), 480);
  EXPECT_EQ(ws.fraFormula().Left() + ws.fraFormula().Width(), ws.fraStereonets().Left() - 85);
  EXPECT_EQ(ws.fraStereonets().Left() + ws.fraStereonets().Width(), ws.ScaleWidth() - 120);
  EXPECT_EQ(ws.fraStereonets().Top(), 480);
  EXPECT_EQ(ws.fgData().Left() + ws.fgData().Width(), ws.fraStereonets().Left() - 120);
  EXPECT_FALSE(ws.Mnu("mnuViewFormula").Enabled());
}

// Docked beside the site properties, the nets keep their designed places in a window of the
// design size; in a wider window they stand stacked beside the grid, square, from the frames' top
// down to the grid's bottom, larger than side by side in the band could be, and the grid ends
// left of them; the Active Cell frame takes their place in the band, never below its least width.
// Hidden, the frame goes back to its designed width, which the site properties take, and the grid
// takes the window's width again.
TEST_F(DataSheetWindow, DockedNetsUseTheRoomBesideTheGrid) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  const Frame& f = ws.fraStereonets();
  const Control& n1 = *ws.Find("pctNet1");
  const Control& n2 = *ws.Find("pctNet2");
  const Grid& g = ws.fgData();
  // The design size: the designed places.
  ws.UserResize(DataSheetLayout::kDesignWidth + ws.Width() - ws.ScaleWidth() - 120, 9360);
  EXPECT_EQ(f.Left(), 6240);
  EXPECT_EQ(f.Height(), 4575);
  EXPECT_EQ(n1.Width(), 1860);
  EXPECT_EQ(n2.Width(), 2305);
  EXPECT_EQ(n2.Top(), 2155);
  EXPECT_EQ(g.Left() + g.Width(), ws.ScaleWidth() - 120);
  int previous = 2305;
  // (A window much wider than high keeps them side by side in the band, where they are larger.)
  for (const auto& [extraWidth, height] : {std::pair{2000, 9360}, std::pair{4000, 9360}, std::pair{14000, 16000},
                                           std::pair{4000, 16000}}) {
    SCOPED_TRACE(std::to_string(extraWidth) + " wider, " + std::to_string(height) + " high");
    ws.UserResize(DataSheetLayout::kDesignWidth + extraWidth + ws.Width() - ws.ScaleWidth() - 120, height);
    const int side = n1.Width();
    EXPECT_GT(side, 2305) << "larger than designed";
    for (const Control* n : {&n1, &n2}) {
      EXPECT_EQ(n->Width(), side);
      EXPECT_EQ(n->Height(), side);
      EXPECT_EQ(n->Left(), n1.Left());
      EXPECT_GE(n->Left(), 0);
      EXPECT_LE(n->Top() + n->Height(), f.Height());
      EXPECT_LE(n->Left() + n->Width(), ws.Find("cmdStereonetClose")->Left());
    }
    EXPECT_GT(n2.Top(), n1.Top() + side) << "stacked";
    EXPECT_EQ(f.Top(), 480);
    EXPECT_EQ(f.Top() + f.Height(), g.Top() + g.Height()) << "down to the grid's bottom";
    EXPECT_EQ(f.Left() + f.Width(), ws.ScaleWidth() - 120);
    EXPECT_EQ(ws.Find("cmdStereonetClose")->Left() + 255, f.Width() - 40);
    EXPECT_EQ(g.Left() + g.Width(), f.Left() - 120);
    EXPECT_EQ(ws.fraFormula().Left(), 6240);
    EXPECT_GE(ws.fraFormula().Width(), DataSheetLayout::kFormulaMinWidth);
    EXPECT_EQ(ws.fraFormula().Left() + ws.fraFormula().Width(), f.Left() - 85);
    if (height == 9360) {
      EXPECT_GE(side, previous);
    }
    previous = side;
  }
  // Much wider than high: side by side in the band, as high as it allows; taller, beside the grid
  // and larger.
  ws.UserResize(DataSheetLayout::kDesignWidth + 14000 + ws.Width() - ws.ScaleWidth() - 120, 9360);
  const int lower = n1.Width();
  EXPECT_EQ(lower, 4575 - 240 - 120);
  EXPECT_EQ(n2.Top(), n1.Top());
  EXPECT_EQ(f.Height(), 4575);
  EXPECT_EQ(g.Left() + g.Width(), ws.ScaleWidth() - 120);
  ws.UserResize(ws.Width(), 16000);
  EXPECT_GT(n1.Width(), lower);
  EXPECT_GT(f.Height(), 4575);
  // Hidden: the designed width, taken by the site properties, and the grid across the window;
  // shown again: beside the grid again.
  const int beside = n1.Width();
  ws.Mnu("mnuViewStereonets").UserClick();
  EXPECT_FALSE(f.Visible());
  EXPECT_EQ(f.Width(), 2535);
  EXPECT_EQ(ws.fraProperties().Width(), 6015 + 2535);
  EXPECT_EQ(ws.fraFormula().Left(), 8860);
  EXPECT_EQ(g.Left() + g.Width(), ws.ScaleWidth() - 120);
  ws.UserResize(ws.Width() + 500, ws.Height());
  EXPECT_EQ(ws.fraFormula().Left(), 8860);
  ws.Mnu("mnuViewStereonets").UserClick();
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(ws.fraProperties().Width(), 6015);
  EXPECT_GE(n1.Width(), beside);
  EXPECT_EQ(g.Left() + g.Width(), f.Left() - 120);
  // Floating over the grid, the frame takes its size at the zoom factor again, the grid the width.
  ws.Mnu("mnuViewSiteProperties").UserClick();
  EXPECT_TRUE(ws.FormulaFrameFloating());
  EXPECT_EQ(f.Width(), 2535);
  EXPECT_EQ(n1.Width(), 1860);
  EXPECT_EQ(n2.Top(), 2155);
  EXPECT_EQ(f.Left(), ws.fraFormula().Left() - 2535 - 120);
  EXPECT_EQ(g.Left() + g.Width(), ws.ScaleWidth() - 120);
  // Docked again: beside the grid again.
  ws.Mnu("mnuViewSiteProperties").UserClick();
  EXPECT_GE(n1.Width(), beside);
  EXPECT_EQ(g.Left() + g.Width(), f.Left() - 120);
}

TEST_F(DataSheetWindow, DropsMoveOnlyTheTwoFramesToTheConvertedPoint) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  ws.UserResize(16000, 11000);
  ws.Mnu("mnuViewSiteProperties").UserClick();
  Control& formula = ws.fraFormula();
  Control& stereo = ws.fraStereonets();
  struct Drop {
    const char* target;  // nullptr: the window
    Control* frame;
    int x, y;
    int left, top;  // expected place, computed from the target
  };
  const Control& grid = ws.fgData();
  const Control& net2 = *ws.Find("pctNet2");
  const Control& msg = *ws.Find("txtMsg");
  const int sh = ws.ScaleHeight();
  auto check = [&](const char* target, Control& f, int x, int y, int left, int top) {
    SCOPED_TRACE(target ? target : "window");
    DataSheetLayout::Point p;
    ASSERT_TRUE(DataSheetLayout::DropPoint(ws, target ? ws.Find(target) : nullptr, x, y, p));
    ws.MoveFloatingFrame(f, p.x, p.y);
    EXPECT_EQ(f.Left(), left);
    EXPECT_EQ(f.Top(), top);
  };
  check(nullptr, formula, 1000, 700, 1000, 1100);
  check("fgData", formula, 300, 200, grid.Left() + 300, grid.Top() + 200 + 400);
  check("sbrDataSheet", formula, 500, 100, 500, sh - formula.Height());
  check("tbrDataSheet", stereo, 800, 50, 800, 450);
  {
    const int sl = stereo.Left(), st = stereo.Top();
    check("pctNet2", stereo, 30, 40, sl + 30 + net2.Left(), st + 40 + net2.Top() + 400);
  }
  check(nullptr, formula, 1000, 700, 1000, 1100);
  {
    const int fl = formula.Left(), ft = formula.Top();
    check("txtMsg", formula, 10, 20, fl + 10 + msg.Left(), ft + 20 + msg.Top() + 400);
  }
  // Past the right edge: flush with it; past the left or top edge: not corrected.
  check(nullptr, formula, ws.ScaleWidth() - 100, 100, ws.ScaleWidth() - formula.Width(), 500);
  check(nullptr, stereo, -300, -900, -300, -500);
  // Targets that take no drop, and sources that are not the two frames.
  DataSheetLayout::Point p;
  for (const char* none : {"fraProperties", "txtProperties", "txtFGHeader", "txtEdit", "cmdUp",
                           "cmdStereonetZoomIn", "pgbDataProgress", "txtBeforeFgData"}) {
    Control* c = ws.Find(none);
    if (!c) c = ws.Find(none, 0);
    EXPECT_FALSE(DataSheetLayout::DropPoint(ws, c, 10, 10, p)) << none;
  }
  const int l = ws.fraProperties().Left();
  ws.MoveFloatingFrame(ws.fraProperties(), 3000, 3000);
  ws.MoveFloatingFrame(*ws.Find("cmdUp"), 3000, 3000);
  EXPECT_EQ(ws.fraProperties().Left(), l);
}

TEST_F(DataSheetWindow, DockedLayoutHasNoOverlappingControls) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  for (auto [w, h] : {std::pair{16000, 11000}, std::pair{14580, 9000}}) {
    ws.UserResize(w, h);
    EXPECT_EQ(datasheet_test::Overlaps(ws, datasheet_test::DataSheetOverlay), std::vector<std::string>{});
    // The header boxes lie over the grid's fixed rows.
    const Grid& g = ws.fgData();
    for (TextBox* h : ws.Array<TextBox>("txtFGHeader")) {
      if (!h->Visible()) continue;
      EXPECT_GE(h->Top(), g.Top()) << h->Index();
      EXPECT_LE(h->Top() + h->Height(), g.Top() + g.RowHeight(0) + g.RowHeight(1) + g.RowHeight(2) + 60)
          << h->Index();
      EXPECT_GE(h->Left(), g.Left()) << h->Index();
      EXPECT_LE(h->Left() + h->Width(), g.Left() + g.Width()) << h->Index();
    }
    int panels = 0;
    for (int i = 1; i <= ws.sbrDataSheet().PanelCount(); ++i) panels += ws.sbrDataSheet().Panel(i).Width;
    EXPECT_GT(ws.Find("cmdUp")->Left(), panels);
  }
}

}  // namespace

TEST_F(DataSheetWindow, AFloatingFrameIsDraggedWithTheMouseAndDropped) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  ws.UserResize(16000, 11000);
  Control& formula = ws.fraFormula();
  Control& stereo = ws.fraStereonets();
  // Docked, a press on a frame starts no drag.
  EXPECT_EQ(formula.DragMode(), vbManual);
  formula.UserMouseDown(vbLeftButton, 0, 100, 100);
  EXPECT_EQ(Application::DragSource(), nullptr);

  ws.tbrDataSheet().UserClickButton("Properties");
  EXPECT_EQ(formula.DragMode(), vbAutomatic);
  EXPECT_EQ(stereo.DragMode(), vbAutomatic);
  struct Case {
    Control* frame;
    const char* target;  // nullptr: the window background
    float x, y;
    int left, top;
  };
  const Control& grid = ws.fgData();
  const int sh = ws.ScaleHeight();
  const Case cases[] = {
      {&formula, nullptr, 1000, 700, 1000, 1100},
      {&stereo, "fgData", 300, 200, grid.Left() + 300, grid.Top() + 600},
      {&formula, "sbrDataSheet", 500, 100, 500, sh - formula.Height()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target ? c.target : "window");
    c.frame->UserMouseDown(vbLeftButton, 0, 50, 50);
    ASSERT_EQ(Application::DragSource(), c.frame);
    if (c.target) ws.Find(c.target)->UserDragDrop(c.x, c.y);
    else ws.UserDragDrop(c.x, c.y);
    EXPECT_EQ(Application::DragSource(), nullptr);
    EXPECT_EQ(c.frame->Left(), c.left);
    EXPECT_EQ(c.frame->Top(), c.top);
  }
  // A drop on the Stereonets frame's own net picture: measured within the picture.
  {
    const Control& net1 = *ws.Find("pctNet1");
    const int sl = stereo.Left(), st = stereo.Top();
    stereo.UserMouseDown(vbLeftButton, 0, 50, 50);
    ws.Find("pctNet1")->UserDragDrop(30, 40);
    EXPECT_EQ(stereo.Left(), sl + 30 + net1.Left());
    EXPECT_EQ(stereo.Top(), st + 40 + net1.Top() + 400);
  }
  // Released over a control that takes no drop: the frame stays where it was.
  {
    const int l = formula.Left(), t = formula.Top();
    formula.UserMouseDown(vbLeftButton, 0, 50, 50);
    ws.Find("cmdUp")->UserDragDrop(10, 10);
    Application::EndDrag();
    EXPECT_EQ(formula.Left(), l);
    EXPECT_EQ(formula.Top(), t);
  }
  // Shown again, the panel docks the frames and they no longer drag.
  ws.tbrDataSheet().UserClickButton("Properties");
  EXPECT_EQ(formula.DragMode(), vbManual);
  EXPECT_EQ(stereo.DragMode(), vbManual);
}

TEST_F(DataSheetWindow, HeaderBoxesNeverShowASelectedCaption) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  int shown = 0;
  for (TextBox* box : ws.Array<TextBox>("txtFGHeader")) {
    if (!box->Visible()) continue;  // a hidden box takes no mouse input
    ++shown;
    auto& header = *box;
    const int i = box->Index();
    header.Text("Dip direction");
    header.SelStart(0);
    header.SelLength(5);
    header.UserMouseMove(vbLeftButton, 0, 40, 20);
    EXPECT_EQ(header.SelLength(), 0) << i;
    header.SelLength(3);
    header.UserMouseUp(vbLeftButton, 0, 40, 20);
    EXPECT_EQ(header.SelLength(), 0) << i;
  }
  EXPECT_GE(shown, 3);
}

// The Active Cell frame's title: the longest of its forms that fits, then the shortest cut with
// an ellipsis, nothing when not a letter fits (ten twips a character here).
TEST(FormulaTitle, TheLongestFormThatFitsThenAnEllipsis) {
  const auto tenEach = [](const std::string& t) { return 10.0f * static_cast<float>(t.size()); };
  const std::string whole = "Data Row 12 (F12) / Dip direction";
  const struct {
    int room;
    const char* shown;
  } cases[] = {
      {1000, "Data Row 12 (F12) / Dip direction"},
      {330, "Data Row 12 (F12) / Dip direction"},
      {329, "Row 12 (F12) / Dip direction"},
      {270, "Row 12 / Dip direction"},
      {210, "Row 12 / Dip direc\xe2\x80\xa6"},  // the ellipsis's three bytes count as three characters
      {90, "Row 12\xe2\x80\xa6"},               // no space before the ellipsis
      {30, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DataSheetLayout::FittingFormulaTitle(whole, c.room, tenEach), c.shown) << c.room;
  // A title without an id in brackets loses only its first word.
  EXPECT_EQ(DataSheetLayout::FittingFormulaTitle("Data Row 2 / Dip", 120, tenEach), "Row 2 / Dip");
}

// Opened in a frame barely wider than it, the worksheet is wide enough for the Active Cell frame
// docked beside the nets, inside the frame; in a narrower frame it fills the frame and no more.
// Made narrower by the user, the frame's title takes a shorter form with the whole in its tool
// tip, and the whole again once there is room.
TEST_F(DataSheetWindow, TheActiveCellFrameKeepsItsWidthAndFitsItsTitle) {
  {
    frame.innerWidth = 9000;
    frmOrvaneDataSheet narrow(&frame);
    narrow.Show();
    EXPECT_EQ(narrow.Left(), 0);
    EXPECT_EQ(narrow.Width(), 9000);
  }
  frame.innerWidth = DataSheetLayout::kMinimumWidth + 200;
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  EXPECT_GE(ws.Width(), DataSheetLayout::kMinimumWidth);
  EXPECT_GE(ws.Left(), 0);
  EXPECT_LE(ws.Left() + ws.Width(), frame.innerWidth);
  EXPECT_GE(ws.fraFormula().Width(), DataSheetLayout::kFormulaMinWidth - 120);
  EXPECT_LE(ws.fraFormula().Left() + ws.fraFormula().Width(), ws.ScaleWidth());
  const std::string whole = "Data Row 12 (F12) / Dip direction";
  DataSheetLayout::SetFormulaTitle(ws.fraFormula(), whole);
  EXPECT_EQ(ws.fraFormula().Caption(), whole);
  EXPECT_EQ(ws.fraFormula().ToolTipText(), "");
  ws.UserResize(DataSheetLayout::kFormulaLeft + 2600, ws.Height());
  const std::string shorter = ws.fraFormula().Caption();
  EXPECT_LT(shorter.size(), whole.size());
  EXPECT_EQ(shorter.rfind("Row 12", 0), 0u) << shorter;
  EXPECT_EQ(ws.fraFormula().ToolTipText(), whole);
  ws.UserResize(DataSheetLayout::kMinimumWidth + 3000, ws.Height());
  EXPECT_EQ(ws.fraFormula().Caption(), whole);
  EXPECT_EQ(ws.fraFormula().ToolTipText(), "");
  // The descriptions wrap in boxes that scroll.
  for (const char* box : {"txtDataType", "txtDataObject", "txtDataFormat"})
    EXPECT_TRUE(ws.Ctl<TextBox>(box).MultiLine()) << box;
}

// The grid's header boxes at widths that cut a group at the grid's right edge: a shortened caption
// ends in an ellipsis, the whole in the box's tool tip (that the shown captions fit is read on the
// real widgets by the journeys).
TEST_F(DataSheetWindow, HeaderBoxesCutAtTheGridsEdgeShortenTheirCaptions) {
  frmOrvaneDataSheet ws(&frame);
  ws.Show();
  int shortened = 0;
  for (int width = DataSheetLayout::kMinimumWidth; width <= 30000; width += 450) {
    ws.UserResize(width, ws.Height());
    for (int b = 0; b <= 21; ++b) {
      const auto& box = ws.Ctl<TextBox>("txtFGHeader", b);
      if (!box.Visible() || box.Text().empty()) continue;
      SCOPED_TRACE("width " + std::to_string(width) + " box " + std::to_string(b) + " \"" + box.Text() + "\"");
      if (box.ToolTipText().empty()) continue;
      ++shortened;
      const std::string shown = box.Text().substr(0, box.Text().size() - 3);
      EXPECT_EQ(box.Text().substr(shown.size()), "\xe2\x80\xa6");
      EXPECT_EQ(box.ToolTipText().rfind(shown, 0), 0u) << box.ToolTipText();
    }
  }
  EXPECT_GT(shortened, 0) << "no width cut a group's caption";
}
