/*
 * Divides the header across its thickness into bands whose sizes come from the grid, converted
 * from twips to pixels. Thickness, hit testing and painting all add up the same band sizes from
 * zero, so they share one set of edges. Painting runs the base class once for each shown band,
 * after pointing the model at that band.
 */
#include "platform/qt/QtGridHeader.h"

#include <QPainter>

#include "platform/forms/Grid.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtGridModel.h"

QtGridHeader::QtGridHeader(Qt::Orientation orientation, forms::Grid& grid, QtGridModel& model, QWidget* parent)
    : QHeaderView(orientation, parent), grid_(grid), model_(model) {}

int QtGridHeader::Count() const {
  return orientation() == Qt::Horizontal ? model_.RowOffset() : model_.ColOffset();
}

int QtGridHeader::BandSize(int band) const {
  const int twips = orientation() == Qt::Horizontal ? grid_.RowHeight(band) : grid_.ColWidth(band);
  return twips > 0 ? QtBackend::ToPixels(twips) : 0;
}

int QtGridHeader::Thickness() const {
  int total = 0;
  for (int b = 0; b < Count(); ++b) total += BandSize(b);
  return total;
}

int QtGridHeader::BandAt(int pos, int* bandStart) const {
  int start = 0;
  for (int b = 0; b < Count(); ++b) {
    const int size = BandSize(b);
    // The end is exclusive and an empty band never matches: with sizes 20, 0 and 30, position 20
    // gives band 2, starting at 20, and position 50 gives -1.
    if (size > 0 && pos >= start && pos < start + size) {
      if (bandStart) *bandStart = start;
      return b;
    }
    start += size;
  }
  return -1;
}

void QtGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  int start = 0;
  for (int b = 0; b < Count(); ++b) {
    const int size = BandSize(b);
    if (size <= 0) continue;
    const QRect band = orientation() == Qt::Horizontal
                           ? QRect(rect.left(), rect.top() + start, rect.width(), size)
                           : QRect(rect.left() + start, rect.top(), size, rect.height());
    start += size;
    // The base class paints one cell from the model's header data, read for this band.
    model_.HeaderBand(orientation(), b);
    painter->save();
    painter->setClipRect(band, Qt::IntersectClip);
    QRect cell = band;
    if (orientation() == Qt::Horizontal) {
      // A merged cell: each section paints its own part of the whole.
      const int cOff = model_.ColOffset();
      int first = 0, last = 0;
      grid_.MergedColumns(b, logicalIndex + cOff, first, last);
      // With one fixed column and grid columns 2 to 4 merged, the cell runs from the left edge of
      // section 1 to the right edge of section 3, while the clip set above lets only this
      // section's slice through.
      if (first != last) {
        const int x0 = sectionViewportPosition(first - cOff);
        const int x1 = sectionViewportPosition(last - cOff) + sectionSize(last - cOff);
        cell = QRect(x0, band.top(), x1 - x0, band.height());
      }
    }
    QHeaderView::paintSection(painter, cell, logicalIndex);
    painter->restore();
  }
  // Back to the first band, so that a later headerData call does not depend on which band was
  // painted last.
  model_.HeaderBand(orientation(), 0);
}
