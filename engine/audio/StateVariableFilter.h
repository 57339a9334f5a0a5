#pragma once

namespace engine {

/// A two-pole state-variable filter (trapezoidal form): stable at any cutoff below half the
/// sample rate and cheap to retune every sample, which sweeps need. One Process call gives the
/// low-pass, band-pass and high-pass outputs of the same state.
class StateVariableFilter {
public:
    struct Output {
        float low;
        float band;
        float high;
    };

    /// `cutoffHz` is clamped below the Nyquist frequency; `resonance` in [0, 1] goes from a
    /// flat response (0) to a strong peak at the cutoff (1).
    void SetCutoff(float cutoffHz, float sampleRate, float resonance = 0.0f);
    Output Process(float input);
    void Reset() { ic1_ = ic2_ = 0.0f; }

private:
    float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.414f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine
