/*
 * Builds the crafting panel, the world stations and the professions page, and stores their parts
 * on CraftingManager and ProfessionsManager, which work with them at run time. Recipes are loaded
 * into the manager first, because pages are cut from that list and each recipe button keeps a
 * pointer into it. Sprites on the manager must likewise be set before the panel that copies them.
 * A station number from 0 to 2 ties together looks, pages and animations. The professions page
 * depends only on the stats panel, so it can appear even when there is no inventory and crafting
 * itself is not built.
 */
#include "game/scenes/CraftingSection.h"

#include <string>
#include <utility>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/crafting/CraftingManager.h"
#include "game/crafting/CraftingTable.h"
#include "game/crafting/ProfessionsManager.h"
#include "game/crafting/RecipesListSO.h"
#include "game/items/InventoryManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Vec2 kTabSize{980, 580};
constexpr const char* kHomeIslandName = "HomeIsland";
constexpr const char* kStationType = "craftingStation";
constexpr int kRecipeColumns = 4;
// Cells are 96 wide, so a step of 104 leaves gaps of 8; four columns end at 3 * 104 + 96 = 408,
// inside the 420 wide recipe area. Rows step by 112, and its height of 224 holds two.
constexpr float kRecipeCell = 104.0f;
constexpr float kRecipeRowStep = 112.0f;
/// Game seconds per frame of a station's working animation on the panel.
constexpr float kWorkFrameSeconds = 0.15f;
/// A station's solid box and the wider area in which the character stands "at" it (world
/// units), both centred this far above its foot; the bubble floats above it.
constexpr Vec2 kStationSize{1.4f, 0.6f};
constexpr Vec2 kStationReach{2.6f, 2.6f};
constexpr float kStationBoxUp = 0.35f;
constexpr float kBubbleUp = 2.1f;

/// Per station: its world picture, its panel icon and its working animation's frames.
struct StationLook {
    const char* worldSprite;
    const char* icon;
    const char* workFrames;
};
// Indexed by station number, so the order must stay table, cauldron, cooking, matching the
// "craftingNum" values in the map. The last string is a prefix to which a frame number is added.
constexpr StationLook kLooks[] = {
    {"world/station_crafting_table", "icon/crafting", "world/crafting_work_table_"},
    {"world/station_brewing_cauldron", "icon/brewing", "world/crafting_work_cauldron_"},
    {"world/station_cooking", "icon/cooking", "world/crafting_work_cooking_"},
};
constexpr int kWorkFrames = 3;

// ---- Recipes -----------------------------------------------------------------------------------

void LoadRecipes(PlayerBaseBuilder& builder, CraftingManager& crafting, const InventoryManager& inventory) {
    // Takes the recipes in a local list first, resolves them against the item catalogue, fills in
    // their pictures and only then moves the list into the manager, so the manager never holds
    // recipes without their sprite lookup done.
    RecipesListSO list =
        RecipesListSO::Load(builder.context.dataDir + "/design/recipes.json", inventory.itemsListSO);
    // The pictures are the catalogue items' own.
    auto spriteOf = [&inventory](int code) {
        const ItemDef* item = inventory.ReturnItemScriptByItemCode(code);
        // An item code the catalogue does not know gives a null sprite; the recipe itself is kept.
        return item ? item->itemSprite : nullptr;
    };
    for (CraftingRecipeSO& recipe : list.recipes) {
        recipe.recipeSprite = spriteOf(recipe.recipeItemCode);
        for (RecipeMaterialSO& material : recipe.recipeMaterials)
            material.materialSprite = spriteOf(material.materialItemCode);
    }
    // Recipe buttons are built after this and point at elements of this list, so it must not be
    // replaced, resized or reordered while those buttons exist.
    crafting.recipes = std::move(list.recipes);
}

// ---- The panel ---------------------------------------------------------------------------------

/// One recipe button: the made item's picture in a slot.
SceneObject& BuildRecipeButton(SceneObject& page, const CraftingRecipeSO& recipe, int index) {
    // The index counts within a page, left to right and then down. Index 5 gives column 1 and row
    // 1, so x = 104 and y = -112; y is negative because the anchor is the top-left corner.
    const float x = static_cast<float>(index % kRecipeColumns) * kRecipeCell;
    const float y = -static_cast<float>(index / kRecipeColumns) * kRecipeRowStep;
    SceneObject& cell = UiFactory::Rect(page, "Recipe_" + recipe.recipeName, kTopLeft, {x, y}, {96, 96});
    UIImage& background = UiFactory::SkinImage(cell, "ui/slot");
    auto& button = cell.AddComponent<Button>();
    button.targetGraphic = &background;
    // The pointer itself is captured, not a copy of the recipe, so a click passes the very element
    // stored in the manager. The caller must therefore hand in a reference to that element and not
    // to a temporary.
    const CraftingRecipeSO* chosen = &recipe;
    button.onClick.AddListener([chosen] {
        if (CraftingManager* crafting = CraftingManager::instance.Get()) crafting->RecipeClicked(*chosen);
    });
    UiFactory::Icon(cell, "Icon", recipe.recipeSprite, kCentre, {0, 0}, {64, 64});
    return cell;
}

/// The pages of one station, under their shared parent; returns the first recipe button.
SceneObject* BuildStationPages(SceneObject& area, CraftingManager& crafting, int craftingNum) {
    // The station number indexes this array directly and must be 0, 1 or 2.
    static constexpr const char* kParents[] = {"CraftingPages", "BrewingPages", "CookingPages"};
    SceneObject& parent = UiFactory::Fill(area, kParents[craftingNum]);
    // Picks by reference which of the manager's page lists this station fills, so appending below
    // changes the manager itself. The parent is stored in the matching field in the same way.
    std::vector<ObjectRef<SceneObject>>& pages = craftingNum == 0   ? crafting.craftingRecipePagesArr
                                                 : craftingNum == 1 ? crafting.brewingRecipePagesArr
                                                                    : crafting.cookingRecipePagesArr;
    (craftingNum == 0   ? crafting.craftingPagesParent
     : craftingNum == 1 ? crafting.brewingPagesParent
                        : crafting.cookingPagesParent) = &parent;
    SceneObject* first = nullptr;
    SceneObject* page = nullptr;
    int onPage = 0;
    const CraftingType type = CraftingManager::ReturnCurrentCraftingType(craftingNum);
    for (const CraftingRecipeSO& recipe : crafting.recipes) {
        if (recipe.craftingType != type) continue;
        // A page is opened only when a recipe needs one: at the first match and whenever the
        // current page is full. No empty trailing page can arise, and a station without recipes
        // gets a parent with no pages.
        if (!page || onPage == CraftingManager::kRecipesPerPage) {
            // The name uses the list size before the page is added, so the first page is "Page0"
            // and the number equals its index.
            page = &UiFactory::Fill(parent, "Page" + std::to_string(pages.size()));
            pages.emplace_back(*page);
            onPage = 0;
        }
        SceneObject& button = BuildRecipeButton(*page, recipe, onPage++);
        if (!first) first = &button;
    }
    // Null when no recipe belongs to this station.
    return first;
}

SceneObject* BuildRecipesArea(SceneObject& tab, CraftingManager& crafting) {
    SceneObject& area = UiFactory::Rect(tab, "Recipes", kTopLeft, {28, -80}, {420, 224});
    SceneObject* first = nullptr;
    for (int station = 0; station < 3; ++station) {
        SceneObject* button = BuildStationPages(area, crafting, station);
        // Keeps the first button found in station order. If the crafting table has no recipes the
        // first brewing one is used, and with no recipes at all the result is null.
        if (!first) first = button;
    }
    // This button ends at x 140 and the next-page button starts at 314. The craft button, added
    // later at 148 to 306, fits between them with a gap of 8 on both sides.
    UiFactory::Button(tab, "RecipesPreviousPage", "Crafting.PreviousPage", kTopLeft, {28, -316}, {112, 52},
                      Call(&CraftingManager::PreviousRecipePage));
    UiFactory::Button(tab, "RecipesNextPage", "Crafting.NextPage", kTopLeft, {314, -316}, {108, 52},
                      Call(&CraftingManager::NextRecipePage));
    return first;
}

void BuildPreview(SceneObject& tab, CraftingManager& crafting) {
    SceneObject& preview = UiFactory::Rect(tab, "Preview", kTopLeft, {470, -80}, {484, 200});
    // The backdrop and the frame are decoration, so they are taken out of pointer hit tests.
    UiFactory::SkinImage(preview, "ui/dark_panel").raycastTarget = false;
    SceneObject& frame = UiFactory::Rect(preview, "ItemFrame", kTopLeft, {14, -14}, {88, 88});
    UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
    // Starts with the manager's placeholder sprite, which must already be loaded when the preview
    // is built.
    crafting.craftedItemImage =
        &UiFactory::Icon(frame, "CraftedItemImage", crafting.transperantSprite, kCentre, {0, 0}, {64, 64});
    // Makes one left-aligned text line to the right of the item frame, which ends at x 102, and
    // returns its address for the manager to keep. The lines differ only in height and font size.
    auto line = [&preview](const char* name, float y, int size) {
        return &UiFactory::PlainText(preview, name, kTopLeft, {116, y}, {356, 24}, size, UiFactory::kCream,
                                     TextAnchor::MiddleLeft);
    };
    crafting.craftedItemNameText = line("CraftedItemName", -12, 22);
    crafting.craftedItemLevelReqText = line("CraftedItemLevelReq", -42, 16);
    crafting.craftedItemProfLevelReqText = line("CraftedItemProfLevelReq", -64, 16);
    crafting.craftedItemValueText = line("CraftedItemValue", -86, 16);
    crafting.craftedItemDescText =
        &UiFactory::PlainText(preview, "CraftedItemDesc", kTopLeft, {14, -110}, {456, 80}, 16,
                              UiFactory::kCream, TextAnchor::UpperLeft);
}

void BuildMaterialRows(SceneObject& tab, CraftingManager& crafting) {
    UiFactory::Label(tab, "MaterialsHeading", "Crafting.Materials", kTopLeft, {470, -288}, {484, 26}, 18,
                     UiFactory::kInk);
    // Creates as many rows as a recipe can have materials, so that rows need not be added later.
    // Row 0 lies at y -318 and row 1 at -358, leaving 4 units between rows 36 high.
    for (size_t i = 0; i < RecipesListSO::kMaxMaterials; ++i) {
        SceneObject& row = UiFactory::Rect(tab, "MaterialRow" + std::to_string(i), kTopLeft,
                                           {470, -318.0f - 40.0f * static_cast<float>(i)}, {484, 36});
        SceneObject& frame = UiFactory::Rect(row, "Frame", kLeft, {0, 0}, {36, 36});
        UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
        MaterialUI ui;
        ui.materialImage =
            &UiFactory::Icon(frame, "MaterialImage", crafting.transperantSprite, kCentre, {0, 0}, {28, 28});
        ui.materialnameText = &UiFactory::PlainText(row, "MaterialName", kLeft, {52, 0}, {300, 36}, 17,
                                                    UiFactory::kInk, TextAnchor::MiddleLeft);
        ui.materialQuantityText = &UiFactory::PlainText(row, "MaterialQuantity", kLeft, {360, 0}, {120, 36},
                                                        17, UiFactory::kInk, TextAnchor::MiddleRight);
        // Appended in row order, so entry i of the array is the i-th row from the top.
        crafting.materialUIArr.push_back(std::move(ui));
    }
}

/// The bar that grows over the making, the countdown and each station's working animation.
void BuildProgress(SceneObject& tab, CraftingManager& crafting) {
    // Anchored to the bottom-left corner, so y counts upwards here, unlike the rows above. The
    // frame spans x 28 to 591 and the timer starts at 600.
    SceneObject& frame = UiFactory::Rect(tab, "CraftingProgress", {0, 0}, {28, 62}, {563, 35});
    UiFactory::SkinImage(frame, "ui/bar_frame").raycastTarget = false;
    // The bar starts with no width and is fixed at its left edge, so widening it makes it grow to
    // the right. Its height comes from the manager's constant, which keeps the two in agreement.
    SceneObject& bar = UiFactory::Rect(frame, "CraftingBar", kLeft, {8, 0}, {0, CraftingManager::kBarHeight});
    UiFactory::SkinImage(bar, "ui/bar_fill_xp").raycastTarget = false;
    crafting.craftingAnimGO = &bar;
    crafting.craftingTimerText =
        &UiFactory::PlainText(tab, "CraftingTimer", {0, 0}, {600, 84}, {70, 35}, 24, UiFactory::kInk);
    // Addresses of the manager's three animation fields in station order, so the loop can fill the
    // right one by index.
    ObjectRef<UISpriteAnimation>* slots[] = {&crafting.craftingGOAnim, &crafting.brewingGOAnim,
                                             &crafting.cookingGOAnim};
    for (int station = 0; station < 3; ++station) {
        const std::string prefix = kLooks[station].workFrames;
        // The three pictures share one position on the panel. Each begins with frame 0 of its own
        // station.
        UIImage& image =
            UiFactory::Icon(tab, "CraftingWork" + std::to_string(station),
                            UiFactory::Sprite((prefix + "0").c_str()), kTopLeft, {28, -376}, {96, 96});
        auto& animation = image.sceneObject().AddComponent<UISpriteAnimation>();
        animation.m_Image = &image;
        // Frames are loaded by number, such as "world/crafting_work_table_0" to "_2", so a longer
        // animation needs both the pictures and a higher kWorkFrames. At 0.15 seconds each, three
        // frames take 0.45 seconds.
        for (int i = 0; i < kWorkFrames; ++i)
            animation.m_SpriteArray.push_back(UiFactory::Sprite((prefix + std::to_string(i)).c_str()));
        animation.m_Speed = kWorkFrameSeconds;
        *slots[station] = &animation;
    }
}

SceneObject& BuildCraftingTab(SceneObject& canvas, CraftingManager& crafting) {
    SceneObject& tab = UiFactory::Rect(canvas, "CraftingTab", kCentre, {0, 10}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    crafting.craftingImageIcon =
        &UiFactory::Icon(tab, "CraftingIcon", crafting.craftingTableIcon, kTopLeft, {28, -14}, {48, 48});
    crafting.craftingTitleUI =
        &UiFactory::PlainText(tab, "CraftingTitle", kTop, {0, -16}, {520, 44}, 30, UiFactory::kInk);
    UiFactory::Button(tab, "CraftingTabClose", "Buttons.Close", {1, 1}, {-18, -16}, {130, 48},
                      Call(&CraftingManager::CloseTab));
    // Needs the recipes to be loaded already. The button it returns is kept for the navigation set
    // up at the end, where it may be null if there are no recipes.
    SceneObject* first = BuildRecipesArea(tab, crafting);
    BuildPreview(tab, crafting);
    BuildMaterialRows(tab, crafting);
    BuildProgress(tab, crafting);
    // Between the page buttons, so that a step down from the recipes or across from either
    // page button reaches it.
    UiFactory::Button(tab, "CraftButton", "Crafting.Craft", kTopLeft, {148, -316}, {158, 52},
                      Call(&CraftingManager::Craft));
    UiFactory::Label(tab, "CraftingHint", "Crafting.Hint", {0.5f, 0}, {0, 16}, {900, 40}, 15,
                     UiFactory::kInk);
    // Hidden once its contents are complete, so the panel does not show until something opens it.
    tab.SetActive(false);
    UiFactory::Navigable(tab, first, Call(&CraftingManager::CloseTab));
    return tab;
}

// ---- The stations in the world -----------------------------------------------------------------

void BuildStation(SceneObject& parent, const Tilemap& map, const TilemapObject& object) {
    const int craftingNum = object.properties.GetInt("craftingNum");
    // The number comes from map data and indexes a table of three looks, so an object with a value
    // outside 0 to 2 is skipped before anything is created for it.
    if (craftingNum < 0 || craftingNum > 2) return;
    SceneObject& station = parent.CreateChild(object.name.empty() ? object.type : object.name);
    const Vec2 at = map.ObjectWorldCenter(object);
    station.transform().SetLocalPosition({at.x, at.y, 0.0f});
    station.AddComponent<SpriteRenderer>().SetSprite(kLooks[craftingNum].worldSprite);
    station.AddComponent<BoxCollider2D>(kStationSize).SetOffset({0.0f, kStationBoxUp});
    // A second, larger box that only detects: as a trigger it lets the character walk in, while
    // the smaller box before it blocks the way.
    auto& reach = station.AddComponent<BoxCollider2D>(kStationReach);
    reach.SetOffset({0.0f, kStationBoxUp});
    reach.SetTrigger(true);
    auto& component = station.AddComponent<CraftingTable>();
    component.craftingNum = craftingNum;

    // A child of the station, so its position is relative to the station's foot and it moves with
    // it. The Overhead sorting layer is set so that it is not ordered with the station's own
    // picture.
    SceneObject& bubble = station.CreateChild("CraftingBubble");
    bubble.transform().SetLocalPosition({0.0f, kBubbleUp, 0.0f});
    auto& renderer = bubble.AddComponent<SpriteRenderer>();
    renderer.SetSprite("world/emote_crafting");
    renderer.sortingLayer = SortingLayer::Overhead;
    component.emoteGo = &bubble;
}

// Reads the stations from the home island's tilemap. If the island, its IslandMap or the map is
// missing, no station is placed, while the crafting panel is still built by the caller.
void PlaceStations(PlayerBaseBuilder& builder) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    SceneObject& corner = home->CreateChild("CraftingStations");
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == kStationType) BuildStation(corner, *map, *object);
    }
}

// ---- The professions page of the character panel -----------------------------------------------

void BuildProfessionRow(SceneObject& panel, int row, const char* icon, const char* key,
                        ObjectRef<UIImage>& bar, ObjectRef<Text>& text) {
    // The key serves twice: "Fishing" names the object "ProfessionFishing" and selects the text
    // "Professions.Fishing". Row 3 lies at y -80 - 180 = -260.
    SceneObject& line = UiFactory::Rect(panel, std::string("Profession") + key, kTopLeft,
                                        {28, -80.0f - 60.0f * static_cast<float>(row)}, {564, 52});
    UiFactory::Icon(line, "Icon", UiFactory::Sprite(icon), kLeft, {0, 0}, {44, 44});
    UiFactory::Label(line, "Name", std::string("Professions.") + key, kLeft, {56, 0}, {150, 40}, 19,
                     UiFactory::kInk)
        .GetComponent<Text>()
        ->alignment = TextAnchor::MiddleLeft;
    SceneObject& frame = UiFactory::Rect(line, "BarFrame", kLeft, {212, 0}, {240, 28});
    UiFactory::SkinImage(frame, "ui/bar_frame").raycastTarget = false;
    UIImage& fill = UiFactory::FillBar(frame, "Bar", "ui/bar_fill_xp", {228, 16});
    // Empty until the manager sets a value. The bar and text parameters are references to the
    // manager's own fields, so the assignments below are what connect this row to it.
    fill.fillAmount = 0.0f;
    bar = &fill;
    text = &UiFactory::PlainText(line, "Amount", kLeft, {462, 0}, {100, 40}, 19, UiFactory::kInk,
                                 TextAnchor::MiddleRight);
}

// The page is a child of the character stats panel and so can be seen only while that panel is
// shown. The button that opens it sits on the same panel. If there is no stats manager or panel
// yet, nothing is built, which is why that section has to run first.
void BuildProfessionsPage(PlayerBaseBuilder& builder, ProfessionsManager& professions) {
    auto* stats = FindManager<PlayerStatsManager>(builder.scene, PlayerStatsManager::kHostName);
    SceneObject* tab = stats ? stats->playerStatsGO.Get() : nullptr;
    if (!tab) return;
    SceneObject& panel = UiFactory::Rect(*tab, "ProfessionsPanel", kCentre, {0, -10}, {620, 380});
    UiFactory::SkinImage(panel, "ui/panel");
    UiFactory::Label(panel, "ProfessionsTitle", "Professions.Title", kTop, {0, -16}, {500, 40}, 28,
                     UiFactory::kInk);
    BuildProfessionRow(panel, 0, "icon/crafting", "Crafting", professions.craftingBar,
                       professions.craftingAmountText);
    BuildProfessionRow(panel, 1, "icon/brewing", "Brewing", professions.brewingBar,
                       professions.brewingAmountText);
    BuildProfessionRow(panel, 2, "icon/cooking", "Cooking", professions.cookingBar,
                       professions.cookingAmountText);
    BuildProfessionRow(panel, 3, "icon/fishing", "Fishing", professions.fishingBar,
                       professions.fishingAmountText);
    // Shared by the close button and the navigation setup, so both ways out end in the same
    // manager call.
    auto close = [] {
        if (ProfessionsManager* p = ProfessionsManager::instance.Get()) p->CloseProfessionsTab();
    };
    Button& closeButton =
        UiFactory::Button(panel, "ProfessionsClose", "Buttons.Close", {0.5f, 0}, {0, 20}, {160, 50}, close);
    panel.SetActive(false);
    UiFactory::Navigable(panel, &closeButton.sceneObject(), close);
    professions.professionsTabGO = &panel;
    UiFactory::Button(*tab, "ProfessionsButton", "Professions.Button", kTopLeft, {24, -16}, {190, 48}, [] {
        if (ProfessionsManager* p = ProfessionsManager::instance.Get()) p->OpenProfessionsTab();
    });
}

}  // namespace

void BuildCraftingSection(PlayerBaseBuilder& builder) {
    auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName);
    // Done before the inventory check because the professions page needs no items.
    if (auto* professions = FindManager<ProfessionsManager>(builder.scene, ProfessionsManager::kHostName))
        BuildProfessionsPage(builder, *professions);
    // Recipes take their items and pictures from the inventory's catalogue, so without it neither
    // the crafting manager nor its panel is created.
    if (!inventory) return;
    auto& crafting = builder.scene.CreateObject(CraftingManager::kHostName).AddComponent<CraftingManager>();
    LoadRecipes(builder, crafting, *inventory);
    // These sprites have to be set before BuildCraftingTab, which passes the placeholder and the
    // table icon to the images it makes.
    crafting.transperantSprite = UiFactory::Sprite("icon/trans");
    crafting.craftingTableIcon = UiFactory::Sprite(kLooks[0].icon);
    crafting.brewingCauldronIcon = UiFactory::Sprite(kLooks[1].icon);
    crafting.cookingIcon = UiFactory::Sprite(kLooks[2].icon);
    PlaceStations(builder);
    // The open button lies under the panel it opens.
    Button& open = UiFactory::Button(builder.canvas, "CraftingOpenButton", "Crafting.Open", {0.5f, 0},
                                     {0, 96}, {220, 56}, Call(&CraftingManager::OpenNearStation));
    crafting.craftingButtonGO = &open.sceneObject();
    SceneObject& tab = BuildCraftingTab(builder.canvas, crafting);
    crafting.craftingTabGO = &tab;
    // The UI manager is optional here: if it is absent, the panel still works through the crafting
    // manager's own reference to it.
    if (auto* ui = FindManager<UIManager>(builder.scene, UIManager::kHostName)) ui->craftingTab = &tab;
}

}  // namespace game
