#pragma once

#include <string>

namespace engine {
struct Sprite;
}

namespace game {

/// The alerts of the farm's plots, tools and can, shown through the alerts manager when there
/// is one (a game without it shows nothing).
class FarmAlerts {
public:
    /// The world alert with the translation of `key`.
    static void World(const char* key);
    /// A border alert with a picture and a text already translated.
    static void Border(const engine::Sprite* picture, const std::string& text);
};

}  // namespace game
