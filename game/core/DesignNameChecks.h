#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/JsonReader.h"

namespace game {

/// What a design-data loader checks names against: a sprite the art has, a text key the English
/// table has. An empty check lets every name through; loaders that name only sprites read only
/// `spriteExists`.
struct DesignNameChecks {
    std::function<bool(std::string_view)> spriteExists;
    std::function<bool(std::string_view)> textKeyExists;
};

/// Reads the string at `key` and fails, naming it as a `what` ("sprite", "text key"), when
/// `exists` is given and does not know it.
inline std::string CheckedName(const engine::JsonReader& reader, std::string_view key,
                               const std::function<bool(std::string_view)>& exists, const char* what) {
    std::string name = reader.RequiredString(key);
    if (exists && !exists(name)) reader.Fail(key, fmt::format("there is no {} \"{}\"", what, name));
    return name;
}

}  // namespace game
