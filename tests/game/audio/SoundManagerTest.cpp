// The sound manager in the real game scene: which clip each operation plays, the random picks,
// the silent branches, overlapping one-shots on the one source, the fishing-rope loop, the
// listener volume and the duplicate guard.
//
// Every clip field is replaced by a "tagged" clip: a steady level no other clip has. One
// rendered frame of the mixer then says exactly which clip (or which sum of clips) sounds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "game/audio/SoundManager.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/TalentsManager.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"

using namespace engine;
using namespace game;

namespace {

// Runs the sound manager inside a real game and judges it by what the mixer puts out. SetUp
// silences the game and gives every clip a whole-number tag, stored as a constant sample level;
// Level renders one frame and Heard divides it by the step to get back to the name. A test
// therefore hushes the sources, calls an operation and listens, in that order, because leftover
// voices would add to the level. Tests on overlap and on the rope read the summed level or the
// voice count instead.
constexpr float kTagStep = 1.0f / 1024.0f;  // exact in float, so sums decode exactly
// Long enough for an effect to be still sounding a couple of game frames after it started, which
// the overlap test relies on.
constexpr float kTaggedSeconds = 0.2f;
// Valid indices are 0 to 3, whatever number of clips the catalogue supplies; the enemy sound cases
// use both ends and the first index past them.
constexpr size_t kTaggedArrayLength = 4;

AudioClip SteadyClip(const std::string& name, float level, float seconds) {
    // The length is cut down to whole frames. As every sample has the same value, it does not
    // matter how far into the clip a test listens.
    const size_t frames = static_cast<size_t>(seconds * AudioClip::kSampleRate);
    return AudioClip(name, 1, std::vector<float>(frames, level));
}

struct OperationCase {
    const char* operation;
    // The manager is passed in, so the lambdas capture nothing and read its clip fields only at
    // the moment of the call.
    std::function<void(SoundManager&)> call;
    const char* expected;  // "" when the operation must play nothing
};

// Each test gets its own fixture and so its own game, which lets tests overwrite clips, talents
// and the chosen class without putting them back.
class SoundManagerTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps GoogleTest from running the test body, so the tests can use both
    // pointers without checking them. The order matters: the first frame may start sounds and
    // change the volume, so stopping and resetting come after it.
    void SetUp() override {
        manager = h.FindComponent<SoundManager>("_SoundManager");
        source = h.FindComponent<AudioSource>("_SoundManager");
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(source, nullptr);
        ASSERT_EQ(SoundManager::instance.Get(), manager);
        // The game's first frame starts its intro (with its sounds) and applies the stored sound
        // option, which is off on a first start; each test begins from silence at full volume.
        h.StepFrames(1);
        for (AudioSource* other : h.Runtime().Scenes().FindObjectsOfType<AudioSource>(true)) other->Stop();
        AudioListener::SetVolume(1.0f);
        // Output is interleaved stereo, two floats per frame. 1024 frames last longer than 10 ms
        // at any sample rate below 102400 Hz.
        std::vector<float> ramp(2 * 1024);
        Mixer().Render(ramp.data(), 1024);  // past the listener's 10 ms volume ramp
        // Tags start at 1 because tag 0 would have level 0 and could not be told from silence.
        int tag = 1;
        // Walking the manager's own field list means a newly added clip field gets a tag without
        // any change here.
        for (const SoundManagerClipField& field : SoundManager::ClipFields()) {
            if (field.clip) {
                manager->*(field.clip) = Tagged(std::string(field.name), tag++);
            } else {
                auto& array = manager->*(field.array);
                // The catalogue's clips go first, so that index and tag name agree from 0 upwards.
                array.clear();
                for (size_t i = 0; i < kTaggedArrayLength; ++i) {
                    array.push_back(Tagged(std::string(field.name) + "[" + std::to_string(i) + "]", tag++));
                }
            }
        }
    }

    // Records the name and builds the clip in one step, so that Heard can look up every level it
    // may meet. Tag 5, for example, becomes the constant level 5/1024 = 0.0048828125.
    AudioClip Tagged(const std::string& name, int tag) {
        tagNames[tag] = name;
        return SteadyClip(name, static_cast<float>(tag) * kTagStep, kTaggedSeconds);
    }

    AudioMixer& Mixer() { return h.Runtime().System<AudioMixer>(); }

    /// The left channel of the next mixed frame.
    float Level() {
        float frame[2] = {0.0f, 0.0f};
        // Rendering moves the mix on by a frame, so two calls hear two successive frames. With
        // steady clips both give the same level as long as no voice starts or ends in between.
        Mixer().Render(frame, 1);
        return frame[0];
    }

    /// The name of the one tagged clip sounding now; "" for silence, "?" for anything else.
    std::string Heard() {
        // Read once and kept, since another call would render another frame.
        const float level = Level();
        if (level == 0.0f) return "";
        // A level of 0.0029296875 divided by 1/1024 gives tag 3. Tags 1 and 2 sounding together
        // would also read as 3, so the name can be relied on only when a single clip is playing;
        // that is why callers hush first.
        const float tag = level / kTagStep;
        auto found = tagNames.find(static_cast<int>(std::lround(tag)));
        // A level between two tags is no single clip: 2.5 steps rounds to 3 but lies 0.5 away from
        // it, and so gives "?".
        if (std::fabs(tag - std::round(tag)) > 1e-3f || found == tagNames.end()) return "?";
        return found->second;
    }

    /// Stops whatever the manager's sources play, so the next operation is heard alone.
    void Hush() {
        source->Stop();
        // The rope plays on a source of its own, so stopping the shared one would leave it
        // sounding. The check covers the time when there is no such source.
        if (AudioSource* rope = manager->fishingRopeSource.Get()) rope->Stop();
    }

    // The cases run in order on one manager, so a case that changes the manager is felt by those
    // after it. A mismatch is reported under the operation's name and the remaining cases still
    // run.
    void ExpectEachPlays(const std::vector<OperationCase>& cases) {
        for (const OperationCase& c : cases) {
            Hush();
            c.call(*manager);
            EXPECT_EQ(Heard(), c.expected) << c.operation;
        }
    }

    // Declared first, so it is destroyed last; the two pointers below belong to this game and are
    // valid only while it lives.
    GameHarness h;
    SoundManager* manager = nullptr;
    AudioSource* source = nullptr;
    // Filled by Tagged during SetUp. A clip that a test makes directly with SteadyClip has no
    // entry here.
    std::map<int, std::string> tagNames;
};

}  // namespace

TEST_F(SoundManagerTest, EachNamedOperationPlaysExactlyItsClip) {
    // Operations that choose at random are tested separately, as their clip is not fixed. Where an
    // operation takes an index, the expected name carries it: Hurt with 2 must sound
    // monsterHurt[2]. The last case sets no class and so depends on the one a new game starts
    // with.
    const std::vector<OperationCase> cases = {
        {"PlaySound(questComplete)", [](SoundManager& m) { m.PlaySound(m.questComplete); }, "questComplete"},
        {"OpenOrCloseUISound(true)", [](SoundManager& m) { m.OpenOrCloseUISound(true); }, "openUI"},
        {"OpenOrCloseUISound(false)", [](SoundManager& m) { m.OpenOrCloseUISound(false); }, "closeUI"},
        {"PlayEmotePopUI(true)", [](SoundManager& m) { m.PlayEmotePopUI(true); }, "emotePopUI"},
        {"PlayEmotePopUI(false)", [](SoundManager& m) { m.PlayEmotePopUI(false); }, "emotePopUITwo"},
        {"PlayerShortScribbleSound", [](SoundManager& m) { m.PlayerShortScribbleSound(); }, "scribbleShort"},
        {"PlayScribbleSound", [](SoundManager& m) { m.PlayScribbleSound(); }, "scribble"},
        {"PlayPlayerDiedSound", [](SoundManager& m) { m.PlayPlayerDiedSound(); }, "playerDied"},
        {"ChoosePlayerSound(Melee)",
         [](SoundManager& m) { m.ChoosePlayerSound(PlayerSkillSoundType::Melee); }, "meleeAttack"},
        {"ChoosePlayerSound(Range)",
         [](SoundManager& m) { m.ChoosePlayerSound(PlayerSkillSoundType::Range); }, "rangeAttack"},
        {"ChoosePlayerSound(Dash)", [](SoundManager& m) { m.ChoosePlayerSound(PlayerSkillSoundType::Dash); },
         "dashSkill"},
        {"PlayEnemySound(Hurt, 2)", [](SoundManager& m) { m.PlayEnemySound(EnemySoundType::Hurt, 2); },
         "monsterHurt[2]"},
        {"PlayEnemySound(Attack, 0)", [](SoundManager& m) { m.PlayEnemySound(EnemySoundType::Attack, 0); },
         "mosnterAttack[0]"},
        {"PlayEnemySound(Death, 3)", [](SoundManager& m) { m.PlayEnemySound(EnemySoundType::Death, 3); },
         "monsterDeath[3]"},
        {"HitDropSplashSound", [](SoundManager& m) { m.HitDropSplashSound(); }, "hitDropSplash"},
        {"ChooseBreakebleSound(Pot)", [](SoundManager& m) { m.ChooseBreakebleSound(BreakebleType::Pot); },
         "hitPot"},
        {"ChooseBreakebleSound(Box)", [](SoundManager& m) { m.ChooseBreakebleSound(BreakebleType::Box); },
         "hitBox"},
        {"ChooseBreakebleSound(Grass)", [](SoundManager& m) { m.ChooseBreakebleSound(BreakebleType::Grass); },
         "hitGrass"},
        {"PlayNudgeItemSound(Bush)", [](SoundManager& m) { m.PlayNudgeItemSound(NudgeItemType::Bush); },
         "bushMovement"},
        {"PlayNudgeItemSound(Bones)", [](SoundManager& m) { m.PlayNudgeItemSound(NudgeItemType::Bones); },
         "bones"},
        {"PlayNudgeItemSound(Water)", [](SoundManager& m) { m.PlayNudgeItemSound(NudgeItemType::Water); },
         "waterSpill"},
        {"ChoosePetSound(Pig)", [](SoundManager& m) { m.ChoosePetSound(PetSoundType::Pig); }, "pigOink"},
        {"ChoosePetSound(Wolf)", [](SoundManager& m) { m.ChoosePetSound(PetSoundType::Wolf); }, "wolfBark"},
        {"ChoosePetSound(Chicken)", [](SoundManager& m) { m.ChoosePetSound(PetSoundType::Chicken); },
         "ChickenCrow"},
        {"ChoosePetSound(Cow)", [](SoundManager& m) { m.ChoosePetSound(PetSoundType::Cow); }, "CowMoo"},
        {"ChoosePetSound(Goat)", [](SoundManager& m) { m.ChoosePetSound(PetSoundType::Goat); }, "goatSound"},
        {"PlayEnviornmentTriggerParticlesSound(Bat)",
         [](SoundManager& m) { m.PlayEnviornmentTriggerParticlesSound(EnvironmentParticlesType::Bat); },
         "batFly"},
        {"CraftingItemSound(CraftingTable)",
         [](SoundManager& m) { m.CraftingItemSound(CraftingType::CraftingTable); }, "craftingItemBlacksmith"},
        {"CraftingItemSound(BrewingCauldron)",
         [](SoundManager& m) { m.CraftingItemSound(CraftingType::BrewingCauldron); }, "brewingItemCauldron"},
        {"CraftingItemSound(Cooking)", [](SoundManager& m) { m.CraftingItemSound(CraftingType::Cooking); },
         "cookingItem"},
        {"PlayHoeSound", [](SoundManager& m) { m.PlayHoeSound(); }, "hoe"},
        {"PlayPlantSound", [](SoundManager& m) { m.PlayPlantSound(); }, "plant"},
        {"PlayPluckSound", [](SoundManager& m) { m.PlayPluckSound(); }, "pluck"},
        {"PlayWateringCanSound", [](SoundManager& m) { m.PlayWateringCanSound(); }, "wateringCan"},
        {"ClickPlant", [](SoundManager& m) { m.ClickPlant(); }, "clickPlant"},
        {"LootPlantSound", [](SoundManager& m) { m.LootPlantSound(); }, "lootPlant"},
        {"ChopWoodSound", [](SoundManager& m) { m.ChopWoodSound(); }, "chopWood"},
        {"mineStoneSound", [](SoundManager& m) { m.mineStoneSound(); }, "mineStone"},
        {"PickWoodSound", [](SoundManager& m) { m.PickWoodSound(); }, "pickWood"},
        {"PickStoneSound", [](SoundManager& m) { m.PickStoneSound(); }, "pickStone"},
        {"PickKeySound", [](SoundManager& m) { m.PickKeySound(); }, "pickKey"},
        {"PickPotion", [](SoundManager& m) { m.PickPotion(); }, "pickPotion"},
        {"PlayUseFoodItem", [](SoundManager& m) { m.PlayUseFoodItem(); }, "useFood"},
        {"PlayUsePotionItem", [](SoundManager& m) { m.PlayUsePotionItem(); }, "usePotion"},
        {"PlayBuyOrSellSound", [](SoundManager& m) { m.PlayBuyOrSellSound(); }, "buyOrSellItem"},
        {"PlayCollectCoinsSound", [](SoundManager& m) { m.PlayCollectCoinsSound(); }, "collectCoins"},
        {"CoinsPileSound", [](SoundManager& m) { m.CoinsPileSound(); }, "coinsPile"},
        {"QuestCompleteSound", [](SoundManager& m) { m.QuestCompleteSound(); }, "questComplete"},
        {"DiscoverFishSound", [](SoundManager& m) { m.DiscoverFishSound(); }, "discoverFish"},
        {"PlayWaterSplashSound", [](SoundManager& m) { m.PlayWaterSplashSound(); }, "waterSplash"},
        {"WaterDropSound", [](SoundManager& m) { m.WaterDropSound(); }, "waterDrop"},
        {"FishSplashSound", [](SoundManager& m) { m.FishSplashSound(); }, "fishSplash"},
        {"PlayFishingRopeSound", [](SoundManager& m) { m.PlayFishingRopeSound(); }, "fishingRope"},
        {"PlayShipBellSound", [](SoundManager& m) { m.PlayShipBellSound(); }, "shipBell"},
        {"EnterDungeonSound", [](SoundManager& m) { m.EnterDungeonSound(); }, "enterDungeon"},
        {"PlayGateSound", [](SoundManager& m) { m.PlayGateSound(); }, "gateSound"},
        {"CampfireHeal", [](SoundManager& m) { m.CampfireHeal(); }, "campireHeal"},
        {"PlayAlertMessage", [](SoundManager& m) { m.PlayAlertMessage(); }, "alertMsg"},
        {"PlaySqueakySound", [](SoundManager& m) { m.PlaySqueakySound(); }, "squeakyChest"},
        {"PlayParchmentSound", [](SoundManager& m) { m.PlayParchmentSound(); }, "parchment"},
        {"RepairEquipmentSound", [](SoundManager& m) { m.RepairEquipmentSound(); }, "repairItems"},
        {"OpenRepairTabSound", [](SoundManager& m) { m.OpenRepairTabSound(); }, "openRepairTab"},
        {"PageTurnOne", [](SoundManager& m) { m.PageTurnOne(); }, "pageTurnOne"},
        {"PageTurnTwo", [](SoundManager& m) { m.PageTurnTwo(); }, "pageTurnTwo"},
        {"PlayToggleSound", [](SoundManager& m) { m.PlayToggleSound(); }, "toggle"},
        {"PlayBirdsBgSound", [](SoundManager& m) { m.PlayBirdsBgSound(); }, "birdsIntroBgSound"},
        {"OpenDoorSound", [](SoundManager& m) { m.OpenDoorSound(); }, "openDoor"},
        {"CloseDoorSound", [](SoundManager& m) { m.CloseDoorSound(); }, "closeDoor"},
        {"PlayInventoryOpenSound", [](SoundManager& m) { m.PlayInventoryOpenSound(); }, "inventoryOpen"},
        {"PlayStartThankYouTab", [](SoundManager& m) { m.PlayStartThankYouTab(); }, "startThankYouTab"},
        {"PlayEquipmentItemPickupSound", [](SoundManager& m) { m.PlayEquipmentItemPickupSound(); },
         "equipmentItem_Pickup"},
        {"PlayLoadingBarSound", [](SoundManager& m) { m.PlayLoadingBarSound(); }, "loadingBar"},
        {"PlayPlayerHitSound (class 0)", [](SoundManager& m) { m.PlayPlayerHitSound(); }, "playerHit"},
    };
    ExpectEachPlays(cases);
    // Every sound goes to the manager's own source and nowhere else.
    Hush();
    manager->PlayHoeSound();
    EXPECT_TRUE(Mixer().HasVoices(*source));
    // Counts voices over the whole mixer, which rules out a second copy on another source; the
    // line above looks at the manager's source alone.
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 1u);
}

TEST_F(SoundManagerTest, ValuesOutsideTheListedMembersPlayNothing) {
    // The casts pass numbers that may match no listed member, and the array cases use an index
    // just outside each end. The cases that unset a clip or empty an array come last, and no later
    // case needs what they removed.
    const std::vector<OperationCase> cases = {
        {"ChoosePetSound(9)", [](SoundManager& m) { m.ChoosePetSound(static_cast<PetSoundType>(9)); }, ""},
        {"ChooseBreakebleSound(-1)",
         [](SoundManager& m) { m.ChooseBreakebleSound(static_cast<BreakebleType>(-1)); }, ""},
        {"PlayNudgeItemSound(NONE)", [](SoundManager& m) { m.PlayNudgeItemSound(NudgeItemType::NONE); }, ""},
        {"PlayNudgeItemSound(7)",
         [](SoundManager& m) { m.PlayNudgeItemSound(static_cast<NudgeItemType>(7)); }, ""},
        {"CraftingItemSound(None)", [](SoundManager& m) { m.CraftingItemSound(CraftingType::None); }, ""},
        {"ChoosePlayerSound(3)",
         [](SoundManager& m) { m.ChoosePlayerSound(static_cast<PlayerSkillSoundType>(3)); }, ""},
        {"PlayEnviornmentTriggerParticlesSound(1)",
         [](SoundManager& m) {
             m.PlayEnviornmentTriggerParticlesSound(static_cast<EnvironmentParticlesType>(1));
         },
         ""},
        {"PlayEnemySound(type 3)",
         [](SoundManager& m) { m.PlayEnemySound(static_cast<EnemySoundType>(3), 0); }, ""},
        {"PlayEnemySound(Hurt, -1)", [](SoundManager& m) { m.PlayEnemySound(EnemySoundType::Hurt, -1); }, ""},
        {"PlayEnemySound(Death, past the end)",
         [](SoundManager& m) {
             // The tagged arrays hold four clips, so 4 is the first index past the end.
             m.PlayEnemySound(EnemySoundType::Death, static_cast<int>(kTaggedArrayLength));
         },
         ""},
        {"PlaySound(unset clip)", [](SoundManager& m) { m.PlaySound(AudioClip{}); }, ""},
        {"PlayHoeSound with hoe unset",
         [](SoundManager& m) {
             m.hoe = AudioClip{};
             m.PlayHoeSound();
         },
         ""},
        {"PlayRandomPopSound with an empty array",
         [](SoundManager& m) {
             // With no members there is nothing to pick from, so the operation has to return
             // before it indexes the array.
             m.popSoundArr.clear();
             m.PlayRandomPopSound();
         },
         ""},
    };
    ExpectEachPlays(cases);
    // A level of zero could also come from a voice playing zeros; the count shows that the last
    // case started no voice at all.
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 0u);
}

TEST_F(SoundManagerTest, RandomPicksStayInTheirArrayAndUseEveryMember) {
    struct PickCase {
        const char* operation;
        std::function<void(SoundManager&)> call;
        std::string array;
    };
    const std::vector<PickCase> cases = {
        {"PlayRandomPopSound", [](SoundManager& m) { m.PlayRandomPopSound(); }, "popSoundArr"},
        {"ClickSound", [](SoundManager& m) { m.ClickSound(); }, "popSoundArr"},
        {"PlaySquishSound", [](SoundManager& m) { m.PlaySquishSound(); }, "squashArr"},
    };
    for (const PickCase& c : cases) {
        // Seeding per operation makes each sequence independent of the cases before it and of
        // whatever the game drew while starting.
        Random::Shared().Seed(77);
        std::vector<std::string> picks;
        // If the four members are equally likely, the chance that 200 picks miss one of them is
        // about 4 * 0.75^200, far below anything that matters.
        for (int i = 0; i < 200; ++i) {
            Hush();
            c.call(*manager);
            picks.push_back(Heard());
        }
        std::set<std::string> used(picks.begin(), picks.end());
        std::set<std::string> members;
        // Builds the same names SetUp gave the tags. Comparing whole sets catches a member that is
        // never picked as well as a pick from another array, silence or "?".
        for (size_t i = 0; i < kTaggedArrayLength; ++i)
            members.insert(c.array + "[" + std::to_string(i) + "]");
        EXPECT_EQ(used, members) << c.operation;

        // The picks come from the game's seeded random source: the same seed, the same picks.
        Random::Shared().Seed(77);
        // No game frame is stepped between picks here or above, so the game's own updates cannot
        // draw from the shared random source and shift the sequence.
        for (size_t i = 0; i < 20; ++i) {
            Hush();
            c.call(*manager);
            EXPECT_EQ(Heard(), picks[i]) << c.operation << " pick " << i;
        }
    }
}

TEST_F(SoundManagerTest, PlayerHitSoundFollowsTheChosenClass) {
    // Two classes use the female voice. The bare 7 is passed without going through ClassType and
    // must give the default clip.
    const std::vector<std::pair<int, std::string>> cases = {
        {ToInt(ClassType::BeastMaster), "playerHit"},
        {ToInt(ClassType::Swashbuckler), "femaleHit"},
        {ToInt(ClassType::Sorcerer), "femaleHit"},
        {ToInt(ClassType::Bard), "playerHit"},
        {7, "playerHit"},
    };
    auto* classes = PickPlayerTextureManager::instance.Get();
    ASSERT_NE(classes, nullptr) << "the game has its class manager";
    for (const auto& [classNum, expected] : cases) {
        // Set directly and with no frame stepped afterwards, so the operation has to read the
        // class at the moment it plays.
        classes->classNum = classNum;
        Hush();
        manager->PlayPlayerHitSound();
        EXPECT_EQ(Heard(), expected) << "class " << classNum;
    }
}

TEST_F(SoundManagerTest, RangeAttackSoundsAsFireballWithEitherFirstTierSpellTalent) {
    struct TalentCase {
        // The bonuses unlocked in the range tree for this case; an empty set means none of them.
        std::set<TalentBonusType> picked;
        std::string expected;
    };
    const std::vector<TalentCase> cases = {
        {{}, "rangeAttack"},
        {{TalentBonusType::UnlockFireball_RangeTier1}, "fireBall"},
        {{TalentBonusType::UnlockIceShard_RangeTier1}, "fireBall"},
        {{TalentBonusType::UnlockDagger_RangeTier1}, "rangeAttack"},
    };
    auto* talents = TalentsManager::instance.Get();
    ASSERT_NE(talents, nullptr) << "the game has its talents manager";
    // Every box in all three trees is set again each round, so no unlock survives from the case
    // before.
    for (const TalentCase& c : cases) {
        // The same bonus owned in another sector does not count: only the range tree is asked.
        for (std::vector<TalentBox>* boxes :
             {&talents->rangeTalentsBox, &talents->meleeTalentsBox, &talents->generalTalentsBox}) {
            for (TalentBox& box : *boxes) {
                const bool range = boxes == &talents->rangeTalentsBox;
                // A range box is open only if its bonus was picked, while the other two trees are
                // fully open. With only the dagger picked, for example, the fireball and ice shard
                // boxes in the range tree stay locked and the plain range clip must sound.
                box.isUnlocked = range ? c.picked.count(box.bonusType) > 0 : true;
            }
        }
        // Puts the fireball bonus in every open melee box. A lookup that searched the wrong tree
        // would then answer "fireBall" even in the first case, where nothing is picked.
        for (TalentBox& box : talents->meleeTalentsBox) box.bonusType = TalentBonusType::UnlockFireball_RangeTier1;
        Hush();
        manager->ChoosePlayerSound(PlayerSkillSoundType::Range);
        EXPECT_EQ(Heard(), c.expected);
    }
}

TEST_F(SoundManagerTest, OneShotsOverlapOnTheOneSource) {
    // Two clicks in one frame both sound, each a member of the pop array.
    Random::Shared().Seed(5);
    manager->ClickSound();
    manager->ClickSound();
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 2u);
    // Levels add up, so tags 6 and 8 together give 14/1024, which reads back as 14.
    const int sumTag = static_cast<int>(std::lround(Level() / kTagStep));
    bool decoded = false;
    for (const auto& [a, nameA] : tagNames) {
        // The inner loop covers all tags again, including the outer one, because both clicks may
        // pick the same member, as in 7 + 7 = 14.
        for (const auto& [b, nameB] : tagNames) {
            // Several pairs can share a sum; it is enough that one pair made only of pop clips
            // gives it. Calling rfind with position 0 tests whether the name starts with the
            // prefix.
            decoded = decoded || (a + b == sumTag && nameA.rfind("popSoundArr[", 0) == 0 &&
                                  nameB.rfind("popSoundArr[", 0) == 0);
        }
    }
    EXPECT_TRUE(decoded) << "the two clicks mix to tag " << sumTag;

    // A later effect does not cut an earlier one short, even frames later.
    Hush();
    manager->PlayHoeSound();
    h.StepFrames(2);
    manager->PlayAlertMessage();
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 2u);
    // The first sample stands for the whole clip, so the sum holds although the hoe clip is
    // already some way in.
    EXPECT_FLOAT_EQ(Level(), manager->hoe.Sample(0, 0) + manager->alertMsg.Sample(0, 0));
}

TEST_F(SoundManagerTest, FishingRopePlaysOnItsSourceUntilStoppedWhileTheMusicPlaysOn) {
    // The rope is louder than any other tagged clip (and a stand-in for music on its own
    // source plays quieter still), so a level of at least 0.5 means the rope is sounding.
    manager->fishingRope = SteadyClip("fishingRope", 0.5f, 1.0f);
    SceneObject& music = h.Runtime().Scenes().ActiveScene()->CreateObject("MusicStandIn");
    auto& musicSource = music.AddComponent<AudioSource>();
    musicSource.clip = SteadyClip("music", 0.25f, 1.0f);
    // The music clip lasts 1 s but the test steps about 1.9 s of game time, so it has to loop to
    // be still playing at the end.
    musicSource.loop = true;
    musicSource.Play();
    auto ropeSounds = [this] { return Level() >= 0.5f; };

    manager->PlayFishingRopeSound();
    ASSERT_NE(manager->fishingRopeSource.Get(), nullptr);
    // The test stops the rope through this second handle, so it must refer to the source the rope
    // really plays on.
    EXPECT_EQ(manager->fishingRopeLastAudioSource.Get(), manager->fishingRopeSource.Get());
    EXPECT_TRUE(ropeSounds());
    // Still inside the rope's 1 s clip, so this check does not depend on repeating.
    h.Step(0.4f);
    EXPECT_TRUE(ropeSounds());

    // Ending the fishing stops the rope's source; the music on its own source keeps playing.
    ASSERT_TRUE(manager->fishingRopeLastAudioSource);
    manager->fishingRopeLastAudioSource->Stop();
    EXPECT_FALSE(ropeSounds());
    EXPECT_NEAR(Level(), 0.25f, 1e-3f) << "the music on its own source keeps playing";
    // Longer than the whole rope clip, so a rope that started again after the stop would have time
    // to show itself.
    h.Step(1.5f);
    EXPECT_FALSE(manager->fishingRopeSource->IsPlaying());
    EXPECT_TRUE(musicSource.IsPlaying());
}

TEST_F(SoundManagerTest, FishingRopeRepeatsUntilStoppedAndStoppingItCutsNoOtherEffect) {
    manager->fishingRope = SteadyClip("fishingRope", 0.5f, 0.5f);
    manager->PlayFishingRopeSound();
    // 1.2 s is two full passes of the 0.5 s clip and 0.2 s of a third, so only a repeating rope
    // can still be playing.
    h.Step(1.2f);
    EXPECT_TRUE(manager->fishingRopeSource->IsPlaying()) << "the rope repeats while the fishing lasts";

    // The catch's water drop plays on the shared source just before the rope is stopped.
    manager->WaterDropSound();
    // The drop is started before the stop on purpose: if the rope shared the effects' source, this
    // stop would cut the drop as well.
    manager->fishingRopeLastAudioSource->Stop();
    EXPECT_TRUE(source->IsPlaying());
    // A rope still sounding would add 0.5, which is 512 steps, and the drop's name would no longer
    // be heard.
    EXPECT_EQ(Heard(), "waterDrop");
}

TEST_F(SoundManagerTest, ListenerVolumeZeroSilencesTheMixButOperationsStillRun) {
    AudioListener::SetVolume(0.0f);
    std::vector<float> block(2 * 1024);
    Mixer().Render(block.data(), 1024);  // the listener's 10 ms ramp down
    manager->ClickSound();
    manager->PlayHoeSound();
    manager->ChoosePetSound(PetSoundType::Cow);
    // The voices exist although nothing can be heard, so volume scales the output and does not
    // keep sounds from starting.
    EXPECT_EQ(Mixer().ActiveVoiceCount(), 3u);
    Mixer().Render(block.data(), 1024);
    // ASSERT ends the test at the first wrong sample instead of reporting up to 2048 of them.
    for (float sample : block) ASSERT_EQ(sample, 0.0f);

    AudioListener::SetVolume(1.0f);
    Mixer().Render(block.data(), 1024);
    // Index 2 * 1000 is the left sample of frame 1000, late enough to be past the ramp back up.
    // The 0.2 s clips must outlast both blocks rendered since they started.
    EXPECT_GT(block[2 * 1000], 0.0f) << "the same voices are heard again at full volume";
}

TEST_F(SoundManagerTest, ASecondSoundManagerLogsAndIsRemoved) {
    // Has to be in place before the duplicate is added, or the message could be logged before
    // anyone listens.
    test_support::LogCapture log;
    SceneObject& duplicate = h.Runtime().Scenes().ActiveScene()->CreateObject("_SoundManager");
    duplicate.AddComponent<AudioSource>();
    duplicate.AddComponent<SoundManager>();
    // Gives the game a frame to finish the removal before the managers are counted.
    h.StepFrames(1);

    // Compares whole lines and demands exactly one, so a message repeated on each frame would fail
    // too.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "More than one SoundManager exits in the scene!"), 1);
    EXPECT_EQ(h.Runtime().Scenes().FindObjectsOfType<SoundManager>(true).size(), 1u);
    EXPECT_EQ(SoundManager::instance.Get(), manager);
    // Both objects were given the same name, so this shows that a lookup by name still finds the
    // first manager's object.
    EXPECT_EQ(h.Find("_SoundManager"), &manager->sceneObject());
}
