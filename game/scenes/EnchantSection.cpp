/*
 * Builds the enchanting feature once, while the scene is being put together, and hands the pieces
 * to EnchantManager, which the buttons call later. The crystal records are loaded and given
 * sprites first, then the island's map objects become the table, decorations and artifacts, and
 * then the panel and the inventory slot are built. World objects go under the home island and the
 * interface goes on the shared canvas, with the manager's fields as the link between them. Click
 * handlers look the manager up when pressed, so they keep no pointer to it. The order matters,
 * because the panel reads the records and the empty sprite from the manager, and the tables get
 * their panel only after it exists.
 */
#include "game/scenes/EnchantSection.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/app/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/items/InventoryManager.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/upkeep/ArtifactsDisplayManager.h"
#include "game/upkeep/CrystalsListSO.h"
#include "game/upkeep/EnchantManager.h"
#include "game/upkeep/EnchantmentTable.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Vec2 kTabSize{760, 470};
// Entries are laid out at this width plus a gap of 22, a pitch of 172. Entry 2 therefore starts at
// x 344 in the row and ends at 494. The row's own width uses the same sum, so change both places
// together.
constexpr float kEntryWidth = 150.0f;
constexpr const char* kHomeIslandName = "HomeIsland";
/// The quest whose completed stages the artifacts row shows (the enchanting quest).
constexpr int kArtifactsQuestCode = 6;
/// The table's solid box and the wider area in which the character is "near" (world units),
/// both centred this far above the table's foot; the bubble floats above the table.
constexpr Vec2 kTableSize{1.7f, 0.6f};
constexpr Vec2 kTableReach{3.2f, 2.4f};
constexpr float kTableBoxUp = 0.35f;
constexpr float kBubbleUp = 2.3f;
constexpr Vec2 kPillarSize{0.6f, 0.4f};

// ---- The table panel ---------------------------------------------------------------------------

/// One crystal: its frame (first child), its picture that shows the description when clicked
/// (second) and its pick button (third).
SceneObject& BuildCrystalEntry(SceneObject& row, int crystalNum, const Sprite* trans) {
    // The number is the crystal's index in crystalsSOArr. It goes into the object names and both
    // click handlers, so entries must be built in the order of the records.
    SceneObject& entry = UiFactory::Rect(row, "CrystalEntry" + std::to_string(crystalNum), kTopLeft,
                                         {crystalNum * (kEntryWidth + 22.0f), 0}, {kEntryWidth, 170});
    SceneObject& frame = UiFactory::Rect(entry, "Frame", kTop, {0, 0}, {96, 96});
    // The frame and the picture overlap, so the frame takes no pointer hits and leaves them to the
    // picture's button.
    UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
    SceneObject& picture =
        UiFactory::Rect(entry, "CrystalPicture" + std::to_string(crystalNum), kTop, {0, -12}, {72, 72});
    auto& image = picture.AddComponent<UIImage>();
    image.sprite = trans;
    image.preserveAspect = true;
    // The lambda copies the number and asks for the manager at each click. If the manager is gone
    // by then, the click does nothing.
    picture.AddComponent<Button>().onClick.AddListener([crystalNum] {
        if (EnchantManager* enchant = EnchantManager::instance.Get())
            enchant->ShowCrystalDescription(crystalNum);
    });
    // This must stay the third child, since BuildTableTab takes Child(2) of the first entry as the
    // panel's starting selection.
    UiFactory::Button(entry, "CrystalPickButton" + std::to_string(crystalNum), "Enchant.Pick", {0.5f, 0},
                      {0, 8}, {120, 48}, [crystalNum] {
                          if (EnchantManager* enchant = EnchantManager::instance.Get())
                              enchant->UpdateActiveCrystalBonus(crystalNum);
                      });
    return entry;
}

// The answers go straight to the manager: Yes resets the crystal, No closes the question.
// Navigable gets the No button and the same closing call, so the selection starts on the answer
// that changes nothing.
SceneObject& BuildQuestion(SceneObject& tab) {
    SceneObject& question = UiFactory::Rect(tab, "ResetCrystalQuestion", kCentre, {0, 0}, {520, 220});
    UiFactory::SkinImage(question, "ui/dark_panel");
    UiFactory::Label(question, "Text", "Enchant.Question", kTop, {0, -24}, {470, 100}, 20, UiFactory::kCream);
    UiFactory::Button(question, "ResetCrystalYes", "Enchant.Yes", {0.5f, 0}, {-90, 24}, {150, 52},
                      Call(&EnchantManager::ResetCrystal));
    Button& no = UiFactory::Button(question, "ResetCrystalNo", "Enchant.No", {0.5f, 0}, {90, 24}, {150, 52},
                                   Call(&EnchantManager::CloseResetCrystalQuestionTab));
    UiFactory::Navigable(question, &no.sceneObject(), Call(&EnchantManager::CloseResetCrystalQuestionTab));
    return question;
}

// Builds the panel and stores in the manager each part it has to change later: the entries, the
// active crystal's image, the description and the question. The manager's crystalsSOArr and
// transSprite must be filled before this runs, because both are read here and not looked up again.
SceneObject& BuildTableTab(SceneObject& canvas, EnchantManager& enchant) {
    SceneObject& tab = UiFactory::Rect(canvas, "EnchantmentTableTab", kCentre, {0, 10}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "EnchantTitle", "Enchant.Title", kTop, {0, -16}, {500, 44}, 30, UiFactory::kInk);
    UiFactory::Button(tab, "EnchantTabClose", "Buttons.Close", {1, 1}, {-18, -16}, {130, 48},
                      Call(&EnchantManager::CloseEnchantmentTableTab));

    // The row is sized for four entries: 4 * 172 = 688 units, which from x 34 ends at 722 inside
    // the 760-wide panel. A fifth entry would start at 688 in the row and pass the panel's right
    // edge, so more crystals need a new layout.
    SceneObject& row = UiFactory::Rect(tab, "Crystals", kTopLeft, {34, -78}, {4 * (kEntryWidth + 22), 170});
    for (int i = 0; i < static_cast<int>(enchant.crystalsSOArr.size()); ++i)
        enchant.crystalsPrefabsUIArr.emplace_back(BuildCrystalEntry(row, i, enchant.transSprite));

    // The set crystal, with the button that takes it out.
    UiFactory::Label(tab, "ActiveCrystalLabel", "Enchant.ActiveCrystal", kTopLeft, {34, -262}, {180, 28}, 18,
                     UiFactory::kInk);
    SceneObject& slot = UiFactory::Rect(tab, "ActiveCrystalSlot", kTopLeft, {62, -292}, {96, 96});
    UiFactory::SkinImage(slot, "ui/slot").raycastTarget = false;
    enchant.activeCrystalImage =
        &UiFactory::Icon(slot, "ActiveCrystalImage", enchant.transSprite, kCentre, {0, 0}, {72, 72});
    Button& takeOut = UiFactory::Button(tab, "TakeOutCrystalButton", "Enchant.TakeOut", kTopLeft, {16, -398},
                                        {226, 50}, Call(&EnchantManager::ResetActiveCrystalTab));
    if (SceneObject* label = takeOut.sceneObject().FindChild("Label"))
        label->GetComponent<Text>()->fontSize = 17;

    // A crystal's description, shown when its picture is clicked.
    SceneObject& desc = UiFactory::Rect(tab, "CrystalDescription", kTopLeft, {250, -262}, {480, 120});
    enchant.descBgImg = &UiFactory::SkinImage(desc, "ui/dark_panel");
    enchant.crystalDescText =
        &UiFactory::PlainText(desc, "Text", kCentre, {0, 0}, {450, 100}, 20, UiFactory::kCream);
    UiFactory::Label(tab, "EnchantHint", "Enchant.Hint", {0.5f, 0}, {120, 20}, {480, 60}, 15,
                     UiFactory::kInk);

    // The question is the last child added to the panel, so it is drawn over the crystals and the
    // description that it covers.
    enchant.resetCrystalQuestionTab = &BuildQuestion(tab);
    tab.SetActive(false);
    // Child(2) is the pick button, after the frame and the picture. Without crystals there is no
    // entry to select, and Navigable gets null.
    SceneObject* first =
        enchant.crystalsPrefabsUIArr.empty() ? nullptr : enchant.crystalsPrefabsUIArr[0]->Child(2);
    UiFactory::Navigable(tab, first, Call(&EnchantManager::CloseEnchantmentTableTab));
    return tab;
}

/// The enchant slot beside the worn equipment on the inventory panel; clicking it inspects the
/// set crystal.
void BuildInventoryEnchantSlot(InventoryManager& inventory, EnchantManager& enchant) {
    // The slot hangs on a panel built elsewhere. If that panel is not there, nothing is added and
    // the manager's enchantSlotInsideInventoryImage stays as it was.
    SceneObject* panel = inventory.inventoryParentGO.Get();
    if (!panel) return;
    // To the right of the worn equipment's statistics, under the armour slot.
    SceneObject& slot = UiFactory::Rect(*panel, "EnchantSlot", kTopLeft, {258, -214}, {56, 56});
    UiFactory::SkinImage(slot, "ui/slot");
    slot.AddComponent<Button>().onClick.AddListener(Call(&EnchantManager::UpdateCrystalDescOnInventory));
    enchant.enchantSlotInsideInventoryImage =
        &UiFactory::Icon(slot, "EnchantSlotImage", enchant.transSprite, kCentre, {0, 0}, {40, 40});
    UiFactory::Label(*panel, "EnchantSlotCaption", "Enchant.Slot", kTopLeft, {246, -272}, {80, 22}, 14,
                     UiFactory::kInk);
}

// ---- The enchanting corner in the world --------------------------------------------------------

SceneObject& PlaceAt(SceneObject& parent, const Tilemap& map, const TilemapObject& object,
                     const std::string& sprite) {
    // An unnamed map object takes its type as its name, so an unnamed table becomes
    // "enchantTable".
    SceneObject& thing = parent.CreateChild(object.name.empty() ? object.type : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    // The map's world point is written as a local position, so the object lands there only while
    // its parents add no offset. The corner and its two holders are created without a position for
    // this reason, and moving one of them would shift what stands in it.
    thing.transform().SetLocalPosition({at.x, at.y, 0.0f});
    thing.AddComponent<SpriteRenderer>().SetSprite(sprite);
    return thing;
}

// The table carries two boxes with the same centre: a smaller one that blocks and a larger trigger
// that notices the character. With the box centre 0.35 above the foot, the solid one covers
// heights 0.05 to 0.65 and the trigger -0.85 to 1.55. The trigger has to stay the larger, or the
// character would be stopped before reaching it.
void BuildTable(SceneObject& corner, const Tilemap& map, const TilemapObject& object, SceneObject& canvas,
                EnchantManager& enchant) {
    SceneObject& table = PlaceAt(corner, map, object, "world/enchant_table");
    table.AddComponent<BoxCollider2D>(kTableSize).SetOffset({0.0f, kTableBoxUp});
    auto& reach = table.AddComponent<BoxCollider2D>(kTableReach);
    reach.SetOffset({0.0f, kTableBoxUp});
    reach.SetTrigger(true);
    auto& component = table.AddComponent<EnchantmentTable>();

    SceneObject& bubble = table.CreateChild("EnchantBubble");
    bubble.transform().SetLocalPosition({0.0f, kBubbleUp, 0.0f});
    auto& renderer = bubble.AddComponent<SpriteRenderer>();
    renderer.SetSprite("world/emote_enchant");
    renderer.sortingLayer = SortingLayer::Overhead;
    component.emoteGo = &bubble;

    // The bubble's on-screen counterpart: pressed with the pointer, a finger or the gamepad cursor.
    Button& open = UiFactory::Button(canvas, "EnchantTableOpenButton", "Enchant.Open", {0.5f, 0}, {0, 96},
                                     {200, 56}, [ref = ObjectRef<EnchantmentTable>(component)] {
                                         // The button belongs to the canvas and the table to the
                                         // world, so one may outlive the other. The reference is
                                         // checked at each press, and a press after the table is
                                         // gone does nothing.
                                         if (EnchantmentTable* t = ref.Get()) t->OpenTable();
                                     });
    component.openButtonGO = &open.sceneObject();
}

// Turns the map's objects into the corner in one pass. Without the island, its IslandMap or a
// loaded map it returns before creating a thing, so the manager's two holders and the artifacts
// manager are not set up either.
void PlaceEnchantingCorner(PlayerBaseBuilder& builder, EnchantManager& enchant) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    SceneObject& corner = home->CreateChild("EnchantingCorner");
    SceneObject& locked = corner.CreateChild("EnchantLockedItems");
    SceneObject& unlocked = corner.CreateChild("EnchantUnlockedItems");
    // Decorations are split between these two holders by their "unlocked" property, so the manager
    // can show or hide each group through one object.
    enchant.enchantLockedItems = &locked;
    enchant.enchantUnlockedItems = &unlocked;

    auto& artifacts = builder.scene.CreateObject(ArtifactsDisplayManager::kHostName)
                          .AddComponent<ArtifactsDisplayManager>();
    artifacts.questRef = kArtifactsQuestCode;
    // The map lists objects in its own order, so artifacts are collected with their index first
    // and sorted after the pass.
    std::vector<std::pair<int, SceneObject*>> row;
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == "enchantTable") {
            BuildTable(corner, *map, *object, builder.canvas, enchant);
        } else if (object->type == "enchantDecoration") {
            SceneObject& parent = object->properties.GetBool("unlocked") ? unlocked : locked;
            // The offset of half the box's height puts its lower edge at the pillar's foot: a
            // height of 0.4 covers 0 to 0.4.
            PlaceAt(parent, *map, *object, object->properties.GetString("decorSprite"))
                .AddComponent<BoxCollider2D>(kPillarSize)
                .SetOffset({0.0f, kPillarSize.y / 2});
        } else if (object->type == "artifact") {
            row.emplace_back(object->properties.GetInt("artifactIndex"),
                             &PlaceAt(corner, *map, *object, object->properties.GetString("decorSprite")));
        }
    }
    // Only the order of the indexes counts, not their values: 4, 1 and 3 become 1, 3, 4 and fill
    // places 0, 1 and 2 of artifactsArr. Give each artifact its own index, since std::sort does
    // not keep the order of equal ones.
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [index, artifact] : row) artifacts.artifactsArr.emplace_back(artifact);
}

}  // namespace

// Without the manager there is nothing to hold the parts, so nothing is built.
void BuildEnchantSection(PlayerBaseBuilder& builder) {
    auto* enchant = FindManager<EnchantManager>(builder.scene, EnchantManager::kHostName);
    if (!enchant) return;
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    CrystalsListSO crystals =
        CrystalsListSO::Load(builder.context.dataDir + "/design/crystals.json", builder.nameChecks);
    for (CrystalSO& crystal : crystals.crystals) {
        // Records name their sprite and the panel needs a pointer. A name the atlas does not know
        // gets the atlas's Missing picture, so crystalSprite is never null after this loop.
        const Sprite* sprite = atlas.Find(crystal.crystalSpriteName);
        crystal.crystalSprite = sprite ? sprite : &atlas.Missing();
    }
    // The sprites are resolved before the list is moved, because the local list must not be read
    // afterwards.
    enchant->crystalsSOArr = std::move(crystals.crystals);
    enchant->transSprite = UiFactory::Sprite("icon/trans");
    // The corner first: its open button lies under the panel it opens.
    PlaceEnchantingCorner(builder, *enchant);
    SceneObject& tab = BuildTableTab(builder.canvas, *enchant);
    enchant->enchantmentTableTab = &tab;
    // The tables were built before the panel existed, so their enchantTab is filled in here. A
    // table added after this loop would have no panel to open.
    for (EnchantmentTable* table : builder.world.GetComponentsInChildren<EnchantmentTable>(true))
        table->enchantTab = &tab;
    if (auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName))
        BuildInventoryEnchantSlot(*inventory, *enchant);
}

}  // namespace game
