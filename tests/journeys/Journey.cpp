/*
 * Drives the whole application in-process on Qt's offscreen platform, as a user would with mouse
 * and keyboard, and reads results back from the live widgets. SetUp gives each test its own
 * folder, environment and settings, Start runs the program's main, and TearDown shuts it down and
 * turns stray Qt warnings and unused modal steps into test failures. Actions look up a control
 * through form, view and widget, send it input, and mostly end in Settle, which pumps the event
 * loop until queued work is done. Modal windows block the code that opened them, so a 20 ms timer
 * (Poll) answers them from inside their own loop; their steps must therefore be registered before
 * the action that opens them.
 */
#include "Journey.h"

#include <algorithm>

#include "support/NetPicture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionSlider>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWindow>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "bench/BenchDataFile.h"
#include "datasheet/frmOrvaneDataSheet.h"
#include "platform/forms/App.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/Grid.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/TreeView.h"
#include "processing/ProcessingGridColumns.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtControlView.h"
#include "platform/qt/QtFormView.h"
#include "platform/qt/QtGridView.h"
#include "platform/qt/QtTreeView.h"
#include "processing/frmOrvaneProcessingSheet.h"

namespace {

// The journey now running, for the static message handler, which gets no object pointer. SetUp
// sets it and TearDown clears it; Poll also compares it with this before acting.
Journey* current = nullptr;

// Messages of the system, not of the program's widgets: the offscreen platform and a machine
// without a session bus or a runtime folder say these whatever the program does.
const char* const kSystemMessages[] = {
    "QStandardPaths:",                // runtime folder permissions on test machines
    "propagateSizeHints",             // the offscreen platform has no window manager hints
    "This plugin does not support",   // offscreen: raise, grab, window opacity
    "Qt D-Bus",                       // no session bus
    "QDBus",                          //
    "qt.qpa.fonts",                   // a font family the machine lacks falls back
    "Fontconfig",                     //
};

// Reduces a caption to what a test writes: every '&' goes, as does everything from the first tab
// on, where menus keep the shortcut. "&Open\tCtrl+O" becomes "Open".
QString Plain(QString s) {
  s.remove('&');
  const int tab = s.indexOf('\t');
  return (tab >= 0 ? s.left(tab) : s).trimmed();
}

// The match is exact and case-sensitive after Plain, and hidden entries count as absent. With two
// equal captions the first one wins.
QAction* FindAction(const QList<QAction*>& actions, const QString& caption) {
  for (QAction* a : actions)
    if (!a->isSeparator() && a->isVisible() && Plain(a->text()) == caption) return a;
  return nullptr;
}

// A fault-slip row: a fault with its slip line down the dip, normal or reverse.
std::vector<std::string> GeneratedRow(int i) {
  // The values depend on i alone, so a file of a given length is the same on every run. Dips stay
  // within 30 to 79 and directions within 0 to 359; i = 3 gives "G-4", dip 51, direction "111" and
  // "I", which every third row gets.
  const std::string id = "G-" + std::to_string(i + 1);
  const int dip = 30 + (i * 7) % 50, dir = (i * 37) % 360;
  // Pads to three digits, so 37 becomes "037". The min keeps the unsigned subtraction from
  // wrapping round if the text were longer than three characters.
  auto three = [](int v) {
    std::string s = std::to_string(v);
    return std::string(3 - std::min<size_t>(3, s.size()), '0') + s;
  };
  return {id, "11", "1", std::to_string(dip), three(dir), std::to_string(dip), three(dir), i % 3 ? "N" : "I",
          "C", "2,0", "2", "2", "1,0", ""};
}

}  // namespace

// --- fixture ----------------------------------------------------------------------------------

namespace {
// Counts the windows shown anywhere in the program.
class WindowShowCounter : public QObject {
 public:
  // Holds a reference, so the counter variable must outlive this object. TearDown destroys the
  // filter while the journey that owns the count still exists.
  explicit WindowShowCounter(int& count) : count_(count) {}
  // Counts every showing, including a window shown a second time, and never counts down. Child
  // widgets are left out by isWindow, and returning false lets the event go on to its receiver.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Show && o->isWidgetType() && static_cast<QWidget*>(o)->isWindow()) ++count_;
    return false;
  }

 private:
  int& count_;
};
}  // namespace

// The order matters: folders first, then the environment that points to them, then the application
// object, and only after that the handler, the event filter and the poll timer, which rely on it.
void Journey::SetUp() {
  current = this;
  // The process id keeps test processes running side by side apart, and the test name separates
  // the journeys within one process.
  dir_ = std::filesystem::temp_directory_path() /
         ("orvane_journey_" + std::to_string(::getpid()) + "_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // A leftover folder of the same name would bring old settings into what has to be a fresh start.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_ / "home" / ".config");
  std::filesystem::create_directories(dir_ / "run");
  // A runtime folder must belong to its user alone (mode 0700), or Qt complains about it. Replace
  // drops whatever group and other rights the umask left.
  std::filesystem::permissions(dir_ / "run", std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace);
  // A fresh machine: an empty home, settings and runtime folders of the journey's own.
  for (const auto& [name, value] : {std::pair<std::string, std::string>{"HOME", (dir_ / "home").string()},
                                    {"XDG_CONFIG_HOME", (dir_ / "home" / ".config").string()},
                                    {"XDG_RUNTIME_DIR", (dir_ / "run").string()}}) {
    // getenv gives null for an unset variable; it is stored as an empty string, which TearDown
    // reads as the order to unset it again.
    const char* old = std::getenv(name.c_str());
    previousEnv_.emplace_back(name, old ? old : "");
    ::setenv(name.c_str(), value.c_str(), 1);
  }
  // The offscreen platform, with the screen a run may give it (offscreen:configfile=...).
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith("offscreen")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Qt chooses its platform plugin when the application object is made, so QT_QPA_PLATFORM has to
  // be set before this call.
  QtApplication::Ensure();
  QApplication::setApplicationName("Orvane");
  // Applies to INI settings of user scope, and only to QSettings objects made afterwards, so it
  // must come before the program opens its own.
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                     QString::fromStdString((dir_ / "home" / ".config").string()));
  // The earlier handler is kept so that TearDown can put it back. Messages from creating the
  // application above still go to that one.
  previousHandler_ = qInstallMessageHandler(&Journey::MessageHandler);
  showCounter_ = std::make_unique<WindowShowCounter>(windowsShown_);
  // A filter on the application object sees the events of every widget, which is what lets it
  // notice windows the journey does not know of.
  qApp->installEventFilter(showCounter_.get());
  polling_ = true;
  // Serves as the context object of the single-shot timers: destroying it cancels those still
  // pending.
  pollTimers_ = std::make_unique<QObject>();
  QTimer::singleShot(20, pollTimers_.get(), [this] { Poll(); });
}

// Works from the outside in: answers what is still open, stops polling, ends the program, and only
// then judges the collected warnings, so that those raised during shutdown count too.
void Journey::TearDown() {
  // Polling is still on here, so a modal window that comes up late can still meet its queued step.
  Settle();
  polling_ = false;
  pollTimers_.reset();  // a poll still due must not reach this journey once it is gone
  showCounter_.reset();
  // Polling is already off, so Poll will not answer a modal window opened during the shutdown.
  mOrvaneMain::EndMain();
  forms::App::ReleaseInstanceLock();
  // processEvents alone does not carry out deleteLater outside a running loop, so those events are
  // sent by name. Destroying one object may schedule others, hence several rounds.
  for (int i = 0; i < 3; ++i) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  // Put back before current is cleared, so messages from here on go to the handler that was there
  // before the journey.
  qInstallMessageHandler(previousHandler_);
  current = nullptr;
  // A warning passes if it contains any one of the tolerated texts; each of the others is reported
  // as a failure of its own.
  for (const QString& w : warnings_) {
    bool tolerated = false;
    for (const QString& t : tolerated_) tolerated = tolerated || w.contains(t);
    if (!tolerated) ADD_FAILURE() << "Qt warning: " << w.toStdString();
  }
  // A step left in the queue means the window it was written for never came. Standing answers are
  // not checked, since they may go unused.
  for (const ModalStep& s : modalSteps_)
    ADD_FAILURE() << "no modal window came for the step \"" << s.title.toStdString() << "\"";
  for (const auto& [name, value] : previousEnv_) {
    if (value.empty())
      ::unsetenv(name.c_str());
    else
      ::setenv(name.c_str(), value.c_str(), 1);
  }
  // The error_code overload does not throw, so a file that cannot be removed does not fail the
  // journey.
  std::error_code ec;
  std::filesystem::remove_all(dir_, ec);
}

// Keeps warnings and anything more severe, unless the text contains one of the system messages.
// They are only collected here; TearDown decides which of them fail the test.
void Journey::MessageHandler(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type == QtDebugMsg || type == QtInfoMsg) return;
  for (const char* s : kSystemMessages)
    if (msg.contains(QLatin1String(s))) return;
  if (current) current->warnings_ << msg;
}

// --- the program ------------------------------------------------------------------------------

void Journey::Start(const std::string& path) {
  QtBackend::Install();
  std::vector<const char*> argv{"orvane"};
  // argv points into path's own buffer, which stays valid because the caller's string outlives
  // this call.
  if (!path.empty()) argv.push_back(path.c_str());
  forms::App::Init(static_cast<int>(argv.size()), argv.data());
  // Main receives 1.1 as the default locale writes it, "1.1" or "1,1" for instance.
  mOrvaneMain::Main(QLocale().toString(1.1).toStdString());
  // A failed ASSERT leaves only this function. A caller that carries on meets the exception from
  // Frame() at its next menu action.
  ASSERT_NE(mOrvaneMain::MainFrame(), nullptr) << "the main frame did not load";
  Settle();
}

frmMDIOrvane& Journey::Frame() const {
  // Throws instead of returning null, so helpers can use the result unchecked; GoogleTest reports
  // the exception as a failure of the test.
  frmMDIOrvane* f = mOrvaneMain::MainFrame();
  if (!f) throw std::runtime_error("the program is not running");
  return *f;
}

// A form that exists but is not loaded counts as missing and gives null. FormNamed is the variant
// that throws.
forms::Form* Journey::FindForm(const std::string& name) const {
  for (forms::Form* f : forms::Application::Forms())
    if (f->Name() == name && f->IsLoaded()) return f;
  return nullptr;
}

forms::Form& Journey::FormNamed(const std::string& name) const {
  forms::Form* f = FindForm(name);
  if (!f) throw std::runtime_error("no loaded form " + name);
  return *f;
}

std::vector<frmOrvaneDataSheet*> Journey::DataSheets() const { return Frame().DataSheets(); }

frmOrvaneProcessingSheet* Journey::ProcessingSheet() const {
  // dynamic_cast passes null through, so a sheet that is not open and a form of another class both
  // give null.
  return dynamic_cast<frmOrvaneProcessingSheet*>(FindForm("frmOrvaneProcessingSheet"));
}

// Rejects every row of type 5, 6 or 7 by selecting it and pressing Shift+Delete, and returns the
// grid row numbers it did so for. The loop moves on to r + 1 after each one, so it relies on a
// rejected row keeping its place.
std::vector<int> Journey::RejectFocalMechanismRows(frmOrvaneProcessingSheet& p) {
  namespace pg = ProcessingGridColumns;
  auto& grid = p.Ctl<forms::Grid>("DataNew");
  std::vector<int> rows;
  for (int r = pg::kFirstDataRow; r <= pg::LastDataRow(grid); ++r) {
    const std::string type = grid.TextMatrix(r, pg::colType);
    if (type != "5" && type != "6" && type != "7") continue;
    // ClickCell does not scroll and fails for a cell out of view, so the row is brought to the top
    // first.
    grid.TopRow(r);
    Settle();
    ClickCell(p, "DataNew", r, pg::colId);
    Key(Qt::Key_Delete, Qt::ShiftModifier, Table(p, "DataNew"));
    rows.push_back(r);
  }
  return rows;
}

// TickNode toggles, so a node is clicked only while it is unticked. The state is read afresh for
// each key, from the root down, because ticking one node may change the next.
void Journey::TickSampleSubsets(frmOrvaneProcessingSheet& p) {
  for (const char* key : {"Root", "Set1", "Subset1,0"})
    if (!NodeTicked(p, "tvwSubsetManager", key)) TickNode(p, "tvwSubsetManager", key);
  // Click asserts that a control is visible and enabled, so the button is tested first and left
  // alone when there is nothing to press.
  if (Widget(p, "cmdUpdate")->isVisible() && Widget(p, "cmdUpdate")->isEnabled()) Click(p, "cmdUpdate");
}

frmOrvaneProcessingSheet* Journey::OpenSampleInProcessing() {
  // Registered before Start, because the window may open inside Start or the menu command, which
  // then does not return until Poll has answered it.
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(Sample());
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  // Null is passed on to the caller if the worksheet did not open; StartInProcessing throws in
  // that case and does not tick any subsets.
  if (p) TickSampleSubsets(*p);
  return p;
}

// Here screen is the size given to the main frame's window. The frame goes back to normal first,
// since a maximised window does not keep a size set by hand, and the sheet is maximised last so
// that it fills the new size.
void Journey::MaximisedInWindowOf(forms::Form& sheet, QSize screen) {
  Frame().WindowState(forms::vbNormal);
  Settle(50);
  Window(Frame())->resize(screen);
  Settle(50);
  sheet.WindowState(forms::vbMaximized);
  Settle(50);
}

// The same way into the worksheet as OpenSampleInProcessing, but for a file of the caller's choice
// and with the subset ticks left as they are.
frmOrvaneProcessingSheet& Journey::StartInProcessing(const std::string& path) {
  OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
  Start(path);
  ChooseMenu({"Tools", "Processing Worksheet"});
  Settle(50);
  frmOrvaneProcessingSheet* p = ProcessingSheet();
  if (!p) throw std::runtime_error("the processing worksheet did not open");
  return *p;
}

// --- files ------------------------------------------------------------------------------------

std::string Journey::Sample(const std::string& name) const {
  // The journey works on a copy in its own folder, so it may save over it. Asking again for the
  // same name brings back the original content.
  const auto p = dir_ / name;
  std::filesystem::copy_file(std::filesystem::path(ORVANE_EXAMPLES) / "sample.ovx", p,
                             std::filesystem::copy_options::overwrite_existing);
  return p.string();
}

std::string Journey::GeneratedFile(const std::string& name, int rows) const {
  // The process id in the name keeps parallel test processes from writing the same file before it
  // is moved.
  const std::string made = datasheet_bench::WriteDataFile("orvane_journey_" + std::to_string(::getpid()) + name,
                                                          rows, &GeneratedRow);
  const auto p = dir_ / name;
  // Renaming moves the file without leaving a second copy, but works only if both places are on
  // the same file system; otherwise it throws.
  std::filesystem::rename(made, p);
  return p.string();
}

std::string Journey::ReadFile(const std::string& path) const {
  // Binary mode keeps line ends as they are on disk, so comparisons are byte for byte. A file that
  // cannot be opened reads as an empty string.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// --- finding widgets --------------------------------------------------------------------------

QtFormView& Journey::View(const forms::Form& form) const {
  // A form gets its window when loaded forms are attached, which Settle does. A form loaded a
  // moment ago may therefore need a Settle before it is looked up.
  QtFormView* v = QtBackend::ViewOf(form);
  if (!v) throw std::runtime_error("form " + form.Name() + " has no window");
  return *v;
}

QWidget* Journey::Window(const forms::Form& form) const { return View(form).Window(); }

// Never returns null: a missing control and one without a widget each throw with their own
// message. The index picks one member of a group of controls sharing a name.
QWidget* Journey::Widget(const forms::Form& form, const std::string& control, int index) const {
  forms::Control* c = form.Find(control, index);
  if (!c) throw std::runtime_error(form.Name() + " has no control " + control + "(" + std::to_string(index) + ")");
  QtControlView* v = View(form).ViewOf(*c);
  if (!v || !v->Widget()) throw std::runtime_error(control + " has no widget");
  return v->Widget();
}

QTableView* Journey::Table(const forms::Form& form, const std::string& grid) const {
  auto* v = dynamic_cast<QtGridView*>(View(form).ViewOf(*form.Find(grid)));
  if (!v) throw std::runtime_error(grid + " is no grid");
  return v->Table();
}

QTreeWidget* Journey::Tree(const forms::Form& form, const std::string& tree) const {
  auto* v = dynamic_cast<QtTreeView*>(View(form).ViewOf(*form.Find(tree)));
  if (!v) throw std::runtime_error(tree + " is no tree");
  return v->Tree();
}

QMenuBar* Journey::MenuBar() const {
  // Null only if the frame's window is no QMainWindow. A main window without a menu bar creates an
  // empty one when asked.
  auto* w = qobject_cast<QMainWindow*>(View(Frame()).Window());
  return w ? w->menuBar() : nullptr;
}

// --- acting -----------------------------------------------------------------------------------

void Journey::Settle(int ms) {
  // Spins for at least ms milliseconds, and at least once even for 0, then makes five more rounds.
  // Poll runs from these loops too, so any call to Settle may carry out a modal step before it
  // returns.
  QElapsedTimer t;
  t.start();
  // The event loop gives loaded forms their windows before it waits; processEvents never waits.
  do {
    QApplication::sendPostedEvents();
    QApplication::processEvents(QEventLoop::AllEvents, 20);
    QtBackend::AttachLoadedForms();
  } while (t.elapsed() < ms);
  // Queued work may queue more (a menu's handler runs once its menu has closed).
  for (int i = 0; i < 5; ++i) {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    QtBackend::AttachLoadedForms();
  }
}

void Journey::Click(QWidget* w, QPoint at, Qt::MouseButton button) {
  ASSERT_NE(w, nullptr);
  // The point (-1, -1) stands for "no position given" and means the centre of the widget.
  if (at == QPoint(-1, -1)) at = w->rect().center();
  QTest::mouseClick(w, button, Qt::NoModifier, at);
  Settle();
}

void Journey::Click(const forms::Form& form, const std::string& control, int index) {
  // Visibility and enabling are checked here because a user could not click a hidden or greyed
  // control. The overload that takes a widget makes no such check.
  QWidget* w = Widget(form, control, index);
  ASSERT_TRUE(w->isVisible()) << control << " is not visible";
  ASSERT_TRUE(w->isEnabled()) << control << " is not enabled";
  Click(w);
}

void Journey::DoubleClick(QWidget* w, QPoint at) {
  QTest::mouseDClick(w, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
}

// Follows the dialog's own order: paste, start step 3, draw, validate. The picture widget is
// returned so that the journey can go on working in it.
QWidget* Journey::PasteAndDefineNet(const forms::Form& dig) {
  const QImage img = testsupport::NetPicture();
  // The clipboard must hold the image before the paste button is pressed.
  QApplication::clipboard()->setImage(img);
  Click(dig, "cmdPaste");
  QWidget* pic = Widget(dig, "PicCtl");
  EXPECT_TRUE(pic->isVisible()) << "the pasted net is not shown";
  Click(dig, "cmdStep3Start");
  Drag(pic, QPoint(170, 170), QPoint(320, 170));
  Click(dig, "cmdStep3Validate");
  return pic;
}

// Sends evenly spaced moves between press and release, the last one exactly at the end point. From
// x = 170 to 320 in 5 steps they fall at 200, 230, 260, 290 and 320.
void Journey::Drag(QWidget* w, QPoint from, QPoint to, int steps) {
  QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, from);
  for (int i = 1; i <= steps; ++i) {
    const QPoint p = from + (to - from) * i / steps;
    // A move names no button as its cause but lists the left one as held, which is how a widget
    // tells dragging from hovering.
    QMouseEvent move(QEvent::MouseMove, p, w->mapToGlobal(p), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
  }
  QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, to);
  Settle();
}

void Journey::ClickButton(QWidget* dialog, const QString& text) {
  ASSERT_NE(dialog, nullptr);
  // Hidden buttons are passed over, since a dialog may keep buttons it does not show. After the
  // click neither the button nor the dialog is touched, as both may be gone.
  for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
    if (b->isVisible() && Plain(b->text()) == text) {
      ASSERT_TRUE(b->isEnabled()) << text.toStdString() << " is disabled";
      QTest::mouseClick(b, Qt::LeftButton);
      return;  // no settling: the modal loop may have ended with the click
    }
  FAIL() << "no button \"" << text.toStdString() << "\" in " << dialog->windowTitle().toStdString();
}

void Journey::Key(Qt::Key key, Qt::KeyboardModifiers mods, QWidget* to) {
  // Without a target the key goes to the widget that has the focus, as from a real keyboard.
  QWidget* w = to ? to : QApplication::focusWidget();
  ASSERT_NE(w, nullptr) << "no widget has the focus";
  QTest::keyClick(w, key, mods);
  Settle();
}

void Journey::Type(const QString& text, QWidget* to) {
  for (QChar ch : text) {
    // The focus is looked up again for each character, so the rest of the text follows if the
    // first key opens an editor. Only Latin-1 characters can be typed this way.
    QWidget* w = to ? to : QApplication::focusWidget();
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    QTest::keyClick(w, ch.toLatin1());
    Settle();
  }
}

// Opens every menu on the way and returns the one that holds the last entry, which it neither
// looks up nor clicks. For {"A", "B", "C"} it opens A, then B, and returns B's menu.
QMenu* Journey::OpenMenuPath(const QStringList& path) {
  QMenuBar* bar = MenuBar();
  if (!bar || path.isEmpty()) return nullptr;
  QAction* top = FindAction(bar->actions(), path.front());
  if (!top || !top->menu()) return nullptr;
  QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->actionGeometry(top).center());
  QApplication::processEvents();
  QMenu* menu = top->menu();
  // Stops one short of the end of the path. Each submenu gets up to a second (100 waits of 10 ms)
  // to appear; whether the last one did is checked by ChooseMenu.
  for (int i = 1; i + 1 < path.size(); ++i) {
    QAction* a = FindAction(menu->actions(), path[i]);
    if (!a || !a->menu() || !a->isEnabled()) return nullptr;
    QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, menu->actionGeometry(a).center());
    QApplication::processEvents();
    // A submenu opens on a timer of its parent menu.
    for (int k = 0; k < 100 && !a->menu()->isVisible(); ++k) QTest::qWait(10);
    menu = a->menu();
  }
  return menu;
}

// Runs the command at the end of the path with real clicks. If the command opens a modal window
// this call returns only once the window has closed, so its step has to be queued beforehand.
void Journey::ChooseMenu(const QStringList& path) {
  const std::string where = path.join(" > ").toStdString();
  if (std::getenv("ORVANE_JOURNEY_TRACE")) std::fprintf(stderr, "journey: menu %s\n", where.c_str());
  if (path.size() == 1) {
    // A command of the bar itself: the pointer rests on its title, and a click runs it.
    QMenuBar* bar = MenuBar();
    ASSERT_NE(bar, nullptr);
    QAction* a = FindAction(bar->actions(), path.front());
    ASSERT_NE(a, nullptr) << where << " is missing; the bar shows " << MenuBarEntries().join(", ").toStdString();
    ASSERT_TRUE(a->isEnabled()) << where << " is disabled";
    const QPoint at = bar->actionGeometry(a).center();
    QTest::mouseMove(bar, at);
    QApplication::processEvents();
    // Confirms that the point belongs to the intended title, so that a wrong layout is reported
    // instead of running a neighbouring command.
    ASSERT_EQ(bar->actionAt(at), a) << "the pointer on " << where << " rests elsewhere";
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, at);
    Settle();
    return;
  }
  QMenu* menu = OpenMenuPath(path);
  ASSERT_NE(menu, nullptr) << "no menu on the way to " << where << "; the bar shows "
                           << MenuBarEntries().join(", ").toStdString();
  ASSERT_TRUE(menu->isVisible()) << "the menu of " << where << " did not open";
  QAction* a = FindAction(menu->actions(), path.back());
  if (!a || !a->isEnabled()) {
    // Menus are closed before the failure is reported, because an open popup catches the mouse and
    // would swallow later clicks.
    menu->close();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) m->close();
    Settle();
    // The last entry is cut from the path, so the message lists what the menu around it offers.
    FAIL() << where << (a ? " is disabled" : " is missing") << "; the menu shows "
           << MenuEntries(path.mid(0, path.size() - 1)).join(", ").toStdString();
  }
  // The pointer rests on the item first, as a hand does; the item under it must be the one meant.
  const QPoint at = menu->actionGeometry(a).center();
  QTest::mouseMove(menu, at);
  QApplication::processEvents();
  QAction* hit = menu->actionAt(at);
  // Clicking now would run another command, so the menu is closed and the mismatch reported.
  if (hit != a) {
    menu->close();
    Settle();
    FAIL() << "the pointer on " << where << " rests on " << (hit ? Plain(hit->text()).toStdString() : "nothing");
  }
  QTest::mouseClick(menu, Qt::LeftButton, Qt::NoModifier, at);
  Settle();
}

QStringList Journey::MenuBarEntries() const {
  QStringList out;
  if (QMenuBar* bar = MenuBar())
    for (QAction* a : bar->actions())
      if (a->isVisible() && !a->isSeparator()) out << Plain(a->text());
  return out;
}

// Walks the actions without opening any menu, so entries that a program fills in only when a menu
// is about to show are not refreshed. A path that leads nowhere gives an empty list, just like an
// empty menu.
QStringList Journey::MenuEntries(const QStringList& path) const {
  QStringList out;
  QMenuBar* bar = MenuBar();
  if (!bar || path.isEmpty()) return out;
  QAction* a = FindAction(bar->actions(), path.front());
  for (int i = 1; a && i < path.size(); ++i) a = a->menu() ? FindAction(a->menu()->actions(), path[i]) : nullptr;
  if (!a || !a->menu()) return out;
  for (QAction* x : a->menu()->actions())
    if (x->isVisible() && !x->isSeparator()) out << Plain(x->text());
  return out;
}

// False means either missing or disabled. Only the last entry's own state counts, not that of the
// menus leading to it.
bool Journey::MenuEnabled(const QStringList& path) const {
  QMenuBar* bar = MenuBar();
  if (!bar || path.isEmpty()) return false;
  QAction* a = FindAction(bar->actions(), path.front());
  for (int i = 1; a && i < path.size(); ++i) a = a->menu() ? FindAction(a->menu()->actions(), path[i]) : nullptr;
  return a && a->isEnabled();
}

void Journey::ClickTab(const forms::Form& form, const std::string& tabStrip, int tab) {
  // findChild searches below the control's widget, so the tab bar has to be a descendant of it.
  // Tabs are counted from 0.
  QTabBar* bar = Widget(form, tabStrip)->findChild<QTabBar*>();
  ASSERT_NE(bar, nullptr) << tabStrip << " shows no tabs";
  ASSERT_LT(tab, bar->count()) << tabStrip << " has " << bar->count() << " tabs";
  ASSERT_TRUE(bar->isVisible()) << tabStrip << " is not visible";
  Click(bar, bar->tabRect(tab).center());
}

namespace {
// Goes from the key to the form's tree node and from there to the Qt item. Any missing link gives
// null, including a null view, so callers may pass on an unchecked cast.
QTreeWidgetItem* ItemOfKey(QtTreeView* v, const forms::Form& form, const std::string& tree,
                           const std::string& key) {
  auto* model = dynamic_cast<forms::TreeView*>(form.Find(tree));
  forms::TreeNode* n = model ? model->Node(key) : nullptr;
  return n && v ? v->ItemOf(*n) : nullptr;
}
}  // namespace

// Clicks the painted check box instead of setting the state, so the program receives the same
// events as from a user. The click toggles: a node already ticked loses its tick.
void Journey::TickNode(const forms::Form& form, const std::string& tree, const std::string& key) {
  auto* v = dynamic_cast<QtTreeView*>(View(form).ViewOf(*form.Find(tree)));
  QTreeWidgetItem* item = ItemOfKey(v, form, tree, key);
  ASSERT_NE(item, nullptr) << "no node " << key << " in " << tree;
  QTreeWidget* q = v->Tree();
  // Must come before the rectangle is read, as that is in viewport coordinates and changes with
  // scrolling.
  q->scrollToItem(item);
  const QRect r = q->visualItemRect(item);
  ASSERT_FALSE(r.isEmpty()) << "node " << key << " is not shown";
  // Where the style draws the check box of the item.
  QStyleOptionViewItem opt;
  opt.initFrom(q);
  opt.rect = r;
  // The style reserves room for a check box only if the option says there is one; the text flag
  // makes it lay out the label beside it.
  opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
  opt.text = item->text(0);
  opt.widget = q;
  QRect box = q->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, q);
  // Used when the style gives no rectangle: a strip 14 pixels wide, 2 pixels in from the left
  // edge. For an item at x = 40 it covers 42 to 55 and the click lands at 48.
  if (box.isEmpty()) box = QRect(r.left() + 2, r.top(), 14, r.height());
  QTest::mouseClick(q->viewport(), Qt::LeftButton, Qt::NoModifier, box.center());
  Settle();
}

// Opens a closed node and closes an open one. With the item starting at x = 40 and an indentation
// of 20, the click lands at x = 30, half a level to its left.
void Journey::ToggleExpand(const forms::Form& form, const std::string& tree, const std::string& key) {
  auto* v = dynamic_cast<QtTreeView*>(View(form).ViewOf(*form.Find(tree)));
  QTreeWidgetItem* item = ItemOfKey(v, form, tree, key);
  ASSERT_NE(item, nullptr) << "no node " << key << " in " << tree;
  QTreeWidget* q = v->Tree();
  q->scrollToItem(item);
  const QRect r = q->visualItemRect(item);
  // The expand arrow sits in the indentation just left of the item.
  QTest::mouseClick(q->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(r.left() - q->indentation() / 2, r.center().y()));
  Settle();
}

// Clicks 4 pixels inside the right edge of the item, away from the expand arrow and the check box,
// so the node is selected without changing its tick.
void Journey::ClickNode(const forms::Form& form, const std::string& tree, const std::string& key) {
  auto* v = dynamic_cast<QtTreeView*>(View(form).ViewOf(*form.Find(tree)));
  QTreeWidgetItem* item = ItemOfKey(v, form, tree, key);
  ASSERT_NE(item, nullptr) << "no node " << key << " in " << tree;
  QTreeWidget* q = v->Tree();
  q->scrollToItem(item);
  const QRect r = q->visualItemRect(item);
  QTest::mouseClick(q->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.right() - 4, r.center().y()));
  Settle();
}

// Does not scroll: a cell outside the viewport fails the assertion, so the caller has to bring the
// row into view first.
void Journey::ClickCell(const forms::Form& form, const std::string& grid, int row, int col) {
  auto* v = dynamic_cast<QtGridView*>(View(form).ViewOf(*form.Find(grid)));
  ASSERT_NE(v, nullptr) << grid << " is no grid";
  const QPoint p = v->CellCentre(row, col);
  ASSERT_TRUE(v->Table()->viewport()->rect().contains(p)) << "cell " << row << "," << col << " is not in view";
  QTest::mouseClick(v->Table()->viewport(), Qt::LeftButton, Qt::NoModifier, p);
  Settle();
}

void Journey::ClickScrollArrow(const forms::Form& form, const std::string& bar, int index, bool towardsMax) {
  auto* q = qobject_cast<QScrollBar*>(Widget(form, bar, index));
  ASSERT_NE(q, nullptr) << bar << " is no scroll bar";
  ASSERT_TRUE(q->isVisible()) << bar << " is not visible";
  // The option is filled in by hand because QScrollBar's own initStyleOption is protected. The
  // style needs these values to place the arrows as it does when painting.
  QStyleOptionSlider opt;
  opt.initFrom(q);
  opt.orientation = q->orientation();
  opt.minimum = q->minimum();
  opt.maximum = q->maximum();
  opt.sliderPosition = q->sliderPosition();
  opt.sliderValue = q->value();
  opt.singleStep = q->singleStep();
  opt.pageStep = q->pageStep();
  opt.upsideDown = q->invertedAppearance();
  if (q->orientation() == Qt::Horizontal) opt.state |= QStyle::State_Horizontal;
  // A bar whose larger end is at the top (a spinner) steps up towards larger values.
  const bool addLine = towardsMax != q->invertedAppearance();
  const QRect arrow = q->style()->subControlRect(
      QStyle::CC_ScrollBar, &opt, addLine ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, q);
  // Some styles draw scroll bars without arrows; the rectangle is then empty and there is nothing
  // to click.
  ASSERT_FALSE(arrow.isEmpty()) << bar << " shows no arrow";
  Click(q, arrow.center());
}

QPoint Journey::PicturePoint(const forms::Form& form, const std::string& picture, int index, float x,
                             float y) const {
  auto& box = form.Ctl<forms::PictureBox>(picture, index);
  auto* frame = qobject_cast<QFrame*>(Widget(form, picture, index));
  // The drawing surface begins inside the frame's border, so the border is added to reach widget
  // coordinates. With an origin of (2, 2), a surface position of 10.6 pixels becomes 2 + 11 = 13.
  const QPoint origin = frame ? frame->contentsRect().topLeft() : QPoint();
  ::Picture& s = box.Surface();
  return origin + QPoint(static_cast<int>(std::lround(s.ToPixelX(x))), static_cast<int>(std::lround(s.ToPixelY(y))));
}

// --- reading back -----------------------------------------------------------------------------

QString Journey::Text(const forms::Form& form, const std::string& control, int index) const {
  // Returns the text as it was set, so captions of buttons, labels and group boxes keep their '&'.
  // A widget of any other kind throws.
  QWidget* w = Widget(form, control, index);
  if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
  if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
  if (auto* e = qobject_cast<QPlainTextEdit*>(w)) return e->toPlainText();
  if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
  if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
  if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
  throw std::runtime_error(control + " shows no text");
}

QString Journey::CellText(const forms::Form& form, const std::string& grid, int row, int col) const {
  auto* v = dynamic_cast<QtGridView*>(View(form).ViewOf(*form.Find(grid)));
  if (!v) throw std::runtime_error(grid + " is no grid");
  // Looks up the cell at the point where the view draws it, so the result is the displayed text.
  // No cell at that point gives an empty string, the same as a cell without text.
  const QModelIndex i = v->Table()->indexAt(v->CellCentre(row, col));
  return i.isValid() ? i.data(Qt::DisplayRole).toString() : QString();
}

// A partly ticked node counts as ticked, and a missing node as unticked. NodePartlyTicked tells
// the two ticked states apart.
bool Journey::NodeTicked(const forms::Form& form, const std::string& tree, const std::string& key) const {
  auto* v = dynamic_cast<QtTreeView*>(View(form).ViewOf(*form.Find(tree)));
  QTreeWidgetItem* item = ItemOfKey(v, form, tree, key);
  return item && item->checkState(0) != Qt::Unchecked;
}

bool Journey::NodePartlyTicked(const forms::Form& form, const std::string& tree, const std::string& key) const {
  auto* v = dynamic_cast<QtTreeView*>(View(form).ViewOf(*form.Find(tree)));
  QTreeWidgetItem* item = ItemOfKey(v, form, tree, key);
  return item && item->checkState(0) == Qt::PartiallyChecked;
}

// The widget paints itself into the image, so other windows lying over it do not show up.
QImage Journey::Grab(QWidget* w) const { return w->grab().toImage(); }

QImage Journey::Grab(const forms::Form& form, const std::string& control, int index) const {
  return Grab(Widget(form, control, index));
}

// Counts pixels that differ from the background in red, green or blue. Alpha is masked off, so
// 0xffffffff and 0x00ffffff are the same white; the pale edge pixels of smoothed lines count as
// ink too.
int Journey::InkPixels(const QImage& image, QRgb background) {
  int n = 0;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) n += (line[x] & 0xffffff) != (background & 0xffffff);
  }
  return n;
}

// Counts distinct colours without alpha. Every in-between shade of a smoothed edge is one more, so
// tests do better with limits than with exact numbers. An empty image gives 0.
int Journey::Colours(const QImage& image) {
  std::set<QRgb> seen;
  const QImage img = image.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < img.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x) seen.insert(line[x] & 0xffffff);
  }
  return static_cast<int>(seen.size());
}

void Journey::Shot(const forms::Form& form, const std::string& name) const {
  const char* env = std::getenv("ORVANE_JOURNEY_SHOTS");
  // The environment variable overrides the folder compiled in under the same name; set but empty,
  // it counts as not set.
  const std::filesystem::path folder = env && *env ? env : ORVANE_JOURNEY_SHOTS;
  std::filesystem::create_directories(folder);
  std::string file = std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                     name + ".png";
  // A parameterised journey's name ends in "/<n>": one file in the folder all the same.
  std::replace(file.begin(), file.end(), '/', '_');
  Window(form)->grab().save(QString::fromStdString((folder / file).string()));
}

// --- modal windows ----------------------------------------------------------------------------

void Journey::OnModal(const QString& title, std::function<void(QWidget*)> act) {
  // Steps are used up in the order they were queued, one per modal window; the title needs to be
  // only a part of the window's title.
  modalSteps_.push_back({title, std::move(act)});
}

// Only queues the answer; the caller then starts the command that opens the dialog. The path is
// captured by value because the step runs after this function has returned.
void Journey::SaveGraphicsAsSvg(const std::string& path) {
  OnModal("Save selected graphic(s) As", [path](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr) << "not a file dialog: " << w->windowTitle().toStdString();
    for (const QString& f : dialog->nameFilters())
      if (f.contains("*.svg")) dialog->selectNameFilter(f);
    // While the visible name field has the focus, QFileDialog's selectFile does not overwrite its
    // text, so the focus is taken away first.
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit")) name->clearFocus();
    dialog->selectFile(QString::fromStdString(path));
    for (QAbstractButton* b : dialog->findChildren<QAbstractButton*>())
      if (b->isVisible() && b->text().remove('&') == "Save") {
        QTest::mouseClick(b, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no Save button";
  });
}

void Journey::OnEveryModal(const QString& title, std::function<void(QWidget*)> act) {
  // Answers every matching window until StopAnswering removes it. Poll tries these before the
  // queued steps, and the earliest registered match wins.
  standing_.push_back({title, std::move(act)});
}

void Journey::StopAnswering(const QString& title) {
  // Compares the whole title as it was registered, whereas Poll matches parts of window titles.
  // Queued steps are not affected.
  std::erase_if(standing_, [&](const ModalStep& s) { return s.title == title; });
}

// Finds out whether the active modal window is new, being answered or left open after its answer,
// and gives each new one to exactly one step. It can run again inside itself, since a step may
// pump events or open another modal window.
void Journey::Poll() {
  if (!polling_ || current != this) return;
  // The next poll is due whatever the step does (a step may open a modal loop of its own).
  QTimer::singleShot(20, pollTimers_.get(), [this] { Poll(); });
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal || !modal->isVisible()) {
    // With no modal window the memory is cleared, so the same dialog object opened later counts as
    // new.
    lastModal_ = nullptr;
    unansweredTicks_ = 0;
    return;
  }
  // The count of shown windows tells a dialog that was closed and shown again between two polls
  // from one that simply stayed open.
  if (modal == lastModal_.data() && windowsShown_ == shownAtAnswer_) {
    // Its step is still at work (waiting for what it needs): the window is being answered.
    if (modal == answering_.data()) return;
    // Still open after its step: it closes through queued work, or it waits for no one.
    if (++unansweredTicks_ == 250) {
      // 250 polls at 20 ms make about five seconds. The counter runs on past 250, so the failure
      // is reported once, and closing the window frees the code blocked behind it.
      ADD_FAILURE() << "modal window \"" << modal->windowTitle().toStdString() << "\" stayed open";
      modal->close();
    }
    return;
  }
  // Noted before the step runs, so that polls firing during the step recognise the window and do
  // not answer it twice.
  lastModal_ = modal;
  shownAtAnswer_ = windowsShown_;
  unansweredTicks_ = 0;
  modalsSeen_ << modal->windowTitle();
  if (std::getenv("ORVANE_JOURNEY_TRACE"))
    std::fprintf(stderr, "journey: modal %s\n", modal->windowTitle().toStdString().c_str());
  // While a step answers, the polls it lets run count no ticks against its window (a window
  // its answer opens is watched as any other).
  struct Answering {
    // A reference to the journey's answering_, restored from outer on leaving. If the step for
    // window A opens B, answering_ is B while B is answered and A again afterwards. Inside this
    // struct the name hides the global current.
    QPointer<QWidget>& current;
    QPointer<QWidget> outer;
    Answering(QPointer<QWidget>& answering, QWidget* window) : current(answering), outer(answering) {
      current = window;
    }
    ~Answering() { current = outer; }
  } answering{answering_, modal};
  for (const ModalStep& s : standing_)
    if (modal->windowTitle().contains(s.title)) {
      const auto act = s.act;  // the answer may change the standing answers
      act(modal);
      return;
    }
  if (modalSteps_.empty()) {
    const auto* box = qobject_cast<QMessageBox*>(modal);
    ADD_FAILURE() << "unexpected modal window \"" << modal->windowTitle().toStdString() << "\""
                  << (box ? " saying \"" + box->text().toStdString() + "\"" : std::string());
    // The window has to go even though nobody expected it, or the code that opened it would never
    // return. Escape lets a dialog take its normal cancel path, and close is the fallback.
    QTest::keyClick(modal, Qt::Key_Escape);
    if (modal->isVisible()) modal->close();
    return;
  }
  // Taken off the queue before it runs, so a poll nested in the step gets the next one, and the
  // step may queue more.
  ModalStep step = std::move(modalSteps_.front());
  modalSteps_.pop_front();
  // EXPECT rather than ASSERT: the step still runs on a wrong title, so the window gets an answer
  // and the test can go on.
  EXPECT_TRUE(modal->windowTitle().contains(step.title))
      << "modal window \"" << modal->windowTitle().toStdString() << "\" where \"" << step.title.toStdString()
      << "\" was expected";
  step.act(modal);
}

// QFileSystemModel lists folders on a thread of its own and delivers the rows through events, so
// they have to be pumped. With no file name any row will do, so the folder must not be empty; a
// named file must be one the dialog lists. A dialog without such a model is not waited for.
void WaitForFolderListed(QFileDialog& dialog, const QString& folder, const QString& file) {
  if (auto* model = dialog.findChild<QFileSystemModel*>()) {
    auto listed = [&] {
      // Looked up again on each pass, since a model index must not be kept while the model
      // changes.
      const QModelIndex parent = model->index(folder);
      const int rows = model->rowCount(parent);
      if (file.isEmpty()) return rows > 0;
      for (int r = 0; r < rows; ++r)
        if (model->fileName(model->index(r, 0, parent)) == file) return true;
      return false;
    };
    // However long the listing takes (a sanitized build is many times slower): the caller has
    // opened the folder, so it comes.
    while (!listed()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(5);
    }
  }
  // One more round delivers what the arrival of the last rows has queued, so the dialog is up to
  // date when the caller goes on.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}
