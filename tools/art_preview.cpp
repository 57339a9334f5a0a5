// Writes a contact sheet of a sprite folder: every clip's frames in a row, then every other
// sprite, grouped by folder, scaled up and labelled (see engine/render/ContactSheet.h).
//
//     art_preview [--scale N] [--only PREFIX,PREFIX...] [--width PIXELS] [--export DIR] [SPRITE_FOLDER] [OUT.png]
//
// Defaults: data/sprites and art_preview.png. Exit code 1 on a data error.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/render/ContactSheet.h"
#include "engine/render/Image.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/PixelArtLoader.h"
#include "engine/render/PixelArtPng.h"

namespace {

using engine::Image;

// Searching backwards from position 0 can match only at the start, which makes this a prefix test:
// "hero" selects "hero/walk" but not "old/hero". An empty list selects everything.
bool Selected(const std::string& name, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return true;
    for (const std::string& prefix : prefixes) {
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    int scale = 4;
    int maxWidth = 1400;
    std::vector<std::string> only;  // name prefixes to show; empty: everything
    std::string exportDir;  // also writes every selected sprite to DIR/<name with / as ->.png
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            // atoi gives 0 for text that is no number, so the lower bound turns such input into a
            // scale of 1.
            scale = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--width" && i + 1 < argc) {
            maxWidth = std::max(200, std::atoi(argv[++i]));
        } else if (arg == "--only" && i + 1 < argc) {
            std::string list = argv[++i];
            // Capping the find result at the list size makes the last piece end like the others.
            // For "a,,b" the pieces end at 1, 2 and 4; the empty middle one is dropped, and start
            // becomes 5, which ends the loop.
            for (size_t start = 0; start <= list.size();) {
                size_t comma = std::min(list.find(',', start), list.size());
                if (comma > start) only.push_back(list.substr(start, comma - start));
                start = comma + 1;
            }
        } else if (arg == "--export" && i + 1 < argc) {
            exportDir = argv[++i];
        } else if (arg == "--help" || arg == "-h") {
            std::puts("art_preview [--scale N] [--only PREFIX,PREFIX...] [--width PIXELS] [--export DIR] [SPRITE_FOLDER] [OUT.png]");
            return 0;
        } else {
            positional.push_back(arg);
        }
    }
    std::string folder = positional.size() > 0 ? positional[0] : "data/sprites";
    std::string outPath = positional.size() > 1 ? positional[1] : "art_preview.png";

    // Declared outside the try block because the entries below point at images it owns; it must
    // stay alive and unchanged until the sheet is built.
    engine::PixelArtLibrary library;
    try {
        library = engine::PixelArtLoader::LoadFolder(folder);
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    // Clips first (one row of frames each), then the sprites no clip uses.
    std::vector<engine::ContactSheet::Entry> entries;
    std::set<std::string> inClips;
    for (const engine::PixelArtClip& clip : library.Clips()) {
        if (!Selected(clip.name, only)) continue;
        // The label is the frame rate rounded to a whole number, with " once" for clips that do
        // not loop: 7.6 without looping gives "8 once".
        engine::ContactSheet::Entry entry{clip.name, {}, std::to_string(static_cast<int>(clip.fps + 0.5f)) +
                                                             (clip.loop ? "" : " once")};
        for (const std::string& frame : clip.frames) {
            // Only selected clips get this far, so a frame of a filtered-out clip can still appear
            // as a single sprite if its own name matches.
            inClips.insert(frame);
            // A frame name with no sprite behind it is left out of the row.
            if (const engine::PixelArtSprite* sprite = library.FindSprite(frame)) entry.frames.push_back(&sprite->image);
        }
        entries.push_back(std::move(entry));
    }
    for (const engine::PixelArtSprite& sprite : library.Sprites()) {
        if (!Selected(sprite.name, only) || inClips.count(sprite.name)) continue;
        entries.push_back({sprite.name, {&sprite.image}, ""});
    }
    Image sheet = engine::ContactSheet::Build(entries, scale, maxWidth);
    if (!engine::PixelArtPng::Write(sheet, outPath)) return 1;
    if (!exportDir.empty()) {
        // Exports clip frames as well as single sprites, since inClips is not consulted here.
        // Replacing slashes keeps the output in one flat folder: "hero/walk" becomes
        // "hero-walk.png".
        for (const engine::PixelArtSprite& sprite : library.Sprites()) {
            if (!Selected(sprite.name, only)) continue;
            std::string file = sprite.name;
            std::replace(file.begin(), file.end(), '/', '-');
            if (!engine::PixelArtPng::Write(sprite.image, exportDir + "/" + file + ".png")) return 1;
        }
    }
    // The counts cover the whole library, whatever --only selected.
    std::printf("%zu sprites, %zu clips -> %s (%dx%d)\n", library.Sprites().size(), library.Clips().size(),
                outPath.c_str(), sheet.width, sheet.height);
    return 0;
}
