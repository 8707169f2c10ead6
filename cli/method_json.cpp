#include "cli/method_json.h"

#include "cli/all_methods.h"
#include "cli/json.h"
#include "cli/methods.h"
#include "cli/units.h"
#include "runtime/data.h"

namespace gascalc::cli {

namespace {

void writeOptions(std::ostream& out, const Method& method) {
    out << "\"options\":[";
    for (std::size_t i = 0; i < method.options.size(); ++i) {
        out << (i == 0 ? "" : ",") << "{\"name\":";
        writeJsonString(out, method.options[i]);
        out << ",\"unit\":";
        if (method.units[i].empty()) out << "null";
        else writeJsonString(out, method.units[i]);
        out << '}';
    }
    out << ']';
}

void writeEnd(std::ostream& out, std::string_view side, const Interval::End& end) {
    out << '"' << side << "\":" << formatReal(end.value) << ",\"" << side
        << "_included\":" << (end.included ? "true" : "false");
}

void writeRanges(std::ostream& out, const Ranges& ranges) {
    out << "{\"where\":";
    writeJsonString(out, ranges.what);
    out << ",\"symbols\":";
    writeJsonArray(out, ranges.symbols);
    out << ",\"states\":[";
    for (std::size_t i = 0; i < ranges.states.size(); ++i) {
        out << (i == 0 ? "" : ",") << "{\"name\":";
        writeJsonString(out, ranges.states[i].name);
        out << ",\"cells\":";
        writeJsonArray(out, ranges.states[i].cells);
        out << '}';
    }
    out << "],\"regions\":[";
    for (std::size_t r = 0; r < ranges.regions.size(); ++r) {
        out << (r == 0 ? "[" : ",[");
        for (std::size_t i = 0; i < ranges.regions[r].size(); ++i) {
            out << (i == 0 ? "{" : ",{");
            writeEnd(out, "from", ranges.regions[r][i].low);
            out << ',';
            writeEnd(out, "to", ranges.regions[r][i].high);
            out << '}';
        }
        out << ']';
    }
    out << "]}";
}

void writeMethod(std::ostream& out, const Method& method) {
    const MethodDescription& d = *method.description;
    out << "{\"name\":";
    writeJsonString(out, d.name);
    out << ",\"title\":";
    writeJsonString(out, d.title);
    out << ",\"russian_title\":";
    writeJsonString(out, d.russianTitle);
    out << ',';
    writeOptions(out, method);
    out << ",\"results\":[";
    for (std::size_t i = 0; i < d.results.size(); ++i) {
        out << (i == 0 ? "" : ",") << "{\"name\":";
        writeJsonString(out, d.results[i].name);
        out << ",\"symbol\":";
        writeJsonString(out, d.results[i].symbol);
        out << '}';
    }
    out << "],\"details\":[";
    for (std::size_t i = 0; i < d.cells.size(); ++i) {
        if (i > 0) out << ',';
        writeJsonString(out, d.cells[i].name);
    }
    out << "],\"ranges\":[";
    for (std::size_t i = 0; i < d.ranges.size(); ++i) {
        if (i > 0) out << ',';
        writeRanges(out, d.ranges[i]);
    }
    out << "]}";
}

}  // namespace

void writeMethodList(std::ostream& out) {
    out << "{\"methods\":[\n";
    for (std::size_t i = 0; i < methods().size(); ++i) {
        writeMethod(out, methods()[i]);
        out << (i + 1 < methods().size() ? ",\n" : "\n");
    }
    out << "],\n\"all\":{";
    writeOptions(out, allMethods());
    out << "},\n\"units\":[\n";
    for (std::size_t i = 0; i < units().size(); ++i) {
        const Unit& u = units()[i];
        out << "{\"name\":";
        writeJsonString(out, u.name);
        out << ",\"quantity\":";
        writeJsonString(out, quantityName(u.quantity));
        out << ",\"scale\":" << decimalText(u.scale) << ",\"zero\":" << decimalText(u.zero) << '}'
            << (i + 1 < units().size() ? ",\n" : "\n");
    }
    out << "]}\n";
}

}  // namespace gascalc::cli
