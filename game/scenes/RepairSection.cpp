/*
 * Places the smith's furnace on the home island and builds the panel in which equipment is
 * repaired. The entry function reads the island's tile map and builds a furnace for each map
 * object of the right type; the furnace carries the RepairItems component, and the panel's widgets
 * are stored in that component. Presses travel the other way, from the bubble and the panel's
 * buttons back to RepairItems through an ObjectRef. The home island and its map must exist before
 * this runs, otherwise nothing is built.
 */
#include "game/scenes/RepairSection.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/WorldBubbleBuilder.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"
#include "game/upkeep/RepairItems.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

// Matched against the type of the map's objects, so the map has to use this exact spelling.
constexpr const char* kRepairFurnaceType = "repairFurnace";
constexpr const char* kHomeIslandName = "HomeIsland";
// The first frame doubles as the still picture of both the world furnace and the panel's furnace;
// the panel then plays all three in this order.
constexpr const char* kFurnaceFrames[] = {"world/furnace_burning_0", "world/furnace_burning_1",
                                          "world/furnace_burning_2"};
constexpr const char* kBlank = "icon/trans";
using namespace anchors;
/// The furnace's solid box and its centre above the foot, the touch area that counts the
/// character as standing at it, and where its bubble floats (world units above the foot).
constexpr Vec2 kFurnaceSize{1.3f, 0.7f};
// Half of the box's height of 0.7, so the solid box runs from the foot up to 0.7. If the height
// changes, this has to follow.
constexpr float kFurnaceBoxUp = 0.35f;
// Shares the solid box's centre, so it reaches 1.5 - 0.65 = 0.85 units beyond it at either side
// and 1.15 units above and below.
constexpr Vec2 kReachSize{3.0f, 3.0f};
constexpr Vec2 kBubbleOffset{0.0f, 2.0f};
/// Game seconds per frame of the panel's furnace.
constexpr float kPanelFurnaceFrameSeconds = 0.16f;

// Fills the right part of the panel. The slots start at x 170, 254 and 338, which is 72 units of
// width plus a gap of 12.
void BuildEquipmentRow(SceneObject& panel, RepairItems& repair) {
    UiFactory::Label(panel, "RepairEquipmentLabel", "Inventory.Equipment", kTopLeft, {170, -64}, {360, 28},
                     20, UiFactory::kInk);
    for (int i = 0; i < 3; ++i) {
        SceneObject& frame = UiFactory::Rect(panel, "RepairEquipmentSlot" + std::to_string(i), kTopLeft,
                                             {170.0f + 84.0f * static_cast<float>(i), -96}, {72, 72});
        UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
        // Images are appended from left to right, so an index in equipmentImagesArr is the slot
        // number in the object's name.
        repair.equipmentImagesArr.emplace_back(
            UiFactory::Icon(frame, "Icon", UiFactory::Sprite(kBlank), kCentre, {0, 0}, {48, 48}));
    }
    repair.durabilityText = &UiFactory::PlainText(panel, "RepairDurability", kTopLeft, {170, -176}, {360, 26},
                                                  18, UiFactory::kInk, TextAnchor::MiddleLeft);
}

/// The repair panel, centred on the canvas and left hidden.
SceneObject& BuildRepairTab(SceneObject& canvas, RepairItems& repair) {
    SceneObject& tab = UiFactory::Rect(canvas, "RepairTab", kCentre, {0, 0}, {560, 360});
    UiFactory::SkinImage(tab, "ui/panel");
    repair.repairTab = &tab;
    UiFactory::Label(tab, "RepairTitle", "RepairItem.Title", {0.5f, 1}, {0, -14}, {500, 36}, 26,
                     UiFactory::kInk);

    UIImage& furnace = UiFactory::Icon(tab, "RepairFurnace", UiFactory::Sprite(kFurnaceFrames[0]), kTopLeft,
                                       {24, -70}, {120, 150});
    // The component needs its image, its frames and its speed before it can play. Three frames at
    // 0.16 make one pass last 0.48 game seconds.
    auto& animation = furnace.sceneObject().AddComponent<UISpriteAnimation>();
    animation.m_Image = &furnace;
    for (const char* frame : kFurnaceFrames) animation.m_SpriteArray.push_back(UiFactory::Sprite(frame));
    animation.m_Speed = kPanelFurnaceFrameSeconds;
    repair.furanceSpriteAnim = &animation;

    BuildEquipmentRow(tab, repair);
    repair.repairText = &UiFactory::PlainText(tab, "RepairText", kTopLeft, {170, -206}, {366, 64}, 19,
                                              UiFactory::kInk, TextAnchor::UpperLeft);

    // The buttons live on the canvas and the component on the furnace, so the two may not end
    // together. The callbacks hold an ObjectRef and do nothing once it yields null.
    ObjectRef<RepairItems> ref(repair);
    Button& repairButton =
        UiFactory::Button(tab, "RepairButton", "RepairItem.Repair", {0.5f, 0}, {-100, 20}, {180, 52}, [ref] {
            if (RepairItems* r = ref.Get()) r->RepairEquipment();
        });
    UiFactory::Button(tab, "RepairCloseButton", "Buttons.Close", {0.5f, 0}, {100, 20}, {180, 52}, [ref] {
        if (RepairItems* r = ref.Get()) r->DisableRepairTab(true);
    });
    // Leaving through navigation runs the same call as the close button, so both ways out have the
    // same effect.
    UiFactory::Navigable(tab, &repairButton.sceneObject(), [ref] {
        if (RepairItems* r = ref.Get()) r->DisableRepairTab(true);
    });
    tab.SetActive(false);
    return tab;
}

// Makes one furnace complete with its own panel and bubble; a second matching object on the map
// would get a second set.
void BuildFurnace(PlayerBaseBuilder& builder, SceneObject& parent, const Tilemap& map,
                  const TilemapObject& object) {
    // Map objects may be nameless, so a fixed name stands in for an empty one.
    SceneObject& furnace = parent.CreateChild(object.name.empty() ? "RepairFurnace" : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    furnace.transform().SetLocalPosition({at.x, at.y, 0.0f});
    furnace.AddComponent<SpriteRenderer>().SetSprite(kFurnaceFrames[0]);
    furnace.AddComponent<Animator>(
        AnimatorController::LoadFile(builder.context.dataDir + "/animators/furnace.json"));
    // Two colliders share the object: this one blocks the character, while the larger one below is
    // a trigger and only reports contact.
    furnace.AddComponent<BoxCollider2D>(kFurnaceSize).SetOffset({0.0f, kFurnaceBoxUp});
    auto& reach = furnace.AddComponent<BoxCollider2D>(kReachSize);
    reach.SetOffset({0.0f, kFurnaceBoxUp});
    reach.SetTrigger(true);

    auto& repair = furnace.AddComponent<RepairItems>();
    BuildRepairTab(builder.canvas, repair);
    ObjectRef<RepairItems> ref(repair);
    Button& bubble = BuildWorldBubble(WorldBubbleCanvas(builder), "RepairBubble", "world/bubble_repair", furnace,
                                      kBubbleOffset, [ref] {
                                          if (RepairItems* r = ref.Get()) r->EnableRepairTab();
                                      });
    // RepairItems gets the bubble to show and hide; it starts hidden because nobody is standing at
    // the furnace yet.
    repair.emoteGO = &bubble.sceneObject();
    bubble.sceneObject().SetActive(false);
}

}  // namespace

// The lookups are chained so that a missing island, component or map ends in a null map. A map
// that is not null also proves that home is not null, which the line creating the holder relies
// on.
void BuildRepairSection(PlayerBaseBuilder& builder) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    SceneObject& holder = home->CreateChild("Smithy");
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == kRepairFurnaceType) BuildFurnace(builder, holder, *map, *object);
    }
}

}  // namespace game
