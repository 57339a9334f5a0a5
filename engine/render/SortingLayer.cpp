/*
 * Maps sorting layer names to numbers and back, with Default as the fallback in both directions.
 */
#include "engine/render/SortingLayer.h"

#include "engine/core/Log.h"

namespace engine {

// The match is exact, case included: "ground" is logged and gives Default, 1.
int SortingLayer::FromName(std::string_view name) {
    if (name == "Ground") return Ground;
    if (name == "Default") return Default;
    if (name == "Overhead") return Overhead;
    Log::Warning("Unknown sorting layer '{}', using Default", name);
    return Default;
}

const char* SortingLayer::Name(int layer) {
    switch (layer) {
        case Ground:
            return "Ground";
        case Overhead:
            return "Overhead";
        default:
            return "Default";
    }
}

}  // namespace engine
