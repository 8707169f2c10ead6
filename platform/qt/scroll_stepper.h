// The view of a scroll bar used as a stepper.
//
// Every scroll action of the bar goes to the element as a scroll code; the
// element decides the position and writes it back. A mouse press or key
// that scrolls ends with EndScroll when released, so one click on an arrow
// gives LineUp (or LineDown) and then EndScroll. The wheel and the context
// menu do not scroll it.
#pragma once

#include <QWidget>

#include <memory>

#include "platform/view.h"

namespace gascalc::platform::qt {

std::unique_ptr<ScrollView> makeScrollView(ScrollEvents& events, QWidget* parent, const WinSettings& s,
                                           const ScrollSpec& spec);

}  // namespace gascalc::platform::qt
