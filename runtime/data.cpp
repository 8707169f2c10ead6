#include "runtime/data.h"

#include <array>
#include <cmath>

namespace gascalc {

namespace {

constexpr std::array<std::string_view, kDataTypeCount> kTypeNames = {
    "NULL", "Integer", "String", "Data", "Combo", "StrList", "Icon", "Real",
    "Color", "Script", "Stream", "Bitmap", "Wave", "Array", "ComboEx", "Font",
    "Matrix", "Jpeg", "Menu", "Code", "Object", "Type", "Break",
};

// Storing an extended value into a double: overflow is a fault, as on the FPU.
double storeDouble(long double x) {
    const double d = static_cast<double>(x);
    if (!std::isfinite(d)) throw ArithmeticFault();
    return d;
}

long double checked(long double x) {
    if (!std::isfinite(x)) throw ArithmeticFault();
    return x;
}

// 10^n by repeated squaring in extended precision; negative n as a reciprocal.
long double powerOfTen(std::int32_t k) {
    std::uint32_t n = k < 0 ? 0u - static_cast<std::uint32_t>(k) : static_cast<std::uint32_t>(k);
    long double result = 1.0L;
    long double base = 10.0L;
    while (n != 0) {
        if (n & 1u) result = checked(result * base);
        n >>= 1;
        if (n != 0) base = checked(base * base);
    }
    return k < 0 ? 1.0L / result : result;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view dataTypeName(std::uint8_t code) {
    return code < kTypeNames.size() ? kTypeNames[code] : std::string_view{};
}

TData& TData::makeNull() {
    typeCode = static_cast<std::uint8_t>(DataType::Null);
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeInteger(std::int32_t n) {
    typeCode = static_cast<std::uint8_t>(DataType::Integer);
    intValue = n;
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeReal(double x) {
    typeCode = static_cast<std::uint8_t>(DataType::Real);
    realValue = x;
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeText(std::string s) {
    typeCode = static_cast<std::uint8_t>(DataType::String);
    text = std::move(s);
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

TData& TData::makeBreak() {
    typeCode = static_cast<std::uint8_t>(DataType::Break);
    continuationLink = nullptr;
    nextValue = nullptr;
    return *this;
}

std::int64_t roundToInt64(long double x) {
    const long double r = std::rint(x);  // default rounding: nearest, ties to even
    // Both bounds are exact in extended precision.
    if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) throw ArithmeticFault();
    return static_cast<std::int64_t>(r);
}

std::int32_t toInteger(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return d.intValue;
    case DataType::String: return parseInt(d.text);
    case DataType::Real:
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(
            static_cast<std::uint64_t>(roundToInt64(d.realValue))));
    default: return 0;
    }
}

double toReal(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return d.intValue;
    case DataType::String: return parseReal(d.text);
    case DataType::Real: return d.realValue;
    default: return 0.0;
    }
}

std::string toText(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return formatInt(d.intValue);
    case DataType::String: return d.text;
    case DataType::Real: return formatReal(d.realValue);
    default: return {};
    }
}

std::int32_t toIndex(const TData& d) {
    switch (d.type()) {
    case DataType::Integer: return d.intValue;
    case DataType::String: {
        if (d.text.empty()) return -1;
        const std::int32_t n = parseInt(d.text);
        return (n != 0 || d.text.front() == '0') ? n : -1;
    }
    case DataType::Real: return toInteger(d);
    default: return -1;
    }
}

bool isTrue(const TData& d) { return !(d.is(DataType::Integer) && d.intValue == 0); }

double parseReal(std::string_view s) {
    if (s.empty()) return 0.0;
    std::size_t i = 0;
    const bool negative = s.front() == '-';
    if (negative) i = 1;
    constexpr long double kTenth = 0.1L;  // the extended value nearest to one tenth
    double r = 0.0;
    double f = 1.0;
    bool point = false;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '.') {
            if (point) break;
            point = true;
        } else if (isDigit(c)) {
            const int digit = c - '0';
            if (!point) {
                r = storeDouble(static_cast<long double>(r) * 10 + digit);
            } else {
                f = storeDouble(static_cast<long double>(f) * kTenth);
                r = storeDouble(static_cast<long double>(r) + static_cast<long double>(digit) * f);
            }
        } else if (c == 'E' || c == 'e') {
            r = storeDouble(static_cast<long double>(r) * powerOfTen(parseInt(s.substr(i + 1))));
            break;
        }
    }
    return negative ? -r : r;
}

std::int32_t parseInt(std::string_view s) {
    std::size_t i = 0;
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        i = 1;
    }
    std::uint32_t v = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) v = v * 10u + static_cast<std::uint32_t>(s[i] - '0');
    if (negative) v = 0u - v;
    return static_cast<std::int32_t>(v);
}

std::int32_t parseHex(std::string_view s) {
    std::size_t i = (!s.empty() && s.front() == '$') ? 1 : 0;
    std::uint32_t v = 0;
    for (; i < s.size(); ++i) {
        const char c = s[i];
        std::uint32_t digit;
        if (isDigit(c)) digit = static_cast<std::uint32_t>(c - '0');
        else if (c >= 'A' && c <= 'F') digit = static_cast<std::uint32_t>(c - 'A' + 10);
        else if (c >= 'a' && c <= 'f') digit = static_cast<std::uint32_t>(c - 'a' + 10);
        else break;
        v = v * 16u + digit;
    }
    return static_cast<std::int32_t>(v);
}

std::string formatInt(std::int32_t n) {
    char buf[12];
    char* p = buf + sizeof buf;
    std::uint32_t m = n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    do {
        *--p = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    if (n < 0) *--p = '-';
    return std::string(p, buf + sizeof buf);
}

std::string formatReal(double x) {
    if (x == 0.0) return "0";
    if (!std::isfinite(x)) return {};
    const bool negative = x < 0;
    long double e = std::fabs(static_cast<long double>(x));
    int p = 15;
    while (5e12L > e) {
        e *= 10;
        --p;
    }
    if (p == 15) {
        while (e >= 1e13L) {
            e /= 10;
            ++p;
        }
    }
    long double n;
    for (;;) {
        n = std::rint(e);
        if (n >= 1e14L) break;
        e *= 10;
        --p;
    }
    char digits[15];
    auto v = static_cast<std::uint64_t>(n);
    for (int k = 14; k >= 0; --k) {
        digits[k] = static_cast<char>('0' + v % 10);
        v /= 10;
    }

    std::string out;
    out.reserve(24);
    if (negative) out.push_back('-');
    if (p >= 15) {
        out.append(digits, 15);
        out.append(static_cast<std::size_t>(p - 15), '0');
        return out;
    }
    if (p <= 0) {
        out.append("0.");
        out.append(static_cast<std::size_t>(-p), '0');
        out.append(digits, 15);
    } else {
        out.append(digits, static_cast<std::size_t>(p));
        out.push_back('.');
        out.append(digits + p, static_cast<std::size_t>(15 - p));
    }
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out;
}

}  // namespace gascalc
