// Cost of one frame of a farm: crop plots (their timer, stage flags, soil and plant sprites,
// touch area and action button) growing on the wall clock beside as many gathering timers, the
// whole runtime stepped once. Sizes 1x, 2x and 4x (500, 1000 and 2000 of each) show how the
// frame grows with the farm; the goal is under 0.5 ms for 500 plots and 500 timers.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/farming/CropBaseObject.h"
#include "game/farming/CropTimer.h"
#include "game/farming/Timer.h"
#include "game/farming/TimerMoment.h"

namespace {

constexpr float kHourMs = 3600 * 1000.0f;

/// A plot sown and watered once a moment ago: it grows, so its label counts down every frame.
void AddGrowingPlot(engine::Scene& scene, engine::KeyValueStore& store, int n, uint64_t now) {
    const std::string unique = "FarmPlot_" + std::to_string(n);
    engine::SceneObject& plot = scene.CreateObject(unique);
    plot.transform().SetPosition(
        {static_cast<float>(n % 40) * 1.5f, static_cast<float>(n / 40) * 1.5f, 0.0f});
    auto& base = plot.AddComponent<game::CropBaseObject>();
    auto& timer = plot.AddComponent<game::CropTimer>();
    base.cropTimer = &timer;
    timer.cropBaseObject = &base;
    timer.uniqueObjectString = unique;
    timer.msToWait = kHourMs;
    base.groundSprite = &plot.CreateChild("Ground").AddComponent<engine::SpriteRenderer>();
    base.cropSprite = &plot.CreateChild("Crop").AddComponent<engine::SpriteRenderer>();
    plot.AddComponent<engine::BoxCollider2D>(engine::Vec2{1.3f, 1.3f}).SetTrigger(true);
    timer.ClickButton = &plot.CreateChild("Button").AddComponent<engine::Button>();
    timer.Time = &plot.CreateChild("Label").AddComponent<engine::Text>();
    store.SetInt(game::SaveKeys::CropId(unique), 0);
    store.SetInt(game::SaveKeys::CropStageComplete(unique, 0), 1);
    store.SetInt(game::SaveKeys::CropStageComplete(unique, 1), 1);
    store.SetInt(game::SaveKeys::CropStageStarted(unique, 0), 1);
    game::TimerMoment::Store(timer.StoreKey(), now);
}

void AddRunningTimer(engine::Scene& scene, int n, uint64_t now) {
    const std::string unique = "Tree" + std::to_string(n);
    engine::SceneObject& object = scene.CreateObject(unique);
    auto& timer = object.AddComponent<game::Timer>();
    timer.uniqueObjectString = unique;
    timer.msToWait = kHourMs;
    timer.ClickButton = &object.CreateChild("Button").AddComponent<engine::Button>();
    timer.Time = &object.CreateChild("Label").AddComponent<engine::Text>();
    game::TimerMoment::Store(timer.StoreKey(), now);
}

/// `state.range(0)` growing crop plots and as many running gathering timers, one frame each.
void BM_CropPlotsAndTimersOneFrame(benchmark::State& state) {
    engine::MemoryStore store;
    engine::Storage::Use(&store);
    engine::ManualWallClock clock(engine::WallClock::TicksFromDate(2026, 6, 1, 10));
    clock.Install();
    engine::Localization::LoadTables(std::string(ISLEBORN_DATA_DIR) + "/locale");
    engine::Localization::SetLanguage("English");
    {
        engine::Runtime runtime;
        engine::Scene& scene = runtime.Scenes().LoadSceneNow("Farm");
        const int count = static_cast<int>(state.range(0));
        for (int i = 0; i < count; ++i) {
            AddGrowingPlot(scene, store, i, clock.Ticks());
            AddRunningTimer(scene, i, clock.Ticks());
        }
        runtime.Step(1.0f / 60.0f);  // every plot and timer starts and loads its saved state
        for (auto _ : state) {
            clock.AdvanceMilliseconds(16);
            runtime.Step(1.0f / 60.0f);
        }
        state.counters["plots"] = count;
        state.counters["timers"] = count;
    }
    engine::WallClock::SetSource(nullptr);
    engine::Storage::Use(nullptr);
    engine::Localization::Clear();
}
BENCHMARK(BM_CropPlotsAndTimersOneFrame)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
