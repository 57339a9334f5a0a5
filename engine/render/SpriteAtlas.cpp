/*
 * Packs sprite images into shared page images and keeps one texture per page on a render device.
 * Adding a sprite reserves a cell on a page, copies the pixels in with an extruded border and
 * marks the page dirty; Upload then sends new or changed pages to the device and hands their
 * texture ids to the sprites. Look-ups by name fall back to a placeholder sprite made by the
 * constructor. A filled atlas can also be rebuilt from stored pages and sprites, which are checked
 * as a whole before anything is replaced.
 */
#include "engine/render/SpriteAtlas.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Each image is surrounded by a border of this many pixels holding copies of its edge.
constexpr int kBorder = 1;

Image MissingImage() {
    // Magenta and black checks: impossible to mistake for real art.
    Image image(16, 16);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Integer division groups the pixels into 4x4 squares, and the parity of the sum
            // alternates them: pixel (5, 2) gives 1 + 0, odd, so black.
            bool magenta = ((x / 4) + (y / 4)) % 2 == 0;
            image.SetPixel(x, y, magenta ? Color{1, 0, 1, 1} : Color::Black());
        }
    }
    return image;
}

// Copies the edge rows and columns of the image at (x, y) one pixel outwards, corners too.
void Extrude(Image& page, int x, int y, int w, int h) {
    auto copy = [&page](int sx, int sy, int dx, int dy) {
        const uint8_t* s = page.At(sx, sy);
        std::copy(s, s + 4, page.At(dx, dy));
    };
    for (int i = 0; i < w; ++i) {
        copy(x + i, y, x + i, y - 1);
        copy(x + i, y + h - 1, x + i, y + h);
    }
    // Runs from one row above the image to one below it, with the source row clamped to the image,
    // which is what fills the corners. For h = 16, j = -1 reads row y and j = 16 reads row y + 15.
    for (int j = -1; j <= h; ++j) {
        copy(x, j < 0 ? y : (j >= h ? y + h - 1 : y + j), x - 1, y + j);
        copy(x + w - 1, j < 0 ? y : (j >= h ? y + h - 1 : y + j), x + w, y + j);
    }
}

}  // namespace

// Pages are at least 16 pixels wide. The placeholder takes 18x18 with its border, so on pages
// smaller than that it gets a page of its own.
SpriteAtlas::SpriteAtlas(int pageSize) : pageSize_(std::max(pageSize, 16)) {
    missing_ = &Place(kMissingName, MissingImage(), {0.5f, 0.5f}, 16.0f);
}

SpriteAtlas::~SpriteAtlas() = default;

// Reserves a cell of w x h pixels, border included, and returns its page index and area. Cells
// fill a shelf from left to right, and shelves stack downwards. With 64-pixel pages and 18x18
// cells, x runs 0, 18, 36; a fourth cell would end at 72, so it opens a shelf at y = 18. A shelf
// that has been left is not revisited, even if it has room. Returns an index because adding a page
// may move the others in memory.
std::pair<int, IntRect> SpriteAtlas::Allocate(int w, int h) {
    if (w > pageSize_ || h > pageSize_) {
        // Too big for a shared page: it gets a page of its own, exactly its size.
        Page page;
        page.image = Image(w, h);
        // Puts the shelf at the bottom edge, so the packing state describes a full page.
        page.shelfY = h;
        pages_.push_back(std::move(page));
        return {static_cast<int>(pages_.size()) - 1, {0, 0, w, h}};
    }
    for (size_t i = 0; i < pages_.size(); ++i) {
        Page& page = pages_[i];
        // Skips pages made for one oversized image.
        if (page.image.width != pageSize_ || page.image.height != pageSize_) continue;
        // On the current shelf (which may grow taller while there is room below it)...
        if (page.cursorX + w <= pageSize_ && page.shelfY + std::max(page.shelfHeight, h) <= pageSize_) {
            IntRect cell{page.cursorX, page.shelfY, w, h};
            page.cursorX += w;
            page.shelfHeight = std::max(page.shelfHeight, h);
            return {static_cast<int>(i), cell};
        }
        // ...or on a new shelf below it.
        int nextY = page.shelfY + page.shelfHeight;
        if (nextY + h <= pageSize_) {
            page.shelfY = nextY;
            page.shelfHeight = h;
            page.cursorX = w;
            return {static_cast<int>(i), {0, nextY, w, h}};
        }
    }
    Page page;
    page.image = Image(pageSize_, pageSize_);
    page.cursorX = w;
    page.shelfHeight = h;
    pages_.push_back(std::move(page));
    return {static_cast<int>(pages_.size()) - 1, {0, 0, w, h}};
}

// Creates the sprite and stores it under its name. The name must not be in the map yet: emplace
// would refuse the new sprite, which would then be destroyed while the caller gets a reference to
// it. An empty image gives a sprite without a page or pixels.
Sprite& SpriteAtlas::Place(const std::string& name, const Image& image, Vec2 pivot, float pixelsPerUnit) {
    auto sprite = std::make_unique<Sprite>();
    sprite->name = name;
    sprite->pivot = pivot;
    // WorldSize divides by this, so zero and negative values are replaced.
    sprite->pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 16.0f;
    if (!image.Empty()) {
        auto [pageIndex, cell] = Allocate(image.width + 2 * kBorder, image.height + 2 * kBorder);
        Page& page = pages_[static_cast<size_t>(pageIndex)];
        page.image.Blit(image, cell.x + kBorder, cell.y + kBorder);
        Extrude(page.image, cell.x + kBorder, cell.y + kBorder, image.width, image.height);
        page.dirty = true;
        sprite->page = pageIndex;
        // The sprite's area leaves out the border: a 16x16 image in a cell at (18, 0) gets the
        // rect (19, 1, 16, 16).
        sprite->rect = {cell.x + kBorder, cell.y + kBorder, image.width, image.height};
        // On a page that is already uploaded the sprite has its texture at once, but its pixels
        // reach the device with the next Upload.
        sprite->texture = page.texture;
    }
    // The sprite lives on the heap, so this reference stays valid when the pointer moves into the
    // map.
    Sprite& ref = *sprite;
    sprites_.emplace(name, std::move(sprite));
    return ref;
}

const Sprite& SpriteAtlas::Add(const std::string& name, const Image& image, Vec2 pivot, float pixelsPerUnit) {
    if (auto it = sprites_.find(name); it != sprites_.end()) {
        Log::Warning("Sprite '{}' was added twice; the first one is kept", name);
        return *it->second;
    }
    return Place(name, image, pivot, pixelsPerUnit);
}

const Sprite* SpriteAtlas::AddFile(const std::string& name, const std::string& path, ImageDecoder& decoder,
                                   Vec2 pivot, float pixelsPerUnit) {
    std::string error;
    std::optional<Image> image = decoder.Load(path, error);
    if (!image) {
        Log::Error("Cannot load sprite '{}' from {}: {}", name, path, error);
        return nullptr;
    }
    return &Add(name, *image, pivot, pixelsPerUnit);
}

int SpriteAtlas::AddSheet(const std::string& name, const Image& image, int frameWidth, int frameHeight,
                          Vec2 pivot, float pixelsPerUnit, int frameCount) {
    if (frameWidth <= 0 || frameHeight <= 0 || frameWidth > image.width || frameHeight > image.height) {
        Log::Error("Sprite sheet '{}' ({}x{} pixels) cannot be cut into frames of {}x{}", name, image.width,
                   image.height, frameWidth, frameHeight);
        return 0;
    }
    // Pixels beyond the last whole frame are ignored. A 70x32 image with 16x16 frames has 4
    // columns and 2 rows, so 8 frames; frame 5 is cut at (16, 16).
    int columns = image.width / frameWidth;
    int total = columns * (image.height / frameHeight);
    // A negative frame count means every whole frame; a larger one than the sheet holds is reduced
    // to fit.
    int count = frameCount < 0 ? total : std::min(frameCount, total);
    for (int i = 0; i < count; ++i) {
        IntRect area{(i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth, frameHeight};
        Add(name + "_" + std::to_string(i), image.SubImage(area), pivot, pixelsPerUnit);
    }
    return count;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second.get();
}

const Sprite& SpriteAtlas::Get(std::string_view name) {
    if (const Sprite* sprite = Find(name)) return *sprite;
    // insert reports whether the name is new, so a sprite asked for on every frame is logged once.
    if (reportedMissing_.insert(std::string(name)).second) {
        Log::Warning("Missing sprite '{}': drawing the placeholder instead", name);
    }
    return *missing_;
}

// Collects name_0, name_1 and so on, as AddSheet names them, and stops at the first number that is
// absent. Frames after a gap are not found, and an unknown sheet gives an empty list.
std::vector<const Sprite*> SpriteAtlas::FindSheet(std::string_view name) const {
    std::vector<const Sprite*> frames;
    std::string prefix = std::string(name) + "_";
    while (const Sprite* frame = Find(prefix + std::to_string(frames.size()))) frames.push_back(frame);
    return frames;
}

// The placeholder is in the list too, as CheckStored requires of a stored atlas.
std::vector<const Sprite*> SpriteAtlas::Sprites() const {
    std::vector<const Sprite*> all;
    all.reserve(sprites_.size());
    for (const auto& [name, sprite] : sprites_) all.push_back(sprite.get());
    return all;
}

// Devices are compared by address, so a device other than the last one needs an upload even if no
// page has changed.
bool SpriteAtlas::NeedsUpload(const RenderDevice& device) const {
    if (&device != device_) return true;
    return std::any_of(pages_.begin(), pages_.end(), [](const Page& p) { return p.dirty; });
}

void SpriteAtlas::Upload(RenderDevice& device) {
    if (&device != device_) {
        // The textures on a previous device are forgotten, not destroyed: it may be gone already.
        for (Page& page : pages_) {
            page.texture = 0;
            page.dirty = true;
        }
        device_ = &device;
    }
    for (Page& page : pages_) {
        if (page.texture == 0) {
            page.texture = device.CreateTexture(page.image);
        } else if (page.dirty) {
            device.UpdateTexture(page.texture, page.image);
        }
        page.dirty = false;
    }
    // Sprites hold copies of their page's texture id, so they are refreshed after the pages have
    // theirs.
    for (auto& [name, sprite] : sprites_) {
        if (sprite->page >= 0) sprite->texture = pages_[static_cast<size_t>(sprite->page)].texture;
    }
}

// Destroys the page textures, so the device of the last Upload must still exist. The pixels stay
// in the pages, and a later Upload creates the textures again on any device.
void SpriteAtlas::ReleaseTextures() {
    if (device_) {
        for (Page& page : pages_) {
            if (page.texture != 0) device_->DestroyTexture(page.texture);
        }
    }
    for (Page& page : pages_) {
        page.texture = 0;
        page.dirty = true;
    }
    for (auto& [name, sprite] : sprites_) {
        if (sprite->page >= 0) sprite->texture = 0;
    }
    device_ = nullptr;
}

}  // namespace engine

namespace engine {

bool SpriteAtlas::SetSliceBorder(std::string_view name, int left, int top, int right, int bottom) {
    auto it = sprites_.find(std::string(name));
    if (it == sprites_.end()) return false;
    Sprite& sprite = *it->second;
    sprite.borderLeft = left;
    sprite.borderTop = top;
    sprite.borderRight = right;
    sprite.borderBottom = bottom;
    return true;
}

}  // namespace engine

namespace engine {

SpriteAtlas::PagePacking SpriteAtlas::Packing(int page) const {
    const Page& p = pages_[static_cast<size_t>(page)];
    return {p.shelfY, p.shelfHeight, p.cursorX};
}

// Returns a description of the first problem found, or an empty string if the data can be
// restored. Pages are checked first, because the sprite checks rely on their sizes.
std::string SpriteAtlas::CheckStored(const std::vector<StoredPage>& pages,
                                     const std::vector<Sprite>& sprites) const {
    for (size_t i = 0; i < pages.size(); ++i) {
        const Image& image = pages[i].image;
        const PagePacking& packing = pages[i].packing;
        const bool shared = image.width == pageSize_ && image.height == pageSize_;
        // Only a page of its own (for an image larger than a page) may have another size.
        const bool own = image.width > pageSize_ || image.height > pageSize_;
        if ((!shared && !own) || image.pixels.size() != static_cast<size_t>(image.width) * image.height * 4)
            return fmt::format("page {} is {}x{} pixels in an atlas of {}-pixel pages", i, image.width,
                               image.height, pageSize_);
        if (packing.shelfY < 0 || packing.shelfHeight < 0 || packing.cursorX < 0 ||
            packing.cursorX > image.width || int64_t{packing.shelfY} + packing.shelfHeight > image.height)
            return fmt::format("page {} has its packing outside the page", i);
    }
    // The views point into the names of `sprites`, which outlives the set.
    std::set<std::string_view> names;
    for (const Sprite& sprite : sprites) {
        if (sprite.name.empty() || !names.insert(sprite.name).second)
            return fmt::format("sprite '{}' is unnamed or named twice", sprite.name);
        // A sprite without a page has no area to check.
        if (sprite.page < 0) continue;
        if (static_cast<size_t>(sprite.page) >= pages.size())
            return fmt::format("sprite '{}' is on page {} of {}", sprite.name, sprite.page, pages.size());
        const Image& page = pages[static_cast<size_t>(sprite.page)].image;
        const IntRect& r = sprite.rect;
        // The one-pixel extruded border around the sprite lies on the page too.
        // In 64 bits: stored numbers may be anything, and their sum must not overflow.
        if (r.width <= 0 || r.height <= 0 || r.x < kBorder || r.y < kBorder ||
            int64_t{r.x} + r.width + kBorder > page.width || int64_t{r.y} + r.height + kBorder > page.height)
            return fmt::format("sprite '{}' lies outside its page", sprite.name);
    }
    if (!names.count(kMissingName)) return fmt::format("there is no '{}' sprite", kMissingName);
    return "";
}

// Replaces the contents with stored ones. On failure it returns false with the reason in `problem`
// and leaves the atlas as it was, because all checks come before the first change.
bool SpriteAtlas::Restore(std::vector<StoredPage> pages, std::vector<Sprite> sprites, std::string& problem) {
    if (device_ != nullptr || Size() != 0) {
        problem = "the atlas already holds sprites or textures";
        return false;
    }
    problem = CheckStored(pages, sprites);
    if (!problem.empty()) return false;
    pages_.clear();
    for (StoredPage& stored : pages) {
        Page page;
        page.image = std::move(stored.image);
        page.shelfY = stored.packing.shelfY;
        page.shelfHeight = stored.packing.shelfHeight;
        page.cursorX = stored.packing.cursorX;
        pages_.push_back(std::move(page));
    }
    sprites_.clear();
    for (Sprite& sprite : sprites) {
        // A stored texture id means nothing on the device to come; Upload sets the new one.
        sprite.texture = 0;
        // Copied first, because the sprite itself is moved from in the same call that takes its
        // key.
        std::string name = sprite.name;
        sprites_.emplace(std::move(name), std::make_unique<Sprite>(std::move(sprite)));
    }
    // Clearing the map destroyed the old placeholder, so the pointer must be set again.
    // CheckStored has made sure that the name is found.
    missing_ = sprites_.find(kMissingName)->second.get();
    reportedMissing_.clear();
    return true;
}

}  // namespace engine
