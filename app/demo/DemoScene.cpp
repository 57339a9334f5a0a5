/*
 * Builds the engine demo's scene entirely in code. Registration loads the map and stores a
 * builder, which later creates the island and its scenery, then the walker, the camera and the
 * interface. The walker has to come before the last two, because the camera follows it and the
 * joystick steers it. Interface sprites are looked up by name in the render system's atlas, so the
 * atlas must be set before the scene is built.
 */
#include "DemoScene.h"

#include "DemoCameraFollow.h"
#include "DemoHud.h"
#include "DemoJoystick.h"
#include "DemoWalker.h"
#include "engine/app/Runtime.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MusicSequencer.h"
#include "engine/audio/Score.h"
#include "engine/audio/SynthParams.h"
#include "engine/audio/Synthesizer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/app/Application.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Tilemap.h"
#include "engine/render/TilemapCollider.h"
#include "engine/render/TilemapRenderer.h"
#include "engine/scene/SceneManager.h"

using namespace engine;

namespace {

/// Tileset images are written as paths into the sprite folder ("../sprites/terrain/sand.png");
/// the atlas knows them by the path below that folder without the extension.
std::string SpriteNameForTileImage(const std::string& imagePath) {
    std::string name = imagePath;
    // The last "sprites/" counts, and its 8 characters are skipped too:
    // "../sprites/terrain/sand.png" becomes "terrain/sand.png", then "terrain/sand" below. A path
    // without that folder keeps its directories and loses only the extension.
    if (size_t at = name.rfind("sprites/"); at != std::string::npos) name = name.substr(at + 8);
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) name.resize(name.size() - 4);
    return name;
}

// One row of the scenery table: BuildMap compares `type` with a map object's type and takes the
// sprite and the solid footprint from the same row.
struct PropKind {
    const char* type;
    const char* sprite;
    Vec2 colliderSize;    // world units, at the object's feet
    // Raises the box from the pivot by about half its height, so that it stands on the ground: the
    // rock's box is 0.5 high and raised by 0.25.
    Vec2 colliderOffset;
};

// Scenery the map places by type; each stands on its pivot with a small solid footprint.
constexpr PropKind kProps[] = {
    {"tree", "prop/tree", {0.5f, 0.35f}, {0.0f, 0.15f}},
    {"rock", "prop/rock", {0.8f, 0.5f}, {0.0f, 0.25f}},
    {"bush", "prop/bush", {0.7f, 0.4f}, {0.0f, 0.2f}},
    {"house", "prop/house_front", {4.6f, 2.2f}, {0.0f, 1.1f}},
};

// Creates the island and a prop for each map object whose type is listed in kProps; other objects
// produce nothing. `map` and `shared` must be the same map, since the props are read from the
// first and the tiles from the second.
void BuildMap(Scene& scene, const Tilemap& map, const std::shared_ptr<const Tilemap>& shared) {
    SceneObject& mapObject = scene.CreateObject("Island");
    mapObject.AddComponent<TilemapRenderer>(shared);
    mapObject.AddComponent<TilemapCollider>(shared);
    SceneObject& props = scene.CreateObject("Props");
    for (const TilemapObject* object : map.Objects()) {
        for (const PropKind& kind : kProps) {
            if (object->type != kind.type) continue;
            SceneObject& prop = props.CreateChild(object->type);
            prop.transform().SetPosition(map.ObjectWorldCenter(*object));
            prop.AddComponent<SpriteRenderer>().SetSprite(kind.sprite);
            prop.AddComponent<BoxCollider2D>(kind.colliderSize).SetOffset(kind.colliderOffset);
        }
    }
}

SceneObject& BuildWalker(Scene& scene, const DemoSceneSettings& settings, Vec2 spawn) {
    SceneObject& walker = scene.CreateObject("Player");
    walker.SetTag("Player");
    walker.transform().SetPosition(spawn);
    auto& sprite = walker.AddComponent<SpriteRenderer>();
    sprite.SetSprite("player/beastmaster/idle_down_0");
    walker.AddComponent<Animator>(AnimatorController::LoadFile(settings.dataDir + "/animators/demo_walker.json"));
    auto& body = walker.AddComponent<Rigidbody2D>();
    // DemoWalker sets the velocity itself in the fixed step, so damping would only pull the walker
    // below its set speed.
    body.SetLinearDamping(0.0f);
    walker.AddComponent<CircleCollider2D>(0.3f);
    // Its Awake looks up the body, the animator and the sprite renderer, so these have to be on
    // the object by the time it runs.
    walker.AddComponent<DemoWalker>();
    return walker;
}

void BuildCamera(Scene& scene, SceneObject& target) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag("MainCamera");
    auto& camera = cameraObject.AddComponent<Camera>();
    // This is half the height of the view: 9 units share 720 pixels, which gives the 80.
    camera.orthographicSize = 4.5f;  // 80 px per unit at 720 p: a whole 5x scale of the 16-px art
    camera.backgroundColor = Color::FromBytes(0x15, 0x4f, 0x8d);  // deep water beyond the map
    cameraObject.AddComponent<DemoCameraFollow>().target = &target;
}

// ---- Interface ---------------------------------------------------------------------------

const Sprite* UiSprite(const char* name) { return &Runtime::Current().System<RenderSystem>().Atlas().Get(name); }

// Creates an interface child that uses one point as both anchor and pivot, so `position` runs from
// that point of the parent to the same point of the child. With {0, 1} and {10, -8}, the child's
// top left corner lies 10 units right of the parent's and 8 below it.
SceneObject& MakeRect(SceneObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size) {
    SceneObject& object = parent.CreateChild(name);
    RectTransform& rect = *object.rectTransform();
    rect.anchorMin = rect.anchorMax = rect.pivot = anchor;
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(position);
    return object;
}

// Returns the LocalizedText rather than the object, so that a caller can go on to change the
// suffix, as the hud does for its counter.
LocalizedText& MakeLabel(SceneObject& parent, const char* name, const char* key, Vec2 anchor, Vec2 position,
                             Vec2 size, int fontSize, Color color, TextAnchor alignment) {
    SceneObject& object = MakeRect(parent, name, anchor, position, size);
    auto& text = object.AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.alignment = alignment;
    // Leaves the pointer to whatever lies under the label.
    text.raycastTarget = false;
    auto& localized = object.AddComponent<LocalizedText>();
    localized.key = key;
    return localized;
}

// Sets a size but no position: the caller places the button, either in a layout row or by
// stretching it over a holder.
Button& MakeButton(SceneObject& parent, const char* name, const char* key, Vec2 size) {
    SceneObject& object = parent.CreateChild(name);
    object.rectTransform()->sizeDelta = size;
    auto& image = object.AddComponent<UIImage>();
    image.sprite = UiSprite("ui/button_normal");
    image.type = ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 0.25f;  // the 16-px skin drawn at four times its size
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &image;
    SceneObject& label = object.CreateChild("Label");
    label.rectTransform()->StretchToParent();
    auto& text = label.AddComponent<Text>();
    text.fontSize = 22;
    text.color = Color::FromBytes(58, 38, 28);
    text.alignment = TextAnchor::MiddleCenter;
    // The label is stretched over the whole button, so it has to let presses through to the image.
    text.raycastTarget = false;
    label.AddComponent<LocalizedText>().key = key;
    return button;
}

// The panel is left active here; DemoHud::Start hides it, and TogglePanel scales this object with
// everything in it.
SceneObject& BuildPanel(SceneObject& canvas, DemoHud& hud) {
    SceneObject& panel = MakeRect(canvas, "InfoPanel", {0.5f, 0.5f}, {0, 30}, {620, 300});
    auto& image = panel.AddComponent<UIImage>();
    image.sprite = UiSprite("ui/panel");
    image.type = ImageType::Sliced;
    image.pixelsPerUnitMultiplier = 0.25f;
    MakeLabel(panel, "Title", "Demo.Title", {0.5f, 1}, {0, -24}, {560, 48}, 30, Color::FromBytes(58, 38, 28),
              TextAnchor::MiddleCenter);
    MakeLabel(panel, "Body", "Demo.PanelText", {0.5f, 0.5f}, {0, 10}, {540, 120}, 22, Color::FromBytes(70, 50, 40),
              TextAnchor::MiddleCenter);
    // The holder carries the position that MakeButton does not set, and the button is then
    // stretched to fill it.
    SceneObject& closeHolder = MakeRect(panel, "CloseHolder", {0.5f, 0}, {0, 24}, {200, 56});
    Button& close = MakeButton(closeHolder, "Close", "Demo.Close", {200, 56});
    close.sceneObject().rectTransform()->StretchToParent();
    close.onClick.AddListener([ref = ObjectRef<DemoHud>(hud)] {
        if (DemoHud* h = ref.Get()) h->TogglePanel();
    });
    return panel;
}

// Places the joystick 60 units in from the left and bottom edges and connects it to the walker.
void BuildJoystick(SceneObject& canvas, DemoWalker& walker) {
    SceneObject& base = MakeRect(canvas, "Joystick", {0, 0}, {60, 60}, {220, 220});
    base.AddComponent<UIImage>().sprite = UiSprite("ui/joystick_base");
    SceneObject& knob = MakeRect(base, "Knob", {0.5f, 0.5f}, {0, 0}, {100, 100});
    knob.rectTransform()->pivot = {0.5f, 0.5f};
    auto& knobImage = knob.AddComponent<UIImage>();
    knobImage.sprite = UiSprite("ui/joystick_knob");
    // The base handles presses and drags, so the knob lying on it must not take them.
    knobImage.raycastTarget = false;
    auto& joystick = base.AddComponent<DemoJoystick>();
    joystick.knob = &knob;
    joystick.walker = &walker;
}

// Synthesizes the effect from a parameter file instead of reading recorded sound: "click" uses
// sounds/click.json in the data folder.
AudioClip LoadEffect(const DemoSceneSettings& settings, const char* name) {
    return Synthesizer::Render(SynthParams::Load(settings.dataDir + "/sounds/" + name + ".json"), name);
}

void BuildHud(Scene& scene, const DemoSceneSettings& settings, DemoWalker& walker) {
    SceneObject& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddRectTransform();
    auto& canvas = canvasObject.AddComponent<Canvas>();
    // Positions and sizes below are meant for a 1280 by 720 screen; the 0.5 weighs width and
    // height equally when the canvas is scaled to another shape.
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;

    SceneObject& sounds = scene.CreateObject("Sounds");
    auto& effects = sounds.AddComponent<AudioSource>();
    // Music has a source of its own, so its loop and half volume do not affect the effects.
    auto& music = sounds.CreateChild("Music").AddComponent<AudioSource>();
    music.clip = MusicSequencer::Render(Score::Load(settings.dataDir + "/music/demo_theme.json"), "demo_theme");
    music.loop = true;
    music.volume = 0.5f;
    music.playOnAwake = true;

    auto& hud = canvasObject.AddComponent<DemoHud>();
    hud.sounds = &effects;
    hud.clickClip = LoadEffect(settings, "click");
    hud.openClip = LoadEffect(settings, "pickup");

    Color cream = Color::FromBytes(255, 244, 214);
    // Reaches from 8 to 104 units below the top edge, enough to back the greeting (18 to 62) and
    // the counter (62 to 98).
    SceneObject& backdrop = MakeRect(canvasObject, "LabelBackdrop", {0, 1}, {10, -8}, {460, 96});
    auto& backdropImage = backdrop.AddComponent<UIImage>();
    backdropImage.sprite = UiSprite("ui/dark_panel");
    backdropImage.type = ImageType::Sliced;
    backdropImage.pixelsPerUnitMultiplier = 0.25f;
    backdropImage.color = {1, 1, 1, 0.85f};
    MakeLabel(canvasObject, "Greeting", "Demo.Greeting", {0, 1}, {24, -18}, {700, 44}, 30, cream, TextAnchor::MiddleLeft);
    // The hud adds the stored count through this label's suffix, so a count of 3 appears as ": 3"
    // after the translated word.
    hud.counterLabel = &MakeLabel(canvasObject, "Counter", "Demo.Counter", {0, 1}, {24, -62}, {700, 36}, 22, cream,
                                  TextAnchor::MiddleLeft);
    // The setting only decides whether the line appears; its words come from the fixed key.
    if (!settings.storeNotice.empty()) {
        MakeLabel(canvasObject, "StoreNotice", "Demo.StoreNotice", {0, 1}, {24, -100}, {900, 30}, 18,
                  Color::FromBytes(255, 200, 120), TextAnchor::MiddleLeft);
    }

    // Four buttons of 196 and three gaps of 16 need 832 units, which fits the row's 840. Wider
    // buttons or a fifth one would need a wider row.
    SceneObject& row = MakeRect(canvasObject, "Buttons", {0.5f, 0}, {0, 20}, {840, 64});
    auto& layout = row.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = 16;
    ObjectRef<DemoHud> hudRef(hud);
    // Makes a click handler from a DemoHud method without arguments. The handler keeps a reference
    // and checks it at each press, so it does nothing when the hud is gone.
    auto on = [hudRef](void (DemoHud::*action)()) {
        return [hudRef, action] {
            if (DemoHud* h = hudRef.Get()) (h->*action)();
        };
    };
    MakeButton(row, "CountButton", "Demo.Count", {196, 60}).onClick.AddListener(on(&DemoHud::Count));
    MakeButton(row, "SoundButton", "Demo.Sound", {196, 60}).onClick.AddListener(on(&DemoHud::PlayClick));
    MakeButton(row, "PanelButton", "Demo.Panel", {196, 60}).onClick.AddListener(on(&DemoHud::TogglePanel));
    MakeButton(row, "LanguageButton", "Demo.Language", {196, 60}).onClick.AddListener(on(&DemoHud::SwitchLanguage));

    // DemoHud::Start hides the panel through this reference, so it must be set before the hud
    // starts.
    hud.panel = &BuildPanel(canvasObject, hud);
    if (settings.platform == "Android" || settings.platform == "iOS") BuildJoystick(canvasObject, walker);
}

}  // namespace

// Reads the map at registration, whichever scene is played first; the sounds, the music and the
// animator are loaded only when the scene is built.
void RegisterDemoScene(SceneManager& scenes, Application& app, const DemoSceneSettings& settings) {
    TilemapLoadOptions mapOptions;
    // Has to be set before the load, which needs it to turn tileset image paths into atlas names.
    mapOptions.spriteNameForImage = SpriteNameForTileImage;
    auto map = Tilemap::LoadFile(settings.dataDir + "/maps/demo.tmj", mapOptions);
    // Both captures are copies because the builder runs after this function has returned. The
    // shared map then stays alive for each build and for the renderer and collider that use it.
    scenes.RegisterScene(kDemoSceneName, [settings, map](Scene& scene) {
        BuildMap(scene, *map, map);
        Vec2 spawn{map->Properties().GetFloat("spawnX"), map->Properties().GetFloat("spawnY")};
        SceneObject& walker = BuildWalker(scene, settings, spawn);
        BuildCamera(scene, walker);
        BuildHud(scene, settings, *walker.GetComponent<DemoWalker>());
        // Puts the camera on the walker from the start; otherwise DemoCameraFollow would visibly
        // glide there from the camera's initial position.
        scene.Manager().Find("Main Camera")->transform().SetPosition({spawn.x, spawn.y, 0});
    });
}
