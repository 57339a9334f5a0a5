#pragma once

// The game drawn by the real renderer: the game scene on a headless 1280x720 software window,
// with its art, texts and fonts, on a saved game whose character exists, played past the
// start-up splash. Shots are written as PNG files beside the test program (the build folder's
// tests/screenshots/) for a person to look at.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/Application.h"
#include "engine/app/Runtime.h"
#include "engine/localization/Localization.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlImagePng.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UISystem.h"
#include "game/core/SaveKeys.h"
#include "game/scenes/PlayerBaseScene.h"

namespace game::test {

using namespace engine;

constexpr const char* kPixelFont = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";
constexpr const char* kThaiFont = "/usr/share/fonts/truetype/noto/NotoSansThai-Regular.ttf";

/// screenshots/ beside the test program, in the build folder, wherever the tests are run from.
inline std::filesystem::path ShotsDir() {
    std::filesystem::path dir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "screenshots";
    std::filesystem::create_directories(dir);
    return dir;
}

/// The game on a headless 1280x720 software window, with its art, texts and fonts, on a saved
/// game whose character exists, played past the start-up splash.
class GameScreenshot : public ::testing::Test {
protected:
    /// Sets up the saved game before the scene loads (the default: only the character).
    virtual void PrepareSave(MemoryStore&) {}
    /// The language of the texts.
    virtual const char* Language() const { return "English"; }
    /// The control layout: "PC", or "Android" for the touch one.
    virtual const char* PlatformName() const { return "PC"; }

    void SetUp() override {
        const std::string data = ISLEBORN_DATA_DIR;
        SdlPlatformOptions options;
        options.width = 1280;
        options.height = 720;
        options.headless = true;
        platform = SdlPlatform::Create(options);
        ASSERT_NE(platform, nullptr);
        auto fonts = std::make_unique<SdlFontRasterizer>();
        if (!fonts->LoadFont("default", kPixelFont, 16))
            GTEST_SKIP() << "no interface font at " << kPixelFont;
        fonts->AddFallbackFont("default", kThaiFont);
        platform->SetFonts(std::move(fonts));
        art = ArtLoader::Load(data, atlas, decoder);
        Localization::LoadTables(data + "/locale");
        Localization::SetLanguage(Language());
        store.SetInt(game::SaveKeys::kIsPlayerNameExist, 1);
        store.SetString(game::SaveKeys::kPlayerName, "Mira");
        PrepareSave(store);
        Storage::Use(&store);

        runtime = std::make_unique<Runtime>();
        app = std::make_unique<Application>(*platform, *runtime);
        app->SetFixedFrameTime(1.0f / 60.0f);
        RenderSystem& render = runtime->System<RenderSystem>();
        render.SetAtlas(&atlas);
        UISystem& ui = runtime->System<UISystem>();
        app->AddDrawPass([&render](RenderDevice& device) { render.DrawWorld(device); });
        app->AddDrawPass([&ui](RenderDevice& device) { ui.Draw(device); });
        game::GameContext context{data, PlatformName(), &art};
        game::RegisterPlayerBaseScene(runtime->Scenes(), context);
        runtime->Scenes().LoadSceneNow("PlayerBase");
        app->Run(240);
    }
    void TearDown() override {
        if (runtime) runtime->Scenes().UnloadAll();
        app.reset();
        runtime.reset();
        Storage::Use(nullptr);
        platform.reset();
    }

    /// Runs `frames` more frames and writes the last one to `name` under the screenshots folder.
    std::filesystem::path Shoot(const std::string& name, int frames = 40) {
        const std::filesystem::path path = ShotsDir() / name;
        std::filesystem::remove(path);
        app->SetScreenshot(path.string(), SavePng);
        Frames(frames);
        return path;
    }

    /// Runs `frames` more frames (the application counts its frames from its first run).
    void Frames(int frames) { app->Run(app->FrameCount() + frames); }

    std::unique_ptr<SdlPlatform> platform;
    SdlImageDecoder decoder;
    SpriteAtlas atlas;
    PixelArtLibrary art;
    MemoryStore store;
    std::unique_ptr<Runtime> runtime;
    std::unique_ptr<Application> app;
};

}  // namespace game::test
