/*
 * Maps waveforms to their data-file names and back by searching one small table, which also
 * supplies the list for error messages.
 */
#include "engine/audio/Waveform.h"

#include <array>
#include <utility>

namespace engine {
namespace {

// Keep the size equal to the number of entries: a spare slot would pair Square with an empty name.
constexpr std::array<std::pair<Waveform, std::string_view>, 5> kNames{{
    {Waveform::Square, "square"},
    {Waveform::Sawtooth, "sawtooth"},
    {Waveform::Sine, "sine"},
    {Waveform::Triangle, "triangle"},
    {Waveform::Noise, "noise"},
}};

}  // namespace

std::string_view WaveformName(Waveform wave) {
    for (const auto& [w, name] : kNames) {
        if (w == wave) return name;
    }
    return "square";
}

std::optional<Waveform> WaveformFromName(std::string_view name) {
    for (const auto& [w, n] : kNames) {
        if (n == name) return w;
    }
    return std::nullopt;
}

std::string WaveformNameList() {
    std::string list;
    for (const auto& [w, name] : kNames) {
        if (!list.empty()) list += ", ";
        list += "\"" + std::string(name) + "\"";
    }
    return list;
}

}  // namespace engine
