/*
 * Translates between the view's indexes, which start after the fixed rows and columns, and the
 * grid's own. Both data and headerData end in CellRole, which works in grid coordinates and reads
 * the grid at each call, so no cell is cached here. headerData has no argument for a band, so it
 * answers for the one last set through HeaderBand. Changes in the grid reach the views only
 * through the signals sent by Reset and CellsChanged.
 */
#include "platform/qt/QtGridModel.h"

#include <algorithm>

#include <QBrush>
#include <QFont>

#include "platform/forms/Grid.h"
#include "platform/qt/QtColors.h"

using namespace forms;

namespace {

Qt::Alignment AlignOf(int flex, const std::string& text) {
  switch (flex) {
    case flexAlignLeftTop: return Qt::AlignLeft | Qt::AlignTop;
    case flexAlignLeftCenter: return Qt::AlignLeft | Qt::AlignVCenter;
    case flexAlignLeftBottom: return Qt::AlignLeft | Qt::AlignBottom;
    case flexAlignCenterTop: return Qt::AlignHCenter | Qt::AlignTop;
    case flexAlignCenterCenter: return Qt::AlignCenter;
    case flexAlignCenterBottom: return Qt::AlignHCenter | Qt::AlignBottom;
    case flexAlignRightTop: return Qt::AlignRight | Qt::AlignTop;
    case flexAlignRightCenter: return Qt::AlignRight | Qt::AlignVCenter;
    case flexAlignRightBottom: return Qt::AlignRight | Qt::AlignBottom;
    default: {  // general: numbers right, texts left
      bool number = false;
      // A decimal comma counts as a point, so "1,5" goes right; "1.234,5" becomes "1.234.5", fails
      // to parse and goes left, as does an empty text.
      QString::fromStdString(text).trimmed().replace(',', '.').toDouble(&number);
      return (number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
    }
  }
}

}  // namespace

QtGridModel::QtGridModel(forms::Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

// More fixed rows than rows counts as all rows fixed: 3 fixed of 2 gives 2, and rowCount is then
// 0.
int QtGridModel::RowOffset() const { return std::clamp(grid_.FixedRows(), 0, grid_.Rows()); }
int QtGridModel::ColOffset() const { return std::clamp(grid_.FixedCols(), 0, grid_.Cols()); }

void QtGridModel::HeaderBand(Qt::Orientation orientation, int band) const {
  (orientation == Qt::Horizontal ? rowBand_ : colBand_) = band;
}

// A table has no child rows, so a valid parent, which is a cell, has none.
int QtGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, grid_.Rows() - RowOffset());
}

int QtGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : std::max(0, grid_.Cols() - ColOffset());
}

QVariant QtGridModel::CellRole(int r, int c, int role) const {
  if (r < 0 || c < 0 || r >= grid_.Rows() || c >= grid_.Cols()) return {};
  const bool fixed = r < grid_.FixedRows() || c < grid_.FixedCols();
  // The selection may run backwards: Row 5 with RowSel 2 covers rows 2 to 5.
  const int r1 = std::min(grid_.Row(), grid_.RowSel()), r2 = std::max(grid_.Row(), grid_.RowSel());
  const int c1 = std::min(grid_.Col(), grid_.ColSel()), c2 = std::max(grid_.Col(), grid_.ColSel());
  const bool current = r == grid_.Row() && c == grid_.Col();
  // The current cell keeps its ordinary colours inside a selection, and fixed cells are never
  // shown as selected.
  const bool selected = !fixed && !current && r >= r1 && r <= r2 && c >= c1 && c <= c2;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
      return role == Qt::DisplayRole ? QVariant(QString::fromStdString(grid_.TextMatrix(r, c))) : QVariant();
    case Qt::BackgroundRole:
      return QBrush(QtColors::ToQColor(static_cast<int>(selected ? grid_.BackColorSel() : grid_.EffectiveBackColor(r, c))));
    case Qt::ForegroundRole:
      return QBrush(QtColors::ToQColor(static_cast<int>(selected ? grid_.ForeColorSel() : grid_.EffectiveForeColor(r, c))));
    case Qt::FontRole: {
      const CellFormat& f = grid_.Format(r, c);
      // No font at all lets the view use its own; below, only bold and italic are set, and Qt
      // fills in the family and size from the view.
      if (!f.bold && !f.italic) return {};
      QFont font;
      font.setBold(f.bold);
      font.setItalic(f.italic);
      return font;
    }
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(AlignOf(grid_.EffectiveAlignment(r, c), grid_.TextMatrix(r, c)));
    default:
      return {};
  }
}

QVariant QtGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  return CellRole(GridRow(index.row()), GridCol(index.column()), role);
}

QVariant QtGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal) {
    // Without fixed rows, band 0 would be an ordinary row of cells, so there is nothing to show in
    // the header.
    if (!RowOffset()) return {};
    return CellRole(rowBand_, GridCol(section), role);
  }
  if (!ColOffset()) return {};
  return CellRole(GridRow(section), colBand_, role);
}

void QtGridModel::Reset() {
  beginResetModel();
  endResetModel();
}

// Takes an inclusive range in grid coordinates and splits it between headers and cells. With 2
// fixed rows and 1 fixed column, rows 1 to 4 of column 3 report the horizontal header, then view
// rows 0 to 2 of view column 2.
void QtGridModel::CellsChanged(int r1, int c1, int r2, int c2) {
  const int vr1 = std::max(0, r1 - RowOffset()), vr2 = r2 - RowOffset();
  const int vc1 = std::max(0, c1 - ColOffset()), vc2 = c2 - ColOffset();
  if (r1 < RowOffset()) emit headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
  if (c1 < ColOffset()) emit headerDataChanged(Qt::Vertical, 0, std::max(0, rowCount() - 1));
  // The range lay wholly in the fixed part, or the grid is empty and its last row or column came
  // in as -1.
  if (vr2 < vr1 || vc2 < vc1) return;
  emit dataChanged(index(vr1, vc1), index(std::min(vr2, rowCount() - 1), std::min(vc2, columnCount() - 1)));
}

void QtGridModel::AllCellsChanged() {
  CellsChanged(0, 0, grid_.Rows() - 1, grid_.Cols() - 1);
}
