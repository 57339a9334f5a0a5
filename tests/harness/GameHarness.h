#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/input/Key.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"
#include "game/scenes/GameContext.h"

namespace game {

/// Plays the real game scene on null backends, for tests that read like a player's session:
/// the real data, a memory store (or one the test passes, to play a second session on the
/// same saved game), an injected wall clock, a fixed seed, simulated time, and input
/// injected as keys and clicks on named interface objects.
class GameHarness {
public:
    struct Options {
        std::string scene = "PlayerBase";
        std::string platform = "PC";
        uint64_t seed = 1234;
        /// 2026-06-01 10:00 local time unless set.
        uint64_t wallClockTicks = 0;
        /// The saved game to play on; nullptr: a fresh memory store owned by the harness.
        engine::KeyValueStore* store = nullptr;
        /// Render every sound for real (slow in debug builds); otherwise each sound file is
        /// read and checked but plays a short stand-in tone under its own name.
        bool realSounds = false;
        /// A language asked for at launch (the --language option); empty: the stored one.
        std::string language;
    };

    GameHarness() : GameHarness(Options{}) {}
    explicit GameHarness(const Options& options);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Steps simulated time in frames of 1/60 s.
    void Step(float seconds);
    void StepFrames(int frames);
    /// Presses and releases a key over two frames.
    void PressKey(engine::Key key);
    void HoldKey(engine::Key key, bool down);
    /// Holds `key` (walking, say) until `arrived` answers true or `mostSeconds` have passed, then
    /// lets go and steps another 0.1 s.
    void WalkUntil(engine::Key key, const std::function<bool()>& arrived, float mostSeconds);
    /// Moves the mouse over an active interface object by name and clicks it.
    /// Returns false if there is no such active object.
    bool Click(const std::string& objectName);

    engine::SceneObject* Find(const std::string& name) const { return runtime_->Scenes().Find(name); }
    template <typename T>
    T* FindComponent(const std::string& objectName) const {
        engine::SceneObject* object = Find(objectName);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <typename T>
    T* FindObjectOfType() const {
        return runtime_->Scenes().FindObjectOfType<T>(true);
    }

    engine::Runtime& Runtime() { return *runtime_; }
    engine::KeyValueStore& Store() { return *store_; }
    engine::ManualWallClock& Clock() { return clock_; }
    const GameContext& Context() const { return context_; }

    /// The real data folder of the game.
    static std::string DataDir();

private:
    engine::ManualWallClock clock_;
    std::unique_ptr<engine::MemoryStore> ownStore_;
    engine::KeyValueStore* store_;
    engine::SpriteAtlas atlas_;
    engine::PixelArtLibrary art_;
    GameContext context_;
    std::unique_ptr<engine::Runtime> runtime_;
    bool previousStandIns_ = false;
};

}  // namespace game
