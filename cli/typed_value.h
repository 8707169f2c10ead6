// From a value as the user writes it for an option ("1200 kPa") to the text
// typed into the method's box for that option ("1.2"), or the fault that
// stops it. The command line and the batch columns both come through here.
#pragma once

#include <string>
#include <string_view>

#include "cli/methods.h"
#include "cli/units.h"

namespace gascalc::cli {

// The quantity an option's value measures (pbar, pgauge, pabs, t, density, co2, n2).
Quantity quantityOf(std::string_view option);

// The unit of the method's box for an option; null when the method has no
// one unit for it (the three methods' boxes differ: a unit must be written).
const Unit* boxUnit(const Method& method, std::string_view option);

struct TypedValue {
    std::string text;  // what to type
    // Otherwise what is wrong, to follow the option's name: ": '1,5' is not a
    // number", " takes Pa, kPa, …, not 'psi'".
    std::string fault;
    bool notANumber = false;  // the fault is only that the number part is none the boxes accept
    bool ok() const { return fault.empty(); }
};

// What typing a value for one option depends on: found once, it serves every
// value of the option (a batch column's, row after row).
struct OptionUnits {
    Quantity quantity = Quantity::Pressure;
    const Unit* box = nullptr;        // see boxUnit
    const Unit* unwritten = nullptr;  // the unit of a value that carries none (a column's); null: the box's
};
OptionUnits optionUnits(const Method& method, std::string_view option, const Unit* columnUnit = nullptr);

// With no box unit the value is checked and kept as "number unit". A fault
// quotes the value as `given` (a batch field before its decimal comma became a point).
TypedValue typedValue(const OptionUnits& units, std::string_view written, std::string_view given);
inline TypedValue typedValue(const Method& method, std::string_view option, std::string_view written) {
    return typedValue(optionUnits(method, option), written, written);
}

}  // namespace gascalc::cli
