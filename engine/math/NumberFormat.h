#pragma once
// NumberFormat: renders the game's label texts from .NET-style composite formats such as
// "{0:00}:{1:00}", "{0:f0}/{1:f0}", "Level {0}" or "<sprite=0>{0:F0}", always in the
// invariant culture ('.' before decimals, ',' between thousands). Needs only the standard library.
//
// Composite format: literal text with items {index[,alignment][:spec]}; "{{" and "}}" are
// literal braces. A spec ends at the first '}'. Alignment pads with spaces to that many
// characters, on the left when positive and on the right when negative.
//
// Specs understood (upper or lower case):
//   (none)  general: floats with up to 7 significant digits, doubles up to 15, integers in
//           full; trailing zeros dropped; exponent form ("1E+07") only below 1e-5 or from
//           10^precision up. 1.5f → "1.5", 2.0f → "2", 0.1f → "0.1".
//   Gn      general with n significant digits.
//   Fn      fixed with n decimals (F alone: 2).     Nn  the same with thousands separators.
//   Dn      integers only: at least n digits, zero-padded.
//   custom  '0' digit or zero, '#' digit if significant, '.' decimal point, ',' thousands
//           separator (or, right before the point, divide by 1000), '%' percent, '\x' and
//           quoted text literal, anything else literal. "00": 5 → "05", 7.6 → "08".
// Rounding is half away from zero on the exact binary value of the number: 2.5 → "3",
// 0.125 with F2 → "0.13", but 2.675f is really 2.67499995… and gives "2.67". A negative
// number that rounds to zero prints as "0". NaN and infinities print "NaN", "Infinity" and
// "-Infinity". Strings and booleans ("True"/"False") ignore the format specifier.
//
// A bad format (unclosed or stray brace, missing index, unknown spec letter, section
// separators ';', exponent patterns in custom specs) throws std::invalid_argument naming the format.

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// Integers other than bool and char, which print as "True"/"False" and as a character.
template <typename T>
concept FormatInteger = std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>;

// One argument of a format: a number, a string or a bool. float and double are kept apart
// because their general forms differ in precision.
class FormatArg {
public:
    using Value = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string>;

    FormatArg(bool value) : _value(value) {}
    FormatArg(char value) : _value(std::string(1, value)) {}
    // Every integer widens to 64 bits, keeping its signedness.
    template <FormatInteger T>
    FormatArg(T value)
        : _value(static_cast<std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>(value)) {}
    FormatArg(float value) : _value(value) {}
    FormatArg(double value) : _value(value) {}
    FormatArg(const char* value) : _value(std::string(value)) {}
    FormatArg(std::string_view value) : _value(std::string(value)) {}
    FormatArg(std::string value) : _value(std::move(value)) {}

    const Value& Get() const { return _value; }

private:
    Value _value;
};

// One value with one spec, as "{0:spec}" would render it.
std::string FormatValue(const FormatArg& value, std::string_view spec = {});

std::string FormatComposite(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatComposite(format, list);
}

}  // namespace engine
