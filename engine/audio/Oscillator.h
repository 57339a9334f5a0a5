#pragma once

#include <cstdint>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/Waveform.h"

namespace engine {

/// A band-limited oscillator: square and sawtooth edges are smoothed (polyBLEP) so high
/// notes do not alias; noise holds a new random value for each 1/32 of a period, so its
/// colour follows the frequency as in classic effect synthesizers. Output in [-1, 1].
class Oscillator {
public:
    explicit Oscillator(Waveform wave = Waveform::Square, uint32_t noiseSeed = 1);

    /// Restarts at phase 0 (the noise sequence continues).
    void ResetPhase() { phase_ = 0.0; }
    /// The next sample. `cycles` is frequency / sample rate (cycles per sample, below 0.5);
    /// `duty` is the square wave's high fraction, clamped to [0.01, 0.99].
    float Next(double cycles, float duty = 0.5f);

private:
    Waveform wave_;
    double phase_ = 0.0;
    NoiseSource noise_;
    float noiseValue_ = 0.0f;
    int noiseSlot_ = -1;
};

}  // namespace engine
