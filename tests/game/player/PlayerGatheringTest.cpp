// A chop at a tree and a mining swing at a rock: each holds the character for its time, and
// neither starts while another action runs.

#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "game/player/PlayerMovement.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

// Runs chopping and mining through the same steps, with member pointers choosing the method to
// call, its running flag and its duration. Each case starts a fresh game, tries the swing during
// an attack, tries again after it, and follows the flag to the end.
TEST(PlayerGathering, ASwingLastsItsTimeAndWaitsForOtherActions) {
    struct Case {
        const char* what;
        void (PlayerMovement::*swing)();
        bool PlayerMovement::*flag;
        float PlayerMovement::*time;
        const char* state;
    };
    const Case cases[] = {
        {"chop", &PlayerMovement::WoodCutting, &PlayerMovement::isWoodCutting,
         &PlayerMovement::woodCuttingTime, "Axe"},
        {"mine", &PlayerMovement::Mining, &PlayerMovement::isMining, &PlayerMovement::miningTime, "Pickaxe"},
    };
    for (const Case& c : cases) {
        game::test::PlayedGame game;
        PlayerMovement& player = *PlayerMovement::instance;
        player.PlayerAttack();
        (player.*c.swing)();
        EXPECT_FALSE(player.*c.flag) << c.what << " during an attack";
        // Long enough for the attack to finish, so the next call is accepted.
        game.h->Step(0.6f);

        (player.*c.swing)();
        EXPECT_TRUE(player.*c.flag) << c.what;
        game.h->StepFrames(1);
        EXPECT_EQ(player.GetComponent<Animator>()->CurrentStateName(), c.state) << c.what;
        // With the frame above, about 0.08 s of the swing is left; the 0.15 s that follow end
        // about 0.07 s after it.
        game.h->Step(player.*c.time - 0.1f);
        EXPECT_TRUE(player.*c.flag) << c.what << " still swinging";
        game.h->Step(0.15f);
        EXPECT_FALSE(player.*c.flag) << c.what << " done";
    }
}
