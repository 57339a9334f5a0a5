/*
 * Builds the on-screen row of consumable bonus slots and the manager that drives them. The bonus
 * list is loaded first, then the manager receives its blank sprite and one icon per bonus kind,
 * and last the slots are created and registered with it. Each slot component is handed references
 * to the objects it will change later, so nothing has to be searched for by name during play.
 */
#include "game/scenes/BonusesSection.h"

#include <string>

#include "engine/app/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/upkeep/ConsBonusSlotUI.h"
#include "game/upkeep/ConsBonusesListSO.h"
#include "game/upkeep/ConsBonusesManager.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
// Size and gap together make a pitch of 64 units: slot 0 starts at x = 0, slot 1 at 64 and slot 2
// at 128.
constexpr float kSlotSize = 56;
constexpr float kSlotGap = 8;

/// One slot: a background shown while taken, the icon, the darkening fill of the time left
/// over it, and the seconds left below.
ConsBonusSlotUI& BuildSlot(SceneObject& row, int slotNum, const Sprite* trans) {
    SceneObject& object = UiFactory::Rect(row, "ConsBonusSlot" + std::to_string(slotNum), kTopLeft,
                                          {slotNum * (kSlotSize + kSlotGap), 0}, {kSlotSize, kSlotSize});
    auto& slot = object.AddComponent<ConsBonusSlotUI>();
    slot.slotNum = slotNum;
    // The slot keeps the same sprite its icon starts with, so it has the blank picture at hand.
    slot.transSprite = trans;

    SceneObject& bg = UiFactory::Fill(object, "Background");
    // The background, the icon and the veil are all taken out of raycasts, so these images do not
    // catch the pointer over the game.
    UiFactory::SkinImage(bg, "ui/slot").raycastTarget = false;
    slot.bgImage = &bg;

    auto& icon = UiFactory::Rect(object, "Icon", kCentre, {0, 0}, {40, 40}).AddComponent<UIImage>();
    icon.sprite = trans;
    icon.preserveAspect = true;
    icon.raycastTarget = false;
    slot.consBuffIcon = &icon;

    // The time left as a light veil that shrinks downwards, so the icon stays readable.
    auto& fill = UiFactory::Rect(object, "TimeLeft", kCentre, {0, 0}, {44, 44}).AddComponent<UIImage>();
    fill.color = Color{1.0f, 1.0f, 1.0f, 0.25f};
    // fillAmount has an effect only for a filled image. It starts at 0, so an unused slot shows no
    // veil.
    fill.type = ImageType::Filled;
    fill.fillMethod = FillMethod::Vertical;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    slot.cdImage = &fill;

    // Sits below the square. The row is 56 + 24 = 80 units high, which leaves room for this
    // 22-unit line.
    Text& timer = UiFactory::PlainText(
        UiFactory::Rect(object, "TimerText", {0.5f, 0}, {0, -22}, {kSlotSize, 22}), 16, UiFactory::kCream);
    slot.timerText = &timer;
    return slot;
}

}  // namespace

void BuildBonusesSection(PlayerBaseBuilder& builder) {
    SpriteAtlas& atlas = Runtime::Current().System<RenderSystem>().Atlas();
    const ConsBonusesListSO list =
        ConsBonusesListSO::Load(builder.context.dataDir + "/design/bonuses.json", builder.nameChecks);

    auto& manager =
        builder.scene.CreateObject(ConsBonusesManager::kHostName).AddComponent<ConsBonusesManager>();
    // Has to be set before the loop that builds the slots, which passes this sprite on to each of
    // them.
    manager.transSprite = UiFactory::Sprite("icon/trans");
    for (const ConsBonusSO& bonus : list.bonuses) {
        manager.SetBonusSprite(bonus.consumableBonusType, atlas.Find(bonus.iconName));
    }
    // Below the experience bar of the top bar.
    SceneObject& row = UiFactory::Rect(builder.canvas, "ConsBonusSlots", kTopLeft, {344, -70},
                                       {manager.maxActiveBuffs * (kSlotSize + kSlotGap), kSlotSize + 24});
    // The index serves as slotNum and also as the position in consBonusSlotUIArr, so the two agree
    // as long as slots are appended in this order.
    for (int i = 0; i < manager.maxActiveBuffs; ++i) {
        manager.consBonusSlotUIArr.emplace_back(BuildSlot(row, i, manager.transSprite));
    }
}

}  // namespace game
