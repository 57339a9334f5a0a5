/*
 * Drives one resident's dialogue and shop on panels that the residents share. Entering the trigger
 * makes this resident current in CloseAllVendorsTabs and enables its bubble; the bubble opens the
 * dialogue, whose shop button fills the goods slots and opens the bag. The selected slot number
 * links the shop to BuyItem, and opening or closing the shop sets it back to -1. Leaving the
 * trigger takes the shared panels down only if this resident is still the current one.
 */
#include "game/residents/NpcDialogue.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"
#include "game/residents/CloseAllVendorsTabs.h"
#include "game/residents/ReputationManager.h"
#include "game/residents/ResidentsFeedback.h"
#include "game/residents/VendorItemSlot.h"
#include "game/ui/UIManager.h"
#include "game/upkeep/ConsBonusesManager.h"

using namespace engine;

namespace game {

using namespace residents;

void NpcDialogue::Start() {
    UnableInteract();
    Hide(interactEmote.Get());
    selectedVendorSlotNum = -1;
}

void NpcDialogue::Update() {
    if (art.empty()) return;
    idleClock_ += Time::deltaTime;
    // Each frame lasts half a second: at 0.4 s the product is 0.8, which gives frame 0; at 0.6 s
    // it is 1.2, which gives frame 1; at 1.0 s it is 2, which wraps to frame 0.
    const int frame = static_cast<int>(idleClock_ * 2.0f) % 2;
    // The sprite path is built only when the frame changes. The starting value of -1 matches
    // neither frame, so the first update sets a sprite.
    if (frame == idleFrame_) return;
    idleFrame_ = frame;
    if (auto* renderer = sceneObject().GetComponent<SpriteRenderer>())
        renderer->SetSprite(art + "/idle_down_" + std::to_string(frame));
}

void NpcDialogue::OnTriggerEnter2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    // This replaces whoever was current, so where two trigger areas overlap the resident entered
    // last owns the shared panels.
    if (CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get())
        vendors->UpdateCurrentNPCDialogue(*this);
    Sound(&SoundManager::PlayEmotePopUI, true);
    OpenPanel(interactEmote.Get());
    EnableInteract();
}

void NpcDialogue::OnTriggerExit2D(Collider2D& other) {
    if (!other.CompareTag("Player")) return;
    CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get();
    // The shared panels belong to whoever is current; a resident the character walked past on
    // the way to another leaves them alone.
    const bool isCurrent = !vendors || vendors->Current() == this;
    if (isCurrent) {
        // This resident is still current at this point, so CloseDialogueTab shows the bubble and
        // enables its button again. The two calls that end this method undo that and have to stay
        // after this block.
        CloseDialogueTab();
        HideShopAtOnce();
        ClosePanel(dialogueGO.Get());
        if (UIManager* ui = UIManager::instance.Get()) Hide(ui->inventoryTab.Get());
        if (ReputationManager* reputation = ReputationManager::instance.Get())
            reputation->CloseRepVendorTab();
        if (vendors) vendors->ClearNPCDialogue();
    }
    UnableInteract();
    ClosePanel(interactEmote.Get());
}

// ---- Dialogue ----------------------------------------------------------------------------

void NpcDialogue::EnableDialogueTab() {
    UnableInteract();
    Hide(interactEmote.Get());
    OpenPanel(dialogueGO.Get());
    StartDialogue();
    TutorialDialogueManager::StartTutorialIfNotCompleted(TutorialType::Vendors);
}

void NpcDialogue::StartDialogue() {
    index = 0;
    Show(closeDialogueBut.Get());
    Show(nextLineGO.Get());
    Show(vendorButtonsParentGO.Get());
    // Each action button is set both ways, because the resident who spoke before may have left the
    // shared buttons in another state. A negative npcNumber means no reputation button.
    if (SceneObject* shop = shopButtonGO.Get()) shop->SetActive(resident.isVendor);
    if (SceneObject* rep = repButtonGO.Get()) rep->SetActive(resident.npcNumber >= 0);
    if (SceneObject* quest = questButtonGO.Get()) quest->SetActive(resident.givesQuests);
    InitNpcPersonalInfo();
    Sound(&SoundManager::PlayerShortScribbleSound);
    ShowLine(0);
}

void NpcDialogue::InitNpcPersonalInfo() {
    if (UIImage* portrait = portraitImage.Get()) portrait->sprite = npcPortrait;
    if (Text* name = nameText.Get()) name->text = Localize(resident.npcNameKey);
    if (Text* title = titleText.Get()) title->text = Localize(resident.npcTitleKey);
}

void NpcDialogue::ShowLine(int lineIndex) {
    // An empty list has to leave early: the last index would be -1, and std::clamp requires an
    // upper bound that is not below the lower one.
    if (resident.lines.empty()) return;
    const int last = static_cast<int>(resident.lines.size()) - 1;
    if (Text* text = dialogueText.Get())
        text->text = Localize(resident.lines[std::clamp(lineIndex, 0, last)]);
}

const std::string& NpcDialogue::CurrentLineKey() const {
    // The method returns a reference, so the empty result has to be a static string that outlives
    // the call.
    static const std::string none;
    if (resident.lines.empty()) return none;
    return resident.lines[std::clamp(index, 0, static_cast<int>(resident.lines.size()) - 1)];
}

void NpcDialogue::NextLine() {
    const int count = static_cast<int>(resident.lines.size());
    // With three lines, the first press moves index from 0 to 1 and the second to 2, which is the
    // last line, so the button goes away with it. A press with one line or none only hides the
    // button.
    if (index < count - 1) {
        ++index;
        ShowLine(index);
        if (index == count - 1) Hide(nextLineGO.Get());
    } else {
        Hide(nextLineGO.Get());
    }
    Sound(&SoundManager::PageTurnOne);
}

void NpcDialogue::Skip() {
    // With no lines this passes -1, which ShowLine ignores because it checks for an empty list
    // first. Otherwise it is the last valid index.
    ShowLine(static_cast<int>(resident.lines.size()) - 1);
    OpenPanel(closeDialogueBut.Get());
    Hide(nextLineGO.Get());
    Sound(&SoundManager::PageTurnTwo);
}

void NpcDialogue::CloseDialogueTab() {
    // The open state is read before the panel closes because it also decides the sound below: a
    // call with the dialogue already closed is silent.
    const bool wasOpen = dialogueGO.Get() && dialogueGO->ActiveSelf();
    if (wasOpen) ClosePanel(dialogueGO.Get());
    Hide(nextLineGO.Get());
    Hide(closeDialogueBut.Get());
    Hide(vendorButtonsParentGO.Get());
    if (wasOpen) Sound(&SoundManager::PageTurnTwo);
    // Still beside the resident: the bubble is offered again.
    CloseAllVendorsTabs* vendors = CloseAllVendorsTabs::instance.Get();
    if (vendors && vendors->Current() == this) {
        Show(interactEmote.Get());
        EnableInteract();
    }
}

void NpcDialogue::ToggleNextLineButton(bool isEnable) {
    Sound(&SoundManager::OpenOrCloseUISound, isEnable);
    if (isEnable) {
        OpenPanel(nextLineGO.Get());
    } else {
        ClosePanel(nextLineGO.Get());
    }
}

void NpcDialogue::EnableInteract() {
    if (Button* button = interactButton.Get()) button->interactable = true;
}

void NpcDialogue::UnableInteract() {
    if (Button* button = interactButton.Get()) button->interactable = false;
}

// ---- Shop --------------------------------------------------------------------------------

void NpcDialogue::OpenVendorTab() {
    if (resident.isVendor) ShowVendorMenu();
    // The bag is opened after the other tabs are closed, so that closing them cannot take it away
    // again.
    if (UIManager* ui = UIManager::instance.Get()) ui->CloseAllTabs();
    if (InventoryManager* inventory = InventoryManager::instance.Get()) inventory->OpenInventory();
    // The shop lies over the bag's equipment side, so it is drawn (and clicked) in front.
    if (resident.isVendor) {
        if (SceneObject* shop = vendorGOParent.Get()) shop->SetAsLastSibling();
    }
}

void NpcDialogue::ShowVendorMenu() {
    Sound(&SoundManager::ClickSound);
    const InventoryManager* inventory = InventoryManager::instance.Get();
    for (size_t i = 0; i < vendorSlots.size(); ++i) {
        VendorItemSlot* slot = vendorSlots[i].Get();
        if (!slot) continue;
        // The slots are shared, so each one is tied to the resident now trading before it is
        // filled.
        slot->npcDialogue = this;
        const ItemDef* item = nullptr;
        // Slot i stands for entry i of the goods. A slot past the end of the goods, or one whose
        // item code gives no item, is filled with a default item instead of keeping an earlier
        // resident's good: with 5 goods and 12 slots, slots 5 to 11 are blanked.
        if (i < resident.goods.size() && inventory)
            item = inventory->ReturnItemScriptByItemCode(resident.goods[i].itemCode);
        if (item) {
            slot->Fill(*item, resident.goods[i].isRepItem, resident.goods[i].repNum);
        } else {
            slot->Fill(ItemDef{}, false, 0);
        }
    }
    if (Text* title = storeNameText.Get()) title->text = Localize(resident.storeNameKey);
    // No pick carries over from an earlier opening, so BuyItem does nothing until a slot is
    // selected.
    selectedVendorSlotNum = -1;
    OpenPanel(vendorGOParent.Get());
    OpenPanel(inspectVendorItemTabGO.Get());
    OpenPanel(vendorItemsGO.Get());
    EnableSpecificVendorTab(0);
}

void NpcDialogue::DisableAllChestTabs() {
    for (auto& page : vendorTabsArr) Hide(page.Get());
    for (auto& button : vendorTabsButtons) {
        if (SceneObject* b = button.Get()) {
            if (UIImage* image = b->GetComponent<UIImage>()) image->color = Color::FromBytes(200, 190, 170);
        }
    }
}

void NpcDialogue::EnableSpecificVendorTab(int chestNum) {
    // Every page and button is reset first, so the one chosen below is the only one standing out.
    // A number outside the page list stops after this reset and leaves no page shown.
    DisableAllChestTabs();
    Sound(&SoundManager::PlayRandomPopSound);
    if (chestNum < 0 || chestNum >= static_cast<int>(vendorTabsArr.size())) return;
    Show(vendorTabsArr[chestNum].Get());
    // The button list has its own bounds check, so a page without a matching button can still be
    // shown.
    if (chestNum < static_cast<int>(vendorTabsButtons.size())) {
        if (SceneObject* b = vendorTabsButtons[chestNum].Get()) {
            if (UIImage* image = b->GetComponent<UIImage>()) image->color = Color::FromBytes(255, 255, 255);
        }
    }
    // Pages count from 0 and the label from 1, so page 0 reads as 1.
    if (Text* text = tabText.Get())
        text->text = Localize("Inventory.Tab") + ": " + std::to_string(chestNum + 1);
}

void NpcDialogue::CloseVendorMenu() {
    Sound(&SoundManager::OpenOrCloseUISound, false);
    selectedVendorSlotNum = -1;
    ClosePanel(vendorGOParent.Get());
    ClosePanel(inspectVendorItemTabGO.Get());
    ClosePanel(vendorItemsGO.Get());
}

// Makes the same change as CloseVendorMenu, but through Hide and without a sound. The trigger exit
// uses it whether or not the shop was open.
void NpcDialogue::HideShopAtOnce() {
    selectedVendorSlotNum = -1;
    Hide(vendorGOParent.Get());
    Hide(inspectVendorItemTabGO.Get());
    Hide(vendorItemsGO.Get());
}

int NpcDialogue::AffordabilityPrice(int itemValue) {
    const int bonus =
        static_cast<int>(ConsBonusesManager::ReturnActiveBonusValue(ConsumableBonusType::BuyPriceBonus));
    // With a bonus of 5, a value of 20 is checked as 15 and a value of 3 as 1 instead of -2. The
    // cast above drops fractions, so a bonus of 0.9 counts as none.
    if (bonus > 0) return std::max(1, itemValue - bonus);
    return itemValue;
}

void NpcDialogue::BuyItem() {
    // The slot number doubles as the index into the goods, so this stops both the -1 of no
    // selection and a blank slot past the end of the goods.
    if (selectedVendorSlotNum < 0 || selectedVendorSlotNum >= static_cast<int>(resident.goods.size())) return;
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    const ItemDef* item =
        inventory->ReturnItemScriptByItemCode(resident.goods[selectedVendorSlotNum].itemCode);
    if (!item) return;
    const CoinsManager* coins = CoinsManager::instance.Get();
    // This only compares the price with the coins and takes none. A missing coins manager is
    // answered with the same alert as too few coins.
    if (!coins || coins->coinsAmount < AffordabilityPrice(item->itemValue)) {
        WorldAlert("Alerts.YouDontHaveEnoughCoins");
        return;
    }
    // The add path charges the purchase price once the unit has landed, and refuses a full
    // bag with its own alert before anything is charged.
    Item::AddNewOrExistingItem(*item, true, false, false);
    inventory->SaveInventory();
}

}  // namespace game
