// One selection on screen, through the real widgets: the tree's ticks, its counts, n and nT on
// every method tab and the refusals that must leave all of them as they were.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QComboBox>
#include <QFileDialog>
#include <QTreeWidget>
#include <QWidget>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include "Journey.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/ScrollBar.h"
#include "platform/forms/TabStrip.h"
#include "platform/forms/TreeNode.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/cProcessingSelection.h"
#include "processing/cProcessingSubsetTreeLink.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class OneTruthJourney : public Journey {
 protected:
  frmOrvaneProcessingSheet& OpenInProcessing(const std::string& example) {
    const std::string path = Path(example);
    std::filesystem::copy_file(std::filesystem::path(ORVANE_EXAMPLES) / example, path,
                               std::filesystem::copy_options::overwrite_existing);
    return StartInProcessing(path);
  }
  void Update(frmOrvaneProcessingSheet& p) {
    if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  }
  static std::vector<std::string> Indexes(const frmOrvaneProcessingSheet& p) {
    const auto& g = p.Ctl<forms::Grid>("DataNew");
    std::vector<std::string> v;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(g); ++r) v.push_back(g.TextMatrix(r, pg::colWorkingIndex));
    return v;
  }
  std::vector<std::string> Ticked(const frmOrvaneProcessingSheet& p) const {
    std::vector<std::string> keys;
    for (const forms::TreeNode* n : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes())
      if (NodeTicked(p, "tvwSubsetManager", n->Key())) keys.push_back(n->Key());
    return keys;
  }
  int Number(const forms::Form& f, const std::string& control, int index = -1) {
    bool ok = false;
    const int n = Text(f, control, index).toInt(&ok);
    EXPECT_TRUE(ok) << control << " shows \"" << Text(f, control, index).toStdString() << "\"";
    return n;
  }
  // n and nT as the tab shows them.
  struct Counts {
    int n = 0, nT = 0;
  };
  Counts Shown(frmOrvaneProcessingSheet& p, int tab) {
    switch (tab) {
      case 4: return {Number(p, "lblPBTValue", 31), Number(p, "TxtPBT", 1)};
      case 5: return {Number(p, "lblDiederDataAfterSeparationValue"), Number(p, "txtDiederDataInitialSubsetValue")};
      default: return {Number(p, "lblShearDataAfterSeparationValue"), Number(p, "txtShear", 0)};
    }
  }
  // Every set shown ticked has a subset shown ticked; every ticked subset's set is ticked; a set
  // with some, not all, of its subsets ticked shows partly ticked.
  void ExpectSetsFollowTheirSubsets(const frmOrvaneProcessingSheet& p) {
    for (const forms::TreeNode* set : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) {
      if (set->Key().rfind("Set", 0) != 0) continue;
      bool any = false, all = true;
      for (const forms::TreeNode* sub : set->ChildList()) {
        const bool ticked = NodeTicked(p, "tvwSubsetManager", sub->Key());
        any = any || ticked;
        all = all && ticked;
      }
      EXPECT_EQ(NodeTicked(p, "tvwSubsetManager", set->Key()), any) << set->Key();
      EXPECT_EQ(NodePartlyTicked(p, "tvwSubsetManager", set->Key()), any && !all) << set->Key();
    }
  }
  // The grid's marks, the tree's counts and ticks show the selection value.
  void ExpectTreeAndGridShowTheSelection(frmOrvaneProcessingSheet& p) {
    const cProcessingSelection& s = p.Selection();
    const auto& grid = p.Ctl<forms::Grid>("DataNew");
    int marked = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) marked += grid.TextMatrix(r, pg::colSelected) == "True";
    EXPECT_EQ(marked, s.Selected());
    auto* tree = Tree(p, "tvwSubsetManager");
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(),
              "Total Data (" + std::to_string(s.Selected()) + "/" + std::to_string(s.Total()) + ")");
    ExpectSetsFollowTheirSubsets(p);
  }
  // The shown method tab's n and nT, and on the optimisation tab its "Used data" share and its
  // n/nT ratio, agree with the selection value.
  void ExpectTabShowsTheSelection(frmOrvaneProcessingSheet& p) {
    const cProcessingSelection& s = p.Selection();
    const int tab = p.Ctl<forms::TabStrip>("sstProcessing").Tab();
    if (tab < 4 || tab > 6 || s.Selected() == 0) return;
    SCOPED_TRACE("tab " + std::to_string(tab));
    const Counts shown = Shown(p, tab);
    EXPECT_EQ(shown.nT, s.InitialData(tab));
    EXPECT_LE(shown.n, shown.nT);
    // The tab's count of selected data: the selection's on P-B-T and R. Dihedr.; on R. Optim.
    // ("n" under the regime) the selected data it can read, between n and the selection's.
    if (tab == 6) {
      const int read = Number(p, "lblShearSelectedDataValue");
      EXPECT_LE(read, s.Selected());
      EXPECT_GE(read, shown.n);
    } else {
      const char* selectedLabel = tab == 4 ? "lblPBTValue" : "lblDiederSelectedDataValue";
      EXPECT_EQ(Number(p, selectedLabel, tab == 4 ? 0 : -1), s.Selected()) << selectedLabel;
    }
    if (tab != 6 || shown.nT == 0) return;
    const QString used = Text(p, "lblShearUsedDataRatio", 0);
    if (used != "0") {
      EXPECT_NEAR(QString(used).remove('%').trimmed().replace(',', '.').toDouble(), 100.0 * shown.n / shown.nT, 0.051)
          << "\"Used data " << used.toStdString() << "\" beside n/nT " << shown.n << "/" << shown.nT;
    }
    const QString ratio = Text(p, "lblShearQRValue", 1);
    if (!ratio.isEmpty()) {
      EXPECT_NEAR(QString(ratio).replace(',', '.').toDouble(), double(shown.n) / shown.nT, 0.0051)
          << "n/nT " << ratio.toStdString() << " beside " << shown.n << "/" << shown.nT;
    }
  }
  // The lines of the stress-solution file beside the data file.
  std::vector<std::string> SolutionLines(const std::string& dataPath) const {
    const std::string ovs = dataPath.substr(0, dataPath.rfind('.')) + ".ovs";
    std::vector<std::string> out;
    if (!std::filesystem::exists(ovs)) return out;
    std::istringstream in(ReadFile(ovs));
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.find(" # ") != std::string::npos && line.find("n=") != std::string::npos) out.push_back(line);
    }
    return out;
  }
  // The method tab a solution line was written by, and the nT it carries (the last field before
  // " # ").
  static int TabOfLine(const std::string& line) {
    if (line.rfind("PBT", 0) == 0) return 4;
    if (line.rfind("Right Dieder", 0) == 0) return 5;
    return 6;
  }
  static int NTOfLine(const std::string& line) {
    const std::string head = line.substr(0, line.find(" # "));
    const std::size_t at = head.find_last_of(' ');
    return std::atoi(head.c_str() + (at == std::string::npos ? 0 : at + 1));
  }
  void AnswerFileDialog(const std::string& path, const QString& title = "") {
    OnModal(title, [path](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
      d->selectFile(QString::fromStdString(path));
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && (b->text().remove('&') == "Save" || b->text().remove('&') == "Open")) {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no Save or Open button";
    });
  }
  // Clicks the threshold bar's arrow towards a lower threshold until data lie above it.
  void LowerThresholdUntilSomeAbove(frmOrvaneProcessingSheet& p) {
    auto& bar = p.Ctl<forms::ScrollBar>("vscFunctionStep", 0);
    for (int i = 0; i < 200 && Number(p, "lblShearNonCompatibleData") == 0 && bar.Value() < bar.Max(); ++i)
      ClickScrollArrow(p, "vscFunctionStep", 0, true);
    ASSERT_GT(Number(p, "lblShearNonCompatibleData"), 0);
  }
  // The minor index of rejected data typed in its window.
  void SetRejectedIndex(int index) {
    OnModal("Minor Index for Rejected data", [this, index](QWidget* w) {
      auto* combo = w->findChild<QComboBox*>();
      ASSERT_NE(combo, nullptr);
      ASSERT_NE(combo->lineEdit(), nullptr);
      QTest::keyClick(combo->lineEdit(), Qt::Key_End);
      QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
      QTest::keyClicks(combo->lineEdit(), QString::number(index));
      ClickButton(w, "OK");
    });
    ChooseMenu({"Data", "Set Minor Index for Rejected Data"});
  }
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
    p.Ctl<forms::ComboBox>("cboSolutions").ListIndex(0);
    Settle();
    combo->setFocus();
    Key(Qt::Key_Down, Qt::NoModifier, combo);
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    Click(p, "cmdSolution", 1);  // Stop
  }
};

}  // namespace

// A set whose subsets are all unticked by hand is no longer ticked, and every method tab counts
// nT by its rule from the same ticks: the data of the unticked set are in no tab's nT.
TEST_F(OneTruthJourney, EveryTabCountsNTFromTheSameTicks) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("two-sites.ovx");
  for (const char* key : {"Root", "Set1", "Subset1,0", "Set2", "Subset2,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  Update(p);
  ASSERT_TRUE(NodeTicked(p, "tvwSubsetManager", "Set2"));
  TickNode(p, "tvwSubsetManager", "Subset2,0");  // the only subset of set 2 holding data, unticked
  Update(p);
  EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", "Set2")) << "a set with no ticked subset stayed ticked";
  ExpectSetsFollowTheirSubsets(p);
  const cProcessingSelection& s = p.Selection();
  ASSERT_EQ(s.Value().SetRows[1], 150);
  EXPECT_EQ(s.Selected(), 150);
  for (int tab : {4, 5, 6}) {
    ClickTab(p, "sstProcessing", tab);
    Settle(50);
    const Counts c = Shown(p, tab);
    EXPECT_EQ(c.nT, s.InitialData(tab)) << "tab " << tab;
    EXPECT_LE(c.nT, 150) << "tab " << tab << ": nT counts data of the unticked set";
    EXPECT_GT(c.n, 0) << "tab " << tab;
    EXPECT_LE(c.n, c.nT) << "tab " << tab;
  }
  // Ticking the set again brings its data back into the tabs' nT.
  TickNode(p, "tvwSubsetManager", "Set2");
  Update(p);
  EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", "Subset2,0"));
  EXPECT_EQ(Shown(p, 6).nT, s.InitialData(6));
  EXPECT_GT(s.InitialData(6), 150);
}

// Without automatic update the tree's counts follow the ticks at once: only the data wait.
TEST_F(OneTruthJourney, TheTreeCountsFollowTheTicksBeforeUpdate) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("two-sites.ovx");
  for (const char* key : {"Root", "Set1", "Subset1,0", "Set2", "Subset2,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  Update(p);
  // The counts in the node texts, automatic update off.
  p.SubsetTree().NodeLabelDisplayDataSelected(true);
  if (p.Flags().bAutoUpdate) Click(p, "cmdAutoUpdate");
  ASSERT_FALSE(p.Flags().bAutoUpdate);
  TickNode(p, "tvwSubsetManager", "Subset2,0");
  Settle(20);
  const int selected = p.Selection().Selected();
  EXPECT_EQ(selected, p.Selection().Value().SetRows[1]);
  auto* tree = Tree(p, "tvwSubsetManager");
  ASSERT_NE(tree, nullptr);
  ASSERT_GT(tree->topLevelItemCount(), 0);
  EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(),
            "Total Data (" + std::to_string(selected) + "/" + std::to_string(p.Selection().Total()) + ")");
}

// A Next that would move the selected data into the subset they are in is refused: the ticks,
// the working indexes and the selection stay as they were.
TEST_F(OneTruthJourney, ARefusedNextChangesNothing) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("sample.ovx");
  TickSampleSubsets(p);
  // The rejected data's minor index set to the minor index of the data (0): their subset leaves
  // the selection with it.
  OnModal("Minor Index for Rejected data", [](QWidget* w) {
    auto* combo = w->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    // The index typed over the box's text, as a user does.
    ASSERT_NE(combo->lineEdit(), nullptr);
    QTest::keyClick(combo->lineEdit(), Qt::Key_End);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(combo->lineEdit(), "0");
    ASSERT_EQ(combo->currentText(), "0");
    auto* ok = w->findChild<QAbstractButton*>("OKButton");
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
      if (b->text() == "OK") ok = b;
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
  });
  ChooseMenu({"Data", "Set Minor Index for Rejected Data"});
  Settle(20);
  EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", "Subset1,0"));
  EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", "Set1")) << "a set with no ticked subset stayed ticked";
  EXPECT_EQ(p.Selection().Selected(), 0);
  // The user ticks them again and optimises them: the rejected data would go where they are.
  TickNode(p, "tvwSubsetManager", "Subset1,0");
  Update(p);
  ASSERT_GT(p.Selection().Selected(), 0);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  Click(p, "cmdSigmaOptimize", 0);
  auto& bar = p.Ctl<forms::ScrollBar>("vscFunctionStep", 0);
  for (int i = 0; i < 200 && Number(p, "lblShearNonCompatibleData") == 0 && bar.Value() < bar.Max(); ++i)
    ClickScrollArrow(p, "vscFunctionStep", 0, true);
  ASSERT_GT(Number(p, "lblShearNonCompatibleData"), 0);

  const std::vector<std::string> ticks = Ticked(p), indexes = Indexes(p);
  const int selected = p.Selection().Selected(), revision = p.Selection().Revision();
  const QString n = Text(p, "lblShearDataAfterSeparationValue"), nT = Text(p, "txtShear", 0);
  OnModal("Data separation", [this](QWidget* w) { ClickButton(w, "OK"); });
  Click(p, "cmdShearNextSeparation", 0);
  Settle(20);
  EXPECT_TRUE(ModalsSeen().contains("Data separation")) << ModalsSeen().join(",").toStdString();
  EXPECT_EQ(Ticked(p), ticks);
  EXPECT_EQ(Indexes(p), indexes);
  EXPECT_EQ(p.Selection().Selected(), selected);
  EXPECT_EQ(p.Selection().Revision(), revision) << "the refused Next changed the selection";
  EXPECT_EQ(Text(p, "lblShearDataAfterSeparationValue"), n);
  EXPECT_EQ(Text(p, "txtShear", 0), nT);
  EXPECT_FALSE(Widget(p, "cmdShearPreviousSeparation", 0)->isEnabled());
}

// After the P-B-T tab, an optimisation's result can be displayed from the Edit menu.
TEST_F(OneTruthJourney, DisplayResultsIsOfferedAfterOptimize) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("sample.ovx");
  TickSampleSubsets(p);
  ClickTab(p, "sstProcessing", 4);
  Settle(50);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  Click(p, "cmdSigmaOptimize", 0);
  EXPECT_TRUE(MenuEntries({"Edit"}).contains("Display Results")) << MenuEntries({"Edit"}).join(",").toStdString();
  EXPECT_TRUE(MenuEntries({"Edit"}).contains("Copy Results to Clipboard"));
  OnModal("Display Tensor parameters", [this](QWidget* w) { ClickButton(w, "OK"); });
  ChooseMenu({"Edit", "Display Results"});
  Settle(50);
  forms::Form& results = FormNamed("frmDialog_Results");
  EXPECT_TRUE(Window(results)->isVisible());
}

// An open results window follows the shown tab's result: after Reject, a change of the ticks
// (once the tab ran again), Previous and a change of tab it shows the n and nT the tab shows,
// never a new nT beside an old n.
TEST_F(OneTruthJourney, AnOpenResultsWindowFollowsTheTabsResult) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("sample.ovx");
  TickSampleSubsets(p);
  ASSERT_TRUE(p.Flags().bAutoUpdate);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  Click(p, "cmdSigmaOptimize", 0);
  OnModal("Display Tensor parameters", [this](QWidget* w) { ClickButton(w, "OK"); });
  ChooseMenu({"Edit", "Display Results"});
  Settle(50);
  forms::Form& w = FormNamed("frmDialog_Results");
  ASSERT_TRUE(Window(w)->isVisible());
  auto field = [&](const std::string& title) {
    const std::string text = Text(w, "txtResults").toStdString();
    const std::size_t at = text.find(title);
    EXPECT_NE(at, std::string::npos) << title << " in " << text;
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + title.size());
  };
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Reject",
       [&] {
         LowerThresholdUntilSomeAbove(p);
         Click(p, "cmdShearSeparate");
       }},
      {"tick the rejected subset 1,9", [&] { TickNode(p, "tvwSubsetManager", "Subset1,9"); }},
      {"untick the rejected subset 1,9", [&] { TickNode(p, "tvwSubsetManager", "Subset1,9"); }},
      {"Previous", [&] { Click(p, "cmdShearPreviousSeparation", 0); }},
      {"Reject again",
       [&] {
         LowerThresholdUntilSomeAbove(p);
         Click(p, "cmdShearSeparate");
       }},
      {"P-B-T tab", [&] { ClickTab(p, "sstProcessing", 4); }},
      {"tick subset 1,9 on P-B-T", [&] { TickNode(p, "tvwSubsetManager", "Subset1,9"); }},
  };
  std::set<std::pair<int, int>> seen;
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    c.run();
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_TRUE(Window(w)->isVisible());
    const int tab = p.Ctl<forms::TabStrip>("sstProcessing").Tab();
    const Counts shown = Shown(p, tab);
    EXPECT_EQ(shown.nT, p.Selection().InitialData(tab));
    const int n = field(" Number of data used (n)    \t\t");
    const int nT = field(" Initial number of data (nt)\t\t");
    EXPECT_EQ(n, shown.n) << "the results window's n";
    EXPECT_EQ(nT, shown.nT) << "the results window's nT";
    seen.emplace(n, nT);
  }
  EXPECT_GE(seen.size(), 3u) << "the commands changed too little to show the window follows";
}

// "Color by subset" colours only: the window opens on the subsets in use, the selection stays,
// and the minor-subset buttons keep readable digits on their colours.
TEST_F(OneTruthJourney, ColorBySubsetKeepsTheSelectionAndTheButtonsReadable) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("sample.ovx");
  TickSampleSubsets(p);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  const std::vector<std::string> ticks = Ticked(p);
  const int selected = p.Selection().Selected();
  ASSERT_GT(selected, 0);
  ChooseMenu({"Data", "Select Subsets"});
  Settle(50);
  forms::Form& w = FormNamed("frmDialog_SubsetSelection");
  ASSERT_TRUE(static_cast<QAbstractButton*>(Widget(w, "chkApplyImmediate"))->isChecked());
  // The data are in minor subset 0: its box is ticked.
  EXPECT_TRUE(static_cast<QAbstractButton*>(Widget(w, "chkSelect", 0))->isChecked());
  Click(w, "chkColorBySubset");
  Settle(50);
  EXPECT_TRUE(static_cast<QAbstractButton*>(Widget(w, "chkColorBySubset"))->isChecked());
  EXPECT_EQ(Ticked(p), ticks);
  EXPECT_EQ(p.Selection().Selected(), selected);
  EXPECT_EQ(Number(p, "lblShearDataAfterSeparationValue"), p.ShearEngine().Data().ne);
  EXPECT_GT(p.ShearEngine().Data().ne, 0) << "the tab lost its data";
  // Minor subset 0's button on its stored colour (black in the sample) shows its digit in light ink.
  const QImage button = Grab(p, "cmdSigmaOptimize", 12);
  int light = 0, dark = 0;
  for (int y = 0; y < button.height(); ++y)
    for (int x = 0; x < button.width(); ++x) {
      const int g = qGray(button.pixel(x, y));
      light += g > 160;
      dark += g < 60;
    }
  EXPECT_GT(dark, button.width() * button.height() / 3) << "the button does not show its subset's colour";
  EXPECT_GT(light, 3) << "the button's digit is not readable on its colour";
}

// Commands x observers: after each command the tree's counts, its set ticks, the grid's marks and
// the shown tab's n and nT all show the one selection value.
TEST_F(OneTruthJourney, AfterEachCommandEveryObserverShowsTheSelection) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("two-sites.ovx");
  for (const char* key : {"Root", "Set1", "Subset1,0", "Set2", "Subset2,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  // The counts in the node texts, written by a marking.
  p.SubsetTree().NodeLabelDisplayDataSelected(true);
  Update(p);
  p.MarkSelectedData(true);
  ASSERT_TRUE(p.Flags().bAutoUpdate);
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  auto paste = [&](const QString& text) {
    QApplication::clipboard()->setText(text);
    grid.TopRow(pg::kFirstDataRow);
    Settle();
    ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colWorkingIndex);
    p.Ctl<forms::Menu>("mnuEditPaste").Click();
    Settle(50);
  };
  const QString sep = QString::fromStdString(mOrvaneMain::DecimalSeparator);
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"tab P-B-T", [&] { ClickTab(p, "sstProcessing", 4); }},
      {"untick subset 2,0", [&] { TickNode(p, "tvwSubsetManager", "Subset2,0"); }},
      {"tab R. Dihedr.", [&] { ClickTab(p, "sstProcessing", 5); }},
      {"tick set 2", [&] { TickNode(p, "tvwSubsetManager", "Set2"); }},
      {"untick set 1", [&] { TickNode(p, "tvwSubsetManager", "Set1"); }},
      {"tab R. Optim.", [&] { ClickTab(p, "sstProcessing", 6); }},
      {"tick subset 1,0", [&] { TickNode(p, "tvwSubsetManager", "Subset1,0"); }},
      {"untick root", [&] { TickNode(p, "tvwSubsetManager", "Root"); }},
      {"tick root", [&] { TickNode(p, "tvwSubsetManager", "Root"); }},
      {"paste indexes", [&] { paste("1" + sep + "1\r\n1" + sep + "1\r\n"); }},
      {"undo the paste", [&] { ChooseMenu({"Edit", "Undo Paste"}); }},
      {"refused paste",
       [&] {
         OnModal("Paste Working Indexes", [this](QWidget* w) { ClickButton(w, "OK"); });
         paste("abc\r\n");
       }},
      {"tab P-B-T again", [&] { ClickTab(p, "sstProcessing", 4); }},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    c.run();
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    ExpectTreeAndGridShowTheSelection(p);
    ExpectTabShowsTheSelection(p);
  }
}

// Commands x observers, the separation, stress, solution and file commands: after each, the
// grid's marks, the tree's counts and (partly) ticks, the shown tab's n, nT, "Used data" and
// n/nT, and the nT of each solution line the command wrote all show the one selection value; at
// points, every method tab in turn.
TEST_F(OneTruthJourney, AfterEachSeparationStressSolutionAndFileCommandEveryObserverShowsTheSelection) {
  frmOrvaneProcessingSheet* p = &OpenInProcessing("sample.ovx");
  const std::string path = Path("sample.ovx");
  TickSampleSubsets(*p);
  auto showCounts = [&] {
    p->SubsetTree().NodeLabelDisplayDataSelected(true);
    p->MarkSelectedData(true);
  };
  showCounts();
  ASSERT_TRUE(p->Flags().bAutoUpdate);
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  std::size_t linesSeen = SolutionLines(path).size();
  std::array<int, 3> linesChecked{};
  std::vector<std::string> userTicks;
  auto everyTab = [&] {
    for (int tab : {4, 5, 6}) {
      ClickTab(*p, "sstProcessing", tab);
      Settle(50);
      ExpectTabShowsTheSelection(*p);
    }
  };
  // The results window's nT, as Edit > Display Results shows it.
  auto displayResults = [&] {
    OnModal("Display Tensor parameters", [this](QWidget* w) { ClickButton(w, "OK"); });
    ChooseMenu({"Edit", "Display Results"});
    Settle(50);
    forms::Form& w = FormNamed("frmDialog_Results");
    const std::string text = Text(w, "txtResults").toStdString();
    const std::string title = " Initial number of data (nt)\t\t";
    const std::size_t at = text.find(title);
    ASSERT_NE(at, std::string::npos) << text;
    const int tab = p->Ctl<forms::TabStrip>("sstProcessing").Tab();
    EXPECT_EQ(std::atoi(text.c_str() + at + title.size()), p->Selection().InitialData(tab)) << "the results window's nT";
    Click(w, "cmdExit");
  };
  struct Command {
    const char* name;
    std::function<void()> run;
  };
  const Command commands[] = {
      {"Optimize", [&] { Click(*p, "cmdSigmaOptimize", 0); }},
      {"Display Results", displayResults},
      {"Reject",
       [&] {
         LowerThresholdUntilSomeAbove(*p);
         Click(*p, "cmdShearSeparate");
       }},
      {"Previous", [&] { Click(*p, "cmdShearPreviousSeparation", 0); }},
      {"Next",
       [&] {
         LowerThresholdUntilSomeAbove(*p);
         Click(*p, "cmdShearNextSeparation", 0);
       }},
      {"Display Results after Next", displayResults},
      {"Previous after Next", [&] { Click(*p, "cmdShearPreviousSeparation", 0); }},
      {"every tab", everyTab},
      {"rejected index 0", [&] { SetRejectedIndex(0); }},
      {"tick subset 1,0", [&] { TickNode(*p, "tvwSubsetManager", "Subset1,0"); }},
      {"Optimize again", [&] { Click(*p, "cmdSigmaOptimize", 0); }},
      {"refused Next",
       [&] {
         LowerThresholdUntilSomeAbove(*p);
         const int revision = p->Selection().Revision();
         OnModal("Data separation", [this](QWidget* w) { ClickButton(w, "OK"); });
         Click(*p, "cmdShearNextSeparation", 0);
         Settle(20);
         EXPECT_EQ(p->Selection().Revision(), revision) << "the refused Next changed the selection";
       }},
      {"rejected index 9", [&] { SetRejectedIndex(9); }},
      {"reject the focal mechanisms", [&] { RejectFocalMechanismRows(*p); }},
      {"Apply Stress",
       [&] {
         auto& grid = p->Ctl<forms::Grid>("DataNew");
         grid.TopRow(pg::kFirstDataRow);
         Settle();
         ClickCell(*p, "DataNew", pg::kFirstDataRow, pg::colId);
         Key(Qt::Key_E, Qt::ControlModifier, Table(*p, "DataNew"));
         forms::Form& d = FormNamed("frmDialog_SeparateFSD");
         Click(d, "cmdApplyStress");
         Click(d, "cmdOK");
       }},
      {"paste tensor",
       [&] {
         QApplication::clipboard()->setText("4\t132\t84\t260\t5\t42\t0.6");
         Click(Widget(*p, "txtShearSigmaOrient", 1));
         ChooseMenu({"Edit", "Paste stress parameters"});
       }},
      {"Color by subset",
       [&] {
         ChooseMenu({"Data", "Select Subsets"});
         Settle(50);
         forms::Form& w = FormNamed("frmDialog_SubsetSelection");
         Click(w, "chkColorBySubset");
         Settle(50);
         Click(w, "CloseButton");
       }},
      {"report all solutions",
       [&] {
         DefineSolution(*p, "A");
         // The user's own ticks, which the solution has not: the report leaves them so.
         TickNode(*p, "tvwSubsetManager", "Subset1,9");
         Settle(50);
         userTicks = Ticked(*p);
         const int selected = p->Selection().Selected();
         ChooseMenu({"Data", "Manage Solutions"});
         forms::Form& d = FormNamed("frmDialog_SolutionManagement");
         const std::string svg = Path("all.svg");
         SaveGraphicsAsSvg(svg);
         OnEveryModal("Copying all graphics to Clipboard", [this](QWidget* w) { ClickButton(w, "No"); });
         OnModal("Reporting solutions to HTML file", [this](QWidget* w) { ClickButton(w, "OK"); });
         Click(d, "cmdApplyAll");
         Settle(100);
         StopAnswering("Copying all graphics to Clipboard");
         if (forms::Form* open = FindForm("frmDialog_SolutionManagement")) Click(*open, "cmdCancel");
         EXPECT_EQ(Ticked(*p), userTicks) << "the report changed the user's ticks";
         EXPECT_EQ(p->Selection().Selected(), selected);
       }},
      {"save and reopen",
       [&] {
         // The ticks come back, the rejected data's subset unticked as every opening leaves it.
         std::vector<std::string> ticks = Ticked(*p);
         std::erase(ticks, "Subset1," + std::to_string(p->Options().IndexRejectedData));
         ChooseMenu({"File", "Save"});
         Settle(50);
         ChooseMenu({"File", "Close All"});
         ASSERT_EQ(ProcessingSheet(), nullptr);
         AnswerFileDialog(path);
         ChooseMenu({"File", "Open"});
         ASSERT_EQ(DataSheets().size(), 1u);
         ChooseMenu({"Tools", "Processing Worksheet"});
         Settle(50);
         p = ProcessingSheet();
         ASSERT_NE(p, nullptr);
         showCounts();
         EXPECT_EQ(Ticked(*p), ticks) << "the ticks did not come back with the file";
         ClickTab(*p, "sstProcessing", 6);
       }},
      {"every tab after reopening", everyTab},
      {"Optimize after reopening", [&] { Click(*p, "cmdSigmaOptimize", 0); }},
      {"Display Results after reopening", displayResults},
  };
  for (const Command& c : commands) {
    SCOPED_TRACE(c.name);
    c.run();
    Settle(50);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(PendingModals(), 0u);
    ExpectTreeAndGridShowTheSelection(*p);
    ExpectTabShowsTheSelection(*p);
    // The solution lines the command wrote carry the selection's nT of their tab.
    const std::vector<std::string> lines = SolutionLines(path);
    for (std::size_t k = linesSeen; k < lines.size(); ++k) {
      EXPECT_EQ(NTOfLine(lines[k]), p->Selection().InitialData(TabOfLine(lines[k]))) << lines[k];
      ++linesChecked[static_cast<std::size_t>(TabOfLine(lines[k]) - 4)];
    }
    linesSeen = lines.size();
  }
  // Each method tab wrote lines that were read back.
  for (int tab : {4, 5, 6}) EXPECT_GT(linesChecked[static_cast<std::size_t>(tab - 4)], 0) << "tab " << tab;
}

// A set node is ticked while one of its subsets is, and shows partly ticked while some, not all,
// of them are: in the widget's check state and in the box the style draws.
TEST_F(OneTruthJourney, ASetWithSomeOfItsSubsetsTickedShowsPartlyTicked) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("two-sites.ovx");
  for (const char* key : {"Root", "Set1", "Subset1,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  Update(p);
  if (!p.Ctl<forms::TreeView>("tvwSubsetManager").Node("Set1")->Expanded()) ToggleExpand(p, "tvwSubsetManager", "Set1");
  auto* tree = Tree(p, "tvwSubsetManager");
  auto state = [&] { return tree->topLevelItem(0)->child(0)->checkState(0); };
  ASSERT_EQ(tree->topLevelItem(0)->child(0)->text(0).toStdString().substr(0, 1), "1");
  // Only 1,0 of the ten subsets ticked.
  EXPECT_EQ(state(), Qt::PartiallyChecked);
  ExpectSetsFollowTheirSubsets(p);
  const QRect row = tree->visualItemRect(tree->topLevelItem(0)->child(0));
  const QImage partly = tree->viewport()->grab(row).toImage();
  // Every subset ticked: the set is ticked whole.
  for (int j = 1; j <= 9; ++j) TickNode(p, "tvwSubsetManager", "Subset1," + std::to_string(j));
  Update(p);
  EXPECT_EQ(state(), Qt::Checked);
  ExpectSetsFollowTheirSubsets(p);
  EXPECT_NE(tree->viewport()->grab(row).toImage(), partly) << "the partly ticked box is drawn as a ticked one";
  // One unticked again: partly; none left: unticked, and nothing of set 1 selected.
  TickNode(p, "tvwSubsetManager", "Subset1,5");
  Update(p);
  EXPECT_EQ(state(), Qt::PartiallyChecked);
  for (int j = 0; j <= 9; ++j)
    if (j != 5) TickNode(p, "tvwSubsetManager", "Subset1," + std::to_string(j));
  Update(p);
  EXPECT_EQ(state(), Qt::Unchecked);
  ExpectSetsFollowTheirSubsets(p);
  EXPECT_EQ(p.Selection().Value().SetSelected[1], 0);
  // A click on a partly ticked set unticks it with its subsets; one more ticks it again.
  TickNode(p, "tvwSubsetManager", "Subset1,0");
  Update(p);
  ASSERT_EQ(state(), Qt::PartiallyChecked);
  TickNode(p, "tvwSubsetManager", "Set1");
  Update(p);
  EXPECT_EQ(state(), Qt::Unchecked);
  EXPECT_FALSE(NodeTicked(p, "tvwSubsetManager", "Subset1,0"));
  TickNode(p, "tvwSubsetManager", "Set1");
  Update(p);
  EXPECT_EQ(state(), Qt::PartiallyChecked);
  EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", "Subset1,0"));
  ExpectSetsFollowTheirSubsets(p);
}

// Edit > Copy Working Indexes, then Edit > Paste Working Indexes on the first row:
// every index and the tree stay as they were and nothing is asked.
TEST_F(OneTruthJourney, CopiedWorkingIndexesPasteBackUnchanged) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("two-sites.ovx");
  for (const char* key : {"Root", "Set1", "Subset1,0", "Set2", "Subset2,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  Update(p);
  p.SubsetTree().NodeLabelDisplayDataSelected(true);
  p.MarkSelectedData(true);
  const std::vector<std::string> indexes = Indexes(p), ticks = Ticked(p);
  const int nodes = p.Ctl<forms::TreeView>("tvwSubsetManager").Count();
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  grid.TopRow(pg::kFirstDataRow);
  Settle();
  QApplication::clipboard()->clear();
  ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colWorkingIndex);
  ChooseMenu({"Edit", "Copy Working Indexes"});
  const QString copied = QApplication::clipboard()->text();
  ASSERT_FALSE(copied.isEmpty());
  EXPECT_FALSE(copied.contains("Data Id")) << "the copy holds headings";
  ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colWorkingIndex);
  const std::size_t asked = ModalsSeen().size();
  ChooseMenu({"Edit", "Paste Working Indexes"});
  Settle(50);
  EXPECT_EQ(ModalsSeen().size(), asked) << ModalsSeen().join(",").toStdString();
  EXPECT_EQ(Indexes(p), indexes);
  EXPECT_EQ(Ticked(p), ticks);
  EXPECT_EQ(p.Ctl<forms::TreeView>("tvwSubsetManager").Count(), nodes);
  ExpectTreeAndGridShowTheSelection(p);
}

// The stability and Mohr tabs show the optimisation's result: their nT is the optimisation's,
// counted from the same ticks by its rule, and follows a change of the ticks made on them.
TEST_F(OneTruthJourney, TheStabilityAndMohrTabsCountNTAsTheOptimisationDoes) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("sample.ovx");
  TickSampleSubsets(p);
  const cProcessingSelection& s = p.Selection();
  // The sample holds data the optimisation does not read: its nT differs from a count of every row.
  ASSERT_LT(s.Value().Initial[static_cast<std::size_t>(cProcessingSelection::Counting::Optimisation)],
            s.Value().Initial[static_cast<std::size_t>(cProcessingSelection::Counting::AllRows)]);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  Click(p, "cmdSigmaOptimize", 0);
  Settle(50);
  const Counts optim = Shown(p, 6);
  ASSERT_EQ(optim.nT, s.InitialData(6));
  for (int tab : {7, 8, 6}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    ClickTab(p, "sstProcessing", tab);
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    EXPECT_EQ(Number(p, "txtShear", 0), optim.nT);
    EXPECT_EQ(Number(p, "txtShear", 0), s.InitialData(tab));
  }
  // A subset unticked and ticked again on the stability tab: its nT is the optimisation's still.
  ClickTab(p, "sstProcessing", 7);
  Settle(50);
  TickNode(p, "tvwSubsetManager", "Subset1,0");
  Settle(50);
  TickNode(p, "tvwSubsetManager", "Subset1,0");
  Settle(50);
  Update(p);
  EXPECT_EQ(Number(p, "txtShear", 0), s.InitialData(6));
  EXPECT_EQ(Number(p, "txtShear", 0), optim.nT);
}

// With nothing ticked no observer shows the last result: the open results window, the
// uncertainty table, the Frohlich triangle's tensor dot and n/nT are empty; ticking again
// brings the result back.
TEST_F(OneTruthJourney, WithNothingTickedNoObserverShowsTheLastResult) {
  frmOrvaneProcessingSheet& p = OpenInProcessing("sample.ovx");
  TickSampleSubsets(p);
  // The P-B-T tab holds a result of the selection too.
  ClickTab(p, "sstProcessing", 4);
  Settle(50);
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  Click(p, "cmdSigmaOptimize", 0);
  Settle(50);
  OnModal("Display Tensor parameters", [this](QWidget* w) { ClickButton(w, "OK"); });
  ChooseMenu({"Edit", "Display Results"});
  Settle(50);
  forms::Form& w = FormNamed("frmDialog_Results");
  ASSERT_TRUE(Window(w)->isVisible());
  const std::string shown = Text(w, "txtResults").toStdString();
  // Red pixels in the net's corner that holds the Frohlich triangle (its lower right quarter,
  // under the stress arrows of the tab's tensor): the tensor's dot.
  auto reds = [&](const char* net = "pctShearStereonet") {
    const QImage image = Grab(p, net, 0);
    int n = 0;
    for (int y = image.height() * 3 / 4; y < image.height(); ++y)
      for (int x = image.width() * 3 / 4; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
    return n;
  };
  // The result as the observers show it: the window's tensor, the uncertainty table, n/nT and
  // the tensor's red dot in the Frohlich triangle of each tab.
  ASSERT_NE(shown.find("Sigma1 (plunge/azimuth)"), std::string::npos) << shown;
  ASSERT_FALSE(Text(p, "lblShearUncValue", 1).isEmpty());
  ASSERT_FALSE(Text(p, "lblShearQRValue", 1).isEmpty());
  ASSERT_GT(Number(p, "lblShearDataAfterSeparationValue"), 0);
  ASSERT_GT(reds(), 0);
  ASSERT_GT(reds("pctPBT"), 0);
  struct Step {
    const char* name;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"untick root", [&] { TickNode(p, "tvwSubsetManager", "Root"); }},
      {"the stability tab", [&] { ClickTab(p, "sstProcessing", 7); }},
      {"the P-B-T tab", [&] { ClickTab(p, "sstProcessing", 4); }},
      {"back on the optimisation tab", [&] { ClickTab(p, "sstProcessing", 6); }},
      {"automatic update off, tick and untick root",
       [&] {
         if (p.Flags().bAutoUpdate) Click(p, "cmdAutoUpdate");
         TickNode(p, "tvwSubsetManager", "Root");
         Settle(50);
         TickNode(p, "tvwSubsetManager", "Root");
       }},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    s.run();
    Settle(50);
    ASSERT_EQ(PendingModals(), 0u);
    ASSERT_EQ(p.Selection().Selected(), 0);
    ASSERT_TRUE(Window(w)->isVisible());
    const std::string empty = Text(w, "txtResults").toStdString();
    EXPECT_EQ(empty.find("Sigma1"), std::string::npos) << empty;
    EXPECT_EQ(empty.find("Number of data used"), std::string::npos) << empty;
    EXPECT_NE(empty.find("Site identification"), std::string::npos) << empty;
    const int tab = p.Ctl<forms::TabStrip>("sstProcessing").Tab();
    if (tab == 4) {
      EXPECT_EQ(reds("pctPBT"), 0) << "the P-B-T triangle shows the last run's tensor";
    }
    if (tab != 6) continue;
    for (int i : {1, 2, 3, 13}) EXPECT_TRUE(Text(p, "lblShearUncValue", i).isEmpty()) << i;
    EXPECT_TRUE(Text(p, "lblShearQRValue", 1).isEmpty());
    EXPECT_EQ(Number(p, "lblShearDataAfterSeparationValue"), 0);
    EXPECT_EQ(reds(), 0) << "the Frohlich triangle shows the last run's tensor";
  }
  // Ticked again and updated, the tab runs and every observer shows a result again.
  TickNode(p, "tvwSubsetManager", "Root");
  Settle(50);
  Update(p);
  Click(p, "cmdSigmaOptimize", 0);
  Settle(50);
  ASSERT_GT(p.Selection().Selected(), 0);
  EXPECT_NE(Text(w, "txtResults").toStdString().find("Sigma1 (plunge/azimuth)"), std::string::npos);
  EXPECT_GT(Number(p, "lblShearDataAfterSeparationValue"), 0);
  EXPECT_GT(reds(), 0);
}
