// QtGridCorner: the top-left corner of a grid view, where the fixed rows meet the fixed columns.
// It lies over the table's corner and paints those cells the way the headers paint theirs.
#pragma once

#include <QWidget>

class QtGridModel;
class QtGridHeader;

class QtGridCorner : public QWidget {
 public:
  QtGridCorner(QtGridModel& model, const QtGridHeader& rows, const QtGridHeader& cols, QWidget* parent);

  // The fixed cell under a point of the corner: false when there is none.
  bool CellAt(QPoint pos, int& row, int& col, QPoint& offset) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QtGridModel& model_;
  const QtGridHeader& columnHeader_;  // its bands are the fixed rows
  const QtGridHeader& rowHeader_;     // its bands are the fixed columns
};
