#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class InputDevice;
struct InputControl;

/// A parsed binding path. Forms:
///   "<Layout>/control/sub"   a control of every device with that layout ("<Gamepad>/leftStick/up")
///   "*/control"              that control on any device
///   "<Layout>/{Usage}"       every control of the device carrying the usage; "*/{Submit}"
/// A '*' inside a control name matches any run of characters ("<Touchscreen>/touch*/position").
/// Matching ignores case. The software mouse has its own layout: "<Mouse>" never matches it,
/// "<VirtualMouse>" matches only it.
struct InputControlPath {
    /// The text the path was parsed from.
    std::string text;
    /// The layout between angle brackets; empty for "*" (any device).
    std::string layout;
    /// Control name components ("touch*", "position"); empty when matching a usage.
    std::vector<std::string> components;
    /// The usage between braces ("Submit"), or empty.
    std::string usage;

    /// Parses a path. On a syntax error returns nothing and, if given, sets `error` to what is wrong.
    static std::optional<InputControlPath> Parse(std::string_view text, std::string* error = nullptr);
    /// Parses a device requirement of a control scheme: "<Gamepad>" (the layout) or a path.
    static std::optional<std::string> ParseDeviceLayout(std::string_view text);

    bool MatchesLayout(std::string_view deviceLayout) const;
    bool MatchesDevice(const InputDevice& device) const;
    bool MatchesControl(const InputControl& control) const;
};

/// Case-insensitive match of `text` against `pattern`, where '*' stands for any run of characters.
bool InputGlobMatch(std::string_view pattern, std::string_view text);

}  // namespace engine
