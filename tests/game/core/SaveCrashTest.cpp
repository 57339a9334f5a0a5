#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/Storage.h"
#include "game/core/SaveBasicInfo.h"
#include "game/core/SaveKeys.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/progression/XPManager.h"
#include "game/scenes/SaveSection.h"
#include "harness/GameHarness.h"

namespace fs = std::filesystem;
using namespace engine;

namespace game {
namespace {

constexpr int kItemCode = 5;

void SetGeneration(int generation) {
    for (auto* slots : {&InventoryManager::instance->allInventorySlots,
                        &ChestStorageManager::instance->inventorySlotsChestArr}) {
        for (const auto& ref : *slots) {
            ref->itemCode = kItemCode;
            ref->itemQuantity = generation;
            ref->isEmpty = false;
        }
    }
    CoinsManager::instance->coinsAmount = generation;
    XPManager::instance->level = generation;
}

/// The child: saves the game over and over on the file store, each save one generation
/// further, the store backing the file up on its background thread after each complete save,
/// and reports every finished save with a byte on `reportFd`. It only ends when killed (or after
/// a long while). The game was built and started by the parent before the fork; the child plays
/// it on from there.
[[noreturn]] void SaveForever(const std::string& path, const std::string& backup, int reportFd) {
    Log::SetQuiet(true);
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(path, backup);
    Storage::Use(store.get());
    int generation = store->GetInt(SaveKeys::kCoins);
    for (int n = 0; n < 100000; ++n) {
        SetGeneration(++generation);
        SaveBasicInfo::instance->SaveData();
        // The first save's backup is waited for, so a backup exists from the first run on; later
        // ones run while the next saves do, and the kill may land inside one.
        if (n == 0 && !fs::exists(backup)) store->FinishBackups();
        const char done = 1;
        if (write(reportFd, &done, 1) != 1) break;
    }
    _exit(0);
}

/// Checks that the store at `path` holds exactly one generation's save; returns it.
int CheckOneWholeSave(const std::string& path) {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(path);
    EXPECT_TRUE(store->OpenNotice().empty()) << store->OpenNotice();
    const int generation = store->GetInt(SaveKeys::kCoins);
    EXPECT_EQ(store->GetInt(SaveKeys::kPlayerLevel), generation);
    for (int i = 0; i < kInventorySlotCount; ++i) {
        EXPECT_EQ(store->GetInt(SaveKeys::SlotNum(i)), kItemCode) << path << " slot " << i;
        EXPECT_EQ(store->GetInt(SaveKeys::SlotNumQuantity(i)), generation) << path << " slot " << i;
    }
    for (int i = 0; i < kChestSlotCount; ++i) {
        EXPECT_EQ(store->GetInt(SaveKeys::ChestSlotNumQuantity(i)), generation)
            << path << " chest slot " << i;
    }
    return generation;
}

// The game process is killed at random moments while it saves; every time, the file (and its
// backup) must hold one whole save, never a mix of two.
TEST(SaveCrash, KilledWhileSavingLeavesOneWholeSave) {
    const fs::path dir = fs::temp_directory_path() / ("isleborn-crash-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "isleborn.db").string();
    const std::string backup = (dir / "isleborn.db.backup").string();
    std::mt19937 rng(20260601);
    int lastGeneration = 0;
    MemoryStore unused;
    GameHarness::Options options;
    options.store = &unused;
    GameHarness h(options);
    h.StepFrames(1);

    for (int run = 0; run < 30; ++run) {
        int report[2];
        ASSERT_EQ(pipe(report), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(report[0]);
            SaveForever(path, backup, report[1]);
        }
        close(report[1]);
        // Let a few saves finish, then kill somewhere inside a later save or its backup.
        const int savesToWait = 1 + static_cast<int>(rng() % 4);
        int saves = 0;
        char byte;
        while (saves < savesToWait && read(report[0], &byte, 1) == 1) ++saves;
        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        close(report[0]);
        ASSERT_EQ(saves, savesToWait) << "the saving process ended by itself in run " << run;

        const int generation = CheckOneWholeSave(path);
        // At least every reported save is kept: a committed save survives the kill.
        EXPECT_GE(generation, lastGeneration + savesToWait) << "run " << run;
        lastGeneration = generation;
        if (fs::exists(backup)) {
            // Checked on a copy, so that opening it leaves the backup as it was.
            const std::string copy = (dir / "backup-copy.db").string();
            fs::copy_file(backup, copy, fs::copy_options::overwrite_existing);
            const int backedUp = CheckOneWholeSave(copy);
            EXPECT_LE(backedUp, generation);
            fs::remove(copy);
            fs::remove(copy + "-wal");
            fs::remove(copy + "-shm");
        }
        if (HasFailure()) break;
    }
    EXPECT_TRUE(fs::exists(backup));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace game
