// Behaviour shared by every KeyValueStore, run against the memory store and the SQLite store.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/MemoryStore.h"
#include "engine/storage/SqliteStore.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

// One store implementation to test: a label and a factory. The factory receives the test's
// temporary directory so that a store backed by a file can live there.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const testing::TempDir&)> make;
};
// GoogleTest finds this overload through the namespace of StoreKind when it prints a parameter;
// without it, the output would show the struct's raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

// Gives each test a new store of the kind its parameter selects. The tests reach it only through
// the KeyValueStore interface, so whatever they check has to hold for both implementations.
class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        // The setting is static and would outlast this test, so TearDown switches it off again for
        // the tests that follow.
        Log::SetQuiet(true);
        store_ = GetParam().make(dir_);
    }
    void TearDown() override { Log::SetQuiet(false); }

    // Declared before store_ so that it is destroyed after it: the store is gone before the
    // directory object's destructor runs.
    testing::TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

// What each typed getter returns for a key that does not hold its type, in one table:
// `stored` puts a value (or nothing) under "k", `check` reads "k" with the default getters.
struct DefaultCase {
    const char* what;
    std::function<void(KeyValueStore&)> stored;
    int expectedInt;
    float expectedFloat;
    std::string expectedString;
};

// Reads every row with all three getters, which shows that a value answers only to the type it was
// written with. The string "17" is not parsed into the int 17, and the float 3.0 does not read as
// the int 3.
TEST_P(KeyValueStoreTest, AbsentOrMistypedKeysReadAsTheDefault) {
    const DefaultCase cases[] = {
        {"absent", [](KeyValueStore&) {}, 0, 0.0f, ""},
        {"int", [](KeyValueStore& s) { s.SetInt("k", 42); }, 42, 0.0f, ""},
        {"float", [](KeyValueStore& s) { s.SetFloat("k", 2.5f); }, 0, 2.5f, ""},
        {"string", [](KeyValueStore& s) { s.SetString("k", "17"); }, 0, 0.0f, "17"},
        {"empty string", [](KeyValueStore& s) { s.SetString("k", ""); }, 0, 0.0f, ""},
        {"whole float", [](KeyValueStore& s) { s.SetFloat("k", 3.0f); }, 0, 3.0f, ""},
        {"deleted",
         [](KeyValueStore& s) {
             s.SetInt("k", 5);
             s.DeleteKey("k");
         },
         0, 0.0f, ""},
        {"int replaced by string",
         [](KeyValueStore& s) {
             s.SetInt("k", 5);
             // The second write replaces the type along with the value, so GetInt gives 0
             // afterwards and not the earlier 5.
             s.SetString("k", "x");
         },
         0, 0.0f, "x"},
    };
    for (const DefaultCase& c : cases) {
        SCOPED_TRACE(c.what);
        // All rows share the key "k", so each starts from an empty store and cannot depend on the
        // row before it.
        store_->DeleteAll();
        c.stored(*store_);
        EXPECT_EQ(store_->GetInt("k"), c.expectedInt);
        EXPECT_EQ(store_->GetFloat("k"), c.expectedFloat);
        EXPECT_EQ(store_->GetString("k"), c.expectedString);
    }
    // An explicit default is returned for absent and mistyped keys alike.
    store_->SetString("name", "Ayla");
    EXPECT_EQ(store_->GetInt("name", -1), -1);
    EXPECT_EQ(store_->GetInt("missing", 100), 100);
    EXPECT_EQ(store_->GetFloat("name", 50.0f), 50.0f);
    EXPECT_EQ(store_->GetString("missing", "none"), "none");
}

TEST_P(KeyValueStoreTest, ValuesRoundTripExactly) {
    const int ints[] = {0, -1, 1, std::numeric_limits<int32_t>::max(), std::numeric_limits<int32_t>::min()};
    for (int v : ints) {
        store_->SetInt("i", v);
        EXPECT_EQ(store_->GetInt("i"), v);
    }
    // These are values that a detour through short decimal text could change: 0.1 and 1/3 have no
    // exact binary form, 1e-38 lies below the smallest normal float, and 3.4028235e38 is the
    // largest finite one.
    const float floats[] = {0.1f, -0.0f, 1e-38f, 3.4028235e38f, 50.0f, 1.0f / 3.0f};
    for (float v : floats) {
        store_->SetFloat("f", v);
        // The sign is compared separately because -0.0 == 0.0 is true, so the equality check below
        // would accept a lost minus sign.
        EXPECT_EQ(std::signbit(store_->GetFloat("f")), std::signbit(v));
        EXPECT_EQ(store_->GetFloat("f"), v);
    }
    // Wall-clock ticks are stored as decimal strings; UTF-8 and embedded zero bytes stay intact.
    const std::string strings[] = {"638412345678901234", "สวัสดีชาวเกาะ", std::string("a\0b", 3),
                                   "line\nbreak"};
    // Comparing std::string values covers their full length. A store that cut "a\0b" at the zero
    // byte would return "a" and fail here.
    for (const std::string& v : strings) {
        store_->SetString("s", v);
        EXPECT_EQ(store_->GetString("s"), v);
    }
}

TEST_P(KeyValueStoreTest, KeysWithSqlCharactersAreOrdinaryKeys) {
    const std::string keys[] = {"it's",
                                "a\"b",
                                "x'); DROP TABLE entries; --",
                                "; DELETE FROM entries;",
                                "%_*",
                                "slotNumChestStorage3",
                                ""};
    int n = 0;
    // All keys are written, with the values 1, 2, 3 and so on, before any is read. A key that
    // overwrote or removed another would therefore show up as a wrong number in the second loop.
    for (const std::string& key : keys) store_->SetInt(key, ++n);
    n = 0;
    for (const std::string& key : keys) EXPECT_EQ(store_->GetInt(key), ++n) << key;
    // Keys are case-sensitive and exact: no pattern matching.
    EXPECT_FALSE(store_->HasKey("IT'S"));
    // As an SQL LIKE pattern this would match any key, so finding nothing shows that lookup
    // compares for equality.
    EXPECT_FALSE(store_->HasKey("%"));
}

TEST_P(KeyValueStoreTest, HasKeyDeleteKeyAndDeleteAll) {
    store_->SetInt("Coins", 10);
    store_->SetFloat("PlayerHealth", 75.0f);
    store_->SetString("PlayerName", "Ayla");
    EXPECT_TRUE(store_->HasKey("Coins"));
    EXPECT_TRUE(store_->HasKey("PlayerName"));
    EXPECT_FALSE(store_->HasKey("coins"));

    store_->DeleteKey("Coins");
    // Deleting a key that does not exist is allowed and leaves the other entries alone.
    store_->DeleteKey("never-set");
    EXPECT_FALSE(store_->HasKey("Coins"));
    EXPECT_EQ(store_->GetFloat("PlayerHealth"), 75.0f);

    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("PlayerHealth"));
    EXPECT_FALSE(store_->HasKey("PlayerName"));
    store_->SetInt("Coins", 3);  // still usable afterwards
    EXPECT_EQ(store_->GetInt("Coins"), 3);
}

TEST_P(KeyValueStoreTest, BatchKeepsAllItsWrites) {
    store_->SetInt("gone", 1);
    EXPECT_TRUE(store_->Batch([&] {
        store_->SetInt("Coins", 250);
        store_->SetFloat("WaterCanAmount", 100.0f);
        store_->SetString("PlayerName", "Ayla");
        store_->DeleteKey("gone");
        // The function runs inside the Batch call, so these checks happen while the batch is still
        // open and its writes are not yet final.
        EXPECT_TRUE(store_->InBatch());
        EXPECT_EQ(store_->GetInt("Coins"), 250);  // a batch reads its own writes
    }));
    EXPECT_FALSE(store_->InBatch());
    EXPECT_EQ(store_->GetInt("Coins"), 250);
    EXPECT_EQ(store_->GetFloat("WaterCanAmount"), 100.0f);
    EXPECT_EQ(store_->GetString("PlayerName"), "Ayla");
    EXPECT_FALSE(store_->HasKey("gone"));
}

TEST_P(KeyValueStoreTest, BatchThatThrowsKeepsThePreviousValues) {
    store_->SetInt("Coins", 10);
    store_->SetString("PlayerName", "Ayla");
    // Batch catches the exception and turns it into a false result. A caller that ignores the
    // result will not learn that the writes were dropped.
    bool ok = store_->Batch([&] {
        store_->SetInt("Coins", 999);
        store_->SetString("PlayerName", "Bram");
        store_->SetFloat("PlayerHealth", 1.0f);
        // Undoing the batch has to bring back deleted entries as well as overwritten ones: Coins
        // goes from 10 to 999, then is removed, and must end as 10 again.
        store_->DeleteAll();
        store_->SetInt("after", 1);
        throw std::runtime_error("inventory manager missing");
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(store_->GetInt("Coins"), 10);
    EXPECT_EQ(store_->GetString("PlayerName"), "Ayla");
    EXPECT_FALSE(store_->HasKey("PlayerHealth"));
    EXPECT_FALSE(store_->HasKey("after"));
    // The store is not stuck in the failed batch.
    EXPECT_FALSE(store_->InBatch());
    store_->SetInt("Coins", 11);
    EXPECT_EQ(store_->GetInt("Coins"), 11);
}

TEST_P(KeyValueStoreTest, NestedBatchJoinsTheOuterOne) {
    store_->SetInt("a", 1);
    store_->SetInt("b", 1);
    store_->SetInt("c", 1);

    // A failing inner batch undoes only its own writes; the outer one goes on and commits.
    EXPECT_TRUE(store_->Batch([&] {
        store_->SetInt("a", 2);
        // The inner exception stops at the inner call, which returns false, so the outer function
        // carries on. At the end a is 2, b is back at 1 and c is 2.
        EXPECT_FALSE(store_->Batch([&] {
            store_->SetInt("b", 2);
            throw std::runtime_error("inner");
        }));
        EXPECT_EQ(store_->GetInt("b"), 1);
        EXPECT_TRUE(store_->Batch([&] { store_->SetInt("c", 2); }));
    }));
    EXPECT_EQ(store_->GetInt("a"), 2);
    EXPECT_EQ(store_->GetInt("b"), 1);
    EXPECT_EQ(store_->GetInt("c"), 2);

    // A failing outer batch undoes the inner batches that had succeeded.
    EXPECT_FALSE(store_->Batch([&] {
        // Success of an inner batch is provisional: a becomes 3 here, but the throw below takes it
        // back to the 2 committed earlier.
        EXPECT_TRUE(store_->Batch([&] { store_->SetInt("a", 3); }));
        throw std::runtime_error("outer");
    }));
    EXPECT_EQ(store_->GetInt("a"), 2);
}

// The directory parameter is unused; it is there to match the factory signature in StoreKind.
std::unique_ptr<KeyValueStore> MakeMemory(const testing::TempDir&) {
    return std::make_unique<MemoryStore>();
}
std::unique_ptr<KeyValueStore> MakeSqlite(const testing::TempDir& dir) {
    return SqliteStore::Open(dir.File("save/isleborn.db"));
}

// Runs each test above once per store. The last argument puts the label into the test name, so
// labels must be unique and consist of letters, digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Stores, KeyValueStoreTest,
                         ::testing::Values(StoreKind{"Memory", MakeMemory}, StoreKind{"Sqlite", MakeSqlite}),
                         [](const ::testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
