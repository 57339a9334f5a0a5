#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// A keyboard key by its physical position on a US layout (W is the key left of E on any
/// layout), so movement keys stay where the hand expects them. Typed characters come through
/// text input instead.
// clang-format off
enum class Key : int {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Return, Escape, Backspace, Tab,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    Insert, Delete, Home, End, PageUp, PageDown, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma, Period, Slash,
    NumpadEnter,
    Count
};
// clang-format on

inline constexpr int kKeyCount = static_cast<int>(Key::Count);

/// The control name of a key in binding paths: "a", "1", "space", "enter" (Return),
/// "escape", "upArrow", "leftShift", "f1", "numpadEnter"...
std::string_view KeyControlName(Key key);
/// The key with this control name (case-insensitive), or nothing.
std::optional<Key> KeyFromControlName(std::string_view name);

}  // namespace engine
