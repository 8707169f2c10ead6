/*
 * Turns a value typed for an option into the text that its box takes, or into a fault message. The
 * option's name chooses the quantity, the method's unit list gives the box's unit, and readValue
 * parses the number and any unit written with it. Every fault begins with ": " or a blank, ready
 * to follow whatever text the caller writes first.
 */
#include "cli/typed_value.h"

#include <algorithm>

#include "runtime/text_escape.h"

namespace gascalc::cli {

namespace {

// The first UTF-8 character of a text that has one.
std::string_view firstCharacter(std::string_view text) {
    // Starts after the first byte and takes in UTF-8 continuation bytes (10xxxxxx). For "°C",
    // bytes C2 B0 43, the length stops at 2 and gives "°".
    std::size_t length = 1;
    while (length < text.size() && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80) ++length;
    return text.substr(0, length);
}

}  // namespace

Quantity quantityOf(std::string_view option) {
    if (option == "t") return Quantity::Temperature;
    if (option == "density") return Quantity::Density;
    if (option == "co2" || option == "n2") return Quantity::Content;
    // Any other option name counts as a pressure.
    return Quantity::Pressure;
}

const Unit* boxUnit(const Method& method, std::string_view option) {
    const auto at = std::find(method.options.begin(), method.options.end(), option);
    // An option that is not found gives i equal to options.size(), which is past units as well, so
    // the answer is null.
    const auto i = static_cast<std::size_t>(at - method.options.begin());
    return i < method.units.size() ? unitNamed(method.units[i]) : nullptr;
}

OptionUnits optionUnits(const Method& method, std::string_view option, const Unit* columnUnit) {
    return {quantityOf(option), boxUnit(method, option), columnUnit};
}

TypedValue typedValue(const OptionUnits& units, std::string_view written, std::string_view given) {
    const Reading reading = readValue(written, units.quantity, units.unwritten);
    TypedValue typed;
    const auto quoted = [&](std::string_view what) { return ": '" + shown(given) + "' " + std::string(what); };
    // Each fault returns at once with no text, and only None falls through to the conversion
    // below.
    switch (reading.fault) {
    case Reading::NotANumber:
        typed.notANumber = true;
        typed.fault = quoted("is not a number");
        return typed;
    case Reading::OutOfRange: typed.fault = quoted("is out of range (beyond about 1.8e308)"); return typed;
    case Reading::ExponentOutOfRange: typed.fault = quoted("is out of range (an exponent below -4932)"); return typed;
    case Reading::StopsInside:
        typed.fault = quoted("is not a number: it stops at '" + shown(firstCharacter(reading.unitText)) + "'");
        return typed;
    case Reading::WrongUnit:
        typed.fault.assign(1, ' ');  // then appended: GCC 12 sees an overlap in " " + … (-Wrestrict)
        typed.fault += wrongUnitMessage(units.quantity, reading.unitText);
        return typed;
    case Reading::None: break;
    }
    // Without a box unit, as for `all`, the value must carry its own unit, and it is kept as the
    // number followed by that unit's name.
    if (units.box == nullptr) {
        if (reading.unit == nullptr)
            typed.fault = " needs a unit here, as the methods' boxes take different ones: " + unitNames(units.quantity);
        else
            typed.text = std::string(reading.number) + ' ' + std::string(reading.unit->name);
    } else {
        // An empty text from typedText marks a value beyond what the box takes.
        typed.text = typedText(reading, *units.box);
        if (typed.text.empty()) typed.fault = " value " + shown(written) + " lies beyond what the box takes";
    }
    return typed;
}

}  // namespace gascalc::cli
