/*
 * Lays out the cells as rows sized by the column header's bands and columns sized by the row
 * header's bands. Painting walks those bands from the top left, and hit testing asks the same
 * headers which band a point falls in, so what is drawn and what is hit agree. Texts and colours
 * come straight from the model's cells, without touching the band it remembers for headerData.
 */
#include "platform/qt/QtGridCorner.h"

#include <QBrush>
#include <QFont>
#include <QPainter>
#include <QStyleOptionHeader>

#include "platform/qt/QtGridHeader.h"
#include "platform/qt/QtGridModel.h"

QtGridCorner::QtGridCorner(QtGridModel& model, const QtGridHeader& columnHeader, const QtGridHeader& rowHeader,
                           QWidget* parent)
    : QWidget(parent), model_(model), columnHeader_(columnHeader), rowHeader_(rowHeader) {}

bool QtGridCorner::CellAt(QPoint pos, int& row, int& col, QPoint& offset) const {
  int top = 0, left = 0;
  row = columnHeader_.BandAt(pos.y(), &top);
  col = rowHeader_.BandAt(pos.x(), &left);
  offset = QPoint(pos.x() - left, pos.y() - top);
  return row >= 0 && col >= 0;
}

void QtGridCorner::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  int y = 0;
  for (int r = 0; r < model_.RowOffset(); ++r) {
    const int h = columnHeader_.BandSize(r);
    if (h <= 0) continue;
    int x = 0;
    for (int c = 0; c < model_.ColOffset(); ++c) {
      const int w = rowHeader_.BandSize(c);
      if (w <= 0) continue;
      QStyleOptionHeader opt;
      opt.initFrom(this);
      opt.rect = QRect(x, y, w, h);
      opt.text = model_.Cell(r, c, Qt::DisplayRole).toString();
      opt.textAlignment = Qt::Alignment(model_.Cell(r, c, Qt::TextAlignmentRole).toInt());
      const QVariant back = model_.Cell(r, c, Qt::BackgroundRole);
      if (back.canConvert<QBrush>()) {
        opt.palette.setBrush(QPalette::Button, back.value<QBrush>());
        opt.palette.setBrush(QPalette::Window, back.value<QBrush>());
      }
      const QVariant fore = model_.Cell(r, c, Qt::ForegroundRole);
      if (fore.canConvert<QBrush>()) opt.palette.setBrush(QPalette::ButtonText, fore.value<QBrush>());
      const QVariant font = model_.Cell(r, c, Qt::FontRole);
      // The painter keeps its font from cell to cell, so a cell without one sets the widget's own
      // font; otherwise it would take on the bold or italic of the cell before.
      painter.setFont(font.isValid() ? font.value<QFont>() : this->font());
      style()->drawControl(QStyle::CE_Header, &opt, &painter, this);
      x += w;
    }
    y += h;
  }
}
