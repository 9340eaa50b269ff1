// The process's QApplication: created on first need when main() made none (tests, tools).
#pragma once

class QWidget;

namespace QtApplication {
// Makes sure a QApplication exists. One created here uses the offscreen platform unless
// QT_QPA_PLATFORM says otherwise, and lives until the process ends.
void Ensure();
// The window a dialog belongs to: the modal window on top, else the active window when it is
// shown; nullptr when there is none.
QWidget* DialogParent();
}  // namespace QtApplication
