// The statistics tab chosen by a click on its header: both panes drawn and reported; with
// automatic update off, the set unticked by a click and Update pressed, the tab counts nothing,
// and ticked back it counts every plane again.
#include <QWidget>

#include "Journey.h"
#include "engines/cProcessingStatInterface.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class StatisticsJourney : public Journey {};

TEST_F(StatisticsJourney, TabThreeDrawsBothPanesAndFollowsTheTicksOnUpdate) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 3);
  Settle(50);
  Shot(*p, "tab3");
  const int planes = p->StatEngine().Data().Planes.Count();
  ASSERT_GT(planes, 1);
  const QString count = QString::number(planes);
  EXPECT_EQ(Text(*p, "lblStatSelectedDataValue", 0), count);
  EXPECT_TRUE(Text(*p, "txtStatResults", 0).contains("(n=" + count + ")")) << Text(*p, "txtStatResults", 0).toStdString();
  for (int k = 0; k <= 1; ++k) EXPECT_GT(Colours(Grab(*p, "pctStat", k)), 2) << k;

  // Automatic update off: a tick waits for Update.
  if (p->Flags().bAutoUpdate) Click(*p, "cmdAutoUpdate");
  ASSERT_FALSE(p->Flags().bAutoUpdate);
  TickNode(*p, "tvwSubsetManager", "Set1");
  EXPECT_FALSE(NodeTicked(*p, "tvwSubsetManager", "Set1"));
  EXPECT_EQ(Text(*p, "lblStatSelectedDataValue", 0), count) << "the untick did not wait for Update";
  Click(*p, "cmdUpdate");
  Settle(20);
  EXPECT_EQ(Text(*p, "lblStatSelectedDataValue", 0), "0");
  TickNode(*p, "tvwSubsetManager", "Set1");
  Click(*p, "cmdUpdate");
  Settle(20);
  EXPECT_EQ(Text(*p, "lblStatSelectedDataValue", 0), count);
}

}  // namespace
