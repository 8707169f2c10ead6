// GERG-91 mod as the program's list of methods describes it.
#pragma once

#include "methods/description.h"

namespace gascalc::gerg91 {

const MethodDescription& description();

}  // namespace gascalc::gerg91
