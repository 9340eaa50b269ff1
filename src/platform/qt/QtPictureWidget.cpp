#include "platform/qt/QtPictureWidget.h"

#include <QPainter>

#include "platform/forms/PictureBox.h"
#include "platform/qt/QtLongTask.h"
#include "platform/qt/RasterPicture.h"

QtPictureWidget::QtPictureWidget(forms::PictureBox& box, QWidget* parent)
    : QFrame(parent), box_(box) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // A picture hears the pointer move over it with no button held, as pictures always did: the
  // nucleus previews and the read-out labels follow the cursor.
  setMouseTracking(true);
  box_.Surface().OnChanged([this] { SurfaceChanged(); });
}

QtPictureWidget::~QtPictureWidget() = default;

void QtPictureWidget::SurfaceChanged() {
  // A long drawing keeps the progress window of its run alive.
  QtLongTask::KeepAlive();
  if (repaintAsked_) return;
  update();
  // A hidden widget is painted whole when it shows: nothing is pending for it.
  repaintAsked_ = isVisible() && updatesEnabled();
}

void QtPictureWidget::showEvent(QShowEvent* event) {
  repaintAsked_ = false;
  QFrame::showEvent(event);
}

void QtPictureWidget::hideEvent(QHideEvent* event) {
  repaintAsked_ = false;
  QFrame::hideEvent(event);
}

void QtPictureWidget::paintEvent(QPaintEvent* event) {
  repaintAsked_ = false;
  QPainter p(this);
  const QRect inner = contentsRect();
  p.fillRect(inner, palette().color(QPalette::Window));
  if (const auto* raster = dynamic_cast<const RasterPicture*>(&box_.Surface()))
    p.drawImage(inner.topLeft(), raster->Composite());
  p.end();
  QFrame::paintEvent(event);
}
