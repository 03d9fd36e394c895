/*
 * Translates key codes to names and back through one compile-time table. A key's numeric value is
 * its position in the table, so KeyName indexes directly while KeyCodeFromName searches from the
 * start. A static_assert holds the table to that order.
 */
#include "engine/input/KeyCode.h"

#include <array>
#include <utility>

namespace engine {
namespace {

using KeyEntry = std::pair<KeyCode, std::string_view>;

// In enumeration order, so that a key's name is found by its value.
// clang-format off
constexpr std::array<KeyEntry, kKeyCodeCount> kKeyNames{{
    {KeyCode::A, "A"}, {KeyCode::B, "B"}, {KeyCode::C, "C"}, {KeyCode::D, "D"},
    {KeyCode::E, "E"}, {KeyCode::F, "F"}, {KeyCode::G, "G"}, {KeyCode::H, "H"},
    {KeyCode::I, "I"}, {KeyCode::J, "J"}, {KeyCode::K, "K"}, {KeyCode::L, "L"},
    {KeyCode::M, "M"}, {KeyCode::N, "N"}, {KeyCode::O, "O"}, {KeyCode::P, "P"},
    {KeyCode::Q, "Q"}, {KeyCode::R, "R"}, {KeyCode::S, "S"}, {KeyCode::T, "T"},
    {KeyCode::U, "U"}, {KeyCode::V, "V"}, {KeyCode::W, "W"}, {KeyCode::X, "X"},
    {KeyCode::Y, "Y"}, {KeyCode::Z, "Z"},
    {KeyCode::Alpha0, "Alpha0"}, {KeyCode::Alpha1, "Alpha1"}, {KeyCode::Alpha2, "Alpha2"},
    {KeyCode::Alpha3, "Alpha3"}, {KeyCode::Alpha4, "Alpha4"}, {KeyCode::Alpha5, "Alpha5"},
    {KeyCode::Alpha6, "Alpha6"}, {KeyCode::Alpha7, "Alpha7"}, {KeyCode::Alpha8, "Alpha8"},
    {KeyCode::Alpha9, "Alpha9"},
    {KeyCode::Escape, "Escape"}, {KeyCode::Space, "Space"}, {KeyCode::Return, "Return"},
    {KeyCode::Backspace, "Backspace"}, {KeyCode::Tab, "Tab"}, {KeyCode::Delete, "Delete"},
    {KeyCode::BackQuote, "BackQuote"},
    {KeyCode::LeftShift, "LeftShift"}, {KeyCode::RightShift, "RightShift"},
    {KeyCode::LeftAlt, "LeftAlt"}, {KeyCode::RightAlt, "RightAlt"},
    {KeyCode::LeftControl, "LeftControl"}, {KeyCode::RightControl, "RightControl"},
    {KeyCode::Up, "Up"}, {KeyCode::Down, "Down"}, {KeyCode::Left, "Left"}, {KeyCode::Right, "Right"},
    {KeyCode::Home, "Home"}, {KeyCode::End, "End"}, {KeyCode::PageUp, "PageUp"},
    {KeyCode::PageDown, "PageDown"},
    {KeyCode::F1, "F1"}, {KeyCode::F2, "F2"}, {KeyCode::F3, "F3"}, {KeyCode::F4, "F4"},
    {KeyCode::F5, "F5"}, {KeyCode::F6, "F6"}, {KeyCode::F7, "F7"}, {KeyCode::F8, "F8"},
    {KeyCode::F9, "F9"}, {KeyCode::F10, "F10"}, {KeyCode::F11, "F11"}, {KeyCode::F12, "F12"},
}};
// clang-format on

constexpr bool TableIsInEnumerationOrder() {
    // A key left out shifts all those after it: without C, D would sit at position 2 while its
    // value is 3. Too few entries still compile, but the array's tail is then filled with empty
    // names, which fail here as well.
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (static_cast<std::size_t>(kKeyNames[i].first) != i || kKeyNames[i].second.empty()) return false;
    return true;
}
// Stops the build on a mismatch, which would otherwise make KeyName return another key's name.
static_assert(TableIsInEnumerationOrder(), "every key needs its name, in enumeration order");

}  // namespace

// The match is exact and case-sensitive: "Space" is found, "space" is not. An empty name finds
// nothing, as no entry has one.
std::optional<KeyCode> KeyCodeFromName(std::string_view name) {
    for (const auto& [key, keyName] : kKeyNames)
        if (keyName == name) return key;
    return std::nullopt;
}

std::string_view KeyName(KeyCode key) {
    // The range check guards the table access, and a code outside it yields an empty view. Names
    // are string literals, so the returned view stays valid for the whole run.
    return IsValidKeyCode(key) ? kKeyNames[static_cast<std::size_t>(key)].second : std::string_view{};
}

}  // namespace engine
