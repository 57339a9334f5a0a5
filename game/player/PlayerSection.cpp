/*
 * Provides an empty builder hook: the builder passed in stays unused.
 */
#include "game/player/PlayerSection.h"

#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildPlayerSection(PlayerBaseBuilder& builder) { (void)builder; }

}  // namespace game
