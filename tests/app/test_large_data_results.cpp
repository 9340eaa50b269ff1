// The large-data road gives the same tensors as it always has: a data file of strike-slip faults
// opened from the main frame, the processing worksheet opened on it, the P-B-T, right dihedron
// and optimisation tabs clicked, then Optimize with the misfit function and the mode list a first
// run leaves (and with F1 and mode "1 - 4" chosen); the tensor of each engine against the one these data gave when the road was first
// measured (every stress parameter as the tab shows it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/App.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/StrikeSlipFile.h"
#include "support/TensorTexts.h"

namespace {

class LargeDataResults : public AppFixture {
 protected:
  ~LargeDataResults() override {
    mOrvaneMain::EndMain();
    forms::App::Command("");
  }
};

struct Tensors {
  std::vector<std::string> pbt, dieder, shear;
};

// The fields as the tab shows them: the axes, the magnitudes, the mean stress, Phi, R and R'.
std::vector<std::string> Parameters(const TensorTexts& t) {
  return {t.Axes[0], t.Axes[1], t.Axes[2], t.Magnitudes[0], t.Magnitudes[1], t.Magnitudes[2], t.MeanStress, t.Phi,
          t.R, t.RPrime};
}

std::string Joined(const std::vector<std::string>& v) {
  std::string s;
  for (const auto& t : v) s += "\"" + t + "\", ";
  return s;
}

struct Case {
  int faults;
  bool f1Mode1to4;  // F1 and mode "1 - 4" chosen on the tab before Optimize; else as a first run leaves them
  Tensors expected;
};

TEST_F(LargeDataResults, TheRoadGivesTheTensorsItGaveBefore) {
  const std::vector<Case> cases = {
      {1000, false,
       {{"00,141/012,933", "89,859/189,477", "00,009/282,932", "100", "50", "0", "0", "0,0", "0,5", "1,5"},
        {"13,252/022,544", "16,745/288,481", "68,396/149,036", "100", "41", "0", "47", "0,00", "0,41", "2,5"},
        {"57,427/318,855", "16,291/201,633", "27,356/102,936", "100", "28", "10", "0", "0,10", "0,2", "0,2"}}},
      {10000, false,
       {{"00,150/287,554", "89,831/079,751", "00,079/197,554", "100", "50", "0", "0", "0,0", "0,5", "1,5"},
        {"10,025/298,640", "51,395/041,431", "36,811/201,038", "100", "27", "0", "42,33333", "0,00", "0,27", "2,0"},
        {"65,208/271,070", "24,702/096,279", "01,982/005,367", "100", "55", "10", "0", "0,10", "0,5", "0,5"}}},
      {1000, true,
       {{"00,141/012,933", "89,859/189,477", "00,009/282,932", "100", "50", "0", "0", "0,0", "0,5", "1,5"},
        {"13,252/022,544", "16,745/288,481", "68,396/149,036", "100", "41", "0", "47", "0,00", "0,41", "2,5"},
        {"10,109/023,434", "05,490/114,416", "78,469/232,521", "100", "20,8", "10", "0", "0,10", "0,12", "2,12"}}},
      {10000, true,
       {{"00,150/287,554", "89,831/079,751", "00,079/197,554", "100", "50", "0", "0", "0,0", "0,5", "1,5"},
        {"10,025/298,640", "51,395/041,431", "36,811/201,038", "100", "27", "0", "42,33333", "0,00", "0,27", "2,0"},
        {"11,030/285,985", "78,785/095,420", "02,006/195,594", "100", "66,7", "10", "0", "0,10", "0,63", "1,37"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.faults) + " faults" + (c.f1Mode1to4 ? ", F1 mode 1 - 4" : ""));
    const std::string path = Path("strike-slip-" + std::to_string(c.faults) + ".ovx");
    ASSERT_TRUE(testsupport::WriteStrikeSlipFile(path, c.faults));
    forms::App::Command("");
    mOrvaneMain::Main("1,1");
    frmMDIOrvane* frame = mOrvaneMain::MainFrame();
    ASSERT_NE(frame, nullptr);
    dialog.Choose(path);
    frame->Mnu("mnuFileOpen").UserClick();
    ASSERT_EQ(frame->DataSheets().size(), 1u);
    frmOrvaneDataSheet& ws = *frame->DataSheets()[0];
    ASSERT_EQ(ws.txtMsg().Text(), "All data validated");
    ws.Mnu("mnuToolsProcessingWorksheet").UserClick();
    ASSERT_NE(ws.ProcessingSheet(), nullptr);
    frmOrvaneProcessingSheet& ps = *ws.ProcessingSheet();
    auto& tabs = ps.Ctl<forms::TabStrip>("sstProcessing");
    tabs.UserSelectTab(TabIndex(ProcessingTab::PbtAxes));
    tabs.UserSelectTab(TabIndex(ProcessingTab::RightDihedron));
    tabs.UserSelectTab(TabIndex(ProcessingTab::Optimisation));
    if (c.f1Mode1to4) {
      ps.Ctl<forms::ComboBox>("cboFct", 0).UserSelect(0);
      ps.Ctl<forms::ComboBox>("cmbAutoOptimMode").UserSelect(3);
      ASSERT_EQ(ps.Options().OptimFct, MisfitFunction::AlphaMin);
    }
    ps.Ctl<forms::CommandButton>("cmdSigmaOptimize", 0).UserClick();
    EXPECT_EQ(box.Count(), 0);

    ps.ShearEngine().FillRatios();
    const Tensors got{Parameters(TextsOf(ps.PBTEngine().Solution())), Parameters(TextsOf(ps.DiederEngine().Solution())),
                      Parameters(TextsOf(ps.ShearEngine().Tensor()))};
    EXPECT_EQ(got.pbt, c.expected.pbt) << Joined(got.pbt);
    EXPECT_EQ(got.dieder, c.expected.dieder) << Joined(got.dieder);
    EXPECT_EQ(got.shear, c.expected.shear) << Joined(got.shear);
    mOrvaneMain::EndMain();
  }
}

}  // namespace
