// How far NX-19 mod's Кc may be trusted, as GOST 30319.2-96 gives it.
#pragma once

#include "methods/uncertainty.h"

namespace gascalc::nx19 {

const UncertaintyFacts& uncertainty();

}  // namespace gascalc::nx19
