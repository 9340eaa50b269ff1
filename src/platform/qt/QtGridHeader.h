// QtGridHeader: the header of a grid view. The horizontal header shows every fixed row as a band
// of its own, stacked in grid order; the vertical header shows every fixed column side by side.
// So all fixed rows and columns stay in place while the cells scroll, and follow the columns'
// widths (or rows' heights) as they scroll sideways.
#pragma once

#include <QHeaderView>

namespace forms {
class Grid;
}
class QtGridModel;

class QtGridHeader : public QHeaderView {
 public:
  QtGridHeader(Qt::Orientation orientation, forms::Grid& grid, QtGridModel& model, QWidget* parent = nullptr);

  // The header's thickness in pixels: the fixed rows' heights (or fixed columns' widths) summed.
  int Thickness() const;
  // The fixed row (horizontal header) or column (vertical header) under a position across the
  // header, in pixels, and that band's start; -1 when there is none.
  int BandAt(int pos, int* bandStart = nullptr) const;
  // A band's size in pixels (0 for a hidden fixed row or column).
  int BandSize(int band) const;

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

 private:
  int Count() const;
  forms::Grid& grid_;
  QtGridModel& model_;
};
