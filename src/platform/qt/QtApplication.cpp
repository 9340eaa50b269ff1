/*
 * Provides the process's QApplication, its fonts and the parent window for dialogs. Ensure creates
 * the application if there is none and then installs the font substitutions, which control fonts
 * named after the design's families rely on. Exceptions that escape an event handler end in
 * Program::notify, which reports them and lets the event loop continue.
 */
#include "platform/qt/QtApplication.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <exception>

#include "platform/forms/RuntimeError.h"
#include "platform/services/Services.h"

namespace QtApplication {

bool Program::notify(QObject* receiver, QEvent* event) {
  try {
    // Handlers run inside this call, so their exceptions arrive here. RuntimeError is caught first
    // to keep its number; other standard exceptions are reported with number 0.
    return QApplication::notify(receiver, event);
  } catch (const forms::RuntimeError& e) {
    ReportUnexpectedFailure("Number: " + std::to_string(e.Number()) + "\r\nDescription: " + e.Description());
  } catch (const std::exception& e) {
    ReportUnexpectedFailure(std::string("Number: 0\r\nDescription: ") + e.what());
  }
  return false;
}

void ReportUnexpectedFailure(const std::string& description) {
  Services::MsgBox("An unexpected error occurred. \r\n" + description, vb::vbExclamation, "Orvane");
}

void Ensure() {
  if (QCoreApplication::instance()) {
    UseProgramFont();
    return;
  }
  // Must be set before the application is constructed, since Qt chooses its platform plugin there.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps a reference to argc and uses argv for its whole life, so both are static.
  static int argc = 1;
  static char name[] = "orvane";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new Program(argc, argv);
  (void)app;
  UseProgramFont();
}

void UseProgramFont() {
  static bool done = false;
  // Without a QApplication nothing is marked as done, so a later call can still set the font.
  if (done || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  done = true;
  for (const char* design : {"MS Sans Serif", "Microsoft Sans Serif", "MS Shell Dlg", "MS Shell Dlg 2"})
    QFont::insertSubstitution(design, kProgramFontFamily);
  // The design's fixed-pitch face, for lists of lines whose columns are spaces.
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QApplication::setFont(ControlFont("MS Sans Serif", 8.25f));
}

QFont ControlFont(const std::string& family, float points, bool bold, bool italic, bool underline) {
  QFont f(QString::fromStdString(family));
  if (family.rfind("Courier", 0) == 0) f.setStyleHint(QFont::TypeWriter);
  // Points become pixels at 96 to the inch: 8.25 * 96 / 72 is 11. A size of zero or less falls
  // back to 8.25, and the result is at least one pixel.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround((points > 0 ? points : 8.25f) * 96.0f / 72.0f))));
  f.setBold(bold);
  f.setItalic(italic);
  f.setUnderline(underline);
  return f;
}

QWidget* DialogParent() {
  Ensure();
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) return modal;
  QWidget* active = QApplication::activeWindow();
  return active && active->isVisible() ? active : nullptr;
}

}  // namespace QtApplication

int QtApplication::TitleWidth(const QString& title) {
  // A title bar draws its title in a bold face of about the application's size; the icon and
  // the three buttons take about 130 pixels beside it.
  QFont font = QApplication::font();
  // Set before measuring, because bold text is usually wider.
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + 130;
}
