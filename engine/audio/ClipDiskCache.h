#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"

namespace engine {

/// Rendered clips kept in a folder between runs, each in one file named after a key that the
/// caller derives from what the clip was made from (the hash of its source file). A file is
/// written to a temporary name and renamed into place, so a reader finds a whole entry or none;
/// every entry carries a checksum, and one that fails it (or is cut short) reads as absent, so
/// the caller renders the clip again and stores it anew.
class ClipDiskCache {
public:
    /// `folder` is created on the first store.
    explicit ClipDiskCache(std::string folder) : folder_(std::move(folder)) {}

    /// `$XDG_CACHE_HOME/<application>/sounds` (an absolute XDG_CACHE_HOME only), else
    /// `~/.cache/<application>/sounds`.
    static std::string DefaultFolder(const std::string& application);
    /// A 64-bit FNV-1a hash, for keys.
    static uint64_t Hash(std::string_view bytes, uint64_t seed = 14695981039346656037ull);

    /// The clip stored under `key`, named `name`; nothing when there is no whole, intact entry.
    std::optional<AudioClip> Load(uint64_t key, const std::string& name) const;
    /// Stores `clip` under `key`, replacing any entry. False (and logged) when the folder
    /// cannot be written; the game then simply renders again next time.
    bool Store(uint64_t key, const AudioClip& clip) const;

    const std::string& Folder() const { return folder_; }
    /// The file of an entry (for tests).
    std::string PathOf(uint64_t key) const;

private:
    std::string folder_;
};

}  // namespace engine
