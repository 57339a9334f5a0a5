// Cost of drawing one frame of the real game: the home island with its interface, drawn by
// SDL's software renderer into a 1440x810 offscreen surface (the dummy video driver), the
// world pass and the interface pass exactly as the game runs them, flushed by Present.
//
// The first argument multiplies the island's sprites (every sprite renderer gets copies standing
// beside it), so the growth with the sprite count shows in one run. The second says whether the
// world goes through the art-sized target (1, as the game draws) or straight onto the screen
// (0, the way it was drawn before), for a ratio from one run. Only the drawing is timed
// (manual time); the game steps one frame between draws so that animations move on. Counters:
// p50 and p99 of the frame's drawing time in milliseconds, and the world items drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/localization/Localization.h"
#include "engine/render/ArtLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/sdl/SdlFontRasterizer.h"
#include "engine/sdl/SdlImageDecoder.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundClipCache.h"
#include "game/core/SaveKeys.h"
#include "game/scenes/PlayerBaseScene.h"

namespace {

using namespace engine;

constexpr int kWidth = 1440;
constexpr int kHeight = 810;
constexpr float kFrame = 1.0f / 60.0f;
constexpr const char* kPixelFont = "/usr/share/fonts/truetype/dotgothic16/DotGothic16-Regular.ttf";

/// The game scene on a headless software renderer, its character already made, played past
/// the start-up splash. Fonts, art and texts are the game's own.
class HomeIsland {
public:
    explicit HomeIsland(bool characterExists) {
        const std::string data = ISLEBORN_DATA_DIR;
        SdlPlatformOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        platform_ = SdlPlatform::Create(options);
        auto fonts = std::make_unique<SdlFontRasterizer>();
        fonts->LoadFont("default", kPixelFont, 16);
        platform_->SetFonts(std::move(fonts));
        art_ = ArtLoader::Load(data, atlas_, decoder_);
        Localization::LoadTables(data + "/locale");
        Localization::SetLanguage("English");
        if (characterExists) {
            store_.SetInt(game::SaveKeys::kIsPlayerNameExist, 1);
            store_.SetString(game::SaveKeys::kPlayerName, "Mira");
        }
        Storage::Use(&store_);
        Random::Shared().Seed(1234);

        runtime_ = std::make_unique<Runtime>();
        runtime_->System<RenderSystem>().SetAtlas(&atlas_);
        context_.dataDir = data;
        context_.art = &art_;
        game::RegisterPlayerBaseScene(runtime_->Scenes(), context_);
        runtime_->Scenes().LoadSceneNow(game::kPlayerBaseScene);
        for (int i = 0; i < 300; ++i) Step();
    }
    ~HomeIsland() {
        runtime_->Scenes().UnloadAll();
        runtime_.reset();
        Storage::Use(nullptr);
    }

    /// Gives every sprite renderer of the scene `copies` more renderers of the same sprite,
    /// layer and order, on objects standing a little apart from it.
    void MultiplySprites(int copies) {
        std::vector<SpriteRenderer*> originals = runtime_->Scenes().FindObjectsOfType<SpriteRenderer>(false);
        Scene* scene = runtime_->Scenes().ActiveScene();
        for (SpriteRenderer* original : originals) {
            Vec3 at = original->transform().Position();
            for (int c = 1; c <= copies; ++c) {
                SceneObject& copy = scene->CreateObject("BenchCopy");
                copy.transform().SetPosition({at.x + 0.7f * c, at.y - 0.45f * c, at.z});
                auto& renderer = copy.AddComponent<SpriteRenderer>(original->sprite);
                renderer.sortingLayer = original->sortingLayer;
                renderer.sortingOrder = original->sortingOrder;
                renderer.color = original->color;
            }
        }
        Step();
    }

    void Step() {
        Screen::width = kWidth;
        Screen::height = kHeight;
        runtime_->Step(kFrame);
    }

    /// The game's draw passes (see the launcher), then Present, which runs the software
    /// renderer's queued work.
    void Draw() {
        RenderDevice& device = platform_->Device();
        device.Clear(Color::Black());
        runtime_->System<RenderSystem>().DrawWorld(device);
        runtime_->System<UISystem>().Draw(device);
        device.Present();
    }

    /// Activates an interface object by name (an overlay the game shows at times).
    void Show(const char* objectName) {
        if (SceneObject* object = runtime_->Scenes().Find(objectName)) object->SetActive(true);
    }

    void UseWorldTarget(bool on) { runtime_->System<RenderSystem>().useWorldTarget = on; }

    int WorldItemsDrawn() { return runtime_->System<RenderSystem>().LastStats().drawn; }

private:
    std::unique_ptr<SdlPlatform> platform_;
    SdlImageDecoder decoder_;
    SpriteAtlas atlas_;
    PixelArtLibrary art_;
    MemoryStore store_;
    game::GameContext context_;
    std::unique_ptr<Runtime> runtime_;
};

double Percentile(std::vector<double> samples, double fraction) {
    if (samples.empty()) return 0.0;
    std::sort(samples.begin(), samples.end());
    size_t index = static_cast<size_t>(fraction * static_cast<double>(samples.size() - 1) + 0.5);
    return samples[std::min(index, samples.size() - 1)];
}

/// What is on the screen besides the island.
enum class Shown { Playing, NewGame, Saving };

void RunDrawBenchmark(benchmark::State& state, Shown screen) {
    Log::SetQuiet(true);
    game::SoundClipCache::Shared().SetStandIns(true);  // drawing is measured, not the synthesizer
    {
        HomeIsland island(screen != Shown::NewGame);
        if (screen == Shown::Saving) island.Show("LoadingParent");
        island.MultiplySprites(static_cast<int>(state.range(0)) - 1);
        island.UseWorldTarget(state.range(1) != 0);
        island.Draw();  // uploads the atlas and fills the text caches
        std::vector<double> milliseconds;
        for (auto _ : state) {
            island.Step();
            auto start = std::chrono::steady_clock::now();
            island.Draw();
            std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            state.SetIterationTime(took.count());
            milliseconds.push_back(took.count() * 1000.0);
        }
        state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
        state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
        state.counters["drawn"] = island.WorldItemsDrawn();
    }
    game::SoundClipCache::Shared().SetStandIns(false);
    Log::SetQuiet(false);
}

/// Playing: the island, the character and the heads-up interface.
void BM_DrawHomeIsland(benchmark::State& state) {
    RunDrawBenchmark(state, Shown::Playing);
}
BENCHMARK(BM_DrawHomeIsland)
    ->ArgsProduct({{1, 2, 4}, {1, 0}})
    ->ArgNames({"sprites", "target"})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// A new game: the island behind the intro and the new-character panels.
void BM_DrawNewGame(benchmark::State& state) {
    RunDrawBenchmark(state, Shown::NewGame);
}
BENCHMARK(BM_DrawNewGame)
    ->ArgsProduct({{1}, {1, 0}})
    ->ArgNames({"sprites", "target"})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// Saving: the island and its interface under the full-screen dimming shade and its panel.
void BM_DrawSavingOverlay(benchmark::State& state) {
    RunDrawBenchmark(state, Shown::Saving);
}
BENCHMARK(BM_DrawSavingOverlay)
    ->ArgsProduct({{1}, {1, 0}})
    ->ArgNames({"sprites", "target"})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// One rectangle over the whole 1440x810 software screen: opaque (argument 1) or a translucent
/// dimming shade (0), the way interface panels cover the world.
void BM_FullScreenFill(benchmark::State& state) {
    Log::SetQuiet(true);
    {
        SdlPlatformOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.headless = true;
        auto platform = SdlPlatform::Create(options);
        RenderDevice& device = platform->Device();
        const Color colour =
            state.range(0) != 0 ? Color{0.1f, 0.1f, 0.2f, 1.0f} : Color{0.0f, 0.0f, 0.0f, 0.55f};
        for (auto _ : state) {
            device.FillRect({0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)}, colour);
            device.Present();
        }
    }
    Log::SetQuiet(false);
}
BENCHMARK(BM_FullScreenFill)->ArgName("opaque")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
