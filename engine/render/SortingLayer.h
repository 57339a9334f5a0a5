#pragma once

#include <string_view>

namespace engine {

/// The sorting layers of the world pass, drawn from the lowest to the highest. Layers are small
/// ints so that components can also use values in between if ever needed.
struct SortingLayer {
    static constexpr int Ground = 0;    // terrain, floors, water
    static constexpr int Default = 1;   // characters, props, pick-ups
    static constexpr int Overhead = 2;  // roofs, tree tops, things above the characters

    /// "Ground", "Default" or "Overhead"; an unknown name is logged and gives Default.
    static int FromName(std::string_view name);
    /// The name of a layer ("Default" for values that have none).
    static const char* Name(int layer);
};

}  // namespace engine
