/*
 * Turns a JSON object into a SynthParams, checking names and ranges while reading. Load parses a
 * file and from_json takes a value already parsed; both wrap it in a JsonReader and leave the work
 * to Read. Read fills the result in order, because two of its checks compare values stored just
 * before: the envelope length and the pitch floor.
 */
#include "engine/audio/SynthParams.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFile.h"
#include "engine/core/JsonReader.h"

namespace engine {

SynthParams SynthParams::Read(const JsonReader& r) {
    // A new field needs its name here as well as a read below, or files that use it are rejected.
    r.AllowOnly({"comment",        "wave",
                 "attack",         "sustain",
                 "sustainPunch",   "decay",
                 "frequency",      "minFrequency",
                 "slide",          "deltaSlide",
                 "vibratoDepth",   "vibratoSpeed",
                 "arpeggioChange", "arpeggioTime",
                 "repeatTime",     "duty",
                 "dutySweep",      "phaserOffset",
                 "phaserSweep",    "lowPassCutoff",
                 "lowPassSweep",   "lowPassResonance",
                 "highPassCutoff", "highPassSweep",
                 "volume",         "seed"});
    r.String("comment", "");

    SynthParams p;
    const std::string waveName = r.RequiredString("wave");
    auto wave = WaveformFromName(waveName);
    // Fail has to throw here, since the line after it dereferences the optional.
    if (!wave)
        r.Fail("wave", fmt::format("unknown wave \"{}\": expected one of {}", waveName, WaveformNameList()));
    p.wave = *wave;

    p.attack = r.Number("attack", 0.0f, 10.0f, 0.0f);
    p.sustain = r.RequiredNumber("sustain", 0.0f, 10.0f);
    p.sustainPunch = r.Number("sustainPunch", 0.0f, 1.0f, 0.0f);
    p.decay = r.RequiredNumber("decay", 0.0f, 10.0f);
    // Attack, sustain and decay may each be 0 on their own, so only their sum can catch a sound
    // without length. At 44100 Hz the minimum of 0.001 seconds is about 44 samples.
    if (p.EnvelopeLength() < 0.001f) {
        r.Fail("sustain", "the sound has no length: attack + sustain + decay must be at least 0.001 seconds");
    }

    p.frequency = r.RequiredNumber("frequency", 10.0f, 20000.0f);
    p.minFrequency = r.Number("minFrequency", 0.0f, 20000.0f, 0.0f);
    // Leaving the field out passes, as its default of 0 is below the smallest start frequency of
    // 10. A floor equal to the start is refused too: 440 with 440 fails, 439 with 440 is accepted.
    if (p.minFrequency >= p.frequency) {
        r.Fail("minFrequency", fmt::format("{} Hz would end the sound at once: it must be below the start "
                                           "frequency ({} Hz)",
                                           p.minFrequency, p.frequency));
    }
    p.slide = r.Number("slide", -20.0f, 20.0f, 0.0f);
    p.deltaSlide = r.Number("deltaSlide", -100.0f, 100.0f, 0.0f);
    p.vibratoDepth = r.Number("vibratoDepth", 0.0f, 12.0f, 0.0f);
    p.vibratoSpeed = r.Number("vibratoSpeed", 0.0f, 100.0f, 0.0f);
    p.arpeggioChange = r.Number("arpeggioChange", -48.0f, 48.0f, 0.0f);
    p.arpeggioTime = r.Number("arpeggioTime", 0.0f, 30.0f, 0.0f);
    p.repeatTime = r.Number("repeatTime", 0.0f, 30.0f, 0.0f);
    p.duty = r.Number("duty", 0.0f, 1.0f, 0.5f);
    p.dutySweep = r.Number("dutySweep", -10.0f, 10.0f, 0.0f);
    p.phaserOffset = r.Number("phaserOffset", 0.0f, 20.0f, 0.0f);
    p.phaserSweep = r.Number("phaserSweep", -100.0f, 100.0f, 0.0f);
    p.lowPassCutoff = r.Number("lowPassCutoff", 0.0f, 22050.0f, 0.0f);
    p.lowPassSweep = r.Number("lowPassSweep", -20.0f, 20.0f, 0.0f);
    p.lowPassResonance = r.Number("lowPassResonance", 0.0f, 1.0f, 0.0f);
    p.highPassCutoff = r.Number("highPassCutoff", 0.0f, 22050.0f, 0.0f);
    p.highPassSweep = r.Number("highPassSweep", -20.0f, 20.0f, 0.0f);
    p.volume = r.Number("volume", 0.0f, 1.0f, 0.5f);
    // The bounds cover exactly the range of uint32_t, so the cast loses nothing.
    p.seed = static_cast<uint32_t>(r.Integer("seed", 0, 0xffffffffLL, 1));
    return p;
}

SynthParams SynthParams::Load(const std::string& path) {
    const auto document = JsonFile::ParseFile(path);
    return Read(JsonReader(document, path, ""));
}

void from_json(const nlohmann::json& json, SynthParams& params) {
    params = SynthParams::Read(JsonReader(json, "JSON value", ""));
}

}  // namespace engine
