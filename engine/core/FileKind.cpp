/*
 * Turns the type of whatever is at a path into a phrase for an error message, without opening it;
 * an empty result means a regular file.
 */
#include "engine/core/FileKind.h"

#include <filesystem>
#include <system_error>

namespace engine {

std::string FileKind::WhyNotARegularFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link passes this test and is told
    // apart below, where status follows it.
    if (!fs::exists(fs::symlink_status(path, ec))) return "does not exist";
    switch (fs::status(path, ec).type()) {
        case fs::file_type::regular:
            return "";
        case fs::file_type::not_found:
            return "is a link to a file that does not exist";
        case fs::file_type::directory:
            return "is a folder, not a file";
        case fs::file_type::fifo:
            return "is a named pipe (FIFO), not a file";
        case fs::file_type::socket:
            return "is a socket, not a file";
        case fs::file_type::block:
        case fs::file_type::character:
            return "is a device, not a file";
        default:
            return "is not a regular file";
    }
}

}  // namespace engine
