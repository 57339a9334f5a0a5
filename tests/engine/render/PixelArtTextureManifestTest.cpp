/*
 * Checks that a JSON texture manifest becomes a list of textures with full paths, sizes and frame
 * counts, and that bad input ends in a DataError. Load or Parse reads the manifest, Resolve joins
 * its entries to a base folder and looks at the texture files, and Clips turns the resolved list
 * into animations. Malformed text, bad frames and forbidden paths are refused while reading,
 * whereas an absent texture comes to light only in Resolve. The base folder tests also depend on
 * an environment variable, which the whole process shares.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/DataError.h"
#include "engine/render/PixelArtTextureManifest.h"

namespace {

using engine::DataError;
using engine::PixelArtTextureManifest;

const std::string kDir = TEST_FIXTURES_DIR "/sprites/textures";

TEST(PixelArtTextureManifest, ResolvesPathsSizesAndStripClips) {
    auto textures = PixelArtTextureManifest::Load(kDir + "/good.json").Resolve(kDir + "/mods");
    ASSERT_EQ(textures.size(), 2u);
    EXPECT_EQ(textures[0].name, "demo/still");
    EXPECT_EQ(textures[0].path, kDir + "/mods/demo/still.png");
    EXPECT_EQ(textures[0].FrameCount(), 1);
    EXPECT_EQ(textures[0].FrameName(0), "demo/still");
    EXPECT_EQ(textures[1].width, 2);
    EXPECT_EQ(textures[1].height, 6);
    EXPECT_EQ(textures[1].FrameCount(), 3);

    // Two textures give one clip, because the still image has a single frame and so nothing to
    // animate.
    auto clips = PixelArtTextureManifest::Clips(textures);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].name, "demo/strip");
    EXPECT_EQ(clips[0].frames, (std::vector<std::string>{"demo/strip_0", "demo/strip_1", "demo/strip_2"}));
    EXPECT_FLOAT_EQ(clips[0].fps, 5.0f);
    EXPECT_FALSE(clips[0].loop);
}

TEST(PixelArtTextureManifest, MissingFileNamesTheEntryAndPath) {
    // Load stays outside the try block because it must succeed: the absent texture may only be
    // reported by Resolve.
    auto manifest = PixelArtTextureManifest::Load(kDir + "/missing.json");
    try {
        manifest.Resolve(kDir + "/mods");
        FAIL() << "no error";
    } catch (const DataError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find(kDir + "/missing.json: textures.demo/gone: missing texture file " + kDir +
                               "/mods/demo/gone.png"),
                  std::string::npos)
            << message;
    }
}

TEST(PixelArtTextureManifest, RejectsPathsThatLeaveTheBaseFolder) {
    try {
        PixelArtTextureManifest::Load(kDir + "/escape.json");
        FAIL() << "no error";
    } catch (const DataError& e) {
        EXPECT_NE(std::string(e.what()).find("textures.demo/outside"), std::string::npos) << e.what();
    }
    EXPECT_THROW(PixelArtTextureManifest::Parse(R"({"textures": {"a": "/etc/passwd"}})", "inline.json"), DataError);
    // A frame width of 0 could never divide an image into frames, so it has to be refused before
    // any file is opened.
    EXPECT_THROW(PixelArtTextureManifest::Parse(R"({"textures": {"a": {"file": "a.png", "frame": [0, 16]}}})",
                                                "inline.json"),
                 DataError);
    EXPECT_THROW(PixelArtTextureManifest::Parse("{ not json", "inline.json"), DataError);
}

TEST(PixelArtTextureManifest, BaseFolderPrefersOverrideThenEnvironment) {
    const char* saved = std::getenv(PixelArtTextureManifest::kBaseFolderVariable);
    // Copied at once, because the pointer from getenv may become invalid when the variable is
    // changed below. Afterwards the pointer only tells whether the variable was set.
    std::string savedValue = saved ? saved : "";
    unsetenv(PixelArtTextureManifest::kBaseFolderVariable);
    EXPECT_EQ(PixelArtTextureManifest::BaseFolder(), PixelArtTextureManifest::kDefaultBaseFolder);
    setenv(PixelArtTextureManifest::kBaseFolderVariable, "/from/env", 1);
    EXPECT_EQ(PixelArtTextureManifest::BaseFolder(), "/from/env");
    // The variable still holds "/from/env" here, so this shows that the argument wins over it.
    EXPECT_EQ(PixelArtTextureManifest::BaseFolder("/given"), "/given");
    if (saved) {
        setenv(PixelArtTextureManifest::kBaseFolderVariable, savedValue.c_str(), 1);
    } else {
        unsetenv(PixelArtTextureManifest::kBaseFolderVariable);
    }
}

TEST(PixelArtTextureManifest, GameManifestResolvesWhenThePackageIsInstalled) {
    std::string base = PixelArtTextureManifest::BaseFolder();
    if (!std::filesystem::is_directory(base)) GTEST_SKIP() << "texture package not installed at " << base;
    auto textures = PixelArtTextureManifest::Load(TEST_FIXTURES_DIR "/../../data/sprites/textures.json").Resolve(base);
    EXPECT_GT(textures.size(), 50u);
    // rfind with position 0 can match only at the start of the name, so it works as a prefix test.
    for (const auto& texture : textures) {
        // Ground tiles and crops must fill a 16-px cell exactly.
        if (texture.name.rfind("terrain/", 0) == 0 || texture.name.rfind("crop/", 0) == 0 ||
            texture.name.rfind("farm/", 0) == 0) {
            EXPECT_EQ(texture.width, 16) << texture.name;
            // Frames are stacked downwards, so a tile with 3 frames must be 16 wide and 48 high.
            EXPECT_EQ(texture.height, 16 * texture.FrameCount()) << texture.name;
        }
    }
}

}  // namespace
