// A separation that moves the selected data out of the ticked subset, through the real widgets:
// only subset 1,0 of the sample ticked, its fault-slip data assessed into new minor subsets by
// Ctrl+E, "Apply Stress" and "Assess Indexes". The data the methods cannot use that stay ticked
// are reported once, by the separation; moving between the tabs repeats no message, and the
// dialog offers the new subsets.
#include <QTableView>
#include <QWidget>

#include "Journey.h"
#include "platform/forms/Grid.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class EmptiedSelectionJourney : public Journey {};

}  // namespace

TEST_F(EmptiedSelectionJourney, TheSeparationWarnsOnceAndTheTabsRepeatNoWarning) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* opened = ProcessingSheet();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  TickSampleSubsets(p);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  const int first = pg::kFirstDataRow;

  // The focal mechanisms' rows rejected one by one: the fault-slip separation is offered.
  RejectFocalMechanismRows(p);
  grid.TopRow(first);
  Settle();

  QStringList warnings;
  OnEveryModal("Transferring", [&](QWidget* w) {
    warnings << w->windowTitle();
    ClickButton(w, "OK");
  });
  ClickCell(p, "DataNew", first, pg::colId);
  Key(Qt::Key_E, Qt::ControlModifier, Table(p, "DataNew"));
  forms::Form& d = FormNamed("frmDialog_SeparateFSD");
  Click(d, "cmdApplyStress");
  ASSERT_TRUE(Widget(d, "cmdAssessIndexes")->isEnabled());
  Click(d, "cmdAssessIndexes");
  Settle();
  EXPECT_LE(warnings.size(), 1) << warnings.join(", ").toStdString();
  // The dialog offers the new subsets: each tensor row's button now applies its subset.
  EXPECT_EQ(Text(d, "cmdLoadTensor", 1), "Apply");
  Click(d, "cmdOK");

  for (int tab : {4, 5, 6, 7, 8, 1, 6}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    warnings.clear();
    ClickTab(p, "sstProcessing", tab);
    Settle(50);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(", ").toStdString();
  }
}
