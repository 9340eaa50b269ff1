// The results dialogs and the printing of the worksheet under the real Qt backend.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

#include <filesystem>

#include "datasheet/DataSheetTestSupport.h"
#include "graphics/ViewerChecks.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TabStrip.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtPrinter.h"
#include "processing/SampleProcessingWindow.h"
#include "processing/frmDialog_CopyDataToClipboard.h"
#include "processing/frmDialog_ResultComments.h"
#include "processing/frmDialog_Results.h"
#include "support/CaptionFit.h"

namespace datasheet_test {
namespace {

// Real Qt windows are measured here, first the results dialogs and then the printed worksheet.
// Each dialog is shown, attached to the backend and given its pending events before its controls
// are checked for overlaps, cut captions and leaving the form. The print test sends the worksheet
// to a PDF, turns that into an image with pdftoppm and compares its proportions with the window on
// screen.
TEST(ResultsDialogsOnScreen, OpenWithoutOverlapsAndWithTheirCaptionsWhole) {
  QtBackend::InstallForms();
  frmDialog_ResultComments comments;
  frmDialog_CopyDataToClipboard copy;
  frmDialog_Results results;
  // Answering false for each pair means no overlap is excused.
  auto none = [](const forms::Control&, const forms::Control&) { return false; };
  for (forms::Form* f : std::initializer_list<forms::Form*>{&comments, &copy, &results}) {
    SCOPED_TRACE(f->Name());
    if (f == &results) f->Move(f->Left(), f->Top(), 6000, 10000);
    ASSERT_NO_THROW(f->Show());
    QtBackend::Attach(*f);
    QApplication::processEvents();
    EXPECT_EQ(Overlaps(*f, none), std::vector<std::string>{});
    EXPECT_EQ(caption_fit::Misfits(*f), std::vector<std::string>{});
    for (const forms::Control* c : f->Controls()) {
      // A control inside a container is placed relative to that container, so comparing it with
      // the form's size would mean nothing.
      if (c->Container() || !Shown(*c) || dynamic_cast<const forms::Menu*>(c)) continue;
      // The results window is shown 6000 twips wide, as designed, which cuts the Exit button.
      if (c->Name() != "cmdExit") {
        EXPECT_LE(c->Left() + c->Width(), f->ScaleWidth()) << c->Name();
      }
      EXPECT_LE(c->Top() + c->Height(), f->ScaleHeight()) << c->Name();
    }
    f->UnloadForm();
  }
}

// The printer dialog confirmed at once; the job goes to the PDF file.
class ConfirmingPrinter : public QtPrinter {
 public:
  // Answering true stands for the user's OK, so no dialog waits for input during the test.
  bool ShowPrinter() override { return true; }
};

class ResultsPrint : public SampleProcessingWindow {};

TEST_F(ResultsPrint, PrintingTheWorksheetGivesOnePageOfItsImage) {
  QtBackend::InstallForms();
  ConfirmingPrinter printer;
  // The printer is declared before the guard and so outlives it, as locals are destroyed in
  // reverse order.
  ScopedService<Printer> guard(printer);
  OpenSampleInProcessing();
  QtFormView& view = QtBackend::Attach(*ps);
  ps->Ctl<forms::TabStrip>("sstProcessing").UserSelectTab(6);
  // The window must show the newly selected tab before printing, because its image is compared
  // with the page later.
  view.Sync();
  QApplication::processEvents();
  const std::string pdf = Path("sheet.pdf");
  printer.OutputFileName(pdf);
  ps->Ctl<forms::Menu>("mnuFilePrint").Click();
  ASSERT_TRUE(std::filesystem::exists(pdf));
  // pdftoppm writes one PNG per page, each name starting with "page", so counting those files
  // counts the printed pages.
  const viewer::RunResult r =
      viewer::Run("pdftoppm -r 40 -png " + viewer::Quoted(pdf) + " " + viewer::Quoted(Path("page")), Path("pdftoppm.log"));
  ASSERT_TRUE(r.ok) << r.output;
  std::vector<std::filesystem::path> pages;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().rfind("page", 0) == 0) pages.push_back(e.path());
  ASSERT_EQ(pages.size(), 1u);
  QImage page(QString::fromStdString(pages[0].string()));
  ASSERT_FALSE(page.isNull());
  // The drawn part of the page: its bounding box of non-white pixels, in the window's proportions.
  int left = page.width(), right = -1, top = page.height(), bottom = -1;
  // The box starts inside out, so a blank page leaves right at -1 and fails the asserts below.
  // Greys from 250 up count as paper.
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      if (qGray(page.pixel(x, y)) < 250) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  ASSERT_GT(right, left);
  ASSERT_GT(bottom, top);
  // Both edges are drawn pixels, so each span needs one added: columns 10 to 19 are ten wide.
  const double drawn = double(right - left + 1) / (bottom - top + 1);
  const QImage window = view.Window()->grab().toImage();
  const double shown = double(window.width()) / window.height();
  // The tolerance is relative: a window ratio of 1.5 allows a difference of 0.12.
  EXPECT_NEAR(drawn, shown, 0.08 * shown);
  ps->UnloadForm();
}

}  // namespace
}  // namespace datasheet_test
