// The processing worksheet opened from the data worksheet, its subset tree ticked by real clicks
// in many orders, expanded and collapsed, and brought up to date.
#include <QTreeWidget>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Grid.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class ProcessingJourney : public Journey {
 protected:
  // Starts on `path` and opens its processing worksheet from the Tools menu.
  frmOrvaneProcessingSheet& Open(const std::string& path) {
    return StartInProcessing(path);
  }
  // The data rows the processing grid shows (rows with an identifier).
  int ShownRows(const frmOrvaneProcessingSheet& p) {
    const auto& g = p.Ctl<forms::Grid>("DataNew");
    int n = 0;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) n += g.RowHeight(r) != 0 && !g.TextMatrix(r, 1).empty();
    return n;
  }
};

}  // namespace

TEST_F(ProcessingJourney, TicksInAnyOrderExpandCollapseAndUpdateNeverCrash) {
  frmOrvaneProcessingSheet& p = Open(Sample());
  Shot(p, "opened");
  // Each sequence of ticks starts from what the previous one left; the subset first, as a new
  // user does, then the set and the root, and back.
  const std::vector<std::vector<std::string>> orders = {
      {"Subset1,0"},
      {"Subset1,0"},
      {"Set1", "Subset1,0", "Root"},
      {"Root", "Root", "Subset1,0", "Set1", "Subset1,0"},
      {"Subset1,0", "Subset1,0", "Subset1,0"},
  };
  for (const auto& order : orders)
    for (const std::string& key : order) {
      const bool before = NodeTicked(p, "tvwSubsetManager", key);
      TickNode(p, "tvwSubsetManager", key);
      ASSERT_NE(ProcessingSheet(), nullptr);
      EXPECT_NE(NodeTicked(p, "tvwSubsetManager", key), before) << "the tick on " << key << " did not show";
    }
  for (int i = 0; i < 2; ++i) {
    ToggleExpand(p, "tvwSubsetManager", "Set1");
    ToggleExpand(p, "tvwSubsetManager", "Root");
    ToggleExpand(p, "tvwSubsetManager", "Root");
  }
  // Subset 1,0 ticked: its rows are selected and shown once the worksheet is brought up to date.
  for (const char* key : {"Root", "Set1", "Subset1,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
  for (const char* key : {"Root", "Set1", "Subset1,0"}) EXPECT_TRUE(NodeTicked(p, "tvwSubsetManager", key)) << key;
  // The root counts the selected data over all data, and the grid shows the selected ones.
  const int shown = ShownRows(p);
  EXPECT_GE(shown, 38);
  EXPECT_EQ(Tree(p, "tvwSubsetManager")->topLevelItem(0)->text(0),
            QString("Total Data (%1/%1)").arg(shown));
  EXPECT_EQ(CellText(p, "DataNew", p.Ctl<forms::Grid>("DataNew").FixedRows(), 1).isEmpty(), false);
  Shot(p, "ticked");
}
