/*
 * Builds the storage chest's side panel and the world objects that open it. The panel's parts are
 * recorded on ChestStorageManager in page and slot order, so position in its arrays is the link
 * between a button, a page and a slot. The panel is made before the world chests because each of
 * them stores a pointer to it. Panel clicks look their manager up at click time instead of holding
 * a reference. Without the chest manager or the inventory's side area nothing is built; without a
 * home island map the panel exists but no chest stands in the world.
 */
#include "game/scenes/ChestStorageSection.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/ChestStorageManager.h"
#include "game/items/ChestStorageObject.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventorySlot.h"
#include "game/scenes/InventoryPanelBuilder.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/SaveSection.h"
#include "game/scenes/WorldBubbleBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

// ---- The panel: canvas units from the top-left corner of the side-panel area ----------------

using namespace anchors;
constexpr Vec2 kPanelPosition{14.0f, -56.0f};
constexpr Vec2 kPanelSize{330.0f, 508.0f};
constexpr int kColumns = 3;
constexpr int kRows = 4;
// Both the page count and the slot numbers follow from this value, 12 here: the slot at index 2 of
// page 1 gets number 1 * 12 + 2 = 14.
constexpr int kSlotsPerPage = kColumns * kRows;
constexpr float kSlot = 76.0f;
constexpr float kGap = 8.0f;
constexpr const char* kPickedChest = "world/storage_chest_open";
constexpr const char* kUnpickedChest = "world/storage_chest_closed";

// ---- The chest in the world (world units) ----------------------------------------------------

constexpr const char* kStorageChestType = "storageChest";
constexpr const char* kHomeIslandName = "HomeIsland";
/// The solid box, its centre this far above the foot; the touch area that counts the character
/// as standing at the chest; the bubble's point above the foot.
constexpr Vec2 kChestSize{1.3f, 0.6f};
constexpr float kChestBoxUp = 0.3f;
constexpr Vec2 kReachSize{3.0f, 3.0f};
constexpr Vec2 kBubblePoint{0.0f, 1.0f};

// Makes an ordinary factory button, then reaches into its "Label" child to set the font size. If
// that child or its Text is not found, the button is still returned, with the size the factory
// gave it.
Button& SmallButton(SceneObject& parent, const std::string& name, const char* key, Vec2 position, Vec2 size,
                    std::function<void()> onClick) {
    Button& button = UiFactory::Button(parent, name, key, kTopLeft, position, size, std::move(onClick));
    if (SceneObject* label = button.sceneObject().FindChild("Label")) {
        if (Text* text = label->GetComponent<Text>()) text->fontSize = 17;
    }
    return button;
}

// Sets the colours and pictures the manager needs to mark the picked page, then adds one button
// per page. The buttons are appended in page order, so the index in pickChestTabButtons is also
// the page number passed on a click.
void BuildPageButtons(SceneObject& panel, ChestStorageManager& chest, int pageCount) {
    chest.emptyColor = Color::FromBytes(196, 188, 178);
    chest.pickedColor = Color::White();
    chest.pickedChest = UiFactory::Sprite(kPickedChest);
    chest.unpickedChest = UiFactory::Sprite(kUnpickedChest);
    for (int page = 0; page < pageCount; ++page) {
        // Buttons are 98 wide and step by 104: page 0 covers x 12 to 110 and page 1 covers 116 to
        // 214. The close button starts at 222 in the same row, so there is room for two.
        SceneObject& button = UiFactory::Rect(panel, "ChestPageButton" + std::to_string(page), kTopLeft,
                                              {12.0f + 104.0f * static_cast<float>(page), -46}, {98, 42});
        SceneObject& tint = UiFactory::Fill(button, "Tint");
        UIImage& image = UiFactory::SkinImage(tint, "ui/button_normal");
        UiFactory::Icon(button, "Picture", chest.unpickedChest, {0, 0.5f}, {6, 0}, {36, 24});
        auto& click = button.AddComponent<Button>();
        click.targetGraphic = &image;
        // The page number is captured by value because the loop variable is gone by the time of a
        // click.
        click.onClick.AddListener([page] {
            if (ChestStorageManager* c = ChestStorageManager::instance.Get())
                c->EnableSpecificChestStorageTab(page);
        });
        UiFactory::PlainText(button, "Label", {1, 0.5f}, {-12, 0}, {40, 42}, 20, UiFactory::kInk).text =
            std::to_string(page + 1);
        chest.pickChestTabButtons.emplace_back(button);
    }
}

// Creates one grid per page and fills it with slots numbered straight through the pages. The slot
// array is emptied first and filled in that order, so a slot's index equals its number.
void BuildPages(SceneObject& panel, ChestStorageManager& chest, int pageCount) {
    // Three columns give 3 * 76 + 2 * 8 = 244 and four rows give 328. The grid is therefore
    // centred with a margin of (330 - 244) / 2 = 43, and it ends at y -456, just above the move
    // buttons at -458.
    const float width = kColumns * kSlot + (kColumns - 1) * kGap;
    const float height = kRows * kSlot + (kRows - 1) * kGap;
    chest.inventorySlotsChestArr.clear();
    for (int page = 0; page < pageCount; ++page) {
        SceneObject& grid = UiFactory::Rect(panel, "ChestPage" + std::to_string(page), kTopLeft,
                                            {(kPanelSize.x - width) * 0.5f, -128}, {width, height});
        auto& layout = grid.AddComponent<GridLayoutGroup>();
        layout.cellSize = {kSlot, kSlot};
        layout.spacing = {kGap, kGap};
        layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
        layout.constraintCount = kColumns;
        for (int i = 0; i < kSlotsPerPage; ++i) {
            const int number = page * kSlotsPerPage + i;
            // The last page may be only partly filled. With 20 slots, for example, page 1 would
            // take numbers 12 to 19 and stop at 20.
            if (number >= kChestSlotCount) break;
            // Chest slots are not dragged: a drop only moves stacks within one inventory.
            InventorySlot& slot = BuildInventorySlot(grid, "ChestSlot" + std::to_string(number), kTopLeft,
                                                     {0, 0}, kSlot, number, InventoryType::ChestStorage);
            chest.inventorySlotsChestArr.emplace_back(slot);
        }
        chest.chestSlotsTabsArr.emplace_back(grid);
    }
}

/// The chest panel over the worn column of the inventory panel. Left hidden.
SceneObject& BuildChestPanel(SceneObject& area, ChestStorageManager& chest) {
    SceneObject& panel = UiFactory::Rect(area, "ChestStorageTab", kTopLeft, kPanelPosition, kPanelSize);
    UiFactory::SkinImage(panel, "ui/panel");
    chest.chestStorageTab = &panel;
    UiFactory::Label(panel, "ChestTitle", "Chest.Title", {0.5f, 1}, {0, -10}, {300, 32}, 22, UiFactory::kInk);

    // Rounds up, so that leftover slots still get a page: 24 slots give 35 / 12 = 2 pages, 25 give
    // 36 / 12 = 3.
    const int pageCount = (kChestSlotCount + kSlotsPerPage - 1) / kSlotsPerPage;
    BuildPageButtons(panel, chest, pageCount);
    // The world chest sees its panel go and closes its lid.
    SmallButton(panel, "ChestCloseButton", "Buttons.Close", {222, -46}, {96, 42}, [] {
        if (ChestStorageManager* c = ChestStorageManager::instance.Get()) c->CloseChestStorageTab();
    });
    chest.chestTabNumText = &UiFactory::PlainText(panel, "ChestPageTitle", {0.5f, 1}, {0, -96}, {300, 26}, 18,
                                                  UiFactory::kInk, TextAnchor::MiddleCenter);
    BuildPages(panel, chest, pageCount);

    SmallButton(panel, "MoveToChestButton", "Chest.PutIn", {12, -458}, {150, 42}, [] {
        if (InventoryManager* i = InventoryManager::instance.Get()) i->MoveItemFromBagToChestStorage();
    });
    SmallButton(panel, "MoveToBagButton", "Chest.TakeOut", {168, -458}, {150, 42}, [] {
        if (ChestStorageManager* c = ChestStorageManager::instance.Get())
            c->MoveItemFromChestStorageToInventory();
    });
    panel.SetActive(false);
    return panel;
}

// ---- The chest in the world ------------------------------------------------------------------

void BuildWorldChest(PlayerBaseBuilder& builder, SceneObject& parent, const Tilemap& map,
                     const TilemapObject& object, SceneObject& panel) {
    // A map object without a name still gets a usable object name.
    SceneObject& chest = parent.CreateChild(object.name.empty() ? "StorageChest" : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    chest.transform().SetLocalPosition({at.x, at.y, 0.0f});
    // The bubble's point comes first: the chest takes its first child as the bubble.
    SceneObject& point = chest.CreateChild("ChestBubblePoint");
    point.transform().SetLocalPosition({kBubblePoint.x, kBubblePoint.y, 0.0f});
    chest.AddComponent<SpriteRenderer>().SetSprite(kUnpickedChest);
    chest.AddComponent<Animator>(
        AnimatorController::LoadFile(builder.context.dataDir + "/animators/storage_chest.json"));
    chest.AddComponent<BoxCollider2D>(kChestSize).SetOffset({0.0f, kChestBoxUp});
    // The first box stays solid and blocks the character; this larger one is a trigger, so it
    // reports contact without blocking. Both share the same centre.
    auto& reach = chest.AddComponent<BoxCollider2D>(kReachSize);
    reach.SetOffset({0.0f, kChestBoxUp});
    reach.SetTrigger(true);
    auto& storage = chest.AddComponent<ChestStorageObject>();
    // The same panel goes to each placed chest, so several chests on the map all open one storage.
    storage.chestStorageTab = &panel;
    // The bubble lives on a separate canvas, not under the chest, so its click goes through a
    // reference that is checked each time and does nothing when empty.
    ObjectRef<ChestStorageObject> ref(storage);
    storage.button =
        &BuildWorldBubble(WorldBubbleCanvas(builder), "ChestBubble", "world/bubble_chest", point, {0, 0}, [ref] {
            if (ChestStorageObject* c = ref.Get()) c->OpenChestStorage();
        });
}

// Walks from the world to the home island, its IslandMap and the tilemap, and stops quietly if a
// link is missing. Map objects of other types are passed over.
void PlaceWorldChests(PlayerBaseBuilder& builder, SceneObject& panel) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    SceneObject& holder = home->CreateChild("StorageChests");
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == kStorageChestType) BuildWorldChest(builder, holder, *map, *object, panel);
    }
}

}  // namespace

void BuildChestStorageSection(PlayerBaseBuilder& builder) {
    auto* chest = FindManager<ChestStorageManager>(builder.scene, ChestStorageManager::kHostName);
    auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName);
    SceneObject* inventoryPanel = inventory ? inventory->inventoryParentGO.Get() : nullptr;
    SceneObject* area = inventoryPanel ? inventoryPanel->FindChild(kSidePanelAreaName) : nullptr;
    if (!chest || !area) return;
    // A found area implies a found inventory panel, so the pointer can be used here. The column is
    // the part of the inventory that the chest panel lies over.
    chest->coveredInventoryGO = inventoryPanel->FindChild(kWornColumnName);
    SceneObject& panel = BuildChestPanel(*area, *chest);
    PlaceWorldChests(builder, panel);
}

}  // namespace game
