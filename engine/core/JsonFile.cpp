#include "engine/core/JsonFile.h"

#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/core/DataError.h"
#include "engine/core/FileKind.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Deeper nesting than any data file needs; the limit keeps every recursive reader of the parsed
// document within its stack.
constexpr int kMaxDepth = 100;

// The deepest nesting of objects and arrays in `text`, stopping once it passes kMaxDepth; the
// offset where that happened is set for the message.
bool TooDeep(std::string_view text, size_t& offset) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxDepth) {
                offset = i;
                return true;
            }
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return false;
}

}  // namespace

std::string JsonFile::ReadText(const std::string& path) {
    if (std::string problem = FileKind::WhyNotARegularFile(path); !problem.empty())
        throw DataError(path, "", problem);
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw DataError(path, "", std::string("cannot be read: ") + std::strerror(errno));
    std::string text;
    char buffer[65536];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    const int error = errno;
    std::fclose(file);
    if (failed) throw DataError(path, "", std::string("cannot be read: ") + std::strerror(error));
    return text;
}

std::string JsonFile::Position(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line =
        1 + static_cast<size_t>(std::count(text.begin(), text.begin() + static_cast<long>(offset), '\n'));
    size_t lineStart = offset == 0 ? std::string_view::npos : text.rfind('\n', offset - 1);
    size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return fmt::format("line {}, column {}", line, column);
}

nlohmann::json JsonFile::Parse(std::string_view text, const std::string& file) {
    if (size_t offset = 0; TooDeep(text, offset)) {
        throw DataError(file, Position(text, offset),
                        fmt::format("objects and arrays are nested more than {} deep", kMaxDepth));
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& e) {
        // nlohmann reports the 1-based byte where parsing stopped, and prefixes its message
        // with its own position; keep only the problem.
        std::string what = e.what();
        size_t colon = what.rfind(": ");
        std::string problem = colon == std::string::npos ? what : what.substr(colon + 2);
        throw DataError(file, Position(text, e.byte == 0 ? 0 : e.byte - 1), "invalid JSON: " + problem);
    } catch (const nlohmann::json::exception& e) {
        // A number too large for any type (1e999) stops the parser without a position.
        std::string what = e.what();
        size_t bracket = what.find("] ");
        throw DataError(file, "",
                        "invalid JSON: " + (bracket == std::string::npos ? what : what.substr(bracket + 2)));
    }
}

nlohmann::json JsonFile::ParseFile(const std::string& path) {
    return Parse(ReadText(path), path);
}

}  // namespace engine
