#include "game/core/ManagerLookup.h"
#include "game/items/ItemsSection.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/PixelArtLibrary.h"
#include "engine/render/PixelArtTextureManifest.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/core/SaveBasicInfo.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/InventoryPanel.h"
#include "game/items/InventorySlot.h"
#include "game/items/ItemsListSO.h"
#include "game/player/HealthBar.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

/// Items lying near the spawn until loot and vendors exist: code and offset from the player
/// (world units).
struct WorldItemPlacement {
    int itemCode;
    Vec2 offset;
};
constexpr WorldItemPlacement kWorldItems[] = {
    // Far enough from the spawn that the coin magnet does not take them at once: the player
    // walks over to them.
    {10, {4.5f, -3.0f}},    // a small health potion
    {30, {-4.5f, -3.0f}},   // an apple
    {31, {-5.5f, -1.0f}},   // bread
    {100, {5.5f, -1.0f}},   // a wooden sword
    {150, {5.0f, 1.5f}},    // a wooden bow
    {200, {-5.0f, 1.5f}},   // a leather cap
    {6001, {1.0f, -4.5f}},  // wood
    {6000, {-1.0f, -4.5f}}, // stone
    {1, {3.5f, -4.0f}},     // coins
    {2, {-3.5f, -4.0f}},
};


/// The names of every sprite the art provides: the project's own sprites and the packaged
/// textures of sprites/textures.json (their names, whether or not their files load here).
ItemsListSO::SpriteExists ArtNames(const PlayerBaseBuilder& builder) {
    auto names = std::make_shared<std::set<std::string, std::less<>>>();
    if (const PixelArtLibrary* art = builder.context.art) {
        for (const PixelArtSprite& sprite : art->Sprites()) names->insert(sprite.name);
    }
    const std::string manifest = builder.context.dataDir + "/sprites/textures.json";
    if (std::filesystem::exists(manifest)) {
        // Kept in a local: a range over a temporary's member would read a destroyed manifest.
        const PixelArtTextureManifest textures = PixelArtTextureManifest::Load(manifest);
        for (const PixelArtTexture& texture : textures.Entries()) names->insert(texture.name);
    }
    SpriteAtlas* atlas = &Runtime::Current().System<RenderSystem>().Atlas();
    return [names, atlas](std::string_view name) { return names->count(name) > 0 || atlas->Contains(name); };
}

void PlaceWorldItems(PlayerBaseBuilder& builder, const InventoryManager& inventory) {
    SceneObject& holder = builder.world.CreateChild("WorldItems");
    Vec3 spawn{};
    if (SceneObject* player = builder.world.FindChild("Player")) spawn = player->transform().Position();
    for (const WorldItemPlacement& placement : kWorldItems) {
        inventory.itemsPrefabsSO.SpawnWorldItem(placement.itemCode, &holder,
                                                {spawn.x + placement.offset.x, spawn.y + placement.offset.y, 0.0f});
    }
}

/// Wires what the inventory asks of the managers that exist: coins, the health bar and the
/// character's gamepad flag. Each call finds its manager when it runs, so the order in which the
/// managers start does not matter. The features that come later (talents, consumable bonuses,
/// character stats, farm tools, tutorials, the quick buttons' pictures) stay unwired: the
/// inventory then acts as a game without them.
void WireInventoryCalls(InventoryManager& inventory) {
    InventoryManager::Calls& calls = inventory.calls;
    calls.addCoins = [](int amount) {
        if (CoinsManager* coins = CoinsManager::instance.Get()) coins->AddCoins(amount);
    };
    calls.reduceCoins = [](int amount) {
        if (CoinsManager* coins = CoinsManager::instance.Get()) coins->ReduceCoins(amount);
    };
    calls.addHP = [](int amount) {
        if (HealthBar* bar = HealthBar::instance.Get()) bar->AddHP(amount);
    };
    calls.isControllerEnabled = [] {
        const PlayerMovement* player = PlayerMovement::instance.Get();
        return player && player->isControllerEnabled;
    };
}

/// Uses the quick food or potion: the slot becomes the inventory's selection, the inventory uses
/// it, and the inventory is stored at once (using alone does not store).
void UseQuickItem(const ObjectRef<InventoryManager>& ref, int slotNum) {
    InventoryManager* inventory = ref.Get();
    if (!inventory) return;
    inventory->selectedSlotType = InventoryType::MainInventory;
    inventory->selectedSlotNum = slotNum;
    inventory->UseItem();
    if (SaveBasicInfo* save = SaveBasicInfo::instance.Get()) save->SaveInventory();
}

/// Wires what other managers ask of the inventory and the tabs: the character panel's warm-up and
/// the starting kit, the quick food and potion buttons, what the character needs to know of a
/// consumable, and the Escape and Q keys closing every tab.
void WireOtherManagers(PlayerBaseBuilder& builder, InventoryManager& inventory, UIManager& ui) {
    Scene& scene = builder.scene;
    ObjectRef<UIManager> uiRef(ui);
    ObjectRef<InventoryManager> inventoryRef(inventory);
    auto closeAllTabs = [uiRef] {
        if (UIManager* u = uiRef.Get()) u->CloseAllTabs();
    };
    if (auto* skills = FindManager<PlayerSkillsManager>(scene, "_PlayerSkillsManager")) {
        skills->useFoodItem = [inventoryRef](int slotNum) { UseQuickItem(inventoryRef, slotNum); };
        skills->usePotionItem = [inventoryRef](int slotNum) { UseQuickItem(inventoryRef, slotNum); };
    }
    if (SceneObject* player = builder.world.FindChild("Player")) {
        if (auto* movement = player->GetComponent<PlayerMovement>()) {
            movement->closeAllTabs = closeAllTabs;
            movement->consumableInfo = [inventoryRef](int itemCode) -> std::optional<PlayerMovement::ConsumableInfo> {
                const InventoryManager* i = inventoryRef.Get();
                const ItemDef* item = i ? i->ReturnItemScriptByItemCode(itemCode) : nullptr;
                if (!item) return std::nullopt;
                return PlayerMovement::ConsumableInfo{item->levelReq, item->consumableBonusType, item->itemSprite,
                                                      item->localNameKey};
            };
        }
    }
}

}  // namespace

void BuildItemsSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* inventory = FindManager<InventoryManager>(scene, "_InventoryManager");
    if (!inventory) return;

    // The catalogue, checked against the art, and its world templates.
    inventory->itemsListSO = ItemsListSO::Load(builder.context.dataDir + "/design/items.json", ArtNames(builder));
    inventory->itemsListSO.ResolveSprites(Runtime::Current().System<RenderSystem>().Atlas());
    inventory->itemsPrefabsSO = ItemsPrefabsSO::FromCatalogue(inventory->itemsListSO);
    if (const ItemDef* wood = inventory->itemsListSO.ReturnItemByCode(6001))
        inventory->woodPrefab = ItemsPrefabsSO::WorldItemTemplate(*wood);
    if (const ItemDef* stone = inventory->itemsListSO.ReturnItemByCode(6000))
        inventory->stonePrefab = ItemsPrefabsSO::WorldItemTemplate(*stone);
    inventory->itemLookup = [ref = ObjectRef<InventoryManager>(inventory)](int itemCode) {
        const InventoryManager* i = ref.Get();
        return i && i->itemsListSO.Contains(itemCode);
    };
    inventory->maxStackAmount = InventoryLayout::kMaxStackAmount;

    // The tabs: the shared info panel, the inventory panel and the button that opens it.
    auto& ui = scene.CreateObject("_UIManager").AddComponent<UIManager>();
    SceneObject& infoTab = BuildInfoTab(builder.canvas);
    SceneObject& panel = BuildInventoryPanel(builder.canvas, *inventory, infoTab);
    infoTab.SetAsLastSibling();  // over the panels it explains
    ui.inventoryTab = &panel;
    Button& open = UiFactory::Button(builder.canvas, "InventoryButton", "Inventory.Button", {1, 0}, {-16, 16},
                                     {180, 56}, [ref = ObjectRef<InventoryManager>(inventory)] {
                                         if (InventoryManager* i = ref.Get()) i->ToggleInventory();
                                     });
    inventory->inventoryButtonGO = &open.sceneObject();

    PlaceWorldItems(builder, *inventory);
    WireInventoryCalls(*inventory);
    WireOtherManagers(builder, *inventory, ui);
}

}  // namespace game
