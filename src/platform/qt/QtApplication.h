// The process's QApplication: created on first need when main() made none (tests, tools).
#pragma once

#include <QApplication>
#include <QFont>
#include <QString>
#include <string>

class QWidget;

namespace QtApplication {
// The program's QApplication. A command that fails in a way its own handler does not expect
// must not take the program and the user's unsaved data down with it: a failure that leaves an
// event handler is reported to the user (ReportUnexpectedFailure) and the program goes on.
class Program : public QApplication {
 public:
  Program(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
// Tells the user of a failure that reached the event loop: "An unexpected error occurred."
// with its description, in the program's message box.
void ReportUnexpectedFailure(const std::string& description);
// Makes sure a QApplication exists. One created here uses the offscreen platform unless
// QT_QPA_PLATFORM says otherwise, and lives until the process ends. Either way the program's
// font is in place afterwards (UseProgramFont).
void Ensure();
// The forms are laid out in twips for the design font, "MS Sans Serif" at 8 points, which no
// Linux system has: its name is mapped to the program's font, whose metrics fit the layouts,
// and that font becomes the application's default. Done once; Ensure calls it.
void UseProgramFont();
// The family the design font is shown in.
inline constexpr const char* kProgramFontFamily = "Liberation Sans";
// A control's font: the design size in points at 96 pixels to the inch (15 twips a pixel), the
// scale of the layouts, whatever the screen's own resolution.
QFont ControlFont(const std::string& family, float points, bool bold = false, bool italic = false,
                  bool underline = false);
// The window a dialog belongs to: the modal window on top, else the active window when it is
// shown; nullptr when there is none.
QWidget* DialogParent();
// The least width at which a window shows its whole title in its title bar: the title in the
// application's font with room for the bar's icon and buttons.
int TitleWidth(const QString& title);
}  // namespace QtApplication
