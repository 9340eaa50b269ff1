// Program entry: installs the Qt backend and hands over to mOrvaneMain::Main.
#include <QApplication>
#include <QLocale>

#include "app/mOrvaneMain_Main.h"
#include "platform/forms/App.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvane");
  QtBackend::Install();
  forms::App::Init(argc, argv);
  mOrvaneMain::Main(QLocale().toString(1.1).toStdString());
  if (!mOrvaneMain::MainFrame()) {  // a second copy ended at once
    mOrvaneMain::EndMain();
    return 0;
  }
  const int code = QApplication::exec();
  mOrvaneMain::EndMain();
  return code;
}
