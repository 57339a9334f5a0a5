// The character's step sounds follow the ground under it: sand on the beach, grass elsewhere
// outside, floor indoors.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "game/player/PlayerMovement.h"
#include "game/world/IslandMap.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

AudioClip Steady(const std::string& name, float level) {
    return AudioClip(name, 1, std::vector<float>(AudioClip::kSampleRate / 2, level));
}

/// A point of the home island whose ground tile is `ground`, searched outward from the start.
std::optional<Vec2> FindGround(const IslandMap& island, const std::string& ground) {
    const Vec2 start = island.PlayerStart();
    for (float r = 0.0f; r < 60.0f; r += 0.5f) {
        for (float x = -r; x <= r; x += 0.5f) {
            for (float y : {-r, r}) {
                if (island.GroundAt(start + Vec2{x, y}) == ground) return start + Vec2{x, y};
                if (island.GroundAt(start + Vec2{y, x}) == ground) return start + Vec2{y, x};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

TEST(StepSound, TheGroundUnderTheCharacterChoosesTheSteps) {
    game::test::PlayedGame game;
    PlayerMovement& player = *PlayerMovement::instance;
    const IslandMap* island = player.islandMap.Get();
    ASSERT_NE(island, nullptr) << "the character knows its island";
    const std::optional<Vec2> sand = FindGround(*island, "terrain/sand");
    const std::optional<Vec2> grass = FindGround(*island, "terrain/grass");
    ASSERT_TRUE(sand && grass);

    player.stepGrassClips = {Steady("grass", 0.25f)};
    player.stepSandClips = {Steady("sand", 0.5f)};
    player.stepFloorClips = {Steady("floor", 0.125f)};
    AudioMixer& mixer = game.h->Runtime().System<AudioMixer>();
    // The saved game has the sound option off; listen at full volume, past its 10 ms ramp.
    AudioListener::SetVolume(1.0f);
    std::vector<float> ramp(2 * 1024);
    mixer.Render(ramp.data(), 1024);
    struct Case {
        const char* where;
        Vec2 at;
        bool outside;
        float level;
    };
    for (const Case& c : {Case{"sand", *sand, true, 0.5f}, Case{"grass", *grass, true, 0.25f},
                          Case{"indoors", *sand, false, 0.125f}}) {
        for (AudioSource* source : game.h->Runtime().Scenes().FindObjectsOfType<AudioSource>(true))
            source->Stop();
        player.transform().SetPosition({c.at.x, c.at.y, 0.0f});
        player.isWalkOnGrass = c.outside;
        player.StepSound();
        float frame[2] = {0.0f, 0.0f};
        mixer.Render(frame, 1);
        EXPECT_FLOAT_EQ(frame[0], c.level) << c.where;
    }
}
