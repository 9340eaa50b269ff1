// The pointer on the processing worksheet's pictures driven without a worksheet: a plain form with
// the processing controls, the views over it, and fakes of the worksheet's link and of the parts
// the pointer calls, which log what is asked of them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engines/EngineSettings.h"
#include "engines/ProcessingOptionValues.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingMohrInterface.h"
#include "engines/cProcessingPBTInterface.h"
#include "engines/cProcessingRosesInterface.h"
#include "engines/cProcessingRotationInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "engines/cProcessingStatInterface.h"
#include "engines/cProcessingStereoInterface.h"
#include "engines/cProcessingSheetLink.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"
#include "processing/ProcessingEngines.h"
#include "processing/ProcessingPictureFocus.h"
#include "processing/ProcessingSheetControls.h"
#include "processing/ProcessingSheetViews.h"
#include "processing/ProcessingTab.h"
#include "processing/ReadoutLabels.h"
#include "processing/NullGridEditor.h"
#include "processing/cProcessingGridEditorLink.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingStressControlsLink.h"
#include "processing/cProcessingTabControlsLink.h"
#include "processing/cProcessingWorksheetLink.h"

namespace {

struct FakeWorksheet : cProcessingWorksheetLink {
  ProcessingTab tab = ProcessingTab::MohrCircle;
  std::vector<std::string> log;
  void RepositionLoadedFormsInFront() override { log.push_back("dialogs in front"); }
  int CurrentTab() const override { return TabIndex(tab); }
  ProcessingTab ActiveTab() const override { return tab; }
  bool TransferData(bool, bool) override {
    log.push_back("transfer");
    return true;
  }
  void sstProcessing_Click(int) override { log.push_back("tab driver"); }
  void RunTab(int) override { log.push_back("tab run"); }
};

struct FakeGridEditor : processing_test::NullGridEditor {
  std::vector<std::string>& log;
  explicit FakeGridEditor(std::vector<std::string>& l) : log(l) {}
  void FgHighlightRowNew() override { log.push_back("highlight"); }
  void FgUnhighlightRow(int row) override { log.push_back("unhighlight " + std::to_string(row)); }
};

// No tensor is edited in these steps: asking for the editor is a fault.
struct UnusedStressControls : cProcessingStressControlsLink {
  bool ApplyPendingAxes(int) override {
    ADD_FAILURE() << "pending axes applied";
    return false;
  }
  void EndAxisRotation(int) override { ADD_FAILURE() << "rotation ended"; }
  void ResetRotation(int) override { ADD_FAILURE() << "rotation reset"; }
  void RunStep(int, int) override { ADD_FAILURE() << "stress controls step"; }
  cStressTensorEditor& Editor() override { throw std::logic_error("no tensor editor here"); }
};

struct FakeTabControls : cProcessingTabControlsLink {
  std::vector<std::string>& log;
  NucleusPicking pbt[4], stat[2];
  explicit FakeTabControls(std::vector<std::string>& l) : log(l) {}
  void PbtNucleusPreview(int set, float, float) override { log.push_back("pbt preview " + std::to_string(set)); }
  void PbtNucleusPick(int set) override { log.push_back("pbt pick " + std::to_string(set)); }
  void StatNucleusPreview(int, float, float) override {}
  void StatNucleusPick(int) override {}
  const NucleusPicking& PBTPicking(int set) const override { return pbt[set]; }
  const NucleusPicking& StatPicking(int pane) const override { return stat[pane]; }
};

class PointerPartLinks : public ::testing::Test {
 protected:
  forms::Form form{"frmOrvaneProcessingSheet"};
  bool made = (CreateProcessingSheetControls(form), true);
  ProcessingSheetViews views{form};
  FakeWorksheet worksheet;
  FakeGridEditor gridEditor{worksheet.log};
  UnusedStressControls stressControls;
  FakeTabControls tabControls{worksheet.log};
  ProcessingEngines engines;
  EngineSettings display;
  ProcessingOptionValues options;
  cProcessingSheetFlags flags;
  ProcessingPictureFocus focus;
  cProcessingPointer pointer{views,   worksheet,  engines,        display,    options,
                             flags,   focus,      gridEditor,     stressControls, tabControls};

  bool CoordShown(ProcessingTab tab) {
    const CoordReadout block = *CoordReadoutOf(tab);
    for (int i = block.First; i <= block.Last; ++i)
      if (!CoordLabel(form, i).Visible()) return false;
    return true;
  }
};

}  // namespace

// The count of P-B-T subsets over the p, b and t nets: a left press names the axis of the net
// that takes the focus and starts the count again only when the axis changes; the main net hides
// the caption, the count and its Assess button; after a right press the focus shows nothing new.
TEST_F(PointerPartLinks, ThePbtSubsetCountFollowsTheAxisOfTheNetInFocus) {
  auto& caption = views.pbt.lblPBTan(32);
  auto& count = views.sheet.cmbStatSubsets(2);
  auto& assess = views.sheet.cmdStatSubsets(2);
  for (const char* item : {"1", "2", "3", "4"}) count.AddItem(item);
  struct Step {
    int net, button, pick;  // pick: the count the user picks before the step, -1 none
    const char* caption;    // nullptr: hidden
    int count;              // the count shown after the step
  };
  const Step steps[] = {
      {1, forms::vbLeftButton, 2, "p axis subsets", 0},   // first naming starts the count again
      {1, forms::vbLeftButton, 3, "p axis subsets", 3},   // same axis: the user's count stays
      {3, forms::vbLeftButton, -1, "t axis subsets", 0},  // another axis starts it again
      {0, forms::vbLeftButton, 2, nullptr, 2},            // the main net hides them
      {2, forms::vbRightButton, -1, nullptr, 2},          // a right press shows nothing
      {2, forms::vbLeftButton, -1, "b axis subsets", 0},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(s.net) + " " + (s.caption ? s.caption : "hidden"));
    if (s.pick >= 0) count.ListIndex(s.pick);
    // A right press opens the Graphics menu, which a form never shown leaves closed.
    pointer.pctPBT_MouseDown(s.net, s.button, 0, 0, 0);
    pointer.pctPBT_GotFocus(s.net);
    EXPECT_EQ(caption.Visible(), s.caption != nullptr);
    EXPECT_EQ(count.Visible(), s.caption != nullptr);
    EXPECT_EQ(assess.Visible(), s.caption != nullptr);
    if (s.caption) {
      EXPECT_EQ(caption.Caption(), s.caption);
    }
    EXPECT_EQ(count.ListIndex(), s.count);
    EXPECT_EQ(pointer.CurrentPBTPicture(), s.net);
  }
}

// While the picking of nuclei runs on a P-B-T net, a press picks there and shows no read-out.
TEST_F(PointerPartLinks, APressOnAPickingPbtNetPicksANucleus) {
  ShowCoordReadout(form, ProcessingTab::PbtAxes, false);
  tabControls.pbt[2].bPicking = true;
  pointer.pctPBT_MouseDown(2, forms::vbLeftButton, 0, 0, 0);
  EXPECT_EQ(worksheet.log, (std::vector<std::string>{"pbt pick 2"}));
  EXPECT_FALSE(CoordShown(ProcessingTab::PbtAxes));
  pointer.pctPBT_MouseDown(1, forms::vbLeftButton, 0, 0, 0);
  EXPECT_TRUE(CoordShown(ProcessingTab::PbtAxes));
  EXPECT_FALSE(DataDetailLabel(form, ProcessingTab::PbtAxes).Visible());
}

// A press on the Mohr diagram marks it and shows the Mohr read-out in place of the detail line of
// the tab in front; a left release makes the picked datum the grid's current, highlighted row,
// shows the detail line again and brings the dialogs back in front; a right release leaves the
// grid and the dialogs alone. The data sheet in front has no detail line to hide.
TEST_F(PointerPartLinks, TheMohrDiagramPressAndReleaseByTabAndButton) {
  struct Case {
    ProcessingTab tab;
    int button;
    bool released;  // the left-button release steps ran
  };
  const Case cases[] = {
      {ProcessingTab::MohrCircle, forms::vbLeftButton, true},
      {ProcessingTab::Optimisation, forms::vbLeftButton, true},
      {ProcessingTab::Stability, forms::vbMiddleButton, false},
      {ProcessingTab::DataSheet, forms::vbLeftButton, true},
  };
  auto& mohr = views.shear.pctMohr();
  auto& grid = views.sheet.DataNew();
  for (const Case& c : cases) {
    SCOPED_TRACE(TabIndex(c.tab));
    worksheet.tab = c.tab;
    worksheet.log.clear();
    forms::Label* detail = views.sheet.lblDataDetailIfPresent(DataDetailIndex(c.tab));
    if (detail) detail->Visible(true);
    pointer.pctMohr_MouseDown(c.button, 0, 0, 0);
    EXPECT_TRUE(pointer.MohrHasFocus());
    EXPECT_EQ(mohr.Appearance(), forms::vb3D);
    EXPECT_TRUE(CoordShown(ProcessingTab::MohrCircle));
    if (detail) {
      EXPECT_FALSE(detail->Visible());
    }

    // No datum was picked: the grid keeps its row.
    const int row = grid.Row();
    pointer.pctMohr_MouseUp(c.button, 0, 0, 0);
    EXPECT_EQ(mohr.Appearance(), forms::vbFlat);
    EXPECT_EQ(grid.Row(), row);
    if (c.released) {
      EXPECT_EQ(worksheet.log, (std::vector<std::string>{"dialogs in front"}));
      EXPECT_FALSE(CoordShown(ProcessingTab::MohrCircle));
      if (detail) {
        EXPECT_TRUE(detail->Visible());
      }
    } else {
      EXPECT_TRUE(worksheet.log.empty());
      EXPECT_TRUE(CoordShown(ProcessingTab::MohrCircle));
      if (detail) {
        EXPECT_FALSE(detail->Visible());
      }
    }
  }
}
