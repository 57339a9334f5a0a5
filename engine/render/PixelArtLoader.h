#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelArtLibrary.h"
#include "engine/render/PixelArtPalette.h"

namespace engine {

/// Reads sprite files in the text-grid format (PixelArt.h) and builds their images and
/// clips. Declarations may refer to each other across files and in any order: everything is
/// parsed first (AddSource), then resolved at once (Build).
///
///     PixelArtLibrary art = PixelArtLoader::LoadFolder("data/sprites");
///
/// Every problem throws engine::DataError naming the file and line.
class PixelArtLoader {
public:
    explicit PixelArtLoader(PixelArtPalette palette);

    /// Loads `folder`/palette.txt and every `*.spr` file in the folder and below it, in path
    /// order, and builds them. Throws DataError on a missing folder or palette and on any
    /// error in the files.
    static PixelArtLibrary LoadFolder(const std::string& folder);

    /// Parses one sprite file's text; `file` names it in errors. Throws DataError on a syntax
    /// error, an unknown palette character, ragged rows or a name declared twice.
    void AddSource(std::string_view text, const std::string& file);
    /// Reads and parses a sprite file. Throws DataError if it cannot be read.
    void AddFile(const std::string& path);

    /// Resolves every declaration into images and clips. Throws DataError on an unknown layer
    /// or clip frame, a composition that contains itself, or a variant of nothing.
    PixelArtLibrary Build() const;

    const PixelArtPalette& Palette() const { return palette_; }

private:
    struct Where {
        std::string file;
        int line = 0;
    };
    struct Layer {
        std::string ref;  // full sprite name
        int dx = 0;
        int dy = 0;
        bool flipH = false;
        bool flipV = false;
        bool rotate = false;       // a quarter turn clockwise, before the flips
        std::vector<int> colourMap;  // applied to the layer's pixels; empty: none
    };
    struct Def {
        enum class Kind { Grid, Compose, Derived };
        Kind kind = Kind::Grid;
        std::string name;
        Where where;
        // Grid
        int width = 0;
        int height = 0;
        std::vector<int> pixels;  // palette indices, row-major
        // Compose
        std::vector<Layer> layers;
        int sizeW = 0;  // 0: the first layer's size
        int sizeH = 0;
        // Grid and compose: the pivot in pixels from the top-left corner, if given
        std::optional<std::pair<float, float>> pivot;
        IntRect border;  // grid only: 9-slice edges (left, top, right, bottom)
        // Derived (a variant's copy)
        std::string base;         // the name it was copied from
        std::string oldPrefix;    // the variant's OLD
        std::string newPrefix;    // the variant's NEW
        std::vector<int> colourMap;  // index -> index
    };
    struct ClipDef {
        PixelArtClip clip;
        Where where;
    };
    struct VariantDef {
        std::string newPrefix;
        std::string oldPrefix;
        std::vector<int> colourMap;
        Where where;
    };
    struct Indexed {
        int width = 0;
        int height = 0;
        std::vector<int> pixels;
        float pivotX = 0.0f;  // pixels from the top-left corner
        float pivotY = 0.0f;
        IntRect border;
    };

    /// One declaration line of a sprite file, split into words, and the @group it lies in.
    struct Directive {
        Where where;
        std::vector<std::string> tokens;
        std::string group;
        /// The name declared under the group; fails on an invalid name.
        std::string Qualify(const std::string& name) const;
    };
    /// The two sides of a one-line declaration `@kind NAME [options] = right-hand side`.
    struct Assignment {
        std::vector<std::string> options;
        std::vector<std::string> rhs;
    };
    /// The options of an @sprite line.
    struct SpriteOptions {
        bool hasFrame = false;  // a sheet of frames (and a clip of them), not one sprite
        int frameW = 0;
        int frameH = 0;
        std::optional<std::pair<float, float>> pivot;
        IntRect border;
        PixelArtClip clip;  // fps and loop of the sheet's clip
    };
    /// The pixel rows under an @sprite line, and the index of the first line after them.
    struct Grid {
        int width = -1;
        int rows = 0;
        std::vector<int> pixels;
        size_t end = 0;
    };

    // One function per declaration; AddSprite returns the index of the line after its grid.
    static std::string GroupOf(const Directive& directive);
    size_t AddSprite(const Directive& directive, const std::vector<std::string_view>& lines, size_t first);
    static SpriteOptions ReadSpriteOptions(const Directive& directive);
    Grid ReadGrid(const std::vector<std::string_view>& lines, size_t first, const std::string& file) const;
    void AddGrid(const Where& where, const std::string& name, const SpriteOptions& options, Grid grid);
    void AddSheet(const Where& where, const std::string& name, SpriteOptions options, const Grid& grid);
    void AddOneLineDeclaration(const Directive& directive);
    void AddCompose(const Directive& directive, const Assignment& assignment);
    void AddClip(const Directive& directive, const Assignment& assignment);
    void AddVariant(const Directive& directive, const Assignment& assignment);

    void AddDef(Def def);
    void AddClipDef(ClipDef clip);
    [[noreturn]] static void Fail(const Where& where, const std::string& problem);

    /// The full layer list of a composed or derived-composed sprite.
    std::vector<Layer> EffectiveLayers(const Def& def, const std::map<std::string, Def, std::less<>>& defs) const;
    bool IsComposed(const Def& def, const std::map<std::string, Def, std::less<>>& defs) const;
    const Indexed& Resolve(const std::string& name, const Where& usedAt, const std::map<std::string, Def, std::less<>>& defs,
                           std::map<std::string, Indexed, std::less<>>& done, std::set<std::string>& visiting) const;

    PixelArtPalette palette_;
    std::map<std::string, Def, std::less<>> defs_;
    std::map<std::string, ClipDef, std::less<>> clips_;
    std::vector<VariantDef> variants_;
};

}  // namespace engine
