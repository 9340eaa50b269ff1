// The right dihedron tab as a new user tries it on the sample file: the processing worksheet
// opened from the data worksheet, the tab chosen, the threshold moved, Next, Previous and Auto
// Reject pressed and undone; and the floating right dihedron box under the Qt backend.
#include <gtest/gtest.h>

#include <QRect>
#include <QWidget>
#include <filesystem>
#include <string>
#include <vector>

#include "datasheet/DataSheetFixture.h"
#include "processing/SampleProcessingWindow.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/mOrvaneSolutionFile.h"
#include "geometry/ScopedDecimalSeparator.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/VScrollBar.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmDialog_DiederOptimisationSeparation.h"
#include "processing/frmDialog_GraphicSize.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingDiederCommands.h"
#include "processing/cProcessingLayoutSteps.h"

namespace datasheet_test {
namespace {

// Checks a separation from three sides at once: the worksheet grid, the dihedron engine's data
// count and the solution file on disk. The helpers read the state afresh at each call, so a test
// takes its baseline before a click and compares afterwards. A row counts as rejected by the last
// digit of its index, and the tree and the filter for opening use the same digit. Both tests open
// the sample first, then choose tab 5, and unload the form last.
class DiederWindow : public SampleProcessingWindow {
 protected:
  // The filter turns down tree nodes whose key ends in '9', the digit Rejected() looks for, so the
  // first test can expect a count of 0 before any separation.
  void OpenSample() {
    OpenSampleInProcessing([](const forms::TreeNode& n) { return n.Key().back() != '9'; });
  }
  forms::CommandButton& Button(const char* name) { return ps->Ctl<forms::CommandButton>(name); }
  // Column 14 holds the index and column 2 marks footer rows, which are left out. An index needs
  // three characters or more: "109" counts, "19" does not. The length is tested before back(),
  // which must not be called on an empty string.
  int Rejected() {
    int n = 0;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) {
      const std::string& index = Grid().TextMatrix(r, 14);
      n += Grid().TextMatrix(r, 2) != "Footer" && index.size() >= 3 && index.back() == '9';
    }
    return n;
  }
  // Footer rows are included and grid order is kept, so comparing two results also catches rows
  // that moved.
  std::vector<std::string> Indexes() {
    std::vector<std::string> v;
    for (int r = Grid().FixedRows(); r < Grid().Rows(); ++r) v.push_back(Grid().TextMatrix(r, 14));
    return v;
  }
  // Counts only lines whose kind is recognised. An unreadable file gives 0, the same as one
  // without such lines, so the test compares differences from a baseline.
  int SolutionLines() {
    std::vector<std::string> lines;
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(Path("sample.ovx")), lines)) return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
  // Also true when no subset key ends in '9', so it means something only beside a check that
  // Rejected() is above 0.
  bool RejectedNodesUnchecked() {
    for (forms::TreeNode* n : ps->Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
      if (n->Key().rfind("Subset", 0) == 0 && n->Key().back() == '9' && n->Checked()) return false;
    return true;
  }
};

TEST_F(DiederWindow, ThresholdNextPreviousAndAutoRejectOnTheSample) {
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(5);
  cProcessingDiederInterface& e = ps->DiederEngine();
  const int all = e.DataCount();
  ASSERT_GT(all, 20);
  const std::vector<std::string> before = Indexes();
  EXPECT_EQ(Rejected(), 0);

  // The threshold moved down three steps: more data above it.
  auto& bar = ps->Ctl<forms::VScrollBar>("vscCDTreshold");
  const int atTop = std::stoi(Label("lblDiederNonCompatibleData").Caption());
  for (int i = 0; i < 3; ++i) bar.UserLine(+1);
  EXPECT_EQ(bar.Value(), 3);
  // The bar runs against the threshold: moving it down raises Value and lowers the factor. With a
  // Max of 100, three steps would give (100 - 3) / 10 = 9.7, written with the locale's decimal
  // separator.
  EXPECT_EQ(ps->Ctl<forms::TextBox>("txtCDTreshold").Text(),
            mOrvaneMain::SingleToLocaleString(static_cast<float>(mOrvaneMain::RoundHalfEven((bar.Max() - 3) / 10.0, 1))));
  const int shown = std::stoi(Label("lblDiederNonCompatibleData").Caption());
  // Equality is allowed, since three small steps may pass no datum; the next check makes sure that
  // Next has something to move.
  EXPECT_GE(shown, atTop);
  ASSERT_GT(shown, 0);
  EXPECT_TRUE(Button("cmdDiederNextSeparation").Enabled());
  const int lines = SolutionLines();

  // Next: the data above the threshold shown go to the rejected subset.
  Button("cmdDiederNextSeparation").UserClick();
  EXPECT_EQ(Rejected(), shown);
  EXPECT_EQ(e.DataCount(), all - shown);
  EXPECT_EQ(Label("lblDiederDataAfterSeparationValue").Caption(), std::to_string(all - shown));
  EXPECT_TRUE(RejectedNodesUnchecked());
  EXPECT_EQ(SolutionLines(), lines + 1);
  EXPECT_TRUE(Button("cmdDiederPreviousSeparation").Enabled());

  // Previous: every index back.
  Button("cmdDiederPreviousSeparation").UserClick();
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(e.DataCount(), all);
  // Going back adds a line of its own instead of removing the one Next wrote, hence two above the
  // baseline.
  EXPECT_EQ(SolutionLines(), lines + 2);

  // Auto Reject, and the undo brings all back.
  Button("cmdDiederAutomaticSeparation").UserClick();
  EXPECT_GT(Rejected(), 0);
  EXPECT_LT(e.DataCount(), all);
  EXPECT_FALSE(Button("cmdDiederAutomaticSeparation").Enabled());
  EXPECT_EQ(SolutionLines(), lines + 3);
  auto& undo = ps->Ctl<forms::Menu>("mnuEditUndo");
  ASSERT_TRUE(undo.Visible());
  EXPECT_EQ(undo.Caption(), "Undo Reject data");
  undo.UserClick();
  EXPECT_EQ(Indexes(), before);
  EXPECT_EQ(e.DataCount(), all);
  ps->UnloadForm();
}

TEST_F(DiederWindow, TheFloatingBoxOpensWithoutOverlapsAndWorks) {
  QtBackend::InstallForms();
  OpenSample();
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(5);
  ps->AllowFloatingFrames(true);
  ps->Ctl<forms::Menu>("mnuGraphicAsCustomSize").UserClick();
  auto& size = ps->LayoutStepsPart().GraphicSizeDialog();
  // Tries options 0 to 2 and stops at the first that loads the box, so the test doesn't depend on
  // which option that is.
  for (int i = 0; i <= 2 && !ps->bDiederOptimDialogLoaded(); ++i) size.OptGraphicSize[static_cast<std::size_t>(i)]->UserClick();
  size.CancelButton.UserClick();
  frmDialog_DiederOptimisationSeparation* d = ps->DiederCommandsPart().DiederOptimisationBox();
  ASSERT_NE(d, nullptr);
  EXPECT_FALSE(ps->Ctl<forms::Frame>("fraDiederDataOptimSep").Visible());

  QtFormView& view = QtBackend::Attach(*d);
  view.Sync();
  const std::vector<forms::Control*> controls = d->Controls();
  // A control added to or removed from the box must change this number too.
  ASSERT_EQ(controls.size(), 21u);
  for (std::size_t i = 0; i < controls.size(); ++i) {
    QWidget* w = view.ViewOf(*controls[i])->Widget();
    EXPECT_TRUE(w->isVisible()) << controls[i]->Name();
    if (controls[i] != &d->fraDiederDataOptimSep) {
      // geometry() is in the parent's coordinates, so it is held against a rectangle at (0, 0) of
      // the parent's size.
      EXPECT_TRUE(QRect(QPoint(0, 0), w->parentWidget()->size()).contains(w->geometry()))
          << controls[i]->Name() << "(" << controls[i]->Index() << ")";
    }
    // Starting at i + 1 takes each pair once: 210 pairs for 21 controls, 190 of them compared once
    // the frame is skipped.
    for (std::size_t j = i + 1; j < controls.size(); ++j) {
      if (controls[i] == &d->fraDiederDataOptimSep || controls[j] == &d->fraDiederDataOptimSep) continue;
      EXPECT_FALSE(w->geometry().intersects(view.ViewOf(*controls[j])->Widget()->geometry()))
          << controls[i]->Name() << "(" << controls[i]->Index() << ") and " << controls[j]->Name() << "("
          << controls[j]->Index() << ")";
    }
  }
  // Next pressed in the box separates on the tab; the box shows the new counts.
  const int shown = std::stoi(Label("lblDiederNonCompatibleData").Caption());
  // The count was read from the tab before this click, because separating changes it.
  d->cmdDiederNextSeparation.UserClick();
  EXPECT_EQ(Rejected(), shown);
  view.Sync();
  EXPECT_EQ(d->lblDiederDataAfterSeparationValue.Caption(), Label("lblDiederDataAfterSeparationValue").Caption());
  d->UserClose();
  EXPECT_TRUE(ps->Ctl<forms::Frame>("fraDiederDataOptimSep").Visible());
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
