/*
 * Turns palette text into a table of colours that can be found by character, by name or by index.
 * Load reads a whole file and hands it to Parse, which splits it into lines and passes each
 * well-formed one to Add for validation and storage. The entry list keeps declaration order, and a
 * 256-slot table maps a character's byte value to its position in that list, so both must change
 * together. Nothing here removes or reorders entries, so an index once returned stays valid as the
 * palette grows.
 */
#include "engine/render/PixelArtPalette.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "engine/core/DataError.h"

namespace engine {
namespace {

std::string LineWhere(int line) { return "line " + std::to_string(line); }

// Also strips the '\r' of a CRLF line end. The result is a view into the caller's text, so that
// text must outlive it. The casts matter because std::isspace is undefined for negative char
// values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

bool IsReservedSymbol(char c) {
    return c == '.' || c == '#' || c == '@' || c == '+' || c == '=' ||
           !std::isgraph(static_cast<unsigned char>(c));
}

// One-letter names are refused because IndexOfToken reads a single character as a symbol, so such
// a name could not be found through it.
bool IsValidName(std::string_view name) {
    if (name.size() < 2) return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects 7 or 9 characters, which guarantees that every digit has a partner at i + 1. "#FF8000"
// gives 255, 128, 0 and keeps the alpha of 255 set up front. On false, out may already be partly
// written.
bool ParseHexColour(std::string_view text, uint8_t out[4]) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    out[3] = 255;
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        out[c] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return true;
}

}  // namespace

PixelArtPalette::PixelArtPalette() {
    // -1 marks an unused character. Zero would not do, since that is the index of the transparent
    // entry.
    bySymbol_.fill(-1);
    Entry transparent;
    transparent.symbol = '.';
    transparent.name = "transparent";
    // Must be the first entry pushed, so that it lands on index kTransparent.
    entries_.push_back(transparent);
    bySymbol_[static_cast<unsigned char>('.')] = kTransparent;
}

int PixelArtPalette::Add(char symbol, const std::string& name, const uint8_t rgba[4], const std::string& file,
                         int line) {
    if (IsReservedSymbol(symbol)) {
        throw DataError(file, LineWhere(line), std::string("'") + symbol + "' cannot name a colour");
    }
    if (!IsValidName(name)) {
        throw DataError(file, LineWhere(line),
                        "colour name '" + name + "' must be two or more letters, digits or '_'");
    }
    if (auto existing = IndexOfSymbol(symbol)) {
        throw DataError(file, LineWhere(line),
                        std::string("duplicate palette character '") + symbol + "' (first on " +
                            LineWhere(At(*existing).line) + ")");
    }
    // The constructor's own entry counts too, so a colour named "transparent" is refused.
    if (auto existing = IndexOfName(name)) {
        throw DataError(file, LineWhere(line),
                        "duplicate colour name '" + name + "' (first on " + LineWhere(At(*existing).line) + ")");
    }
    Entry entry;
    entry.symbol = symbol;
    entry.name = name;
    for (int i = 0; i < 4; ++i) entry.rgba[i] = rgba[i];
    entry.line = line;
    entries_.push_back(entry);
    int index = static_cast<int>(entries_.size()) - 1;
    // The narrowing cannot overflow: each entry owns a distinct byte value, so there are at most
    // 256 of them.
    bySymbol_[static_cast<unsigned char>(symbol)] = static_cast<int16_t>(index);
    return index;
}

PixelArtPalette PixelArtPalette::Parse(std::string_view text, const std::string& file) {
    PixelArtPalette palette;
    palette.file_ = file;
    int lineNumber = 0;
    size_t pos = 0;
    // With <=, a text that ends in a newline yields one last empty line, which is skipped. pos
    // then moves to size + 1 and ends the loop.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = Trim(text.substr(pos, end - pos));
        pos = end + 1;
        ++lineNumber;
        if (line.empty() || line[0] == '#') continue;

        // CHAR = NAME #RRGGBB[AA]
        std::istringstream in{std::string(line)};
        std::string symbol, equals, name, colour, extra;
        in >> symbol >> equals >> name >> colour;
        // Words are split at whitespace, so "k=ink #000000" fails for want of spaces. The read
        // into extra runs last and succeeds when there is a fifth word, which also makes the line
        // malformed.
        if (symbol.size() != 1 || equals != "=" || name.empty() || colour.empty() || (in >> extra)) {
            throw DataError(file, LineWhere(lineNumber), "expected 'CHAR = NAME #RRGGBB', got '" +
                                                             std::string(line) + "'");
        }
        uint8_t rgba[4];
        if (!ParseHexColour(colour, rgba)) {
            throw DataError(file, LineWhere(lineNumber), "colour '" + colour + "' is not #RRGGBB or #RRGGBBAA");
        }
        palette.Add(symbol[0], name, rgba, file, lineNumber);
    }
    return palette;
}

PixelArtPalette PixelArtPalette::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "cannot read the palette file");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

std::optional<int> PixelArtPalette::IndexOfSymbol(char symbol) const {
    // char may be signed, so without the cast a byte above 127 would index before the array.
    int index = bySymbol_[static_cast<unsigned char>(symbol)];
    if (index < 0) return std::nullopt;
    return index;
}

std::optional<int> PixelArtPalette::IndexOfName(std::string_view name) const {
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].name == name) return static_cast<int>(i);
    }
    return std::nullopt;
}

std::optional<int> PixelArtPalette::IndexOfToken(std::string_view token) const {
    if (token.size() == 1) return IndexOfSymbol(token[0]);
    return IndexOfName(token);
}

}  // namespace engine
