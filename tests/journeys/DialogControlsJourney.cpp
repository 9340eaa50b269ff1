// Small controls that the user reads, measured on the real widgets at 1280x800: the data
// worksheet's row-move arrows, the Mohr tab's friction and cohesion values, the statistics texts,
// the subset selection window's frame caption and colour swatches, the digitiser's two restart
// buttons, the graphic options' pages, Process & Separate and the results window.
#include <QAbstractButton>
#include <cstdlib>
#include <map>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QAbstractScrollArea>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <QComboBox>
#include <QScreen>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "Journey.h"
#include "app/frmMDIOrvane.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtFormView.h"
#include "datasheet/DataGridColumns.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/Control.h"
#include "platform/forms/Form.h"
#include "processing/cProcessingSubsetWindows.h"
#include "processing/frmDialog_SubsetSelection.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "processing/ProcessingGridColumns.h"
#include "platform/forms/Grid.h"

namespace {

namespace pg = ProcessingGridColumns;

class DialogControlsJourney : public Journey {
 protected:
  void Frame1280x800() {
    Frame().WindowState(forms::vbNormal);
    Settle(50);
    Window(Frame())->resize(1280, 800);
    Settle(50);
  }
};

// The pixels of a widget's interior (its frame left out) that stand apart from the interior's
// most common colour: what a caption draws.
int InkInside(const QImage& image) {
  const QRect inner = image.rect().adjusted(3, 3, -3, -3);
  std::map<QRgb, int> counts;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) ++counts[image.pixel(x, y)];
  QRgb background = 0;
  int most = -1;
  for (const auto& [c, n] : counts)
    if (n > most) most = n, background = c;
  int ink = 0;
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x)
      if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 60) ++ink;
  return ink;
}

// The lines of a multi-line box that the box breaks onto a second line.
QStringList WrappedLines(QPlainTextEdit* box) {
  QStringList out;
  for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
    if (b.layout() && b.layout()->lineCount() > 1) out << b.text();
  return out;
}

// Whether `w` shows its whole text on one line in its own font.
bool TextFits(QWidget* w, const QString& text, int padding) {
  return QFontMetrics(w->font()).horizontalAdvance(text) + padding <= w->width();
}

}  // namespace

// The row-move buttons draw their arrows in a font that has them, and tell what they do.
TEST_F(DialogControlsJourney, RowMoveButtonsShowArrowsAndTips) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  Frame1280x800();
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& data = *DataSheets().front();
  data.WindowState(forms::vbMaximized);
  Settle(50);
  const struct {
    const char* name;
    char32_t arrow;
    const char* tip;
  } kButtons[] = {{"cmdUp", U'\u2191', "Move selected row up one position"},
                  {"cmdDown", U'\u2193', "Move the selected row down one position"}};
  for (const auto& b : kButtons) {
    SCOPED_TRACE(b.name);
    auto* button = qobject_cast<QAbstractButton*>(Widget(data, b.name));
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isVisible());
    EXPECT_EQ(button->text(), QString::fromUcs4(&b.arrow, 1));
    EXPECT_EQ(button->toolTip(), QString(b.tip));
    // The family the screen really uses has the arrow, and it is no symbol font.
    const QFontInfo used(button->font());
    EXPECT_FALSE(used.family().contains("Symbol", Qt::CaseInsensitive)) << used.family().toStdString();
    EXPECT_TRUE(QFontMetrics(button->font()).inFontUcs4(b.arrow)) << used.family().toStdString();
    // The arrow is drawn: dark pixels in the middle of the button.
    EXPECT_GE(InkInside(Grab(button)), 5);
  }
}

// The row-move buttons are what the pointer meets at their place: hovering tells what they do and
// a click moves the selected row, at 1280x800 and 1920x1080, the worksheet maximised or not.
TEST_F(DialogControlsJourney, RowMoveButtonsMoveTheSelectedRow) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ASSERT_FALSE(DataSheets().empty());
  frmOrvaneDataSheet& data = *DataSheets().front();
  const int first = DataGridColumns::FirstDataRow(data.fgData());
  ASSERT_GT(DataGridColumns::LastDataRow(data.fgData(), data.FooterRows()), first + 3);
  for (const QSize size : {QSize(1280, 800), QSize(1920, 1080)}) {
    for (const bool maximised : {true, false}) {
      SCOPED_TRACE(std::to_string(size.width()) + (maximised ? " maximised" : " restored"));
      Frame().WindowState(forms::vbNormal);
      Settle(50);
      Window(Frame())->resize(size);
      Settle(50);
      data.WindowState(maximised ? forms::vbMaximized : forms::vbNormal);
      Settle(50);
      const struct {
        const char* name;
        int from, to;
        const char* tip;
      } kMoves[] = {{"cmdUp", first + 2, first + 1, "Move selected row up one position"},
                    {"cmdDown", first + 1, first + 2, "Move the selected row down one position"}};
      for (const auto& m : kMoves) {
        SCOPED_TRACE(m.name);
        const QString id = CellText(data, "fgData", m.from, DataGridColumns::colId);
        const QString other = CellText(data, "fgData", m.to, DataGridColumns::colId);
        ASSERT_NE(id, other);
        ClickCell(data, "fgData", m.from, DataGridColumns::colId);
        QWidget* button = Widget(data, m.name);
        ASSERT_TRUE(button->isVisible());
        // The widget under the button's middle, as the window finds it for the pointer.
        QWidget* window = button->window();
        const QPoint middle = button->mapTo(window, button->rect().center());
        QWidget* hit = window->childAt(middle);
        ASSERT_EQ(hit, button) << "the pointer meets " << (hit ? hit->metaObject()->className() : "nothing");
        QHelpEvent hover(QEvent::ToolTip, hit->mapFrom(window, middle), hit->mapToGlobal(hit->mapFrom(window, middle)));
        QApplication::sendEvent(hit, &hover);
        Settle();
        EXPECT_EQ(QToolTip::text(), QString(m.tip));
        QToolTip::hideText();
        Click(hit, hit->mapFrom(window, middle));
        EXPECT_EQ(CellText(data, "fgData", m.to, DataGridColumns::colId), id);
        EXPECT_EQ(CellText(data, "fgData", m.from, DataGridColumns::colId), other);
      }
    }
  }
}

// The friction angle and the cohesion show their values beside their bars on the Mohr tab; the
// initial data box of the optimisation's separation row tells what it holds.
TEST_F(DialogControlsJourney, MohrBarsShowTheirValuesBesideThem) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  Frame1280x800();
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  ASSERT_NE(p, nullptr);
  TickSampleSubsets(*p);
  p->WindowState(forms::vbMaximized);
  Settle(50);
  ClickTab(*p, "sstProcessing", 8);
  Settle(50);
  for (int i : {1, 2}) {
    SCOPED_TRACE("bar " + std::to_string(i + 1));
    QWidget* bar = Widget(*p, "hscShearPhi", i + 1);
    QWidget* box = Widget(*p, "txtShear", i);
    ASSERT_TRUE(bar && box);
    ASSERT_TRUE(bar->isVisible());
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->parentWidget(), bar->parentWidget());
    // On the bar's row, right of it, and its value whole in it.
    EXPECT_NEAR(box->geometry().center().y(), bar->geometry().center().y(), 4);
    EXPECT_GE(box->geometry().left(), bar->geometry().right());
    EXPECT_LE(box->geometry().left() - bar->geometry().right(), 20);
    EXPECT_TRUE(TextFits(box, Text(*p, "txtShear", i), 6)) << Text(*p, "txtShear", i).toStdString();
  }
  EXPECT_EQ(Text(*p, "txtShear", 1), "16.7");
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  QWidget* initial = Widget(*p, "txtShear", 0);
  ASSERT_TRUE(initial && initial->isVisible());
  EXPECT_FALSE(initial->toolTip().isEmpty());
}

// The subset selection window: no control lies over its frame's caption, and each swatch shows the
// colour of its minor subset.
TEST_F(DialogControlsJourney, SubsetSelectionShowsCaptionAndColours) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  // Ten colours of hues 36 degrees apart.
  forms::Color kColours[10];
  for (int i = 0; i < 10; ++i) {
    const QColor c = QColor::fromHsv(36 * i, 255, 230);
    kColours[i] = static_cast<forms::Color>(c.red() + 256 * c.green() + 65536 * c.blue());
    p->SubsetColor(i, kColours[i]);
  }
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  Click(Widget(*p, "cmdSigmaOptimize", 15), QPoint(-1, -1), Qt::RightButton);
  Settle(50);
  frmDialog_SubsetSelection& w = p->SubsetWindowsPart().SelectionWindow();
  ASSERT_TRUE(Window(w)->isVisible());

  auto* frame = qobject_cast<QGroupBox*>(Widget(w, "fraSelectDeselect"));
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->title().trimmed(), "Select/ deselect minor subsets");
  QStyleOptionGroupBox option;
  option.initFrom(frame);
  option.text = frame->title();
  option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
  const QRect title = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
  ASSERT_GT(title.width(), 0);
  EXPECT_LE(title.right(), frame->width());
  for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (!child->isVisible()) continue;
    EXPECT_FALSE(child->geometry().intersects(title))
        << child->objectName().toStdString() << " lies over the frame's caption";
  }

  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE("swatch " + std::to_string(i));
    // The style shades a button's face: its middle keeps the hue of the subset's colour.
    const QImage swatch = Grab(w, "cmdColorSubset", i);
    const QColor middle = swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
    EXPECT_GT(middle.hsvSaturation(), 60) << middle.name().toStdString();
    const int off = std::abs(middle.hsvHue() - 36 * i);
    EXPECT_LE(std::min(off, 360 - off), 12) << middle.name().toStdString();
  }
  Click(w, "CloseButton");
}

// The digitiser's two restart buttons say what each restarts, each caption whole.
TEST_F(DialogControlsJourney, DigitiserRestartButtonsSayWhatTheyRestart) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  Frame1280x800();
  ChooseMenu({"Data", "Digitize from Stereonet"});
  forms::Form& dig = FormNamed("frmDialog_DataDigitize");
  Settle(50);
  const QString resume = Text(dig, "cmdRestartDigitalisation");
  const QString again = Text(dig, "cmdInitializeRefresh");
  EXPECT_NE(resume, again);
  for (const char* name : {"cmdRestartDigitalisation", "cmdInitializeRefresh"}) {
    QWidget* b = Widget(dig, name);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(TextFits(b, Text(dig, name), 8)) << name;
    EXPECT_TRUE(Text(dig, name).startsWith("Restart ")) << name;
  }

}

// Graphic Options at 1280x800: every page whole (no scroll bar), the row of tabs whole, every
// button says what it does; the window takes a larger size, and Escape closes it.
TEST_F(DialogControlsJourney, GraphicOptionsShowsEveryPageWholeAndCloses) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  Frame1280x800();
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  ASSERT_NE(ProcessingSheet(), nullptr);
  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  forms::Form& options = FormNamed("frmDialog_ProcessingGraphicOptions");
  QWidget* window = Window(options);
  ASSERT_TRUE(window && window->isVisible());
  EXPECT_LE(window->frameGeometry().height(), 800);
  EXPECT_LE(window->frameGeometry().width(), 1280);

  QWidget* strip = Widget(options, "SSTabStereogramOptions");
  ASSERT_NE(strip, nullptr);
  auto* bar = strip->findChild<QTabBar*>();
  auto* page = strip->findChild<QAbstractScrollArea*>();
  ASSERT_TRUE(bar && page);
  // All eight tabs in the row, none behind the scroll arrows.
  EXPECT_LE(bar->sizeHint().width(), bar->width());
  for (int i = 0; i < bar->count(); ++i) EXPECT_TRUE(bar->rect().contains(bar->tabRect(i))) << i;
  for (int t = 0; t < 8; ++t) {
    SCOPED_TRACE("page " + std::to_string(t));
    ClickTab(options, "SSTabStereogramOptions", t);
    Settle(20);
    EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(page->verticalScrollBar()->isVisible());
    // The page's frame whole inside what the page shows.
    QWidget* frame = Widget(options, "fraDisplayControl", t);
    ASSERT_TRUE(frame && frame->isVisible());
    const QRect shown(page->viewport()->mapTo(strip, QPoint(0, 0)), page->viewport()->size());
    const QRect placed(frame->mapTo(strip, QPoint(0, 0)), frame->size());
    EXPECT_TRUE(shown.contains(placed)) << placed.top() << "-" << placed.bottom() << " in " << shown.top() << "-"
                                        << shown.bottom();
  }
  for (QPushButton* b : window->findChildren<QPushButton*>()) {
    if (!b->isVisible()) continue;
    EXPECT_FALSE(b->text().trimmed().isEmpty() && b->toolTip().trimmed().isEmpty())
        << "a button without caption or tip at " << b->mapTo(window, QPoint(0, 0)).x() << ","
        << b->mapTo(window, QPoint(0, 0)).y();
  }

  // Larger on the user's drag, the tab strip and its pages with it, in both directions; the rows
  // under the strip follow the bottom edge, the buttons the bottom-right corner.
  const QSize before = strip->size();
  const QSize pageBefore = Widget(options, "fraDisplayControl", 7)->size();
  QWidget* ok = Widget(options, "cmdOK");
  QWidget* faultSlip = Widget(options, "fraFaultSlipData");
  const QPoint okBefore = ok->mapTo(window, QPoint(0, 0)), slipBefore = faultSlip->mapTo(window, QPoint(0, 0));
  window->resize(window->width() + 120, window->height() + 80);
  Settle(50);
  EXPECT_EQ(strip->width(), before.width() + 120);
  EXPECT_EQ(strip->height(), before.height() + 80);
  EXPECT_EQ(Widget(options, "fraDisplayControl", 7)->size(), pageBefore + QSize(120, 80));
  EXPECT_EQ(ok->mapTo(window, QPoint(0, 0)), okBefore + QPoint(120, 80));
  EXPECT_EQ(faultSlip->mapTo(window, QPoint(0, 0)), slipBefore + QPoint(0, 80));
  EXPECT_FALSE(page->verticalScrollBar()->isVisible());
  const QRect close(Widget(options, "cmdClose")->mapTo(window, QPoint(0, 0)), Widget(options, "cmdClose")->size());
  EXPECT_TRUE(window->rect().adjusted(4, 4, -4, -4).contains(close)) << "the Close button at the window's edge";

  // Escape closes it, as does its Close button.
  Key(Qt::Key_Escape, Qt::NoModifier, Widget(options, "chkDisplayTitle"));
  Settle(50);
  EXPECT_FALSE(options.IsLoaded());
  ChooseMenu({"Graphics", "Graphic Options"});
  Settle(50);
  forms::Form& again = FormNamed("frmDialog_ProcessingGraphicOptions");
  ASSERT_TRUE(Window(again)->isVisible());
  EXPECT_EQ(Text(again, "cmdClose"), "Close");
  Click(again, "cmdClose");
  Settle(50);
  EXPECT_FALSE(again.IsLoaded());
}

// Data > Process & Separate at 1280x800: its commands whole on their page, no scroll bar; maximised,
// the separation pages take the room.
TEST_F(DialogControlsJourney, ProcessAndSeparateShowsItsCommandsAndGrows) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  Frame1280x800();
  ClickTab(p, "sstProcessing", 6);
  Settle(50);
  RejectFocalMechanismRows(p);
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  grid.TopRow(pg::kFirstDataRow);
  Settle();
  ClickCell(p, "DataNew", pg::kFirstDataRow, pg::colId);
  Key(Qt::Key_E, Qt::ControlModifier, Table(p, "DataNew"));
  forms::Form& d = FormNamed("frmDialog_SeparateFSD");
  ASSERT_TRUE(Window(d)->isVisible());
  QWidget* strip = Widget(d, "SSTab1");
  ASSERT_NE(strip, nullptr);
  auto* page = strip->findChild<QAbstractScrollArea*>();
  ASSERT_NE(page, nullptr);
  ClickTab(d, "SSTab1", 2);
  Settle(50);
  EXPECT_FALSE(page->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(page->verticalScrollBar()->isVisible());
  const QRect shown(page->viewport()->mapTo(strip, QPoint(0, 0)), page->viewport()->size());
  for (const char* name : {"cmdApplyStress", "cmdAssessIndexes", "cmdClose"}) {
    QWidget* b = Widget(d, name);
    ASSERT_TRUE(b && b->isVisible()) << name;
    const QRect placed(b->mapTo(strip, QPoint(0, 0)), b->size());
    EXPECT_TRUE(shown.contains(placed)) << name << " " << placed.bottom() << " past " << shown.bottom();
    EXPECT_TRUE(TextFits(b, Text(d, name), 6)) << name;
  }

  const QSize before = strip->size();
  Window(d)->showMaximized();
  Settle(50);
  EXPECT_GT(strip->width(), before.width() + 100);
  EXPECT_GT(strip->height(), before.height() + 50);
  QWidget* frame = Widget(d, "Frame5");
  ASSERT_NE(frame, nullptr);
  EXPECT_GT(frame->width(), before.width());
  Window(d)->showNormal();
  Settle(50);
  EXPECT_EQ(strip->size(), before);
}

// The statistics texts: a fixed-pitch face of a readable size whose lines never break, so each
// value stays under its title at every window size; the limiting angle's caption stands by its box.
TEST_F(DialogControlsJourney, StatisticsTextsKeepTheirColumns) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  for (const QSize size : {QSize(1280, 800), QSize(1024, 700)}) {
    SCOPED_TRACE(std::to_string(size.width()));
    MaximisedInWindowOf(*p, size);
    ClickTab(*p, "sstProcessing", 3);
    Settle(50);
    for (int i : {0, 1}) {
      SCOPED_TRACE("pane " + std::to_string(i));
      auto* box = qobject_cast<QPlainTextEdit*>(Widget(*p, "txtStatResults", i));
      ASSERT_NE(box, nullptr);
      ASSERT_FALSE(box->toPlainText().isEmpty());
      const QFontInfo used(box->font());
      EXPECT_TRUE(used.fixedPitch()) << used.family().toStdString();
      EXPECT_GE(used.pixelSize(), 10);
      EXPECT_EQ(WrappedLines(box), QStringList{});
      // The columns' titles stand over their values: "Rm" over the mean's Rm value.
      const QStringList lines = box->toPlainText().split('\n');
      for (int k = 0; k + 1 < lines.size(); ++k) {
        if (!lines[k].startsWith(" N ")) continue;
        const int title = static_cast<int>(lines[k].indexOf("Orient."));
        ASSERT_GE(title, 0);
        EXPECT_NE(lines[k + 1].at(title), QChar(' ')) << lines[k].toStdString() << "|" << lines[k + 1].toStdString();
      }
    }
    QWidget* caption = Widget(*p, "lblStat", 2);
    QWidget* angle = Widget(*p, "txtStatLimitingConeAngle", 0);
    ASSERT_TRUE(caption && angle && caption->isVisible() && angle->isVisible());
    EXPECT_EQ(caption->parentWidget(), angle->parentWidget());
    EXPECT_NEAR(caption->geometry().center().y(), angle->geometry().center().y(), 6);
    EXPECT_GE(angle->geometry().left(), caption->geometry().right());
    EXPECT_LE(angle->geometry().left() - caption->geometry().right(), 12);
    EXPECT_TRUE(TextFits(caption, Text(*p, "lblStat", 2), 0));
    // Nothing stands between the caption and its box.
    const QRect between(caption->geometry().right(), angle->geometry().top(),
                        angle->geometry().left() - caption->geometry().right(), angle->height());
    for (QWidget* other : caption->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (other == caption || other == angle || !other->isVisible()) continue;
      EXPECT_FALSE(other->geometry().intersects(between)) << other->objectName().toStdString();
    }
  }
}

// The results window shows each line of the report on one line; questions keep their titles whole.
TEST_F(DialogControlsJourney, ResultsWindowShowsItsLinesWhole) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  Frame1280x800();
  ClickTab(*p, "sstProcessing", 6);
  Settle(50);
  OnModal("Display Tensor parameters", [this](QWidget* w) { ClickButton(w, "OK"); });
  ChooseMenu({"Edit", "Display Results"});
  Settle(50);
  forms::Form& results = FormNamed("frmDialog_Results");
  auto* box = qobject_cast<QPlainTextEdit*>(Widget(results, "txtResults"));
  ASSERT_NE(box, nullptr);
  ASSERT_TRUE(box->isVisible());
  ASSERT_TRUE(box->toPlainText().contains("+/-"));
  EXPECT_EQ(WrappedLines(box), QStringList{});
}

// Processing Options and Manage Solutions close on Escape, from one of their controls and from the
// window itself; in Manage Solutions an Escape in the name editor closes the editor only, and its
// table grows with its window, resized or maximised.
TEST_F(DialogControlsJourney, OptionsAndSolutionsCloseOnEscape) {
  frmOrvaneProcessingSheet* p = OpenSampleInProcessing();
  ASSERT_NE(p, nullptr);
  ChooseMenu({"Data", "Processing Options"});
  {
    forms::Form& d = FormNamed("frmDialog_ProcessingOptions");
    Key(Qt::Key_Escape, Qt::NoModifier, Widget(d, "chkWeighting"));
    EXPECT_EQ(FindForm("frmDialog_ProcessingOptions"), nullptr) << "Escape on a control left it open";
  }
  ChooseMenu({"Data", "Processing Options"});
  {
    forms::Form& d = FormNamed("frmDialog_ProcessingOptions");
    Key(Qt::Key_Escape, Qt::NoModifier, View(d).Window());
    EXPECT_EQ(FindForm("frmDialog_ProcessingOptions"), nullptr) << "Escape on the window left it open";
  }

  // A solution recorded, then the manager opened on it.
  OnModal("Definition of a new solution", [this](QWidget* w) { ClickButton(w, "OK"); });
  auto* combo = qobject_cast<QComboBox*>(Widget(*p, "cboSolutions"));
  ASSERT_NE(combo, nullptr);
  combo->setFocus();
  Key(Qt::Key_Down, Qt::NoModifier, combo);
  Settle(50);
  Click(*p, "cmdSolution", 1);  // Stop
  ChooseMenu({"Data", "Manage Solutions"});
  forms::Form& d = FormNamed("frmDialog_SolutionManagement");
  Settle(50);
  // The window made larger by its user: the table takes the room, every button stays whole
  // inside the window with a margin from its edges.
  QWidget* table = Table(d, "fgrSolutions");
  const QSize tableBefore = table->size();
  QWidget* window = Window(d);
  const QSize before = window->size();
  // Maximised only on a screen larger than that (the offscreen screen is 800x600).
  const QSize screen = window->screen()->availableGeometry().size();
  for (const QSize larger : {before + QSize(300, 250), QSize()}) {
    if (!larger.isValid() && (screen.width() < before.width() + 300 || screen.height() < before.height() + 250))
      continue;
    SCOPED_TRACE(larger.isValid() ? "resized" : "maximised");
    if (larger.isValid()) window->resize(larger);
    else window->showMaximized();
    Settle(50);
    EXPECT_GE(table->width(), tableBefore.width() + 250);
    EXPECT_GE(table->height(), tableBefore.height() + 200);
    QWidget* canvas = View(d).Canvas();
    for (const char* b : {"cmdCancel", "cmdUpdate", "cmdApplySolution", "cmdReportToWord"}) {
      QWidget* w = Widget(d, b);
      const QRect r(w->mapTo(canvas, QPoint(0, 0)), w->size());
      EXPECT_TRUE(canvas->rect().adjusted(4, 4, -4, -4).contains(r)) << b;
      EXPECT_LE(canvas->height() - r.bottom(), 40) << b << " stays at the top";
    }
    const QRect t(table->mapTo(canvas, QPoint(0, 0)), table->size());
    EXPECT_LE(canvas->width() - t.right(), 40) << "the table stays at the left";
  }
  window->showNormal();
  Settle(50);

  ClickCell(d, "fgrSolutions", 2, 10);
  QWidget* editor = Widget(d, "txtEdit");
  ASSERT_TRUE(editor->isVisible());
  Key(Qt::Key_Escape, Qt::NoModifier, editor);
  EXPECT_FALSE(editor->isVisible());
  ASSERT_NE(FindForm("frmDialog_SolutionManagement"), nullptr) << "Escape in the editor closed the window";
  Key(Qt::Key_Escape, Qt::NoModifier, Table(d, "fgrSolutions"));
  EXPECT_EQ(FindForm("frmDialog_SolutionManagement"), nullptr) << "Escape on the table left it open";
}
