/*
 * Equips an existing FishingManager with its minigame, its two panels and the places in the world
 * where fishing is possible. Tuning is loaded first and given to the minigame, because the
 * minigame panel is drawn to measures taken from it. The panels start hidden and are reached
 * through the manager's and the minigame's fields. Without a FishingManager or an inventory
 * nothing is built. A badly described fishing spot ends the build with a DataError that names the
 * map and the object.
 */
#include "game/scenes/FishingSection.h"

#include <functional>

#include "engine/core/DataError.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/ReadEnum.h"
#include "game/fishing/FishingDesign.h"
#include "game/fishing/FishingDirection.h"
#include "game/fishing/FishingManager.h"
#include "game/fishing/FishingMinigame.h"
#include "game/items/InventoryManager.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* kFishingSpotType = "fishingSpot";
constexpr const char* kHomeIslandName = "HomeIsland";
using namespace anchors;
/// The bar's track in canvas units: the fish and the hook move between these heights above the
/// bar's bottom edge; the padding leaves room for the hook zone at either end.
constexpr float kTrackBottom = 34.0f;
// With the padding at both ends the bar is 300 + 2 * 34 = 368 tall, and the track runs from 34 to
// 334. The progress frame is sized from the same length, so the two stay matched.
constexpr float kTrackLength = 300.0f;

/// A button's action: `operation` on the live fishing manager when pressed.
SceneObject& CentredRect(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                         Vec2 size) {
    SceneObject& object = UiFactory::Rect(parent, name, anchor, position, size);
    // With the pivot in the middle, a position names the object's centre, and a change of size
    // spreads evenly to both sides. The fish and the hook zone need this to sit on the track
    // heights.
    object.rectTransform()->pivot = kCentre;
    return object;
}

// Puts a plain sprite on an object as decoration: the image is left out of pointer hits.
UIImage& Picture(SceneObject& object, const char* sprite) {
    auto& image = object.AddComponent<UIImage>();
    image.sprite = UiFactory::Sprite(sprite);
    image.raycastTarget = false;
    return image;
}

// ---- The minigame panel ---------------------------------------------------------------------

/// The vertical bar with the fish and the hook zone, the progress beside it, a hint and the
/// give-up button, beside the character. Built hidden.
void BuildMiniGamePanel(SceneObject& canvas, FishingManager& fishing, FishingMinigame& minigame,
                        Platform platform) {
    // Between the buttons along the top and the bottom: on PC right of the character, on a touch
    // screen left of it, clear of the skill buttons under the right thumb.
    const bool touch = platform == Platform::Android || platform == Platform::iOS;
    // Only the side of the screen and the distance from it differ; name, size and height are the
    // same, so the rest of the function need not know which form was chosen.
    SceneObject& panel =
        touch ? UiFactory::Rect(canvas, "FishingMiniGameTab", {0.0f, 0.5f}, {300, -54}, {230, 470})
              : UiFactory::Rect(canvas, "FishingMiniGameTab", {1.0f, 0.5f}, {-190, -54}, {230, 470});
    UiFactory::SkinImage(panel, "ui/dark_panel");
    UiFactory::Label(panel, "FishingMiniGameHint", "Fishing.HoldToReel", kTop, {0, -8}, {210, 36}, 18,
                     UiFactory::kCream);

    SceneObject& bar =
        UiFactory::Rect(panel, "FishingBar", kCentre, {-40, 3}, {84, kTrackLength + 2 * kTrackBottom});
    UiFactory::SkinImage(bar, "ui/fishing_bar");
    // Two markers of 1 by 1 carry no image and only record the ends of the track, at 34 and 334
    // above the bar's bottom. Both use the same anchor as the fish and the hook, so their
    // positions can be compared directly.
    minigame.bottomPivot = &CentredRect(bar, "BottomPivot", kBottom, {0, kTrackBottom}, {1, 1});
    minigame.topPivot = &CentredRect(bar, "TopPivot", kBottom, {0, kTrackBottom + kTrackLength}, {1, 1});
    // The zone counts the fish a whole hook size above and below its centre.
    const float zoneHeight = 2.0f * minigame.hookSize * kTrackLength;
    // hookSize acts as a share of the track: 0.1 would give a zone of 2 * 0.1 * 300 = 60 units. It
    // is read once, here, so the minigame must have its values before the panel is built.
    SceneObject& hook = CentredRect(bar, "HookZone", kBottom, {0, kTrackBottom}, {68, zoneHeight});
    UiFactory::SkinImage(hook, "ui/fishing_hook_zone").raycastTarget = false;
    minigame.hook = &hook;
    SceneObject& fish = CentredRect(bar, "FishMarker", kBottom, {0, kTrackBottom}, {56, 32});
    Picture(fish, "ui/fishing_fish");
    minigame.fish = &fish;

    // The frame is 12 larger than the fill's full extent in both directions, a rim of 6 on each
    // side.
    SceneObject& progress = UiFactory::Rect(panel, "FishingProgress", kCentre, {56, 3},
                                            {FishingMinigame::kFillWidth + 12, kTrackLength + 12});
    progress.rectTransform()->pivot = kCentre;
    UiFactory::SkinImage(progress, "ui/fishing_progress_frame").raycastTarget = false;
    // Starts with no height, so progress begins empty. It stands on the frame's lower rim, 6 up,
    // and has kTrackLength of room above it.
    SceneObject& fill =
        UiFactory::Rect(progress, "FishingProgressFill", kBottom, {0, 6}, {FishingMinigame::kFillWidth, 0});
    Picture(fill, "ui/fishing_progress_fill");
    minigame.fillRect = &fill;

    Button& close = UiFactory::Button(panel, "FishingMiniGameClose", "Fishing.GiveUp", kBottom, {0, 8},
                                      {190, 42}, Call(&FishingManager::CloseFishingMiniGameTab));
    // Cancel gives up the game exactly as the button does, so there is one way of closing for
    // pointer, keys and d-pad.
    UiFactory::Navigable(panel, &close.sceneObject(), Call(&FishingManager::CloseFishingMiniGameTab));
    fishing.fishingMiniGameTab = &panel;
    panel.SetActive(false);
}

// ---- The loot panel -------------------------------------------------------------------------

/// The catch's picture, name and description line with the take and close buttons, in the
/// middle of the screen. Built hidden.
void BuildLootPanel(SceneObject& canvas, FishingManager& fishing) {
    SceneObject& panel = UiFactory::Rect(canvas, "FishingLootTab", kCentre, {0, 40}, {440, 330});
    UiFactory::SkinImage(panel, "ui/panel");
    UiFactory::Label(panel, "FishingLootTitle", "Fishing.CatchTitle", kTop, {0, -18}, {400, 36}, 24,
                     UiFactory::kInk);
    SceneObject& frame = UiFactory::Rect(panel, "FishingLootFrame", kTop, {0, -62}, {96, 96});
    UiFactory::SkinImage(frame, "ui/fishing_catch_frame").raycastTarget = false;
    // Has no sprite yet; the manager gets the image, the name and the description as fields to
    // fill for each catch.
    fishing.itemLootImage = &UiFactory::Icon(frame, "FishingLootImage", nullptr, kCentre, {0, 0}, {64, 64});
    fishing.itemLootNameText =
        &UiFactory::PlainText(panel, "FishingLootName", kTop, {0, -166}, {400, 34}, 22, UiFactory::kInk);
    fishing.itemLootBonusTypeDesc =
        &UiFactory::PlainText(panel, "FishingLootDesc", kTop, {0, -202}, {400, 48}, 16, UiFactory::kInk);
    // The two buttons are 170 wide with their positions 200 apart, which leaves 30 between them.
    Button& take = UiFactory::Button(panel, "FishingLootTake", "Fishing.Take", kBottom, {-100, 18}, {170, 52},
                                     Call(&FishingManager::AddLootItem));
    UiFactory::Button(panel, "FishingLootClose", "Fishing.Close", kBottom, {100, 18}, {170, 52},
                      Call(&FishingManager::CloseFishingTab));
    // Taking the catch is the button offered to keys and d-pad, but Cancel runs the close button's
    // action and not the take button's.
    UiFactory::Navigable(panel, &take.sceneObject(), Call(&FishingManager::CloseFishingTab));
    fishing.lootButton = &take;
    fishing.fishingLootTab = &panel;
    fishing.noLootSprite = UiFactory::Sprite("ui/fishing_got_away");
    panel.SetActive(false);
}

// ---- The fishing spots ----------------------------------------------------------------------

FishingDirectionType SpotDirection(const Tilemap& map, const TilemapObject& object) {
    // Reads the spot's direction from the map object's property. A name that matches no direction
    // throws, so a typing error in the map shows up while the scene is built and not as a spot
    // that faces the wrong way.
    const std::string name = object.properties.GetString("fishingDirectionType");
    if (auto direction = EnumFromName<FishingDirectionType>(name)) return *direction;
    throw DataError(map.SourceName(), "object \"" + object.name + "\" (id " + std::to_string(object.id) + ")",
                    "fishingDirectionType \"" + name + "\" is not FishingUp, FishingDown or FishingRight");
}

// Makes one spot: a trigger area with a direction, and a ripple as its child.
void BuildFishingSpot(SceneObject& parent, const Tilemap& map, const TilemapObject& object,
                      const std::shared_ptr<const AnimatorController>& ripple) {
    // The trigger takes its size from the map rectangle. A point has no width or height and would
    // give an area nobody could enter, so it is refused before any object is created.
    const Rect area = map.ObjectWorldRect(object);
    if (area.width <= 0.0f || area.height <= 0.0f) {
        throw DataError(map.SourceName(),
                        "object \"" + object.name + "\" (id " + std::to_string(object.id) + ")",
                        "a fishing spot must be a rectangle, not a point");
    }
    // Map objects may be unnamed, and the spot then gets a common name. Several spots can share
    // it, so the name does not identify a spot.
    SceneObject& spot = parent.CreateChild(object.name.empty() ? "FishingSpot" : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    spot.transform().SetLocalPosition({at.x, at.y, 0.0f});
    spot.AddComponent<BoxCollider2D>(Vec2{area.width, area.height}).SetTrigger(true);
    spot.AddComponent<FishingDirection>().fishingDirectionType = SpotDirection(map, object);

    SceneObject& marker = spot.CreateChild("Ripple");
    // The offset is counted from the middle of the spot, not from the map's origin, so the ripple
    // can be moved over the water without moving the area.
    marker.transform().SetLocalPosition(
        {object.properties.GetFloat("rippleX"), object.properties.GetFloat("rippleY"), 0.0f});
    auto& renderer = marker.AddComponent<SpriteRenderer>();
    renderer.SetSprite("world/fishing_ripple_0");
    renderer.SetSortingLayerName("Ground");
    marker.AddComponent<Animator>(ripple);
}

// Finds the home island's map and builds a spot for each fishing object on it. Without the island
// or its map it returns before the ripple file is read.
void PlaceFishingSpots(PlayerBaseBuilder& builder) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    // Loaded once and shared by the animators of all spots, as a read-only controller.
    auto ripple = AnimatorController::LoadFile(builder.context.dataDir + "/animators/fishing_ripple.json");
    SceneObject& holder = home->CreateChild("FishingSpots");
    for (const TilemapObject* object : map->ObjectsOfType(kFishingSpotType)) {
        BuildFishingSpot(holder, *map, *object, ripple);
    }
}

}  // namespace

// Runs from data to objects: load the tuning, set up the minigame, then build what depends on it.
// The manager is looked up and not created, so the section that makes it has to come first.
void BuildFishingSection(PlayerBaseBuilder& builder) {
    SceneObject* host = builder.scene.Find(FishingManager::kHostName);
    FishingManager* fishing = host ? host->GetComponent<FishingManager>() : nullptr;
    const auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName);
    if (!fishing || !inventory) return;

    // The item list is passed in for the loot to be matched against, which is why a missing
    // inventory ends the function above.
    const FishingDesign design =
        FishingDesign::Load(builder.context.dataDir + "/design/fishing.json", inventory->itemsListSO);
    fishing->chancesToNoLoot = design.chancesToNoLoot;
    fishing->randomLootObjectsArr = design.randomLootObjectsArr;

    // A platform name that is not recognised counts as PC, which also puts the minigame on the
    // right of the screen.
    const Platform platform = EnumFromName<Platform>(builder.context.platform).value_or(Platform::PC);
    auto& minigame = host->AddComponent<FishingMinigame>();
    minigame.SetEnabled(false);  // runs only while a game is on
    minigame.miniGameValuesSO = design.miniGameValuesSO;
    // Needs the values assigned on the line above, and has to come before BuildMiniGamePanel,
    // which reads hookSize.
    minigame.InitMinigameValues(platform);
    fishing->fishingMinigameRef = &minigame;

    BuildMiniGamePanel(builder.canvas, *fishing, minigame, platform);
    BuildLootPanel(builder.canvas, *fishing);
    PlaceFishingSpots(builder);
}

}  // namespace game
