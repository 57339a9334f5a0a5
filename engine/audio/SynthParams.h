#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/audio/Waveform.h"

namespace engine {

class JsonReader;

/// The recipe of one synthesized sound effect, in the manner of classic effect synthesizers:
/// an oscillator whose pitch slides, wobbles and jumps, shaped by an envelope and filters.
/// Units are physical (seconds, Hz, octaves, semitones) so files can be written by hand.
/// JSON field names are the member names; `wave`, `frequency`, `sustain` and `decay` are
/// required, everything else defaults to "off". A "comment" text field is allowed and ignored.
struct SynthParams {
    Waveform wave = Waveform::Square;

    // Envelope, in seconds. The sound lasts attack + sustain + decay (unless cut off below).
    float attack = 0.0f;        ///< linear rise from silence, 0 to 10 s
    float sustain = 0.1f;       ///< full level, 0 to 10 s
    float sustainPunch = 0.0f;  ///< extra level at the start of the sustain, fading over it; 0 to 1
    float decay = 0.2f;         ///< linear fall to silence, 0 to 10 s

    // Pitch.
    float frequency = 440.0f;     ///< start frequency in Hz, 10 to 20000
    float minFrequency = 0.0f;    ///< the sound ends when a downward slide passes this (Hz); 0 = never
    float slide = 0.0f;           ///< pitch change in octaves per second, -20 to 20
    float deltaSlide = 0.0f;      ///< change of the slide in octaves per second², -100 to 100
    float vibratoDepth = 0.0f;    ///< vibrato swing in semitones, 0 to 12
    float vibratoSpeed = 0.0f;    ///< vibrato rate in Hz, 0 to 100
    float arpeggioChange = 0.0f;  ///< one jump of the pitch by this many semitones, -48 to 48...
    float arpeggioTime = 0.0f;    ///< ...this many seconds after the (re)start; 0 = no jump
    float repeatTime = 0.0f;  ///< restart pitch, slide, arpeggio and duty every this many seconds; 0 = never

    // Square wave.
    float duty = 0.5f;       ///< fraction of each period spent high, 0 to 1
    float dutySweep = 0.0f;  ///< change of the duty per second, -10 to 10

    // Phaser: the sound mixed with a delayed copy of itself.
    float phaserOffset = 0.0f;  ///< delay in milliseconds, 0 to 20
    float phaserSweep = 0.0f;   ///< change of the delay in milliseconds per second, -100 to 100

    // Filters. A cutoff of 0 leaves the filter out.
    float lowPassCutoff = 0.0f;     ///< Hz, 0 to 22050
    float lowPassSweep = 0.0f;      ///< octaves per second, -20 to 20
    float lowPassResonance = 0.0f;  ///< 0 to 1
    float highPassCutoff = 0.0f;    ///< Hz, 0 to 22050
    float highPassSweep = 0.0f;     ///< octaves per second, -20 to 20

    float volume = 0.5f;  ///< master volume, 0 to 1
    uint32_t seed = 1;    ///< seeds the noise wave; the same seed gives the same sound

    /// attack + sustain + decay, in seconds.
    float EnvelopeLength() const { return attack + sustain + decay; }

    /// Reads a sound file strictly; throws DataError naming the file and the JSON path of an
    /// unknown field or wave name, a missing required field or a value out of range.
    static SynthParams Load(const std::string& path);
    /// Reads parameters from a JSON object (`reader` names the file and path for errors).
    static SynthParams Read(const JsonReader& reader);
};

/// Strict conversion for nlohmann::json (`json.get<SynthParams>()`); errors name "JSON value" as the file.
void from_json(const nlohmann::json& json, SynthParams& params);

}  // namespace engine
