/*
 * Writes the pieces to a temporary file named after the process id, then renames it over the
 * target once it has closed without error.
 */
#include "engine/core/AtomicFile.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

bool AtomicFile::Write(const std::string& path, std::initializer_list<std::string_view> pieces,
                       std::string& problem) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // A failure here is not checked, because opening the file then fails and reports it.
    if (!parent.empty()) std::filesystem::create_directories(parent, error);
    const std::string temporary = path + ".tmp" + std::to_string(::getpid());
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) {
        problem = temporary + " cannot be created: " + std::strerror(errno);
        return false;
    }
    bool written = true;
    for (std::string_view piece : pieces) {
        written = written && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    }
    // Closing comes first in the condition so it happens even after a failed write; it also
    // flushes buffered data, which can fail.
    written = std::fclose(file) == 0 && written;
    if (!written) {
        std::filesystem::remove(temporary, error);
        problem = temporary + " could not be written whole";
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        // The message is built before the removal, which overwrites error.
        problem = temporary + " could not be renamed to " + path + ": " + error.message();
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

}  // namespace engine
