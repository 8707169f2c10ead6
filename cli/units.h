// Units a value may carry on the command line ("1200 kPa", "288.15K"), and
// the conversion of such a value into the unit of the box it is typed into.
// Nothing here knows of schemes or boxes; the callers say which unit a box takes.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace gascalc::cli {

enum class Quantity { Pressure, Temperature, Content, Density };

// "pressure", "temperature", "contents", "density".
std::string_view quantityName(Quantity quantity);

// digits × 10^exponent: the unit constants are decimals and stay exact this way.
struct Decimal {
    std::int64_t digits = 0;
    int exponent = 0;
};

struct Unit {
    std::string_view name;
    Quantity quantity;
    Decimal scale;  // one of the unit in the quantity's base unit (Pa, K, mole fraction, kg/m3)
    Decimal zero;   // the unit's zero in the base unit (°C: 273.15 K)
    std::string_view note = {};     // what it is, where its name does not say ("mol %")
    std::string_view shownIn = {};  // a unit of a power-of-ten size that tells its own ("Pa" for atm)
    // Its name as Russian documents write it ("кгс/см2"), and a second
    // spelling they also use ("мм рт.ст."); empty where they have none.
    std::array<std::string_view, 2> russian = {};
};

// Every unit, those of one quantity together.
std::span<const Unit> units();
// The unit the table names so ("kgf/cm2"); null for any other name.
const Unit* unitNamed(std::string_view name);
// The unit written so, by its name or its Russian one; "°C" and "C" are one
// unit (a Cyrillic С too), ℃ is °C, and ² and ³ may stand for 2 and 3
// ("kgf/cm²", "кг/м³"). Null for any other text.
const Unit* findUnit(std::string_view written);
// The units of a quantity as a user writes them: "Pa, kPa, MPa, …".
std::string unitNames(Quantity quantity);
// One line a quantity, as --help lists them:
// "  contents     % (mol %) frac (a mole fraction)".
std::string unitTable();
// The same for the Russian names, comma-separated (a name may hold blanks):
// "  density      кг/м3".
std::string russianUnitTable();
// A decimal as it is written: "0.0980665", "101325".
std::string decimalText(Decimal d);

// A value read against the units of its option: the unit it carries, or the
// fallback one (a batch column's) when it carries none. The unit begins at
// the first character no number has, when that is a letter, '%' or '°'
// (else there is no unit: "1,5"); blanks between the two, and after the unit,
// belong to neither. Without a unit the number is the whole text, so the box
// judges it exactly as before units existed.
// The views are of the text read.
struct Reading {
    enum Fault {
        None,
        NotANumber,          // the number part is none the boxes accept
        OutOfRange,          // a number in form, beyond the double range ("1e309")
        ExponentOutOfRange,  // a number in form whose exponent is below what the boxes read ("1e-5000")
        StopsInside,         // digits go on past a character no number has ("0x10"): unitText begins there
        WrongUnit,           // a unit unknown, or of another quantity
    } fault = None;
    std::string_view number;     // without a unit: the whole text
    const Unit* unit = nullptr;  // null: none written and no fallback
    std::string_view unitText;   // the unit as written, for messages
};
Reading readValue(std::string_view text, Quantity quantity, const Unit* fallback);

// "takes Pa, kPa, …, not 'psi'": what a unit that does not fit is told, after the option's name.
std::string wrongUnitMessage(Quantity quantity, std::string_view written);

// `number` (a text the number boxes accept) in unit `from`, plus `offset` in
// the base unit, expressed in unit `to` as the program prints numbers: 15
// significant digits. Empty when the result lies beyond what a box accepts.
std::string convertedText(std::string_view number, const Unit& from, const Unit& to, Decimal offset = {});

// The text to type into a box that takes `box` for a good reading: as written
// when it has no unit, else converted. Empty when the conversion leaves the range.
std::string typedText(const Reading& reading, const Unit& box);

}  // namespace gascalc::cli
