/*
 * Turns written note names into MIDI numbers, and MIDI numbers into frequencies in Hz.
 */
#include "engine/audio/NoteName.h"

#include <charconv>
#include <cmath>

namespace engine {

std::optional<int> ParseNoteName(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Semitones above C of each letter A..G.
    constexpr int kLetterSemitone[] = {9, 11, 0, 2, 4, 5, 7};
    char letter = name[0];
    if (letter >= 'a' && letter <= 'g') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kLetterSemitone[letter - 'A'];
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) semitone += name[i] == '#' ? 1 : -1;

    std::string_view octaveText = name.substr(i);
    if (octaveText.empty()) return std::nullopt;
    int octave = 0;
    auto [end, error] = std::from_chars(octaveText.data(), octaveText.data() + octaveText.size(), octave);
    // The number must use up the rest of the name, so "C4x" is rejected, and from_chars takes no
    // plus sign, so "C+4" is too.
    if (error != std::errc() || end != octaveText.data() + octaveText.size()) return std::nullopt;
    if (octave < -1 || octave > 9) return std::nullopt;

    // Accidentals can cross the octave: "Cb4" gives 60 - 1 = 59, while "G#9" gives 120 + 8 = 128
    // and is refused below.
    int midi = (octave + 1) * 12 + semitone;
    if (midi < 0 || midi > 127) return std::nullopt;
    return midi;
}

double MidiNoteFrequency(double note) {
    return 440.0 * std::exp2((note - 69.0) / 12.0);
}

}  // namespace engine
