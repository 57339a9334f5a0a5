// Compiled as part of the game's core: the first header is one it may see, the second, a
// subsystem's manager, one it may not, so building this fails on the second (see the Layers
// tests in tests/CMakeLists.txt).
#include "game/core/SaveBasicInfo.h"

#include "game/audio/SoundManager.h"
