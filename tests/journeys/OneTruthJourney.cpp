// One selection on screen, through the real widgets: the tree's ticks, its counts, n and nT on
// every method tab and the refusals that must leave all of them as they were.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QComboBox>
#include <QTreeWidget>
#include <QWidget>

#include <filesystem>
#include <functional>

#include "Journey.h"
#include "engines/cProcessingShearInterface.h"
#include "geometry/mOrvaneMain.h"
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
  // Every set shown ticked has a subset shown ticked; every ticked subset's set is ticked.
  void ExpectSetsFollowTheirSubsets(const frmOrvaneProcessingSheet& p) {
    for (const forms::TreeNode* set : p.Ctl<forms::TreeView>("tvwSubsetManager").Nodes()) {
      if (set->Key().rfind("Set", 0) != 0) continue;
      bool any = false;
      for (const forms::TreeNode* sub : set->ChildList()) any = any || NodeTicked(p, "tvwSubsetManager", sub->Key());
      EXPECT_EQ(NodeTicked(p, "tvwSubsetManager", set->Key()), any) << set->Key();
    }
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
    const cProcessingSelection& s = p.Selection();
    // The grid's marks.
    int marked = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) marked += grid.TextMatrix(r, pg::colSelected) == "True";
    EXPECT_EQ(marked, s.Selected());
    // The tree's counts and set ticks.
    auto* tree = Tree(p, "tvwSubsetManager");
    EXPECT_EQ(tree->topLevelItem(0)->text(0).toStdString(),
              "Total Data (" + std::to_string(s.Selected()) + "/" + std::to_string(s.Total()) + ")");
    ExpectSetsFollowTheirSubsets(p);
    // The shown tab's n and nT.
    const int tab = p.Ctl<forms::TabStrip>("sstProcessing").Tab();
    if (tab >= 4 && tab <= 6 && s.Selected() > 0) {
      const Counts shown = Shown(p, tab);
      EXPECT_EQ(shown.nT, s.InitialData(tab)) << "tab " << tab;
      EXPECT_LE(shown.n, shown.nT) << "tab " << tab;
    }
  }
}
