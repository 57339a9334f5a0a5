/*
 * Builds a complete PNG file in memory and optionally writes it to disk. Encode lays the pixels
 * out as scanlines, wraps them in a zlib stream of stored blocks, then frames that stream with the
 * signature and the IHDR, IDAT and IEND chunks. Two checksums are involved: Adler-32 over the
 * scanlines inside the stream, and CRC-32 over each chunk.
 */
#include "engine/render/PixelArtPng.h"

#include <algorithm>
#include <array>
#include <fstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr std::array<uint32_t, 256> MakeCrcTable() {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[n] = c;
    }
    return t;
}

constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// Returns the running value without the final inversion that CRC-32 needs; PutChunk applies it.
uint32_t Crc(const uint8_t* data, size_t size, uint32_t crc = 0xFFFFFFFFu) {
    const auto& table = kCrcTable;
    for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return crc;
}

// Most significant byte first, the order PNG and the zlib trailer use.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    PutU32(out, static_cast<uint32_t>(data.size()));
    // The CRC covers the type and the data but not the length field, so its start is marked after
    // the length is written.
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutU32(out, Crc(&out[start], out.size() - start) ^ 0xFFFFFFFFu);
}

}  // namespace

std::vector<uint8_t> PixelArtPng::Encode(const Image& image) {
    // Raw scanlines, each led by filter type 0 (none).
    std::vector<uint8_t> raw;
    // image.pixels must hold at least height * rowBytes bytes, since the rows below are copied
    // without a bounds check.
    size_t rowBytes = static_cast<size_t>(image.width) * 4;
    raw.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        raw.push_back(0);
        raw.insert(raw.end(), image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes),
                   image.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * rowBytes));
    }

    // zlib stream: header, stored deflate blocks of at most 65535 bytes, Adler-32.
    std::vector<uint8_t> z = {0x78, 0x01};
    size_t pos = 0;
    // Runs at least once, so an image without rows still gets the final block a deflate stream
    // must have.
    do {
        size_t len = std::min<size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        // Block header: the final flag, then the length and its complement, low byte first. A 2x2
        // image has 2 * (1 + 8) = 18 raw bytes, giving 1, 18, 0, 237, 255.
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<uint8_t>(len));
        z.push_back(static_cast<uint8_t>(len >> 8));
        z.push_back(static_cast<uint8_t>(~len));
        z.push_back(static_cast<uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + len));
        pos += len;
    } while (pos < raw.size());
    // Reducing at every step keeps both sums below 65521, so each fits its 16-bit half of the
    // checksum.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutU32(z, (b << 16) | a);

    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> header;
    PutU32(header, static_cast<uint32_t>(image.width));
    PutU32(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", z);
    PutChunk(out, "IEND", {});
    return out;
}

bool PixelArtPng::Write(const Image& image, const std::string& path) {
    // Encoding comes before the file is opened, because opening truncates whatever is already at
    // path.
    std::vector<uint8_t> bytes = Encode(image);
    std::ofstream out(path, std::ios::binary);
    if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
        Log::Error("Cannot write the image {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
