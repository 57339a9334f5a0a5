// The full-screen tabs are mutually exclusive, and the info buttons share one info panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/items/InventoryManager.h"
#include "game/startup/GameManager.h"
#include "game/ui/InfoButton.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "harness/GameHarness.h"
#include "harness/LogCapture.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

/// A scene with nothing but the tab manager and one tab object for each of its fields.
struct BareTabs {
    // Holds the scene that the pointers below lead into, so they are valid only as long as this
    // struct lives.
    Runtime runtime;
    UIManager* ui = nullptr;
    // The test's own record of which object belongs to which type, kept apart from the manager so
    // that its answers can be compared with it.
    std::vector<std::pair<TabType, SceneObject*>> tabs;

    // The manager is added before the tabs exist, so its fields are filled in afterwards and only
    // then is a frame stepped. The first test relies on that order: after this frame it expects
    // every tab closed and ten entries in tabsDic.
    BareTabs() {
        Scene& scene = runtime.Scenes().LoadSceneNow("Tabs");
        ui = &scene.CreateObject("_UIManager").AddComponent<UIManager>();
        // Holds the addresses of the manager's fields so that the loop can assign them one by one.
        // Ten rows give the ten dictionary entries expected later; a new tab field needs a row
        // here and a new count there.
        const std::pair<TabType, ObjectRef<SceneObject>*> fields[] = {
            {TabType::Inventory, &ui->inventoryTab},     {TabType::PlayerStats, &ui->playerStatsTab},
            {TabType::FishingBook, &ui->fishingBookTab}, {TabType::Crafting, &ui->craftingTab},
            {TabType::Talents, &ui->talentsTab},         {TabType::QuestsTrack, &ui->questsTrackTab},
            {TabType::Lore, &ui->loreTab},               {TabType::Map, &ui->mapTab},
            {TabType::Reputation, &ui->reputationTab},   {TabType::Relic, &ui->relicTab},
        };
        for (const auto& [type, field] : fields) {
            SceneObject& tab = scene.CreateObject(std::string(EnumName(type)) + "Tab");
            *field = &tab;
            tabs.emplace_back(type, &tab);
        }
        runtime.Step(1.0f / 60.0f);
    }
    // Reads each tab's own active flag and not its state in the hierarchy, so a hidden parent
    // could not make an open tab count as closed.
    int OpenCount() const {
        int open = 0;
        for (const auto& [type, tab] : tabs) open += tab->ActiveSelf() ? 1 : 0;
        return open;
    }
};

using game::test::PlayedGame;

}  // namespace

TEST(UIManager, StartClosesEveryTabAndOpeningOneClosesTheOthers) {
    BareTabs bare;
    EXPECT_EQ(bare.OpenCount(), 0);
    EXPECT_FALSE(bare.ui->isTabOpen);
    EXPECT_EQ(bare.ui->tabsDic.size(), 10u);
    // Nothing is closed between the rounds, so from the second one on a count of 1 proves that the
    // opening itself shut the tab before it.
    for (const auto& [type, tab] : bare.tabs) {
        bare.ui->OpenSpecificTab(type);
        EXPECT_TRUE(tab->ActiveSelf()) << EnumName(type);
        EXPECT_EQ(bare.OpenCount(), 1) << EnumName(type);
        EXPECT_TRUE(bare.ui->isTabOpen);
        EXPECT_EQ(bare.ui->ReturnTab(type), tab);
    }
    bare.ui->CloseAllTabs();
    EXPECT_EQ(bare.OpenCount(), 0);
    EXPECT_FALSE(bare.ui->isTabOpen);
}

TEST(UIManager, TheChestHasNoTabOfItsOwnAndOnlyMarksOneOpen) {
    BareTabs bare;
    // The map is open first so that there is a tab the chest could close; it must stay.
    bare.ui->OpenSpecificTab(TabType::Map);
    bare.ui->OpenSpecificTab(TabType::ChestStorage);
    EXPECT_TRUE(bare.ui->isTabOpen);
    EXPECT_TRUE(bare.ui->mapTab->ActiveSelf()) << "nothing else closes";
    EXPECT_EQ(bare.ui->ReturnTab(TabType::ChestStorage), nullptr);
}

TEST(UIManager, TheCharacterPanelWarmsUpActiveButInvisible) {
    BareTabs bare;
    // Lore is opened first to show that the warm-up shuts other tabs as a normal opening does. The
    // zero scale in x and y is what keeps the active panel out of sight.
    bare.ui->OpenSpecificTab(TabType::Lore);
    bare.ui->OpenPlayerStatsTabInit();
    EXPECT_FALSE(bare.ui->loreTab->ActiveSelf());
    EXPECT_TRUE(bare.ui->playerStatsTab->ActiveSelf());
    EXPECT_EQ(bare.ui->playerStatsTab->transform().LocalScale().x, 0.0f);
    EXPECT_EQ(bare.ui->playerStatsTab->transform().LocalScale().y, 0.0f);
}

TEST(UIManager, OpeningAnotherTabOverTheInventoryHidesItAtOnceAndAnimatesTheNewOne) {
    PlayedGame game;
    UIManager& ui = *UIManager::instance;
    SceneObject& talents = UiFactory::Fill(*game.h->Find("Canvas"), "TalentsTab");
    talents.SetActive(false);
    // Both the field and the dictionary entry are pointed at the new tab, so the manager finds it
    // whichever of the two it goes by.
    ui.talentsTab = &talents;
    ui.tabsDic[std::string(EnumName(TabType::Talents))] = &talents;

    InventoryManager::instance->OpenInventory();
    game.h->Step(0.5f);
    ASSERT_TRUE(game.Active("InventoryTab"));
    ui.OpenSpecificTab(TabType::Talents);
    // Checked before another frame is stepped, so the inventory has to be gone within the call and
    // cannot be waiting for a closing animation.
    EXPECT_FALSE(game.Active("InventoryTab"));
    EXPECT_TRUE(talents.ActiveInHierarchy());
    // After three frames the scale must lie strictly between 0 and 1, which neither an instant
    // switch nor an animation that never started would give. One second later it must have settled
    // at 1.
    game.h->StepFrames(3);
    const float growing = talents.transform().LocalScale().x;
    EXPECT_GT(growing, 0.0f);
    EXPECT_LT(growing, 1.0f);
    game.h->Step(1.0f);
    EXPECT_NEAR(talents.transform().LocalScale().x, 1.0f, 1e-4f);
}

TEST(UIManager, ClosingAllTabsAlsoHidesThePanelButtonsRow) {
    PlayedGame game;
    // The scene builds no row of panel buttons; a stand-in row shows what closing does to it.
    SceneObject* row = &UiFactory::Fill(*game.h->Find("Canvas"), "PanelButtonsRow");
    // The row and its flag live in GameManager, so this shows that closing the tabs in UIManager
    // reaches the other manager too.
    GameManager::instance->allButtonsParent = row;
    GameManager::instance->isButtonsMenu = true;
    InventoryManager::instance->OpenInventory();
    UIManager::instance->CloseAllTabs();
    EXPECT_FALSE(game.Active("InventoryTab"));
    EXPECT_FALSE(row->ActiveSelf());
    EXPECT_FALSE(GameManager::instance->isButtonsMenu);
}

TEST(UIManager, EscapeClosesTheOpenTab) {
    PlayedGame game;
    InventoryManager::instance->OpenInventory();
    game.h->Step(0.5f);
    // No time is stepped after the key, so the tab must already be inactive when PressKey returns.
    game.h->PressKey(Key::Escape);
    EXPECT_FALSE(game.Active("InventoryTab"));
}

TEST(InfoButton, TwoButtonsShareOnePanelAndTheSecondReplacesTheText) {
    PlayedGame game;
    Button& second = UiFactory::Button(*game.h->Find("Canvas"), "SecondInfoButton", "Info.Button", {0, 0},
                                       {40, 40}, {44, 44}, {});
    // The key is set before the next frame is stepped, so the component has its text key by the
    // time that frame runs.
    second.sceneObject().AddComponent<InfoButton>().key = "Inventory.DragHint";
    game.h->StepFrames(1);

    InventoryManager::instance->OpenInventory();
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("InventoryInfoButton"));
    ASSERT_TRUE(game.Active("InfoTab"));
    // Picks the text by its place among the panel's children, so a child inserted before it would
    // make this line read another object.
    Text* text = game.h->Find("InfoTab")->Child(2)->GetComponent<Text>();
    EXPECT_EQ(text->text, Localize("Info.Inventory"));

    // The panel is left open between the two clicks, so the same Text component has to change from
    // the first button's text to the second's.
    ASSERT_TRUE(game.h->Click("SecondInfoButton"));
    EXPECT_EQ(text->text, Localize("Inventory.DragHint"));
    ASSERT_TRUE(game.h->Click("InfoCloseButton"));
    EXPECT_FALSE(game.Active("InfoTab"));
}

TEST(InfoPanel, DraggingItMovesItByThePointersMovementAndLogsTheDrag) {
    // Declared before the game, so it captures from the start and, as locals are destroyed in
    // reverse order, outlives it.
    test_support::LogCapture log;
    PlayedGame game;
    InventoryManager::instance->OpenInventory();
    game.h->Step(0.5f);
    ASSERT_TRUE(game.h->Click("InventoryInfoButton"));
    RectTransform& panel = *game.h->Find("InfoTab")->rectTransform();
    const Vec2 before = panel.AnchoredPosition();
    // The grab point needs the panel's place on the screen, while the movement is measured by its
    // anchored position; the two are different coordinates and are not mixed.
    const Rect screen = RectTransformUtility::ScreenRect(panel);

    // Grab the panel near its top-left corner, clear of its title, text and close button.
    InputSystem& input = game.h->Runtime().System<InputSystem>();
    const Vec2 grab = Vec2{screen.x, screen.y} + Vec2{12, 12};
    input.InjectMouseMove(grab);
    game.h->StepFrames(1);
    input.InjectMouseButton(MouseButton::Left, true);
    game.h->StepFrames(1);
    // Moves the pointer to offsets (20, 10), (40, 20), (60, 30) and (80, 40) from the grab point,
    // one frame each, so the drag is spread over several frames.
    for (int i = 1; i <= 4; ++i) {
        input.InjectMouseMove(grab + Vec2{20.0f * i, 10.0f * i});
        game.h->StepFrames(1);
    }
    input.InjectMouseButton(MouseButton::Left, false);
    game.h->StepFrames(1);

    const Vec2 moved = panel.AnchoredPosition() - before;
    // The pointer travels 80 in x, so a limit of 40 leaves room for the part lost before the drag
    // begins. In y only some movement is asked for, with no direction.
    EXPECT_GT(moved.x, 40.0f);  // the panel followed the pointer, less the drag threshold at most
    EXPECT_NE(moved.y, 0.0f);
    EXPECT_TRUE(log.Contains("Begin drag"));
    EXPECT_TRUE(log.Contains("End drag"));
}
