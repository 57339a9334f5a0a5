#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Writes a whole file under a temporary name of this process's own beside it and renames it
/// into place, so a reader, another process writing the same file, or a start after a crash in
/// the middle of writing finds the whole new file or the old one, never a part of either. No
/// fsync: a machine that loses power may still leave a short file, so what is written this way
/// should carry its own size and checksum (the caches do).
class AtomicFile {
public:
    /// Writes `pieces` one after another as the file at `path`, creating its folder. False, with
    /// `problem` saying what failed, when it cannot be written or put in place; no temporary
    /// file is left behind either way.
    static bool Write(const std::string& path, std::initializer_list<std::string_view> pieces,
                      std::string& problem);
};

}  // namespace engine
