#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "tests/engine/storage/TempDir.h"

namespace engine {
namespace {

// Whatever is at a data file's path, reading it ends in a DataError naming the path and saying
// what is there instead of a file; never a stream exception, a crash or a wait on a FIFO.
TEST(JsonFile, WhatIsNotAFileIsNamed) {
    struct Case {
        const char* name;
        std::function<void(const std::string& path)> make;
        const char* words;
    };
    const Case cases[] = {
        {"Missing", [](const std::string&) {}, "does not exist"},
        {"Folder", [](const std::string& p) { std::filesystem::create_directories(p); }, "is a folder"},
        {"DanglingLink", [](const std::string& p) { std::filesystem::create_symlink(p + ".gone", p); },
         "link to a file that does not exist"},
        {"Fifo", [](const std::string& p) { mkfifo(p.c_str(), 0600); }, "named pipe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TempDir dir;
        const std::string path = dir.File("items.json");
        c.make(path);
        try {
            JsonFile::ParseFile(path);
            ADD_FAILURE() << "no DataError";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), path);
            EXPECT_NE(std::string(e.what()).find(c.words), std::string::npos) << e.what();
        }
    }
}

TEST(JsonFile, ANumberTooLargeForAnyTypeIsADataError) {
    try {
        JsonFile::Parse(R"({"price": 1e999})", "items.json");
        ADD_FAILURE() << "no DataError";
    } catch (const DataError& e) {
        EXPECT_EQ(e.File(), "items.json");
        EXPECT_NE(std::string(e.what()).find("number overflow"), std::string::npos) << e.what();
    }
}

TEST(JsonFile, NestingIsBoundedButStringsDoNotCount) {
    const std::string deep = std::string(101, '[') + std::string(101, ']');
    EXPECT_THROW(JsonFile::Parse(deep, "deep.json"), DataError);
    const std::string allowed = std::string(100, '[') + std::string(100, ']');
    EXPECT_NO_THROW(JsonFile::Parse(allowed, "allowed.json"));
    // Brackets and escaped quotes inside text are not nesting.
    const std::string text = R"({"a": ")" + std::string(500, '{') + R"(\"[[["})";
    EXPECT_EQ(JsonFile::Parse(text, "text.json")["a"].get<std::string>().size(), 504u);
}

}  // namespace
}  // namespace engine
