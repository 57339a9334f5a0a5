#pragma once

#include <string>
#include <vector>

namespace engine {

/// The text lookup service: one translation table per language, read from `<Language>.json` files,
/// and the current language. A table is a JSON object of key -> text; nested objects are flattened
/// with dots, so {"Alerts": {"InventoryIsFull": "..."}} gives the key "Alerts.InventoryIsFull".
/// Engine thread only.
class Localization {
public:
    /// The language every lookup falls back to; its table is expected to be complete.
    static constexpr const char* kFallbackLanguage = "English";

    /// Reads every `*.json` file in `directory`, replacing the tables held so far; the file name
    /// without extension is the language name ("Thai.json" -> "Thai"). Throws DataError naming the
    /// file and the line and column of a syntax error, the JSON path of a value that is not text, or a
    /// `*.json` entry that is not a readable file; also when there is no English table, which every
    /// lookup falls back to. The previous tables stay in force then. Keeps the current language if it is still loaded,
    /// else switches to English when there is an English table.
    static void LoadTables(const std::string& directory);

    /// Makes `name` the current language. Returns false, logs a warning and changes nothing when no
    /// table of that name is loaded.
    static bool SetLanguage(const std::string& name);
    /// The current language's name, as stored in the saved game; empty before any is set.
    static const std::string& CurrentLanguage();
    /// The names of the loaded tables, sorted.
    static std::vector<std::string> Languages();
    /// True when a table named `name` is loaded.
    static bool HasLanguage(const std::string& name);

    /// The text of `key` in the current language, else in English, else the key itself. A key found
    /// in no table, or only in English, is logged once per key rather than on every call.
    static std::string Localize(const std::string& key);
    /// True when the English table has a text for `key` (data files check the keys they name).
    static bool HasKey(const std::string& key);

    /// Forgets every table, the current language and which keys were logged (tests, a restart).
    static void Clear();
};

/// Shorthand for Localization::Localize.
inline std::string Localize(const std::string& key) {
    return Localization::Localize(key);
}

}  // namespace engine
