#include "engine/tween/Easing.h"

#include <cmath>

#include "engine/core/Math.h"

namespace engine {
namespace {

// The back curves' overshoot (about 10 %), the value common tween libraries use.
constexpr float kBackOvershoot = 1.70158f;

// Punch: exp(-decay t) * sin(waves * pi * t), scaled so its first peak is 1. A whole number of
// half waves makes it end at 0.
constexpr float kPunchDecay = 8.0f;
constexpr float kPunchHalfWaves = 5.0f;

float PunchRaw(float t) {
    return std::exp(-kPunchDecay * t) * std::sin(kPunchHalfWaves * math::kPi * t);
}

// The first peak lies where tan(w t) = w / decay.
const float kPunchPeak = [] {
    float w = kPunchHalfWaves * math::kPi;
    return PunchRaw(std::atan(w / kPunchDecay) / w);
}();

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    t = math::Clamp01(t);
    constexpr float halfPi = math::kPi * 0.5f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return 0.5f * (1.0f - std::cos(math::kPi * t));
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::OutQuart: {
            float u = 1.0f - t;
            return 1.0f - u * u * u * u;
        }
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + u * u * ((kBackOvershoot + 1.0f) * u + kBackOvershoot);
        }
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::Punch:
            if (t <= 0.0f || t >= 1.0f) return 0.0f;
            return PunchRaw(t) / kPunchPeak;
    }
    return t;
}

}  // namespace engine
