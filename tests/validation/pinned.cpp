/*
 * Reads the pinned file once into a cached File and answers lookups from that cache. entries()
 * turns the file into word lists, skipping blank and '#' lines and joining each line that begins
 * with a space onto the entry before it. file() sorts each entry by its first word into worked
 * examples, uncertainty examples or pinned lines. The lookups walk the cache; when nothing matches
 * they add a test failure and return an empty static value, so the test goes on.
 */
#include "tests/validation/pinned.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace gascalc::testing {

namespace {

// size() counts the marker's UTF-8 bytes, so substr in agrees skips all of them.
constexpr std::string_view kAbout = "≈";

struct File {
    std::vector<Pinned> pinned;
    std::vector<WorkedExample> examples;
    std::vector<UncertaintyExample> uncertainties;
};

// Text that is not a number gives 0, with no failure.
double number(const std::string& word) { return std::atof(word.c_str()); }

Texts namedTexts(const std::vector<std::string>& words) {
    Texts texts;
    for (const std::string& w : words) {
        const auto eq = w.find('=');
        // A word without '=' gets an empty text, so "t=25" gives ("t", "25") and "t" gives ("t",
        // "").
        texts.emplace_back(w.substr(0, eq), eq == std::string::npos ? std::string() : w.substr(eq + 1));
    }
    return texts;
}

Texts inputsOf(const std::string& word) {
    // "-" means no inputs, which matches a lookup that uses the default empty inputs.
    if (word == "-") return {};
    std::vector<std::string> items;
    std::istringstream list(word);
    for (std::string item; std::getline(list, item, ',');) items.push_back(item);
    return namedTexts(items);
}

// Entries of whole lines, continuation lines joined to theirs.
std::vector<std::vector<std::string>> entries() {
    std::ifstream file(GASCALC_PINNED);
    if (!file) ADD_FAILURE() << "cannot read " << GASCALC_PINNED;
    std::vector<std::vector<std::string>> all;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        // A line that begins with anything but a space starts a new entry.
        if (line[0] != ' ') all.emplace_back();
        else if (all.empty()) ADD_FAILURE() << "a continuation with nothing before it: " << line;
        for (std::string w; words >> w;) all.back().push_back(w);
    }
    return all;
}

const File& file() {
    // The static is built on first use and shared by every test after it.
    static const File read = [] {
        File f;
        for (const std::vector<std::string>& e : entries()) {
            // Words 1 to 7 are the method, the five numbers and K's text as the standard prints
            // it.
            if (e[0] == "example" && e.size() == 8) {
                f.examples.push_back({e[1], number(e[2]), number(e[3]), number(e[4]), number(e[5]), number(e[6]), e[7]});
                continue;
            }
            if (e[0] == "uncertainty" && e.size() == 14) {
                // Words 1 to 6 give the state, 7 to 11 give the relative uncertainties, 12 gives K
                // and 13 gives the inputs' part.
                const WorkedExample example{e[1],          number(e[2]), number(e[3]), number(e[4]),
                                            number(e[5]),  number(e[6]), e[12]};
                f.uncertainties.push_back({example, number(e[7]), number(e[8]), number(e[9]), number(e[10]),
                                           number(e[11]), e[13]});
                continue;
            }
            // The remaining kinds need at least kind, method, step, inputs and test.
            if (e.size() < 5 || (e[0] != "results" && e[0] != "fails" && e[0] != "cells")) {
                ADD_FAILURE() << "not an entry: " << e[0];
                continue;
            }
            Pinned p{e[0], e[1], std::atoi(e[2].c_str()), inputsOf(e[3]), e[4], {}, {}};
            const std::vector<std::string> rest(e.begin() + 5, e.end());
            // For "fails" the rest are message positions; for the other kinds they are name=text
            // figures.
            if (p.kind == "fails")
                for (const std::string& position : rest) p.positions.push_back(std::atoi(position.c_str()));
            else
                p.figures = namedTexts(rest);
            f.pinned.push_back(std::move(p));
        }
        return f;
    }();
    return read;
}

}  // namespace

const std::string& Pinned::figure(std::string_view name) const {
    for (const auto& [n, text] : figures)
        if (n == name) return text;
    ADD_FAILURE() << "no pinned " << name << " for " << method << " at step " << step;
    // It is static so the returned reference stays valid after the call.
    static const std::string none;
    return none;
}

const Pinned& pinned(std::string_view kind, std::string_view method, int step, const Texts& inputs) {
    for (const Pinned& p : file().pinned)
        if (p.kind == kind && p.method == method && p.step == step && p.inputs == inputs) return p;
    ADD_FAILURE() << "no pinned " << kind << " for " << method << " at step " << step;
    static const Pinned none;
    return none;
}

std::vector<const Pinned*> pinnedBy(std::string_view test) {
    std::vector<const Pinned*> all;
    for (const Pinned& p : file().pinned)
        if (p.test == test) all.push_back(&p);
    return all;
}

std::vector<WorkedExample> workedExamples() { return file().examples; }

std::vector<UncertaintyExample> uncertaintyExamples() { return file().uncertainties; }

bool agrees(const std::string& shown, const std::string& figure) {
    if (!figure.starts_with(kAbout)) return shown == figure;
    const std::string number = figure.substr(kAbout.size());
    const auto point = number.find('.');
    // Places counts the digits after the point: "≈0.952" gives 3 and a tolerance of 0.0005, while
    // "≈12" gives 0.5. A non-numeric shown text parses as 0.
    const int places = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
    return std::fabs(std::strtod(shown.c_str(), nullptr) - std::strtod(number.c_str(), nullptr)) <=
           0.5 * std::pow(10.0, -places);
}

std::string withoutTrailingZeros(std::string text) {
    // Without a point, trailing zeros are significant, so "100" is kept; "0.9520" becomes "0.952"
    // and "2.00" becomes "2".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

}  // namespace gascalc::testing
