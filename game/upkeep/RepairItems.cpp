/*
 * Runs a repair station from the character's arrival to the repair. The trigger callbacks keep
 * inRange, which decides whether the bubble is brought back and whether the panel may open.
 * Opening fills the panel from PlayerStatsManager and InventoryManager, and a repair goes to the
 * stats first and then fills it again. Durability and price are not stored here but read at each
 * filling. Showing and hiding go through AnimationsManager when there is one, otherwise the object
 * is switched directly.
 */
#include "game/upkeep/RepairItems.h"

#include <string>

#include "engine/localization/Localization.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/ui/UISpriteAnimation.h"

using namespace engine;

namespace game {
namespace {

void Show(SceneObject* object, bool visible) {
    if (object) object->SetActive(visible);
}

void Write(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

}  // namespace

ObjectRef<RepairItems> RepairItems::instance;

void RepairItems::Awake() {
    RegisterManager(instance, *this, DuplicateAction::Keep,
                    "More than one RepairItems script exists in the scene!");
}

void RepairItems::Start() {
    inRange = false;
    Show(repairTab.Get(), false);
    Show(emoteGO.Get(), false);
}

void RepairItems::Update() {
    // Tests the bubble's own flag, not its state in the hierarchy, so a hidden parent does not
    // make it pop up again every frame.
    const SceneObject* bubble = emoteGO.Get();
    if (inRange && bubble && !bubble->ActiveSelf()) ShowBubble();
}

void RepairItems::OnTriggerEnter2D(Collider2D& other) {
    // Other colliders passing through the trigger must not change inRange.
    if (!other.CompareTag("Player")) return;
    inRange = true;
    ShowBubble();
}

void RepairItems::ShowBubble() {
    SceneObject* bubble = emoteGO.Get();
    if (!bubble) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*bubble);
    } else {
        bubble->SetActive(true);
    }
}

void RepairItems::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // Update would show the bubble again once it went inactive if this stayed true.
    inRange = false;
    if (IsRepairTabShowing()) DisableRepairTab(false);
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(emoteGO.Get());
    } else {
        Show(emoteGO.Get(), false);
    }
}

// Checks the range again because the bubble's button can still be pressed while the bubble is
// closing behind a character who has left.
void RepairItems::EnableRepairTab() {
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!inRange) {
        if (animations) animations->ShowWorldAlertTexts(Localize("Alerts.YouAreTooFarAway"));
        return;
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenRepairTabSound();
    if (SceneObject* tab = repairTab.Get()) {
        tab->SetAsLastSibling();  // over the panels and buttons drawn on the same canvas
        if (animations) {
            animations->Open(*tab);
        } else {
            tab->SetActive(true);
        }
    }
    // Filled at each opening, since durability and worn items may have changed while the panel was
    // closed.
    InitializeRepairTabInfo();
    if (UISpriteAnimation* furnace = furanceSpriteAnim.Get()) furnace->Func_PlayUIAnim();
}

// Leaving the trigger passes false and so closes without a sound. The furnace animation is stopped
// in either case.
void RepairItems::DisableRepairTab(bool isButton) {
    if (isButton) {
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    }
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(repairTab.Get());
    } else {
        Show(repairTab.Get(), false);
    }
    if (UISpriteAnimation* furnace = furanceSpriteAnim.Get()) furnace->Func_StopUIAnim();
}

// Uses neither the closing animation nor the sound of DisableRepairTab.
void RepairItems::CloseRepairTab() {
    Show(repairTab.Get(), false);
}

void RepairItems::RepairEquipment() {
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) stats->RepairDurability();
    InitializeRepairTabInfo();
}

void RepairItems::InitializeRepairTabInfo() {
    const PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    // Without the stats there is no wear to repair.
    const int durability = stats ? stats->durabilityAmount : PlayerStatsManager::kMaxDurability;
    // One coin per missing point: with a maximum of 100, durability 85 gives a price of 15 and the
    // question, while 100 gives 0 and the good-condition message.
    const int price = PlayerStatsManager::kMaxDurability - durability;
    if (price > 0) {
        Write(repairText, Localize("RepairItem.RepairYourEquipment") + " " + std::to_string(price) + " " +
                              Localize("Dock.goldCoins") + "?");
    } else {
        Write(repairText, Localize("RepairItem.EquipmentInGoodCondition"));
    }
    Write(durabilityText, Localize("ChrTab.Durability") + ": " + std::to_string(durability));

    const InventoryManager* inventory = InventoryManager::instance.Get();
    // The order must match equipmentImagesArr: melee weapon, range weapon, armour. Without an
    // inventory the pointers stay null.
    const ObjectRef<InventorySlot>* worn[] = {nullptr, nullptr, nullptr};
    if (inventory) {
        worn[0] = &inventory->meleeWeaponSlot;
        worn[1] = &inventory->rangeWeaponSlot;
        worn[2] = &inventory->armorSlot;
    }
    // Bounded by the pictures as well as by the three slots, so a shorter or longer array stays
    // within both.
    for (size_t i = 0; i < equipmentImagesArr.size() && i < 3; ++i) {
        UIImage* image = equipmentImagesArr[i].Get();
        if (!image) continue;
        const InventorySlot* slot = worn[i] ? worn[i]->Get() : nullptr;
        // An item without a sprite counts as an empty slot, so the blank sprite is drawn instead
        // of nothing.
        const bool holds = slot && slot->HoldsItem() && slot->itemSprite;
        image->sprite = holds ? slot->itemSprite : (inventory ? inventory->blankSprite : nullptr);
    }
}

bool RepairItems::IsRepairTabShowing() const {
    const SceneObject* tab = repairTab.Get();
    return tab && tab->ActiveInHierarchy();
}

}  // namespace game
