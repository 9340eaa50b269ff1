// The processing worksheet's pictures at 1024x700, 1280x800 and 1920x1080, the worksheet
// maximised: every text a picture shows lies whole inside it, no two of its texts print over one
// another, a text keeps its height at every size, every picture lies whole inside the frames it
// sits in, and below the size the worksheet is designed for a picture keeps the size it has there
// (the page scrolls instead). Measured from what the pictures drew: the texts each picture printed,
// with the box their ink covers.
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QSize>
#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/forms/Form.h"
#include "platform/forms/PictureBox.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/RasterPicture.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

namespace pg = ProcessingGridColumns;

class PictureTextJourney : public Journey {};

// The scrolling page a widget lies on, nullptr when none.
QAbstractScrollArea* PageOf(QWidget* w) {
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
    if (auto* area = qobject_cast<QAbstractScrollArea*>(p); area && area->viewport()->isAncestorOf(w)) return area;
  return nullptr;
}

// The part of a widget that the widgets it sits in leave visible, up to its page's content (the
// page's viewport is left out: a page scrolls to what it does not show).
QRect VisibleInItsFrames(QWidget* w, QAbstractScrollArea* page) {
  QWidget* viewport = page ? page->viewport() : nullptr;
  QRect visible = w->rect();
  QPoint offset(0, 0);
  for (QWidget* c = w; c->parentWidget() && c->parentWidget() != viewport; c = c->parentWidget()) {
    offset += c->pos();
    QWidget* parent = c->parentWidget();
    if (viewport && parent->parentWidget() == viewport) break;  // the page's content
    visible &= QRect(-offset, parent->size());
  }
  return visible;
}

struct Label {
  QString text;
  QRectF ink;
  double lineHeight;
};

struct PictureSeen {
  std::string name;
  QSize size;
  std::vector<Label> labels;
};

// The pictures of the shown tab: each visible picture box of the worksheet with what it drew.
std::vector<PictureSeen> PicturesShown(const Journey& j, frmOrvaneProcessingSheet& p,
                                       const std::function<QWidget*(forms::Control&)>& widgetOf) {
  std::vector<PictureSeen> out;
  for (forms::Control* c : p.Controls()) {
    auto* box = dynamic_cast<forms::PictureBox*>(c);
    if (!box || !box->HasSurface()) continue;
    QWidget* w = widgetOf(*c);
    if (!w || !w->isVisible() || w->width() < 8 || w->height() < 8) continue;
    auto* raster = dynamic_cast<RasterPicture*>(&box->Surface());
    if (!raster) continue;
    PictureSeen seen;
    seen.name = c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "");
    seen.size = w->size();
    // A text printed again where it stands (a drawing and its repaint) is one label.
    for (const RasterPicture::ShownText& t : raster->ShownTexts())
      if (std::none_of(seen.labels.begin(), seen.labels.end(),
                       [&](const Label& l) { return l.text == t.text && l.ink == t.ink; }))
        seen.labels.push_back({t.text, t.ink, t.lineHeight});
    (void)j;
    out.push_back(std::move(seen));
  }
  return out;
}

std::string Box(const QRectF& r) {
  char buf[96];
  std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", r.x(), r.y(), r.width(), r.height());
  return buf;
}

}  // namespace

TEST_F(PictureTextJourney, PicturesShowTheirTextsWholeAtOneSizeAtThreeScreenSizes) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  const auto widgetOf = [&](forms::Control& c) { return Widget(*p, c.Name(), c.Index()); };

  // (tab, picture, text) -> the text's line height at each screen width.
  std::map<std::string, std::map<int, double>> heights;
  // (tab, picture) -> its size at each screen width.
  std::map<std::string, std::map<int, QSize>> sizes;
  // (tab, picture) -> how many texts it shows at each screen width.
  std::map<std::string, std::map<int, std::size_t>> counts;
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 700)}) {
    const std::string how = std::to_string(size.width()) + "x" + std::to_string(size.height());
    SCOPED_TRACE(how);
    MaximisedInWindowOf(*p, size);
    for (int t = 1; t <= 9; ++t) {
      SCOPED_TRACE("tab " + std::to_string(t));
      ClickTab(*p, "sstProcessing", t);
      Settle(50);
      for (const PictureSeen& pic : PicturesShown(*this, *p, widgetOf)) {
        SCOPED_TRACE(pic.name);
        const std::string where = std::to_string(t) + " " + pic.name;
        sizes[where][size.width()] = pic.size;
        counts[where][size.width()] = pic.labels.size();
        QWidget* w = nullptr;
        for (forms::Control* c : p->Controls())
          if (c->Name() + (c->Index() >= 0 ? "(" + std::to_string(c->Index()) + ")" : "") == pic.name) w = widgetOf(*c);
        ASSERT_NE(w, nullptr);
        // The picture lies whole inside every frame it sits in (to the pixel that twips round to).
        const QRect visible = VisibleInItsFrames(w, PageOf(w));
        EXPECT_TRUE(visible.width() >= w->width() - 1 && visible.height() >= w->height() - 1) << "shows " << visible.width() << "x" << visible.height() << " of "
                                             << w->width() << "x" << w->height();
        const QRectF inside(-0.5, -0.5, pic.size.width() + 1.0, pic.size.height() + 1.0);
        for (std::size_t i = 0; i < pic.labels.size(); ++i) {
          const Label& a = pic.labels[i];
          EXPECT_TRUE(inside.contains(a.ink)) << '"' << a.text.toStdString() << "\" " << Box(a.ink) << " in "
                                              << pic.size.width() << "x" << pic.size.height();
          heights[where + " \"" + a.text.toStdString() + "\""][size.width()] = a.lineHeight;
          for (std::size_t k = i + 1; k < pic.labels.size(); ++k) {
            const Label& b = pic.labels[k];
            const QRectF both = a.ink.intersected(b.ink);
            EXPECT_FALSE(both.width() >= 1 && both.height() >= 1)
                << '"' << a.text.toStdString() << "\" " << Box(a.ink) << " over \"" << b.text.toStdString() << "\" "
                << Box(b.ink);
          }
        }
      }
      Shot(*p, std::to_string(size.width()) + "_tab" + std::to_string(t));
    }
  }
  // A text keeps its height at every size.
  int compared = 0;
  for (const auto& [text, bySize] : heights) {
    if (bySize.size() < 3) continue;
    ++compared;
    double least = 1e9, most = 0;
    for (const auto& [width, h] : bySize) {
      least = std::min(least, h);
      most = std::max(most, h);
    }
    EXPECT_LE(most - least, 1.0) << text << ": " << bySize.at(1024) << " px at 1024, " << bySize.at(1280)
                                 << " at 1280, " << bySize.at(1920) << " at 1920";
  }
  EXPECT_GE(compared, 20);
  // Below the design size nothing is dropped: a picture shows as many texts as at 1280x800 (the
  // page scrolls to it); above it, it grows.
  for (const auto& [where, bySize] : sizes) {
    if (bySize.size() < 3) continue;
    EXPECT_GE(counts[where][1024], counts[where][1280]) << where;
    EXPECT_GE(bySize.at(1920).height(), bySize.at(1280).height()) << where;
  }
}

// The counts a net prints beside it ("n/nt: 2000/2000") show whole, every digit inside the
// picture, on the P-B-T, right dihedron and optimisation tabs at the three screen sizes.
TEST_F(PictureTextJourney, CountsOfTwoThousandDataShowWhole) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(GeneratedFile("two-thousand.ovx", 2000));
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  struct Net {
    int tab;
    const char* picture;
  };
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 700)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    MaximisedInWindowOf(*p, size);
    for (const Net& net : {Net{4, "pctPBT"}, Net{5, "pctDiederStereonet"}, Net{6, "pctShearStereonet"}}) {
      SCOPED_TRACE(net.picture);
      ClickTab(*p, "sstProcessing", net.tab);
      Settle(50);
      auto* box = dynamic_cast<forms::PictureBox*>(p->Find(net.picture, 0));
      ASSERT_NE(box, nullptr);
      auto* raster = dynamic_cast<RasterPicture*>(&box->Surface());
      ASSERT_NE(raster, nullptr);
      int counts = 0;
      for (const RasterPicture::ShownText& t : raster->ShownTexts()) {
        if (!t.text.startsWith("n/nt:")) continue;
        ++counts;
        EXPECT_EQ(t.text, "n/nt: 2000/2000");
        EXPECT_TRUE(QRectF(0, 0, raster->Width(), raster->Height()).contains(t.ink))
            << Box(t.ink) << " in " << raster->Width() << "x" << raster->Height();
      }
      EXPECT_GE(counts, 1);
    }
  }
}

// The stereonet tab's subset legend takes the room its rows need, at 1280x800 and 1920x1080: with
// one set ticked it is a small box ending a line below its last row, with the set split by slip
// sense into many subsets it shows every row whole (none left out), its rows never closer than
// their text's height.
TEST_F(PictureTextJourney, SubsetLegendTakesTheRoomItsRowsNeed) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);

  // The legend's box at two screen sizes, with what it drew: every text whole inside, the box no
  // taller than its last text and a line below it; returns the rows shown (the title left out).
  const auto measure = [&](const char* what) {
    std::size_t fewest = 1000;
    for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
      SCOPED_TRACE(std::string(what) + " at " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
      MaximisedInWindowOf(*p, size);
      ClickTab(*p, "sstProcessing", 2);
      Settle(50);
      ClickTab(*p, "sstProcessing", 1);
      Settle(50);
      QWidget* w = Widget(*p, "pctStereonet", 1);
      EXPECT_TRUE(w != nullptr && w->isVisible());
      if (!w) return fewest;
      auto* box = dynamic_cast<forms::PictureBox*>(p->Find("pctStereonet", 1));
      auto* raster = box ? dynamic_cast<RasterPicture*>(&box->Surface()) : nullptr;
      EXPECT_NE(raster, nullptr);
      if (!raster) return fewest;
      std::vector<Label> labels;
      for (const RasterPicture::ShownText& t : raster->ShownTexts())
        if (std::none_of(labels.begin(), labels.end(), [&](const Label& l) { return l.text == t.text && l.ink == t.ink; }))
          labels.push_back({t.text, t.ink, t.lineHeight});
      EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const Label& l) { return l.text == "Data Subset Legend"; }));
      double last = 0, line = 0;
      std::vector<double> tops;
      const QRectF inside(-0.5, -0.5, w->width() + 1.0, w->height() + 1.0);
      for (const Label& l : labels) {
        EXPECT_TRUE(inside.contains(l.ink)) << '"' << l.text.toStdString() << "\" " << Box(l.ink) << " in " << w->width()
                                            << "x" << w->height();
        EXPECT_FALSE(l.text.contains("not shown")) << l.text.toStdString();
        last = std::max(last, l.ink.bottom());
        line = std::max(line, l.lineHeight);
        tops.push_back(l.ink.top());
      }
      // Rows stand a line apart at least: no two texts' ink overlaps.
      for (std::size_t i = 0; i < labels.size(); ++i)
        for (std::size_t k = i + 1; k < labels.size(); ++k) {
          const QRectF both = labels[i].ink.intersected(labels[k].ink);
          EXPECT_FALSE(both.width() >= 1 && both.height() >= 1)
              << '"' << labels[i].text.toStdString() << "\" over \"" << labels[k].text.toStdString() << '"';
        }
      EXPECT_LE(w->height(), last + line + 2) << "the box " << w->width() << "x" << w->height() << " for texts ending at "
                                              << last << " (line " << line << ")";
      fewest = std::min(fewest, labels.size() - 1);
      Shot(*p, std::string(what) + "_" + std::to_string(size.width()) + "_legend");
    }
    return fewest;
  };
  EXPECT_GE(measure("one set"), 1u);

  // The set split by slip sense, every new subset ticked: many rows, all shown whole.
  ClickTab(*p, "sstProcessing", 1);
  Settle(50);
  ClickCell(*p, "DataNew", pg::kFirstDataRow, pg::colId);
  Key(Qt::Key_J, Qt::ControlModifier);
  forms::Form& d = FormNamed("frmDialog_SubsetIndexChange");
  ClickTab(d, "SSTIndexChange", 2);
  Click(d, "optApplyTo", 1);
  OnModal("Changing subset indexes", [this](QWidget* w) { ClickButton(w, "Yes"); });
  Click(d, "cmdApplySeparation", 2);
  Click(d, "CancelButton");
  for (int k = 1; k <= 8; ++k) {
    const std::string key = "Subset1," + std::to_string(k);
    if (!NodeTicked(*p, "tvwSubsetManager", key)) TickNode(*p, "tvwSubsetManager", key);
  }
  if (Widget(*p, "cmdUpdate")->isVisible() && Widget(*p, "cmdUpdate")->isEnabled()) Click(*p, "cmdUpdate");
  Settle(50);
  EXPECT_GE(measure("split by slip sense"), 4u);
}

// The legends inside the P-B-T, right dihedron and optimisation nets keep the spacing of their
// texts at 1024x700, 1280x800 and 1920x1080: the Sigma labels stand as far apart, and the lines of
// details at the net's top right as far apart and as far from the picture's right edge, at every
// size (no gap grows with the picture), their texts at one height.
TEST_F(PictureTextJourney, SideLegendsAreSpacedByTheirTexts) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  struct Net {
    int tab;
    const char* picture;
  };
  // (net, measure) -> its value in pixels at each screen width.
  std::map<std::string, std::map<int, double>> spacing;
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080), QSize(1024, 700)}) {
    SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
    MaximisedInWindowOf(*p, size);
    for (const Net& net : {Net{4, "pctPBT"}, Net{5, "pctDiederStereonet"}, Net{6, "pctShearStereonet"}}) {
      SCOPED_TRACE(net.picture);
      ClickTab(*p, "sstProcessing", net.tab);
      Settle(50);
      auto* box = dynamic_cast<forms::PictureBox*>(p->Find(net.picture, 0));
      ASSERT_NE(box, nullptr);
      auto* raster = dynamic_cast<RasterPicture*>(&box->Surface());
      ASSERT_NE(raster, nullptr);
      // The last place each text was printed at.
      std::map<QString, QRectF> at;
      for (const RasterPicture::ShownText& t : raster->ShownTexts()) {
        QString key = t.text;
        if (key.startsWith("n/nt:")) key = "n/nt";
        if (key.startsWith("Weight Mode") || key == "No Weighting") key = "weighting";
        if (key.startsWith("Schmidt") || key.startsWith("Wulf")) key = "projection";
        at[key] = t.ink;
      }
      const auto record = [&](const std::string& what, double value) {
        spacing[std::string(net.picture) + " " + what][size.width()] = value;
      };
      const QString s1 = QString::fromUtf8("σ1:"), s2 = QString::fromUtf8("σ2:"), s3 = QString::fromUtf8("σ3:");
      ASSERT_TRUE(at.count(s1) && at.count(s2) && at.count(s3)) << "no stress axis legend drawn";
      record("sigma 1 to 2", at[s2].top() - at[s1].top());
      record("sigma 2 to 3", at[s3].top() - at[s2].top());
      ASSERT_TRUE(at.count("projection") && at.count("weighting") && at.count("n/nt")) << "no details drawn";
      record("projection to weighting", at["weighting"].top() - at["projection"].top());
      record("weighting to counts", at["n/nt"].top() - at["weighting"].top());
      record("weighting's right margin", raster->Width() - at["weighting"].left());
    }
  }
  for (const auto& [what, bySize] : spacing) {
    ASSERT_EQ(bySize.size(), 3u) << what;
    std::printf("%s: %.0f px at 1024, %.0f at 1280, %.0f at 1920\n", what.c_str(), bySize.at(1024), bySize.at(1280),
                bySize.at(1920));
    double least = 1e9, most = -1e9;
    for (const auto& [width, v] : bySize) {
      least = std::min(least, v);
      most = std::max(most, v);
    }
    EXPECT_GT(least, 0) << what << ": the texts are not in their order";
    EXPECT_LE(most - least, 2.0) << what << " grows with the picture";
  }
}
