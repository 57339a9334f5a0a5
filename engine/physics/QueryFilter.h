#pragma once

#include <cstdint>
#include <string>

namespace engine {

/// Narrows a physics query (overlap or raycast) down to the colliders a caller cares about.
/// The defaults let every collider through.
struct QueryFilter {
    /// Only colliders whose category bits share a bit with this mask are reported.
    uint32_t layerMask = 0xFFFFFFFFu;
    /// Trigger colliders are reported too unless this is false.
    bool includeTriggers = true;
    /// When not empty, only colliders whose object has exactly this tag are reported.
    std::string tag;
};

}  // namespace engine
