// QtTabPage: the page of a tab strip under its row of tabs. The controls of the pages sit on its
// content at their positions in the tab strip (the tabs' row included, as the form places them);
// when they reach past the page (a window smaller than the tab's interior needs), scroll bars
// bring every part on screen, and the page shows as before when all fits.
#pragma once

#include <QAbstractScrollArea>

class QtTabPage : public QAbstractScrollArea {
 public:
  explicit QtTabPage(QWidget* parent);
  // The widget the pages' controls are placed on, in the tab strip's coordinates.
  QWidget* Content() const { return content_; }
  // The page's place in the tab strip: `top` is the height of the row of tabs above it.
  void Place(int width, int height, int top);
  // How far the shown controls reach, in the tab strip's coordinates.
  QSize Extent() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;

 private:
  void ScheduleUpdate();
  void UpdateRanges();
  void MoveContent();

  QWidget* content_;
  int top_ = 0;
  bool pending_ = false;
  bool barsOff_ = false;  // the bars switched off because everything fits
};
