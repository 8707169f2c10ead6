// The powers of ten the extended format holds exactly: 10^k = 2^k · 5^k, and
// 5^27 < 2^64 fits the 64-bit significand, so every one up to 10^27 is exact
// and a product or quotient by one rounds once.
#pragma once

#include <array>

namespace gascalc {

inline constexpr int kExactTens = 27;

inline constexpr std::array<long double, kExactTens + 1> kExactPowersOfTen = [] {
    std::array<long double, kExactTens + 1> t{};
    long double v = 1;
    for (long double& power : t) {
        power = v;
        v *= 10;
    }
    return t;
}();

}  // namespace gascalc
