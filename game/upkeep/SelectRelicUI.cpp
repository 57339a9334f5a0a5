/*
 * Carries a press on a list entry to RelicManager, which shows the entry's relic in the detail
 * pane.
 */
#include "game/upkeep/SelectRelicUI.h"

#include "engine/ui/Button.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {

void SelectRelicUI::Start() {
    if (Button* b = button.Get()) {
        // The listener holds a reference instead of this, so a press after the entry is gone does
        // nothing.
        ObjectRef<SelectRelicUI> self(this);
        b->onClick.AddListener([self] {
            if (SelectRelicUI* entry = self.Get()) entry->ClickRelicSlot();
        });
    }
}

void SelectRelicUI::ClickRelicSlot() {
    RelicManager* relics = RelicManager::Get();
    // An entry the list filling did not reach has no relic and ignores the press.
    if (relics && relicData) relics->SelectRelicTab(*relicData);
}

void SelectRelicUI::OnButtonClick() {
    if (Button* b = button.Get()) b->Press();
}

}  // namespace game
