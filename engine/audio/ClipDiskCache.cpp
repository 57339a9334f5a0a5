#include "engine/audio/ClipDiskCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <span>
#include <vector>

#include "engine/core/AtomicFile.h"
#include "engine/core/ContentHash.h"
#include "engine/core/Log.h"
#include "engine/storage/StoragePaths.h"

namespace engine {
namespace {

constexpr char kMagic[8] = {'I', 'S', 'L', 'E', 'C', 'L', 'I', 'P'};
constexpr uint32_t kFormatVersion = 2;  // 2: the checksum is a ContentHash

/// What precedes the samples in an entry. Written in the machine's own byte order: the cache
/// never leaves the machine that wrote it.
struct EntryHeader {
    char magic[8];
    uint32_t version;
    uint32_t channels;
    uint32_t sampleRate;
    uint32_t reserved;
    uint64_t values;
    uint64_t checksum;  // of the sample bytes
};

// Eight bytes a step: a start reads back a hundred effects, and a byte-wise hash of their
// megabytes of samples took longer than reading them.
uint64_t ChecksumOf(std::span<const float> samples) {
    return ContentHash::Of(
        std::string_view(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)));
}

}  // namespace

std::string ClipDiskCache::DefaultFolder(const std::string& application) {
    return UserCacheFolder(application) + "/sounds";
}

uint64_t ClipDiskCache::Hash(std::string_view bytes, uint64_t seed) {
    uint64_t hash = seed;
    for (char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string ClipDiskCache::PathOf(uint64_t key) const {
    // The format version is in the name, so builds of the game that write different formats
    // keep entries of their own instead of replacing each other's at every start.
    char name[48];
    std::snprintf(name, sizeof name, "%016llx.v%u.clip", static_cast<unsigned long long>(key),
                  kFormatVersion);
    return folder_ + "/" + name;
}

std::optional<AudioClip> ClipDiskCache::Load(uint64_t key, const std::string& name) const {
    std::ifstream in(PathOf(key), std::ios::binary);
    if (!in) return std::nullopt;
    EntryHeader header{};
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.version != kFormatVersion ||
        (header.channels != 1 && header.channels != 2) || header.sampleRate == 0 ||
        header.values % header.channels != 0 || header.values > (1ull << 32)) {
        return std::nullopt;
    }
    std::vector<float> samples(static_cast<size_t>(header.values));
    if (!in.read(reinterpret_cast<char*>(samples.data()),
                 static_cast<std::streamsize>(samples.size() * sizeof(float))))
        return std::nullopt;
    if (in.peek() != std::char_traits<char>::eof()) return std::nullopt;  // longer than it says
    if (ChecksumOf(samples) != header.checksum) return std::nullopt;
    return AudioClip(name, static_cast<int>(header.channels), std::move(samples),
                     static_cast<int>(header.sampleRate));
}

bool ClipDiskCache::Store(uint64_t key, const AudioClip& clip) const {
    if (folder_.empty() || !clip.IsReady()) return false;
    const std::span<const float> samples = clip.Samples();
    EntryHeader header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kFormatVersion;
    header.channels = static_cast<uint32_t>(clip.Channels());
    header.sampleRate = static_cast<uint32_t>(clip.SampleRate());
    header.values = samples.size();
    header.checksum = ChecksumOf(samples);
    const std::string_view headerBytes(reinterpret_cast<const char*>(&header), sizeof header);
    const std::string_view sampleBytes(reinterpret_cast<const char*>(samples.data()), samples.size_bytes());
    std::string problem;
    if (!AtomicFile::Write(PathOf(key), {headerBytes, sampleBytes}, problem)) {
        Log::Warning("Could not store a sound cache entry: {}", problem);
        return false;
    }
    return true;
}

}  // namespace engine
