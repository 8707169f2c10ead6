#include "cli/typed_value.h"

#include <algorithm>

#include "runtime/text_escape.h"

namespace gascalc::cli {

Quantity quantityOf(std::string_view option) {
    if (option == "t") return Quantity::Temperature;
    if (option == "density") return Quantity::Density;
    if (option == "co2" || option == "n2") return Quantity::Content;
    return Quantity::Pressure;
}

const Unit* boxUnit(const Method& method, std::string_view option) {
    const auto at = std::find(method.options.begin(), method.options.end(), option);
    const auto i = static_cast<std::size_t>(at - method.options.begin());
    return i < method.units.size() ? findUnit(method.units[i]) : nullptr;
}

OptionUnits optionUnits(const Method& method, std::string_view option, const Unit* columnUnit) {
    return {quantityOf(option), boxUnit(method, option), columnUnit};
}

TypedValue typedValue(const OptionUnits& units, std::string_view written) {
    const Reading reading = readValue(written, units.quantity, units.unwritten);
    TypedValue typed;
    if (reading.fault == Reading::NotANumber) {
        typed.notANumber = true;
    } else if (reading.fault == Reading::WrongUnit) {
        typed.fault = wrongUnitMessage(units.quantity, reading.unitText);
    } else if (units.box == nullptr) {
        if (reading.unit == nullptr)
            typed.fault = "needs a unit here, as the methods' boxes take different ones: " + unitNames(units.quantity);
        else
            typed.text = std::string(reading.number) + ' ' + std::string(reading.unit->name);
    } else {
        typed.text = typedText(reading, *units.box);
        if (typed.text.empty()) typed.fault = "value " + shown(written) + " lies beyond what the box takes";
    }
    return typed;
}

}  // namespace gascalc::cli
