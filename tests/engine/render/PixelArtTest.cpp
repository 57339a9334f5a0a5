/*
 * Tests the loader that turns text sprite files and a palette into a library of images and clips.
 * The good fixtures are loaded as a folder and their pixels compared as rows of characters; the
 * bad ones are loaded one at a time, and the error must name the file, the line and the problem.
 * The last group loads the game's real sprite folder and checks that the names, frame counts and
 * sizes listed here are present, so renaming or removing such art fails these tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/render/PixelArtLoader.h"

namespace {

using engine::DataError;
using engine::Image;
using engine::PixelArtClip;
using engine::PixelArtLibrary;
using engine::PixelArtLoader;
using engine::PixelArtPalette;
using engine::PixelArtSprite;

// The compiler joins the two parts, so TEST_FIXTURES_DIR has to be defined as a string literal.
const std::string kFixtures = TEST_FIXTURES_DIR "/sprites";

/// The image as rows of palette characters of the test palette (`.` transparent), so
/// expectations read like the grids they come from.
std::vector<std::string> Rows(const Image& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.At(x, y);
            char c = '?';
            // Tested first, since a fully transparent pixel may hold any colour and would
            // otherwise read as k when its colour is black. A colour outside the test palette
            // stays '?', and so does opaque white, because w requires alpha 128.
            if (p[3] == 0) c = '.';
            else if (p[0] == 0 && p[1] == 0 && p[2] == 0) c = 'k';
            else if (p[0] == 255 && p[1] == 0 && p[2] == 0) c = 'r';
            else if (p[0] == 0 && p[1] == 255 && p[2] == 0) c = 'g';
            else if (p[0] == 0 && p[1] == 0 && p[2] == 255) c = 'b';
            else if (p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 128) c = 'w';
            row += c;
        }
        rows.push_back(row);
    }
    return rows;
}

const PixelArtSprite& Sprite(const PixelArtLibrary& library, const std::string& name) {
    // Throws instead of returning null, so a missing sprite fails the one test that asked for it
    // with its name and the expectations can use the result directly.
    const PixelArtSprite* sprite = library.FindSprite(name);
    if (sprite == nullptr) throw std::runtime_error("no sprite " + name);
    return *sprite;
}

class PixelArtGoodFixture : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the folder is loaded again every
    // time and no test sees another's library.
    PixelArtLibrary library = PixelArtLoader::LoadFolder(kFixtures + "/good");
};

TEST_F(PixelArtGoodFixture, GridParsesToPalettePixelsAndPixelPivot) {
    const PixelArtSprite& dot = Sprite(library, "test/dot");
    EXPECT_EQ(Rows(dot.image), (std::vector<std::string>{".r.", "kgb"}));
    // pivot=1,2 is in pixels from the top-left; sprites keep 0-1 from the lower-left.
    EXPECT_FLOAT_EQ(dot.pivot.x, 1.0f / 3.0f);
    // The image is 2 px high and the pivot 2 px from its top, so 1 - 2/2 = 0, the bottom edge.
    EXPECT_FLOAT_EQ(dot.pivot.y, 0.0f);
    EXPECT_FALSE(dot.IsSliced());
    EXPECT_EQ(Sprite(library, "test/bar").pivot, (engine::Vec2{0.5f, 0.5f}));
}

TEST_F(PixelArtGoodFixture, TranslucentPaletteColourKeepsItsAlpha) {
    EXPECT_EQ(Rows(Sprite(library, "test/walk_1").image), (std::vector<std::string>{"gb", "ww"}));
}

TEST_F(PixelArtGoodFixture, SheetIsCutIntoFramesWithAClip) {
    EXPECT_EQ(Rows(Sprite(library, "test/walk_0").image), (std::vector<std::string>{"rg", "kk"}));
    // The sheet's own name is not a sprite: it is cut into walk_0 and walk_1, and test/walk finds
    // the clip alone.
    EXPECT_EQ(library.FindSprite("test/walk"), nullptr);
    const PixelArtClip* clip = library.FindClip("test/walk");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frames, (std::vector<std::string>{"test/walk_0", "test/walk_1"}));
    EXPECT_FLOAT_EQ(clip->fps, 4.0f);
    EXPECT_FALSE(clip->loop);
}

TEST_F(PixelArtGoodFixture, ComposeStacksOffsetAndFlippedLayers) {
    const PixelArtSprite& stack = Sprite(library, "test/stack");
    // The lowest row is the bar. Above it lies test/dot mirrored and shifted one pixel right, so
    // its row kgb reads .bgk here.
    EXPECT_EQ(Rows(stack.image), (std::vector<std::string>{"..r.", ".bgk", "rrrr"}));
    // No pivot given: the first layer's (bar's centre), moved by its offset.
    EXPECT_FLOAT_EQ(stack.pivot.x, 0.5f);
    // The bar is one pixel high and sits in the third row, so its centre is 2.5 px from the top of
    // a 3 px image, or about 0.167 from the bottom.
    EXPECT_FLOAT_EQ(stack.pivot.y, 1.0f - 2.5f / 3.0f);
}

TEST_F(PixelArtGoodFixture, QuarterTurnRotatesClockwise) {
    // The source is .r. over kgb. Turned clockwise, its left column read from the bottom up
    // becomes the first row, k then transparent, and 3 x 2 becomes 2 x 3.
    EXPECT_EQ(Rows(Sprite(library, "test/turned").image), (std::vector<std::string>{"k.", "gr", "b."}));
}

TEST_F(PixelArtGoodFixture, ClipFramesResolveInTheClipsFolder) {
    const PixelArtClip* clip = library.FindClip("test/pulse");
    ASSERT_NE(clip, nullptr);
    // Frames are stored as full names with the folder, and a sprite may appear more than once.
    EXPECT_EQ(clip->frames, (std::vector<std::string>{"test/dot", "test/stack", "test/dot"}));
    EXPECT_TRUE(clip->loop);
    EXPECT_FLOAT_EQ(clip->fps, 2.0f);
}

TEST_F(PixelArtGoodFixture, BorderMarksANineSliceSprite) {
    const PixelArtSprite& panel = Sprite(library, "test/panel");
    // One of the four border values is zero and the sprite still counts as sliced.
    EXPECT_EQ(panel.border, (engine::IntRect{1, 2, 1, 0}));
    EXPECT_TRUE(panel.IsSliced());
}

TEST_F(PixelArtGoodFixture, VariantRecoloursCopiesAndKeepsOverridesAsDrawn) {
    EXPECT_EQ(Rows(Sprite(library, "hero/whole").image), (std::vector<std::string>{"g.", "rr", "kk"}));
    EXPECT_EQ(Rows(Sprite(library, "blue/body").image), (std::vector<std::string>{"bb", "kk"}));
    // The override hat is drawn in red and stays red; the inherited body turns blue.
    EXPECT_EQ(Rows(Sprite(library, "blue/whole").image), (std::vector<std::string>{".r", "bb", "kk"}));
    // A layer from outside the copied folder is recoloured too.
    EXPECT_EQ(Rows(Sprite(library, "blue/banner").image), (std::vector<std::string>{"bbbb"}));
    // The source of the recoloured banner must still be red: a variant changes copies and leaves
    // the original sprites alone.
    EXPECT_EQ(Rows(Sprite(library, "test/bar").image), (std::vector<std::string>{"rrrr"}));

    const PixelArtClip* clip = library.FindClip("blue/idle");
    ASSERT_NE(clip, nullptr);
    // The copied clip points at the frames in the variant's folder. Had it kept the hero names, it
    // would play the unrecoloured art.
    EXPECT_EQ(clip->frames, (std::vector<std::string>{"blue/whole", "blue/body"}));
    EXPECT_FLOAT_EQ(clip->fps, 3.0f);
}

// One broken file, the line its error must report and a piece of text the message must contain.
// The strings are literals, so holding bare pointers is enough.
struct BadCase {
    const char* file;
    int line;
    const char* problem;
};

class PixelArtBadFixture : public ::testing::TestWithParam<BadCase> {};

TEST_P(PixelArtBadFixture, ErrorNamesTheFileAndLine) {
    const BadCase& c = GetParam();
    std::string path = kFixtures + "/bad/" + c.file;
    try {
        // Loads the palette and this one file instead of the whole folder, so the errors in the
        // other broken files cannot be reported first. Some mistakes may show only when Build
        // resolves names between sprites, so both steps are inside the try.
        PixelArtLoader loader(PixelArtPalette::Load(kFixtures + "/bad/palette.txt"));
        loader.AddFile(path);
        loader.Build();
        FAIL() << "no error for " << c.file;
    } catch (const DataError& e) {
        std::string message = e.what();
        EXPECT_EQ(e.File(), path);
        EXPECT_NE(message.find(path + ": line " + std::to_string(c.line) + ":"), std::string::npos) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelArtBadFixture,
    ::testing::Values(BadCase{"unknown_char.spr", 3, "unknown palette character 'z' at column 2"},
                      BadCase{"ragged.spr", 4, "ragged row"},
                      BadCase{"missing_colour.spr", 4, "'purple' is not in the palette"},
                      BadCase{"duplicate.spr", 5, "already declared at"},
                      BadCase{"unknown_layer.spr", 3, "unknown sprite 'nothing'"},
                      BadCase{"cycle.spr", 1, "contains itself"},
                      BadCase{"frame_size.spr", 1, "not a whole number of 3x1 frames"},
                      BadCase{"unknown_frame.spr", 1, "unknown sprite 'a'"},
                      BadCase{"empty_variant.spr", 3, "no sprite or clip is named 'nothing'"},
                      BadCase{"unknown_keyword.spr", 1, "unknown declaration '@frame'"}),
    [](const ::testing::TestParamInfo<BadCase>& info) {
        // GoogleTest allows only letters, digits and underscores in these names, so the extension
        // is cut off: unknown_char.spr becomes unknown_char. The names must also be unique, so two
        // cases cannot share a file.
        std::string name = info.param.file;
        return name.substr(0, name.find('.'));
    });

TEST(PixelArtPalette, ErrorsNameTheFileAndLine) {
    struct Case {
        // Holds strings, not pointers, because the paths are built by concatenation and the
        // temporaries would be gone before the loop body ran.
        std::string file;
        std::string expected;
    };
    for (const Case& c : {Case{kFixtures + "/bad_palette.txt", ": line 3: duplicate palette character 'k' (first on line 1)"},
                          Case{kFixtures + "/bad_palette_colour.txt", ": line 2: colour 'ff0000' is not #RRGGBB"}}) {
        try {
            PixelArtPalette::Load(c.file);
            // Records the failure and goes on to the next palette, where FAIL would leave the
            // test.
            ADD_FAILURE() << "no error for " << c.file;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file + c.expected), std::string::npos) << e.what();
        }
    }
}

TEST(PixelArtLoader, MissingFolderOrPaletteIsAnError) {
    EXPECT_THROW(PixelArtLoader::LoadFolder(kFixtures + "/no_such_folder"), DataError);
    EXPECT_THROW(PixelArtLoader::LoadFolder(kFixtures + "/textures"), DataError);  // no palette.txt
}

// ---- the game's own sprite folder

class PixelArtGameData : public ::testing::Test {
protected:
    // Loaded once: the folder holds hundreds of sprites.
    static void SetUpTestSuite() {
        // All tests of this suite read the same library, so none of them may change it.
        library_ = std::make_unique<PixelArtLibrary>(PixelArtLoader::LoadFolder(TEST_FIXTURES_DIR "/../../data/sprites"));
    }
    // Frees the library when the suite ends instead of keeping it until the program exits.
    static void TearDownTestSuite() { library_.reset(); }
    static std::unique_ptr<PixelArtLibrary> library_;
};
// A static member that is not inline needs this one definition outside the class.
std::unique_ptr<PixelArtLibrary> PixelArtGameData::library_;

TEST_F(PixelArtGameData, EveryClassHasEveryAnimationInThreeDirections) {
    const char* classes[] = {"beastmaster", "swashbuckler", "sorcerer", "bard"};
    const char* animations[] = {"idle",    "walk",    "dash",   "melee",  "range", "axe",
                                "pickaxe", "fishing", "eating", "drinking", "dying"};
    for (const char* cls : classes) {
        for (const char* anim : animations) {
            for (const char* dir : {"down", "up", "side"}) {
                // Gives names such as player/bard/walk_side. Four classes, eleven animations and
                // three directions make 132 clips, so a new entry in either list above needs art
                // for every combination.
                std::string name = std::string("player/") + cls + "/" + anim + "_" + dir;
                const PixelArtClip* clip = library_->FindClip(name);
                // ASSERT rather than EXPECT, because the lines below dereference the pointer and a
                // missing clip would crash the run.
                ASSERT_NE(clip, nullptr) << name;
                EXPECT_GE(clip->frames.size(), 2u) << name;
                EXPECT_LE(clip->frames.size(), 4u) << name;
                for (const std::string& frame : clip->frames) {
                    const PixelArtSprite* sprite = library_->FindSprite(frame);
                    ASSERT_NE(sprite, nullptr) << frame;
                    EXPECT_EQ(sprite->image.width, 32) << frame;
                    EXPECT_EQ(sprite->image.height, 32) << frame;
                }
            }
        }
        EXPECT_NE(library_->FindSprite(std::string("player/") + cls + "/portrait"), nullptr) << cls;
    }
}

TEST_F(PixelArtGameData, ClassesLookDifferent) {
    // Compares the first downward idle frame of the beastmaster with that of each other class; the
    // other three are not compared among themselves.
    const Image& a = library_->FindSprite("player/beastmaster/idle_down_0")->image;
    for (const char* other : {"player/swashbuckler/idle_down_0", "player/sorcerer/idle_down_0", "player/bard/idle_down_0"}) {
        EXPECT_NE(library_->FindSprite(other)->image.pixels, a.pixels) << other;
    }
}

TEST_F(PixelArtGameData, IconCatalogueAndInterfaceSkinArePresent) {
    for (const char* name :
         {"icon/player_died", "icon/dungeon_teleport", "icon/dungeon_completed", "icon/heart", "icon/question_mark",
          "icon/reset_talents", "icon/brewing", "icon/crafting", "icon/fishing", "icon/cooking", "icon/armory",
          "icon/tavern", "icon/potions_hut", "icon/general_goods", "icon/fishing_hut", "icon/boat", "icon/fox",
          "icon/water", "icon/clock", "icon/trans", "ui/panel", "ui/button_normal", "ui/button_pressed",
          "ui/button_disabled", "ui/slot", "ui/bar_frame", "ui/bar_fill_health", "ui/bar_fill_energy",
          "ui/bar_fill_xp", "ui/frame", "ui/cursor", "ui/joystick_base", "ui/joystick_knob"}) {
        // EXPECT lets the loop continue, so a single run lists every missing name.
        EXPECT_NE(library_->FindSprite(name), nullptr) << name;
    }
    EXPECT_TRUE(library_->FindSprite("ui/panel")->IsSliced());
    EXPECT_TRUE(library_->FindSprite("ui/button_disabled")->IsSliced());  // a variant keeps the borders
}

TEST_F(PixelArtGameData, ShoreSetCoversEverySideAndCorner) {
    for (const char* land : {"sand", "grass"}) {
        for (const char* piece : {"n", "e", "s", "w", "out_nw", "out_ne", "out_se", "out_sw", "in_nw", "in_ne",
                                  "in_se", "in_sw"}) {
            // Gives names such as shore/sand_out_nw: four sides, four outer and four inner corners
            // for each of the two lands, 24 tiles in total, each 16 px square.
            std::string name = std::string("shore/") + land + "_" + piece;
            const PixelArtSprite* sprite = library_->FindSprite(name);
            ASSERT_NE(sprite, nullptr) << name;
            EXPECT_EQ(sprite->image.width, 16) << name;
            EXPECT_EQ(sprite->image.height, 16) << name;
        }
    }
}

}  // namespace
