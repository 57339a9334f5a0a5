/*
 * Builds the relic screens when the scene is put together and ties them to RelicManager. The entry
 * function at the bottom loads the relic records, gives each one an icon, has the helpers build
 * the tab with its list, detail pane and veil, and hands the finished tab to the managers that use
 * it. The helpers keep no state of their own; what must last is stored in the managers or in the
 * scene. Children are counted by position and looked up by name path, so new widgets must not be
 * slipped in between existing ones.
 */
#include "game/scenes/RelicsSection.h"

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
#include "game/items/InventoryManager.h"
#include "game/progression/PlayerStatsManager.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"
#include "game/upkeep/AllRelicsData_SO.h"
#include "game/upkeep/RelicManager.h"
#include "game/upkeep/SelectRelicUI.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr Vec2 kTabSize{1000, 560};
constexpr Vec2 kEntrySize{400, 50};
// Entries are 56 units apart, the 50-unit height plus a gap of 6. BuildBody writes the list's
// height out separately as 7 * 56 = 392, so a change to this count has to be made there too.
constexpr int kListedRelics = 7;

/// A picture inside a holder of its own (the layout addresses the holder).
UIImage& HeldIcon(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float size,
                  const Sprite* sprite) {
    SceneObject& holder = UiFactory::Rect(parent, name, anchor, position, {size, size});
    // The frame is decoration, so it is kept out of pointer hit tests.
    UiFactory::SkinImage(holder, "ui/slot").raycastTarget = false;
    return UiFactory::Icon(holder, "Icon", sprite, kCentre, {0, 0}, {size - 16, size - 16});
}

/// One list entry: its icon (first child) and its name (second); pressing it selects its relic.
void BuildEntry(SceneObject& list, int index, const Sprite* trans) {
    // Rows run downwards from the top left: entry 0 sits at 0, entry 3 at -3 * 56 = -168. The
    // number in the name matters as well, because BuildRelicsSection finds RelicEntry0 by its
    // path.
    SceneObject& entry = UiFactory::Rect(list, "RelicEntry" + std::to_string(index), kTopLeft,
                                         {0, -index * (kEntrySize.y + 6)}, kEntrySize);
    UIImage& face = UiFactory::SkinImage(entry, "ui/button_normal");
    auto& button = entry.AddComponent<Button>();
    button.targetGraphic = &face;
    UiFactory::Icon(entry, "Icon", trans, kLeft, {8, 0}, {36, 36});
    UiFactory::PlainText(entry, "Name", kLeft, {56, 0}, {kEntrySize.x - 64, kEntrySize.y}, 20,
                         UiFactory::kInk, TextAnchor::MiddleLeft);
    // No click listener is added here: the button is handed to SelectRelicUI, which carries the
    // selecting.
    entry.AddComponent<SelectRelicUI>().button = &button;
}

/// The tab's second child: a caption, the list and the active-relic box.
void BuildBody(SceneObject& tab, const Sprite* trans) {
    SceneObject& body = UiFactory::Rect(tab, "RelicBody", kTopLeft, {28, -70}, {420, 470});
    UiFactory::Label(body, "RelicPickHint", "Relic.PickHint", kTopLeft, {0, 0}, {400, 28}, 18,
                     UiFactory::kInk);
    // The list starts 34 below the body's top and is 392 high, so it ends at 426, four units above
    // the active-relic box at 430.
    SceneObject& list = UiFactory::Rect(body, "RelicList", kTopLeft, {0, -34}, {kEntrySize.x, 7 * 56});
    for (int i = 0; i < kListedRelics; ++i) BuildEntry(list, i, trans);
    SceneObject& active = UiFactory::Rect(body, "ActiveRelicBox", kTopLeft, {0, -430}, {kEntrySize.x, 52});
    UiFactory::SkinImage(UiFactory::Fill(active, "ActiveRelicFrame"), "ui/dark_panel").raycastTarget = false;
    UiFactory::Icon(active, "ActiveRelicIcon", trans, kLeft, {8, 0}, {36, 36});
    UiFactory::PlainText(active, "ActiveRelicText", kLeft, {56, 0}, {kEntrySize.x - 64, 52}, 19,
                         UiFactory::kCream, TextAnchor::MiddleLeft);
}

/// The tab's third child: the relic's icon, its gem box, its bonus and the activate button.
void BuildDetail(SceneObject& tab, const Sprite* trans) {
    SceneObject& pane = UiFactory::Rect(tab, "RelicDetail", kTopLeft, {480, -70}, {490, 470});
    UiFactory::SkinImage(UiFactory::Fill(pane, "RelicDetailFrame"), "ui/dark_panel").raycastTarget = false;
    HeldIcon(pane, "RelicIconHolder", kTop, {0, -20}, 112, trans);
    SceneObject& gem = UiFactory::Rect(pane, "GemBox", kTop, {0, -150}, {440, 70});
    SceneObject& nameHolder = UiFactory::Rect(gem, "GemNameHolder", kLeft, {84, 0}, {340, 60});
    // The name is made before the caption although it stands lower (-10 against 16), which makes
    // it the holder's first child.
    UiFactory::PlainText(nameHolder, "GemName", kCentre, {0, -10}, {340, 34}, 20, UiFactory::kCream,
                         TextAnchor::MiddleLeft);
    // The call passes no alignment, so the text is reached through its scene object and aligned
    // afterwards.
    UiFactory::Label(nameHolder, "GemCaption", "Relic.RequiredGem", kCentre, {0, 16}, {340, 22}, 14,
                     UiFactory::kCream)
        .sceneObject()
        .GetComponent<Text>()
        ->alignment = TextAnchor::MiddleLeft;
    HeldIcon(gem, "GemPictureHolder", kLeft, {0, 0}, 70, trans);
    UiFactory::PlainText(pane, "RelicBonusDesc", kTop, {0, -240}, {440, 120}, 20, UiFactory::kCream);
    UiFactory::Button(pane, "RelicActivateButton", "Relic.Activate", {0.5f, 0}, {0, 24}, {200, 56},
                      Call(&RelicManager::PickNewRelic));
}

/// The tab's fifth child: a veil over everything but the close button while relics are locked.
void BuildLockScreen(SceneObject& tab) {
    // The veil is 976 by 480 and sits 28 below the centre. Its top edge is therefore 280 - (240 -
    // 28) = 68 units under the tab's top, and 12 units of panel stay visible at the sides and the
    // bottom.
    SceneObject& lock =
        UiFactory::Rect(tab, "RelicLockScreen", kCentre, {0, -28}, {kTabSize.x - 24, kTabSize.y - 80});
    UiFactory::ColourImage(lock, Color{0.1f, 0.07f, 0.09f, 0.92f});
    UiFactory::Label(lock, "RelicLockedText", "Relic.Locked", kCentre, {0, 0}, {700, 120}, 24,
                     UiFactory::kCream);
}

// The order of the calls sets the child order: title, body, detail, close button, veil. The veil
// also has to come last so that it lies over the body and the detail pane.
SceneObject& BuildRelicTab(SceneObject& canvas, const Sprite* trans) {
    SceneObject& tab = UiFactory::Rect(canvas, "RelicTab", kCentre, {0, 6}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "RelicTitle", "Relic.Title", kTop, {0, -16}, {500, 44}, 30, UiFactory::kInk);
    BuildBody(tab, trans);
    BuildDetail(tab, trans);
    // The lock screen spares the title row, so the close button stays reachable.
    UiFactory::Button(tab, "RelicTabClose", "Buttons.Close", {1, 1}, {-18, -14}, {130, 46},
                      Call(&RelicManager::CloseTab));
    BuildLockScreen(tab);
    // Hidden once complete, so the scene starts with the relic tab closed.
    tab.SetActive(false);
    return tab;
}

/// The character panel's relic box: a frame, a caption, the icon (under its third child) and the
/// relic's name (its fourth child).
void BuildCharacterRelicBox(PlayerStatsManager& stats, const Sprite* trans) {
    // Without a character panel there is nothing to attach to, and the stats manager's relicTabUI
    // is left as it was.
    SceneObject* panel = stats.playerStatsGO.Get();
    if (!panel) return;
    // Under the character's column, where the panel has room for one short row.
    SceneObject& box = UiFactory::Rect(*panel, "RelicSection", kTopLeft, {28, -462}, {220, 54});
    UiFactory::SkinImage(UiFactory::Fill(box, "RelicFrame"), "ui/dark_panel").raycastTarget = false;
    UiFactory::Label(box, "RelicCaption", "Relic.CharacterLabel", kTopLeft, {54, -4}, {160, 18}, 13,
                     UiFactory::kCream)
        .sceneObject()
        .GetComponent<Text>()
        ->alignment = TextAnchor::MiddleLeft;
    HeldIcon(box, "RelicIconHolder", kLeft, {4, 0}, 46, trans);
    UiFactory::PlainText(box, "RelicName", kTopLeft, {54, -22}, {162, 26}, 15, UiFactory::kCream,
                         TextAnchor::MiddleLeft);
    stats.relicTabUI = &box;
}

}  // namespace

// Needs both the relic manager and the inventory; if either is missing, no records are loaded and
// no tab or button is made.
void BuildRelicsSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* relics = FindManager<RelicManager>(scene, RelicManager::kHostName);
    auto* inventory = FindManager<InventoryManager>(scene, InventoryManager::kHostName);
    if (!relics || !inventory) return;
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    // The inventory's item list goes into the loader along with the relic file, so the items have
    // to be loaded before this section runs.
    relics->allRelicsSO = AllRelicsData_SO::Load(builder.context.dataDir + "/design/relics.json",
                                                 inventory->itemsListSO, builder.nameChecks);
    // The loop takes records by reference because it writes to them. A name the atlas does not
    // know falls back to the atlas's Missing sprite, so relicIcon is not null afterwards.
    for (RelicSO& relic : relics->allRelicsSO.allRelicsDataArr) {
        const Sprite* icon = atlas.Find(relic.relicIconName);
        relic.relicIcon = icon ? icon : &atlas.Missing();
    }
    const Sprite* trans = UiFactory::Sprite("icon/trans");
    SceneObject& tab = BuildRelicTab(builder.canvas, trans);
    relics->relicTabUI = &tab;
    // The UI manager is optional: without it the tab still works through RelicManager's own
    // reference.
    if (auto* ui = FindManager<UIManager>(scene, UIManager::kHostName)) ui->relicTab = &tab;
    // The path repeats the names given in BuildBody and BuildEntry, so renaming one of them there
    // means changing it here.
    SceneObject* first = tab.FindChild("RelicBody/RelicList/RelicEntry0");
    UiFactory::Navigable(tab, first, Call(&RelicManager::CloseTab));
    UiFactory::Button(builder.canvas, "RelicsButton", "Relic.Button", {1, 1},
                      HudSlotPosition(HudSlot::Relics), kHudButtonSize, Call(&RelicManager::ToggleTab));
    if (auto* stats = FindManager<PlayerStatsManager>(scene, PlayerStatsManager::kHostName))
        BuildCharacterRelicBox(*stats, trans);
}

}  // namespace game
