// Writes a contact sheet of a sprite folder: every clip's frames in a row, then every other
// sprite, grouped by folder, scaled up, each labelled in a tiny built-in 3x5 pixel font.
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
#include "engine/render/Image.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/PixelArtLoader.h"
#include "engine/render/PixelArtPng.h"

namespace {

using engine::Image;

// 3x5 glyphs, rows top to bottom, '#' is ink.
struct Glyph {
    char c;
    const char* rows[5];
};
constexpr Glyph kGlyphs[] = {
    {'a', {".#.", "#.#", "###", "#.#", "#.#"}}, {'b', {"##.", "#.#", "##.", "#.#", "##."}},
    {'c', {".##", "#..", "#..", "#..", ".##"}}, {'d', {"##.", "#.#", "#.#", "#.#", "##."}},
    {'e', {"###", "#..", "##.", "#..", "###"}}, {'f', {"###", "#..", "##.", "#..", "#.."}},
    {'g', {".##", "#..", "#.#", "#.#", ".##"}}, {'h', {"#.#", "#.#", "###", "#.#", "#.#"}},
    {'i', {"###", ".#.", ".#.", ".#.", "###"}}, {'j', {"..#", "..#", "..#", "#.#", ".#."}},
    {'k', {"#.#", "#.#", "##.", "#.#", "#.#"}}, {'l', {"#..", "#..", "#..", "#..", "###"}},
    {'m', {"#.#", "###", "###", "#.#", "#.#"}}, {'n', {"##.", "#.#", "#.#", "#.#", "#.#"}},
    {'o', {".#.", "#.#", "#.#", "#.#", ".#."}}, {'p', {"##.", "#.#", "##.", "#..", "#.."}},
    {'q', {".#.", "#.#", "#.#", "##.", ".##"}}, {'r', {"##.", "#.#", "##.", "#.#", "#.#"}},
    {'s', {".##", "#..", ".#.", "..#", "##."}}, {'t', {"###", ".#.", ".#.", ".#.", ".#."}},
    {'u', {"#.#", "#.#", "#.#", "#.#", "###"}}, {'v', {"#.#", "#.#", "#.#", "#.#", ".#."}},
    {'w', {"#.#", "#.#", "###", "###", "#.#"}}, {'x', {"#.#", "#.#", ".#.", "#.#", "#.#"}},
    {'y', {"#.#", "#.#", ".#.", ".#.", ".#."}}, {'z', {"###", "..#", ".#.", "#..", "###"}},
    {'0', {"###", "#.#", "#.#", "#.#", "###"}}, {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}}, {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}}, {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}}, {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}}, {'9', {"###", "#.#", "###", "..#", "##."}},
    {'_', {"...", "...", "...", "...", "###"}}, {'-', {"...", "...", "###", "...", "..."}},
    {'/', {"..#", "..#", ".#.", "#..", "#.."}}, {'.', {"...", "...", "...", "...", ".#."}},
    {'(', {".#.", "#..", "#..", "#..", ".#."}}, {')', {".#.", "..#", "..#", "..#", ".#."}},
    {':', {"...", ".#.", "...", ".#.", "..."}}, {',', {"...", "...", "...", ".#.", "#.."}},
};

const Glyph* FindGlyph(char c) {
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) return &g;
    }
    return nullptr;
}

int TextWidth(std::string_view text, int scale) { return static_cast<int>(text.size()) * 4 * scale; }

void DrawText(Image& target, std::string_view text, int x, int y, int scale, engine::Color colour) {
    for (char c : text) {
        if (const Glyph* g = FindGlyph(c)) {
            for (int gy = 0; gy < 5; ++gy) {
                for (int gx = 0; gx < 3; ++gx) {
                    if (g->rows[gy][gx] != '#') continue;
                    for (int sy = 0; sy < scale; ++sy) {
                        for (int sx = 0; sx < scale; ++sx) target.SetPixel(x + gx * scale + sx, y + gy * scale + sy, colour);
                    }
                }
            }
        }
        x += 4 * scale;
    }
}

/// Draws `image` scaled up, over a checkerboard so transparent pixels show.
void DrawScaled(Image& target, const Image& image, int x, int y, int scale) {
    for (int py = 0; py < image.height * scale; ++py) {
        for (int px = 0; px < image.width * scale; ++px) {
            bool dark = ((px / 4) + (py / 4)) % 2 == 0;
            uint8_t bg = dark ? 84 : 100;
            const uint8_t* src = image.At(px / scale, py / scale);
            int tx = x + px, ty = y + py;
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
            uint8_t* dst = target.At(tx, ty);
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>((src[c] * src[3] + bg * (255 - src[3])) / 255);
            dst[3] = 255;
        }
    }
}

struct Item {
    std::string label;
    std::vector<const Image*> frames;  // one for a still sprite
};

struct Section {
    std::string title;
    std::vector<Item> items;
};

std::string FolderOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string("(top)") : name.substr(0, slash);
}

std::string LeafOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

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
            scale = std::max(1, std::atoi(argv[++i]));
        } else if (arg == "--width" && i + 1 < argc) {
            maxWidth = std::max(200, std::atoi(argv[++i]));
        } else if (arg == "--only" && i + 1 < argc) {
            std::string list = argv[++i];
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

    engine::PixelArtLibrary library;
    try {
        library = engine::PixelArtLoader::LoadFolder(folder);
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }

    // Sections by folder: clips first (one row of frames each), then the sprites no clip uses.
    std::map<std::string, Section> sections;
    std::set<std::string> inClips;
    for (const engine::PixelArtClip& clip : library.Clips()) {
        if (!Selected(clip.name, only)) continue;
        Item item;
        item.label = LeafOf(clip.name) + " " + std::to_string(static_cast<int>(clip.fps + 0.5f)) +
                     (clip.loop ? "" : " once");
        for (const std::string& frame : clip.frames) {
            inClips.insert(frame);
            if (const engine::PixelArtSprite* sprite = library.FindSprite(frame)) item.frames.push_back(&sprite->image);
        }
        Section& section = sections[FolderOf(clip.name)];
        section.title = FolderOf(clip.name);
        section.items.push_back(std::move(item));
    }
    for (const engine::PixelArtSprite& sprite : library.Sprites()) {
        if (!Selected(sprite.name, only) || inClips.count(sprite.name)) continue;
        Section& section = sections[FolderOf(sprite.name)];
        section.title = FolderOf(sprite.name);
        section.items.push_back({LeafOf(sprite.name), {&sprite.image}});
    }

    // Flow layout: items left to right, wrapping at maxWidth; a title line per section.
    const int pad = 6;
    struct Placed {
        const Item* item;
        int x, y;
    };
    struct Title {
        std::string text;
        int y;
    };
    std::vector<Placed> placed;
    std::vector<Title> titles;
    int y = pad;
    int width = 0;
    for (const auto& [key, section] : sections) {
        titles.push_back({section.title, y});
        y += 5 * 2 + pad;
        int x = pad, rowHeight = 0;
        for (const Item& item : section.items) {
            int framesW = 0, framesH = 0;
            for (const Image* frame : item.frames) {
                framesW += frame->width * scale + 2;
                framesH = std::max(framesH, frame->height * scale);
            }
            int w = std::max(framesW, TextWidth(item.label, 1)) + pad;
            int h = framesH + 8 + pad;
            if (x > pad && x + w > maxWidth) {
                x = pad;
                y += rowHeight;
                rowHeight = 0;
            }
            placed.push_back({&item, x, y});
            x += w;
            width = std::max(width, x);
            rowHeight = std::max(rowHeight, h);
        }
        y += rowHeight + pad;
    }
    Image sheet(std::max(width, 200), std::max(y, 40));
    for (int py = 0; py < sheet.height; ++py) {
        for (int px = 0; px < sheet.width; ++px) sheet.SetPixel(px, py, engine::Color::FromBytes(40, 38, 46));
    }
    for (const Title& title : titles) DrawText(sheet, title.text, pad, title.y, 2, engine::Color::FromBytes(255, 216, 74));
    for (const Placed& p : placed) {
        int x = p.x, framesH = 0;
        for (const Image* frame : p.item->frames) {
            DrawScaled(sheet, *frame, x, p.y, scale);
            x += frame->width * scale + 2;
            framesH = std::max(framesH, frame->height * scale);
        }
        DrawText(sheet, p.item->label, p.x, p.y + framesH + 2, 1, engine::Color::FromBytes(230, 228, 220));
    }
    if (!engine::PixelArtPng::Write(sheet, outPath)) return 1;
    if (!exportDir.empty()) {
        for (const engine::PixelArtSprite& sprite : library.Sprites()) {
            if (!Selected(sprite.name, only)) continue;
            std::string file = sprite.name;
            std::replace(file.begin(), file.end(), '/', '-');
            if (!engine::PixelArtPng::Write(sprite.image, exportDir + "/" + file + ".png")) return 1;
        }
    }
    std::printf("%zu sprites, %zu clips -> %s (%dx%d)\n", library.Sprites().size(), library.Clips().size(),
                outPath.c_str(), sheet.width, sheet.height);
    return 0;
}
