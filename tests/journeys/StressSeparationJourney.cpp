// The separation of fault-slip data by applied tensors through the real widgets: the sample's
// focal mechanisms rejected with Shift+Del on the optimisation tab, Ctrl+E, "Apply Stress" and
// "Assess Indexes" clicked in the dialog; the working indexes and the tree's checks
// follow.
#include <QTableView>
#include <QWidget>

#include "Journey.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class StressSeparationJourney : public Journey {};

}  // namespace

TEST_F(StressSeparationJourney, ApplyStressAndAssessIndexesThroughTheDialog) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  const int first = pg::kFirstDataRow;

  // The focal mechanisms' rows rejected one by one: the fault-slip separation is offered.
  for (int r : RejectFocalMechanismRows(p)) EXPECT_EQ(grid.TextMatrix(r, pg::colWorkingIndex).back(), '9') << r;
  ASSERT_TRUE(p.Ctl<forms::Menu>("mnuDataSeparateFSD").Visible());

  grid.TopRow(first);
  Settle();
  ClickCell(p, "DataNew", first, pg::colId);
  Key(Qt::Key_E, Qt::ControlModifier, Table(p, "DataNew"));
  forms::Form& d = FormNamed("frmDialog_SeparateFSD");
  EXPECT_TRUE(Window(d)->isVisible());
  EXPECT_EQ(Text(d, "lblSigma1", 0), QString::fromUtf8("σ1"));
  std::vector<std::string> before;
  for (int r = first; r <= pg::LastDataRow(grid); ++r) before.push_back(grid.TextMatrix(r, pg::colWorkingIndex));

  Click(d, "cmdApplyStress");
  EXPECT_EQ(grid.TextMatrix(grid.FixedRows() - 1, pg::colSelectedSolution), "Selection.");
  ASSERT_TRUE(Widget(d, "cmdAssessIndexes")->isEnabled());
  // Each datum's best tensor, as the applied tensors left it (the refresh after the assessment
  // takes the data in again).
  const cProcessingShearInterface& e = p.ShearEngine();
  std::vector<std::pair<int, int>> bestOfRow;
  for (int k = 1; k <= e.Data().ne; ++k)
    bestOfRow.emplace_back(e.Data().DatumGridRow[static_cast<std::size_t>(k)], e.BestAppliedTensors()[static_cast<std::size_t>(k)]);
  // The data moved into the new minor subsets (unticked, as every new subset of an existing set)
  // leave the refresh without data it can use: it says so, and the user answers OK.
  OnModal("Transferring data to Rotational Optimisation", [this](QWidget* w) { ClickButton(w, "OK"); });
  Click(d, "cmdAssessIndexes");
  Settle();
  EXPECT_EQ(Text(d, "cmdLoadTensor", 1), "Apply");

  int assessed = 0;
  for (const auto& [r, best] : bestOfRow) {
    if (best == 0) continue;
    const std::string& old = before[static_cast<std::size_t>(r - first)];
    const char minor = best == 6 ? static_cast<char>('0' + p.Options().IndexRejectedData) : static_cast<char>('0' + best);
    EXPECT_EQ(grid.TextMatrix(r, pg::colWorkingIndex), old.substr(0, old.size() - 1) + minor) << "row " << r;
    ++assessed;
  }
  EXPECT_GT(assessed, 10);
  // The tree shows the checks the worksheet holds, new subsets included.
  for (forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    EXPECT_EQ(NodeTicked(p, "tvwSubsetManager", n->Key()), n->Checked()) << n->Key();
  Shot(d, "assessed");
  Click(d, "cmdOK");
  EXPECT_FALSE(p.bDialogSeparateSFDLoaded());
}
