#pragma once

#include <cstdint>

namespace engine {

/// A small, fast, seeded noise generator (xorshift32). The same seed always gives the same
/// values on every platform, which keeps synthesized sounds identical from run to run.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed = 1) { Seed(seed); }

    void Seed(uint32_t seed) {
        // Mix the seed so that small seeds (0, 1, 2...) start far apart; zero is not a valid state.
        uint32_t s = seed * 2654435761u + 0x9e3779b9u;
        state_ = s != 0 ? s : 0x6d2b79f5u;
    }
    uint32_t NextBits() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    float Unit() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    /// Uniform in [-1, 1).
    float Signed() { return Unit() * 2.0f - 1.0f; }
    /// Uniform in [low, high).
    float Range(float low, float high) { return low + (high - low) * Unit(); }

private:
    uint32_t state_ = 1;
};

}  // namespace engine
