/*
 * Builds the talent panel and its HUD button, and fills the talent manager's boxes with pointers
 * to the widgets that draw them. Construction runs from the outside in: BuildTalentsTab makes a
 * page per tree, BuildSectorPage makes three rows, and BuildBox writes into the manager's box for
 * that cell. The manager keeps the talents' state; the panel keeps none, and its buttons call back
 * through TalentsManager::instance. The size of each tree is checked before the first object is
 * made, because the boxes are then indexed unchecked.
 */
#include "game/scenes/TalentsPanelSection.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/progression/TalentsManager.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UIManager.h"
#include "game/ui/UiFactory.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
// Used for the layout, for numbering the boxes and for the size check: three tiers of three give
// the nine talents a tree must have.
constexpr int kBoxesPerTier = 3;
constexpr Vec2 kBoxSize{300, 118};
// The box height of 118 plus a gap of 8, so three rows take 378 units.
constexpr float kRowHeight = 126.0f;
constexpr float kTierLabelWidth = 120.0f;
// Has to hold a page of 120 + 3 * 308 = 1044 by 378 units. The page starts 130 below the top and
// ends at 508, which leaves 72 for the key hint.
constexpr Vec2 kTabSize{1100, 580};

const char* const kTierKeys[] = {"Talents.Tier1", "Talents.Tier2", "Talents.Tier3"};

// Turns raycastTarget off so that text lying over a box or the tab does not take presses. It sets
// no string; the caller or the manager supplies it.
Text& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
              int fontSize, TextAnchor alignment, Color colour) {
    auto& text = UiFactory::Rect(parent, name, anchor, position, size).AddComponent<Text>();
    text.fontSize = fontSize;
    text.alignment = alignment;
    text.color = colour;
    text.raycastTarget = false;
    return text;
}

/// One talent: the tinted frame, the icon, the name, the description and the learn button.
void BuildBox(SceneObject& row, TalentsManager& talents, TalentsSectorType sector, int boxNum,
              Vec2 position) {
    // A reference into the manager's own array, so the assignments below fill the manager's data
    // directly. boxNum must be 0 to 8.
    TalentBox& box = talents.ReturnTalentBoxArrBySectorType(sector)[static_cast<size_t>(boxNum)];
    SceneObject& object =
        UiFactory::Rect(row, "TalentBox" + std::to_string(boxNum), kTopLeft, position, kBoxSize);
    // The tint sits under the frame, so the whole box shows whether it is owned.
    box.talentBgColor = &UiFactory::ColourImage(object, talents.lockedColor);
    UiFactory::SkinImage(UiFactory::Fill(object, "Frame"), "ui/frame").raycastTarget = false;
    SceneObject& iconFrame = UiFactory::Rect(object, "IconFrame", kTopLeft, {8, -8}, {60, 60});
    UiFactory::SkinImage(iconFrame, "ui/slot").raycastTarget = false;
    // No sprite is set here: the manager receives the image and can give it the talent's picture,
    // whose proportions are kept within 48 by 48.
    auto& icon = UiFactory::Rect(iconFrame, "Icon", kCentre, {0, 0}, {48, 48}).AddComponent<UIImage>();
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    box.talentImage = &icon;
    box.talentNameText =
        &AddText(object, "Name", kTopLeft, {76, -8}, {216, 26}, 18, TextAnchor::MiddleLeft, UiFactory::kInk);
    box.talentDescription = &AddText(object, "Description", kTopLeft, {76, -34}, {216, 78}, 13,
                                     TextAnchor::UpperLeft, UiFactory::kInk);
    // Tree and number are captured by value and name the talent at the press. The button fits
    // under the icon: the icon's frame ends 68 below the top, the button starts at 118 - 4 - 44 =
    // 70.
    Button& learn =
        UiFactory::Button(object, "LearnButton", "Talents.Learn", {0, 0}, {4, 4}, {76, 44}, [sector, boxNum] {
            if (TalentsManager* t = TalentsManager::instance.Get()) t->BuyTalent(sector, boxNum);
        });
    // The button is just 76 wide, so its label is made smaller than the factory's own size.
    if (SceneObject* label = learn.sceneObject().FindChild("Label"))
        label->GetComponent<Text>()->fontSize = 16;
    // The whole object is handed over, not the Button, so that hiding it removes the picture and
    // the label as well.
    box.talentButtonGO = &learn.sceneObject();
}

/// A tree's page: three rows, one per tier, each with its level on the left and its three talents.
SceneObject& BuildSectorPage(SceneObject& tab, TalentsManager& talents, TalentsSectorType sector) {
    SceneObject& page = UiFactory::Rect(tab, std::string(EnumName(sector)) + "Page", kTop, {0, -130},
                                        {kTierLabelWidth + 3 * (kBoxSize.x + 8), 3 * kRowHeight});
    for (int tier = 0; tier < 3; ++tier) {
        // Rows go downwards at 0, -126 and -252. The name counts from 1 while the index counts
        // from 0.
        SceneObject& row =
            UiFactory::Rect(page, "Tier" + std::to_string(tier + 1), kTopLeft, {0, -kRowHeight * tier},
                            {kTierLabelWidth + 3 * (kBoxSize.x + 8), kRowHeight});
        SceneObject& label =
            UiFactory::Rect(row, "TierLabel", kTopLeft, {0, -4}, {kTierLabelWidth - 8, kBoxSize.y});
        UiFactory::SkinImage(label, "ui/dark_panel").raycastTarget = false;
        UiFactory::Label(label, "Text", kTierKeys[tier], kCentre, {0, 0}, {kTierLabelWidth - 16, 40}, 18,
                         UiFactory::kCream);
        for (int j = 0; j < kBoxesPerTier; ++j) {
            // Boxes are numbered row by row: tier 2, column 1 gives 2 * 3 + 1 = 7, at x = 120 +
            // 308 = 428. The talents in the manager's array must be in this order to land beside
            // the right level.
            BuildBox(row, talents, sector, tier * kBoxesPerTier + j,
                     {kTierLabelWidth + j * (kBoxSize.x + 8), -4});
        }
    }
    return page;
}

SceneObject& BuildTalentsTab(SceneObject& canvas, TalentsManager& talents) {
    SceneObject& tab = UiFactory::Rect(canvas, "TalentsTab", kCentre, {0, 10}, kTabSize);
    UiFactory::SkinImage(tab, "ui/panel");
    Text& title = AddText(tab, "TalentsTitle", kTop, {0, -18}, {600, 44}, 30, TextAnchor::MiddleCenter,
                          UiFactory::kInk);
    // The title is left blank here; the manager writes it through this pointer.
    talents.talentsMainTitleText = &title;
    UiFactory::Button(tab, "TalentsTabClose", "Buttons.Close", {1, 1}, {-20, -18}, {150, 48}, [] {
        if (TalentsManager* t = TalentsManager::instance.Get()) t->CloseTab();
    });
    using Pick = void (TalentsManager::*)();
    // Each entry pairs a button with the member function it calls, so one loop builds all three.
    const struct {
        const char* name;
        const char* key;
        Pick pick;
    } sectors[] = {
        {"RangeTabButton", "Talents.Range", &TalentsManager::PickRangeTab},
        {"MeleeTabButton", "Talents.Melee", &TalentsManager::PickMeleeTab},
        {"GeneralTabButton", "Talents.General", &TalentsManager::PickGeneraleTab},
    };
    for (int i = 0; i < 3; ++i) {
        // Copied out of the table, because the listener is called long after this local array is
        // gone.
        const Pick pick = sectors[i].pick;
        // Centres at -190, 0 and 190 with a width of 170 leave gaps of 20.
        UiFactory::Button(tab, sectors[i].name, sectors[i].key, kTop, {-190.0f + 190.0f * i, -70}, {170, 48},
                          [pick] {
                              if (TalentsManager* t = TalentsManager::instance.Get()) (t->*pick)();
                          });
    }
    // All three pages occupy the same place and are left active; choosing which one shows is up to
    // the manager that receives them.
    talents.rangeGO = &BuildSectorPage(tab, talents, TalentsSectorType::Range);
    talents.meleeGO = &BuildSectorPage(tab, talents, TalentsSectorType::Melee);
    talents.generalGO = &BuildSectorPage(tab, talents, TalentsSectorType::General);
    UiFactory::Label(tab, "TalentsKeyHint", "Talents.KeyHint", {0.5f, 0}, {0, 12}, {kTabSize.x - 60, 26}, 16,
                     UiFactory::kInk);
    tab.SetActive(false);
    return tab;
}

}  // namespace

void BuildTalentsPanelSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    auto* talents = FindManager<TalentsManager>(scene, TalentsManager::kHostName);
    if (!talents) return;
    // The panel draws nine boxes per tree; a tree of another size has no page.
    for (TalentsSectorType sector :
         {TalentsSectorType::Range, TalentsSectorType::Melee, TalentsSectorType::General}) {
        // Checked for all trees before anything is created, so a mismatch leaves the canvas and
        // the manager untouched instead of half filled.
        if (talents->ReturnTalentBoxArrBySectorType(sector).size() != 3 * kBoxesPerTier) return;
    }
    talents->meleeDotSprite = UiFactory::Sprite("icon/talent_badge_wound");
    SceneObject& tab = BuildTalentsTab(builder.canvas, *talents);
    talents->talentsGO = &tab;
    // The UI manager is optional; without it the panel still opens and closes through the talent
    // manager.
    if (auto* ui = FindManager<UIManager>(scene, UIManager::kHostName)) ui->talentsTab = &tab;
    // Reached with the d-pad and keys too; Cancel closes it like its button.
    UiFactory::Navigable(tab, nullptr, [] {
        if (TalentsManager* t = TalentsManager::instance.Get()) t->CloseTab();
    });
    // A child of the canvas and not of the tab, so it stays visible while the tab is hidden and
    // can open it again.
    UiFactory::Button(builder.canvas, "TalentsButton", "Talents.Button", {1, 1},
                      HudSlotPosition(HudSlot::Talents), kHudButtonSize, [] {
                          if (TalentsManager* t = TalentsManager::instance.Get()) t->ToggleTab();
                      });
}

}  // namespace game
