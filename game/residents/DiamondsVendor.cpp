/*
 * Runs a resident whose dialogue offers a talent reset paid for in diamonds. Entering the trigger
 * opens the bubble, pressing it replaces the bubble with the dialogue, and the question tab then
 * leads to ResetTalents. Leaving the trigger closes all three. The payment is looked up before
 * anything changes, so a refused reset costs nothing.
 */
#include "game/residents/DiamondsVendor.h"

#include "engine/physics/Collider2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ManagerRegistration.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/progression/TalentsManager.h"
#include "game/residents/ResidentsFeedback.h"

using namespace engine;

namespace game {

using namespace residents;

ObjectRef<DiamondsVendor> DiamondsVendor::instace;

void DiamondsVendor::Awake() {
    RegisterManager(instace, *this, DuplicateAction::RemoveObject,
                    "More than one DiamondsVendor exists in the scene!");
}

void DiamondsVendor::Start() {
    if (Text* name = npcNameText.Get()) name->text = Localize(npcNameKey);
    if (UIImage* portrait = portraitImage.Get()) portrait->sprite = npcPortrait;
    for (auto* object :
         {closeBut.Get(), talentsBut.Get(), interactiveCanvas.Get(), dialogueTab.Get(), questionTab.Get()})
        Hide(object);
}

void DiamondsVendor::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // CloseTab and the exit handler leave these two buttons as they are, so a new visit begins by
    // hiding them.
    Hide(closeBut.Get());
    Hide(talentsBut.Get());
    Hide(questionTab.Get());
    Sound(&SoundManager::PlayEmotePopUI, true);
    OpenPanel(interactiveCanvas.Get());
}

void DiamondsVendor::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    Sound(&SoundManager::PlayEmotePopUI, false);
    ClosePanel(interactiveCanvas.Get());
    if (SceneObject* tab = dialogueTab.Get(); tab && tab->ActiveSelf()) ClosePanel(tab);
    Hide(questionTab.Get());
}

void DiamondsVendor::ClickInteractiveButton() {
    Sound(&SoundManager::ClickSound);
    ClosePanel(interactiveCanvas.Get());
    OpenPanel(dialogueTab.Get());
    Sound(&SoundManager::PlayerShortScribbleSound);
    if (Text* text = npcDialogueText.Get()) text->text = Localize(npcDialogueKey);
    if (Text* name = npcNameText.Get()) name->text = Localize(npcNameKey);
    Show(talentsBut.Get());
    Show(closeBut.Get());
}

void DiamondsVendor::CloseTab() {
    ClosePanel(dialogueTab.Get());
    Hide(questionTab.Get());
    Sound(&SoundManager::PlayEmotePopUI, false);
}

void DiamondsVendor::OpenResetTalentsQuestionTab() {
    Sound(&SoundManager::PlayEmotePopUI, true);
    OpenPanel(questionTab.Get());
}

void DiamondsVendor::ResetTalents() {
    InventoryManager* inventory = InventoryManager::instance.Get();
    TalentsManager* talents = TalentsManager::instance.Get();
    // The ten diamonds come from one bag slot that holds them all, so the price is always ten.
    InventorySlot* payingSlot = nullptr;
    if (inventory) {
        for (const auto& ref : inventory->bagSlots) {
            InventorySlot* slot = ref.Get();
            // Stacks are not added together: two slots holding 6 and 4 diamonds do not pay, while
            // a single slot holding 10 or 12 does. The first slot that qualifies is used.
            if (slot && !slot->isEmpty && slot->itemCode == kDiamondCode &&
                slot->itemQuantity >= kResetCost) {
                payingSlot = slot;
                break;
            }
        }
    }
    // A missing talents manager is refused in the same way as too few diamonds, so no payment is
    // taken when there is nothing to carry out the reset.
    if (!payingSlot || !talents) {
        WorldAlert("Alerts.NotEnoughDiamonds");
        return;
    }
    Sound(&SoundManager::ClickSound);
    // The inventory pointer needs no check of its own here, because payingSlot can be set only
    // when the inventory exists.
    inventory->ReduceItemAmount(*payingSlot, kResetCost, true);
    talents->ResetAllTalents();
    // The dialogue stays open after a reset; only the question closes. A refused reset returns
    // earlier and leaves the question open too.
    Hide(questionTab.Get());
}

}  // namespace game
