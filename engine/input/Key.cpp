/*
 * Translates between Key values and control names through one table indexed by the enum's integer
 * value. Position is the only link between the two, so the table must keep the order of the
 * enumerators: a key inserted in just one of them shifts the name of every later key.
 */
#include "engine/input/Key.h"

#include <strings.h>

#include <array>

namespace engine {
namespace {

// clang-format off
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s", "t", "u",
    "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "backspace", "tab",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt",
    "insert", "delete", "home", "end", "pageUp", "pageDown", "capsLock",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "minus", "equals", "leftBracket", "rightBracket", "backslash", "semicolon", "quote", "backquote", "comma",
    "period", "slash",
    "numpadEnter",
};
// clang-format on

}  // namespace

std::string_view KeyControlName(Key key) {
    const int index = static_cast<int>(key);
    // Key::Count and values outside the enum give an empty name.
    return index >= 0 && index < kKeyCount ? kNames[index] : std::string_view{};
}

std::optional<Key> KeyFromControlName(std::string_view name) {
    for (int i = 0; i < kKeyCount; ++i) {
        // The sizes are compared first because strncasecmp stops after name.size() characters;
        // without that test "page" would match "pageUp".
        if (kNames[i].size() == name.size() && strncasecmp(kNames[i].data(), name.data(), name.size()) == 0)
            return static_cast<Key>(i);
    }
    return std::nullopt;
}

}  // namespace engine
