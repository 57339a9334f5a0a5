/*
 * Holds what the residents share: which of them is current, and the lists of residents and shop
 * panels. NpcDialogue sets the current resident when the character enters its trigger, and on exit
 * clears it only if it is still the current one. Closing the shop also drops the residents' goods
 * selections, while EnableNPCVendor filters who is present by vendor number.
 */
#include "game/residents/CloseAllVendorsTabs.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ManagerRegistration.h"
#include "game/residents/NpcDialogue.h"
#include "game/residents/ResidentsFeedback.h"
#include "game/ui/UIManager.h"

using namespace engine;

namespace game {

using namespace residents;

ObjectRef<CloseAllVendorsTabs> CloseAllVendorsTabs::instance;

void CloseAllVendorsTabs::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one CloseAllVendorsTabs exists in the scene!");
}

void CloseAllVendorsTabs::Start() {
    curNpcDialogue = nullptr;
}

NpcDialogue* CloseAllVendorsTabs::Current() const {
    return curNpcDialogue.Get();
}

void CloseAllVendorsTabs::CloseVendorTab() {
    bool closed = false;
    for (auto& tabRef : allVendorsTabsGO) {
        SceneObject* tab = tabRef.Get();
        if (!tab || !tab->ActiveSelf()) continue;
        closed = true;
        ClosePanel(tab);
    }
    // With no shop panel open the call ends here, so there is no sound and an open bag stays open.
    if (!closed) return;
    for (auto& resident : allNpcDialogueScriptsArr) {
        if (NpcDialogue* npc = resident.Get()) npc->selectedVendorSlotNum = -1;
    }
    ClosePanel(inspectGO.Get());
    Sound(&SoundManager::PlayEmotePopUI, false);
    if (UIManager* ui = UIManager::instance.Get()) Hide(ui->inventoryTab.Get());
}

void CloseAllVendorsTabs::UpdateCurrentNPCDialogue(NpcDialogue& npcDialogue) {
    curNpcDialogue = &npcDialogue;
}

void CloseAllVendorsTabs::ClearNPCDialogue() {
    curNpcDialogue = nullptr;
}

void CloseAllVendorsTabs::EnableNPCVendor(int venNum) {
    // Only the renderer and the colliders are switched. The object's own active state is left
    // alone.
    auto present = [](NpcDialogue& npc, bool on) {
        SceneObject& object = npc.sceneObject();
        if (auto* renderer = object.GetComponent<SpriteRenderer>()) renderer->SetEnabled(on);
        for (Collider2D* collider : object.GetComponents<Collider2D>()) collider->SetEnabled(on);
    };
    for (auto& resident : allNpcDialogueScriptsArr) {
        if (NpcDialogue* npc = resident.Get()) present(*npc, npc->resident.vendorNum == venNum);
    }
    // This pass must follow the filter above: a resident at position 9 with another vendor number
    // is switched off there and on again here. The size check allows a list shorter than these
    // positions.
    for (int position : kAlwaysPresent) {
        if (position < static_cast<int>(allNpcDialogueScriptsArr.size())) {
            if (NpcDialogue* npc = allNpcDialogueScriptsArr[position].Get()) present(*npc, true);
        }
    }
}

}  // namespace game
