#include "engine/store/StoredValue.h"

#include <fmt/core.h>

#include <cmath>
#include <limits>

#include "engine/core/TextPreview.h"

namespace engine {
namespace {

// Inherits the call operator of each lambda, so overload resolution picks the branch. For an
// equally good match a plain lambda beats a generic one, which lets const auto& serve as the
// fallback.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

std::optional<int> ReadInt(const StoredValue& value) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    return std::visit(Overloaded{
                          [](std::int64_t whole) -> std::optional<int> {
                              // Compared while still 64 bits wide: 2147483648 is refused here
                              // instead of wrapping in the cast.
                              if (whole < kMin || whole > kMax) return std::nullopt;
                              return static_cast<int>(whole);
                          },
                          [](double real) -> std::optional<int> {
                              // The range test comes first and also turns away NaN, so the cast is defined.
                              if (!(real >= kMin && real <= kMax) || std::trunc(real) != real)
                                  return std::nullopt;
                              // By now real is whole and in range: 3.0 gives 3, while 2.5 was
                              // refused because its truncation is 2.
                              return static_cast<int>(real);
                          },
                          [](const auto&) -> std::optional<int> { return std::nullopt; },
                      },
                      value);
}

// Whole numbers are never refused, but beyond 2^24 they may round: 16777217 reads as 16777216.
std::optional<float> ReadFloat(const StoredValue& value) {
    return std::visit(
        Overloaded{
            [](std::int64_t whole) -> std::optional<float> { return static_cast<float>(whole); },
            [](double real) -> std::optional<float> {
                // A finite double beyond float's range has no float value to read as.
                if (std::isfinite(real) &&
                    std::abs(real) > static_cast<double>(std::numeric_limits<float>::max()))
                    return std::nullopt;
                return static_cast<float>(real);
            },
            [](const auto&) -> std::optional<float> { return std::nullopt; },
        },
        value);
}

std::optional<std::string> ReadString(const StoredValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    return std::nullopt;
}

std::string DescribeStoredValue(const StoredValue& value) {
    return std::visit(
        Overloaded{
            [](std::monostate) -> std::string { return "NULL"; },
            [](std::int64_t whole) { return fmt::format("the whole number {}", whole); },
            [](double real) { return fmt::format("the number {}", real); },
            [](const std::string& text) { return "text " + TextPreview(text); },
            [](const StoredBlob& blob) { return fmt::format("a blob of {} bytes", blob.bytes.size()); },
            [](const StoredUnknownKind& unknown) {
                return fmt::format("a value of unknown kind {}", unknown.kind);
            },
        },
        value);
}

}  // namespace engine
