// Solutions on the real screen: a solution defined from the solution list (its name typed into
// the input box), Stop and Record pressed, the management window opened from the Data menu and a
// rename typed into its table and handed back to the worksheet's list.
#include <QComboBox>
#include <QLineEdit>

#include "Journey.h"
#include "platform/forms/ComboBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingSolutions.h"

TEST_F(Journey, DefineRecordAndRenameASolution) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  auto* combo = qobject_cast<QComboBox*>(Widget(*p, "cboSolutions"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(combo->itemText(1), "Define a new solution");

  // "Define a new solution" chosen with the keyboard; the name typed into the question.
  OnModal("Definition of a new solution", [this](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), "Solution 1");
    edit->selectAll();
    Type("Faults", edit);
    ClickButton(w, "OK");
  });
  combo->setFocus();
  Key(Qt::Key_Down, Qt::NoModifier, combo);
  Settle(50);
  EXPECT_EQ(PendingModals(), 0u);
  EXPECT_EQ(combo->currentText(), "1 - Faults (Stereo)")
      << p->Ctl<forms::ComboBox>("cboSolutions").List(2) << " tab " << p->CurrentTab() << " params "
      << p->Solutions().Solution(1).parameters;
  EXPECT_EQ(Text(*p, "cmdSolution", 1), "Stop");
  EXPECT_FALSE(Widget(*p, "cmdSolution", 0)->isEnabled());

  // Stop, then Record again.
  Click(*p, "cmdSolution", 1);
  EXPECT_TRUE(Widget(*p, "cmdSolution", 0)->isEnabled());
  EXPECT_FALSE(static_cast<cProcessingSolutions&>(p->Solutions()).Recording());
  Click(*p, "cmdSolution", 0);
  EXPECT_TRUE(static_cast<cProcessingSolutions&>(p->Solutions()).Recording());
  EXPECT_EQ(Text(*p, "cmdSolution", 1), "Stop");

  // Data > Manage Solutions; the name of solution 1 typed over in the table.
  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");
  EXPECT_EQ(Window(d)->windowTitle(), "Manage Solutions - [sample.ovx]");
  EXPECT_EQ(CellText(d, "fgrSolutions", 2, 1), "Faults");
  ClickCell(d, "fgrSolutions", 2, 1);
  Type("Renamed");
  Key(Qt::Key_Return);
  EXPECT_EQ(CellText(d, "fgrSolutions", 2, 1), "Renamed");
  Shot(d, "renamed");
  Click(d, "cmdUpdate");
  EXPECT_EQ(p->Solutions().Solution(1).name, "Renamed");
  EXPECT_EQ(combo->itemText(2), "1 - Renamed (Stereo)");
  EXPECT_EQ(combo->currentIndex(), 0);
}

// The management table's Comments cell: the first click opens its editor, what is typed goes in
// and stays in the cell, whether the editor is left by Enter or by a click on another cell, and
// is handed back to the worksheet.
TEST_F(Journey, AFirstClickOnACommentOpensItsEditorAndKeepsWhatIsTyped) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  auto* combo = qobject_cast<QComboBox*>(Widget(*p, "cboSolutions"));
  ASSERT_NE(combo, nullptr);
  OnModal("Definition of a new solution", [this](QWidget* w) { ClickButton(w, "OK"); });
  combo->setFocus();
  Key(Qt::Key_Down, Qt::NoModifier, combo);
  Settle(50);
  ASSERT_EQ(PendingModals(), 0u);
  Click(*p, "cmdSolution", 1);  // Stop
  ASSERT_EQ(p->Solutions().Count(), 1);

  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");
  Settle(50);
  ClickCell(d, "fgrSolutions", 2, 10);
  QWidget* editor = Widget(d, "txtEdit");
  ASSERT_TRUE(editor->isVisible()) << "the first click did not open the comment's editor";
  Type("dextral");
  Key(Qt::Key_Return);
  EXPECT_FALSE(editor->isVisible());
  EXPECT_EQ(CellText(d, "fgrSolutions", 2, 10), "dextral");
  // Another cell, then the comment again: open at the first click, the caret after its text;
  // left by a click on another cell, what was typed stays.
  ClickCell(d, "fgrSolutions", 2, 2);
  ClickCell(d, "fgrSolutions", 2, 10);
  ASSERT_TRUE(editor->isVisible());
  Type(" fault");
  ClickCell(d, "fgrSolutions", 1, 2);
  EXPECT_EQ(CellText(d, "fgrSolutions", 2, 10), "dextral fault");
  Shot(d, "comments");
  Click(d, "cmdUpdate");
  EXPECT_EQ(p->Solutions().Solution(1).comment, "dextral fault");
}
