/*
 * Walks ';'-separated group lists in place, copying none of the names; a mask check nests two such
 * walks and stops at the first shared group.
 */
#include "engine/input/InputBinding.h"

namespace engine {
namespace {

template <typename F>
bool AnyGroup(std::string_view groups, F&& f) {
    size_t start = 0;
    while (start <= groups.size()) {
        size_t end = groups.find(';', start);
        if (end == std::string_view::npos) end = groups.size();
        const std::string_view group = groups.substr(start, end - start);
        if (!group.empty() && f(group)) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

bool InputBinding::HasGroup(std::string_view group) const {
    return AnyGroup(groups, [group](std::string_view g) { return g == group; });
}

bool InputBinding::MatchesMask(std::string_view maskGroups) const {
    // A list of nothing but separators, such as ";", counts as no groups, in step with AnyGroup
    // skipping empty names.
    if (groups.find_first_not_of(';') == std::string::npos) return true;
    return AnyGroup(maskGroups, [this](std::string_view g) { return HasGroup(g); });
}

}  // namespace engine
