// The character panel as the player uses it: opening and closing by its key, its button and a
// gamepad's cursor, one tab at a time with the inventory, the numbers it shows, and the passive
// buffs explained when their icons are pressed.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/input/Key.h"
#include "engine/input/Mouse.h"
#include "engine/localization/Localization.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/player/GamepadCursor.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPManager.h"
#include "game/ui/UIManager.h"
#include "tests/game/items/InventoryTestGame.h"

using namespace engine;
using namespace game;
using game::test::InventoryTestGame;

namespace {

// Opens and closes the character panel by key, by button and by gamepad cursor, and reads its
// texts and icons from the scene. PanelGame fills the store with level, durability, cleared
// dungeons and the tavern unlock before it creates the game, so these are loaded at the start.
// Open and Shown then find objects by name or by path under the panel, and half-second steps
// separate one opening or closing from the next.
constexpr int kWoodenSword = 100;
constexpr int kLeatherCap = 200;

bool Open(InventoryTestGame& game, const char* name) {
    SceneObject* object = game.h->Find(name);
    // A name that is not found counts as closed, just like an inactive object.
    return object && object->ActiveInHierarchy();
}

/// The text of the named object under the character panel.
std::string Shown(InventoryTestGame& game, const std::string& path) {
    SceneObject* tab = game.h->Find("CharacterTab");
    SceneObject* object = tab ? tab->FindChild(path) : nullptr;
    const Text* text = object ? object->GetComponent<Text>() : nullptr;
    // When the panel, the object or its text is missing, the result carries the path, so a failed
    // comparison tells where it looked.
    return text ? text->text : "<none: " + path + ">";
}

/// A saved game at level 7 with durability 85, three dungeons cleared and the tavern buff.
struct PanelGame {
    // Declared before the game, which holds a pointer to it, and so destroyed after it.
    MemoryStore store;
    std::unique_ptr<InventoryTestGame> game;
    PanelGame() {
        store.SetInt(SaveKeys::kPlayerLevel, 7);
        store.SetInt(SaveKeys::kDurabilityAmount, 85);
        store.SetInt(SaveKeys::kDungeonsClearedAmount, 3);
        store.SetInt(SaveKeys::kTavernUnlock, 1);
        game = std::make_unique<InventoryTestGame>(&store);
    }
};

}  // namespace

TEST(CharacterPanel, ItsKeyAndItsButtonOpenAndCloseIt) {
    PanelGame p;
    InventoryTestGame& game = *p.game;
    // The same key opens and closes, so the first press opens only if the panel starts closed.
    ASSERT_FALSE(Open(game, "CharacterTab"));
    game.h->PressKey(Key::C);
    EXPECT_TRUE(Open(game, "CharacterTab"));
    // The shared tab flag must follow the panel in both directions.
    EXPECT_TRUE(UIManager::instance->isTabOpen);
    game.h->Step(0.5f);
    game.h->PressKey(Key::C);
    EXPECT_FALSE(Open(game, "CharacterTab"));
    EXPECT_FALSE(UIManager::instance->isTabOpen);

    ASSERT_TRUE(game.h->Click("CharacterButton"));
    EXPECT_TRUE(Open(game, "CharacterTab"));
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("CharacterTabClose"));
    EXPECT_FALSE(Open(game, "CharacterTab"));
}

TEST(CharacterPanel, ItIsOneTabAtATimeWithTheInventory) {
    PanelGame p;
    InventoryTestGame& game = *p.game;
    // Each panel is opened over the other in turn, because either key has to close what the other
    // one opened.
    game.h->PressKey(Key::I);
    ASSERT_TRUE(Open(game, "InventoryTab"));
    game.h->Step(0.5f);
    game.h->PressKey(Key::C);
    EXPECT_TRUE(Open(game, "CharacterTab"));
    EXPECT_FALSE(Open(game, "InventoryTab"));
    game.h->Step(0.5f);
    game.h->PressKey(Key::I);
    EXPECT_FALSE(Open(game, "CharacterTab"));
    EXPECT_TRUE(Open(game, "InventoryTab"));
}

TEST(CharacterPanel, ShowsTheLevelTheTotalsAndTheirParts) {
    PanelGame p;
    InventoryTestGame& game = *p.game;
    const ItemDef& sword = InventoryTestGame::Def(kWoodenSword);
    const ItemDef& cap = InventoryTestGame::Def(kLeatherCap);
    // The items go straight into the equipment slots before the panel opens, so its first display
    // already counts them.
    game.Put(game.Melee(), kWoodenSword, 1);
    game.Put(game.Armor(), kLeatherCap, 1);
    game.h->PressKey(Key::C);
    game.h->Step(0.5f);

    EXPECT_EQ(Shown(game, "CharacterColumn/LevelText"), Localize("ChrTab.Level") + " 7");
    EXPECT_EQ(Shown(game, "CharacterColumn/DurabilityText"), Localize("ChrTab.Durability") + ": 85");
    EXPECT_EQ(Shown(game, "CharacterColumn/DungeonsClearedText"),
              Localize("ChrTab.DungeonsCompleted") + ": 3");
    // The base of 7 equals the level, and the equipped item's own value is added to it.
    EXPECT_EQ(Shown(game, "StatGroups/MeleeStats/Total"), std::to_string(7 + sword.attackPower));
    EXPECT_EQ(Shown(game, "StatGroups/MeleeStats/Total1"), std::to_string(7 + sword.attackSpeed));
    // No range weapon was put on, so the total is the base alone.
    EXPECT_EQ(Shown(game, "StatGroups/RangeStats/Total"), "7");
    EXPECT_EQ(Shown(game, "StatGroups/ArmourStats/Total"), std::to_string(7 + cap.armorAmount));
    // Line0 is the total, Line1 the base and Line2 the weapon's share, so the last two add up to
    // the first.
    EXPECT_EQ(Shown(game, "StatGroups/MeleeStats/Line0"),
              Localize("CharTab.TotalAttackPower") + " " + std::to_string(7 + sword.attackPower));
    EXPECT_EQ(Shown(game, "StatGroups/MeleeStats/Line1"), Localize("ChrTab.Base") + " 7");
    EXPECT_EQ(Shown(game, "StatGroups/MeleeStats/Line2"),
              Localize("ChrTab.Weapon") + " " + std::to_string(sword.attackPower));
    // The armour line has a colon after its label; the weapon line has none.
    EXPECT_EQ(Shown(game, "StatGroups/ArmourStats/Line2"),
              Localize("Inventory.Armor") + ": " + std::to_string(cap.armorAmount));
}

TEST(CharacterPanel, BuffIconsShowTheirStateAndExplainThemselves) {
    PanelGame p;
    InventoryTestGame& game = *p.game;
    PlayerStatsManager& stats = *PlayerStatsManager::instance;
    // Guards the fixed indexes below. The number in an icon's name is also its index here, so
    // BuffIcon2 shows buffsArrSO[2].
    ASSERT_EQ(stats.buffsArrSO.size(), 10u);
    game.h->PressKey(Key::C);
    game.h->Step(0.5f);
    EXPECT_EQ(Shown(game, "Buffs/BuffDesc/BuffDescText"), Localize("ChrTab.PickABuff"));

    // References into the manager's array, so the checks after the second opening see its current
    // entries.
    const BuffSO& tavern = stats.buffsArrSO[2];
    const BuffSO& armoury = stats.buffsArrSO[0];
    // The stored tavern unlock turned this buff on, while no armoury unlock has been written yet.
    ASSERT_TRUE(tavern.isBuffOn);
    ASSERT_FALSE(armoury.isBuffOn);
    EXPECT_EQ(
        game.h->Find("CharacterTab")->FindChild("Buffs/BuffIcon2/Icon")->GetComponent<UIImage>()->sprite,
        tavern.buffIcon);
    EXPECT_EQ(
        game.h->Find("CharacterTab")->FindChild("Buffs/BuffIcon0/Icon")->GetComponent<UIImage>()->sprite,
        armoury.buffLocked);
    // If the two sprites were the same, the checks above could not tell an active buff from a
    // locked one.
    EXPECT_NE(tavern.buffIcon, armoury.buffLocked);

    ASSERT_TRUE(game.h->Click("BuffIcon2"));
    EXPECT_EQ(Shown(game, "Buffs/BuffDesc/BuffDescText"), Localize(tavern.descKey));
    ASSERT_TRUE(game.h->Click("BuffIcon0"));
    // A locked buff does not give its description but says where it is unlocked.
    EXPECT_EQ(Shown(game, "Buffs/BuffDesc/BuffDescText"),
              Localize("ChrTab.BonusLocked") + " " + Localize(armoury.unlockAtNameKey));

    // An unlock stored while playing shows the next time the panel opens.
    game.h->PressKey(Key::C);
    // Written while the panel is closed; the icon checked below comes from the opening that
    // follows.
    p.store.SetInt(SaveKeys::kArmoryUnlock, 1);
    game.h->Step(0.5f);
    game.h->PressKey(Key::C);
    EXPECT_EQ(
        game.h->Find("CharacterTab")->FindChild("Buffs/BuffIcon0/Icon")->GetComponent<UIImage>()->sprite,
        armoury.buffIcon);
    // The reopening turns on the buff itself, not just its picture.
    EXPECT_TRUE(stats.IsSpecificPassiveBuffTypeActive(PassiveBuffType::ArmoryQuestUnlock));
}

TEST(CharacterPanel, AGamepadCursorReachesItsButtons) {
    PanelGame p;
    InventoryTestGame& game = *p.game;
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    // Any gamepad input switches to the gamepad's cursor.
    input.InjectGamepadAxis(1, GamepadAxis::RightX, 0.5f);
    game.h->StepFrames(2);
    // Puts the stick back to the centre, so it gives no further input while the test places the
    // cursor.
    input.InjectGamepadAxis(1, GamepadAxis::RightX, 0.0f);
    game.h->StepFrames(1);
    Mouse* cursor = GamepadCursor::instance->virtualMouse();
    ASSERT_NE(cursor, nullptr);
    // A failed ASSERT in here leaves only the lambda, not the test, so the checks after each press
    // still run.
    auto press = [&](const char* name) {
        SceneObject* object = game.h->Find(name);
        ASSERT_NE(object, nullptr) << name;
        // The target is worked out at the time of the press from where the object is on the
        // screen, so a button inside the panel needs the panel open first.
        cursor->WritePosition(RectTransformUtility::ScreenRect(*object->rectTransform()).Center());
        // The cursor gets a frame at its new place before the trigger goes down, and the release
        // below gets one too, so the next call is a new press.
        game.h->StepFrames(1);
        input.InjectGamepadButton(1, GamepadButton::RightTrigger, true);
        game.h->StepFrames(1);
        input.InjectGamepadButton(1, GamepadButton::RightTrigger, false);
        game.h->StepFrames(1);
    };
    press("CharacterButton");
    ASSERT_TRUE(Open(game, "CharacterTab"));
    game.h->Step(0.5f);
    press("BuffIcon2");
    EXPECT_EQ(Shown(game, "Buffs/BuffDesc/BuffDescText"),
              Localize(PlayerStatsManager::instance->buffsArrSO[2].descKey));
    // Closing by the cursor completes the round: opening, choosing a buff and closing all work
    // without the real mouse or a key.
    press("CharacterTabClose");
    EXPECT_FALSE(Open(game, "CharacterTab"));
}
