#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <stdexcept>

#include <QFontMetrics>
#include <QInputDialog>
#include <QLineEdit>

#include "platform/qt/QtApplication.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtCursor.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtInputBox.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtSettingsStore.h"
#include "platform/qt/RasterPicture.h"
#include "platform/services/Services.h"

namespace {

class QtServices : public ::testing::Test {
 protected:
  void SetUp() override { QtApplication::Ensure(); }
};

TEST_F(QtServices, MessageBoxButtonsDefaultsAndEscape) {
  struct Case {
    int style;
    std::vector<int> answers;
    int defaultAnswer;
    QMessageBox::Icon icon;
  };
  const Case cases[] = {
      {vb::vbOKOnly, {vb::vbOK}, vb::vbOK, QMessageBox::NoIcon},
      {vb::vbYesNoCancel | vb::vbQuestion | vb::vbDefaultButton2,
       {vb::vbYes, vb::vbNo, vb::vbCancel}, vb::vbNo, QMessageBox::Question},
      {vb::vbAbortRetryIgnore | vb::vbCritical, {vb::vbAbort, vb::vbRetry, vb::vbIgnore},
       vb::vbAbort, QMessageBox::Critical},
      {vb::vbRetryCancel | vb::vbExclamation, {vb::vbRetry, vb::vbCancel}, vb::vbRetry,
       QMessageBox::Warning},
      {vb::vbOKCancel | vb::vbInformation | vb::vbDefaultButton2, {vb::vbOK, vb::vbCancel},
       vb::vbCancel, QMessageBox::Information},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    QtMessageBox::Built b = QtMessageBox::Build("File not found !", c.style, "Opening file");
    EXPECT_EQ(b.box->text(), "File not found !");
    EXPECT_EQ(b.box->windowTitle(), "Opening file");
    EXPECT_EQ(b.box->icon(), c.icon);
    std::vector<int> got;
    for (QAbstractButton* button : b.box->buttons()) got.push_back(b.answers.at(button));
    std::sort(got.begin(), got.end());
    std::vector<int> want = c.answers;
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want);
    ASSERT_NE(b.box->defaultButton(), nullptr);
    EXPECT_EQ(b.answers.at(b.box->defaultButton()), c.defaultAnswer);
    // Closed without a button: the escape answer.
    EXPECT_EQ(QtMessageBox::AnswerOf(b, c.style), vb::EscapeAnswer(c.style));
  }
  EXPECT_EQ(QtMessageBox::Build("x", 0, "").box->windowTitle(), QApplication::applicationName());
}

// A question with a short text and a long title is wide enough for its title bar to show the
// title whole (its bold text, the icon and the three buttons).
TEST_F(QtServices, QuestionsKeepTheirTitlesWhole) {
  const QString title = "Definition of a new solution";
  QFont bold = QApplication::font();
  bold.setBold(true);
  const int needed = QFontMetrics(bold).horizontalAdvance(title) + 100;
  auto input = QtInputBox::Build("Name for this new solution ?", title.toStdString(), "");
  input->show();
  QApplication::processEvents();
  EXPECT_GE(input->width(), needed);
  input->hide();
  QtMessageBox::Built b = QtMessageBox::Build("Save ?", vb::vbYesNoCancel, title.toStdString());
  b.box->show();
  QApplication::processEvents();
  EXPECT_GE(b.box->width(), needed);
  b.box->hide();
}

TEST_F(QtServices, MessageBoxShowReturnsTheClickedButton) {
  QtMessageBox mb;
  QTimer::singleShot(0, [] {
    QMessageBox* box = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible()) box = b;
    ASSERT_NE(box, nullptr);
    box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(mb.Show("Save?", vb::vbYesNoCancel), vb::vbNo);
}

TEST_F(QtServices, FileDialogFiltersIndexAndNames) {
  QTemporaryDir dir;
  FileDialogRequest req;
  req.title = "Save Graphic";
  req.filter = "Bitmap (*.bmp)|*.bmp|Scalable Vector Graphics (*.svg)|*.svg|";
  req.filterIndex = 2;
  req.fileName = (dir.path() + "/net").toStdString();
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  QtFileDialog::Configure(dialog, req, true);
  EXPECT_EQ(dialog.windowTitle(), "Save Graphic");
  ASSERT_EQ(dialog.nameFilters().size(), 2);
  EXPECT_EQ(dialog.defaultSuffix(), "svg");
  EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
  FileDialogResult cancelled = QtFileDialog::ResultOf(dialog, false, req);
  EXPECT_TRUE(cancelled.cancelled);
  EXPECT_EQ(cancelled.filterIndex, 2);
  dialog.selectNameFilter(dialog.nameFilters()[0]);
  EXPECT_EQ(QtFileDialog::ResultOf(dialog, false, req).filterIndex, 1);

  FileDialogRequest open;
  open.filter = "Data|*.ovx;*.txt|All|*.*";
  open.multiSelect = true;
  QFileDialog od;
  od.setOption(QFileDialog::DontUseNativeDialog, true);
  QtFileDialog::Configure(od, open, false);
  EXPECT_EQ(od.fileMode(), QFileDialog::ExistingFiles);
  EXPECT_TRUE(od.nameFilters()[0].endsWith("(*.ovx *.txt)"));
}

// The name a save writes, from the name typed and the type chosen: the question before replacing
// a file is asked about this name, and the caller writes this type.
TEST_F(QtServices, SaveDialogNameFollowsTheTypeChosenOrTheExtensionTyped) {
  const std::vector<FileFilter> filters = FileDialog::ParseFilter(
      "BMP raster image (*.bmp)|*.bmp|EPS Postscript Graphics (*.eps)|*.eps|"
      "Excel (*.xlsx;*.xls)|*.xlsx;*.xls|All files (*.*)|*.*");
  struct Case {
    const char* typed;
    int chosen;
    const char* name;
    int index;
  } cases[] = {
      {"/d/stereo", 1, "/d/stereo.bmp", 1},            // no extension: the type's
      {"/d/stereo.eps", 1, "/d/stereo.eps", 2},        // another type's extension: that type
      {"/d/stereo.BMP", 1, "/d/stereo.BMP", 1},        // the type's own, any case
      {"/d/x_Subset1.0", 2, "/d/x_Subset1.0.eps", 2},  // a dot in the name is no extension
      {"/d/a.xls", 3, "/d/a.xlsx", 3},                 // the type's second extension gives way
      {"/d/notes.v2", 4, "/d/notes.v2", 4},            // "All files": as typed
  };
  for (const Case& c : cases) {
    int index = c.chosen;
    EXPECT_EQ(QtFileDialog::SaveName(c.typed, filters, index).toStdString(), c.name) << c.typed;
    EXPECT_EQ(index, c.index) << c.typed;
  }

  // The name proposed shows the type chosen; choosing another type changes it in the box.
  QTemporaryDir dir;
  FileDialogRequest req;
  req.filter = "BMP raster image (*.bmp)|*.bmp|EPS Postscript Graphics (*.eps)|*.eps|";
  req.filterIndex = 2;
  req.defaultExt = "bmp";  // the type exported last: the suffix follows the type chosen all the same
  req.fileName = (dir.path() + "/stereo.bmp").toStdString();
  QFileDialog dialog;
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  QtFileDialog::Configure(dialog, req, true);
  auto* box = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "stereo.eps");
  EXPECT_EQ(dialog.defaultSuffix(), "eps");
  dialog.selectNameFilter(dialog.nameFilters()[0]);
  emit dialog.filterSelected(dialog.nameFilters()[0]);
  EXPECT_EQ(box->text(), "stereo.bmp");
  EXPECT_EQ(dialog.defaultSuffix(), "bmp");
  // Settled before accepting: a typed "net" with BMP chosen is net.bmp.
  box->setText("net");
  QtFileDialog::SettleSaveName(dialog, FileDialog::ParseFilter(req.filter));
  EXPECT_EQ(dialog.selectedFiles().value(0), dir.path() + "/net.bmp");
}

TEST_F(QtServices, SettingsPersistAndIgnoreCase) {
  QTemporaryDir dir;
  const std::string folder = dir.path().toStdString();
  {
    QtSettingsStore s(folder);
    EXPECT_EQ(s.GetSetting("Orvane", "Startup", "Filename", "dflt"), "dflt");
    s.SaveSetting("Orvane", "Startup", "FileName", "C:/a b/é.ovx");
    s.SaveSetting("Orvane", "STARTUP", "filename", "/data/é.ovx");  // same key
    s.SaveSetting("Orvane", "RecentFile", "File1", "one");
    s.SaveSetting("Orvane", "RecentFile", "File2", "two");
  }
  QtSettingsStore s(folder);  // a new store reads the files back
  EXPECT_EQ(s.GetSetting("orvane", "startup", "FILENAME"), "/data/é.ovx");
  const auto startup = s.GetAllSettings("Orvane", "Startup");
  ASSERT_EQ(startup.size(), 1u);
  EXPECT_EQ(startup[0].first, "FileName");
  EXPECT_EQ(s.GetAllSettings("Orvane", "recentfile").size(), 2u);
  s.DeleteSetting("Orvane", "recentFILE", "file1");
  EXPECT_EQ(s.GetSetting("Orvane", "RecentFile", "File1", "-"), "-");
  EXPECT_EQ(s.GetSetting("Orvane", "RecentFile", "File2", "-"), "two");
  s.DeleteSetting("Orvane", "RecentFile");
  EXPECT_TRUE(s.GetAllSettings("Orvane", "RecentFile").empty());
  // Another application name is another store.
  EXPECT_EQ(s.GetSetting("Other", "Startup", "FileName", "none"), "none");

  // Batches: written in one pass, keys matched without regard to case as one by one; read back in
  // the order asked, a default for an absent key.
  s.SaveSettings("Orvane", {{"GraphicProperties", "bNet_Filled", "False"},
                            {"startup", "FILENAME", "/b.ovx"},
                            {"StereoOptions", "Projection", "True"}});
  QtSettingsStore again(folder);
  EXPECT_EQ(again.GetAllSettings("Orvane", "Startup").size(), 1u);
  EXPECT_EQ(again.GetSettings("Orvane", {{"stereooptions", "projection", "x"},
                                         {"GraphicProperties", "bNet_Filled", "x"},
                                         {"GraphicProperties", "bNet_Ticks", "True"},
                                         {"Startup", "FileName", "x"}}),
            (std::vector<std::string>{"True", "False", "True", "/b.ovx"}));
}

TEST_F(QtServices, ClipboardTextAndImage) {
  QtClipboard clip;
  ASSERT_TRUE(clip.SetText("a\tb\r\nc"));
  EXPECT_TRUE(clip.HasText());
  EXPECT_EQ(clip.GetText(), "a\tb\r\nc");
  RasterPicture pic(6, 4);
  pic.ScaleMode(vb::vbPixels);
  pic.PSet(2, 1, vb::vbRed);
  ASSERT_TRUE(clip.SetImage(pic));
  EXPECT_TRUE(clip.HasImage());
  auto back = clip.GetImage();
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->Width(), 6);
  EXPECT_EQ(back->Point(2, 1), vb::vbRed);
  EXPECT_EQ(back->Point(3, 1), vb::vbWhite);
  clip.Clear();
  EXPECT_FALSE(clip.HasImage());
}

TEST_F(QtServices, PrinterWritesAWholePdfOrFails) {
  QTemporaryDir dir;
  QtPrinter printer;
  RasterPicture pic(120, 80);
  pic.ScaleMode(vb::vbPixels);
  pic.Circle(60, 40, 30, vb::vbBlue);
  const QString path = dir.path() + "/form.pdf";
  printer.OutputFileName(path.toStdString());
  ASSERT_TRUE(printer.PrintPicture(pic));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.read(5) == "%PDF-");
  f.close();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
  printer.OutputFileName((dir.path() + "/missing/x.pdf").toStdString());
  EXPECT_FALSE(printer.PrintPicture(pic));
  RasterPicture empty(0, 0);
  printer.OutputFileName(path.toStdString());
  EXPECT_FALSE(printer.PrintPicture(empty));
}

// A print server that counts the connections made to it and closes each at once.
class CountingPrintServer {
 public:
  CountingPrintServer() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t n = sizeof a;
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), n) != 0 || ::listen(fd_, 16) != 0 ||
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n) != 0)
      return;
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] {
      while (!stop_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 20) <= 0) continue;
        const int c = ::accept(fd_, nullptr, nullptr);
        if (c < 0) continue;
        ++connections_;
        ::close(c);
      }
    });
  }
  ~CountingPrintServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  int Port() const { return port_; }
  int Connections() const { return connections_; }

 private:
  int fd_ = -1, port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> connections_{0};
  std::thread thread_;
};

// The program makes its printer at the start; only printing asks the print server for the
// printers. Run in a process of its own, whose print library has not yet asked any server,
// pointed at a server that counts who calls; a printer made directly shows the count works.
TEST_F(QtServices, ThePrintServerIsAskedOnlyWhenPrinting) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        CountingPrintServer server;
        if (server.Port() == 0) std::_Exit(3);
        ::setenv("CUPS_SERVER", ("127.0.0.1:" + std::to_string(server.Port())).c_str(), 1);
        QtApplication::Ensure();
        QtPrinter printer;
        QCoreApplication::processEvents();
        if (server.Connections() != 0) std::_Exit(1);
        // Printing to a file makes the printer, and with it the call.
        QTemporaryDir dir;
        RasterPicture pic(20, 20);
        printer.OutputFileName((dir.path() + "/p.pdf").toStdString());
        if (!printer.PrintPicture(pic)) std::_Exit(4);
        std::_Exit(server.Connections() > 0 ? 0 : 2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(QtServices, BusyCursorNests) {
  QtCursor cursor;
  cursor.BeginBusy();
  cursor.BeginBusy();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  cursor.EndBusy();
  EXPECT_NE(QGuiApplication::overrideCursor(), nullptr);
  cursor.EndBusy();
  cursor.EndBusy();  // one too many is harmless
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace

namespace {

// A widget whose command fails in a way no handler of its own expects.
class FailingWidget : public QWidget {
 public:
  bool afterwards = false;

 protected:
  void mousePressEvent(QMouseEvent*) override { throw std::runtime_error("the grid lost its rows"); }
  void keyPressEvent(QKeyEvent*) override { afterwards = true; }
};

struct RecordingBox : MessageBox {
  std::vector<std::string> prompts;
  std::vector<std::string> titles;
  int Show(const std::string& prompt, int, const std::string& title) override {
    prompts.push_back(prompt);
    titles.push_back(title);
    return vb::vbOK;
  }
};

// Allocations of this thread are left out of the leak check while it lives (under the address
// sanitizer; nothing otherwise).
struct LeakCheckPause {
#if defined(__SANITIZE_ADDRESS__)
  LeakCheckPause() { __lsan_disable(); }
  ~LeakCheckPause() { __lsan_enable(); }
#endif
};

TEST_F(QtServices, AFailureLeavingAnEventHandlerIsReportedAndTheProgramGoesOn) {
  ASSERT_NE(dynamic_cast<QtApplication::Program*>(QCoreApplication::instance()), nullptr)
      << "the process's application is not the program's own";
  RecordingBox box;
  ScopedService<MessageBox> guard(box);
  FailingWidget w;
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  {
    // The failure unwinds through Qt's event delivery, which frees nothing on the way (a guard of
    // the receiver and a string, 50 bytes): what Qt allocates meanwhile is not this program's leak.
    [[maybe_unused]] LeakCheckPause pause;
    EXPECT_FALSE(QCoreApplication::sendEvent(&w, &press));
  }
  ASSERT_EQ(box.prompts.size(), 1u);
  EXPECT_NE(box.prompts[0].find("An unexpected error occurred."), std::string::npos);
  EXPECT_NE(box.prompts[0].find("the grid lost its rows"), std::string::npos);
  EXPECT_EQ(box.titles[0], "Orvane");
  // The next event still reaches the widget.
  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QCoreApplication::sendEvent(&w, &key);
  EXPECT_TRUE(w.afterwards);
}

}  // namespace
