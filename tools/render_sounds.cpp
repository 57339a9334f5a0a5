// Renders the game's synthesized sounds to WAV files so they can be heard and checked outside
// the game: every effect in <data>/sounds/*.json and every score in <data>/music/*.json
// (but the folders' catalogue.json listings).
// Prints each clip's length, peak and RMS level. Exits non-zero if any file is broken.
//
//   render_sounds data out        -> out/sounds/click.wav, out/music/demo_theme.wav, ...

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Synthesizer.h"
#include "engine/audio/WavWriter.h"
#include "engine/core/DataError.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

std::string Decibels(float level) {
    return level > 0.0f ? fmt::format("{:6.1f} dBFS", 20.0f * std::log10(level)) : "  -inf dBFS";
}

std::vector<fs::path> JsonFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) {
        // A catalogue lists the sounds of a folder; it is not a sound itself.
        if (entry.path().filename() == "catalogue.json") continue;
        if (entry.path().extension() == ".json" && entry.is_regular_file(ec)) files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Renders every file of one folder; returns the number that failed.
int RenderFolder(
    const fs::path& dataDir, const std::string& kind, const fs::path& outDir,
    const std::function<engine::AudioClip(const std::string& path, const std::string& name)>& render) {
    const fs::path folder = dataDir / kind;
    if (!fs::is_directory(folder)) {
        fmt::print("{}/: no such folder, skipped\n", kind);
        return 0;
    }
    const fs::path target = outDir / kind;
    std::error_code ec;
    fs::create_directories(target, ec);
    if (ec) {
        fmt::print(stderr, "error: cannot create {}: {}\n", target.string(), ec.message());
        return 1;
    }
    int failures = 0;
    for (const fs::path& file : JsonFiles(folder)) {
        const std::string name = file.stem().string();
        try {
            engine::AudioClip clip = render(file.string(), name);
            const fs::path wav = target / (name + ".wav");
            if (!engine::WavWriter::Write(clip, wav.string())) {
                ++failures;
                continue;
            }
            const float peak = clip.Peak();
            const float rms = clip.Rms();
            fmt::print("{:<32} {:8.3f} s  {}  peak {:.3f} {}  rms {:.3f} {}\n", kind + "/" + name,
                       clip.Length(), clip.Channels() == 2 ? "stereo" : "mono  ", peak,
                       Decibels(peak), rms, Decibels(rms));
        } catch (const engine::DataError& e) {
            fmt::print(stderr, "error: {}\n", e.what());
            ++failures;
        }
    }
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders the synthesized sound effects and music of a data folder to WAV files"};
    std::string dataDir;
    std::string outDir;
    app.add_option("data", dataDir, "data folder holding sounds/ and music/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("out", outDir, "folder to write sounds/*.wav and music/*.wav into")->required();
    CLI11_PARSE(app, argc, argv);

    if (!fs::is_directory(fs::path(dataDir) / "sounds") && !fs::is_directory(fs::path(dataDir) / "music")) {
        fmt::print(stderr, "error: {} has neither a sounds/ nor a music/ folder\n", dataDir);
        return 1;
    }
    int failures = 0;
    failures += RenderFolder(dataDir, "sounds", outDir, [](const std::string& path, const std::string& name) {
        return engine::Synthesizer::Render(engine::SynthParams::Load(path), name);
    });
    failures += RenderFolder(dataDir, "music", outDir, [](const std::string& path, const std::string& name) {
        return engine::MusicSequencer::Render(engine::Score::Load(path), name);
    });
    if (failures > 0) {
        fmt::print(stderr, "{} file(s) could not be rendered\n", failures);
        return 1;
    }
    return 0;
}
