// Every enumeration's name table against the members the compiler knows. The names are stored
// text (saved-game and localization keys), so a member left out of its table, misspelt there
// or named twice would lose or mix up saved data without anything else failing.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "game/core/Enums.h"

using namespace game;

namespace {

// Values above this are not looked at; every enumeration is dense from zero and much smaller.
constexpr int kScanLimit = 64;

// The compiler spells a template argument of enumeration type as the member's qualified name
// when the value is a member, and as a cast such as "(game::ItemType)10" when it is not.
template <typename E, E V>
constexpr std::string_view ArgumentSpelling() {
    std::string_view signature = __PRETTY_FUNCTION__;
    size_t start = signature.find("V = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    size_t end = signature.find_first_of(";]", start);
    return signature.substr(start, end - start);
}

struct DeclaredMember {
    int value;
    std::string name;
};

template <typename E, int... Values>
std::vector<DeclaredMember> DeclaredMembers(std::integer_sequence<int, Values...>) {
    const std::array<std::string_view, sizeof...(Values)> spellings{
        ArgumentSpelling<E, static_cast<E>(Values)>()...};
    std::vector<DeclaredMember> declared;
    for (int value = 0; value < static_cast<int>(spellings.size()); ++value) {
        std::string_view spelling = spellings[value];
        size_t scope = spelling.rfind("::");
        if (spelling.empty() || spelling.front() == '(' || scope == std::string_view::npos) continue;
        declared.push_back({value, std::string(spelling.substr(scope + 2))});
    }
    return declared;
}

template <typename E>
void ExpectEveryMemberNamed(const char* enumName) {
    SCOPED_TRACE(enumName);
    const std::vector<DeclaredMember> declared =
        DeclaredMembers<E>(std::make_integer_sequence<int, kScanLimit>{});
    ASSERT_FALSE(declared.empty()) << "the compiler named no member";
    ASSERT_LT(EnumCount<E>(), kScanLimit) << "grow kScanLimit";

    for (const DeclaredMember& member : declared) {
        const E value = static_cast<E>(member.value);
        EXPECT_EQ(EnumName(value), member.name) << "member " << member.name << " (" << member.value << ")";
        EXPECT_EQ(EnumFromName<E>(member.name), std::optional<E>(value)) << member.name;
    }
    EXPECT_EQ(EnumCount<E>(), static_cast<int>(declared.size()))
        << "the table has entries that are no members";

    std::set<std::string_view> names;
    for (const auto& [member, name] : EnumTraits<E>::members) {
        EXPECT_FALSE(name.empty()) << ToInt(member);
        EXPECT_TRUE(names.insert(name).second) << "two members are called " << name;
    }
}

std::set<std::string> EnumerationsDeclaredIn(const std::string& header) {
    std::ifstream in(header);
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    std::set<std::string> found;
    const std::regex declaration(R"(enum class (\w+))");
    for (auto it = std::sregex_iterator(source.begin(), source.end(), declaration);
         it != std::sregex_iterator(); ++it)
        found.insert((*it)[1].str());
    return found;
}

}  // namespace

#define CHECK_ENUM(E)              \
    ExpectEveryMemberNamed<E>(#E); \
    checked.insert(#E)

TEST(EnumNames, EveryMemberOfEveryEnumerationHasItsOwnExactName) {
    std::set<std::string> checked;
    CHECK_ENUM(ItemType);
    CHECK_ENUM(ItemRarity);
    CHECK_ENUM(StatType);
    CHECK_ENUM(ConsumableBonusType);
    CHECK_ENUM(CrystalType);
    CHECK_ENUM(RelicType);
    CHECK_ENUM(InventoryType);
    CHECK_ENUM(LootType);
    CHECK_ENUM(LootGroupLevelRange);
    CHECK_ENUM(PickUpType);
    CHECK_ENUM(ResourceType);
    CHECK_ENUM(ResourceQuestLoot);
    CHECK_ENUM(BreakebleType);
    CHECK_ENUM(NudgeItemType);
    CHECK_ENUM(ClassType);
    CHECK_ENUM(SkillType);
    CHECK_ENUM(TalentsSectorType);
    CHECK_ENUM(TalentTier);
    CHECK_ENUM(PassiveBuffType);
    CHECK_ENUM(ProfessionType);
    CHECK_ENUM(CraftingType);
    CHECK_ENUM(FoxSkill);
    CHECK_ENUM(FishingDirectionType);
    CHECK_ENUM(Directions);
    CHECK_ENUM(EnemyName);
    CHECK_ENUM(TrapType);
    CHECK_ENUM(QuestType);
    CHECK_ENUM(QuestRewardType);
    CHECK_ENUM(ReputationTypes);
    CHECK_ENUM(TutorialType);
    CHECK_ENUM(TutorialActionOrNot);
    CHECK_ENUM(ScrollType);
    CHECK_ENUM(BookType);
    CHECK_ENUM(TabType);
    CHECK_ENUM(FloatingTextType);
    CHECK_ENUM(ZoneParticles);
    CHECK_ENUM(EnvironmentParticlesType);
    CHECK_ENUM(MusicLocation);
    CHECK_ENUM(MusicType);
    CHECK_ENUM(PlayerSkillSoundType);
    CHECK_ENUM(EnemySoundType);
    CHECK_ENUM(PetSoundType);
    CHECK_ENUM(Platform);
    CHECK_ENUM(GizmosColor);
    CHECK_ENUM(TalentBonusType);

    // An enumeration added to the header but not to the list above would go unchecked.
    EXPECT_EQ(checked, EnumerationsDeclaredIn(ISLEBORN_SOURCE_DIR "/game/core/Enums.h"));
}
