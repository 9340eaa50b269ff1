// The data worksheet's Active Cell frame and the digitiser's type lists, as a user reads them on
// the screen sizes people use: each description box shows whole lines, wraps its words and scrolls
// to its last line; the frame's title fits beside its close button, the whole in its tool tip when
// it is shortened; the longest entry picked from a type list shows whole, the window maximised or
// not.
#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/qt/QtBackend.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Form.h"
#include "support/CaptionExceptions.h"
#include "support/CaptionFit.h"

namespace {

class ActiveCellJourney : public Journey {
 protected:
  // What a description box shows: whole lines, every word within its width, no sideways
  // scrolling, and its last line brought into view by clicks on its scroll bar's lower arrow.
  void ExpectReadable(const forms::Form& sheet, const char* name) {
    SCOPED_TRACE(name);
    auto* box = qobject_cast<QPlainTextEdit*>(Widget(sheet, name));
    ASSERT_NE(box, nullptr) << "not a box of several lines";
    ASSERT_TRUE(box->isVisible());
    const QString text = box->toPlainText();
    ASSERT_FALSE(text.trimmed().isEmpty());
    const QFontMetrics fm(box->font());
    QWidget* viewport = box->viewport();
    EXPECT_GE(viewport->height(), fm.lineSpacing()) << "not one whole line shows";
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      widest = std::max(widest, fm.horizontalAdvance(word));
    EXPECT_LE(widest, viewport->width()) << "a word is wider than the box";
    EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << "the text runs out sideways";
    QScrollBar* bar = box->verticalScrollBar();
    if (bar->maximum() > 0) {
      ASSERT_TRUE(bar->isVisible()) << "the text runs out below without a scroll bar";
      for (int clicks = 0; clicks < 50 && bar->value() < bar->maximum(); ++clicks)
        Click(bar, QPoint(bar->width() / 2, bar->height() - 4));
    }
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    EXPECT_TRUE(viewport->rect().contains(box->cursorRect(end))) << "the last line does not show";
    bar->setValue(0);
  }
  // The frame's title ends before its close button; a shortened title has the whole in its tool tip.
  void ExpectTitleFits(const forms::Form& sheet) {
    auto* frame = qobject_cast<QGroupBox*>(Widget(sheet, "fraFormula"));
    ASSERT_NE(frame, nullptr);
    QWidget* close = Widget(sheet, "cmdFormulaClose");
    const QString title = frame->title();
    EXPECT_TRUE(title.startsWith("Data Row") || title.startsWith("Row")) << "title \"" << title.toStdString() << "\"";
    const int end = 8 + QFontMetrics(frame->font()).horizontalAdvance(title);
    EXPECT_LE(end, close->x()) << title.toStdString();
    if (!frame->toolTip().isEmpty()) {
      EXPECT_TRUE(frame->toolTip().startsWith("Data Row")) << frame->toolTip().toStdString();
      EXPECT_NE(frame->toolTip(), title);
    }
  }
};

std::vector<std::string> FormulaFaults(const forms::Form& f) {
  std::vector<std::string> out;
  for (std::string& s : caption_fit::Misfits(f, caption_fit::kKnownExceptions))
    if (s.find("fraFormula") != std::string::npos || s.find("txtData") != std::string::npos) out.push_back(s);
  return out;
}

TEST_F(ActiveCellJourney, TheActiveCellFrameIsReadableAtBothScreenSizes) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& s = *DataSheets().front();
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)})
    for (const bool maximised : {false, true}) {
      SCOPED_TRACE(std::to_string(size.width()) + (maximised ? " maximised" : " normal"));
      Frame().WindowState(forms::vbNormal);
      Settle(50);
      Window(Frame())->resize(size);
      Settle(50);
      s.WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      // Opened in the smaller startup frame, the worksheet is widened by the user to the frame's room.
      if (!maximised) {
        Window(s)->resize(QtBackend::ToPixels(static_cast<int>(0.972 * Frame().InnerWidth())), Window(s)->height());
        Settle(50);
      }
      // The first datum's type: the object is the column's long definition; then its Id, whose
      // format help runs over several lines.
      ClickCell(s, "fgData", 3, 3);
      ExpectReadable(s, "txtDataType");
      ExpectReadable(s, "txtDataObject");
      ClickCell(s, "fgData", 3, 1);
      ExpectReadable(s, "txtDataFormat");
      ExpectTitleFits(s);
      EXPECT_EQ(FormulaFaults(s), std::vector<std::string>{});
      if (size.width() == 1280) Shot(s, maximised ? "maximised" : "normal");
    }
  // The worksheet made narrower than it opens by the user: the title takes a shorter form, the
  // descriptions still read.
  s.WindowState(forms::vbNormal);
  Settle(50);
  QWidget* window = Window(s);
  window->resize(780, window->height());
  Settle(50);
  ClickCell(s, "fgData", 3, 3);
  auto* frame = qobject_cast<QGroupBox*>(Widget(s, "fraFormula"));
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(frame->toolTip().isEmpty()) << "the title was not shortened: " << frame->title().toStdString();
  ExpectTitleFits(s);
  ExpectReadable(s, "txtDataObject");
  EXPECT_EQ(FormulaFaults(s), std::vector<std::string>{});
  Shot(s, "narrow");
}

// The digitiser's type lists: the longest entry picked from each list shows whole in the list's
// box, clear of the buttons beside it, the window maximised or not.
TEST_F(ActiveCellJourney, TheDigitisersLongestTypesShowWhole) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Data", "Digitize from Stereonet"});
  forms::Form& dig = FormNamed("frmDialog_DataDigitize");
  // A net pasted and defined: the step of the types opens.
  QWidget* pic = PasteAndDefineNet(dig);
  ASSERT_TRUE(pic->isVisible());
  // Picks an entry from a list as a user does: the list opened, the entry clicked.
  const auto pick = [&](const char* list, const QString& entry) {
    auto* combo = qobject_cast<QComboBox*>(Widget(dig, list));
    ASSERT_NE(combo, nullptr);
    ASSERT_TRUE(combo->isEnabled()) << list;
    const int i = combo->findText(entry);
    ASSERT_GE(i, 0) << entry.toStdString();
    combo->showPopup();
    Settle(50);
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(view->isVisible());
    view->scrollTo(view->model()->index(i, 0));
    Click(view->viewport(), view->visualRect(view->model()->index(i, 0)).center());
    Settle(50);
    EXPECT_EQ(combo->currentText(), entry);
    QLineEdit* edit = combo->lineEdit();
    ASSERT_NE(edit, nullptr);
    edit->setCursorPosition(0);
    const int need = QFontMetrics(edit->font()).horizontalAdvance(entry);
    EXPECT_LE(need, edit->contentsRect().width() - 4) << entry.toStdString() << " is cut";
  };
  for (const bool maximised : {false, true}) {
    SCOPED_TRACE(maximised ? "maximised" : "normal");
    if (maximised) {
      Window(dig)->showMaximized();
      Settle(50);
    }
    Click(dig, "optStep4", 1);  // a pole: the plane types
    pick("cmbPlaneType", "CJ - Compression plane");
    Click(dig, "optStep4", 2);  // a line: the axis types
    pick("cmbAxisType", "BA - Boudinage axis");
    // The lists' captions whole, the lists over nothing and inside their frame.
    std::vector<std::string> faults;
    const auto lists = [&](std::vector<std::string> found) {
      for (std::string& f : found)
        if (f.find("cmbPlaneType") != std::string::npos || f.find("cmbAxisType") != std::string::npos)
          faults.push_back(std::move(f));
    };
    lists(caption_fit::Misfits(dig, caption_fit::kKnownExceptions));
    lists(caption_fit::Overlaps(dig, caption_fit::kKnownOverlaps));
    lists(caption_fit::Unreachable(dig, caption_fit::kKnownUnreachable));
    EXPECT_EQ(faults, std::vector<std::string>{});
    Shot(dig, maximised ? "types_maximised" : "types");
  }
}

}  // namespace
