// Healing, damage and death as the player lives them, and the camera that follows and shakes.

#include <gtest/gtest.h>

#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/farming/DungeonCd.h"
#include "game/player/CameraController.h"
#include "game/player/CameraShake.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Plays healing, damage, death and camera motion in a full game started from a prepared store.
// Played writes the character, health and durability into its MemoryStore before it builds the
// harness, because the game loads them as it starts. Tests then act through the HealthBar and
// PlayerMovement instances, let game time pass with Step or StepFrames, and compare player fields,
// interface text and stored values. The store is declared before the harness, so it is destroyed
// after it and the pointer in the options stays valid.
struct Played {
    MemoryStore store;
    std::unique_ptr<GameHarness> h;
    explicit Played(float health = 0.0f, int durability = 0) {
        game::test::StoreCharacter(store);
        // A health of 0 or less leaves the key out, so the game starts from its own value;
        // durability is written even when it is 0.
        if (health > 0.0f) store.SetFloat(SaveKeys::kPlayerHealth, health);
        store.SetInt(SaveKeys::kDurabilityAmount, durability);
        GameHarness::Options options;
        options.store = &store;
        h = std::make_unique<GameHarness>(options);
        h->Step(4.0f);
    }
    PlayerMovement& player() { return *PlayerMovement::instance; }
    HealthBar& bar() { return *HealthBar::instance; }
    /// True when an active text shows exactly this.
    bool Shows(const std::string& wanted) {
        // Whole strings are compared, so a caller must build the label, the separator and the
        // number exactly as shown.
        for (Text* text : h->Runtime().Scenes().FindObjectsOfType<Text>()) {
            if (text->text == wanted) return true;
        }
        return false;
    }
};

}  // namespace

TEST(HealthBar, ShowsTheLoadedHealthAsTextAndFill) {
    Played game(72.5f);
    EXPECT_EQ(game.h->FindComponent<Text>("HPStatsText")->text, "72.5 / 100");
    EXPECT_FLOAT_EQ(game.h->FindComponent<UIImage>("HealthBar")->fillAmount, 0.725f);
}

TEST(HealthBar, HealIsCappedButShowsTheAmountAskedFor) {
    Played game(90.0f);
    // 90 + 30 would be 120, so health stops at 100, while the alert still says 30 and not the 10
    // really gained.
    game.bar().AddHP(30);
    EXPECT_FLOAT_EQ(game.player().playerHealth, 100.0f);
    EXPECT_FLOAT_EQ(game.store.GetFloat(SaveKeys::kPlayerHealth), 100.0f);
    game.h->StepFrames(2);
    EXPECT_TRUE(game.Shows(Localize("AlertsFloating.Restored") + ": 30 HP"));
    EXPECT_EQ(game.h->FindComponent<Text>("HPStatsText")->text, "100 / 100");
}

TEST(HealthBar, HealAtFullHealthChangesAndStoresNothing) {
    Played game(100.0f);
    // With the key gone, even a rewrite of the same 100 would bring it back and be noticed.
    game.store.DeleteKey(SaveKeys::kPlayerHealth);
    game.bar().AddHP(10);
    EXPECT_FALSE(game.store.HasKey(SaveKeys::kPlayerHealth));
    game.h->StepFrames(2);
    EXPECT_FALSE(game.Shows(Localize("AlertsFloating.Restored") + ": 10 HP"));
}

TEST(HealthBar, DamageOfZeroShowsMinusZeroAndChangesNothingElse) {
    Played game(60.0f);
    game.bar().ReduceHP(0);
    game.h->StepFrames(2);
    EXPECT_TRUE(game.Shows("-0"));
    EXPECT_FLOAT_EQ(game.player().playerHealth, 60.0f);
    EXPECT_FALSE(game.player().isDying);
}

TEST(PlayerMovement, DeathBringsTheCharacterHomeAndResetsHealthAndDurability) {
    // A death costs 15 durability and stops at zero: 50 becomes 35, 10 becomes 0 although the
    // alert still says 15, and 0 stays 0 without an alert.
    struct Case {
        int durability;
        int expected;
        bool lossAlert;
    };
    // Worn-out equipment loses nothing more and shows no loss.
    for (const Case c : {Case{50, 35, true}, Case{10, 0, true}, Case{0, 0, false}}) {
        Played game(20.0f, c.durability);
        PlayerMovement& player = game.player();
        Rigidbody2D& body = *player.GetComponent<Rigidbody2D>();
        // About 3.6 units from home; without this move the later distance check would pass even if
        // death moved nobody.
        body.SetPosition(player.playerStartingPosition + Vec2{3.0f, -2.0f});
        game.h->StepFrames(1);

        // 20 - 20 is exactly 0, which is already deadly, and the dying flag is up before any frame
        // runs.
        game.bar().ReduceHP(20);
        game.bar().ReduceHP(20);  // a second hit in the same moment is ignored
        EXPECT_FLOAT_EQ(player.playerHealth, 0.0f);
        EXPECT_TRUE(player.isDying);
        // The steps follow the death in order: at 1.0 s the splash covers the screen, by 1.2 s the
        // character is home with health still 0, and by 4.2 s health, durability and the flag are
        // settled.
        game.h->Step(1.0f);
        EXPECT_TRUE(game.h->Find("SplashImage")->ActiveInHierarchy()) << "the splash covers the screen";
        game.h->Step(0.2f);
        EXPECT_NEAR((body.Position() - player.playerStartingPosition).Length(), 0.0f, 0.05f)
            << "home after 1.1 s";
        EXPECT_FLOAT_EQ(player.playerHealth, 0.0f);
        game.h->Step(3.0f);
        EXPECT_FLOAT_EQ(player.playerHealth, 25.0f);
        EXPECT_EQ(game.Shows(Localize("Alerts.SufferDurabilityLoss") + ": 15"), c.lossAlert)
            << "durability " << c.durability;
        EXPECT_EQ(PlayerStatsManager::instance->durabilityAmount, c.expected);
        EXPECT_EQ(game.store.GetInt(SaveKeys::kDurabilityAmount), c.expected);
        EXPECT_FALSE(player.isDying);
        EXPECT_EQ(game.h->FindComponent<Text>("HPStatsText")->text, "25 / 100");
    }
}

TEST(PlayerMovement, DeathStartsTheDungeonCooldownWhenTheGameHasOne) {
    Played game(20.0f, 50);
    DungeonCd& cooldown =
        game.h->Runtime().Scenes().ActiveScene()->CreateObject("DungeonCdForTest").AddComponent<DungeonCd>();
    // Half an hour is 1,800,000 ms, so the few seconds played here cannot use it up before Ready
    // is asked.
    cooldown.msToWait = 30 * 60 * 1000.0f;
    game.h->StepFrames(1);
    // Makes sure that the cooldown started by the death is the one created here.
    ASSERT_EQ(DungeonCd::instance.Get(), &cooldown);
    EXPECT_FALSE(game.store.HasKey(SaveKeys::kLastTimeClicked));

    game.bar().ReduceHP(20);
    game.h->Step(1.2f);
    EXPECT_FALSE(game.store.HasKey(SaveKeys::kLastTimeClicked)) << "not before the character is home";
    game.h->Step(3.0f);
    // The exact match needs Ticks to give the same value now as when the stamp was written during
    // the step.
    EXPECT_EQ(game.store.GetString(SaveKeys::kLastTimeClicked), std::to_string(game.h->Clock().Ticks()));
    EXPECT_FALSE(cooldown.Ready());
}

TEST(CameraController, FollowsSmoothlyAndJumpsOnATeleport) {
    Played game;
    SceneObject& rig = *game.h->Find("Main Camera");
    PlayerMovement& player = game.player();
    game.h->HoldKey(Key::RightArrow, true);
    game.h->Step(1.0f);
    game.h->HoldKey(Key::RightArrow, false);
    // Walking right puts the character at the larger x, so a camera that trails gives a positive
    // difference.
    const float lag = player.transform().Position().x - rig.transform().Position().x;
    EXPECT_GT(lag, 0.05f) << "the camera trails a walking character";
    game.h->Step(4.0f);
    EXPECT_NEAR(rig.transform().Position().x, player.transform().Position().x, 0.05f) << "and catches up";
    EXPECT_FLOAT_EQ(rig.transform().Position().z, -10.0f);

    // Smoothing could not close a jump of 8 by 4 units in one frame to within 0.001, so the camera
    // must have been placed directly.
    player.GetComponent<Rigidbody2D>()->SetPosition(player.playerStartingPosition + Vec2{-8.0f, 4.0f});
    game.h->StepFrames(1);
    EXPECT_NEAR(rig.transform().Position().x, player.transform().Position().x, 0.001f);
    EXPECT_NEAR(rig.transform().Position().y, player.transform().Position().y, 0.001f);
}

TEST(CameraShake, ShakesWithinItsMagnitudeThenComesBackToRest) {
    Played game;
    CameraShake& shake = *CameraShake::instance;
    const Vec3 rest = shake.transform().LocalPosition();
    // The sequence runs on the player, not on the camera object, and is given 0.15 s and a largest
    // offset of 0.075 per axis.
    game.player().StartSequence(shake.Shake(0.15f, 0.075f));
    bool moved = false;
    // Eight frames at 60 per second are about 0.13 s, inside the shake; the three after the loop
    // bring it to about 0.18 s, past its end.
    for (int i = 0; i < 8; ++i) {
        const Vec3 offset = shake.transform().LocalPosition() - rest;
        EXPECT_LE(std::abs(offset.x), 0.075f);
        EXPECT_LE(std::abs(offset.y), 0.075f);
        moved = moved || offset.x != 0.0f;
        game.h->StepFrames(1);
    }
    EXPECT_TRUE(moved);
    game.h->StepFrames(3);
    // Compared without tolerance: the shake must put back the original position itself, not merely
    // fade close to it.
    EXPECT_EQ(shake.transform().LocalPosition().x, rest.x);
    EXPECT_EQ(shake.transform().LocalPosition().y, rest.y);
}
