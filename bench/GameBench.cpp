// Cost of the game itself on the null backends, with every sound rendered for real: starting a
// continued game (building "PlayerBase" and running its first frame) and the frames of the first
// half minute of play, where the first music track starts. The start-up target is 300 ms on one
// core with the sound cache warm; no frame of play may take longer than 33 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "game/audio/SoundClipCache.h"
#include "game/core/SaveKeys.h"
#include "harness/GameHarness.h"

namespace {

using game::GameHarness;

/// A saved game that continues: the player has a name, so no introduction plays.
void MakeContinuedGame(engine::MemoryStore& store) {
    store.SetInt(game::SaveKeys::kIsPlayerNameExist, 1);
    store.SetString("PlayerName", "Mira");
}

std::unique_ptr<GameHarness> StartGame(engine::MemoryStore& store) {
    GameHarness::Options options;
    options.store = &store;
    options.realSounds = true;
    return std::make_unique<GameHarness>(options);
}

/// Start-up of a continued game in a fresh process: the clips of earlier starts are no longer
/// in memory (only in whatever the sound cache keeps between runs).
void BM_ContinuedGameStart(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    game::SoundClipCache::Shared().SetDiskFolder(game::SoundClipCache::DefaultDiskFolder());
    {
        engine::MemoryStore store;
        MakeContinuedGame(store);
        StartGame(store)->StepFrames(1);  // a start before this one: the cache is warm
    }
    for (auto _ : state) {
        state.PauseTiming();
        game::SoundClipCache::Shared().Clear();
        engine::MemoryStore store;
        MakeContinuedGame(store);
        state.ResumeTiming();
        std::unique_ptr<GameHarness> game = StartGame(store);
        game->StepFrames(1);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_ContinuedGameStart)->Unit(benchmark::kMillisecond)->Iterations(5);

/// Each iteration is one frame of play from the start of a game (argument 0: a new game with its
/// introduction, 1: a continued one); the counters give the slowest frame.
void BM_PlayFrames(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    game::SoundClipCache::Shared().Clear();
    engine::MemoryStore store;
    if (state.range(0) == 1) MakeContinuedGame(store);
    std::unique_ptr<GameHarness> game = StartGame(store);
    double slowest = 0.0;
    int over = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        game->StepFrames(1);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, ms);
        if (ms > 33.0) ++over;
    }
    state.counters["slowestFrameMs"] = slowest;
    state.counters["framesOver33ms"] = over;
    game.reset();
    engine::Log::SetQuiet(false);
}
BENCHMARK(BM_PlayFrames)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
