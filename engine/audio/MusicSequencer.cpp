#include "engine/audio/MusicSequencer.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/audio/NoiseSource.h"
#include "engine/audio/NoteName.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/SoftClip.h"
#include "engine/audio/StateVariableFilter.h"
#include "engine/audio/Synthesizer.h"

namespace engine {
namespace {

constexpr double kRate = AudioClip::kSampleRate;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr float kMinAttack = 0.002f;
constexpr float kMinRelease = 0.005f;
constexpr double kTextureCrossfadeSeconds = 0.5;
constexpr size_t kSeamBlendFrames = 32;
constexpr size_t kFilterUpdateFrames = 16;  // slow texture modulations are updated this often
constexpr size_t kStopCheckFrames = 4096;   // how often a long texture looks whether to give up

/// Whether a render was asked to give up.
bool Stopped(const std::atomic<bool>* stop) {
    return stop && stop->load(std::memory_order_relaxed);
}

// Interleaved stereo accumulation over a fixed main span (the loop), with an overflow that
// grows to fit whatever rings past it. Keeping the two apart means a note that ends after the
// loop never makes the whole minute of samples move to a larger buffer.
class StereoBus {
public:
    explicit StereoBus(size_t frames) : main_(frames * 2, 0.0f), mainFrames_(frames) {}
    void Reserve(size_t frames) {
        if (frames > mainFrames_ && overflow_.size() < (frames - mainFrames_) * 2) {
            overflow_.resize((frames - mainFrames_) * 2, 0.0f);
        }
    }
    void Add(size_t frame, float left, float right) {
        float* at = frame < mainFrames_ ? &main_[2 * frame] : &overflow_[2 * (frame - mainFrames_)];
        at[0] += left;
        at[1] += right;
    }
    size_t Frames() const { return mainFrames_ + overflow_.size() / 2; }
    float Left(size_t frame) const {
        return frame < mainFrames_ ? main_[2 * frame] : overflow_[2 * (frame - mainFrames_)];
    }
    float Right(size_t frame) const {
        return frame < mainFrames_ ? main_[2 * frame + 1] : overflow_[2 * (frame - mainFrames_) + 1];
    }
    /// Hands over the main span's interleaved samples; the bus is empty afterwards.
    std::vector<float> TakeMain() {
        mainFrames_ = 0;
        overflow_.clear();
        return std::move(main_);
    }

private:
    std::vector<float> main_;
    size_t mainFrames_;
    std::vector<float> overflow_;
};

struct Pan {
    float left;
    float right;
};

// Balance panning: the centre keeps both sides at full level.
Pan PanGains(float pan) {
    return Pan{std::min(1.0f, 1.0f - pan), std::min(1.0f, 1.0f + pan)};
}

// A modulation rate rounded to a whole number of cycles per loop (at least one), so it
// returns to its start phase exactly at the seam.
double LoopRate(double rate, double loopSeconds) {
    if (rate <= 0.0) return 0.0;
    return std::max(1.0, std::round(rate * loopSeconds)) / loopSeconds;
}

size_t ToFrame(double seconds) {
    return static_cast<size_t>(std::max(0.0, std::round(seconds * kRate)));
}

void RenderNote(const ScoreTrack& track, const ScoreNote& note, double beatSeconds, uint32_t seed,
                StereoBus& bus, const std::atomic<bool>* stop) {
    const ToneInstrument& in = track.tone;
    const double attack = std::max(in.attack, kMinAttack);
    const double release = std::max(in.release, kMinRelease);
    const double held = note.length * beatSeconds;
    const size_t start = ToFrame(note.start * beatSeconds);
    const size_t frames = ToFrame(held + release);
    bus.Reserve(start + frames);

    auto holdLevel = [&](double t) {
        if (t < attack) return t / attack;
        if (t < attack + in.decay) return 1.0 - (1.0 - in.sustain) * (t - attack) / in.decay;
        return static_cast<double>(in.sustain);
    };
    const double levelAtRelease = holdLevel(held);
    const double frequency = MidiNoteFrequency(note.pitch);
    const float gain = in.volume * note.velocity * track.volume;
    const Pan pan = PanGains(track.pan);

    Oscillator oscillator(in.wave, seed);
    StateVariableFilter filter;
    const bool filtered = in.lowPassCutoff > 0.0f;
    if (filtered) filter.SetCutoff(in.lowPassCutoff, static_cast<float>(kRate), in.lowPassResonance);
    for (size_t i = 0; i < frames; ++i) {
        if (i % kStopCheckFrames == 0 && Stopped(stop)) return;  // a held drone may last the loop
        const double t = static_cast<double>(i) / kRate;
        const double level =
            t < held ? holdLevel(t) : levelAtRelease * std::max(0.0, 1.0 - (t - held) / release);
        double f = frequency;
        if (in.vibratoDepth > 0.0f)
            f *= std::exp2(in.vibratoDepth / 12.0 * std::sin(kTwoPi * in.vibratoSpeed * t));
        float s = oscillator.Next(f / kRate, in.duty);
        if (filtered) s = filter.Process(s).low;
        s *= static_cast<float>(level) * gain;
        bus.Add(start + i, s * pan.left, s * pan.right);
    }
}

void RenderHits(const ScoreTrack& track, double beatSeconds, StereoBus& bus, const std::atomic<bool>* stop) {
    const AudioClip hit = Synthesizer::Render(track.hit, track.name);
    const Pan pan = PanGains(track.pan);
    for (const ScoreNote& note : track.notes) {
        if (Stopped(stop)) return;
        const size_t start = ToFrame(note.start * beatSeconds);
        bus.Reserve(start + hit.Frames());
        const float gain = note.velocity * track.volume;
        for (size_t i = 0; i < hit.Frames(); ++i) {
            const float s = hit.Sample(i, 0) * gain;
            bus.Add(start + i, s * pan.left, s * pan.right);
        }
    }
}

void RenderNoiseTexture(const ScoreTrack& track, double loopSeconds, size_t frames, StereoBus& bus,
                        const std::atomic<bool>* stop) {
    const TextureParams& p = track.texture;
    NoiseSource random(p.seed);
    NoiseSource leftNoise(p.seed * 2 + 11);
    NoiseSource rightNoise(p.seed * 2 + 12);
    const double cutoffRate = LoopRate(p.cutoffRate, loopSeconds);
    const double amplitudeRate = LoopRate(p.amplitudeRate, loopSeconds);
    const double cutoffPhase = random.Unit();
    const double amplitudePhase = random.Unit();
    // Narrow noise is quieter; lift it so the level stays near that of full-band noise.
    const float loudness = std::min(8.0f, std::sqrt(22050.0f / p.lowPassCutoff));
    const float gain = loudness * track.volume;
    const Pan pan = PanGains(track.pan);

    StateVariableFilter lowLeft, lowRight, highLeft, highRight;
    const bool highPass = p.highPassCutoff > 0.0f;
    if (highPass) {
        highLeft.SetCutoff(p.highPassCutoff, static_cast<float>(kRate));
        highRight.SetCutoff(p.highPassCutoff, static_cast<float>(kRate));
    }
    bus.Reserve(frames);
    float level = 1.0f;
    for (size_t i = 0; i < frames; ++i) {
        if (i % kStopCheckFrames == 0 && Stopped(stop)) return;
        if (i % kFilterUpdateFrames == 0) {
            // The swells are far slower than this update rate, so stepping them is inaudible.
            const double t = static_cast<double>(i) / kRate;
            const double swell = std::sin(kTwoPi * (cutoffRate * t + cutoffPhase));
            const float cutoff = p.lowPassCutoff * static_cast<float>(std::exp2(p.cutoffDepth * swell));
            lowLeft.SetCutoff(cutoff, static_cast<float>(kRate), p.resonance);
            lowRight.SetCutoff(cutoff, static_cast<float>(kRate), p.resonance);
            level = 1.0f - p.amplitudeDepth *
                               static_cast<float>(
                                   0.5 + 0.5 * std::sin(kTwoPi * (amplitudeRate * t + amplitudePhase)));
        }
        const float a = leftNoise.Signed();
        const float b = rightNoise.Signed();
        float left = lowLeft.Process(a).low;
        float right = lowRight.Process(a + (b - a) * p.width).low;
        if (highPass) {
            left = highLeft.Process(left).high;
            right = highRight.Process(right).high;
        }
        bus.Add(i, left * level * gain * pan.left, right * level * gain * pan.right);
    }
}

// One gliding sine blip: `window` shapes its level over x in [0, 1].
template <typename Window>
void RenderBlip(StereoBus& bus, size_t start, double seconds, double frequency, double sweepOctaves,
                float gain, Pan pan, Window window) {
    const size_t frames = std::max<size_t>(1, ToFrame(seconds));
    bus.Reserve(start + frames);
    double phase = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(frames);
        const double f = frequency * std::exp2(sweepOctaves * x);
        const float s =
            static_cast<float>(std::sin(kTwoPi * phase) * window(x, static_cast<double>(i) / kRate)) * gain;
        bus.Add(start + i, s * pan.left, s * pan.right);
        phase += f / kRate;
        phase -= std::floor(phase);
    }
}

void RenderEvents(const ScoreTrack& track, double loopSeconds, StereoBus& bus,
                  const std::atomic<bool>* stop) {
    const TextureParams& p = track.texture;
    NoiseSource random(p.seed);
    const int count = static_cast<int>(std::lround(p.rate * loopSeconds));
    for (int e = 0; e < count; ++e) {
        if (Stopped(stop)) return;
        const double at = random.Unit() * loopSeconds;
        const double frequency = random.Range(p.minFrequency, p.maxFrequency);
        const float gain = random.Range(0.6f, 1.0f) * track.volume * 0.5f;
        const float panValue = std::clamp(track.pan + random.Range(-p.width, p.width), -1.0f, 1.0f);
        const Pan pan = PanGains(panValue);
        if (p.kind == TextureKind::Chirps) {
            // A call of a few syllables, each a smooth up- or down-sweep, like a small bird.
            const int syllables = 1 + static_cast<int>(random.Unit() * static_cast<float>(p.syllables));
            const double direction = random.Unit() < 0.5f ? 1.0 : -1.0;
            for (int s = 0; s < syllables; ++s) {
                const double start = at + s * p.eventLength * 1.6;
                const double pitch = frequency * (1.0 + 0.05 * s);
                RenderBlip(bus, ToFrame(start), p.eventLength, pitch, p.sweep * direction, gain, pan,
                           [](double x, double) {
                               const double w = std::sin(std::numbers::pi * x);
                               return w * w;
                           });
            }
        } else {
            // A drop: instant onset, rising pitch, fast exponential fade that ends at zero.
            const double length = p.eventLength;
            RenderBlip(bus, ToFrame(at), length, frequency, p.sweep, gain, pan, [length](double x, double t) {
                return std::min(1.0, t / 0.001) * std::exp(-4.0 * t / length) * (1.0 - x);
            });
        }
    }
}

}  // namespace

size_t MusicSequencer::LoopFrames(const Score& score) {
    return std::max<size_t>(kSeamBlendFrames * 2, ToFrame(score.LoopSeconds()));
}

AudioClip MusicSequencer::Render(const Score& score, const std::string& name) {
    return AudioClip(name, 2, RenderSamples(score));
}

std::vector<float> MusicSequencer::RenderSamples(const Score& score, const std::atomic<bool>* stop) {
    const double beatSeconds = score.BeatSeconds();
    const double loopSeconds = score.LoopSeconds();
    const size_t loop = LoopFrames(score);
    const size_t crossfade = std::min(ToFrame(kTextureCrossfadeSeconds), loop / 4);
    const bool hasNoise = std::any_of(score.tracks.begin(), score.tracks.end(), [](const ScoreTrack& track) {
        return track.kind == TrackKind::Texture && track.texture.kind == TextureKind::Noise;
    });

    StereoBus ringing(loop);  // discrete sounds: their tails wrap into the start
    // Textures: rendered past the end, cross-faded over the seam (only made when there are any).
    std::unique_ptr<StereoBus> continuous =
        hasNoise ? std::make_unique<StereoBus>(loop + crossfade) : nullptr;
    for (size_t t = 0; t < score.tracks.size(); ++t) {
        const ScoreTrack& track = score.tracks[t];
        switch (track.kind) {
            case TrackKind::Tone:
                for (size_t n = 0; n < track.notes.size() && !Stopped(stop); ++n) {
                    RenderNote(track, track.notes[n], beatSeconds, static_cast<uint32_t>(t * 7919 + n),
                               ringing, stop);
                }
                break;
            case TrackKind::Hit:
                RenderHits(track, beatSeconds, ringing, stop);
                break;
            case TrackKind::Texture:
                if (track.texture.kind == TextureKind::Noise) {
                    RenderNoiseTexture(track, loopSeconds, loop + crossfade, *continuous, stop);
                } else {
                    RenderEvents(track, loopSeconds, ringing, stop);
                }
                break;
        }
    }
    if (Stopped(stop)) return {};

    // The mix is made in place in the ringing bus's loop span, each value in the same order of
    // additions as ever, so a score always renders to the same bits.
    const size_t ringingFrames = ringing.Frames();
    std::vector<float> tail;  // what rings past the loop, before the loop span is overwritten
    for (size_t i = loop; i < ringingFrames; ++i) {
        tail.push_back(ringing.Left(i));
        tail.push_back(ringing.Right(i));
    }
    std::vector<float> out = ringing.TakeMain();
    for (size_t i = 0; i < loop; ++i) {
        float left = 0.0f;
        float right = 0.0f;
        left += out[2 * i];
        right += out[2 * i + 1];
        for (size_t frame = i + loop; frame < ringingFrames; frame += loop) {
            left += tail[2 * (frame - loop)];
            right += tail[2 * (frame - loop) + 1];
        }
        out[2 * i] = left;
        out[2 * i + 1] = right;
    }
    // Equal-power fade from the continuation past the end into the loop's own start: the first
    // sample is the one that follows the last, and by `crossfade` frames in the start has taken over.
    for (size_t i = 0; i < loop; ++i) {
        float fromStart = 1.0f;
        float fromEnd = 0.0f;
        if (i < crossfade) {
            const double angle =
                0.5 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(crossfade);
            fromStart = static_cast<float>(std::sin(angle));
            fromEnd = static_cast<float>(std::cos(angle));
        }
        out[2 * i] += (continuous ? continuous->Left(i) : 0.0f) * fromStart;
        out[2 * i + 1] += (continuous ? continuous->Right(i) : 0.0f) * fromStart;
        if (i < crossfade) {
            out[2 * i] += (continuous ? continuous->Left(loop + i) : 0.0f) * fromEnd;
            out[2 * i + 1] += (continuous ? continuous->Right(loop + i) : 0.0f) * fromEnd;
        }
    }
    continuous.reset();

    for (float& sample : out) sample = SoftClip(sample * score.volume);
    // Bend the last few samples so that their straight-line continuation lands on the first
    // sample: whatever small step remains at the seam is spread instead of jumping.
    for (size_t channel = 0; channel < 2; ++channel) {
        auto at = [&out, channel](size_t frame) -> float& { return out[2 * frame + channel]; };
        const float predicted = 2.0f * at(loop - 1) - at(loop - 2);
        const float jump = at(0) - predicted;
        for (size_t k = 0; k < kSeamBlendFrames; ++k) {
            float& sample = at(loop - kSeamBlendFrames + k);
            sample = std::clamp(sample + jump * static_cast<float>(k + 1) / (kSeamBlendFrames + 1), -0.99999f,
                                0.99999f);
        }
    }
    return out;
}

}  // namespace engine
