/*
 * Turns the JSON text of a Tiled map into a Tilemap, or throws a DataError that names the file and
 * the JSON path of the bad value. TilemapLoader::Parse checks the root, fills the map's size and
 * properties, then gives a MapReader references to the map's tileset and layer lists. Tilesets are
 * read and sorted before layers, because the tile ids in layers and objects are looked up in that
 * sorted list. A tileset in its own file gets a second TiledReader, so errors inside it name that
 * file. Groups are flattened on the way: only their visibility, opacity and offset live on, in
 * their children.
 */
#include "engine/render/TilemapLoader.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/render/Tilemap.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// Field access with JSON-pointer paths in every message, for one file (a map or a tileset).
/// Tiled writes many fields the engine does not use; unknown fields are ignored.
class TiledReader {
public:
    explicit TiledReader(std::string file) : file_(std::move(file)) {}

    const std::string& File() const { return file_; }

    // Throws in every case, so code after a failed check can rely on the value it tested. The root
    // has an empty path, which is shown as "/".
    [[noreturn]] void Fail(const std::string& where, const std::string& problem) const {
        throw DataError(file_, where.empty() ? "/" : where, problem);
    }

    Json Parse(std::string_view text) const {
        return JsonFile::Parse(text, file_);
    }

    void ExpectObject(const Json& node, const std::string& path) const {
        if (!node.is_object()) Fail(path, fmt::format("expected an object, found {}", node.type_name()));
    }
    void ExpectArray(const Json& node, const std::string& path) const {
        if (!node.is_array()) Fail(path, fmt::format("expected an array, found {}", node.type_name()));
    }

    // Gives nullptr only for an absent key. A key that holds null yields a pointer to a null
    // value, which the typed readers below then refuse. The pointer leads into `object`, so it
    // must not outlive the document.
    const Json* Optional(const Json& object, const char* key) const {
        auto it = object.find(key);
        return it == object.end() ? nullptr : &*it;
    }
    // The error carries the path of the parent object, since a missing field has no place of its
    // own.
    const Json& Required(const Json& object, const std::string& path, const char* key) const {
        auto it = object.find(key);
        if (it == object.end()) Fail(path, fmt::format("missing field \"{}\"", key));
        return *it;
    }

    // Without a fallback the field is required. The fallback covers absence only: a field that is
    // present with the wrong type still fails, as in the other typed readers. A number written as
    // 5.0 is a float to the JSON library and is refused here.
    int Int(const Json& object, const std::string& path, const char* key, std::optional<int> fallback = {}) const {
        const Json* v = Optional(object, key);
        if (!v) {
            if (fallback) return *fallback;
            Fail(path, fmt::format("missing field \"{}\"", key));
        }
        if (!v->is_number_integer()) Fail(path + "/" + key, fmt::format("expected an integer, found {}", v->type_name()));
        long long value = v->get<long long>();
        // Compared while still 64 bits wide, so 3000000000 is refused instead of being narrowed to
        // some other int. The smallest int, -2147483648, is refused as well.
        if (value < -2147483647LL || value > 2147483647LL) Fail(path + "/" + key, "the number is out of range");
        return static_cast<int>(value);
    }
    // Has no fallback, so the field must be present. Zero is refused along with negatives because
    // some sizes read here become divisors, such as the map width when a cell position is worked
    // out.
    int PositiveInt(const Json& object, const std::string& path, const char* key) const {
        int value = Int(object, path, key);
        if (value <= 0) Fail(path + "/" + key, fmt::format("must be greater than 0, found {}", value));
        return value;
    }
    // Integers are accepted too, since a coordinate without a fraction may be written as plain 32.
    float Float(const Json& object, const std::string& path, const char* key, std::optional<float> fallback = {}) const {
        const Json* v = Optional(object, key);
        if (!v) {
            if (fallback) return *fallback;
            Fail(path, fmt::format("missing field \"{}\"", key));
        }
        if (!v->is_number()) Fail(path + "/" + key, fmt::format("expected a number, found {}", v->type_name()));
        return v->get<float>();
    }
    bool Bool(const Json& object, const std::string& path, const char* key, bool fallback) const {
        const Json* v = Optional(object, key);
        if (!v) return fallback;
        if (!v->is_boolean()) Fail(path + "/" + key, fmt::format("expected true or false, found {}", v->type_name()));
        return v->get<bool>();
    }
    // A string that is present but empty counts as a value: it is returned, and the fallback is
    // not used.
    std::string String(const Json& object, const std::string& path, const char* key,
                       std::optional<std::string> fallback = {}) const {
        const Json* v = Optional(object, key);
        if (!v) {
            if (fallback) return *fallback;
            Fail(path, fmt::format("missing field \"{}\"", key));
        }
        if (!v->is_string()) Fail(path + "/" + key, fmt::format("expected a string, found {}", v->type_name()));
        return v->get<std::string>();
    }

private:
    std::string file_;
};

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Converts the "properties" array of any owner, and gives an empty set when there is none. The
// declared type decides which of text, number and boolean is filled; the other two keep their
// defaults. Entries stay in file order, and a repeated name is not refused.
TilemapProperties ReadProperties(const TiledReader& r, const Json& owner, const std::string& path) {
    TilemapProperties properties;
    const Json* list = r.Optional(owner, "properties");
    if (!list) return properties;
    std::string at = path + "/properties";
    r.ExpectArray(*list, at);
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& p = (*list)[i];
        std::string pat = fmt::format("{}/{}", at, i);
        r.ExpectObject(p, pat);
        TilemapProperty property;
        property.name = r.String(p, pat, "name");
        // An entry without a type is taken as a string, so its value must then be a JSON string.
        std::string type = r.String(p, pat, "type", "string");
        const Json& value = r.Required(p, pat, "value");
        // Always throws, so the get calls after the checks below run only on a value of the right
        // JSON kind.
        auto wrong = [&](const char* expected) {
            r.Fail(pat + "/value", fmt::format("property {} of type {} needs {}, found {}", Quote(property.name), type,
                                               expected, value.type_name()));
        };
        if (type == "string" || type == "file" || type == "color") {
            property.type = type == "string" ? TilemapPropertyType::String
                            : type == "file" ? TilemapPropertyType::File
                                             : TilemapPropertyType::Color;
            if (!value.is_string()) wrong("a string");
            property.text = value.get<std::string>();
        } else if (type == "int" || type == "object") {
            property.type = type == "int" ? TilemapPropertyType::Int : TilemapPropertyType::Object;
            if (!value.is_number_integer()) wrong("an integer");
            // Kept as a double, which holds whole numbers exactly up to 2^53, well past the range
            // of an int.
            property.number = static_cast<double>(value.get<long long>());
        } else if (type == "float") {
            property.type = TilemapPropertyType::Float;
            if (!value.is_number()) wrong("a number");
            property.number = value.get<double>();
        } else if (type == "bool") {
            property.type = TilemapPropertyType::Bool;
            if (!value.is_boolean()) wrong("true or false");
            property.boolean = value.get<bool>();
        } else if (type == "class") {
            property.type = TilemapPropertyType::Class;
            if (!value.is_object()) wrong("an object");
            // The members of a class value are not unpacked; they are kept as JSON text, nested
            // values included.
            property.text = value.dump();
        } else {
            r.Fail(pat + "/type", "unknown property type " + Quote(type));
        }
        properties.Add(std::move(property));
    }
    return properties;
}

// Serves both the image of a sheet and the images of single collection tiles, so the two are named
// by the same rule.
std::string SpriteNameFor(const TilemapLoadOptions& options, const std::string& image) {
    return options.spriteNameForImage ? options.spriteNameForImage(image) : TilemapLoader::DefaultSpriteName(image);
}

/// Reads a tileset object (embedded in a map, or the root of a .tsj file) without its firstgid.
TilemapTileset ReadTileset(const TiledReader& r, const Json& t, const std::string& path,
                           const TilemapLoadOptions& options) {
    r.ExpectObject(t, path);
    // Only a string that names something else is refused. A tileset embedded in a map may have no
    // type, so absence is accepted; the test catches a source that points at, say, a map file.
    if (const Json* type = r.Optional(t, "type"); type && type->is_string() && type->get<std::string>() != "tileset") {
        r.Fail(path + "/type", "expected a tileset, found " + Quote(type->get<std::string>()));
    }
    TilemapTileset ts;
    ts.name = r.String(t, path, "name", "");
    ts.tileWidth = r.PositiveInt(t, path, "tilewidth");
    ts.tileHeight = r.PositiveInt(t, path, "tileheight");
    ts.tileCount = r.Int(t, path, "tilecount");
    if (ts.tileCount < 0) r.Fail(path + "/tilecount", "must not be negative");
    ts.margin = r.Int(t, path, "margin", 0);
    ts.spacing = r.Int(t, path, "spacing", 0);
    ts.properties = ReadProperties(r, t, path);
    if (const Json* offset = r.Optional(t, "tileoffset")) {
        r.ExpectObject(*offset, path + "/tileoffset");
        ts.tileOffset = {r.Float(*offset, path + "/tileoffset", "x", 0.0f), r.Float(*offset, path + "/tileoffset", "y", 0.0f)};
    }
    ts.image = r.String(t, path, "image", "");
    // A tileset with an image is a sheet cut into a grid, so the image size and a column count are
    // needed. Without an image the tiles bring their own, and columns may stay 0.
    if (!ts.image.empty()) {
        ts.spriteName = SpriteNameFor(options, ts.image);
        ts.imageWidth = r.PositiveInt(t, path, "imagewidth");
        ts.imageHeight = r.PositiveInt(t, path, "imageheight");
        // The columns that fit, used when the file gives none. Spacing is added once because the
        // last column has none after it: a 69 pixel image with margin 1, spacing 1 and 16 pixel
        // tiles gives (69 - 2 + 1) / 17 = 4. An image narrower than a tile still counts as one
        // column.
        int fit = std::max(1, (ts.imageWidth - 2 * ts.margin + ts.spacing) / (ts.tileWidth + ts.spacing));
        ts.columns = r.Int(t, path, "columns", fit);
        if (ts.columns <= 0) r.Fail(path + "/columns", "must be greater than 0 for a tileset with an image");
    } else {
        ts.columns = r.Int(t, path, "columns", 0);
    }

    // For a sheet this list only adds data to some of its tiles, so it may be short or absent. For
    // a collection it is the set of tiles itself.
    if (const Json* tiles = r.Optional(t, "tiles")) {
        std::string at = path + "/tiles";
        r.ExpectArray(*tiles, at);
        for (size_t i = 0; i < tiles->size(); ++i) {
            const Json& tj = (*tiles)[i];
            std::string tat = fmt::format("{}/{}", at, i);
            r.ExpectObject(tj, tat);
            TilemapTile tile;
            tile.id = r.Int(tj, tat, "id");
            if (tile.id < 0) r.Fail(tat + "/id", "must not be negative");
            // The ids of a sheet run from 0 to tileCount - 1. A collection may have gaps in its
            // ids, so its highest id can exceed the count and is not limited here.
            if (!ts.IsImageCollection() && tile.id >= ts.tileCount) {
                r.Fail(tat + "/id", fmt::format("tile {} is beyond the tileset's {} tiles", tile.id, ts.tileCount));
            }
            // "type" wins over "class". The inner call runs in either case, so a class that is not
            // a string fails even beside a good type.
            tile.type = r.String(tj, tat, "type", r.String(tj, tat, "class", ""));
            tile.properties = ReadProperties(r, tj, tat);
            tile.image = r.String(tj, tat, "image", "");
            if (!tile.image.empty()) {
                tile.spriteName = SpriteNameFor(options, tile.image);
                tile.imageWidth = r.PositiveInt(tj, tat, "imagewidth");
                tile.imageHeight = r.PositiveInt(tj, tat, "imageheight");
            } else if (ts.IsImageCollection()) {
                r.Fail(tat, "a tile of an image collection needs an \"image\"");
            }
            if (const Json* frames = r.Optional(tj, "animation")) {
                std::string aat = tat + "/animation";
                r.ExpectArray(*frames, aat);
                for (size_t f = 0; f < frames->size(); ++f) {
                    std::string fat = fmt::format("{}/{}", aat, f);
                    r.ExpectObject((*frames)[f], fat);
                    TilemapAnimationFrame frame;
                    frame.tileId = r.Int((*frames)[f], fat, "tileid");
                    int ms = r.Int((*frames)[f], fat, "duration");
                    if (ms <= 0) r.Fail(fat + "/duration", "must be greater than 0 milliseconds");
                    // Milliseconds become seconds: 250 is stored as 0.25.
                    frame.duration = static_cast<float>(ms) / 1000.0f;
                    tile.animation.push_back(frame);
                }
            }
            ts.tiles.push_back(std::move(tile));
        }
    }
    // The sort serves two later steps: the duplicate test below compares neighbours only, and
    // IdSpan takes the last tile as the one with the highest id.
    std::sort(ts.tiles.begin(), ts.tiles.end(), [](const TilemapTile& a, const TilemapTile& b) { return a.id < b.id; });
    for (size_t i = 1; i < ts.tiles.size(); ++i) {
        if (ts.tiles[i].id == ts.tiles[i - 1].id) r.Fail(path + "/tiles", fmt::format("tile {} is listed twice", ts.tiles[i].id));
    }
    // Animation frames must name tiles this tileset has.
    for (size_t i = 0; i < ts.tiles.size(); ++i) {
        // This needs a second pass, because a frame may name a tile that is listed after the
        // animated one.
        for (const TilemapAnimationFrame& f : ts.tiles[i].animation) {
            if (!ts.HasTile(f.tileId)) {
                r.Fail(path + "/tiles", fmt::format("the animation of tile {} shows tile {}, which the tileset does not have",
                                                    ts.tiles[i].id, f.tileId));
            }
        }
    }
    return ts;
}

/// One past the highest local id a tileset covers.
int IdSpan(const TilemapTileset& ts) {
    // A collection with ids 0, 3 and 7 spans 8 although it has three tiles, so the last tile
    // decides, which relies on the sort in ReadTileset. firstGid plus the span is the first id
    // free for the next tileset.
    if (!ts.IsImageCollection()) return ts.tileCount;
    return ts.tiles.empty() ? 0 : ts.tiles.back().id + 1;
}

// Turns the DataError of a failed read into a flag and a message, so that the caller can report it
// at the map's "source" field, where the wrong path is written. `problem` is set only on failure,
// and exceptions of other types pass through.
std::string ReadFileText(const fs::path& path, bool& ok, std::string& problem) {
    try {
        ok = true;
        return JsonFile::ReadText(path.string());
    } catch (const DataError& error) {
        ok = false;
        problem = error.what();
        return {};
    }
}

// Fills the tileset and layer lists of a map under construction. The reader, the options and both
// lists are held by reference and must outlive this object, while width and height are copies and
// must be known when it is made. Until ReadTilesets has run, TilesetFor finds nothing, so
// ReadLayers would refuse every tile that is not empty.
struct MapReader {
    const TiledReader& r;
    const TilemapLoadOptions& options;
    std::vector<TilemapTileset>& tilesets;
    std::vector<TilemapLayer>& layers;
    int width;
    int height;

    /// The tileset covering a global id (without flags), or nullptr.
    const TilemapTileset* TilesetFor(uint32_t id) const {
        // Keeps the last tileset that starts at or before the id, which is right only while the
        // list is sorted by firstGid. With first ids 1 and 101, id 100 gives the first tileset and
        // 101 the second. An id past the end of the last tileset still returns that one, so
        // callers must also ask HasTile.
        const TilemapTileset* found = nullptr;
        for (const TilemapTileset& ts : tilesets) {
            if (static_cast<uint32_t>(ts.firstGid) <= id) found = &ts;
        }
        return found;
    }

    /// Whether a tile id (with its flip flags) is empty or names a tile of a tileset; CheckGid
    /// says what is wrong with one that does not.
    bool GidValid(uint32_t raw) const {
        // The flip flags share the number with the id, so they are masked off before it is
        // compared with any firstGid.
        const uint32_t id = raw & Tilemap::kGidMask;
        if (id == 0) return true;
        const TilemapTileset* ts = TilesetFor(id);
        return ts && ts->HasTile(static_cast<int>(id) - ts->firstGid);
    }

    // Goes through the same steps as GidValid, but throws with the reason. The two must agree:
    // ReadTileData stores the id when this returns, so a case that only GidValid refused would end
    // up in the layer.
    void CheckGid(uint32_t raw, const std::string& path, const std::string& what) const {
        uint32_t id = raw & Tilemap::kGidMask;
        if (id == 0) return;
        const TilemapTileset* ts = TilesetFor(id);
        if (!ts) {
            r.Fail(path, fmt::format("tile id {} {} is in no tileset{}", id, what,
                                     tilesets.empty() ? " (the map has no tilesets)" : ""));
        }
        int local = static_cast<int>(id) - ts->firstGid;
        if (!ts->HasTile(local)) {
            r.Fail(path, fmt::format("tile id {} {} is out of range: tileset {} (first id {}) has no tile {}", id, what,
                                     Quote(ts->name), ts->firstGid, local));
        }
    }

    // Only x and y are required; size and rotation default to 0, and an object is visible unless
    // the file says otherwise. Positions stay in map pixels and do not include the offset of the
    // layer.
    TilemapObject ReadObject(const Json& o, const std::string& path, const std::string& layerName) const {
        r.ExpectObject(o, path);
        // Tested before the other fields, because such an object leaves out what it takes from its
        // template, and reading on would quietly fill the gaps with defaults.
        if (r.Optional(o, "template")) {
            r.Fail(path + "/template", "objects made from Tiled templates (.tx) are not supported; detach them in Tiled");
        }
        TilemapObject object;
        object.id = r.Int(o, path, "id", 0);
        object.name = r.String(o, path, "name", "");
        object.type = r.String(o, path, "type", r.String(o, path, "class", ""));
        object.x = r.Float(o, path, "x");
        object.y = r.Float(o, path, "y");
        object.width = r.Float(o, path, "width", 0.0f);
        object.height = r.Float(o, path, "height", 0.0f);
        object.rotation = r.Float(o, path, "rotation", 0.0f);
        object.visible = r.Bool(o, path, "visible", true);
        object.point = r.Bool(o, path, "point", false);
        object.ellipse = r.Bool(o, path, "ellipse", false);
        object.properties = ReadProperties(r, o, path);
        object.layerName = layerName;
        // Both shapes put their corners in the same list; the polyline flag tells an open line
        // from a closed polygon.
        for (const char* key : {"polygon", "polyline"}) {
            const Json* points = r.Optional(o, key);
            if (!points) continue;
            std::string pat = path + "/" + key;
            r.ExpectArray(*points, pat);
            for (size_t i = 0; i < points->size(); ++i) {
                std::string at = fmt::format("{}/{}", pat, i);
                r.ExpectObject((*points)[i], at);
                object.polygon.push_back({r.Float((*points)[i], at, "x"), r.Float((*points)[i], at, "y")});
            }
            object.polyline = std::string(key) == "polyline";
        }
        if (const Json* gid = r.Optional(o, "gid")) {
            // The JSON library marks integers of 0 or more as unsigned, so -1 and 2.5 both stop
            // here. Int would not do for this field: Tiled keeps flip flags in the top bits, so
            // the number of a flipped tile can exceed 2147483647.
            if (!gid->is_number_unsigned() || gid->get<uint64_t>() > 0xFFFFFFFFull) {
                r.Fail(path + "/gid", fmt::format("expected a tile id, found {}", gid->dump()));
            }
            object.gid = static_cast<uint32_t>(gid->get<uint64_t>());
            CheckGid(object.gid, path + "/gid", "of object " + Quote(object.name));
            // Tiled places tile objects by their bottom-left corner; keep every box top-left.
            object.y -= object.height;
        }
        return object;
    }

    // Adds layers depth first in file order. The order matters beyond this class, since
    // TilemapRenderer derives a layer's sorting order from its index in the list.
    void ReadLayers(const Json& list, const std::string& path, bool parentVisible, float parentOpacity, Vec2 parentOffset) {
        r.ExpectArray(list, path);
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& l = list[i];
            std::string at = fmt::format("{}/{}", path, i);
            r.ExpectObject(l, at);
            TilemapLayer layer;
            std::string type = r.String(l, at, "type");
            layer.id = r.Int(l, at, "id", 0);
            layer.name = r.String(l, at, "name", "");
            layer.type = r.String(l, at, "class", "");
            // Inherited values are folded in here, so nothing needs to know the group later. A
            // layer of opacity 0.5 in a group of 0.5 ends at 0.25, offsets add up, and a hidden
            // group hides all layers inside it.
            layer.visible = parentVisible && r.Bool(l, at, "visible", true);
            layer.opacity = parentOpacity * r.Float(l, at, "opacity", 1.0f);
            layer.offset = parentOffset + Vec2{r.Float(l, at, "offsetx", 0.0f), r.Float(l, at, "offsety", 0.0f)};
            layer.properties = ReadProperties(r, l, at);
            if (type == "group") {
                // The combined values of the group become the parent values of its children. The
                // group gets no entry in the list, and its name, class and properties are dropped.
                ReadLayers(r.Required(l, at, "layers"), at + "/layers", layer.visible, layer.opacity, layer.offset);
                continue;
            }
            if (type == "tilelayer") {
                ReadTileData(l, at, layer);
            } else if (type == "objectgroup") {
                layer.kind = TilemapLayerType::Object;
                const Json& objects = r.Required(l, at, "objects");
                r.ExpectArray(objects, at + "/objects");
                for (size_t o = 0; o < objects.size(); ++o) {
                    layer.objects.push_back(ReadObject(objects[o], fmt::format("{}/objects/{}", at, o), layer.name));
                }
            } else if (type == "imagelayer") {
                // Only the fields shared by all layers are kept; the picture of an image layer is
                // not read.
                layer.kind = TilemapLayerType::Image;
            } else {
                r.Fail(at + "/type", "unknown layer type " + Quote(type));
            }
            layers.push_back(std::move(layer));
        }
    }

    // Takes one storage form only: a plain array of ids, row by row from the top left. Chunks,
    // encoding and compression are tested before the size and the data, so a map saved in another
    // form gets advice on how to save it rather than a type error at "data".
    void ReadTileData(const Json& l, const std::string& at, TilemapLayer& layer) const {
        layer.kind = TilemapLayerType::Tile;
        if (r.Optional(l, "chunks")) r.Fail(at + "/chunks", "infinite maps (chunked layers) are not supported");
        std::string encoding = r.String(l, at, "encoding", "csv");
        if (encoding != "csv") {
            r.Fail(at + "/encoding", "tile layer encoding " + Quote(encoding) +
                                         " is not supported; save the map with the tile layer format CSV");
        }
        // An empty compression string means that the data is not compressed, so it is let through.
        if (r.Optional(l, "compression") && !r.String(l, at, "compression").empty()) {
            r.Fail(at + "/compression", "compressed tile layers are not supported; use the tile layer format CSV");
        }
        layer.width = r.Int(l, at, "width");
        layer.height = r.Int(l, at, "height");
        // Cell positions are worked out from the map's width for all layers, so a layer of another
        // size cannot be taken.
        if (layer.width != width || layer.height != height) {
            r.Fail(at, fmt::format("layer {} is {} x {} tiles but the map is {} x {}", Quote(layer.name), layer.width,
                                   layer.height, width, height));
        }
        const Json& data = r.Required(l, at, "data");
        r.ExpectArray(data, at + "/data");
        // Both sides are widened before the multiplication, so the product is not computed as an
        // int.
        size_t expected = static_cast<size_t>(width) * static_cast<size_t>(height);
        if (data.size() != expected) {
            r.Fail(at + "/data", fmt::format("layer {} has {} tile ids, expected {} ({} x {})", Quote(layer.name),
                                             data.size(), expected, width, height));
        }
        layer.data.reserve(expected);
        // A map holds tens of thousands of cells: the path and the cell are only spelled out for
        // the one that fails.
        for (size_t i = 0; i < data.size(); ++i) {
            const Json& v = data[i];
            const bool isId = v.is_number_unsigned() && v.get<uint64_t>() <= 0xFFFFFFFFull;
            // The 0 used for a value that is no id is never stored, because that case fails below.
            const uint32_t raw = isId ? static_cast<uint32_t>(v.get<uint64_t>()) : 0;
            if (!isId || !GidValid(raw)) {
                const std::string where = fmt::format("{}/data/{}", at, i);
                if (!isId)
                    r.Fail(where,
                           fmt::format("expected a tile id (an integer of 0 or more), found {}", v.dump()));
                // Entry 45 of a map 20 cells wide is reported as cell (45 % 20, 45 / 20) = (5, 2).
                CheckGid(raw, where,
                         fmt::format("at cell ({}, {}) of layer {}", static_cast<int>(i) % width,
                                     static_cast<int>(i) / width, Quote(layer.name)));
            }
            // Stored with its flip flags, which TilemapRenderer needs to orient the tile.
            layer.data.push_back(raw);
        }
    }

    // Reads each tileset, embedded or from its own file, then sorts them and refuses overlapping
    // id ranges, both of which TilesetFor depends on. The first id is always taken from the map's
    // entry, since one tileset file can start at different ids in different maps.
    void ReadTilesets(const Json& list, const std::string& path) {
        r.ExpectArray(list, path);
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& t = list[i];
            std::string at = fmt::format("{}/{}", path, i);
            r.ExpectObject(t, at);
            int firstGid = r.PositiveInt(t, at, "firstgid");
            TilemapTileset ts;
            if (r.Optional(t, "source")) {
                std::string source = r.String(t, at, "source");
                // The source is relative to the folder of the map file, not to the working
                // directory: maps/town.tmj with ../tiles/a.tsj gives maps/../tiles/a.tsj. An
                // absolute source replaces the folder altogether.
                fs::path resolved = fs::path(r.File()).parent_path() / source;
                std::string ext = resolved.extension().string();
                if (ext == ".tsx") {
                    r.Fail(at + "/source", "tileset " + Quote(source) +
                                               " is in Tiled's XML format; export it as JSON (.tsj) and point the map at that");
                }
                bool ok = false;
                std::string problem;
                std::string text = ReadFileText(resolved, ok, problem);
                if (!ok) r.Fail(at + "/source", "cannot open tileset " + Quote(source) + " (" + problem + ")");
                // Starts again with an empty base path, so that messages name the tileset file and
                // give paths from its root.
                TiledReader tilesetReader(resolved.string());
                ts = ReadTileset(tilesetReader, tilesetReader.Parse(text), "", options);
                ts.source = resolved.string();
            } else {
                ts = ReadTileset(r, t, at, options);
            }
            ts.firstGid = firstGid;
            tilesets.push_back(std::move(ts));
        }
        std::stable_sort(tilesets.begin(), tilesets.end(),
                         [](const TilemapTileset& a, const TilemapTileset& b) { return a.firstGid < b.firstGid; });
        for (size_t i = 1; i < tilesets.size(); ++i) {
            const TilemapTileset& before = tilesets[i - 1];
            // A tileset that starts at 1 and spans 100 ids covers 1 to 100, so the next may start
            // at 101 but not at 100. Comparing neighbours is enough once the list is sorted. Gaps
            // between ranges are allowed.
            if (before.firstGid + IdSpan(before) > tilesets[i].firstGid) {
                r.Fail(path, fmt::format("tilesets {} and {} overlap: ids {} to {} and from {}", Quote(before.name),
                                         Quote(tilesets[i].name), before.firstGid, before.firstGid + IdSpan(before) - 1,
                                         tilesets[i].firstGid));
            }
        }
    }
};

}  // namespace

// Only the last extension is cut, so "grass.v2.png" gives "grass.v2". Images of the same name in
// different folders get the same sprite name; spriteNameForImage can tell them apart.
std::string TilemapLoader::DefaultSpriteName(const std::string& imagePath) {
    return fs::path(imagePath).stem().string();
}

// The map is handed out only after everything has been read, so an error on the way leaves no
// half-filled map behind. "layers" must be present, but "tilesets" may be missing as long as no
// cell or object names a tile.
std::shared_ptr<const Tilemap> TilemapLoader::Parse(std::string_view text, const std::string& fileName,
                                                    const TilemapLoadOptions& options) {
    TiledReader r(fileName);
    Json root = r.Parse(text);
    r.ExpectObject(root, "");
    // A missing type is accepted; the test gives a clear message when, say, a tileset file is
    // passed as a map.
    if (const Json* type = r.Optional(root, "type"); type && type->is_string() && type->get<std::string>() != "map") {
        r.Fail("/type", "expected a Tiled map, found a " + Quote(type->get<std::string>()) + " file");
    }
    std::string orientation = r.String(root, "", "orientation");
    if (orientation != "orthogonal") {
        r.Fail("/orientation", "orientation " + Quote(orientation) + " is not supported (only orthogonal maps are)");
    }
    if (r.Bool(root, "", "infinite", false)) r.Fail("/infinite", "infinite maps are not supported; make the map finite in Tiled");

    auto map = std::make_shared<Tilemap>();
    map->sourceName_ = fileName;
    map->width_ = r.PositiveInt(root, "", "width");
    map->height_ = r.PositiveInt(root, "", "height");
    map->tileWidth_ = r.PositiveInt(root, "", "tilewidth");
    map->tileHeight_ = r.PositiveInt(root, "", "tileheight");
    map->properties_ = ReadProperties(r, root, "");

    MapReader reader{r, options, map->tilesets_, map->layers_, map->width_, map->height_};
    // Tilesets first, whatever the key order, so layer ids can be checked as they are read.
    if (const Json* tilesets = r.Optional(root, "tilesets")) reader.ReadTilesets(*tilesets, "/tilesets");
    reader.ReadLayers(r.Required(root, "", "layers"), "/layers", true, 1.0f, {});
    return map;
}

}  // namespace engine
