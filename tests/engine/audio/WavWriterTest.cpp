/*
 * Checks WAV output in two ways: one test encodes a clip in memory and reads the bytes back field
 * by field, the other writes a file and compares it with the encoder's bytes. The helpers read at
 * fixed offsets and check no bounds, so the size is asserted before they are used.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/WavWriter.h"
#include "tests/engine/storage/TempDir.h"

using namespace engine;

namespace {

// The top byte is widened to unsigned before the shift, since a byte of 128 or more shifted by 24
// would not fit a signed int.
uint32_t Read32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
// The signed cast makes the bytes 01 80 read as -32767 instead of 32769.
int Read16(const std::vector<uint8_t>& b, size_t at) {
    return static_cast<int16_t>(b[at] | (b[at + 1] << 8));
}
std::string Tag(const std::vector<uint8_t>& b, size_t at) {
    return std::string(b.begin() + at, b.begin() + at + 4);
}

}  // namespace

TEST(WavWriter, EncodesSixteenBitPcmWithAStandardHeader) {
    AudioClip clip("x", 2, {1.0f, -1.0f, 0.0f, 0.5f, 1.5f, -2.0f}, 22050);
    std::vector<uint8_t> b = WavWriter::Encode(clip);
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(Tag(b, 0), "RIFF");
    EXPECT_EQ(Read32(b, 4), 36u + 12u);
    EXPECT_EQ(Tag(b, 8), "WAVE");
    EXPECT_EQ(Tag(b, 12), "fmt ");
    EXPECT_EQ(Read32(b, 16), 16u);
    EXPECT_EQ(Read16(b, 20), 1);           // PCM
    EXPECT_EQ(Read16(b, 22), 2);           // channels
    EXPECT_EQ(Read32(b, 24), 22050u);      // frames per second
    EXPECT_EQ(Read32(b, 28), 22050u * 4);  // bytes per second
    EXPECT_EQ(Read16(b, 32), 4);           // bytes per frame
    EXPECT_EQ(Read16(b, 34), 16);          // bits
    EXPECT_EQ(Tag(b, 36), "data");
    EXPECT_EQ(Read32(b, 40), 12u);
    // Samples scale by 32767 and round: 0.5 gives 16383.5, stored as 16384.
    const int expected[] = {32767, -32767, 0, 16384, 32767, -32767};  // out-of-range values clamp
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Read16(b, 44 + 2 * i), expected[i]) << "sample " << i;
}

TEST(WavWriter, WritesTheFileAndReportsFailure) {
    engine::testing::TempDir dir;
    AudioClip clip("x", 1, {0.25f, -0.25f});
    ASSERT_TRUE(WavWriter::Write(clip, dir.File("x.wav")));
    std::ifstream in(dir.File("x.wav"), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, WavWriter::Encode(clip));
    // Write does not create a missing parent folder; it returns false.
    EXPECT_FALSE(WavWriter::Write(clip, dir.File("missing-folder/x.wav")));
}
