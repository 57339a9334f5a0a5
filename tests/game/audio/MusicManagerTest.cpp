#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/storage/MemoryStore.h"
#include "game/audio/MusicManager.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

std::string Stem(const std::string& file) {
    size_t slash = file.rfind('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    return name.substr(0, name.rfind('.'));
}

}  // namespace

TEST(MusicManager, TheGameStartsWithAnIslandTuneFadingInToSevenTenths) {
    MemoryStore store;  // a continued game: the music starts with the game, with no intro first
    game::test::StoreCharacter(store);
    GameHarness::Options options;
    options.store = &store;
    GameHarness h(options);
    h.StepFrames(1);
    MusicManager& manager = *MusicManager::instance;
    AudioSource& music = *manager.music;
    EXPECT_TRUE(music.IsPlaying());
    std::set<std::string> island;
    for (const std::string& file : manager.islandMusic) island.insert(Stem(file));
    EXPECT_TRUE(island.count(music.clip.Name())) << music.clip.Name();
    EXPECT_NE(music.clip.Name(), Stem(manager.islandMusic.front()));  // the first is never drawn
    h.Step(2.5f);
    EXPECT_NEAR(music.volume, 0.35f, 0.05f);
    h.Step(3.0f);
    EXPECT_FLOAT_EQ(music.volume, MusicManager::kFadeInVolume);
}

TEST(MusicManager, ALocationChangeFlipsTheLayer) {
    GameHarness h;
    h.Step(6.0f);
    MusicManager& manager = *MusicManager::instance;
    manager.UpdateMusicLocation(MusicLocation::Dungeon);
    manager.SwitchBetweenMusicTypes(2.0f);
    EXPECT_EQ(manager.curMusicType, MusicType::Ambience);
    h.StepFrames(1);
    EXPECT_GT(manager.music->volume, 0.95f);  // jumped to 1 from 0.7, now falling
    EXPECT_LT(manager.music->volume, 1.0f);
    h.Step(3.2f);
    EXPECT_FLOAT_EQ(manager.music->volume, 0.0f);
    EXPECT_TRUE(manager.ambience->IsPlaying());
    std::set<std::string> dungeon;
    for (size_t i = 1; i < manager.dungeonAmbience.size(); ++i) dungeon.insert(Stem(manager.dungeonAmbience[i]));
    EXPECT_TRUE(dungeon.count(manager.ambience->clip.Name())) << manager.ambience->clip.Name();

    manager.UpdateMusicLocation(MusicLocation::Island);
    manager.SwitchBetweenMusicTypes(2.0f);
    EXPECT_EQ(manager.curMusicType, MusicType::Music);
}

TEST(MusicManager, RandomPicksNeverTakeTheFirstClipAndIgnoreUnknownLocations) {
    GameHarness h;
    h.StepFrames(1);
    MusicManager& manager = *MusicManager::instance;
    manager.UpdateMusicLocation(MusicLocation::Snowpeaks);
    manager.UpdateMusicLocation(static_cast<MusicLocation>(7));
    EXPECT_EQ(manager.ReturnCurrentLocation(), MusicLocation::Snowpeaks);
    std::set<std::string> drawn;
    for (int i = 0; i < 60; ++i) drawn.insert(manager.ReturnRandomClipByType(MusicType::Music).Name());
    EXPECT_FALSE(drawn.count(Stem(manager.snowpeaksMusic.front())));
    EXPECT_EQ(drawn.size(), manager.snowpeaksMusic.size() - 1);
}
