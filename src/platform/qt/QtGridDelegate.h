// QtGridDelegate: paints the cells of a grid view. Qt's own focus and selection marks are never
// drawn (the grid's selection is in the model's colours); the grid's current cell (Row, Col) gets
// a dotted focus frame, and no other cell does.
#pragma once

#include <QStyledItemDelegate>

class QtGridModel;
namespace forms {
class Grid;
}

class QtGridDelegate : public QStyledItemDelegate {
 public:
  QtGridDelegate(forms::Grid& grid, QtGridModel& model, QObject* parent);
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  forms::Grid& grid_;
  QtGridModel& model_;
};
