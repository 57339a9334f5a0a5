// Quests in the running game: stages done strictly in order, a reward granted once and kept
// through a restart, kills counted per kind, destinations that count only during their stage,
// and a whole quest line played from its board to its unlock.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/LocalizedText.h"
#include "game/companion/FoxAbilities.h"
#include "game/items/CoinsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/quests/CheckActiveSelfQuestLoot.h"
#include "game/quests/KillingQuestsManager.h"
#include "game/quests/QuestDestinationObject.h"
#include "game/quests/QuestLootItem.h"
#include "game/quests/QuestLootManager.h"
#include "game/quests/QuestTrackerUI.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/QuestsTrackerManager.h"
#include "game/quests/TheaterQuestsManager.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/RelicManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Quest codes as used by Quest() and Current(). The number also ends the names of scene objects:
// the fishing quest's 5 appears in QuestMarker5, QuestBoard5 and QuestOpenButton5.
constexpr int kArmory = 1, kPotion = 2, kStore = 4, kFishing = 5, kEnchanting = 6, kFox = 7, kTheater = 11;
// Item codes handed to game.Add and to the inventory count; they have to match what the quest
// stages ask for.
constexpr int kStone = 6000, kWood = 6001, kCarp = 7100, kPerch = 7101, kBlueberries = 32;

// Looks the manager up on each call instead of keeping a reference, because several tests build a
// second game and must then reach that game's manager.
QuestsManager& Quests() {
    return *QuestsManager::instance;
}

// The const is cast away so that tests can set completion flags directly and jump to a later
// stage. Setting a flag this way goes round the complete button, so no objective is checked and no
// reward is granted for it.
QuestRecord& Quest(int code) {
    return const_cast<QuestRecord&>(*Quests().ReturnQuestByQuestNumericValue(code));
}

// Gives the zero-based index of the stage in progress, or -1 once the whole quest line is
// finished.
int Current(int code) {
    return QuestsManager::ReturnCurrentStageIndex(Quest(code));
}

KillingQuestsManager& Kills() {
    return *KillingQuestsManager::instance;
}

int Coins() {
    return CoinsManager::instance->coinsAmount;
}

/// Shows the quest in its tab and presses the complete button.
void Complete(InventoryTestGame& game, int code) {
    // The button acts on the quest shown in the tab, so the quest has to be displayed first, and
    // the step lets the interface catch up before the click.
    Quests().DisplayCurrentQuestStage(code);
    game.h->Step(0.5f);
    // A failed ASSERT leaves only this helper, not the test that called it, so the checks after
    // the call still run.
    ASSERT_TRUE(game.h->Click("QuestCompleteButton"));
    game.h->Step(0.5f);
}

/// Puts the character down at a world object and lets the physics notice.
void StandAt(InventoryTestGame& game, const std::string& name) {
    SceneObject* place = game.h->Find(name);
    ASSERT_NE(place, nullptr) << name << " is on the home island";
    const Vec3 at = place->transform().Position();
    // Moves the physics body and not just the transform, so the following step works from the new
    // position and range checks can react. Only x and y are used.
    PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>()->SetPosition({at.x, at.y});
    game.h->Step(0.3f);
}

/// Far from the lighthouse point, in the town.
void LeaveTown(InventoryTestGame& game) {
    // A board serves as the neutral spot; leaving makes the next visit to the lighthouse a new
    // arrival.
    StandAt(game, "QuestBoard1");
}

}  // namespace

TEST(Quests, AStageCannotBeSkippedNorCompletedTwice) {
    InventoryTestGame game;
    // The armoury's first stage asks for slimes, its second for stones: stones alone do not
    // pass the first, and are not taken.
    game.Add(kStone, 5);
    const int coins = Coins();
    // The current stage is still the first one, so the stones for the second do not help: the
    // press raises the alert, and the stage index, stones and coins stay as they were.
    Complete(game, kArmory);
    EXPECT_TRUE(game.Alerted("Alerts.NotAllObjectivesCompleted"));
    EXPECT_EQ(Current(kArmory), 0);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kStone), 5);
    EXPECT_EQ(Coins(), coins);

    // Granting a stage already complete grants nothing.
    Quest(kArmory).isStateCompleteArr[0] = true;
    const int xp = game.Store().GetInt(SaveKeys::kPlayerCurrentXP);
    // Called directly, without the button, to show that the grant itself checks the stage's flag.
    // Coins and stored experience are both compared because a reward can carry either.
    Quests().GrantRewardForStageComplete(Quest(kArmory), 0);
    EXPECT_EQ(Coins(), coins);
    EXPECT_EQ(game.Store().GetInt(SaveKeys::kPlayerCurrentXP), xp);
}

TEST(Quests, ARewardIsGrantedOnceAndSurvivesARestart) {
    // Declared before the games and handed to each by pointer, so it outlives them. The inner
    // block destroys the first game before the second is built on the same data, which is what
    // stands for a restart.
    MemoryStore store;
    int coinsAfter = 0;
    {
        InventoryTestGame game(&store);
        const int before = Coins();
        game.Add(kBlueberries, 3);
        Complete(game, kPotion);
        EXPECT_EQ(Current(kPotion), 1);
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(kBlueberries), 0)
            << "the berries are handed in";
        coinsAfter = Coins();
        // Compares with the reward amount in the quest's own record, so a change to the design
        // data does not break the test.
        EXPECT_EQ(coinsAfter, before + Quest(kPotion).questStageRewardTypeArr[0].rewardAmount);
        EXPECT_FALSE(Quests().questUITabGO->ActiveSelf()) << "the tab closes on completion";
        // Pressing again goes to the next stage (slimes), which is not met: nothing more is granted.
        Complete(game, kPotion);
        EXPECT_EQ(Coins(), coinsAfter);
    }
    InventoryTestGame game(&store);
    EXPECT_EQ(Current(kPotion), 1) << "the completed stage stays complete";
    EXPECT_EQ(Coins(), coinsAfter) << "and its reward is neither lost nor granted again";
}

TEST(Quests, KillsCountForTheirKindAndAStageTakesOnlyWhatItNeeds) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        for (int i = 0; i < 6; ++i) Kills().AddEnemyKillCount(EnemyName::Slime);
        // A single bat kill acts as a control: it must stay at 1 when slimes are spent and go to 0
        // when all counts are cleared.
        Kills().AddEnemyKillCount(EnemyName::Bat);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Slime), 6);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Bat), 1);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Imp), 0);

        // The potion shop's second stage wants 4 slimes: 2 are left for later stages.
        Quest(kPotion).isStateCompleteArr[0] = true;
        // The stage takes just its share of the count: 6 slimes minus the 4 needed leaves 2, and
        // the bat is untouched.
        Complete(game, kPotion);
        EXPECT_EQ(Current(kPotion), 2);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Slime), 2);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Bat), 1);
    }
    {
        InventoryTestGame game(&store);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Slime), 2)
            << "the counts are stored with the stage";
        // The armoury's first stage wants 3 slimes; finishing any armoury stage clears every count.
        for (int i = 0; i < 3; ++i) Kills().AddEnemyKillCount(EnemyName::Slime);
        // There are now 2 + 3 = 5 slimes, enough for the 3 needed. Plain subtraction would leave 2
        // slimes and 1 bat, so the two zeros below show the full clearing.
        Complete(game, kArmory);
        EXPECT_EQ(Current(kArmory), 1);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Slime), 0);
        EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Bat), 0);
    }
    // A third game on the same store shows that the cleared counts were saved too; without that
    // the bat would be back at 1.
    InventoryTestGame game(&store);
    EXPECT_EQ(Kills().ReturnEnemyKillCount(EnemyName::Bat), 0);
}

TEST(Quests, ADestinationCountsOnlyWhileItsStageIsCurrent) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        // The general store sends the character to the lighthouse point in its second stage.
        StandAt(game, "Destination_Lighthouse");
        EXPECT_FALSE(Quests().ReturnDestinationByName("Destination_Lighthouse")->isDestinationReached)
            << "walked through during the first stage";
        // The character must go away first, since the place was already entered during the wrong
        // stage and the next check needs a fresh arrival.
        LeaveTown(game);

        game.Add(kStone, 6);
        Complete(game, kStore);
        // The destination is the objective of index 1, so the rest of the test means nothing
        // unless the first stage was completed here.
        ASSERT_EQ(Current(kStore), 1);
        StandAt(game, "Destination_Lighthouse");
        EXPECT_TRUE(Quests().ReturnDestinationByName("Destination_Lighthouse")->isDestinationReached);
    }
    InventoryTestGame game(&store);
    EXPECT_TRUE(Quests().ReturnDestinationByName("Destination_Lighthouse")->isDestinationReached)
        << "a reached place stays reached";
    // Completed without going to the lighthouse again, so the stage relies on the reached flag
    // restored from the store.
    Complete(game, kStore);
    EXPECT_EQ(Current(kStore), 2);
}

// A player's session: the fishing hut's quest line from its notice board to the hut's unlock.
TEST(Quests, APlayerFinishesTheFishingHutQuestLine) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        SceneObject* marker = game.h->Find("QuestMarker5");
        ASSERT_NE(marker, nullptr);
        EXPECT_TRUE(marker->ActiveSelf()) << "the board shows that it has a quest";
        // The hut's building starts hidden; the same object is checked again after the restart,
        // when it should be showing.
        EXPECT_FALSE(Quests().gameObjectToUnlockFishingHut.buildingGO->ActiveSelf());

        StandAt(game, "QuestBoard5");
        ASSERT_TRUE(game.h->Click("QuestOpenButton5")) << "by the board its button opens the quest";
        game.h->Step(0.5f);
        ASSERT_TRUE(Quests().questUITabGO->ActiveInHierarchy());
        EXPECT_EQ(Quests().questNameText->text, Localize("Quests.Fishing.Title0"));
        game.Add(kCarp);
        // The tab was opened before the carp was in the bag, so its contents are set up again for
        // the button label to reflect the objective now being met.
        Quests().InitializeQuestInfo(Quest(kFishing));
        EXPECT_EQ(Quests().completeButLabel->key, "Quests.General.Complete");
        ASSERT_TRUE(game.h->Click("QuestCompleteButton"));
        game.h->Step(0.5f);
        EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(8027), 5) << "bait as the reward";

        // The second stage is a destination. The oasis is visited while that stage is current,
        // then the character returns because the quest is opened from the board.
        StandAt(game, "Destination_DesertOasis");
        StandAt(game, "QuestBoard5");
        ASSERT_TRUE(game.h->Click("QuestOpenButton5"));
        game.h->Step(0.5f);
        ASSERT_TRUE(game.h->Click("QuestCompleteButton"));
        game.h->Step(0.5f);
        ASSERT_EQ(Current(kFishing), 2);

        game.Add(kPerch, 2);
        // No walk is needed this time: the character still stands at the board, and only the tab
        // has to be reopened, since completing a stage closes it.
        ASSERT_TRUE(game.h->Click("QuestOpenButton5"));
        game.h->Step(0.5f);
        ASSERT_TRUE(game.h->Click("QuestCompleteButton"));
        game.h->Step(0.5f);
        // That was the third and last stage, so there is no current index left and the unlock and
        // the passive buff are expected at once.
        EXPECT_EQ(Current(kFishing), -1);
        EXPECT_TRUE(Quests().gameObjectToUnlockFishingHut.isUpgraded);
        EXPECT_TRUE(PlayerStatsManager::instance->IsSpecificPassiveBuffTypeActive(
            PassiveBuffType::FishingHutQuestUnlock));
        // Gives the board's marker time to follow the finished quest before it is checked.
        game.h->Step(0.5f);
        EXPECT_FALSE(marker->ActiveSelf()) << "a finished quest line's board has no bubble";
    }
    // After the restart nothing is completed again, so the building and the buff must both come
    // back from the stored progress.
    InventoryTestGame game(&store);
    EXPECT_TRUE(Quests().gameObjectToUnlockFishingHut.buildingGO->ActiveSelf()) << "the hut stays unlocked";
    EXPECT_TRUE(PlayerStatsManager::instance->IsSpecificPassiveBuffTypeActive(
        PassiveBuffType::FishingHutQuestUnlock));
}

TEST(Quests, TheLastStagesOpenTheEnchantingTableAndTheRelics) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        QuestRecord& enchanting = Quest(kEnchanting);
        // With the first two flags set, index 2 is the current stage, and handing in the stones
        // finishes the quest line.
        enchanting.isStateCompleteArr[0] = enchanting.isStateCompleteArr[1] = true;
        game.Add(kStone, 8);
        Complete(game, kEnchanting);
        EXPECT_TRUE(EnchantManager::instance->isEnchant);

        QuestRecord& theater = Quest(kTheater);
        // Marks indices 0 to 8 complete, so the stage at index 9, the tenth, is current and takes
        // the wood.
        for (int i = 0; i < 9; ++i) theater.isStateCompleteArr[static_cast<size_t>(i)] = true;
        EXPECT_FALSE(RelicManager::IsRelicFeatureUnlocked());
        // The theatre has two sets of scenery, one for before completion and one for after. They
        // must swap, so the checks below look at both and not only at the new one.
        EXPECT_TRUE(TheaterQuestsManager::Get()->preCompleteArr.at(0)->ActiveSelf());
        game.Add(kWood, 20);
        Complete(game, kTheater);
        EXPECT_TRUE(RelicManager::IsRelicFeatureUnlocked());
        EXPECT_TRUE(TheaterQuestsManager::Get()->postCompleteArr.at(0)->ActiveSelf());
        EXPECT_FALSE(TheaterQuestsManager::Get()->preCompleteArr.at(0)->ActiveSelf());
    }
    // The flags set by hand above are not set again here: the unlocked features themselves have to
    // survive in the store.
    InventoryTestGame game(&store);
    EXPECT_TRUE(EnchantManager::instance->isEnchant);
    EXPECT_TRUE(RelicManager::IsRelicFeatureUnlocked());
    EXPECT_TRUE(TheaterQuestsManager::Get()->postCompleteArr.at(0)->ActiveSelf())
        << "the finished theatre after a restart";
}

// The fox's quest line ends by freeing the fox: its abilities unlock with a full store of
// energy, and both are still there after a restart.
TEST(Quests, TheFoxQuestFreesTheFoxWithFullEnergy) {
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        ASSERT_NE(FoxAbilities::instance.Get(), nullptr);
        // Lowered to 20 first, so that the 100 seen after the quest shows a refill and not merely
        // an untouched starting value.
        FoxAbilities::instance->curEnergyAmount = 20;
        EXPECT_FALSE(FoxAbilities::instance->isPetSkillsUnlocked);
        QuestRecord& fox = Quest(kFox);
        // Skips to the third stage, whose objective is the single carp added next.
        fox.isStateCompleteArr[0] = fox.isStateCompleteArr[1] = true;
        game.Add(kCarp, 1);
        Complete(game, kFox);
        EXPECT_TRUE(FoxAbilities::instance->isPetSkillsUnlocked);
        EXPECT_EQ(FoxAbilities::instance->curEnergyAmount, 100);
    }
    InventoryTestGame game(&store);
    EXPECT_TRUE(FoxAbilities::instance->isPetSkillsUnlocked);
    // Energy is checked after the restart as well as the unlock, since the two values could be
    // lost separately.
    EXPECT_EQ(FoxAbilities::instance->curEnergyAmount, 100);
}

TEST(QuestLog, ListsUnfinishedQuestsAndShowsTheChosenOne) {
    InventoryTestGame game;
    // Every stage flag is set, which makes the quest finished. This is done before the log opens,
    // so the list is checked against the final state.
    for (size_t i = 0; i < Quest(kStore).isStateCompleteArr.size(); ++i)
        Quest(kStore).isStateCompleteArr[i] = true;
    // Two completed stages put the potion quest at index 2, the one the log should show.
    Quest(kPotion).isStateCompleteArr[0] = true;
    Quest(kPotion).isStateCompleteArr[1] = true;
    game.h->PressKey(Key::L);
    game.h->Step(0.5f);
    QuestsTrackerManager& log = *QuestsTrackerManager::instance;
    ASSERT_TRUE(log.IsQuestTrackerTabOpen());
    EXPECT_EQ(log.questStage->text, Localize("Quests.General.PickAMission") + ". . .")
        << "no quest shown yet";
    EXPECT_EQ(log.ReturnQuestTrackerUIByQuestName("GeneralStoreQuest"), nullptr)
        << "a finished quest is not listed";

    QuestTrackerUI* potion = log.ReturnQuestTrackerUIByQuestName("PotionShopQuest");
    ASSERT_NE(potion, nullptr);
    // Entries are clicked by the name of their scene object, taken from the entry found by quest
    // name.
    ASSERT_TRUE(game.h->Click(potion->sceneObject().Name()));
    // Title keys count from 0 but the stage shown to the player counts from 1, so index 2 gives
    // "Title2" together with stage 3.
    EXPECT_EQ(log.questStage->text, "'" + Localize("Quests.Potion.Title2") + "' (" +
                                        Localize("Quests.General.Stage") + ": 3) " + Localize("Quests.From") +
                                        ": " + Localize("Quests.Houses.Potion"));
    EXPECT_NE(log.questProgress->text.find(Localize("Quests.General.Incomplete")), std::string::npos);
    // The same key closes the log that it opened.
    game.h->PressKey(Key::L);
    game.h->Step(0.5f);
    EXPECT_FALSE(log.IsQuestTrackerTabOpen());
}

TEST(QuestLoot, ASearchSpotGivesItsItemOnlyDuringItsStageAndNotTwice) {
    InventoryTestGame game;
    QuestLootItem* spot = nullptr;
    // Keeps the last spot in the array, which is enough while any one spot will do; an empty array
    // leaves null and fails the next line.
    for (const auto& ref : QuestLootManager::instance->allQuestItemLootObjectsArr) spot = ref.Get();
    ASSERT_NE(spot, nullptr) << "the theatre site has a search spot";
    const int cloth = spot->questLootItemCode;
    EXPECT_FALSE(spot->sceneObject().ActiveSelf()) << "hidden before its stage";

    QuestRecord& theater = Quest(kTheater);
    // questStageNum counts from 1, so a spot for stage 3 would need indices 0 and 1 set, making
    // index 2 current.
    for (int i = 0; i < spot->questStageNum - 1; ++i)
        theater.isStateCompleteArr[static_cast<size_t>(i)] = true;
    // Flags written directly do not go through the completion path, so the spots are refreshed by
    // hand to pick up the change.
    QuestLootManager::instance->UpdateAllGameLootObjectsState();
    ASSERT_TRUE(spot->sceneObject().ActiveSelf()) << "shown once the stage before is complete";
    StandAt(game, "TheatreSearchSpot");
    ASSERT_TRUE(spot->isInRange);
    // Despite its question-like name, this call hands out the item. It is used while in range, and
    // the three seconds after it leave time for the item to reach the bag.
    spot->IsLootObtainable();
    game.h->Step(3.0f);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(cloth), 1)
        << "the found cloth is picked up";
    // The first cloth is still in the bag, so the second try raises the alert and the count stays
    // at 1 even after the same wait.
    spot->IsLootObtainable();
    EXPECT_TRUE(game.Alerted("Alerts.ItemAlreadyExistsInBagOrChest"));
    game.h->Step(3.0f);
    EXPECT_EQ(game.Inv().ReturnItemQuantityByItemCodeInAllInventory(cloth), 1);
}

TEST(QuestLoot, StageSceneryShowsOnlyAroundItsStage) {
    InventoryTestGame game;
    CheckActiveSelfQuestLoot* herbs = nullptr;
    for (const auto& ref : QuestLootManager::instance->stageSceneryArr) herbs = ref.Get();
    ASSERT_NE(herbs, nullptr);
    // questRef is used as the quest's code, so the test follows whichever quest the scenery
    // belongs to.
    QuestRecord& quest = Quest(herbs->questRef);
    const auto stage = static_cast<size_t>(herbs->questStageNum - 1);
    // The loop writes to stage - 1. For a first stage that would be 0 - 1 in an unsigned type,
    // which wraps to a huge index.
    ASSERT_GE(stage, 1u);
    struct Case {
        bool before, own, shown;
    };
    // The three cases follow the quest in order: the stage before is not done, so hidden; it is
    // done and this one is not, so shown; both are done, so hidden again.
    for (const Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        quest.isStateCompleteArr[stage - 1] = c.before;
        quest.isStateCompleteArr[stage] = c.own;
        QuestLootManager::instance->UpdateAllGameLootObjectsState();
        EXPECT_EQ(herbs->sceneObject().ActiveSelf(), c.shown) << c.before << c.own;
    }
}
