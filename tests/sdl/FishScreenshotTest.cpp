// The fishing book and the fish oven drawn by the real renderer: a book with a few fish caught
// (colour) among shadows, in English and in Thai, and the oven's panel with a fish and a dish
// picked while it cooks.

#include <gtest/gtest.h>

#include <filesystem>

#include "game/core/SaveKeys.h"
#include "game/fishing/FishOvenObject.h"
#include "game/fishing/FishingBookManager.h"
#include "game/fishing/FishingManager.h"
#include "game/fishing/FishingOven.h"
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/player/PlayerMovement.h"
#include "sdl/GameScreenshot.h"

using namespace engine;

namespace {

constexpr int kCarp = 7100;
constexpr int kSalmon = 7103;
constexpr int kWood = 6001;
constexpr int kSalmonSteak = 78;

class FishScreenshot : public game::test::GameScreenshot {
protected:
    void PrepareSave(MemoryStore& save) override {
        for (const char* fish : {"Fish_Carp", "Fish_Salmon", "Fish_Clownfish", "Fish_Tuna"})
            save.SetInt(fish, 1);
        // The fishing book's tutorial seen already, so that it does not cover the book.
        save.SetInt("Tutorial_Fishbook", 1);
    }
    void ShootBook(const std::string& prefix) {
        game::FishingBookManager& book = *game::FishingBookManager::instance;
        book.OpenTab();
        EXPECT_TRUE(std::filesystem::exists(Shoot(prefix + "_page1.png", 40)));
        for (int i = 0; i < 6; ++i) book.NextPage();
        EXPECT_TRUE(std::filesystem::exists(Shoot(prefix + "_page7.png", 5)));
    }
    void ShootOven(const std::string& name);
};

class ThaiFishScreenshot : public FishScreenshot {
protected:
    const char* Language() const override { return "Thai"; }
    void PrepareSave(MemoryStore& save) override {
        FishScreenshot::PrepareSave(save);
        save.SetString(game::SaveKeys::kLocalizeCurLanguage, "Thai");
    }
};

class TouchFishScreenshot : public FishScreenshot {
protected:
    const char* PlatformName() const override { return "Android"; }
};

/// The oven's panel with a salmon and its steak picked, two seconds into cooking.
void ShootOvenSetUp() {
    game::InventoryManager& inventory = *game::InventoryManager::instance;
    const int bag = game::InventoryLayout::kFirstBagSlot;
    inventory.SwapItem(kCarp, 3, bag);
    inventory.SwapItem(kSalmon, 2, bag + 1);
    inventory.SwapItem(kWood, 5, bag + 2);
    game::FishingOven& oven = *game::FishingOven::instance;
    oven.fishOvenObject->inRange = true;
    oven.OpenOvenTab();
}

/// Stands the character beside the oven, so that its emote shows over it.
void StandAtOven() {
    game::FishingOven& oven = *game::FishingOven::instance;
    engine::SceneObject& at = oven.fishOvenObject->sceneObject();
    game::PlayerMovement::instance->sceneObject().transform().SetPosition(at.transform().Position() +
                                                                          engine::Vec3{0.0f, -0.8f, 0.0f});
}

}  // namespace

void FishScreenshot::ShootOven(const std::string& name) {
    ShootOvenSetUp();
    Frames(40);
    game::FishingOven& oven = *game::FishingOven::instance;
    oven.PickFishUISlot(game::InventoryLayout::kFirstBagSlot + 1);
    oven.PickRecipe(kSalmonSteak);
    oven.CookFish();
    EXPECT_TRUE(oven.IsCooking());
    EXPECT_TRUE(std::filesystem::exists(Shoot(name + ".png", 120)));
}

TEST_F(FishScreenshot, BookInEnglish) {
    ShootBook("fishbook");
}

TEST_F(ThaiFishScreenshot, BookInThai) {
    ShootBook("fishbook_thai");
}

TEST_F(FishScreenshot, OvenWhileCooking) {
    ShootOven("fishoven_cooking");
}

TEST_F(ThaiFishScreenshot, OvenWhileCookingInThai) {
    ShootOven("fishoven_cooking_thai");
}

TEST_F(FishScreenshot, TheOvenAtTheFishingHutWithItsEmote) {
    StandAtOven();
    EXPECT_TRUE(std::filesystem::exists(Shoot("fishoven_world.png", 60)));
    EXPECT_TRUE(game::FishingOven::instance->fishOvenObject->inRange);
}

TEST_F(TouchFishScreenshot, TheBookButtonAmongTheTouchControls) {
    StandAtOven();
    EXPECT_TRUE(std::filesystem::exists(Shoot("fishoven_world_touch.png", 60)));
}
