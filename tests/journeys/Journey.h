#pragma once
// Journeys: the program started as main() starts it (the real main frame, the Qt backend, a fresh
// settings folder), driven through its real widgets with QTest mouse and key events, and read
// back from what the widgets show.
//
// A journey is a test of the fixture Journey:
//
//   TEST_F(Journey, SomeRoad) {
//     OnModal("General Options", [this](QWidget* w) { ClickButton(w, "OK"); });
//     Start(Sample());                        // the command line names the sample
//     ChooseMenu({"File", "Close"});          // through the real menu bar and menu
//     EXPECT_EQ(MenuBarEntries(), (QStringList{"File", "Tools", "Window", "Help"}));
//   }
//
// Controls are found by the names and indexes of the control model (Widget(form, "cmdOK")); forms
// by their names (FormNamed("frmOrvaneProcessingSheet")). Every action settles the event loop
// (queued handlers, repaints) before it returns. Modal windows (message boxes, file dialogs,
// modal forms) are answered by the OnModal steps in the order they were given; a modal window
// nobody answers fails the journey and is closed. Any Qt warning fails the journey, except those
// in the table of the system's own messages (Journey.cpp). ORVANE_JOURNEY_TRACE=1 in the
// environment logs each menu command and modal window on stderr.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Texts as they read in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '{' << l.join(", ").toStdString() << '}'; }

class QFileDialog;
// A file dialog lists its folder in a thread of its own and, once it is listed, selects the name it
// was opened with; a user types or picks after that, so a journey waits for the listing too. With
// a file name it waits until that file is listed (a folder listed before the file was written
// holds other files already).
void WaitForFolderListed(QFileDialog& dialog, const QString& folder, const QString& file = {});

class QAbstractButton;
class QMenu;
class QMenuBar;
class QTableView;
class QTreeWidget;
class QWidget;
class QtFormView;
class QtGridView;
class QtTreeView;
class frmMDIOrvane;
class frmOrvaneDataSheet;
class frmOrvaneProcessingSheet;
namespace forms {
class Form;
class Control;
}  // namespace forms

class Journey : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // --- the program --------------------------------------------------------------------------
  // Starts the program as main() does, with `path` (when not empty) on the command line. It
  // returns once Main has returned (a first-start options dialog is answered by an OnModal step).
  void Start(const std::string& path = "");
  frmMDIOrvane& Frame() const;
  // The loaded form of that name (the first one found), nullptr when none is loaded.
  forms::Form* FindForm(const std::string& name) const;
  forms::Form& FormNamed(const std::string& name) const;  // fails the journey when none
  // The data worksheets and processing worksheets loaded now.
  std::vector<frmOrvaneDataSheet*> DataSheets() const;
  frmOrvaneProcessingSheet* ProcessingSheet() const;
  // Root, set 1 and subset 1,0 of the sample ticked by clicks, then Update when it waits.
  void TickSampleSubsets(frmOrvaneProcessingSheet& p);
  // The focal mechanisms' rows (types 5 to 7) of the processing grid rejected one by one, each by a
  // click on its Id and Shift+Delete; returns the rows rejected.
  std::vector<int> RejectFocalMechanismRows(frmOrvaneProcessingSheet& p);
  // A first start on the sample, the options answered OK, its processing worksheet opened from
  // the Tools menu and every subset ticked; nullptr when the worksheet did not open.
  frmOrvaneProcessingSheet* OpenSampleInProcessing();
  // The main window at `screen` size, not maximised, and `sheet` maximised inside it.
  void MaximisedInWindowOf(forms::Form& sheet, QSize screen);
  // A first start on path, the options answered OK, and its processing worksheet opened from the
  // Tools menu; fails the journey (throws) when the worksheet did not open.
  frmOrvaneProcessingSheet& StartInProcessing(const std::string& path);

  // --- files ----------------------------------------------------------------------------------
  // A copy of the bundled sample in the journey's folder.
  std::string Sample(const std::string& name = "sample.ovx") const;
  // A generated own data file of `rows` fault-slip data (faults with their slip lines).
  std::string GeneratedFile(const std::string& name, int rows) const;
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string ReadFile(const std::string& path) const;

  // --- finding widgets ----------------------------------------------------------------------
  QtFormView& View(const forms::Form& form) const;
  QWidget* Window(const forms::Form& form) const;  // the form's main window or MDI sub-window
  QWidget* Widget(const forms::Form& form, const std::string& control, int index = -1) const;
  QTableView* Table(const forms::Form& form, const std::string& grid) const;
  QTreeWidget* Tree(const forms::Form& form, const std::string& tree) const;
  QMenuBar* MenuBar() const;  // the main frame's

  // --- acting -------------------------------------------------------------------------------
  // Runs queued work and repaints until nothing is left (and at least `ms` milliseconds).
  void Settle(int ms = 0);
  void Click(QWidget* w, QPoint at = QPoint(-1, -1), Qt::MouseButton button = Qt::LeftButton);
  void Click(const forms::Form& form, const std::string& control, int index = -1);
  void DoubleClick(QWidget* w, QPoint at);
  // A press, moves in `steps` and a release: a drag with the left button.
  void Drag(QWidget* w, QPoint from, QPoint to, int steps = 8);
  // In the open digitiser: a picture of a net (radius 150 px about (170, 170)) copied to the
  // clipboard, pasted, and its centre and border clicked in step 3, then validated. Returns the
  // picture's widget.
  QWidget* PasteAndDefineNet(const forms::Form& digitiser);
  // A push button (or check box, option button) of a Qt dialog by its text, '&' ignored.
  void ClickButton(QWidget* dialog, const QString& text);
  // Keys go to the widget that has the focus (or `to` when given).
  void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, QWidget* to = nullptr);
  void Type(const QString& text, QWidget* to = nullptr);
  // Chooses a menu item through the real menu bar and menus: {"File", "Close"}, or a command
  // of the bar itself: {"Optimize"}. Fails the journey when an entry is missing, hidden or
  // disabled.
  void ChooseMenu(const QStringList& path);
  // The visible entries of the menu bar, or of the menu at `path`, '&' removed.
  QStringList MenuBarEntries() const;
  QStringList MenuEntries(const QStringList& path) const;
  bool MenuEnabled(const QStringList& path) const;
  // A tab header of a tab strip control, by its position (0 first).
  void ClickTab(const forms::Form& form, const std::string& tabStrip, int tab);
  // The check box, the expand arrow and the text of a tree node, by the node's key.
  void TickNode(const forms::Form& form, const std::string& tree, const std::string& key);
  void ToggleExpand(const forms::Form& form, const std::string& tree, const std::string& key);
  void ClickNode(const forms::Form& form, const std::string& tree, const std::string& key);
  // A grid cell by its grid row and column (fixed rows and columns counted).
  void ClickCell(const forms::Form& form, const std::string& grid, int row, int col);
  // One click on an arrow of a scroll bar: towards larger values (down or right) or smaller.
  void ClickScrollArrow(const forms::Form& form, const std::string& bar, int index, bool towardsMax);
  // The pixel of a picture's widget that shows the point (x, y) of the picture's scale.
  QPoint PicturePoint(const forms::Form& form, const std::string& picture, int index, float x, float y) const;

  // --- reading back -------------------------------------------------------------------------
  // The text a widget shows: a label, a text box, a button, a combo box, a frame's title.
  QString Text(const forms::Form& form, const std::string& control, int index = -1) const;
  QString CellText(const forms::Form& form, const std::string& grid, int row, int col) const;
  // A node is ticked when its box shows checked or partly checked.
  bool NodeTicked(const forms::Form& form, const std::string& tree, const std::string& key) const;
  bool NodePartlyTicked(const forms::Form& form, const std::string& tree, const std::string& key) const;
  // What the widget shows now, as pixels.
  QImage Grab(QWidget* w) const;
  QImage Grab(const forms::Form& form, const std::string& control, int index = -1) const;
  // How many pixels differ from `background` (a blank picture has none).
  static int InkPixels(const QImage& image, QRgb background);
  // How many distinct colours the image holds.
  static int Colours(const QImage& image);
  // Saves a picture of the window of a form in the journeys' folder of pictures (build folder's
  // journey-shots, or $ORVANE_JOURNEY_SHOTS), named after the journey and `name`.
  void Shot(const forms::Form& form, const std::string& name) const;

  // --- modal windows ------------------------------------------------------------------------
  // The next modal window that opens is handed to `act` (its title must contain `title`, when
  // given); steps are taken in order.
  void OnModal(const QString& title, std::function<void(QWidget*)> act);
  // Every modal window whose title contains `title` is handed to `act`, before any step, until
  // the journey ends or StopAnswering(title).
  void OnEveryModal(const QString& title, std::function<void(QWidget*)> act);
  void StopAnswering(const QString& title);
  // The next "Save selected graphic(s) As" window is answered as a user does: the SVG type, the
  // file name `path`, then its Save button.
  void SaveGraphicsAsSvg(const std::string& path);
  // The modal steps not taken yet.
  std::size_t PendingModals() const { return modalSteps_.size(); }
  // Drops the steps not taken (a window that may or may not ask).
  void ForgetModalSteps() { modalSteps_.clear(); }
  // The titles of the modal windows seen, in order.
  QStringList ModalsSeen() const { return modalsSeen_; }

  // Qt warnings seen so far (each fails the journey at its end unless Tolerate()d).
  QStringList Warnings() const { return warnings_; }
  // Tolerates warnings that contain `text` (a journey that provokes one on purpose).
  void Tolerate(const QString& text) { tolerated_ << text; }

 private:
  struct ModalStep {
    QString title;
    std::function<void(QWidget*)> act;
  };
  void Poll();
  static void MessageHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg);
  QMenu* OpenMenuPath(const QStringList& path);

  std::filesystem::path dir_;
  std::deque<ModalStep> modalSteps_;
  std::vector<ModalStep> standing_;
  QStringList modalsSeen_;
  QPointer<QWidget> lastModal_;
  // Windows shown so far, and their number when the last modal was answered: a dialog closed
  // and shown again between two polls is the same widget, and a new question all the same.
  std::unique_ptr<QObject> showCounter_;
  int windowsShown_ = 0;
  int shownAtAnswer_ = 0;
  int unansweredTicks_ = 0;
  QPointer<QWidget> answering_;  // the window whose step is under way
  bool polling_ = false;
  // The owner of the poll's timers: they end with the journey.
  std::unique_ptr<QObject> pollTimers_;
  QStringList warnings_;
  QStringList tolerated_;
  QtMessageHandler previousHandler_ = nullptr;
  std::vector<std::pair<std::string, std::string>> previousEnv_;
};
