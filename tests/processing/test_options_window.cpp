// Processing options and the graphs' read-out as a new user tries them on two sample worksheets:
// Data > Processing Options, real time off, F3, Apply, OK & Save and reopen; a drag over the
// P-B-T net.
#include <gtest/gtest.h>

#include <filesystem>

#include "engines/cProcessingPBTInterface.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TabStrip.h"
#include "platform/services/MemorySettingsStore.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_ProcessingOptions.h"
#include "processing/cProcessingPointer.h"
#include "processing/cProcessingMethodSettings.h"

namespace datasheet_test {
namespace {

namespace pg = ProcessingGridColumns;

// Drives processing worksheets through simulated user events and checks what the user would see:
// captions, enabled states and stored settings. One test applies options from one worksheet's
// dialog, reads them back in two worksheets and reopens the dialog from the other; the second
// drags over a net and follows the labels, the grid's row and the closest data row together.
// Settings go to an in-memory store, and the guard is declared after it because it is built from
// it.
class OptionsWindow : public SampleProcessingWindow {
 protected:
  MemorySettingsStore store;
  ScopedService<SettingsStore> storeGuard{store};
  forms::TabStrip& Tabs(frmOrvaneProcessingSheet& s) { return s.Ctl<forms::TabStrip>("sstProcessing"); }
};

TEST_F(OptionsWindow, TwoWorksheetsTakeTheOptionsAppliedInEither) {
  OpenSampleInProcessing();
  frmOrvaneProcessingSheet* first = ps;
  // A second data file, opened and taken to its processing worksheet the same way.
  const std::string second = Path("second.ovx");
  // A copy under another name gives the second worksheet the same data but its own caption, which
  // lets the later check tell whose dialog was opened.
  std::filesystem::copy_file(std::string(ORVANE_EXAMPLES) + "/sample.ovx", second);
  auto ws2 = Open(second);
  ws2->Show();
  ws2->Mnu("mnuToolsProcessingWorksheet").UserClick();
  frmOrvaneProcessingSheet* other = ws2->ProcessingSheet();
  ASSERT_NE(other, nullptr);
  Tabs(*first).UserSelectTab(6);
  Tabs(*other).UserSelectTab(6);

  first->Ctl<forms::Menu>("mnuDataProcessingOptions").UserClick();
  frmDialog_ProcessingOptions& d = first->MethodSettingsPart().ProcessingOptionsDialog();
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), "Processing Options - [sample.ovx]");
  d.Ctl<forms::CheckBox>("chkApplyImmediate").UserClick();
  d.Ctl<forms::ComboBox>("cmbShearFunction").UserClick();
  // Index 2 is the third entry of a list counted from zero; it is expected as F3 in the label,
  // FrictionMax in the options and "3" in the store.
  d.Ctl<forms::ComboBox>("cmbShearFunction").ListIndex(2);
  EXPECT_EQ(first->Ctl<forms::Label>("lblShear", 57).Caption(), "F5") << "nothing applied before Apply";
  d.Ctl<forms::CommandButton>("cmdApply").UserClick();
  // The dialog was opened from the first worksheet only, yet Apply must reach the second as well,
  // so the same three checks run on both.
  for (frmOrvaneProcessingSheet* s : {first, other}) {
    EXPECT_EQ(s->Ctl<forms::Label>("lblShear", 57).Caption(), "F3");
    EXPECT_EQ(s->Options().OptimFct, MisfitFunction::FrictionMax);
    EXPECT_FALSE(s->Ctl<forms::CommandButton>("cmdSigmaOptimize", 4).Enabled());
  }
  d.Ctl<forms::CommandButton>("cmdOK").UserClick();
  EXPECT_EQ(store.GetSetting("Orvane", "ProcessingOptions", "OptimFct", ""), "3");
  EXPECT_FALSE(first->bDialogProcessingOptionsLoaded());
  // Reopened from the other worksheet: its values, its file, its page.
  other->Ctl<forms::Menu>("mnuDataProcessingOptions").UserClick();
  frmDialog_ProcessingOptions& d2 = other->MethodSettingsPart().ProcessingOptionsDialog();
  EXPECT_EQ(MisfitFunctionCode(d2.OptimFct()), 3);
  EXPECT_EQ(d2.Caption(), "Processing Options - [second.ovx]");
  EXPECT_EQ(d2.Ctl<forms::TabStrip>("SSTabOptions").Tab(), 4);
  d2.UnloadForm();
  other->UnloadForm();
}

TEST_F(OptionsWindow, DragOverTheKinematicNetReadsOutAndMakesTheDatumCurrent) {
  OpenSampleInProcessing();
  Tabs(*ps).UserSelectTab(4);
  auto& net = ps->Ctl<forms::PictureBox>("pctPBT", 0);
  cProcessingPBTInterface& e = ps->PBTEngine();
  const float cx = e.NetCx(), cy = e.NetCy(), r = e.NetRadius();
  ASSERT_GT(r, 0);
  // A move with no button held reads nothing.
  net.UserMouseMove(0, 0, cx, cy);
  EXPECT_EQ(Label("lblCoord", 21).Caption(), "");
  net.UserMouseDown(forms::vbLeftButton, 0, cx, cy);
  EXPECT_TRUE(ps->PointerPart().PBTHasFocus()[0]);
  EXPECT_EQ(net.Appearance(), forms::vb3D);
  EXPECT_TRUE(Label("lblCoord", 21).Visible());
  // Across the net until a datum lies under the cursor.
  int found = 0;
  float fx = 0, fy = 0;
  // The scan steps by r/40 over a square of 0.9 r to each side, and both loops stop at the first
  // hit. The square's corners lie about 1.27 r from the centre, outside the net, where the closest
  // data row is 0 and the scan just goes on.
  for (float dy = -0.9f * r; dy <= 0.9f * r && !found; dy += r / 40)
    for (float dx = -0.9f * r; dx <= 0.9f * r && !found; dx += r / 40) {
      net.UserMouseMove(forms::vbLeftButton, 0, cx + dx, cy + dy);
      if (ps->PointerPart().ClosestDataRow() > 0) {
        found = ps->PointerPart().ClosestDataRow();
        fx = cx + dx;
        fy = cy + dy;
      }
    }
  ASSERT_GT(found, 0);
  EXPECT_EQ(Label("lblCoord", 21).Caption().rfind("Pl/Az: ", 0), 0u) << Label("lblCoord", 21).Caption();
  // The expected captions are built from the grid cells of the row found, so the test depends on
  // no particular datum of the sample.
  auto at = [&](int c) { return Grid().TextMatrix(found, c); };
  EXPECT_EQ(Label("lblCoord", 23).Caption(), at(pg::colId) + "  Plane: " + at(5) + "  Line: " + at(6) + "  " + at(7) +
                                                  "  Dév.: " + at(15) + "°");
  EXPECT_EQ(Grid().Row(), found);
  // The same datum again: described once.
  Label("lblCoord", 23).Caption("kept");
  // The caption was overwritten by hand, so it survives only if a move over the unchanged datum
  // does not write the label again.
  net.UserMouseMove(forms::vbLeftButton, 0, fx, fy);
  EXPECT_EQ(Label("lblCoord", 23).Caption(), "kept");
  // Outside the net: no coordinate, "None".
  net.UserMouseMove(forms::vbLeftButton, 0, cx + 1.2f * r, cy);
  EXPECT_EQ(Label("lblCoord", 21).Caption(), "");
  EXPECT_EQ(Label("lblCoord", 23).Caption(), "None");
  EXPECT_EQ(ps->PointerPart().ClosestDataRow(), 0);
  // Going back to the datum makes it current again after the move outside cleared it; the release
  // then has a row to describe in the detail label.
  net.UserMouseMove(forms::vbLeftButton, 0, fx, fy);
  net.UserMouseUp(forms::vbLeftButton, 0, fx, fy);
  EXPECT_EQ(net.Appearance(), forms::vbFlat);
  EXPECT_FALSE(Label("lblCoord", 21).Visible());
  EXPECT_TRUE(Label("lblDataDetail", 4).Visible());
  EXPECT_EQ(Label("lblDataDetail", 4).Caption(), at(pg::colRowKey) + "/ " + at(pg::colId) + ": " + at(pg::colComments));
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
