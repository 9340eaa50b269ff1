// The stereonet tab chosen by a click on its header: the net, the subset legend and the Frohlich
// triangle are drawn, and a click on a grid row marks that datum in red on the net and in the
// triangle.
#include <QWidget>

#include "Journey.h"
#include "engines/cProcessingStereoInterface.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class StereonetJourney : public Journey {};

int Reds(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) == 0xFF0000;
  return n;
}

TEST_F(StereonetJourney, TabOneDrawsItsPicturesAndMarksTheClickedRow) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 2);
  Settle(20);
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  Shot(*p, "tab1");
  for (int k = 0; k <= 2; ++k) EXPECT_GT(Colours(Grab(*p, "pctStereonet", k)), 2) << k;
  const int netReds = Reds(Grab(*p, "pctStereonet", 0)), triangleReds = Reds(Grab(*p, "pctStereonet", 2));

  // A row whose datum has its three axes.
  cProcessingStereoInterface& e = p->StereoEngine();
  int row = 0;
  for (int i = 1; i <= e.Input().DataCount() && row == 0; ++i) {
    const StereoDatum& d = e.Input().Data[static_cast<std::size_t>(i)];
    if (d.Type < 8 && d.PPl != -1 && d.BPl != -1 && d.TPl != -1) row = e.Data.RowOfDatum(i);
  }
  ASSERT_GT(row, 0);
  ClickCell(*p, "DataNew", row, 3);
  Settle(20);
  EXPECT_GT(Reds(Grab(*p, "pctStereonet", 0)), netReds);
  EXPECT_GT(Reds(Grab(*p, "pctStereonet", 2)), triangleReds);
}

}  // namespace
