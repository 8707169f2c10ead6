// Values with units: how a written value splits into number and unit, and
// the texts its conversion types into a box.
#include "cli/units.h"

#include <gtest/gtest.h>

namespace gascalc::cli {
namespace {

const Unit& unit(std::string_view name) {
    const Unit* u = findUnit(name);
    EXPECT_NE(u, nullptr) << name;
    return *u;
}

// What the box gets must be the text the value has in the box's unit, to the
// last of the 15 digits: where the exact answer has fewer digits, exactly those.
TEST(Units, ConversionTypesTheExactDecimal) {
    const struct {
        const char* number;
        const char* from;
        const char* to;
        std::string typed;
    } cases[] = {
        {"1200", "kPa", "MPa", "1.2"},
        {"288.15", "K", "C", "15"},
        {"273.16", "K", "C", "0.01"},  // as doubles, 273.16 − 273.15 leaves 0.0100000000000477
        {"273.2", "K", "°C", "0.05"},
        {"270", "K", "C", "-3.15"},
        {"-40", "C", "K", "233.15"},
        {"15", "C", "K", "288.15"},
        {"15", "C", "C", "15"},
        {"1.23456789012345678", "C", "C", "1.23456789012346"},  // always the printed 15 digits
        {"1.5E2", "kPa", "MPa", "0.15"},
        {"1 e -3", "MPa", "kPa", "1"},
        {"+2", "bar", "MPa", "0.2"},
        {"1013.25", "mbar", "atm", "1"},
        {"1", "atm", "mmHg", "759.999891725611"},
        {"760", "mmHg", "Pa", "101325.0144354"},
        {"1", "kgf/cm2", "MPa", "0.0980665"},
        {"0.1", "MPa", "kgf/cm2", "1.01971621297793"},
        {"1", "kgf/cm2", "mmHg", "735.559135276681"},
        {"0.0668", "%", "frac", "0.000668"},
        {"0.000668", "frac", "%", "0.0668"},
        {"0.00", "Pa", "MPa", "0"},
        {"-0", "C", "C", "0"},
        {"0.68", "kg/m3", "kg/m3", "0.68"},
        {"12345678901234567890123", "Pa", "Pa", "12345678901234600000000"},  // digits past 19 dropped
        {"1e300", "Pa", "MPa", "1" + std::string(294, '0')},
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertedText(c.number, unit(c.from), unit(c.to)), c.typed)
            << c.number << ' ' << c.from << " -> " << c.to;
}

TEST(Units, AnOffsetShiftsTheValueInTheBaseUnit) {
    EXPECT_EQ(convertedText("2.001", unit("MPa"), unit("MPa"), {-101325, 0}), "1.899675");
    EXPECT_EQ(convertedText("0", unit("Pa"), unit("MPa"), {101325, 0}), "0.101325");
    EXPECT_EQ(convertedText("2.001", unit("MPa"), unit("kgf/cm2"), {-101325, 0}), "19.3712939688885");
}

// No infinity or wrapped value ever reaches a box: a result beyond what the
// box takes is refused, a vanishing one is what it is.
TEST(Units, ResultsBeyondTheBoxAreRefused) {
    EXPECT_EQ(convertedText("1e308", unit("MPa"), unit("Pa")), "");
    EXPECT_EQ(convertedText("-1.7e308", unit("bar"), unit("mbar")), "");
    EXPECT_EQ(convertedText("1.7976931348623157e308", unit("Pa"), unit("Pa")), "");  // 15 digits round it up
    EXPECT_EQ(convertedText("1e308", unit("Pa"), unit("kPa")), "1" + std::string(305, '0'));
    EXPECT_EQ(convertedText("1e-99999", unit("K"), unit("C")), "-273.15");
    EXPECT_EQ(convertedText("1e-99999", unit("MPa"), unit("Pa")), "0");
}

TEST(Units, AWrittenValueSplitsIntoNumberAndUnit) {
    const struct {
        const char* text;
        Quantity quantity;
        const char* fallback;
        Reading::Fault fault;
        const char* number;
        const char* unit;  // the unit found, "" for none
    } cases[] = {
        {"1200kPa", Quantity::Pressure, "", Reading::None, "1200", "kPa"},
        {"1200 kPa", Quantity::Pressure, "", Reading::None, "1200", "kPa"},
        {"1.2 MPa\t ", Quantity::Pressure, "", Reading::None, "1.2", "MPa"},
        {"1e5Pa", Quantity::Pressure, "", Reading::None, "1e5", "Pa"},
        {"2 kgf/cm2", Quantity::Pressure, "", Reading::None, "2", "kgf/cm2"},
        {"750mmHg", Quantity::Pressure, "", Reading::None, "750", "mmHg"},
        {"15 °C", Quantity::Temperature, "", Reading::None, "15", "C"},
        {"288.15K", Quantity::Temperature, "", Reading::None, "288.15", "K"},
        {"0.5%", Quantity::Content, "", Reading::None, "0.5", "%"},
        {"0.005 frac", Quantity::Content, "", Reading::None, "0.005", "frac"},
        {"0.7kg/m3", Quantity::Density, "", Reading::None, "0.7", "kg/m3"},
        {"1200", Quantity::Pressure, "", Reading::None, "1200", ""},
        {"288.15", Quantity::Temperature, "K", Reading::None, "288.15", "K"},  // the column's unit
        {"15C", Quantity::Temperature, "K", Reading::None, "15", "C"},         // its own wins
        {"12 00 kPa", Quantity::Pressure, "", Reading::NotANumber, "12 00", "kPa"},
        {"kPa", Quantity::Pressure, "", Reading::NotANumber, "", "kPa"},
        {"1,5", Quantity::Temperature, "", Reading::NotANumber, "1,5", ""},
        {"1,5 kPa", Quantity::Pressure, "", Reading::NotANumber, "1,5 kPa", ""},
        {"1200 psi", Quantity::Pressure, "", Reading::WrongUnit, "1200", ""},
        {"1200 kpa", Quantity::Pressure, "", Reading::WrongUnit, "1200", ""},  // case as written
        {"15 K", Quantity::Pressure, "", Reading::WrongUnit, "15", "K"},
        {"1 %", Quantity::Density, "", Reading::WrongUnit, "1", "%"},
    };
    for (const auto& c : cases) {
        const Reading r = readValue(c.text, c.quantity, *c.fallback ? &unit(c.fallback) : nullptr);
        EXPECT_EQ(r.fault, c.fault) << c.text;
        EXPECT_EQ(r.number, c.number) << c.text;
        EXPECT_EQ(r.unit == nullptr ? "" : r.unit->name, *c.unit ? unit(c.unit).name : "") << c.text;
    }
}

// Units as Russian documents write them and as a Russian keyboard types
// them, each the unit of the same size; case and dots as written there.
TEST(Units, RussianNamesAndOtherSpellings) {
    const struct {
        const char* written;
        const char* unit;  // "" where it is refused
    } cases[] = {
        {"Па", "Pa"},        {"кПа", "kPa"},          {"МПа", "MPa"},           {"бар", "bar"},
        {"мбар", "mbar"},    {"атм", "atm"},          {"кгс/см2", "kgf/cm2"},   {"кгс/см²", "kgf/cm2"},
        {"kgf/cm²", "kgf/cm2"}, {"мм рт. ст.", "mmHg"}, {"мм рт.ст.", "mmHg"},  {"К", "K"},
        {"кг/м3", "kg/m3"},  {"кг/м³", "kg/m3"},      {"kg/m³", "kg/m3"},       {"℃", "C"},
        {"°C", "C"},         {"°С", "C"},             {"С", "C"},               // the last two a Cyrillic С
        {"кпа", ""},         {"МПА", ""},             {"мм рт ст", ""},         {"°К", ""},
        {"°K", ""},          {"°", ""},               {"°%", ""},               {"kgf/cm³", ""},
        {"²", ""},           {"", ""},
    };
    for (const auto& c : cases) {
        const Unit* found = findUnit(c.written);
        EXPECT_EQ(found == nullptr ? "" : found->name, c.unit) << c.written;
    }
    const Reading cyrillic = readValue("10 °С", Quantity::Temperature, nullptr);
    EXPECT_EQ(cyrillic.fault, Reading::None);
    EXPECT_EQ(cyrillic.number, "10");
    const Reading mercury = readValue(" 750 мм рт. ст. ", Quantity::Pressure, nullptr);
    EXPECT_EQ(mercury.fault, Reading::None);
    EXPECT_EQ(mercury.number, "750");
    EXPECT_EQ(mercury.unit, findUnit("mmHg"));
    EXPECT_EQ(convertedText("1", unit("кгс/см²"), unit("МПа")), "0.0980665");
}

TEST(Units, AUnitThatDoesNotFitIsToldTheUnitsOfItsQuantity) {
    EXPECT_EQ(wrongUnitMessage(Quantity::Pressure, "psi"),
              "takes Pa, kPa, MPa, bar, mbar, atm, kgf/cm2, mmHg, not 'psi'");
    EXPECT_EQ(wrongUnitMessage(Quantity::Temperature, "F"), "takes C (or °C), K, not 'F'");
    EXPECT_EQ(unitNames(Quantity::Content), "%, frac");
    EXPECT_EQ(unitNames(Quantity::Density), "kg/m3");
}

}  // namespace
}  // namespace gascalc::cli
