#include "engine/render/ArtCache.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/BinaryReader.h"
#include "engine/core/BinaryWriter.h"
#include "engine/core/ContentHash.h"
#include "engine/core/FileKind.h"
#include "engine/core/Log.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/storage/StoragePaths.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'I', 'S', 'L', 'E', 'A', 'R', 'T', '\0'};
// Raised whenever the layout of the file changes.
constexpr uint32_t kFormatVersion = 1;

/// What precedes the contents. The key is checked before the checksum, so a file built from
/// other sources is turned away without reading it through.
struct FileHeader {
    char magic[8];
    uint32_t version;
    uint32_t reserved;
    uint64_t key;
    uint64_t contentSize;
    uint64_t checksum;  // of the contents
};

// Far more than the art of any game this size; a larger file is not one this game wrote.
constexpr uintmax_t kLargestFile = 256u << 20;

/// The file's bytes; nothing when it does not exist, a problem in `problem` when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string& problem) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return std::nullopt;
    // Looked at before opening: opening a named pipe would wait for a writer for ever.
    const std::string notAFile = FileKind::WhyNotARegularFile(path);
    if (!notAFile.empty()) {
        problem = "it " + notAFile;
        return std::nullopt;
    }
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        problem = std::string("it cannot be opened: ") + std::strerror(errno);
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kLargestFile) {
        problem = error ? "its size cannot be read: " + error.message() : "it is far too large";
        return std::nullopt;
    }
    std::string bytes(static_cast<size_t>(size), '\0');
    if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size()) {
        problem = "it could not be read through";
        return std::nullopt;
    }
    return bytes;
}

// --- Writing ------------------------------------------------------------------------------

void PutRect(BinaryWriter& out, const IntRect& r) {
    out.Put<int32_t>(r.x);
    out.Put<int32_t>(r.y);
    out.Put<int32_t>(r.width);
    out.Put<int32_t>(r.height);
}

/// A page's pixels in use as runs: the number of blank (all-zero) pixels, the number of pixels
/// that follow them up to the next blank one, and those pixels, over and over. Most of an atlas
/// page is blank, so this keeps the file (and the time to read and check it) to a quarter.
void PutPixels(BinaryWriter& out, const uint8_t* pixels, size_t count) {
    auto blank = [pixels](size_t i) {
        uint32_t value;
        std::memcpy(&value, pixels + 4 * i, sizeof value);
        return value == 0;
    };
    for (size_t i = 0; i < count;) {
        const size_t blankStart = i;
        while (i < count && blank(i)) ++i;
        const size_t drawnStart = i;
        while (i < count && !blank(i)) ++i;
        out.Put<uint32_t>(static_cast<uint32_t>(drawnStart - blankStart));
        out.Put<uint32_t>(static_cast<uint32_t>(i - drawnStart));
        out.Bytes(pixels + 4 * drawnStart, 4 * (i - drawnStart));
    }
}

void PutAtlas(BinaryWriter& out, const SpriteAtlas& atlas) {
    out.Put<int32_t>(atlas.PageSize());
    out.Put<uint32_t>(static_cast<uint32_t>(atlas.PageCount()));
    for (int i = 0; i < atlas.PageCount(); ++i) {
        const Image& image = atlas.PageImage(i);
        const SpriteAtlas::PagePacking packing = atlas.Packing(i);
        out.Put<int32_t>(image.width);
        out.Put<int32_t>(image.height);
        out.Put<int32_t>(packing.shelfY);
        out.Put<int32_t>(packing.shelfHeight);
        out.Put<int32_t>(packing.cursorX);
        // Only the rows in use: the rest of the page is still blank.
        PutPixels(out, image.pixels.data(), static_cast<size_t>(packing.UsedHeight()) * image.width);
    }
    const std::vector<const Sprite*> sprites = atlas.Sprites();
    out.Put<uint32_t>(static_cast<uint32_t>(sprites.size()));
    for (const Sprite* sprite : sprites) {
        out.PutString(sprite->name);
        out.Put<int32_t>(sprite->page);
        PutRect(out, sprite->rect);
        out.Put(sprite->pivot.x);
        out.Put(sprite->pivot.y);
        out.Put(sprite->pixelsPerUnit);
        PutRect(out, {sprite->borderLeft, sprite->borderTop, sprite->borderRight, sprite->borderBottom});
    }
}

/// The library without pictures (ArtLoader keeps them in the atlas only).
void PutLibrary(BinaryWriter& out, const PixelArtLibrary& library) {
    out.Put<uint32_t>(static_cast<uint32_t>(library.Sprites().size()));
    for (const PixelArtSprite& sprite : library.Sprites()) {
        out.PutString(sprite.name);
        out.Put(sprite.pivot.x);
        out.Put(sprite.pivot.y);
        PutRect(out, sprite.border);
    }
    out.Put<uint32_t>(static_cast<uint32_t>(library.Clips().size()));
    for (const PixelArtClip& clip : library.Clips()) {
        out.PutString(clip.name);
        out.Put<uint32_t>(static_cast<uint32_t>(clip.frames.size()));
        for (const std::string& frame : clip.frames) out.PutString(frame);
        out.Put(clip.fps);
        out.Put<uint8_t>(clip.loop ? 1 : 0);
    }
}

// --- Reading ------------------------------------------------------------------------------

IntRect GetRect(BinaryReader& in) {
    IntRect r;
    r.x = in.Get<int32_t>();
    r.y = in.Get<int32_t>();
    r.width = in.Get<int32_t>();
    r.height = in.Get<int32_t>();
    return r;
}

/// Counts of records are checked against the bytes left before anything is reserved, so a
/// wild count cannot ask for gigabytes.
bool Plausible(const BinaryReader& in, uint64_t count, size_t smallestRecord) {
    return in.Ok() && count <= in.Remaining() / smallestRecord;
}

/// Fills `count` pixels of a blank image from runs written by PutPixels.
bool GetPixels(BinaryReader& in, uint8_t* pixels, size_t count) {
    for (size_t i = 0; i < count;) {
        const uint32_t blank = in.Get<uint32_t>();
        const uint32_t drawn = in.Get<uint32_t>();
        // An empty run would never get to the end.
        if (!in.Ok() || blank + static_cast<uint64_t>(drawn) == 0 || blank > count - i ||
            drawn > count - i - blank)
            return false;
        i += blank;
        const char* bytes = in.Take(4 * static_cast<size_t>(drawn));
        if (!bytes) return false;
        std::memcpy(pixels + 4 * i, bytes, 4 * static_cast<size_t>(drawn));
        i += drawn;
    }
    return true;
}

/// The atlas's pages and sprites, or a problem.
bool GetAtlas(BinaryReader& in, int pageSize, std::vector<SpriteAtlas::StoredPage>& pages,
              std::vector<Sprite>& sprites, std::string& problem) {
    if (in.Get<int32_t>() != pageSize) {
        problem = "it holds pages of another size";
        return false;
    }
    const uint32_t pageCount = in.Get<uint32_t>();
    if (!Plausible(in, pageCount, 5 * sizeof(int32_t))) return false;
    for (uint32_t i = 0; i < pageCount; ++i) {
        SpriteAtlas::StoredPage page;
        const int width = in.Get<int32_t>();
        const int height = in.Get<int32_t>();
        page.packing.shelfY = in.Get<int32_t>();
        page.packing.shelfHeight = in.Get<int32_t>();
        page.packing.cursorX = in.Get<int32_t>();
        const auto within = [height](int rows) { return rows >= 0 && rows <= height; };
        if (!in.Ok() || width <= 0 || height <= 0 || width > (1 << 14) || height > (1 << 14) ||
            !within(page.packing.shelfY) || !within(page.packing.shelfHeight) ||
            !within(page.packing.UsedHeight())) {
            problem = "a page has an impossible size";
            return false;
        }
        const int used = page.packing.UsedHeight();
        page.image = Image(width, height);
        if (!GetPixels(in, page.image.pixels.data(), static_cast<size_t>(used) * width)) {
            problem = "a page's pixels do not add up";
            return false;
        }
        pages.push_back(std::move(page));
    }
    const uint32_t spriteCount = in.Get<uint32_t>();
    if (!Plausible(in, spriteCount, 52)) return false;  // the size of a sprite with an empty name
    sprites.reserve(spriteCount);
    for (uint32_t i = 0; i < spriteCount; ++i) {
        Sprite sprite;
        sprite.name = in.GetString();
        sprite.page = in.Get<int32_t>();
        sprite.rect = GetRect(in);
        sprite.pivot.x = in.Get<float>();
        sprite.pivot.y = in.Get<float>();
        sprite.pixelsPerUnit = in.Get<float>();
        const IntRect border = GetRect(in);
        sprite.borderLeft = border.x;
        sprite.borderTop = border.y;
        sprite.borderRight = border.width;
        sprite.borderBottom = border.height;
        sprites.push_back(std::move(sprite));
    }
    return in.Ok();
}

/// The library's sprites (without pictures) and its clips. Every sprite must be one of the
/// atlas's.
bool GetLibrary(BinaryReader& in, const std::vector<Sprite>& atlasSprites, PixelArtLibrary& library,
                std::string& problem) {
    std::set<std::string_view> inAtlas;
    for (const Sprite& sprite : atlasSprites) inAtlas.insert(sprite.name);
    const uint32_t spriteCount = in.Get<uint32_t>();
    if (!Plausible(in, spriteCount, 28)) return false;
    for (uint32_t i = 0; i < spriteCount; ++i) {
        PixelArtSprite sprite;
        sprite.name = in.GetString();
        sprite.pivot.x = in.Get<float>();
        sprite.pivot.y = in.Get<float>();
        sprite.border = GetRect(in);
        if (!in.Ok()) return false;
        if (!inAtlas.count(sprite.name)) {
            problem = "library sprite '" + sprite.name + "' is not in the atlas";
            return false;
        }
        library.AddSprite(std::move(sprite));
    }
    const uint32_t clipCount = in.Get<uint32_t>();
    if (!Plausible(in, clipCount, 13)) return false;
    for (uint32_t i = 0; i < clipCount; ++i) {
        PixelArtClip clip;
        clip.name = in.GetString();
        const uint32_t frameCount = in.Get<uint32_t>();
        if (!Plausible(in, frameCount, 4)) return false;
        for (uint32_t f = 0; f < frameCount; ++f) clip.frames.push_back(in.GetString());
        clip.fps = in.Get<float>();
        clip.loop = in.Get<uint8_t>() != 0;
        library.AddClip(std::move(clip));
    }
    return in.Ok();
}

}  // namespace

std::string ArtCache::DefaultFolder(const std::string& application) {
    return UserCacheFolder(application) + "/art";
}

ArtCache::LoadResult ArtCache::Load(uint64_t key, SpriteAtlas& atlas, PixelArtLibrary& library) const {
    if (folder_.empty()) return LoadResult::Missing;
    const std::string path = Path();
    auto unusable = [&path](const std::string& problem) {
        Log::Warning("The art cache {} cannot be used: {}; building the art again", path, problem);
        return LoadResult::Damaged;
    };
    std::string problem;
    const std::optional<std::string> bytes = ReadWholeFile(path, problem);
    if (!bytes) return problem.empty() ? LoadResult::Missing : unusable(problem);

    FileHeader header{};
    if (bytes->size() < sizeof header) return unusable("it is cut short");
    std::memcpy(&header, bytes->data(), sizeof header);
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0) return unusable("it is not an art cache file");
    if (header.version != kFormatVersion || header.key != key) {
        Log::Info("The art cache {} was built from other art; building the art again", path);
        return LoadResult::Stale;
    }
    const std::string_view contents = std::string_view(*bytes).substr(sizeof header);
    if (header.contentSize != contents.size())
        return unusable(contents.size() < header.contentSize ? "it is cut short"
                                                             : "it is longer than it says");
    if (ContentHash::Of(contents) != header.checksum)
        return unusable("its contents do not match their checksum");

    BinaryReader in(contents);
    std::vector<SpriteAtlas::StoredPage> pages;
    std::vector<Sprite> sprites;
    PixelArtLibrary records;
    if (!GetAtlas(in, atlas.PageSize(), pages, sprites, problem) ||
        !GetLibrary(in, sprites, records, problem) || !in.AtEnd())
        return unusable(problem.empty() ? "its contents do not read as an atlas and its sprites" : problem);
    if (!atlas.Restore(std::move(pages), std::move(sprites), problem)) return unusable(problem);
    library = std::move(records);
    return LoadResult::Loaded;
}

bool ArtCache::Store(uint64_t key, const SpriteAtlas& atlas, const PixelArtLibrary& library) const {
    if (folder_.empty()) return false;
    BinaryWriter contents;
    PutAtlas(contents, atlas);
    PutLibrary(contents, library);

    FileHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFormatVersion;
    header.key = key;
    header.contentSize = contents.Buffer().size();
    header.checksum = ContentHash::Of(contents.Buffer());

    std::string problem;
    const std::string_view headerBytes(reinterpret_cast<const char*>(&header), sizeof header);
    if (!AtomicFile::Write(Path(), {headerBytes, contents.Buffer()}, problem)) {
        Log::Warning("Could not write the art cache ({}); the art is built again on the next start", problem);
        return false;
    }
    return true;
}

}  // namespace engine
