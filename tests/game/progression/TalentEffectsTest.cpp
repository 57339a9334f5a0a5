// The talents as the other features read them: which owned box answers, and the effects on the
// cooldowns, the healing items and the range attack, in the real game scene.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/TalentsManager.h"
#include "harness/PlayedGame.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;

namespace {

/// Owns exactly the boxes of `sector` that grant `bonus` (every other box of every tree unowned).
void Own(TalentsSectorType sector, TalentBonusType bonus) {
    // Needs a running game. The boxes are written directly, past the level and tier rules of
    // BuyTalent, so a test can own a talent at whatever level its character has.
    TalentsManager& talents = *TalentsManager::instance;
    // Pointers to the manager's own lists; copies would take the change and leave the game as it
    // was.
    const std::pair<TalentsSectorType, std::vector<TalentBox>*> trees[] = {
        {TalentsSectorType::Range, &talents.rangeTalentsBox},
        {TalentsSectorType::Melee, &talents.meleeTalentsBox},
        {TalentsSectorType::General, &talents.generalTalentsBox},
    };
    for (const auto& [tree, boxes] : trees) {
        // The whole condition is assigned, so boxes that do not match are cleared as well. A
        // second call therefore replaces the talent of the first instead of adding to it.
        for (TalentBox& box : *boxes) box.isUnlocked = tree == sector && box.bonusType == bonus;
    }
}

}  // namespace

TEST(Talents, OnlyAnOwnedBoxOfTheAskedSectorAnswers) {
    game::test::PlayedGame game;
    TalentsManager& talents = *TalentsManager::instance;
    // With no boxes loaded the next check would pass without proving anything, so an empty tree
    // stops the test.
    ASSERT_FALSE(talents.generalTalentsBox.empty());
    const TalentBonusType dashHeal = TalentBonusType::UnlockDashHeal_GeneralTier3;
    EXPECT_FALSE(talents.IsSpecificTalentActive(TalentsSectorType::General, dashHeal))
        << "a new game owns none";
    Own(TalentsSectorType::General, dashHeal);
    EXPECT_TRUE(talents.IsSpecificTalentActive(TalentsSectorType::General, dashHeal));
    EXPECT_FALSE(talents.IsSpecificTalentActive(TalentsSectorType::Range, dashHeal)) << "another tree";
    // Another talent of the same tree and tier stays off, so the answer depends on the bonus and
    // not merely on the tree.
    EXPECT_FALSE(talents.IsSpecificTalentActive(TalentsSectorType::General,
                                                TalentBonusType::UnlockDashSpeed_GeneralTier3));
}

TEST(Talents, CooldownTalentsShortenTheirSkillsOnly) {
    game::test::PlayedGame game;
    PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
    const TalentsManager& talents = *TalentsManager::instance;
    using Skill = PlayerSkillsManager::Skill;
    struct Case {
        TalentsSectorType sector;
        TalentBonusType bonus;
        Skill shortened;
        float by;
    };
    // The reductions are read from the manager, so tuning them leaves the table valid. The dash
    // value is cast because its field is not a float.
    const Case cases[] = {
        {TalentsSectorType::Melee, TalentBonusType::UnlockAS_MeleeTier1, Skill::Melee,
         talents.TimeToReduceFromMeleeCd},
        {TalentsSectorType::Range, TalentBonusType::UnlockAS_RangeTier3, Skill::Range,
         talents.TimeToReduceFromRangeCd},
        {TalentsSectorType::General, TalentBonusType::UnlockReduceDashCD_GeneralTier3, Skill::Dash,
         static_cast<float>(talents.timeToReduceFromDashCD)},
        {TalentsSectorType::General, TalentBonusType::UnlockImpConsumablesCD_GeneralTier2, Skill::Food,
         talents.TimeToReduceFromConsumablesCd},
    };
    // Without talents: the base values less what the character's attack-speed stats take off.
    float base[static_cast<int>(Skill::Count)] = {};
    // Measured before a talent is owned. The attack-speed stats are already part of these values,
    // so the loop below sees only what each talent changes.
    for (int i = 0; i < static_cast<int>(Skill::Count); ++i)
        base[i] = skills.ReturnEffectiveCD(static_cast<Skill>(i));
    for (const Case& c : cases) {
        // A reduction of zero would make the expected and the base value equal, and the row would
        // pass with a talent that does nothing.
        ASSERT_GT(c.by, 0.0f);
        Own(c.sector, c.bonus);
        for (int i = 0; i < static_cast<int>(Skill::Count); ++i) {
            const Skill skill = static_cast<Skill>(i);
            // One talent shortens both consumable cooldowns. The table names only Food, so Potion
            // is added here for that row, while the other rows leave it at its base.
            const bool consumable = c.shortened == Skill::Food && skill == Skill::Potion;
            const float expected = base[i] - (skill == c.shortened || consumable ? c.by : 0.0f);
            EXPECT_FLOAT_EQ(skills.ReturnEffectiveCD(skill), expected)
                << "skill " << i << ", talent " << static_cast<int>(c.bonus);
        }
    }
    // A triggered cooldown runs for the shortened length.
    Own(TalentsSectorType::General, TalentBonusType::UnlockReduceDashCD_GeneralTier3);
    skills.TriggerDashCD();
    // Read straight after the trigger, with no frame stepped, so nothing of the cooldown has run
    // off yet and the full shortened length is still there.
    EXPECT_FLOAT_EQ(skills.RemainingCD(Skill::Dash),
                    skills.dashCD - static_cast<float>(talents.timeToReduceFromDashCD));
    EXPECT_TRUE(skills.isDash);
}

TEST(Talents, TheHealingTalentsAddTheirBonusToFoodAndPotions) {
    using game::test::InventoryTestGame;
    struct Case {
        bool food;
        TalentBonusType bonus;
    };
    // The flag picks the slot, the item and the bonus together, so both kinds pass through the
    // same steps, each in a game of its own.
    for (const Case c : {Case{true, TalentBonusType::UnlockImpRestoreFoodHP_GeneralTier2},
                         Case{false, TalentBonusType::UnlockImpRestorePotionHP_GeneralTier2}}) {
        InventoryTestGame game;
        const TalentsManager& talents = *TalentsManager::instance;
        Own(TalentsSectorType::General, c.bonus);
        // Low health leaves room for the whole heal. Close to full health a limit could cut it off
        // and hide the bonus.
        PlayerMovement::instance->playerHealth = 20.0f;
        const int code = c.food ? 30 : 10;  // an apple, a small health potion
        InventorySlot& slot = c.food ? game.Food(0) : game.Potion(0);
        game.Put(slot, code, 2);
        // UseItem takes no slot, so the right one must be selected first.
        game.Select(slot);
        game.Inv().UseItem();
        const int bonus = c.food ? talents.hpBonusForFood : talents.hpBonusForPotion;
        ASSERT_GT(bonus, 0);
        EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 20.0f + game.Def(code).itemHP + bonus)
            << (c.food ? "food" : "potion");
    }
}

TEST(Talents, TheProjectileSpeedTalentSpeedsUpTheRangeAttack) {
    game::test::PlayedGame game;
    PlayerMovement& player = *PlayerMovement::instance;
    // Fires one arrow and returns its horizontal speed. The character is turned to face right
    // first, so the speed lies in x and is positive.
    auto fire = [&] {
        player.lastMoveX = 1.0f;
        player.lastMoveY = 0.0f;
        player.PlayerRangeAttack();
        game.h->StepFrames(1);
        // The clone is sought under both names, so the test does not depend on whether the suffix
        // is kept.
        SceneObject* arrow = game.h->Find("Arrow(Clone)");
        if (!arrow) arrow = game.h->Find("Arrow");
        // A lambda that returns a value cannot use ASSERT, so a missing arrow is reported here and
        // the speed falls back to 0.
        EXPECT_NE(arrow, nullptr);
        const float speed = arrow ? arrow->GetComponent<Rigidbody2D>()->Velocity().x : 0.0f;
        // Removed so that the second shot's lookup cannot find the first arrow and measure the old
        // speed.
        if (arrow) Destroy(arrow);
        game.h->Step(2.0f);  // the cooldown and the attack are over
        return speed;
    };
    // The plain shot has to come before Own, as it is the base to which the talent's speed is
    // added.
    const float plain = fire();
    Own(TalentsSectorType::Range, TalentBonusType::UnlockProjSpeed_RangeTier3);
    EXPECT_FLOAT_EQ(fire(), plain + TalentsManager::instance->projSpeed);
}
