#include "game/core/SaveSection.h"

#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildSaveSection(PlayerBaseBuilder& builder) { (void)builder; }

}  // namespace game
