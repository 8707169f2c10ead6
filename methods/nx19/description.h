// NX-19 mod as the program's list of methods describes it.
#pragma once

#include "methods/description.h"

namespace gascalc::nx19 {

const MethodDescription& description();

}  // namespace gascalc::nx19
