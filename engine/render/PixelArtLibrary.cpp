/*
 * Keeps sprites and clips in two vectors sorted by name, so a lookup is a binary search and
 * iteration runs in name order without a separate index. The Add methods keep that order through
 * InsertSorted, and the Find methods depend on it through FindSorted. The names are the sort keys,
 * so code added here must not rename a stored item in place.
 */
#include "engine/render/PixelArtLibrary.h"

#include <algorithm>

#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

template <typename T>
void InsertSorted(std::vector<T>& items, T item) {
    // The lower bound is either the item with this name or the place where it belongs, so one
    // search serves both replacing and inserting.
    auto it = std::lower_bound(items.begin(), items.end(), item.name,
                               [](const T& a, const std::string& name) { return a.name < name; });
    if (it != items.end() && it->name == item.name) {
        *it = std::move(item);
    } else {
        items.insert(it, std::move(item));
    }
}

template <typename T>
const T* FindSorted(const std::vector<T>& items, std::string_view name) {
    auto it = std::lower_bound(items.begin(), items.end(), name,
                               [](const T& a, std::string_view n) { return a.name < n; });
    return it != items.end() && it->name == name ? &*it : nullptr;
}

}  // namespace

void PixelArtLibrary::AddSprite(PixelArtSprite sprite) { InsertSorted(sprites_, std::move(sprite)); }

void PixelArtLibrary::AddClip(PixelArtClip clip) { InsertSorted(clips_, std::move(clip)); }

const PixelArtSprite* PixelArtLibrary::FindSprite(std::string_view name) const { return FindSorted(sprites_, name); }

const PixelArtClip* PixelArtLibrary::FindClip(std::string_view name) const { return FindSorted(clips_, name); }

void PixelArtLibrary::AddToAtlas(SpriteAtlas& atlas) const {
    for (const PixelArtSprite& sprite : sprites_) {
        atlas.Add(sprite.name, sprite.image, sprite.pivot, 16.0f);
        // The border is set by sprite name, so it has to follow the Add above.
        if (sprite.IsSliced()) {
            atlas.SetSliceBorder(sprite.name, sprite.border.x, sprite.border.y, sprite.border.width, sprite.border.height);
        }
    }
}

void PixelArtLibrary::ForgetImages() {
    for (PixelArtSprite& sprite : sprites_) sprite.image = Image();
}

}  // namespace engine
