// The enchanting table and the relic tab drawn by the real renderer: the table by the potion
// shop with its bubble, its panel with a crystal set, and the relic tab locked and unlocked.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/physics/Rigidbody2D.h"
#include "game/items/InventoryManager.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/EnchantmentTable.h"
#include "game/upkeep/RelicManager.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

// Pictures the enchanting table, its panel and the relic tab, with the relics unlocked or locked
// by a value in the save. PrepareSave turns the unlockRelics flag into that value, so a fixture
// that wants it otherwise must change the flag before the base SetUp runs. The tests drive the
// managers directly and close one tab before opening the next, since all of them share the screen.
// Each picture is checked for having been written, not for its content.
class EnchantScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        save.SetInt("RelicData", 7);
        // Both cases write the key, so the locked fixture states its quest stage outright and does
        // not rely on a default.
        save.SetInt("TheaterQuest9", unlockRelics ? 1 : 0);
    }
    bool unlockRelics = true;
};

class LockedRelicsScreenshot : public EnchantScreenshot {
protected:
    void SetUp() override {
        // Must come before the base SetUp, which prepares the save from this flag; set afterwards,
        // it would leave the relics unlocked.
        unlockRelics = false;
        EnchantScreenshot::SetUp();
    }
};

}  // namespace

TEST_F(EnchantScreenshot, TheTableWithItsBubbleAndItsPanelWithACrystalSet) {
    SceneObject* table = runtime->Scenes().Find("EnchantmentTable");
    ASSERT_NE(table, nullptr);
    const Vec3 at = table->transform().Position();
    // Places the physics body just below the table: a table at (2, 6) puts the character at (2,
    // 5.3). The 60 frames that follow let the table notice it.
    game::PlayerMovement::instance->sceneObject().GetComponent<Rigidbody2D>()->SetPosition(
        {at.x, at.y - 0.7f});
    Frames(60);
    // The range flag must have come from the character's position; without it the bubble would not
    // belong in the picture, so the test stops here.
    ASSERT_TRUE(table->GetComponent<game::EnchantmentTable>()->inRange);
    EXPECT_TRUE(std::filesystem::exists(Shoot("enchant_table_world.png")));

    table->GetComponent<game::EnchantmentTable>()->OpenTable();
    game::EnchantManager::instance->UpdateActiveCrystalBonus(2);
    // The same number as in the call above, so that the description shown belongs to the crystal
    // that was set.
    game::EnchantManager::instance->ShowCrystalDescription(2);
    EXPECT_TRUE(std::filesystem::exists(Shoot("enchant_table_panel.png")));

    // Takes the set crystal off the panel again, for the picture of its question state.
    game::EnchantManager::instance->ResetActiveCrystalTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("enchant_table_question.png")));
}

TEST_F(EnchantScreenshot, TheRelicTabWithASelectedRelicAndTheInventoryEnchantSlot) {
    game::RelicManager& relics = *game::RelicManager::Get();
    game::Item::AddNewOrExistingItem(*game::InventoryManager::instance->ReturnItemScriptByItemCode(8042),
                                     false, true, false);
    relics.OpenTab();
    relics.SelectRelicTab(*relics.ReturnSpecificRelicData(game::RelicType::Movement_Speed));
    relics.PickNewRelic();
    // A second relic is selected after the first was picked, so that the picture shows one relic
    // in use while another one's details are open.
    relics.SelectRelicTab(*relics.ReturnSpecificRelicData(game::RelicType::Watering_Can));
    EXPECT_TRUE(std::filesystem::exists(Shoot("relic_tab.png", 200)));

    // The relic tab is closed before the inventory opens, and the inventory before the character's
    // tab below, so that each picture shows one of them.
    relics.CloseTab();
    game::EnchantManager::instance->UpdateActiveCrystalBonus(0);
    game::InventoryManager::instance->OpenInventory();
    EXPECT_TRUE(std::filesystem::exists(Shoot("inventory_enchant_slot.png")));
    game::InventoryManager::instance->CloseInventory();
    game::PlayerStatsManager::instance->OpenTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("character_relic.png")));
}

TEST_F(LockedRelicsScreenshot, TheRelicTabBeforeItsQuestStage) {
    game::RelicManager::Get()->OpenTab();
    EXPECT_TRUE(std::filesystem::exists(Shoot("relic_tab_locked.png")));
}

namespace {

class ThaiEnchantScreenshot : public EnchantScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        // Keeps the base save, so the relics are unlocked here too; just the language is added.
        EnchantScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

}  // namespace

TEST_F(ThaiEnchantScreenshot, TheTablePanelAndTheRelicTabInThai) {
    // Opened through the manager, without walking to the table; the English test goes through the
    // table object instead.
    game::EnchantManager::instance->OpenEnchantmentTableTab();
    game::EnchantManager::instance->ShowCrystalDescription(1);
    EXPECT_TRUE(std::filesystem::exists(Shoot("enchant_table_panel_thai.png")));
    // Closes the table's panel so that it does not lie over or under the relic tab in the next
    // picture.
    game::EnchantManager::instance->CloseEnchantmentTableTab();
    game::RelicManager& relics = *game::RelicManager::Get();
    relics.OpenTab();
    relics.SelectRelicTab(*relics.ReturnSpecificRelicData(game::RelicType::Greenhouse_Produce));
    EXPECT_TRUE(std::filesystem::exists(Shoot("relic_tab_thai.png", 120)));
}
