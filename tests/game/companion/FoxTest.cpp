// The fox companion in the running game: feeding it and using its abilities (refused at home,
// without energy, with the bonus already running), how it trails the player over simulated
// time, its fades, its lock, and what a restart keeps.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/UISystem.h"
#include "game/companion/FoxAbilities.h"
#include "game/companion/FoxDesignSO.h"
#include "game/companion/FoxMovement.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/upkeep/ConsBonusesManager.h"
#include "tests/engine/storage/TempDir.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// The snack table further down pairs these codes with snack numbers: 1 is kTreat, 2 is kBiscuit, 3
// is kBone. The movement tests take kFrame as the length of one StepFrames step.
constexpr int kTreat = 9500;
constexpr int kBiscuit = 9501;
constexpr int kBone = 9502;
constexpr float kFrame = 1.0f / 60.0f;

// Looks the instance up on each call instead of keeping a reference, because the tests build
// several games one after another. It is dereferenced unchecked, so a game must be running.
FoxAbilities& Abilities() {
    return *FoxAbilities::instance;
}
FoxMovement& Fox() {
    return *FoxMovement::instance;
}
ConsBonusesManager& Bonuses() {
    return *ConsBonusesManager::instance;
}

Vec3 PlayerAt() {
    return PlayerMovement::instance->transform().Position();
}
Vec3 FoxAt() {
    return Fox().transform().Position();
}
float Distance() {
    return (PlayerAt() - FoxAt()).Length();
}
/// Puts the fox `offset` away from where the player stands (the fox moves by code alone).
void PutFox(Vec2 offset) {
    const Vec3 at = PlayerAt();
    Fox().transform().SetPosition({at.x + offset.x, at.y + offset.y, 0.0f});
}
// Reads the flag that drives the animation, not a change of position. Tests that care about real
// movement compare positions as well.
bool FoxWalks() {
    return Fox().GetComponent<Animator>()->GetBool("isMoving");
}
float FoxAlpha() {
    return Fox().GetComponent<SpriteRenderer>()->color.a;
}
// Follows the marker object, so a test that moves homePos moves this result too.
Vec3 FoxHome() {
    return Fox().homePos->transform().Position();
}

/// The saved game and what the player holds, checked around a refused action.
struct Snapshot {
    // Energy is taken both from memory and from the store, so an action that changes just one of
    // them still shows up as a difference.
    int energy, stored, treats, bones;
    float health;
    bool anyBonus;
    // The number of running bonuses is reduced to yes or no, which is enough where a game starts a
    // case with none running. Biscuits are not counted, so a case that feeds one would need a
    // further field.
    static Snapshot Take(InventoryTestGame& game) {
        return {Abilities().curEnergyAmount,
                game.Store().GetInt("PetEnergyAmount"),
                InventoryTestGame::Inv().ReturnItemQuantityByItemCode(kTreat),
                InventoryTestGame::Inv().ReturnItemQuantityByItemCode(kBone),
                PlayerMovement::instance->playerHealth,
                Bonuses().totalActiveConsumablesBuff > 0};
    }
    // The defaulted comparison covers every field, so a field added to the struct is compared
    // without further work. Health is compared exactly, which suits a refusal that must not touch
    // it.
    bool operator==(const Snapshot&) const = default;
};

/// A continuing game whose fox is unlocked and following, with `energy`.
struct FoxGame : InventoryTestGame {
    // The base constructor has to bring the game up before the body can reach the fox. Energy is
    // saved as well as set, so memory and store agree from the start, and stayHome is cleared
    // because a new game begins with the fox at home.
    explicit FoxGame(int energy = 100, KeyValueStore* store = nullptr) : InventoryTestGame(store) {
        Abilities().UpdateIsPetSkillsUnlockedState(true);
        Abilities().curEnergyAmount = energy;
        Abilities().SavePetEnergyAmount();
        Fox().stayHome = false;
    }
};

}  // namespace

TEST(FoxAbilities, RefusalsSpendNothing) {
    struct Case {
        const char* what;
        bool stayHome;
        int energy;
        std::function<void()> act;
        const char* alert;
    };
    // Returns a closure that holds the skill by value, since it runs long after this call has
    // returned. Abilities() is resolved only when the closure runs, which matters because the
    // cases are built before any game exists.
    const auto use = [](FoxSkill skill) {
        return [skill] {
            Abilities().SelectSkill(skill);
            Abilities().UsePetCurrentSkill();
        };
    };
    // Snack 1 is the treat, and the loop puts two treats in the bag, so an empty bag cannot be
    // what causes the refusal.
    const auto feed = [] {
        Abilities().SelectSnack(1);
        Abilities().FeedFox();
    };
    // Each case leaves a single reason to refuse. Feeding at home, for example, uses energy 50, so
    // that full energy is not the cause, while the heal at home has 100, so that its cost is
    // covered.
    const Case cases[] = {
        {"feeding a fox at home", true, 50, feed, "Alerts.YouNeedPetToFollowYou"},
        {"a heal from a fox at home", true, 100, use(FoxSkill::Heal), "Alerts.YouNeedPetToFollowYou"},
        {"a bonus from a fox at home", true, 100, use(FoxSkill::MeleeAP), "Alerts.YouNeedPetToFollowYou"},
        {"a heal without energy", false, 0, use(FoxSkill::Heal), "Alerts.NotEnoughPetEnergy"},
        {"a bonus one short of its cost", false, -1, use(FoxSkill::RangeAS), "Alerts.NotEnoughPetEnergy"},
        {"no ability picked", false, 100, [] { Abilities().UsePetCurrentSkill(); }, "Alerts.PickASkillFirst"},
        {"no snack picked", false, 50, [] { Abilities().FeedFox(); }, "Alerts.PickFoodType"},
    };
    for (const Case& c : cases) {
        // A new game per case matters for the last two: they count on no skill and no snack having
        // been picked yet, and a selection or alert left by an earlier case would spoil them.
        FoxGame game;
        // Energy -1 stands for one point short of the ability's cost.
        Abilities().curEnergyAmount = c.energy < 0 ? Abilities().rangeEnergyCost - 1 : c.energy;
        // The constructor stored 100, so the case's own amount is saved again. Otherwise an action
        // that merely re-saved unchanged energy would look like a change in the snapshot.
        Abilities().SavePetEnergyAmount();
        Fox().stayHome = c.stayHome;
        // A hurt player, so that the heal cases cannot be turned down for full health.
        PlayerMovement::instance->playerHealth = 40.0f;
        InventoryTestGame::Add(kTreat, 2);
        // Taken after all the setup and just before the action, so the comparison sees nothing but
        // what the action did.
        const Snapshot before = Snapshot::Take(game);

        c.act();
        EXPECT_TRUE(InventoryTestGame::Alerted(c.alert)) << c.what << ": " << InventoryTestGame::Alert();
        EXPECT_EQ(Snapshot::Take(game), before) << c.what;
    }
}

TEST(FoxAbilities, ASnackFillsEnergyUpToTheFullAmountAndUsesUpExactlyOne) {
    struct Case {
        const char* what;
        // `snack` is the number picked in the panel, while `code` is the item it uses up. The two
        // must belong together, or the held count would be checked on the wrong item.
        int energy, snack, code, held;
        int energyAfter, heldAfter;
        const char* alert;  // nullptr: fed
    };
    // The panel tests below show a bone giving 15 (60 to 75) and a treat 5 (50 to 55). A bone at
    // 90 would therefore reach 105 and a treat at 99 would reach 104, and both must end at 100
    // while still using up one snack.
    const Case cases[] = {
        {"a bone at 90 stops at 100", 90, 3, kBone, 2, 100, 1, nullptr},
        {"a biscuit at 40", 40, 2, kBiscuit, 1, 50, 0, nullptr},
        {"a treat at 99 stops at 100", 99, 1, kTreat, 3, 100, 2, nullptr},
        {"full energy keeps the snack", 100, 3, kBone, 2, 100, 2, "Alerts.PetEnergyIsFull"},
        {"no bones in the bag", 20, 3, kBone, 0, 20, 0, "Alerts.OutOfFoxBiscuits"},
        {"no treats in the bag", 20, 1, kTreat, 0, 20, 0, "Alerts.OutOfFoxTreats"},
    };
    for (const Case& c : cases) {
        FoxGame game(c.energy);
        // With nothing held the item is never added, which leaves the bag empty for the two
        // refusals that need it.
        if (c.held) InventoryTestGame::Add(c.code, c.held);
        Abilities().SelectSnack(c.snack);
        Abilities().FeedFox();
        EXPECT_EQ(Abilities().curEnergyAmount, c.energyAfter) << c.what;
        EXPECT_EQ(game.Store().GetInt("PetEnergyAmount"), c.energyAfter) << c.what << ": stored";
        EXPECT_EQ(InventoryTestGame::Inv().ReturnItemQuantityByItemCode(c.code), c.heldAfter) << c.what;
        if (c.alert) {
            EXPECT_TRUE(InventoryTestGame::Alerted(c.alert)) << c.what << ": " << InventoryTestGame::Alert();
        }
    }
}

TEST(FoxAbilities, AnAttackBonusRunsAsAConsumableBonusAndEnds) {
    FoxGame game(100);
    // Costs, durations and bonus amounts are read from the running fox, so retuning the design
    // data does not break these expectations.
    const FoxAbilities& fox = Abilities();
    Abilities().SelectSkill(FoxSkill::MeleeAP);
    Abilities().UsePetCurrentSkill();
    EXPECT_EQ(fox.curEnergyAmount, 100 - fox.meleeEnergyCost);
    EXPECT_EQ(game.Store().GetInt("PetEnergyAmount"), 100 - fox.meleeEnergyCost);
    // Asserted rather than expected, because the value checked next means something only while the
    // bonus is running.
    ASSERT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::MeleeAttackPower));
    EXPECT_FLOAT_EQ(Bonuses().ReturnBonusValue(ConsumableBonusType::MeleeAttackPower),
                    static_cast<float>(fox.meleeAPBonusAmount));

    // A second one while it runs is refused and costs nothing.
    InventoryTestGame::ClearAlert();
    // No skill is selected again: the choice survives a use, as the melee alert expected next
    // confirms.
    Abilities().UsePetCurrentSkill();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.MeleeAPBuffAlreadyActive")) << InventoryTestGame::Alert();
    EXPECT_EQ(fox.curEnergyAmount, 100 - fox.meleeEnergyCost);

    // Half a second beyond the duration keeps the check clear of the exact moment of expiry.
    game.h->Step(static_cast<float>(fox.meleeAPDuration) + 0.5f);
    EXPECT_FALSE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::MeleeAttackPower))
        << "it ran out";
}

TEST(FoxAbilities, BonusesFromElsewhereBlockTheSameKindAndTheFourth) {
    FoxGame game(100);
    // A potion's melee power bonus is running.
    Bonuses().EnableConsBuff(ConsumableBonusType::MeleeAttackPower, 60, 5);
    Abilities().SelectSkill(FoxSkill::MeleeAP);
    Abilities().UsePetCurrentSkill();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.MeleeAPBuffAlreadyActive")) << InventoryTestGame::Alert();
    EXPECT_EQ(Abilities().curEnergyAmount, 100);

    // With the melee bonus above, these two bring the running bonuses to three. Range power is not
    // among them, so the next refusal can come only from the limit on how many run at once, not
    // from the rule against two of a kind.
    Bonuses().EnableConsBuff(ConsumableBonusType::SellPriceBonus, 60, 2);
    Bonuses().EnableConsBuff(ConsumableBonusType::BuyPriceBonus, 60, 2);
    InventoryTestGame::ClearAlert();
    Abilities().SelectSkill(FoxSkill::RangeAP);
    Abilities().UsePetCurrentSkill();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.MaxConsumablesBuffs")) << InventoryTestGame::Alert();
    EXPECT_EQ(Abilities().curEnergyAmount, 100);
    EXPECT_FALSE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::RangeAttackPower));
}

TEST(FoxAbilities, TheHealHelpsOnlyAHurtPlayer) {
    FoxGame game(100);
    HealthBar& health = *HealthBar::instance;
    PlayerMovement::instance->playerHealth = health.maxHealth;
    Abilities().SelectSkill(FoxSkill::Heal);
    Abilities().UsePetCurrentSkill();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.YouHealthIsAlreadyFull")) << InventoryTestGame::Alert();
    EXPECT_EQ(Abilities().curEnergyAmount, 100);

    // The exact sum expected below needs room for the whole heal, so 20 plus hpBonus must not
    // exceed the maximum health. The heal chosen above is still selected.
    PlayerMovement::instance->playerHealth = 20.0f;
    Abilities().UsePetCurrentSkill();
    EXPECT_FLOAT_EQ(PlayerMovement::instance->playerHealth, 20.0f + static_cast<float>(Abilities().hpBonus));
    EXPECT_EQ(Abilities().curEnergyAmount, 100 - Abilities().hpBonusEnergyCost);
    EXPECT_EQ(game.Store().GetInt("PetEnergyAmount"), 100 - Abilities().hpBonusEnergyCost);
}

TEST(FoxMovement, EachDistanceHasItsSpeed) {
    struct Case {
        const char* what;
        float distance;  // west of the player
        float speed;     // the step taken toward the player per second; 0: stands
    };
    // Must exist before the table is built, since the distances and speeds in it come from the
    // running fox.
    FoxGame probe;
    const float max = Fox().chaseMaxRange, min = Fox().chaseMinRange;
    const float walk = Fox().normalSpeed, run = Fox().chaseSpeed;
    const Case cases[] = {
        {"between the ranges it walks", (min + max) / 2, walk},
        {"at exactly the maximum it still walks", max, walk},
        {"a little farther it runs", max + 0.05f, run},
        {"closer than the minimum it stands", min - 0.1f, 0.0f},
    };
    // All cases share one game, and PutFox sets a fresh gap each time. The order also shows that
    // the speed falls back to walking after the running case.
    for (const Case& c : cases) {
        PutFox({-c.distance, 0.0f});
        probe.h->StepFrames(1);
        // The fox moves straight toward the player, so the shrinking of the gap in one frame is
        // its step: a speed of 3, for instance, would close 0.05.
        EXPECT_NEAR(c.distance - Distance(), c.speed * kFrame, 1e-3f) << c.what;
        // A standing fox is expected to hold the walking speed, not zero, so movementSpeed alone
        // cannot tell whether it moves. The gap and the animator flag settle that.
        EXPECT_FLOAT_EQ(Fox().movementSpeed, c.speed == 0.0f ? walk : c.speed) << c.what;
        EXPECT_EQ(FoxWalks(), c.speed > 0.0f) << c.what;
    }
}

TEST(FoxMovement, AFollowingFoxCatchesUpAndStopsBesideThePlayer) {
    FoxGame game;
    PutFox({-8.0f, 0.0f});
    bool ran = false;
    float seconds = 0.0f;
    // The second condition lets the loop begin, because the walking flag may not be set until a
    // first frame has run.
    while (FoxWalks() || seconds == 0.0f) {
        game.h->StepFrames(1);
        seconds += kFrame;
        // Remembers running once it is seen, since the speed has dropped to walking by the time
        // the loop ends.
        ran = ran || Fox().movementSpeed == Fox().chaseSpeed;
        // Bounds the loop, so a fox that never halts fails the test instead of hanging it.
        ASSERT_LT(seconds, 5.0f) << "the fox never stopped";
    }
    EXPECT_TRUE(ran) << "left far behind, it ran";
    EXPECT_LT(Distance(), Fox().chaseMinRange);
    // The fox stops on the first frame that finds it inside the minimum range, so it can be at
    // most one walking step deeper than that. The small extra term absorbs rounding.
    EXPECT_GT(Distance(), Fox().chaseMinRange - Fox().normalSpeed * kFrame - 1e-3f);
    // Running to the maximum range, then walking to the minimum.
    const float expected = (8.0f - Fox().chaseMaxRange) / Fox().chaseSpeed +
                           (Fox().chaseMaxRange - Fox().chaseMinRange) / Fox().normalSpeed;
    // Speed changes and the stop happen only on whole frames, so the measured time may differ a
    // little from the formula. Three frames are 0.05 seconds: a computed 2.00 accepts 1.95 to
    // 2.05.
    EXPECT_NEAR(seconds, expected, 3 * kFrame);
    game.h->Step(1.0f);
    EXPECT_FALSE(FoxWalks()) << "and stays standing";
}

TEST(FoxMovement, StayingHomeFadesTheFoxHomeWhereItStandsStill) {
    FoxGame game;
    PutFox({-2.0f, 0.0f});
    game.h->StepFrames(1);
    // Set by hand in place of walking the player up to the fox.
    Fox().inRange = true;
    Fox().ChooseStayHome();
    game.h->Step(0.5f);
    EXPECT_LT(FoxAlpha(), 0.9f) << "fading out";
    // Brings the total to 1.05 seconds, just past the one-second fade-out at whose end the fox is
    // moved. The further second below completes the fade-in.
    game.h->Step(0.55f);
    EXPECT_EQ(FoxAt(), FoxHome()) << "at home after a second";
    game.h->Step(1.0f);
    EXPECT_FLOAT_EQ(FoxAlpha(), 1.0f) << "faded back in";
    EXPECT_EQ(FoxAt(), FoxHome());
    EXPECT_FALSE(FoxWalks());
}

TEST(FoxMovement, AJourneyFadesTheFoxOutAndInAtItsPoint) {
    FoxGame game;
    const Vec3 start = FoxAt();
    Fox().stayHome = true;  // so that the walk does not move it meanwhile
    // The home marker and the teleport target get the same spot, so a fox that is staying home has
    // no other place to be when the fade ends.
    Fox().homePos->transform().SetPosition({start.x + 10.0f, start.y + 3.0f, 0.0f});
    Fox().teleportToHomePos = {start.x + 10.0f, start.y + 3.0f};
    Fox().TeleportToHomePos();
    game.h->Step(0.5f);
    // The fade-out takes one second, so halfway through about half the alpha is left.
    EXPECT_NEAR(FoxAlpha(), 0.5f, 0.1f);
    game.h->Step(0.55f);
    EXPECT_EQ(FoxAt(), (Vec3{start.x + 10.0f, start.y + 3.0f, 0.0f}));
    // Only about 0.05 seconds of the fade-in have passed by now, so the alpha is still close to
    // zero.
    EXPECT_LT(FoxAlpha(), 0.2f) << "appears there faded out";
    game.h->Step(1.0f);
    EXPECT_FLOAT_EQ(FoxAlpha(), 1.0f);
}

TEST(FoxMovement, TheQuestionIsRefusedFarAwayThenWhileLocked) {
    // The plain inventory game is used because FoxGame would unlock the skills, and this test
    // needs them locked.
    InventoryTestGame game;
    ASSERT_TRUE(FoxMovement::instance) << "the fox lives on the home island";
    ASSERT_FALSE(Abilities().isPetSkillsUnlocked);
    Fox().inRange = false;
    // The fox is both out of range and locked here, so the expected alert also fixes the order of
    // the checks: distance comes before the lock.
    Fox().OpenFollowQuestionTab();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.YouAreTooFarAway")) << InventoryTestGame::Alert();

    InventoryTestGame::ClearAlert();
    Fox().inRange = true;
    Fox().OpenFollowQuestionTab();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.CompleteNashisQuests")) << InventoryTestGame::Alert();
    EXPECT_FALSE(Fox().followTab->ActiveSelf());
    EXPECT_FALSE(Abilities().openButtonGO->ActiveSelf()) << "no skills button while locked";

    InventoryTestGame::ClearAlert();
    // The skills panel has its own way in, so the lock must be enforced there too and not only on
    // the follow question.
    Abilities().OpenPetSkillsTab();
    EXPECT_TRUE(InventoryTestGame::Alerted("Alerts.CompleteNashisQuests")) << InventoryTestGame::Alert();
    EXPECT_FALSE(Abilities().petSkillsTab->ActiveSelf());
}

TEST(FoxMovement, ALockedFoxWaitsAtHomeAndSaysSoWhenThePlayerComesNear) {
    InventoryTestGame game;
    SceneObject* line = Fox().waitingLineGO.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->ActiveSelf());
    // The player is moved through the physics body, and inRange is left to the game, so this test
    // covers the detection that others bypass by setting the flag.
    Rigidbody2D& body = *PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>();
    const Vec3 home = FoxHome();
    body.SetPosition({home.x, home.y - 0.5f});
    game.h->Step(0.3f);
    EXPECT_TRUE(Fox().inRange);
    EXPECT_TRUE(line->ActiveSelf()) << "the fox tells that it waits";
    EXPECT_TRUE(Fox().bubbleGO->ActiveSelf());
    game.h->Step(2.0f);
    EXPECT_EQ(FoxAt(), home) << "a locked fox stays home";
}

TEST(FoxAbilities, ARestartKeepsEnergyAndUnlockButSendsTheFoxHome) {
    // Declared outside the inner block so that it outlives the first game. The block's end
    // destroys that game before the second one starts on the same data.
    MemoryStore store;
    {
        FoxGame game(55, &store);
        PutFox({-2.0f, 0.0f});
        game.h->Step(0.5f);
        // Confirms the fox really was away before the restart; without it, finding the fox at home
        // later would prove nothing.
        ASSERT_FALSE(Fox().stayHome);
    }
    InventoryTestGame game(&store);
    EXPECT_EQ(Abilities().curEnergyAmount, 55);
    EXPECT_TRUE(Abilities().isPetSkillsUnlocked);
    EXPECT_TRUE(game.h->Find("FoxSkillsButton")->ActiveSelf());
    EXPECT_TRUE(Fox().stayHome) << "every game starts with the fox at home";
    EXPECT_EQ(FoxAt(), FoxHome());
}

// A player's session with the fox unlocked: walk up to it, ask it to follow, walk away and see
// it trail along, feed it a snack from the panel and use an ability.
TEST(FoxCompanion, APlayerTakesTheFoxAlongFeedsItAndUsesAnAbility) {
    MemoryStore store;
    // Written before the game is built, so unlock and energy arrive through loading, as in a real
    // saved game, and not through the fox's methods.
    store.SetInt("IsPetSkillsUnlocked", 1);
    store.SetInt("PetEnergyAmount", 60);
    InventoryTestGame game(&store);
    InventoryTestGame::Add(kBone, 1);
    Rigidbody2D& body = *PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>();
    const Vec3 home = FoxHome();

    // Walk up to the fox from a few steps south of it.
    body.SetPosition({home.x, home.y - 4.0f});
    game.h->Step(0.2f);
    game.h->HoldKey(Key::W, true);
    // Walks in steps of 0.1 seconds, for four seconds at most, and stops as soon as the fox is in
    // range so that the player does not walk past it.
    for (int i = 0; i < 40 && !Fox().inRange; ++i) game.h->Step(0.1f);
    game.h->HoldKey(Key::W, false);
    ASSERT_TRUE(Fox().inRange);
    EXPECT_FALSE(Fox().waitingLineGO->ActiveSelf()) << "an unlocked fox does not wait";
    game.h->Step(0.3f);
    // The clicks are asserted because each later step depends on the one before; a missed button
    // would otherwise cause a string of misleading failures.
    ASSERT_TRUE(game.h->Click("FoxBubble"));
    game.h->Step(0.2f);
    ASSERT_TRUE(game.h->Click("FoxFollowButton"));
    EXPECT_FALSE(Fox().stayHome);

    // Walk south for two seconds: the fox trails along and ends beside the player.
    game.h->HoldKey(Key::S, true);
    game.h->Step(2.0f);
    game.h->HoldKey(Key::S, false);
    // Checked as soon as the key is released, while the fox is still behind. The pause that
    // follows gives it time to close the gap.
    EXPECT_TRUE(FoxWalks()) << "it trots after the player";
    game.h->Step(2.5f);
    EXPECT_LT(Distance(), Fox().chaseMinRange);
    // South is the negative y direction, so a smaller y means the fox has come along and not
    // merely that the player is near.
    EXPECT_LT(FoxAt().y, home.y - 3.0f) << "it left its home";

    // The panel from the HUD: feed a golden bone, then the melee power bonus.
    ASSERT_TRUE(game.h->Click("FoxSkillsButton"));
    game.h->Step(0.5f);
    ASSERT_TRUE(Abilities().petSkillsTab->ActiveInHierarchy());
    ASSERT_TRUE(game.h->Click("FoxSnack3"));
    ASSERT_TRUE(game.h->Click("FeedFoxButton"));
    // 60 from the store plus 15 for the bone.
    EXPECT_EQ(Abilities().curEnergyAmount, 75);
    EXPECT_EQ(InventoryTestGame::Inv().ReturnItemQuantityByItemCode(kBone), 0);
    // Choosing a skill only fills in its description; energy is spent by the use button further
    // down.
    ASSERT_TRUE(game.h->Click("FoxSkill1"));
    EXPECT_FALSE(Abilities().skillDescriptionText->text.empty()) << "the ability says what it does";
    ASSERT_TRUE(game.h->Click("UseFoxSkillButton"));
    EXPECT_TRUE(Bonuses().IsSpecificConBonusTypeActive(ConsumableBonusType::MeleeAttackPower));
    // Reads the store itself, so the bonus must have been paid for in the saved data and not just
    // in memory.
    EXPECT_EQ(store.GetInt("PetEnergyAmount"), 75 - Abilities().meleeEnergyCost);
    ASSERT_TRUE(game.h->Click("PetSkillsTabClose"));
    game.h->Step(0.5f);
    EXPECT_FALSE(Abilities().petSkillsTab->ActiveInHierarchy());
}

// The panel without the pointer: the arrows reach a snack and the feed button, Return presses
// them, Escape closes the panel.
TEST(FoxCompanion, TheSkillsPanelIsPlayedWithTheKeys) {
    FoxGame game(50);
    InventoryTestGame::Add(kTreat, 1);
    Fox().inRange = true;
    Abilities().OpenPetSkillsTab();
    game.h->Step(0.5f);
    // Gives an empty string when nothing is selected, so a lost selection fails the comparison
    // instead of dereferencing a null pointer.
    const auto selected = [&game] {
        SceneObject* object = game.h->Runtime().System<UISystem>().CurrentSelected();
        return object ? object->Name() : std::string();
    };
    game.h->PressKey(Key::RightArrow);
    EXPECT_EQ(selected(), "FoxSnack1");
    game.h->PressKey(Key::Return);
    EXPECT_EQ(Abilities().curSelectedPetSnackNum, 1);
    // Allows up to four presses without fixing how many controls lie between the snack and the
    // button. The assertion after it catches a button that was never reached, before Return
    // presses something else.
    for (int i = 0; i < 4 && selected() != "FeedFoxButton"; ++i) game.h->PressKey(Key::RightArrow);
    ASSERT_EQ(selected(), "FeedFoxButton");
    game.h->PressKey(Key::Return);
    EXPECT_EQ(Abilities().curEnergyAmount, 55);
    game.h->PressKey(Key::Escape);
    game.h->Step(0.5f);
    EXPECT_FALSE(Abilities().petSkillsTab->ActiveInHierarchy());
}

TEST(FoxDesignData, ABrokenFileNamesItselfAndTheProblem) {
    struct Breakage {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        // Text the error must contain, here the name of the offending field.
        const char* mentions;
    };
    // Each change spoils one thing in an otherwise valid file, so the error can be traced to that
    // change. The cost of 150 lies above the full energy of 100.
    const std::vector<Breakage> breakages = {
        {"a missing cost", [](nlohmann::json& j) { j["abilities"].erase("meleeEnergyCost"); },
         "meleeEnergyCost"},
        {"a cost above full energy", [](nlohmann::json& j) { j["abilities"]["rangeEnergyCost"] = 150; },
         "rangeEnergyCost"},
        {"an unknown field", [](nlohmann::json& j) { j["movement"]["jumpHeight"] = 2; }, "jumpHeight"},
        {"ranges the wrong way round", [](nlohmann::json& j) { j["movement"]["chaseMinRange"] = 9.0; },
         "chaseMinRange"},
    };
    engine::testing::TempDir dir;
    const std::string real = GameHarness::DataDir() + "/design/fox.json";
    // Shows that the untouched file loads; if it did not, the broken copies could fail for a
    // reason unrelated to their change.
    EXPECT_NO_THROW(FoxDesignSO::Load(real));
    for (const Breakage& b : breakages) {
        // Parsed afresh for every case, so that one breakage does not carry over into the next.
        nlohmann::json json = JsonFile::ParseFile(real);
        b.change(json);
        const std::string file = dir.Write("fox.json", json.dump(2));
        // Caught by hand because the message has to be inspected. The failure inside the block is
        // reached only if loading wrongly succeeds.
        try {
            FoxDesignSO::Load(file);
            ADD_FAILURE() << "loaded: " << b.what;
        } catch (const DataError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(file), std::string::npos) << b.what << ": " << message;
            EXPECT_NE(message.find(b.mentions), std::string::npos) << b.what << ": " << message;
        }
    }
}
