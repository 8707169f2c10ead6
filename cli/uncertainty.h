// --uncertainty: the relative uncertainties of the inputs the tool takes
// (options --dp …, batch columns dp …) and the uncertainty of K as it writes
// it. What the numbers are and where they hold is the methods'
// (methods/uncertainty.h).
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/methods.h"
#include "methods/uncertainty.h"

namespace gascalc::cli {

struct UncertaintyOption {
    std::string_view name;                          // the option without dashes, and the batch column
    std::optional<double> InputUncertainties::*of;  // the input it is the uncertainty of
};
// dp, dt, ddensity, dn2 or dco2; null for any other name.
const UncertaintyOption* findUncertaintyOption(std::string_view name);

// A relative uncertainty as typed: a number from 0 to 100, blanks around it
// and a '%' after it allowed ("0.35", "1 %"); nullopt for any other text.
std::optional<double> percentage(std::string_view text);
// What a text percentage refuses is told, after the option's or column's name.
std::string percentageFault(std::string_view text);

using Texts = std::vector<std::pair<std::string_view, std::string>>;

// dK_method, dK_inputs and dK as "0.11%" (two decimals, as the standard
// prints them), or `none` where there is none.
Texts uncertaintyTexts(const UncertaintyOfK& u, std::string_view none);
inline constexpr std::string_view kUncertaintyColumns[] = {"dK_method", "dK_inputs", "dK"};

// The options given, in the order dp, dt, ddensity, dn2, dco2, as "dp,dt"; "none" for none.
std::string givenText(const InputUncertainties& inputs);

// ,"uncertainty":{"dK_method":"0.11%",…,"given":["dp",…]}, a figure there is
// none of as null; null for a method the standard gives none for.
void writeUncertaintyJson(std::ostream& out, const std::optional<UncertaintyOfK>& u, const InputUncertainties& inputs);

// What --uncertainty says on `err` of a method the standard gives no
// uncertainty for ("note: …", headed by the method's name for `all`); nothing
// for the others.
void noteWithoutUncertainty(std::ostream& err, const Method& method, bool headed);

}  // namespace gascalc::cli
