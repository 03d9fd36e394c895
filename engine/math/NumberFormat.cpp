/*
 * Turns numbers into text by way of exact decimal digits, so that rounding and layout work on
 * characters and not on binary fractions. FormatComposite parses the items of a format string and
 * FormatValue takes a bare spec; both go through FormatArgument, which converts a number to a
 * Decimal and hands it to the general, standard or custom writer. The writers take the Decimal by
 * value or const reference, round first and only then read digits, sign or exponent, since
 * rounding can change all three. Bad formats throw std::invalid_argument.
 */
#include "engine/math/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

// Significant digits of the general form when the spec gives no precision. A float is widened to
// double first, so 0.1f carries digits such as 0.10000000149; cutting at 7 brings back "0.1".
constexpr int kFloatPrecision = 7;
constexpr int kDoublePrecision = 15;
// Integers in general form keep every digit.
constexpr int kAllDigits = 1000;

// The message quotes the whole format string, which is why the writers pass format along beside
// spec. Being noreturn, it also lets Standard end its switch without a return value.
[[noreturn]] void Fail(std::string_view format, std::string_view reason) {
    throw std::invalid_argument("bad format \"" + std::string(format) + "\": " + std::string(reason));
}

// A number as its exact decimal digits: value = 0.d1d2d3… × 10^point, with no leading or
// trailing zeros in digits. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    // 1234.5 is digits "12345" with point 4; 0.05 is digits "5" with point -1.
    int point = 0;

    bool IsZero() const { return digits.empty(); }
    // The digit at index i of the digit string, with zeros beyond either end.
    char DigitAt(int i) const {
        return i >= 0 && i < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(i)] : '0';
    }
};

// Restores the Decimal form after digits were built or rounded. Each leading zero removed lowers
// point by one, while trailing zeros leave it alone: "00120" with point 3 becomes "12" with point
// 1, still 1.2. Without a nonzero digit the value becomes the one form of zero that IsZero
// recognises.
void Trim(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    d.digits.erase(0, first);
    d.point -= static_cast<int>(first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromInteger(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.point = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// Asked for enough decimals, to_chars writes the exact binary value: a double m·2^(e−53) has
// at most 53 − e of them, and none below 2^−1074.
Decimal FromDouble(double value) {
    Decimal d;
    d.negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    if (magnitude == 0.0) return d;
    int exponent = 0;
    std::frexp(magnitude, &exponent);
    const int decimals = std::clamp(53 - exponent, 0, 1074);
    // Up to 309 integer digits, the point and 1074 decimals.
    std::array<char, 1400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                      std::chars_format::fixed, decimals);
    const std::string_view text(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    const auto dot = text.find('.');
    const std::string_view integer = text.substr(0, dot);
    d.digits = integer;
    // With 0 decimals, as for magnitudes from 2^52 up, to_chars writes no point and the whole text
    // is the integer part.
    if (dot != std::string_view::npos) d.digits.append(text.substr(dot + 1));
    // 0.25 arrives as "025…" with point 1, and Trim turns that into "25" with point 0.
    d.point = static_cast<int>(integer.size());
    Trim(d);
    return d;
}

// Keeps the first `keep` digits, rounding half away from zero. The digits are exact, so a
// '5' or more at the cut means at least half a unit of the last kept place.
void RoundDigits(Decimal& d, int keep) {
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The cut lies left of the first digit, so the value is below a tenth of the last kept place
    // and rounds to zero. 0.001 at one decimal has point -2 and keep -1.
    if (keep < 0) {
        d.digits.clear();
        d.point = 0;
        return;
    }
    // keep may be 0 here: 0.5 at no decimals drops its only digit, rounds up and becomes 1 through
    // the carry below.
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        auto i = d.digits.size();
        while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
        // The carry ran through every kept digit, so the number gains a place: 9.75 at no decimals
        // keeps "9", which turns to "0", then "10" with point 2.
        if (i == 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[i - 1];
        }
    }
    Trim(d);
}

// point digits stand before the decimal point, so point + decimals of them survive. 2.675 is
// stored slightly below that value, its fourth digit is 4, and two decimals give 2.67.
void RoundToDecimals(Decimal& d, int decimals) {
    RoundDigits(d, d.point + decimals);
}

// Empty for magnitudes below 1, which lets a custom "#.##" write 0.5 as ".5". Trimmed zeros come
// back through DigitAt: "12" with point 4 gives "1200".
std::string IntegerDigits(const Decimal& d) {
    std::string out;
    for (int i = 0; i < d.point; ++i) out += d.DigitAt(i);
    return out;
}

// The integer part as written by standard formats: "0" rather than nothing.
std::string IntegerOrZero(const Decimal& d) {
    std::string out = IntegerDigits(d);
    if (out.empty()) out.push_back('0');
    return out;
}

// A negative point yields the zeros after the decimal point: 0.05 reads indices -1 and 0, giving
// "05".
std::string FractionDigits(const Decimal& d, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += d.DigitAt(d.point + i);
    return out;
}

std::string Grouped(const std::string& integer) {
    std::string out;
    const auto size = integer.size();
    for (std::size_t i = 0; i < size; ++i) {
        if (i > 0 && (size - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

// Numbers are built by appending: GCC 12 misreads `"." + std::string` at -O3 (-Wrestrict).
std::string Sign(const Decimal& d) {
    // Must be called after rounding: -0.001 at two decimals has become zero by then and prints
    // "0.00" without a minus. Negative zero loses its sign the same way.
    return d.negative && !d.IsZero() ? "-" : "";
}

std::string Fixed(Decimal d, int decimals, bool grouped) {
    // Rounding comes before the integer part is read because a carry can lengthen it: 999.75 with
    // N0 becomes "1,000".
    RoundToDecimals(d, decimals);
    const std::string integer = IntegerOrZero(d);
    std::string out = Sign(d);
    out += grouped ? Grouped(integer) : integer;
    if (decimals > 0) {
        out += '.';
        out += FractionDigits(d, decimals);
    }
    return out;
}

std::string General(Decimal d, int precision) {
    RoundDigits(d, precision);
    if (d.IsZero()) return "0";
    // The power of ten of the leading digit, taken after rounding: 99.5 at precision 2 rounds to
    // 100, so the exponent is 2 and the result "1E+02".
    const int exponent = d.point - 1;
    std::string out = Sign(d);
    // Plain notation covers exponents from -4 up to precision - 1: 0.0001 stays as it is, 0.00001
    // becomes "1E-05". Integers pass a precision of 1000 by default and so stay plain.
    if (exponent > -5 && exponent < precision) {
        out += IntegerOrZero(d);
        // Zero or negative for whole numbers, whose trailing zeros are trimmed: 1200 has 2 digits
        // and point 4.
        const int decimals = static_cast<int>(d.digits.size()) - d.point;
        if (decimals > 0) {
            out += '.';
            out += FractionDigits(d, decimals);
        }
        return out;
    }
    out += d.digits.front();
    if (d.digits.size() > 1) {
        out += '.';
        out.append(d.digits, 1);
    }
    const int magnitude = std::abs(exponent);
    out += exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// A custom spec such as "00", "#,##0.0" or "0%". Pass one reads its shape, pass two writes
// the digits into it.
std::string Custom(Decimal d, std::string_view spec, std::string_view format) {
    int integerPlaces = 0;
    int firstZero = -1;  // among the integer places
    int fractionPlaces = 0;
    int requiredFraction = 0;
    bool inFraction = false;
    bool grouping = false;
    int pendingCommas = 0;
    int scalingCommas = 0;
    int percents = 0;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        if (c == '0' || c == '#') {
            if (inFraction) {
                ++fractionPlaces;
                // Every fraction place up to the last '0' is required, even a '#' before it:
                // "0.0##" requires one digit, "0.0#0" three.
                if (c == '0') requiredFraction = fractionPlaces;
            } else {
                // A comma between integer places asks for grouping. Commas after the last integer
                // place never reach this line and scale by a thousand each instead.
                if (pendingCommas > 0 && integerPlaces > 0) grouping = true;
                pendingCommas = 0;
                if (c == '0' && firstZero < 0) firstZero = integerPlaces;
                ++integerPlaces;
            }
        } else if (c == ',' && !inFraction) {
            ++pendingCommas;
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            if (integerPlaces > 0) scalingCommas = pendingCommas;
            pendingCommas = 0;
        } else if (c == '%') {
            ++percents;
        } else if (c == ';') {
            Fail(format, "section separators ';' are not supported");
        } else if ((c == 'E' || c == 'e') && i + 1 < spec.size() &&
                   (spec[i + 1] == '0' || spec[i + 1] == '+' || spec[i + 1] == '-')) {
            Fail(format, "exponent patterns are not supported");
        } else if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const auto close = spec.find(c, i + 1);
            if (close == std::string_view::npos) Fail(format, "unclosed quote in spec");
            i = close;
        }
    }
    if (!inFraction && integerPlaces > 0) scalingCommas = pendingCommas;

    // Percent and scaling only move the point, so they lose nothing, and they come before
    // rounding: 0.256 with "0%" becomes 25.6, then "26%". Zero is left out because a shifted point
    // would make IntegerDigits write extra zeros.
    if (!d.IsZero()) d.point += 2 * percents - 3 * scalingCommas;
    RoundToDecimals(d, fractionPlaces);

    std::string integer = IntegerDigits(d);
    // All places from the first '0' to the decimal point must be filled: "#,##0" requires one
    // digit, and 7 with "000" becomes "007".
    const int required = firstZero < 0 ? 0 : integerPlaces - firstZero;
    if (static_cast<int>(integer.size()) < required) {
        integer.insert(0, static_cast<std::size_t>(required) - integer.size(), '0');
    }
    std::string fraction = FractionDigits(d, fractionPlaces);
    // Drops trailing zeros that only '#' places asked for: 1.5 with "0.0##" goes from "500" to
    // "5".
    while (static_cast<int>(fraction.size()) > requiredFraction && fraction.back() == '0')
        fraction.pop_back();

    const int total = static_cast<int>(integer.size());
    std::string out = Sign(d);
    // Digit q counts from the right of the integer part.
    const auto writeDigit = [&](int q) {
        out += integer[static_cast<std::size_t>(total - 1 - q)];
        // The comma follows each digit that has a multiple of three digits to its right, so
        // grouping also works for digits beyond the spec's places.
        if (grouping && q > 0 && q % 3 == 0) out += ',';
    };
    int integerIndex = 0;
    int fractionIndex = 0;
    inFraction = false;
    for (std::size_t i = 0; i < spec.size(); ++i) {
        const char c = spec[i];
        if (c == '0' || c == '#') {
            if (inFraction) {
                if (fractionIndex < static_cast<int>(fraction.size())) {
                    out += fraction[static_cast<std::size_t>(fractionIndex)];
                }
                ++fractionIndex;
            } else {
                const int place = integerPlaces - 1 - integerIndex;
                // The leftmost place also takes every digit that has no place of its own.
                const int from = integerIndex == 0 ? std::max(total - 1, place) : place;
                // 1234 with "00" writes "123" at the first place and "4" at the second. The test
                // inside skips a '#' place that has no digit.
                for (int q = from; q >= place; --q) {
                    if (q < total) writeDigit(q);
                }
                ++integerIndex;
            }
        } else if (c == ',') {
            // Separators are written with the digits; scaling commas write nothing.
        } else if (c == '.' && !inFraction) {
            inFraction = true;
            // Without fraction digits the point is dropped too: 3 with "0.##" gives "3".
            if (!fraction.empty()) out += '.';
        } else if (c == '\\') {
            if (i + 1 < spec.size()) out += spec[++i];
        } else if (c == '\'' || c == '"') {
            const auto close = spec.find(c, i + 1);
            out += spec.substr(i + 1, close - i - 1);
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

// A single letter, or a letter followed only by digits, counts as standard, so an unknown one such
// as "X2" ends in an error and is not written out as custom text.
bool IsStandardSpec(std::string_view spec) {
    if (spec.empty()) return false;
    const auto letter = static_cast<unsigned char>(spec[0]);
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    return isLetter && std::all_of(spec.begin() + 1, spec.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Standard specs: a letter and up to two digits of precision (-1 when absent).
std::string Standard(const Decimal& d, bool isInteger, int defaultPrecision, std::string_view spec,
                     std::string_view format) {
    // The length limit also keeps stoi to at most two digits.
    if (spec.size() > 3) Fail(format, "precision above 99 in '" + std::string(spec) + "'");
    const int precision = spec.size() > 1 ? std::stoi(std::string(spec.substr(1))) : -1;
    switch (spec[0]) {
        case 'F':
        case 'f':
            return Fixed(d, precision < 0 ? 2 : precision, false);
        case 'N':
        case 'n':
            return Fixed(d, precision < 0 ? 2 : precision, true);
        case 'G':
        case 'g':
            // G0 means the same as G: the default precision of the argument's type.
            return General(d, precision <= 0 ? defaultPrecision : precision);
        case 'D':
        case 'd': {
            if (!isInteger) Fail(format, "'D' needs an integer argument");
            std::string integer = IntegerOrZero(d);
            if (static_cast<int>(integer.size()) < precision) {
                // The precision counts digits without the sign, so -5 with D3 gives "-005".
                integer.insert(0, static_cast<std::size_t>(precision) - integer.size(), '0');
            }
            return Sign(d).append(integer);
        }
        default:
            Fail(format, "unsupported spec '" + std::string(spec) + "'");
    }
}

std::string FormatNumber(const Decimal& d, bool isInteger, int defaultPrecision, std::string_view spec,
                         std::string_view format) {
    if (spec.empty()) return General(d, defaultPrecision);
    if (IsStandardSpec(spec)) return Standard(d, isInteger, defaultPrecision, spec, format);
    return Custom(d, spec, format);
}

std::string FormatFloating(double value, int defaultPrecision, std::string_view spec,
                           std::string_view format) {
    // NaN and infinities have no decimal digits and must be caught before FromDouble. Their text
    // ignores the spec.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0.0 ? "-Infinity" : "Infinity";
    return FormatNumber(FromDouble(value), false, defaultPrecision, spec, format);
}

// Picks the conversion by the type held in the argument. Booleans and strings ignore the spec,
// even a malformed one.
std::string FormatArgument(const FormatArg& arg, std::string_view spec, std::string_view format) {
    struct Visitor {
        std::string_view spec;
        std::string_view format;
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int64_t value) const {
            // Negate in unsigned so the most negative value survives.
            const bool negative = value < 0;
            const std::uint64_t magnitude =
                negative ? 0u - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
            return FormatNumber(FromInteger(magnitude, negative), true, kAllDigits, spec, format);
        }
        std::string operator()(std::uint64_t value) const {
            return FormatNumber(FromInteger(value, false), true, kAllDigits, spec, format);
        }
        std::string operator()(float value) const {
            return FormatFloating(static_cast<double>(value), kFloatPrecision, spec, format);
        }
        std::string operator()(double value) const {
            return FormatFloating(value, kDoublePrecision, spec, format);
        }
        std::string operator()(const std::string& value) const { return value; }
    };
    return std::visit(Visitor{spec, format}, arg.Get());
}

std::size_t CodePoints(std::string_view text) {
    // Count every byte that does not continue a UTF-8 sequence.
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::string FormatValue(const FormatArg& value, std::string_view spec) {
    // The spec stands in for the format string too, so an error quotes the spec.
    return FormatArgument(value, spec, spec);
}

// Copies literal text and replaces items of the form {index,alignment:spec}, where alignment and
// spec are optional; {{ and }} write single braces. An error throws, so no partial text is
// returned, while arguments that no item names are ignored.
std::string FormatComposite(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    const std::size_t n = format.size();
    std::size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < n && format[i] == ' ') ++i;
    };
    const auto readNumber = [&](std::string_view what) {
        if (i >= n || !IsDigit(format[i]))
            Fail(format, "expected " + std::string(what) + " at column " + std::to_string(i));
        std::size_t number = 0;
        while (i < n && IsDigit(format[i])) {
            number = number * 10 + static_cast<std::size_t>(format[i] - '0');
            // Checked after every digit, so a long run of digits fails before it can overflow.
            if (number > 1000000) Fail(format, std::string(what) + " too large");
            ++i;
        }
        return number;
    };
    while (i < n) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < n && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail(format, "unmatched '}' at column " + std::to_string(i));
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < n && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        const std::size_t index = readNumber("an argument index");
        skipSpaces();
        long alignment = 0;
        if (i < n && format[i] == ',') {
            ++i;
            skipSpaces();
            const bool left = i < n && format[i] == '-';
            if (left) ++i;
            const auto width = static_cast<long>(readNumber("an alignment"));
            alignment = left ? -width : width;
            skipSpaces();
        }
        std::string_view spec;
        if (i < n && format[i] == ':') {
            const std::size_t start = ++i;
            // The spec ends at the first '}', even inside quotes or after a backslash, so a custom
            // spec cannot contain a brace.
            while (i < n && format[i] != '}') {
                if (format[i] == '{') Fail(format, "'{' inside a spec at column " + std::to_string(i));
                ++i;
            }
            spec = format.substr(start, i - start);
        }
        if (i >= n || format[i] != '}') Fail(format, "unclosed '{'");
        ++i;
        if (index >= args.size()) {
            Fail(format,
                 "item {" + std::to_string(index) + "} but " + std::to_string(args.size()) + " argument(s)");
        }
        std::string text = FormatArgument(args[index], spec, format);
        const std::size_t width = static_cast<std::size_t>(std::abs(alignment));
        const std::size_t length = CodePoints(text);
        // The width is a minimum and longer text is not cut. "ab" becomes "   ab" with {0,5} and
        // "ab   " with {0,-5}. Counting code points keeps multi-byte characters from using up more
        // than one column.
        if (length < width) {
            const std::string padding(width - length, ' ');
            text = alignment < 0 ? text + padding : padding + text;
        }
        out += text;
    }
    return out;
}

}  // namespace engine
