// What a start does with each kind of damage at the saved game's path, next to a good backup and
// without one: the saved game in the backup is never lost, never overwritten by a silent new game,
// and the player is told what happened.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "engine/core/Log.h"
#include "engine/storage/SqliteBackupWorker.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kBackupCoins = 77;  // the last complete save, in the backup
constexpr int kMainCoins = 99;    // a later save, in the main file

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A saved game of `coins` with enough keys to span many pages.
void MakeSave(const std::string& path, int coins) {
    auto store = SqliteStore::Open(path);
    ASSERT_TRUE(store->Batch([&] {
        store->SetInt("Coins", coins);
        for (int i = 0; i < 400; ++i) store->SetString("slotNum" + std::to_string(i), std::string(60, 'x'));
    }));
}

// Scribbles seeded random bytes over the pages after the first, leaving the header intact.
void Scribble(const std::string& path) {
    std::string bytes = ReadBytes(path);
    std::mt19937 random(1234);
    for (size_t i = 4096; i < bytes.size(); i += 1 + random() % 64) bytes[i] = static_cast<char>(random());
    WriteBytes(path, bytes);
}

// Swaps a key for a later one in place: the file stays readable and passes the quick check, but its
// rows are out of key order, which only the full check finds.
void PutRowsOutOfOrder(const std::string& path) {
    std::string bytes = ReadBytes(path);
    size_t at = bytes.find("slotNum10");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 9, "slotNum98");
    WriteBytes(path, bytes);
}

// Leaves a hot rollback journal: a process changes the file in DELETE journal mode, with a cache so
// small that changed pages reach the file, and dies before committing.
void LeaveHotJournal(const std::string& path) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        sqlite3* writer = nullptr;
        sqlite3_open(path.c_str(), &writer);
        sqlite3_exec(writer,
                     "PRAGMA cache_size = 1; BEGIN; UPDATE entries SET value = 1 WHERE key = 'Coins';"
                     "UPDATE entries SET value = 'changed' WHERE key LIKE 'slotNum%';",
                     nullptr, nullptr, nullptr);
        _exit(0);  // no commit, no rollback, no close
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(fs::exists(path + "-journal"));
}

struct StartCase {
    const char* name;
    std::function<void(const std::string& path)> damage;
    SaveStart withBackup;     // what the start reports when a good backup is there
    int coinsWithBackup;      // what the player then plays with
    SaveStart withoutBackup;  // and when there is none
    const char* noticeWords;  // part of the notice (with the backup); "" for none
};
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

const StartCase kStartCases[] = {
    {"Intact", [](const std::string&) {}, SaveStart::Normal, kMainCoins, SaveStart::Normal, ""},
    {"Deleted", [](const std::string& p) { fs::remove(p); }, SaveStart::Restored, kBackupCoins,
     SaveStart::FirstStart, "was missing"},
    {"ZeroBytes", [](const std::string& p) { WriteBytes(p, ""); }, SaveStart::Restored, kBackupCoins,
     SaveStart::FirstStart, "was empty"},
    {"OneByte", [](const std::string& p) { WriteBytes(p, "S"); }, SaveStart::Restored, kBackupCoins,
     SaveStart::DamagedNewGame, "only 1 byte long"},
    {"Truncated", [](const std::string& p) { fs::resize_file(p, 6000); }, SaveStart::Restored, kBackupCoins,
     SaveStart::DamagedNewGame, "was damaged"},
    {"RandomOverwrites", Scribble, SaveStart::Restored, kBackupCoins, SaveStart::DamagedNewGame,
     "was damaged"},
    {"RowsOutOfOrder", PutRowsOutOfOrder, SaveStart::Restored, kBackupCoins, SaveStart::DamagedNewGame,
     "integrity check failed"},
    {"Folder",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_directories(p + "/keep");
     },
     SaveStart::Unsaved, kBackupCoins, SaveStart::Unsaved, "it is a folder"},
    {"DanglingLink",
     [](const std::string& p) {
         fs::remove(p);
         fs::create_symlink(p + ".nowhere", p);
     },
     SaveStart::Unsaved, kBackupCoins, SaveStart::Unsaved, "link to a file that does not exist"},
    {"Fifo",
     [](const std::string& p) {
         fs::remove(p);
         ASSERT_EQ(mkfifo(p.c_str(), 0600), 0);
     },
     SaveStart::Unsaved, kBackupCoins, SaveStart::Unsaved, "named pipe"},
    // The uncommitted change is rolled back: the last committed save is played on, and saved.
    {"HotJournal", LeaveHotJournal, SaveStart::Normal, kMainCoins, SaveStart::Normal, ""},
    // A journal that cannot be read, so cannot be rolled back: the file and it are kept aside.
    {"UnreadableJournal",
     [](const std::string& p) {
         LeaveHotJournal(p);
         fs::remove(p + "-journal");
         fs::create_directories(p + "-journal");
     },
     SaveStart::Restored, kBackupCoins, SaveStart::DamagedNewGame, "could not be rolled back"},
};

class SqliteStartTest : public ::testing::TestWithParam<StartCase> {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::SetListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) warnings_.push_back(line);
        });
        MakeSave(backup_, kBackupCoins);
        MakeSave(path_, kMainCoins);
        {
            // Closed with its WAL folded in, like a game that quit.
            auto store = SqliteStore::Open(path_);
        }
        backupBytes_ = ReadBytes(backup_);
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Log::SetQuiet(false);
    }

    testing::TempDir dir_;
    std::string path_ = dir_.File("isleborn.db");
    std::string backup_ = dir_.File("isleborn.db.backup");
    std::string backupBytes_;
    std::vector<std::string> warnings_;
};

TEST_P(SqliteStartTest, WithABackupTheLastSaveIsPlayedOnAndTheBackupIsKept) {
    const StartCase& c = GetParam();
    c.damage(path_);
    auto store = SqliteStore::Open(path_, backup_);

    EXPECT_EQ(store->Start(), c.withBackup) << store->OpenNotice();
    EXPECT_EQ(store->GetInt("Coins"), c.coinsWithBackup);
    EXPECT_NE(store->OpenNotice().find(c.noticeWords), std::string::npos) << store->OpenNotice();
    if (c.withBackup == SaveStart::Normal) {
        EXPECT_EQ(store->OpenNotice(), "");
        EXPECT_TRUE(warnings_.empty());
    } else {
        EXPECT_NE(store->OpenNotice().find(path_), std::string::npos) << store->OpenNotice();
        ASSERT_FALSE(warnings_.empty());
        EXPECT_EQ(warnings_.back(), store->OpenNotice());
    }
    EXPECT_EQ(store->IsPersistent(), c.withBackup != SaveStart::Unsaved);
    // The session's first save never replaces the backup with anything but a checked later save.
    store->SetInt("Coins", 5);
    store->BackupTo(backup_);
    store.reset();
    if (c.withBackup == SaveStart::Unsaved) {
        EXPECT_EQ(ReadBytes(backup_), backupBytes_);
    } else {
        auto reopened = SqliteStore::Open(path_, backup_);
        EXPECT_EQ(reopened->Start(), SaveStart::Normal) << reopened->OpenNotice();
        EXPECT_EQ(reopened->GetInt("Coins"), 5);
    }
}

TEST_P(SqliteStartTest, WithoutABackupOnlyAStartWithNoFileIsAFirstStart) {
    const StartCase& c = GetParam();
    fs::remove(backup_);
    c.damage(path_);
    auto store = SqliteStore::Open(path_, backup_);
    EXPECT_EQ(store->Start(), c.withoutBackup) << store->OpenNotice();
    const bool silent = c.withoutBackup == SaveStart::Normal || c.withoutBackup == SaveStart::FirstStart;
    EXPECT_EQ(store->OpenNotice().empty(), silent) << store->OpenNotice();
    if (c.withoutBackup == SaveStart::DamagedNewGame) {
        // What was there is kept aside, byte for byte, under a name the notice gives.
        EXPECT_NE(store->OpenNotice().find(".damaged-"), std::string::npos) << store->OpenNotice();
    }
}

INSTANTIATE_TEST_SUITE_P(Files, SqliteStartTest, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

class SqliteBackupTest : public SqliteStartTest {};

TEST_F(SqliteBackupTest, ADamagedBackupIsKeptAsideAndTheNewGameIsNamedAsSuch) {
    WriteBytes(path_, "");
    Scribble(backup_);
    const std::string damagedBackup = ReadBytes(backup_);
    auto store = SqliteStore::Open(path_, backup_);
    EXPECT_EQ(store->Start(), SaveStart::DamagedNewGame);
    EXPECT_NE(store->OpenNotice().find(backup_), std::string::npos) << store->OpenNotice();
    EXPECT_FALSE(fs::exists(backup_));
    bool kept = false;
    for (const auto& entry : fs::directory_iterator(dir_.Path())) {
        if (entry.path().filename().string().rfind("isleborn.db.backup.damaged-", 0) == 0) {
            kept = kept || ReadBytes(entry.path().string()) == damagedBackup;
        }
    }
    EXPECT_TRUE(kept) << store->OpenNotice();
}

TEST_F(SqliteBackupTest, ACopyThatFailsTheFullCheckNeverReplacesTheBackup) {
    // A file damaged during play: it opened fine, then its rows came out of order on disk.
    PutRowsOutOfOrder(path_);
    std::string error;
    auto source = SqliteConnection::Open(path_, SQLITE_OPEN_READONLY, error);
    ASSERT_TRUE(source) << error;
    EXPECT_FALSE(SqliteBackupWorker::WriteCheckedCopy(source->Handle(), backup_, error));
    EXPECT_NE(error.find("check"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(backup_), backupBytes_);
    EXPECT_FALSE(fs::exists(backup_ + ".partial"));
}

TEST_F(SqliteBackupTest, BackgroundBackupsEndAsACheckedCopyOfTheLastSave) {
    auto store = SqliteStore::Open(path_, backup_);
    for (int coins = 1; coins <= 20; ++coins) {
        store->SetInt("Coins", coins);
        store->RequestBackup();
    }
    EXPECT_TRUE(store->FinishBackups());
    auto copy = SqliteStore::Open(backup_);
    EXPECT_EQ(copy->Start(), SaveStart::Normal) << copy->OpenNotice();
    EXPECT_EQ(copy->GetInt("Coins"), 20);
}

TEST_F(SqliteBackupTest, ACommittedSavePointBecomesACheckedBackup) {
    auto store = SqliteStore::Open(path_, backup_);
    ASSERT_TRUE(store->Batch([&] {
        store->SetInt("Coins", 7);
        store->SetString("Name", "Ada");
    }));
    store->SavePointCommitted();
    EXPECT_TRUE(store->FinishBackups());
    EXPECT_NE(ReadBytes(backup_), backupBytes_);
    auto copy = SqliteStore::Open(backup_);
    EXPECT_EQ(copy->Start(), SaveStart::Normal) << copy->OpenNotice();
    EXPECT_EQ(copy->GetInt("Coins"), 7);
    EXPECT_EQ(copy->GetString("Name"), "Ada");
}

TEST_F(SqliteBackupTest, ASavePointInsideABatchOrWithoutABackupPathWritesNoBackup) {
    {
        auto store = SqliteStore::Open(path_, backup_);
        ASSERT_TRUE(store->Batch([&] {
            store->SetInt("Coins", 5);
            store->SavePointCommitted();  // nothing is durable yet
        }));
        EXPECT_TRUE(store->FinishBackups());
        EXPECT_EQ(ReadBytes(backup_), backupBytes_);
    }
    auto store = SqliteStore::Open(path_);
    store->SetInt("Coins", 6);
    store->SavePointCommitted();
    EXPECT_TRUE(store->FinishBackups());
    EXPECT_EQ(ReadBytes(backup_), backupBytes_);
}

TEST_F(SqliteBackupTest, AnUnsavedSessionNeverTouchesTheBackup) {
    fs::remove(path_);
    fs::create_directories(path_);
    auto store = SqliteStore::Open(path_, backup_);
    ASSERT_EQ(store->Start(), SaveStart::Unsaved);
    store->SetInt("Coins", 1);
    EXPECT_FALSE(store->BackupTo(backup_));
    store->RequestBackup();
    store->SavePointCommitted();
    store->FinishBackups();
    EXPECT_EQ(ReadBytes(backup_), backupBytes_);
}

TEST_F(SqliteBackupTest, ASaveFolderThatCannotBeCreatedGivesAnUnsavedSessionNamingIt) {
    const std::string blocker = dir_.Write("blocker", "a file where a folder should be");
    for (const std::string& path :
         {blocker + "/sub/isleborn.db", std::string("/proc/isleborn-none/isleborn.db")}) {
        warnings_.clear();
        auto store = SqliteStore::Open(path, path + ".backup");
        EXPECT_EQ(store->Start(), SaveStart::Unsaved);
        EXPECT_NE(store->OpenNotice().find(fs::path(path).parent_path().string()), std::string::npos)
            << store->OpenNotice();
        EXPECT_NE(store->OpenNotice().find("cannot be created"), std::string::npos) << store->OpenNotice();
        store->SetInt("Coins", 3);  // the session still plays
        EXPECT_EQ(store->GetInt("Coins"), 3);
    }
}

}  // namespace
}  // namespace engine
