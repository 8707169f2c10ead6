/*
 * Writes the method list as a single JSON object, assembled by hand with the helpers of
 * cli/json.h. writeMethodList walks methods() and writes each one through writeMethod, which calls
 * smaller writers for options, results, ranges and uncertainty. It then writes the options of
 * `all` and the unit table. Every writer emits only its own value, and its caller places the
 * commas and the member names before it. Members are written in a fixed order. Regions are lists
 * of intervals whose order follows kRegionQuantities.
 */
#include "cli/method_json.h"

#include <ranges>

#include "cli/all_methods.h"
#include "cli/json.h"
#include "cli/methods.h"
#include "cli/units.h"
#include "runtime/data.h"

namespace gascalc::cli {

namespace {

// [item,item,…], each item written by `write`.
template <class Items, class Write>
void writeList(std::ostream& out, const Items& items, Write write) {
    out << '[';
    // A flag rather than an index, because the items may be any range, such as an iota view.
    bool first = true;
    for (const auto& item : items) {
        if (!first) out << ',';
        first = false;
        write(item);
    }
    out << ']';
}

// "name":"text", or "name":null for an empty text where `orNull`.
void writeField(std::ostream& out, std::string_view name, std::string_view text, bool orNull = false) {
    writeJsonString(out, name);
    out << ':';
    if (orNull && text.empty()) out << "null";
    else writeJsonString(out, text);
}

void writeOptions(std::ostream& out, const Method& method) {
    out << "\"options\":";
    writeList(out, std::views::iota(std::size_t{0}, method.options.size()), [&](std::size_t i) {
        out << '{';
        writeField(out, "name", method.options[i]);
        out << ',';
        // Boxes without a unit have an empty unit name, which is written as null rather than "".
        writeField(out, "unit", method.units[i], true);
        out << '}';
    });
}

void writeEnd(std::ostream& out, std::string_view side, const Interval::End& end) {
    // Writes two members, for example "to":…,"to_included":false for `to`, and leaves the braces
    // and the commas around them to the caller.
    out << '"' << side << "\":" << formatReal(end.value) << ",\"" << side
        << "_included\":" << (end.included ? "true" : "false");
}

void writeInterval(std::ostream& out, const Interval& interval) {
    out << '{';
    writeEnd(out, "from", interval.low);
    out << ',';
    writeEnd(out, "to", interval.high);
    out << '}';
}

void writeRanges(std::ostream& out, const Ranges& ranges) {
    out << '{';
    writeField(out, "where", ranges.what);
    out << ",\"symbols\":";
    writeJsonArray(out, ranges.symbols);
    out << ",\"states\":";
    writeList(out, ranges.states, [&](const Ranges::State& state) {
        out << '{';
        writeField(out, "name", state.name);
        out << ",\"cells\":";
        writeJsonArray(out, state.cells);
        out << '}';
    });
    out << ",\"regions\":";
    // A region is itself a list of intervals, so regions come out as a list of lists.
    writeList(out, ranges.regions, [&](const std::vector<Interval>& region) {
        writeList(out, region, [&](const Interval& interval) { writeInterval(out, interval); });
    });
    out << '}';
}

void writeSymbol(std::ostream& out, StateQuantity quantity) {
    writeField(out, "symbol", nameOf(quantity).symbol);
    out << ',';
    writeField(out, "unit", nameOf(quantity).unit);
}

// A region as a list of its intervals, in the order of "quantities".
void writeRegion(std::ostream& out, const Region& region) {
    writeList(out, kRegionQuantities, [&](StateQuantity q) { writeInterval(out, intervalOf(region, q)); });
}

void writeUncertainty(std::ostream& out, const UncertaintyFacts* facts) {
    // A method without uncertainty facts gets "uncertainty":null rather than an empty object.
    if (facts == nullptr) {
        out << "null";
        return;
    }
    out << '{';
    writeField(out, "of", facts->result);
    out << ",\"quantities\":";
    // Listed in the same kRegionQuantities order that writeRegion uses, so the nth interval of
    // every band and of "recommended" belongs to the nth quantity here.
    writeList(out, kRegionQuantities, [&](StateQuantity q) {
        out << '{';
        writeSymbol(out, q);
        out << '}';
    });
    out << ",\"bands\":";
    writeList(out, facts->bands, [&](const Band& band) {
        out << "{\"region\":";
        writeRegion(out, band.region);
        out << ",\"delta\":" << formatReal(band.delta) << '}';
    });
    out << ",\"recommended\":";
    writeRegion(out, facts->recommended);
    out << ",\"accepted\":";
    // Either end of an accepted range may be absent, and an absent end drops both of its members.
    writeList(out, acceptedByTheProgram(), [&](const Accepted& accepted) {
        out << '{';
        writeSymbol(out, accepted.quantity);
        // `out << ','` hands back the stream, so the comma lands before the end's two members.
        if (accepted.low) writeEnd(out << ',', "from", *accepted.low);
        if (accepted.high) writeEnd(out << ',', "to", *accepted.high);
        out << '}';
    });
    out << '}';
}

void writeMethod(std::ostream& out, const Method& method) {
    // Only the methods of methods() reach this point, and each of those has its description set
    // there.
    const MethodDescription& d = *method.description;
    out << '{';
    writeField(out, "name", d.name);
    out << ',';
    writeField(out, "title", d.title);
    out << ',';
    writeField(out, "russian_title", d.russianTitle);
    out << ',';
    writeOptions(out, method);
    out << ",\"results\":";
    writeList(out, d.results, [&](const ResultDescription& result) {
        out << '{';
        writeField(out, "name", result.name);
        out << ',';
        writeField(out, "symbol", result.symbol);
        out << '}';
    });
    out << ",\"details\":";
    // Only the cells' names, as --details names them.
    writeList(out, d.cells, [&](const CellDescription& cell) { writeJsonString(out, cell.name); });
    out << ",\"ranges\":";
    writeList(out, d.ranges, [&](const Ranges& ranges) { writeRanges(out, ranges); });
    out << ",\"uncertainty\":";
    writeUncertainty(out, d.uncertainty);
    out << '}';
}

}  // namespace

void writeMethodList(std::ostream& out) {
    out << "{\"methods\":";
    writeList(out, methods(), [&](const Method& m) {
        // A line break before each method puts one method on each line, and JSON ignores the
        // break.
        out << '\n';
        writeMethod(out, m);
    });
    out << ",\n\"all\":{";
    // The options of `all` go in an object of their own, with no name, results or ranges.
    writeOptions(out, allMethods());
    out << "},\n\"units\":";
    writeList(out, units(), [&](const Unit& u) {
        out << "\n{";
        writeField(out, "name", u.name);
        out << ',';
        writeField(out, "quantity", quantityName(u.quantity));
        out << ",\"scale\":" << decimalText(u.scale) << ",\"zero\":" << decimalText(u.zero) << '}';
    });
    // The closing brace is followed by a line break, so the output ends as a text line.
    out << "}\n";
}

}  // namespace gascalc::cli
