// QtGridModel: a Qt table model over a Grid. The fixed rows and fixed columns become the header
// bands of the view (QtGridHeader), so that they stay in place while the cells scroll; the texts,
// colours, fonts and alignment come from the grid, read on demand (a grid of many thousand rows
// costs nothing until it is shown).
#pragma once

#include <QAbstractTableModel>

namespace forms {
class Grid;
}

class QtGridModel : public QAbstractTableModel {
 public:
  explicit QtGridModel(forms::Grid& grid, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Grid rows and columns of a view index, and back.
  int RowOffset() const;
  int ColOffset() const;
  int GridRow(int viewRow) const { return viewRow + RowOffset(); }
  int GridCol(int viewCol) const { return viewCol + ColOffset(); }

  // One role of any grid cell, fixed ones included.
  QVariant Cell(int row, int col, int role) const { return CellRole(row, col, role); }
  // The fixed row (horizontal) or column (vertical) whose cells headerData answers for.
  void HeaderBand(Qt::Orientation orientation, int band) const;

  void Reset();
  void CellsChanged(int r1, int c1, int r2, int c2);
  void AllCellsChanged();

 private:
  QVariant CellRole(int r, int c, int role) const;
  forms::Grid& grid_;
  mutable int rowBand_ = 0, colBand_ = 0;
};
