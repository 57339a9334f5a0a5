/*
 * Builds the companion fox in the world and the panel from which it is fed and its skills are
 * used. FoxAbilities must already exist and owns the panel's slots, texts and bar; FoxMovement is
 * created here and owns the fox's bubble, waiting line and follow question. Each gets its tuning
 * from the same FoxDesignSO. The fox needs a home point on the island's map; without one it is
 * left out, while the panel and its HUD button are still built. Slots call their own component
 * when pressed, other buttons call the two main ones.
 */
#include "game/scenes/FoxSection.h"

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/companion/FoxAbilities.h"
#include "game/companion/FoxDesignSO.h"
#include "game/companion/FoxFoodSlot.h"
#include "game/companion/FoxMovement.h"
#include "game/companion/FoxSkillSlot.h"
#include "game/feedback/ScreenAnchor.h"
#include "game/items/InventoryManager.h"
#include "game/scenes/HudSlots.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/scenes/WorldBubbleBuilder.h"
#include "game/ui/UISpriteAnimation.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

using namespace anchors;
constexpr const char* kHomeIslandName = "HomeIsland";
constexpr const char* kFoxHomeType = "foxHome";
/// The area around the fox in which the player is "next to" it (world units).
constexpr float kReachRadius = 1.6f;
/// The bubble and the waiting line float this far above the fox's feet.
constexpr Vec2 kBubbleOffset{0.0f, 1.3f};
// Snacks stand 20 apart, so each one starts 116 after the one before.
constexpr float kSnackEntry = 96.0f;
constexpr Vec2 kSkillEntry{128.0f, 48.0f};

/// The abilities in the panel's order, with the label of each entry.
struct SkillEntry {
    // Goes into the slot built for this entry and tells it which skill to select.
    FoxSkill skill;
    const char* labelKey;
};
// The order here is the order on screen, and the index becomes part of the object names. The loop
// follows the table's length, but the row's width in BuildSkillsTab is written out for five
// entries, so adding one means changing both.
constexpr SkillEntry kSkillEntries[] = {
    {FoxSkill::Heal, "Pet.Heal"},       {FoxSkill::MeleeAP, "Pet.MeleeAP"},
    {FoxSkill::MeleeAS, "Pet.MeleeAS"}, {FoxSkill::RangeAP, "Pet.RangeAP"},
    {FoxSkill::RangeAS, "Pet.RangeAS"},
};

// ---- The skills panel --------------------------------------------------------------------------

SceneObject& BuildSnackEntry(SceneObject& row, FoxAbilities& abilities, const InventoryManager* inventory,
                             int snackNum) {
    // Snacks are numbered from 1 for the slot and the object name, but from 0 in the arrays and
    // for the position. Snack 3 has index 2 and starts at x 232.
    const int index = snackNum - 1;
    SceneObject& entry = UiFactory::Rect(row, "FoxSnack" + std::to_string(snackNum), kTopLeft,
                                         {index * (kSnackEntry + 20.0f), 0}, {kSnackEntry, kSnackEntry});
    // The selection frame is a child that fills the entry, so it is kept out of pointer hits and
    // presses reach the slot.
    SceneObject& selected = UiFactory::Fill(entry, "Selected");
    UiFactory::SkinImage(selected, "ui/selected_slot").raycastTarget = false;
    UIImage& face = UiFactory::SkinImage(entry, "ui/slot");
    const ItemDef* item = inventory ? inventory->ReturnItemScriptByItemCode(
                                          FoxAbilities::kSnacks[static_cast<size_t>(index)].itemCode)
                                    : nullptr;
    UiFactory::Icon(entry, "Icon", item ? item->itemSprite : UiFactory::Sprite("icon/trans"), kCentre, {0, 4},
                    {64, 64});
    // Uses the same index as kSnacks, so a quantity text and the snack it belongs to are found
    // with one number.
    abilities.snackQtyTexts[static_cast<size_t>(index)] = &UiFactory::PlainText(
        entry, "Qty", {1, 0}, {-6, 4}, {60, 24}, 18, UiFactory::kCream, TextAnchor::LowerRight);
    auto& slot = entry.AddComponent<FoxFoodSlot>();
    slot.foxFoodNum = snackNum;
    slot.selectedImage = &selected;
    auto& button = entry.AddComponent<Button>();
    button.targetGraphic = &face;
    // The slot is captured by a reference that is tested at each press, so the handler does
    // nothing once the slot is gone.
    button.onClick.AddListener([ref = ObjectRef<FoxFoodSlot>(slot)] {
        if (FoxFoodSlot* s = ref.Get()) s->SelectPetFoodSlot();
    });
    // Appended in snack order, so the position in this list follows the snack numbers.
    abilities.foxFoodSlots.emplace_back(slot);
    return entry;
}

// Makes one skill button with its selection frame and registers the slot with the abilities.
void BuildSkillEntry(SceneObject& row, FoxAbilities& abilities, int index) {
    const SkillEntry& entry = kSkillEntries[index];
    // The frame is a sibling of the button, not a child, and is 8 larger and shifted by 4, so a
    // rim of 4 shows on every side. For index 2 the button starts at 276 and the frame at 272,
    // with a width of 136.
    SceneObject& selected = UiFactory::Rect(row, std::string("FoxSkillSelected") + std::to_string(index),
                                            kTopLeft, {index * (kSkillEntry.x + 10.0f) - 4.0f, 4.0f},
                                            {kSkillEntry.x + 8.0f, kSkillEntry.y + 8.0f});
    UiFactory::SkinImage(selected, "ui/selected_slot").raycastTarget = false;
    // No action is passed because the slot it should call does not exist yet; the listener is
    // added once the slot has been set up.
    Button& button = UiFactory::Button(row, std::string("FoxSkill") + std::to_string(index), entry.labelKey,
                                       kTopLeft, {index * (kSkillEntry.x + 10.0f), 0}, kSkillEntry, nullptr);
    // The text is made smaller to suit an entry of 128 by 48. It is found through the button's
    // child named "Label", and the size is left alone if there is no such child.
    if (SceneObject* label = button.sceneObject().FindChild("Label"))
        label->GetComponent<Text>()->fontSize = 16;
    auto& slot = button.sceneObject().AddComponent<FoxSkillSlot>();
    slot.foxSkill = entry.skill;
    slot.selectedBg = &selected;
    button.onClick.AddListener([ref = ObjectRef<FoxSkillSlot>(slot)] {
        if (FoxSkillSlot* s = ref.Get()) s->SelectFoxSkillSlot();
    });
    abilities.foxSkillSlots.emplace_back(slot);
}

// Shows the fox in a frame. It starts on a sprite of its own, and the two happy frames are only
// loaded into the animation, which the abilities receive to control.
void BuildFoxPicture(SceneObject& tab, FoxAbilities& abilities) {
    SceneObject& frame = UiFactory::Rect(tab, "FoxPictureFrame", kTopLeft, {30, -70}, {150, 150});
    UiFactory::SkinImage(frame, "ui/slot").raycastTarget = false;
    UIImage& picture = UiFactory::Icon(frame, "FoxPicture", UiFactory::Sprite("fox/idle_down_0"), kCentre,
                                       {0, 0}, {128, 128});
    auto& animation = picture.sceneObject().AddComponent<UISpriteAnimation>();
    animation.m_Image = &picture;
    animation.m_Speed = 0.3f;
    for (int i = 0; i < 2; ++i)
        animation.m_SpriteArray.push_back(UiFactory::Sprite(("fox/happy_down_" + std::to_string(i)).c_str()));
    abilities.foxPictureAnimation = &animation;
}

void BuildEnergyBar(SceneObject& tab, FoxAbilities& abilities) {
    UiFactory::Label(tab, "FoxEnergyLabel", "Pet.Energy", kTopLeft, {30, -230}, {150, 26}, 18,
                     UiFactory::kInk);
    SceneObject& frame = UiFactory::Rect(tab, "FoxEnergyBarFrame", kTopLeft, {30, -258}, {150, 26});
    UiFactory::SkinImage(frame, "ui/bar_frame").raycastTarget = false;
    // The fill is 138 by 16 in a frame of 150 by 26, which leaves a rim of 6 at the sides and 5
    // above and below.
    abilities.energyBarImage = &UiFactory::FillBar(frame, "FoxEnergyBar", "ui/bar_fill_energy", {138, 16});
    abilities.energyAmountText = &UiFactory::PlainText(frame, "FoxEnergyAmountText", kCentre, {0, 1},
                                                       {150, 26}, 16, UiFactory::kCream);
}

// Builds the panel from top to bottom and returns it hidden. Along the way the abilities get their
// snack slots, skill slots, picture, bar and texts, so this should run once per FoxAbilities: a
// second run would append the slots again.
SceneObject& BuildSkillsTab(SceneObject& canvas, FoxAbilities& abilities, const InventoryManager* inventory) {
    SceneObject& tab = UiFactory::Rect(canvas, "PetSkillsTab", kCentre, {0, 10}, {760, 480});
    UiFactory::SkinImage(tab, "ui/panel");
    UiFactory::Label(tab, "PetSkillsTitle", "Pet.Title", kTop, {0, -16}, {500, 44}, 30, UiFactory::kInk);
    UiFactory::Button(tab, "PetSkillsTabClose", "Buttons.Close", {1, 1}, {-18, -16}, {130, 48},
                      Call(&FoxAbilities::ClosePetSkillTab));
    BuildFoxPicture(tab, abilities);
    BuildEnergyBar(tab, abilities);

    UiFactory::Label(tab, "FoxSnacksLabel", "Pet.Snacks", kTopLeft, {210, -70}, {340, 26}, 18,
                     UiFactory::kInk);
    // The width is written out for three snacks: 3 * 116 = 348, which ends at 558, just short of
    // the feed button at 570. The loop below goes by kSnackCount, so the two have to be changed
    // together.
    SceneObject& snacks =
        UiFactory::Rect(tab, "FoxSnacks", kTopLeft, {210, -100}, {3 * (kSnackEntry + 20), 96});
    // Remembers the first snack, which is later given to Navigable as the panel's starting entry.
    SceneObject* first = nullptr;
    for (int snackNum = 1; snackNum <= FoxAbilities::kSnackCount; ++snackNum) {
        SceneObject& entry = BuildSnackEntry(snacks, abilities, inventory, snackNum);
        if (!first) first = &entry;
    }
    UiFactory::Button(tab, "FeedFoxButton", "Pet.Feed", kTopLeft, {570, -124}, {150, 52},
                      Call(&FoxAbilities::FeedFox));

    UiFactory::Label(tab, "FoxSkillsLabel", "Pet.Skills", kTopLeft, {30, -296}, {340, 26}, 18,
                     UiFactory::kInk);
    // Five entries with a step of 138 give 690, so the row ends at 720, level with the right edge
    // of the use button below.
    SceneObject& skills =
        UiFactory::Rect(tab, "FoxSkills", kTopLeft, {30, -326}, {5 * (kSkillEntry.x + 10), 56});
    for (int i = 0; i < static_cast<int>(std::size(kSkillEntries)); ++i)
        BuildSkillEntry(skills, abilities, i);

    SceneObject& desc = UiFactory::Rect(tab, "FoxSkillDescription", kTopLeft, {30, -390}, {520, 70});
    UiFactory::SkinImage(desc, "ui/dark_panel").raycastTarget = false;
    // Only the text object is made here. It starts without a label key, unlike the fixed labels
    // around it, because its content depends on the selected skill.
    abilities.skillDescriptionText =
        &UiFactory::PlainText(desc, "Text", kCentre, {0, 0}, {500, 60}, 17, UiFactory::kCream);
    UiFactory::Button(tab, "UseFoxSkillButton", "Pet.Use", kTopLeft, {570, -398}, {150, 52},
                      Call(&FoxAbilities::UsePetCurrentSkill));
    tab.SetActive(false);
    UiFactory::Navigable(tab, first, Call(&FoxAbilities::ClosePetSkillTab));
    return tab;
}

// ---- The follow-or-stay question ---------------------------------------------------------------

SceneObject& BuildFollowQuestion(SceneObject& canvas) {
    // Asks whether the fox should follow or stay at home. The three buttons are 160 wide and 180
    // apart, which leaves 20 between them.
    SceneObject& question = UiFactory::Rect(canvas, "FoxFollowQuestion", kBottom, {0, 150}, {560, 200});
    UiFactory::SkinImage(question, "ui/dark_panel");
    UiFactory::Label(question, "Text", "Pet.FollowQuestion", kTop, {0, -18}, {520, 70}, 20,
                     UiFactory::kCream);
    Button& follow = UiFactory::Button(question, "FoxFollowButton", "Pet.Follow", kBottom, {-180, 22},
                                       {160, 52}, Call(&FoxMovement::ChooseFollow));
    UiFactory::Button(question, "FoxStayHomeButton", "Pet.StayHome", kBottom, {0, 22}, {160, 52},
                      Call(&FoxMovement::ChooseStayHome));
    // A lambda is used because CloseFollowQuestionTab takes an argument, while the two choices
    // above are called with none.
    UiFactory::Button(question, "FoxQuestionClose", "Buttons.Close", kBottom, {180, 22}, {160, 52}, [] {
        if (FoxMovement* fox = FoxMovement::instance.Get()) fox->CloseFollowQuestionTab(true);
    });
    // Cancel makes the same call as the close button, with the same argument, so neither counts as
    // an answer.
    UiFactory::Navigable(question, &follow.sceneObject(), [] {
        if (FoxMovement* fox = FoxMovement::instance.Get()) fox->CloseFollowQuestionTab(true);
    });
    question.SetActive(false);
    return question;
}

// ---- The fox in the world ----------------------------------------------------------------------

/// The line over a fox still waiting to be unlocked.
SceneObject& BuildWaitingLine(SceneObject& bubbleCanvas, SceneObject& fox) {
    SceneObject& line = UiFactory::Rect(bubbleCanvas, "FoxWaitingLine", {0, 0}, {0, 0}, {340, 44});
    // The pivot is the middle of the lower edge, so the line stands centred on the point the
    // anchor gives it and grows upwards from there.
    line.rectTransform()->pivot = {0.5f, 0.0f};
    UiFactory::SkinImage(line, "ui/dark_panel").raycastTarget = false;
    UiFactory::Label(line, "Text", "Pet.Waiting", kCentre, {0, 0}, {324, 36}, 16, UiFactory::kCream);
    auto& anchor = line.AddComponent<ScreenAnchor>();
    anchor.target = &fox;
    // The target is set directly to this fox, so the name is emptied and the line depends on no
    // name.
    anchor.targetName.clear();
    // Adds 0.7 to the bubble's height, 2.0 world units in all, so that the line and the bubble do
    // not cover each other.
    anchor.worldOffset = {kBubbleOffset.x, kBubbleOffset.y + 0.7f};
    return line;
}

// Creates the fox at the given home point with its sprite, animation, body and movement, and then
// the interface pieces that belong to it. The movement component comes first among these, because
// the rest is stored in its fields.
FoxMovement& BuildFox(PlayerBaseBuilder& builder, Vec2 home) {
    SceneObject& root = builder.world.CreateChild("FoxCompanion");
    // The marker is a sibling of the fox and not its child, so it stays at home when the fox walks
    // away.
    SceneObject& homeMarker = root.CreateChild("FoxHomePoint");
    homeMarker.transform().SetPosition({home.x, home.y, 0.0f});

    SceneObject& fox = root.CreateChild(FoxMovement::kHostName);
    fox.transform().SetPosition({home.x, home.y, 0.0f});
    auto& sprite = fox.AddComponent<SpriteRenderer>();
    sprite.SetSprite("fox/idle_down_0");
    auto& animator = fox.AddComponent<Animator>(
        AnimatorController::LoadFile(builder.context.dataDir + "/animators/fox.json"));
    // Moved by code, so a kinematic body: its touch area meets the player and pushes nobody.
    fox.AddComponent<Rigidbody2D>().SetBodyType(RigidbodyType2D::Kinematic);
    // The trigger is what tells that the player is near. It is larger than the fox itself and, as
    // a trigger, blocks nobody.
    fox.AddComponent<CircleCollider2D>(kReachRadius).SetTrigger(true);

    auto& movement = fox.AddComponent<FoxMovement>();
    movement.myAnim = &animator;
    // Despite its name the field receives the sprite renderer.
    movement.canvasGroup = &sprite;
    movement.homePos = &homeMarker;
    // No other regions or dungeons yet: every journey ends at the fox's home.
    for (Vec2* point : {&movement.teleportToHomePos, &movement.teleportToDungeonPos,
                        &movement.teleportToDesertDockPos, &movement.teleportToIslandDockPos,
                        &movement.teleportToPlayerHomePos, &movement.teleportToSnowpeaksDockPos})
        *point = home;

    SceneObject& bubbleCanvas = WorldBubbleCanvas(builder);
    // The bubble goes on the canvas for world bubbles and follows the fox, whereas the question it
    // opens lies on the overlay canvas and stays in one place on the screen.
    Button& bubble = BuildWorldBubble(bubbleCanvas, "FoxBubble", "icon/fox", fox, kBubbleOffset,
                                      Call(&FoxMovement::OpenFollowQuestionTab));
    movement.bubbleGO = &bubble.sceneObject();
    movement.waitingLineGO = &BuildWaitingLine(bubbleCanvas, fox);
    movement.followTab = &BuildFollowQuestion(builder.canvas);
    return movement;
}

// Returns the first fox home on the island's map, or null. The map comes back through the second
// argument and is written in every case, so it is null when the island or its map is missing. The
// result is a pointer to an object held by that map.
const TilemapObject* FindFoxHome(PlayerBaseBuilder& builder, const Tilemap** map) {
    SceneObject* home = builder.world.FindChild(kHomeIslandName);
    const IslandMap* island = home ? home->GetComponent<IslandMap>() : nullptr;
    *map = island ? island->Map() : nullptr;
    if (!*map) return nullptr;
    for (const TilemapObject* object : (*map)->Objects())
        if (object->type == kFoxHomeType) return object;
    return nullptr;
}

}  // namespace

// Sets up the abilities, then the fox, then the panel. Without FoxAbilities nothing at all is
// built, not even the fox.
void BuildFoxSection(PlayerBaseBuilder& builder) {
    auto* abilities = FindManager<FoxAbilities>(builder.scene, FoxAbilities::kHostName);
    if (!abilities) return;
    const FoxDesignSO design = FoxDesignSO::Load(builder.context.dataDir + "/design/fox.json");
    design.ApplyTo(*abilities);

    const Tilemap* map = nullptr;
    // A found home point implies a map, so map can be used inside this block without a check of
    // its own.
    if (const TilemapObject* home = FindFoxHome(builder, &map)) {
        FoxMovement& fox = BuildFox(builder, map->ObjectWorldCenter(*home));
        // Comes after BuildFox because the movement component only exists from then on.
        design.ApplyTo(fox);
    }
    // May be null; BuildSnackEntry checks for that and the snacks then lack their own pictures.
    const auto* inventory = FindManager<InventoryManager>(builder.scene, InventoryManager::kHostName);
    abilities->petSkillsTab = &BuildSkillsTab(builder.canvas, *abilities, inventory);
    Button& open = UiFactory::Button(builder.canvas, "FoxSkillsButton", "Pet.Button", {1, 1},
                                     HudSlotPosition(HudSlot::Fox), kHudButtonSize,
                                     Call(&FoxAbilities::OpenPetSkillsTab));
    // The abilities keep the button's object as well as the panel, so both can be reached from the
    // one component.
    abilities->openButtonGO = &open.sceneObject();
}

}  // namespace game
