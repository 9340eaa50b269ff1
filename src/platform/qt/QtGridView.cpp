#include "platform/qt/QtGridView.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTableView>

#include "platform/forms/Grid.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtGridCorner.h"
#include "platform/qt/QtGridDelegate.h"
#include "platform/qt/QtGridHeader.h"
#include "platform/qt/QtGridModel.h"

using namespace forms;

QtGridView::QtGridView(QtFormView& form, forms::Control& control)
    : QtControlView(form, control), grid_(static_cast<Grid&>(control)) {}

QtGridView::~QtGridView() = default;

QTableView* QtGridView::Table() const { return static_cast<QTableView*>(widget_.data()); }

void QtGridView::Create(QWidget* parent) {
  auto* table = new QTableView(parent);
  model_ = new QtGridModel(grid_, table);
  table->setHorizontalHeader(new QtGridHeader(Qt::Horizontal, grid_, *model_, table));
  table->setVerticalHeader(new QtGridHeader(Qt::Vertical, grid_, *model_, table));
  table->setModel(model_);
  table->setItemDelegate(new QtGridDelegate(grid_, *model_, table));
  corner_ = new QtGridCorner(*model_, *static_cast<QtGridHeader*>(table->horizontalHeader()),
                             *static_cast<QtGridHeader*>(table->verticalHeader()), table);
  corner_->installEventFilter(this);
  connect(model_, &QAbstractItemModel::headerDataChanged, corner_, [this] { corner_->update(); });
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  table->setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
  table->setWordWrap(false);
  table->setCornerButtonEnabled(false);
  for (QHeaderView* h : {table->horizontalHeader(), table->verticalHeader()}) {
    h->setSectionResizeMode(QHeaderView::Interactive);
    h->setHighlightSections(false);
    h->setSectionsClickable(false);
    h->viewport()->installEventFilter(this);
  }
  table->horizontalHeader()->setMinimumSectionSize(0);
  table->verticalHeader()->setMinimumSectionSize(0);
  table->viewport()->installEventFilter(this);
  // A column border dragged by the user becomes the grid's width.
  connect(table->horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (updating_) return;
    ++updating_;
    grid_.UserSetColWidth(model_->GridCol(section), QtBackend::ToTwips(size));
    --updating_;
  });
  auto scrolled = [this] {
    if (updating_) return;
    QTableView* t = Table();
    const int top = t->rowAt(0), left = t->columnAt(0);
    if (top < 0 || left < 0) return;
    ++updating_;
    grid_.UserScroll(std::max(grid_.FixedRows(), model_->GridRow(top)),
                     std::max(grid_.FixedCols(), model_->GridCol(left)));
    --updating_;
  };
  connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
  widget_ = table;
  Watch(table);
  RefreshAll();
}

void QtGridView::ApplySizes() {
  QTableView* t = Table();
  const int rOff = model_->RowOffset(), cOff = model_->ColOffset();
  auto* hh = static_cast<QtGridHeader*>(t->horizontalHeader());
  auto* vh = static_cast<QtGridHeader*>(t->verticalHeader());
  hh->setVisible(rOff > 0);
  vh->setVisible(cOff > 0);
  // Every fixed row is a band of the column header, every fixed column one of the row header.
  if (rOff) hh->setFixedHeight(std::max(1, hh->Thickness()));
  if (cOff) vh->setFixedWidth(std::max(1, vh->Thickness()));
  // The corner lies over the table's own corner button, between the two headers.
  corner_->setVisible(rOff > 0 && cOff > 0);
  corner_->setGeometry(t->frameWidth(), t->frameWidth(), vh->Thickness(), hh->Thickness());
  corner_->raise();
  corner_->update();
  for (int c = cOff; c < grid_.Cols(); ++c) {
    const int w = QtBackend::ToPixels(grid_.ColWidth(c));
    if (t->isColumnHidden(c - cOff) != (w <= 0)) t->setColumnHidden(c - cOff, w <= 0);
    if (w > 0 && hh->sectionSize(c - cOff) != w) hh->resizeSection(c - cOff, w);
  }
  // Row heights: most rows share the default height, which the header gives every new section.
  // Only the rows whose height or hiding differs from what the header shows are set, with the
  // header's updates off: a resize then costs the row alone (with updates on, each one places
  // the header's sections afresh, which made a grid of many rows cost the square of its rows).
  const int def = std::max(1, QtBackend::ToPixels(Grid::kDefaultRowHeight));
  if (vh->defaultSectionSize() != def) vh->setDefaultSectionSize(def);
  bool quiet = false;
  auto hold = [&] {
    if (!quiet) vh->setUpdatesEnabled(false);
    quiet = true;
  };
  const int rows = model_->rowCount();
  for (int v = 0; v < rows; ++v) {
    const int h = grid_.RowHeight(v + rOff);
    const bool hide = h <= 0;
    if (vh->isSectionHidden(v) != hide) {
      hold();
      t->setRowHidden(v, hide);
    }
    if (hide) continue;
    const int px = h == Grid::kDefaultRowHeight ? def : QtBackend::ToPixels(h);
    if (vh->sectionSize(v) != px) {
      hold();
      vh->resizeSection(v, px);
    }
  }
  if (quiet) {
    vh->setUpdatesEnabled(true);
    t->viewport()->update();
  }
  t->setShowGrid(true);
  const QString sheet = QString("QTableView { gridline-color: %1; }")
                            .arg(QtColors::ToQColor(static_cast<int>(grid_.GridColor())).name());
  if (t->styleSheet() != sheet) t->setStyleSheet(sheet);
}

void QtGridView::ApplyScroll() {
  QTableView* t = Table();
  const int rOff = model_->RowOffset(), cOff = model_->ColOffset();
  // Per-item scrolling counts the shown rows (and columns) above the first one in view.
  int rowsAbove = 0;
  for (int r = rOff; r < grid_.TopRow() && r < grid_.Rows(); ++r)
    if (grid_.RowHeight(r) > 0) ++rowsAbove;
  int colsAbove = 0;
  for (int c = cOff; c < grid_.LeftCol() && c < grid_.Cols(); ++c)
    if (grid_.ColWidth(c) > 0) ++colsAbove;
  // The scroll ranges must know the rows before the value is set.
  QMetaObject::invokeMethod(t, "updateGeometries", Qt::DirectConnection);
  // The view scrolls on the bars' signals, so they stay connected; updating_ keeps the change
  // from being reported back to the grid.
  t->verticalScrollBar()->setValue(rowsAbove);
  t->horizontalScrollBar()->setValue(colsAbove);
  t->viewport()->update();
}

void QtGridView::Refresh(forms::Prop what) {
  if (!widget_) return;
  ++updating_;
  switch (what) {
    case Prop::Cells: model_->AllCellsChanged(); break;
    case Prop::Selection:
      Table()->viewport()->update();
      Table()->horizontalHeader()->viewport()->update();
      Table()->verticalHeader()->viewport()->update();
      corner_->update();
      break;
    case Prop::Scroll: ApplyScroll(); break;
    case Prop::Sizes:
      ApplySizes();
      ApplyScroll();
      break;
    case Prop::ZOrder: ApplyZOrder(); break;
    case Prop::Geometry: Place(); break;
    case Prop::Visible: ApplyVisibility(); break;
    case Prop::Enabled: widget_->setEnabled(control_.Enabled()); break;
    case Prop::Colors:
      ApplySizes();  // the grid lines' colour
      model_->AllCellsChanged();
      break;
    case Prop::Font: model_->AllCellsChanged(); break;
    case Prop::State: ApplyPointer(); break;
    case Prop::ToolTip: widget_->setToolTip(QString::fromStdString(control_.ToolTipText())); break;
    case Prop::Caption:
    case Prop::Text:
    case Prop::Value:
    case Prop::Items:
    case Prop::Picture:
    case Prop::Focus: break;  // nothing a grid shows
    case Prop::Structure:  // rows, columns or fixed counts: the whole grid afresh
      ++structuralRefreshes_;
      model_->Reset();
      ApplySizes();
      ApplyScroll();
      ApplyPointer();
      widget_->setEnabled(control_.Enabled());
      break;
  }
  --updating_;
}

void QtGridView::ApplyPointer() {
  if (control_.MousePointer() == vbDefault)
    widget_->unsetCursor();
  else
    widget_->setCursor(QCursor(QtBackend::CursorOf(control_.MousePointer())));
}

void QtGridView::CellsChanged(forms::Control&, int r1, int c1, int r2, int c2) {
  if (model_) model_->CellsChanged(r1, c1, r2, c2);
}

QPoint QtGridView::CellCentre(int row, int col) const {
  QTableView* t = Table();
  const QRect r = t->visualRect(model_->index(row - model_->RowOffset(), col - model_->ColOffset()));
  return r.center();
}

bool QtGridView::MouseEvent(QObject* watched, QMouseEvent& e) {
  QTableView* t = Table();
  const QPoint pos = e.position().toPoint();
  int row = -1, col = -1;
  double dx = 0, dy = 0;  // pixels into the cell
  if (watched == t->viewport()) {
    const QModelIndex idx = t->indexAt(pos);
    if (idx.isValid()) {
      const QRect r = t->visualRect(idx);
      row = model_->GridRow(idx.row());
      col = model_->GridCol(idx.column());
      dx = pos.x() - r.left();
      dy = pos.y() - r.top();
    }
  } else if (watched == t->horizontalHeader()->viewport()) {
    const auto* header = static_cast<QtGridHeader*>(t->horizontalHeader());
    const int section = header->logicalIndexAt(pos);
    int bandStart = 0;
    const int band = header->BandAt(pos.y(), &bandStart);
    if (section >= 0 && band >= 0) {
      row = band;
      col = model_->GridCol(section);
      dx = pos.x() - header->sectionViewportPosition(section);
      dy = pos.y() - bandStart;
      // A drag near a section border resizes the column: that stays Qt's.
      if (grid_.AllowUserResizing() != flexResizeNone && e.type() != QEvent::MouseButtonDblClick) {
        const int size = t->horizontalHeader()->sectionSize(section);
        if (dx > size - 4 || dx < 4) return false;
      }
    }
  } else if (watched == t->verticalHeader()->viewport()) {
    const auto* header = static_cast<QtGridHeader*>(t->verticalHeader());
    const int section = header->logicalIndexAt(pos);
    int bandStart = 0;
    const int band = header->BandAt(pos.x(), &bandStart);
    if (section >= 0 && band >= 0) {
      row = model_->GridRow(section);
      col = band;
      dx = pos.x() - bandStart;
      dy = pos.y() - header->sectionViewportPosition(section);
    }
  } else if (watched == corner_) {
    QPoint offset;
    if (corner_->CellAt(pos, row, col, offset)) {
      dx = offset.x();
      dy = offset.y();
    } else {
      row = col = -1;
    }
  } else {
    return false;
  }
  // The grid places a point by its own layout: the cell's position plus the offset into it.
  float x = 0, y = 0;
  if (row >= 0 && col >= 0) {
    x = static_cast<float>(grid_.ColPos(col) + QtBackend::ToTwips(dx));
    y = static_cast<float>(grid_.RowPos(row) + QtBackend::ToTwips(dy));
  } else {
    x = static_cast<float>(QtBackend::ToTwips(pos.x()));
    y = static_cast<float>(QtBackend::ToTwips(pos.y()));
  }
  const int button = QtBackend::ButtonOf(e.type() == QEvent::MouseMove ? e.buttons() : e.button());
  const int shift = QtBackend::ShiftOf(e.modifiers());
  switch (e.type()) {
    case QEvent::MouseButtonPress:
      if (!t->hasFocus()) t->setFocus(Qt::MouseFocusReason);
      grid_.UserMouseDown(button, shift, x, y);
      return true;
    case QEvent::MouseMove:
      grid_.UserMouseMove(button, shift, x, y);
      return true;
    case QEvent::MouseButtonRelease:
      // The release that ends a double click was reported with DblClick.
      if (swallowRelease_)
        swallowRelease_ = false;
      else
        grid_.UserMouseUp(button, shift, x, y);
      return true;
    case QEvent::MouseButtonDblClick:
      grid_.UserDblClick();
      swallowRelease_ = true;
      return true;
    default:
      return false;
  }
}
