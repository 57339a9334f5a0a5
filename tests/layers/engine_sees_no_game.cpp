// Compiled as part of the engine layer: the first header is one it may see, the second one it
// may not, so building this fails on the second (see the Layers tests in tests/CMakeLists.txt).
#include "engine/core/DataError.h"
#include "game/core/Enums.h"
