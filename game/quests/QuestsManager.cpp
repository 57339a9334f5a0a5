/*
 * Carries quests from saved progress to rewards. The completion flags drive it: the current stage
 * is the first one not complete, and the tab, the objective and the completion are worked out from
 * it afresh. A board or the quest log stores the shown quest's index and has the texts filled;
 * CheckCompleteQuest then works on that index, tests the objective and hands over to FinishStage,
 * which takes the cost, grants the reward, sets the flag and saves in one grouped write. The other
 * managers are optional, and a step whose manager is absent is skipped.
 */
#include "game/quests/QuestsManager.h"

#include <algorithm>

#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundManager.h"
#include "game/companion/FoxAbilities.h"
#include "game/core/ManagerRegistration.h"
#include "game/core/SaveKeys.h"
#include "game/feedback/AnimationsManager.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemDef.h"
#include "game/items/LootManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "game/quests/KillingQuestsManager.h"
#include "game/quests/QuestLootManager.h"
#include "game/quests/QuestsTrackerManager.h"
#include "game/quests/TheaterQuestsManager.h"
#include "game/ui/UIManager.h"
#include "game/upkeep/ArtifactsDisplayManager.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"

using namespace engine;

namespace game {

ObjectRef<QuestsManager> QuestsManager::instance;

namespace {

// Quest codes whose upgrade reward opens something (the five buildings are 1 to 5).
constexpr int kArmoryQuestCode = 1;
// An upgrade reward does not say what it opens; the quest's code decides it. These numbers
// therefore have to match the questCode values in the quest data.
constexpr int kEnchantingQuestCode = 6;
constexpr int kFoxQuestCode = 7;
constexpr int kTheaterQuestCode = 11;

// A missing widget is skipped, so the callers can list their writes without testing each
// reference.
void Write(const ObjectRef<Text>& ref, const std::string& value) {
    if (Text* text = ref.Get()) text->text = value;
}

// A null sprite is assigned as it is, so a caller that wants a fallback has to choose it
// beforehand.
void Show(const ObjectRef<UIImage>& ref, const Sprite* sprite) {
    if (UIImage* image = ref.Get()) image->sprite = sprite;
}

void SetActive(const ObjectRef<SceneObject>& ref, bool active) {
    if (SceneObject* object = ref.Get()) object->SetActive(active);
}

// Falls back to the code as text when the item or the inventory is missing.
std::string ItemName(int itemCode) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ItemDef* item = inventory ? inventory->ReturnItemScriptByItemCode(itemCode) : nullptr;
    return item ? Localize(item->localNameKey) : std::to_string(itemCode);
}

const Sprite* ItemSprite(int itemCode) {
    const InventoryManager* inventory = InventoryManager::instance.Get();
    const ItemDef* item = inventory ? inventory->ReturnItemScriptByItemCode(itemCode) : nullptr;
    return item ? item->itemSprite : nullptr;
}

// Passes on the -1 of an unlisted enemy kind, so a caller that shows the number has to clamp it.
int KillCount(EnemyName enemy) {
    const KillingQuestsManager* kills = KillingQuestsManager::instance.Get();
    return kills ? kills->ReturnEnemyKillCount(enemy) : 0;
}

}  // namespace

void QuestsManager::Awake() {
    RegisterManager(instance, *this, DuplicateAction::RemoveObject, "");
}

void QuestsManager::Start() {
    // The load has to come first, because the buildings are shown from the flags it fills.
    LoadQuestsProgressData();
    ShowUnlockedBuildings();
    if (TheaterQuestsManager* theater = TheaterQuestsManager::Get()) theater->UpdateBuildingState();
    SetActive(questUITabGO, false);
}

void QuestsManager::LoadQuestsProgressData() {
    for (QuestRecord& quest : allQuests) {
        for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
            // The key is made of the quest's name and the stage index counted from 0, the same as
            // when saving. Renaming a quest or reordering its stages would detach the saved
            // progress from them.
            quest.isStateCompleteArr[i] =
                SaveKeys::ReadFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)));
        }
    }
    gameObjectToUnlockArmory.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kArmoryUnlock);
    gameObjectToUnlockPotion.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kPotionUnlock);
    gameObjectToUnlockTavern.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kTavernUnlock);
    gameObjectToUnlockGeneralStore.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kGeneralStoreUnlock);
    gameObjectToUnlockFishingHut.isUpgraded = SaveKeys::ReadFlag(SaveKeys::kFishingHutUnlock);
    for (QuestDestinationRecord& destination : destionationGameObjectArr) {
        // The destination's name is the whole key, without a prefix, so it must differ from every
        // other saved key.
        destination.isDestinationReached = SaveKeys::ReadFlag(destination.destinationName);
    }
}

// Sets both states, so a building that is still locked is hidden even if the scene has it active.
void QuestsManager::ShowUnlockedBuildings() {
    for (QuestUpgradeReward* building :
         {&gameObjectToUnlockArmory, &gameObjectToUnlockPotion, &gameObjectToUnlockTavern,
          &gameObjectToUnlockGeneralStore, &gameObjectToUnlockFishingHut}) {
        SetActive(building->buildingGO, building->isUpgraded);
    }
}

// ---- Queries -----------------------------------------------------------------------------

const QuestRecord* QuestsManager::ReturnQuestByQuestNumericValue(int questNumValue) const {
    // The result points into allQuests and is valid only until that vector is resized or
    // reassigned.
    for (const QuestRecord& quest : allQuests) {
        if (quest.questCode == questNumValue) return &quest;
    }
    return nullptr;
}

int QuestsManager::ReturnCurrentStageIndex(const QuestRecord& quest) {
    // Stage number 1 becomes index 0, and the 0 of a finished quest becomes -1, which the callers
    // test for as a negative value.
    return QuestLootManager::ReturnCurrentStage(quest) - 1;
}

QuestDestinationRecord* QuestsManager::ReturnDestinationByName(const std::string& destinationName) {
    for (QuestDestinationRecord& destination : destionationGameObjectArr) {
        if (destination.destinationName == destinationName) return &destination;
    }
    return nullptr;
}

const QuestDestinationRecord* QuestsManager::ReturnDestinationByName(
    const std::string& destinationName) const {
    // The other overload only searches and changes nothing, so the cast lets one loop serve both;
    // the result is const again for the caller.
    return const_cast<QuestsManager*>(this)->ReturnDestinationByName(destinationName);
}

// Builds the icon, the texts and the met flag from the present counts and flags. The tab and the
// completion test both go through here, so what the player is shown and what is accepted follow
// one rule. A stage index out of range returns the untouched default progress.
QuestObjectiveProgress QuestsManager::ReturnObjectiveProgress(const QuestRecord& quest, int stage) const {
    QuestObjectiveProgress progress;
    if (stage < 0 || stage >= static_cast<int>(quest.questStagesTypesArr.size())) return progress;
    const QuestStage& type = quest.questStagesTypesArr[static_cast<size_t>(stage)];
    const std::string objectives = Localize("Quests.General.Objectives");
    switch (type.questType) {
        case QuestType::Destination: {
            const QuestDestinationRecord* destination =
                ReturnDestinationByName(type.objectNameForDestination);
            // A stage whose place is not in the world shows no objective and can never be met.
            if (!destination) return progress;
            progress.objectiveIcon = destination->destinationImage;
            progress.objectiveText =
                Localize("Quests.General.Reach") + " " + Localize(type.desObjectNameLocalizeKey);
            progress.trackerText = objectives + ": " + progress.objectiveText;
            progress.isMet = destination->isDestinationReached;
            break;
        }
        case QuestType::Kills: {
            // The clamp hides the -1 of an unlisted kind, so the tally reads 0 / 10 and not -1 /
            // 10.
            const int count = std::max(0, KillCount(type.enemyToKill));
            const std::string enemy(EnumName(type.enemyToKill));
            const std::string tally = std::to_string(count) + " / " + std::to_string(type.amountOfKillsReq);
            progress.objectiveIcon = type.enemySprite;
            progress.trackText = tally;
            progress.objectiveText = enemy + " " + Localize("Quests.StageType.Eliminating") + ":";
            progress.trackerText =
                objectives + ": " + Localize("Quests.StageType.Eliminating") + " - " + enemy + ". " + tally;
            // Extra kills also meet the objective: with 12 of 10 the stage is met, and taking its
            // 10 leaves 2, except in the armory quest, which clears the counts.
            progress.isMet = count >= type.amountOfKillsReq;
            break;
        }
        case QuestType::Collecting: {
            const InventoryManager* inventory = InventoryManager::instance.Get();
            const int have =
                inventory ? inventory->ReturnItemQuantityByItemCodeInAllInventory(type.itemCodeToCollect) : 0;
            progress.objectiveIcon = ItemSprite(type.itemCodeToCollect);
            progress.objectiveText = objectives + ": " + Localize("Quests.General.Collect") + " " +
                                     ItemName(type.itemCodeToCollect) + ". " + std::to_string(have) + " / " +
                                     std::to_string(type.itemAmountToCollect);
            progress.trackerText = progress.objectiveText;
            progress.isMet = have >= type.itemAmountToCollect;
            break;
        }
    }
    // Only the tracker's text gets the status ending; the tab's objective text was set before and
    // stays without it.
    if (progress.isMet) {
        progress.trackerText += " (" + Localize("Quests.General.Complete") + "! " +
                                Localize("Quests.General.ReturnToVendor") + " " + Localize(quest.NPCNameKey) +
                                ")";
    } else {
        progress.trackerText += " (" + Localize("Quests.General.Incomplete") + ")";
    }
    return progress;
}

bool QuestsManager::IsStageObjectiveMet(const QuestRecord& quest, int stage) const {
    return ReturnObjectiveProgress(quest, stage).isMet;
}

// ---- The quest tab -------------------------------------------------------------------------

void QuestsManager::DisplayCurrentQuestStage(int questCode) {
    bool found = false;
    for (size_t i = 0; i < allQuests.size(); ++i) {
        if (allQuests[i].questCode != questCode) continue;
        // The index is kept so that a later CheckCompleteQuest knows which quest the tab is
        // showing.
        questTempHolder = static_cast<int>(i);
        InitializeQuestInfo(allQuests[i]);
        found = true;
    }
    // The tab opens only after it has been filled, so it does not appear with an earlier quest's
    // texts. An unknown code opens nothing and leaves the index as it was.
    if (found) EnableQuestTab();
}

// Fills the tab and the tracker's progress text but does not open the tab, which lets the quest
// log use it as well.
void QuestsManager::InitializeQuestInfo(const QuestRecord& quest) {
    QuestsTrackerManager* tracker = QuestsTrackerManager::instance.Get();
    Show(questIcon, quest.questImage);
    const int s = ReturnCurrentStageIndex(quest);
    // A finished quest has no stage to show, so the stage blocks and the button are hidden. The
    // return must come before the per-stage vectors are indexed, since s is -1 here.
    if (s < 0) {
        Write(questNameText, Localize("Quests.General.Complete"));
        Write(questDescriptionText, Localize("Quests.General.FinishAllQuests"));
        Write(curQuestTypeText, "");
        SetActive(objectivesGO, false);
        SetActive(rewardsUIGO, false);
        SetActive(completeBut, false);
        if (tracker) tracker->UpdateQuestProgressText("");
        return;
    }
    // These are switched on each time, because a finished quest shown earlier has switched them
    // off.
    SetActive(objectivesGO, true);
    SetActive(rewardsUIGO, true);
    SetActive(completeBut, true);
    questCurStageTempHolder = s;
    const size_t stage = static_cast<size_t>(s);
    const QuestRewards& reward = quest.questStageRewardTypeArr[stage];
    Write(questNameText, Localize(quest.questStageNameArr[stage]));
    Write(questDescriptionText, Localize(quest.questDescriptionArr[stage]));
    Show(questRewardIcon, reward.questStageRewardIcon);
    // An upgrade has no amount, so a phrase takes the number's place.
    Write(rewardAmountText, reward.questRewardType == QuestRewardType::Upgrade
                                ? Localize("Quests.GeneralUnlockUpgrade")
                                : std::to_string(reward.rewardAmount));
    Write(xpRewardAmountText, std::to_string(reward.xpRewardAmount));
    Write(curQuestTypeText,
          Localize(quest.questStagesTypesArr[stage].stageTypeKey) + " " + Localize("QuestsGeneral.Quest"));

    const QuestObjectiveProgress progress = ReturnObjectiveProgress(quest, s);
    // transSprite takes the place of a missing icon, for example when the item is unknown to the
    // inventory.
    Show(curStageObjeIcon, progress.objectiveIcon ? progress.objectiveIcon : transSprite);
    // Only kill stages set this tally. It is written for the other kinds too, so the tally of a
    // quest shown before does not stay.
    Write(collectCurItemsTrackText, progress.trackText);
    Write(questStageObjecNameText, progress.objectiveText);
    // True only for a collecting stage that is met; the button below follows isMet for all three
    // kinds.
    isQuestCompleted = quest.questStagesTypesArr[stage].questType == QuestType::Collecting && progress.isMet;
    UpdateCompleteButtonState(progress.isMet);
    if (tracker) {
        tracker->UpdateQuestProgressText(progress.trackerText);
        tracker->ColourQuestEntry(quest.questName, progress.isMet);
    }
}

// Changes only the button's colour and label. Refusing an unmet objective is the work of
// CheckCompleteQuest.
void QuestsManager::UpdateCompleteButtonState(bool isObjecDoneAndCanBeCompleted) {
    if (UIImage* image = completeButImage.Get())
        image->color = isObjecDoneAndCanBeCompleted ? completeColor : notCompleteColor;
    if (LocalizedText* label = completeButLabel.Get()) {
        label->key = isObjecDoneAndCanBeCompleted ? "Quests.General.Complete" : "Quests.General.Incomplete";
        // The refresh has to follow the key change, so that the label is redrawn from the new key.
        label->Refresh();
    }
}

void QuestsManager::EnableQuestTab() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    SceneObject* tab = questUITabGO.Get();
    if (!tab) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        // The animated opening is preferred; without an animations manager the tab is simply
        // activated.
        animations->Open(*tab);
    } else {
        tab->SetActive(true);
    }
}

void QuestsManager::DisableQuestTab() {
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->ClickSound();
    SceneObject* tab = questUITabGO.Get();
    // A tab that is already closed is left alone, so its closing animation is not started again.
    if (!tab || !tab->ActiveSelf()) return;
    if (AnimationsManager* animations = AnimationsManager::instance.Get()) {
        animations->Close(tab);
    } else {
        tab->SetActive(false);
    }
}

// ---- Completing a stage --------------------------------------------------------------------

void QuestsManager::CheckCompleteQuest() {
    // The index comes from the quest shown last, and a value outside the list means there is
    // nothing to complete.
    if (questTempHolder < 0 || questTempHolder >= static_cast<int>(allQuests.size())) return;
    QuestRecord& quest = allQuests[static_cast<size_t>(questTempHolder)];
    // Always the quest's current stage: stages are done strictly in order, and a finished quest
    // has nothing left to complete (its last shown stage must not be taken again).
    const int s = ReturnCurrentStageIndex(quest);
    if (s < 0) return;
    questCurStageTempHolder = s;
    // The objective is worked out again at this moment, since items or kills may have changed
    // after the tab was filled.
    if (!IsStageObjectiveMet(quest, s)) {
        WorldAlert("Alerts.NotAllObjectivesCompleted");
        return;
    }
    // Both calls get the same s. Once FinishStage has set the flag, asking for the current stage
    // again would give the next one.
    AnnounceStageComplete(quest, s);
    FinishStage(quest, s);
}

void QuestsManager::AnnounceStageComplete(const QuestRecord& quest, int stage) const {
    AnimationsManager* animations = AnimationsManager::instance.Get();
    if (!animations) return;
    animations->ShowBorderUIAlert(quest.questImage, Localize("Alerts.QuestComplete"));
    animations->ShowQuestAlertText(Localize("QuestsGeneral.Quest") + ": " +
                                   Localize(quest.questStageNameArr[static_cast<size_t>(stage)]) + " " +
                                   Localize("Alerts.QuestComplete") + "!");
}

// Takes the price of a collecting or kill stage; a destination stage costs nothing. The objective
// must have been checked before, since nothing here tests whether enough is held.
void QuestsManager::TakeStageObjective(const QuestRecord& quest, int stage) {
    const QuestStage& type = quest.questStagesTypesArr[static_cast<size_t>(stage)];
    if (type.questType == QuestType::Collecting) {
        if (InventoryManager* inventory = InventoryManager::instance.Get()) {
            inventory->ReduceItemQuantityInInventoryBag(type.itemCodeToCollect, type.itemAmountToCollect);
            const ItemDef* item = inventory->ReturnItemScriptByItemCode(type.itemCodeToCollect);
            // The quick slot may show the stack that was just reduced, so the slot matching the
            // item's type is refreshed.
            if (item && item->itemType == ItemType::Food) inventory->UpdateSelectedFoodQuickSlot();
            if (item && item->itemType == ItemType::Potion) inventory->UpdateSelectedPotionQuickSlot();
        }
    } else if (type.questType == QuestType::Kills) {
        if (KillingQuestsManager* kills = KillingQuestsManager::instance.Get())
            kills->ReduceKillsCount(type.enemyToKill, type.amountOfKillsReq);
    }
}

// The items or kills taken, the reward, the stage flag and the kill counts are stored in one
// write: a game closed at any moment has either all of them or none, so a reward is never
// granted twice nor a stage lost.
void QuestsManager::FinishStage(QuestRecord& quest, int stage) {
    // The order inside the group matters. The cost goes first, so that room freed in the bag can
    // hold an item reward. The reward must come before the flag, because granting returns early
    // for a stage already complete. The armory reset follows the taking of kills, and the two
    // saves come last so that they write the final values.
    SaveKeys::WriteGroup([&] {
        TakeStageObjective(quest, stage);
        GrantRewardForStageComplete(quest, stage);
        quest.isStateCompleteArr[static_cast<size_t>(stage)] = true;
        CheckForArmoryQuestCompletionToResetKillCount(quest);
        if (KillingQuestsManager* kills = KillingQuestsManager::instance.Get())
            kills->SaveKillingQuestTrackerInfo();
        // This also stores the building flag that an upgrade reward has just set, as
        // UnlockBuilding changes it only in memory.
        SaveQuestsProgressData();
    });
    DisableQuestTab();
    // The flag is set by now, so the finished stage's spots disappear and those of the next stage
    // appear.
    if (QuestLootManager* loot = QuestLootManager::instance.Get()) loot->UpdateAllGameLootObjectsState();
    if (ArtifactsDisplayManager* artifacts = ArtifactsDisplayManager::instance.Get())
        artifacts->UpdateArtifactsDisplay();
}

void QuestsManager::GrantRewardForStageComplete(const QuestRecord& quest, int stageNum) {
    if (stageNum < 0 || stageNum >= static_cast<int>(quest.isStateCompleteArr.size())) return;
    // A stage already marked complete gives nothing, so a repeated call cannot pay twice.
    if (quest.isStateCompleteArr[static_cast<size_t>(stageNum)]) return;
    const QuestRewards& reward = quest.questStageRewardTypeArr[static_cast<size_t>(stageNum)];
    // The XP comes with every kind of reward, including an upgrade whose code opens nothing.
    if (XPManager* xp = XPManager::instance.Get()) xp->AddXP(reward.xpRewardAmount);
    switch (reward.questRewardType) {
        case QuestRewardType::Coins:
            if (CoinsManager* coins = CoinsManager::instance.Get()) coins->AddCoins(reward.rewardAmount);
            break;
        case QuestRewardType::Item:
            GrantItemReward(reward);
            break;
        case QuestRewardType::Upgrade:
            GrantUpgradeReward(quest.questCode);
            break;
    }
    if (SoundManager* sounds = SoundManager::instance.Get()) sounds->QuestCompleteSound();
}

// Into the bag rather than onto the ground: a reward left lying when the game closes would be
// lost, since the stage is stored as rewarded. Only what a full bag cannot take is dropped at
// the character's feet.
void QuestsManager::GrantItemReward(const QuestRewards& reward) {
    InventoryManager* inventory = InventoryManager::instance.Get();
    // Counts the pieces that went into the bag; without an inventory it is 0, and the whole reward
    // counts as left over.
    const int placed = inventory ? inventory->AddItemByCode(reward.itemCodeReward, reward.rewardAmount) : 0;
    const LootManager* loot = LootManager::instance.Get();
    const PlayerMovement* player = PlayerMovement::instance.Get();
    if (!loot || !player) return;
    const Vec3 at = player->sceneObject().transform().Position();
    // Drops one piece for each that did not fit: a reward of 5 with 3 placed runs for i = 3 and 4,
    // which makes two drops, one unit below the character's position.
    for (int i = placed; i < reward.rewardAmount; ++i)
        loot->SpawnLoot(reward.itemCodeReward, {at.x, at.y - 1.0f});
}

void QuestsManager::GrantUpgradeReward(int questCode) {
    // Codes 1 to 5 each open one building, and its buff position is the code less 1: code 3 opens
    // the tavern and switches on buff 2. A code without a case opens nothing.
    switch (questCode) {
        case 1:
            return UnlockBuilding(gameObjectToUnlockArmory, 0);
        case 2:
            return UnlockBuilding(gameObjectToUnlockPotion, 1);
        case 3:
            return UnlockBuilding(gameObjectToUnlockTavern, 2);
        case 4:
            return UnlockBuilding(gameObjectToUnlockGeneralStore, 3);
        case 5:
            return UnlockBuilding(gameObjectToUnlockFishingHut, 4);
        case kEnchantingQuestCode:
            if (EnchantManager* enchant = EnchantManager::instance.Get()) {
                // The state is changed before it is saved, so the save writes the new value.
                enchant->UpdateIsEnchantState(true);
                enchant->SaveEnchantmentTableState();
            }
            return;
        case kFoxQuestCode:
            return GrantFoxUnlockReward();
        case kTheaterQuestCode:
            if (TheaterQuestsManager* theater = TheaterQuestsManager::Get())
                theater->ToggleGameobjectsDeco(true);
            if (RelicManager* relics = RelicManager::Get()) relics->ClearActiveRelic();
            return;
        default:
            return;
    }
}

// Sets the flag and shows the building at once, so no reload is needed to see it. Storing the flag
// is left to FinishStage.
void QuestsManager::UnlockBuilding(QuestUpgradeReward& building, size_t buffPosition) {
    building.isUpgraded = true;
    SetActive(building.buildingGO, true);
    if (PlayerStatsManager* stats = PlayerStatsManager::instance.Get()) {
        // The bounds check lets the building open even if the buff list is shorter. The buff is
        // switched on before the two updates, so that both can take it into account.
        if (buffPosition < stats->buffsArrSO.size()) stats->buffsArrSO[buffPosition].isBuffOn = true;
        stats->UpdateBuffState();
        stats->UpdatePlayerStats();
    }
}

void QuestsManager::GrantFoxUnlockReward() {
    // The fox's abilities open with a full store of energy: unlocked and stored, the stored
    // energy set to 100 and read back into the fox, its energy bar redrawn.
    FoxAbilities* fox = FoxAbilities::instance.Get();
    if (!fox) return;
    fox->UpdateIsPetSkillsUnlockedState(true);
    fox->ResetPetEnergyAmount();
    fox->LoadPetEnergyAmount();
    fox->UpdateEnergyAmountBarUI();
}

void QuestsManager::CheckForArmoryQuestCompletionToResetKillCount(const QuestRecord& quest) {
    // This applies after each armory stage and not just the last, so the next one starts from 0
    // and extra kills are not carried over. The counts of every enemy kind are cleared, not only
    // the kind the stage asked for.
    if (quest.questCode != kArmoryQuestCode) return;
    if (KillingQuestsManager* kills = KillingQuestsManager::instance.Get()) {
        // Two calls are needed, because the first clears only the counts in memory and the second
        // only the stored ones.
        kills->ResetEnemiesKills();
        kills->ResetAllKillingQuestTrackerInfo();
    }
}

bool QuestsManager::MarkDestinationReached(const std::string& destinationName) {
    QuestDestinationRecord* destination = ReturnDestinationByName(destinationName);
    // A true result comes once per destination while its flag stays set, which lets the caller
    // announce the arrival a single time.
    if (!destination || destination->isDestinationReached) return false;
    destination->isDestinationReached = true;
    // Saved at once, because a place is reached outside FinishStage and no later step of this call
    // would store it.
    SaveQuestsProgressData();
    return true;
}

void QuestsManager::WorldAlert(const std::string& key) const {
    if (AnimationsManager* animations = AnimationsManager::instance.Get())
        animations->ShowWorldAlertTexts(Localize(key));
}

// ---- Saved state -------------------------------------------------------------------------

namespace {

/// The five unlockable buildings in the order the saved game writes them.
template <typename Visit>
void ForEachUnlock(QuestsManager& quests, Visit visit) {
    // Saving and resetting both walk this list and so cover the same keys. Loading and
    // ShowUnlockedBuildings name the five buildings on their own, so a new building has to be
    // added there too.
    visit(SaveKeys::kArmoryUnlock, quests.gameObjectToUnlockArmory);
    visit(SaveKeys::kPotionUnlock, quests.gameObjectToUnlockPotion);
    visit(SaveKeys::kTavernUnlock, quests.gameObjectToUnlockTavern);
    visit(SaveKeys::kGeneralStoreUnlock, quests.gameObjectToUnlockGeneralStore);
    visit(SaveKeys::kFishingHutUnlock, quests.gameObjectToUnlockFishingHut);
}

}  // namespace

void QuestsManager::SaveQuestsProgressData() {
    // Writes all progress and not only what changed. FinishStage calls this inside its own group,
    // so write groups have to be able to nest.
    SaveKeys::WriteGroup([this] {
        for (const QuestRecord& quest : allQuests) {
            for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
                SaveKeys::WriteFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)),
                                    quest.isStateCompleteArr[i]);
            }
        }
        ForEachUnlock(*this, [](const char* key, const QuestUpgradeReward& unlock) {
            SaveKeys::WriteFlag(key, unlock.isUpgraded);
        });
        for (const QuestDestinationRecord& destination : destionationGameObjectArr) {
            SaveKeys::WriteFlag(destination.destinationName, destination.isDestinationReached);
        }
    });
}

void QuestsManager::ResetQuestProgressData() {
    SaveKeys::WriteGroup([this] {
        for (QuestRecord& quest : allQuests) {
            for (size_t i = 0; i < quest.isStateCompleteArr.size(); ++i) {
                // The key is built in the same way as when saving, so the reset overwrites the
                // very entries that the load reads.
                SaveKeys::WriteFlag(SaveKeys::QuestStage(quest.questName, static_cast<int>(i)), false);
                quest.isStateCompleteArr[i] = false;
            }
        }
        // This visitor takes the building by non-const reference, because it clears the flag in
        // memory as well as the stored one.
        ForEachUnlock(*this, [](const char* key, QuestUpgradeReward& unlock) {
            SaveKeys::WriteFlag(key, false);
            unlock.isUpgraded = false;
        });
        for (const QuestDestinationRecord& destination : destionationGameObjectArr) {
            SaveKeys::WriteFlag(destination.destinationName, false);
        }
    });
}

}  // namespace game
