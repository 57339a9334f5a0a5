#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/audio/SynthParams.h"
#include "engine/audio/Waveform.h"

namespace engine {

class JsonReader;

/// A pitched voice for a score's notes: an oscillator with an ADSR envelope, an optional
/// vibrato and an optional resonant low-pass.
struct ToneInstrument {
    Waveform wave = Waveform::Triangle;
    float duty = 0.5f;              ///< square waves only, 0 to 1
    float attack = 0.01f;           ///< seconds to full level (at least 2 ms are used, to avoid clicks)
    float decay = 0.1f;             ///< seconds from full level down to the sustain level
    float sustain = 0.7f;           ///< level held while the note lasts, 0 to 1
    float release = 0.1f;           ///< seconds of fade after the note ends (at least 5 ms)
    float volume = 0.5f;            ///< 0 to 1
    float vibratoDepth = 0.0f;      ///< semitones, 0 to 12
    float vibratoSpeed = 5.0f;      ///< Hz, 0 to 50
    float lowPassCutoff = 0.0f;     ///< Hz; 0 leaves the filter out
    float lowPassResonance = 0.0f;  ///< 0 to 1
};

/// One note: MIDI pitch (written as a name like "F#3" or a number), start and length in beats.
struct ScoreNote {
    int pitch = 60;
    float start = 0.0f;
    float length = 1.0f;
    float velocity = 1.0f;  ///< 0 to 1, scales the note's level
};

enum class TextureKind {
    Noise,   ///< filtered noise with slow swells of level and brightness: surf, wind, rain
    Chirps,  ///< random short sweeping whistles in little groups: birds
    Drips,   ///< sparse rising plinks: water drops in a cave
};

/// A generated background layer for ambience. The random parts are seeded, and slow
/// modulations are rounded to a whole number of cycles per loop, so the loop joins cleanly.
struct TextureParams {
    TextureKind kind = TextureKind::Noise;
    // Noise.
    float lowPassCutoff = 800.0f;  ///< Hz, the centre of the brightness swell
    float highPassCutoff = 0.0f;   ///< Hz; 0 leaves it out
    float resonance = 0.0f;        ///< of the low-pass, 0 to 1
    float cutoffDepth = 0.0f;      ///< swell of the cutoff, octaves each way, 0 to 4
    float cutoffRate = 0.1f;       ///< cycles per second of that swell
    float amplitudeDepth = 0.0f;   ///< 0 steady to 1 swelling down to silence
    float amplitudeRate = 0.1f;    ///< cycles per second of the level swell
    // Chirps and drips.
    float rate = 0.5f;             ///< events per second on average
    float minFrequency = 2000.0f;  ///< Hz, each event picks its pitch in [min, max]
    float maxFrequency = 4000.0f;
    float eventLength = 0.08f;  ///< seconds of one chirp syllable or one drip
    float sweep = 0.5f;         ///< octaves each chirp or drip glides over
    int syllables = 3;          ///< chirps per bird call, at most (chirps only)
    // All kinds.
    float width = 0.5f;  ///< stereo spread, 0 (centred) to 1 (wide)
    uint32_t seed = 1;
};

enum class TrackKind { Tone, Hit, Texture };

/// One layer of a score: notes on a tone instrument, hits of a synthesized effect (drums),
/// or a texture. JSON holds exactly one of "tone", "hit" or "texture".
struct ScoreTrack {
    std::string name;
    TrackKind kind = TrackKind::Tone;
    ToneInstrument tone;
    SynthParams hit;
    TextureParams texture;
    std::vector<ScoreNote> notes;  ///< tone and hit tracks (a hit note uses start and velocity)
    float volume = 1.0f;           ///< 0 to 1
    float pan = 0.0f;              ///< -1 left to 1 right
};

/// A loop of music or ambience: a tempo, a loop length in bars, and tracks. Rendered by
/// MusicSequencer into a clip whose end joins its start.
struct Score {
    float tempo = 120.0f;  ///< beats per minute, 20 to 300
    int beatsPerBar = 4;   ///< 1 to 16
    int bars = 4;          ///< loop length, 1 to 64 (and at most 120 seconds in all)
    float volume = 0.8f;   ///< master level, 0 to 1
    std::vector<ScoreTrack> tracks;

    float BeatSeconds() const { return 60.0f / tempo; }
    float LoopBeats() const { return static_cast<float>(bars * beatsPerBar); }
    float LoopSeconds() const { return LoopBeats() * BeatSeconds(); }

    /// Reads a score file strictly; throws DataError naming the file and the JSON path of an
    /// unknown field, note name or wave, a missing field or a value out of range.
    static Score Load(const std::string& path);
    static Score Read(const JsonReader& reader);
};

/// Strict conversion for nlohmann::json; errors name "JSON value" as the file.
void from_json(const nlohmann::json& json, Score& score);

}  // namespace engine
