/*
 * Pins the numbers and names of enum members, because saved games rest on both: a kill count is
 * stored under the enemy's name, and a relic is stored as its number. Single members are checked
 * against literal values. The template below then walks a whole enum through its traits table, so
 * reordering or renaming a member shows up here before it breaks old saves.
 */
#include "game/core/Enums.h"

#include <gtest/gtest.h>

using namespace game;

TEST(Enums, SavedKeyNamesAreTheExactMemberNames) {
    EXPECT_EQ(EnumName(EnemyName::DeathKnight), "DeathKnight");
    EXPECT_EQ(ToInt(EnemyName::DeathKnight), 8);
    EXPECT_EQ(EnumName(TalentsSectorType::Range), "Range");
    EXPECT_EQ(EnumName(InventoryType::ChestStorage), "ChestStorage");
    EXPECT_EQ(EnumName(RelicType::Movement_Speed), "Movement_Speed");
    EXPECT_EQ(EnumFromName<EnemyName>("AnubisWarrior"), EnemyName::AnubisWarrior);
    EXPECT_EQ(EnumFromName<EnemyName>("deathknight"), std::nullopt);  // names are case-sensitive
}

TEST(Enums, NoneMembersAreOrdinaryMembersAtTheEnd) {
    struct Case {
        int value;
        int expected;
        int count;
    };
    const Case cases[] = {
        {ToInt(ItemRarity::None), 7, EnumCount<ItemRarity>()},
        {ToInt(ConsumableBonusType::None), 7, EnumCount<ConsumableBonusType>()},
        {ToInt(RelicType::NONE), 7, EnumCount<RelicType>()},
        {ToInt(FoxSkill::NONE), 5, EnumCount<FoxSkill>()},
        {ToInt(Directions::NONE), 4, EnumCount<Directions>()},
        {ToInt(CraftingType::None), 3, EnumCount<CraftingType>()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value, c.expected);
        // Being last means value equals count minus one: ItemRarity::None is 7, so the enum has 8
        // members. A member added after it would fail here.
        EXPECT_EQ(c.value, c.count - 1);
    }
}

template <typename E>
void ExpectDenseAndNamed() {
    int index = 0;
    for (const auto& [member, name] : EnumTraits<E>::members) {
        // The index moves on once per member, so a gap, a repeated value or a table out of order
        // fails at the first wrong member, whose name is printed.
        EXPECT_EQ(ToInt(member), index++) << name;
        EXPECT_EQ(EnumFromName<E>(name), member) << name;
    }
}

TEST(Enums, ValuesAreDenseFromZeroAndNamesRoundTrip) {
    ExpectDenseAndNamed<ItemType>();
    ExpectDenseAndNamed<EnemyName>();
    ExpectDenseAndNamed<TalentBonusType>();
    ExpectDenseAndNamed<TutorialType>();
    ExpectDenseAndNamed<TabType>();
    ExpectDenseAndNamed<FloatingTextType>();
    EXPECT_EQ(EnumCount<EnemyName>(), 23);
    EXPECT_EQ(EnumCount<TalentBonusType>(), 27);
    EXPECT_EQ(EnumCount<TutorialType>(), 14);
    EXPECT_EQ(EnumName(TalentBonusType::UnlockDashSpeed_GeneralTier3), "UnlockDashSpeed_GeneralTier3");
    EXPECT_EQ(ToInt(Platform::iOS), 2);
    EXPECT_EQ(ToInt(FloatingTextType::RestoreHP), 3);
}
