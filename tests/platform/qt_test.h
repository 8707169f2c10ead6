// Shared by the Qt tests: the one Application of the test program and the
// view factory it installed.
#pragma once

#include "platform/qt/application.h"
#include "platform/view.h"

namespace gascalc::testing {

platform::qt::Application& qtApplication();
platform::ViewFactory& qtFactory();

}  // namespace gascalc::testing
