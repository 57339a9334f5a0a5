/*
 * Polls the bag's count of one item in LateUpdate and mirrors it in a label.
 */
#include "game/ui/BagQuantityLabel.h"

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/items/InventoryManager.h"

using namespace engine;

namespace game {

void BagQuantityLabel::LateUpdate() {
    if (!label) label = GetComponent<Text>();
    Text* text = label.Get();
    const InventoryManager* inventory = InventoryManager::instance.Get();
    if (!text || !inventory) return;
    std::string shown = std::to_string(inventory->ReturnItemQuantityByItemCode(itemCode));
    // The text is assigned only when the number differs, so an unchanged count leaves the label
    // untouched.
    if (text->text != shown) text->text = std::move(shown);
}

}  // namespace game
