/*
 * Builds the fish oven's panel and its place in the world, and wires both into one FishingOven
 * component. That component is the shared state: the builders store in it the rects, texts,
 * sprites and entry template they make, so it is created first and the world object comes last.
 * The panel's close, help and cook buttons capture nothing; when pressed they look up
 * FishingOven::instance and do nothing if it is empty. Fish and recipe entries hold a reference to
 * their own FishItemOvenUI instead. Without an inventory the recipe row stays empty; without the
 * island's map the panel exists but no oven does.
 */
#include "game/scenes/FishOvenSection.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/fishing/FishItemOvenUI.h"
#include "game/fishing/FishOvenObject.h"
#include "game/fishing/FishingManager.h"
#include "game/fishing/FishingOven.h"
#include "game/items/InventoryManager.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

constexpr const char* kFishOvenType = "fishOven";
constexpr const char* kHomeIslandName = "HomeIsland";
using namespace anchors;
// Only the fish list's width is derived from this size. The other offsets and widths in the panel
// are written out for 1060 by 600, so a change here means going through them by hand.
constexpr Vec2 kTabSize{1060, 600};
constexpr float kEntrySize = 80.0f;
constexpr float kEntryGap = 8.0f;
constexpr float kRecipeSize = 76.0f;
/// The area around the oven where the character may cook (world units), and the emote's height
/// over the oven's foot.
constexpr Vec2 kReachSize{3.0f, 2.4f};
constexpr float kEmoteUp = 2.2f;
constexpr Color kHighlight = Color::FromBytes(255, 214, 75);
constexpr Color kBarColour = Color::FromBytes(240, 140, 47);
// The lit pictures are named by counting from 0 up to this number, so it has to match the pictures
// that exist: 4 means world/fish_oven_lit_0 to world/fish_oven_lit_3.
constexpr int kOvenFrames = 4;
constexpr float kOvenFrameSeconds = 0.12f;

/// An entry's look: a slot with a highlight frame (off), a picture and, for fish, a quantity.
FishItemOvenUI& BuildEntry(SceneObject& object, bool withQuantity) {
    UIImage& background = UiFactory::SkinImage(object, "ui/slot");
    auto& entry = object.AddComponent<FishItemOvenUI>();
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &background;
    UIImage& border = UiFactory::SkinImage(UiFactory::Fill(object, "PickedBorder"), "ui/frame");
    border.color = kHighlight;
    // The frame covers the whole slot, so it is left out of pointer hits, which then go to the
    // slot's own button.
    border.raycastTarget = false;
    border.SetEnabled(false);
    entry.pickedBorder = &border;
    // The icon is scaled from the rect's size at this moment, so callers must size the object
    // before calling. A list entry of 80 gets an icon of 56, a picked picture of 110 one of 77.
    const Vec2 size = object.rectTransform()->sizeDelta;
    entry.fishIcon = &UiFactory::Icon(object, "FishIcon", nullptr, kCentre, {0, 0}, size * 0.7f);
    // Recipes and the two picked pictures pass false, which leaves their fishQty unset.
    if (withQuantity) {
        entry.fishQty = &UiFactory::PlainText(object, "FishQty", {1, 0}, {-6, 2}, {40, 24}, 16,
                                              UiFactory::kCream, TextAnchor::LowerRight);
    }
    return entry;
}

/// The template of one fish entry of the list.
ObjectTemplate FishEntryTemplate() {
    ObjectTemplate recipe;
    recipe.name = "FishOvenFishEntry";
    recipe.build = [](SceneObject& root) {
        RectTransform& rect = root.AddRectTransform();
        // With anchors and pivot all on the top left corner, an entry's position is simply its
        // offset from the start of the list.
        rect.anchorMin = rect.anchorMax = rect.pivot = kTopLeft;
        rect.sizeDelta = {kEntrySize, kEntrySize};
        FishItemOvenUI& entry = BuildEntry(root, true);
        // The listener keeps a reference that can be tested, not a plain pointer, so a press does
        // nothing once the entry is gone.
        ObjectRef<FishItemOvenUI> self(&entry);
        root.GetComponent<Button>()->onClick.AddListener([self] {
            if (FishItemOvenUI* ui = self.Get()) ui->PickFishUI();
        });
    };
    return recipe;
}

/// A big picture of the picked fish or dish, with its name and description beside it.
FishItemOvenUI& BuildPicked(SceneObject& parent, const std::string& name, Vec2 position, float textWidth,
                            ObjectRef<Text>& nameText, ObjectRef<Text>& descText) {
    SceneObject& holder = UiFactory::Rect(parent, name, kTopLeft, position, {110, 110});
    FishItemOvenUI& picked = BuildEntry(holder, false);
    // BuildEntry gives each entry a button, but this one only displays the choice and gets no
    // listener, so it is made unpressable.
    holder.GetComponent<Button>()->interactable = false;
    // The text starts 124 to the right of the picture's left edge: 110 of picture and a gap of 14.
    // For the fish at x 280 it runs from 404 to 664, which stays clear of the recipe picture at
    // 690.
    nameText = &UiFactory::PlainText(parent, name + "Name", kTopLeft, {position.x + 124, position.y},
                                     {textWidth, 34}, 22, UiFactory::kInk, TextAnchor::MiddleLeft);
    // The description begins 36 below the name's top and is 74 tall, so name and description
    // together end level with the 110 tall picture.
    descText = &UiFactory::PlainText(parent, name + "Desc", kTopLeft, {position.x + 124, position.y - 36},
                                     {textWidth, 74}, 15, UiFactory::kInk, TextAnchor::UpperLeft);
    return picked;
}

// Fills the recipe row with the foods that some fish can be cooked into. Label and row are made
// even without an inventory; only the entries are missing then, and availableRecipesArr stays as
// it was.
void BuildRecipes(SceneObject& tab, FishingOven& oven, const InventoryManager* inventory) {
    UiFactory::Label(tab, "FishOvenRecipesLabel", "FishOven.Recipes", kTopLeft, {230, -250}, {300, 30}, 20,
                     UiFactory::kInk);
    SceneObject& row = UiFactory::Rect(tab, "FishOvenRecipes", kTopLeft, {230, -284}, {800, kRecipeSize});
    if (!inventory) return;
    int k = 0;
    for (const ItemDef& food : inventory->itemsListSO.foodItemsList) {
        // A food counts as a dish when at least one fish lists its item code in
        // possibleFoodItemCode. The lambda lets the first match leave both loops at once, so a
        // dish shared by several fish still gets a single entry.
        const bool isDish = [&] {
            for (const ItemDef& fish : inventory->itemsListSO.fishItemsList) {
                for (int code : fish.possibleFoodItemCode)
                    if (code == food.itemCode) return true;
            }
            return false;
        }();
        if (!isDish) continue;
        // The offset uses k, which counts the dishes placed and not the foods looked at, so
        // skipped foods leave no holes. The third dish sits at 2 * (76 + 8) = 168. The row does
        // not wrap: nine dishes take 748 of its 800 units.
        SceneObject& object = UiFactory::Rect(row, "Recipe" + food.itemName, kTopLeft,
                                              {k * (kRecipeSize + kEntryGap), 0}, {kRecipeSize, kRecipeSize});
        FishItemOvenUI& entry = BuildEntry(object, false);
        // The item code ties the entry to its dish, and is set before the entry is handed to the
        // oven.
        entry.recipeItemCode = food.itemCode;
        if (UIImage* icon = entry.fishIcon.Get()) icon->sprite = food.itemSprite;
        ObjectRef<FishItemOvenUI> self(&entry);
        object.GetComponent<Button>()->onClick.AddListener([self] {
            if (FishItemOvenUI* ui = self.Get()) ui->PickRecipe();
        });
        oven.availableRecipesArr.push_back(&entry);
        ++k;
    }
}

// Makes the oven's picture, the cooking bar and the wood counter, and gives the oven each of them.
// The unlit sprite is stored first because the picture starts out with it.
void BuildOvenPicture(SceneObject& tab, FishingOven& oven) {
    oven.defaultOvenSprite = UiFactory::Sprite("world/fish_oven");
    UIImage& picture =
        UiFactory::Icon(tab, "FishOvenPicture", oven.defaultOvenSprite, kTopLeft, {24, -250}, {170, 170});
    auto& animation = picture.sceneObject().AddComponent<UISpriteAnimation>();
    animation.m_Image = &picture;
    animation.m_Speed = kOvenFrameSeconds;
    for (int i = 0; i < kOvenFrames; ++i) {
        animation.m_SpriteArray.push_back(
            UiFactory::Sprite(("world/fish_oven_lit_" + std::to_string(i)).c_str()));
    }
    oven.ovenImageAnim = &animation;
    // The cooking bar grows from the left inside its frame.
    SceneObject& frame = UiFactory::Rect(tab, "FishOvenBarFrame", {0, 0}, {24, 86}, {240, 48});
    UiFactory::SkinImage(frame, "ui/bar_frame").raycastTarget = false;
    // Anchored at the middle of the frame's left edge, 4 units in, and built with no size at all,
    // so nothing of the bar shows until it is given a width and a height.
    SceneObject& bar = UiFactory::Rect(frame, "FishOvenBar", {0, 0.5f}, {4, 0}, {0, 0});
    UiFactory::ColourImage(bar, kBarColour).raycastTarget = false;
    oven.craftingAnimGO = &bar;
    oven.curWoodAmountText = &UiFactory::PlainText(tab, "FishOvenWood", {0, 0}, {24, 140}, {240, 34}, 20,
                                                   UiFactory::kInk, TextAnchor::MiddleLeft);
}

// The help panel is a child of the oven's panel, so hiding the oven's panel hides it as well. Its
// close button calls CloseGuideTab and leaves the oven's panel alone.
SceneObject& BuildGuide(SceneObject& tab) {
    SceneObject& guide = UiFactory::Rect(tab, "FishOvenGuide", kCentre, {0, 0}, {640, 300});
    UiFactory::SkinImage(guide, "ui/dark_panel");
    UiFactory::Label(guide, "FishOvenGuideText", "FishOven.HelpText", kTop, {0, -24}, {580, 190}, 20,
                     UiFactory::kCream);
    UiFactory::Button(guide, "FishOvenGuideClose", "Buttons.Close", {0.5f, 0}, {0, 20}, {150, 48}, [] {
        if (FishingOven* o = FishingOven::instance.Get()) o->CloseGuideTab();
    });
    return guide;
}

// Builds the panel under the canvas and hands it back hidden. The oven must already exist, since
// the calls below write straight into its fields.
SceneObject& BuildPanel(SceneObject& canvas, FishingOven& oven, const InventoryManager* inventory) {
    SceneObject& tab = UiFactory::Rect(canvas, "FishOvenTab", kCentre, {0, 10}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "FishOvenTitle", "FishOven.Title", kTop, {0, -18}, {500, 44}, 30, UiFactory::kInk);
    UiFactory::Button(tab, "FishOvenClose", "Buttons.Close", {1, 1}, {-20, -18}, {150, 48}, [] {
        if (FishingOven* o = FishingOven::instance.Get()) o->CloseOvenTab();
    });
    UiFactory::Button(tab, "FishOvenHelp", "FishOven.Help", kTopLeft, {20, -18}, {150, 48}, [] {
        if (FishingOven* o = FishingOven::instance.Get()) o->OpenGuideTab();
    });
    UiFactory::Label(tab, "FishOvenFishLabel", "FishOven.YourFish", kTopLeft, {24, -78}, {400, 30}, 20,
                     UiFactory::kInk);
    // The list scrolls sideways when the bag holds more kinds of fish than the panel is wide.
    SceneObject& view =
        UiFactory::Rect(tab, "FishOvenFishView", kTopLeft, {24, -112}, {kTabSize.x - 48, kEntrySize});
    view.AddComponent<RectMask2D>();
    // Starts with no width; the oven receives the rect as layoutgroupRect. The view is 1012 wide,
    // so with entries 80 wide and 8 apart eleven take 960 and fit, while twelve take 1048 and need
    // scrolling.
    SceneObject& list = UiFactory::Rect(view, "FishOvenFishList", kTopLeft, {0, 0}, {0, kEntrySize});
    auto& scroll = view.AddComponent<ScrollRect>();
    scroll.content = &list;
    scroll.vertical = false;
    oven.layoutgroupRect = &list;
    oven.fishPrefabUI = FishEntryTemplate();
    // The same constant sizes the template, so the width the oven is told and the width an entry
    // really has cannot drift apart.
    oven.fishPrefabUIWidth = kEntrySize;
    oven.paddleValueX = kEntryGap;
    BuildRecipes(tab, oven, inventory);
    BuildOvenPicture(tab, oven);
    // The last two arguments are filled in by the call: the oven's name and description texts are
    // set along with the picture.
    oven.pickedFishGO = &BuildPicked(tab, "FishOvenPickedFish", {280, -380}, 260, oven.cookedFishNametText,
                                     oven.cookingFishDescText);
    oven.pickedRecipeGO = &BuildPicked(tab, "FishOvenPickedRecipe", {690, -380}, 220, oven.recipeNametText,
                                       oven.recipeDescText);
    UiFactory::Button(tab, "FishOvenCook", "FishOven.Cook", {1, 0}, {-24, 24}, {200, 56}, [] {
        if (FishingOven* o = FishingOven::instance.Get()) o->CookFish();
    });
    oven.guideTabGO = &BuildGuide(tab);
    oven.tranSprite = UiFactory::Sprite("icon/trans");
    tab.SetActive(false);
    return tab;
}

/// The oven's reach and, over it, the emote whose button opens the panel.
void BuildOvenObject(PlayerBaseBuilder& builder, FishingOven& oven, SceneObject& parent, Vec2 at) {
    SceneObject& object = parent.CreateChild("FishOvenObject");
    object.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& reach = object.AddComponent<BoxCollider2D>(kReachSize);
    // A trigger reports the character's presence without blocking the way to the oven.
    reach.SetTrigger(true);
    auto& ovenObject = object.AddComponent<FishOvenObject>();
    oven.fishOvenObject = &ovenObject;
    Button& emote =
        UiFactory::Button(builder.canvas, "FishOvenEmote", "FishOven.Open", {0, 0}, {0, 0}, {130, 48}, [] {
            if (FishingOven* o = FishingOven::instance.Get()) o->OpenOvenTab();
        });
    // Centred over the oven.
    emote.sceneObject().rectTransform()->pivot = {0.5f, 0.0f};
    // The button lives on the overlay canvas and not in the world, so it needs this anchor to stay
    // 2.2 world units above the oven's position.
    auto& anchor = emote.sceneObject().AddComponent<ScreenAnchor>();
    anchor.target = &object;
    anchor.worldOffset = {0.0f, kEmoteUp};
    ovenObject.emoteCanvas = &emote.sceneObject();
}

// Looks for the home island, its map and the map's oven point in turn, and quietly places nothing
// if one of them is missing. The first matching point wins; further ones are ignored because of
// the return.
void PlaceOven(PlayerBaseBuilder& builder, FishingOven& oven) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    if (!map) return;
    for (const TilemapObject* object : map->Objects()) {
        if (object->type == kFishOvenType) {
            BuildOvenObject(builder, oven, *home, map->ObjectWorldCenter(*object));
            return;
        }
    }
}

}  // namespace

// The order matters: the component comes before the panel that writes into it, and the panel
// before the navigation that looks up one of its children.
void BuildFishOvenSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    // The oven shares the fishing manager's object; a game built without one gives the oven a
    // host of its own.
    SceneObject* host = scene.Find(FishingManager::kHostName);
    if (!host) host = &scene.CreateObject("_FishingOven");
    auto& oven = host->AddComponent<FishingOven>();
    const auto* inventory = FindManager<InventoryManager>(scene, InventoryManager::kHostName);
    SceneObject& tab = BuildPanel(builder.canvas, oven, inventory);
    oven.fishOvenTab = &tab;
    // Reached with the d-pad and keys too; Cancel closes it like its button.
    UiFactory::Navigable(tab, tab.FindChild("FishOvenCook"), [] {
        if (FishingOven* o = FishingOven::instance.Get()) o->CloseOvenTab();
    });
    PlaceOven(builder, oven);
}

}  // namespace game
