#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The oscillator shapes of the synthesizer and the sequencer's instruments.
enum class Waveform { Square, Sawtooth, Sine, Triangle, Noise };

/// The data-file name of a waveform: "square", "sawtooth", "sine", "triangle", "noise".
std::string_view WaveformName(Waveform wave);
/// The waveform with that data-file name, or nothing for an unknown name.
std::optional<Waveform> WaveformFromName(std::string_view name);
/// The accepted names, quoted and comma-separated, for error messages.
std::string WaveformNameList();

}  // namespace engine
