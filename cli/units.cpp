#include "cli/units.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>

#include "cli/value_text.h"
#include "runtime/data.h"
#include "runtime/edit.h"
#include "runtime/powers_of_ten.h"
#include "runtime/text_escape.h"

namespace gascalc::cli {

namespace {

constexpr Unit kUnits[] = {
    {"Pa", Quantity::Pressure, {1, 0}, {}, {}, {}, {"Па"}},
    {"kPa", Quantity::Pressure, {1, 3}, {}, {}, {}, {"кПа"}},
    {"MPa", Quantity::Pressure, {1, 6}, {}, {}, {}, {"МПа"}},
    {"bar", Quantity::Pressure, {1, 5}, {}, {}, {}, {"бар"}},
    {"mbar", Quantity::Pressure, {1, 2}, {}, {}, {}, {"мбар"}},
    {"atm", Quantity::Pressure, {101325, 0}, {}, {}, "Pa", {"атм"}},
    {"kgf/cm2", Quantity::Pressure, {980665, -1}, {}, {}, "MPa", {"кгс/см2"}},
    {"mmHg", Quantity::Pressure, {133322387415, -9}, {}, {}, "Pa", {"мм рт. ст.", "мм рт.ст."}},
    {"C", Quantity::Temperature, {1, 0}, {27315, -2}, {}, {}, {"С"}},  // a Cyrillic С
    {"K", Quantity::Temperature, {1, 0}, {}, {}, {}, {"К"}},
    {"%", Quantity::Content, {1, -2}, {}, "mol %"},
    {"frac", Quantity::Content, {1, 0}, {}, "a mole fraction"},
    {"kg/m3", Quantity::Density, {1, 0}, {}, {}, {}, {"кг/м3"}},
};
// Only the Celsius unit may follow a degree sign.
constexpr std::string_view kCelsius = "C";
constexpr std::string_view kDegreeSign = "°";
constexpr std::string_view kCelsiusSign = "°C";
// Written forms the table holds in another spelling.
constexpr std::pair<std::string_view, std::string_view> kSpellings[] = {{"²", "2"}, {"³", "3"}, {"℃", "°C"}};

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool inNumber(char c) { return isDigit(c) || isBlank(c) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'; }
// Units begin with a letter, '%' or '°'; "1,5" is a number with a comma, not 1 with a unit.
bool beginsUnit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '%' || static_cast<unsigned char>(c) >= 0x80;
}

std::string_view trimmedRight(std::string_view s) {
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// A number the boxes accept, read as the decimal it is written as. Nineteen
// significant digits fit 64 bits; any further ones lie far below the fifteen
// that are printed.
struct WrittenDecimal {
    bool negative = false;
    std::uint64_t digits = 0;
    std::int64_t exponent = 0;
};

inline WrittenDecimal readDecimal(std::string_view s) {
    WrittenDecimal d;
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) d.negative = s[i++] == '-';
    int kept = 0;
    bool point = false;
    for (; i < s.size() && (isDigit(s[i]) || s[i] == '.'); ++i) {
        if (s[i] == '.') {
            point = true;
        } else if (kept < 19) {
            d.digits = d.digits * 10 + static_cast<std::uint64_t>(s[i] - '0');
            kept += d.digits != 0;
            d.exponent -= point;
        } else {
            d.exponent += !point;
        }
    }
    while (i < s.size() && (isBlank(s[i]) || s[i] == 'e' || s[i] == 'E' || s[i] == '+')) ++i;
    const bool negativeExponent = i < s.size() && s[i] == '-';
    std::int64_t e = 0;
    for (; i < s.size(); ++i)
        if (isDigit(s[i])) e = std::min<std::int64_t>(e * 10 + (s[i] - '0'), 1'000'000);
    d.exponent += negativeExponent ? -e : e;
    return d;
}

Decimal plus(Decimal a, Decimal b) {
    // The unit zeros and offsets are small decimals: aligning them stays far inside 64 bits.
    while (a.exponent > b.exponent) a = {a.digits * 10, a.exponent - 1};
    while (b.exponent > a.exponent) b = {b.digits * 10, b.exponent - 1};
    return {a.digits + b.digits, a.exponent};
}

// x·10^k; a single rounding (a division for k < 0) while |k| ≤ 27.
long double scaled(long double x, std::int64_t k) {
    const auto& t = kExactPowersOfTen;
    for (; k > kExactTens && x != 0; k -= kExactTens) x *= t[kExactTens];
    for (; k < -kExactTens && x != 0; k += kExactTens) x /= t[kExactTens];
    if (x == 0) return 0;
    return k >= 0 ? x * t[static_cast<std::size_t>(k)] : x / t[static_cast<std::size_t>(-k)];
}

// The number and the unit after it (empty when none).
struct Written {
    std::string_view number;
    std::string_view unit;
};

Written splitUnit(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && inNumber(text[i])) ++i;
    if (i == text.size() || !beginsUnit(text[i])) return {text, {}};
    return {trimmedRight(text.substr(0, i)), trimmedRight(text.substr(i))};
}

// Why the boxes refuse a number without blanks: only its size, when it is a
// number in form (every digit as 0 makes one they take). The reader forms
// 10^|k| for an exponent k in extended precision, which holds no 10^4933; a
// value of any other form leaves the range at about 1.8e308.
Reading::Fault rangeFault(std::string_view number) {
    std::string zeroed(number);
    std::replace_if(zeroed.begin(), zeroed.end(), isDigit, '0');
    if (!THIEdit::acceptsText(zeroed)) return Reading::NotANumber;
    const WrittenDecimal d = readDecimal(number);
    std::int64_t magnitude = d.exponent;  // of the first significant digit, give or take one
    for (std::uint64_t n = d.digits; n >= 10; n /= 10) ++magnitude;
    return magnitude > 0 ? Reading::OutOfRange : Reading::ExponentOutOfRange;
}

// Whether a unit that is none is rather the rest of a number the reader
// stopped in: one with a digit ("12a5"), or the x of a hexadecimal 0x.
bool runsOn(std::string_view number, std::string_view unit) {
    if (std::any_of(unit.begin(), unit.end(), isDigit)) return true;
    const bool zero = number == "0" || number == "-0" || number == "+0";
    return zero && (unit.front() == 'x' || unit.front() == 'X');
}

}  // namespace

namespace {

// The unit the table spells so (its Russian names too), a Celsius one after a degree sign too.
const Unit* spelledUnit(std::string_view name) {
    const bool degrees = name.starts_with(kDegreeSign);
    if (degrees) name.remove_prefix(kDegreeSign.size());
    if (name.empty()) return nullptr;
    for (const Unit& u : kUnits)
        if ((u.name == name || u.russian[0] == name || u.russian[1] == name) && (!degrees || u.name == kCelsius))
            return &u;
    return nullptr;
}

}  // namespace

// Names are found first, and no text is made for a spelling the table holds.
const Unit* unitNamed(std::string_view name) {
    for (const Unit& u : kUnits)
        if (u.name == name) return &u;
    return nullptr;
}

const Unit* findUnit(std::string_view written) {
    if (const Unit* u = unitNamed(written)) return u;
    // Every other spelling has a letter beyond ASCII, or a degree sign.
    if (std::all_of(written.begin(), written.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return nullptr;
    if (const Unit* u = spelledUnit(written)) return u;
    std::string spelled(written);
    for (const auto& [as, in] : kSpellings)
        for (std::size_t at; (at = spelled.find(as)) != std::string::npos;) spelled.replace(at, as.size(), in);
    return spelled != written ? spelledUnit(spelled) : nullptr;
}

std::span<const Unit> units() { return kUnits; }

std::string_view quantityName(Quantity quantity) {
    switch (quantity) {
    case Quantity::Pressure: return "pressure";
    case Quantity::Temperature: return "temperature";
    case Quantity::Content: return "contents";
    case Quantity::Density: return "density";
    }
    return {};
}

std::string decimalText(Decimal d) {
    std::string digits = std::to_string(d.digits < 0 ? -d.digits : d.digits);
    if (d.exponent >= 0) {
        digits.append(static_cast<std::size_t>(d.exponent), '0');
    } else {
        const auto point = static_cast<std::size_t>(-d.exponent);
        if (digits.size() <= point) digits.insert(0, point + 1 - digits.size(), '0');
        digits.insert(digits.size() - point, 1, '.');
        while (digits.back() == '0') digits.pop_back();
        if (digits.back() == '.') digits.pop_back();
    }
    return d.digits < 0 ? "-" + digits : digits;
}

// One line a quantity, of the units `listed` picks, each written by `entry`
// after `separator`.
template <class Listed, class Entry>
std::string quantityLines(Listed listed, std::string_view separator, Entry entry) {
    constexpr std::size_t kNameWidth = 13;  // "temperature" and two blanks
    std::string table;
    std::optional<Quantity> line;  // the quantity of the line being written
    for (const Unit& u : kUnits) {
        if (!listed(u)) continue;
        if (line != u.quantity) {
            if (line) table += '\n';
            table += "  " + std::string(quantityName(u.quantity));
            table.append(kNameWidth - quantityName(u.quantity).size(), ' ');
            line = u.quantity;
        } else {
            table += separator;
        }
        entry(u, table);
    }
    return line ? table + '\n' : table;
}

std::string unitTable() {
    return quantityLines([](const Unit&) { return true; }, " ", [](const Unit& u, std::string& table) {
        table += u.name;
        if (u.name == kCelsius) table += " (or " + std::string(kCelsiusSign) + ")";
        if (!u.note.empty()) table += " (" + std::string(u.note) + ")";
        if (const Unit* in = u.shownIn.empty() ? nullptr : unitNamed(u.shownIn))
            table += " (" + decimalText({u.scale.digits, u.scale.exponent - in->scale.exponent}) + " " +
                     std::string(in->name) + ")";
    });
}

std::string russianUnitTable() {
    const auto named = [](const Unit& u) { return !u.russian[0].empty(); };
    return quantityLines(named, ", ", [](const Unit& u, std::string& table) {
        table += u.russian[0];
        if (u.name == kCelsius) table += " (or " + std::string(kDegreeSign) + std::string(u.russian[0]) + ")";
        if (!u.russian[1].empty()) table += " (or " + std::string(u.russian[1]) + ")";
    });
}

std::string unitNames(Quantity quantity) {
    std::string names;
    for (const Unit& u : kUnits) {
        if (u.quantity != quantity) continue;
        if (!names.empty()) names += ", ";
        names += u.name;
        if (u.name == kCelsius) names += " (or " + std::string(kCelsiusSign) + ")";
    }
    return names;
}

std::string wrongUnitMessage(Quantity quantity, std::string_view written) {
    return "takes " + unitNames(quantity) + ", not '" + shown(written) + "'";
}

Reading readValue(std::string_view text, Quantity quantity, const Unit* fallback) {
    // Blanks around the value go; one inside the number refuses it, since the
    // boxes' reader would stop there and take only a part ("2 e 1" as 2).
    const Written w = splitUnit(withoutBlanks(text));
    Reading r;
    r.number = w.number;
    r.unitText = w.unit;
    r.unit = w.unit.empty() ? fallback : findUnit(w.unit);
    if (std::any_of(r.number.begin(), r.number.end(), isBlank)) r.fault = Reading::NotANumber;
    else if (!THIEdit::acceptsText(r.number)) r.fault = rangeFault(r.number);
    else if (!w.unit.empty() && r.unit == nullptr && runsOn(r.number, w.unit)) r.fault = Reading::StopsInside;
    else if (!w.unit.empty() && (r.unit == nullptr || r.unit->quantity != quantity)) r.fault = Reading::WrongUnit;
    return r;
}

// The written number is taken as the exact decimal it is, not as the double
// the box would read: 273.16 K read as a double and less 273.15 leaves
// 0.0100000000000477, while taken as decimals it is 0.01. The unit factors
// and zeros are decimals too, so a scaling and a shift of the zero are
// integer products and sums, exact in the 64-bit significand of the extended
// format whenever they fit it (every value of up to ten or so digits); beyond
// that each step rounds once at extended precision. The one inexact step of
// a usual value is the final division by the target factor, rounded at
// extended precision and once more to double: a value whose exact conversion
// has at most 15 significant digits prints as exactly those digits
// (288.15 K → 15, 1200 kPa → 1.2), and any other is within a unit of the
// 15th digit.
std::string convertedText(std::string_view number, const Unit& from, const Unit& to, Decimal offset) {
    const WrittenDecimal d = readDecimal(number);
    long double a = static_cast<long double>(d.digits) * static_cast<long double>(from.scale.digits);
    if (d.negative) a = -a;
    const std::int64_t ea = d.exponent + from.scale.exponent;
    const Decimal shift = plus(plus(from.zero, {-to.zero.digits, to.zero.exponent}), offset);
    const auto b = static_cast<long double>(shift.digits);
    const std::int64_t eb = shift.exponent;

    // Past 60 decades apart the smaller term lies below the extended precision of the larger.
    constexpr std::int64_t kNegligible = 60;
    long double sum = 0;
    std::int64_t e = 0;
    if (a == 0 || eb - ea > kNegligible) {
        sum = b;
        e = eb;
    } else if (b == 0 || ea - eb > kNegligible) {
        sum = a;
        e = ea;
    } else {
        e = std::min(ea, eb);
        sum = scaled(a, ea - e) + scaled(b, eb - e);
    }
    const long double value = scaled(sum / static_cast<long double>(to.scale.digits), e - to.scale.exponent);
    if (!std::isfinite(value) || std::fabs(value) > static_cast<long double>(DBL_MAX)) return {};
    std::string text = formatReal(static_cast<double>(value));
    return THIEdit::acceptsText(text) ? text : std::string{};
}

std::string typedText(const Reading& reading, const Unit& box) {
    return reading.unit == nullptr ? std::string(reading.number) : convertedText(reading.number, *reading.unit, box);
}

}  // namespace gascalc::cli
