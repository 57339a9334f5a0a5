/*
 * Defines the start-up section's build step, which leaves the builder untouched.
 */
#include "game/core/StartupSection.h"

#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildStartupSection(PlayerBaseBuilder& builder) { (void)builder; }

}  // namespace game
