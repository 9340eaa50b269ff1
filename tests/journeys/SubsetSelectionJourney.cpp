// The subset selection window through the real widgets: on the optimisation tab a right click on
// minor-subset button 3 opens it, the tensor part is expanded, row 3 takes the last stored tensor
// and its "Apply" leaves only the minor subsets 3 ticked in the tree.
#include <QAbstractButton>

#include "Journey.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSubsetWindows.h"

TEST_F(Journey, RightClickOnMinorButtonThreeThenApplyOfRowThree) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 6);  // the optimisation tab
  Settle(50);
  QWidget* button = Widget(*p, "cmdSigmaOptimize", 15);
  ASSERT_TRUE(button && button->isVisible());
  Click(button, QPoint(-1, -1), Qt::RightButton);
  Settle(50);
  frmDialog_SubsetSelection& w = p->SubsetWindowsPart().SelectionWindow();
  ASSERT_TRUE(w.Visible());
  ASSERT_TRUE(Window(w)->isVisible());

  Click(w, "cmdExpand", 0);
  Click(w, "cmdUpdateTensor", 3);
  EXPECT_EQ(static_cast<QAbstractButton*>(Widget(w, "cmdExpand", 0))->text(), "<");
  ASSERT_TRUE(w.RowTensors()[3].has_value());
  Click(w, "cmdApplyTensor", 3);
  Settle(50);

  // The window's checks and the tree's ticks.
  for (int i = 0; i <= 9; ++i)
    EXPECT_EQ(static_cast<QAbstractButton*>(Widget(w, "chkSelect", i))->isChecked(), i == 3) << i;
  int ticked = 0;
  for (forms::TreeNode* n : p->Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) {
    const std::string& key = n->Key();
    if (key.rfind("Subset", 0) != 0) continue;
    if (key.back() != '3') {
      EXPECT_FALSE(NodeTicked(*p, "tvwSubsetManager", key)) << key;
    }
    ticked += NodeTicked(*p, "tvwSubsetManager", key);
  }
  EXPECT_GT(ticked, 0);
  Click(w, "CloseButton");
  EXPECT_FALSE(Window(w)->isVisible());
}
