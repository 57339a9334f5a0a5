#pragma once

#include <string>

namespace engine {
class PixelArtLibrary;
}

namespace game {

/// What building the game's scenes needs from outside: where the data is, which platform's
/// controls to show, and the art's animation clips.
struct GameContext {
    std::string dataDir;
    std::string platform = "PC";  // "PC", "Android" or "iOS"
    const engine::PixelArtLibrary* art = nullptr;
};

}  // namespace game
