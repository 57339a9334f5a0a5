#pragma once

#include <string>
#include <string_view>

namespace engine {

/// One binding of an action, as written in an action definition. A plain binding names one
/// control path. A composite ("2DVector", "1DAxis") is a binding whose path is the composite
/// kind; the part bindings right after it (`isPartOfComposite`, named "up"/"down"/"left"/
/// "right" or "negative"/"positive") give its inputs, and a part may appear several times.
/// `groups` lists the control-scheme groups the binding belongs to, separated by ';'
/// ("Gamepad;Keyboard&Mouse"); a binding without groups belongs to every scheme.
struct InputBinding {
    std::string name{};
    std::string path{};
    std::string groups{};
    bool isComposite = false;
    bool isPartOfComposite = false;

    /// True if `group` is one of the binding's groups (exact, case-sensitive, like the data).
    bool HasGroup(std::string_view group) const;
    /// True if the binding passes a mask of ';'-separated groups: it has no groups, or shares one.
    bool MatchesMask(std::string_view maskGroups) const;
};

}  // namespace engine
