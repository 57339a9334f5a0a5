/*
 * Carries a cast from the start of the minigame to the fish in the bag and the entry in the book.
 * The minigame's enabled flag marks a running game and isEnding_ covers the short delay after it;
 * together they keep one game from ending twice. The roll puts its result in lootGO, which is what
 * the take button later reads and what closing the loot panel clears. The book's flags live in
 * allFishSOArr and must be loaded before they are saved, since a save writes the whole list. Most
 * other managers are looked up at each use and skipped when absent.
 */
#include "game/fishing/FishingManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/feedback/AnimationsManager.h"
#include "game/fishing/FishingMinigame.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"

using namespace engine;

namespace game {

ObjectRef<FishingManager> FishingManager::instance;

namespace {

// Without a PlayerStatsManager no buff counts as active, so the rolls fall back to the plain
// design chances.
bool IsBuffActive(PassiveBuffType type) {
    const PlayerStatsManager* stats = PlayerStatsManager::instance.Get();
    return stats && stats->IsSpecificPassiveBuffTypeActive(type);
}

void BorderAlert(const Sprite* image, const std::string& text) {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowBorderUIAlert(image, text);
}

const Sprite* FishingIcon() {
    const AnimationsManager* animations = AnimationsManager::instance.Get();
    return animations ? animations->fishingIcon : nullptr;
}

void SetInteractable(const ObjectRef<Button>& button, bool interactable) {
    if (Button* b = button.Get()) b->interactable = interactable;
}

void SetText(const ObjectRef<Text>& label, const std::string& text) {
    if (Text* t = label.Get()) t->text = text;
}

}  // namespace

void FishingManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject,
                    "More than one FishingManager in the scene!");
}

void FishingManager::Start() {
    if (SceneObject* loot = fishingLootTab.Get()) loot->SetActive(false);
    // Has to run before the first new fish is recorded: saving writes each fish's flag from
    // memory, so an earlier save would overwrite the stored finds.
    LoadFishingBookData();
    // A reference set in the scene data wins; otherwise the minigame on the same host object is
    // used.
    if (!fishingMinigameRef) fishingMinigameRef = GetComponent<FishingMinigame>();
    if (FishingMinigame* minigame = fishingMinigameRef.Get()) minigame->SetEnabled(false);
    if (SceneObject* tab = fishingMiniGameTab.Get()) tab->SetActive(false);
}

// ---- A game --------------------------------------------------------------------------------

void FishingManager::StartFishingMiniGame() {
    FishingMinigame* minigame = fishingMinigameRef.Get();
    if (!minigame) {
        // A game without the minigame: the cast simply ends.
        if (PlayerMovement* player = PlayerMovement::instance.Get()) player->MiniGameCompleted();
        return;
    }
    // The minigame stays enabled through the end delay, so a cast landing in that time is ignored
    // as well.
    if (minigame->Enabled() || isEnding_) return;
    minigame->SetEnabled(true);
    if (SoundManager* sounds = SoundManager::instance.Get()) {
        sounds->PlayWaterSplashSound();
        sounds->PlayFishingRopeSound();
    }
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->MiniGameStarted();
    OpenPanel(fishingMiniGameTab.Get());
    // Needed for each game: after a full bar the minigame still holds isFinished and the old
    // counter, and with isFinished set the bar would only drain and the game could not be won.
    minigame->ResetProgress();
}

void FishingManager::EndFishingMiniGame() {
    // Only a running game ends with a roll: a call without one must not hand out a catch.
    const FishingMinigame* minigame = fishingMinigameRef.Get();
    // The enabled flag alone is not enough here. The minigame runs on for kEndDelay after its end,
    // and without isEnding_ a press of the close button or a second call in that time would start
    // another ending.
    if (isEnding_ || !minigame || !minigame->Enabled()) return;
    StartSequence(EndSequence(true));
}

void FishingManager::CloseFishingMiniGameTab() {
    const FishingMinigame* minigame = fishingMinigameRef.Get();
    if (isEnding_ || !minigame || !minigame->Enabled()) return;
    StartSequence(EndSequence(false));
}

Sequence FishingManager::EndSequence(bool withCatchRoll) {
    // Stays set until the minigame is disabled, so there is no moment between the two at which the
    // game looks both running and free to end.
    isEnding_ = true;
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->MiniGameCompleted();
    ClosePanel(fishingMiniGameTab.Get());
    // The roll comes before the wait, so the loot panel opens at once while the minigame is still
    // winding down.
    if (withCatchRoll) CreateRandomLoot();
    co_await Wait(kEndDelay);
    // The player and the minigame are looked up again because either may have gone during the
    // wait.
    if (PlayerMovement* player = PlayerMovement::instance.Get()) player->ResetMiniGameBool();
    // Disabling also silences the rope sound, through the minigame's OnDisable.
    if (FishingMinigame* minigame = fishingMinigameRef.Get()) minigame->SetEnabled(false);
    isEnding_ = false;
}

// A null result means no catch, whether the pool is too short, the inventory is absent or the
// lookup finds nothing; CreateRandomLoot shows each of these as a fish that got away.
const ItemDef* FishingManager::PickCatch() const {
    const int poolSize = static_cast<int>(randomLootObjectsArr.size());
    if (poolSize < 2) {
        Log::Warning("FishingManager: the catch pool has nothing to catch (entry 0 is never caught)");
        return nullptr;
    }
    // The upper end is exclusive: a pool of 4 entries gives index 1, 2 or 3. The size check above
    // keeps this range from being empty.
    const int index = Random::Shared().Range(1, poolSize);
    const InventoryManager* inventory = InventoryManager::instance.Get();
    return inventory ? inventory->ReturnItemScriptByItemCode(randomLootObjectsArr[static_cast<size_t>(index)])
                     : nullptr;
}

void FishingManager::CreateRandomLoot() {
    Random& random = Random::Shared();
    const int roll = random.Range(1, 11);
    const bool improvedChance = IsBuffActive(PassiveBuffType::FishingHutQuestUnlock);
    // With the default of 8, rolls 8, 9 and 10 catch, three in ten; the buff lowers the threshold
    // to 7 and makes it four in ten.
    const int threshold = chancesToNoLoot - (improvedChance ? 1 : 0);
    const ItemDef* caught = roll >= threshold ? PickCatch() : nullptr;
    if (!caught) {
        UpdateLootTabWithNoLoot();
        EnableFishingLootTab();
        // On a miss the panel opens only to tell the player, so there is nothing to take and no
        // earlier catch may remain in lootGO.
        SetInteractable(lootButton, false);
        lootGO.reset();
        return;
    }
    UpdateLootTabWithItemLoot(*caught);
    // Only a roll exactly on the lowered threshold owes its catch to the buff: with 8 lowered to
    // 7, a 7 shows the alert, while an 8 would have caught anyway.
    if (improvedChance && roll == threshold)
        BorderAlert(FishingIcon(), Localize("Alerts.ImprovedFishingChange"));
    // The profession check and the experience come with the roll, not with the taking, so a catch
    // that is later lost has still earned them.
    if (ProfessionsManager* professions = ProfessionsManager::instance.Get())
        professions->CheckForFishingSkillPoint();
    EnableFishingLootTab();
    // Set after the panel is filled and opened; from here the take button has something to hand
    // over.
    lootGO = *caught;
    SetInteractable(lootButton, true);
    if (XPManager* xp = XPManager::instance.Get()) xp->AddXP(random.Range(2, 7));
}

// ---- The loot panel ------------------------------------------------------------------------

void FishingManager::UpdateLootTabWithItemLoot(const ItemDef& item) {
    if (UIImage* image = itemLootImage.Get()) image->sprite = item.itemSprite;
    SetText(itemLootNameText, Localize(item.localNameKey));
    if (item.itemType == ItemType::Material) {
        std::string line = Localize(item.localDescKey);
        if (item.isCookableFish) line += " (" + Localize("FishingOven.Cookable") + ") ";
        SetText(itemLootBonusTypeDesc, line);
    } else if (item.itemType == ItemType::Food) {
        SetText(itemLootBonusTypeDesc, InventoryManager::ReturnConsumableBonusTypeName(
                                           item.consumableBonusType, item.bonusValue, item.bonusDuration));
    }
}

void FishingManager::UpdateLootTabWithNoLoot() {
    if (UIImage* image = itemLootImage.Get()) image->sprite = noLootSprite;
    SetText(itemLootBonusTypeDesc, "");
    SetText(itemLootNameText, Localize("Fishing.FishGotAway") + "...");
}

void FishingManager::ResetTabInfo() {
    if (UIImage* image = itemLootImage.Get()) image->sprite = nullptr;
    SetText(itemLootNameText, "");
    SetText(itemLootBonusTypeDesc, "");
}

void FishingManager::AddLootItem() {
    // Off before anything else, so the same catch cannot be taken twice; it comes back on only if
    // the bag refuses the fish.
    SetInteractable(lootButton, false);
    if (!lootGO) return DisableFishingLootTab();
    // A copy of its own, so the item stays usable below even if lootGO is cleared while the bag is
    // being changed.
    const ItemDef item = *lootGO;
    // The master angler's draw comes first, so the pick-up's own effects do not change it.
    const bool extraFish =
        IsBuffActive(PassiveBuffType::FishingProfUnlock) && Random::Shared().Range(1, 10) > 7;
    if (!Item::AddNewOrExistingItem(item, false, true, false)) {
        // The bag is full (the inventory has said so): the catch waits on the panel.
        SetInteractable(lootButton, true);
        return;
    }
    // The extra draw gives 1 to 9 and needs an 8 or a 9, so two in nine with the buff. If the
    // first fish took the last room, this second add fails by itself: the first fish stays and no
    // alert is shown.
    if (extraFish && Item::AddNewOrExistingItem(item, false, true, false)) {
        BorderAlert(item.itemSprite, Localize("Alerts.ExtraFishAdded"));
    }
    // Reached only once the bag has accepted the fish, so a catch that was refused or lost is not
    // entered in the book.
    UpdateFishingBook(item);
    DisableFishingLootTab();
}

void FishingManager::CloseFishingTab() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->OpenOrCloseUISound(false);
    DisableFishingLootTab();
}

void FishingManager::EnableFishingLootTab() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->WaterDropSound();
    OpenPanel(fishingLootTab.Get());
}

void FishingManager::DisableFishingLootTab() {
    // Each way of closing the loot panel in this class comes through here, which keeps a stale
    // catch from being taken later.
    lootGO.reset();
    SetInteractable(lootButton, false);
    ClosePanel(fishingLootTab.Get());
}

void FishingManager::ReduceBaitItemFromInventory() {
    if (InventoryManager* inventory = InventoryManager::instance.Get()) {
        inventory->ReduceItemQuantityInInventoryBag(kBaitItemCode, 1);
    }
}

void FishingManager::OpenPanel(SceneObject* panel) {
    if (!panel) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Open(*panel);
    } else {
        panel->SetActive(true);
    }
}

void FishingManager::ClosePanel(SceneObject* panel) {
    // Callers close without looking first: leaving a fishing spot, for one, closes the loot panel
    // whether or not it is open. A hidden panel is left alone, so no closing animation plays for
    // it.
    if (!panel || !panel->ActiveSelf()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(panel);
    } else {
        panel->SetActive(false);
    }
}

// ---- The fishing book ----------------------------------------------------------------------

void FishingManager::UpdateFishingBook(const ItemDef& item) {
    for (FishSO& fish : allFishSOArr) {
        // The loop does not stop at the first match, as several entries may share an item code.
        // Fish already found are skipped, so a repeat catch raises no alert and writes nothing.
        if (fish.itemCode != item.itemCode || fish.isFishFound) continue;
        fish.isFishFound = true;
        if (SoundManager* sounds = SoundManager::instance.Get()) sounds->DiscoverFishSound();
        if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
            animations->ShowQuestAlertText(Localize("Alerts.FoundNewFish") + ": " +
                                           Localize(item.localNameKey));
        }
        BorderAlert(item.itemSprite, Localize("Alerts.NewFishAddedToFishingBook"));
        SaveFishingBookData();
    }
}

void FishingManager::LoadFishingBookData() {
    // The name is the save key, so renaming a fish loses its stored find, and two fish of the same
    // name would share one flag.
    for (FishSO& fish : allFishSOArr) fish.isFishFound = SaveKeys::ReadFlag(fish.fishName);
}

// ---- Saved state -------------------------------------------------------------------------

void FishingManager::SaveFishingBookData() {
    SaveKeys::WriteGroup([this] {
        for (const FishSO& fish : allFishSOArr) SaveKeys::WriteFlag(fish.fishName, fish.isFishFound);
    });
}

void FishingManager::ResetFishingBookData() {
    // Only the stored flags change; the ones in allFishSOArr keep their values until
    // LoadFishingBookData reads them again.
    SaveKeys::WriteGroup([this] {
        for (const FishSO& fish : allFishSOArr) SaveKeys::WriteFlag(fish.fishName, false);
    });
}

}  // namespace game
