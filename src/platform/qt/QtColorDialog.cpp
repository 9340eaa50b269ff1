/*
 * Asks the user for a colour, converting both ways; cancelling yields an invalid QColor, which
 * becomes nullopt.
 */
#include "platform/qt/QtApplication.h"
#include "platform/qt/QtColorDialog.h"

#include <QApplication>
#include <QColorDialog>

#include "platform/qt/QtColors.h"

std::optional<int> QtColorDialog::Show(int initial) {
  const QColor c = QColorDialog::getColor(QtColors::ToQColor(initial), QtApplication::DialogParent());
  if (!c.isValid()) return std::nullopt;
  return QtColors::FromQColor(c);
}
