#include "engine/audio/StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

void StateVariableFilter::SetCutoff(float cutoffHz, float sampleRate, float resonance) {
    const float nyquistSafe = sampleRate * 0.49f;
    const float fc = std::clamp(cutoffHz, 1.0f, nyquistSafe);
    const float g = std::tan(std::numbers::pi_v<float> * fc / sampleRate);
    const float r = std::clamp(resonance, 0.0f, 1.0f);
    // Damping from Butterworth (1/Q = sqrt 2) down to a ringing but stable peak.
    k_ = 1.41421356f * (1.0f - r) + 0.05f * r;
    a1_ = 1.0f / (1.0f + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

}  // namespace engine
