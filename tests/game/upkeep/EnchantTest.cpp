// Enchanting in the running game: setting a crystal at the table, its effect on damage and
// cooldowns, taking it out only after paying, and the choice surviving a restart.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/combat/EnemyController.h"
#include "game/items/CoinsManager.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/quests/QuestsManager.h"
#include "game/upkeep/ArtifactsDisplayManager.h"
#include "game/upkeep/EnchantManager.h"
#include "harness/LogCapture.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Positions in the crystal list.
constexpr int kBlue = 0;
// These numbers index the crystal data and the crystal UI objects, are stored under
// ActiveCrystalNum, and end object names such as CrystalPicture2. A new order in the list has to
// be followed here.
constexpr int kGreen = 1;
constexpr int kPurple = 2;
constexpr int kYellow = 3;

// Looks the instance up on each call, so it follows the game now running and must not be called
// when there is none.
EnchantManager& Enchant() {
    return *EnchantManager::instance;
}

// Taken from the loaded design data, so the expectations below follow a change of the crystal's
// bonus.
float Value(int crystalNum) {
    return Enchant().crystalsSOArr.at(static_cast<size_t>(crystalNum)).bonusValue;
}

// The pick button is found as child 2 of the crystal's UI object, so this depends on the order in
// which those children are built.
bool PickButtonShown(int crystalNum) {
    return Enchant().crystalsPrefabsUIArr.at(static_cast<size_t>(crystalNum))->Child(2)->ActiveSelf();
}

// Changes only the amount in play; the store is not written here, so a later check of the stored
// coins sees what the payment saved.
void SetCoins(int amount) {
    CoinsManager::instance->coinsAmount = amount;
}

/// The damage a hit of each kind deals, read the way an enemy reads it.
struct Hits {
    float melee;
    float range;
};
// A local enemy that belongs to no scene is enough to ask for the damage; true asks for a melee
// hit and false for a ranged one.
Hits Damage() {
    const EnemyController enemy;
    return {enemy.ReturnPlayerDamage(true), enemy.ReturnPlayerDamage(false)};
}

}  // namespace

TEST(Enchanting, EachCrystalRaisesOnlyItsOwnDamageOrCooldown) {
    // The numbers are differences from the same game without a crystal, and a 0 demands that the
    // figure stays as it was. The blue row, for example, wants both damages unchanged and only the
    // melee cooldown shorter, by value[0].
    struct Case {
        const char* what;
        int crystal;
        float melee, range;      // damage added to a hit
        float meleeCd, rangeCd;  // seconds taken off
    };
    float value[4];
    {
        // This game lives only inside the block, so it is gone before the loop builds the next and
        // the two never share the singletons.
        InventoryTestGame probe;
        for (int i = 0; i < 4; ++i) value[i] = Value(i);
    }
    // With a value of 0 a row would pass even if its crystal did nothing.
    for (float v : value) ASSERT_GT(v, 0.0f);
    const Case cases[] = {
        {"blue", kBlue, 0, 0, value[kBlue], 0},
        {"green", kGreen, 0, 0, 0, value[kGreen]},
        {"purple", kPurple, value[kPurple], 0, 0, 0},
        {"yellow", kYellow, 0, value[kYellow], 0, 0},
    };
    for (const Case& c : cases) {
        // Each crystal needs a new game, since one that is already set keeps the next from being
        // set.
        InventoryTestGame game;
        PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
        const Hits plain = Damage();
        const float meleeCd = skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Melee);
        const float rangeCd = skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Range);

        Enchant().UpdateActiveCrystalBonus(c.crystal);
        const Hits enchanted = Damage();
        EXPECT_FLOAT_EQ(enchanted.melee, plain.melee + c.melee) << c.what;
        EXPECT_FLOAT_EQ(enchanted.range, plain.range + c.range) << c.what;
        EXPECT_FLOAT_EQ(skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Melee), meleeCd - c.meleeCd)
            << c.what;
        EXPECT_FLOAT_EQ(skills.ReturnEffectiveCD(PlayerSkillsManager::Skill::Range), rangeCd - c.rangeCd)
            << c.what;
    }
}

TEST(Enchanting, ASecondCrystalNeedsTheFirstTakenOutAndPaidFor) {
    InventoryTestGame game;
    Enchant().UpdateActiveCrystalBonus(kPurple);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(PickButtonShown(i)) << "pick button " << i;

    // Purple is still in the slot, so this call must change nothing: the number stays 2 and blue
    // gives no bonus.
    Enchant().UpdateActiveCrystalBonus(kBlue);
    EXPECT_EQ(Enchant().curPickedCrystalNum, kPurple) << "no free swap";
    EXPECT_FLOAT_EQ(Enchant().CalculateBonus(CrystalType::BlueMeleeAttackSpeed), 0.0f);

    // Nine coins are not enough: the alert, and nothing changes, in play or in the store.
    SetCoins(9);
    // The first call puts up the question and the second stands for its yes. With 9 coins against
    // a price of 10 the yes is refused, so the crystal, the coins and both stored values must
    // stay.
    Enchant().ResetActiveCrystalTab();
    Enchant().ResetCrystal();
    EXPECT_TRUE(game.Alerted("Alerts.YouDontHaveEnoughCoins")) << game.Alert();
    EXPECT_EQ(CoinsManager::instance->coinsAmount, 9);
    EXPECT_FLOAT_EQ(Enchant().CalculateBonus(CrystalType::PurpleMeleeAttackPower), Value(kPurple));
    EXPECT_EQ(game.Store().GetInt("ActiveCrystalNum"), kPurple);
    EXPECT_EQ(game.Store().GetInt("IsCrystalBonusActive"), 1);
    EXPECT_TRUE(Enchant().resetCrystalQuestionTab->ActiveSelf()) << "the question stays open";

    // Exactly ten: paid, the slot is empty again and any crystal can be set.
    SetCoins(10);
    // The price is met exactly, 10 - 10 = 0, and the new amount has to reach the store as well.
    Enchant().ResetCrystal();
    EXPECT_EQ(CoinsManager::instance->coinsAmount, 0);
    EXPECT_EQ(game.Store().GetInt("Coins"), 0);
    EXPECT_FALSE(Enchant().IsCrystalBonusActive());
    EXPECT_FLOAT_EQ(Enchant().CalculateBonus(CrystalType::PurpleMeleeAttackPower), 0.0f);
    // No crystal is stored as -1, because 0 is already the number of the blue one.
    EXPECT_EQ(game.Store().GetInt("ActiveCrystalNum"), -1);
    EXPECT_EQ(game.Store().GetInt("IsCrystalBonusActive"), 0);
    EXPECT_EQ(Enchant().enchantSlotInsideInventoryImage->sprite, Enchant().transSprite);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(PickButtonShown(i)) << "pick button " << i;

    // Taking out an empty slot costs nothing.
    SetCoins(25);
    // Nothing is set any more, so the 25 coins must not fall to 15.
    Enchant().ResetCrystal();
    EXPECT_EQ(CoinsManager::instance->coinsAmount, 25);

    Enchant().UpdateActiveCrystalBonus(kBlue);
    EXPECT_FLOAT_EQ(Enchant().CalculateBonus(CrystalType::BlueMeleeAttackSpeed), Value(kBlue));
}

TEST(Enchanting, TheSetCrystalSurvivesARestart) {
    // Declared outside the block so that it outlives the first game; the second game knows about
    // the crystal only through what the first one saved here.
    MemoryStore store;
    {
        InventoryTestGame game(&store);
        Enchant().UpdateActiveCrystalBonus(kYellow);
    }
    InventoryTestGame game(&store);
    EXPECT_FLOAT_EQ(Enchant().CalculateBonus(CrystalType::YellowRangeAttackPower), Value(kYellow));
    EXPECT_EQ(Enchant().ReturnCurCrystalActieBonus(), CrystalType::YellowRangeAttackPower);
    EXPECT_EQ(Enchant().enchantSlotInsideInventoryImage->sprite,
              Enchant().crystalsSOArr[kYellow].crystalSprite);
    EXPECT_EQ(Enchant().activeCrystalImage->sprite, Enchant().crystalsSOArr[kYellow].crystalSprite);
    EXPECT_FALSE(PickButtonShown(kBlue)) << "still set: no pick until it is taken out";
}

TEST(Enchanting, ASavedCrystalNumberThatIsNoCrystalMeansNone) {
    test_support::LogCapture log;
    MemoryStore store;
    store.SetInt("IsCrystalBonusActive", 1);
    // The crystals are numbered 0 to 3, so 9 matches none of them although the flag beside it says
    // one is active. Both values go in before the game is built, so that it starts from them.
    store.SetInt("ActiveCrystalNum", 9);
    InventoryTestGame game(&store);
    EXPECT_FALSE(Enchant().IsCrystalBonusActive());
    for (CrystalType type : {CrystalType::BlueMeleeAttackSpeed, CrystalType::PurpleMeleeAttackPower})
        EXPECT_FLOAT_EQ(Enchant().CalculateBonus(type), 0.0f);
    EXPECT_TRUE(PickButtonShown(kBlue));
    EXPECT_TRUE(log.Contains("ActiveCrystalNum")) << "the damaged value is reported";
    EXPECT_EQ(store.GetInt("ActiveCrystalNum"), 9) << "nothing is overwritten until the player changes it";
}

TEST(Enchanting, TheArtifactsRowShowsOneArtifactPerCompletedQuestStage) {
    InventoryTestGame game;
    ArtifactsDisplayManager& row = *ArtifactsDisplayManager::instance;
    ASSERT_EQ(row.artifactsArr.size(), 3u);
    for (QuestRecord& quest : QuestsManager::instance->allQuests) {
        // Two of the three stages are marked complete straight in the quest's record, and the row
        // is then refreshed by hand. That gives stage number 2, with artifacts 0 and 1 shown and 2
        // hidden.
        if (quest.questCode == row.questRef) quest.isStateCompleteArr = {true, true, false};
    }
    row.UpdateArtifactsDisplay();
    EXPECT_EQ(row.ReturnCurrentStageNum(), 2);
    EXPECT_TRUE(row.artifactsArr[0]->ActiveSelf());
    EXPECT_TRUE(row.artifactsArr[1]->ActiveSelf());
    EXPECT_FALSE(row.artifactsArr[2]->ActiveSelf());
}

// A player's session: walk up to the table, open it from the bubble's button, read a crystal,
// set it, and see the melee hit grow; walking away closes the panel.
TEST(Enchanting, APlayerSetsACrystalAtTheTableAndHitsHarder) {
    InventoryTestGame game;
    SceneObject* table = game.h->Find("EnchantmentTable");
    ASSERT_NE(table, nullptr) << "the table stands on the home island";
    EXPECT_FALSE(table->FindChild("EnchantBubble")->ActiveSelf());
    // Measured before the crystal is set, so the last damage check looks at the increase alone.
    const float before = Damage().melee;

    // From a few steps south of the table, the character walks up to it.
    Rigidbody2D& body = *PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>();
    // The starting place is out of the table's reach, as the hidden bubble shows, and is kept for
    // the walk away at the end.
    const Vec2 away = body.Position();
    const Vec3 at = table->transform().Position();
    // Four units below the table is still too far for the bubble, which the check after the short
    // step confirms, so it is the walk that brings it up.
    body.SetPosition({at.x, at.y - 4.0f});
    game.h->Step(0.2f);
    EXPECT_FALSE(table->FindChild("EnchantBubble")->ActiveSelf());
    game.h->HoldKey(Key::W, true);
    // Walks for at most 30 steps of 0.1 s, 3 s in all, and stops as soon as the bubble shows. A
    // blocked path therefore ends in a failed check and not in an endless loop.
    for (int i = 0; i < 30 && !table->FindChild("EnchantBubble")->ActiveSelf(); ++i) game.h->Step(0.1f);
    game.h->HoldKey(Key::W, false);
    EXPECT_TRUE(table->FindChild("EnchantBubble")->ActiveSelf()) << "the bubble pops up by the table";
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("EnchantTableOpenButton"));
    game.h->Step(0.5f);
    ASSERT_TRUE(Enchant().enchantmentTableTab->ActiveInHierarchy());

    // The 2 in this name and in the pick button's is kPurple, so the text, the damage and the
    // sprite are compared with that crystal's data.
    ASSERT_TRUE(game.h->Click("CrystalPicture2"));
    EXPECT_EQ(Enchant().crystalDescText->text, engine::Localize(Enchant().crystalsSOArr[kPurple].descKey));
    ASSERT_TRUE(game.h->Click("CrystalPickButton2"));
    EXPECT_FLOAT_EQ(Damage().melee, before + Value(kPurple));
    EXPECT_EQ(Enchant().activeCrystalImage->sprite, Enchant().crystalsSOArr[kPurple].crystalSprite);
    EXPECT_FALSE(game.h->Click("CrystalPickButton0")) << "the pick buttons are gone";

    // The body is put back in one move instead of walking; the half second gives the table time to
    // notice that the character has left.
    body.SetPosition(away);
    game.h->Step(0.5f);
    EXPECT_FALSE(Enchant().enchantmentTableTab->ActiveSelf()) << "walking away hides the panel";
    EXPECT_FALSE(game.h->Find("EnchantTableOpenButton")) << "and the button that opens it";
}
