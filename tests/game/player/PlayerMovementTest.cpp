// The character under the player's hands: held keys, gamepad buttons, walking and dashing,
// Escape and Q around the splash, and the facing the projectiles follow.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/DataError.h"
#include "engine/input/InputActionLoader.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/KeyValueStore.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerControlls.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/player/Projectile.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Drives the character with held keys, injected gamepad buttons and direct calls, then checks
// flags, positions, animation states and projectiles. Played adds the player and its flat position
// to PlayedGame, while the splash test builds its own harness so that it can act before the fade
// is over. Held keys and injected buttons take effect as frames are stepped, whereas a direct call
// such as PlayerAttack changes the player's state at once.
constexpr float kFrame = 1.0f / 60.0f;

/// A returning player (no intro), past the splash fade.
GameHarness::Options Returning(KeyValueStore* store = nullptr) {
    GameHarness::Options options;
    options.store = store;
    return options;
}

using game::test::StoreCharacter;

struct Played : game::test::PlayedGame {
    PlayerMovement& player() { return *PlayerMovement::instance; }
    Vec2 position() {
        const Vec3 p = player().transform().Position();
        return {p.x, p.y};
    }
};

}  // namespace

TEST(PlayerMovement, HeldAttackKeyRepeatsAsSoonAsTheCooldownAllows) {
    Played game;
    PlayerSkillsManager& skills = *PlayerSkillsManager::instance;
    game.h->HoldKey(Key::E, true);
    std::vector<float> starts;
    bool wasAttacking = false;
    // 150 frames are 2.5 s, in which at least three swings must begin to give two gaps to compare.
    for (int frame = 0; frame < 150; ++frame) {
        game.h->StepFrames(1);
        const bool attacking = game.player().isAttacking;
        // Only the change from idle to attacking counts, so a swing lasting many frames is
        // recorded once.
        if (attacking && !wasAttacking) starts.push_back(frame * kFrame);
        wasAttacking = attacking;
    }
    ASSERT_GE(starts.size(), 3u);
    // The cooldown (longer than the swing) decides the rhythm; the key is never released.
    const float gap = std::max(skills.meleeCD, game.player().attackTime);
    // Two and a half frames, about 0.04 s, absorb the rounding of each start to a whole frame.
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], gap, 2.5f * kFrame);
}

TEST(PlayerMovement, DashDuringAnAttackStartsItsCooldownButMovesOnlyAfterTheSwing) {
    Played game;
    game.h->HoldKey(Key::RightArrow, true);
    // Lets the held key reach the movement before the attack begins.
    game.h->StepFrames(1);
    game.player().PlayerAttack();
    game.player().PlayerDash();
    // isDash tells that the cooldown runs and isDashing that the character is in the dash; here
    // the first is set although nothing has moved yet.
    EXPECT_TRUE(PlayerSkillsManager::instance->isDash);
    const Vec2 before = game.position();
    game.h->Step(0.3f);  // still swinging
    EXPECT_NEAR(game.position().x, before.x, 0.01f);
    game.h->Step(0.3f);  // swing over: the waiting dash moves
    EXPECT_GT(game.position().x, before.x + 0.3f);
}

TEST(PlayerMovement, WalksAtItsSpeedAndNoFasterDiagonally) {
    struct Case {
        std::vector<Key> keys;
        float expectedDistance;  // world units in one second at 135 x 0.02
    };
    // Both cases expect 135 x 0.02 = 2.7. Adding the two axes unscaled would give about 3.8 on the
    // diagonal, far outside the tolerance of 0.15.
    const Case cases[] = {{{Key::RightArrow}, 2.7f}, {{Key::UpArrow, Key::RightArrow}, 2.7f}};
    for (const Case& c : cases) {
        Played game;
        for (Key key : c.keys) game.h->HoldKey(key, true);
        // The walk is already under way when the measured second starts.
        game.h->StepFrames(2);
        const Vec2 from = game.position();
        game.h->Step(1.0f);
        const Vec2 moved = game.position() - from;
        EXPECT_NEAR(moved.Length(), c.expectedDistance, 0.15f);
    }
}

TEST(PlayerMovement, GamepadButtonFiresItsActionOncePerPress) {
    Played game;
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    input.InjectGamepadButton(1, GamepadButton::West, true);  // dash
    game.h->StepFrames(1);
    EXPECT_TRUE(game.player().isDashing);
    game.h->Step(3.0f);  // held well past the cooldown: no second dash
    EXPECT_FALSE(game.player().isDashing);
    // The cooldown is over, so it is the button still being held, not a refusal, that prevents
    // another dash.
    EXPECT_FALSE(PlayerSkillsManager::instance->isDash);
    input.InjectGamepadButton(1, GamepadButton::West, false);
    // The release has to be seen in a frame of its own, or the next press would look like the same
    // long hold.
    game.h->StepFrames(2);
    input.InjectGamepadButton(1, GamepadButton::West, true);
    game.h->StepFrames(1);
    EXPECT_TRUE(game.player().isDashing);
}

TEST(PlayerMovement, EscapeAndQAreIgnoredWhileTheSplashShows) {
    MemoryStore store;
    StoreCharacter(store);
    GameHarness h(Returning(&store));
    // Both keys close every panel; the open inventory shows whether they acted.
    InventoryManager& inventory = *InventoryManager::instance;
    h.Step(1.0f);  // the splash is fading out
    // Opened by a direct call, so the test does not depend on a key working during the splash.
    inventory.OpenInventory();
    h.PressKey(Key::Escape);
    h.PressKey(Key::Q);
    EXPECT_TRUE(inventory.isInventoryTab());

    h.Step(3.0f);
    for (Key key : {Key::Escape, Key::Q}) {
        // Opened again for each key, since the key before has closed it.
        inventory.OpenInventory();
        ASSERT_TRUE(inventory.isInventoryTab());
        h.PressKey(key);
        EXPECT_FALSE(inventory.isInventoryTab()) << "key " << static_cast<int>(key);
    }
}

TEST(PlayerMovement, RangeAttackBeforeAnyMovementFiresAStillProjectile) {
    Played game;
    game.player().PlayerRangeAttack();
    game.h->StepFrames(1);
    Projectile* shot = game.h->FindObjectOfType<Projectile>();
    ASSERT_NE(shot, nullptr);
    // The projectile takes its velocity from the last movement values, which are still zero when
    // nobody has walked.
    EXPECT_EQ(shot->GetComponent<Rigidbody2D>()->Velocity().Length(), 0.0f);
}

TEST(PlayerMovement, ProjectileFliesAlongTheFacingVelocity) {
    Played game;
    game.h->HoldKey(Key::UpArrow, true);
    game.h->Step(0.5f);
    game.h->HoldKey(Key::UpArrow, false);
    game.h->StepFrames(2);
    // The facing keeps the last walking velocity, 2.7 and not 1, after the key is released. The
    // shot is therefore projSpeed x 2.7 fast, and pointing straight up gives it a rotation of 90
    // degrees.
    EXPECT_NEAR(game.player().lastMoveY, 2.7f, 0.01f);
    game.player().PlayerRangeAttack();
    Projectile* shot = game.h->FindObjectOfType<Projectile>();
    ASSERT_NE(shot, nullptr);
    const Vec2 velocity = shot->GetComponent<Rigidbody2D>()->Velocity();
    EXPECT_NEAR(velocity.y, game.player().projSpeed * 2.7f, 0.05f);
    EXPECT_NEAR(shot->transform().Rotation(), 90.0f, 0.01f);
}

TEST(PlayerMovement, ActionsDriveTheirAnimationStates) {
    Played game;
    Animator& animator = *game.player().GetComponent<Animator>();
    game.player().PlayerAttack();
    game.h->StepFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Melee");
    // The swing must be over before mining is asked for, because a running action would refuse it.
    game.h->Step(0.6f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    game.player().Mining();
    game.h->StepFrames(1);
    EXPECT_EQ(animator.CurrentStateName(), "Pickaxe");
}

TEST(PlayerControlls, ADefinitionWithoutAGameplayActionNamesTheFile) {
    // The text is well-formed JSON with both maps present, and its Gameplay map has MeleeAttack
    // but no RangeAttack.
    const std::string text = R"({"name": "PlayerControlls", "version": 1, "maps": [
        {"name": "Gameplay", "actions": [{"name": "MeleeAttack", "type": "Button"}], "bindings": []},
        {"name": "UI", "actions": [], "bindings": []}], "controlSchemes": []})";
    try {
        // The file name goes to the loader and to the controls, so that either can put it in its
        // error.
        PlayerControlls controls(InputActionLoader::FromText(text, "broken.json"), "broken.json");
        // FAIL records the failure and returns without throwing a DataError, so it cannot end up
        // in the handler below.
        FAIL() << "a definition without RangeAttack was accepted";
    } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find("broken.json"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("RangeAttack"), std::string::npos);
    }
}
