// The enchanting table panel, the enchant slot of the inventory panel and the decorations: the
// display half of EnchantManager.

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/InventoryManager.h"
#include "game/upkeep/EnchantManager.h"

using namespace engine;

namespace game {
namespace {

// Child positions count from zero, so the second child is 1 and the third is 2. Reordering the
// children of an entry in the scene means changing these too.
constexpr size_t kEntryPictureChild = 1;
constexpr size_t kEntryPickButtonChild = 2;

// Yields nullptr when the entry is unset, the child is absent or the child carries no UIImage, so
// InitCrystalsDetails can pass over that entry and still fill the others.
UIImage* EntryPicture(const ObjectRef<SceneObject>& entry) {
    SceneObject* object = entry.Get();
    SceneObject* picture = object ? object->Child(kEntryPictureChild) : nullptr;
    return picture ? picture->GetComponent<UIImage>() : nullptr;
}

}  // namespace

// Whatever was left from the last visit is cleared: the panel comes up without a description and
// with the question closed, and both crystal pictures are drawn again from the current choice.
void EnchantManager::OpenEnchantmentTableTab() {
    SceneObject* tab = enchantmentTableTab.Get();
    if (!tab) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*tab);
    } else {
        tab->SetActive(true);
    }
    ClickSound();
    ClearCrystalDescription();
    CloseResetCrystalQuestionTab();
    UpdateEnchantSlotOnInventoryUI();
    UpdateActiveCrystalOnEnchantmentTableUI();
}

void EnchantManager::CloseEnchantmentTableTab() {
    SceneObject* tab = enchantmentTableTab.Get();
    // A panel that is already hidden ends the call here, so closing twice does not repeat the
    // animation or the sound.
    if (!tab || !tab->ActiveSelf()) return;
    CloseResetCrystalQuestionTab();
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(tab);
    } else {
        tab->SetActive(false);
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
}

// This is a look at a record, not a choice: neither the set crystal nor the saved state changes.
void EnchantManager::ShowCrystalDescription(int crystalNum) {
    if (crystalNum < 0 || crystalNum >= static_cast<int>(crystalsSOArr.size())) return;
    if (Text* text = crystalDescText.Get())
        text->text = Localize(crystalsSOArr[static_cast<size_t>(crystalNum)].descKey);
    ClickSound();
    if (UIImage* bg = descBgImg.Get()) bg->sceneObject().SetActive(true);
}

// Text and background go together, since clearing the text alone would leave an empty box on the
// screen.
void EnchantManager::ClearCrystalDescription() {
    if (Text* text = crystalDescText.Get()) text->text.clear();
    if (UIImage* bg = descBgImg.Get()) bg->sceneObject().SetActive(false);
}

void EnchantManager::ResetActiveCrystalTab() {
    // With the slot empty there is nothing to pay for.
    if (!isCrystalActive) return;
    if (SceneObject* question = resetCrystalQuestionTab.Get()) question->SetActive(true);
    ClickSound();
}

void EnchantManager::CloseResetCrystalQuestionTab() {
    if (SceneObject* question = resetCrystalQuestionTab.Get()) question->SetActive(false);
}

// Callers pass true when the slot is empty and false when a crystal is set. Entries that are unset
// or lack the button are skipped.
void EnchantManager::ToggleAllPickButtons(bool isActive) {
    for (const ObjectRef<SceneObject>& entry : crystalsPrefabsUIArr) {
        SceneObject* object = entry.Get();
        if (SceneObject* button = object ? object->Child(kEntryPickButtonChild) : nullptr)
            button->SetActive(isActive);
    }
}

void EnchantManager::UpdateCrystalDescOnInventory() {
    const CrystalSO* crystal = ReturnActiveCrystal();
    // With an empty slot the inspect panel keeps what it shows, and no click is heard.
    if (!crystal) return;
    InventoryManager* inventory = InventoryManager::instance.Get();
    if (!inventory) return;
    // The reset goes before the writes below so that it cannot undo them.
    inventory->ResetDescriptionBeforeClickingGemSlot();
    if (Text* name = inventory->itemInspectName.Get()) name->text = Localize(crystal->crystalName);
    if (Text* description = inventory->itemInspectDescription.Get())
        description->text = Localize(crystal->descKey);
    if (UIImage* image = inventory->itemInspectImage.Get()) {
        // The slot's own picture is preferred, so both places show the same image; the record's
        // sprite stands in when the slot image is unset.
        const UIImage* slot = enchantSlotInsideInventoryImage.Get();
        image->sprite = slot ? slot->sprite : crystal->crystalSprite;
    }
    ClickSound();
}

// Draws from the live fields, so it has to be called after they change. With no crystal set,
// transSprite takes the place of the old picture, which would otherwise stay visible.
void EnchantManager::UpdateEnchantSlotOnInventoryUI() {
    const CrystalSO* crystal = ReturnActiveCrystal();
    if (UIImage* image = enchantSlotInsideInventoryImage.Get())
        image->sprite = crystal ? crystal->crystalSprite : transSprite;
}

void EnchantManager::UpdateActiveCrystalOnEnchantmentTableUI() {
    const CrystalSO* crystal = ReturnActiveCrystal();
    if (UIImage* image = activeCrystalImage.Get())
        image->sprite = crystal ? crystal->crystalSprite : transSprite;
}

void EnchantManager::InitCrystalsDetails() {
    // Entry i must stand for record i, as nothing else ties a picture to its crystal. The shorter
    // list sets the end: with three entries and four crystals, i runs from 0 to 2 and the last
    // record gets no picture.
    for (size_t i = 0; i < crystalsPrefabsUIArr.size() && i < crystalsSOArr.size(); ++i) {
        if (UIImage* picture = EntryPicture(crystalsPrefabsUIArr[i]))
            picture->sprite = crystalsSOArr[i].crystalSprite;
    }
}

void EnchantManager::UpdateDecorationsObjectsState() {
    if (SceneObject* unlocked = enchantUnlockedItems.Get()) unlocked->SetActive(isEnchant);
    if (SceneObject* locked = enchantLockedItems.Get()) locked->SetActive(!isEnchant);
}

}  // namespace game
