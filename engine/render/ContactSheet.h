#pragma once

#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace engine {

/// A sheet that shows many sprites at once for a person to look over: still sprites and
/// animation clips (a row of frames each), grouped by folder (the part of a name before its
/// last `/`), scaled up over a checkerboard and labelled in a tiny built-in pixel font.
class ContactSheet {
public:
    struct Entry {
        std::string name;                  // full name, e.g. "player/bard/walk_side"
        std::vector<const Image*> frames;  // one for a still sprite; not owned
        std::string note;                  // shown after the name, e.g. "8 fps once"
    };

    /// Lays the entries out in rows no wider than `maxWidth` pixels, each image scaled by `scale`.
    static Image Build(const std::vector<Entry>& entries, int scale = 4, int maxWidth = 1400);
};

}  // namespace engine
