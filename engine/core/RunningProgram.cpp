/*
 * Hashes the running executable's path, size and modification time into one number, finding the
 * file through Linux's /proc/self/exe link. If the link cannot be read or the file cannot be
 * examined, the result is 0.
 */
#include "engine/core/RunningProgram.h"

#include <sys/stat.h>

#include <filesystem>

#include "engine/core/ContentHash.h"

namespace engine {

uint64_t RunningProgram::Identity() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return 0;
    struct stat status {};
    if (::stat(program.c_str(), &status) != 0) return 0;
    ContentHash hash;
    hash.AddField(program.string());
    hash.AddNumber(static_cast<uint64_t>(status.st_size));
    hash.AddNumber(static_cast<uint64_t>(status.st_mtim.tv_sec));
    hash.AddNumber(static_cast<uint64_t>(status.st_mtim.tv_nsec));
    return hash.Value();
}

}  // namespace engine
