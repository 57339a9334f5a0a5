/*
 * Checks how SpriteAtlas packs images into pages, hands out sprites by name, uploads pages to a
 * device and rebuilds itself from stored parts. Images with position-dependent pixels go in, and
 * the tests read them back through a sprite's page and rectangle, so a wrong placement shows as a
 * wrong colour. References from Add are kept across later additions and uploads, and their texture
 * ids are read again afterwards. A new atlas already owns one page for its missing sprite, which
 * the expected page counts include. Problems come back as log lines, return values or a message,
 * so several tests capture the log.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/NullRenderDevice.h"
#include "engine/render/SpriteAtlas.h"
#include "harness/LogCapture.h"

using namespace engine;

namespace {

/// An image whose every pixel is different, so a misplaced copy shows.
Image Pattern(int w, int h, int seed) {
    // Multiplying by the odd numbers 7 and 13 keeps the bytes distinct even after they wrap at
    // 256, so no two pixels are equal in an image up to 256 on a side. The seed in the blue byte
    // tells images apart.
    Image image(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint8_t* p = image.At(x, y);
            p[0] = static_cast<uint8_t>(x * 7 + seed);
            p[1] = static_cast<uint8_t>(y * 13 + seed * 3);
            p[2] = static_cast<uint8_t>(seed);
            p[3] = 255;
        }
    }
    return image;
}

// Compares the four channel bytes exactly. Both positions must lie inside their images, since
// nothing here checks them.
bool SamePixel(const Image& a, int ax, int ay, const Image& b, int bx, int by) {
    return std::equal(a.At(ax, ay), a.At(ax, ay) + 4, b.At(bx, by));
}

/// The sprite's rectangle grown by the one-pixel border that belongs to it.
IntRect Cell(const Sprite& s) {
    return {s.rect.x - 1, s.rect.y - 1, s.rect.width + 2, s.rect.height + 2};
}

// The comparisons are strict, so cells that only touch do not overlap: with one covering 0 to 10
// and the next starting at 10, 10 < 10 is false.
bool Overlap(const IntRect& a, const IntRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

using test_support::LogCapture;

}  // namespace

TEST(SpriteAtlas, PacksManyImagesWithoutOverlapAndKeepsTheirPixels) {
    SpriteAtlas atlas(128);
    // The fixed seed makes a failure repeatable. Sides run from 1 to 40, so even the largest image
    // with its border, 42, fits a page of 128.
    std::mt19937 random(7);
    std::vector<Image> images;
    for (int i = 0; i < 150; ++i) {
        images.push_back(
            Pattern(1 + static_cast<int>(random() % 40), 1 + static_cast<int>(random() % 40), i));
        atlas.Add("img" + std::to_string(i), images.back());
    }
    EXPECT_GT(atlas.PageCount(), 1);

    std::vector<const Sprite*> sprites;
    for (int i = 0; i < 150; ++i) sprites.push_back(atlas.Find("img" + std::to_string(i)));
    // The missing sprite takes room on a page as well, so it has to join the overlap check.
    sprites.push_back(&atlas.Missing());
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = *sprites[i];
        ASSERT_GE(s.page, 0);
        const Image& page = atlas.PageImage(s.page);
        IntRect cell = Cell(s);
        ASSERT_TRUE(cell.x >= 0 && cell.y >= 0 && cell.x + cell.width <= page.width &&
                    cell.y + cell.height <= page.height)
            << s.name << " leaves its page";
        // Starting at i + 1 visits each pair once. Only sprites on the same page are compared,
        // since equal positions on different pages are no conflict.
        for (size_t j = i + 1; j < sprites.size(); ++j) {
            if (sprites[j]->page == s.page) {
                ASSERT_FALSE(Overlap(cell, Cell(*sprites[j]))) << s.name << " overlaps " << sprites[j]->name;
            }
        }
    }
    // Packing later images never damages earlier ones.
    for (int i = 0; i < 150; ++i) {
        // The first 150 entries line up with the images by index; the missing sprite at the end
        // has no source image to compare with.
        const Sprite& s = *sprites[static_cast<size_t>(i)];
        const Image& image = images[static_cast<size_t>(i)];
        const Image& page = atlas.PageImage(s.page);
        ASSERT_EQ(s.rect.width, image.width);
        ASSERT_EQ(s.rect.height, image.height);
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                ASSERT_TRUE(SamePixel(page, s.rect.x + x, s.rect.y + y, image, x, y)) << s.name;
            }
        }
    }
}

TEST(SpriteAtlas, BorderRepeatsTheEdgePixels) {
    SpriteAtlas atlas(64);
    Image image = Pattern(5, 3, 1);
    const Sprite& s = atlas.Add("edge", image);
    const Image& page = atlas.PageImage(s.page);
    const int x0 = s.rect.x, y0 = s.rect.y, w = image.width, h = image.height;
    for (int x = -1; x <= w; ++x) {
        // Clamping turns -1 into 0 and w into w - 1, so the border's corners must repeat the
        // image's corner pixels. Such a border keeps filtered sampling at a sprite's rim from
        // picking up its neighbour.
        int sx = std::clamp(x, 0, w - 1);
        EXPECT_TRUE(SamePixel(page, x0 + x, y0 - 1, image, sx, 0)) << "above " << x;
        EXPECT_TRUE(SamePixel(page, x0 + x, y0 + h, image, sx, h - 1)) << "below " << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_TRUE(SamePixel(page, x0 - 1, y0 + y, image, 0, y)) << "left " << y;
        EXPECT_TRUE(SamePixel(page, x0 + w, y0 + y, image, w - 1, y)) << "right " << y;
    }
}

TEST(SpriteAtlas, AnImageLargerThanAPageGetsAPageOfItsOwn) {
    SpriteAtlas atlas(32);
    const Sprite& big = atlas.Add("big", Pattern(50, 20, 2));
    const Sprite& small = atlas.Add("small", Pattern(4, 4, 3));
    EXPECT_NE(big.page, small.page);
    // The page is made to fit: 50 pixels plus a border of one on either side.
    EXPECT_EQ(atlas.PageImage(big.page).width, 52);
    EXPECT_TRUE(
        SamePixel(atlas.PageImage(big.page), big.rect.x + 49, big.rect.y + 19, Pattern(50, 20, 2), 49, 19));
}

TEST(SpriteAtlas, MissingSpriteIsLoggedOnceAndDrawsMagenta) {
    LogCapture log;
    SpriteAtlas atlas;
    EXPECT_EQ(atlas.Find("ghost"), nullptr);
    const Sprite& first = atlas.Get("ghost");
    const Sprite& second = atlas.Get("ghost");
    EXPECT_EQ(&first, &atlas.Missing());
    EXPECT_EQ(&second, &first);
    // One Find and two Gets leave a single line, so Find stays silent and Get reports a name only
    // the first time.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("ghost"), std::string::npos);

    const Image& page = atlas.PageImage(first.page);
    EXPECT_EQ(page.GetPixel(first.rect.x, first.rect.y), (Color{1, 0, 1, 1}));
    EXPECT_GT(first.rect.width, 0);
}

TEST(SpriteAtlas, ADuplicateNameKeepsTheFirstSprite) {
    LogCapture log;
    SpriteAtlas atlas;
    const Sprite& first = atlas.Add("rock", Pattern(4, 4, 1), {0.5f, 0.0f});
    // The second image is dropped and the existing sprite returned, so references and pixels from
    // the first Add stay valid.
    const Sprite& again = atlas.Add("rock", Pattern(8, 8, 2));
    EXPECT_EQ(&again, &first);
    EXPECT_EQ(first.rect.width, 4);
    // The missing sprite is not counted in Size.
    EXPECT_EQ(atlas.Size(), 1u);
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST(SpriteAtlas, SheetIsCutIntoNumberedFramesRowByRow) {
    SpriteAtlas atlas;
    Image sheet = Pattern(48, 32, 4);  // 3 x 2 frames of 16
    EXPECT_EQ(atlas.AddSheet("walk", sheet, 16, 16, {0.5f, 0.0f}), 6);
    auto frames = atlas.FindSheet("walk");
    ASSERT_EQ(frames.size(), 6u);
    // Frame 4 is the middle of the second row.
    const Sprite& f4 = *frames[4];
    EXPECT_EQ(f4.name, "walk_4");
    EXPECT_EQ(f4.pivot, (Vec2{0.5f, 0.0f}));
    // With 3 frames in a row, frame 4 is in row 4 / 3 = 1 and column 4 % 3 = 1, so it covers the
    // sheet from (16, 16) to (31, 31).
    EXPECT_TRUE(SamePixel(atlas.PageImage(f4.page), f4.rect.x, f4.rect.y, sheet, 16, 16));
    EXPECT_TRUE(SamePixel(atlas.PageImage(f4.page), f4.rect.x + 15, f4.rect.y + 15, sheet, 31, 31));

    // The sheet has room for 6 frames, and the last argument stops the cut after 2.
    EXPECT_EQ(atlas.AddSheet("idle", sheet, 16, 16, {0.5f, 0.5f}, 16.0f, 2), 2);
    EXPECT_EQ(atlas.FindSheet("idle").size(), 2u);
}

TEST(SpriteAtlas, SheetWithImpossibleFramesAddsNothing) {
    LogCapture log;
    SpriteAtlas atlas;
    // A 16-pixel frame does not fit into 8 pixels, and a width of 0 in the next call could not
    // divide the sheet. Each refusal logs one line.
    EXPECT_EQ(atlas.AddSheet("bad", Pattern(8, 8, 0), 16, 16), 0);
    EXPECT_EQ(atlas.AddSheet("bad", Pattern(8, 8, 0), 0, 4), 0);
    EXPECT_TRUE(atlas.FindSheet("bad").empty());
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST(SpriteAtlas, AnUnreadableFileIsReportedWithItsPath) {
    // Stands in for the PNG decoder: knows one file.
    class FakeDecoder : public ImageDecoder {
    public:
        std::optional<Image> Load(const std::string& path, std::string& error) override {
            if (path == "sprites/rock.png") return Pattern(3, 3, 9);
            error = "not a PNG file";
            return std::nullopt;
        }
    };
    LogCapture log;
    SpriteAtlas atlas;
    FakeDecoder decoder;
    const Sprite* rock = atlas.AddFile("rock", "sprites/rock.png", decoder);
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->rect.width, 3);
    EXPECT_EQ(atlas.AddFile("tree", "sprites/tree.png", decoder), nullptr);
    EXPECT_FALSE(atlas.Contains("tree"));
    // The path comes from the caller and the reason from the decoder; both must end up in the same
    // line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("sprites/tree.png"), std::string::npos);
    EXPECT_NE(log.lines[0].find("not a PNG file"), std::string::npos);
}

TEST(SpriteAtlas, UploadSendsEachPageOnceAndRefreshesChangedOnes) {
    SpriteAtlas atlas(64);
    NullRenderDevice device;
    const Sprite& a = atlas.Add("a", Pattern(10, 10, 1));
    EXPECT_EQ(a.texture, 0u);  // works without any device
    atlas.Upload(device);
    ASSERT_NE(a.texture, 0u);
    EXPECT_EQ(device.LiveTextureCount(), 1u);
    EXPECT_FALSE(atlas.NeedsUpload(device));

    const Sprite& b = atlas.Add("b", Pattern(10, 10, 2));  // same page
    // With its border this image needs 62 of the page's 64 pixels each way, so it cannot share a
    // page with the sprites already packed.
    const Sprite& c = atlas.Add("c", Pattern(60, 60, 3));  // a new page
    EXPECT_TRUE(atlas.NeedsUpload(device));
    atlas.Upload(device);
    EXPECT_EQ(device.LiveTextureCount(), 2u);
    // The first page changed when b was added but keeps its texture id, so sprites uploaded
    // earlier remain valid.
    EXPECT_EQ(b.texture, a.texture);
    EXPECT_NE(c.texture, a.texture);
    EXPECT_TRUE(SamePixel(*device.TextureImage(b.texture), b.rect.x, b.rect.y, Pattern(10, 10, 2), 0, 0));

    // Another device (a new window) gets every page anew.
    NullRenderDevice other;
    // Whether an upload is needed depends on the device asked about: the first one is up to date,
    // this one has nothing yet.
    EXPECT_TRUE(atlas.NeedsUpload(other));
    atlas.Upload(other);
    EXPECT_EQ(other.LiveTextureCount(), 2u);

    // No device is passed, so the atlas releases from the one it last uploaded to. The sprites'
    // ids go back to 0, so none keeps pointing at a texture that is gone.
    atlas.ReleaseTextures();
    EXPECT_EQ(other.LiveTextureCount(), 0u);
    EXPECT_EQ(a.texture, 0u);
}

namespace {

/// The pages and sprites of an atlas, as a cache stores them.
struct Stored {
    std::vector<SpriteAtlas::StoredPage> pages;
    std::vector<Sprite> sprites;
};

// Copies everything Restore needs, including each page's packing state, without which later images
// could not be placed correctly. The sprite list includes the missing sprite.
Stored StoredFrom(const SpriteAtlas& atlas) {
    Stored stored;
    for (int i = 0; i < atlas.PageCount(); ++i)
        stored.pages.push_back({atlas.PageImage(i), atlas.Packing(i)});
    for (const Sprite* sprite : atlas.Sprites()) stored.sprites.push_back(*sprite);
    return stored;
}

}  // namespace

TEST(SpriteAtlas, RestoredPagesAndSpritesDrawAndPackOnAsTheOriginal) {
    SpriteAtlas original(32);
    original.Add("a", Pattern(10, 6, 1), {0.25f, 0.75f});
    original.Add("b", Pattern(40, 3, 2));  // larger than a page: a page of its own
    original.Add("c", Pattern(20, 20, 3));
    original.SetSliceBorder("c", 1, 2, 3, 4);
    SpriteAtlas restored(32);
    std::string problem;
    ASSERT_TRUE(restored.Restore(StoredFrom(original).pages, StoredFrom(original).sprites, problem))
        << problem;
    ASSERT_EQ(restored.PageCount(), original.PageCount());
    for (int i = 0; i < original.PageCount(); ++i)
        EXPECT_TRUE(restored.PageImage(i).pixels == original.PageImage(i).pixels);
    const Sprite* c = restored.Find("c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->rect, original.Find("c")->rect);
    // The second argument of SetSliceBorder is the top border, here 2.
    EXPECT_EQ(c->borderTop, 2);
    EXPECT_EQ(restored.Find("a")->pivot.x, 0.25f);
    EXPECT_EQ(&restored.Get("no such sprite"), &restored.Missing());
    // The next sprite goes where it would have gone in the original.
    const Sprite& next = restored.Add("d", Pattern(5, 5, 4));
    // Adding the same image to both atlases compares their packing state, which equal pixels alone
    // would not prove.
    const Sprite& expected = original.Add("d", Pattern(5, 5, 4));
    EXPECT_EQ(next.page, expected.page);
    EXPECT_EQ(next.rect, expected.rect);
    // And the restored pages upload like any others.
    NullRenderDevice device;
    restored.Upload(device);
    EXPECT_NE(restored.Find("c")->texture, 0u);
}

TEST(SpriteAtlas, PartsThatDoNotFitTogetherAreRefusedAndLeaveTheAtlasAsItWas) {
    SpriteAtlas source(32);
    source.Add("a", Pattern(10, 6, 1));
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing; each one
        // damages a single part of valid data.
        void (*spoil)(Stored&);
        const char* problem;
    };
    // The source atlas stores two sprites, "a" and the missing one, so index 1 exists. Moving a
    // sprite to x = 30 pushes it over the edge of a 32-pixel page, and a shelf height of 40 is
    // likewise more than the page holds.
    const Case cases[] = {
        {"a sprite past its page's edge", [](Stored& s) { s.sprites[1].rect.x = 30; }, "outside its page"},
        {"a sprite on no page", [](Stored& s) { s.sprites[1].page = 7; }, "on page 7"},
        {"a name twice", [](Stored& s) { s.sprites.push_back(s.sprites[1]); }, "named twice"},
        {"no missing sprite",
         [](Stored& s) {
             std::erase_if(s.sprites, [](const Sprite& x) { return x.name == SpriteAtlas::kMissingName; });
         },
         "__missing"},
        {"a page of another size", [](Stored& s) { s.pages[0].image = Image(16, 16); }, "16x16"},
        {"packing below the page", [](Stored& s) { s.pages[0].packing.shelfHeight = 40; }, "packing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case, since spoil changes the parts in place and Restore receives
        // them by move.
        Stored stored = StoredFrom(source);
        c.spoil(stored);
        SpriteAtlas atlas(32);
        std::string problem;
        EXPECT_FALSE(atlas.Restore(std::move(stored.pages), std::move(stored.sprites), problem));
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        // Nothing of the refused data may remain, not even the parts that were valid.
        EXPECT_EQ(atlas.Size(), 0u);
        EXPECT_EQ(atlas.PageCount(), 1);  // the missing sprite's page
    }
    // Restoring is only for an atlas nothing was put into.
    SpriteAtlas used(32);
    used.Add("x", Pattern(2, 2, 5));
    std::string problem;
    // These parts are undamaged, so the sprite added beforehand is the only reason to refuse them.
    EXPECT_FALSE(used.Restore(StoredFrom(source).pages, StoredFrom(source).sprites, problem));
    EXPECT_TRUE(used.Contains("x"));
}
