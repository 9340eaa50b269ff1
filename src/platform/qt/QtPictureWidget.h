// QtPictureWidget: shows a picture box's surface (persistent image with the transient marks on
// top) at its top-left corner.
#pragma once

#include <QFrame>

namespace forms {
class PictureBox;
}

class QtPictureWidget : public QFrame {
 public:
  QtPictureWidget(forms::PictureBox& box, QWidget* parent);
  ~QtPictureWidget() override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // A change of the surface asks for one repaint of the whole widget; the drawing calls after it,
  // until that repaint, need not ask again (thousands of them per drawing).
  void SurfaceChanged();
  forms::PictureBox& box_;
  bool repaintAsked_ = false;
};
