#include "platform/qt/QtApplication.h"

#include <QApplication>
#include <QWidget>

namespace QtApplication {

void Ensure() {
  if (QCoreApplication::instance()) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "orvane";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  (void)app;
}

QWidget* DialogParent() {
  Ensure();
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : nullptr;
}

}  // namespace QtApplication
