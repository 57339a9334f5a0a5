/*
 * Looks up custom properties by name and converts them on request; the getters share Find and
 * return the caller's fallback when the name is absent.
 */
#include "engine/render/TilemapProperties.h"

#include <fmt/format.h>

namespace engine {

const TilemapProperty* TilemapProperties::Find(std::string_view name) const {
    // Where a name is repeated, the first one added wins. The pointer leads into the vector, so a
    // later Add can invalidate it.
    for (const TilemapProperty& p : properties_) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

std::string TilemapProperties::GetString(std::string_view name, std::string_view fallback) const {
    const TilemapProperty* p = Find(name);
    if (!p) return std::string(fallback);
    switch (p->type) {
        case TilemapPropertyType::Int:
        // Printed through long long, so a whole number shows neither fraction nor exponent.
        case TilemapPropertyType::Object: return fmt::format("{}", static_cast<long long>(p->number));
        case TilemapPropertyType::Float: return fmt::format("{}", p->number);
        case TilemapPropertyType::Bool: return p->boolean ? "true" : "false";
        default: return p->text;
    }
}

int TilemapProperties::GetInt(std::string_view name, int fallback) const {
    const TilemapProperty* p = Find(name);
    if (!p) return fallback;
    bool numeric = p->type == TilemapPropertyType::Int || p->type == TilemapPropertyType::Float ||
                   p->type == TilemapPropertyType::Object;
    // The cast cuts towards zero: 2.9 gives 2 and -2.9 gives -2.
    return numeric ? static_cast<int>(p->number) : fallback;
}

float TilemapProperties::GetFloat(std::string_view name, float fallback) const {
    const TilemapProperty* p = Find(name);
    if (!p) return fallback;
    bool numeric = p->type == TilemapPropertyType::Int || p->type == TilemapPropertyType::Float;
    return numeric ? static_cast<float>(p->number) : fallback;
}

bool TilemapProperties::GetBool(std::string_view name, bool fallback) const {
    const TilemapProperty* p = Find(name);
    if (!p) return fallback;
    if (p->type == TilemapPropertyType::Bool) return p->boolean;
    if (p->type == TilemapPropertyType::String) {
        // The match is exact, so the strings "True" and "1" give the fallback.
        if (p->text == "true") return true;
        if (p->text == "false") return false;
    }
    return fallback;
}

}  // namespace engine
