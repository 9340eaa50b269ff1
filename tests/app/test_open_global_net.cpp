// The global net of a data worksheet (every row) is drawn once when a file opens, by whichever road
// the file comes: File > Open, the recent files list, the command line, a reopening after a save.
// A new worksheet, a file of no rows and one of invalid rows show their net once too; rows read
// into an open worksheet, or into a new one, are all validated and drawn into its net once; a read
// that fails part-way or is cancelled leaves the net as it was; a resize after the opening draws it
// again at its new size. Whatever the road, the net shows, pixel for pixel, a fresh drawing of the
// worksheet's rows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/cDataSheetNets.h"
#include "datasheet/cStereoDataSheet.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/RasterPicture.h"
#include "platform/services/FakeLongTask.h"
#include "support/StrikeSlipFile.h"

namespace {

// How many times each picture was painted from another: a net's box shows its net that way, once
// per drawing.
struct Paints {
  static inline std::map<const Picture*, int> count;
};

class CountingPicture final : public RasterPicture {
 public:
  using RasterPicture::RasterPicture;
  ~CountingPicture() override { Paints::count.erase(this); }
  void PaintPicture(const Picture& src, float x1, float y1, std::optional<float> width1, std::optional<float> height1,
                    std::optional<float> x2, std::optional<float> y2, std::optional<float> width2,
                    std::optional<float> height2, int opcode) override {
    ++Paints::count[this];
    RasterPicture::PaintPicture(src, x1, y1, width1, height1, x2, y2, width2, height2, opcode);
  }
};

// An own data file of the rows given (input columns 1 to 14).
bool WriteRows(const std::string& path, const std::vector<std::vector<std::string>>& rows) {
  return testsupport::WriteRowsFile(path, rows, "7E");
}

class OpenGlobalNet : public AppFixture {
 protected:
  OpenGlobalNet()
      : before(SetPictureFactory([](int w, int h) -> std::unique_ptr<Picture> {
          return std::make_unique<CountingPicture>(w, h);
        })) {}
  ~OpenGlobalNet() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
    SetPictureFactory(before);
  }
  // The program started as main() starts it, on a file or on none.
  frmMDIOrvane& Start(const std::string& file = "") {
    forms::App::Command(file);
    mOrvaneMain::Main("1,1");
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    EXPECT_NE(frame, nullptr);
    return *frame;
  }
  static frmOrvaneDataSheet* Current(frmMDIOrvane& frame) {
    return frame.DataSheets().empty() ? nullptr : frame.DataSheets().back();
  }
  static int Shown(frmOrvaneDataSheet& ws) { return Paints::count[&ws.pctNet2().Surface()]; }
  // The data rows validated and compiled.
  static int ValidRows(frmOrvaneDataSheet& ws) {
    const forms::Grid& g = ws.fgData();
    int n = 0;
    for (int r = g.FixedRows(); r < g.Rows() - ws.FooterRows(); ++r)
      n += g.TextMatrix(r, DataGridColumns::colRowState) == DataGridColumns::RowStateValid;
    return n;
  }
  static std::vector<int> Pixels(forms::PictureBox& p) {
    std::vector<int> out;
    ::Picture& s = p.Surface();
    for (int y = 0; y < s.Height(); y += 2)
      for (int x = 0; x < s.Width(); x += 2) out.push_back(s.Point(s.FromPixelX(x), s.FromPixelY(y)));
    return out;
  }
  // Every row of the worksheet drawn afresh on a picture of the net's box, with the worksheet's
  // options and its magnetic north.
  static std::vector<int> FreshGlobalNet(frmOrvaneDataSheet& ws) {
    forms::PictureBox& box = ws.pctNet2();
    forms::PictureBox p;
    p.BackColor(0xFFFFFF);
    p.Move(0, 0, box.Width(), box.Height());
    cStereoDataSheet& drawer = *ws.Nets().Drawer();
    const forms::Grid& g = ws.fgData();
    const int first = g.FixedRows(), last = g.Rows() - ws.FooterRows() - 1;
    drawer.Declination(ws.txtProperties(6).Text());
    drawer.pctNet2Initialise(p);
    drawer.Net2ArrowsFor(last - first + 1 - ws.DeletedRows());
    for (int r = first; r <= last; ++r) drawer.Net2PlotData(p, DataGridColumns::RowCells(g, r));
    return Pixels(p);
  }
  std::string StrikeSlip(const std::string& name, int n) {
    const std::string path = Path(name);
    EXPECT_TRUE(testsupport::WriteStrikeSlipFile(path, n));
    return path;
  }
  // A file of n strike-slip faults identified "A1", "A2"...: rows to add to a worksheet holding
  // the faults "S1", "S2"... (an identifier twice is invalid data).
  std::string Others(const std::string& name, int n) {
    auto rows = testsupport::StrikeSlipRows(n);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0] = "A" + std::to_string(i + 1);
    const std::string path = Path(name);
    EXPECT_TRUE(WriteRows(path, rows));
    return path;
  }
  // A file of n strike-slip faults whose row k (from 1) has a dip no plane has.
  std::string WithInvalidRow(const std::string& name, int n, int k) {
    auto rows = testsupport::StrikeSlipRows(n);
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i][0] = "B" + std::to_string(i + 1);
    rows[static_cast<std::size_t>(k - 1)][3] = "95";
    const std::string path = Path(name);
    EXPECT_TRUE(WriteRows(path, rows));
    return path;
  }
  // A file of n faults cut short among its data lines: its read fails part-way.
  std::string CutShort(const std::string& name, int n) {
    const std::string whole = StrikeSlip("whole-" + name, n);
    std::ifstream in(whole, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t at = 0;
    for (int line = 0; line < 22 + n / 2; ++line) at = text.find('\n', at) + 1;
    return File(name, text.substr(0, at));
  }

  FakeLongTask task;
  ScopedService<LongTask> taskGuard{task};
  PictureFactory before;
};

// Each road opens or reads a file and answers the worksheet whose net it checks; the net's
// drawings shown are counted from the road's start (a worksheet opened before it counts its own
// drawings from there on).
TEST_F(OpenGlobalNet, EachRoadDrawsTheNetOnceAndShowsTheRows) {
  struct Road {
    const char* name;
    int drawings;  // of the global net along the road
    std::function<frmOrvaneDataSheet*()> go;
  };
  const Road roads[] = {
      {"File > Open", 1,
       [&] {
         frmMDIOrvane& frame = Start();
         dialog.Choose(StrikeSlip("open.ovx", 40));
         frame.Mnu("mnuFileOpen").UserClick();
         return Current(frame);
       }},
      {"sample on the command line", 1,
       [&] { return Current(Start(Sample("sample.ovx"))); }},
      {"recent files list", 1,
       [&] {
         frmMDIOrvane& frame = Start();
         frame.MenuItem_AddRecentFile(StrikeSlip("recent.ovx", 30));
         frame.mnuRecentFiles_Click(0);
         return Current(frame);
       }},
      {"File > New", 1,
       [&] {
         frmMDIOrvane& frame = Start();
         frame.Mnu("mnuFileNew").UserClick();
         return Current(frame);
       }},
      {"a file of no rows", 1,
       [&] {
         frmMDIOrvane& frame = Start();
         dialog.Choose(StrikeSlip("empty.ovx", 0));
         frame.Mnu("mnuFileOpen").UserClick();
         return Current(frame);
       }},
      {"a file with an invalid row", 1,
       [&] {
         frmMDIOrvane& frame = Start();
         dialog.Choose(WithInvalidRow("invalid.ovx", 25, 12));
         frame.Mnu("mnuFileOpen").UserClick();
         return Current(frame);
       }},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    Paints::count.clear();
    frmOrvaneDataSheet* ws = road.go();
    ASSERT_NE(ws, nullptr);
    EXPECT_EQ(Shown(*ws), road.drawings);
    EXPECT_EQ(Pixels(ws->pctNet2()), FreshGlobalNet(*ws));
    mOrvaneMain::EndMain();
    forms::App::Command("");
  }
}

// Roads that meet a worksheet holding a file, or a new one (File > New): rows read into it, a read
// that fails or is cancelled, a resize. The drawings of its global net are counted from the road's
// start.
TEST_F(OpenGlobalNet, AnOpenWorksheetsNetFollowsWhatWasRead) {
  bool netResized = false;  // by the resize road
  struct Road {
    const char* name;
    int drawings;  // -1: one when the net's box changed its size, else none
    int rowsAdded;
    int validAdded;  // of the rows added, those validated and compiled
    std::function<void(frmMDIOrvane&, frmOrvaneDataSheet&)> go;
    bool newSheet = false;  // a new worksheet, whose one empty row takes the first row read
  };
  const Road roads[] = {
      {"File > Append", 1, 15, 15,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         dialog.Choose(Others("more.ovx", 15));
         ws.Mnu("mnuFileAppend").UserClick();
       }},
      {"Edit > Insert data from file", 1, 12, 12,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         ws.fgData().Row(8);
         dialog.Choose(Others("inserted.ovx", 12));
         ws.Mnu("mnuEditInsertDataFromFile").UserClick();
       }},
      {"appended rows with an invalid one", 1, 10, 9,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         dialog.Choose(WithInvalidRow("bad.ovx", 10, 4));
         ws.Mnu("mnuFileAppend").UserClick();
       }},
      {"an append that fails part-way", 0, 0, 0,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         dialog.Choose(CutShort("cut.ovx", 30));
         ws.Mnu("mnuFileAppend").UserClick();
       }},
      {"a cancelled append", 0, 0, 0,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         task.CancelAt(1);
         dialog.Choose(Others("cancelled.ovx", 15));
         ws.Mnu("mnuFileAppend").UserClick();
       }},
      {"an open that fails part-way", 0, 0, 0,
       [&](frmMDIOrvane& frame, frmOrvaneDataSheet&) {
         dialog.Choose(CutShort("cut.ovx", 30));
         frame.Mnu("mnuFileOpen").UserClick();
       }},
      {"a cancelled open", 0, 0, 0,
       [&](frmMDIOrvane& frame, frmOrvaneDataSheet&) {
         task.CancelAt(3);
         dialog.Choose(StrikeSlip("cancelled.ovx", 15));
         frame.Mnu("mnuFileOpen").UserClick();
       }},
      {"a resize", -1, 0, 0,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         const int width = ws.pctNet2().Width(), height = ws.pctNet2().Height();
         ws.Move(0, 0, ws.Width() + 3000, ws.Height() + 3000);
         netResized = ws.pctNet2().Width() != width || ws.pctNet2().Height() != height;
       }},
      {"File > Append into a new worksheet", 1, 15, 15,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         dialog.Choose(Others("into-new.ovx", 15));
         ws.Mnu("mnuFileAppend").UserClick();
       },
       true},
      {"Edit > Insert data from file into a new worksheet", 1, 12, 12,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         dialog.Choose(Others("inserted-new.ovx", 12));
         ws.Mnu("mnuEditInsertDataFromFile").UserClick();
       },
       true},
      {"two appends into a new worksheet", 2, 25, 24,
       [&](frmMDIOrvane&, frmOrvaneDataSheet& ws) {
         dialog.Choose(Others("first-new.ovx", 15));
         ws.Mnu("mnuFileAppend").UserClick();
         dialog.Choose(WithInvalidRow("second-new.ovx", 10, 4));
         ws.Mnu("mnuFileAppend").UserClick();
       },
       true},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    frmMDIOrvane& frame = Start();
    if (road.newSheet) {
      frame.Mnu("mnuFileNew").UserClick();
    } else {
      dialog.Choose(StrikeSlip("base.ovx", 20));
      frame.Mnu("mnuFileOpen").UserClick();
    }
    frmOrvaneDataSheet* ws = Current(frame);
    ASSERT_NE(ws, nullptr);
    const int data = road.newSheet ? 0 : ws->DataCount(), valid = ValidRows(*ws);
    Paints::count.clear();
    road.go(frame, *ws);
    ASSERT_EQ(frame.DataSheets().size(), 1u);
    EXPECT_EQ(ws->DataCount(), data + road.rowsAdded);
    EXPECT_EQ(ValidRows(*ws), valid + road.validAdded);
    EXPECT_EQ(Shown(*ws), road.drawings >= 0 ? road.drawings : netResized ? 1 : 0);
    EXPECT_EQ(Pixels(ws->pctNet2()), FreshGlobalNet(*ws));
    mOrvaneMain::EndMain();
    forms::App::Command("");
  }
}

// A file saved, closed and opened again draws its net once, as it showed before.
TEST_F(OpenGlobalNet, AReopenedFileDrawsItsNetOnce) {
  frmMDIOrvane& frame = Start();
  const std::string path = StrikeSlip("saved.ovx", 35);
  dialog.Choose(path);
  frame.Mnu("mnuFileOpen").UserClick();
  frmOrvaneDataSheet* ws = Current(frame);
  ASSERT_NE(ws, nullptr);
  const std::vector<int> before = Pixels(ws->pctNet2());
  ws->Mnu("mnuFileSave").UserClick();
  ws->Mnu("mnuFileClose").UserClick();
  ASSERT_TRUE(frame.DataSheets().empty());
  Paints::count.clear();
  dialog.Choose(path);
  frame.Mnu("mnuFileOpen").UserClick();
  ws = Current(frame);
  ASSERT_NE(ws, nullptr);
  EXPECT_EQ(Shown(*ws), 1);
  EXPECT_EQ(Pixels(ws->pctNet2()), before);
  EXPECT_EQ(Pixels(ws->pctNet2()), FreshGlobalNet(*ws));
}

}  // namespace
