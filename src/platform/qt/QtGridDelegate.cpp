/*
 * Draws each cell through Qt's standard delegate, then adds the focus frame on top if the index,
 * shifted past the fixed rows and columns, is the grid's current cell.
 */
#include "platform/qt/QtGridDelegate.h"

#include <QPainter>

#include "platform/forms/Grid.h"
#include "platform/qt/QtGridModel.h"

QtGridDelegate::QtGridDelegate(forms::Grid& grid, QtGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), grid_(grid), model_(model) {}

void QtGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QStyleOptionViewItem opt(option);
  opt.state &= ~(QStyle::State_HasFocus | QStyle::State_Selected | QStyle::State_MouseOver);
  QStyledItemDelegate::paint(painter, opt, index);
  if (model_.GridRow(index.row()) != grid_.Row() || model_.GridCol(index.column()) != grid_.Col()) return;
  painter->save();
  QPen pen(opt.palette.color(QPalette::WindowText), 1, Qt::DotLine);
  painter->setPen(pen);
  painter->setBrush(Qt::NoBrush);
  // A 1 pixel outline reaches one pixel past the rectangle's width and height, so in a cell 100
  // wide it covers pixels 1 to 98.
  painter->drawRect(opt.rect.adjusted(1, 1, -2, -2));
  painter->restore();
}
