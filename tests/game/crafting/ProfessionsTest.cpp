// The professions: points only up to the top level, the top level's passive buff, the rolls,
// the professions page, and the levels surviving a restart.

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/progression/PlayerStatsManager.h"
#include "tests/game/crafting/CraftingTestGame.h"

using namespace engine;
using namespace game;
using game::test::CraftingTestGame;

namespace {

// Drives the professions manager of a running game through its own calls and checks the level
// fields, passive buffs, on-screen alerts and the professions page. The tests write a level field
// directly to get close to the top, then let a raise or a station roll do the last step. These
// helpers reach the managers through static instance pointers, so a CraftingTestGame must be alive
// before they are called. The restart test ends one game and starts another on the same
// MemoryStore, which carries the levels across.
ProfessionsManager& Professions() {
    return *ProfessionsManager::instance;
}

bool BuffOn(PassiveBuffType type) {
    return PlayerStatsManager::instance->IsSpecificPassiveBuffTypeActive(type);
}

/// A border alert showing `text` is on screen.
bool BorderAlertShown(const std::string& text) {
    // Empty entries and inactive objects are passed over, so an alert that has gone does not count
    // even if its label still holds the text. The label is taken by position, as child 1, so a new
    // child order in the alert object would make this return false.
    for (const auto& entry : AnimationsManager::instance->borderUIAlertGO) {
        const SceneObject* object = entry.Get();
        const SceneObject* label = object && object->ActiveSelf() ? object->Child(1) : nullptr;
        const Text* shown = label ? label->GetComponent<Text>() : nullptr;
        if (shown && shown->text == text) return true;
    }
    return false;
}

struct Profession {
    ProfessionType type;
    PassiveBuffType buff;
    const char* key;
    // A pointer to member rather than to a float, so the table can be constexpr while the manager
    // it is applied to is looked up anew for each game.
    float ProfessionsManager::*level;
};
constexpr Profession kProfessions[] = {
    {ProfessionType::Crafting, PassiveBuffType::CraftingProfUnlock, "Alerts.CraftingSkillPoint",
     &ProfessionsManager::craftingProfLevel},
    {ProfessionType::Fishing, PassiveBuffType::FishingProfUnlock, "Alerts.FishingSkillPoint",
     &ProfessionsManager::fishingProfLevel},
    {ProfessionType::Brewing, PassiveBuffType::BrewingProfUnlock, "Alerts.BrewingSkillPoint",
     &ProfessionsManager::brewingProfLevel},
    {ProfessionType::Cooking, PassiveBuffType::CookingProfUnlock, "Alerts.CookingSkillPoint",
     &ProfessionsManager::cookingProfLevel},
};

}  // namespace

// At 99 a point brings the profession to 100, says so and turns its buff on at once; at 100
// further points change and show nothing.
TEST(Professions, TheLastPointMastersTheProfessionAndTurnsOnItsBuff) {
    for (const Profession& p : kProfessions) {
        CraftingTestGame game;
        // The field is written past the manager's own raise, so nothing has reacted to it yet. 99
        // is one point below the top, where the buff must still be off.
        Professions().*p.level = 99;
        Professions().SaveProfessionsLevelAmount();
        EXPECT_FALSE(BuffOn(p.buff)) << p.key;

        Professions().IncreaseProfessionLevelAmount(p.type, 1);
        EXPECT_FLOAT_EQ(Professions().ReturnProfessionLevelAmount(p.type), 100.0f) << p.key;
        // Built from the same translation keys the game uses, so the check does not depend on the
        // wording. The 1 is the number of points gained.
        const std::string said = Localize("Alerts.Obtained") + " 1 " + Localize(p.key);
        EXPECT_TRUE(BorderAlertShown(said)) << said;
        EXPECT_TRUE(BuffOn(p.buff)) << p.key << " is mastered";
        for (const Profession& other : kProfessions) {
            if (other.type != p.type) {
                EXPECT_FALSE(BuffOn(other.buff)) << other.key << " after " << p.key;
            }
        }

        // A second alert would carry the same text, so the first must be seen to be gone before
        // its absence can prove that nothing more was said.
        game.h->Step(8.0f);  // the alert has gone
        ASSERT_FALSE(BorderAlertShown(said));
        Professions().IncreaseProfessionLevelAmount(p.type, 1);
        Professions().IncreaseProfessionLevelAmount(p.type, 5);
        EXPECT_FLOAT_EQ(Professions().ReturnProfessionLevelAmount(p.type), 100.0f) << p.key;
        EXPECT_FALSE(BorderAlertShown(said)) << p.key << ": nothing more is said";
    }
}

TEST(Professions, ARaiseStopsAtTheTop) {
    CraftingTestGame game;
    Professions().cookingProfLevel = 97;
    // 97 + 10 would be 107; the raise is cut to the top level instead of being refused.
    Professions().IncreaseProfessionLevelAmount(ProfessionType::Cooking, 10);
    EXPECT_FLOAT_EQ(Professions().cookingProfLevel, 100.0f);
}

// A station's roll gives a point 5 times in 9 while its profession is below the top, and is not
// made at the top; each point goes to the station's own profession.
TEST(Professions, AStationsRollRaisesItsOwnProfessionFiveTimesInNine) {
    CraftingTestGame game;
    Random::Shared().Seed(99);
    // With the top at 1000, 900 rolls of at most one point cannot reach it, so every roll is
    // really made. About 900 * 5 / 9 = 500 points are expected, and the limits below allow 60
    // either way. Station 1 is the brewing one.
    Professions().maxProfessionsLevel = 1000;
    constexpr int kRolls = 900;
    for (int i = 0; i < kRolls; ++i) Professions().CheckForProfessionCraftingSkillPoint(1);
    EXPECT_GT(Professions().brewingProfLevel, 440.0f);
    EXPECT_LT(Professions().brewingProfLevel, 560.0f);
    EXPECT_FLOAT_EQ(Professions().craftingProfLevel, 0.0f);
    EXPECT_FLOAT_EQ(Professions().cookingProfLevel, 0.0f);

    Professions().maxProfessionsLevel = 100;
    Professions().cookingProfLevel = 100;
    for (int i = 0; i < 50; ++i) Professions().CheckForProfessionCraftingSkillPoint(2);
    EXPECT_FLOAT_EQ(Professions().cookingProfLevel, 100.0f);
    EXPECT_FLOAT_EQ(Professions().CheckForProfessionSkillLevelAmount(7), 0.0f) << "no such station";
}

TEST(Professions, TheLevelsAndTheMasteredBuffSurviveARestart) {
    MemoryStore store;
    {
        // The inner scope destroys this game before the next one starts. The store is declared
        // outside it and outlives both.
        CraftingTestGame game(&store);
        Professions().craftingProfLevel = 99;
        // This takes crafting from 99 to 100, and the two raises after it take brewing from 0 to
        // 2. The test makes no save call, so the raises have to reach the store without its help.
        Professions().IncreaseProfessionLevelAmount(ProfessionType::Crafting, 1);
        Professions().IncreaseProfessionLevelAmount(ProfessionType::Brewing, 1);
        Professions().IncreaseProfessionLevelAmount(ProfessionType::Brewing, 1);
    }
    CraftingTestGame game(&store);
    EXPECT_FLOAT_EQ(Professions().craftingProfLevel, 100.0f);
    EXPECT_FLOAT_EQ(Professions().brewingProfLevel, 2.0f);
    EXPECT_FLOAT_EQ(Professions().cookingProfLevel, 0.0f);
    EXPECT_TRUE(BuffOn(PassiveBuffType::CraftingProfUnlock)) << "mastered before the restart";
    EXPECT_FALSE(BuffOn(PassiveBuffType::BrewingProfUnlock));

    // The professions page on the character panel shows them.
    PlayerStatsManager::instance->OpenTab();
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("ProfessionsButton"));
    EXPECT_TRUE(Professions().professionsTabGO->ActiveInHierarchy());
    EXPECT_EQ(Professions().craftingAmountText->text, "100 / 100");
    EXPECT_EQ(Professions().brewingAmountText->text, "2 / 100");
    // The bar is filled by level over top level: 2 / 100 = 0.02.
    EXPECT_FLOAT_EQ(Professions().brewingBar->fillAmount, 0.02f);
    ASSERT_TRUE(game.h->Click("ProfessionsClose"));
    EXPECT_FALSE(Professions().professionsTabGO->ActiveSelf());
}
