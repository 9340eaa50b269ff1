// Two sample worksheets taken to their processing worksheets; Graphics > Graphic Options through
// the real menu bar and "Wulf" clicked: the nets of both worksheets are drawn again.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>

#include "Journey.h"
#include "platform/forms/Application.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// Each stereonet is grabbed as an image before and after one click in the options dialog, and the
// test requires the two images to differ. Handlers for modal dialogs are registered before the
// command that opens them, since a modal dialog holds up its caller until it is answered. The list
// of visible processing sheets fixes the order that pairs each sheet with its earlier image.
class GraphicOptionsJourney : public Journey {
 protected:
  void AnswerFileDialog(const std::string& path) {
    OnModal("", [path](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      // While the name box of a visible dialog has focus, selectFile leaves its text alone, so
      // focus is dropped first.
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
      d->selectFile(QString::fromStdString(path));
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == "Open") {
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no Open button";
    });
  }
  // Hidden sheets are left out, so the counts of 1 and 2 in the test mean sheets on show.
  std::vector<frmOrvaneProcessingSheet*> ProcessingSheets() const {
    std::vector<frmOrvaneProcessingSheet*> out;
    for (forms::Form* f : forms::Application::Forms())
      if (auto* p = dynamic_cast<frmOrvaneProcessingSheet*>(f); p && p->Visible()) out.push_back(p);
    return out;
  }
};

}  // namespace

TEST_F(GraphicOptionsJourney, WulfRedrawsTheNetsOfBothWorksheets) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample("a.ovx"));
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  ASSERT_EQ(ProcessingSheets().size(), 1u);
  AnswerFileDialog(Sample("b.ovx"));
  ChooseMenu({"File", "Open"});
  Settle(50);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  const auto sheets = ProcessingSheets();
  ASSERT_EQ(sheets.size(), 2u);
  std::vector<QImage> before;
  for (frmOrvaneProcessingSheet* p : sheets) {
    before.push_back(Grab(*p, "pctStereonet", 0));
    // The pixel at (2, 2), near the corner, gives the reference colour; a blank picture would make
    // the later comparison meaningless.
    EXPECT_GT(InkPixels(before.back(), before.back().pixel(2, 2)), 100) << "a net is drawn";
  }

  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  forms::Form& options = FormNamed("frmDialog_ProcessingGraphicOptions");
  ASSERT_TRUE(options.Visible());
  // Checks the caption at index 1 before that index is clicked.
  EXPECT_EQ(Text(options, "optProjection", 1), "Wulf");
  Click(options, "optProjection", 1);
  Settle(50);
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    EXPECT_TRUE(sheets[i]->Settings().Net.PROJECTION) << i;
    // QImage compares contents, so a sheet whose setting changed without a redraw fails here.
    EXPECT_NE(Grab(*sheets[i], "pctStereonet", 0), before[i]) << "worksheet " << i << " kept its Schmidt net";
  }
  Shot(options, "options");
}
