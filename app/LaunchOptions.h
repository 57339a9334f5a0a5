#pragma once

#include <cstdint>
#include <string>

/// What the command line asks of a run of the game.
struct LaunchOptions {
    bool headless = false;
    long long frames = -1;  // negative: run until quit
    std::string screenshotPath;
    std::string saveDir;  // empty: the user's data folder
    std::string dataDir;
    std::string platform = "PC";  // PC, Android or iOS: decides the control layout
    std::string language;         // empty: the stored or default language
    uint64_t seed = 0;
    bool seedGiven = false;
    int windowWidth = 1280;
    int windowHeight = 720;
    bool fullscreen = false;
    std::string contactSheetPath;
    long long saveEveryFrames = 0;  // 0: only at the game's own save points
    /// The first scene: the game ("PlayerBase"), or the engine demo ("Demo").
    std::string scene = "PlayerBase";
};
