// The export of a graph as a new user does it: a right click on the optimisation net, "Export
// Graphic" from its pop-up menu, the SVG type and a name in the save dialog; the file rendered
// by a real viewer shows the net.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <filesystem>

#include "Journey.h"
#include "graphics/ViewerChecks.h"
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
  OnModal("Save selected graphic(s) As", [path](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
    for (const QString& f : d->nameFilters())
      if (f.contains("*.svg")) d->selectNameFilter(f);
    if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
    d->selectFile(QString::fromStdString(path));
    for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text().remove('&') == "Save") {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no Save button";
  });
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
