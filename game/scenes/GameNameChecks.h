#pragma once

#include <string>

#include "game/core/DesignNameChecks.h"

namespace game {

/// The checks of the running game: sprites of the RenderSystem's atlas (when a runtime runs) and
/// the keys of the English table under `dataDir`, which every other language follows.
DesignNameChecks GameNameChecks(const std::string& dataDir);

}  // namespace game
