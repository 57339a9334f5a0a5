/*
 * Runs the game in a harness and watches how the music manager drives its two audio sources, one
 * for music and one for ambience. Simulated time is stepped to chosen points of a fade, where
 * volume, clip name and playing state are read. Clips are recognised by name, which is matched
 * against the file names in the manager's lists for each location. The manager is reached through
 * its static instance, so a harness has to exist and have started before a test touches it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/storage/MemoryStore.h"
#include "game/audio/MusicManager.h"
#include "game/audio/SoundClipCache.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

// Drops the folder and the last extension, which gives the name a clip carries: "a/b.json" becomes
// "b". A name without a dot comes back whole, since substr then runs to the end.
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
    // Half of the 0.7 is reached after about 2.5 s, and by 5.5 s the fade has ended exactly on its
    // target.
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
    // The type flips inside the call, before a frame has run; the volumes follow over the next
    // steps.
    EXPECT_EQ(manager.curMusicType, MusicType::Ambience);
    h.StepFrames(1);
    EXPECT_GT(manager.music->volume, 0.95f);  // jumped to 1 from 0.7, now falling
    EXPECT_LT(manager.music->volume, 1.0f);
    h.Step(3.2f);
    EXPECT_FLOAT_EQ(manager.music->volume, 0.0f);
    EXPECT_TRUE(manager.ambience->IsPlaying());
    std::set<std::string> dungeon;
    // Starts at 1 because the first entry of the list is never drawn here.
    for (size_t i = 1; i < manager.dungeonAmbience.size(); ++i)
        dungeon.insert(Stem(manager.dungeonAmbience[i]));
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
    // 7 names no location, so the call must leave Snowpeaks in place.
    manager.UpdateMusicLocation(static_cast<MusicLocation>(7));
    EXPECT_EQ(manager.ReturnCurrentLocation(), MusicLocation::Snowpeaks);
    std::set<std::string> drawn;
    // The set swallows repeats. With the first clip absent, a size of one less than the list means
    // that all the other clips turned up, which takes far more draws than there are clips.
    for (int i = 0; i < 60; ++i) drawn.insert(manager.ReturnRandomClipByType(MusicType::Music).Name());
    EXPECT_FALSE(drawn.count(Stem(manager.snowpeaksMusic.front())));
    EXPECT_EQ(drawn.size(), manager.snowpeaksMusic.size() - 1);
}

namespace {

/// Puts the clip of a list entry on a source, playing at the fade-in volume.
void Play(MusicManager& manager, AudioSource& source, const std::string& file) {
    source.clip = SoundClipCache::Shared().Get(manager.dataDir + "/" + file, SoundFileType::Score);
    source.Play();
    source.volume = MusicManager::kFadeInVolume;
}

}  // namespace

// The same timeline is checked for both layers, each in a fresh game. Counted from the call, the
// old clip has faded to 0 by about 1.07 s, the new clip is playing quietly at about 1.37 s, and it
// has reached the fade-in volume by about 3.37 s.
TEST(MusicManager, ACrossFadeFadesTheLayerOutThenTheNewClipIn) {
    for (MusicType layer : {MusicType::Music, MusicType::Ambience}) {
        SCOPED_TRACE(ToInt(layer));
        GameHarness h;
        h.Step(6.0f);
        MusicManager& manager = *MusicManager::instance;
        const bool isMusic = layer == MusicType::Music;
        AudioSource& source = isMusic ? *manager.music : *manager.ambience;
        const std::vector<std::string>& list = isMusic ? manager.islandMusic : manager.islandAmbience;
        Play(manager, source, list[1]);
        const AudioClip next =
            SoundClipCache::Shared().Get(manager.dataDir + "/" + list[2], SoundFileType::Score);
        if (isMusic) {
            manager.SwitchMusic(next, 2.0f, 1.0f);
        } else {
            manager.SwitchAmbience(next, 2.0f, 1.0f);
        }
        h.StepFrames(1);
        EXPECT_GT(source.volume, 0.9f);  // from full volume down
        h.Step(1.05f);
        EXPECT_FLOAT_EQ(source.volume, 0.0f);
        EXPECT_EQ(source.clip.Name(), Stem(list[1]));  // the old clip until 0.2 s after the fade
        h.Step(0.3f);
        EXPECT_EQ(source.clip.Name(), Stem(list[2]));
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_LT(source.volume, 0.3f);
        h.Step(2.0f);
        EXPECT_FLOAT_EQ(source.volume, MusicManager::kFadeInVolume);
    }
}

// Plays the last clip of a list, asks for a random replacement and looks at the source after the
// change has had time to finish, twelve times for each case. The clips seen must be exactly those
// the case allows, and each draw of the clip already playing must leave one line in the log.
TEST(MusicManager, ARandomReplacementDrawsFromItsLocationsListAndLogsARepeat) {
    struct Case {
        MusicLocation location;
        MusicType layer;
        // Index of the first list entry that may be drawn: 0 lets the first clip in as well, 1
        // leaves it out.
        int lowest;           // -1: nothing happens
        const char* logLine;  // written when the draw is the playing clip
    };
    const Case cases[] = {
        {MusicLocation::Island, MusicType::Music, 0, "need to pick a new island music"},
        {MusicLocation::Island, MusicType::Ambience, 1, "need to pick a new island ambience"},
        {MusicLocation::Dungeon, MusicType::Music, 1, "need to pick a new dungeon music"},
        {MusicLocation::Desert, MusicType::Ambience, 1, "need to pick a new desert ambience"},
        {MusicLocation::Snowpeaks, MusicType::Music, -1, "need to pick a new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logLine);
        // Made anew for each case, so the lines counted at the end belong to this case alone.
        test_support::LogCapture log;
        game::test::PlayedGame game;
        GameHarness& h = *game.h;
        MusicManager& manager = *MusicManager::instance;
        manager.UpdateMusicLocation(c.location);
        const bool isMusic = c.layer == MusicType::Music;
        AudioSource& source = isMusic ? *manager.music : *manager.ambience;
        // Indexed by the location's number, then 0 for music and 1 for ambience; the rows have to
        // stay in the order of the location values.
        const std::vector<std::string>* lists[4][2] = {{&manager.islandMusic, &manager.islandAmbience},
                                                       {&manager.dungeonMusic, &manager.dungeonAmbience},
                                                       {&manager.desertMusic, &manager.desertAmbience},
                                                       {&manager.snowpeaksMusic, &manager.snowpeaksAmbience}};
        const std::vector<std::string>& list = *lists[ToInt(c.location)][isMusic ? 0 : 1];
        // With the first entry left out, three entries still leave two to draw, so both a repeat
        // and a real change can happen.
        ASSERT_GE(list.size(), 3u);
        const std::string playing = Stem(list.back());
        std::set<std::string> results;
        int repeats = 0;
        for (int trial = 0; trial < 12; ++trial) {
            // Puts the last clip back before each try. It is within the allowed range, so any try
            // may draw it again.
            Play(manager, source, list.back());
            if (isMusic) {
                manager.SwitchRandomMusic();
            } else {
                manager.SwitchRandomAmbience();
            }
            h.Step(5.3f);
            results.insert(source.clip.Name());
            if (source.clip.Name() == playing) {
                ++repeats;
                EXPECT_FLOAT_EQ(source.volume, MusicManager::kFadeInVolume);  // left alone
            }
        }
        if (c.lowest < 0) {
            // Where nothing should happen, the source keeps its clip in all twelve tries. The text
            // searched for is the part shared by the other cases' messages, so a line about
            // another location would be found too.
            EXPECT_EQ(results, std::set<std::string>{playing});
            EXPECT_EQ(log.CountContaining(c.logLine), 0);
            continue;
        }
        std::set<std::string> allowed;
        for (size_t i = static_cast<size_t>(c.lowest); i < list.size(); ++i) allowed.insert(Stem(list[i]));
        for (const std::string& name : results) EXPECT_TRUE(allowed.count(name)) << name;
        EXPECT_EQ(results, allowed) << "every allowed clip is drawn in twelve tries";
        EXPECT_EQ(log.CountContaining(c.logLine), repeats);
        // Without at least one repeat, the volume check in the loop and the log count would prove
        // nothing.
        EXPECT_GT(repeats, 0);
    }
}
