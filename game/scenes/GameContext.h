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
    /// A text key the game shows once play begins (the saved game had to be restored or reset).
    std::string startupNoticeKey{};
    /// The language the player asked for when starting the game (empty: the stored choice).
    /// It is taken as chosen on the language panel: current, and stored in the saved game.
    std::string language{};
};

}  // namespace game
