#pragma once
// KeyCode: the keyboard keys the engine knows, and their names as replays and the command
// line write them ("W", "Escape", "F11": each name is the enumerator's own spelling).
// The platform maps its key codes onto these; keys it cannot map are not injected.
// Needs nothing.

#include <optional>
#include <string_view>

namespace engine {

// A grid reads better than one key a line.
// clang-format off
enum class KeyCode : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Space, Return, Backspace, Tab, Delete, BackQuote,
    LeftShift, RightShift, LeftAlt, RightAlt, LeftControl, RightControl,
    Up, Down, Left, Right, Home, End, PageUp, PageDown,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

// Keys are numbered from 0 without gaps, so per-key state can live in an array.
inline constexpr int kKeyCodeCount = static_cast<int>(KeyCode::F12) + 1;

constexpr bool IsValidKeyCode(KeyCode key) {
    return static_cast<int>(key) >= 0 && static_cast<int>(key) < kKeyCodeCount;
}

// Exact, case-sensitive match of a key's name; nothing for a name no key has.
std::optional<KeyCode> KeyCodeFromName(std::string_view name);
// The key's name; empty for a value outside the enumeration.
std::string_view KeyName(KeyCode key);

}  // namespace engine
