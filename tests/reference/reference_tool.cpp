// gascalc-reference METHOD: the plain reimplementation of a method over CSV
// rows. Reads a header of input names (the command-line tool's option names)
// and rows of numbers on standard input; writes, per row, the unrounded
// results with 17 significant digits, or an empty result and "no value"
// where the method has none.
#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/reference/reference.h"

namespace {

using namespace gascalc::reference;

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string field; std::getline(in, field, ',');) fields.push_back(field);
    return fields;
}

std::string number(double x) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// One row's inputs by name; false with a message when one is missing or not a number.
bool read(const std::vector<std::string>& header, const std::vector<std::string>& fields,
          std::map<std::string, double>& values, std::string& error) {
    if (fields.size() != header.size()) {
        error = "expected " + std::to_string(header.size()) + " fields";
        return false;
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        std::size_t used = 0;
        try {
            values[header[i]] = std::stod(fields[i], &used);
        } catch (const std::exception&) {
            used = 0;
        }
        if (used == 0 || used != fields[i].size()) {
            error = "'" + fields[i] + "' is not a number";
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string method = argc == 2 ? argv[1] : "";
    const std::vector<std::string> names = method == "gost"
                                               ? std::vector<std::string>{"pbar", "pgauge", "t", "co2"}
                                               : std::vector<std::string>{"pbar", "pgauge", "t", "density", "co2", "n2"};
    if (method != "gost" && method != "gerg91" && method != "nx19") {
        std::cerr << "usage: gascalc-reference gost|gerg91|nx19 < rows.csv\n";
        return 2;
    }
    std::string line;
    if (!std::getline(std::cin, line)) {
        std::cerr << "gascalc-reference: no header row\n";
        return 2;
    }
    const std::vector<std::string> header = split(line);
    for (const std::string& name : names) {
        if (std::find(header.begin(), header.end(), name) == header.end()) {
            std::cerr << "gascalc-reference: no column '" << name << "'\n";
            return 2;
        }
    }
    std::cout << (method == "gost" ? "K,error\n" : "z,K,error\n");
    for (std::size_t row = 2; std::getline(std::cin, line); ++row) {
        std::map<std::string, double> v;
        std::string error;
        if (!read(header, split(line), v, error)) {
            std::cerr << "gascalc-reference: line " << row << ": " << error << '\n';
            return 2;
        }
        if (method == "gost") {
            const auto k = gostK({v["pbar"], v["pgauge"], v["t"], v["co2"]});
            std::cout << (k ? number(*k) + "," : ",no value") << '\n';
        } else {
            const GasInputs gas{v["pbar"], v["pgauge"], v["t"], v["density"], v["co2"], v["n2"]};
            const auto r = method == "gerg91" ? gerg91(gas) : nx19(gas);
            std::cout << (r ? number(r->z) + "," + number(r->z / r->zc) + "," : ",,no value") << '\n';
        }
        if (!std::cout) {
            std::cerr << "gascalc-reference: cannot write the results\n";
            return 2;
        }
    }
    return 0;
}
