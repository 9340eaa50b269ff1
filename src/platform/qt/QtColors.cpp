#include "platform/qt/QtColors.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

// Desktop defaults of the system colours, by index (the low bits of a system colour).
constexpr QRgb kSystemDefaults[] = {
    qRgb(200, 200, 200),  // 0 scroll bar
    qRgb(0, 0, 0),        // 1 desktop
    qRgb(153, 180, 209),  // 2 active caption
    qRgb(191, 205, 219),  // 3 inactive caption
    qRgb(240, 240, 240),  // 4 menu bar
    qRgb(255, 255, 255),  // 5 window background
    qRgb(100, 100, 100),  // 6 window frame
    qRgb(0, 0, 0),        // 7 menu text
    qRgb(0, 0, 0),        // 8 window text
    qRgb(0, 0, 0),        // 9 caption text
    qRgb(180, 180, 180),  // 10 active border
    qRgb(244, 247, 252),  // 11 inactive border
    qRgb(171, 171, 171),  // 12 application workspace
    qRgb(0, 120, 215),    // 13 highlight
    qRgb(255, 255, 255),  // 14 highlight text
    qRgb(240, 240, 240),  // 15 button face
    qRgb(160, 160, 160),  // 16 button shadow
    qRgb(109, 109, 109),  // 17 grey text
    qRgb(0, 0, 0),        // 18 button text
    qRgb(0, 0, 0),        // 19 inactive caption text
    qRgb(255, 255, 255),  // 20 button highlight
    qRgb(105, 105, 105),  // 21 3-D dark shadow
    qRgb(227, 227, 227),  // 22 3-D light
    qRgb(0, 0, 0),        // 23 tooltip text
    qRgb(255, 255, 225),  // 24 tooltip background
};

bool PaletteRole(int index, QPalette::ColorGroup& group, QPalette::ColorRole& role) {
  group = QPalette::Active;
  switch (index) {
    case 4: role = QPalette::Window; return true;
    case 5: role = QPalette::Base; return true;
    case 7: role = QPalette::WindowText; return true;
    case 8: role = QPalette::Text; return true;
    case 12: role = QPalette::Mid; return true;
    case 13: role = QPalette::Highlight; return true;
    case 14: role = QPalette::HighlightedText; return true;
    case 15: role = QPalette::Button; return true;
    case 16: role = QPalette::Dark; return true;
    case 17: group = QPalette::Disabled; role = QPalette::Text; return true;
    case 18: role = QPalette::ButtonText; return true;
    case 20: role = QPalette::Light; return true;
    case 21: role = QPalette::Shadow; return true;
    case 22: role = QPalette::Midlight; return true;
    case 23: role = QPalette::ToolTipText; return true;
    case 24: role = QPalette::ToolTipBase; return true;
    default: return false;
  }
}

}  // namespace

namespace QtColors {

QRgb ToQRgb(int color) {
  const unsigned u = static_cast<unsigned>(color);
  if (u & 0x80000000u) {
    const int index = static_cast<int>(u & 0xFFu);
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        PaletteRole(index, group, role))
      return QGuiApplication::palette().color(group, role).rgb();
    if (index < static_cast<int>(std::size(kSystemDefaults))) return kSystemDefaults[index];
    return qRgb(0, 0, 0);
  }
  return qRgb(u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF);
}

QColor ToQColor(int color) { return QColor(ToQRgb(color)); }

int FromQRgb(QRgb c) { return qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16); }

int FromQColor(const QColor& c) { return FromQRgb(c.rgb()); }

}  // namespace QtColors
