/*
 * Exercises a file write that either replaces the whole target or leaves what was there, each time
 * in a fresh temporary folder. The tests look at the bytes, the returned flag and the problem
 * text, and count folder entries to show that no temporary file stays behind after a success or a
 * failed rename.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/AtomicFile.h"
#include "tests/engine/storage/TempDir.h"

using engine::AtomicFile;
namespace fs = std::filesystem;

namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(AtomicFile, WritesThePiecesAsOneFileInANewFolderAndLeavesNothingElse) {
    engine::testing::TempDir dir;
    const std::string path = dir.File("made/for/it/file.bin");
    std::string problem;
    // The explicit length keeps the leading zero byte; built from the bare literal, the view would
    // end there and the piece would be empty.
    ASSERT_TRUE(AtomicFile::Write(path, {"head", std::string_view("\0mid", 4), "tail"}, problem)) << problem;
    EXPECT_EQ(ReadAll(path), std::string("head\0midtail", 12));
    // Five bytes replace twelve, so a leftover tail of the old content would show.
    ASSERT_TRUE(AtomicFile::Write(path, {"again"}, problem));
    EXPECT_EQ(ReadAll(path), "again");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.File("made/for/it")), fs::directory_iterator()), 1);
}

TEST(AtomicFile, AFileThatCannotBePutInPlaceKeepsTheOldOneAndSaysWhy) {
    engine::testing::TempDir dir;
    // A folder where the file should go: the rename fails, whatever the user's rights.
    fs::create_directories(dir.File("taken/inside"));
    std::string problem;
    EXPECT_FALSE(AtomicFile::Write(dir.File("taken"), {"bytes"}, problem));
    EXPECT_NE(problem.find(dir.File("taken")), std::string::npos) << problem;
    EXPECT_TRUE(fs::is_directory(dir.File("taken/inside")));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()),
              1);  // no temporary
    // Below a file nothing can be created at all.
    dir.Write("plain", "x");
    EXPECT_FALSE(AtomicFile::Write(dir.File("plain/file"), {"bytes"}, problem));
    EXPECT_NE(problem.find("plain/file"), std::string::npos) << problem;
}
