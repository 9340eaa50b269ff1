/*
 * Rings the desktop bell through QApplication's static beep, keeping no state.
 */
#include "platform/qt/QtBeep.h"

#include <QApplication>

void QtBeep::Sound() { QApplication::beep(); }
