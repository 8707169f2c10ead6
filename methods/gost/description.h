// GOST 8.563.2-97 as the program's list of methods describes it.
#pragma once

#include "methods/description.h"

namespace gascalc::gost {

const MethodDescription& description();

}  // namespace gascalc::gost
