// How the elements' colours, fonts and common settings look in Qt.
//
// Fonts: "MS Sans Serif" becomes DejaVu Sans (it has Cyrillic glyphs and
// ships with every Debian desktop). DejaVu Sans at 10 px sets a Cyrillic
// caption as wide as MS Sans Serif 8 pt ("Мол. доля угл. газа" is 103 px in
// both), so sizes map at 5 px per 4 pt and the controls' pixel rectangles keep
// their captions. MS Sans Serif is a raster face with no size below 8 pt.
//
// Colours: 0x00BBGGRR as is; the system colours take the application
// palette's nearest role (window → Base, button face → Button, button
// highlight → Light, inactive caption text → Midlight). That palette is the
// style's light one whatever the desktop's theme (application.cpp).
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include "platform/view.h"

namespace gascalc::platform::qt {

QColor toQColor(Color color);
QFont toQFont(const Font& font);

// Applies the common settings to a new control: rectangle (not to a window,
// which places itself), background colour
// (left to the parent when it is kParentColor), font and its colour, enabled
// state, cursor and whether Tab reaches it. fillBackground paints the
// control's own background, for controls that cover others.
void applySettings(QWidget& widget, const WinSettings& settings, bool fillBackground);

}  // namespace gascalc::platform::qt
