#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// The MIDI note number of a written note: a letter A to G (either case), any number of
/// sharps '#' or flats 'b', and an octave from -1 to 9, in scientific pitch notation:
/// "C4" = 60 (middle C), "A4" = 69, "F#3" = 54, "Bb2" = 46. Nothing for a malformed name or
/// a note outside MIDI's 0 to 127.
std::optional<int> ParseNoteName(std::string_view name);

/// Frequency in Hz of a MIDI note in equal temperament with A4 (69) at 440 Hz.
double MidiNoteFrequency(double note);

}  // namespace engine
