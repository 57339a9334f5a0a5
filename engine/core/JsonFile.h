#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

/// Reading JSON data files with errors a designer can act on: every failure is a DataError
/// naming the file, and a syntax error gives its line and column.
class JsonFile {
public:
    /// The whole file as text. Throws DataError(path, "", "cannot be read").
    static std::string ReadText(const std::string& path);
    /// Parses `text`; `file` names it in errors ("line 3, column 14: unexpected '}'").
    static nlohmann::json Parse(std::string_view text, const std::string& file);
    /// ReadText then Parse.
    static nlohmann::json ParseFile(const std::string& path);
    /// "line L, column C" of a byte offset into `text` (offsets past the end clamp to it).
    static std::string Position(std::string_view text, size_t offset);
};

}  // namespace engine
