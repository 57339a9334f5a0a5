/*
 * Turns the command line into a LaunchOptions and hands it to Launcher, whose Run result becomes
 * the exit status. The options are bound to fields by reference, so parsing fills them in place.
 * The window size and the seed flag need a further step after parsing, before Launcher is built.
 */
#include <CLI/CLI.hpp>

#include "LaunchOptions.h"
#include "Launcher.h"

int main(int argc, char** argv) {
    LaunchOptions options;
    // Set before parsing, so the built-in folder stands unless --data-dir overwrites it.
    options.dataDir = ISLEBORN_DATA_DIR;
    std::string window;

    CLI::App cli{"Isleborn: an island adventure and farming game"};
    cli.add_flag("--headless", options.headless, "Run without a window (no display needed)");
    // Bounded, so a negative or overflowing count is refused instead of running without end.
    cli.add_option("--frames", options.frames, "Stop after this many frames")
        ->check(CLI::Range(1LL, 1'000'000'000LL));
    cli.add_option("--screenshot", options.screenshotPath, "Write the last frame to this PNG file");
    cli.add_option("--save-dir", options.saveDir, "Folder of the saved game and the log");
    cli.add_option("--data-dir", options.dataDir, "Folder of the game's data");
    cli.add_option("--platform", options.platform, "Control layout: PC, Android or iOS")
        ->check(CLI::IsMember({"PC", "Android", "iOS"}));
    cli.add_option("--language", options.language, "Language of the texts, e.g. English or Thai");
    auto* seed = cli.add_option("--seed", options.seed, "Seed of the random numbers, for repeatable runs");
    cli.add_option("--window", window, "Window size as WxH, e.g. 1280x720");
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    cli.add_option("--save-every", options.saveEveryFrames,
                   "Also save the whole game every this many frames (for crash-safety runs)")
        ->check(CLI::Range(1LL, 1'000'000'000LL));
    cli.add_option("--contact-sheet", options.contactSheetPath,
                   "Write every sprite and animation to this PNG");
    cli.add_option("--scene", options.scene, "First scene: Demo or PlayerBase")
        ->check(CLI::IsMember({"Demo", "PlayerBase"}));
    // On a bad argument, and also for --help, this macro returns from main, so nothing below runs.
    CLI11_PARSE(cli, argc, argv);

    // Counted after parsing; tells an explicit --seed from an absent one, even when both leave the
    // same value.
    options.seedGiven = seed->count() > 0;
    if (!window.empty()) {
        int w = 0, h = 0;
        // "1280x720" converts two numbers and passes; "1280" converts one and "100x720" is under
        // the 160 minimum width, so both exit with 2.
        if (std::sscanf(window.c_str(), "%dx%d", &w, &h) != 2 || w < 160 || h < 120) {
            std::fprintf(stderr, "--window: expected WxH such as 1280x720, got '%s'\n", window.c_str());
            return 2;
        }
        options.windowWidth = w;
        options.windowHeight = h;
    }
    return Launcher(options).Run();
}
