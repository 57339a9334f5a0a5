/*
 * Builds the quest interface and places the quest objects of the home island, wiring both into
 * manager components through raw pointers and ObjectRef handles. BuildQuestsSection is the entry
 * point and needs a QuestsManager already in the scene; without one it builds nothing. It turns
 * sprite names in the quest records into atlas pointers, walks the island's tile map objects to
 * place boards, destinations, search spots and scenery, then builds the quest tab and the quest
 * log. The order matters, because the widgets take their first icon from transSprite, which has to
 * be set on each manager before its widgets are made.
 */
#include "game/scenes/QuestsSection.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/InventoryManager.h"
#include "game/quests/CheckActiveSelfQuestLoot.h"
#include "game/quests/QuestDestinationObject.h"
#include "game/quests/QuestGiverPoint.h"
#include "game/quests/QuestLootItem.h"
#include "game/quests/QuestLootManager.h"
#include "game/quests/QuestTrackerUI.h"
#include "game/quests/QuestsListSO.h"
#include "game/quests/QuestsManager.h"
#include "game/quests/QuestsTrackerManager.h"
#include "game/quests/TheaterQuestsManager.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/WorldBubbleBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Vec2 kTabSize{760, 480};
constexpr Vec2 kLogSize{1000, 560};
// The height also sets the row pitch of the log: BuildLogEntry adds a gap of 6, so rows start 56
// apart.
constexpr Vec2 kEntrySize{380, 50};
/// The quest log lists at most this many quests (there are seven quest lines).
constexpr int kLogEntries = 8;
// Has to equal the name of the island's child object under builder.world, since PlaceQuestLines
// looks it up by this string and places nothing when it isn't found.
constexpr const char* kHomeIslandName = "HomeIsland";
/// A board's solid foot and the area in which the character is "at" it (world units).
constexpr Vec2 kBoardSize{0.9f, 0.4f};
// Larger than the solid foot on both axes, so the character can be inside the trigger while the
// foot still blocks the way.
constexpr Vec2 kBoardReach{3.0f, 2.6f};
constexpr Vec2 kBubbleOffset{0.0f, 1.5f};
constexpr Vec2 kSpotReach{2.4f, 2.0f};

// Looks a sprite up by name and falls back to the atlas's Missing() sprite, so callers can store
// the result without a null check. The pointer refers to a sprite owned elsewhere; nobody here
// frees it.
const Sprite* AtlasSprite(const std::string& name) {
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    const Sprite* sprite = atlas.Find(name);
    return sprite ? sprite : &atlas.Missing();
}

// Fills the sprite pointers of the quest records from the names stored beside them. The loops take
// the records by reference on purpose: with copies, the pointers would be lost at the end of each
// pass.
void ResolveSprites(QuestsManager& quests) {
    for (QuestRecord& quest : quests.allQuests) {
        quest.questImage = AtlasSprite(quest.questImageName);
        for (QuestStage& stage : quest.questStagesTypesArr) {
            // Only kill stages get an enemy sprite; a stage of another type keeps whatever
            // enemySprite it already had.
            if (stage.questType == QuestType::Kills) stage.enemySprite = AtlasSprite(stage.enemySpriteName);
        }
        // Rewards sit in an array of their own on the quest, so they are resolved in a separate
        // loop and not per stage.
        for (QuestRewards& reward : quest.questStageRewardTypeArr)
            reward.questStageRewardIcon = AtlasSprite(reward.questStageRewardIconName);
    }
    // Destinations belong to the manager and not to a single quest, so they are handled once,
    // outside the quest loop.
    for (QuestDestinationRecord& destination : quests.destionationGameObjectArr)
        destination.destinationImage = AtlasSprite(destination.destinationImageName);
}

// Shorthand for text hung from the parent's top left corner and centred vertically in its box.
// Positions below that corner have a negative y, which is why the callers pass values such as
// -196.
Text& LeftText(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size, int fontSize,
               Color colour) {
    return UiFactory::PlainText(parent, name, kTopLeft, position, size, fontSize, colour,
                                TextAnchor::MiddleLeft);
}

// Creates a square slot with an icon inside and returns the inner icon, not the frame, so that
// callers can swap the sprite later. The icon is 14 smaller than the slot, leaving 7 on each side:
// a size of 64 gives a 50 by 50 icon, and 72 gives 58 by 58.
UIImage& FramedIcon(SceneObject& parent, const std::string& name, Vec2 position, float size,
                    const Sprite* sprite) {
    SceneObject& holder = UiFactory::Rect(parent, name, kTopLeft, position, {size, size});
    // The frame is decoration, so it is taken out of pointer hit testing.
    UiFactory::SkinImage(holder, "ui/slot").raycastTarget = false;
    return UiFactory::Icon(holder, "Icon", sprite, kCentre, {0, 0}, {size - 14, size - 14});
}

// ---- The quest tab -----------------------------------------------------------------------------

void BuildObjectives(SceneObject& tab, QuestsManager& quests) {
    SceneObject& group = UiFactory::Rect(tab, "QuestObjectives", kTopLeft, {30, -196}, {700, 120});
    UiFactory::SkinImage(UiFactory::Fill(group, "Frame"), "ui/dark_panel").raycastTarget = false;
    // The manager keeps the whole group as well as the widgets in it, so the block can be
    // addressed as one object.
    quests.objectivesGO = &group;
    quests.curQuestTypeText = &LeftText(group, "QuestKindText", {16, -8}, {660, 28}, 18, UiFactory::kCream);
    // Starts with transSprite, which BuildQuestsSection must have assigned by now; the pointer is
    // read here, once, so setting it later would not change this icon.
    quests.curStageObjeIcon = &FramedIcon(group, "ObjectiveIcon", {16, -42}, 64, quests.transSprite);
    quests.questStageObjecNameText =
        &LeftText(group, "QuestObjectiveText", {92, -40}, {590, 44}, 18, UiFactory::kCream);
    quests.collectCurItemsTrackText =
        &LeftText(group, "QuestProgressCount", {92, -82}, {300, 30}, 20, UiFactory::kCream);
}

void BuildRewards(SceneObject& tab, QuestsManager& quests) {
    SceneObject& group = UiFactory::Rect(tab, "QuestRewards", kTopLeft, {30, -326}, {700, 70});
    quests.rewardsUIGO = &group;
    // The chain goes from the label to its scene object and on to the Text there, to override the
    // alignment. It relies on Label putting a Text on that same object, as the result is
    // dereferenced directly.
    UiFactory::Label(group, "RewardCaption", "Quests.General.Reward", kLeft, {0, 0}, {110, 40}, 20,
                     UiFactory::kInk)
        .sceneObject()
        .GetComponent<Text>()
        ->alignment = TextAnchor::MiddleLeft;
    quests.questRewardIcon = &FramedIcon(group, "RewardIcon", {120, -3}, 64, quests.transSprite);
    quests.rewardAmountText =
        &LeftText(group, "RewardAmountText", {194, -18}, {240, 34}, 20, UiFactory::kInk);
    // The returned icon isn't kept, because this picture is fixed; only the amount beside it is
    // handed to the manager.
    FramedIcon(group, "XPIcon", {444, -3}, 64, UiFactory::Sprite("icon/level_up"));
    quests.xpRewardAmountText =
        &LeftText(group, "XPRewardAmountText", {518, -18}, {80, 34}, 20, UiFactory::kInk);
    // The text is created without words and gets a LocalizedText with a key instead of a literal
    // string.
    LeftText(group, "XPCaption", {580, -18}, {110, 34}, 20, UiFactory::kInk)
        .sceneObject()
        .AddComponent<LocalizedText>()
        .key = "Quests.GeneralXP";
}

// Builds the tab and stores its changing parts in the QuestsManager, which also supplies the
// handlers for closing and completing. The tab is left inactive at the end, so it stays hidden
// until something activates it.
SceneObject& BuildQuestTab(SceneObject& canvas, QuestsManager& quests) {
    SceneObject& tab = UiFactory::Rect(canvas, "QuestTab", kCentre, {0, 10}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    quests.questUITabGO = &tab;
    quests.questIcon = &FramedIcon(tab, "QuestIcon", {24, -20}, 72, quests.transSprite);
    quests.questNameText = &LeftText(tab, "QuestStageTitle", {110, -24}, {480, 44}, 28, UiFactory::kInk);
    quests.questDescriptionText =
        &UiFactory::PlainText(tab, "QuestDescription", kTopLeft, {110, -70}, {620, 118}, 19, UiFactory::kInk,
                              TextAnchor::UpperLeft);
    UiFactory::Button(tab, "QuestTabClose", "Buttons.Close", {1, 1}, {-18, -16}, {130, 48},
                      Call(&QuestsManager::DisableQuestTab));
    BuildObjectives(tab, quests);
    BuildRewards(tab, quests);
    // One button serves as both status and action: it starts with the "Incomplete" key, and the
    // manager receives its object, image and label so that its look can be changed later.
    Button& complete = UiFactory::Button(tab, "QuestCompleteButton", "Quests.General.Incomplete", {0.5f, 0},
                                         {0, 22}, {240, 58}, Call(&QuestsManager::CheckCompleteQuest));
    quests.completeBut = &complete.sceneObject();
    quests.completeButImage = complete.sceneObject().GetComponent<UIImage>();
    // The label is a child found by name. If there is no child called "Label", completeButLabel
    // keeps its earlier value.
    if (SceneObject* label = complete.sceneObject().FindChild("Label"))
        quests.completeButLabel = label->GetComponent<LocalizedText>();
    UiFactory::Navigable(tab, &complete.sceneObject(), Call(&QuestsManager::DisableQuestTab));
    tab.SetActive(false);
    return tab;
}

// ---- The quest log -----------------------------------------------------------------------------

void BuildLogEntry(SceneObject& list, int index, QuestsTrackerManager& tracker) {
    // Rows are stacked downwards, so y is the negative index times 56. Row 3 lands at -168, and
    // the last of eight, row 7, at -392, ending at -442 inside the list's height of 466.
    SceneObject& entry = UiFactory::Rect(list, "QuestLogEntry" + std::to_string(index), kTopLeft,
                                         {0, -index * (kEntrySize.y + 6)}, kEntrySize);
    UIImage& face = UiFactory::SkinImage(entry, "ui/button_normal");
    auto& button = entry.AddComponent<Button>();
    // The same image is both the button's target graphic and the entry's background, so changes
    // made through either one show on the same picture.
    button.targetGraphic = &face;
    auto& ui = entry.AddComponent<QuestTrackerUI>();
    ui.bgImage = &face;
    ui.questNameText = &UiFactory::PlainText(entry, "Name", kLeft, {14, 0}, {kEntrySize.x - 24, kEntrySize.y},
                                             19, UiFactory::kInk, TextAnchor::MiddleLeft);
    // The listener holds an ObjectRef and not a plain reference, and checks it on every click, so
    // a click after the entry is gone does nothing.
    button.onClick.AddListener([ref = ObjectRef<QuestTrackerUI>(ui)] {
        if (QuestTrackerUI* entry = ref.Get()) entry->ShowQuest();
    });
    // Entries are appended in the order they are built, so the position in questTrackUIArr equals
    // the row index on screen.
    tracker.questTrackUIArr.emplace_back(ui);
}

// Creates the right-hand pane and hands its widgets to the tracker. The pane begins at x 440,
// clear of the list that ends at 408 (28 plus 380), and ends at 976 within the log's width of
// 1000.
void BuildLogDetail(SceneObject& tab, QuestsTrackerManager& tracker) {
    SceneObject& pane = UiFactory::Rect(tab, "QuestLogDetail", kTopLeft, {440, -74}, {536, 466});
    UiFactory::SkinImage(UiFactory::Fill(pane, "Frame"), "ui/dark_panel").raycastTarget = false;
    // All three icons of the pane start with the tracker's own transSprite, so that field has to
    // be copied from the QuestsManager before this runs.
    tracker.questImg = &FramedIcon(pane, "QuestLogImage", {16, -16}, 72, tracker.transSprite);
    tracker.questStage = &UiFactory::PlainText(pane, "QuestLogStage", kTopLeft, {100, -14}, {420, 80}, 18,
                                               UiFactory::kCream, TextAnchor::UpperLeft);
    tracker.questDesc = &UiFactory::PlainText(pane, "QuestLogDesc", kTopLeft, {16, -100}, {504, 120}, 17,
                                              UiFactory::kCream, TextAnchor::UpperLeft);
    tracker.questObj = &LeftText(pane, "QuestLogKind", {16, -224}, {504, 28}, 17, UiFactory::kCream);
    tracker.questProgress = &UiFactory::PlainText(pane, "QuestLogProgress", kTopLeft, {16, -256}, {504, 80},
                                                  17, UiFactory::kCream, TextAnchor::UpperLeft);
    tracker.rewardImgOne = &FramedIcon(pane, "QuestLogRewardIcon", {16, -350}, 56, tracker.transSprite);
    tracker.rewardImgTwo = &FramedIcon(pane, "QuestLogXPIcon", {80, -350}, 56, tracker.transSprite);
    tracker.questRewards = &UiFactory::PlainText(pane, "QuestLogRewards", kTopLeft, {146, -346}, {376, 100},
                                                 16, UiFactory::kCream, TextAnchor::UpperLeft);
}

// Builds the log window with its list and detail pane, and a HUD button that toggles it. That
// button hangs on the canvas and not on the tab, so it stays usable while the tab is inactive.
void BuildQuestLog(PlayerBaseBuilder& builder, QuestsTrackerManager& tracker) {
    SceneObject& tab = UiFactory::Rect(builder.canvas, "QuestLogTab", kCentre, {0, 6}, kLogSize);
    UiFactory::SkinImage(tab, "ui/panel");
    tracker.questsLogTabGO = &tab;
    tracker.questLogTopTitleText =
        &UiFactory::PlainText(tab, "QuestLogTitle", kTop, {0, -16}, {500, 44}, 30, UiFactory::kInk);
    SceneObject& list = UiFactory::Rect(tab, "QuestLogList", kTopLeft, {28, -74}, {kEntrySize.x, 466});
    for (int i = 0; i < kLogEntries; ++i) BuildLogEntry(list, i, tracker);
    BuildLogDetail(tab, tracker);
    UiFactory::Button(tab, "QuestLogClose", "Buttons.Close", {1, 1}, {-18, -14}, {130, 46},
                      Call(&QuestsTrackerManager::CloseTab));
    tab.SetActive(false);
    // The first row is passed as the tab's starting object. Child(0) needs at least one row, so
    // the rows must be built first and kLogEntries must not drop to zero.
    UiFactory::Navigable(tab, list.Child(0), Call(&QuestsTrackerManager::CloseTab));
    // The link to the UIManager is optional: without that manager the log is still built, and only
    // questsTrackTab is left unset.
    if (auto* ui = FindManager<UIManager>(builder.scene, UIManager::kHostName)) ui->questsTrackTab = &tab;
    UiFactory::Button(builder.canvas, "QuestLogButton", "Quests.Button", {1, 1},
                      HudSlotPosition(HudSlot::Quests), kHudButtonSize,
                      Call(&QuestsTrackerManager::ToggleTab));
}

// ---- The quest lines in the world --------------------------------------------------------------

SceneObject& PlaceAt(SceneObject& parent, const Tilemap& map, const TilemapObject& object,
                     const std::string& sprite) {
    // An object without a name in the map is called after its type, so an unnamed board becomes
    // "questGiver".
    SceneObject& thing = parent.CreateChild(object.name.empty() ? object.type : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    thing.transform().SetLocalPosition({at.x, at.y, 0.0f});
    // An empty sprite name gives an object with a position but no renderer, which lets a map
    // object stand for a place without a picture.
    if (!sprite.empty()) thing.AddComponent<SpriteRenderer>().SetSprite(sprite);
    return thing;
}

// Places a quest board with two colliders, a solid one for the foot and a trigger for the reach.
// The marker in the world and the button on the canvas share one handler, so both open the same
// quest.
void BuildGiver(PlayerBaseBuilder& builder, SceneObject& parent, const Tilemap& map,
                const TilemapObject& object) {
    SceneObject& board = PlaceAt(parent, map, object, "world/quest_board");
    // Half the height as offset puts the lower edge of the foot at the object's position: 0.4 high
    // and raised by 0.2, it spans from 0 to 0.4.
    board.AddComponent<BoxCollider2D>(kBoardSize).SetOffset({0.0f, kBoardSize.y / 2});
    board.AddComponent<BoxCollider2D>(kBoardReach).SetTrigger(true);
    auto& giver = board.AddComponent<QuestGiverPoint>();
    giver.questCode = object.properties.GetInt("questCode");
    // The code goes into the names of the marker and the button to tell the boards apart; quest 3
    // gets "QuestMarker3" and "QuestOpenButton3".
    const std::string code = std::to_string(giver.questCode);
    ObjectRef<QuestGiverPoint> ref(giver);
    auto open = [ref] {
        if (QuestGiverPoint* point = ref.Get()) point->OpenQuest();
    };
    giver.markerGO = &BuildWorldBubble(WorldBubbleCanvas(builder), "QuestMarker" + code, "world/emote_quest",
                                       board, kBubbleOffset, open)
                          .sceneObject();
    giver.openButtonGO = &UiFactory::Button(builder.canvas, "QuestOpenButton" + code, "Quests.Open",
                                            {0.5f, 0}, {0, 96}, {200, 56}, open)
                              .sceneObject();
}

// Maps a quest code to the manager's field for the building it unlocks. Codes outside 1 to 5 give
// null, which the caller takes as "place nothing". The pointer leads into the manager itself, so
// writing through it changes the manager.
QuestUpgradeReward* UnlockFor(QuestsManager& quests, int questCode) {
    switch (questCode) {
        case 1:
            return &quests.gameObjectToUnlockArmory;
        case 2:
            return &quests.gameObjectToUnlockPotion;
        case 3:
            return &quests.gameObjectToUnlockTavern;
        case 4:
            return &quests.gameObjectToUnlockGeneralStore;
        case 5:
            return &quests.gameObjectToUnlockFishingHut;
        default:
            return nullptr;
    }
}

void BuildDestination(SceneObject& parent, const Tilemap& map, const TilemapObject& object,
                      const QuestsManager& quests) {
    SceneObject& place = PlaceAt(parent, map, object, "world/quest_pennant");
    // A destination with no size in the map gets an area of 3 by 3.
    const Vec2 area{object.properties.GetFloat("areaW", 3.0f), object.properties.GetFloat("areaH", 3.0f)};
    place.AddComponent<BoxCollider2D>(area).SetTrigger(true);
    auto& destination = place.AddComponent<QuestDestinationObject>();
    destination.destinationName = object.properties.GetString("destinationName");
    // The stage that asks for this place decides when walking in counts.
    for (const QuestRecord& quest : quests.allQuests) {
        // The search doesn't stop at the first match, so the last matching stage wins. If stage 2
        // of quest 4 and, later in the list, stage 1 of quest 5 name the same place, it ends up
        // with quest 5, stage 1. Without a match both fields keep their defaults.
        for (const QuestStage& stage : quest.questStagesTypesArr) {
            if (stage.questType != QuestType::Destination ||
                stage.objectNameForDestination != destination.destinationName)
                continue;
            destination.questCode = quest.questCode;
            destination.destinationQuestStage = stage.stageNum;
        }
    }
}

void BuildSearchSpot(PlayerBaseBuilder& builder, SceneObject& parent, const Tilemap& map,
                     const TilemapObject& object, QuestLootManager* loot) {
    SceneObject& spot = PlaceAt(parent, map, object, "world/quest_pennant");
    spot.AddComponent<BoxCollider2D>(kSpotReach).SetTrigger(true);
    auto& search = spot.AddComponent<QuestLootItem>();
    search.questRef = object.properties.GetInt("questCode");
    // Stage 1 is assumed when the map names none, and a missing item code becomes -1.
    search.questStageNum = object.properties.GetInt("questStageNum", 1);
    search.questLootItemCode = object.properties.GetInt("itemCode", -1);
    search.canvas = &BuildWorldBubble(WorldBubbleCanvas(builder), "QuestSearchBubble", "world/emote_quest",
                                      spot, kBubbleOffset,
                                      [ref = ObjectRef<QuestLootItem>(search)] {
                                          if (QuestLootItem* item = ref.Get()) item->IsLootObtainable();
                                      })
                         .sceneObject();
    // Without a loot manager the spot still stands in the world but isn't registered anywhere.
    if (loot) loot->allQuestItemLootObjectsArr.emplace_back(search);
}

// Goes through the map objects once and builds each according to its type string; unknown types
// are skipped. Everything hangs under one "QuestLines" child of the island.
void PlaceQuestLines(PlayerBaseBuilder& builder, QuestsManager& quests, TheaterQuestsManager& theater) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    // A missing island, IslandMap or map ends the work before anything is created; the caller
    // still goes on to build the tab and the log.
    if (!map) return;
    SceneObject& root = home->CreateChild("QuestLines");
    auto* loot = FindManager<QuestLootManager>(builder.scene, QuestLootManager::kHostName);
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == "questGiver") {
            BuildGiver(builder, root, *map, *object);
        } else if (object->type == "questUpgrade") {
            // The lookup comes before the placement, so a code without an unlock field, such as 6,
            // leaves no object behind. Two map objects with the same code would both be placed,
            // but buildingGO would point to the later one.
            if (QuestUpgradeReward* unlock = UnlockFor(quests, object->properties.GetInt("questCode")))
                unlock->buildingGO =
                    &PlaceAt(root, *map, *object, object->properties.GetString("decorSprite"));
        } else if (object->type == "questDestination") {
            BuildDestination(root, *map, *object, quests);
        } else if (object->type == "theatreDecoration") {
            SceneObject& deco = PlaceAt(root, *map, *object, object->properties.GetString("decorSprite"));
            deco.AddComponent<BoxCollider2D>(Vec2{2.6f, 0.8f}).SetOffset({0.0f, 0.4f});
            // The list is bound by reference, so the decoration is appended to the theater's own
            // array and not to a copy.
            auto& list =
                object->properties.GetBool("completed") ? theater.postCompleteArr : theater.preCompleteArr;
            list.emplace_back(deco);
        } else if (object->type == "questLoot") {
            BuildSearchSpot(builder, root, *map, *object, loot);
        } else if (object->type == "questScenery") {
            auto& scenery = PlaceAt(root, *map, *object, object->properties.GetString("decorSprite"))
                                .AddComponent<CheckActiveSelfQuestLoot>();
            scenery.questRef = object->properties.GetInt("questCode");
            scenery.questStageNum = object->properties.GetInt("questStageNum", 1);
            if (loot) loot->stageSceneryArr.emplace_back(scenery);
        }
    }
}

}  // namespace

// Runs the whole section. A missing QuestsManager stops it at once, while a missing
// InventoryManager only skips the item code check.
void BuildQuestsSection(PlayerBaseBuilder& builder) {
    auto* quests = FindManager<QuestsManager>(builder.scene, QuestsManager::kHostName);
    if (!quests) return;
    if (auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName)) {
        QuestsListSO::CheckItemCodes(builder.context.dataDir + "/design/quests.json", quests->allQuests,
                                     inventory->itemsListSO);
    }
    // Must follow the loading of allQuests, since it only fills in records that already exist.
    ResolveSprites(*quests);
    quests->transSprite = UiFactory::Sprite("icon/trans");
    auto& theater =
        builder.scene.CreateObject(TheaterQuestsManager::kHostName).AddComponent<TheaterQuestsManager>();
    PlaceQuestLines(builder, *quests, theater);
    BuildQuestTab(builder.canvas, *quests);

    // The tracker shares the scene object of the QuestsManager. Its sprites are set before
    // BuildQuestLog, which reads transSprite while creating the icons.
    auto& tracker = quests->sceneObject().AddComponent<QuestsTrackerManager>();
    tracker.transSprite = quests->transSprite;
    tracker.xpSprite = UiFactory::Sprite("icon/level_up");
    BuildQuestLog(builder, tracker);
}

}  // namespace game
