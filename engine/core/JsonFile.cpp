#include "engine/core/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/DataError.h"

namespace engine {

std::string JsonFile::ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "cannot be read");
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string JsonFile::Position(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
    size_t lineStart = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
    size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& file) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann reports the 1-based byte where parsing stopped, and prefixes its message
        // with its own position; keep only the problem.
        std::string what = e.what();
        size_t colon = what.rfind(": ");
        std::string problem = colon == std::string::npos ? what : what.substr(colon + 2);
        throw DataError(file, Position(text, e.byte == 0 ? 0 : e.byte - 1), "invalid JSON: " + problem);
    }
}

nlohmann::json JsonFile::ParseFile(const std::string& path) { return Parse(ReadText(path), path); }

}  // namespace engine
