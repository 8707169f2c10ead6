// How far GERG-91 mod's K may be trusted, as GOST 30319.2-96 gives it.
#pragma once

#include "methods/uncertainty.h"

namespace gascalc::gerg91 {

const UncertaintyFacts& uncertainty();

}  // namespace gascalc::gerg91
