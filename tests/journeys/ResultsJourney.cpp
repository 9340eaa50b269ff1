// The export of a graph as a new user does it: a right click on the optimisation net, "Export
// Graphic" from its pop-up menu, the SVG type and a name in the save dialog; the file rendered
// by a real viewer shows the net. The results window's values in one column, and the
// optimisation tab's curves pane under one title.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QFontInfo>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "Journey.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

class ResultsJourney : public Journey {
 protected:
  // The item of the next pop-up menu whose text (without '&') is `text`, clicked once it shows.
  void OnPopup(const QString& text) {
    auto* timer = new QTimer(&poll_);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [this, timer, text] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu || !menu->isVisible()) return;
      for (QAction* a : menu->actions())
        if (a->isVisible() && a->text().remove('&') == text) {
          popupSeen_ = true;
          timer->stop();
          QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
          return;
        }
    });
    timer->start();
  }
  QObject poll_;
  bool popupSeen_ = false;
};

}  // namespace

TEST_F(ResultsJourney, RightClickOnTheOptimisationNetExportsItAsSvg) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  const std::string path = Path("optimised_net.svg");
  SaveGraphicsAsSvg(path);
  OnPopup("Export Graphic");
  QWidget* net = Widget(*p, "pctShearStereonet", 0);
  Click(net, net->rect().center(), Qt::RightButton);
  Settle(100);
  EXPECT_TRUE(popupSeen_);
  EXPECT_EQ(PendingModals(), 0u);
  ASSERT_TRUE(std::filesystem::exists(path));
  const std::string svg = ReadFile(path);
  ASSERT_GE(svg.size(), 8u);
  EXPECT_EQ(svg.substr(svg.size() - 8), "</svg>\r\n");
  // The viewer's picture of the file: drawn, in more than one colour, as the net on screen is.
  const viewer::Result shown = viewer::Check(viewer::Kind::Svg, svg);
  EXPECT_TRUE(shown.ok) << shown.output;
  EXPECT_GT(shown.image.DrawnShare(), 0.02);
  EXPECT_GT(Colours(Grab(*p, "pctShearStereonet", 0)), 2);
}

namespace {

// Where the first value of each line of the results window starts, in pixels from the left of the
// text: the text after the tabs that follow the line's label. Lines without a tab are left out.
struct ValueColumn {
  QString label;
  int x = 0;
  bool site = false;  // a line of the site block (down to "Subset used")
};
std::vector<ValueColumn> ValueColumns(QPlainTextEdit& box) {
  std::vector<ValueColumn> out;
  bool site = true;
  for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
    const QString t = b.text();
    const int tab = t.indexOf('\t');
    if (tab < 0) continue;
    int v = tab;
    while (v < t.size() && t[v] == '\t') ++v;
    if (v >= t.size()) continue;
    QTextCursor c(b);
    c.setPosition(b.position() + v);
    out.push_back({t.left(tab).trimmed(), box.cursorRect(c).left(), site});
    if (t.startsWith("Subset used")) site = false;
  }
  return out;
}

}  // namespace

// The results window lines its values up: on the P-B-T and optimisation tabs every value of the
// tensor and quality blocks (SHmax, Shmin, n, the dispersions...) starts at one column, in a
// fixed-pitch font, and the site block's values at one column of their own.
TEST_F(ResultsJourney, TheResultsWindowLinesItsValuesUp) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  for (const int tab : {4, 6}) {
    SCOPED_TRACE("tab " + std::to_string(tab));
    ClickTab(*p, "sstProcessing", tab);
    Settle(50);
    if (tab == 6) Click(*p, "cmdSigmaOptimize", 0);
    ForgetModalSteps();
    OnEveryModal("Display Tensor parameters", [this](QWidget* w) { ClickButton(w, "OK"); });
    ChooseMenu({"Edit", "Display Results"});
    Settle(50);
    StopAnswering("Display Tensor parameters");
    forms::Form& results = FormNamed("frmDialog_Results");
    auto* box = qobject_cast<QPlainTextEdit*>(Widget(results, "txtResults"));
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(QFontInfo(box->font()).fixedPitch()) << box->font().family().toStdString();
    const auto columns = ValueColumns(*box);
    int site = -1, values = -1, shmin = -1;
    for (const auto& [label, x, inSite] : columns) {
      if (label == "Shmin") shmin = x;
      // The titles carry a word after a tab ("PBT method"): not a value.
      if (label.startsWith("Stress Tensor") || label.startsWith("Distribution")) continue;
      int& column = inSite ? site : values;
      if (column < 0) column = x;
      EXPECT_EQ(x, column) << "\"" << label.toStdString() << "\" starts its value at " << x << " px, the others at "
                           << column;
    }
    EXPECT_GT(shmin, 0) << "no Shmin line";
    EXPECT_EQ(shmin, values);
    Window(results)->close();
    Settle(20);
  }
}

// The optimisation tab's pane of curves keeps one title, the one its content has (the stability
// curves), before and after Optimize and after a resize: it never reads "Rotation Curves".
TEST_F(ResultsJourney, TheCurvesPaneKeepsOneTitle) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  const QString first = Text(*p, "fraProcessing", 6);
  EXPECT_TRUE(first == "Stability Curves" || first == "Stability") << first.toStdString();
  Click(*p, "cmdSigmaOptimize", 0);
  Settle(50);
  EXPECT_EQ(Text(*p, "fraProcessing", 6), first) << "Optimize renamed the pane";
  p->WindowState(forms::vbMaximized);
  Settle(50);
  p->WindowState(forms::vbNormal);
  Settle(50);
  EXPECT_EQ(Text(*p, "fraProcessing", 6), first);
}
