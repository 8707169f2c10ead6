// TData: the tagged value carried by every event link and data link, and the
// conversions between integers, reals and texts that decide what a user sees.
//
// Texts are UTF-8 inside the program. The numeric routines are written from
// their algorithms (not from the C library) so that every last place agrees
// with the system's rules: intermediate results in 80-bit extended precision,
// rounded to nearest, ties to even.
#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

namespace gascalc {

struct Link;

// The 23 kinds of value; only Null, Integer, String, Real and Break are made.
enum class DataType : std::uint8_t {
    Null = 0, Integer, String, Data, Combo, StrList, Icon, Real, Color, Script, Stream,
    Bitmap, Wave, Array, ComboEx, Font, Matrix, Jpeg, Menu, Code, Object, Type, Break,
};
inline constexpr int kDataTypeCount = 23;
// Set in typeCode while the value is marked for continuation (see link.h).
inline constexpr std::uint8_t kContinuationMark = 128;

// The system's own names of the 23 kinds, indexed by type code.
std::string_view dataTypeName(std::uint8_t code);

// An invalid operation, division by zero or overflow. It ends the operation
// that caused it; no value ever holds an infinity or a NaN. (The formula
// engine answers its faults instead, see formula/arithmetic.h.) Made without
// allocating, so a frame that raises it needs no clean-up for a failed making.
class ArithmeticFault : public std::exception {
public:
    const char* what() const noexcept override { return "arithmetic fault"; }
};

struct TData {
    std::uint8_t typeCode = 0;
    std::int32_t intValue = 0;       // Integer payload; error code of the formula error marker
    std::string text;                // String payload; text of the formula error marker
    double realValue = 0.0;          // Real payload
    const Link* continuationLink = nullptr;  // meaningful only under kContinuationMark
    TData* nextValue = nullptr;      // a queued further value (never made by this system)

    DataType type() const { return static_cast<DataType>(typeCode); }
    bool is(DataType t) const { return typeCode == static_cast<std::uint8_t>(t); }
    bool isNull() const { return is(DataType::Null); }
    bool isBreak() const { return is(DataType::Break); }

    // Fresh values with their references cleared.
    static TData null() { return TData{}; }
    static TData integer(std::int32_t n) { TData d; return d.makeInteger(n), d; }
    static TData real(double x) { TData d; return d.makeReal(x), d; }
    static TData string(std::string s) { TData d; return d.makeText(std::move(s)), d; }
    static TData breakValue() { TData d; d.typeCode = static_cast<std::uint8_t>(DataType::Break); return d; }

    // Constructors into this record: the payloads the type does not select keep what they held.
    TData& makeNull();
    TData& makeInteger(std::int32_t n);
    TData& makeReal(double x);
    TData& makeText(std::string s);
    TData& makeBreak();
};

// Conversions; none reports an error except the faults noted.
std::int32_t toInteger(const TData& d);  // Real out of the 64-bit range: ArithmeticFault
double toReal(const TData& d);           // String overflow: ArithmeticFault
std::string toText(const TData& d);
void toText(const TData& d, std::string& out);  // the same into out, its storage reused
std::int32_t toIndex(const TData& d);
bool isTrue(const TData& d);

// Lenient text-to-number routines. parseReal skips characters it does not know;
// a value beyond the double range is an ArithmeticFault.
double parseReal(std::string_view s);
std::int32_t parseInt(std::string_view s);
std::int32_t parseHex(std::string_view s);

// 15 significant digits, never an exponent, trailing zeros removed. No
// arithmetic of the system makes an infinity or a NaN; should one come here
// all the same, it prints as the empty text, as a missing value does.
std::string formatReal(double x);
std::string formatInt(std::int32_t n);

// Round to nearest, ties to even, to a 64-bit integer; ArithmeticFault when
// the value lies outside the 64-bit range (nearestInt64 answers nullopt there).
std::int64_t roundToInt64(long double x);
std::optional<std::int64_t> nearestInt64(long double x);

// Whether a whole number (as rint or trunc leave one) is a 64-bit integer;
// false for a NaN. Both bounds are exact in extended precision.
inline bool fitsInt64(long double whole) {
    return whole >= -9223372036854775808.0L && whole < 9223372036854775808.0L;
}

}  // namespace gascalc
