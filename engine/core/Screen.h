#pragma once

namespace engine {

/// The size of the drawing surface in pixels, kept up to date by the application each frame.
/// Screen coordinates have their origin at the top-left corner, y growing downwards.
class Screen {
public:
    static int width;
    static int height;
    /// Dots per inch, 0 when unknown.
    static float dpi;
};

}  // namespace engine
