/*
 * Checks the sound effect synthesizer and the strict loading of its parameters. Rendering tests
 * start from one short tone, change a few parameters and measure the mono clip by loudness, zero
 * crossings, peak or sample-to-sample change. Loading tests write JSON to a temporary file and
 * compare the parsed fields, or look for the file name, the place and the problem in the error
 * message.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/Synthesizer.h"
#include "engine/core/DataError.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

// Attack, sustain and decay add up to 0.3 s: the sustain runs from 0.05 s to 0.15 s and the decay
// from there to the end. The loudness windows in the tests rely on these times.
SynthParams Tone(Waveform wave) {
    SynthParams p;
    p.wave = wave;
    p.attack = 0.05f;
    p.sustain = 0.1f;
    p.decay = 0.15f;
    p.frequency = 440.0f;
    p.volume = 0.5f;
    return p;
}

// Root mean square between two times in seconds, cut to the clip's length; a window with no frames
// gives 0.
float Rms(const AudioClip& clip, float from, float to) {
    size_t begin = static_cast<size_t>(from * clip.SampleRate());
    size_t end = std::min(clip.Frames(), static_cast<size_t>(to * clip.SampleRate()));
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += clip.Sample(i, 0) * clip.Sample(i, 0);
    return end > begin ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin))) : 0.0f;
}

// Frequency of a clean tone from its zero crossings in [from, to) seconds.
float Frequency(const AudioClip& clip, float from, float to) {
    size_t begin = static_cast<size_t>(from * clip.SampleRate());
    size_t end = std::min(clip.Frames(), static_cast<size_t>(to * clip.SampleRate()));
    int crossings = 0;
    // Starts one frame late so that the pair being compared lies wholly inside the window.
    for (size_t i = begin + 1; i < end; ++i) {
        if ((clip.Sample(i - 1, 0) < 0.0f) != (clip.Sample(i, 0) < 0.0f)) ++crossings;
    }
    // Two crossings make a cycle: 88 crossings in 0.1 s give 440 Hz, and one crossing more or less
    // moves the result by 5 Hz. It divides by the requested time, not the clipped one, so the
    // window must lie within the clip.
    return static_cast<float>(crossings) / 2.0f / (to - from);
}

}  // namespace

TEST(Synthesizer, EveryWaveSoundsWithinFullScaleForTheEnvelopeLength) {
    for (Waveform wave :
         {Waveform::Square, Waveform::Sawtooth, Waveform::Sine, Waveform::Triangle, Waveform::Noise}) {
        SCOPED_TRACE(std::string(WaveformName(wave)));
        SynthParams p = Tone(wave);
        p.sustainPunch = 0.5f;
        AudioClip clip = Synthesizer::Render(p, "tone");
        EXPECT_EQ(clip.Name(), "tone");
        EXPECT_EQ(clip.Channels(), 1);
        EXPECT_EQ(clip.Frames(), static_cast<size_t>(std::lround(0.3 * 44100)));
        EXPECT_NEAR(clip.Length(), p.EnvelopeLength(), 1e-4f);
        EXPECT_GT(Rms(clip, 0.05f, 0.15f), 0.1f) << "audible during the sustain";
        EXPECT_LT(clip.Peak(), 0.999f) << "never clipped";
        // The envelope: a rise, the loudest part in the sustain, and a fade to silence.
        EXPECT_LT(Rms(clip, 0.0f, 0.01f), Rms(clip, 0.05f, 0.07f) * 0.5f);
        // The last 10 ms of the decay must have dropped below a fifth of the level at the start of
        // the sustain.
        EXPECT_LT(Rms(clip, 0.29f, 0.3f), Rms(clip, 0.05f, 0.07f) * 0.2f);
    }
}

// Full volume, punch and resonance together push the signal hard. Cutting it off at full scale
// would give a peak of exactly 1, hence the strict comparison.
TEST(Synthesizer, LoudSettingsSaturateInsteadOfClipping) {
    SynthParams p = Tone(Waveform::Square);
    p.volume = 1.0f;
    p.sustainPunch = 1.0f;
    p.lowPassCutoff = 2000.0f;
    p.lowPassResonance = 1.0f;
    EXPECT_LT(Synthesizer::Render(p, "loud").Peak(), 1.0f);
}

// Noise, vibrato, phaser and a moving filter are all switched on, so state left over from the
// first render in any of them would show up in the second.
TEST(Synthesizer, SameParametersGiveIdenticalSamples) {
    SynthParams p = Tone(Waveform::Noise);
    p.vibratoDepth = 1.0f;
    p.vibratoSpeed = 6.0f;
    p.phaserOffset = 2.0f;
    p.phaserSweep = 5.0f;
    p.lowPassCutoff = 3000.0f;
    p.lowPassSweep = -1.0f;
    AudioClip first = Synthesizer::Render(p, "a");
    AudioClip second = Synthesizer::Render(p, "b");
    // Asserted first because the comparison below reads as many samples from the second clip as
    // the first one has.
    ASSERT_EQ(first.Frames(), second.Frames());
    EXPECT_TRUE(std::equal(first.Samples().begin(), first.Samples().end(), second.Samples().begin()));

    // Only the seed changes, so a difference now shows that the noise really depends on it.
    p.seed = 2;
    AudioClip reseeded = Synthesizer::Render(p, "c");
    EXPECT_FALSE(std::equal(first.Samples().begin(), first.Samples().end(), reseeded.Samples().begin()));
}

// Each window is 0.1 s wide and the expected pitch is the one at its middle, 0.1 s and 0.5 s. A
// slide of one octave per second thus gives about 472 Hz early and 622 Hz late. The 5% tolerance
// covers the pitch moving within the window and the coarse counting of crossings.
TEST(Synthesizer, PitchControlsMoveTheFrequency) {
    struct Case {
        const char* name;
        void (*set)(SynthParams&);
        float early;  // expected Hz over 0.05-0.15 s
        float late;   // expected Hz over 0.45-0.55 s
    };
    const Case cases[] = {
        {"steady", [](SynthParams&) {}, 440.0f, 440.0f},
        {"slide up one octave per second", [](SynthParams& p) { p.slide = 1.0f; }, 440.0f * std::exp2(0.1f),
         440.0f * std::exp2(0.5f)},
        {"slide down", [](SynthParams& p) { p.slide = -1.0f; }, 440.0f * std::exp2(-0.1f),
         440.0f * std::exp2(-0.5f)},
        {"arpeggio an octave up at 0.3 s",
         [](SynthParams& p) {
             // Counted in semitones: 12 of them double 440 Hz to 880 Hz.
             p.arpeggioChange = 12.0f;
             p.arpeggioTime = 0.3f;
         },
         440.0f, 880.0f},
        {"repeat restarts the arpeggio",
         [](SynthParams& p) {
             p.arpeggioChange = 12.0f;
             p.arpeggioTime = 0.3f;
             // The restart at 0.4 s also restarts the arpeggio's clock, so the next jump would
             // come at 0.7 s, after the sound has ended. The late window is therefore back at 440
             // Hz.
             p.repeatTime = 0.4f;
         },
         440.0f, 440.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SynthParams p = Tone(Waveform::Sine);
        // With no attack or decay the level stays up for the whole 0.6 s, long enough for the late
        // window to end at 0.55 s.
        p.attack = 0.0f;
        p.sustain = 0.6f;
        p.decay = 0.0f;
        c.set(p);
        AudioClip clip = Synthesizer::Render(p, "pitch");
        EXPECT_NEAR(Frequency(clip, 0.05f, 0.15f), c.early, c.early * 0.05f);
        EXPECT_NEAR(Frequency(clip, 0.45f, 0.55f), c.late, c.late * 0.05f);
    }
}

TEST(Synthesizer, FallingBelowTheMinimumFrequencyEndsTheSound) {
    SynthParams p = Tone(Waveform::Square);
    // The envelope would last 1.2 s, so a length near 0.5 s can only come from the frequency
    // limit.
    p.sustain = 1.0f;
    p.frequency = 880.0f;
    p.slide = -4.0f;  // two octaves, down to 220 Hz, in half a second
    p.minFrequency = 220.0f;
    AudioClip clip = Synthesizer::Render(p, "drop");
    EXPECT_NEAR(clip.Length(), 0.5f, 0.01f);
    EXPECT_LT(std::fabs(clip.Sample(clip.Frames() - 1, 0)), 0.01f) << "ends with a fade, not a click";
}

TEST(Synthesizer, LowPassTakesTheEdgeOffASquare) {
    // The energy of the sample-to-sample change weighs the high harmonics of the edges.
    auto roughness = [](const AudioClip& clip) {
        double sum = 0.0;
        for (size_t i = 1; i < clip.Frames(); ++i) {
            double step = clip.Sample(i, 0) - clip.Sample(i - 1, 0);
            sum += step * step;
        }
        return sum;
    };
    SynthParams p = Tone(Waveform::Square);
    double open = roughness(Synthesizer::Render(p, "open"));
    // Lies between the 440 Hz fundamental and the next harmonic of a square wave, at 1320 Hz, so
    // mainly the edges are lost and not the tone itself.
    p.lowPassCutoff = 600.0f;
    double filtered = roughness(Synthesizer::Render(p, "filtered"));
    // The sums are not divided by the length; they compare fairly because both clips have the same
    // envelope.
    EXPECT_LT(filtered, open * 0.2);
}

// --- strict loading -------------------------------------------------------------------------

namespace {

// Returns the error text, or an empty string if the file loads, which makes the callers' searches
// fail. The path is handed back through the pointer because the message has to contain it.
std::string LoadError(const std::string& text, std::string* file) {
    engine::testing::TempDir dir;
    *file = dir.Write("sound.json", text);
    try {
        SynthParams::Load(*file);
    } catch (const DataError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(SynthParams, LoadsEveryFieldFromAFile) {
    engine::testing::TempDir dir;
    const std::string file =
        dir.Write("sound.json",
                  R"({"wave": "sawtooth", "attack": 0.01, "sustain": 0.2, "sustainPunch": 0.3, "decay": 0.4,
        "frequency": 300, "minFrequency": 100, "slide": -0.5, "deltaSlide": 0.1, "vibratoDepth": 0.5,
        "vibratoSpeed": 6, "arpeggioChange": 7, "arpeggioTime": 0.1, "repeatTime": 0.3, "duty": 0.25,
        "dutySweep": 0.2, "phaserOffset": 1, "phaserSweep": -2, "lowPassCutoff": 5000, "lowPassSweep": -1,
        "lowPassResonance": 0.5, "highPassCutoff": 100, "highPassSweep": 1, "volume": 0.4, "seed": 9,
        "comment": "a test"})");
    // Loading refuses unknown fields, yet "comment" is accepted, so a file can carry a note.
    SynthParams p = SynthParams::Load(file);
    EXPECT_EQ(p.wave, Waveform::Sawtooth);
    // 0.01 + 0.2 + 0.4: the punch changes the loudness and adds no time.
    EXPECT_FLOAT_EQ(p.EnvelopeLength(), 0.61f);
    EXPECT_FLOAT_EQ(p.minFrequency, 100.0f);
    EXPECT_FLOAT_EQ(p.arpeggioChange, 7.0f);
    EXPECT_FLOAT_EQ(p.lowPassResonance, 0.5f);
    EXPECT_FLOAT_EQ(p.highPassSweep, 1.0f);
    EXPECT_EQ(p.seed, 9u);

    // Gives just four fields and checks the defaults of others. A sustain of 0 is allowed here
    // because the decay gives the sound a length; with both at 0 it is refused.
    SynthParams minimal =
        nlohmann::json::parse(R"({"wave": "noise", "frequency": 1000, "sustain": 0, "decay": 0.1})")
            .get<SynthParams>();
    EXPECT_EQ(minimal.wave, Waveform::Noise);
    EXPECT_FLOAT_EQ(minimal.attack, 0.0f);
    EXPECT_FLOAT_EQ(minimal.volume, 0.5f);
}

TEST(SynthParams, StrictLoadingNamesTheFileAndThePath) {
    struct Case {
        const char* json;
        const char* where;
        const char* problem;
    };
    // The misspelt "sqaure" and "atack" are deliberate inputs. Text that cannot be parsed has no
    // path, so its error gives line and column instead, and an array at the top level is reported
    // right after the file name.
    const Case cases[] = {
        {R"({"wave": "sqaure", "frequency": 440, "sustain": 0.1, "decay": 0.1})",
         ": /wave: ", "unknown wave \"sqaure\""},
        {R"({"wave": "sine", "frequency": 440, "sustain": 0.1, "decay": 0.1, "volume": 2})",
         ": /volume: ", "out of range"},
        {R"({"wave": "sine", "sustain": 0.1, "decay": 0.1})", ": /frequency: ", "missing"},
        {R"({"wave": "sine", "frequency": "high", "sustain": 0.1, "decay": 0.1})",
         ": /frequency: ", "expected a number"},
        {R"({"wave": "sine", "frequency": 440, "sustain": 0.1, "decay": 0.1, "atack": 0.1})",
         ": /atack: ", "unknown field"},
        {R"({"wave": "sine", "frequency": 440, "sustain": 0.1, "decay": 0.1, "minFrequency": 500})",
         ": /minFrequency: ", "below the start frequency"},
        {R"({"wave": "sine", "frequency": 440, "sustain": 0, "decay": 0})", ": /sustain: ", "no length"},
        {R"({"wave": "sine", "frequency": 440, "sustain": 0.1, "decay": 0.1, "seed": -1})",
         ": /seed: ", "out of range"},
        {R"({"wave": "sine", "frequency": 440,)", ": line 1, column ", "syntax error"},
        {R"([1, 2])", ": expected an object", "array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        std::string file;
        std::string message = LoadError(c.json, &file);
        EXPECT_NE(message.find(file + c.where), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

// A file that cannot be opened raises the same exception type as bad content, so one handler
// covers both.
TEST(SynthParams, MissingFileIsADataError) {
    EXPECT_THROW(SynthParams::Load("/nonexistent/sound.json"), DataError);
}
