#pragma once

#include <string>

namespace game {

class SoundManager;

/// The sound catalogue (data/sounds/catalogue.json): its "soundManager" list names every
/// field of SoundManager with its kind ("clip": one file, "array": several in order,
/// "source": an audio source, no file) and how its files are made ("effect": a synthesizer
/// recipe, "score": a sequencer score). File paths are relative to the data folder.
class SoundCatalogue {
public:
    SoundCatalogue() = delete;

    /// Renders every file the catalogue lists (through SoundClipCache) into the matching clip
    /// fields of `manager`. Throws DataError naming the catalogue and the JSON path for a
    /// malformed entry, an unknown or repeated field, a wrong kind or a clip field the
    /// catalogue lacks; and naming the sound file for one that is missing or broken.
    static void LoadInto(SoundManager& manager, const std::string& cataloguePath, const std::string& dataDir);
};

}  // namespace game
