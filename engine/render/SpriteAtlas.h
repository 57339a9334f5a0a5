#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"
#include "engine/render/ImageDecoder.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Packs many named images into a few large pages (shelf packing) and hands out sprites over
/// them. Every image gets a one-pixel border filled with copies of its edge pixels, so that
/// nearest-neighbour scaling at fractional positions never samples a neighbour.
///
/// Sprites are placed as soon as they are added, so their pointers and rectangles are final at
/// once; the pointers stay valid for the atlas's lifetime. The pages reach a render device on
/// Upload, which can be called again after more sprites were added (it sends only what changed).
/// The application owns the atlas; see RenderSystem::SetAtlas.
class SpriteAtlas {
public:
    /// Name of the magenta-and-black sprite that stands in for a missing one.
    static constexpr const char* kMissingName = "__missing";

    /// `pageSize` is the width and height of each page in pixels.
    explicit SpriteAtlas(int pageSize = 1024);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// Adds a sprite made of a whole image. A name already present is logged and keeps the old
    /// sprite (which is returned). An empty image gives an empty sprite.
    const Sprite& Add(const std::string& name, const Image& image, Vec2 pivot = {0.5f, 0.5f},
                      float pixelsPerUnit = 16.0f);
    /// Reads an image file through `decoder` and adds it as a sprite. A file that cannot be
    /// read is logged with its path and the reason, and gives nullptr (the atlas is unchanged).
    const Sprite* AddFile(const std::string& name, const std::string& path, ImageDecoder& decoder,
                          Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 16.0f);
    /// Slices an image into a grid of frames of `frameWidth` x `frameHeight` pixels, left to
    /// right, then top to bottom, and adds them as `name_0`, `name_1`... `frameCount` limits the
    /// number of frames (negative: every whole cell). Returns the number of frames added;
    /// 0 (logged) if the frame size is not positive or larger than the image.
    int AddSheet(const std::string& name, const Image& image, int frameWidth, int frameHeight,
                 Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 16.0f, int frameCount = -1);

    /// Sets the 9-slice borders (pixels) of a sprite already added; false if there is none.
    bool SetSliceBorder(std::string_view name, int left, int top, int right, int bottom);

    /// The sprite with this name, or nullptr.
    const Sprite* Find(std::string_view name) const;
    /// The sprite with this name; a missing name is logged once and gives the missing sprite.
    const Sprite& Get(std::string_view name);
    /// The frames `name_0`, `name_1`... up to the first gap.
    std::vector<const Sprite*> FindSheet(std::string_view name) const;
    const Sprite& Missing() const { return *missing_; }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// Number of sprites, not counting the missing sprite.
    size_t Size() const { return sprites_.size() - 1; }
    /// Every sprite in name order, the missing sprite included.
    std::vector<const Sprite*> Sprites() const;

    int PageSize() const { return pageSize_; }
    int PageCount() const { return static_cast<int>(pages_.size()); }
    const Image& PageImage(int page) const { return pages_[static_cast<size_t>(page)].image; }

    /// Where a page's shelf packing stands: what later additions continue from.
    struct PagePacking {
        int shelfY = 0;       // top of the current shelf
        int shelfHeight = 0;  // height of the current shelf
        int cursorX = 0;      // next free x on the current shelf

        /// Rows below this one are still empty.
        int UsedHeight() const { return shelfY + shelfHeight; }
    };
    /// One page as stored: its pixels and its packing.
    struct StoredPage {
        Image image;
        PagePacking packing;
    };
    PagePacking Packing(int page) const;

    /// Replaces everything the atlas holds with pages and sprites saved from another atlas of
    /// the same page size (through PageImage, Packing and Sprites), so that it reads, draws and
    /// packs further sprites exactly as that one. Only on an atlas that nothing was added to
    /// and that was never uploaded. The sprites' textures are ignored (Upload sets them). False,
    /// with `problem` saying why and the atlas unchanged, when the parts do not fit together: a
    /// page of the wrong size, a sprite outside its page or named twice, no missing sprite.
    bool Restore(std::vector<StoredPage> pages, std::vector<Sprite> sprites, std::string& problem);

    /// Creates textures for new pages on `device` and refreshes pages that changed, then sets
    /// every sprite's texture. Uploading to another device than before starts over on it.
    /// The device must outlive the atlas's textures (ReleaseTextures frees them).
    void Upload(RenderDevice& device);
    /// True if `device` is not the one last uploaded to, or some page changed since.
    bool NeedsUpload(const RenderDevice& device) const;
    /// Destroys the textures on the device last uploaded to and forgets them.
    void ReleaseTextures();

private:
    struct Page {
        Image image;
        TextureId texture = 0;
        bool dirty = true;
        // Shelf packing state: shelves stack downwards; each fills from the left.
        int shelfY = 0;       // top of the current shelf
        int shelfHeight = 0;  // height of the current shelf
        int cursorX = 0;      // next free x on the current shelf
    };

    /// Why stored pages and sprites cannot make an atlas of this page size; empty when they can.
    std::string CheckStored(const std::vector<StoredPage>& pages, const std::vector<Sprite>& sprites) const;

    /// Finds room for a w x h cell (border included); returns the page and the cell's corner.
    std::pair<int, IntRect> Allocate(int w, int h);
    Sprite& Place(const std::string& name, const Image& image, Vec2 pivot, float pixelsPerUnit);

    int pageSize_;
    std::vector<Page> pages_;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites_;
    const Sprite* missing_ = nullptr;
    std::set<std::string, std::less<>> reportedMissing_;
    RenderDevice* device_ = nullptr;
};

}  // namespace engine
