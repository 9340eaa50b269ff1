// Colour conversions between the program's 32-bit colours (red + 256 green + 65536 blue, high
// bit set for system colours) and Qt.
#pragma once

#include <QColor>
#include <QRgb>

namespace QtColors {
// A program colour as a Qt colour; system colours come from the application palette (or the
// usual desktop defaults when there is no application).
QColor ToQColor(int color);
QRgb ToQRgb(int color);
// A Qt colour as a program colour (alpha dropped).
int FromQColor(const QColor& c);
int FromQRgb(QRgb c);
}  // namespace QtColors
