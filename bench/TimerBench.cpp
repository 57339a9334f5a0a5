// Cost of one frame of wall-clock timers: every timer reads the clock, works out its remaining time
// and writes its countdown label, the running case being the dearer one. The farm needs 500 crop
// plots and 500 gathering points to update in under 0.5 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/WallClock.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/farming/CropTimer.h"
#include "game/farming/Timer.h"

namespace {

template <typename T>
T& AddTimer(engine::Scene& scene, const std::string& unique) {
    engine::SceneObject& object = scene.CreateObject(unique);
    T& timer = object.AddComponent<T>();
    timer.uniqueObjectString = unique;
    timer.msToWait = 3600 * 1000.0f;
    timer.ClickButton = &object.CreateChild("Button").AddComponent<engine::Button>();
    timer.Time = &object.CreateChild("Label").AddComponent<engine::Text>();
    return timer;
}

/// `state.range(0)` crop plots and as many gathering points, every one of them running.
void BM_RunningTimersOneFrame(benchmark::State& state) {
    engine::MemoryStore store;
    engine::Storage::Use(&store);
    engine::ManualWallClock clock(engine::WallClock::TicksFromDate(2026, 6, 1, 10));
    clock.Install();
    engine::Localization::LoadTables(std::string(ISLEBORN_DATA_DIR) + "/locale");
    engine::Localization::SetLanguage("English");
    {
        engine::Runtime runtime;
        engine::Scene& scene = runtime.Scenes().LoadSceneNow("Farm");
        std::vector<game::WallClockTimer*> timers;
        for (int i = 0; i < state.range(0); ++i) {
            timers.push_back(&AddTimer<game::CropTimer>(scene, "Crop" + std::to_string(i)));
            timers.push_back(&AddTimer<game::Timer>(scene, "Tree" + std::to_string(i)));
        }
        // Every timer was started a moment ago in the saved game, so each one loads as running.
        for (game::WallClockTimer* timer : timers) {
            store.SetString(timer->StoreKey(), std::to_string(clock.Ticks()));
        }
        runtime.Step(1.0f / 60.0f);
        for (auto _ : state) {
            clock.AdvanceMilliseconds(16);
            for (game::WallClockTimer* timer : timers) timer->Update();
        }
        state.counters["timers"] = static_cast<double>(timers.size());
    }
    engine::WallClock::SetSource(nullptr);
    engine::Storage::Use(nullptr);
    engine::Localization::Clear();
}
BENCHMARK(BM_RunningTimersOneFrame)->Arg(250)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace
