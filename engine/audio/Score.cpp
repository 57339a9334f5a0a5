/*
 * Builds a Score from JSON. Load and from_json both go through Score::Read, which settles tempo
 * and length first, because the loop's length in beats limits the notes that ReadTrack and
 * ReadNote accept. The readers start from default-constructed structs and pass each field's
 * current value as the fallback for an optional key. Code after a Fail call relies on that call
 * not returning.
 */
#include "engine/audio/Score.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/audio/NoteName.h"
#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"

namespace engine {
namespace {

// At 44100 stereo frames a second, this limit comes to 5,292,000 frames, about 42 MB of float
// samples for one rendered loop.
constexpr float kMaxLoopSeconds = 120.0f;

Waveform ReadWave(const JsonReader& r) {
    const std::string name = r.RequiredString("wave");
    auto wave = WaveformFromName(name);
    // Fail has to leave the function here, since the dereference below has no other guard against
    // an unknown name.
    if (!wave)
        r.Fail("wave", fmt::format("unknown wave \"{}\": expected one of {}", name, WaveformNameList()));
    return *wave;
}

ToneInstrument ReadTone(const JsonReader& r) {
    r.AllowOnly({"wave", "duty", "attack", "decay", "sustain", "release", "volume", "vibratoDepth",
                 "vibratoSpeed", "lowPassCutoff", "lowPassResonance"});
    ToneInstrument t;
    t.wave = ReadWave(r);
    t.duty = r.Number("duty", 0.0f, 1.0f, t.duty);
    t.attack = r.Number("attack", 0.0f, 10.0f, t.attack);
    t.decay = r.Number("decay", 0.0f, 10.0f, t.decay);
    t.sustain = r.Number("sustain", 0.0f, 1.0f, t.sustain);
    t.release = r.Number("release", 0.0f, 10.0f, t.release);
    t.volume = r.Number("volume", 0.0f, 1.0f, t.volume);
    t.vibratoDepth = r.Number("vibratoDepth", 0.0f, 12.0f, t.vibratoDepth);
    t.vibratoSpeed = r.Number("vibratoSpeed", 0.0f, 50.0f, t.vibratoSpeed);
    // Zero is a valid setting that turns the filter off: RenderNote filters only when the cutoff
    // is above 0.
    t.lowPassCutoff = r.Number("lowPassCutoff", 0.0f, 22050.0f, t.lowPassCutoff);
    t.lowPassResonance = r.Number("lowPassResonance", 0.0f, 1.0f, t.lowPassResonance);
    return t;
}

TextureParams ReadTexture(const JsonReader& r) {
    TextureParams t;
    const std::string type = r.RequiredString("type");
    if (type == "noise") {
        t.kind = TextureKind::Noise;
        r.AllowOnly({"type", "lowPassCutoff", "highPassCutoff", "resonance", "cutoffDepth", "cutoffRate",
                     "amplitudeDepth", "amplitudeRate", "width", "seed"});
        // Unlike a tone's cutoff, this one may not be 0, because RenderNoiseTexture divides by it
        // to work out the loudness. A highPassCutoff of 0 just leaves the high-pass stage out.
        t.lowPassCutoff = r.Number("lowPassCutoff", 20.0f, 22050.0f, t.lowPassCutoff);
        t.highPassCutoff = r.Number("highPassCutoff", 0.0f, 22050.0f, t.highPassCutoff);
        t.resonance = r.Number("resonance", 0.0f, 1.0f, t.resonance);
        t.cutoffDepth = r.Number("cutoffDepth", 0.0f, 4.0f, t.cutoffDepth);
        t.cutoffRate = r.Number("cutoffRate", 0.0f, 10.0f, t.cutoffRate);
        t.amplitudeDepth = r.Number("amplitudeDepth", 0.0f, 1.0f, t.amplitudeDepth);
        t.amplitudeRate = r.Number("amplitudeRate", 0.0f, 10.0f, t.amplitudeRate);
    } else if (type == "chirps" || type == "drips") {
        const bool chirps = type == "chirps";
        t.kind = chirps ? TextureKind::Chirps : TextureKind::Drips;
        if (chirps) {
            r.AllowOnly({"type", "rate", "minFrequency", "maxFrequency", "eventLength", "sweep", "syllables",
                         "width", "seed"});
            t.syllables = static_cast<int>(r.Integer("syllables", 1, 8, t.syllables));
        } else {
            r.AllowOnly(
                {"type", "rate", "minFrequency", "maxFrequency", "eventLength", "sweep", "width", "seed"});
            // Drips replace the struct's defaults before the shared keys are read, since the reads
            // below fall back on whatever the fields hold by then.
            t.minFrequency = 600.0f;
            t.maxFrequency = 1400.0f;
            t.eventLength = 0.25f;
            t.sweep = 1.0f;
        }
        t.rate = r.RequiredNumber("rate", 0.0f, 50.0f);
        t.minFrequency = r.Number("minFrequency", 20.0f, 20000.0f, t.minFrequency);
        t.maxFrequency = r.Number("maxFrequency", 20.0f, 20000.0f, t.maxFrequency);
        // Tested after both reads, so a single given bound is also held against the other's
        // default: drips with only a minFrequency of 2000 fail against the default maximum of
        // 1400.
        if (t.maxFrequency < t.minFrequency) {
            r.Fail("maxFrequency",
                   fmt::format("{} Hz is below minFrequency ({} Hz)", t.maxFrequency, t.minFrequency));
        }
        t.eventLength = r.Number("eventLength", 0.005f, 5.0f, t.eventLength);
        t.sweep = r.Number("sweep", -4.0f, 4.0f, t.sweep);
    } else {
        r.Fail("type",
               fmt::format("unknown texture type \"{}\": expected \"noise\", \"chirps\" or \"drips\"", type));
    }
    t.width = r.Number("width", 0.0f, 1.0f, t.width);
    // The bounds are exactly those of uint32_t, so the cast loses nothing.
    t.seed = static_cast<uint32_t>(r.Integer("seed", 0, 0xffffffffLL, t.seed));
    return t;
}

int ReadPitch(const JsonReader& r) {
    const auto& value = r.Value("pitch");
    // A string is parsed as a note name and anything else is read as a MIDI number, so "C4" and 60
    // give the same pitch.
    if (value.is_string()) {
        const std::string name = value.get<std::string>();
        auto midi = ParseNoteName(name);
        if (!midi) {
            r.Fail("pitch",
                   fmt::format("\"{}\" is not a note: expected a letter A-G, optional # or b, and an "
                               "octave, like \"C4\", \"F#3\" or \"Bb2\"",
                               name));
        }
        return *midi;
    }
    return static_cast<int>(r.RequiredInteger("pitch", 0, 127));
}

ScoreNote ReadNote(const JsonReader& r, TrackKind kind, float loopBeats) {
    ScoreNote n;
    if (kind == TrackKind::Tone) {
        r.AllowOnly({"pitch", "start", "length", "velocity"});
        n.pitch = ReadPitch(r);
        // Only the length itself is limited to one loop; start plus length may pass the end. In a
        // 16-beat loop, a note at beat 14 with length 4 sounds its last two beats over the start,
        // where the renderer wraps them.
        n.length = r.RequiredNumber("length", 0.001f, loopBeats);
    } else {
        r.AllowOnly({"start", "velocity"});
    }
    n.start = r.RequiredNumber("start", 0.0f, loopBeats);
    // The start must be strictly below loopBeats: beat 16 of a 16-beat loop is already beat 0 of
    // the next pass.
    if (n.start >= loopBeats) {
        r.Fail("start", fmt::format("beat {} is at or past the end of the {}-beat loop", n.start, loopBeats));
    }
    n.velocity = r.Number("velocity", 0.0f, 1.0f, n.velocity);
    return n;
}

ScoreTrack ReadTrack(const JsonReader& r, size_t index, float loopBeats) {
    r.AllowOnly({"name", "tone", "hit", "texture", "notes", "volume", "pan"});
    ScoreTrack track;
    track.name = r.String("name", fmt::format("track {}", index));
    // Counting the keys catches both none and several, so the branches below may test them in any
    // order and the last can take "texture" as present.
    const int kinds = int{r.Has("tone")} + int{r.Has("hit")} + int{r.Has("texture")};
    if (kinds != 1) {
        r.FailAt(
            r.Path(),
            fmt::format("a track needs exactly one of \"tone\", \"hit\" or \"texture\", found {}", kinds));
    }
    if (r.Has("tone")) {
        track.kind = TrackKind::Tone;
        track.tone = ReadTone(r.Object("tone"));
    } else if (r.Has("hit")) {
        track.kind = TrackKind::Hit;
        track.hit = SynthParams::Read(r.Object("hit"));
    } else {
        track.kind = TrackKind::Texture;
        track.texture = ReadTexture(r.Object("texture"));
        if (r.Has("notes")) r.Fail("notes", "a texture track has no notes");
    }
    if (track.kind != TrackKind::Texture) {
        // Each element comes with its own JSON path, which is handed on so that an error can point
        // to the exact note.
        for (const auto& [value, path] : r.Array("notes", true)) {
            track.notes.push_back(ReadNote(JsonReader(*value, r.File(), path), track.kind, loopBeats));
        }
    }
    track.volume = r.Number("volume", 0.0f, 1.0f, track.volume);
    track.pan = r.Number("pan", -1.0f, 1.0f, track.pan);
    return track;
}

}  // namespace

Score Score::Read(const JsonReader& r) {
    r.AllowOnly({"comment", "tempo", "beatsPerBar", "bars", "volume", "tracks"});
    r.String("comment", "");
    Score score;
    score.tempo = r.RequiredNumber("tempo", 20.0f, 300.0f);
    score.beatsPerBar = static_cast<int>(r.Integer("beatsPerBar", 1, 16, score.beatsPerBar));
    score.bars = static_cast<int>(r.RequiredInteger("bars", 1, 64));
    // Needs tempo, beatsPerBar and bars to be set already. Each can be within its own range while
    // the loop is still too long: at one second a beat, 64 bars of 4 beats would last 256 seconds.
    if (score.LoopSeconds() > kMaxLoopSeconds) {
        r.Fail("bars", fmt::format("the loop would last {:.1f} seconds; at most {} are allowed",
                                   score.LoopSeconds(), kMaxLoopSeconds));
    }
    score.volume = r.Number("volume", 0.0f, 1.0f, score.volume);
    const auto tracks = r.Array("tracks", true);
    if (tracks.empty()) r.Fail("tracks", "a score needs at least one track");
    for (size_t i = 0; i < tracks.size(); ++i) {
        score.tracks.push_back(
            ReadTrack(JsonReader(*tracks[i].first, r.File(), tracks[i].second), i, score.LoopBeats()));
    }
    return score;
}

Score Score::Load(const std::string& path) {
    const auto document = JsonFile::ParseFile(path);
    return Read(JsonReader(document, path, ""));
}

// Found by nlohmann::json through argument-dependent lookup, so get<Score>() applies the same
// checks as Load. With no file to name, "JSON value" takes the place of the path.
void from_json(const nlohmann::json& json, Score& score) {
    score = Score::Read(JsonReader(json, "JSON value", ""));
}

}  // namespace engine
