// QtGridView: a Grid shown as a QTableView over QtGridModel. The view keeps no selection or
// current cell of its own: the grid's are drawn by the model's colours, and the user's keys,
// clicks and scrolling go to the grid, which raises its events and moves; the view follows.
#pragma once

#include "platform/qt/QtControlView.h"

class QTableView;
class QtGridCorner;
class QtGridModel;
namespace forms {
class Grid;
}

class QtGridView : public QtControlView {
 public:
  QtGridView(QtFormView& form, forms::Control& control);
  ~QtGridView() override;

  void Create(QWidget* parent) override;
  void Refresh(forms::Prop what) override;
  void CellsChanged(forms::Control& control, int r1, int c1, int r2, int c2) override;

  QTableView* Table() const;
  QtGridModel* Model() const { return model_; }
  // The cells where the fixed rows meet the fixed columns.
  QtGridCorner* Corner() const { return corner_; }
  // Pixel position (in the table's viewport) of the centre of a grid cell; for tests and tools.
  QPoint CellCentre(int row, int col) const;
  // How many times a grid view was shown afresh (its model reset) for a new structure, over
  // all grids of the process: a cell, a cursor, a mark, a size or a pointer never does it.
  static long long StructuralRefreshes() { return structuralRefreshes_; }

 protected:
  bool MouseEvent(QObject* watched, QMouseEvent& e) override;

 private:
  void ApplySizes();
  void ApplyScroll();
  void ApplyPointer();
  static inline long long structuralRefreshes_ = 0;
  forms::Grid& grid_;
  QtGridModel* model_ = nullptr;
  QtGridCorner* corner_ = nullptr;
  bool swallowRelease_ = false;
};
