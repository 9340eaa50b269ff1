// The rotation tab through the real widgets: its header clicked, an axis and an angle typed into
// their boxes with Enter, the rotated net drawn and the grid view showing the rotated planes.
#include <QRegularExpression>

#include "Journey.h"
#include "platform/forms/Grid.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/CaptionFit.h"

namespace {

class RotationJourney : public Journey {};

TEST_F(RotationJourney, BackTiltTypedIntoTheTabDrawsTheRotatedNetAndFillsTheGrid) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 9);
  Settle(50);
  EXPECT_EQ(Text(*p, "lblRotation", 0), "Selected Data");
  EXPECT_EQ(Text(*p, "lblRotation", 1), "46");
  const QImage before = Grab(*p, "PctRotation", 1);

  // Axis 00/030 and angle -40, each typed and entered.
  QWidget* axis = Widget(*p, "txtRotationAxis", 0);
  Click(*p, "txtRotationAxis", 0);
  Key(Qt::Key_End, Qt::NoModifier, axis);
  for (int i = 0; i < 10; ++i) Key(Qt::Key_Backspace, Qt::NoModifier, axis);
  Type("0/30", axis);
  Key(Qt::Key_Return, Qt::NoModifier, axis);
  Settle(20);
  EXPECT_EQ(Text(*p, "txtRotationAxis", 0), "00/030");
  QWidget* angle = Widget(*p, "txtRotationAngle", 0);
  Click(*p, "txtRotationAngle", 0);
  Key(Qt::Key_End, Qt::NoModifier, angle);
  for (int i = 0; i < 5; ++i) Key(Qt::Key_Backspace, Qt::NoModifier, angle);
  Type("-40", angle);
  Key(Qt::Key_Return, Qt::NoModifier, angle);
  Settle(50);
  Shot(*p, "rotation");
  EXPECT_EQ(Text(*p, "txtRotationAngle", 0), "-40");

  // The rotated net changed and holds more than its background and one ink.
  const QImage after = Grab(*p, "PctRotation", 1);
  EXPECT_GT(Colours(after), 2);
  int changed = 0;
  for (int y = 0; y < std::min(before.height(), after.height()); y += 2)
    for (int x = 0; x < std::min(before.width(), after.width()); x += 2) changed += before.pixel(x, y) != after.pixel(x, y);
  EXPECT_GT(changed, 100) << "the rotated net shows the back-tilted data";

  // The grid view shows the rotated planes in column 15.
  const QRegularExpression orientation("^\\d\\d/\\d\\d\\d$");
  const int first = ProcessingGridColumns::kFirstDataRow;
  p->Ctl<forms::Grid>("DataNew").LeftCol(ProcessingGridColumns::colPlane1);  // scrolled to the rotated columns
  Settle(20);
  int shown = 0;
  for (int r = first; r < first + 5; ++r) shown += orientation.match(CellText(*p, "DataNew", r, ProcessingGridColumns::colPlane1)).hasMatch();
  EXPECT_GT(shown, 0);
  for (int i : {17, 19, 21}) EXPECT_TRUE(orientation.match(Text(*p, "lblRotation", i)).hasMatch()) << Text(*p, "lblRotation", i).toStdString();
}

}  // namespace
