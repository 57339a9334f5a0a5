/*
 * Passes this entry's seed code to the tools manager, if there is one.
 */
#include "game/farming/SeedUI.h"

#include "game/farming/FarmToolsManager.h"

namespace game {

void SeedUI::SelectSeed() {
    if (FarmToolsManager* tools = FarmToolsManager::instance.Get()) tools->SelectSeed(seedItemCode);
}

}  // namespace game
