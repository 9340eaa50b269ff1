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

 private:
  forms::PictureBox& box_;
};
