// Gathering points on the home island: trees and rocks that want their tool, food producers
// that want none, the yield and its experience, the wall-clock wait that outlasts a restart,
// the quest trees' mystical wood, a dungeon rock's single mining, and a walk to a tree.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/input/Key.h"
#include "engine/localization/Localization.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/MemoryStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/SaveKeys.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/MarkResourceType.h"
#include "game/farming/ResourceObject.h"
#include "game/farming/Timer.h"
#include "game/guide/TutorialDialogueManager.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryTestGame.h"
#include "game/items/Item.h"
#include "game/player/PlayerMovement.h"
#include "game/progression/XPManager.h"
#include "game/quests/QuestsManager.h"
#include "game/upkeep/RelicManager.h"
#include "harness/GameHarness.h"
#include "harness/PlayedGame.h"

using namespace engine;
using namespace game;

namespace {

constexpr int kAxe = 350;
constexpr int kPickaxe = 354;
// The same value that FarmToolsManager holds after its tool pick is cleared.
constexpr int kNoTool = -1;
constexpr int kStone = 6000;
constexpr int kWood = 6001;
constexpr int kMysticalWood = 6002;
constexpr int kEnchantingQuest = 6;

using Alerts = game::test::InventoryTestGame;

/// A continuing game on a saved game the test keeps, so that a second session can follow.
struct GatheringGame {
    // The character has to be in the store before the harness is built, or the session would not
    // continue a saved game. The store is kept by pointer and must outlive this object. Alerts
    // raised during the start are cleared so that a test sees its own.
    explicit GatheringGame(MemoryStore& store, uint64_t clockTicks = 0) {
        game::test::StoreCharacter(store);
        GameHarness::Options options;
        options.store = &store;
        options.wallClockTicks = clockTicks;
        h = std::make_unique<GameHarness>(options);
        h->Step(game::test::kPastSplashSeconds);
        Alerts::ClearAlert();
    }

    // Destroying this ends the session, while the store belongs to the test and stays for the next
    // one.
    std::unique_ptr<GameHarness> h;

    std::vector<ResourceObject*> Points() const {
        return h->Runtime().Scenes().FindObjectsOfType<ResourceObject>();
    }
    // Returns the first point that fits. When none does, the failure is recorded and the first
    // point of the island is returned, because a reference must refer to something; that needs at
    // least one point in the scene.
    ResourceObject& Point(const std::function<bool(const ResourceObject&)>& wanted) const {
        for (ResourceObject* point : Points()) {
            if (wanted(*point)) return *point;
        }
        ADD_FAILURE() << "no such gathering point on the island";
        return *Points().front();
    }
    // Points with a MarkResourceType are passed over, since their yield depends on a quest.
    ResourceObject& Plain(ResourceType type) const {
        return Point([type](const ResourceObject& p) {
            return p.resourceType == type && !p.GetComponent<MarkResourceType>();
        });
    }
    ResourceObject& QuestTree() const {
        return Point([](const ResourceObject& p) { return p.GetComponent<MarkResourceType>() != nullptr; });
    }

    // Writes the field directly, without the tool bar, so neither the bar's pictures nor the saved
    // pick take part in these tests.
    static void SelectTool(int code) { FarmToolsManager::instance->selectedTool = code; }
    static void SetRelic(RelicType relic) { RelicManager::instance->CurrentActiveRelicType = relic; }
    // Needs a point that has a Timer; the dungeon rock built further down has none and must not be
    // passed here.
    static Timer& TimerOf(ResourceObject& point) { return *point.GetComponent<Timer>(); }
    /// The point's action button, pressed as the player presses it.
    static void Press(ResourceObject& point) { TimerOf(point).ClickButton->Press(); }
    static int XP() { return XPManager::instance->currentXP; }

    /// Pick-ups of this code that came into the world since the last MarkWorld (the island
    /// places a few by the spawn).
    int Dropped(int code) const { return WorldItems(code) - marked_.at(code); }
    // Counts pick-ups of every code, so an unexpected extra drop shows up even when its code is
    // not in MarkWorld's list.
    int Dropped() const { return WorldItems() - markedTotal_; }
    // Call this just before the press to be measured. Dropped(code) looks its code up with at(),
    // which throws for a code missing from this list or when no mark was taken, so a test on a new
    // resource has to add its code here.
    void MarkWorld() {
        marked_.clear();
        for (const int code : {6000, 6001, 6002, 30, 33, 34, 35, 36, 8013, 8014, 8015, 8020, 8021, 8022})
            marked_[code] = WorldItems(code);
        markedTotal_ = WorldItems();
    }
    /// Pick-ups of this code lying in the world.
    int WorldItems(int code) const {
        int count = 0;
        // The comparison yields 0 or 1, which is added to the count.
        for (const Item* item : h->Runtime().Scenes().FindObjectsOfType<Item>())
            count += item->itemCode == code;
        return count;
    }
    int WorldItems() const {
        return static_cast<int>(h->Runtime().Scenes().FindObjectsOfType<Item>().size());
    }
    // Empty as long as the point has not started a wait. The key is built from the object's name,
    // so two points with the same name would share one entry.
    std::string StoredMoment(const ResourceObject& point) const {
        return h->Store().GetString(SaveKeys::LastTimeClicked(point.sceneObject().Name()));
    }

private:
    std::map<int, int> marked_;
    int markedTotal_ = 0;
};

}  // namespace

// One game serves all four cases: a refused press must change nothing, so the tree refused in the
// first case has to be just as ready in the next.
TEST(ResourceObject, TheWrongToolOrTheWrongPlaceIsRefusedAndLeavesThePointReady) {
    struct Case {
        const char* what;
        ResourceType type;
        int tool;
        bool near;
        const char* alert;
    };
    const Case cases[] = {
        {"pickaxe at a tree", ResourceType::Wood, kPickaxe, true, "Alerts.PickAxe"},
        {"no tool at a tree", ResourceType::Wood, kNoTool, true, "Alerts.PickAxe"},
        {"axe at a rock", ResourceType::Stone, kAxe, true, "Alerts.PickPickaxe"},
        {"the right tool from afar", ResourceType::Wood, kAxe, false, "Alerts.YouAreTooFarAway"},
    };
    MemoryStore store;
    GatheringGame game(store);
    for (const Case& c : cases) {
        ResourceObject& point = game.Plain(c.type);
        // Set by hand in place of walking the player there, which lets a case choose near or far
        // freely.
        point.isInRangeOfTree = c.near;
        GatheringGame::SelectTool(c.tool);
        const int xp = GatheringGame::XP();
        game.MarkWorld();
        Alerts::ClearAlert();

        GatheringGame::Press(point);
        // Well beyond the third of a second a real yield takes to appear, so a late drop would
        // still be caught below.
        game.h->Step(1.5f);
        EXPECT_TRUE(Alerts::Alerted(c.alert)) << c.what << ": " << Alerts::Alert();
        EXPECT_TRUE(GatheringGame::TimerOf(point).ClickButton->interactable) << c.what;
        EXPECT_TRUE(game.StoredMoment(point).empty()) << c.what;
        EXPECT_FALSE(PlayerMovement::instance->isWoodCutting || PlayerMovement::instance->isMining) << c.what;
        EXPECT_EQ(GatheringGame::XP(), xp) << c.what;
        EXPECT_EQ(game.Dropped(), 0) << c.what;
        // Put back so that this point does not count as near while the next case runs.
        point.isInRangeOfTree = false;
    }
}

TEST(ResourceObject, ChoppingAndMiningSwingDropTheYieldAfterAMomentGiveExperienceAndStartTheWait) {
    struct Case {
        const char* what;
        ResourceType type;
        int tool;
        int basic;
        // A pointer to member lets each row name the movement flag its swing must raise.
        bool PlayerMovement::*swing;
    };
    const Case cases[] = {
        {"tree", ResourceType::Wood, kAxe, kWood, &PlayerMovement::isWoodCutting},
        {"rock", ResourceType::Stone, kPickaxe, kStone, &PlayerMovement::isMining},
    };
    for (const Case& c : cases) {
        // A new store and a new game for each row keep the first row's wait, drops and swing out
        // of the second.
        MemoryStore store;
        GatheringGame game(store);
        ResourceObject& point = game.Plain(c.type);
        point.isInRangeOfTree = true;
        GatheringGame::SelectTool(c.tool);
        const int xp = GatheringGame::XP();
        game.MarkWorld();

        GatheringGame::Press(point);
        // Read before a frame is stepped: the swing, the stored moment and the disabled button
        // must all be the work of the press itself.
        EXPECT_TRUE(PlayerMovement::instance.Get()->*c.swing) << c.what;
        // The moment is stored as the wall clock's tick count in decimal text.
        EXPECT_EQ(game.StoredMoment(point), std::to_string(game.h->Clock().Ticks())) << c.what;
        EXPECT_FALSE(GatheringGame::TimerOf(point).ClickButton->interactable) << c.what;
        // The two steps bracket the drop: nothing at 0.25 s, everything by 0.35 s.
        game.h->Step(0.25f);
        EXPECT_EQ(game.Dropped(), 0) << c.what << ": nothing before the swing lands";

        game.h->Step(0.1f);
        EXPECT_EQ(game.Dropped(c.basic), 1) << c.what;
        // One pick-up has the basic code; the second is counted by the total alone, so its code is
        // left open.
        EXPECT_EQ(game.Dropped(), 2) << c.what << ": the basic resource and one extra pick-up";
        const int gained = GatheringGame::XP() - xp;
        EXPECT_GE(gained, ResourceObject::kMinXP) << c.what;
        EXPECT_LE(gained, ResourceObject::kMaxXP) << c.what;

        // A second press while the point waits does nothing.
        GatheringGame::Press(point);
        // Longer than the delay before a drop, so a second yield would have appeared by now.
        game.h->Step(0.5f);
        EXPECT_EQ(game.Dropped(c.basic), 1) << c.what;
    }
}

// The name, the moment and the wait are copied out of the first session, because its objects are
// gone when the second one looks for the same tree.
TEST(ResourceObject, AWaitingTreeKeepsWaitingAcrossARestartUntilItsTimeIsUp) {
    MemoryStore store;
    std::string name;
    uint64_t chopped = 0;
    float msToWait = 0.0f;
    {
        // The inner block destroys the first session before the second is built on the same store.
        GatheringGame first(store);
        ResourceObject& tree = first.Plain(ResourceType::Wood);
        name = tree.sceneObject().Name();
        msToWait = GatheringGame::TimerOf(tree).msToWait;
        // Coming back a minute before the end makes sense only when the wait is clearly longer
        // than a minute. With 300000 ms, the second session starts 240000 ms after the chop.
        ASSERT_GT(msToWait, 120000.0f);
        tree.isInRangeOfTree = true;
        GatheringGame::SelectTool(kAxe);
        GatheringGame::Press(tree);
        chopped = first.h->Clock().Ticks();
        first.h->Step(1.0f);
    }
    // The game was closed and comes back a minute before the tree is ready.
    const uint64_t back =
        chopped + static_cast<uint64_t>(msToWait - 60000.0f) * WallClock::kTicksPerMillisecond;
    // The wait was cast to whole milliseconds before being multiplied into ticks, so the large
    // product is formed in integers and not rounded as a float.
    GatheringGame second(store, back);
    GatheringGame::SelectTool(kAxe);
    ResourceObject& tree =
        second.Point([&](const ResourceObject& p) { return p.sceneObject().Name() == name; });
    Timer& timer = GatheringGame::TimerOf(tree);
    EXPECT_FALSE(timer.ClickButton->interactable);
    // Exactly 60000 ms are left although the start was stepped through, so stepping the game must
    // not move the wall clock; the clock is advanced separately.
    EXPECT_EQ(timer.Time->text, "0h 01m 00s");
    tree.isInRangeOfTree = true;
    second.MarkWorld();
    GatheringGame::Press(tree);
    second.h->Step(0.5f);
    EXPECT_EQ(second.Dropped(kWood), 0);

    // Uses up the remaining minute, so nothing is left and yet the point must wait; one more
    // millisecond makes it ready. The end of the wait is a strict comparison.
    second.h->Clock().AdvanceMilliseconds(60000);
    second.h->StepFrames(1);
    EXPECT_FALSE(timer.ClickButton->interactable) << "exactly at its end it still waits";
    second.h->Clock().AdvanceMilliseconds(1);
    second.h->StepFrames(1);
    EXPECT_TRUE(timer.ClickButton->interactable);
    EXPECT_EQ(timer.Time->text, Localize("Farming.TimerReady"));
    GatheringGame::Press(tree);
    second.h->Step(0.5f);
    EXPECT_EQ(second.Dropped(kWood), 1);
}

// The limit adds up both places: 10 in the bag and 4 in the chest make 14, so one more drops; 10
// and 5 make 15, and the tree gives ordinary wood.
TEST(ResourceObject, AQuestTreeYieldsMysticalWoodDuringItsStageUntilBagAndChestHoldFifteen) {
    struct Case {
        const char* what;
        bool stageCurrent;
        int inBag;
        int inChest;
        RelicType relic;
        int mystical;
        int wood;
    };
    const Case cases[] = {
        {"during the stage", true, 0, 0, RelicType::NONE, 1, 0},
        {"the fifteenth still drops", true, 10, 4, RelicType::NONE, 1, 0},
        {"fifteen held", true, 10, 5, RelicType::NONE, 0, 1},
        {"the wood relic never doubles it", true, 0, 0, RelicType::Wood_Produce, 1, 0},
        {"before the stage", false, 0, 0, RelicType::NONE, 0, 1},
        {"ordinary wood doubled by the relic", false, 0, 0, RelicType::Wood_Produce, 0, 2},
    };
    for (const Case& c : cases) {
        MemoryStore store;
        GatheringGame game(store);
        ResourceObject& tree = game.QuestTree();
        const MarkResourceType& mark = *tree.GetComponent<MarkResourceType>();
        ASSERT_EQ(mark.questRef, kEnchantingQuest);
        // Stages count from 1 and the array from 0. For a mark at stage 3 the loop sets entries 0
        // and 1, so with true the third stage is the current one and with false the quest has not
        // come that far.
        for (QuestRecord& quest : QuestsManager::instance->allQuests) {
            if (quest.questCode != mark.questRef) continue;
            for (int stage = 1; stage < mark.questStageNum; ++stage)
                quest.isStateCompleteArr[stage - 1] = c.stageCurrent;
        }
        InventoryManager& inventory = *InventoryManager::instance;
        // The call returns how many items went in, so the assertion also fails when the bag had
        // room for just a part of them.
        ASSERT_EQ(inventory.AddItemByCode(kMysticalWood, c.inBag), c.inBag);
        // An empty chest is left alone, so no slot is filled with a quantity of 0.
        if (c.inChest) {
            InventorySlot& slot = *ChestStorageManager::instance->inventorySlotsChestArr.at(0);
            ASSERT_TRUE(inventory.AddNewSavedItem(slot, kMysticalWood, c.inChest));
        }
        GatheringGame::SetRelic(c.relic);
        GatheringGame::SelectTool(kAxe);
        tree.isInRangeOfTree = true;
        game.MarkWorld();

        GatheringGame::Press(tree);
        game.h->Step(0.4f);
        // The two codes are counted separately and the total is not checked, because a tree may
        // drop an extra pick-up beside its wood.
        EXPECT_EQ(game.Dropped(kMysticalWood), c.mystical) << c.what;
        EXPECT_EQ(game.Dropped(kWood), c.wood) << c.what;
    }
}

TEST(ResourceObject, FoodProducersNeedNoToolDropTheirFoodWithExperienceAndNoRelicDoublesThem) {
    struct Case {
        ResourceType type;
        int food;
    };
    const Case cases[] = {
        {ResourceType::Butter, 34},
        {ResourceType::Cheese, 33},
        {ResourceType::Milk, 35},
        {ResourceType::Mozarella, 36},
    };
    MemoryStore store;
    GatheringGame game(store);
    GatheringGame::SelectTool(kNoTool);
    bool woodRelic = false;
    for (const Case& c : cases) {
        const char* what = EnumName(c.type).data();
        // The flag flips before it is read, so the four rows get the wood, stone, wood and stone
        // relic in turn, and a relic that wrongly doubled food would show as a second pick-up.
        GatheringGame::SetRelic((woodRelic = !woodRelic) ? RelicType::Wood_Produce
                                                         : RelicType::Stone_Produce);
        ResourceObject& producer = game.Plain(c.type);
        producer.isInRangeOfTree = true;
        const int xp = GatheringGame::XP();
        game.MarkWorld();

        GatheringGame::Press(producer);
        EXPECT_FALSE(game.StoredMoment(producer).empty()) << what;
        // Gives the animator frames in which to enter its working state before it is asked.
        game.h->StepFrames(2);
        EXPECT_TRUE(producer.anim && producer.anim->IsInState("Working")) << what;
        // Food takes longer than a swing: still nothing after two frames and 1.2 s, and there 0.15
        // s later.
        game.h->Step(1.2f);
        EXPECT_EQ(game.Dropped(), 0) << what << ": nothing before its food is made";
        game.h->Step(0.15f);
        EXPECT_EQ(game.Dropped(c.food), 1) << what;
        // The total equals the food itself, so producers give no extra pick-up, unlike trees and
        // rocks.
        EXPECT_EQ(game.Dropped(), 1) << what;
        const int gained = GatheringGame::XP() - xp;
        EXPECT_GE(gained, ResourceObject::kMinXP) << what;
        EXPECT_LE(gained, ResourceObject::kMaxXP) << what;
        producer.isInRangeOfTree = false;
    }
}

// The rock is built by hand with no Timer, so its own button has to remember that it was mined.
TEST(ResourceObject, ADungeonRockIsMinedOnceWithoutATimer) {
    MemoryStore store;
    GatheringGame game(store);
    SceneObject& rock = SceneManager::Current().ActiveScene()->CreateObject("DungeonRock");
    rock.CreateChild("Picture");
    rock.CreateChild("Shadow");
    // Created after the picture and the shadow, which makes it the third child, and before the
    // ResourceObject is added, so it is already there when the point looks for its button.
    auto& button = rock.CreateChild("Button").AddComponent<Button>();
    auto& point = rock.AddComponent<ResourceObject>();
    point.resourceType = ResourceType::Stone_Dungeon;
    // Nothing else connects this hand-made button to the point, so the press is wired here.
    button.onClick.AddListener([&point] { point.GatherResource(); });
    // The new component gets one frame to set itself up before DungeonButton is read.
    game.h->StepFrames(1);
    ASSERT_EQ(point.DungeonButton(), &button);
    EXPECT_FALSE(point.timer);

    point.isInRangeOfTree = true;
    GatheringGame::SelectTool(kPickaxe);
    game.MarkWorld();
    button.Press();
    EXPECT_FALSE(button.interactable);
    game.h->Step(0.4f);
    EXPECT_EQ(game.Dropped(kStone), 1);
    // Without a timer there is no wait to carry over a restart, so nothing may be stored.
    EXPECT_TRUE(game.StoredMoment(point).empty());

    // A full minute passes and the count must still be 1 after another press: the rock does not
    // recover with game time.
    game.h->Step(60.0f);
    button.Press();
    game.h->Step(0.4f);
    EXPECT_EQ(game.Dropped(kStone), 1);
}

// Two points sharing a key would overwrite each other's wait in the store, so the keys of the
// whole island are compared.
TEST(ResourceObject, EveryIslandPointHasItsOwnTimerKeyAndAButtonOverIt) {
    MemoryStore store;
    GatheringGame game(store);
    std::vector<std::string> keys;
    int wood = 0, stone = 0, food = 0;
    for (ResourceObject* point : game.Points()) {
        Timer& timer = GatheringGame::TimerOf(*point);
        keys.push_back(timer.StoreKey());
        EXPECT_GT(timer.msToWait, 0.0f) << point->sceneObject().Name();
        // The button over a point is found by the point's name plus "Button", so renaming a point
        // means renaming its button as well.
        EXPECT_TRUE(game.h->Find(point->sceneObject().Name() + "Button")) << point->sceneObject().Name();
        wood += point->resourceType == ResourceType::Wood;
        stone += point->resourceType == ResourceType::Stone;
        // Whatever is neither wood nor stone counts as food, so a new kind of point on the island
        // would break the exact 4 below.
        food += point->resourceType != ResourceType::Wood && point->resourceType != ResourceType::Stone;
    }
    // Sorting brings equal keys next to each other, where adjacent_find detects them; reaching the
    // end means there are no duplicates.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(std::adjacent_find(keys.begin(), keys.end()), keys.end());
    EXPECT_GT(wood, 10);
    EXPECT_GT(stone, 5);
    EXPECT_EQ(food, 4);
}

TEST(ResourceObject, APlayerWalksToATreeWithTheAxeChopsItAndPicksUpTheWood) {
    MemoryStore store;
    // Set before the session starts, because the walk is expected to open the tutorial checked
    // below.
    store.SetInt(SaveKeys::kToggleGuide, 1);
    GatheringGame game(store);
    GameHarness& h = *game.h;
    SceneObject& player = PlayerMovement::instance->sceneObject();
    auto at = [](const SceneObject& object) {
        const Vec3 p = object.transform().Position();
        return Vec2{p.x, p.y};
    };
    // The nearest ordinary tree south of the house: down the lane, then across to stand below
    // its trunk.
    ResourceObject* tree = nullptr;
    for (ResourceObject* point : game.Points()) {
        if (point->resourceType != ResourceType::Wood || point->GetComponent<MarkResourceType>()) continue;
        // Skips trees less than 3 units below the player, so the way always begins with a walk
        // down.
        if (at(point->sceneObject()).y > at(player).y - 3.0f) continue;
        if (!tree || (at(point->sceneObject()) - at(player)).Length() <
                         (at(tree->sceneObject()) - at(player)).Length())
            tree = point;
    }
    ASSERT_TRUE(tree);
    GatheringGame::SelectTool(kAxe);
    // A spot 0.6 below the trunk, so the player stops in front of the tree and does not push
    // against it.
    const Vec2 goal = at(tree->sceneObject()) - Vec2{0.0f, 0.6f};

    std::optional<Key> held;
    // Keeps at most one key down. The old key is released before the new one is pressed, the same
    // key again sends nothing, and nullopt just lets go.
    auto hold = [&](std::optional<Key> key) {
        if (key == held) return;
        if (held) h.HoldKey(*held, false);
        if (key) h.HoldKey(*key, true);
        held = key;
    };
    // Ends as soon as the tree reports the player in range; 900 frames bound the walk if something
    // blocks the way.
    for (int frame = 0; frame < 900 && !tree->isInRangeOfTree; ++frame) {
        const Vec2 to = goal - at(player);
        // Height comes first, and the choice is made anew each frame. With 4 to the right and 5
        // down still to go, Down is held until the height is within 0.2, then Right; drifting out
        // of that band brings the vertical key back.
        if (std::abs(to.y) > 0.2f) {
            hold(to.y > 0 ? Key::UpArrow : Key::DownArrow);
        } else {
            hold(to.x > 0 ? Key::RightArrow : Key::LeftArrow);
        }
        h.StepFrames(1);
    }
    // Without this the last arrow stays down and the player walks on out of range.
    hold(std::nullopt);
    ASSERT_TRUE(tree->isInRangeOfTree)
        << "the walk ended at " << at(player).x << "," << at(player).y << " for "
        << tree->sceneObject().Name() << " at " << goal.x << "," << goal.y;
    h.StepFrames(2);
    EXPECT_TRUE(h.Find(tree->sceneObject().Name() + "Button")->FindChild("TimeLabel")->ActiveInHierarchy());

    // The first time beside a gathering point its tutorial opens; the player reads and closes it.
    const TutorialDialogueManager& tutorials = *TutorialDialogueManager::instance;
    ASSERT_TRUE(tutorials.isTutorialActive);
    EXPECT_EQ(tutorials.tutorialsListArr.at(tutorials.curTutorialIndex).tutorialType,
              TutorialType::ResourceObject);
    h.Step(0.5f);
    ASSERT_TRUE(h.Click("TutorialCloseButton"));
    if (h.Find("KeepTutorialsButton")) h.Click("KeepTutorialsButton");
    h.Step(0.5f);

    // Counted after the walk and the tutorial, so wood picked up on the way does not disturb the
    // comparison.
    const int before = InventoryManager::instance->ReturnItemQuantityByItemCode(kWood);
    // Clicked by name through the interface, unlike the direct Press of the other tests, so an
    // open panel or a hidden button would make it fail.
    ASSERT_TRUE(h.Click(tree->sceneObject().Name() + "Button"));
    EXPECT_FALSE(GatheringGame::TimerOf(*tree).ClickButton->interactable);
    // Covers the delay before the drop as well as the pick-up by the player standing beside the
    // tree.
    h.Step(3.0f);
    EXPECT_EQ(InventoryManager::instance->ReturnItemQuantityByItemCode(kWood), before + 1);
}
