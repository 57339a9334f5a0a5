/*
 * Makes one sample per call from a phase kept in [0, 1), then advances the phase by that call's
 * frequency, so vibrato can change the pitch without a jump in phase. Square and sawtooth edges
 * are softened by PolyBlep.
 */
#include "engine/audio/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// The polyBLEP correction for a unit step at phase 0, `t` in [0, 1), `dt` the phase increment.
float PolyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0f;
    // Just after the step the correction climbs from -1 to 0 within one increment. At t = 0 it
    // pulls the square's +1 down to 0, the middle of the edge.
    if (t < dt) {
        double x = t / dt;
        return static_cast<float>(x + x - x * x - 1.0);
    }
    if (t > 1.0 - dt) {
        double x = (t - 1.0) / dt;
        return static_cast<float>(x * x + x + x + 1.0);
    }
    return 0.0f;
}

}  // namespace

Oscillator::Oscillator(Waveform wave, uint32_t noiseSeed) : wave_(wave), noise_(noiseSeed) {}

float Oscillator::Next(double cycles, float duty) {
    const double dt = std::clamp(cycles, 0.0, 0.5);
    const double t = phase_;
    float value = 0.0f;
    switch (wave_) {
        case Waveform::Square: {
            const double d = std::clamp(static_cast<double>(duty), 0.01, 0.99);
            value = t < d ? 1.0f : -1.0f;
            value += PolyBlep(t, dt);
            // The falling edge lies at phase d, so the phase is shifted to put that edge at 0.
            // Adding 1 keeps fmod's argument positive when t < d.
            value -= PolyBlep(std::fmod(t - d + 1.0, 1.0), dt);
            break;
        }
        case Waveform::Sawtooth:
            value = static_cast<float>(2.0 * t - 1.0) - PolyBlep(t, dt);
            break;
        case Waveform::Sine:
            value = static_cast<float>(std::sin(2.0 * std::numbers::pi * t));
            break;
        case Waveform::Triangle:
            value = static_cast<float>(t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t);
            break;
        case Waveform::Noise: {
            const int slot = static_cast<int>(t * 32.0);
            if (slot != noiseSlot_) {
                noiseSlot_ = slot;
                noiseValue_ = noise_.Signed();
            }
            value = noiseValue_;
            break;
        }
    }
    phase_ += dt;
    if (phase_ >= 1.0) {
        phase_ -= std::floor(phase_);
        noiseSlot_ = -1;  // a new period always draws a new value, even at very high pitch
    }
    return value;
}

}  // namespace engine
