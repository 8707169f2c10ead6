#include "cli/typed_value.h"

#include <algorithm>
#include <charconv>

#include "cli/calculator.h"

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

TypedValue typedValue(const Method& method, std::string_view option, std::string_view written,
                      const Unit* columnUnit) {
    const Quantity quantity = quantityOf(option);
    const Reading reading = readValue(written, quantity, columnUnit);
    TypedValue typed;
    if (reading.fault == Reading::NotANumber) {
        typed.notANumber = true;
    } else if (reading.fault == Reading::WrongUnit) {
        typed.fault = wrongUnitMessage(quantity, reading.unitText);
    } else if (const Unit* box = boxUnit(method, option); box == nullptr) {
        if (reading.unit == nullptr)
            typed.fault = "needs a unit here, as the methods' boxes take different ones: " + unitNames(quantity);
        else
            typed.text = reading.number + ' ' + std::string(reading.unit->name);
    } else {
        typed.text = typedText(reading, *box);
        if (typed.text.empty()) typed.fault = "value " + std::string(written) + " lies beyond what the box takes";
    }
    return typed;
}

std::optional<int> parsePrecision(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    int n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc() || n > kMaxPrecision) return std::nullopt;
    return n;
}

}  // namespace gascalc::cli
