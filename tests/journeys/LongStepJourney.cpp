// The steps a user waits for on a large file: opening the processing worksheet, the P-B-T, right
// dihedron, optimisation and stereonet tabs, choosing a misfit function and Optimize each show
// their progress window within a second and a half of the click when they take longer than that
// (the whole step: intake, grid columns, drawing, not only the computation), with Cancel where
// the step can be given back; the counts' labels show their whole numbers.
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>
#include <string>

#include "Journey.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "support/StrikeSlipFile.h"

namespace {

// Enough strike-slip faults that each step takes over a second and a half on a fast machine.
constexpr int kFaults = 100000;
constexpr qint64 kShowWithin = 1500;  // ms after the click

// Notes when the first progress window (a bar and a Cancel button) shows, and its title.
class FirstProgressWindow : public QObject {
 public:
  explicit FirstProgressWindow(const QElapsedTimer& clock) : clock_(clock) { qApp->installEventFilter(this); }
  ~FirstProgressWindow() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType() || shownAfter >= 0) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || !w->findChild<QProgressBar*>() || !w->findChild<QPushButton*>()) return false;
    shownAfter = clock_.elapsed();
    title = w->windowTitle();
    const QList<QPushButton*> buttons = w->findChildren<QPushButton*>();
    offersCancel = std::any_of(buttons.begin(), buttons.end(), [w](QPushButton* b) {
      return b->text() == QStringLiteral("Cancel") && b->isVisibleTo(w);
    });
    return false;
  }
  qint64 shownAfter = -1;
  QString title;
  bool offersCancel = false;

 private:
  const QElapsedTimer& clock_;
};

class LongStepJourney : public Journey {
 protected:
  // Times a step from the click until the program is idle; a step longer than kShowWithin must
  // have shown its progress window by then.
  void Step(const char* what, const std::function<void()>& click, bool givesBack = true) {
    QElapsedTimer clock;
    FirstProgressWindow watch(clock);
    clock.start();
    click();
    const qint64 took = clock.elapsed();
    std::fprintf(stderr, "%s: %lld ms, progress window after %lld ms (%s)\n", what, static_cast<long long>(took),
                 static_cast<long long>(watch.shownAfter), watch.title.toStdString().c_str());
    if (took <= kShowWithin) return;
    EXPECT_GE(watch.shownAfter, 0) << what << " took " << took << " ms and showed no progress window";
    EXPECT_LE(watch.shownAfter, kShowWithin) << what << " took " << took << " ms";
    // A step that can be given back offers Cancel until its computation is done, which may come
    // before its window shows; one that cannot never offers it.
    if (watch.shownAfter >= 0 && !givesBack) {
      EXPECT_FALSE(watch.offersCancel) << what << " offers a Cancel it cannot honour";
    }
  }
  // The label shows its text whole in its font.
  void ExpectWhole(const forms::Form& form, const std::string& label, int index, const QString& text) {
    auto* l = qobject_cast<QLabel*>(Widget(form, label, index));
    ASSERT_NE(l, nullptr) << label;
    EXPECT_EQ(l->text(), text) << label << "(" << index << ")";
    EXPECT_LE(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->contentsRect().width())
        << label << "(" << index << ") cuts " << l->text().toStdString();
  }
};

TEST_F(LongStepJourney, EveryLongStepShowsItsProgressWindowWithinASecondAndAHalf) {
  const std::string path = Path("strike-slip.ovx");
  ASSERT_TRUE(testsupport::WriteStrikeSlipFile(path, kFaults));
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ASSERT_EQ(DataSheets().size(), 1u);
  ASSERT_EQ(DataSheets().front()->DataCount(), kFaults);
  Step("processing worksheet", [&] { ChooseMenu({"Tools", "Processing Worksheet"}); });
  frmOrvaneProcessingSheet* opened = ProcessingSheet();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  const QString all = QString::number(kFaults);

  Step("P-B-T tab", [&] { ClickTab(p, "sstProcessing", TabIndex(ProcessingTab::PbtAxes)); });
  ExpectWhole(p, "lblPBTValue", 0, all);
  ExpectWhole(p, "lblPBTValue", 16, all);
  Step("right dihedron tab", [&] { ClickTab(p, "sstProcessing", TabIndex(ProcessingTab::RightDihedron)); });
  ExpectWhole(p, "lblDiederSelectedDataValue", -1, all);
  ExpectWhole(p, "lblDiederValidDataValue", -1, all);
  Step("optimisation tab", [&] { ClickTab(p, "sstProcessing", TabIndex(ProcessingTab::Optimisation)); });
  ExpectWhole(p, "lblShearSelectedDataValue", -1, all);
  ExpectWhole(p, "lblShearValidDataValue", -1, all);
  auto* functions = qobject_cast<QComboBox*>(Widget(p, "cboFct", 0));
  ASSERT_NE(functions, nullptr);
  Step("F1 chosen", [&] {
    functions->setFocus();
    Key(Qt::Key_Home, Qt::NoModifier, functions);
  }, false);
  EXPECT_EQ(functions->currentIndex(), 0);
  Step("Optimize", [&] { Click(p, "cmdSigmaOptimize", 0); });
  Step("stereonet tab", [&] { ClickTab(p, "sstProcessing", TabIndex(ProcessingTab::Stereonet)); }, false);
  EXPECT_EQ(PendingModals(), 0u);
}

}  // namespace
