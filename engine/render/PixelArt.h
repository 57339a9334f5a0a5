#pragma once

// The text-grid pixel-art format.
//
// A sprite folder holds one palette file, `palette.txt`, and any number of sprite files,
// `*.spr`, in the folder or below it (read in path order). Every sprite is drawn over the
// one palette, so all art shares the same colours.
//
// palette.txt: one colour a line, `CHAR = NAME #RRGGBB` or `#RRGGBBAA`.
//     k = outline #1b1b24
//     w = shadow  #00000060
// CHAR is any single printable character except `.` (always transparent), `#`, `@`, `+`
// and `=`; NAME is at least two characters of letters, digits and `_`. Lines starting with
// `#` and blank lines are ignored.
//
// Sprite files: lines starting with `#` are comments, blank lines end a grid, and every
// declaration starts with `@` in the first column. Names may contain `/` (folders).
// `@group FOLDER` prefixes the NAME of every @sprite, @compose and @clip after it in that
// file with `FOLDER/` (`@group` alone clears it); @variant names are always full names.
//
//   @sprite NAME [frame=WxH] [pivot=X,Y] [border=N|L,T,R,B] [fps=N] [loop|once]
//   ....kk....
//   ...kssk...        one row of palette characters per pixel row; `.` is transparent
//
//     Without `frame`, the grid is one sprite. With `frame`, the grid is a sheet cut into
//     frames of W x H, left to right, then top to bottom, named NAME_0, NAME_1... and a clip
//     NAME over those frames is declared (fps 8 and looping unless given). PIVOT is the
//     point (in pixels from the frame's top-left corner) that sits on the object's position;
//     the centre by default. BORDER marks a 9-slice picture: the pixels of each edge that
//     keep their size when it is stretched (a variant's copy keeps them).
//
//   @compose NAME [size=WxH] [pivot=X,Y] = PART [DX,DY] [r] [h] [v] + PART [DX,DY] ...
//
//     A sprite made of layers, first at the bottom; each layer is another sprite drawn with
//     its top-left corner at DX,DY (default 0,0), turned a quarter clockwise (`r`), then
//     flipped horizontally (`h`) or vertically (`v`). The size and pivot default to those of the first layer. A PART without `/` is
//     looked up in NAME's own folder; one with `/` is a full name.
//
//   @clip NAME fps=N [loop|once] = FRAME FRAME ...
//
//     An animation clip over sprites, named like compose parts (a frame may repeat).
//
//   @variant NEW = OLD [FROM>TO ...]
//
//     Palette swap. Every sprite and clip named OLD, or OLD/... or OLD_..., gets a copy
//     named with NEW in place of OLD, its colours mapped FROM>TO (a palette character or a
//     colour name on each side). A composed sprite is rebuilt layer by layer: a layer under
//     OLD is taken from NEW when NEW declares that name itself (an override, drawn as is),
//     and otherwise is the recoloured OLD layer; layers from elsewhere are recoloured too.
//     This is how one base character gives several looks that differ in colours and in a
//     few redrawn parts (a hat, the hair). A variant may build on the variants declared
//     before it; a name declared by hand under NEW is never replaced.
//
// Images are composed on palette indices (an upper layer's pixel replaces the one below;
// nothing is blended), then turned into RGBA. Every error (an unknown palette character,
// ragged rows, an unknown palette name in a mapping, a duplicate name, an unknown layer,
// a composition that contains itself) is an engine::DataError naming the file and line.

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

/// One named picture produced from a sprite folder. For a 9-slice sprite, `border` holds the
/// left, top, right and bottom edge widths in its x, y, width and height fields.
struct PixelArtSprite {
    std::string name;
    Image image;
    /// The point that sits on the object's position, 0-1 from the lower-left corner
    /// (the convention of engine::Sprite).
    Vec2 pivot{0.5f, 0.5f};
    /// 9-slice borders in pixels (left, top, right, bottom); all 0 for a plain sprite.
    IntRect border{0, 0, 0, 0};

    bool IsSliced() const { return border.x > 0 || border.y > 0 || border.width > 0 || border.height > 0; }
};

/// An animation clip: the sprite names of its frames, in order, at a fixed rate.
struct PixelArtClip {
    std::string name;
    std::vector<std::string> frames;
    /// Frames per second.
    float fps = 8.0f;
    bool loop = true;
};

}  // namespace engine
