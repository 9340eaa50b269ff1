// The process's QApplication: created on first need when main() made none (tests, tools).
#pragma once

namespace QtApplication {
// Makes sure a QApplication exists. One created here uses the offscreen platform unless
// QT_QPA_PLATFORM says otherwise, and lives until the process ends.
void Ensure();
}  // namespace QtApplication
