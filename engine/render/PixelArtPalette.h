#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named colours of a sprite folder, each written in sprite grids as one character
/// (see PixelArt.h for the file format). Index 0 is reserved for transparency (`.`).
class PixelArtPalette {
public:
    struct Entry {
        char symbol = '.';
        std::string name;
        uint8_t rgba[4] = {0, 0, 0, 0};
        int line = 0;  // where it was declared, for messages
    };

    /// The index used for a transparent pixel.
    static constexpr int kTransparent = 0;

    PixelArtPalette();

    /// Reads `text` in the palette format; `file` names it in errors.
    /// Throws DataError naming the file and line on a malformed or duplicate entry.
    static PixelArtPalette Parse(std::string_view text, const std::string& file);
    /// Reads a palette file. Throws DataError if it cannot be read or is malformed.
    static PixelArtPalette Load(const std::string& path);

    /// Adds a colour; returns its index. Throws DataError on a reused character or name.
    int Add(char symbol, const std::string& name, const uint8_t rgba[4], const std::string& file, int line);

    /// The index of a grid character, or nullopt if the palette has none.
    std::optional<int> IndexOfSymbol(char symbol) const;
    /// The index of a colour name, or nullopt.
    std::optional<int> IndexOfName(std::string_view name) const;
    /// A mapping side in a variant: one character is a symbol, a longer word a name.
    std::optional<int> IndexOfToken(std::string_view token) const;

    const Entry& At(int index) const { return entries_[static_cast<size_t>(index)]; }
    int Size() const { return static_cast<int>(entries_.size()); }
    const std::string& File() const { return file_; }

private:
    std::vector<Entry> entries_;
    std::array<int16_t, 256> bySymbol_{};
    std::string file_;
};

}  // namespace engine
