/*
 * Turns text art into a library of RGBA sprites and clips in two phases. Reading a source stores
 * definitions in defs_, clips_ and variants_, with pixel rows already converted to palette indices
 * but layers and frames kept as names. Build then expands the variants into derived definitions,
 * resolves definitions to index images by recursion with a cache, and looks up the colours last.
 * Names are checked against the declared sprites in Build, so a layer or frame may be declared
 * after its use or in another file, and sources have to be added before Build to count.
 */
#include "engine/render/PixelArtLoader.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/DataError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The casts matter because isspace is undefined for negative values, which a plain char can hold
// for non-ASCII bytes.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// Splits on whitespace alone, so `=` and `+` act as separators only when they stand apart: `a + b`
// gives three tokens and `a+b` gives one.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    std::string token;
    while (in >> token) out.push_back(token);
    return out;
}

// The accepted characters leave out `+`, `=`, `>`, `,` and `@`, so a name cannot be confused with
// the syntax around it. Empty path parts are refused too, as in `/a`, `a/` and `a//b`.
bool IsValidName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '/' && c != '-') return false;
    }
    return name.find("//") == std::string_view::npos;
}

bool ParseInt(std::string_view text, int& out) {
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // The whole text has to be consumed, so `12px` fails although 12 was read; an empty or
    // overflowing number fails through ec.
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseFloat(std::string_view text, float& out) {
    // strtof consumes nothing from an empty text, and the end check below would then take it for a
    // complete number.
    if (text.empty()) return false;
    // strtof needs a terminating zero, which a view into a longer token does not promise.
    std::string copy(text);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    return end == copy.c_str() + copy.size();
}

/// "AxB" with the separator `sep`, both parts integers.
bool ParseIntPair(std::string_view text, char sep, int& a, int& b) {
    // The split is at the first separator, so `16x8x2` fails on its second half `8x2`. When the
    // second half fails, `a` may already have been written.
    size_t at = text.find(sep);
    return at != std::string_view::npos && ParseInt(text.substr(0, at), a) && ParseInt(text.substr(at + 1), b);
}

/// Comma-separated non-negative integers.
bool ParseIntList(std::string_view text, std::vector<int>& out) {
    out.clear();
    // The `<=` gives an empty text or the part after a trailing comma its own turn, where ParseInt
    // rejects it: `1,2,` fails instead of passing as two values.
    for (size_t start = 0; start <= text.size();) {
        size_t comma = std::min(text.find(',', start), text.size());
        int value = 0;
        if (!ParseInt(text.substr(start, comma - start), value) || value < 0) return false;
        out.push_back(value);
        start = comma + 1;
    }
    return true;
}

bool ParseFloatPair(std::string_view text, float& a, float& b) {
    size_t at = text.find(',');
    return at != std::string_view::npos && ParseFloat(text.substr(0, at), a) && ParseFloat(text.substr(at + 1), b);
}

/// The folder part of a name ("player/base/walk" -> "player/base"), or "".
std::string FolderOf(std::string_view name) {
    size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash));
}

/// A reference inside a declaration: without '/' it lives in the declaring name's folder.
std::string ResolveRef(std::string_view ref, std::string_view declaringName) {
    // A full name is taken as written, without any @group prefix. A short one does get the group,
    // because the declaring name passed in is already qualified.
    if (ref.find('/') != std::string_view::npos) return std::string(ref);
    std::string folder = FolderOf(declaringName);
    return folder.empty() ? std::string(ref) : folder + "/" + std::string(ref);
}

/// True if `name` is `prefix` itself or lies under it (`prefix/...` or `prefix_...`).
bool UnderPrefix(std::string_view name, std::string_view prefix) {
    if (name.size() < prefix.size() || name.substr(0, prefix.size()) != prefix) return false;
    if (name.size() == prefix.size()) return true;
    // The character after the prefix has to be a boundary, so `hero` covers `hero_0` and
    // `hero/walk` but not `heroine`.
    char next = name[prefix.size()];
    return next == '/' || next == '_';
}

// Expects a name for which UnderPrefix holds and swaps just the leading part: `player/base/walk_0`
// moved from `player/base` to `player/girl` becomes `player/girl/walk_0`.
std::string Rebase(std::string_view name, std::string_view oldPrefix, std::string_view newPrefix) {
    return std::string(newPrefix) + std::string(name.substr(oldPrefix.size()));
}

std::string ReadFile(const std::string& path, const char* what) {
    // Binary mode keeps the bytes as they are on disk; SplitLines removes the carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", std::string("cannot read the ") + what);
    std::stringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

}  // namespace

// The palette is fixed before any source is read, because pixel rows and colour mappings are
// stored as indices into it.
PixelArtLoader::PixelArtLoader(PixelArtPalette palette) : palette_(std::move(palette)) {}

// Throws on every call, and callers rely on that: they go on to dereference the result they have
// just checked, without a return of their own.
void PixelArtLoader::Fail(const Where& where, const std::string& problem) {
    throw DataError(where.file, "line " + std::to_string(where.line), problem);
}

PixelArtLibrary PixelArtLoader::LoadFolder(const std::string& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) throw DataError(folder, "", "no such sprite folder");
    PixelArtLoader loader(PixelArtPalette::Load((fs::path(folder) / "palette.txt").string()));
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file() && entry.path().extension() == ".spr") files.push_back(entry.path().string());
    }
    // If the iterator cannot be opened it equals the end iterator, so the loop above runs zero
    // times and this check keeps the failure from looking like an empty folder.
    if (ec) throw DataError(folder, "", "cannot list the sprite folder: " + ec.message());
    // Directory order is unspecified. Sorting makes the load repeatable, and it matters for
    // variants, which are expanded in the order they were read and may build on earlier ones.
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) loader.AddFile(file);
    return loader.Build();
}

void PixelArtLoader::AddFile(const std::string& path) { AddSource(ReadFile(path, "sprite file"), path); }

// A sprite name may be declared once across all sources, and the error points at both places.
// Variant copies do not pass through here; Build adds them to its own map.
void PixelArtLoader::AddDef(Def def) {
    auto existing = defs_.find(def.name);
    if (existing != defs_.end()) {
        Fail(def.where, "sprite '" + def.name + "' is already declared at " + existing->second.where.file + " line " +
                            std::to_string(existing->second.where.line));
    }
    // The key is a separate copy, so that moving the definition into the map leaves its own name
    // intact.
    std::string name = def.name;
    defs_.emplace(std::move(name), std::move(def));
}

// Clips have their own map, so a clip and a sprite may share a name, while two clips may not.
void PixelArtLoader::AddClipDef(ClipDef clip) {
    auto existing = clips_.find(clip.clip.name);
    if (existing != clips_.end()) {
        Fail(clip.where, "clip '" + clip.clip.name + "' is already declared at " + existing->second.where.file +
                             " line " + std::to_string(existing->second.where.line));
    }
    std::string name = clip.clip.name;
    clips_.emplace(std::move(name), std::move(clip));
}

namespace {

/// The text's lines, without their line ends.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    // The `<=` yields a last, possibly empty line after the final newline, and one empty line for
    // an empty text. The views point into `text`, which has to outlive them.
    for (size_t pos = 0; pos <= text.size();) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        pos = end + 1;
    }
    return lines;
}

}  // namespace

void PixelArtLoader::AddSource(std::string_view text, const std::string& file) {
    // Split into lines first: grids are read ahead of the declaration that owns them.
    const std::vector<std::string_view> lines = SplitLines(text);
    // Starts empty on each call, so a group never carries over from one file to the next.
    std::string group;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = Trim(lines[i]);
        if (line.empty() || line[0] == '#') continue;
        // Line numbers count from 1 for error messages. The trimmed line is not empty here, so
        // there is at least one token and tokens[0] can be read.
        Directive directive{{file, static_cast<int>(i) + 1}, Tokens(line), group};
        if (line[0] != '@') Fail(directive.where, "pixel rows must follow an @sprite line");

        const std::string& keyword = directive.tokens[0];
        if (keyword == "@group") {
            group = GroupOf(directive);
        } else if (keyword == "@sprite") {
            // AddSprite returns the index of the first line it did not consume; the loop's own
            // increment makes up for the -1. That index is at least i + 1, so the loop always
            // moves forward.
            i = AddSprite(directive, lines, i + 1) - 1;
        } else {
            AddOneLineDeclaration(directive);
        }
    }
}

// The name is checked before the prefix is added; the group was checked in GroupOf. With group
// `player`, `walk` becomes `player/walk`, and `base/walk` becomes `player/base/walk`.
std::string PixelArtLoader::Directive::Qualify(const std::string& name) const {
    if (!IsValidName(name))
        Fail(where, "'" + name + "' is not a valid name (letters, digits, '_', '-', '/')");
    return group.empty() ? name : group + "/" + name;
}

// The result replaces the current group and is not nested in it: `@group a` followed by `@group b`
// gives `b`, not `a/b`.
std::string PixelArtLoader::GroupOf(const Directive& directive) {
    const std::vector<std::string>& tokens = directive.tokens;
    if (tokens.size() > 2) Fail(directive.where, "@group takes one folder name");
    std::string group = tokens.size() == 2 ? tokens[1] : std::string();
    if (!group.empty() && !IsValidName(group))
        Fail(directive.where, "'" + group + "' is not a valid folder name");
    return group;
}

// Reads the options in any order, and a repeated one overrides the earlier value. Rate and looping
// are kept in a clip that starts from the PixelArtClip defaults, which AddSheet later completes
// with a name and frames.
PixelArtLoader::SpriteOptions PixelArtLoader::ReadSpriteOptions(const Directive& directive) {
    const Where& where = directive.where;
    SpriteOptions options;
    // Token 0 is the keyword and token 1 the name, so options start at 2.
    for (size_t t = 2; t < directive.tokens.size(); ++t) {
        const std::string& tok = directive.tokens[t];
        // rfind with position 0 can match only at the start, which makes it a prefix test.
        if (tok.rfind("frame=", 0) == 0) {
            if (!ParseIntPair(std::string_view(tok).substr(6), 'x', options.frameW, options.frameH) ||
                options.frameW <= 0 || options.frameH <= 0) {
                Fail(where, "frame size '" + tok.substr(6) + "' is not WxH");
            }
            options.hasFrame = true;
        } else if (tok.rfind("pivot=", 0) == 0) {
            float px, py;
            if (!ParseFloatPair(std::string_view(tok).substr(6), px, py))
                Fail(where, "pivot '" + tok.substr(6) + "' is not X,Y");
            options.pivot = std::make_pair(px, py);
        } else if (tok.rfind("fps=", 0) == 0) {
            if (!ParseFloat(std::string_view(tok).substr(4), options.clip.fps) || options.clip.fps <= 0.0f) {
                Fail(where, "fps '" + tok.substr(4) + "' is not a positive number");
            }
        } else if (tok.rfind("border=", 0) == 0) {
            std::vector<int> edges;
            if (!ParseIntList(std::string_view(tok).substr(7), edges) ||
                (edges.size() != 1 && edges.size() != 4)) {
                Fail(where, "border '" + tok.substr(7) + "' is not N or L,T,R,B");
            }
            // One number stands for all four edges: `border=3` becomes 3,3,3,3.
            if (edges.size() == 1) edges.assign(4, edges[0]);
            options.border = {edges[0], edges[1], edges[2], edges[3]};
        } else if (tok == "loop") {
            options.clip.loop = true;
        } else if (tok == "once") {
            options.clip.loop = false;
        } else {
            Fail(where, "unknown @sprite option '" + tok + "'");
        }
    }
    return options;
}

// Converts the rows to palette indices, row after row in one vector, so pixel x of row y is at y *
// width + x. It stops without consuming the line that ends the grid, and leaves that line's index
// in `end` for the caller to resume from.
PixelArtLoader::Grid PixelArtLoader::ReadGrid(const std::vector<std::string_view>& lines, size_t first,
                                              const std::string& file) const {
    // Every row up to a blank line or the next declaration; comment lines are skipped.
    Grid grid;
    for (grid.end = first; grid.end < lines.size(); ++grid.end) {
        // Trimming lets rows be indented. Columns in the errors below therefore count from the
        // first character of the trimmed row.
        std::string_view row = Trim(lines[grid.end]);
        if (row.empty() || row[0] == '@') break;
        // A comment between two rows does not end the grid, and it is not counted as a row.
        if (row[0] == '#') continue;
        Where rowWhere{file, static_cast<int>(grid.end) + 1};
        // A negative width means that no row has been read yet; the first row sets the width that
        // the others must match.
        if (grid.width >= 0 && static_cast<int>(row.size()) != grid.width) {
            Fail(rowWhere, "ragged row: " + std::to_string(row.size()) + " pixels wide, the rows above are " +
                               std::to_string(grid.width));
        }
        grid.width = static_cast<int>(row.size());
        for (size_t c = 0; c < row.size(); ++c) {
            auto index = palette_.IndexOfSymbol(row[c]);
            if (!index) {
                Fail(rowWhere, std::string("unknown palette character '") + row[c] + "' at column " +
                                   std::to_string(c + 1));
            }
            grid.pixels.push_back(*index);
        }
        ++grid.rows;
    }
    return grid;
}

size_t PixelArtLoader::AddSprite(const Directive& directive, const std::vector<std::string_view>& lines,
                                 size_t first) {
    if (directive.tokens.size() < 2) Fail(directive.where, "@sprite needs a name");
    const std::string name = directive.Qualify(directive.tokens[1]);
    SpriteOptions options = ReadSpriteOptions(directive);
    Grid grid = ReadGrid(lines, first, directive.where.file);
    // Taken before the grid is moved from below.
    const size_t after = grid.end;
    if (grid.rows == 0) Fail(directive.where, "sprite '" + name + "' has no pixel rows");
    if (options.hasFrame) {
        AddSheet(directive.where, name, std::move(options), grid);
    } else {
        AddGrid(directive.where, name, options, std::move(grid));
    }
    return after;
}

void PixelArtLoader::AddGrid(const Where& where, const std::string& name, const SpriteOptions& options,
                             Grid grid) {
    Def def;
    def.kind = Def::Kind::Grid;
    def.name = name;
    def.where = where;
    def.width = grid.width;
    def.height = grid.rows;
    def.pixels = std::move(grid.pixels);
    def.pivot = options.pivot;
    def.border = options.border;
    // Opposite edges may meet but not overlap. On a sprite 4 pixels wide, `border=2` passes with 2
    // + 2 = 4, and `border=3` fails with 6.
    if (def.border.x + def.border.width > def.width || def.border.y + def.border.height > def.height) {
        Fail(where, "the border is wider than the sprite");
    }
    AddDef(std::move(def));
}

// Cuts the grid into separate Grid definitions plus one clip over them. No sprite is declared
// under the bare name, so a layer has to refer to `NAME_0` and so on. The pivot is in frame pixels
// and is the same for each frame.
void PixelArtLoader::AddSheet(const Where& where, const std::string& name, SpriteOptions options,
                              const Grid& grid) {
    const int frameW = options.frameW;
    const int frameH = options.frameH;
    // Checked before any division into frames, so that no partial row or column is silently
    // dropped.
    if (grid.width % frameW != 0 || grid.rows % frameH != 0) {
        Fail(where, "the grid is " + std::to_string(grid.width) + "x" + std::to_string(grid.rows) +
                        ", not a whole number of " + std::to_string(frameW) + "x" + std::to_string(frameH) +
                        " frames");
    }
    const int columns = grid.width / frameW;
    const int frameRows = grid.rows / frameH;
    PixelArtClip clip = std::move(options.clip);
    clip.name = name;
    for (int fy = 0; fy < frameRows; ++fy) {
        for (int fx = 0; fx < columns; ++fx) {
            Def def;
            def.kind = Def::Kind::Grid;
            // Frames are numbered across, then down. A 64x32 grid with 16x16 frames has 4 columns,
            // so the third frame of the second row is 1 * 4 + 2 = 6.
            def.name = name + "_" + std::to_string(fy * columns + fx);
            def.where = where;
            def.width = frameW;
            def.height = frameH;
            def.pivot = options.pivot;
            def.pixels.reserve(static_cast<size_t>(frameW) * frameH);
            for (int y = 0; y < frameH; ++y) {
                for (int x = 0; x < frameW; ++x) {
                    // The first term skips whole grid rows, the rest moves along the row. In that
                    // 64x32 grid, pixel x=5, y=3 of frame 6 is at (16 + 3) * 64 + 32 + 5 = 1253.
                    def.pixels.push_back(
                        grid.pixels[static_cast<size_t>(fy * frameH + y) * grid.width + fx * frameW + x]);
                }
            }
            clip.frames.push_back(def.name);
            AddDef(std::move(def));
        }
    }
    AddClipDef({std::move(clip), where});
}

void PixelArtLoader::AddOneLineDeclaration(const Directive& directive) {
    // The remaining declarations are one line: `@kind NAME [options] = ...`.
    const std::vector<std::string>& tokens = directive.tokens;
    const std::string& keyword = tokens[0];
    auto equals = std::find(tokens.begin(), tokens.end(), "=");
    if (keyword != "@compose" && keyword != "@clip" && keyword != "@variant") {
        Fail(directive.where, "unknown declaration '" + keyword + "'");
    }
    // An `=` right after the keyword would mean a missing name. The check also keeps the range
    // from token 2 to `=` below from running backwards.
    if (tokens.size() < 2 || equals == tokens.end() || equals == tokens.begin() + 1) {
        Fail(directive.where, keyword + " needs 'NAME ... = ...'");
    }
    Assignment assignment{{tokens.begin() + 2, equals}, {equals + 1, tokens.end()}};
    if (assignment.rhs.empty()) Fail(directive.where, keyword + " has nothing after '='");

    if (keyword == "@compose") {
        AddCompose(directive, assignment);
    } else if (keyword == "@clip") {
        AddClip(directive, assignment);
    } else {
        AddVariant(directive, assignment);
    }
}

// Records the layers by name, without looking them up. An absent size stays unset and an absent
// pivot stays empty, and Resolve then takes them from the first layer.
void PixelArtLoader::AddCompose(const Directive& directive, const Assignment& assignment) {
    const Where& where = directive.where;
    Def def;
    def.kind = Def::Kind::Compose;
    def.name = directive.Qualify(directive.tokens[1]);
    def.where = where;
    for (const std::string& tok : assignment.options) {
        if (tok.rfind("size=", 0) == 0) {
            if (!ParseIntPair(std::string_view(tok).substr(5), 'x', def.sizeW, def.sizeH) || def.sizeW <= 0 ||
                def.sizeH <= 0) {
                Fail(where, "size '" + tok.substr(5) + "' is not WxH");
            }
        } else if (tok.rfind("pivot=", 0) == 0) {
            float px, py;
            if (!ParseFloatPair(std::string_view(tok).substr(6), px, py))
                Fail(where, "pivot '" + tok.substr(6) + "' is not X,Y");
            def.pivot = std::make_pair(px, py);
        } else {
            Fail(where, "unknown @compose option '" + tok + "'");
        }
    }
    // True while the next token has to be a layer name, at the start and after each `+`. This also
    // lets a part be called `h`, `v` or `r`: in `h h`, the first token is the name and the second
    // the flip.
    bool expectRef = true;
    for (const std::string& tok : assignment.rhs) {
        if (tok == "+") {
            if (expectRef) Fail(where, "a '+' without a layer before it");
            expectRef = true;
        } else if (expectRef) {
            if (!IsValidName(tok)) Fail(where, "'" + tok + "' is not a valid layer name");
            Layer layer;
            layer.ref = ResolveRef(tok, def.name);
            def.layers.push_back(std::move(layer));
            expectRef = false;
        } else if (tok == "h") {
            def.layers.back().flipH = true;
        } else if (tok == "v") {
            def.layers.back().flipV = true;
        } else if (tok == "r") {
            // The flags are only recorded, so their order in the text has no effect; Resolve turns
            // the layer before it flips it.
            def.layers.back().rotate = true;
        } else if (!ParseIntPair(tok, ',', def.layers.back().dx, def.layers.back().dy)) {
            Fail(where, "'" + tok + "' is not an offset DX,DY, 'h', 'v' or 'r' (layers are joined by '+')");
        }
    }
    // Together with the check for an empty right side, this guarantees at least one layer, which
    // Resolve needs to set the size of the picture.
    if (expectRef) Fail(where, "the layer list ends with '+'");
    AddDef(std::move(def));
}

void PixelArtLoader::AddClip(const Directive& directive, const Assignment& assignment) {
    const Where& where = directive.where;
    ClipDef clip;
    clip.where = where;
    clip.clip.name = directive.Qualify(directive.tokens[1]);
    for (const std::string& tok : assignment.options) {
        if (tok.rfind("fps=", 0) == 0) {
            if (!ParseFloat(std::string_view(tok).substr(4), clip.clip.fps) || clip.clip.fps <= 0.0f) {
                Fail(where, "fps '" + tok.substr(4) + "' is not a positive number");
            }
        } else if (tok == "loop") {
            clip.clip.loop = true;
        } else if (tok == "once") {
            clip.clip.loop = false;
        } else {
            Fail(where, "unknown @clip option '" + tok + "'");
        }
    }
    for (const std::string& tok : assignment.rhs) {
        if (!IsValidName(tok)) Fail(where, "'" + tok + "' is not a valid frame name");
        clip.clip.frames.push_back(ResolveRef(tok, clip.clip.name));
    }
    AddClipDef(std::move(clip));
}

void PixelArtLoader::AddVariant(const Directive& directive, const Assignment& assignment) {
    // @variant NEW = OLD FROM>TO ...
    const Where& where = directive.where;
    VariantDef variant;
    variant.where = where;
    // The prefixes are used without Qualify, so the current @group does not apply to them.
    variant.newPrefix = directive.tokens[1];
    variant.oldPrefix = assignment.rhs[0];
    if (!assignment.options.empty()) Fail(where, "@variant takes no options before '='");
    if (!IsValidName(variant.newPrefix) || !IsValidName(variant.oldPrefix))
        Fail(where, "@variant needs two valid names");
    // Refuses equal names as well as nesting either way, such as `hero_red = hero`, whose copies
    // would themselves lie under the prefix being copied.
    if (UnderPrefix(variant.newPrefix, variant.oldPrefix) ||
        UnderPrefix(variant.oldPrefix, variant.newPrefix)) {
        Fail(where, "a variant cannot lie inside the sprites it copies");
    }
    variant.colourMap.resize(static_cast<size_t>(palette_.Size()));
    // Starts as the identity, so colours that are not mentioned stay as they are, and the table
    // has an entry for each palette index.
    for (int c = 0; c < palette_.Size(); ++c) variant.colourMap[static_cast<size_t>(c)] = c;
    for (size_t t = 1; t < assignment.rhs.size(); ++t) {
        const std::string& tok = assignment.rhs[t];
        size_t arrow = tok.find('>');
        if (arrow == std::string::npos || arrow == 0 || arrow + 1 == tok.size()) {
            Fail(where, "colour mapping '" + tok + "' is not FROM>TO");
        }
        std::string from = tok.substr(0, arrow);
        std::string to = tok.substr(arrow + 1);
        auto fromIndex = palette_.IndexOfToken(from);
        auto toIndex = palette_.IndexOfToken(to);
        if (!fromIndex) Fail(where, "'" + from + "' is not in the palette " + palette_.File());
        if (!toIndex) Fail(where, "'" + to + "' is not in the palette " + palette_.File());
        // Each mapping refers to the original colours and is not chained: `a>b b>a` swaps the two.
        // A repeated FROM takes its last mapping.
        variant.colourMap[static_cast<size_t>(*fromIndex)] = *toIndex;
    }
    variants_.push_back(std::move(variant));
}

// Follows the base names of derived definitions to the declared one. The chain ends because Build
// derives a copy from a name that was already in the map.
bool PixelArtLoader::IsComposed(const Def& def, const std::map<std::string, Def, std::less<>>& defs) const {
    const Def* d = &def;
    while (d->kind == Def::Kind::Derived) d = &defs.at(d->base);
    return d->kind == Def::Kind::Compose;
}

// Gives the layers of a composition, or of a variant's copy of one, with names and colour maps
// adjusted for each variant on the way. The recursion reaches the declared composition first, so
// the variants apply from the oldest to the newest.
std::vector<PixelArtLoader::Layer> PixelArtLoader::EffectiveLayers(
    const Def& def, const std::map<std::string, Def, std::less<>>& defs) const {
    if (def.kind == Def::Kind::Compose) return def.layers;
    std::vector<Layer> layers = EffectiveLayers(defs.at(def.base), defs);
    for (Layer& layer : layers) {
        if (UnderPrefix(layer.ref, def.oldPrefix)) {
            // The copy under the new name is recoloured already, or is an override.
            layer.ref = Rebase(layer.ref, def.oldPrefix, def.newPrefix);
        } else if (layer.colourMap.empty()) {
            layer.colourMap = def.colourMap;
        } else {
            // Chains the maps, the earlier variant first: if the layer maps 1 to 2 and this
            // variant maps 2 to 3, the result maps 1 to 3.
            for (int& c : layer.colourMap) c = def.colourMap[static_cast<size_t>(c)];
        }
    }
    return layers;
}

// Produces the index image of one sprite, resolving what it is made of first. `done` caches
// finished images, so a shared part is built once, and `visiting` holds the names still in
// progress. The returned reference points into `done` and stays valid as more entries are added,
// because std::map does not move its elements.
const PixelArtLoader::Indexed& PixelArtLoader::Resolve(const std::string& name, const Where& usedAt,
                                                       const std::map<std::string, Def, std::less<>>& defs,
                                                       std::map<std::string, Indexed, std::less<>>& done,
                                                       std::set<std::string>& visiting) const {
    if (auto it = done.find(name); it != done.end()) return it->second;
    auto found = defs.find(name);
    if (found == defs.end()) Fail(usedAt, "unknown sprite '" + name + "'");
    const Def& def = found->second;
    // A name that is met again before it is finished is part of its own layers, directly or
    // through others; without this check the recursion would not end.
    if (!visiting.insert(name).second) Fail(def.where, "sprite '" + name + "' contains itself");

    Indexed out;
    if (def.kind == Def::Kind::Grid) {
        out.width = def.width;
        out.height = def.height;
        out.pixels = def.pixels;
        out.pivotX = def.pivot ? def.pivot->first : def.width * 0.5f;
        out.pivotY = def.pivot ? def.pivot->second : def.height * 0.5f;
        out.border = def.border;
    } else if (def.kind == Def::Kind::Derived && !IsComposed(def, defs)) {
        // A copy of a plain grid takes the base's finished image, with its pivot and border, and
        // changes just the indices. A copy of a composition must not take this path, or its
        // overridden layers would be ignored.
        out = Resolve(def.base, def.where, defs, done, visiting);
        for (int& p : out.pixels) p = def.colourMap[static_cast<size_t>(p)];
    } else {
        // A composition (declared, or a variant's copy rebuilt in its own folder).
        const Def* declared = &def;
        while (declared->kind == Def::Kind::Derived) declared = &defs.at(declared->base);
        std::vector<Layer> layers = EffectiveLayers(def, defs);
        // Errors in the layer list point at the @compose line, even when the sprite is a variant's
        // copy.
        const Where& where = declared->where;
        for (size_t l = 0; l < layers.size(); ++l) {
            const Layer& layer = layers[l];
            // Taken by value, since turning and recolouring below would otherwise alter the cached
            // image that other sprites use.
            Indexed part = Resolve(layer.ref, where, defs, done, visiting);
            if (layer.rotate) {
                Indexed turned = part;
                turned.width = part.height;
                turned.height = part.width;
                for (int y = 0; y < part.height; ++y) {
                    for (int x = 0; x < part.width; ++x) {
                        // Row y becomes a column counted from the right. In a part 3 wide and 2
                        // high, the top-left pixel goes to x = 2 - 1 - 0 = 1, y = 0, the top-right
                        // corner of the turned 2x3 picture.
                        turned.pixels[static_cast<size_t>(x) * turned.width + (part.height - 1 - y)] =
                            part.pixels[static_cast<size_t>(y) * part.width + x];
                    }
                }
                // The pivot is a point between pixel edges, not a pixel, so there is no -1: in the
                // same 3x2 part, the corner 0,0 moves to 2,0.
                turned.pivotX = part.height - part.pivotY;
                turned.pivotY = part.pivotX;
                part = std::move(turned);
            }
            if (!layer.colourMap.empty()) {
                for (int& p : part.pixels) p = layer.colourMap[static_cast<size_t>(p)];
            }
            // The first layer fixes the canvas before anything is drawn. Later layers do not
            // enlarge it; what falls outside is cut off.
            if (l == 0) {
                out.width = declared->sizeW > 0 ? declared->sizeW : part.width;
                out.height = declared->sizeH > 0 ? declared->sizeH : part.height;
                out.pixels.assign(static_cast<size_t>(out.width) * out.height, PixelArtPalette::kTransparent);
                out.pivotX = declared->pivot ? declared->pivot->first : part.pivotX + layer.dx;
                out.pivotY = declared->pivot ? declared->pivot->second : part.pivotY + layer.dy;
            }
            for (int y = 0; y < part.height; ++y) {
                int ty = layer.dy + y;
                if (ty < 0 || ty >= out.height) continue;
                // The flip mirrors where pixels are read from, not where they land, so DX,DY stays
                // the top-left corner of the flipped part. At width 4, column 0 of a horizontal
                // flip reads column 3.
                int sy = layer.flipV ? part.height - 1 - y : y;
                for (int x = 0; x < part.width; ++x) {
                    int tx = layer.dx + x;
                    if (tx < 0 || tx >= out.width) continue;
                    int sx = layer.flipH ? part.width - 1 - x : x;
                    int p = part.pixels[static_cast<size_t>(sy) * part.width + sx];
                    if (p != PixelArtPalette::kTransparent) out.pixels[static_cast<size_t>(ty) * out.width + tx] = p;
                }
            }
        }
    }
    // The name is no longer in progress, so a second layer using the same part is not mistaken for
    // a cycle.
    visiting.erase(name);
    return done.emplace(name, std::move(out)).first->second;
}

// Works on copies of the declarations, so the loader itself is not changed and the variants'
// additions stay local to this call.
PixelArtLibrary PixelArtLoader::Build() const {
    // Expand the variants, in declaration order, into copies of what they name.
    std::map<std::string, Def, std::less<>> defs = defs_;
    std::map<std::string, ClipDef, std::less<>> clips = clips_;
    for (const VariantDef& variant : variants_) {
        std::vector<Def> added;
        for (const auto& [name, def] : defs) {
            if (!UnderPrefix(name, variant.oldPrefix)) continue;
            std::string newName = Rebase(name, variant.oldPrefix, variant.newPrefix);
            auto existing = defs.find(newName);
            if (existing != defs.end()) {
                // Two variants that would make the same sprite are an error, whereas a sprite
                // declared by hand takes precedence over the copy.
                if (existing->second.kind == Def::Kind::Derived) {
                    Fail(variant.where, "sprite '" + newName + "' is already made by the variant at " +
                                            existing->second.where.file + " line " +
                                            std::to_string(existing->second.where.line));
                }
                continue;  // declared by hand: an override
            }
            Def copy;
            copy.kind = Def::Kind::Derived;
            copy.name = newName;
            copy.where = variant.where;
            // Only the name of the source is kept, not its pixels. Resolve follows it later, once
            // all variants are in the map.
            copy.base = name;
            copy.oldPrefix = variant.oldPrefix;
            copy.newPrefix = variant.newPrefix;
            copy.colourMap = variant.colourMap;
            added.push_back(std::move(copy));
        }
        std::vector<ClipDef> addedClips;
        for (const auto& [name, clip] : clips) {
            if (!UnderPrefix(name, variant.oldPrefix)) continue;
            std::string newName = Rebase(name, variant.oldPrefix, variant.newPrefix);
            // An existing clip is kept and this is no error, whether it was declared by hand or
            // made by an earlier variant.
            if (clips.count(newName)) continue;
            ClipDef copy = clip;
            copy.clip.name = newName;
            for (std::string& frame : copy.clip.frames) {
                // Frames outside OLD keep their name, so the copied clip shows those sprites in
                // their original colours.
                if (UnderPrefix(frame, variant.oldPrefix)) frame = Rebase(frame, variant.oldPrefix, variant.newPrefix);
            }
            addedClips.push_back(std::move(copy));
        }
        // A variant that adds nothing is refused, which catches a misspelt OLD, and also one that
        // only a later @variant would create.
        if (added.empty() && addedClips.empty()) {
            Fail(variant.where, "no sprite or clip is named '" + variant.oldPrefix + "' or lies under it");
        }
        // Added after the loops, so that they walk just the names that existed before this
        // variant. The next variant then sees these copies and can build on them.
        for (Def& def : added) {
            std::string name = def.name;
            defs.emplace(std::move(name), std::move(def));
        }
        for (ClipDef& clip : addedClips) {
            std::string name = clip.clip.name;
            clips.emplace(std::move(name), std::move(clip));
        }
    }

    std::map<std::string, Indexed, std::less<>> done;
    std::set<std::string> visiting;
    PixelArtLibrary library;
    // Any order works, since Resolve builds missing parts on demand. Walking the map in name order
    // also means that AddSprite inserts at the end each time.
    for (const auto& [name, def] : defs) {
        const Indexed& indexed = Resolve(name, def.where, defs, done, visiting);
        PixelArtSprite sprite;
        sprite.name = name;
        sprite.image = Image(indexed.width, indexed.height);
        for (size_t p = 0; p < indexed.pixels.size(); ++p) {
            const auto& entry = palette_.At(indexed.pixels[p]);
            std::copy(entry.rgba, entry.rgba + 4, sprite.image.pixels.begin() + static_cast<std::ptrdiff_t>(p * 4));
        }
        sprite.border = indexed.border;
        // Converts from pixels below the top edge to a fraction above the bottom edge, which
        // reverses y: in a sprite 16 high, a pivot at y=12 becomes 1 - 12/16 = 0.25.
        sprite.pivot = {indexed.width > 0 ? indexed.pivotX / indexed.width : 0.5f,
                        indexed.height > 0 ? 1.0f - indexed.pivotY / indexed.height : 0.5f};
        library.AddSprite(std::move(sprite));
    }
    for (const auto& [name, clip] : clips) {
        // Checked after the variants are expanded, so a clip may use frames that a variant
        // creates.
        for (const std::string& frame : clip.clip.frames) {
            if (!defs.count(frame)) Fail(clip.where, "clip '" + name + "' names an unknown sprite '" + frame + "'");
        }
        library.AddClip(clip.clip);
    }
    return library;
}

}  // namespace engine
