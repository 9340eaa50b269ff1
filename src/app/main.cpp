// Program entry. Until the main frame exists this opens a plain main window.
#include <QApplication>
#include <QLocale>
#include <QMainWindow>

#include "geometry/mOrvaneMain.h"
#include "platform/forms/App.h"
#include "platform/qt/QtBackend.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("Orvane");
  QtBackend::Install();
  forms::App::Init(argc, argv);
  // The decimal sign of the locale: "," where the locale writes 1.1 with a comma, else ".".
  const QString oneDotOne = QLocale().toString(1.1);
  const char sign = oneDotOne.size() > 1 && oneDotOne.at(1) == QLatin1Char('.') ? '.' : ',';
  mOrvaneMain::DecimalSeparator.assign(1, sign);
  QMainWindow window;
  window.setWindowTitle("Orvane");
  window.resize(1024, 700);
  window.show();
  return QApplication::exec();
}
