// The processing worksheet's tabs use the room their window gives: at 1280x800, 1920x1080 and
// 1024x700, maximised and restored, the journey measures the stereonet's diameter against the page,
// the widest band of the page that no control uses, the scroll bars a page needs and the height each
// read-out line shows.
#include <QAbstractScrollArea>
#include <QTableView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSize>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Form.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/RasterPicture.h"
#include "platform/forms/PictureBox.h"
#include "engines/cProcessingStereoInterface.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class RoomJourney : public Journey {};

// The scrolling page a widget lies on, nullptr when none.
QAbstractScrollArea* PageOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w)) return area;
  return nullptr;
}

// The page's visible controls, as rectangles in the page's viewport (the controls directly on
// the page; what lies inside a frame is inside its frame's rectangle).
std::vector<QRect> PageControls(QAbstractScrollArea* page) {
  std::vector<QRect> out;
  QWidget* viewport = page->viewport();
  for (QObject* o : viewport->children()) {
    auto* content = qobject_cast<QWidget*>(o);
    if (!content) continue;
    for (QObject* c : content->children()) {
      auto* w = qobject_cast<QWidget*>(c);
      // Lines of text (the read-outs under the pictures) span the page: they fill no room.
      if (!w || !w->isVisible() || w->width() <= 1 || w->height() <= 1 || qobject_cast<QLabel*>(w)) continue;
      out.emplace_back(w->mapTo(viewport, QPoint(0, 0)), w->size());
    }
  }
  return out;
}

// The widest run of columns (vertical) or rows (horizontal) of the page that no control covers,
// within the page's viewport, below the row of tabs.
int WidestEmptyBand(const std::vector<QRect>& controls, QSize room, bool columns) {
  const int n = columns ? room.width() : room.height();
  std::vector<bool> used(static_cast<std::size_t>(std::max(0, n)), false);
  for (const QRect& r : controls) {
    const int a = std::max(0, columns ? r.left() : r.top());
    const int b = std::min(n - 1, columns ? r.right() : r.bottom());
    for (int i = a; i <= b; ++i) used[static_cast<std::size_t>(i)] = true;
  }
  int widest = 0, run = 0;
  for (bool u : used) {
    run = u ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

struct Measure {
  int netDiameter = 0;      // the stereonet tab's net, px
  double emptyShare = 0;    // the widest empty band over the page's side, worst tab
  int emptyTab = 0;
  bool scrolls = false;     // some tab's page has a scroll range
  int scrollTab = 0;
  std::string shortLabel;   // a read-out label shown below its text's height
  double tabShares[10] = {};  // the widest empty band of each tab
};

// The labels of a page whose visible part is lower than their text: the part the page's viewport
// and every frame they sit in leave visible.
std::string ShortLabel(QAbstractScrollArea* page) {
  QWidget* viewport = page->viewport();
  for (QLabel* l : viewport->findChildren<QLabel*>()) {
    if (!l->isVisible() || l->text().trimmed().isEmpty()) continue;
    QRect visible(l->mapTo(viewport, QPoint(0, 0)), l->size());
    for (QWidget* p = l->parentWidget(); p && p != viewport; p = p->parentWidget())
      visible &= QRect(p->mapTo(viewport, QPoint(0, 0)), p->size());
    visible &= viewport->rect();
    const int need = l->fontMetrics().height();
    if (visible.height() < std::min(need, l->height()) || l->height() < need)
      return l->objectName().toStdString() + " \"" + l->text().toStdString() + "\" shows " +
             std::to_string(visible.height()) + " of " + std::to_string(need) + " px";
  }
  return {};
}

}  // namespace

TEST_F(RoomJourney, TabsUseTheRoomTheirWindowGives) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  std::map<std::string, Measure> seen;
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 700)}) {
    for (const bool maximised : {true, false}) {
      const std::string how = std::to_string(size.width()) + "x" + std::to_string(size.height()) +
                              (maximised ? " maximised" : " restored");
      SCOPED_TRACE(how);
      Frame().WindowState(forms::vbNormal);
      Settle(50);
      Window(Frame())->resize(size);
      Settle(50);
      p->WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      if (!maximised) {
        // Restored, the worksheet is given the frame's room by its user.
        QWidget* area = View(Frame()).MdiArea()->viewport();
        Window(*p)->setGeometry(0, 0, area->width(), area->height());
        Settle(50);
      }
      Measure m;
      for (int t = 1; t <= 9; ++t) {
        ClickTab(*p, "sstProcessing", t);
        Settle(50);
        QWidget* any = Widget(*p, t == 1 ? "pctStereonet" : "fraProcessing", t == 1 ? 0 : (t == 3 ? 1 : t));
        if (t == 3) any = Widget(*p, "pctStat", 0);
        QAbstractScrollArea* page = PageOf(any);
        ASSERT_NE(page, nullptr);
        if (t == 1) {
          QWidget* net = Widget(*p, "pctStereonet", 0);
          m.netDiameter = std::min(net->width(), net->height());
        }
        const QSize room = page->viewport()->size();
        const auto controls = PageControls(page);
        const double share = std::max(double(WidestEmptyBand(controls, room, true)) / room.width(),
                                      double(WidestEmptyBand(controls, room, false)) / room.height());
        if (share > m.emptyShare) {
          m.emptyShare = share;
          m.emptyTab = t;
        }
        if (page->horizontalScrollBar()->maximum() > 0 || page->verticalScrollBar()->maximum() > 0) {
          m.scrolls = true;
          m.scrollTab = m.scrollTab * 10 + t;
        }
        m.tabShares[t] = share;
        if (m.shortLabel.empty()) {
          const std::string s = ShortLabel(page);
          if (!s.empty()) m.shortLabel = "tab " + std::to_string(t) + ": " + s;
        }
        Shot(*p, std::to_string(size.width()) + (maximised ? "_max_tab" : "_normal_tab") + std::to_string(t));
      }
      std::string shares;
      for (int t = 1; t <= 9; ++t) shares += " " + std::to_string(static_cast<int>(std::lround(100 * m.tabShares[t])));
      std::fprintf(stderr, "%s: net %d px, widest empty band %% by tab%s, scrolling tabs %d %s\n", how.c_str(),
                   m.netDiameter, shares.c_str(), m.scrollTab, m.shortLabel.c_str());
      seen[how] = m;
    }
  }
  const Measure& small = seen["1280x800 maximised"];
  const Measure& large = seen["1920x1080 maximised"];
  EXPECT_GE(large.netDiameter, 1.3 * small.netDiameter);
  // Maximised on the large screen, every tab uses the width its pictures' height leaves over.
  for (int t = 1; t <= 9; ++t) EXPECT_LE(large.tabShares[t], 0.10) << "tab " << t;
  EXPECT_FALSE(small.scrolls) << "tabs " << small.scrollTab;
  EXPECT_EQ(small.shortLabel, "");
  EXPECT_EQ(large.shortLabel, "");
  // Below the design size the pages scroll.
  EXPECT_TRUE(seen["1024x700 maximised"].scrolls);
}

// Opened from a maximised data worksheet, the processing worksheet comes up maximised and is laid
// out for that size: its tab control reaches the window's right edge and its data pane its bottom.
TEST_F(RoomJourney, AWorksheetOpenedMaximisedLaysOutForItsSize) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  Frame().WindowState(forms::vbNormal);
  Settle(50);
  Window(Frame())->resize(1280, 800);
  Settle(50);
  ASSERT_FALSE(DataSheets().empty());
  DataSheets().front()->WindowState(forms::vbMaximized);
  Settle(50);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  QWidget* window = Window(*p);
  ASSERT_TRUE(window->isMaximized());
  EXPECT_NEAR(QtBackend::ToPixels(p->Width()), window->width(), 1);
  QWidget* tabs = Widget(*p, "sstProcessing");
  QWidget* data = Widget(*p, "fraData");
  QWidget* canvas = View(*p).Canvas();
  const QRect t(tabs->mapTo(canvas, QPoint(0, 0)), tabs->size());
  const QRect d(data->mapTo(canvas, QPoint(0, 0)), data->size());
  EXPECT_LE(canvas->width() - t.right(), 40) << "tab control " << t.width() << " px in " << canvas->width();
  EXPECT_LE(canvas->height() - d.bottom(), 40) << "data pane ends " << d.bottom() << " in " << canvas->height();
  Shot(*p, "opened_maximised");
}

namespace {

// The diameter of the net drawn in a picture: the run between the first and the last pixel that
// differ from the background along the picture's middle row.
int DrawnDiameter(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  if (img.width() < 3 || img.height() < 3) return 0;
  const QRgb background = img.pixel(1, 1);
  const int y = img.height() / 2;
  int first = -1, last = -1;
  for (int x = 2; x < img.width() - 2; ++x)
    if (img.pixel(x, y) != background) {
      if (first < 0) first = x;
      last = x;
    }
  return first < 0 ? 0 : last - first + 1;
}

}  // namespace

// The data worksheet's two nets use the room beside the grid: maximised at 1280x800 and 1920x1080
// both are drawn square, whole, inside their frame, much larger than the 100-120 px of the design
// size (175 and 237 px when they followed the band of the frames), and little of their frame is
// left empty; the grid, the Active Cell frame and the nets do not overlap, and the Active Cell
// frame keeps at least its least width.
TEST_F(RoomJourney, DataWorksheetNetsGrowWithTheRoom) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& data = *DataSheets().front();
  std::map<int, int> drawn;
  for (const auto& [size, least] : {std::pair{QSize(1280, 800), 250}, std::pair{QSize(1920, 1080), 380}}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    Frame().WindowState(forms::vbNormal);
    Settle(50);
    Window(Frame())->resize(size);
    Settle(50);
    data.WindowState(forms::vbMaximized);
    Settle(100);
    QWidget* window = Window(data);
    QWidget* frame = Widget(data, "fraStereonets");
    QWidget* formula = Widget(data, "fraFormula");
    QWidget* grid = Table(data, "fgData");
    const QRect f(frame->mapTo(window, QPoint(0, 0)), frame->size());
    const QRect a(formula->mapTo(window, QPoint(0, 0)), formula->size());
    const QRect g(grid->mapTo(window, QPoint(0, 0)), grid->size());
    int smaller = 1 << 20;
    long long netArea = 0;
    for (const char* name : {"pctNet1", "pctNet2"}) {
      QWidget* net = Widget(data, name);
      const QRect n(net->mapTo(frame, QPoint(0, 0)), net->size());
      EXPECT_TRUE(frame->rect().contains(n)) << name;
      EXPECT_LE(std::abs(net->width() - net->height()), 2) << name << " is square";
      const int d = DrawnDiameter(Grab(net));
      std::fprintf(stderr, "%dx%d: %s %dx%d px, drawn %d px, frame %dx%d\n", size.width(), size.height(), name,
                   net->width(), net->height(), d, frame->width(), frame->height());
      EXPECT_GE(d, 0.8 * std::min(net->width(), net->height())) << name << " drawn at its size";
      smaller = std::min(smaller, d);
      netArea += static_cast<long long>(net->width()) * net->height();
    }
    EXPECT_GE(smaller, least);
    const double empty = 1.0 - static_cast<double>(netArea) / (static_cast<double>(f.width()) * f.height());
    EXPECT_LE(empty, 0.25) << "of the Stereonets frame left empty";
    EXPECT_FALSE(f.intersects(a)) << "the nets over the Active Cell frame";
    EXPECT_FALSE(f.intersects(g)) << "the nets over the grid";
    EXPECT_FALSE(a.intersects(g));
    EXPECT_GE(QtBackend::ToTwips(a.width()), 4080 - 30) << "the Active Cell frame keeps its least width";
    EXPECT_LE(a.right(), window->width());
    EXPECT_LE(f.right(), window->width());
    EXPECT_LE(f.bottom(), g.bottom() + 2) << "the nets end with the grid";
    drawn[size.width()] = smaller;
    Shot(data, "data_nets_" + std::to_string(size.width()));
  }
  EXPECT_GT(drawn[1920], drawn[1280]);
}

// The data worksheet's nets are drawn whole again after they were hidden and shown (View >
// Stereonets twice), after a click on a row and around the digitiser, maximised at 1280x800 and
// 1920x1080.
TEST_F(RoomJourney, DataWorksheetNetsRedrawWholeAfterHideAndShow) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& data = *DataSheets().front();
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    Frame().WindowState(forms::vbNormal);
    Settle(50);
    Window(Frame())->resize(size);
    Settle(50);
    data.WindowState(forms::vbMaximized);
    Settle(100);
    const auto check = [&](const char* when) {
      for (const char* name : {"pctNet1", "pctNet2"}) {
        QWidget* net = Widget(data, name);
        ASSERT_TRUE(net->isVisible()) << name << " " << when;
        const int d = DrawnDiameter(Grab(net));
        EXPECT_GE(d, 0.8 * std::min(net->width(), net->height())) << name << " " << when << ": drawn " << d << " of "
                                                                 << net->width() << " px";
      }
    };
    check("at first");
    ChooseMenu({"View", "Stereonets"});
    Settle(50);
    ChooseMenu({"View", "Stereonets"});
    Settle(100);
    check("hidden and shown");
    ClickCell(data, "fgData", DataGridColumns::FirstDataRow(data.fgData()) + 2, DataGridColumns::colId);
    Settle(50);
    check("after a row click");
    ChooseMenu({"Data", "Digitize from Stereonet"});
    Settle(50);
    check("with the digitiser open");
    Window(FormNamed("frmDialog_DataDigitize"))->close();
    Settle(50);
    check("after the digitiser");
  }
}

namespace {

// The pixels of the picture's outer ring (its first and last rows and columns) that differ from
// the colour of its top-left corner: a label drawn across an edge leaves ink there.
int InkOnTheEdges(const QImage& image) {
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  if (img.width() < 2 || img.height() < 2) return 0;
  const QRgb background = img.pixel(0, 0);
  int n = 0;
  for (int x = 0; x < img.width(); ++x)
    n += (img.pixel(x, 0) != background) + (img.pixel(x, img.height() - 1) != background);
  for (int y = 1; y < img.height() - 1; ++y)
    n += (img.pixel(0, y) != background) + (img.pixel(img.width() - 1, y) != background);
  return n;
}

}  // namespace

// Every label of the rose tab's roses and nets and of the optimisation tab's stability thumbnails
// lies inside its picture: nothing is drawn on a picture's outer ring, at 1280x800 and 1920x1080.
TEST_F(RoomJourney, PictureLabelsLieInsideTheirPictures) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    MaximisedInWindowOf(*p, size);
    ClickTab(*p, "sstProcessing", 2);
    Settle(100);
    for (int i = 0; i <= 5; ++i) {
      auto* pic = dynamic_cast<forms::PictureBox*>(p->Find("pctRose", i));
      ASSERT_NE(pic, nullptr) << i;
      auto* raster = dynamic_cast<const RasterPicture*>(&pic->Surface());
      ASSERT_NE(raster, nullptr);
      EXPECT_EQ(InkOnTheEdges(raster->Composite()), 0) << "rose picture " << i;
    }
    // The stability thumbnails once the stability tab has drawn its curves.
    ClickTab(*p, "sstProcessing", 6);
    Settle(50);
    ClickTab(*p, "sstProcessing", 7);
    Settle(100);
    ClickTab(*p, "sstProcessing", 6);
    Settle(100);
    for (int i = 0; i <= 4; ++i) {
      auto* pic = dynamic_cast<forms::PictureBox*>(p->Find("pctRegression", i));
      ASSERT_NE(pic, nullptr) << i;
      auto* raster = dynamic_cast<const RasterPicture*>(&pic->Surface());
      ASSERT_NE(raster, nullptr);
      const QImage image = raster->Composite();
      EXPECT_GT(InkPixels(image, image.pixel(0, 0)), 50) << "thumbnail " << i << " shows its curve";
      EXPECT_EQ(InkOnTheEdges(raster->Composite()), 0) << "thumbnail " << i;
    }
    Shot(*p, "labels_" + std::to_string(size.width()));
  }
}

// The stereonet tab's net on a page wider than its design takes the width beside the option
// column: its picture widens until the page's height, not the picture's width, bounds the disc,
// without reaching over the option column or the legend's column; at 1024x700 and 1280x800 and at
// 1920x1080, maximised.
TEST_F(RoomJourney, TheStereonetWidensIntoTheRoomBesideItsOptionColumn) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  std::map<int, int> disc;
  for (const QSize size : {QSize(1024, 700), QSize(1280, 800), QSize(1920, 1080)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    MaximisedInWindowOf(*p, size);
    ClickTab(*p, "sstProcessing", 2);
    Settle(50);
    ClickTab(*p, "sstProcessing", 1);
    Settle(50);
    QWidget* net = Widget(*p, "pctStereonet", 0);
    QAbstractScrollArea* page = PageOf(net);
    ASSERT_NE(page, nullptr);
    const auto rectOf = [&](QWidget* w) { return QRect(w->mapTo(page->viewport(), QPoint(0, 0)), w->size()); };
    const QRect picture = rectOf(net);
    for (const auto& [name, index] : {std::pair<const char*, int>{"fraStereonet", -1}, {"fraProcessing", 1}}) {
      QWidget* w = Widget(*p, name, index);
      ASSERT_NE(w, nullptr) << name;
      const QRect over = picture.intersected(rectOf(w));
      // The design puts the picture's left edge on the option frame's last twips: a pixel.
      EXPECT_LE(over.width(), 1) << "the net's picture reaches " << over.width() << "x" << over.height() << " px over " << name;
    }
    const float r = p->StereoEngine().StereoNetRadius();
    disc[size.width()] = static_cast<int>(std::lround(2 * r));
    // The disc is 0.85 of the least of half the picture's width and 1/1.9 of its height.
    const double byHeight = 2 * 0.85 * net->height() / 1.9;
    std::printf("%dx%d: net picture %dx%d, disc %d px (the height allows %.0f)\n", size.width(), size.height(),
                net->width(), net->height(), disc[size.width()], byHeight);
    if (size.width() == 1920) {
      EXPECT_GE(2 * r, byHeight - 2) << "the picture's width bounds the disc";
    }
  }
  EXPECT_GE(disc[1920], disc[1280]);
  EXPECT_GE(disc[1280], disc[1024]);
}
