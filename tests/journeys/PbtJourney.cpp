// The P-B-T tab chosen by a click on its header: the threshold moved by its arrow, Next and
// Previous pressed, the initial data count typed; then three nuclei picked by real clicks on the
// b net after "3" is chosen, which separates the b axes and shows "Assess Subsets".
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "Journey.h"
#include "engines/cProcessingPBTInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/TextBox.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/cProcessingTabControlsLink.h"

namespace {

class PbtJourney : public Journey {};

TEST_F(PbtJourney, ThresholdNextPreviousCountAndNucleiThroughTheWidgets) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 4);
  Settle(50);
  cProcessingPBTInterface& e = p->PBTEngine();
  const int all = e.DataCount();
  ASSERT_GT(all, 12);
  EXPECT_EQ(Text(*p, "lblPBTValue", 16), QString::number(all));

  // The threshold lowered by its arrow until some data lie above it; the factor follows.
  for (int i = 0; i < 40 && e.NonCompatibleCount() == 0; ++i) ClickScrollArrow(*p, "VScPBT", -1, true);
  const int shown = e.NonCompatibleCount();
  ASSERT_GT(shown, 0);
  EXPECT_EQ(Text(*p, "lblPBTValue", 29), QString::number(shown));
  Click(*p, "lblPBTValue", 29);
  ASSERT_TRUE(Widget(*p, "CmdPbt", 2)->isEnabled());

  Click(*p, "CmdPbt", 2);  // Next
  Settle(20);
  EXPECT_EQ(e.DataCount(), all - shown);
  EXPECT_EQ(Text(*p, "lblPBTValue", 31), QString::number(all - shown));
  ASSERT_TRUE(Widget(*p, "CmdPbt", 1)->isEnabled());
  Click(*p, "CmdPbt", 1);  // Previous
  Settle(20);
  EXPECT_EQ(e.DataCount(), all);
  EXPECT_FALSE(Widget(*p, "CmdPbt", 1)->isEnabled());

  // Twice the count typed as initial data: half of it is used.
  Click(*p, "TxtPBT", 1);
  QWidget* initial = Widget(*p, "TxtPBT", 1);
  Key(Qt::Key_End, Qt::NoModifier, initial);
  for (int i = 0; i < 6; ++i) Key(Qt::Key_Backspace, Qt::NoModifier, initial);
  Type(QString::number(all * 2), initial);
  EXPECT_EQ(Text(*p, "TxtPBT", 1), QString::number(all * 2));
  Key(Qt::Key_Return, Qt::NoModifier, initial);
  Settle(20);
  EXPECT_EQ(Text(*p, "lblPBTValue", 30), "50 %");

  // The b net clicked, "3" chosen in the list that shows, three nuclei clicked.
  const float cx = e.AxisNetCx(), cy = e.AxisNetCy(), r = e.AxisNetRadius();
  Click(Widget(*p, "pctPBT", 0), PicturePoint(*p, "pctPBT", 0, 5, 5));
  Settle(10);
  Click(Widget(*p, "pctPBT", 2), PicturePoint(*p, "pctPBT", 2, cx, cy));
  Settle(20);
  EXPECT_EQ(Text(*p, "lblPBTan", 32), "b axis subsets");
  auto* count = qobject_cast<QComboBox*>(Widget(*p, "cmbStatSubsets", 2));
  ASSERT_NE(count, nullptr);
  ASSERT_TRUE(count->isVisible());
  // "3" chosen with the arrow keys on the list.
  Click(count);
  Settle(10);
  Key(Qt::Key_Escape, Qt::NoModifier, count);
  Key(Qt::Key_Down, Qt::NoModifier, count);
  Key(Qt::Key_Down, Qt::NoModifier, count);
  Settle(20);
  EXPECT_EQ(count->currentText(), "3");
  ASSERT_TRUE(p->TabControls().PBTPicking(2).bPicking);
  const float xs[] = {0.5f, -0.5f, 0.0f}, ys[] = {0.0f, 0.2f, -0.6f};
  for (int k = 0; k < 3; ++k) {
    const QPoint at = PicturePoint(*p, "pctPBT", 2, cx + xs[k] * r, cy + ys[k] * r);
    QWidget* net = Widget(*p, "pctPBT", 2);
    // The pointer passes over the net with no button held: the preview follows it.
    QMouseEvent move(QEvent::MouseMove, at, net->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(net, &move);
    Settle(5);
    const std::string& preview = p->Ctl<forms::TextBox>("txtStatResults", 2).Text();
    EXPECT_NE(preview.find("Nucleus " + std::to_string(k + 1) + "  Plunge: "), std::string::npos) << k << preview;
    Click(Widget(*p, "pctPBT", 2), at);
    Settle(10);
  }
  EXPECT_FALSE(p->TabControls().PBTPicking(2).bPicking);
  EXPECT_EQ(e.SeparationIndex(), 2);
  EXPECT_TRUE(Widget(*p, "cmdStatSubsets", 2)->isVisible());
  Shot(*p, "pbt-nuclei");
}

}  // namespace
