#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The kinds of Tiled custom properties.
enum class TilemapPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

/// One custom property as Tiled writes it. `text` holds string, colour ("#AARRGGBB") and
/// file values, and for class values their JSON; `number` holds int, float and object (id)
/// values; `boolean` holds bool values.
struct TilemapProperty {
    std::string name;
    TilemapPropertyType type = TilemapPropertyType::String;
    std::string text;
    double number = 0.0;
    bool boolean = false;
};

/// The custom properties of a map, layer, tileset, tile or object, with typed look-ups that
/// fall back to a default when the property is absent or of an unsuitable type.
class TilemapProperties {
public:
    void Add(TilemapProperty property) { properties_.push_back(std::move(property)); }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const TilemapProperty* Find(std::string_view name) const;
    const std::vector<TilemapProperty>& All() const { return properties_; }
    bool Empty() const { return properties_.empty(); }

    /// String, file and colour values as written; numbers and bools in their text form.
    std::string GetString(std::string_view name, std::string_view fallback = {}) const;
    /// Int, float (truncated) and object values.
    int GetInt(std::string_view name, int fallback = 0) const;
    /// Float and int values.
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    /// Bool values, and the strings "true" and "false" (designers type those too).
    bool GetBool(std::string_view name, bool fallback = false) const;

private:
    std::vector<TilemapProperty> properties_;
};

}  // namespace engine
