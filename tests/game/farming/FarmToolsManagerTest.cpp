/*
 * Checks that clearing the farm tool bar takes effect in the manager's fields and in the saved
 * picks, and, for a new game, in the pictures and seed counts too. One test plants old picks in
 * the store, hands the manager stand-alone buttons and lets the new-character start do the
 * clearing. The other calls ResetToolOrSeed directly for each side in turn. Both reach the manager
 * through its static instance, so a GameHarness has to be built first.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "harness/GameHarness.h"

using namespace engine;

namespace game {
namespace {

/// A selected-tool or selected-seed button as the tool bar has it: the image that shows the
/// choice is its second child.
struct SelectionButton {
    SceneObject* button = nullptr;
    UIImage* image = nullptr;
};

// The frame has to be created before the icon, which puts the icon at index 1. The image keeps the
// address of the sprite, not a copy.
SelectionButton MakeButton(SceneObject& parent, const char* name, const Sprite& shown) {
    SceneObject& button = parent.CreateChild(name);
    button.CreateChild("Frame");
    auto& image = button.CreateChild("Icon").AddComponent<UIImage>();
    image.sprite = &shown;
    return {&button, &image};
}

// Starts with a visible number, so an empty text later proves that the label was cleared.
Text& MakeCount(SceneObject& parent, const char* name) {
    auto& text = parent.CreateChild(name).AddComponent<Text>();
    text.text = "4";
    return text;
}

TEST(FarmToolsManager, NewGameClearsAndStoresTheToolAndSeedSelections) {
    // Declared before the harness because the harness works on it through a pointer; locals are
    // destroyed in reverse order, so the store outlives the game.
    MemoryStore store;
    store.SetInt(SaveKeys::kToolPick, 353);  // left over from an earlier character
    store.SetInt(SaveKeys::kSeedPick, 1500);
    GameHarness::Options options;
    options.store = &store;
    GameHarness h(options);

    FarmToolsManager& farm = *FarmToolsManager::instance;
    SceneObject& bar = h.Runtime().Scenes().ActiveScene()->CreateObject("ToolBarForTest");
    Sprite hoe;
    hoe.name = "hoe";
    Sprite seeds;
    seeds.name = "seeds";
    Sprite clear;
    clear.name = "transparent";
    // A local sprite takes the place of the loaded one, so the images can be compared with it by
    // address.
    farm.transSprite = &clear;
    const SelectionButton toolMobile = MakeButton(bar, "ToolMobile", hoe);
    const SelectionButton toolPC = MakeButton(bar, "ToolPC", hoe);
    const SelectionButton seedMobile = MakeButton(bar, "SeedMobile", seeds);
    const SelectionButton seedPC = MakeButton(bar, "SeedPC", seeds);
    farm.selectedToolGOUIMobile = toolMobile.button;
    farm.selectedToolGOUIPC = toolPC.button;
    farm.selectedSeedGOUIMobile = seedMobile.button;
    farm.selectedSeedGOUIPC = seedPC.button;
    Text& countMobile = MakeCount(bar, "CountMobile");
    Text& countPC = MakeCount(bar, "CountPC");
    farm.selectedSeedAmountTextMobile = &countMobile;
    farm.selectedSeedAmountTextPC = &countPC;

    h.StepFrames(1);
    // Proves that the old pick was really read from the store; without this, the later -1 might be
    // just a starting value.
    ASSERT_EQ(farm.selectedTool, 353);
    h.Step(15.5f);  // the intro, then the splash fade into the new-character set-up

    EXPECT_EQ(farm.selectedTool, -1);
    EXPECT_EQ(farm.selectedSeed, -1);
    // The fallback 99 tells a stored -1 from a key that is missing.
    EXPECT_EQ(store.GetInt(SaveKeys::kToolPick, 99), -1) << "stored at once, before any save point";
    EXPECT_EQ(store.GetInt(SaveKeys::kSeedPick, 99), -1);
    for (const SelectionButton& shown : {toolMobile, toolPC, seedMobile, seedPC}) {
        EXPECT_EQ(shown.image->sprite, &clear) << shown.button->Name();
    }
    EXPECT_EQ(countMobile.text, "");
    EXPECT_EQ(countPC.text, "");
}

TEST(FarmToolsManager, ClearingOneSelectionLeavesTheOther) {
    GameHarness h;
    h.StepFrames(1);
    FarmToolsManager& farm = *FarmToolsManager::instance;
    // Both picks are set again each round. With isTool true the tool goes to -1 and the seed stays
    // 1500; with false the tool stays 353 and the seed goes to -1.
    for (const bool isTool : {true, false}) {
        farm.selectedTool = 353;
        farm.selectedSeed = 1500;
        farm.ResetToolOrSeed(isTool);
        EXPECT_EQ(farm.selectedTool, isTool ? -1 : 353) << "isTool " << isTool;
        EXPECT_EQ(farm.selectedSeed, isTool ? 1500 : -1) << "isTool " << isTool;
        EXPECT_EQ(h.Store().GetInt(isTool ? SaveKeys::kToolPick : SaveKeys::kSeedPick, 99), -1);
    }
}

}  // namespace
}  // namespace game
