#include <gtest/gtest.h>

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
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(LocalizationTest, FallsBackFromCurrentToEnglishToTheKey) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("German"));
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "Dein Inventar ist voll!");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "Welcome back!");
    EXPECT_EQ(Localize("Alerts.NoSuchAlert"), "Alerts.NoSuchAlert");
}

TEST_F(LocalizationTest, ThaiTextPassesThroughByteForByte) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("Thai"));
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "กระเป๋าของคุณเต็มแล้ว!");
    EXPECT_EQ(Localize("Menu.Options.Language"), "\xe0\xb8\xa0\xe0\xb8\xb2\xe0\xb8\xa9\xe0\xb8\xb2");  // ภาษา
}

TEST_F(LocalizationTest, MissingKeyIsLoggedOnceNotEveryFrame) {
    Localization::LoadTables(kTables);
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
    EXPECT_FALSE(Localization::SetLanguage(""));
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "ยินดีต้อนรับกลับ!");
    EXPECT_EQ(WarningsMentioning("Klingon"), 1);
}

TEST_F(LocalizationTest, WithoutTablesEveryKeyShowsItself) {
    EXPECT_EQ(Localization::CurrentLanguage(), "");
    EXPECT_EQ(Localize("Alerts.InventoryIsFull"), "Alerts.InventoryIsFull");
    EXPECT_FALSE(Localization::SetLanguage("English"));
}

TEST_F(LocalizationTest, ReloadKeepsTheCurrentLanguage) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("Thai"));
    Localization::LoadTables(kTables);
    EXPECT_EQ(Localization::CurrentLanguage(), "Thai");
    EXPECT_EQ(Localize("Alerts.WelcomeBack"), "ยินดีต้อนรับกลับ!");
}

// A broken table names its file and where it goes wrong, and leaves the loaded tables in force.
struct MalformedCase {
    const char* name;
    const char* json;
    std::vector<std::string> expectedInMessage;
};
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class LocalizationMalformedTest : public LocalizationTest,
                                  public ::testing::WithParamInterface<MalformedCase> {};

TEST_P(LocalizationMalformedTest, ThrowsDataErrorNamingFileAndPlace) {
    Localization::LoadTables(kTables);
    ASSERT_TRUE(Localization::SetLanguage("Thai"));

    testing::TempDir dir;
    dir.Write("English.json", R"({"Alerts.WelcomeBack": "Hi"})");
    const std::string broken = dir.Write("Broken.json", GetParam().json);
    try {
        Localization::LoadTables(dir.Path());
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
        MalformedCase{"SameKeyFlatAndNested",
                      R"({"Alerts.Full": "x", "Alerts": {"Full": "y"}})",
                      {"Alerts.Full", "defined twice"}}),
    [](const ::testing::TestParamInfo<MalformedCase>& info) { return info.param.name; });

TEST_F(LocalizationTest, MissingFolderIsADataError) {
    EXPECT_THROW(Localization::LoadTables(std::string(TEST_FIXTURES_DIR) + "/locale/no-such-folder"),
                 DataError);
}

}  // namespace
}  // namespace engine
