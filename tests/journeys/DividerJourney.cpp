// The strip right of the main picture of the Stereonet, Rose, Stability and Rotations pages is the
// divider the user drags to size the picture: at 1280x800 and 1920x1080 it shows nothing of its own
// (no frame, no empty track) until the pointer is on it, when its line shows; let go, it hides again.
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QSize>
#include <QTest>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class DividerJourney : public Journey {
 protected:
  // What the page shows where the divider stands, against the page's own background.
  static int DividerInk(QWidget* divider) {
    QWidget* page = divider->parentWidget();
    const QImage shown = page->grab(divider->geometry()).toImage();
    return InkPixels(shown, page->palette().color(page->backgroundRole()).rgb());
  }
};

void Hover(QWidget* w, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, at, w->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(w, &move);
}

}  // namespace

TEST_F(DividerJourney, TheDividerShowsOnlyWhenPointedAt) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    MaximisedInWindowOf(*p, size);
    for (const int t : {1, 2, 7, 9}) {
      SCOPED_TRACE("tab " + std::to_string(t));
      ClickTab(*p, "sstProcessing", t);
      Settle(50);
      QWidget* divider = Widget(*p, "fraProcessing", t);
      ASSERT_TRUE(divider->isVisible());
      const int h = divider->height();
      EXPECT_EQ(DividerInk(divider), 0) << divider->width() << " px wide";
      // Pointed at, its line shows along its left edge.
      Hover(divider, QPoint(2, h / 2));
      Settle();
      EXPECT_GT(DividerInk(divider), h / 2);
      // Let go, it shows nothing again and the picture keeps its place.
      const int left = divider->x();
      Drag(divider, QPoint(2, h / 2), QPoint(2, h / 2), 1);
      Settle(50);
      EXPECT_EQ(divider->x(), left);
      EXPECT_EQ(DividerInk(divider), 0);
    }
  }
}
