// Program entry: installs the Qt backend and hands over to mOrvaneMain::Main.
#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/frmMDIOrvane.h"
#include "app/mOrvaneMain_Main.h"
#include "platform/forms/App.h"
#include "platform/forms/Menu.h"
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtBackend.h"
#include "platform/qt/QtHandOverListener.h"

namespace {

// ORVANE_CHOOSE_MENU names an item of the main window's menus that the program chooses once it
// runs, answering its questions with OK: how a test outside the process drives the real
// program (offscreen, nobody to click). Just before choosing it the program writes
// "Choosing <item> at <ns>" on a line of its standard output, the time read from the steady
// clock (the system's monotonic clock, shared with the test), so the test can time what follows.
const char* MenuToChoose() {
  const char* item = std::getenv("ORVANE_CHOOSE_MENU");
  return item && *item ? item : nullptr;
}

void AnswerQuestionsWithOk() {
  auto* answer = new QTimer(qApp);
  QObject::connect(answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
      if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  });
  answer->start(50);
}

void ChooseMenuWhenRunning(const std::string& name) {
  QTimer::singleShot(300, qApp, [name] {
    if (frmMDIOrvane* frame = mOrvaneMain::MainFrame()) {
      const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                               std::chrono::steady_clock::now().time_since_epoch())
                               .count();
      std::printf("Choosing %s at %lld\n", name.c_str(), ns);
      std::fflush(stdout);
      frame->Mnu(name).UserClick();
    }
  });
}

}  // namespace

int main(int argc, char** argv) {
  QtApplication::Program app(argc, argv);
  QApplication::setApplicationName("Orvane");
  QtBackend::Install();
  forms::App::Init(argc, argv);
  // Closing the main window (or File > Exit) ends the program, whatever hidden windows remain.
  forms::App::OnEnd([] { QTimer::singleShot(0, qApp, &QCoreApplication::quit); });
  const char* menu = MenuToChoose();
  if (menu) AnswerQuestionsWithOk();
  mOrvaneMain::Main(QLocale().toString(1.1).toStdString());
  if (!mOrvaneMain::MainFrame()) {  // a second copy ended at once
    mOrvaneMain::EndMain();
    return 0;
  }
  if (menu) ChooseMenuWhenRunning(menu);
  // Files that a second start hands over open here.
  QtHandOverListener handOver(frmMDIOrvane::HandOverSocketPath(), [](const std::string& path) {
    if (frmMDIOrvane* frame = mOrvaneMain::MainFrame()) frame->OpenHandedOverFile(path);
  });
  const int code = QApplication::exec();
  mOrvaneMain::EndMain();
  forms::App::ReleaseInstanceLock();
  return code;
}
