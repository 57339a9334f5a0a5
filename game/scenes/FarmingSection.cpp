/*
 * Builds farming in two steps: BuildFarmingLayers makes the canvas and the bar layer that fix the
 * drawing order, and BuildFarmingSection later fills them. The second step loads the crops into
 * FarmToolsManager, builds the tool bar for both layouts and the seeds panel, and then places the
 * map's crop plots and water zones. The managers' fields carry results from one part to the next:
 * the plots use the loaded sprites, and the water zones use the fill buttons the bars have stored.
 * The interface is therefore built before the world objects. Clicks reach the managers through
 * OnManager, or a single plot or seed through a checked reference.
 */
#include "game/scenes/FarmingSection.h"

#include <fmt/format.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/DataError.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/core/Enums.h"
#include "game/farming/CropBaseObject.h"
#include "game/farming/CropTimer.h"
#include "game/farming/CropsListSO.h"
#include "game/farming/FarmToolsManager.h"
#include "game/farming/FillWateringCanZoneObject.h"
#include "game/farming/SeedUI.h"
#include "game/farming/WateringCanManager.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/items/InventoryManager.h"
#include "game/scenes/ItemsSection.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

// BuildFarmingLayers creates the canvas under this name and PlacePlots finds it by the same name.
// The bar's layer below is passed on in the same way.
constexpr const char* kCropButtonsName = "CropButtons";
constexpr const char* kFarmBarName = "FarmToolBar";
constexpr const char* kHomeIslandName = "HomeIsland";
constexpr const char* kCropPlotType = "cropPlot";
constexpr const char* kWaterZoneType = "waterZone";
using namespace anchors;

// ---- Crop plots ------------------------------------------------------------------------------
// A plot's point is the foot of its tile. The plot object sits this far above it, so the crop's
// foot lands near the tile's bottom when grown (kGrownOffset below) and mid-tile when sown.
constexpr float kPlotUp = 0.75f;
// Children placed relative to the plot reach the tile's centre with kTileCentreUp - kPlotUp, which
// is -0.25. For a foot at y 3 the plot sits at 3.75 and the tile's centre at 3.5.
constexpr float kTileCentreUp = 0.5f;
/// The touch area that tells the plot the character is next to it (world units).
constexpr Vec2 kPlotTouchSize{1.3f, 1.3f};
/// The action button over the plot: its size (canvas units) and its place above the plot.
constexpr float kPlotButtonSize = 28.0f;
constexpr Vec2 kPlotButtonOffset{0.0f, 0.28f};

// What sets one plot effect apart from another. The speed is the upper limit, as particles start
// at between half of it and all of it.
struct ParticleLook {
    Color colour;
    int count;
    float speed;
    float gravity;
};

// Each effect is one burst at time 0 that waits to be played: no start on awake, no loop and a
// rate of 0. The particles start around the tile's centre, not the plot's own point, and fade out
// over their life.
ParticleSystem& PlotParticles(SceneObject& plot, const char* name, const ParticleLook& look) {
    auto& particles = plot.CreateChild(name).AddComponent<ParticleSystem>();
    particles.playOnAwake = false;
    particles.looping = false;
    particles.duration = 0.4f;
    particles.rateOverTime = 0.0f;
    particles.bursts = {{0.0f, look.count, 1, 0.0f}};
    particles.shape = ParticleShape::Circle;
    particles.shapeRadius = 0.3f;
    particles.shapeOffset = {0.0f, kTileCentreUp - kPlotUp};
    particles.radial = true;
    particles.startLifetime = {0.3f, 0.6f};
    particles.startSpeed = {look.speed * 0.5f, look.speed};
    particles.startSize = {0.06f, 0.12f};
    particles.startColor = look.colour;
    particles.gravityModifier = look.gravity;
    particles.colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
    particles.sortingLayer = SortingLayer::Overhead;
    return particles;
}

// Gives the plot five separate systems, one per action, so that one can still be fading while the
// next begins. The planting effect alone has a negative gravity, so it drifts the opposite way
// from the others.
void BuildPlotParticles(SceneObject& plot, CropBaseObject& base) {
    const Color soil = Color::FromBytes(0x6b, 0x4b, 0x2f);
    base.cleanParticles =
        &PlotParticles(plot, "CleanParticles", {Color::FromBytes(0x5f, 0x9b, 0x2d), 10, 2.0f, 0.3f});
    base.waterParticls =
        &PlotParticles(plot, "WaterParticles", {Color::FromBytes(0x63, 0xb3, 0xf1), 12, 1.6f, 0.5f});
    base.plantParticles =
        &PlotParticles(plot, "PlantParticles", {Color::FromBytes(0xff, 0xd6, 0x4b), 6, 1.2f, -0.2f});
    base.harvestParticles =
        &PlotParticles(plot, "HarvestParticles", {Color::FromBytes(0x93, 0xc7, 0x52), 14, 2.4f, 0.4f});
    base.plantDustParticles = &PlotParticles(plot, "PlantDustParticles", {soil, 8, 1.0f, 0.2f});
}

/// The plot's action button over it: the emote of the next action on a slot, and the countdown
/// under it while the character is near.
Button& BuildPlotButton(SceneObject& holder, SceneObject& plot, CropTimer& timer, CropBaseObject& base) {
    // The button is named after the plot's string, so BuildPlot has to set uniqueObjectString
    // before it calls this.
    SceneObject& object = UiFactory::Rect(holder, "CropButton_" + timer.uniqueObjectString, {0, 0}, {0, 0},
                                          {kPlotButtonSize, kPlotButtonSize});
    object.rectTransform()->pivot = kCentre;
    UIImage& slot = UiFactory::SkinImage(object, "ui/slot");
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &slot;
    ObjectRef<CropTimer> ref(&timer);
    // The button sits on the plots' canvas and the timer in the world. The reference is checked at
    // each click, so a button whose plot is gone does nothing.
    button.onClick.AddListener([ref] {
        if (CropTimer* plotTimer = ref.Get()) plotTimer->CropAction();
    });
    // The icon starts without a picture. The plot's CropBaseObject holds the pointer through which
    // the emote of the next action is set.
    base.emoteIcon = &UiFactory::Icon(object, "Emote", nullptr, kCentre, {0, 0}, {22, 22});
    Text& label = UiFactory::PlainText(object, "Time", {0.5f, 0}, {0, -16}, {140, 22}, 15, UiFactory::kCream);
    timer.Time = &label;
    timer.timeLabelGO = &label.sceneObject();
    // The button's own position is zero and the anchor supplies the real one, from the plot's
    // place in the world plus the offset. Moving the plot therefore needs no change here.
    auto& anchor = object.AddComponent<ScreenAnchor>();
    anchor.target = &plot;
    anchor.worldOffset = kPlotButtonOffset;
    return button;
}

// What the plots have in common. The two controllers are shared by all plots, while looks only
// points at the settings inside FarmToolsManager, so those must be loaded before this is filled.
struct PlotArt {
    std::shared_ptr<const AnimatorController> water, pull;
    const FarmingSettingsSO* looks;
};

// Builds one plot from the foot of its tile: the two components first, then the pictures, the
// animations, the particles, the touch area and the button. The caller stores the returned timer,
// which is a component of the new plot.
CropTimer& BuildPlot(SceneObject& parent, SceneObject& buttons, Vec2 foot, const std::string& name,
                     float msToWait, const PlotArt& art) {
    SceneObject& plot = parent.CreateChild(name);
    plot.transform().SetLocalPosition({foot.x, foot.y + kPlotUp, 0.0f});
    auto& base = plot.AddComponent<CropBaseObject>();
    auto& timer = plot.AddComponent<CropTimer>();
    // The two components are linked both ways before the rest is built, because the later steps
    // fill fields of both.
    base.cropTimer = &timer;
    timer.cropBaseObject = &base;
    timer.uniqueObjectString = name;
    timer.msToWait = msToWait;

    SceneObject& ground = plot.CreateChild("Ground");
    ground.transform().SetLocalPosition({0.0f, kTileCentreUp - kPlotUp, 0.0f});
    // A new plot shows the grassy ground and an empty crop picture. A saved state has to be
    // applied after this, since nothing here reads one.
    auto& soil = ground.AddComponent<SpriteRenderer>(art.looks->groundWithGrass);
    soil.sortingLayer = SortingLayer::Ground;
    soil.sortingOrder = 1;  // over the garden's dirt tiles
    base.groundSprite = &soil;
    SceneObject& crop = plot.CreateChild("Crop");
    crop.transform().SetLocalPosition({0.0f, -CropBaseObject::kGrownOffset, 0.0f});
    base.cropSprite = &crop.AddComponent<SpriteRenderer>(art.looks->transSprite);

    // The splash and the pulled crop have objects of their own with their own renderers, so their
    // animations run without replacing the crop's picture.
    SceneObject& splash = plot.CreateChild("WaterSplash");
    splash.transform().SetLocalPosition({0.0f, -CropBaseObject::kGrownOffset - 0.05f, 0.0f});
    splash.AddComponent<SpriteRenderer>();
    base.waterAnim = &splash.AddComponent<Animator>(art.water);
    SceneObject& pull = plot.CreateChild("PullCrop");
    pull.transform().SetLocalPosition({0.0f, -CropBaseObject::kGrownOffset - 0.05f, 0.0f});
    pull.AddComponent<SpriteRenderer>();
    base.pullCropAnim = &pull.AddComponent<Animator>(art.pull);
    // This is a child of the pull animation, so its 0.6 is counted from that object and not from
    // the plot.
    SceneObject& pulled = pull.CreateChild("PullCropItem");
    pulled.transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
    base.pullCropItemSprite = &pulled.AddComponent<SpriteRenderer>();
    BuildPlotParticles(plot, base);

    // The trigger is centred on the tile and reaches 0.65 each way, which is 0.15 past the edge of
    // a one-unit tile. Standing right beside the plot is enough, while a box of 1.0 would ask the
    // character to overlap the tile itself.
    auto& touch = plot.AddComponent<BoxCollider2D>(kPlotTouchSize);
    touch.SetOffset({0.0f, kTileCentreUp - kPlotUp});
    touch.SetTrigger(true);
    // Last, because the button needs the timer's string and writes the label and the icon back
    // into the timer and the base.
    timer.ClickButton = &BuildPlotButton(buttons, plot, timer, base);
    return timer;
}

/// Every plot the map places, in the order of their records; a map plot without a record is a
/// broken map (its keys would never be reset).
void PlacePlots(PlayerBaseBuilder& builder, FarmToolsManager& tools, const Tilemap& map, SceneObject& home) {
    // Works in two passes: the first checks each map plot against the records, the second builds.
    // A plot without a record thus stops the build before a single plot stands.
    const std::string dataDir = builder.context.dataDir;
    PlotArt art{AnimatorController::LoadFile(dataDir + "/animators/crop_water.json"),
                AnimatorController::LoadFile(dataDir + "/animators/crop_pull.json"),
                &tools.farmingSettingsSO};
    // The canvas comes from BuildFarmingLayers, which has to run first. Without it there is no
    // place for the buttons, and no plots are built.
    SceneObject* buttons = builder.scene.Find(kCropButtonsName);
    if (!buttons) return;
    SceneObject& holder = home.CreateChild("CropPlots");
    std::vector<const TilemapObject*> plots;
    for (const TilemapObject* object : map.Objects()) {
        if (object->type != kCropPlotType) continue;
        bool known = false;
        for (const CropPlotRecord& record : tools.cropsObjectsArr)
            known |= record.uniqueObjectString == object->name;
        if (!known) {
            throw DataError(
                dataDir + "/maps/home_island.tmj", fmt::format("/objects/{}", object->id),
                fmt::format("the crop plot \"{}\" has no record in data/design/crops.json", object->name));
        }
        plots.push_back(object);
    }
    // The outer loop runs over the records, so cropTimersArr follows their order and not the
    // map's. With records A, B, C and map plots C, A the timers are A, C. A record the map does
    // not place is skipped, so a timer's index need not be its record's index.
    for (const CropPlotRecord& record : tools.cropsObjectsArr) {
        for (const TilemapObject* object : plots) {
            if (object->name != record.uniqueObjectString) continue;
            // A plot without its own msToWait waits 60000 milliseconds, one minute.
            const float wait = object->properties.GetFloat("msToWait", 60000.0f);
            tools.cropTimersArr.emplace_back(
                &BuildPlot(holder, *buttons, map.ObjectWorldCenter(*object), object->name, wait, art));
        }
    }
}

// Copies the can's two fill buttons into each zone, so both bars must have been built by then.
// Built earlier, the zones would keep the values from before the buttons existed.
void PlaceWaterZones(const Tilemap& map, SceneObject& home, const WateringCanManager& can) {
    SceneObject& holder = home.CreateChild("WaterZones");
    for (const TilemapObject* object : map.Objects()) {
        if (object->type != kWaterZoneType) continue;
        const Rect area = map.ObjectWorldRect(*object);
        SceneObject& zone = holder.CreateChild(object->name.empty() ? "WaterZone" : object->name);
        // The map gives a corner and a size, and the box is centred on its object, so half the
        // size is added. An area at x 4 with a width of 2 is placed at x 5.
        zone.transform().SetLocalPosition({area.x + area.width * 0.5f, area.y + area.height * 0.5f, 0.0f});
        zone.AddComponent<BoxCollider2D>(Vec2{area.width, area.height}).SetTrigger(true);
        auto& fill = zone.AddComponent<FillWateringCanZoneObject>();
        fill.fillWaterGOMobile = can.fillWaterButGOMobile;
        fill.fillWaterGOPC = can.fillWaterButGOPC;
    }
}

// ---- Design data -----------------------------------------------------------------------------

FarmingSettingsSO ResolveSettings(const CropsListSO::SettingsNames& names) {
    // The design data holds sprite names and the plots need pointers. Resolving them once here
    // spares each plot the lookup. A new look needs a field in both structures and a line here.
    FarmingSettingsSO looks;
    looks.groundWithGrass = UiFactory::Sprite(names.groundWithGrass.c_str());
    looks.groundClean = UiFactory::Sprite(names.groundClean.c_str());
    looks.groundWet = UiFactory::Sprite(names.groundWet.c_str());
    looks.hoeIcon = UiFactory::Sprite(names.hoeIcon.c_str());
    looks.wateringCanIcon = UiFactory::Sprite(names.wateringCanIcon.c_str());
    looks.basketIcon = UiFactory::Sprite(names.basketIcon.c_str());
    looks.plantSeed = UiFactory::Sprite(names.plantSeed.c_str());
    looks.transSprite = UiFactory::Sprite(names.transSprite.c_str());
    return looks;
}

// Fills the manager with all that the later steps read: the crops with their stage pictures, the
// ground and tool looks, and the empty sprite. It must come before the seeds panel and the plots.
void LoadCrops(PlayerBaseBuilder& builder, FarmToolsManager& tools, const ItemsListSO& catalogue) {
    CropsListSO list =
        CropsListSO::Load(builder.context.dataDir + "/design/crops.json", catalogue, ArtNames(builder));
    for (CropSO& crop : list.cropsSOArr) {
        // The pictures are added in the order of the names, so stage i of a crop is entry i of
        // stagesSpritesDryArr.
        for (const std::string& name : crop.stageSpriteNames)
            crop.stagesSpritesDryArr.push_back(UiFactory::Sprite(name.c_str()));
    }
    // Only the crops are moved out of the list. Its settings are still whole for the next line.
    tools.cropsSOArr = std::move(list.cropsSOArr);
    tools.farmingSettingsSO = ResolveSettings(list.settings);
    tools.transSprite = tools.farmingSettingsSO.transSprite;
}

// ---- The farm-tool bar -----------------------------------------------------------------------

/// Opens or closes the tool choice of one layout, with its click.
std::function<void()> ToggleToolOptions(bool mobile) {
    // The layout is fixed when the handler is made, so each bar opens its own tool panel. The same
    // handler serves for opening and closing, since it toggles.
    return OnManager<FarmToolsManager>([mobile](FarmToolsManager& m) {
        if (mobile) {
            m.ToggleToolOptionsMobile(true);
        } else {
            m.ToggleToolOptionsPC(true);
        }
    });
}

/// A selection button: its slot, the hint (child 0), the picture of the choice (child 1) and,
/// for the seed, the bag count.
SceneObject& SelectionButton(SceneObject& parent, const std::string& name, Vec2 position, float size,
                             const char* hintKey, std::function<void()> onClick) {
    // The two managers' code reaches the children by number, so the hint has to be created before
    // the icon. CountLabel adds the seed count after both, which leaves the numbers 0 and 1 as
    // they are.
    SceneObject& object = UiFactory::Rect(parent, name, kCentre, position, {size, size});
    UIImage& slot = UiFactory::SkinImage(object, "ui/slot");
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &slot;
    button.onClick.AddListener(std::move(onClick));
    SceneObject& hint = UiFactory::Rect(object, "Hint", {0.5f, 1}, {0, 12}, {size + 30, 20});
    UiFactory::PlainText(hint, 14, UiFactory::kCream);
    // The text starts empty and carries a key, so the hint's words come from the localisation and
    // not from this code.
    hint.AddComponent<LocalizedText>().key = hintKey;
    UiFactory::Icon(object, "Icon", UiFactory::Sprite("icon/trans"), kCentre, {0, 0},
                    {size * 0.62f, size * 0.62f});
    return object;
}

Text& CountLabel(SceneObject& button, float size) {
    SceneObject& label = UiFactory::Rect(button, "Count", {1, 0}, {-4, 2}, {size - 8, 20});
    // With the pivot in the lower right corner, the offset of (-4, 2) is the gap between the
    // label's corner and the button's. A longer number then grows to the left and stays inside.
    label.rectTransform()->pivot = {1, 0};
    return UiFactory::PlainText(label, 15, UiFactory::kCream, TextAnchor::LowerRight);
}

/// The choice of tool: one entry per catalogue farm tool and a close button; d-pad reachable.
SceneObject& BuildToolOptions(SceneObject& parent, const std::string& name, Vec2 at,
                              const ItemsListSO& catalogue, bool mobile) {
    // Each tool takes 64 units plus a gap of 8. Three tools give a panel of 3 * 72 + 100 = 316 by
    // 88, with centres at x 44, 116 and 188. The last one ends at 220, which leaves 96 for the
    // Close button of 80 and its margin of 12.
    const float entry = 64.0f;
    const int count = static_cast<int>(catalogue.farmingTools.size());
    SceneObject& panel = UiFactory::Rect(parent, name, kCentre, at, {count * (entry + 8) + 100, entry + 24});
    UiFactory::SkinImage(panel, "ui/dark_panel");
    SceneObject* first = nullptr;
    for (int i = 0; i < count; ++i) {
        const ItemDef& tool = catalogue.farmingTools[static_cast<size_t>(i)];
        // The handler keeps a copy of the code and not a reference to the catalogue's entry, so it
        // does not depend on the catalogue staying in place.
        const int code = tool.itemCode;
        SceneObject& button = UiFactory::Rect(panel, "Tool_" + tool.itemName, {0, 0.5f},
                                              {12 + entry / 2 + i * (entry + 8), 0}, {entry, entry});
        // The x worked out above is the entry's centre, so the pivot has to be the centre too.
        button.rectTransform()->pivot = kCentre;
        UIImage& slot = UiFactory::SkinImage(button, "ui/slot");
        auto& press = button.AddComponent<Button>();
        press.targetGraphic = &slot;
        press.onClick.AddListener(
            OnManager<FarmToolsManager>([code](FarmToolsManager& m) { m.SelectTool(code); }));
        UiFactory::Icon(button, "Icon", tool.itemSprite, kCentre, {0, 0}, {44, 44});
        if (!first) first = &button;
    }
    // One handler serves both the Close button and Navigable. It toggles, so it closes because it
    // can be reached only while the panel is open.
    auto close = ToggleToolOptions(mobile);
    UiFactory::Button(panel, "Close", "Farming.Close", {1, 0.5f}, {-12, 0}, {80, 48}, close);
    UiFactory::Navigable(panel, first, close);
    panel.SetActive(false);
    return panel;
}

// Where one bar stands and how large its buttons are. The suffix keeps the object names of the two
// layouts apart, and mobile selects which set of manager fields BuildBar fills.
struct BarLayout {
    const char* suffix;
    Vec2 anchor, position;
    float button;
    bool mobile;
};

// Builds one layout's bar with its tool panel, water level and fill button, and stores them in the
// managers. The sizes follow from the button size b: for 64 the bar is 164 by 104, and the two
// buttons, centred at -38 and 38, leave 12 between them and 12 at each side.
void BuildBar(SceneObject& layer, const BarLayout& layout, FarmToolsManager& tools, WateringCanManager& can,
              const ItemsListSO& catalogue) {
    const float b = layout.button;
    const std::string suffix = layout.suffix;
    SceneObject& bar = UiFactory::Rect(layer, std::string("FarmBar") + suffix, layout.anchor, layout.position,
                                       {2 * b + 36, b + 40});
    UiFactory::SkinImage(bar, "ui/dark_panel").color = {1, 1, 1, 0.85f};
    const bool mobile = layout.mobile;
    SceneObject& tool = SelectionButton(bar, "SelectedTool" + suffix, {-(b / 2 + 6), -8}, b,
                                        "Farming.ToolButton", ToggleToolOptions(mobile));
    SceneObject& seed = SelectionButton(
        bar, "SelectedSeed" + suffix, {b / 2 + 6, -8}, b, "Farming.SeedButton",
        OnManager<FarmToolsManager>([](FarmToolsManager& m) { m.ToggleSeedsAmountTab(true); }));
    Text& count = CountLabel(seed, b);
    // The panel hangs on the layer and not on the bar, so it was built around the centre and has
    // to be moved. Setting both anchors and the pivot to the bar's anchor makes the two positions
    // comparable. For the PC bar at (100, 74) the panel goes to (100, 234), clear of the bar's 104
    // units of height.
    SceneObject& options = BuildToolOptions(layer, "ToolOptions" + suffix, {0, 0}, catalogue, mobile);
    options.rectTransform()->anchorMin = options.rectTransform()->anchorMax = layout.anchor;
    options.rectTransform()->pivot = layout.anchor;
    options.rectTransform()->SetAnchoredPosition(layout.position + Vec2{0, b + 96});

    // The water level over the bar while the can is the selected tool, and the fill button by it.
    SceneObject& water = UiFactory::Rect(bar, "WaterBar" + suffix, {0.5f, 1}, {0, 30}, {2 * b + 36, 26});
    UiFactory::SkinImage(water, "ui/bar_frame").raycastTarget = false;
    UIImage& fill = UiFactory::FillBar(water, "WaterFill" + suffix, "farm/bar_fill_water", {2 * b + 24, 14});
    Button& fillButton = UiFactory::Button(
        bar, "FillWaterButton" + suffix, "Farming.FillCan", {1, 0.5f}, {b / 2 + 40, 0}, {120, 56},
        OnManager<WateringCanManager>([](WateringCanManager& m) { m.AddWater(); }));

    // The managers keep a separate set of fields for each layout, and a bar fills just its own
    // set. A part added to the bar has to be stored in both branches, or one layout would miss it.
    if (mobile) {
        tools.selectedToolGOUIMobile = &tool;
        tools.selectedSeedGOUIMobile = &seed;
        tools.selectedSeedAmountTextMobile = &count;
        tools.toolsOptionGOUI_Mobile = &options;
        can.fillImageMobile = &fill;
        can.waterBarGOMobile = &water;
        can.fillWaterButGOMobile = &fillButton.sceneObject();
    } else {
        tools.selectedToolGOUIPC = &tool;
        tools.selectedSeedGOUIPC = &seed;
        tools.selectedSeedAmountTextPC = &count;
        tools.toolsOptionGOUI_PC = &options;
        can.fillImagePC = &fill;
        can.waterBarGOPC = &water;
        can.fillWaterButGOPC = &fillButton.sceneObject();
    }
    // Hidden only after their pointers are stored, so the managers can show them again.
    water.SetActive(false);
    fillButton.sceneObject().SetActive(false);
}

// ---- The seeds panel -------------------------------------------------------------------------

void BuildSeedsTab(SceneObject& layer, FarmToolsManager& tools, const ItemsListSO& catalogue) {
    // One panel serves both layouts. It holds a grid of seeds above and the details of the chosen
    // seed below, and the manager receives pointers to the parts that change with the choice.
    SceneObject& tab = UiFactory::Rect(layer, "SeedsTab", kCentre, {0, 20}, {700, 470});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "SeedsTitle", "Farming.SeedsTitle", {0.5f, 1}, {0, -34}, {500, 40}, 28,
                     UiFactory::kInk);
    SceneObject* first = nullptr;
    const int perRow = 5;
    for (size_t i = 0; i < catalogue.farmingSeeds.size(); ++i) {
        const ItemDef& seed = catalogue.farmingSeeds[i];
        // Five seeds to a row at a pitch of 84. Seed 7 falls in row 1 and column 2, so x is -168 +
        // 168 = 0 and y is -100 - 84 = -184. The columns run from -168 to 168, even around the
        // panel's middle.
        const int row = static_cast<int>(i) / perRow;
        const int column = static_cast<int>(i) % perRow;
        SceneObject& entry = UiFactory::Rect(tab, "Seed_" + seed.itemName, {0.5f, 1},
                                             {-2.0f * 84 + column * 84.0f, -100.0f - row * 84.0f}, {72, 72});
        UIImage& slot = UiFactory::SkinImage(entry, "ui/slot");
        auto& ui = entry.AddComponent<SeedUI>();
        ui.seedItemCode = seed.itemCode;
        auto& press = entry.AddComponent<Button>();
        press.targetGraphic = &slot;
        // The click goes to this entry's own SeedUI, which already knows its item code. The
        // reference is checked first, in case the entry has been removed.
        ObjectRef<SeedUI> ref(&ui);
        press.onClick.AddListener([ref] {
            if (SeedUI* picked = ref.Get()) picked->SelectSeed();
        });
        UiFactory::Icon(entry, "Icon", seed.itemSprite, kCentre, {0, 2}, {46, 46});
        ui.seedQty = &CountLabel(entry, 72);
        // Added in the catalogue's order, so seedsUIArr[i] belongs to farmingSeeds[i].
        tools.seedsUIArr.emplace_back(&ui);
        if (!first) first = &entry;
    }
    // The chosen seed: its crop at each stage, its name and description, the seed and the crop.
    for (int i = 0; i < CropsListSO::kStageCount; ++i) {
        tools.cropImagesArrInCropsTab.emplace_back(&UiFactory::Icon(tab, "Stage" + std::to_string(i),
                                                                    tools.transSprite, {0.5f, 0},
                                                                    {-200.0f + i * 56.0f, 130}, {48, 48}));
    }
    tools.cropNameText = &UiFactory::PlainText(tab, "CropName", {0.5f, 0}, {-60, 84}, {420, 30}, 22,
                                               UiFactory::kInk, TextAnchor::MiddleLeft);
    tools.cropDescText = &UiFactory::PlainText(tab, "CropDesc", {0.5f, 0}, {-60, 50}, {420, 40}, 17,
                                               UiFactory::kInk, TextAnchor::UpperLeft);
    SceneObject& icons = UiFactory::Rect(tab, "SeedAndCropIcons", {0.5f, 0}, {230, 100}, {150, 70});
    tools.seedIcon = &UiFactory::Icon(icons, "SeedIcon", tools.transSprite, kCentre, {-36, 0}, {56, 56});
    tools.cropIcon = &UiFactory::Icon(icons, "CropIcon", tools.transSprite, kCentre, {36, 0}, {56, 56});
    tools.seedAndCropIconsParent = &icons;
    // The same toggle the seed button on the bar uses, so it closes the panel when called from
    // inside it.
    auto close = OnManager<FarmToolsManager>([](FarmToolsManager& m) { m.ToggleSeedsAmountTab(true); });
    UiFactory::Button(tab, "Close", "Farming.Close", {1, 1}, {-60, -34}, {90, 44}, close);
    UiFactory::Navigable(tab, first, close);
    tools.availableSeedsTabGO = &tab;
    tab.SetActive(false);
}

}  // namespace

// Run this before BuildFarmingSection. It makes only the two empty layers, so that their place in
// the drawing order is settled before their contents exist.
void BuildFarmingLayers(PlayerBaseBuilder& builder) {
    // The plots' buttons float over the world, so they get a canvas of their own under the
    // game's interface: every panel and bar is drawn over them.
    SceneObject& world = builder.scene.CreateObject(kCropButtonsName);
    world.AddRectTransform();
    auto& canvas = world.AddComponent<Canvas>();
    // The plots' canvas copies the game canvas's scaling, so a size of 28 means the same on both.
    // One sorting order lower puts it under the whole interface.
    if (const Canvas* game = builder.canvas.GetComponent<Canvas>()) {
        canvas.referenceResolution = game->referenceResolution;
        canvas.matchWidthOrHeight = game->matchWidthOrHeight;
        canvas.sortingOrder = game->sortingOrder - 1;
    }
    // The layer takes its place among the canvas's children now, and BuildFarmingSection finds it
    // by name and fills it later.
    UiFactory::Fill(builder.canvas, kFarmBarName);
}

// The order of the steps carries data: LoadCrops sets the sprites, the bars store the fill
// buttons, and the plots and zones come last because they use both.
void BuildFarmingSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* tools = FindManager<FarmToolsManager>(scene, FarmToolsManager::kHostName);
    auto* can = FindManager<WateringCanManager>(scene, WateringCanManager::kHostName);
    auto* inventory = FindManager<InventoryManager>(scene, InventoryManager::kHostName);
    // All three managers are needed: two receive the parts and the inventory supplies the
    // catalogue. If one is missing, nothing of the section is built.
    if (!tools || !can || !inventory) return;
    const ItemsListSO& catalogue = inventory->itemsListSO;
    LoadCrops(builder, *tools, catalogue);

    SceneObject* layer = builder.canvas.FindChild(kFarmBarName);
    // Without BuildFarmingLayers the layer is made here, and then lies over what the canvas
    // already holds.
    if (!layer) layer = &UiFactory::Fill(builder.canvas, kFarmBarName);
    // A platform name the enum does not know counts as PC.
    const Platform platform = EnumFromName<Platform>(builder.context.platform).value_or(Platform::PC);
    // Both layouts always show the same choice; only the platform's one is on screen.
    SceneObject& pc = UiFactory::Fill(*layer, "FarmPC");
    SceneObject& mobile = UiFactory::Fill(*layer, "FarmMobile");
    BuildBar(pc, {"PC", {0, 0}, {100, 74}, 64, false}, *tools, *can, catalogue);
    BuildBar(mobile, {"Mobile", {0, 0}, {24, 280}, 76, true}, *tools, *can, catalogue);
    (platform == Platform::PC ? mobile : pc).SetActive(false);
    // Built after the bars in the same layer, so the open panel covers them.
    BuildSeedsTab(*layer, *tools, catalogue);

    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    const Tilemap* map = island ? island->Map() : nullptr;
    // Without a map the bars and the seeds panel stay in place, and only the plots and water zones
    // are left out.
    if (!map) return;
    PlacePlots(builder, *tools, *map, *home);
    PlaceWaterZones(*map, *home, *can);
}

}  // namespace game
