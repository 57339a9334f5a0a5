/*
 * Loads per-language text tables from a folder and answers key lookups from them, trying the
 * current language, then the fallback, then returning the key itself. Everything lives in one
 * file-wide state object. Loading parses and flattens each JSON file into a local map and replaces
 * the shared tables only once all of them have been accepted. Lookups go through two cached table
 * pointers, which must be refreshed after the tables or the current language change.
 */
#include "engine/localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Table = std::unordered_map<std::string, std::string>;

struct LocalizationState {
    std::map<std::string, Table> tables;  // ordered, so Languages() comes out sorted
    std::string current;
    const Table* currentTable = nullptr;
    const Table* fallbackTable = nullptr;
    // Shared by both warnings in Localize and kept across SetLanguage, so a key logged under one
    // language is not logged again under the next.
    std::unordered_set<std::string> reportedKeys;

    // Points the cached pointers at the entries for the current and fallback languages, or at null
    // when there is no such table. They address values inside the map, so replacing the map
    // without calling this would leave them dangling.
    void Relink() {
        auto current_it = tables.find(current);
        currentTable = current_it == tables.end() ? nullptr : &current_it->second;
        auto fallback_it = tables.find(Localization::kFallbackLanguage);
        fallbackTable = fallback_it == tables.end() ? nullptr : &fallback_it->second;
    }
};

LocalizationState state;

// Escapes one key for use in a JSON Pointer, where "/" separates the levels: "a/b~c" becomes
// "a~1b~0c". Going character by character keeps the "~" of a finished escape from being escaped
// again.
std::string EscapePointerToken(const std::string& token) {
    std::string escaped;
    for (char c : token) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}

// Walks nested objects depth first, building two names in step: the dotted lookup key and the
// slash-separated path used in errors. Different nestings can give the same key: {"a": {"b": "x"},
// "a.b": "y"} yields "a.b" twice, so the failed emplace throws.
void Flatten(const nlohmann::json& object, const std::string& prefix, const std::string& pointer,
             const std::string& file, Table& table) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::string key = prefix.empty() ? it.key() : prefix + "." + it.key();
        const std::string path = pointer + "/" + EscapePointerToken(it.key());
        if (it->is_object()) {
            Flatten(*it, key, path, file, table);
        } else if (!it->is_string()) {
            throw DataError(file, path, fmt::format("expected a text string, found {}", it->type_name()));
        } else if (!table.emplace(key, it->get<std::string>()).second) {
            throw DataError(file, path, fmt::format("the key \"{}\" is defined twice", key));
        }
    }
}

Table ReadTable(const fs::path& file) {
    const std::string name = file.string();
    nlohmann::json root = JsonFile::ParseFile(name);
    if (!root.is_object()) {
        throw DataError(name, "",
                        fmt::format("expected an object of key to text, found {}", root.type_name()));
    }
    Table table;
    Flatten(root, "", "", name, table);
    return table;
}

}  // namespace

void Localization::LoadTables(const std::string& directory) {
    std::error_code ec;
    if (!fs::is_directory(directory, ec))
        throw DataError(directory, "", "the translation folder does not exist");
    // Every *.json entry is a table: one that is not a readable file (a dangling link, a folder)
    // is reported by name when it is read.
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(directory, ec)) {
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    }
    if (ec) throw DataError(directory, "", "the translation folder cannot be listed: " + ec.message());
    // Directory order is unspecified; sorting makes the same file be reported first when several
    // are broken.
    std::sort(files.begin(), files.end());

    // Filled locally because ReadTable may throw; the shared state is untouched until every file
    // has been read and the fallback table found.
    std::map<std::string, Table> tables;
    for (const fs::path& file : files) tables.emplace(file.stem().string(), ReadTable(file));
    if (!tables.count(kFallbackLanguage)) {
        // Every lookup falls back to it: without it the game would show raw keys.
        throw DataError((fs::path(directory) / (std::string(kFallbackLanguage) + ".json")).string(), "",
                        "the main translation table is missing");
    }

    state.tables = std::move(tables);
    // The new tables may have gained or lost texts, so each key may be reported afresh.
    state.reportedKeys.clear();
    if (!state.tables.count(state.current)) {
        state.current = state.tables.count(kFallbackLanguage) ? kFallbackLanguage : "";
    }
    // The move above destroyed the tables the cached pointers referred to, so this is needed even
    // when the language stays the same.
    state.Relink();
}

bool Localization::SetLanguage(const std::string& name) {
    if (!state.tables.count(name)) {
        Log::Warning("Localization: there is no language \"{}\"; staying with \"{}\"", name, state.current);
        return false;
    }
    state.current = name;
    state.Relink();
    return true;
}

// Returns a reference to the live state, so its text follows later language changes; copy it to
// keep the old name.
const std::string& Localization::CurrentLanguage() {
    return state.current;
}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> names;
    names.reserve(state.tables.size());
    for (const auto& [name, table] : state.tables) names.push_back(name);
    return names;
}

bool Localization::HasLanguage(const std::string& name) {
    return state.tables.count(name) > 0;
}

std::string Localization::Localize(const std::string& key) {
    if (state.currentTable) {
        auto it = state.currentTable->find(key);
        if (it != state.currentTable->end()) return it->second;
    }
    if (state.fallbackTable) {
        auto it = state.fallbackTable->find(key);
        if (it != state.fallbackTable->end()) {
            // The insertion succeeds only the first time a key is seen, which limits the warning
            // to one per key.
            if (state.reportedKeys.insert(key).second) {
                Log::Warning("Localization: \"{}\" has no {} text; showing the English one", key,
                             state.current);
            }
            return it->second;
        }
    }
    if (state.reportedKeys.insert(key).second) {
        // Avoids naming English twice: with "Thai" current the message ends "in Thai or English",
        // with English current just "in English".
        const bool onlyFallback = state.current.empty() || state.current == kFallbackLanguage;
        Log::Warning("Localization: no text for the key \"{}\" in {}{}", key,
                     onlyFallback ? "" : state.current + " or ", kFallbackLanguage);
    }
    return key;
}

// Looks at the fallback table alone, so a key present only in another language gives false even
// though Localize can find it there.
bool Localization::HasKey(const std::string& key) {
    return state.fallbackTable && state.fallbackTable->count(key) > 0;
}

void Localization::Clear() {
    state = LocalizationState{};
}

}  // namespace engine
