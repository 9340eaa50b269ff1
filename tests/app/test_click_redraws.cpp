// Nothing is drawn twice for one click: along the large-data road (a file opened from the main
// frame, its processing worksheet, the P-B-T, right dihedron and optimisation tabs, Optimize),
// no picture's drawing of the data is wiped again within the click that made it. (The empty nets
// that an engine's intake and run prepare before the drawing of their result are cheap and stay.)
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

#include <map>
#include <memory>
#include <string>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "platform/forms/App.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ModelPicture.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/StrikeSlipFile.h"

namespace {

// The drawings of each picture wiped within the click that made them.
struct Redraws {
  static inline int click = 0;  // the click being counted
  static inline std::map<const Picture*, int> wasted;
  static inline std::map<const Picture*, int> drawn;
};

// A picture that knows whether its persistent image holds a drawing since its last clear.
class CountingPicture final : public ModelPicture {
 public:
  using ModelPicture::ModelPicture;
  ~CountingPicture() override {
    Redraws::wasted.erase(this);
    Redraws::drawn.erase(this);
  }
  void Cls() override {
    if (AutoRedraw() && dirty_) {
      if (dirtyClick_ == Redraws::click && calls_ > kEmptyNet) ++Redraws::wasted[this];
      dirty_ = false;
    }
    ModelPicture::Cls();
  }
  void Line(float x1, float y1, float x2, float y2, int color, bool box, bool filled) override {
    Mark();
    ModelPicture::Line(x1, y1, x2, y2, color, box, filled);
  }
  void Circle(float x, float y, float radius, int color, std::optional<float> start, std::optional<float> end,
              std::optional<float> aspect) override {
    Mark();
    ModelPicture::Circle(x, y, radius, color, start, end, aspect);
  }
  void Polyline(const std::vector<Point2>& points, int color) override {
    Mark();
    ModelPicture::Polyline(points, color);
  }
  void PSet(float x, float y, int color) override {
    Mark();
    ModelPicture::PSet(x, y, color);
  }
  void Print(const std::string& text, bool newline) override {
    Mark();
    ModelPicture::Print(text, newline);
  }

 private:
  // More drawing calls than an empty net with its grid takes: a drawing of the data.
  static constexpr int kEmptyNet = 150;
  void Mark() {
    if (!AutoRedraw()) return;
    if (dirty_ && dirtyClick_ == Redraws::click) {
      ++calls_;
      return;
    }
    calls_ = 1;
    dirty_ = true;
    dirtyClick_ = Redraws::click;
    ++Redraws::drawn[this];
  }
  bool dirty_ = false;
  int dirtyClick_ = 0;
  int calls_ = 0;  // drawing calls since the drawing began
};

class ClickRedraws : public AppFixture {
 protected:
  ClickRedraws()
      : before(SetPictureFactory([](int w, int h) -> std::unique_ptr<Picture> {
          return std::make_unique<CountingPicture>(w, h);
        })) {}
  ~ClickRedraws() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
    SetPictureFactory(before);
  }
  // Runs one click and answers the drawings it wiped again, and how many pictures it drew.
  template <class Click>
  std::pair<int, int> Count(Click click) {
    ++Redraws::click;
    Redraws::wasted.clear();
    Redraws::drawn.clear();
    click();
    int wasted = 0;
    for (const auto& [picture, n] : Redraws::wasted) wasted += n;
    return {wasted, static_cast<int>(Redraws::drawn.size())};
  }
  PictureFactory before;

  // A file of 300 strike-slip faults opened through File > Open in a data worksheet; null when
  // the program did not open it.
  frmOrvaneDataSheet* OpenStrikeSlipFile() {
    const std::string path = Path("strike-slip-300.ovx");
    if (!testsupport::WriteStrikeSlipFile(path, 300)) return nullptr;
    forms::App::Command("");
    mOrvaneMain::Main("1,1");
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    if (!frame) return nullptr;
    dialog.Choose(path);
    frame->Mnu("mnuFileOpen").UserClick();
    return frame->DataSheets().size() == 1u ? frame->DataSheets()[0] : nullptr;
  }
};

TEST_F(ClickRedraws, EachClickDrawsEachPictureOnce) {
  frmOrvaneDataSheet* opened = OpenStrikeSlipFile();
  ASSERT_NE(opened, nullptr);
  frmOrvaneDataSheet& ws = *opened;
  ASSERT_EQ(ws.txtMsg().Text(), "All data validated");
  {
    SCOPED_TRACE("processing worksheet");
    const auto [wasted, pictures] = Count([&] { ws.Mnu("mnuToolsProcessingWorksheet").UserClick(); });
    EXPECT_GT(pictures, 0);
    EXPECT_EQ(wasted, 0);
  }
  ASSERT_NE(ws.ProcessingSheet(), nullptr);
  frmOrvaneProcessingSheet& ps = *ws.ProcessingSheet();
  auto& tabs = ps.Ctl<forms::TabStrip>("sstProcessing");

  struct Step {
    const char* name;
    std::function<void()> click;
  } steps[] = {
      {"P-B-T tab", [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::PbtAxes)); }},
      {"right dihedron tab", [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::RightDihedron)); }},
      {"optimisation tab", [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::Optimisation)); }},
      {"Optimize", [&] { ps.Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick(); }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    const auto [wasted, pictures] = Count(s.click);
    EXPECT_GT(pictures, 0);  // the click draws
    EXPECT_EQ(wasted, 0);    // and wipes none of its own drawings
  }
  EXPECT_EQ(box.Count(), 0);
}

// A click on the P-B-T or right dihedron tab reads the grid again only when the data changed
// since the engine last read them: coming back to a tab keeps the data held and shows the same
// results; a row deselected meanwhile is read at the next click.
TEST_F(ClickRedraws, TabClicksReadTheGridOnlyWhenTheDataChanged) {
  frmOrvaneDataSheet* opened = OpenStrikeSlipFile();
  ASSERT_NE(opened, nullptr);
  frmOrvaneDataSheet& ws = *opened;
  ws.Mnu("mnuToolsProcessingWorksheet").UserClick();
  ASSERT_NE(ws.ProcessingSheet(), nullptr);
  frmOrvaneProcessingSheet& ps = *ws.ProcessingSheet();
  auto& tabs = ps.Ctl<forms::TabStrip>("sstProcessing");
  cProcessingPBTInterface& pbt = ps.PBTEngine();
  cProcessingDiederInterface& dieder = ps.DiederEngine();
  auto pbtTab = [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::PbtAxes)); };
  auto diederTab = [&] { tabs.UserSelectTab(TabIndex(ProcessingTab::RightDihedron)); };

  pbtTab();
  diederTab();
  ASSERT_EQ(pbt.Intake().Count(), 1);
  ASSERT_EQ(dieder.Intake().Count(), 1);
  const int pbtData = pbt.DataCount(), diederData = dieder.DataCount();
  ASSERT_GT(pbtData, 1);
  ASSERT_GT(diederData, 1);
  auto tensor = [](const auto& engine) {
    std::string t;
    const TensorTexts solution = TextsOf(engine.Solution());
    for (const std::string& field : {solution.Axes[0], solution.Axes[1], solution.Axes[2], solution.Magnitudes[0]})
      t += field + " ";
    return t;
  };
  const std::string pbtTensor = tensor(pbt), diederTensor = tensor(dieder);
  ASSERT_NE(pbtTensor, "    ");

  // Back and forth without a change: nothing is read, the results stay.
  pbtTab();
  EXPECT_EQ(pbt.Intake().Count(), 1) << "the P-B-T tab re-read unchanged data";
  EXPECT_EQ(pbt.DataCount(), pbtData);
  EXPECT_EQ(tensor(pbt), pbtTensor);
  diederTab();
  EXPECT_EQ(dieder.Intake().Count(), 1) << "the right dihedron tab re-read unchanged data";
  EXPECT_EQ(dieder.DataCount(), diederData);
  EXPECT_EQ(tensor(dieder), diederTensor);

  // A datum deselected in the grid: each tab reads once at its next click, and no more after.
  namespace pg = ProcessingGridColumns;
  auto& grid = ps.Ctl<forms::Grid>("DataNew");
  int row = pg::kFirstDataRow;
  while (row < grid.Rows() - 1 && grid.TextMatrix(row, pg::colSelected) != "True") ++row;
  ASSERT_LT(row, grid.Rows() - 1);
  grid.TextMatrix(row, pg::colSelected, "False");
  pbtTab();
  EXPECT_EQ(pbt.Intake().Count(), 2);
  EXPECT_EQ(pbt.DataCount(), pbtData - 1);
  diederTab();
  EXPECT_EQ(dieder.Intake().Count(), 2);
  EXPECT_EQ(dieder.DataCount(), diederData - 1);
  pbtTab();
  diederTab();
  EXPECT_EQ(pbt.Intake().Count(), 2);
  EXPECT_EQ(dieder.Intake().Count(), 2);
  EXPECT_EQ(box.Count(), 0);
}

}  // namespace
