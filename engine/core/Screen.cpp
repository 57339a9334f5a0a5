/*
 * Defines the shared screen values, starting at 1280 by 720.
 */
#include "engine/core/Screen.h"

namespace engine {

int Screen::width = 1280;
int Screen::height = 720;
float Screen::dpi = 0.0f;

}  // namespace engine
