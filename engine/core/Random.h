#pragma once

#include <cstdint>
#include <random>

namespace engine {

/// A seeded pseudo-random source. Integer ranges include the lower bound and exclude the
/// upper one; float ranges include both ends. One shared instance serves the game
/// (`Random::Shared()`), reseeded by `--seed` so runs can be repeated.
class Random {
public:
    explicit Random(uint64_t seed = 0x15eb0a1) : engine_(seed) {}

    /// An integer in [minInclusive, maxExclusive). Returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// A float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    /// A float in [0, 1].
    float Value() { return Range(0.0f, 1.0f); }
    void Seed(uint64_t seed) { engine_.seed(seed); }

    static Random& Shared();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
