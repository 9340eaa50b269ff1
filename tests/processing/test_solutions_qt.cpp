// The solution management window and the list of stored tensors as the Qt backend shows them:
// no control over another (but the report frame, which the design lays over the table frame's
// lower edge), every caption whole in the program's font, every control inside its window; and a
// rename typed into the table through the real widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

#include "datasheet/DataSheetTestSupport.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/services/MemorySettingsStore.h"
#include "platform/services/Services.h"
#include "processing/ProcessingSheetFixture.h"
#include "processing/frmDialog_SolutionManagement.h"
#include "processing/frmLoadTensor.h"
#include "processing/cProcessingSolutions.h"
#include "support/CaptionFit.h"
#include "processing/cProcessingSheetLifecycleLink.h"
#include "support/EditSolution.h"

namespace {

bool ByDesign(const forms::Control& a, const forms::Control& b) {
  return a.Name() == "FraReportAllSolutions" && b.Name() == "fraSolutions";
}

void ExpectLaidOutWell(forms::Form& f) {
  SCOPED_TRACE(f.Name());
  QtBackend::Attach(f);
  QApplication::processEvents();
  EXPECT_EQ(datasheet_test::Overlaps(f, ByDesign), std::vector<std::string>{});
  EXPECT_EQ(caption_fit::Misfits(f), std::vector<std::string>{});
  for (const forms::Control* c : f.Controls()) {
    if (c->Container() || !datasheet_test::Shown(*c) || dynamic_cast<const forms::Menu*>(c)) continue;
    EXPECT_LE(c->Left() + c->Width(), f.ScaleWidth()) << c->Name();
    EXPECT_LE(c->Top() + c->Height(), f.ScaleHeight()) << c->Name();
  }
}

TEST(SolutionsQt, BothWindowsOpenWithoutOverlapsAndWithTheirCaptionsWhole) {
  QtBackend::InstallForms();
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  processing_test::ProcessingSheetFixture fx;
  fx.sheet.Lifecycle().FilePathName("/nowhere/site.ovx");
  fx.sheet.Show();
  for (int n : {0, 12}) {
    fx.sheet.Solutions().Count(n);
    for (int i = 0; i <= n; ++i)
      EditSolution(fx.sheet.Solutions(), i, [i](SolutionRecord& r) { r.name = "Solution " + std::to_string(i); });
    fx.sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
    ExpectLaidOutWell(fx.sheet.Solutions().ManagementWindow());
  }
  frmLoadTensor list;
  list.Show();
  ExpectLaidOutWell(list);
  list.UnloadForm();
  fx.sheet.Solutions().ManagementWindow().UnloadForm();
}

TEST(SolutionsQt, ARenameTypedIntoTheTableIsHandedBack) {
  QtBackend::InstallForms();
  MemorySettingsStore store;
  ScopedService<SettingsStore> settings(store);
  processing_test::ProcessingSheetFixture fx;
  frmOrvaneProcessingSheet& sheet = fx.sheet;
  sheet.Lifecycle().FilePathName("/nowhere/site.ovx");
  sheet.Show();
  sheet.Solutions().Count(2);
  for (int i = 0; i <= 2; ++i) {
    EditSolution(sheet.Solutions(), i, [i](SolutionRecord& r) {
      r.name = i ? "Solution " + std::to_string(i) : "Current solution";
      r.parameters = "PBT   : 10/020  30/040  50/060  0.30  0.70";
    });
  }
  sheet.Ctl<forms::Menu>("mnuToolsSolutionManagement").UserClick();
  frmDialog_SolutionManagement& d = sheet.Solutions().ManagementWindow();
  QtFormView& view = QtBackend::Attach(d);
  QApplication::processEvents();
  auto* table = qobject_cast<QTableView*>(view.ViewOf(d.fgrSolutions)->Widget());
  ASSERT_NE(table, nullptr);
  // Row 3 of the grid (solution 2), its name: a click makes it current, a typed letter opens
  // the editor with that letter, the rest is typed into the editor and Enter ends it.
  const QRect cell = table->visualRect(table->model()->index(2, 0));
  QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
  EXPECT_EQ(d.fgrSolutions.Row(), 3);
  QTest::keyClick(table, Qt::Key_N);
  QApplication::processEvents();
  auto* editor = qobject_cast<QLineEdit*>(view.ViewOf(d.txtEdit)->Widget());
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  QTest::keyClicks(editor, "ew name");
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(table->model()->index(2, 0).data().toString(), "new name");
  QTest::mouseClick(view.ViewOf(d.cmdUpdate)->Widget(), Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_EQ(sheet.Solutions().Solution(2).name, "new name");
  d.UnloadForm();
}

}  // namespace
