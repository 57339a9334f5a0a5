/*
 * Turns the text of a binding path into a layout plus either a usage or a list of name components,
 * then tests devices and controls against those parts. Parsing rejects malformed text up front, so
 * matching needs no syntax checks of its own. An empty layout means any device, and a non-empty
 * usage takes the place of the components.
 */
#include "engine/input/InputControlPath.h"

#include <cctype>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace engine {
namespace {

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // The casts matter because std::tolower is undefined for negative char values other than
        // EOF.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

bool ValidName(std::string_view s, bool allowStar) {
    if (s.empty()) return false;
    for (char c : s) {
        const bool ok =
            std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '&' || (allowStar && c == '*');
        if (!ok) return false;
    }
    return true;
}

// Keeps empty parts, so "a//b" gives "a", "" and "b" and Parse can reject the gap through
// ValidName. The views point into `s`, which must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t end = s.find(sep, start);
        parts.push_back(
            s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

std::optional<InputControlPath> Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
}

}  // namespace

bool InputGlobMatch(std::string_view pattern, std::string_view text) {
    // Iterative '*' matching with one backtrack point: enough for control names.
    size_t p = 0, t = 0, star = std::string_view::npos, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = t;
        } else if (p < pattern.size() && std::tolower(static_cast<unsigned char>(pattern[p])) ==
                                             std::tolower(static_cast<unsigned char>(text[t]))) {
            ++p;
            ++t;
        } else if (star != std::string_view::npos) {
            // On a mismatch, the latest '*' takes one more character and matching resumes just
            // after it. With "*a" against "aa", the '*' first takes nothing and 'a' matches the
            // first letter; the pattern then ends too early, so the '*' takes that letter and 'a'
            // matches the second.
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

std::optional<InputControlPath> InputControlPath::Parse(std::string_view text, std::string* error) {
    InputControlPath path;
    path.text = std::string(text);
    std::string_view rest = text;
    if (rest.empty()) return Fail(error, "is empty");
    if (rest.front() == '<') {
        const size_t close = rest.find('>');
        if (close == std::string_view::npos) return Fail(error, "has no '>' closing the device layout");
        const std::string_view layout = rest.substr(1, close - 1);
        // An empty "<>" has to fail here, because an empty layout would later match every device.
        if (!ValidName(layout, false)) return Fail(error, "has an empty or malformed device layout");
        path.layout = std::string(layout);
        rest.remove_prefix(close + 1);
    } else if (rest.front() == '*') {
        // The layout stays empty, which MatchesLayout accepts for any device. Text directly after
        // the '*', as in "*pad/up", fails the '/' check below.
        rest.remove_prefix(1);
    } else {
        return Fail(error, "must start with '<Layout>' or '*'");
    }
    if (rest.empty() || rest.front() != '/') return Fail(error, "names no control after the device");
    rest.remove_prefix(1);
    if (rest.empty()) return Fail(error, "names no control after the device");

    if (rest.front() == '{') {
        // A usage must fill the whole rest of the path, so "{Submit}/x" fails here. The size test
        // rejects "{}" and a lone brace.
        if (rest.back() != '}' || rest.size() < 3) return Fail(error, "has an unclosed or empty '{usage}'");
        const std::string_view usage = rest.substr(1, rest.size() - 2);
        if (!ValidName(usage, false)) return Fail(error, "has a malformed '{usage}'");
        path.usage = std::string(usage);
        return path;
    }
    for (std::string_view component : Split(rest, '/')) {
        if (!ValidName(component, true)) return Fail(error, "has an empty or malformed control name");
        path.components.emplace_back(component);
    }
    return path;
}

// Looks no further than the '>', so "<Gamepad>" and "<Gamepad>/leftStick" both give "Gamepad". "*"
// gives nothing, since it names no layout.
std::optional<std::string> InputControlPath::ParseDeviceLayout(std::string_view text) {
    if (text.size() < 3 || text.front() != '<') return std::nullopt;
    const size_t close = text.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view layout = text.substr(1, close - 1);
    if (!ValidName(layout, false)) return std::nullopt;
    return std::string(layout);
}

bool InputControlPath::MatchesLayout(std::string_view deviceLayout) const {
    return layout.empty() || EqualsNoCase(layout, deviceLayout);
}

bool InputControlPath::MatchesDevice(const InputDevice& device) const {
    return MatchesLayout(device.layout());
}

bool InputControlPath::MatchesControl(const InputControl& control) const {
    if (!usage.empty()) return control.HasUsage(usage);
    const std::vector<std::string_view> parts = Split(control.path, '/');
    if (parts.size() != components.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (!InputGlobMatch(components[i], parts[i])) return false;
    }
    return true;
}

}  // namespace engine
