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
    /// Filters one sample (inline: it runs once or twice per sample of every layer).
    Output Process(float input) {
        const float v3 = input - ic2_;
        const float v1 = a1_ * ic1_ + a2_ * v3;
        const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0f * v1 - ic1_;
        ic2_ = 2.0f * v2 - ic2_;
        return Output{v2, v1, input - k_ * v1 - v2};
    }
    void Reset() { ic1_ = ic2_ = 0.0f; }

private:
    float a1_ = 1.0f, a2_ = 0.0f, a3_ = 0.0f, k_ = 1.414f;
    float ic1_ = 0.0f, ic2_ = 0.0f;
};

}  // namespace engine
