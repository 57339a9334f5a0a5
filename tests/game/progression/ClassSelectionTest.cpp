// Choosing a class on the new-character panel: by pointer, by keyboard focus, in both
// languages, and stored with the character when it is done.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/Enums.h"
#include "game/core/SaveKeys.h"
#include "game/progression/ClassSlot.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "harness/GameHarness.h"

using namespace engine;
using namespace game;

namespace {

/// Seconds from a first start until the new-character panel shows (the intro lasts 12 s).
constexpr float kNewCharacterPanelSeconds = 12.2f;

// The scene entry is found by name, built from the enum's number: the class with value 2 is
// "ClassSlot2". Renumbering the enum or renaming the scene objects breaks each lookup and click
// that goes through here.
std::string SlotName(ClassType type) {
    return "ClassSlot" + std::to_string(ToInt(type));
}

/// The classes whose entries show the selected state.
std::vector<int> Highlighted(GameHarness& h) {
    // Classes are added in ascending order, so comparing the result with a one-element vector
    // proves two things at once: the wanted entry is highlighted and the other three are not.
    std::vector<int> classes;
    for (int i = 0; i < 4; ++i) {
        const ClassSlot* slot = h.FindComponent<ClassSlot>(SlotName(static_cast<ClassType>(i)));
        // EXPECT is used because ASSERT returns without a value and cannot stand in a function
        // that returns one. The null check on the next line then lets the loop carry on after a
        // missing entry.
        EXPECT_NE(slot, nullptr) << "no entry for class " << i;
        if (slot && slot->IsHighlighted()) classes.push_back(i);
    }
    return classes;
}

// The placeholder for a missing text object makes the caller's comparison fail with a readable
// message instead of dereferencing null.
std::string ShownClassName(GameHarness& h) {
    const Text* name = h.FindComponent<Text>("ClassName");
    return name ? name->text : "(no class name text)";
}

/// Restores English for the tests that follow.
struct EnglishAfterwards {
    // Doing this in a destructor covers early exits as well: a failing ASSERT returns from the
    // test at once, and the language is still put back.
    ~EnglishAfterwards() { Localization::SetLanguage("English"); }
};

}  // namespace

TEST(ClassSelection, ANewGameStartsWithTheBeastMasterChosenAndNamed) {
    GameHarness h;
    h.Step(kNewCharacterPanelSeconds);
    ASSERT_TRUE(h.Find("NewGamePlayerData")->ActiveInHierarchy());
    EXPECT_EQ(PickPlayerTextureManager::instance->classNum, ToInt(ClassType::BeastMaster));
    // Braces build a vector that holds the class number as its one element. Parentheses would
    // build a vector of that many zeros.
    EXPECT_EQ(Highlighted(h), std::vector<int>{ToInt(ClassType::BeastMaster)});
    EXPECT_EQ(ShownClassName(h), Localize("Classes.BeastMaster"));
}

TEST(ClassSelection, ClickingAPortraitChoosesItsClassAndShowsItsNameInEachLanguage) {
    struct Case {
        ClassType type;
        const char* language;
        const char* shownName;
    };
    const Case cases[] = {
        {ClassType::Swashbuckler, "English", "Swashbuckler"},
        {ClassType::Sorcerer, "English", "Sorcerer"},
        {ClassType::Bard, "English", "Bard"},
        {ClassType::Sorcerer, "Thai", "จอมเวท"},
        {ClassType::Bard, "Thai", "กวีพเนจร"},
    };
    for (const Case& c : cases) {
        // Declared before the store and the harness, so it is destroyed after them: each round's
        // game is torn down first, then English comes back, also between the rows.
        EnglishAfterwards restore;
        MemoryStore store;
        // The language has to be in the store before the harness is built, because the game takes
        // it from there as it starts.
        store.SetString(SaveKeys::kLocalizeCurLanguage, c.language);  // as the main menu chose it
        GameHarness::Options options;
        // The harness gets only a pointer, so the store is declared before it and outlives it.
        options.store = &store;
        GameHarness h(options);
        h.Step(kNewCharacterPanelSeconds);
        ASSERT_TRUE(h.Click(SlotName(c.type)));
        EXPECT_EQ(PickPlayerTextureManager::instance->classNum, ToInt(c.type)) << c.shownName;
        EXPECT_EQ(Highlighted(h), std::vector<int>{ToInt(c.type)}) << "only the clicked entry is highlighted";
        EXPECT_EQ(ShownClassName(h), c.shownName);

        ASSERT_TRUE(h.Click(SlotName(ClassType::BeastMaster)));  // and back again
        EXPECT_EQ(PickPlayerTextureManager::instance->classNum, ToInt(ClassType::BeastMaster));
        EXPECT_EQ(Highlighted(h), std::vector<int>{ToInt(ClassType::BeastMaster)});
        // Localize answers in the language now set, so this one line also checks the Thai name in
        // the Thai rows.
        EXPECT_EQ(ShownClassName(h), Localize("Classes.BeastMaster"));
    }
}

TEST(ClassSelection, OnAPhoneATapChoosesTheClass) {
    GameHarness::Options options;
    options.platform = "Android";
    GameHarness h(options);
    h.Step(kNewCharacterPanelSeconds);
    ASSERT_TRUE(h.Click(SlotName(ClassType::Sorcerer)));  // the mouse stands in for the finger
    EXPECT_EQ(PickPlayerTextureManager::instance->classNum, ToInt(ClassType::Sorcerer));
    EXPECT_EQ(Highlighted(h), std::vector<int>{ToInt(ClassType::Sorcerer)});
}

TEST(ClassSelection, AFocusedEntryIsChosenWithReturn) {
    GameHarness h;
    h.Step(kNewCharacterPanelSeconds);
    // Focus is set directly on the entry, with no pointer involved, so the choice that follows can
    // come only from the Return key.
    h.Runtime().System<UISystem>().Events().SetSelected(h.Find(SlotName(ClassType::Bard)));
    h.PressKey(Key::Return);
    EXPECT_EQ(PickPlayerTextureManager::instance->classNum, ToInt(ClassType::Bard));
    EXPECT_EQ(Highlighted(h), std::vector<int>{ToInt(ClassType::Bard)});
}

TEST(ClassSelection, DoneStoresTheChosenClassWithTheName) {
    MemoryStore store;
    GameHarness::Options options;
    options.store = &store;
    GameHarness h(options);
    h.Step(kNewCharacterPanelSeconds);
    ASSERT_TRUE(h.Click(SlotName(ClassType::Swashbuckler)));
    PlayerStatsManager::instance->GetPlayerNameInput("Tavi");
    // HasKey tells an absent key from a stored zero, which a check with GetInt alone could
    // confuse.
    EXPECT_FALSE(store.HasKey(SaveKeys::kPlayerClassNum)) << "picking alone stores nothing";
    ASSERT_TRUE(h.Click("DoneButton"));
    // The values are read from the store itself rather than from the managers, which proves that
    // the Done button wrote them.
    EXPECT_EQ(store.GetInt(SaveKeys::kPlayerClassNum), ToInt(ClassType::Swashbuckler));
    EXPECT_EQ(store.GetString(SaveKeys::kPlayerName), "Tavi");
}
