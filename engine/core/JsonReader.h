#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Strict reading of one JSON object of a data file (sounds, music, design data). Every failure throws a
/// DataError naming the file, the JSON pointer of the offending value ("/tracks/2/notes/0/pitch")
/// and what was expected. A reader refers to its JSON value; keep the document alive.
class JsonReader {
public:
    using Json = nlohmann::json;

    /// `value` must be an object; `path` is its JSON pointer ("" for the document root).
    JsonReader(const Json& value, std::string file, std::string path);

    const std::string& File() const { return file_; }
    const std::string& Path() const { return path_; }
    std::string PathOf(std::string_view key) const;
    bool Has(std::string_view key) const;

    /// Fails on any key not in `known`, naming it.
    void AllowOnly(std::initializer_list<std::string_view> known) const;

    /// A number in [min, max]; `fallback` when the key is absent.
    float Number(std::string_view key, float min, float max, float fallback) const;
    float RequiredNumber(std::string_view key, float min, float max) const;
    /// A whole number in [min, max]; `fallback` when absent.
    int64_t Integer(std::string_view key, int64_t min, int64_t max, int64_t fallback) const;
    int64_t RequiredInteger(std::string_view key, int64_t min, int64_t max) const;
    bool Boolean(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, const std::string& fallback) const;
    std::string RequiredString(std::string_view key) const;
    /// The member object under `key` (required).
    JsonReader Object(std::string_view key) const;
    /// The members of the array under `key` with their paths; empty when absent and not required.
    std::vector<std::pair<const Json*, std::string>> Array(std::string_view key, bool required) const;
    /// The raw value under `key` (required).
    const Json& Value(std::string_view key) const;

    /// Throws a DataError at `path` (a full JSON pointer) with `problem`.
    [[noreturn]] void FailAt(const std::string& path, const std::string& problem) const;
    /// Throws a DataError at this object's member `key`.
    [[noreturn]] void Fail(std::string_view key, const std::string& problem) const;

private:
    const Json& value_;
    std::string file_;
    std::string path_;
};

}  // namespace engine
