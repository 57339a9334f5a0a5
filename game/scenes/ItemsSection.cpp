#include "game/scenes/ItemsSection.h"

#include <filesystem>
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
#include "game/items/InventoryLayout.h"
#include "game/items/InventoryManager.h"
#include "game/items/ItemsListSO.h"
#include "game/player/PlayerMovement.h"
#include "game/scenes/InventoryPanelBuilder.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

/// Items lying near the spawn for a new player to find and try: code and offset from the player
/// (world units).
struct WorldItemPlacement {
    int itemCode;
    Vec2 offset;
};
constexpr WorldItemPlacement kWorldItems[] = {
    // Far enough from the spawn that the coin magnet does not take them at once: the player
    // walks over to them.
    {10, {4.5f, -3.0f}},     // a small health potion
    {30, {-4.5f, -3.0f}},    // an apple
    {31, {-5.5f, -1.0f}},    // bread
    {100, {5.5f, -1.0f}},    // a wooden sword
    {150, {5.0f, 1.5f}},     // a wooden bow
    {200, {-5.0f, 1.5f}},    // a leather cap
    {6001, {1.0f, -4.5f}},   // wood
    {6000, {-1.0f, -4.5f}},  // stone
    {1, {3.5f, -4.0f}},      // coins
    {2, {-3.5f, -4.0f}},
};

}  // namespace

const GameNameChecks& ArtNames(PlayerBaseBuilder& builder) {
    if (builder.artNameChecks) return *builder.artNameChecks;
    auto names = std::make_shared<GameNameChecks::NameSet>();
    if (const PixelArtLibrary* art = builder.context.art) {
        for (const PixelArtSprite& sprite : art->Sprites()) names->insert(sprite.name);
    }
    const std::string manifest = builder.context.dataDir + "/sprites/textures.json";
    if (std::filesystem::exists(manifest)) {
        // Kept in a local: a range over a temporary's member would read a destroyed manifest.
        const PixelArtTextureManifest textures = PixelArtTextureManifest::Load(manifest);
        for (const PixelArtTexture& texture : textures.Entries()) names->insert(texture.name);
    }
    return builder.artNameChecks.emplace(builder.nameChecks.WithSprites(std::move(names)));
}

namespace {

void PlaceWorldItems(PlayerBaseBuilder& builder, const InventoryManager& inventory) {
    SceneObject& holder = builder.world.CreateChild("WorldItems");
    Vec3 spawn{};
    if (SceneObject* player = builder.world.FindChild(PlayerMovement::kHostName))
        spawn = player->transform().Position();
    for (const WorldItemPlacement& placement : kWorldItems) {
        inventory.itemsPrefabsSO.SpawnWorldItem(
            placement.itemCode, &holder, {spawn.x + placement.offset.x, spawn.y + placement.offset.y, 0.0f});
    }
}

}  // namespace

void BuildItemsSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* inventory = FindManager<InventoryManager>(scene, InventoryManager::kHostName);
    if (!inventory) return;

    // The catalogue, checked against the art, and its world templates.
    inventory->itemsListSO =
        ItemsListSO::Load(builder.context.dataDir + "/design/items.json", ArtNames(builder));
    inventory->itemsListSO.ResolveSprites(Runtime::Current().System<RenderSystem>().Atlas());
    inventory->itemsPrefabsSO = ItemsPrefabsSO::FromCatalogue(inventory->itemsListSO);
    if (const ItemDef* wood = inventory->itemsListSO.ReturnItemByCode(6001))
        inventory->woodPrefab = ItemsPrefabsSO::WorldItemTemplate(*wood);
    if (const ItemDef* stone = inventory->itemsListSO.ReturnItemByCode(6000))
        inventory->stonePrefab = ItemsPrefabsSO::WorldItemTemplate(*stone);
    inventory->maxStackAmount = InventoryLayout::kMaxStackAmount;

    // The tabs: the shared info panel, the inventory panel and the button that opens it.
    auto& ui = scene.CreateObject(UIManager::kHostName).AddComponent<UIManager>();
    SceneObject& infoTab = BuildInfoTab(builder.canvas);
    SceneObject& panel = BuildInventoryPanel(builder.canvas, *inventory, infoTab);
    infoTab.SetAsLastSibling();  // over the panels it explains
    ui.inventoryTab = &panel;
    Button& open = UiFactory::Button(builder.canvas, "InventoryButton", "Inventory.Button", {1, 0}, {-16, 16},
                                     {180, 56}, [] {
                                         if (InventoryManager* i = InventoryManager::instance.Get())
                                             i->ToggleInventory();
                                     });
    inventory->inventoryButtonGO = &open.sceneObject();

    PlaceWorldItems(builder, *inventory);
}

}  // namespace game
