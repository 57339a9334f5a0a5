#pragma once

#include "LaunchOptions.h"

/// Starts a run of the game from its options: the log, the platform, the art, the texts, the
/// saved game and the first scene, then the frame loop. Returns the process exit code.
class Launcher {
public:
    explicit Launcher(LaunchOptions options) : options_(std::move(options)) {}
    int Run();

private:
    int RunLoaded();
    LaunchOptions options_;
};
