// Every tab of both worksheets at the screen sizes people use, 1280x800 and 1920x1080, the
// worksheets maximised in the frame and not: no caption is cut, no control lies out of reach or
// over another (but those of the exceptions tables, each with its reason). A small window scrolls
// each tab's interior to every picture. The pictures of each tab at 1280x800 land in journey-shots
// to be looked at.
#include <QAbstractScrollArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSize>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/CaptionExceptions.h"
#include "support/CaptionFit.h"

namespace {

class LegibilityJourney : public Journey {};

// Cut captions, controls out of reach and controls over one another, in one list.
std::vector<std::string> Faults(const forms::Form& f) {
  std::vector<std::string> out = caption_fit::Misfits(f, caption_fit::kKnownExceptions);
  for (std::string& s : caption_fit::Unreachable(f, caption_fit::kKnownUnreachable)) out.push_back(std::move(s));
  for (std::string& s : caption_fit::Overlaps(f, caption_fit::kKnownOverlaps)) out.push_back(std::move(s));
  return out;
}

std::string Sized(QSize s, bool maximised) {
  return std::to_string(s.width()) + "x" + std::to_string(s.height()) + (maximised ? " maximised" : " normal");
}

TEST_F(LegibilityJourney, EveryTabShowsItsCaptionsWholeAtBothScreenSizes) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& data = *DataSheets().front();
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    for (const bool maximised : {true, false}) {
      const std::string how = Sized(size, maximised);
      SCOPED_TRACE(how);
      // A frame of that size (a maximised one would keep the offscreen screen's size).
      Frame().WindowState(forms::vbNormal);
      Settle(50);
      Window(Frame())->resize(size);
      Settle(50);
      ASSERT_EQ(Window(Frame())->size(), size);
      // The data worksheet first, then the processing worksheet in front of it. Opened in the
      // smaller startup frame, the worksheet is widened by the user to the frame's room.
      data.WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      if (!maximised) {
        Window(data)->resize(QtBackend::ToPixels(static_cast<int>(0.972 * Frame().InnerWidth())), Window(data)->height());
        Settle(50);
      }
      EXPECT_EQ(Faults(data), std::vector<std::string>{}) << "data worksheet";
      p->WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      // Maximised or restored by code, the worksheet lays itself out for the size its window took.
      EXPECT_NEAR(QtBackend::ToPixels(p->Width()), Window(*p)->width(), 1);
      EXPECT_NEAR(QtBackend::ToPixels(p->Height()), Window(*p)->height(), 1);
      for (int t = 1; t <= 9; ++t) {
        SCOPED_TRACE("tab " + std::to_string(t));
        ClickTab(*p, "sstProcessing", t);
        Settle(50);
        EXPECT_EQ(Faults(*p), std::vector<std::string>{});
        if (size.width() == 1280) Shot(*p, "tab" + std::to_string(t) + (maximised ? "_max" : "_normal"));
      }
    }
  }
}

// The scrolling area a widget lies in (a tab's page), nullptr when none.
QAbstractScrollArea* ScrollingAreaOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w)) return area;
  return nullptr;
}

// A small main window, its worksheets maximised from the Window menu: each tab's interior lays
// itself out for the worksheet's size, and what does not fit is brought on screen by the page's
// scroll bars, clicked as a user clicks them; nothing on any tab is out of reach.
TEST_F(LegibilityJourney, ASmallWindowScrollsEachTabToEveryPicture) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  Frame().WindowState(forms::vbNormal);
  Settle(50);
  Window(Frame())->resize(900, 620);
  Settle(50);
  ChooseMenu({"Window", "Maximize All"});
  Settle(50);
  // The frame shows its active worksheet maximised: the processing worksheet, chosen from the
  // Window menu's list, comes to the front maximised.
  QString entry;
  for (const QString& e : MenuEntries({"Window"}))
    if (e.contains("Processing Worksheet")) entry = e;
  ASSERT_FALSE(entry.isEmpty()) << MenuEntries({"Window"}).join(", ").toStdString();
  ChooseMenu({"Window", entry});
  Settle(50);
  QWidget* window = Window(*p);
  ASSERT_TRUE(window->isMaximized()) << int(window->windowState()) << " model " << p->WindowState() << " " << window->width();
  // The worksheet knows the size its window took, and its panes were laid out for it.
  EXPECT_NEAR(QtBackend::ToPixels(p->Width()), window->width(), 1);
  EXPECT_NEAR(QtBackend::ToPixels(p->Height()), window->height(), 1);

  for (int t = 1; t <= 9; ++t) {
    SCOPED_TRACE("tab " + std::to_string(t));
    ClickTab(*p, "sstProcessing", t);
    Settle(50);
    EXPECT_EQ(caption_fit::Unreachable(*p, caption_fit::kKnownUnreachable), std::vector<std::string>{});
  }

  struct Part {
    int tab;
    const char* control;
    int index;
  };
  // The stereonet tab's legend and Frohlich triangle, the rose tab's third column, the
  // statistics tab's pane of lines: those past the small worksheet's page are scrolled to.
  const Part parts[] = {{1, "pctStereonet", 1}, {1, "pctStereonet", 2}, {2, "pctRose", 2},
                        {2, "pctRose", 5},      {3, "pctStat", 1},      {3, "txtStatResults", 1}};
  int offThePage = 0;  // parts that needed the scroll bars
  for (const Part& part : parts) {
    SCOPED_TRACE(std::string(part.control) + "(" + std::to_string(part.index) + ")");
    ClickTab(*p, "sstProcessing", part.tab);
    Settle(50);
    QWidget* w = Widget(*p, part.control, part.index);
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    QAbstractScrollArea* page = ScrollingAreaOf(w);
    ASSERT_NE(page, nullptr);
    QWidget* viewport = page->viewport();
    const auto where = [&] { return QRect(w->mapTo(viewport, QPoint(0, 0)), w->size()); };
    // From the page's top left corner.
    page->horizontalScrollBar()->setValue(0);
    page->verticalScrollBar()->setValue(0);
    Settle();
    if (!viewport->rect().contains(where())) ++offThePage;
    // The arrows of the page's scroll bars, clicked until the part shows whole.
    for (int clicks = 0; clicks < 200 && !viewport->rect().contains(where()); ++clicks) {
      const QRect r = where();
      if (r.right() > viewport->rect().right()) {
        QScrollBar* bar = page->horizontalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        Click(bar, QPoint(bar->width() - 4, bar->height() / 2));
      } else {
        QScrollBar* bar = page->verticalScrollBar();
        ASSERT_TRUE(bar->isVisible());
        Click(bar, QPoint(bar->width() / 2, bar->height() - 4));
      }
    }
    EXPECT_TRUE(viewport->rect().contains(where())) << where().x() << "," << where().y();
  }
  EXPECT_GE(offThePage, 2);
}

}  // namespace
