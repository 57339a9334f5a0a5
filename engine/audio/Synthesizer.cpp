/*
 * Renders a SynthParams into a mono clip, one output sample per pass of a single loop. Each pass
 * advances the pitch state, retunes the filters, averages several oscillator steps, then applies
 * the phaser, envelope, volume and soft clipping. Pitch, slide, duty and arpeggio live in
 * PitchState and restart on a repeat, while envelope, vibrato, filter sweeps and phaser follow the
 * time since the sound began.
 */
#include "engine/audio/Synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/Oscillator.h"
#include "engine/audio/SoftClip.h"
#include "engine/audio/StateVariableFilter.h"

namespace engine {
namespace {

// The oscillator and filters run at this multiple of the output rate and are averaged down,
// which keeps fast slides and high resonance clean.
constexpr int kOversample = 4;
constexpr size_t kPhaserBuffer = 1024;  // 23 ms at 44100 Hz, more than the largest offset
constexpr float kCutOffFadeSeconds = 0.001f;

// Pitch state that a repeat puts back to its start.
struct PitchState {
    double frequency;
    double slide;  // octaves per second
    float duty;
    bool arpeggioDone;
    double sinceRestart;  // seconds
};

PitchState StartPitch(const SynthParams& p) {
    return PitchState{p.frequency, p.slide, p.duty, false, 0.0};
}

// Level at t seconds from the start. The strict comparisons skip a stage of zero length, so
// neither attack nor sustain is ever divided by when 0. With a sustainPunch of 0.5 the sustain
// starts at 1.5, is at 1.25 halfway and ends near 1.
float Envelope(const SynthParams& p, double t) {
    if (t < p.attack) return static_cast<float>(t / p.attack);
    t -= p.attack;
    if (t < p.sustain) return 1.0f + p.sustainPunch * static_cast<float>(1.0 - t / p.sustain);
    t -= p.sustain;
    if (p.decay <= 0.0f) return 0.0f;
    return std::max(0.0f, 1.0f - static_cast<float>(t / p.decay));
}

}  // namespace

AudioClip Synthesizer::Render(const SynthParams& p, const std::string& name) {
    const double rate = AudioClip::kSampleRate;
    const double subRate = rate * kOversample;
    const size_t total = static_cast<size_t>(std::lround(p.EnvelopeLength() * rate));
    std::vector<float> out;
    out.reserve(total);

    // Oscillator and filters are created once and kept through repeats, so a restart changes the
    // pitch without resetting their state.
    Oscillator oscillator(p.wave, p.seed);
    StateVariableFilter lowPass;
    StateVariableFilter highPass;
    const bool useLowPass = p.lowPassCutoff > 0.0f;
    const bool useHighPass = p.highPassCutoff > 0.0f;
    const bool usePhaser = p.phaserOffset > 0.0f || p.phaserSweep != 0.0f;
    std::array<float, kPhaserBuffer> phaser{};
    size_t phaserWrite = 0;

    PitchState pitch = StartPitch(p);
    const double dt = 1.0 / rate;
    bool cutOff = false;
    for (size_t n = 0; n < total; ++n) {
        const double t = static_cast<double>(n) * dt;
        if (p.repeatTime > 0.0f && pitch.sinceRestart >= p.repeatTime) pitch = StartPitch(p);

        // The flag limits the jump to one per restart. A change of 12 semitones doubles the
        // frequency, and the slide carries on from the new pitch.
        if (!pitch.arpeggioDone && p.arpeggioTime > 0.0f && pitch.sinceRestart >= p.arpeggioTime) {
            pitch.frequency *= std::exp2(p.arpeggioChange / 12.0);
            pitch.arpeggioDone = true;
        }
        // The slide is applied as a ratio per sample, so a slide of 1 doubles the pitch over one
        // second whatever the start frequency.
        pitch.frequency = std::clamp(pitch.frequency * std::exp2(pitch.slide * dt), 1.0, 20000.0);
        pitch.slide += p.deltaSlide * dt;
        pitch.duty = std::clamp(pitch.duty + static_cast<float>(p.dutySweep * dt), 0.0f, 1.0f);
        pitch.sinceRestart += dt;
        // Tested before vibrato is added, so a wobble below the floor does not end the sound.
        if (p.minFrequency > 0.0f && pitch.frequency < p.minFrequency) {
            cutOff = true;
            break;
        }

        // Vibrato bends a copy; applied to the stored pitch it would accumulate from sample to
        // sample.
        double frequency = pitch.frequency;
        if (p.vibratoDepth > 0.0f && p.vibratoSpeed > 0.0f) {
            const double wobble = std::sin(2.0 * std::numbers::pi * p.vibratoSpeed * t);
            frequency *= std::exp2(p.vibratoDepth / 12.0 * wobble);
        }
        if (useLowPass) {
            lowPass.SetCutoff(p.lowPassCutoff * static_cast<float>(std::exp2(p.lowPassSweep * t)),
                              static_cast<float>(subRate), p.lowPassResonance);
        }
        if (useHighPass) {
            highPass.SetCutoff(p.highPassCutoff * static_cast<float>(std::exp2(p.highPassSweep * t)),
                               static_cast<float>(subRate));
        }

        float sum = 0.0f;
        for (int k = 0; k < kOversample; ++k) {
            float s = oscillator.Next(frequency / subRate, pitch.duty);
            if (useLowPass) s = lowPass.Process(s).low;
            if (useHighPass) s = highPass.Process(s).high;
            sum += s;
        }
        float sample = sum / kOversample;

        if (usePhaser) {
            const double delayMs = std::clamp(p.phaserOffset + p.phaserSweep * t, 0.0, 20.0);
            // The 20 ms limit gives at most 882 samples, less than the buffer, so the index below
            // cannot wrap under zero.
            const size_t delay = static_cast<size_t>(delayMs * 0.001 * rate);
            // Stored before it is read back, so a delay of 0 mixes the sample with itself and
            // leaves it unchanged.
            phaser[phaserWrite] = sample;
            sample = 0.5f * (sample + phaser[(phaserWrite + kPhaserBuffer - delay) % kPhaserBuffer]);
            phaserWrite = (phaserWrite + 1) % kPhaserBuffer;
        }
        out.push_back(SoftClip(sample * Envelope(p, t) * p.volume));
    }

    if (cutOff) {
        // The pitch fell below its floor: end with a short fade rather than a click.
        const size_t fade = std::min(out.size(), static_cast<size_t>(kCutOffFadeSeconds * rate));
        // Normally covers the last 44 samples, with factors from 43/44 down to exactly 0. When the
        // sound was cut before any output, fade is 0 and the loop does not run.
        for (size_t i = 0; i < fade; ++i)
            out[out.size() - fade + i] *= 1.0f - static_cast<float>(i + 1) / fade;
    }
    return AudioClip(name, 1, std::move(out));
}

}  // namespace engine
