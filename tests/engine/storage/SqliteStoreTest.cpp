/*
 * Runs SqliteStore against real files in a temporary folder: values must come back after a reopen,
 * an unusable file must be moved aside with one warning, and a backup must copy out and restore.
 * The shared fixture supplies a save path and records log warnings, so a test can compare the
 * player's notice with the log. Tests close a store, by leaving a scope or calling reset(), before
 * reading its path again, so the values checked come from disk. Tests that plant a file first
 * create the parent folder themselves, because the fixture only builds the path. The damage cases
 * reuse the same fixture with a parameter that wrecks the file.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// GoogleTest builds a new fixture for every test, so the folder, the path and the collected
// warnings are never shared between tests.
class SqliteStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        // The listener captures this fixture, so it must not outlive it; TearDown removes it.
        Log::SetListener([this](LogLevel level, const std::string& line) {
            if (level >= LogLevel::Warning) warnings_.push_back(line);
        });
        // The subfolder does not exist yet, which makes a plain Open prove that it creates missing
        // folders.
        path_ = dir_.File("isleborn/save.db");
    }
    void TearDown() override {
        // Dropped before the fixture is destroyed; a later log line would otherwise write into a
        // dead warnings_ vector.
        Log::SetListener(nullptr);
        Log::SetQuiet(false);
    }

    // Files in the temp folder's "isleborn" subfolder whose names start with `prefix`.
    std::vector<std::string> FilesStartingWith(const std::string& prefix) const {
        std::vector<std::string> found;
        // Throws if the folder is missing, so call this only once a store or the test has created
        // it. Subfolders are not searched.
        for (const auto& entry : fs::directory_iterator(fs::path(path_).parent_path())) {
            std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the start, so this is a
            // "starts with" test.
            if (name.rfind(prefix, 0) == 0) found.push_back(name);
        }
        // Directory order is unspecified. Sorted, a file comes before the names that extend it, so
        // a database precedes its own "-shm" and "-wal" and tests can take it as aside[0].
        std::sort(found.begin(), found.end());
        return found;
    }

    // Binary mode keeps the bytes exact. A file that cannot be opened reads as an empty string,
    // not as an error.
    static std::string ReadBytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    testing::TempDir dir_;
    std::string path_;
    std::vector<std::string> warnings_;
};

TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
    {
        auto store = SqliteStore::Open(path_);  // creates the missing folder
        EXPECT_TRUE(store->IsPersistent());
        EXPECT_EQ(store->OpenNotice(), "");
        store->SetInt("Coins", 250);
        store->SetFloat("PlayerHealth", 42.5f);
        store->SetString("PlayerName", "Ayla");
        store->SetString("LocalizeCurLanguage", "Thai");
        EXPECT_TRUE(store->Batch([&] {
            store->SetInt("slotNum0", 350);
            store->SetInt("slotNumQuantity0", 1);
            // Deletes a key that was already saved outside the batch, so its absence after the
            // reopen shows that the deletion reached the file.
            store->DeleteKey("LocalizeCurLanguage");
        }));
    }
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->OpenNotice(), "");
    EXPECT_EQ(store->GetInt("Coins"), 250);
    // 42.5 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(store->GetFloat("PlayerHealth"), 42.5f);
    EXPECT_EQ(store->GetString("PlayerName"), "Ayla");
    EXPECT_EQ(store->GetInt("slotNum0"), 350);
    EXPECT_EQ(store->GetInt("slotNumQuantity0"), 1);
    EXPECT_FALSE(store->HasKey("LocalizeCurLanguage"));
    // Types survive too: the int is not readable as a float after the round trip through the file.
    EXPECT_EQ(store->GetFloat("Coins"), 0.0f);
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(SqliteStoreTest, DeleteAllAndHostileKeysPersist) {
    // Pasted into SQL text, this key would close the quoted string and drop the table; it has to
    // be stored as an ordinary key.
    const std::string hostile = "x'); DROP TABLE entries; --";
    {
        auto store = SqliteStore::Open(path_);
        store->SetInt("old", 1);
        store->DeleteAll();
        store->SetInt(hostile, 7);
    }
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->OpenNotice(), "");  // the table is still there and intact
    EXPECT_FALSE(store->HasKey("old"));
    EXPECT_EQ(store->GetInt(hostile), 7);
}

// Ways a file at the save path can be unusable; each must be kept aside, never overwritten.
struct DamageCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Called when the folder exists but the file does not, so it must create the file itself.
    std::function<void(const std::string& path)> damage;
    const char* problemWords;  // part of the notice that says what is wrong
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Creates the database if it is missing. A failed ASSERT leaves only this helper; the calling test
// keeps running.
void RunSql(const std::string& path, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The base already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class SqliteDamageTest : public SqliteStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(SqliteDamageTest, DamagedFileIsSetAsideWithANotice) {
    fs::create_directories(fs::path(path_).parent_path());
    GetParam().damage(path_);
    // Must be read before Open, which moves the file away and puts a new database at the same
    // path.
    const std::string damagedBytes = ReadBytes(path_);

    auto store = SqliteStore::Open(path_);

    std::vector<std::string> aside = FilesStartingWith("save.db.damaged-");
    // Exactly one also means that no "-wal" or "-shm" was set aside with it.
    ASSERT_EQ(aside.size(), 1u);
    // <path>.damaged-YYYYmmdd-HHMMSS
    EXPECT_EQ(aside[0].size(), std::string("save.db.damaged-20260101-120000").size()) << aside[0];
    EXPECT_EQ(ReadBytes(fs::path(path_).parent_path() / aside[0]), damagedBytes);

    const std::string& notice = store->OpenNotice();
    EXPECT_NE(notice.find(path_), std::string::npos) << notice;
    EXPECT_NE(notice.find(aside[0]), std::string::npos) << notice;
    EXPECT_NE(notice.find(GetParam().problemWords), std::string::npos) << notice;
    // One warning with the notice's exact text: the log and the player are told the same thing,
    // once.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(warnings_[0], notice);

    // The new store is empty, on disk, and usable.
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_FALSE(store->HasKey("Coins"));
    store->SetInt("Coins", 5);
    store.reset();
    auto reopened = SqliteStore::Open(path_);
    EXPECT_EQ(reopened->OpenNotice(), "");
    EXPECT_EQ(reopened->GetInt("Coins"), 5);
}

// The cases range from bytes that are no database to a sound database with the wrong contents.
// "SQLite format 3" becomes a std::string without its terminating zero, hence the 15 bytes in the
// expected notice.
INSTANTIATE_TEST_SUITE_P(
    Files, SqliteDamageTest,
    ::testing::Values(
        DamageCase{"Garbage",
                   [](const std::string& p) { WriteBytes(p, std::string(5000, '\x5a') + "garbage"); },
                   "not a database"},
        DamageCase{"TruncatedHeader", [](const std::string& p) { WriteBytes(p, "SQLite format 3"); },
                   "only 15 bytes long"},
        DamageCase{"OtherProgramsDatabase",
                   [](const std::string& p) { RunSql(p, "CREATE TABLE scores(name TEXT, points INT);"); },
                   "not a saved game of this version"},
        DamageCase{"NewerSchemaVersion",
                   [](const std::string& p) {
                       // The table has the expected name, so the notice has to come from the
                       // version number stored in the file.
                       RunSql(p,
                              "CREATE TABLE entries(key TEXT PRIMARY KEY, value ANY) STRICT; "
                              "PRAGMA user_version = 9;");
                   },
                   "schema version 9"},
        DamageCase{"CorruptPages",
                   [](const std::string& p) {
                       // The page size is set before the first table because it takes effect only
                       // while the database is empty. 2000 rows of 200 characters need about 400
                       // KB, so the range overwritten below lies well inside the file.
                       RunSql(
                           p,
                           "PRAGMA page_size = 1024; CREATE TABLE entries(key TEXT PRIMARY KEY NOT NULL, "
                           "value ANY) STRICT, WITHOUT ROWID; PRAGMA user_version = 1; "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
                           "INSERT INTO entries SELECT 'key' || i, printf('%.200c', 'v') FROM n;");
                       // Scribble over the middle of the b-tree, leaving the header intact.
                       std::fstream f(p, std::ios::binary | std::ios::in | std::ios::out);
                       // Opening for both input and output does not truncate. Offset 20480 is the
                       // start of page 21, and 8192 bytes cover pages 21 to 28.
                       f.seekp(20 * 1024);
                       f << std::string(8 * 1024, '\x01');
                   },
                   "integrity check failed"}),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

TEST_F(SqliteStoreTest, DamagedFileTakesItsWalAndShmAlong) {
    fs::create_directories(fs::path(path_).parent_path());
    WriteBytes(path_, "definitely not sqlite");
    WriteBytes(path_ + "-wal", "old wal");
    WriteBytes(path_ + "-shm", "old shm");

    auto store = SqliteStore::Open(path_);
    std::vector<std::string> aside = FilesStartingWith("save.db.damaged-");
    // The database and its two companions. SQLite pairs them by name, so each suffix must follow
    // the new name, not the old one.
    ASSERT_EQ(aside.size(), 3u) << store->OpenNotice();
    // The WAL may hold the only copy of recent saves: it must come along byte for byte. The -shm is
    // only SQLite's index of the WAL, rebuilt on every open; it just has to move with it.
    EXPECT_EQ(ReadBytes(fs::path(path_).parent_path() / (aside[0] + "-wal")), "old wal");
    EXPECT_TRUE(fs::exists(fs::path(path_).parent_path() / (aside[0] + "-shm")));
    store->SetInt("Coins", 1);
    EXPECT_EQ(store->GetInt("Coins"), 1);
}

TEST_F(SqliteStoreTest, SecondDamageInTheSameSecondGetsItsOwnName) {
    fs::create_directories(fs::path(path_).parent_path());
    WriteBytes(path_, "first garbage");
    // Closed at once, leaving a fresh database for the next write to replace. A leftover WAL would
    // be set aside too and spoil the count of two.
    SqliteStore::Open(path_).reset();
    WriteBytes(path_, "second garbage");
    SqliteStore::Open(path_).reset();
    std::vector<std::string> aside = FilesStartingWith("save.db.damaged-");
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents;
    // The names need not sort in the order of the damage, so the contents are sorted and compared
    // as a set.
    for (const std::string& name : aside) contents.push_back(ReadBytes(fs::path(path_).parent_path() / name));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first garbage", "second garbage"}));
}

TEST_F(SqliteStoreTest, UnopenablePathFallsBackToMemoryAndTouchesNothing) {
    fs::create_directories(path_);  // a folder where the file should be
    // Makes the folder non-empty, so its survival can be checked afterwards.
    fs::create_directories(path_ + "/keep");
    auto store = SqliteStore::Open(path_);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_NE(store->OpenNotice().find(path_), std::string::npos);
    EXPECT_NE(store->OpenNotice().find("could not be opened"), std::string::npos) << store->OpenNotice();
    EXPECT_TRUE(fs::is_directory(path_ + "/keep"));
    EXPECT_TRUE(FilesStartingWith("save.db.damaged-").empty());
    // The session still works.
    store->SetInt("Coins", 3);
    EXPECT_EQ(store->GetInt("Coins"), 3);
    EXPECT_TRUE(store->Batch([&] { store->SetInt("Coins", 4); }));
    EXPECT_EQ(store->GetInt("Coins"), 4);
}

TEST_F(SqliteStoreTest, BackupAndRestoreRoundTrip) {
    const std::string backup = dir_.File("backups/last-complete.db");
    {
        auto store = SqliteStore::Open(path_);
        store->SetInt("Coins", 100);
        store->SetString("PlayerName", "Ayla");
        ASSERT_TRUE(store->BackupTo(backup));
        EXPECT_FALSE(fs::exists(backup + ".partial"));
        EXPECT_FALSE(fs::exists(backup + "-wal"));
        // Changes made after the backup: restoring must bring 5 back to 100 and remove LaterKey,
        // which shows that the file is replaced, not merged.
        store->SetInt("Coins", 5);
        store->SetInt("LaterKey", 1);
        // Not from inside a batch: the copy would mix committed and pending values.
        store->Batch([&] { EXPECT_FALSE(store->BackupTo(backup)); });
    }
    {
        // The backup is an ordinary store file that opens on its own.
        auto copy = SqliteStore::Open(backup);
        EXPECT_EQ(copy->OpenNotice(), "");
        EXPECT_EQ(copy->GetInt("Coins"), 100);
    }
    // Both stores are closed by now, so no open connection holds the file being replaced.
    ASSERT_TRUE(SqliteStore::RestoreFrom(backup, path_));
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->OpenNotice(), "");
    EXPECT_EQ(store->GetInt("Coins"), 100);
    EXPECT_EQ(store->GetString("PlayerName"), "Ayla");
    EXPECT_FALSE(store->HasKey("LaterKey"));
}

TEST_F(SqliteStoreTest, RestoreFromDamagedOrMissingBackupChangesNothing) {
    {
        auto store = SqliteStore::Open(path_);
        store->SetInt("Coins", 77);
    }
    const std::string backup = dir_.Write("backup.db", "torn backup bytes");
    // The backup must be judged before the target is touched, or the 77 checked at the end would
    // be lost.
    EXPECT_FALSE(SqliteStore::RestoreFrom(backup, path_));
    EXPECT_FALSE(SqliteStore::RestoreFrom(dir_.File("no-such-backup.db"), path_));
    EXPECT_EQ(ReadBytes(backup), "torn backup bytes");  // a bad backup is left as it was, too
    auto store = SqliteStore::Open(path_);
    EXPECT_EQ(store->GetInt("Coins"), 77);
}

}  // namespace
}  // namespace engine
