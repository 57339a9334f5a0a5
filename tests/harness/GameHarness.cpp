/*
 * Runs the game for tests without a player: it installs a clock, store, random seed, language and
 * sound setting shared by the whole process, then loads the chosen scene into a runtime. Game time
 * moves only when a test steps it. Input helpers inject keys and mouse events and step frames so
 * that the game notices them. Because the shared settings are put back on destruction, harnesses
 * should live one after another, not side by side.
 */
#include "harness/GameHarness.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/render/PixelArtLoader.h"
#include "engine/render/RenderSystem.h"
#include "engine/storage/Storage.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "game/audio/SoundClipCache.h"
#include "game/scenes/PlayerBaseScene.h"

using namespace engine;

namespace game {
namespace {
constexpr float kFrame = 1.0f / 60.0f;
}

std::string GameHarness::DataDir() {
    return ISLEBORN_DATA_DIR;
}

GameHarness::GameHarness(const Options& options)
    : clock_(options.wallClockTicks ? options.wallClockTicks : WallClock::TicksFromDate(2026, 6, 1, 10)) {
    clock_.Install();
    previousStandIns_ = SoundClipCache::Shared().StandIns();
    SoundClipCache::Shared().SetStandIns(!options.realSounds);
    Random::Shared().Seed(options.seed);
    if (options.store) {
        // A store passed in is only borrowed and must outlive the harness; this is how a second
        // game can continue from the first one's save.
        store_ = options.store;
    } else {
        ownStore_ = std::make_unique<MemoryStore>();
        store_ = ownStore_.get();
    }
    Storage::Use(store_);
    Localization::LoadTables(DataDir() + "/locale");
    Localization::SetLanguage("English");
    // The project's own sprites are enough for the game's logic; packaged textures need an
    // image decoder, which the null backends do not have, and read as the missing sprite.
    art_ = PixelArtLoader::LoadFolder(DataDir() + "/sprites");
    art_.AddToAtlas(atlas_);
    context_ = GameContext{DataDir(), options.platform, &art_};
    if (!options.language.empty()) {
        Localization::SetLanguage(options.language);
        context_.language = options.language;
    }

    runtime_ = std::make_unique<engine::Runtime>();
    runtime_->System<RenderSystem>().SetAtlas(&atlas_);
    RegisterPlayerBaseScene(runtime_->Scenes(), context_);
    // Loading comes last, since the scene needs the store, texts, sprites and context prepared
    // above.
    runtime_->Scenes().LoadSceneNow(options.scene);
}

GameHarness::~GameHarness() {
    // The runtime goes first, while the store and clock its objects may use are still in place.
    runtime_.reset();
    SoundClipCache::Shared().SetStandIns(previousStandIns_);
    Storage::Use(nullptr);
    WallClock::SetSource(nullptr);
}

void GameHarness::Step(float seconds) {
    runtime_->StepSeconds(seconds, kFrame);
}

void GameHarness::StepFrames(int frames) {
    for (int i = 0; i < frames; ++i) runtime_->Step(kFrame);
}

void GameHarness::HoldKey(Key key, bool down) {
    runtime_->System<InputSystem>().InjectKey(key, down);
}

void GameHarness::WalkUntil(Key key, const std::function<bool()>& arrived, float mostSeconds) {
    HoldKey(key, true);
    // Arrival is polled every 0.05 seconds, or three frames, and the walk gives up silently after
    // mostSeconds, so callers check the outcome themselves.
    for (float t = 0; t < mostSeconds && !arrived(); t += 0.05f) Step(0.05f);
    HoldKey(key, false);
    Step(0.1f);
}

void GameHarness::PressKey(Key key) {
    HoldKey(key, true);
    StepFrames(1);
    HoldKey(key, false);
    StepFrames(1);
}

// True means that the click was sent, not that anything reacted. Move, press and release each get
// their own frame, so the pointer is already over the object when the button goes down.
bool GameHarness::Click(const std::string& objectName) {
    SceneObject* object = Find(objectName);
    if (!object || !object->rectTransform()) return false;
    Vec2 centre = RectTransformUtility::ScreenRect(*object->rectTransform()).Center();
    InputSystem& input = runtime_->System<InputSystem>();
    input.InjectMouseMove(centre);
    StepFrames(1);
    input.InjectMouseButton(MouseButton::Left, true);
    StepFrames(1);
    input.InjectMouseButton(MouseButton::Left, false);
    StepFrames(1);
    return true;
}

}  // namespace game
