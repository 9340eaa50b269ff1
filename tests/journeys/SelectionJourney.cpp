// What a worksheet selects and weighs as it opens, seen through the real widgets: a file of more
// rows than the automatic-refresh limit opens with the data of its ticked subsets selected, the
// Update button applies the ticks, the P-B-T tab runs on the data the tree shows; and every
// tab's Weighting box shows the weighting in force from the start.
#include <QAbstractButton>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingPBTInterface.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Label.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class SelectionJourney : public Journey {
 protected:
  // Data rows of the processing grid marked selected (the Selected column is hidden: the grid's
  // own text is read).
  int SelectedRows(const frmOrvaneProcessingSheet& p) {
    const auto& g = p.Ctl<forms::Grid>("DataNew");
    int n = 0;
    for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(g); ++r) n += g.TextMatrix(r, pg::colSelected) == "True";
    return n;
  }
};

}  // namespace

TEST_F(SelectionJourney, ALargeFileOpensWithWhatItsTreeTicksSelected) {
  constexpr int kRows = 600;
  const std::string path = GeneratedFile("large.ovx", kRows);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  ASSERT_LT(DataSheets().front()->AutoRefreshLimit(), kRows);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  const bool ticked = NodeTicked(*p, "tvwSubsetManager", "Root") && NodeTicked(*p, "tvwSubsetManager", "Set1") &&
                      NodeTicked(*p, "tvwSubsetManager", "Subset1,0");
  EXPECT_EQ(SelectedRows(*p), ticked ? kRows : 0) << "the grid does not select what the tree ticks";

  // A tick taken away and given back under manual update: Update applies each.
  TickNode(*p, "tvwSubsetManager", "Subset1,0");
  ASSERT_TRUE(Widget(*p, "cmdUpdate")->isEnabled());
  Click(*p, "cmdUpdate");
  Settle(20);
  EXPECT_EQ(SelectedRows(*p), NodeTicked(*p, "tvwSubsetManager", "Subset1,0") && ticked ? kRows : 0);
  TickSampleSubsets(*p);
  Settle(20);
  EXPECT_EQ(SelectedRows(*p), kRows);

  // The P-B-T tab runs on them.
  ClickTab(*p, "sstProcessing", 4);
  Settle(50);
  EXPECT_EQ(p->PBTEngine().ShownResults().n, kRows);
}

TEST_F(SelectionJourney, EveryWeightingBoxShowsTheWeightingInForce) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  const bool weighted = p->Options().Weighting;
  for (int tab : {1, 2, 3, 8}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    ClickTab(*p, "sstProcessing", tab);
    Settle(20);
    for (int i = 1; i <= 6; ++i) {
      auto* box = qobject_cast<QAbstractButton*>(Widget(*p, "chkWeighting", i));
      ASSERT_NE(box, nullptr) << i;
      EXPECT_EQ(box->isChecked(), weighted) << "Weighting box " << i;
    }
  }
  // Unticked by the user on the stereonet tab: the option follows.
  ClickTab(*p, "sstProcessing", 1);
  Settle(20);
  Click(*p, "chkWeighting", 1);
  Settle(20);
  EXPECT_EQ(p->Options().Weighting, !weighted);
  EXPECT_EQ(qobject_cast<QAbstractButton*>(Widget(*p, "chkWeighting", 1))->isChecked(), !weighted);
}
