#pragma once
// LibcxxCompat: the C++20 library pieces the code uses that Emscripten 3.1.6's libc++ 13
// lacks — std::bit_cast, a few std::ranges algorithms and floating-point to_chars /
// from_chars. The web build includes it ahead of every source (-include), so the code base
// stays the one the other builds compile; with a libc++ that has them all, it adds nothing.
// Numbers keep their exact formats: from_chars is fast_float (correctly rounded, as the
// standard asks), to_chars is fmt (shortest round-trip form, and exact fixed digits).

#include <version>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <algorithm>
#include <bit>
#include <charconv>
#include <functional>
#include <iterator>
#include <ranges>
#include <system_error>

#include <fast_float/fast_float.h>
#include <fmt/format.h>

// Declared in libc++'s own (versioned) namespace, beside what its <charconv> has.
_LIBCPP_BEGIN_NAMESPACE_STD

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, from);
}

namespace libcxx_compat {

constexpr fast_float::chars_format ToFastFloat(chars_format format) {
    switch (format) {
        case chars_format::scientific:
            return fast_float::chars_format::scientific;
        case chars_format::fixed:
            return fast_float::chars_format::fixed;
        case chars_format::hex:
            return fast_float::chars_format::hex;
        case chars_format::general:
            break;
    }
    return fast_float::chars_format::general;
}

template <class Float>
from_chars_result FromChars(const char* first, const char* last, Float& value, chars_format format) {
    const auto parsed = fast_float::from_chars(first, last, value, ToFastFloat(format));
    return {parsed.ptr, parsed.ec};
}

template <class... Args>
to_chars_result ToChars(char* first, char* last, fmt::format_string<Args...> pattern, Args&&... args) {
    const auto room = static_cast<std::size_t>(last - first);
    const auto written = fmt::format_to_n(first, room, pattern, std::forward<Args>(args)...);
    if (written.size > room) return {last, errc::value_too_large};
    return {written.out, errc{}};
}

}  // namespace libcxx_compat

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
    return libcxx_compat::FromChars(first, last, value, format);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
    return libcxx_compat::FromChars(first, last, value, format);
}
inline to_chars_result to_chars(char* first, char* last, float value) {
    return libcxx_compat::ToChars(first, last, "{}", value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return libcxx_compat::ToChars(first, last, "{}", value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format, int precision) {
    if (format == chars_format::fixed)
        return libcxx_compat::ToChars(first, last, "{:.{}f}", value, precision);
    if (format == chars_format::scientific)
        return libcxx_compat::ToChars(first, last, "{:.{}e}", value, precision);
    return libcxx_compat::ToChars(first, last, "{:.{}g}", value, precision);
}

namespace ranges {

template <class Range>
constexpr auto distance(Range&& range) {
    return std::distance(ranges::begin(range), ranges::end(range));
}
template <class Range, class Value>
constexpr auto find(Range&& range, const Value& value) {
    return std::find(ranges::begin(range), ranges::end(range), value);
}
template <class Range, class Predicate>
constexpr auto find_if(Range&& range, Predicate predicate) {
    return std::find_if(ranges::begin(range), ranges::end(range), std::ref(predicate));
}
template <class Range, class Predicate>
constexpr bool all_of(Range&& range, Predicate predicate) {
    return std::all_of(ranges::begin(range), ranges::end(range), std::ref(predicate));
}
template <class Range, class Predicate>
constexpr bool any_of(Range&& range, Predicate predicate) {
    return std::any_of(ranges::begin(range), ranges::end(range), std::ref(predicate));
}
template <class Range, class Predicate>
constexpr auto count_if(Range&& range, Predicate predicate) {
    return std::count_if(ranges::begin(range), ranges::end(range), std::ref(predicate));
}
template <class Range>
constexpr void sort(Range&& range) {
    std::sort(ranges::begin(range), ranges::end(range));
}
template <class Left, class Right>
constexpr bool equal(Left&& left, Right&& right) {
    return std::equal(ranges::begin(left), ranges::end(left), ranges::begin(right), ranges::end(right));
}

}  // namespace ranges

_LIBCPP_END_NAMESPACE_STD

#endif
