/*
 * Checks note name parsing, the rendering of a score into a looping stereo clip, and the errors
 * for faulty score files. Rendering tests turn JSON text into a Score, render it and measure the
 * samples by loudness in a time window, zero crossings or the step between neighbouring frames.
 * Loading tests write the JSON to a file instead, because the error message must name that file as
 * well as the place inside it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/audio/MusicSequencer.h"
#include "engine/audio/NoteName.h"
#include "engine/core/DataError.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

// Converts JSON text directly, without Score::Load, so the rendering tests need no file.
Score ScoreFrom(const char* text) {
    return nlohmann::json::parse(text).get<Score>();
}

float Channel(const AudioClip& clip, size_t frame, int channel) {
    return clip.Sample(frame, channel);
}

// A generous bound on the signal's normal sample-to-sample change inside the loop (the seam
// itself left out): twice the 99th percentile of the step sizes.
float TypicalStepBound(const AudioClip& clip, int channel) {
    std::vector<float> steps;
    for (size_t i = 1; i < clip.Frames(); ++i) {
        steps.push_back(std::fabs(Channel(clip, i, channel) - Channel(clip, i - 1, channel)));
    }
    // Index of the 99th percentile: a two-second clip at 44100 Hz has 88199 steps, which gives
    // index 87317. nth_element then puts the value there that a full sort would, without sorting
    // the rest. Leaving out the top hundredth keeps a few steep edges, such as those of a square
    // wave, from setting the bound.
    auto percentile = steps.begin() + static_cast<long>(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), percentile, steps.end());
    return 2.0f * *percentile;
}

// Root mean square of one channel between two times in seconds. The end is cut to the clip's
// length, and the divisor is at least 1, so an empty window gives 0 instead of dividing by zero.
float Rms(const AudioClip& clip, int channel, float from, float to) {
    size_t begin = static_cast<size_t>(from * clip.SampleRate());
    size_t end = std::min(clip.Frames(), static_cast<size_t>(to * clip.SampleRate()));
    double sum = 0.0;
    for (size_t i = begin; i < end; ++i) sum += Channel(clip, i, channel) * Channel(clip, i, channel);
    return static_cast<float>(std::sqrt(sum / static_cast<double>(std::max<size_t>(1, end - begin))));
}

}  // namespace

TEST(NoteName, ParsesScientificPitchNotation) {
    struct Case {
        const char* name;
        int midi;
        double hz;
    };
    // The number is 12 * (octave + 1) plus the semitone within the octave, so A4 is 60 + 9 = 69.
    // Accidentals are added afterwards and may cross the octave: Cb4 is 60 - 1 = 59, the B below.
    // C-1 and G9 are the two ends of the range, 0 and 127.
    const Case cases[] = {
        {"A4", 69, 440.0},    {"C4", 60, 261.626},   {"F#3", 54, 184.997},  {"Bb2", 46, 116.541},
        {"c4", 60, 261.626},  {"C-1", 0, 8.176},     {"G9", 127, 12543.85}, {"E#4", 65, 349.228},
        {"Cb4", 59, 246.942}, {"A##4", 71, 493.883},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ParseNoteName(c.name), c.midi);
        EXPECT_NEAR(MidiNoteFrequency(c.midi), c.hz, 0.01);
    }
    // Some of these are well formed but fall outside 0 to 127: C10 would be 132, G#9 128 and Cb-1
    // -1.
    for (const char* bad : {"", "H4", "C", "C#", "4", "C10", "G#9", "Cb-1", "C4x", "C 4", "#4"}) {
        EXPECT_EQ(ParseNoteName(bad), std::nullopt) << bad;
    }
}

TEST(MusicSequencer, RendersTheLoopLengthInStereo) {
    Score score = ScoreFrom(R"({"tempo": 90, "bars": 2, "beatsPerBar": 3, "tracks": [
        {"tone": {"wave": "triangle"}, "notes": [{"pitch": "C4", "start": 0, "length": 1}]}]})");
    AudioClip clip = MusicSequencer::Render(score, "waltz");
    EXPECT_EQ(clip.Name(), "waltz");
    EXPECT_EQ(clip.Channels(), 2);
    // Two bars of three beats at 60/90 s each last 4 s, or 176400 frames. The length comes from
    // the bars, not from the single one-beat note.
    EXPECT_EQ(clip.Frames(), static_cast<size_t>(std::lround(6 * (60.0 / 90.0) * 44100)));
}

// At tempo 60 a beat lasts one second, so beats read as seconds: the note sounds from 1 s to 2 s
// and its release ends at 2.01 s. The loudness windows keep clear of both edges.
TEST(MusicSequencer, NoteSoundsAtItsPitchTimeAndPan) {
    Score score = ScoreFrom(R"({"tempo": 60, "bars": 1, "tracks": [
        {"tone": {"wave": "sine", "attack": 0.01, "decay": 0, "sustain": 1, "release": 0.01},
         "pan": -1, "notes": [{"pitch": "A4", "start": 1, "length": 1, "velocity": 1}]}]})");
    AudioClip clip = MusicSequencer::Render(score, "a");
    EXPECT_LT(Rms(clip, 0, 0.0f, 0.99f), 1e-4f) << "silent before the note";
    EXPECT_GT(Rms(clip, 0, 1.1f, 1.9f), 0.1f);
    EXPECT_LT(Rms(clip, 0, 2.1f, 4.0f), 1e-4f) << "silent after the release";
    EXPECT_LT(Rms(clip, 1, 0.0f, 4.0f), 1e-6f) << "panned hard left";
    int crossings = 0;
    for (size_t i = 1.2 * 44100; i < 1.8 * 44100; ++i) {
        if ((Channel(clip, i - 1, 0) < 0.0f) != (Channel(clip, i, 0) < 0.0f)) ++crossings;
    }
    // Each cycle crosses zero twice, so 440 Hz gives 528 crossings in 0.6 s, and 528 / 2 / 0.6 =
    // 440. The tolerance of 5 Hz allows for 6 crossings more or less.
    EXPECT_NEAR(crossings / 2.0 / 0.6, 440.0, 5.0);
}

// A loop plays its first frame right after its last, so the step between those two must be no
// larger than an ordinary step inside the clip. In the first case the note ends at beat 4, exactly
// the loop's end at 2 s, and its 0.8 s release has to be mixed into the start.
TEST(MusicSequencer, LoopSeamJoinsWithoutAJump) {
    struct Case {
        std::string name;
        std::string score;
        bool ringsIntoStart;
    };
    std::vector<Case> cases = {
        {"a low note rings past the end",
         R"({"tempo": 120, "bars": 1, "tracks": [
             {"tone": {"wave": "sine", "release": 0.8, "sustain": 1, "volume": 0.8},
              "notes": [{"pitch": "C3", "start": 3, "length": 1}]}]})",
         true},
        {"a square lead held to the very end",
         R"({"tempo": 100, "bars": 1, "tracks": [
             {"tone": {"wave": "square", "duty": 0.3, "lowPassCutoff": 1500, "release": 0.3},
              "notes": [{"pitch": "E3", "start": 0, "length": 4}]}]})",
         true},
        {"drum hits near the end",
         R"({"tempo": 140, "bars": 1, "tracks": [
             {"hit": {"wave": "sine", "frequency": 120, "slide": -3, "sustain": 0.05, "decay": 0.4},
              "notes": [{"start": 3.5}, {"start": 3.75, "velocity": 0.7}]}]})",
         true},
    };
    // Any one noise seam may land on a small value by chance; several seeds may not.
    for (int seed = 1; seed <= 6; ++seed) {
        // The second texture gets seeds 11 to 16, so it never shares one with the first, which
        // uses 1 to 6.
        cases.push_back({"surf and wind, seed " + std::to_string(seed),
                         R"({"tempo": 60, "bars": 2, "tracks": [
                             {"texture": {"type": "noise", "lowPassCutoff": 300, "cutoffDepth": 1, "cutoffRate": 0.2,
                                          "amplitudeDepth": 0.8, "amplitudeRate": 0.15, "seed": )" +
                             std::to_string(seed) + R"(}, "volume": 0.5},
                             {"texture": {"type": "noise", "lowPassCutoff": 600, "highPassCutoff": 100, "width": 1,
                                          "seed": )" +
                             std::to_string(seed + 10) + R"(}, "volume": 0.2}]})",
                         false});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClip clip = MusicSequencer::Render(ScoreFrom(c.score.c_str()), "loop");
        const size_t last = clip.Frames() - 1;
        for (int channel = 0; channel < 2; ++channel) {
            const float seam = std::fabs(Channel(clip, 0, channel) - Channel(clip, last, channel));
            const float typical = TypicalStepBound(clip, channel);
            // A silent clip would have a seam and a bound of 0 and pass the next check, so it is
            // ruled out here.
            EXPECT_GT(typical, 0.0f);
            EXPECT_LE(seam, typical) << "channel " << channel;
        }
        // A fade-out before the end would also give a smooth seam. Sound in the first 20 ms shows
        // that the tail was carried over instead of cut; the noise cases have no note tail to look
        // for.
        if (c.ringsIntoStart) {
            EXPECT_GT(Rms(clip, 0, 0.0f, 0.02f), 0.005f) << "the tail wraps into the start";
        }
    }
}

TEST(MusicSequencer, SameScoreGivesIdenticalSamples) {
    const char* text = R"({"tempo": 80, "bars": 1, "tracks": [
        {"texture": {"type": "chirps", "rate": 4, "seed": 3}},
        {"tone": {"wave": "noise"}, "notes": [{"pitch": 90, "start": 0, "length": 0.25}]}]})";
    AudioClip a = MusicSequencer::Render(ScoreFrom(text), "a");
    AudioClip b = MusicSequencer::Render(ScoreFrom(text), "b");
    // The form with both end iterators also fails when the lengths differ.
    EXPECT_TRUE(std::equal(a.Samples().begin(), a.Samples().end(), b.Samples().begin(), b.Samples().end()));
}

TEST(Score, StrictLoadingNamesTheFileAndThePath) {
    struct Case {
        std::string json;
        const char* where;
        const char* problem;
    };
    // The text goes between the brackets as it is, so it may hold several tracks separated by
    // commas, as the "rain" case does to get an error at /tracks/1.
    auto oneBar = [](const std::string& tracks) {
        return R"({"tempo": 100, "bars": 1, "tracks": [)" + tracks + "]}";
    };
    // These fragments have no braces of their own, so a case can join them into one track, even a
    // forbidden mix of tone and hit.
    const std::string tone = R"("tone": {"wave": "sine"})";
    const std::string notes = R"("notes": [{"pitch": "C4", "start": 0, "length": 1}])";
    const std::string hit = R"("hit": {"wave": "noise", "frequency": 1000, "sustain": 0, "decay": 0.1})";
    // Indexes in the paths count from 0. The start limit is exclusive: beat 4 is already past the
    // end of a 4-beat loop. Pitch 128 is one above the highest note.
    const Case cases[] = {
        {oneBar("{" + tone + R"(, "notes": [{"pitch": "C4", "start": 0, "length": 1},
                                           {"pitch": "H2", "start": 1, "length": 1}]})"),
         ": /tracks/0/notes/1/pitch: ", "\"H2\" is not a note"},
        {oneBar("{" + tone + R"(, "notes": [{"pitch": "C4", "start": 4, "length": 1}]})"),
         ": /tracks/0/notes/0/start: ", "past the end of the 4-beat loop"},
        {oneBar("{" + tone + R"(, "notes": [{"pitch": 128, "start": 0, "length": 1}]})"),
         ": /tracks/0/notes/0/pitch: ", "out of range"},
        {oneBar("{" + tone + R"(, "notes": [{"start": 0, "length": 1}]})"),
         ": /tracks/0/notes/0/pitch: ", "missing"},
        {oneBar(R"({"tone": {"wave": "organ"}, )" + notes + "}"),
         ": /tracks/0/tone/wave: ", "unknown wave \"organ\""},
        {oneBar("{" + tone + ", " + hit + ", " + notes + "}"), ": /tracks/0: ", "exactly one of"},
        {oneBar(R"({"texture": {"type": "noise"}}, {"texture": {"type": "rain"}})"),
         ": /tracks/1/texture/type: ", "unknown texture type \"rain\""},
        {oneBar(R"({"texture": {"type": "chirps", "rate": 1, "lowPassCutoff": 300}})"),
         ": /tracks/0/texture/lowPassCutoff: ", "unknown field"},
        {oneBar(R"({"texture": {"type": "noise"}, )" + notes + "}"), ": /tracks/0/notes: ", "no notes"},
        {oneBar("{" + hit + R"(, "notes": [{"start": 0, "length": 1}]})"),
         ": /tracks/0/notes/0/length: ", "unknown field"},
        {oneBar(R"({"hit": {"wave": "noise", "frequency": 1000, "decay": 0.1}, "notes": []})"),
         ": /tracks/0/hit/sustain: ", "missing"},
        {R"({"bars": 1, "tracks": []})", ": /tempo: ", "missing"},
        {R"({"tempo": 100, "bars": 1, "tracks": []})", ": /tracks: ", "at least one track"},
        {R"({"tempo": 20, "bars": 64, "tracks": [{"texture": {"type": "noise"}}]})",
         ": /bars: ", "at most 120"},
    };
    engine::testing::TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::string file = dir.Write("score.json", c.json);
        // Stays empty if loading throws nothing, and then both searches below fail, so a score
        // accepted by mistake is reported too.
        std::string message;
        try {
            Score::Load(file);
        } catch (const DataError& e) {
            message = e.what();
        }
        // The place must follow the file name directly, so the two are searched for as one string.
        EXPECT_NE(message.find(file + c.where), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}
