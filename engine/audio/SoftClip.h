#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

/// Leaves samples within [-0.8, 0.8] untouched and bends louder ones smoothly towards ±1,
/// which they never reach. Rendered clips pass through it so that a loud setting sounds
/// saturated rather than hard-clipped.
inline float SoftClip(float x) {
    constexpr float kKnee = 0.8f;
    const float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    // y / (1 + y) has slope 1 at the knee and approaches 1 slowly, so even large overloads
    // stay distinguishable; the cap only matters for absurd inputs where float rounds to 1.
    const float y = (magnitude - kKnee) / (1.0f - kKnee);
    const float bent = std::min(kKnee + (1.0f - kKnee) * y / (1.0f + y), 0.99999f);
    return x < 0.0f ? -bent : bent;
}

}  // namespace engine
