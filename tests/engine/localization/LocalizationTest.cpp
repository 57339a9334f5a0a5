/*
 * Loads translation tables from a folder of JSON files and looks texts up by key. A lookup tries
 * the current language, then English, and finally returns the key itself. Localization and Log are
 * used through static calls and keep their state between tests, so the fixture resets both before
 * and after each one. A load that fails has to throw a DataError naming the culprit and leave the
 * earlier tables and language untouched.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

const std::string kTables = std::string(TEST_FIXTURES_DIR) + "/locale/tables";

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        Localization::Clear();
        Log::SetQuiet(true);
        // Captures this, so TearDown must remove the listener before the fixture is destroyed.
        // Only warnings are kept; lines of other levels are ignored.
        Log::SetListener([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Warning) warnings_.push_back(line);
        });
    }
    void TearDown() override {
        Log::SetListener(nullptr);
        Log::SetQuiet(false);
        Localization::Clear();
    }

    int WarningsMentioning(const std::string& text) const {
        int n = 0;
        // Adds a bool as 0 or 1, so a line that contains the text twice still counts once.
        for (const std::string& line : warnings_) n += line.find(text) != std::string::npos;
        return n;
    }

    std::vector<std::string> warnings_;
};

TEST_F(LocalizationTest, LoadsEveryTableAndStartsInEnglish) {
    Localization::LoadTables(kTables);
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "German", "Thai"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
    // Nested objects and flat dotted keys name the same entries.
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "Your inventory is full!");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "Welcome back!");
    EXPECT_EQ(Localize("Menu.Options.Language"), "Language");
    // Loading these tables and finding each key must not log a warning.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(LocalizationTest, FallsBackFromCurrentToEnglishToTheKey) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "Dein Inventar ist voll!");
    // The German table lacks this key, so the English text appears; the next key is in neither
    // table and comes back unchanged.
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "Welcome back!");
    EXPECT_EQ(Localize("Alerts.NoSuchAlert"), "Alerts.NoSuchAlert");
}

TEST_F(LocalizationTest, ThaiTextPassesThroughByteForByte) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("Thai"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "กระเป๋าของคุณเต็มแล้ว!");
    // Spelled as twelve escaped bytes, so this comparison does not depend on how the source file's
    // encoding is read.
    EXPECT_EQ(Localize("Menu.Options.Language"), "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2");  // ภาษา
}

TEST_F(LocalizationTest, MissingKeyIsLoggedOnceNotEveryFrame) {
    Localization::LoadTables(kTables);
    // Stands for a label drawn every frame. The warning is remembered per key, so the second key
    // below still gets one of its own.
    for (int frame = 0; frame < 100; ++frame) Localize("Alerts.NoSuchAlert");
    EXPECT_EQ(WarningsMentioning("Alerts.NoSuchAlert"), 1);
    Localize("Alerts.OtherMissing");
    EXPECT_EQ(WarningsMentioning("Alerts.OtherMissing"), 1);

    // A key only English has is a gap in the other table: also reported once.
    ASSERT_TRUE(Localization::SetLanguage("German"));
    for (int frame = 0; frame < 100; ++frame) Localize("LoadingBar.SavingGameData");
    EXPECT_EQ(WarningsMentioning("LoadingBar.SavingGameData"), 1);
}

TEST_F(LocalizationTest, UnknownLanguageIsRefusedAndNothingChanges) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("Thai"));
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_FALSE(Localization::SetLanguage("thai"));  // names are exact
    // The empty name is refused like any other unknown one and does not clear the selection.
    EXPECT_FALSE(Localization::SetLanguage(""));
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "ยินดีต้อนรับกลับ!");
    EXPECT_EQ(WarningsMentioning("Klingon"), 1);
}

TEST_F(LocalizationTest, WithoutTablesEveryKeyShowsItself) {
    // With nothing loaded the language name is empty, and even English cannot be selected.
    EXPECT_EQ(Localization::CurrentLanguage(), "");
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "Alerts.InventoryIsFull");
    EXPECT_FALSE(Localization::SetLanguage("English"));
}

TEST_F(LocalizationTest, ReloadKeepsTheCurrentLanguage) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("Thai"));
    // Loading again must not fall back to the starting language, which would be English.
    Localization::LoadTables(kTables);
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "ยินดีต้อนรับกลับ!");
}

// A broken table names its file and where it goes wrong, and leaves the loaded tables in force.
struct MalformedCase {
    // Doubles as the test's name suffix, so it may hold only letters, digits and underscores.
    const char* name;
    // Only a pointer is kept, so the text must outlive the case. Literals do, and the deeply
    // nested text is a namespace-scope constant for the same reason.
    const char* json;
    std::vector<std::string> expectedInMessage;
};
// Objects inside objects, as deep as would overflow a recursive reader's stack.
const std::string kTwentyThousandDeep = std::string(20000, '{') + std::string(20000, '}');

// GoogleTest calls this to describe the parameter. Without it, the struct would be printed as raw
// bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalizationMalformedTest : public LocalizationTest,
                                  public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(LocalizationMalformedTest, ThrowsDataErrorNamingFileAndPlace) {
    Localization::LoadTables(kTables);
    // Selects a language other than English, so a failed load that reset the choice would be
    // noticed below.
    ASSERT_TRUE(Localization::SetLanguage("Thai"));

    testing::TempDir dir;
    // A valid English table stands beside the broken one, so the error can only come from
    // Broken.json. Its different text and the shorter set of languages would reveal a load that
    // was partly applied.
    dir.Write("English.json", R"({"Alerts.WelcomeBack": "Hi"})");
    const std::string broken = dir.Write("Broken.json", GetParam().json);
    try {
        Localization::LoadTables(dir.Path());
        // Ends this test at once. The throw is required, and the checks after the try block make
        // sense only once it has happened.
        FAIL() << "no DataError";
    } catch (const DataError& e) {
        const std::string message = e.what();
        EXPECT_EQ(e.File(), broken);
        EXPECT_NE(message.find(broken), std::string::npos) << message;
        for (const std::string& part : GetParam().expectedInMessage) {
            EXPECT_NE(message.find(part), std::string::npos) << "'" << part << "' not in: " << message;
        }
    }
    EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"English", "German", "Thai"}));
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "ยินดีต้อนรับกลับ!");
}

INSTANTIATE_TEST_SUITE_P(
    Tables, LocalizationMalformedTest,
    ::testing::Values(
        MalformedCase{"MissingComma", "{\n  \"A\": \"one\"\n  \"B\": \"two\"\n}", {"line 3, column 5"}},
        MalformedCase{"UnterminatedString", "{\n\"A\": \"one\",\n\"B\": \"tw", {"line 3"}},
        MalformedCase{"Empty", "", {"line 1, column 1"}},
        MalformedCase{"BadUtf8", "{\"A\": \"\xe0\xb8\"}", {"line 1"}},
        MalformedCase{"NumberValue", R"({"Alerts": {"Count": 3}})", {"/Alerts/Count", "number"}},
        MalformedCase{"ArrayValue", R"({"Menu": ["a", "b"]})", {"/Menu", "array"}},
        MalformedCase{"NullValue", R"({"A": null})", {"/A", "null"}},
        MalformedCase{"TopLevelArray", R"(["a"])", {"expected an object"}},
        MalformedCase{"NestedTwentyThousandDeep",
                      kTwentyThousandDeep.c_str(),
                      {"line 1, column 101", "nested more than 100 deep"}},
        MalformedCase{"SameKeyFlatAndNested",
                      R"({"Alerts.Full": "x", "Alerts": {"Full": "y"}})",
                      {"Alerts.Full", "defined twice"}}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

// A table entry that is not a readable file is named, with what it is; so is a missing English table.
TEST_F(LocalizationTest, UnreadableOrMissingTablesAreNamed) {
    struct Case {
        const char* name;
        std::function<std::string(testing::TempDir&)> make;  // returns the path the error must name
        const char* words;
    };
    const Case cases[] = {
        {"DanglingLink",
         [](testing::TempDir& dir) {
             // The target is never created. The error has to name the link, not the place it
             // points to.
             std::filesystem::create_symlink(dir.File("gone.json"), dir.File("Thai.json"));
             return dir.File("Thai.json");
         },
         "link to a file that does not exist"},
        {"Folder",
         [](testing::TempDir& dir) {
             // A folder that merely has a table's name must be reported, not skipped.
             std::filesystem::create_directories(dir.File("Thai.json"));
             return dir.File("Thai.json");
         },
         "is a folder"},
        {"Fifo",
         [](testing::TempDir& dir) {
             // Opening a pipe for reading normally blocks until something writes to it, so a
             // loader that did not check the type first would hang here instead of failing.
             mkfifo(dir.File("Thai.json").c_str(), 0600);
             return dir.File("Thai.json");
         },
         "named pipe"},
        {"NoEnglish",
         [](testing::TempDir& dir) {
             std::filesystem::remove(dir.File("English.json"));
             return dir.File("English.json");
         },
         "main translation table is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own folder, so one Thai.json cannot collide with the next.
        testing::TempDir dir;
        dir.Write("English.json", R"({"Alerts.WelcomeBack": "Hi"})");
        // Runs after the valid English table is written, which is what lets the NoEnglish case
        // delete it again.
        const std::string named = c.make(dir);
        try {
            Localization::LoadTables(dir.Path());
            // Records the failure but carries on, so the remaining cases still run; FAIL would
            // leave the function.
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), named);
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
}

TEST_F(LocalizationTest, MissingFolderIsADataError) {
    // A folder that does not exist raises the same error type as a broken table, so a caller needs
    // just one handler for both.
    EXPECT_THROW(Localization::LoadTables(std::string(TEST_FIXTURES_DIR) + "/locale/no-such-folder"),
                 DataError);
}

}  // namespace
}  // namespace engine
