#pragma once

// A translation table read straight from its file, nested objects flattened to dotted keys, for
// tests that compare languages with each other or with what the game shows.

#include <map>
#include <string>

#include "engine/core/JsonFile.h"

namespace test_support {

inline void FlattenLocale(const nlohmann::json& node, const std::string& prefix,
                          std::map<std::string, std::string>& out) {
    for (const auto& [key, value] : node.items()) {
        const std::string path = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object()) {
            FlattenLocale(value, path, out);
        } else if (value.is_string()) {
            out[path] = value.get<std::string>();
        }
    }
}

inline std::map<std::string, std::string> LocaleTable(const std::string& file) {
    std::map<std::string, std::string> table;
    FlattenLocale(engine::JsonFile::ParseFile(file), "", table);
    return table;
}

}  // namespace test_support
