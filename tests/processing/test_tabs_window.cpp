// The tabs of the processing worksheet as a user walks them: the sample file opened in a data
// worksheet, the processing worksheet opened from its Tools menu, every tab clicked and back to
// the data worksheet, the stress tensor of the optimisation tab typed and dragged; and the tab
// with its stress controls opened under the Qt backend.
#include <gtest/gtest.h>
#include "support/TensorTexts.h"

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
#include "geometry/cOrvaneSub.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/TreeView.h"
#include "platform/forms/TreeNode.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "processing/frmDialog_InputTensorLabel.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingTabDriver.h"
#include "processing/cProcessingStressControls.h"
#include "processing/cStressTensorEditor.h"

namespace datasheet_test {
namespace {

float Angle(const std::string& a, const std::string& b) {
  cOrvaneSub sub;
  float pa = 0, aa = 0, pb = 0, ab = 0, angle = 0;
  DirectionCosines va{}, vb{};
  sub.StdOrientVec(a, va, pa, aa);
  sub.StdOrientVec(b, vb, pb, ab);
  sub.AngleVector(va, vb, angle);
  return angle > 90.0f ? 180.0f - angle : angle;
}
float Plunge(const std::string& a) {
  float pl = 0, az = 0;
  cOrvaneSub().StdOrient(a, pl, az);
  return pl;
}

class TabsWindow : public SampleProcessingWindow {
 protected:
  // The sample taken to the processing worksheet with every subset of the file's set ticked.
  void OpenSample() {
    OpenSampleInProcessing();
    if (HasFatalFailure()) return;
    forms::Grid& grid = ps->Ctl<forms::Grid>("DataNew");
    int selected = 0;
    for (int r = grid.FixedRows(); r < grid.Rows(); ++r) selected += grid.TextMatrix(r, 2) == "True";
    ASSERT_GT(selected, 20);
  }
  forms::TabStrip& Tabs() { return ps->Ctl<forms::TabStrip>("sstProcessing"); }
  forms::TextBox& Box(const char* name, int index = -1) { return ps->Ctl<forms::TextBox>(name, index); }
  // Clicks into a box, replaces its text by typing, presses Enter.
  void TypeEnter(forms::TextBox& b, const std::string& text) {
    b.UserClick();
    b.UserSelect(0, static_cast<int>(b.Text().size()));
    b.UserType(text);
    b.UserKeyPress(13);
  }
  int SolutionLines() {
    std::vector<std::string> lines;
    if (!mOrvaneSolutionFile::ReadLines(mOrvaneSolutionFile::SolutionFilePath(Path("sample.ovx")), lines)) return 0;
    int n = 0;
    for (const std::string& l : lines) n += !mOrvaneSolutionFile::LineKind(l).empty();
    return n;
  }
};

TEST_F(TabsWindow, WalkingTheTabsAndBackToTheDataWorksheet) {
  OpenSample();
  forms::Grid& grid = ps->Ctl<forms::Grid>("DataNew");
  // First display: the row-index table covers the grid.
  EXPECT_EQ(static_cast<int>(ps->TabDriverPart().GridRowIndex().size()), grid.Rows() + 1);

  for (int tab = 1; tab <= 9; ++tab) {
    SCOPED_TRACE(tab);
    Tabs().UserSelectTab(tab);
    EXPECT_EQ(Tabs().Tab(), tab);
    EXPECT_EQ(ps->Ctl<forms::Menu>("mnuOptimize").Visible(), tab >= 6 && tab <= 8);
    if (tab == 4) {
      EXPECT_EQ(ps->ActiveTitle(), "PBT Results (Angular deviations)");
      EXPECT_EQ(ps->ProcessingOptionsPBT().substr(0, 1), std::to_string(ps->Options().IndexRejectedData));
    }
    if (tab == 5) {
      EXPECT_EQ(ps->ActiveTitle(), "Dieder Results");
      EXPECT_FALSE(grid.TextMatrix(grid.FixedRows(), 15).empty());
      EXPECT_FALSE(TextsOf(ps->DiederEngine().Solution()).Axes[0].empty());
    }
    if (tab == 6) {
      // The right dihedron's tensor was handed on and reached the engine and the controls.
      EXPECT_EQ(ps->CurrentTensor().AxisText(0), TextsOf(ps->DiederEngine().Solution()).Axes[0]);
      EXPECT_EQ(ps->StressControls().Editor().OrientTag[1].substr(0, 2), ps->CurrentTensor().AxisText(0).substr(0, 2));
      EXPECT_TRUE(ps->Ctl<forms::Menu>("mnuFileExportResults").Visible());
    }
  }
  // Tabs 4 and 5 stored their tensors; the optimisation tab's first run, whose transfer went
  // through, did not.
  EXPECT_EQ(SolutionLines(), 2);

  Tabs().UserSelectTab(0);
  EXPECT_EQ(Tabs().Tab(), 9);
  EXPECT_FALSE(ps->Visible());
  EXPECT_TRUE(ws->Visible());
  // The processing worksheet comes back on the tab it showed.
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  EXPECT_TRUE(ps->Visible());
  EXPECT_EQ(Tabs().Tab(), 9);
}

TEST_F(TabsWindow, TheDataWorksheetTakesThePlaceOfTheProcessingWorksheet) {
  OpenSample();
  forms::Form properties("frmDialog_GraphicProperties");
  properties.Show();
  ps->AttachDialog(frmOrvaneProcessingSheet::dlgGraphicProperties, &properties, true);
  ws->WindowState(forms::vbNormal);
  ps->Move(300, 400, 9000, 7000);
  ps->Ctl<forms::Menu>("mnuToolsDataWorksheet").UserClick();
  EXPECT_TRUE(ws->Visible());
  EXPECT_FALSE(ps->Visible());
  EXPECT_EQ(ws->Left(), 300);
  EXPECT_EQ(ws->Top(), 400);
  EXPECT_EQ(ws->Width(), 9000);
  EXPECT_EQ(ws->Height(), 7000);
  EXPECT_FALSE(properties.IsLoaded());
  EXPECT_FALSE(ps->DialogLoaded(frmOrvaneProcessingSheet::dlgGraphicProperties));

  // A maximised data worksheet stays maximised where it was.
  ws->Mnu("mnuToolsProcessingWorksheet").UserClick();
  ws->WindowState(forms::vbMaximized);
  const int left = ws->Left();
  ps->Move(600, 700, 8000, 6000);
  Tabs().UserSelectTab(0);
  EXPECT_EQ(ws->WindowState(), forms::vbMaximized);
  EXPECT_EQ(ws->Left(), left);
  EXPECT_TRUE(ws->Visible());
}

TEST_F(TabsWindow, TypingAndDraggingTheStressTensor) {
  OpenSample();
  Tabs().UserSelectTab(6);
  const int before = SolutionLines();

  // An axis typed into box 1 and Enter: whole degrees in the box, the tensor orthogonal.
  auto& s1 = Box("txtShearSigmaOrient", 1);
  s1.UserClick();
  s1.UserSelect(0, static_cast<int>(s1.Text().size()));
  s1.UserType("45.6/123.4");
  EXPECT_TRUE(ps->Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible());
  s1.UserKeyPress(13);
  EXPECT_EQ(s1.Text(), "46/123");
  EXPECT_FALSE(ps->Ctl<forms::CommandButton>("cmdRotOptim_ApplyTensor").Visible());
  const auto& t = ps->CurrentTensor();
  EXPECT_NEAR(Angle(t.AxisText(0), "46/123"), 0.0f, 0.01f);
  EXPECT_NEAR(Angle(t.AxisText(0), t.AxisText(1)), 90.0f, 0.01f);
  EXPECT_NEAR(Angle(t.AxisText(1), t.AxisText(2)), 90.0f, 0.01f);
  EXPECT_EQ(ps->StressControls().Editor().OrientTag[2], t.AxisText(1));

  // Magnitudes: S1 100, S2 50, S3 0, R 0.5; S3 typed 60 becomes 50, Phi 0.50, S2 75.
  TypeEnter(Box("txtShearSigmaMag", 1), "100");
  TypeEnter(Box("txtShearSigmaMag", 3), "0");
  TypeEnter(Box("txtShearRvalue"), "0.5");
  TypeEnter(Box("txtShearSigmaMag", 2), "50");
  TypeEnter(Box("txtShearSigmaMag", 3), "60");
  EXPECT_EQ(Box("txtShearSigmaMag", 3).Text(), "50");
  EXPECT_EQ(Box("txtShearPhiValue", 0).Text(), "0.50");
  EXPECT_EQ(Box("txtShearPhiValue", 1).Text(), "0.50");
  EXPECT_EQ(ps->Ctl<forms::ScrollBar>("hscShearPhi", 0).Value(), 50);
  EXPECT_EQ(Box("txtShearSigmaMag", 2).Text(), "75");
  EXPECT_EQ(t.MagnitudeText(1), "75");
  // Each stored change appended its lines (automatic update is on for the small sample).
  EXPECT_GT(SolutionLines(), before);

  // R' dragged from the normal band into the thrust band: Sigma 3 becomes the steepest axis.
  TypeEnter(Box("txtShearSigmaOrient", 1), "90/000");
  auto& rPrime = ps->Ctl<forms::ScrollBar>("hscShearRPrime");
  const int lines = SolutionLines();
  rPrime.UserScrollTo(250);
  EXPECT_EQ(Box("txtShearRPrimeValue").Text(), "2.50");
  EXPECT_NEAR(mOrvaneMain::SingleFromString(Box("txtShearRvalue").Text()), 0.5f, 1e-6f);
  EXPECT_GT(Plunge(t.AxisText(2)), Plunge(t.AxisText(0)));
  EXPECT_GT(Plunge(t.AxisText(2)), Plunge(t.AxisText(1)));
  EXPECT_EQ(SolutionLines(), lines);  // the R' controls never store
  EXPECT_EQ(ps->Ctl<forms::Menu>("mnuOptimize").Visible(), true);

  // A Phi bar dragged stores nothing; released, it stores.
  auto& phi = ps->Ctl<forms::ScrollBar>("hscShearPhi", 0);
  const int dragged = SolutionLines();
  phi.UserDragThumb(30);
  phi.UserDragThumb(40);
  EXPECT_EQ(SolutionLines(), dragged);
  phi.UserReleaseThumb();
  EXPECT_EQ(SolutionLines(), dragged + 1);
  EXPECT_EQ(Box("txtShearPhiValue", 1).Text(), "0.40");
}

TEST_F(TabsWindow, StressControlsOpenWithoutOverlaps) {
  QtBackend::InstallForms();
  OpenSample();
  Tabs().UserSelectTab(6);
  Box("txtShearSigmaOrient", 2).UserClick();
  Box("txtShearSigmaOrient", 2).UserType("1");  // Apply shows
  QtFormView& view = QtBackend::Attach(*ps);
  view.Sync();
  std::vector<forms::Control*> shown;
  for (forms::Control* c : ps->Controls()) {
    if (!c->Container() || c->Container()->Name() != "fraStressTensorParameters") continue;
    QtControlView* v = view.ViewOf(*c);
    if (c->Visible() && v && v->Widget()->isVisible()) shown.push_back(c);
  }
  ASSERT_GT(shown.size(), 20u);
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j) {
      const QRect a = view.ViewOf(*shown[i])->Widget()->geometry(), b = view.ViewOf(*shown[j])->Widget()->geometry();
      const QRect cut = a.intersected(b);
      EXPECT_FALSE(cut.width() > 1 && cut.height() > 1)
          << shown[i]->Name() << "(" << shown[i]->Index() << ") and " << shown[j]->Name() << "(" << shown[j]->Index() << ")";
    }
  // Mark's label dialog.
  ps->Ctl<forms::CommandButton>("cmdRotOptim_MarkTensor").UserClick();
  frmDialog_InputTensorLabel& d = *ps->StressControls().InputTensorLabelDialog();
  QtFormView& dialogView = QtBackend::Attach(d);
  dialogView.Sync();
  std::vector<forms::Control*> controls = d.Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const QRect a = dialogView.ViewOf(*controls[i])->Widget()->geometry();
    EXPECT_TRUE(QRect(QPoint(0, 0), dialogView.ViewOf(*controls[i])->Widget()->parentWidget()->size()).contains(a))
        << controls[i]->Name();
    for (std::size_t j = i + 1; j < controls.size(); ++j)
      EXPECT_FALSE(a.intersects(dialogView.ViewOf(*controls[j])->Widget()->geometry()))
          << controls[i]->Name() << " and " << controls[j]->Name();
  }
  d.CancelButton.UserClick();
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
