// `gascalc-cli --methods`: the method list as one JSON object, for scripts
// (the validation report among them) that would otherwise copy its facts.
#pragma once

#include <ostream>

namespace gascalc::cli {

// {"methods":[…],"all":{…},"units":[…]}: each method's name, titles, options
// with the units of their boxes, results with their symbols, intermediate
// values as --details names them and ranges; the options of `all`; each unit
// with its quantity, and its size and zero in the quantity's base unit.
void writeMethodList(std::ostream& out);

}  // namespace gascalc::cli
