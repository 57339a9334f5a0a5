// A whole-game save is one batch: a process that dies part-way through it must leave either the
// old save or the new one on disk, never a mix. Each test kills a child process that writes.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/core/Log.h"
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
    for (int commits : {1, 2, 3, 5, 8}) {
        SCOPED_TRACE(commits);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            auto store = SqliteStore::Open(path_);
            for (int g = store->GetInt(Key(0)) + 1;; ++g) {
                if (!store->Batch([&] { WriteGeneration(*store, g); })) _exit(1);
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
    }
}

}  // namespace
}  // namespace engine
