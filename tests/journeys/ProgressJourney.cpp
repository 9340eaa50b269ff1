// A long run through the real program: a large generated file opened and validated shows the
// progress window only after a second; a mouse click on its Cancel stops the validation and a
// cancelled Validate data leaves the worksheet as it was (its rows, title, flags). A short read
// shows no progress window at all. The right dihedron tab's counting and Optimize report to the
// same window, and its Cancel leaves the tab as the run before left it.
#include <utility>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "support/TensorTexts.h"
#include "Journey.h"
#include "datasheet/cFlexGridInterface.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "engines/cProcessingDiederInterface.h"
#include "engines/cProcessingShearInterface.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/ListBox.h"
#include "platform/qt/QtLongTask.h"
#include "platform/services/Services.h"
#include "processing/ProcessingGridColumns.h"
#include "processing/ProcessingTab.h"
#include "processing/frmOrvaneProcessingSheet.h"
#include "platform/forms/Grid.h"
#include "platform/forms/Menu.h"
#include "platform/forms/TextBox.h"

namespace {

// Enough rows for a validation of several seconds: the cancel comes a second into it.
constexpr int kRows = 300000;

// Watches every window shown: a progress window (a bar and a Cancel button) is noted with the
// time it showed, and its Cancel is clicked with the mouse as soon as it reads its own input. Given
// a title, only the progress windows of that title are noted and cancelled; the others (a read
// that takes over a second on a slow or sanitized build) run to their end. A watch that only notes
// lets every window run to its end.
class CancelOnShow : public QObject {
 public:
  enum class Mode { Cancel, NoteOnly };
  explicit CancelOnShow(const QElapsedTimer& clock, QString only = {}, Mode mode = Mode::Cancel)
      : clock_(clock), only_(std::move(only)), mode_(mode) {
    qApp->installEventFilter(this);
  }
  ~CancelOnShow() override { qApp->removeEventFilter(this); }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(o);
    if (!w->isWindow() || !w->findChild<QProgressBar*>()) return false;
    QPushButton* cancel = nullptr;
    for (QPushButton* b : w->findChildren<QPushButton*>())
      if (b->text() == "Cancel") cancel = b;
    if (!cancel) return false;
    if (!only_.isEmpty() && w->windowTitle() != only_) return false;
    titles << w->windowTitle();
    shownAfter = clock_.elapsed();
    bar = w->findChild<QProgressBar*>();
    if (mode_ == Mode::NoteOnly) return false;
    // Queued: the click reaches the button when the window next reads its input, inside the run.
    QMetaObject::invokeMethod(
        cancel,
        [this, cancel] {
          if (bar) barAtCancel = bar->value();
          QTest::mouseClick(cancel, Qt::LeftButton);
          ++clicks;
        },
        Qt::QueuedConnection);
    return false;
  }
  QStringList titles;
  qint64 shownAfter = -1;
  int clicks = 0;
  int barAtCancel = -1;

 private:
  const QElapsedTimer& clock_;
  QString only_;
  Mode mode_;
  QPointer<QProgressBar> bar;
};

struct SheetState {
  std::vector<std::string> cells;
  std::string title, caption, path;
  bool modified = false, transferred = false, appended = false, undoVisible = false;
  int rows = 0;
  bool operator==(const SheetState&) const = default;
};

class ProgressJourney : public Journey {
 protected:
  SheetState State(frmOrvaneDataSheet& s) const {
    SheetState st;
    const auto& g = s.Ctl<forms::Grid>("fgData");
    st.rows = g.Rows();
    for (int r = 0; r < g.Rows(); ++r)
      for (int c = 0; c < g.Cols(); ++c) st.cells.push_back(g.TextMatrix(r, c));
    st.title = Window(s)->windowTitle().toStdString();
    st.caption = s.Caption();
    st.path = s.FilePathName();
    st.modified = s.FlexGridInterface()->DataModifiedSinceLastSave();
    st.transferred = s.FlexGridInterface()->DataModifiedSinceLastTransfer();
    st.appended = s.FileAppended();
    st.undoVisible = s.Mnu("mnuEditUndo").Visible();
    return st;
  }
  // A file dialog answered with a path and its Open button; the clock starts at the click.
  void AnswerFileDialog(const std::string& path) {
    OnModal("", [this, path](QWidget* w) {
      auto* d = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(d, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
      if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
      d->selectFile(QString::fromStdString(path));
      for (QAbstractButton* b : d->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().remove('&') == "Open") {
          clock.start();
          QTest::mouseClick(b, Qt::LeftButton);
          return;
        }
      ADD_FAILURE() << "no Open button";
    });
  }
  QElapsedTimer clock;
};

}  // namespace

TEST_F(ProgressJourney, ALongOpeningOrValidationShowsItsWindowAfterASecondAndCancelGivesItBack) {
  const std::string big = GeneratedFile("big.ovx", kRows);
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  // Opened from the command line: the opening (its read, then the validation of its rows) shows
  // one window after a second; Cancel leaves no worksheet.
  const QString opening = QString::fromStdString("Reading data from file " + big);
  {
    CancelOnShow watch(clock, opening);
    clock.start();
    Start(big);
    Settle(50);
    EXPECT_EQ(watch.titles, QStringList{opening});
    EXPECT_GE(watch.shownAfter, 1000) << "the window showed before a second";
    EXPECT_EQ(watch.clicks, 1);
  }
  EXPECT_TRUE(DataSheets().empty()) << "a cancelled opening left a worksheet";
  EXPECT_FALSE(QApplication::activeModalWidget()) << "a window is left open";
  // Opened again from the File menu and let run to its end.
  {
    CancelOnShow watch(clock, opening, CancelOnShow::Mode::NoteOnly);
    AnswerFileDialog(big);
    ChooseMenu({"File", "Open"});
    Settle(50);
    EXPECT_EQ(watch.clicks, 0);
  }
  ASSERT_EQ(DataSheets().size(), 1u);
  frmOrvaneDataSheet& s = *DataSheets().front();
  EXPECT_EQ(s.DataCount(), kRows);
  const SheetState before = State(s);

  // Data > Validate data, cancelled on its window: the rows keep their states.
  {
    CancelOnShow watch(clock, "Data validation");
    clock.start();
    ChooseMenu({"Data", "Validate data"});
    Settle(50);
    EXPECT_EQ(watch.titles, QStringList{"Data validation"});
    EXPECT_GE(watch.shownAfter, 1000);
    EXPECT_EQ(watch.clicks, 1);
    EXPECT_GT(watch.barAtCancel, 0) << "the bar did not move";
  }
  SheetState after = State(s);
  after.undoVisible = before.undoVisible;  // the pass records its undo step first
  EXPECT_TRUE(after == before) << "the cancelled validation changed the worksheet";
  EXPECT_FALSE(QApplication::activeModalWidget()) << "a window is left open";

  // A short read shows nothing: the sample inserted, its rows added. Inserting into 300,000 rows
  // can itself pass a second on a sanitized build under load; then a window may show, but never
  // before the second.
  ChooseMenu({"Edit", "UnLock File"});
  {
    CancelOnShow watch(clock, {}, CancelOnShow::Mode::NoteOnly);
    AnswerFileDialog(Sample("small.ovx"));
    clock.start();
    ChooseMenu({"Edit", "Insert", "File (Data)"});
    const qint64 took = clock.elapsed();
    Settle(50);
    if (took < 1000) {
      EXPECT_TRUE(watch.titles.isEmpty()) << "a short read showed a progress window";
    } else if (!watch.titles.isEmpty()) {
      EXPECT_GE(watch.shownAfter, 1000) << "a read's progress window showed before its second";
    }
    EXPECT_EQ(watch.clicks, 0);
  }
  EXPECT_GT(s.DataCount(), kRows);
  EXPECT_EQ(PendingModals(), 0u);
}

// The counting of the right dihedron tab and the searches of Optimize show the progress window; a
// Cancel there leaves the tab showing the run before (its net, results, tensor, log and curves,
// and the data that run took in), and the next click runs in full. A clock that runs fast stands
// in for a large file: every look at it is 0.4 s later, so the window shows at the third report.
TEST_F(ProgressJourney, ACancelledRightDihedronRunOrOptimisationLeavesTheTabAsItWas) {
  frmOrvaneProcessingSheet* opened = OpenSampleInProcessing();
  ASSERT_NE(opened, nullptr);
  frmOrvaneProcessingSheet& p = *opened;
  double now = 0.0;
  QtLongTask fast([&now] { return now += 0.4; });
  ScopedService<LongTask> fastGuard(fast);
  const auto showTab = [&](ProcessingTab tab) {
    ClickTab(p, "sstProcessing", TabIndex(tab));
    Settle(20);
  };
  // A datum of the grid leaves the selection (read by the next run that reads the grid).
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  const auto deselectOne = [&] {
    namespace pg = ProcessingGridColumns;
    int row = pg::kFirstDataRow;
    while (row < grid.Rows() - 1 && grid.TextMatrix(row, pg::colSelected) != "True") ++row;
    ASSERT_LT(row, grid.Rows() - 1);
    grid.TextMatrix(row, pg::colSelected, "False");
  };

  // ---- Right dihedron ----
  cProcessingDiederInterface& dieder = p.DiederEngine();
  {
    CancelOnShow watch(clock, "Right dihedron", CancelOnShow::Mode::NoteOnly);
    showTab(ProcessingTab::RightDihedron);
    EXPECT_EQ(watch.titles, QStringList{"Right dihedron"});
  }
  ASSERT_FALSE(dieder.RunCancelled());
  const int diederData = dieder.DataCount();
  ASSERT_GT(diederData, 5);
  const auto diederTensor = [&] {
    std::string t;
    const TensorTexts solution = TextsOf(dieder.Solution());
    for (const std::string& field : {solution.Axes[0], solution.Axes[1], solution.Axes[2], solution.Magnitudes[0]})
      t += field + " ";
    return t;
  };
  const std::string tensorBefore = diederTensor();
  const QString cdMean = Text(p, "lblDiederCDmean");
  const QImage netBefore = Grab(p, "pctDiederStereonet", 0);
  ASSERT_GT(InkPixels(netBefore, netBefore.pixel(2, 2)), 100);

  deselectOne();
  showTab(ProcessingTab::Stereonet);
  {
    CancelOnShow watch(clock, "Right dihedron");
    showTab(ProcessingTab::RightDihedron);
    EXPECT_EQ(watch.clicks, 1);
  }
  EXPECT_TRUE(dieder.RunCancelled());
  EXPECT_EQ(dieder.DataCount(), diederData) << "the data of the run before";
  EXPECT_EQ(diederTensor(), tensorBefore);
  EXPECT_EQ(Text(p, "lblDiederCDmean"), cdMean);
  EXPECT_TRUE(Grab(p, "pctDiederStereonet", 0) == netBefore) << "the net changed";
  EXPECT_FALSE(QApplication::activeModalWidget()) << "a window is left open";

  // The next click runs in full and reads the datum deselected.
  showTab(ProcessingTab::Stereonet);
  {
    CancelOnShow watch(clock, "Right dihedron", CancelOnShow::Mode::NoteOnly);
    showTab(ProcessingTab::RightDihedron);
    EXPECT_EQ(watch.titles, QStringList{"Right dihedron"});
  }
  EXPECT_FALSE(dieder.RunCancelled());
  EXPECT_EQ(dieder.DataCount(), diederData - 1);

  // ---- Optimize ----
  showTab(ProcessingTab::Optimisation);
  cProcessingShearInterface& shear = p.ShearEngine();
  ASSERT_GT(shear.Data().ne, 5);
  const auto tensorTexts = [&] {
    QStringList t;
    for (int i = 1; i <= 3; ++i) t << Text(p, "txtShearSigmaOrient", i);
    t << Text(p, "txtShearRPrimeValue");
    shear.FillRatios();
    const TensorTexts held = TextsOf(shear.Tensor());
    for (const std::string& field : {held.Axes[0], held.Axes[1], held.Axes[2], held.Magnitudes[0], held.Magnitudes[1],
                                     held.Magnitudes[2], held.MeanStress, held.Phi, held.R})
      t << QString::fromStdString(field);
    return t;
  };
  const auto logLines = [&] {
    std::vector<std::string> lines;
    const auto& log = p.Ctl<forms::ListBox>("lstOptimResults");
    for (int i = 0; i < log.ListCount(); ++i) lines.push_back(log.List(i));
    return lines;
  };
  auto& modes = p.Ctl<forms::ComboBox>("cmbAutoOptimMode");
  // A first Optimize to its end draws its curves and moves the mode list on.
  {
    CancelOnShow watch(clock, "Optimisation", CancelOnShow::Mode::NoteOnly);
    Click(p, "cmdSigmaOptimize", 0);
    Settle(20);
    EXPECT_EQ(watch.titles, QStringList{"Optimisation"});
  }
  ASSERT_EQ(modes.ListIndex(), 6) << "a finished run moves the list on";
  const QStringList tensor = tensorTexts();
  const std::vector<std::string> log = logLines();
  ASSERT_GT(log.size(), 2u);
  const QImage shearNet = Grab(p, "pctShearStereonet", 0);
  const QImage curves = Grab(p, "pctRegression", 0);
  ASSERT_GT(InkPixels(curves, qRgb(255, 255, 255)), 20) << "no rotation curve drawn";

  // The data change (the mode list goes back to its full search) and Optimize is cancelled: the
  // tab shows the tensor, results, log and curves of the run before; the list does not move on.
  deselectOne();
  {
    CancelOnShow watch(clock, "Optimisation");
    Click(p, "cmdSigmaOptimize", 0);
    Settle(20);
    EXPECT_EQ(watch.clicks, 1);
  }
  EXPECT_EQ(tensorTexts(), tensor);
  EXPECT_TRUE(logLines() == log) << "the run log changed";
  EXPECT_TRUE(Grab(p, "pctRegression", 0) == curves) << "the rotation curves changed";
  EXPECT_TRUE(Grab(p, "pctShearStereonet", 0) == shearNet) << "the result net changed";
  EXPECT_EQ(modes.ListIndex(), 2) << "the mode list moved on for a cancelled run";
  EXPECT_FALSE(QApplication::activeModalWidget()) << "a window is left open";

  // The next click runs in full.
  {
    CancelOnShow watch(clock, "Optimisation", CancelOnShow::Mode::NoteOnly);
    Click(p, "cmdSigmaOptimize", 0);
    Settle(20);
    EXPECT_EQ(watch.titles, QStringList{"Optimisation"});
  }
  EXPECT_FALSE(logLines() == log);
  EXPECT_EQ(PendingModals(), 0u);
}
