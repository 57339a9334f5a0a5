#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/JsonReader.h"

namespace game {

/// What a design-data loader checks names against: a sprite the art has, a text key the English
/// table has. This base knows neither and lets every name through (a loader run on its own, in a
/// tool or a test); the running game passes its own names (game/scenes/GameNameChecks).
class DesignNameChecks {
public:
    virtual ~DesignNameChecks() = default;
    virtual bool SpriteExists(std::string_view /*name*/) const { return true; }
    virtual bool TextKeyExists(std::string_view /*key*/) const { return true; }
};

/// Reads the sprite name at `key` and fails, naming it, when the art does not have it.
inline std::string CheckedSprite(const engine::JsonReader& reader, std::string_view key,
                                 const DesignNameChecks& checks) {
    std::string name = reader.RequiredString(key);
    if (!checks.SpriteExists(name)) reader.Fail(key, fmt::format("there is no sprite \"{}\"", name));
    return name;
}

/// Reads the text key at `key` and fails, naming it, when the English table does not have it.
inline std::string CheckedTextKey(const engine::JsonReader& reader, std::string_view key,
                                  const DesignNameChecks& checks) {
    std::string name = reader.RequiredString(key);
    if (!checks.TextKeyExists(name)) reader.Fail(key, fmt::format("there is no text key \"{}\"", name));
    return name;
}

}  // namespace game
