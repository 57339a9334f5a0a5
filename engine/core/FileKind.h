#pragma once

#include <string>

namespace engine {

/// What is at a path, said for a message. Checked before a file is opened: opening a FIFO waits
/// for a writer forever, and reading a folder fails part-way.
class FileKind {
public:
    /// "" when `path` is a regular file (or a link to one); else what is there instead, as a
    /// phrase that follows the path: "does not exist", "is a folder, not a file", "is a named pipe
    /// (FIFO), not a file", "is a link to a file that does not exist", ...
    static std::string WhyNotARegularFile(const std::string& path);
};

}  // namespace engine
