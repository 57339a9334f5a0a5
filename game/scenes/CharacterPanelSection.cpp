/*
 * Builds the experience bar, the character tab and the button that toggles it, and wires them to
 * the stats and experience managers. Those managers must already be in the scene, because the code
 * only looks them up and fills their references to texts, images and objects. Buff data is loaded
 * before the tab is built, since the number of buff icons comes from it. Click handlers look the
 * stats manager up when they run instead of capturing it, so they do nothing once it is gone.
 */
#include "game/scenes/CharacterPanelSection.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/progression/BuffsListSO.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/progression/XPBar.h"
#include "game/progression/XPManager.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Color kGold = Color::FromBytes(255, 214, 92);
// With a gap of 5 the pitch is 61 units, so ten icons take 10 * 61 - 5 = 605 of the 608 units in
// the buffs area.
constexpr int kBuffIconSize = 56;

/// The panel's texts: left-aligned dark ink unless said otherwise.
Text& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
              int fontSize, TextAnchor alignment = TextAnchor::MiddleLeft, Color colour = UiFactory::kInk) {
    // Mind the argument order: alignment comes before colour here, while PlainText takes the
    // colour first.
    return UiFactory::PlainText(parent, name, anchor, position, size, fontSize, colour, alignment);
}

// ---- The top bar -------------------------------------------------------------------------------

/// The level badge, the experience fill in its frame and the percentage, beside the name.
void BuildExperienceBar(SceneObject& canvas, XPManager& xp) {
    // The widths add up as 4 + 56 for the badge, 284 for the frame and 8 for the right margin, 352
    // of 360 in all, which leaves 8 between badge and frame. Widening one part means narrowing
    // another.
    SceneObject& panel = UiFactory::Rect(canvas, "XPPanel", kTopLeft, {344, -16}, {360, 44});
    UiFactory::SkinImage(panel, "ui/dark_panel").raycastTarget = false;
    SceneObject& badge = UiFactory::Rect(panel, "LevelBadge", {0, 0.5f}, {4, 0}, {56, 40});
    UiFactory::SkinImage(badge, "ui/slot").raycastTarget = false;
    Text& level =
        AddText(badge, "LevelTextTopScreen", kCentre, {0, 1}, {52, 36}, 22, TextAnchor::MiddleCenter, kGold);
    SceneObject& frame = UiFactory::Rect(panel, "XPBarFrame", {1, 0.5f}, {-8, 0}, {284, 26});
    UiFactory::SkinImage(frame, "ui/bar_frame").raycastTarget = false;
    // The fill is 12 units narrower and 10 lower than its frame, so the frame's border stays
    // visible around it.
    UIImage& fill = UiFactory::FillBar(frame, "XPBar", "ui/bar_fill_xp", {272, 16});
    fill.fillAmount = 0.0f;
    // The component sits on the same object as the image it works on and also gets an explicit
    // reference to it.
    auto& bar = fill.sceneObject().AddComponent<XPBar>();
    bar.xpBar = &fill;
    Text& percent = AddText(frame, "XPPercentText", kCentre, {0, 1}, {272, 26}, 18, TextAnchor::MiddleCenter,
                            UiFactory::kCream);
    // From here on the manager holds the references to the texts and the bar, so later changes of
    // level or experience need no lookup by object name.
    xp.levelTextTopScreenUI = &level;
    xp.curXpPrecentText = &percent;
    xp.xpBar = &bar;
    xp.levelUpUISprite = UiFactory::Sprite("icon/level_up");
}

// ---- The character panel -----------------------------------------------------------------------

/// The portrait, the name of the level and the character's record: durability and dungeons.
void BuildCharacterColumn(SceneObject& tab, PlayerStatsManager& stats, XPManager& xp) {
    SceneObject& column = UiFactory::Rect(tab, "CharacterColumn", kTopLeft, {28, -76}, {220, 380});
    UiFactory::SkinImage(column, "ui/dark_panel").raycastTarget = false;
    SceneObject& portraitFrame = UiFactory::Rect(column, "PortraitFrame", kTop, {0, -14}, {150, 150});
    UiFactory::SkinImage(portraitFrame, "ui/slot").raycastTarget = false;
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    UIImage& portrait =
        UiFactory::Icon(portraitFrame, "Portrait", UiFactory::Sprite("player/beastmaster/portrait"), kCentre,
                        {0, 0}, {128, 128});
    // The animation component lives on the frame but changes the sprite of the portrait inside it.
    // The still portrait set above is what the image starts with.
    auto& animation = portraitFrame.AddComponent<UISpriteAnimation>();
    animation.m_Image = &portrait;
    animation.m_Speed = 0.4f;
    // Frames are taken from idle_down_0 upwards until the atlas has no sprite of that name, so the
    // count is not written down anywhere. The numbering must have no gaps: with frames 0, 1 and 3,
    // only 0 and 1 would be used.
    for (int i = 0; const Sprite* frame = atlas.Find("player/beastmaster/idle_down_" + std::to_string(i));
         ++i) {
        animation.m_SpriteArray.push_back(frame);
    }
    // The manager gets the animation itself, not the image, so it can control the playback.
    stats.playerSpriteAnim = &animation;
    Text& level =
        AddText(column, "LevelText", kTop, {0, -176}, {200, 34}, 24, TextAnchor::MiddleCenter, kGold);
    xp.levelText = &level;
    stats.durabilityText = &AddText(column, "DurabilityText", kTop, {0, -224}, {200, 30}, 18,
                                    TextAnchor::MiddleCenter, UiFactory::kCream);
    UiFactory::Icon(column, "DurabilityIcon", UiFactory::Sprite("icon/durability"), kTop, {0, -262},
                    {40, 40});
    stats.dungeonsClearedText = &AddText(column, "DungeonsClearedText", kTop, {0, -316}, {200, 50}, 18,
                                         TextAnchor::MiddleCenter, UiFactory::kCream);
}

/// One stat group: its heading, its big totals with their captions, and the labelled
/// break-down lines.
struct StatGroup {
    // name becomes the name of the scene object, whereas headingKey is a text key for the label.
    const char* name;
    const char* headingKey;
    /// The big totals: one for armour; attack power and attack speed for a weapon.
    std::vector<std::pair<ObjectRef<Text>*, const char*>> totals;
    // These are addresses of the manager's own reference fields. BuildStatGroup writes the new
    // texts through them, so the manager has to outlive the call, and the order here is the order
    // on screen from top to bottom.
    std::vector<ObjectRef<Text>*> lines;
};

// The caller describes what a group contains and this function works out the layout, so the weapon
// and armour groups share one routine.
void BuildStatGroup(SceneObject& parent, const StatGroup& group, Vec2 position) {
    constexpr Color kRedInk = Color::FromBytes(143, 29, 30);
    SceneObject& box = UiFactory::Rect(parent, group.name, kTopLeft, position, {196, 250});
    UiFactory::SkinImage(box, "ui/frame").raycastTarget = false;
    UiFactory::Label(box, "Heading", group.headingKey, kTop, {0, -8}, {180, 30}, 20, UiFactory::kInk);
    // The totals share 172 units of the box's 196. Two totals get 86 each, a single one gets the
    // whole width.
    const float columnWidth = 172.0f / static_cast<float>(group.totals.size());
    for (size_t i = 0; i < group.totals.size(); ++i) {
        // Gives the middle of column i, measured from the centre of the box. Two totals land at
        // -43 and 43, and a single one at -86 + 86 = 0.
        const float x = -86.0f + columnWidth * (static_cast<float>(i) + 0.5f);
        // The first total has no number in its object name, so the names run "Total", "Total1" and
        // so on; the captions follow the same rule.
        const std::string suffix = i == 0 ? "" : std::to_string(i);
        *group.totals[i].first = &AddText(box, "Total" + suffix, kTop, {x, -38}, {columnWidth, 38}, 30,
                                          TextAnchor::MiddleCenter, kRedInk);
        UiFactory::Label(box, "Caption" + suffix, group.totals[i].second, kTop, {x, -74}, {columnWidth, 20},
                         14, UiFactory::kInk);
    }
    // Lines start below the captions and step down by 22, their own height. Six lines put the last
    // at -210, ending at -232, inside the 250-unit box; a seventh would end at -254 and stick out.
    float y = -100;
    for (size_t i = 0; i < group.lines.size(); ++i) {
        *group.lines[i] = &AddText(box, "Line" + std::to_string(i), kTopLeft, {16, y}, {166, 22}, 14);
        y -= 22;
    }
}

void BuildStatGroups(SceneObject& tab, PlayerStatsManager& s) {
    // The area is exactly as wide as its three boxes: offsets 0, 206 and 412 with boxes of 196
    // leave gaps of 10 and end at 608.
    SceneObject& area = UiFactory::Rect(tab, "StatGroups", kTopLeft, {264, -76}, {608, 250});
    BuildStatGroup(area,
                   {"MeleeStats",
                    "Inventory.Melee",
                    {{&s.totalMeleeAPText, "ChrTab.Power"}, {&s.totalMeleeASText, "ChrTab.Speed"}},
                    {&s.meleeTotalAP, &s.meleeBaseAP, &s.meleeWeaponAP, &s.meleeTotalAS, &s.meleeBaseAS,
                     &s.meleeWeaponAS}},
                   {0, 0});
    BuildStatGroup(area,
                   {"RangeStats",
                    "Inventory.Range",
                    {{&s.totalRangeAPText, "ChrTab.Power"}, {&s.totalRangeASText, "ChrTab.Speed"}},
                    {&s.rangeTotalAP, &s.rangeBaseAP, &s.rangeWeaponAP, &s.rangeTotalAS, &s.rangeBaseAS,
                     &s.rangeWeaponAS}},
                   {206, 0});
    // Armour has one total and three lines, so its figure is centred over the full width while the
    // lower part of the box stays empty.
    BuildStatGroup(area,
                   {"ArmourStats",
                    "Inventory.ArmorSlot",
                    {{&s.totalArmourText, "ChrTab.Armour"}},
                    {&s.armorTotal, &s.armorBase, &s.armorWeaponAP}},
                   {412, 0});
}

/// The ten buff icons, each a button that explains its buff, and the description box.
void BuildBuffs(SceneObject& tab, PlayerStatsManager& stats) {
    SceneObject& area = UiFactory::Rect(tab, "Buffs", kTopLeft, {264, -336}, {608, 148});
    UiFactory::Label(area, "BuffsHeading", "ChrTab.PassiveBuffs", kTopLeft, {0, 0}, {608, 26}, 20,
                     UiFactory::kInk)
        .GetComponent<Text>()
        ->alignment = TextAnchor::MiddleLeft;
    // Taken from the loaded buffs, so LoadBuffs must have run; with an empty list the area shows
    // only its heading and the description box.
    const int count = static_cast<int>(stats.buffsArrSO.size());
    for (int i = 0; i < count; ++i) {
        SceneObject& slot = UiFactory::Rect(area, "BuffIcon" + std::to_string(i), kTopLeft,
                                            {static_cast<float>(i * (kBuffIconSize + 5)), -30},
                                            {kBuffIconSize, kBuffIconSize});
        // This background stays a raycast target, unlike the purely decorative skins, because the
        // button uses it as its target graphic.
        UIImage& background = UiFactory::SkinImage(slot, "ui/slot");
        auto& button = slot.AddComponent<Button>();
        button.targetGraphic = &background;
        // The index is captured by value, so each button keeps its own number after the loop has
        // moved on.
        button.onClick.AddListener([i] {
            if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->InitBuffDesc(i);
        });
        constexpr float kIcon = kBuffIconSize - 14;
        // Icons are appended in buff order, so buffImgArr[i] belongs to buffsArrSO[i]. They start
        // without a sprite and measure 56 - 14 = 42 units, which leaves a rim of 7 on each side.
        stats.buffImgArr.emplace_back(
            UiFactory::Icon(slot, "Icon", nullptr, kCentre, {0, 0}, {kIcon, kIcon}));
    }
    SceneObject& box = UiFactory::Rect(area, "BuffDesc", kTopLeft, {0, -92}, {608, 56});
    UiFactory::SkinImage(box, "ui/dark_panel").raycastTarget = false;
    UiFactory::Fill(box, "Backdrop");  // child 0; the text is child 1
    stats.buffDescGO = &box;
    stats.buffDescText = &AddText(box, "BuffDescText", kCentre, {0, 0}, {588, 50}, 17,
                                  TextAnchor::MiddleCenter, UiFactory::kCream);
}

// Returns the finished but hidden tab, which the caller hands to the managers that open and close
// it.
SceneObject& BuildCharacterTab(SceneObject& canvas, PlayerStatsManager& stats, XPManager& xp) {
    SceneObject& tab = UiFactory::Rect(canvas, "CharacterTab", kCentre, {0, 10}, {900, 560});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "CharacterTitle", "ChrTab.Title", kTop, {0, -18}, {600, 44}, 30, UiFactory::kInk);
    UiFactory::Button(tab, "CharacterTabClose", "Buttons.Close", {1, 1}, {-20, -18}, {150, 48}, [] {
        if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->CloseTab();
    });
    BuildCharacterColumn(tab, stats, xp);
    BuildStatGroups(tab, stats);
    BuildBuffs(tab, stats);
    UiFactory::Label(tab, "CharacterKeyHint", "ChrTab.KeyHint", {0.5f, 0}, {0, 12}, {840, 26}, 16,
                     UiFactory::kInk);
    // The tab starts closed. It is switched off after its contents are built, so the whole tree is
    // in place when it first opens.
    tab.SetActive(false);
    return tab;
}

void LoadBuffs(PlayerBaseBuilder& builder, PlayerStatsManager& stats) {
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    BuffsListSO list = BuffsListSO::Load(builder.context.dataDir + "/design/buffs.json", builder.nameChecks);
    // Sprites are looked up while the list still owns its buffs; the next line moves them into the
    // manager and leaves this list without usable content.
    list.ResolveSprites(atlas);
    stats.buffsArrSO = std::move(list.buffs);
}

}  // namespace

void BuildCharacterPanelSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* stats = FindManager<PlayerStatsManager>(scene, PlayerStatsManager::kHostName);
    auto* xp = FindManager<XPManager>(scene, XPManager::kHostName);
    // Without both managers nothing is built, not even the button, so this section has to run
    // after the ones that create them.
    if (!stats || !xp) return;
    // Must stay ahead of BuildCharacterTab, which creates one icon per loaded buff.
    LoadBuffs(builder, *stats);
    stats->durabilityLossIcon = UiFactory::Sprite("icon/durability");
    BuildExperienceBar(builder.canvas, *xp);
    SceneObject& tab = BuildCharacterTab(builder.canvas, *stats, *xp);
    stats->playerStatsGO = &tab;
    // The UI manager is optional here: if it is absent, the tab still works through the stats
    // manager.
    if (auto* ui = FindManager<UIManager>(scene, UIManager::kHostName)) ui->playerStatsTab = &tab;
    // Reached with the d-pad and keys too; Cancel closes it like its button.
    UiFactory::Navigable(tab, nullptr, [] {
        if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->CloseTab();
    });
    // Placed on the canvas and not inside the tab, so it stays available while the tab is hidden
    // and can open it as well as close it.
    UiFactory::Button(builder.canvas, "CharacterButton", "ChrTab.Button", {1, 0}, {-204, 16}, {180, 56}, [] {
        if (PlayerStatsManager* s = PlayerStatsManager::instance.Get()) s->ToggleTab();
    });
}

}  // namespace game
