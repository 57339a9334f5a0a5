/*
 * Builds the home island, the player's character, the camera that follows it and the interface for
 * playing it. Control runs from the island to the character, which needs a starting point, then to
 * the camera, which needs the character's position, and last to the bars, buttons, joystick and
 * gamepad cursor. The pieces are tied together by storing handles to them in PlayerMovement, the
 * health bar and, where they exist, the skills and coins managers. One table describes the five
 * skills, and both the PC and the mobile bar are built from it.
 */
#include "game/scenes/PlayerSection.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/DataError.h"
#include "engine/core/JsonFile.h"
#include "engine/input/InputActionLoader.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "game/audio/SoundClipCache.h"
#include "game/core/SaveKeys.h"
#include "game/items/CoinsManager.h"
#include "game/items/InventoryLayout.h"
#include "game/items/MagnetAttractor.h"
#include "game/player/CameraController.h"
#include "game/player/CameraShake.h"
#include "game/player/GamepadCursor.h"
#include "game/player/HealthBar.h"
#include "game/player/HitBox.h"
#include "game/player/MoveByTouch.h"
#include "game/player/OnScreenJoystick.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSkillsManager.h"
#include "game/player/Projectile.h"
#include "game/progression/PickPlayerTextureManager.h"
#include "game/scenes/ManagerCall.h"
#include "game/scenes/ManagerLookup.h"
#include "game/scenes/PlayerBaseBuilder.h"
#include "game/ui/UiFactory.h"
#include "game/world/IslandMap.h"

using namespace engine;

namespace game {
namespace {

// ---- Look ----------------------------------------------------------------------------------

using namespace anchors;
// The camera's background colour, so whatever lies beyond the drawn map looks like open sea.
constexpr Color kDeepWater = Color::FromBytes(0x1d, 0x5a, 0x8e);
// Orthographic half-heights per platform: a little more of the island on a PC screen.
constexpr float kCameraSizePC = 5.8f;
// A half-height of 5.25 stands for 10.5 world units from top to bottom, against 11.6 for the PC's
// 5.8.
constexpr float kCameraSizeMobile = 5.25f;

std::string ReadText(const std::string& path) {
    return JsonFile::ReadText(path);
}

/// The character's animator controller: the file is drawn for the beast master; every other
/// class has the same clips under its own folder.
std::shared_ptr<const AnimatorController> PlayerController(const std::string& dataDir, int classNum) {
    const std::string path = dataDir + "/animators/player.json";
    std::string text = ReadText(path);
    const std::string from = "player/beastmaster/";
    const std::string to =
        std::string("player/") + PickPlayerTextureManager::ClassSpriteFolder(classNum) + "/";
    // The search resumes after the inserted text, not at its start. For the beast master the
    // replacement can equal the text it replaces, and searching again from the same place would
    // never end. A 15-character replacement at offset 100, for instance, continues from 115.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    // Parsed from memory, because the version with the class's folder exists only in this string
    // and not on disk.
    return AnimatorController::Parse(text, path);
}

/// The step sounds the sound catalogue lists for components, by name.
std::vector<AudioClip> ComponentSounds(const nlohmann::json& catalogue, const std::string& dataDir,
                                       const std::string& path, const char* name) {
    std::vector<AudioClip> clips;
    // Checked before the lookup below, because operator[] on a const json object must not be given
    // a key that is absent.
    if (!catalogue.contains("components")) throw DataError(path, "/components", "the list is missing");
    for (const auto& entry : catalogue["components"]) {
        if (entry.value("name", "") != name) continue;
        for (const auto& file : entry.value("files", nlohmann::json::array())) {
            clips.push_back(
                SoundClipCache::Shared().Get(dataDir + "/" + file.get<std::string>(), SoundFileType::Effect));
        }
        // The first entry with the name wins and later ones are not read. An entry with no files
        // gives an empty list, which is not an error; only an absent name reaches the throw below.
        return clips;
    }
    throw DataError(path, "/components", std::string("no sound named ") + name);
}

// ---- The character -------------------------------------------------------------------------

/// The burst where a projectile hits, in its own colour; it plays once when the projectile creates it.
ObjectTemplate ProjectileHitTemplate(Color tint) {
    ObjectTemplate recipe;
    recipe.name = "ProjectileHit";
    // The tint is captured by value, because the recipe is stored and run later, when this
    // function's arguments no longer exist.
    recipe.build = [tint](SceneObject& root) {
        auto& burst = root.AddComponent<ParticleSystem>();
        burst.playOnAwake = false;
        burst.looping = false;
        burst.duration = 0.3f;
        // With the continuous rate at zero, particles come only from the burst entry below.
        burst.rateOverTime = 0.0f;
        burst.bursts = {{0.0f, 8, 1, 0.0f}};
        burst.shape = ParticleShape::Circle;
        burst.shapeRadius = 0.1f;
        burst.startLifetime = {0.2f, 0.4f};
        burst.startSpeed = {1.0f, 2.5f};
        burst.radial = true;
        burst.startSize = {0.06f, 0.12f};
        burst.startColor = tint;
        burst.colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
        burst.sortingLayer = SortingLayer::Overhead;
    };
    return recipe;
}

// Makes the recipe for one kind of shot. The four kinds share the arrow sprite, body and collider
// and differ only in name and tint, and the tint is handed on to the hit burst so that both match.
// A change to the size or body here therefore affects every kind.
ObjectTemplate ProjectileTemplate(const char* name, Color tint) {
    ObjectTemplate recipe;
    recipe.name = name;
    recipe.build = [tint](SceneObject& root) {
        root.SetTag("Projectile");
        auto& sprite = root.AddComponent<SpriteRenderer>();
        sprite.SetSprite("player/tools/arrow");
        sprite.color = tint;
        // Kinematic together with a trigger collider: the shot is not driven by forces, and it
        // detects what it meets without shoving it.
        root.AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        root.AddComponent<CircleCollider2D>(0.15f).SetTrigger(true);
        root.AddComponent<Projectile>().hitParticles = ProjectileHitTemplate(tint);
    };
    return recipe;
}

// Makes the red burst for the player being hurt. It is a child of the player, so it moves along,
// and it does not start by itself: the caller gives the returned system to the health bar.
ParticleSystem& BuildHitParticles(SceneObject& player) {
    auto& hits = player.CreateChild("HitParticles").AddComponent<ParticleSystem>();
    hits.playOnAwake = false;
    hits.looping = false;
    hits.duration = 0.3f;
    hits.rateOverTime = 0.0f;
    hits.bursts = {{0.0f, 10, 1, 0.0f}};
    hits.shape = ParticleShape::Circle;
    hits.shapeRadius = 0.2f;
    // Lifts the burst above the player's origin, which lies down at the feet, so that it appears
    // on the body.
    hits.shapeOffset = {0.0f, 0.6f};
    hits.startLifetime = {0.25f, 0.45f};
    hits.startSpeed = {1.5f, 3.0f};
    hits.radial = true;
    hits.startSize = {0.08f, 0.14f};
    hits.startColor = Color::FromBytes(214, 48, 49);
    hits.colorOverLifetimeEnd = Color{1.0f, 1.0f, 1.0f, 0.0f};
    hits.sortingLayer = SortingLayer::Overhead;
    return hits;
}

// Puts together everything on the player's object and fills in PlayerMovement's fields. It has to
// run before the camera is built, since it moves the player to the island's start. An unreadable
// step sound list throws from here and ends the scene's build.
void BuildCharacter(SceneObject& player, PlayerMovement& movement, const std::string& dataDir,
                    IslandMap& island) {
    // One saved number picks both the first sprite and the animator's folder, so the character
    // does not begin in one class's look and animate in another's.
    const int classNum = Storage::Current().GetInt(SaveKeys::kPlayerClassNum);
    auto& sprite = player.AddComponent<SpriteRenderer>();
    sprite.SetSprite(std::string("player/") + PickPlayerTextureManager::ClassSpriteFolder(classNum) +
                     "/idle_down_0");
    player.AddComponent<Animator>(PlayerController(dataDir, classNum));
    auto& body = player.AddComponent<Rigidbody2D>();
    // Without this, bumping into things off-centre could turn the character on its side.
    body.SetFixedRotation(true);
    // A small circle at the feet, so the character can walk close in front of walls and trees.
    player.AddComponent<CircleCollider2D>(0.22f).SetOffset({0.0f, 0.2f});
    auto& steps = player.AddComponent<AudioSource>();

    SceneObject& magnetObject = player.CreateChild("Magnet");
    magnetObject.AddComponent<CircleCollider2D>(2.5f);
    auto& magnet = magnetObject.AddComponent<MagnetAttractor>();
    magnet.magnetSpeed = 6.0f;
    magnet.attractionDelay = 0.3f;

    movement.controls = PlayerControlls::Load(dataDir);
    // The start is kept in the movement component as well as applied to the transform, so it can
    // be used again after the player has walked away.
    movement.playerStartingPosition = island.PlayerStart();
    player.transform().SetPosition(
        {movement.playerStartingPosition.x, movement.playerStartingPosition.y, 0.0f});
    // Grass and floor steps share a single audio source; the surfaces differ only in the clip
    // lists assigned below.
    movement.stepOnGrassSound = &steps;
    movement.stepOnFloorSound = &steps;
    const std::string cataloguePath = dataDir + "/sounds/catalogue.json";
    // Parsed once here and handed to the three lookups, with the path passed along only to name
    // the file in errors.
    const nlohmann::json catalogue = JsonFile::ParseFile(cataloguePath);
    movement.stepGrassClips = ComponentSounds(catalogue, dataDir, cataloguePath, "stepGrass");
    movement.stepSandClips = ComponentSounds(catalogue, dataDir, cataloguePath, "stepSand");
    // Floor steps take the catalogue entry called "stepStone", so the field and the entry have
    // different names.
    movement.stepFloorClips = ComponentSounds(catalogue, dataDir, cataloguePath, "stepStone");
    movement.islandMap = &island;
    SceneObject& hitBox = player.CreateChild("HitBox");
    hitBox.SetTag("HitBox");
    hitBox.AddComponent<CircleCollider2D>(0.45f).SetTrigger(true);
    hitBox.AddComponent<HitBox>();
    // Starts switched off, so it overlaps nothing until it is turned on through the handle stored
    // in hitBoxGO.
    hitBox.SetActive(false);
    movement.hitBoxGO = &hitBox;
    movement.arrow = ProjectileTemplate("Arrow", Color::White());
    movement.fireBall = ProjectileTemplate("FireBall", Color::FromBytes(255, 140, 60));
    movement.iceShard = ProjectileTemplate("IceShard", Color::FromBytes(140, 220, 255));
    movement.lightningBolt = ProjectileTemplate("LightningBolt", Color::FromBytes(255, 236, 110));
}

// Builds the camera in two levels: the rig carries the component that follows the player, and its
// child carries the camera and the shake. Each component so has its own transform to work on, and
// a shake need not disturb the follow position.
void BuildCamera(Scene& scene, SceneObject& player, Platform platform) {
    SceneObject& rig = scene.CreateObject("Main Camera");
    const Vec3 at = player.transform().Position();
    // Starting over the player avoids a first view of the world's origin. The depth comes from the
    // follow component's own constant, so both agree on it.
    rig.transform().SetPosition({at.x, at.y, CameraController::kDepth});
    auto& follow = rig.AddComponent<CameraController>();
    follow.target = &player;
    follow.platform = platform;
    SceneObject& shaker = rig.CreateChild("CameraShake");
    shaker.SetTag("MainCamera");
    auto& camera = shaker.AddComponent<Camera>();
    camera.orthographicSize = platform == Platform::PC ? kCameraSizePC : kCameraSizeMobile;
    camera.integerScale = true;
    camera.backgroundColor = kDeepWater;
    shaker.AddComponent<CameraShake>();
}

// ---- Interface ------------------------------------------------------------------------------

/// The health bar under the character's name: a heart, the red fill in its frame, the numbers.
void BuildHealthBar(SceneObject& canvas) {
    SceneObject& panel = UiFactory::Rect(canvas, "HealthPanel", {0, 1}, {16, -68}, {320, 44});
    // The backing picture is only decoration, so it must not catch clicks or touches; the same
    // goes for the frame and the coin panel.
    UiFactory::SkinImage(panel, "ui/dark_panel").raycastTarget = false;
    UiFactory::Icon(panel, "HeartIcon", UiFactory::Sprite("icon/heart"), kCentre, {-136, 0}, {30, 30});
    SceneObject& frame = UiFactory::Rect(panel, "HealthBarFrame", kCentre, {20, 0}, {260, 26});
    UiFactory::SkinImage(frame, "ui/bar_frame").raycastTarget = false;
    UIImage& fill = UiFactory::FillBar(frame, HealthBar::kHostName, "ui/bar_fill_health", {248, 16});
    // The component sits on the fill image itself. BuildPlayerSection later finds it by searching
    // the canvas, to give it the hit particles that do not exist yet at this point.
    auto& bar = fill.sceneObject().AddComponent<HealthBar>();
    bar.healthBar = &fill;
    SceneObject& label = UiFactory::Rect(frame, "HPStatsText", kCentre, {0, 1}, {248, 26});
    Text& text = UiFactory::PlainText(label, 18, UiFactory::kCream);
    bar.HPStatsText = &text;
}

void BuildCoinCounter(Scene& scene, SceneObject& canvas) {
    // Stands 52 units below the health panel's place. Both panels are 44 high and share an anchor,
    // which leaves a gap of 8.
    SceneObject& panel = UiFactory::Rect(canvas, "CoinsPanel", {0, 1}, {16, -120}, {170, 44});
    UiFactory::SkinImage(panel, "ui/dark_panel").raycastTarget = false;
    UiFactory::Icon(panel, "CoinIcon", UiFactory::Sprite("icon/coin"), kCentre, {-56, 0}, {30, 30});
    SceneObject& label = UiFactory::Rect(panel, "CoinsAmountText", kCentre, {18, 0}, {110, 36});
    Text& text = UiFactory::PlainText(label, 22, Color::FromBytes(255, 214, 92), TextAnchor::MiddleLeft);
    text.text = "0";
    // Without a coins manager the panel is still shown, but it keeps the "0" set above because
    // nothing holds its text.
    if (auto* coins = FindManager<CoinsManager>(scene, CoinsManager::kHostName)) {
        coins->coinsAmountText = &text;
        coins->addCoinsUISprite = UiFactory::Sprite("icon/coin");
    }
}

/// A square skill button: the slot, its icon and, on PC, the key that also triggers it.
SceneObject& SkillButton(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 position, float size,
                         const char* icon, const char* keyHint, std::function<void()> onClick) {
    // Used for the PC bar, the mobile bar and the fishing button. The given size sets the rest:
    // the icon takes 0.62 of the side, so a 76-unit slot gets a picture of about 47.
    SceneObject& object = UiFactory::Rect(parent, name, anchor, position, {size, size});
    UIImage& slot = UiFactory::SkinImage(object, "ui/slot");
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &slot;
    button.onClick.AddListener(std::move(onClick));
    UiFactory::Icon(object, "Icon", UiFactory::Sprite(icon), kCentre, {0, 0}, {size * 0.62f, size * 0.62f});
    // A null hint leaves out the key label altogether, as the touch buttons do.
    if (keyHint) {
        SceneObject& hint = UiFactory::Rect(object, "Key", {1, 0}, {-4, 4}, {size - 8, 22});
        hint.rectTransform()->pivot = {1, 0};
        UiFactory::PlainText(hint, 15, UiFactory::kCream, TextAnchor::LowerRight);
        // The hint is a text key, not the letter itself, so the label's words come from the
        // localised texts.
        hint.AddComponent<LocalizedText>().key = keyHint;
    }
    return object;
}

using Operation = void (PlayerMovement::*)();

/// A button's action: `operation` on the live manager T (its instance) when pressed.
struct SkillDef {
    // Also the stem of the object names: "Melee" becomes "MeleeButtonPC" on one bar and
    // "MeleeButton" on the other.
    const char* name;
    const char* icon;
    const char* key;
    Operation operation;
    // These members are pointers to fields, which lets one loop store each button in a different
    // field of PlayerMovement. For "Melee" the mobile bar fills meleeButtonGO and the PC bar
    // meleeButtonGOPC.
    ObjectRef<SceneObject> PlayerMovement::*mobileField;
    ObjectRef<SceneObject> PlayerMovement::*pcField;
    // Points into SkillBarUI rather than at one bar, so the same table entry serves both pcBar and
    // mobileBar.
    ObjectRef<UIImage> SkillBarUI::*cooldownImage;
    /// The quick food or potion button shows its chosen item and count here; null for attacks.
    ObjectRef<UIImage> SkillBarUI::*itemImage;
    // Used only when itemImage is set, so an entry must give both or neither.
    ObjectRef<Text> SkillBarUI::*itemCount;
};

// The position in this table is the position on both bars, and the mobile bar's places and sizes
// are matched to it by index. The loops count to five by hand, so another skill also means
// changing both loops, those two arrays and the width of the PC bar.
const SkillDef kSkills[] = {
    {"Melee", "item/melee/cutlass", "Controls.KeyMelee", &PlayerMovement::PlayerAttack,
     &PlayerMovement::meleeButtonGO, &PlayerMovement::meleeButtonGOPC, &SkillBarUI::meleeAttackCdImage,
     nullptr, nullptr},
    {"Range", "item/range/bow_wood", "Controls.KeyRange", &PlayerMovement::PlayerRangeAttack,
     &PlayerMovement::rangeButtonGO, &PlayerMovement::rangeButtonGOPC, &SkillBarUI::rangeAttackCdImage,
     nullptr, nullptr},
    {"Dash", "item/material/feather", "Controls.KeyDash", &PlayerMovement::PlayerDash,
     &PlayerMovement::dashButtonGO, &PlayerMovement::dashButtonGOPC, &SkillBarUI::dashCdImage, nullptr,
     nullptr},
    {"Food", "icon/trans", "Controls.KeyFood", &PlayerMovement::UseFood, &PlayerMovement::foodButtonGO,
     &PlayerMovement::foodButtonGOPC, &SkillBarUI::foodCdImage, &SkillBarUI::foodItemImage,
     &SkillBarUI::foodItemQuantityText},
    {"Potion", "icon/trans", "Controls.KeyPotion", &PlayerMovement::UsePotion,
     &PlayerMovement::potionButtonGO, &PlayerMovement::potionButtonGOPC, &SkillBarUI::potionCdImage,
     &SkillBarUI::potionItemImage, &SkillBarUI::potionItemQuantityText},
};

/// The dark sweep over a skill button while its cooldown runs (hidden until one starts).
UIImage& CooldownOverlay(SceneObject& button, float size) {
    // Five units smaller than the button on each side, so the slot's border stays visible: a
    // 76-unit button gets a 66-unit sweep.
    SceneObject& object = UiFactory::Rect(button, "CooldownImage", kCentre, {0, 0}, {size - 10, size - 10});
    auto& image = UiFactory::ColourImage(object, Color{0.08f, 0.05f, 0.1f, 0.6f});
    image.type = ImageType::Filled;
    image.fillMethod = FillMethod::Radial360;
    image.fillAmount = 0.0f;
    // The sweep lies over the button, and presses have to reach the button beneath it.
    image.raycastTarget = false;
    object.SetActive(false);
    return image;
}

/// Hands the skills manager a skill button's pieces on one bar.
void WireSkillButton(SceneObject& button, const SkillDef& skill, float size, SkillBarUI& bar) {
    bar.*(skill.cooldownImage) = &CooldownOverlay(button, size);
    // Attacks end here: they have a cooldown but no item to show.
    if (!skill.itemImage) return;
    // Finds the picture by the child name that SkillButton gives it. If that name changed here or
    // there, the item's picture would stay unset without any message.
    if (SceneObject* icon = button.FindChild("Icon")) bar.*(skill.itemImage) = icon->GetComponent<UIImage>();
    SceneObject& count = UiFactory::Rect(button, "Count", {0, 1}, {6, -4}, {size - 12, 22});
    bar.*(skill.itemCount) = &UiFactory::PlainText(count, 16, UiFactory::kCream, TextAnchor::UpperLeft);
}

/// A choice entry: a slot with the item's picture and count that calls `onClick`.
SceneObject& ChoiceEntry(SceneObject& parent, const std::string& name, Vec2 position,
                         std::function<void()> onClick, ObjectRef<UIImage>& image, ObjectRef<Text>& count) {
    // Besides returning the entry, this writes its picture and count through the two reference
    // arguments, which the caller points at elements of the bar's arrays.
    SceneObject& object = UiFactory::Rect(parent, name, kCentre, position, {64, 64});
    UIImage& slot = UiFactory::SkinImage(object, "ui/slot");
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &slot;
    button.onClick.AddListener(std::move(onClick));
    image = &UiFactory::Icon(object, "Icon", UiFactory::Sprite("icon/trans"), kCentre, {0, 0}, {44, 44});
    SceneObject& label = UiFactory::Rect(object, "Count", {1, 0}, {-4, 2}, {56, 20});
    label.rectTransform()->pivot = {1, 0};
    count = &UiFactory::PlainText(label, 15, UiFactory::kCream, TextAnchor::LowerRight);
    return object;
}

/// The choose-item panel of one kind: an entry per slot of that kind, and a close button.
SceneObject& BuildChooseItemPanel(SceneObject& parent, const std::string& name, Vec2 at, bool food,
                                  SkillBarUI& bar) {
    SceneObject& panel = UiFactory::Rect(parent, name, kCentre, at, {300, 96});
    UiFactory::SkinImage(panel, "ui/dark_panel");
    const int count = food ? InventoryLayout::kFoodSlotCount : InventoryLayout::kPotionSlotCount;
    auto& images = food ? bar.quickEquipTabsImageFoodArr : bar.quickEquipTabsImagePotionArr;
    auto& counts = food ? bar.quickEquipTabsQuantityTextFoodArr : bar.quickEquipTabsQuantityTextPotionArr;
    // Both arrays get their full length before the loop, because each entry writes straight into
    // its own element.
    images.resize(static_cast<size_t>(count));
    counts.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Entries stand 72 units apart, at -100, -28 and 44. Three fit beside the close button at
        // 110; a fourth would fall at 116, on top of it.
        ChoiceEntry(
            panel, "Entry" + std::to_string(i), {-100.0f + 72.0f * i, 0},
            [food, i] {
                // Written out because Call only takes operations without arguments, and this one
                // passes the slot's index. The manager is still looked up at the moment of the
                // press, and the kind and index are copied into the action.
                if (PlayerSkillsManager* s = PlayerSkillsManager::instance.Get()) {
                    if (food) {
                        s->ChoseFoodItemToQuickTab(i);
                    } else {
                        s->ChosePotionItemToQuickTab(i);
                    }
                }
            },
            images[static_cast<size_t>(i)], counts[static_cast<size_t>(i)]);
    }
    UiFactory::Button(panel, "Close", "Skills.Close", kCentre, {110, 0}, {60, 56},
                      Call(&PlayerSkillsManager::CloseAllTabs));
    return panel;
}

/// The button that opens the quick-item choice, the choose-kind panel and the two choose-item
/// panels of one bar, above `at` (canvas units from the bar's centre).
void BuildQuickItemChoice(SceneObject& bar, Vec2 button, Vec2 panels, PlayerSkillsManager& skills,
                          SkillBarUI& ui, const std::string& suffix) {
    // The suffix keeps the object names of the two bars apart, while the button actions are the
    // same for both: they go to the one live skills manager.
    Button& settings = UiFactory::Button(bar, "QuickItemsButton" + suffix, "Skills.Choose", kCentre, button,
                                         {84, 40}, Call(&PlayerSkillsManager::EnableSwapTypeTab));
    if (SceneObject* label = settings.sceneObject().FindChild("Label"))
        label->GetComponent<Text>()->fontSize = 16;
    ui.settingsConsumablesGO = &settings.sceneObject();
    // This panel and the two item panels below are all centred on the same point, so they cover
    // one another. The handles stored in the bar's structure let them be shown or hidden
    // separately.
    SceneObject& kind = UiFactory::Rect(bar, "ChooseSwapType" + suffix, kCentre, panels, {300, 72});
    UiFactory::SkinImage(kind, "ui/dark_panel");
    UiFactory::Button(kind, "Food", "Skills.Food", kCentre, {-90, 0}, {110, 48},
                      Call(&PlayerSkillsManager::DisplayFoodItemsToUse));
    UiFactory::Button(kind, "Potion", "Skills.Potion", kCentre, {30, 0}, {110, 48},
                      Call(&PlayerSkillsManager::DisplayPotionItemsToUse));
    UiFactory::Button(kind, "Close", "Skills.Close", kCentre, {118, 0}, {48, 48},
                      Call(&PlayerSkillsManager::CloseAllTabs));
    ui.ChooseSwapTypeGO = &kind;
    ui.ChooseItemToSwapFoodGO = &BuildChooseItemPanel(bar, "ChooseItemToSwapFood" + suffix, panels, true, ui);
    ui.ChooseItemToSwapPotionGO =
        &BuildChooseItemPanel(bar, "ChooseItemToSwapPotion" + suffix, panels, false, ui);
}

/// The PC skill bar: five slots in a row at the bottom centre, each with its key.
SceneObject& BuildPCSkills(SceneObject& canvas, PlayerMovement& movement, PlayerSkillsManager* skills) {
    // The width is 444: five steps of 84 plus a margin of 24. Buttons 76 wide at -168, -84, 0, 84
    // and 168 leave gaps of 8 and end 16 units short of the bar's edges.
    SceneObject& bar = UiFactory::Rect(canvas, "PCSkills", {0.5f, 0}, {0, 14}, {5 * 84 + 24, 100});
    UiFactory::SkinImage(bar, "ui/dark_panel").color = {1, 1, 1, 0.85f};
    for (int i = 0; i < 5; ++i) {
        const SkillDef& skill = kSkills[i];
        SceneObject& button =
            SkillButton(bar, std::string(skill.name) + "ButtonPC", kCentre, {-168.0f + 84.0f * i, 0}, 76,
                        skill.icon, skill.key, Call(skill.operation));
        movement.*(skill.pcField) = &button;
        // Without a skills manager the buttons still work, because their actions go to
        // PlayerMovement; only the cooldown sweeps, item pictures and choice panels are left out.
        if (skills) WireSkillButton(button, skill, 76, skills->pcBar);
    }
    // The settings button is 84 wide, so at -266 its right edge is at -224, just outside the bar's
    // left edge at -222.
    if (skills) BuildQuickItemChoice(bar, {-266, 0}, {0, 136}, *skills, skills->pcBar, "PC");
    return bar;
}

/// The mobile skill bar: a big attack button near the bottom-right corner and the other four
/// in an arc around it, in thumb's reach. It sits above the row of the inventory button.
SceneObject& BuildMobileSkills(SceneObject& canvas, PlayerMovement& movement, PlayerSkillsManager* skills) {
    SceneObject& cluster = UiFactory::Rect(canvas, "MobileSkills", {1, 0}, {-20, 84}, {360, 340});
    // Hangs the cluster by its bottom-right corner, so the offset above measures from the screen's
    // corner to the cluster's corner.
    cluster.rectTransform()->pivot = {1, 0};
    // Places and sizes follow the order of kSkills, so the first pair belongs to the melee attack.
    // At 130 units wide and centred on 110, it reaches to 175, within the cluster's half-width of
    // 180.
    const Vec2 positions[] = {{110, -100}, {-10, -110}, {120, 20}, {-40, 10}, {40, 110}};
    const float sizes[] = {130, 96, 96, 84, 84};
    for (int i = 0; i < 5; ++i) {
        const SkillDef& skill = kSkills[i];
        SceneObject& button = SkillButton(cluster, std::string(skill.name) + "Button", kCentre, positions[i],
                                          sizes[i], skill.icon, nullptr, Call(skill.operation));
        movement.*(skill.mobileField) = &button;
        if (skills) WireSkillButton(button, skill, sizes[i], skills->mobileBar);
    }
    if (skills) BuildQuickItemChoice(cluster, {-45, 175}, {-40, 240}, *skills, skills->mobileBar, "");
    return cluster;
}

/// The on-screen joystick in the bottom-left corner, under the left thumb and clear of the
/// centred panels and the HUD along the top.
SceneObject& BuildJoystick(SceneObject& canvas, PlayerMovement& movement) {
    SceneObject& base = UiFactory::Rect(canvas, "Joystick", {0, 0}, {24, 24}, {240, 240});
    auto& image = base.AddComponent<UIImage>();
    image.sprite = UiFactory::Sprite("ui/joystick_base");
    image.color = {1, 1, 1, 0.8f};
    SceneObject& knob = UiFactory::Rect(base, "Knob", kCentre, {0, 0}, {104, 104});
    auto& knobImage = knob.AddComponent<UIImage>();
    knobImage.sprite = UiFactory::Sprite("ui/joystick_knob");
    // Touches on the knob must fall through to the base, which carries the joystick component.
    knobImage.raycastTarget = false;
    // With a 240-unit base and a 104-unit knob, the knob can move 68 units from the centre before
    // it touches the base's edge.
    auto& stick = base.AddComponent<OnScreenJoystick>();
    stick.knob = &knob;
    movement.joystick = &stick;
    return base;
}

SceneObject& BuildFishingButton(SceneObject& canvas, Platform platform) {
    // Left of the mobile skill bar and above the PC one, clear of both. On PC it shows its key.
    const char* keyHint = platform == Platform::PC ? "Controls.KeyFish" : nullptr;
    SceneObject& button = SkillButton(canvas, "FishingButton", {1, 0}, {-440, 200}, 96, "icon/fishing",
                                      keyHint, Call(&PlayerMovement::FishingButton));
    // Makes the offset name the button's middle. Its edges then lie 392 and 488 units from the
    // right side of the canvas, while the mobile cluster ends at 380, which leaves 12 units
    // between them.
    button.rectTransform()->pivot = kCentre;
    return button;
}

// Makes the gamepad's pointer in two parts: the picture on the overlay canvas, and a separate host
// object with the input and the component that controls the pointer. The picture starts inactive,
// so the component is kept off it.
void BuildGamepadCursor(Scene& scene, SceneObject& overlay, const std::string& dataDir, Platform platform) {
    SceneObject& cursor = UiFactory::Rect(overlay, "GamepadCursorImage", kCentre, {0, 0}, {36, 36});
    cursor.rectTransform()->pivot = {0, 1};  // the arrow's tip is the pointer
    auto& image = cursor.AddComponent<UIImage>();
    image.sprite = UiFactory::Sprite("ui/cursor");
    image.raycastTarget = false;
    cursor.SetActive(false);

    SceneObject& host = scene.CreateObject("_GamepadCursor");
    auto& input = host.AddComponent<PlayerInput>();
    input.SetActions(InputActionLoader::FromFile(dataDir + PlayerControlls::kRelativePath));
    // Every platform other than PC begins with the touch scheme.
    input.defaultControlScheme = platform == Platform::PC ? "Keyboard&Mouse" : "Touch";
    auto& gamepadCursor = host.AddComponent<GamepadCursor>();
    gamepadCursor.playerInput = &input;
    gamepadCursor.cursorTransform = &cursor;
    // The canvas component and its object are the overlay's own, the same one that holds the
    // picture, so pointer positions are worked out in the space where it is drawn.
    gamepadCursor.canvas = overlay.GetComponent<Canvas>();
    gamepadCursor.canvasRectTransform = &overlay;
    // The game starts as keyboard and mouse play: the system cursor shows, the gamepad's is
    // hidden, and the first mouse use changes nothing.
    gamepadCursor.previousControlsScheme = "Keyboard&Mouse";
}

}  // namespace

// The steps below depend on each other: the island gives the starting point, the placed character
// gives the camera its position, and the interface must exist before its parts can be handed to
// the movement component.
void BuildPlayerSection(PlayerBaseBuilder& builder) {
    Scene& scene = builder.scene;
    const std::string& dataDir = builder.context.dataDir;
    // A platform name that matches no known value is treated as PC.
    const Platform platform = EnumFromName<Platform>(builder.context.platform).value_or(Platform::PC);

    IslandMap& island =
        IslandMap::Build(builder.world, "HomeIsland", IslandMap::Load(dataDir + "/maps/home_island.tmj"));

    // The host may already stand under the world root, put there by an earlier section. It is then
    // reused along with any PlayerMovement on it, so there is never a second player or a second
    // movement component; the tag is set only on a host made here.
    SceneObject* player = builder.world.FindChild(PlayerMovement::kHostName);
    if (!player) {
        player = &builder.world.CreateChild(PlayerMovement::kHostName);
        player->SetTag("Player");
    }
    PlayerMovement* movement = player->GetComponent<PlayerMovement>();
    if (!movement) movement = &player->AddComponent<PlayerMovement>();
    BuildCharacter(*player, *movement, dataDir, island);
    BuildCamera(scene, *player, platform);

    BuildHealthBar(builder.canvas);
    ParticleSystem& hitParticles = BuildHitParticles(*player);
    // The link is made here because the bar is built on the canvas and the particles on the
    // player, and neither builder sees the other.
    if (auto* bar = builder.canvas.GetComponentInChildren<HealthBar>(true)) bar->hitParticles = &hitParticles;
    BuildCoinCounter(scene, builder.canvas);

    // May be null, and the two bars accept that, as described where they are built.
    auto* skills = FindManager<PlayerSkillsManager>(scene, PlayerSkillsManager::kHostName);
    if (skills) skills->transperantSprite = UiFactory::Sprite("icon/trans");
    // Both bars and the joystick are built on every platform, and the movement component receives
    // a handle to each.
    movement->pcSkillsGO = &BuildPCSkills(builder.canvas, *movement, skills);
    movement->mobileSkillsGO = &BuildMobileSkills(builder.canvas, *movement, skills);
    movement->joystickGO = &BuildJoystick(builder.canvas, *movement);
    movement->fishingButtonGO = &BuildFishingButton(builder.canvas, platform);
    movement->curPlatformBuild = platform;
    // Called only after the bars, the joystick, the fishing button and the platform are stored, so
    // that every handle is in place when it runs.
    movement->CheckForMobileOrPcInput(platform);
    // Moving by touch gets its own object, and a PC build does without it.
    if (platform != Platform::PC) scene.CreateObject("TouchPoint").AddComponent<MoveByTouch>();

    BuildGamepadCursor(scene, builder.overlayCanvas, dataDir, platform);
}

}  // namespace game
