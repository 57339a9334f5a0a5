#pragma once

#include <cstdint>

namespace engine {

/// Facts about the program file that is running.
class RunningProgram {
public:
    /// A number that changes whenever the program file is rebuilt or replaced (a hash of its path,
    /// size and modification time), so data cached by one build is never taken for the output
    /// of another whose code may make it differently. 0 where the program file cannot be found.
    static uint64_t Identity();
};

}  // namespace engine
