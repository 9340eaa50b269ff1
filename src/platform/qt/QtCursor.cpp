/*
 * Counts nested busy sections so that they share one application-wide wait cursor.
 */
#include "platform/qt/QtCursor.h"

#include <QCursor>
#include <QGuiApplication>

void QtCursor::BeginBusy() {
  if (depth_++ == 0) QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

void QtCursor::EndBusy() {
  // An unmatched end leaves the depth at zero.
  if (depth_ == 0) return;
  if (--depth_ == 0) QGuiApplication::restoreOverrideCursor();
}
