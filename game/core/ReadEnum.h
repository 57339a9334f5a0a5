#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/JsonReader.h"
#include "game/core/Enums.h"

namespace game {

/// The member of E whose name is the text at `key` of a design-data record. Any other text
/// fails with the file, the JSON path and the enumeration's name (`enumName`).
template <typename E>
E ReadEnum(const engine::JsonReader& reader, std::string_view key, const char* enumName) {
    const std::string text = reader.RequiredString(key);
    if (std::optional<E> value = EnumFromName<E>(text)) return *value;
    reader.Fail(key, fmt::format("\"{}\" is not a member of {}", text, enumName));
}

}  // namespace game
