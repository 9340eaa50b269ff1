// A white 340 x 340 picture with a net of radius 150 about (170, 170), drawn in black: the
// scanned stereonet the digitiser's tests paste or open.
#pragma once

#include <QImage>
#include <QPainter>

namespace testsupport {

inline QImage NetPicture() {
  QImage img(340, 340, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setPen(Qt::black);
  p.drawEllipse(QPointF(170, 170), 150, 150);
  p.end();
  return img;
}

}  // namespace testsupport
