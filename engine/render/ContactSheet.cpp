/*
 * Build works in two passes: the first sorts the entries into folder sections and measures and
 * places each item, the second allocates the sheet and draws. The split is needed because the
 * sheet's size is known only after the last row has been placed. Text goes through SetPixel, which
 * clips, while DrawScaled writes bytes through At and does its own bounds check. The frame
 * pointers are borrowed and are dereferenced in both passes, so the images must be non-null and
 * stay alive and unchanged until Build returns.
 */
#include "engine/render/ContactSheet.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace engine {
namespace {

// 3x5 glyphs, rows top to bottom, '#' is ink.
struct Glyph {
    // Letter keys are lower case because FindGlyph lowers its argument before the search; an
    // upper-case key would not be found.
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
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // bytes above 127 become where char is signed.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Glyph& g : kGlyphs) {
        if (g.c == c) return &g;
    }
    return nullptr;
}

// A character takes 4 * scale pixels, three of ink and one of gap, and the gap after the last one
// is counted too: 5 characters at scale 2 give 40.
int TextWidth(std::string_view text, int scale) { return static_cast<int>(text.size()) * 4 * scale; }

void DrawText(Image& target, std::string_view text, int x, int y, int scale, engine::Color colour) {
    for (char c : text) {
        // A character without a glyph, such as a space, paints nothing but still advances x, so
        // the drawn text keeps to the width TextWidth reports.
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
            // The squares are 4 output pixels wide whatever the scale, counted from the image's
            // own corner. Pixel (2, 2) gives 0 + 0, even and dark; pixel (5, 2) gives 1 + 0, odd
            // and light.
            bool dark = ((px / 4) + (py / 4)) % 2 == 0;
            uint8_t bg = dark ? 84 : 100;
            // Integer division repeats each source pixel over a scale by scale block: at scale 4,
            // px 0 to 3 all read column 0.
            const uint8_t* src = image.At(px / scale, py / scale);
            int tx = x + px, ty = y + py;
            // At does not check its coordinates, so a pixel outside the sheet has to be dropped
            // before the pointer is formed.
            if (tx < 0 || ty < 0 || tx >= target.width || ty >= target.height) continue;
            uint8_t* dst = target.At(tx, ty);
            // Alpha 255 keeps the source and 0 keeps the background. In between, a channel of 200
            // with alpha 128 over 84 gives (200 * 128 + 84 * 127) / 255 = 142.
            for (int c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>((src[c] * src[3] + bg * (255 - src[3])) / 255);
            dst[3] = 255;
        }
    }
}

struct Item {
    std::string label;
    std::vector<const Image*> frames;
};

struct Section {
    std::string title;
    std::vector<Item> items;
};

// Splits at the same last slash as LeafOf, so "player/bard/walk_side" becomes "player/bard" and
// "walk_side". A name without a slash falls into the "(top)" section.
std::string FolderOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? std::string("(top)") : name.substr(0, slash);
}

std::string LeafOf(const std::string& name) {
    size_t slash = name.rfind('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

}  // namespace

Image ContactSheet::Build(const std::vector<Entry>& entries, int scale, int maxWidth) {
    // The map orders the sections by folder name, while items inside a section keep the order of
    // the entries.
    std::map<std::string, Section> sections;
    for (const Entry& entry : entries) {
        Section& section = sections[FolderOf(entry.name)];
        section.title = FolderOf(entry.name);
        std::string label = LeafOf(entry.name) + (entry.note.empty() ? "" : " " + entry.note);
        section.items.push_back({label, entry.frames});
    }

    // Flow layout: items left to right, wrapping at maxWidth; a title line per section.
    const int pad = 6;
    // Points into the items held by `sections`, so that map must not change between placing and
    // drawing.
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
        // A title drawn at scale 2 is 5 * 2 = 10 pixels high, so the first row starts 16 pixels
        // below the title's top.
        y += 5 * 2 + pad;
        int x = pad, rowHeight = 0;
        for (const Item& item : section.items) {
            int framesW = 0, framesH = 0;
            for (const Image* frame : item.frames) {
                // The 2 pixels are the gap after a frame. The drawing pass advances by the same
                // amount, and the two must stay equal or frames would leave the space measured for
                // them.
                framesW += frame->width * scale + 2;
                framesH = std::max(framesH, frame->height * scale);
            }
            // The wider of frames and label decides. Two 16-pixel frames at scale 4 need 2 * (64 +
            // 2) = 132, a 10-letter label needs 40, so the item takes 132 + 6 = 138.
            int w = std::max(framesW, TextWidth(item.label, 1)) + pad;
            // The 8 pixels hold the label: a gap of 2, which the drawing pass repeats, 5 for the
            // glyphs and 1 spare.
            int h = framesH + 8 + pad;
            // The item that starts a row stays there however wide it is, so a single item wider
            // than maxWidth makes the sheet wider too.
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
    // The minimum size gives an empty entry list a plain 200x40 sheet. Titles do not count toward
    // the width, so a long one is cut off at the right edge.
    Image sheet(std::max(width, 200), std::max(y, 40));
    for (int py = 0; py < sheet.height; ++py) {
        for (int px = 0; px < sheet.width; ++px) sheet.SetPixel(px, py, Color::FromBytes(40, 38, 46));
    }
    for (const Title& title : titles) DrawText(sheet, title.text, pad, title.y, 2, Color::FromBytes(255, 216, 74));
    for (const Placed& p : placed) {
        int x = p.x, framesH = 0;
        for (const Image* frame : p.item->frames) {
            DrawScaled(sheet, *frame, x, p.y, scale);
            x += frame->width * scale + 2;
            framesH = std::max(framesH, frame->height * scale);
        }
        DrawText(sheet, p.item->label, p.x, p.y + framesH + 2, 1, Color::FromBytes(230, 228, 220));
    }
    return sheet;
}

}  // namespace engine
