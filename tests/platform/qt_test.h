// Shared by the Qt tests: the one Application of the test program and the
// view factory it installed.
#pragma once

#include <QPoint>
#include <QScrollBar>
#include <QStyle>

#include "platform/qt/application.h"
#include "platform/view.h"

namespace gascalc::testing {

platform::qt::Application& qtApplication();
platform::ViewFactory& qtFactory();

// The middle of a part of a scroll bar (an arrow, the track, the thumb) as its style lays it out.
QPoint scrollBarPart(const QScrollBar& bar, QStyle::SubControl part);

}  // namespace gascalc::testing
