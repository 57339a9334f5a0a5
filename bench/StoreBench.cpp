// Cost of a whole-game save: one batch of 1,000 mixed writes into the SQLite store, committed with
// full syncing. The target is under 20 ms on one core. Also the load side: reading the same keys.
// And the whole save as the game makes it, with its backup: the p99 of a save must stay within 5 ms
// and no save may stall a frame past 33 ms.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"

namespace {

constexpr int kWrites = 1000;

class TempSave {
public:
    TempSave() {
        std::string pattern = (std::filesystem::temp_directory_path() / "isleborn-bench-XXXXXX").string();
        if (char* made = mkdtemp(pattern.data())) folder_ = made;
    }
    ~TempSave() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    std::string File() const { return folder_ + "/save.db"; }
    std::string Backup() const { return folder_ + "/save.db.backup"; }

private:
    std::string folder_;
};

// Keys shaped like the saved game's: inventory slots, quest stages, names.
std::vector<std::string> MakeKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWrites; ++i) keys.push_back("slotNumQuantityChestStorage" + std::to_string(i));
    return keys;
}

void WriteSave(engine::KeyValueStore& store, const std::vector<std::string>& keys, int round) {
    for (int i = 0; i < kWrites; ++i) {
        switch (i % 3) {
            case 0:
                store.SetInt(keys[i], round + i);
                break;
            case 1:
                store.SetFloat(keys[i], static_cast<float>(round) * 0.5f + i);
                break;
            default:
                store.SetString(keys[i], "638412345678901234");
                break;
        }
    }
}

void BM_SqliteBatchOf1000Writes(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    TempSave save;
    auto store = engine::SqliteStore::Open(save.File());
    const std::vector<std::string> keys = MakeKeys();
    int round = 0;
    for (auto _ : state) {
        bool ok = store->Batch([&] { WriteSave(*store, keys, ++round); });
        if (!ok) state.SkipWithError("batch failed");
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_SqliteBatchOf1000Writes)->Unit(benchmark::kMillisecond);

// Reports the 50th and 99th percentile and the longest of the measured save times, in ms.
void ReportPercentiles(benchmark::State& state, std::vector<double>& milliseconds) {
    if (milliseconds.empty()) return;
    std::sort(milliseconds.begin(), milliseconds.end());
    auto at = [&](double q) { return milliseconds[static_cast<size_t>(q * (milliseconds.size() - 1))]; };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
}

// The whole save with its backup, as the launcher wires it: the batch commits on the calling
// thread and the checked copy is made on the store's backup thread.
void BM_WholeSaveWithBackup(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    TempSave save;
    auto store = engine::SqliteStore::Open(save.File(), save.Backup());
    const std::vector<std::string> keys = MakeKeys();
    std::vector<double> milliseconds;
    int round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = store->Batch([&] { WriteSave(*store, keys, ++round); });
        store->RequestBackup();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!ok) state.SkipWithError("batch failed");
    }
    if (!store->FinishBackups()) state.SkipWithError("backup failed");
    ReportPercentiles(state, milliseconds);
}
BENCHMARK(BM_WholeSaveWithBackup)->Unit(benchmark::kMillisecond)->Iterations(500);

// The same with the backup made on the calling thread, for comparison.
void BM_WholeSaveWithBackupOnTheCallingThread(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    TempSave save;
    auto store = engine::SqliteStore::Open(save.File());
    const std::vector<std::string> keys = MakeKeys();
    std::vector<double> milliseconds;
    int round = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        bool ok = store->Batch([&] { WriteSave(*store, keys, ++round); }) && store->BackupTo(save.Backup());
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (!ok) state.SkipWithError("save or backup failed");
    }
    ReportPercentiles(state, milliseconds);
}
BENCHMARK(BM_WholeSaveWithBackupOnTheCallingThread)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_SqliteRead1000Keys(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    TempSave save;
    auto store = engine::SqliteStore::Open(save.File());
    const std::vector<std::string> keys = MakeKeys();
    store->Batch([&] { WriteSave(*store, keys, 1); });
    for (auto _ : state) {
        for (int i = 0; i < kWrites; ++i) {
            switch (i % 3) {
                case 0:
                    benchmark::DoNotOptimize(store->GetInt(keys[i]));
                    break;
                case 1:
                    benchmark::DoNotOptimize(store->GetFloat(keys[i]));
                    break;
                default:
                    benchmark::DoNotOptimize(store->GetString(keys[i]));
                    break;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kWrites);
}
BENCHMARK(BM_SqliteRead1000Keys)->Unit(benchmark::kMillisecond);

}  // namespace
