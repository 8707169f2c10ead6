// The view of a scroll bar used as a stepper.
//
// Every scroll action of the bar goes to the element as a scroll code; the
// element decides the position and writes it back. A mouse press or key
// that scrolls ends with EndScroll when released, so one click on an arrow
// gives LineUp (or LineDown) and then EndScroll. The wheel and the context
// menu do not scroll it.
//
// A vertical bar is laid out and drawn as a Win32 one: arrow buttons 17 px
// high, or half the bar's height each when it is shorter, with raised faces
// in the system colours; the track between them in the bar's colour; a thumb
// only where one fits. With the focus it shows a dotted focus rectangle
// inside its edges.
#pragma once

#include <QStyle>
#include <QWidget>

#include <memory>

#include "platform/view.h"

namespace gascalc::platform::qt {

std::unique_ptr<ScrollView> makeScrollView(ScrollEvents& events, QWidget* parent, const WinSettings& s,
                                           const ScrollSpec& spec, QStyle& barStyle);
std::unique_ptr<QStyle> makeScrollBarStyle();

}  // namespace gascalc::platform::qt
