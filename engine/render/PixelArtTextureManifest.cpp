/*
 * Reads a JSON manifest that maps sprite names to PNG files, and turns it into texture records and
 * animation clips. Parse checks the JSON and stores the entries without touching the images.
 * Resolve then joins each path to a base folder and reads the image size from the PNG header, and
 * Clips builds one clip per sheet from those sizes. The first bad entry throws a DataError, so
 * callers get no partial result.
 */
#include "engine/render/PixelArtTextureManifest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// A manifest path must stay inside the base folder: relative, no "..".
bool IsSafeRelativePath(const std::string& text) {
    if (text.empty()) return false;
    fs::path path(text);
    // On Windows "C:x" and "/x" are not absolute, yet joining either to the base folder would
    // discard part or all of it, hence the two extra tests.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) return false;
    // Compares whole path components, so "a/../b.png" is refused while "a..b.png" passes.
    for (const fs::path& part : path) {
        if (part == "..") return false;
    }
    return true;
}

// PNG stores integers most significant byte first. Each byte is widened before its shift so that
// the top one cannot run into the sign bit of an int.
uint32_t ReadU32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

}  // namespace

int PixelArtTexture::FrameCount() const {
    // An image without a frame size counts as one frame, and the test also keeps the divisions
    // below from dividing by zero. A 64x32 sheet of 16x16 frames gives 4 * 2 = 8.
    if (frameWidth <= 0 || frameHeight <= 0 || width <= 0 || height <= 0) return 1;
    return (width / frameWidth) * (height / frameHeight);
}

std::string PixelArtTexture::FrameName(int index) const {
    // A sheet called "coin" yields "coin_0", "coin_1" and so on; for a single image the index is
    // ignored.
    return frameWidth > 0 ? name + "_" + std::to_string(index) : name;
}

PixelArtTextureManifest PixelArtTextureManifest::Parse(std::string_view text, const std::string& file) {
    json doc = JsonFile::Parse(text, file);
    // The order matters: indexing a JSON value that is neither an object nor null by key throws
    // the library's own error, and indexing a missing key would insert it.
    if (!doc.is_object() || !doc.contains("textures") || !doc["textures"].is_object()) {
        throw DataError(file, "textures", "expected an object mapping sprite names to files");
    }
    PixelArtTextureManifest manifest;
    manifest.file_ = file;
    for (const auto& [name, value] : doc["textures"].items()) {
        std::string where = "textures." + name;
        PixelArtTexture entry;
        entry.name = name;
        if (value.is_string()) {
            // The short form gives just a path, so frame size, fps and loop keep their defaults.
            entry.relativePath = value.get<std::string>();
        } else if (value.is_object()) {
            if (!value.contains("file") || !value["file"].is_string()) {
                throw DataError(file, where + ".file", "expected the texture's path");
            }
            entry.relativePath = value["file"].get<std::string>();
            if (value.contains("frame")) {
                const json& frame = value["frame"];
                // Size and type are tested before the values are read. Requiring both to be
                // positive also protects the remainder checks in Resolve: [16, 0] is refused here.
                if (!frame.is_array() || frame.size() != 2 || !frame[0].is_number_integer() ||
                    !frame[1].is_number_integer() || frame[0].get<int>() <= 0 || frame[1].get<int>() <= 0) {
                    throw DataError(file, where + ".frame", "expected [width, height] in pixels");
                }
                entry.frameWidth = frame[0].get<int>();
                entry.frameHeight = frame[1].get<int>();
            }
            if (value.contains("fps")) {
                if (!value["fps"].is_number() || value["fps"].get<float>() <= 0.0f) {
                    throw DataError(file, where + ".fps", "expected a positive number");
                }
                entry.fps = value["fps"].get<float>();
            }
            if (value.contains("loop")) {
                if (!value["loop"].is_boolean()) throw DataError(file, where + ".loop", "expected true or false");
                entry.loop = value["loop"].get<bool>();
            }
        } else {
            throw DataError(file, where, "expected a path or an object with \"file\"");
        }
        // Placed after both branches so that the short and the object form pass the same check.
        if (!IsSafeRelativePath(entry.relativePath)) {
            throw DataError(file, where, "path '" + entry.relativePath + "' must be relative and stay inside the base folder");
        }
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;  // json objects iterate in key order, so entries are sorted by name
}

PixelArtTextureManifest PixelArtTextureManifest::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DataError(path, "", "cannot read the texture manifest");
    std::stringstream buffer;
    buffer << in.rdbuf();
    return Parse(buffer.str(), path);
}

std::string PixelArtTextureManifest::BaseFolder(const std::string& override) {
    if (!override.empty()) return override;
    // The argument wins over the environment variable, which wins over the default. A variable
    // that is set but empty counts as unset.
    if (const char* env = std::getenv(kBaseFolderVariable); env != nullptr && *env != '\0') return env;
    return kDefaultBaseFolder;
}

std::vector<PixelArtTexture> PixelArtTextureManifest::Resolve(const std::string& baseFolder) const {
    std::vector<PixelArtTexture> out;
    out.reserve(entries_.size());
    for (const PixelArtTexture& entry : entries_) {
        // Works on a copy, so the stored entries stay as parsed and Resolve can run again with
        // another folder.
        PixelArtTexture resolved = entry;
        std::string where = "textures." + entry.name;
        resolved.path = (fs::path(baseFolder) / entry.relativePath).string();
        std::ifstream in(resolved.path, std::ios::binary);
        if (!in) throw DataError(file_, where, "missing texture file " + resolved.path);
        // The size sits in the IHDR chunk right after the 8-byte signature.
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        // gcount catches files shorter than 24 bytes. Bytes 0-7 hold the signature, 12-15 the
        // chunk type, 16-19 the width and 20-23 the height.
        if (in.gcount() != sizeof header || !std::equal(kSignature, kSignature + 8, header) ||
            std::string(reinterpret_cast<char*>(header + 12), 4) != "IHDR") {
            throw DataError(file_, where, "texture file " + resolved.path + " is not a PNG image");
        }
        resolved.width = static_cast<int>(ReadU32(header + 16));
        resolved.height = static_cast<int>(ReadU32(header + 20));
        // Parse sets both frame sides together, so a positive width implies a positive height. A
        // 64x30 image with 16x16 frames fails because 30 % 16 leaves 14.
        if (resolved.frameWidth > 0 &&
            (resolved.width % resolved.frameWidth != 0 || resolved.height % resolved.frameHeight != 0)) {
            throw DataError(file_, where + ".frame",
                            "texture file " + resolved.path + " is " + std::to_string(resolved.width) + "x" +
                                std::to_string(resolved.height) + ", not a whole number of frames");
        }
        out.push_back(std::move(resolved));
    }
    return out;
}

std::vector<PixelArtClip> PixelArtTextureManifest::Clips(const std::vector<PixelArtTexture>& resolved) {
    std::vector<PixelArtClip> clips;
    for (const PixelArtTexture& texture : resolved) {
        // Single images get no clip.
        if (texture.frameWidth <= 0) continue;
        PixelArtClip clip;
        clip.name = texture.name;
        clip.fps = texture.fps;
        clip.loop = texture.loop;
        // Uses the same FrameName as any other caller should, so clip frames match the names given
        // to the sheet's images.
        for (int i = 0; i < texture.FrameCount(); ++i) clip.frames.push_back(texture.FrameName(i));
        clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace engine
