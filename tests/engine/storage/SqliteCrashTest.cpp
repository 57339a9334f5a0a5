// A whole-game save is one batch: a process that dies part-way through it must leave either the
// old save or the new one on disk, never a mix. Each test kills a child process that writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SqliteFiles.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

constexpr int kKeys = 3000;

std::string Key(int i) {
    return "slotNum" + std::to_string(i);
}

// Every key of generation `g`: an int, a float and a string per index, all derived from g.
void WriteGeneration(KeyValueStore& store, int g, int stopAfter = -1) {
    for (int i = 0; i < kKeys; ++i) {
        if (i == stopAfter) _exit(0);  // dies mid-batch without unwinding or closing the database
        store.SetInt(Key(i), g);
        store.SetFloat(Key(i) + "f", static_cast<float>(g) + 0.5f);
        store.SetString(Key(i) + "s", "generation " + std::to_string(g));
    }
}

// The generation the store holds, or -1 (with a test failure) if its keys disagree.
int GenerationOf(const KeyValueStore& store) {
    const int g = store.GetInt(Key(0));
    for (int i = 0; i < kKeys; ++i) {
        if (store.GetInt(Key(i)) != g || store.GetFloat(Key(i) + "f") != static_cast<float>(g) + 0.5f ||
            store.GetString(Key(i) + "s") != "generation " + std::to_string(g)) {
            ADD_FAILURE() << "key " << i << " is from another save than key 0 (generation " << g << ")";
            return -1;
        }
    }
    return g;
}

void WaitForChild(pid_t child) {
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
}

class SqliteCrashTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        path_ = dir_.File("save.db");
        auto store = SqliteStore::Open(path_);
        ASSERT_TRUE(store->Batch([&] { WriteGeneration(*store, 1); }));
    }
    void TearDown() override { Log::SetQuiet(false); }

    testing::TempDir dir_;
    std::string path_;
};

TEST_F(SqliteCrashTest, ExitPartWayThroughABatchKeepsTheOldSave) {
    // Kill points: before the first write, early, in the middle, at the last write.
    for (int stopAfter : {0, 1, kKeys / 2, kKeys - 1}) {
        SCOPED_TRACE(stopAfter);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto store = SqliteStore::Open(path_);
            store->Batch([&] { WriteGeneration(*store, 2, stopAfter); });
            _exit(1);  // not reached
        }
        WaitForChild(child);
        auto store = SqliteStore::Open(path_);
        EXPECT_EQ(store->OpenNotice(), "");
        EXPECT_EQ(GenerationOf(*store), 1);
    }
}

TEST_F(SqliteCrashTest, ExitRightAfterACommitKeepsTheNewSave) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = SqliteStore::Open(path_);
        bool ok = store->Batch([&] { WriteGeneration(*store, 2); });
        _exit(ok ? 0 : 1);  // no clean close: the save lives only in the WAL
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(GenerationOf(*store), 2);
}

// The child saves generation after generation and reports each commit through a pipe; the parent
// SIGKILLs it once it has seen `commits` of them, so the kill lands at an arbitrary point of the
// next save, possibly inside SQLite's commit.
TEST_F(SqliteCrashTest, KillDuringRepeatedSavesNeverMixesTwoSaves) {
    const std::string backup = dir_.File("save.db.backup");
    for (int commits : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(commits);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            auto store = SqliteStore::Open(path_, backup);
            for (int g = store->GetInt(Key(0)) + 1;; ++g) {
                if (!store->Batch([&] { WriteGeneration(*store, g); })) _exit(1);
                store->RequestBackup();  // copied on the background thread while the next save runs
                if (write(pipeEnds[1], &g, sizeof g) != sizeof g) _exit(1);
            }
        }
        close(pipeEnds[1]);
        int lastCommitted = 0;
        for (int seen = 0; seen < commits; ++seen) {
            ASSERT_EQ(read(pipeEnds[0], &lastCommitted, sizeof lastCommitted),
                      static_cast<ssize_t>(sizeof lastCommitted));
        }
        kill(child, SIGKILL);
        WaitForChild(child);
        close(pipeEnds[0]);

        auto store = SqliteStore::Open(path_);
        EXPECT_EQ(store->OpenNotice(), "");
        int g = GenerationOf(*store);
        // A reported commit is never lost; at most the one in progress may also have landed.
        EXPECT_GE(g, lastCommitted);
        EXPECT_LE(g, lastCommitted + 1);
        if (std::filesystem::exists(backup)) {
            // Checked on a copy, so that opening it leaves the backup as it was.
            const std::string copyPath = dir_.File("backup-copy.db");
            std::filesystem::copy_file(backup, copyPath, std::filesystem::copy_options::overwrite_existing);
            auto copy = SqliteStore::Open(copyPath);
            EXPECT_EQ(copy->Start(), SaveStart::Normal) << copy->OpenNotice();
            EXPECT_LE(GenerationOf(*copy), g);
            copy.reset();
            SqliteFiles::RemoveWithCompanions(copyPath);
        }
    }
}

// A disk that fills up part-way through a save: the child may write no file past a few kilobytes
// beyond the current save, so the batch's commit fails. The save reports failure and the file keeps
// the previous save, whole.
TEST_F(SqliteCrashTest, ASaveThatHitsAFullDiskFailsAndKeepsTheLastSave) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails with EFBIG instead of ending the process
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = std::filesystem::file_size(path_) + 16 * 1024;
        setrlimit(RLIMIT_FSIZE, &limit);
        auto store = SqliteStore::Open(path_);
        bool saved = store->Batch([&] {
            WriteGeneration(*store, 2);
            for (int i = 0; i < 2000; ++i)
                store->SetString("padding" + std::to_string(i), std::string(200, 'p'));
        });
        _exit(saved ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save did not report its failure";
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->Start(), SaveStart::Normal) << store->OpenNotice();
    EXPECT_EQ(GenerationOf(*store), 1);
    EXPECT_FALSE(store->HasKey("padding0"));
}

// ---- Kills at every file step of a start and of a backup ------------------------------------

int stepsBeforeKill = 0;

// Ends the process at the file step number `stepsBeforeKill` (counting from 1), as a SIGKILL would.
void KillAtChosenStep(const char*) {
    if (--stepsBeforeKill == 0) raise(SIGKILL);
}

// Runs `work` in a child that is killed at its `step`-th file step; true when the child got through
// every step (so larger step numbers need not be tried).
bool RunKilledAtStep(int step, const std::function<void()>& work) {
    pid_t child = fork();
    if (child == 0) {
        stepsBeforeKill = step;
        SqliteFiles::SetStepObserver(KillAtChosenStep);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

constexpr int kMaxSteps = 64;

TEST_F(SqliteCrashTest, KillAtAnyStepOfARestoreNeverLosesTheBackupNorStartsANewGame) {
    const std::string backup = dir_.File("save.db.backup");
    {
        auto store = SqliteStore::Open(path_);
        ASSERT_TRUE(store->BackupTo(backup));
    }
    const std::string backupBytes = Bytes(backup);
    bool finished = false;
    for (int step = 1; step <= kMaxSteps && !finished; ++step) {
        SCOPED_TRACE(step);
        std::ofstream(path_, std::ios::trunc) << "damaged";  // the start must restore the backup
        finished = RunKilledAtStep(step, [&] { SqliteStore::Open(path_, backup); });
        // Whatever the kill left, the next start plays the backup's save and keeps the backup.
        auto store = SqliteStore::Open(path_, backup);
        EXPECT_TRUE(store->Start() == SaveStart::Restored || store->Start() == SaveStart::Normal)
            << store->OpenNotice();
        EXPECT_EQ(GenerationOf(*store), 1);
        EXPECT_EQ(Bytes(backup), backupBytes);
        EXPECT_FALSE(std::filesystem::exists(path_ + ".restoring"));
        if (HasFailure()) break;
    }
    EXPECT_TRUE(finished);
}

TEST_F(SqliteCrashTest, KillAtAnyStepOfTheFirstCreationLeavesAFirstStart) {
    bool finished = false;
    for (int step = 1; step <= kMaxSteps && !finished; ++step) {
        SCOPED_TRACE(step);
        std::filesystem::remove(path_);
        finished = RunKilledAtStep(step, [&] { SqliteStore::Open(path_, path_ + ".backup"); });
        auto store = SqliteStore::Open(path_, path_ + ".backup");
        // Neither a damaged file nor a blocking journal: the next start just starts, and saves.
        EXPECT_TRUE(store->Start() == SaveStart::FirstStart || store->Start() == SaveStart::Normal)
            << store->OpenNotice();
        EXPECT_EQ(store->OpenNotice(), "");
        EXPECT_TRUE(store->Batch([&] { WriteGeneration(*store, 3); }));
        store.reset();
        EXPECT_EQ(GenerationOf(*SqliteStore::Open(path_)), 3);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(finished);
}

TEST_F(SqliteCrashTest, KillAtAnyStepOfABackupKeepsTheOldBackupOrTheNewOneWhole) {
    const std::string backup = dir_.File("save.db.backup");
    {
        auto store = SqliteStore::Open(path_);
        ASSERT_TRUE(store->BackupTo(backup));
    }
    bool finished = false;
    for (int step = 1; step <= kMaxSteps && !finished; ++step) {
        SCOPED_TRACE(step);
        finished = RunKilledAtStep(step, [&] {
            auto store = SqliteStore::Open(path_, backup);
            store->Batch([&] { WriteGeneration(*store, 1 + step); });
            store->RequestBackup();
            store->FinishBackups();
        });
        // The save committed before the backup began; the backup is one whole save, old or new.
        auto copyPath = dir_.File("backup-copy.db");
        std::filesystem::copy_file(backup, copyPath, std::filesystem::copy_options::overwrite_existing);
        auto copy = SqliteStore::Open(copyPath);
        EXPECT_EQ(copy->Start(), SaveStart::Normal) << copy->OpenNotice();
        const int backedUp = GenerationOf(*copy);
        EXPECT_TRUE(backedUp == 1 || backedUp == step || backedUp == 1 + step) << backedUp;
        copy.reset();
        SqliteFiles::RemoveWithCompanions(copyPath);
        EXPECT_EQ(GenerationOf(*SqliteStore::Open(path_)), 1 + step);
        if (HasFailure()) break;
    }
    EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace engine
