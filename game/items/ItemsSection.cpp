#include "game/items/ItemsSection.h"

#include "game/scenes/PlayerBaseBuilder.h"

namespace game {

void BuildItemsSection(PlayerBaseBuilder& builder) { (void)builder; }

}  // namespace game
