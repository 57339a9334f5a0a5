/*
 * Checks the PNG encoder against a small decoder written here, so a mistake in the encoder is not
 * hidden by sharing its code. DecodeStored walks the chunks, unpacks the stored deflate blocks,
 * verifies both checksums and strips the filter bytes; the tests compare the result with the
 * source pixels. It understands uncompressed blocks only, so an encoder that really compressed
 * would need another decoder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/PixelArtPng.h"

namespace {

uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
    // PNG integers are big-endian. Each byte is widened before the shift so that a high first byte
    // cannot overflow a signed int.
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
}

uint32_t Crc(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc & 1) ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFu;
}

// Reads the file back the way a decoder would: chunks with their CRCs, then the stored
// deflate blocks, and returns the scanlines without their filter bytes.
std::vector<uint8_t> DecodeStored(const std::vector<uint8_t>& png, int& width, int& height) {
    const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature, signature + 8, png.begin()));
    std::vector<uint8_t> z;
    for (size_t at = 8; at < png.size();) {
        uint32_t length = U32(png, at);
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        // The CRC covers the four type bytes and the data but not the length field, hence length +
        // 4 starting at the type.
        EXPECT_EQ(U32(png, at + 8 + length), Crc(&png[at + 4], length + 4)) << type;
        if (type == "IHDR") {
            width = static_cast<int>(U32(png, at + 8));
            height = static_cast<int>(U32(png, at + 12));
            EXPECT_EQ(png[at + 16], 8);  // bit depth
            EXPECT_EQ(png[at + 17], 6);  // RGBA
        } else if (type == "IDAT") {
            // The data of successive IDAT chunks forms one continuous zlib stream, so it is joined
            // before unpacking.
            z.insert(z.end(), png.begin() + at + 8, png.begin() + at + 8 + length);
        }
        at += 12 + length;
    }
    std::vector<uint8_t> raw;
    // Skips the two-byte zlib header.
    size_t at = 2;
    for (bool last = false; !last;) {
        last = z[at] & 1;
        // Deflate stores the block length low byte first, unlike the PNG fields, and follows it
        // with its complement.
        size_t len = z[at + 1] | (z[at + 2] << 8);
        EXPECT_EQ(static_cast<uint16_t>(~len), static_cast<uint16_t>(z[at + 3] | (z[at + 4] << 8)));
        raw.insert(raw.end(), z.begin() + at + 5, z.begin() + at + 5 + len);
        at += 5 + len;
    }
    // Adler-32 over the unpacked scanlines, filter bytes included; the stream ends with it.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    EXPECT_EQ(U32(z, at), (b << 16) | a);
    std::vector<uint8_t> pixels;
    size_t row = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(raw[y * (row + 1)], 0);  // no filter
        pixels.insert(pixels.end(), raw.begin() + y * (row + 1) + 1, raw.begin() + (y + 1) * (row + 1));
    }
    return pixels;
}

TEST(PixelArtPng, EncodesPixelsThatDecodeBackExactly) {
    engine::Image image(3, 2);
    // The values wrap at 256, so the 24 bytes include high ones as well as low.
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37);
    int w = 0, h = 0;
    EXPECT_EQ(DecodeStored(engine::PixelArtPng::Encode(image), w, h), image.pixels);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
}

TEST(PixelArtPng, LargeImagesSpanSeveralStoredBlocks) {
    // A stored block has a 16-bit length and holds at most 65,535 bytes.
    engine::Image image(200, 100);  // 80,100 bytes of scanlines: two blocks
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i % 251);
    int w = 0, h = 0;
    EXPECT_EQ(DecodeStored(engine::PixelArtPng::Encode(image), w, h), image.pixels);
}

}  // namespace
