// Windows and panes that follow what changed, through the real widgets: the current solution's row
// in the solution management window and in the separation dialog follows the tensor of the tab;
// the subset tree follows an assessment of indexes made without the automatic update, and shows
// only what is selected when a set or the root is unticked; a paste of working indexes leaves the
// grid's result columns to the tab in front; the report of all solutions names a solution that
// has no valid data any more without pictures or axes.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <filesystem>
#include <map>

#include "Journey.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtTreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingSolutionsLink.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class FollowingChangesJourney : public Journey {
 protected:
  // The text the tree shows for a node.
  QString NodeText(frmOrvaneProcessingSheet& p, const std::string& key) {
    auto* view = dynamic_cast<QtTreeView*>(View(p).ViewOf(*p.Find("tvwSubsetManager")));
    forms::TreeNode* node = p.Ctl<forms::TreeView>("tvwSubsetManager").Node(key);
    if (!view || !node) return "(no node " + QString::fromStdString(key) + ")";
    QTreeWidgetItem* item = view->ItemOf(*node);
    return item ? item->text(0) : QString("(no item)");
  }
  // A solution defined from the list under `name` and its recording stopped.
  void DefineSolution(frmOrvaneProcessingSheet& p, const QString& name) {
    OnModal("Definition of a new solution", [this, name](QWidget* w) {
      auto* edit = w->findChild<QLineEdit*>();
      ASSERT_NE(edit, nullptr);
      edit->selectAll();
      Type(name, edit);
      ClickButton(w, "OK");
    });
    auto* combo = qobject_cast<QComboBox*>(Widget(p, "cboSolutions"));
    ASSERT_NE(combo, nullptr);
    // From the current solution's entry the next one down is "Define a new solution".
    p.Ctl<forms::ComboBox>("cboSolutions").ListIndex(0);
    Settle();
    combo->setFocus();
    Key(Qt::Key_Down, Qt::NoModifier, combo);
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    Click(p, "cmdSolution", 1);  // Stop
  }
  static float Number(const std::string& text) { return mOrvaneMain::SingleFromString(text); }
  // Shift+Ins (Edit > Paste Working Indexes) on the first data row's working index, the clipboard
  // holding `text`.
  void PasteIndexes(frmOrvaneProcessingSheet& p, const QString& text) {
    QApplication::clipboard()->setText(text);
    auto& grid = p.Ctl<forms::Grid>("DataNew");
    grid.TopRow(pg::kFirstDataRow);
    Settle();
    ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colWorkingIndex);
    // The command of Edit > Paste Working Indexes (the editor opened on the cell holds the
    // focus and the keys).
    p.Ctl<forms::Menu>("mnuEditPaste").Click();
    Settle(50);
    ASSERT_EQ(grid.TextMatrix(pg::kFirstDataRow, pg::colWorkingIndex), text.section("\r\n", 0, 0).toStdString());
  }
};

}  // namespace

// The "Current solution" row shows the tensor of the tab when the windows open and whenever it
// changes while they are open.
TEST_F(FollowingChangesJourney, TheCurrentSolutionRowFollowsTheTensorOfTheTab) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 4);
  Settle(50);
  ASSERT_EQ(p.Solutions().Solution(0).parameters.substr(0, 6), "PBT   ");

  // The optimisation tab processes with its own tensor: the current solution is that one.
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  RejectFocalMechanismRows(p);
  const std::string current = p.Solutions().Solution(0).parameters;
  ASSERT_EQ(current.substr(0, 6), "ROptim") << current;
  EXPECT_NEAR(Number(current.substr(32, 4)), Number(Text(p, "txtShearRvalue").toStdString()), 0.006f);

  auto& grid = p.Ctl<forms::Grid>("DataNew");
  grid.TopRow(pg::kFirstDataRow);
  Settle();
  ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colId);
  Key(Qt::Key_E, Qt::ControlModifier, Table(p, "DataNew"));
  forms::Form& s = FormNamed("frmDialog_SeparateFSD");
  ASSERT_TRUE(Window(s)->isVisible());
  EXPECT_EQ(Text(s, "lblSigma1", 1).toStdString(), current.substr(8, 6));
  EXPECT_EQ(Text(s, "lblRpsd", 1).toStdString(), current.substr(32, 4));

  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");
  EXPECT_EQ(CellText(d, "fgrSolutions", 1, 2), "ROptim");
  EXPECT_EQ(CellText(d, "fgrSolutions", 1, 3).toStdString(), current.substr(8, 6));
  EXPECT_EQ(CellText(d, "fgrSolutions", 1, 6).toStdString(), current.substr(32, 4));


  // R moved on the tab: both windows show the new current solution at once.
  ClickScrollArrow(p, "hscShearR", -1, true);
  ClickScrollArrow(p, "hscShearR", -1, true);
  Settle(50);
  const std::string moved = p.Solutions().Solution(0).parameters;
  ASSERT_NE(moved.substr(32, 4), current.substr(32, 4)) << "R did not move";
  EXPECT_NEAR(Number(moved.substr(32, 4)), Number(Text(p, "txtShearRvalue").toStdString()), 0.006f);
  EXPECT_EQ(CellText(d, "fgrSolutions", 1, 6).toStdString(), moved.substr(32, 4));
  EXPECT_EQ(Text(s, "lblRpsd", 1).toStdString(), moved.substr(32, 4));
  Click(s, "cmdOK");
}

// Without the automatic update, "Assess Indexes" of the separation dialog shows the new subsets
// and their counts in the tree at once, and leaves "Update" to process them.
TEST_F(FollowingChangesJourney, TheTreeShowsAssessedIndexesAtOnceWithoutAutomaticUpdate) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  RejectFocalMechanismRows(p);
  if (Text(p, "cmdAutoUpdate") == "Manual Update") Click(p, "cmdAutoUpdate");
  ASSERT_FALSE(p.Flags().bAutoUpdate);
  ASSERT_TRUE(NodeText(p, "Subset1,0").contains("(")) << NodeText(p, "Subset1,0").toStdString();

  auto& grid = p.Ctl<forms::Grid>("DataNew");
  grid.TopRow(pg::kFirstDataRow);
  Settle();
  ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colId);
  Key(Qt::Key_E, Qt::ControlModifier, Table(p, "DataNew"));
  forms::Form& d = FormNamed("frmDialog_SeparateFSD");
  Click(d, "cmdApplyStress");
  ASSERT_TRUE(Widget(d, "cmdAssessIndexes")->isEnabled());
  Click(d, "cmdAssessIndexes");
  Settle();

  // The counts of the rows' working indexes, as the tree must show them.
  std::map<std::string, int> counts;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) {
    std::string index = grid.TextMatrix(r, pg::colWorkingIndex);
    for (char& c : index)
      if (c == '.') c = ',';
    ++counts[index];
  }
  ASSERT_GT(counts.size(), 2u) << "the assessment moved no datum";
  for (int j = 0; j <= 9; ++j) {
    const std::string key = "1," + std::to_string(j);
    const QString shown = NodeText(p, "Subset" + key);
    if (counts.count(key))
      EXPECT_TRUE(shown.endsWith(" (" + QString::number(counts[key]) + ")")) << key << ": " << shown.toStdString();
    else
      EXPECT_FALSE(shown.contains("(")) << key << ": " << shown.toStdString();
  }
  EXPECT_TRUE(Widget(p, "cmdUpdate")->isEnabled()) << "Update waits to process the new selection";
  Click(d, "cmdOK");
}

// Unticking a set, or Total Data, shows its subsets unticked; ticking it again brings back the
// ticks it had.
TEST_F(FollowingChangesJourney, TheTreeShowsWhatIsSelected) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  std::vector<std::string> ticked;
  for (forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    if (n->Key().rfind("Subset1,", 0) == 0 && NodeTicked(p, "tvwSubsetManager", n->Key())) ticked.push_back(n->Key());
  ASSERT_FALSE(ticked.empty());

  TickNode(p, "tvwSubsetManager", "Set1");
  ASSERT_FALSE(NodeTicked(p, "tvwSubsetManager", "Set1"));
  for (int j = 0; j <= 9; ++j)
    EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", "Subset1," + std::to_string(j))) << j;
  EXPECT_EQ(p.Ctl<forms::Grid>("DataNew").TextMatrix(pg::kFirstDataRow, pg::colSelected), "False");
  TickNode(p, "tvwSubsetManager", "Set1");
  for (const std::string& key : ticked) EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", key)) << key;

  TickNode(p, "tvwSubsetManager", "Root");
  ASSERT_FALSE(NodeTicked(p, "tvwSubsetManager", "Root"));
  for (forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", n->Key())) << n->Key();
  TickNode(p, "tvwSubsetManager", "Root");
  EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", "Set1"));
  for (const std::string& key : ticked) EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", key)) << key;
  EXPECT_EQ(p.Ctl<forms::Grid>("DataNew").TextMatrix(pg::kFirstDataRow, pg::colSelected), "True");
  // The tree's widget shows the worksheet's ticks.
  for (forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    EXPECT_EQ(NodeTicked(p, "tvwSubsetManager", n->Key()), n->Checked()) << n->Key();
}

// A paste of working indexes on the right dihedron tab, after a separation on the statistics
// tab, leaves the grid's result columns to the right dihedron.
TEST_F(FollowingChangesJourney, APasteOfIndexesKeepsTheColumnsOfTheTabInFront) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 3);
  Settle(50);
  auto* subsets = qobject_cast<QComboBox*>(Widget(p, "cmbStatSubsets", 0));
  ASSERT_NE(subsets, nullptr);
  subsets->setFocus();
  Key(Qt::Key_Down, Qt::NoModifier, subsets);
  Settle(50);
  ASSERT_EQ(p.Ctl<forms::ComboBox>("cmbStatSubsets", 0).ListIndex(), 1);

  ClickTab(p, "sstProcessing", 5);
  Settle(50);
  const std::string title = p.ActiveTitle();
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  const int header = grid.FixedRows() - 1;
  std::vector<std::string> headers;
  for (int c = pg::colFirstResult; c < grid.Cols(); ++c) headers.push_back(grid.TextMatrix(header, c));
  const QString shown = CellText(p, "DataNew", header, pg::colFirstResult);

  PasteIndexes(p, QString("1") + QString::fromStdString(mOrvaneMain::DecimalSeparator) + "0\r\n");
  EXPECT_EQ(p.ActiveTitle(), title);
  for (int c = pg::colFirstResult; c < grid.Cols(); ++c)
    EXPECT_EQ(grid.TextMatrix(header, c), headers[static_cast<std::size_t>(c - pg::colFirstResult)]) << "column " << c;
  EXPECT_EQ(CellText(p, "DataNew", header, pg::colFirstResult), shown);
}

// "Report all solutions" with a solution whose subsets hold no datum any more: the page and the
// text report name it as having no valid data, with no picture and no axes; the page is named as
// the text report is.
TEST_F(FollowingChangesJourney, ReportAllSolutionsNamesASolutionWithoutValidData) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  ClickTab(p, "sstProcessing", 4);
  Settle(50);
  DefineSolution(p, "A1");
  ASSERT_EQ(p.Solutions().Count(), 1);
  const std::string a1 = p.Solutions().Solution(1).subsets;
  ASSERT_FALSE(a1.empty());

  // Every datum moves to subset 1,1 by a paste of working indexes: A1's subsets hold none.
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  const int rows = pg::LastDataRow(grid) - pg::kFirstDataRow + 1;
  QString lines;
  for (int r = 0; r < rows; ++r) lines += "1" + QString::fromStdString(mOrvaneMain::DecimalSeparator) + "1\r\n";
  OnEveryModal("Transferring data to", [this](QWidget* w) { ClickButton(w, "OK"); });
  PasteIndexes(p, lines);
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r)
    ASSERT_EQ(grid.TextMatrix(r, pg::colWorkingIndex), "1" + mOrvaneMain::DecimalSeparator + "1") << "row " << r << " A1 " << a1;
  if (!NodeTicked(p, "tvwSubsetManager", "Subset1,1")) TickNode(p, "tvwSubsetManager", "Subset1,1");
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  DefineSolution(p, "B");
  ASSERT_EQ(p.Solutions().Count(), 2);
  // The user's own selection and tab, which neither solution has: the report leaves them so.
  TickNode(p, "tvwSubsetManager", "Subset1,2");
  ClickTab(p, "sstProcessing", 5);
  Settle(50);
  std::vector<std::string> ticks;
  for (const forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    if (NodeTicked(p, "tvwSubsetManager", n->Key())) ticks.push_back(n->Key());

  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");
  const std::string path = Path("mx.svg");
  SaveGraphicsAsSvg(path);
  OnEveryModal("Copying all graphics to Clipboard", [this](QWidget* w) { ClickButton(w, "No"); });
  OnModal("Reporting solutions to HTML file", [this](QWidget* w) { ClickButton(w, "OK"); });
  Click(d, "cmdApplyAll");
  Settle(100);
  EXPECT_EQ(PendingModals(), 0u);
  std::vector<std::string> after;
  for (const forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
    if (NodeTicked(p, "tvwSubsetManager", n->Key())) after.push_back(n->Key());
  EXPECT_EQ(after, ticks) << "the report changed the user's selection";
  EXPECT_EQ(p.Ctl<forms::TabStrip>("sstProcessing").Tab(), 5) << "the report changed the tab";

  EXPECT_FALSE(std::filesystem::exists(Path("mxAllSolutions_Report.html")));
  ASSERT_TRUE(std::filesystem::exists(Path("mx_AllSolutions_Report.html")));
  ASSERT_TRUE(std::filesystem::exists(Path("mx_AllSolutions_Report.txt")));
  for (const auto& f : std::filesystem::directory_iterator(Path("")))
    EXPECT_EQ(f.path().filename().string().rfind("mx_Solution-1", 0), std::string::npos) << f.path();
  EXPECT_TRUE(std::filesystem::exists(Path("mx_Solution-2_PBT.svg")));
  const std::string page = ReadFile(Path("mx_AllSolutions_Report.html"));
  EXPECT_NE(page.find("1: A1 (no valid data)"), std::string::npos) << page;
  EXPECT_EQ(page.find("Solution-1_"), std::string::npos);
  EXPECT_NE(page.find("mx_Solution-2_PBT.svg"), std::string::npos);

  // The text report: A1's line carries its counts and no axes; B's its axes.
  const std::string text = ReadFile(Path("mx_AllSolutions_Report.txt"));
  std::vector<std::vector<std::string>> rowsOf;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    const std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    std::vector<std::string> fields;
    std::size_t f = 0;
    for (;;) {
      const std::size_t tab = line.find('\t', f);
      fields.push_back(line.substr(f, tab == std::string::npos ? std::string::npos : tab - f));
      if (tab == std::string::npos) break;
      f = tab + 1;
    }
    if (fields.size() > 20 && fields[0] != "SiteID") rowsOf.push_back(fields);
    if (end == std::string::npos) break;
    at = end + 2;
  }
  ASSERT_EQ(rowsOf.size(), 2u) << text;
  // Fields: 8 the solution's name, 10 the method, 11 n, 13 to 18 the axes, 19 R.
  EXPECT_EQ(rowsOf[0][7], "A1");
  EXPECT_EQ(rowsOf[0][10], "0");
  for (std::size_t k = 12; k <= 18; ++k) EXPECT_EQ(rowsOf[0][k], "") << "field " << k + 1;
  EXPECT_EQ(rowsOf[1][7], "B");
  EXPECT_NE(rowsOf[1][12], "");
}
